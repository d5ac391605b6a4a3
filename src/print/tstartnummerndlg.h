// TStartnummernDlg ("Eingabe der Startnummern"): lists the entries of a range of
// events (filtered by kind, gender, relay position and club, sorted by name, club,
// event or number) and types numbers one by one (mode E), numbers all selected
// entries from a mask (mode A) or deletes their numbers (mode L); "&drucken" prints
// the list. TdoppelteStartnummer lets the user pick one of a person's numbers.
#pragma once

#include "druckauftrag.h"
#include "startnummern.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace wellar {

class TTabListBox;

class TdoppelteStartnummer : public QDialog {
    Q_OBJECT
public:
    explicit TdoppelteStartnummer(QWidget* parent = nullptr);
    void Scalieren();

    QLabel* Ueberschrift = nullptr;
    QLabel* Name = nullptr;
    QLabel* Verein = nullptr;
    QLabel* Text = nullptr;
    QListWidget* Startnummern = nullptr;
    QPushButton* SchalterOK = nullptr;
};

class TStartnummernDlg : public QDialog {
    Q_OBJECT
public:
    TStartnummernDlg(Druckauftraege& auftraege, QWidget* parent = nullptr);

    // 'E' input, 'A' assistant, 'L' delete.
    char Version = 'E';
    // 'F', 'V', 'W', 'S'; lower case descending.
    char ListeSortiertNach = 'F';
    // Switching the relay suffix off asks first (not while the kind changes).
    bool Frage_Deaktivieren = true;
    // The choice among several numbers of one person; default TdoppelteStartnummer.
    StartnummerWahl waehleNummer;
    // "&drucken": the list print dialog (installed with it).
    std::function<void(TStartnummernDlg&)> listendruck;

    Meet& meet() { return auftraege_->kit().meet(); }
    Druckauftraege& auftraege() { return *auftraege_; }

    void Scalieren();
    void FormActivate();
    void SetzeSchwimmerliste();
    void SchalterFamiliennameClick(QPushButton* sender);
    void MeldungslisteClick();
    void SchalterZuweisenClick();
    void SchalterAssistentClick();
    void SpeedButtonClick(char modus);
    void WKBereichChange();
    void vonWKChange();
    void bisWKChange();
    void SpeedVonWKClick();
    void SpeedBisWkClick();
    void ComboWettkampfArtChange();
    void Staffelpos_vonChange();
    void Staffelpos_bisChange();
    void SetzeAuswahlanzeigeM();
    void SetzeAuswahlanzeigeV();
    void HelpBtnClick();
    // The mask.
    void EditPraefixExit(QLineEdit* geaendert);
    void SpinLaengeChange();
    void ZeigeStartnummerMuster();
    void Zeige_StaffelteilnehmerSuffix();
    void StaffelteilnehmerSuffixClick();
    Startnummernmaske maske() const;
    // The lines of the entry list and their selection.
    QStringList zeilen() const;
    std::vector<bool> auswahl() const;

    QComboBox* vonWK = nullptr;
    QComboBox* bisWK = nullptr;
    QPushButton* SpeedVonWK = nullptr;
    QPushButton* SpeedBisWk = nullptr;
    QComboBox* ComboWettkampfArt = nullptr;
    QCheckBox* CheckWeiblEinzel = nullptr;
    QCheckBox* CheckMaennlEinzel = nullptr;
    QCheckBox* CheckMixedEinzel = nullptr;
    QCheckBox* CheckWeiblStaffel = nullptr;
    QCheckBox* CheckMaennlStaffel = nullptr;
    QCheckBox* CheckMixedStaffel = nullptr;
    QLabel* LabelGeschlecht = nullptr;
    QComboBox* ComboGeschlecht = nullptr;
    QLabel* LabelStaffelPos = nullptr;
    QSpinBox* Staffelpos_von = nullptr;
    QSpinBox* Staffelpos_bis = nullptr;
    QGroupBox* GruppeVereine = nullptr;
    TTabListBox* Vereinsliste = nullptr;
    QLabel* AusgewaehltV = nullptr;
    QPushButton* SchalterAlleV = nullptr;
    QPushButton* SchalterKeineV = nullptr;
    QPushButton* SchalterInvertierenV = nullptr;
    QGroupBox* GruppeMeldungen = nullptr;
    QPushButton* SchalterFamilienname = nullptr;
    QPushButton* SchalterVerein = nullptr;
    QPushButton* SchalterWkNr = nullptr;
    QPushButton* SchalterStartNr = nullptr;
    TTabListBox* Meldungsliste = nullptr;
    QLabel* AusgewaehltM = nullptr;
    QPushButton* SchalterAlleM = nullptr;
    QPushButton* SchalterKeineM = nullptr;
    QPushButton* SchalterInvertierenM = nullptr;
    QLabel* LabelStartnummer = nullptr;
    QLineEdit* EditStartnummer = nullptr;
    QPushButton* SchalterZuweisen = nullptr;
    QPushButton* SpeedButtonE = nullptr;
    QPushButton* SpeedButtonA = nullptr;
    QPushButton* SpeedButtonL = nullptr;
    QLabel* LabelModus = nullptr;
    QLabel* LabelAssistent = nullptr;
    QPushButton* SchalterAssistent = nullptr;
    QGroupBox* GruppeMaske = nullptr;
    QLineEdit* EditPraefix = nullptr;
    QLabel* AnzeigeZaehler = nullptr;
    QLineEdit* EditSuffix = nullptr;
    QLabel* LabelLaenge = nullptr;
    QSpinBox* SpinLaenge = nullptr;
    QComboBox* ComboVornullen = nullptr;
    QSpinBox* SpinStartwert = nullptr;
    QSpinBox* SpinSchrittweite = nullptr;
    QCheckBox* StaffelteilnehmerSuffix = nullptr;
    QLabel* LabelNrProPerson = nullptr;
    QComboBox* ComboNrProPerson = nullptr;
    QCheckBox* Ziffer[10] = {};
    QLabel* Panel1 = nullptr;
    QPushButton* SchalterAusdruck = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* SchalterAbbruch = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void setzeZeilen(const QStringList& zeilen);
    bool irgendeineStaffel() const;
    Druckauftraege* auftraege_;
    int laengeVorher_ = 6;
    bool gezeigt_ = false;
    bool listeAktiv_ = false;
};

} // namespace wellar
