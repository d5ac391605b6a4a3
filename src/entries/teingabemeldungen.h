// Dialog "Eingabe der Meldungen": the entries of a meet typed club by club or taken
// line by line from a CSV file, checked into a list of pending entries and stored
// at OK.
#pragma once

#include "wertfeld.h"

#include "csvmeldungen.h"
#include "meldungseingabe.h"

#include <QDialog>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QWidget;

namespace wellar {

class TTabListBox;

class Meet;

class TEingabeMeldungen : public QDialog {
    Q_OBJECT
public:
    explicit TEingabeMeldungen(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    // Operations of the form, reachable for the tests.
    void waehleVerein(const QString& zeile, bool durchBenutzer);
    void NameAusListeNehmen();
    // The user begins typing another person's names than the last entry's.
    void beginneAnderePerson();
    void LiesWkNr();
    void SchalterMeldungClick();
    void MeldungenDblClick(int zeile);
    void KorrAbbruch();
    void SchalterOKClick();
    void SchalterAbbruchClick();
    // Starts a CSV import of `datei` (the file dialog's choice); the mapping dialog
    // is shown unless `spalten` is given (tests).
    void starteCsv(const QString& datei, const CsvSpalten* spalten = nullptr, bool header = true);
    QStringList ausgelasseneZeilen() const { return ausgelassen_; }

    int VereinNr = 0;
    int MeldungsNr = -1;
    bool CSVAutomatik = false;
    int CSVSatzNr = 0;
    QStringList meldungen() const;

    QComboBox* Vereine = nullptr;
    QPushButton* VereineFiltern = nullptr;
    QPushButton* SchalterVerein = nullptr;
    QLabel* Familientext = nullptr;
    QLineEdit* Familienname = nullptr;
    QLineEdit* Vorname = nullptr;
    ui::Wertfeld* Jahrgang = nullptr;
    QComboBox* Geschlecht = nullptr;
    QLineEdit* ENamenzusatz = nullptr;
    QLineEdit* EWkPass = nullptr;
    QLineEdit* WkNr = nullptr;
    ui::Wertfeld* Meldezeit = nullptr;
    QLabel* LabelStartnummer = nullptr;
    QLineEdit* EditStartnummer = nullptr;
    QLabel* LabelWertungen = nullptr;
    QComboBox* ComboWertungen = nullptr;
    QGroupBox* PanelTitel = nullptr;
    QLabel *Titelanzeige1 = nullptr, *Titelanzeige2 = nullptr, *Titelanzeige3 = nullptr;
    QGroupBox* GruppeMeldungen = nullptr;
    TTabListBox* Meldungen = nullptr;
    QLabel* LabelMeldungen = nullptr;
    QLabel* Label4 = nullptr;
    QGroupBox* GruppeAktive = nullptr;
    TTabListBox* Namen = nullptr;
    QTabWidget* TabbedNotebook1 = nullptr;
    std::array<QComboBox*, 16> ComboHandicap{};
    std::array<QLabel*, 16> F_Label_H{};
    QPushButton* SchalterHandicap = nullptr;
    QPushButton* SchalterHandicapsOK = nullptr;
    QPushButton* csvSchalter = nullptr;
    QLabel* AnzeigeCsvFortschritt = nullptr;
    QPushButton* SchalterMeldung = nullptr;
    QPushButton* SchalterKorrAbbruch = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormActivate();
    void LiesVereinsnamenInListe();
    void DisableEingabefelder();
    void setzeEingabe(bool an);
    void LiesAktiveDesVereinsInNamenListe();
    void WechselFeldUeberschriften();
    void SetzeComboHandicaps();
    void SchalterHandicapClick();
    void MeldezeitEnter();
    bool MeldezeitExit();
    bool JahrgangExit();
    bool EditStartnummerExit();
    void WertungsgruppeSuchen();
    void setzeZeitLeer();
    void zaehle();
    void setzeKnoepfe();
    // CSV
    void NehmeCSVDaten(int zeile);
    bool SetzeEingabefelder(const QStringList& felder);
    bool Setze_csv_Verein(const QStringList& felder);
    void beendeCsv();
    void fortschritt();
    QString spalte(const QStringList& felder, int liste) const;

    Meet& meet_;
    bool aktiviert_ = false;
    bool vereinDurchProgramm_ = false;
    QString gemerkterVorname_;
    // The person of the last "Meldung OK" stays in the fields for its next event; the
    // first name typed over it begins another person, whose name addition and ID
    // number start empty.
    bool personUebernommen_ = false;
    MeldungsAbfragen abfragen_;
    QList<int> wertungsSlots_;
    QList<QString> wertungsJahre_;
    // CSV run
    QStringList csvZeilen_;
    CsvSpalten spalten_{};
    bool dummyArchiv_ = false;
    CsvVereinszuordnung zuordnung_;
    QStringList ausgelassen_;
};

} // namespace wellar
