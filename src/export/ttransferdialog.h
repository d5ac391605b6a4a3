// TTransferDialog ("Erstellen der Meldedatei"): the entry address, the entering
// club, remarks, declarations and copies of a club's entries export. Its OK prints
// the entering form and the entry list per copy and takes the input into the entry
// file data.
#pragma once

#include "meldedatei.h"
#include "meet.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace wellar {

class TTransferDialog : public QDialog {
    Q_OBJECT
public:
    TTransferDialog(Meet& meet, Meldedateidaten& d, QWidget* parent = nullptr);

    void Scalieren();
    void FormActivate();
    void SetzeSchalterOK();
    void richteFeldschritteEin();
    void TelefonAEnter(QLineEdit* feld);
    bool TelefonAExit();
    bool FaxAExit();
    bool eMailAExit();
    void MemoBemerkungenChange();
    void SchalterOKClick();

    // Prints entering form and entry list once per copy (set by the command).
    std::function<void(int kopien)> drucken;
    // Opens the printer choice; returns the printer's name (empty: unchanged).
    std::function<QString()> druckerWechsel;
    bool druckauftraegeGesammelt = false;

    QTabWidget* Seiten = nullptr;
    QLineEdit *VereinsnameA, *PartnerA, *StrasseA, *PLZA, *OrtA, *TelefonA, *FaxA, *eMailA;
    QComboBox* LandA = nullptr;
    QLineEdit *VereinsnameM, *PartnerM, *StrasseM, *PLZM, *OrtM, *TelefonM, *FaxM, *eMailM;
    QComboBox* LandM = nullptr;
    QLabel* LandesverbandM = nullptr;
    QLabel* Druckername = nullptr;
    QSpinBox* Kopien = nullptr;
    QPushButton* Druckerwechsel = nullptr;
    QPlainTextEdit* MemoAngaben = nullptr;
    QPlainTextEdit* MemoBemerkungen = nullptr;
    QCheckBox* CheckVersicherung[5] = {};
    QLabel* Versicherung2 = nullptr;
    QPushButton *SchalterOK, *SchalterAbbruch, *SchalterHilfe;

private:
    Meet& meet_;
    Meldedateidaten& d_;
    bool inAenderung_ = false;
};

} // namespace wellar
