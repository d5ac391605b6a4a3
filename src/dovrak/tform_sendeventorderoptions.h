// TForm_SendEventOrderOptions: where and how the event order goes to the console.
#pragma once

#include "wkfolgeoptionen.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QRadioButton;
class QGroupBox;

namespace wellar::dovrak {

class TForm_SendEventOrderOptions : public QDialog, public WkFolgeDialog {
    Q_OBJECT
public:
    explicit TForm_SendEventOrderOptions(QWidget* parent = nullptr);
    // Shows the proposal; false for "&Abbrechen".
    bool frage(WkFolgeOptionen& optionen) override;
    void lade(const WkFolgeOptionen& o);
    void uebernimm(WkFolgeOptionen& o) const;

    QComboBox* rekordDatei = nullptr;
    QComboBox* speicherPosition = nullptr;
    QRadioButton* laufendeNummer = nullptr;
    QRadioButton* wettkampfnummer = nullptr;
    QGroupBox* nummernGruppe = nullptr;

private:
    QLabel* rekordLabel_ = nullptr;
    QLabel* speicherLabel_ = nullptr;
};

} // namespace wellar::dovrak
