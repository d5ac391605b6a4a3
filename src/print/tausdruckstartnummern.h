// TAusdruckStartnummern ("Listendruck der Startnummern"): headings, first page,
// date, copies and five sort priorities for the printed list of the start number
// dialog's lines.
#pragma once

#include "wertfeld.h"

#include "startnummernliste.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace wellar {

class TStartnummernDlg;

class TAusdruckStartnummern : public QDialog {
    Q_OBJECT
public:
    TAusdruckStartnummern(TStartnummernDlg& startnummern, QWidget* parent = nullptr);

    void Scalieren();
    void FormActivate();
    void PrioChange();
    void SchalterOKClick();
    // Lets the start number dialog sort its list by priority 1 where it can.
    void Pruefe_Vorsortierung();
    Startnummernsortierung sortierung() const;
    // The printer set-up of the main window ("&ändern").
    std::function<void()> druckerWechsel;

    QLineEdit* EditUeberschrift1 = nullptr;
    QLineEdit* EditUeberschrift2 = nullptr;
    QSpinBox* vonSeite = nullptr;
    ui::Wertfeld* Datum = nullptr;
    QLabel* Druckername = nullptr;
    QPushButton* Druckerwechsel = nullptr;
    QSpinBox* Kopien = nullptr;
    std::array<QComboBox*, 5> Prio{};
    std::array<QComboBox*, 5> Richtung{};
    QProgressBar* Gauge1 = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    TStartnummernDlg* dlg_;
    bool gezeigt_ = false;
};

} // namespace wellar
