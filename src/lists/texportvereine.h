// TExportVereine: one dialog for six commands, chosen by ExportGruppe: club addresses
// ('V'), swimmer names ('S'), payment purposes ('Z'), fee receipts ('Q'), and the two
// relay checks ('M' mixed relays, 'U' missing relay members). The relay checks print
// through staffelpruefung.h.
#pragma once

#include "wertfeld.h"

#include "entries/staffelpruefung.h"
#include "vereinsexporte.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace wellar {

class Druckauftraege;

// Caption and help topic of a mode.
QString exportVereineTitel(char gruppe);
QString exportVereineHilfe(char gruppe);

class TExportVereine : public QDialog {
    Q_OBJECT
public:
    TExportVereine(Meet& meet, Druckauftraege* auftraege, QWidget* parent = nullptr);
    void Scalieren();
    void FormActivate();
    void SchalterOKClick();
    void HelpBtnClick();
    void RadioWKVereinClick();
    void SpeedVonWKClick();
    void SpeedBisWkClick();
    void SpinAbschnittClick(int schritt);
    void SetzePanelBevel();
    // Leaving a limit keeps min not above max.
    void SpinMinMaxChange(QSpinBox* geaendert);
    StaffelPruefOptionen pruefOptionen() const;
    VereinsExportOptionen exportOptionen() const;
    void CheckMeldegeldClick();
    void CheckStartnummernClick();
    void RadioTextverarbeitungClick();

    char ExportGruppe = 'V';
    // The printer set-up; unset, "&ändern" is off.
    std::function<bool(QWidget*)> druckerWechsel;
    // The fee dialog (true on OK); unset, the stored fees stand.
    std::function<bool(QWidget*)> meldegeldDialog;
    // The club choice of the receipts: lines "name\trecord" in, the chosen lines out
    // in list order (default: TVereinsauswahl); empty = cancelled.
    std::function<QStringList(const QStringList& zeilen)> vereinsAuswahl;
    // The save dialog (suggestion, filter) -> path; empty = cancelled.
    std::function<QString(const QString&, const QString&)> speichernDialog;
    int SpinAbschnittTag = 0;

    QGroupBox *GroupBox2 = nullptr, *GruppeWK = nullptr, *GruppeDrucker = nullptr, *GroupBoxOK = nullptr,
              *PanelMixedPruefung = nullptr, *GruppeSortierung = nullptr;
    QComboBox *vonWK2 = nullptr, *bisWK2 = nullptr, *vonWK = nullptr, *bisWK = nullptr, *RadioAlleNamen = nullptr;
    QGroupBox *GruppeDateiart = nullptr, *GruppeZeichensatz = nullptr;
    QRadioButton *RadioCorel = nullptr, *RadioTextverarbeitung = nullptr, *RadioExcel = nullptr, *RadioAnsi = nullptr,
                 *RadioASCII437 = nullptr, *RadioASCII850 = nullptr;
    QCheckBox *CheckMeldegeld = nullptr, *CheckEndlauf = nullptr, *CheckAbmeldungen = nullptr, *CheckStartnummern = nullptr;
    QLabel *LabelVonWk = nullptr, *LabelBisWk = nullptr, *LabelDatum = nullptr;
    ui::Wertfeld* Datum = nullptr;
    QPushButton *SpeedVonWK = nullptr, *SpeedBisWk = nullptr, *Druckerwechsel = nullptr, *SchalterOK = nullptr,
                *SchalterAbbruch = nullptr, *HelpBtn = nullptr;
    QSpinBox *SpinAbschnitt = nullptr, *Kopien = nullptr, *SpinWmin = nullptr, *SpinWmax = nullptr, *SpinMmin = nullptr,
             *SpinMmax = nullptr;
    QCheckBox *CheckSGSchluessel = nullptr, *CheckOrt = nullptr, *CheckSortLSV = nullptr;
    QRadioButton *RadioWKNr = nullptr, *RadioVerein = nullptr;
    QLabel* Druckername = nullptr;

private:
    void exportiere();
    void quittungen();

    Meet* meet_;
    Druckauftraege* auftraege_;
};

} // namespace wellar
