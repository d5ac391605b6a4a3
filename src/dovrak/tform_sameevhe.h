// TForm_SameEvHe: the conflict dialog of a received or renumbered heat. It asks
// for the event and heat a heat is stored under (modes 0 renumber, 1 heat without
// numbers, 2 heat already stored). It does not block the window: serial data keep
// arriving while it is open.
#pragma once

#include "laufspeicher.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace wellar::dovrak {

class TForm_SameEvHe : public QDialog {
    Q_OBJECT
public:
    explicit TForm_SameEvHe(QWidget* parent = nullptr);

    // False at once when the dialog is busy; else shows it until OK (true) or until
    // the operator leaves it with Escape or the close button (false: not answered,
    // the heat stays as it is).
    bool AskHeatNumbers(int modus, bool& kopieren, LaufzeitenSatz& satz);
    bool busy() const { return busy_; }
    // The label's text as the mode writes it.
    static QString labelText(int modus, int wettkampf, int lauf);

    // Called once the dialog is shown (tests answer it here).
    std::function<void(TForm_SameEvHe&)> beimZeigen;

    QRadioButton* verwerfen = nullptr;
    QRadioButton* ueberschreiben = nullptr;
    QRadioButton* andere = nullptr;
    QLineEdit* wkbox = nullptr;
    QLineEdit* laufbox = nullptr;
    QCheckBox* copyBox = nullptr;
    QPushButton* okBtn = nullptr;
    QLabel* text = nullptr;

    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void aktionGewaehlt();
    void okClick();

    QGroupBox* aktionen_ = nullptr;
    bool busy_ = false;
    bool fertig_ = false;
    bool abgebrochen_ = false;
};

} // namespace wellar::dovrak
