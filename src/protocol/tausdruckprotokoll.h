// TAusdruckProtokoll ("Ausdruck des Protokolls"): the range, start, end and options
// of a results protocol printout, also for the victory ceremony. OK runs the job
// and leaves the dialog open for further printouts; "&Ende" closes it. The dialog
// answers the printout's questions (start time, section end, swim-off events).
#pragma once

#include "wertfeld.h"

#include "protokolljob.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;

namespace wellar {

class ProtokollExportTeil;

class TAusdruckProtokoll : public QDialog, public ProtokollFragen {
    Q_OBJECT
public:
    TAusdruckProtokoll(Druckauftraege& auftraege, QWidget* parent = nullptr);
    void Scalieren();

    bool AusgabeAufDrucker = true;
    bool Siegerehrung = false;
    // The printer choice of the main window; empty leaves "ändern" disabled.
    std::function<bool(QWidget*)> druckerWechsel;
    // "Druckaufträge sammeln" is on.
    std::function<bool()> druckauftraegeSammeln;

    void FormActivate();
    void SchalterOKClick();
    void SchalterAbbruchClick();
    void HelpBtnClick();

    // Range, start and end.
    void vonWKChange();
    void bisWKChange();
    void SpeedVonWkClick();
    void SpeedBisWkClick();
    void SchalterWKeinzelnClick();
    // Section quick choice: +1 the next section, -1 the previous one.
    void SpinAbschnittClick(int schritt);
    // The events that always begin a new protocol page.
    void UmbruecheClick();
    void StexteClick();
    void SetzeAbWertung();
    void SetzeAbBisJahrgang(char wert);
    void SetzeBisWertung();
    void PruefeBisWertung();
    void SetzeCheckNachschwimmer();
    void SetzeRahmenAchtung();
    void SetzeFarbe_GruppeWK();
    bool CheckWkChecked() const;
    void RadioBisEndeClick();
    void RadioBisPositionClick();
    void CheckSeitenzaehlerClick();
    void CheckLetzteSeiteClick();
    void CheckVorabClick();
    void CheckKorrekturClick();
    // Options.
    void CheckPlatzierungenClick();
    void CheckZeitstempelClick();
    void ButtonPlusClick(int minuten);
    void CheckExklusivClick(QCheckBox* box);

    // The dialog's choices as the job takes them.
    ProtokollOptionen optionen() const;
    ProtokollAuftrag auftrag() const;
    int ersterWk() const;
    int letzterWk() const;

    // ProtokollFragen
    bool startzeit(int abschnitt, QString& hhmm) override;
    bool abschnittsende(AbschnittEndeSatz& satz, int abschnitt, bool ende) override;
    bool nachschwimmerBereich(int pruefEnde, std::vector<int>& wks) override;

    bool viaSchalterOK = false;
    bool Start = true;
    bool JahrgangGeaendert = false;
    bool NachschwimmerBereichZeigen = false;
    int AbProtokollPos = -1;
    std::vector<bool> WkWahl = std::vector<bool>(201, true);

    QGroupBox* GruppeWK = nullptr;
    QComboBox* vonWK = nullptr;
    QComboBox* bisWK = nullptr;
    QPushButton* SpeedVonWK = nullptr;
    QPushButton* SpeedBisWk = nullptr;
    QPushButton* SchalterWKeinzeln = nullptr;
    QPushButton* SpinAbschnittAuf = nullptr;
    QPushButton* SpinAbschnittAb = nullptr;
    int SpinAbschnittTag = 0;
    QPushButton* Stexte = nullptr;
    QPushButton* Umbrueche = nullptr;
    QCheckBox* CheckAutoSort = nullptr;
    QGroupBox* GruppeStart = nullptr;
    QSpinBox* AbSeite = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* abWertung = nullptr;
    QComboBox* abJahrgang = nullptr;
    QSpinBox* abNr = nullptr;
    QCheckBox* CheckLetzteSeite = nullptr;
    QFrame* RahmenKorrektur = nullptr;
    QGroupBox* GruppeDruck = nullptr;
    QComboBox* bisWertung = nullptr;
    QComboBox* bisJahrgang = nullptr;
    QRadioButton* RadioBisEnde = nullptr;
    QRadioButton* RadioBisPosition = nullptr;
    QSpinBox* bisNr = nullptr;
    QCheckBox* CheckSeitenzaehler = nullptr;
    QFrame* Panel1 = nullptr;
    QGroupBox* GruppeOptionen = nullptr;
    QCheckBox* CheckAltersklasse = nullptr;
    QCheckBox* CheckVorname = nullptr;
    QCheckBox* CheckStaffelalter = nullptr;
    QCheckBox* CheckSGSchluessel = nullptr;
    QCheckBox* CheckKurzeVereinsnamen = nullptr;
    QCheckBox* CheckNationalitaet = nullptr;
    QCheckBox* CheckVerband = nullptr;
    QCheckBox* CheckRekorde = nullptr;
    QCheckBox* CheckNachschwimmer = nullptr;
    QCheckBox* CheckENMstreichen = nullptr;
    QCheckBox* CheckHandicaps = nullptr;
    QSpinBox* SpinHandicap = nullptr;
    QCheckBox* CheckSiegerehrungZwischenZeiten = nullptr;
    QCheckBox* CheckLapZeiten = nullptr;
    QCheckBox* CheckPlatzierungen = nullptr;
    QCheckBox* CheckWkFolge = nullptr;
    QCheckBox* CheckSondertexte = nullptr;
    QCheckBox* CheckZeitstempel = nullptr;
    ui::Wertfeld* EditZeitstempel = nullptr;
    QPushButton* ButtonPlus1 = nullptr;
    QPushButton* ButtonPlus5 = nullptr;
    QCheckBox* CheckVorab = nullptr;
    QCheckBox* CheckKorrektur = nullptr;
    QGroupBox* GruppeDrucker = nullptr;
    QGroupBox* GruppeOK = nullptr;
    QLabel* Druckername = nullptr;
    QSpinBox* Kopien = nullptr;
    QPushButton* Druckerwechsel = nullptr;
    QFrame* RahmenAchtung = nullptr;
    QLabel* Panel_Datensicherung = nullptr;
    QLabel* LabelAnonym = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* aktualisieren = nullptr;
    // File kind, character set and HTML options of the export mode.
    ProtokollExportTeil* exportTeil = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    Meet& meet() const;
    void setzeCheck(QCheckBox* box, bool an);
    void zeigeSicherung(bool an);
    void uebernimmSiegerDruck();
    // The buttons beside the options when printing, beside the file part when exporting.
    void platziereKnoepfe();

    Druckauftraege* auftraege_;
    QVBoxLayout* knoepfeRechts_ = nullptr;
    QVBoxLayout* knoepfeUnten_ = nullptr;
    bool viaAktualisieren_ = false;
    bool schliessen_ = false;
    int prZuletztGedruckterProtokollWK_ = -1;
    int prZuletztVergebeneSeitenNr_ = 0;
    QString vorherigerDrucker_; // Label12
};

} // namespace wellar
