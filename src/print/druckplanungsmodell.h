// What the print job planning dialog does to its records, without a window: the
// three modes, choosing, adding, removing and moving jobs, the parameters of a job,
// the proposals, saving, deleting and the question to save.
#pragma once

#include "druckplanung.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace wellar {

enum class Planmodus {
    Plan,               // Druckplanung.dat, the 17 kinds of jobs
    Ranglistengruppen,  // Rang_Profilgruppen.dat, the profiles of RangProf.Dat
    Medaillengruppen,   // Spiegel_Profilgruppen.dat, the profiles of SpiegelProfile.dat
};

class Druckplanungsmodell {
public:
    // `breite` measures a text on the current printer (the title lines of a new
    // title page job).
    Druckplanungsmodell(Meet& meet, Planmodus modus, std::function<int(const QString&)> breite);

    Planmodus modus() const { return modus_; }
    bool planmodus() const { return modus_ == Planmodus::Plan; }
    QString datei() const;

    // Creates the file with its template when missing, reads the meet's events and
    // sections and the available list, and loads record 0.
    void oeffne();

    // ---- the meet ----
    int anzahlWk() const { return int(wkTexte_.size()); }
    int anzahlAbschnitte() const { return int(abschnittTexte_.size()); }
    // Event texts (WkNrAlpha, blank-padded to 4) and section texts ("  1").
    const QStringList& wkTexte() const { return wkTexte_; }
    const QStringList& abschnittTexte() const { return abschnittTexte_; }
    // First and last event record of the section runs in event order (the quick choice).
    const std::vector<std::pair<int, int>>& abschnittsfolge() const { return abschnittsfolge_; }

    // ---- records ----
    // The names of the file's records in record order.
    QStringList bezeichnungen() const;
    // AbfrageSpeichern, then loads record `satzNr`, its values beyond the meet's counts
    // lowered in the copy shown; the file gets them only when the user saves. False
    // when the shown record stays.
    // `name`: the line chosen in a list read earlier; when record `satzNr` no longer
    // bears it (another station deleted a record before it), the record of that name
    // is loaded, and none when there is none (message; false).
    bool waehle(int satzNr, const std::optional<QString>& name = std::nullopt);
    DruckePlanenSatz aktuellePlanung;
    // The shown record as the file held it when it was loaded or saved (before any
    // lowering): saves, deletes and the runner find it again by these bytes.
    const DruckePlanenSatz& gelesenePlanung() const { return gelesen_; }
    bool SpeichernFehler = false;

    // ---- lists ----
    QStringList verfuegbar() const { return verfuegbar_; }
    // One line per used entry, and the entry index (0..49) of each line.
    QStringList geplant() const;
    std::vector<int> geplanteEintraege() const;
    // rechts: a job or profile can be added.
    bool kannHinzufuegen() const;
    // Adds available item `index` in the first free entry; the line it got, or -1.
    int fuegeHinzu(int index, bool protokollTitel = false);
    void entferne(int zeile);
    // Swaps with the neighbouring line; the line the job now stands on.
    int hoch(int zeile);
    int runter(int zeile);
    EinzelAuftragSatz& eintrag(int zeile);

    // ---- parameters ----
    // The choices of a ranking or medal table job: "- kein Profil -", the profiles,
    // "[ group ]" of every group.
    QStringList profilAuswahl(int art) const;
    // A picture chosen in the dialog: accepted only from the meet's "Grafik" folder
    // (the error otherwise); Text1 gets its name, or blanks.
    bool setzeBild(EinzelAuftragSatz& e, const QString& datei) const;
    QString grafikOrdner() const;
    // The text of the picture label ("... \ Veran \ MEET \ Grafik \ bild.gif").
    QString bildLabel(const QString& name) const;
    // The quick choice of a section: first and last event (1-based) of run `n` (1-based).
    std::pair<int, int> abschnittsBereich(int n) const;

    // ---- proposals ----
    void meldeergebnisVorschlag();
    void protokollVorschlag();

    // ---- saving ----
    // Asks when the user changed the shown record (plan mode); a lowering to the meet's
    // counts alone asks nothing and leaves the file as it is. "Nein" sets SatzNr 0 so
    // that nothing runs.
    void AbfrageSpeichern();
    // "speichern" (own name) or the second "speichern" with the typed name.
    void speichere(bool unterName = false, const QString& name = QString());
    // "löschen" after its question.
    void loesche();

private:
    void DatensatzSpeichern();
    void senkeWerte();
    RecordFile<DruckePlanenSatz> dateiSatz() const;
    QString profilDatei() const;
    QString gruppenDatei() const;
    static QStringList profilnamen(const QString& pfad, int satzgroesse);

    // Loads record `nr` as the file holds it now (also the copy saves and deletes
    // find it again by).
    void lade(int nr);
    // Shows `satz`, read as record `nr`.
    void uebernimm(const DruckePlanenSatz& satz, int nr);

    Meet* meet_;
    Planmodus modus_;
    // The shown record as it was read: saves and deletes find it again by its content,
    // as another station's deletion renumbers the records.
    DruckePlanenSatz gelesen_;
    // The shown record as it stood before the user's first change: the read one with
    // its values lowered to the meet's counts. What differs from it asks to be saved.
    DruckePlanenSatz unveraendert_;
    std::function<int(const QString&)> breite_;
    QStringList wkTexte_;
    QStringList abschnittTexte_;
    std::vector<int> wkAbschnitt_;
    std::vector<std::pair<int, int>> abschnittsfolge_;
    QStringList verfuegbar_;
};

} // namespace wellar
