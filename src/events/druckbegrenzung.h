// The overview of one setting of every scoring category of the meet: a grid of
// events (rows) and category labels (columns) for the print limits, the winner
// titles, the ENM amounts, the handicap extras, the compulsory participants and
// the categories a ranking takes into account.
#pragma once

#include "meet.h"
#include "satzzugriff.h"
#include "wkauswahl.h"

#include <array>
#include <vector>

namespace wellar {

enum class UebersichtModus {
    Druckbegrenzung,            // print limits (DruckBisPlatz, DruckAlt/Jung, ProtokollUnterdruecken)
    RanglistenUebersicht,       // categories a ranking counts, in memory only
    SiegertitelUebersicht,      // SiegertitelNr
    ENMBetraege,                // the six ENM amounts of the ENM categories
    WertungsExtrasUebersicht,   // HandicapTrennung and HandicapBeschraenkung
    PflichtteilnehmerUebersicht // Pflichtteilnehmer.dat
};

// Pflichtteilnehmer.dat, record n = event n (record 0 the template): per scoring
// category the number of compulsory participants and the penalty time.
struct PflichtDatensatz {
    Arr<U8, kMaxWertungen> Anzahl;
    Arr<ZeitText, kMaxWertungen> Strafe;
};
static_assert(sizeof(PflichtDatensatz) == satzlaengen::Pflichtteilnehmer);
inline const QString kPflichtteilnehmerDat = dateien::PflichtteilnehmerDat;
PflichtDatensatz leererPflichtDatensatz(Zeitform form);

// The ranking's choice: events and, per event, its categories (1..99).
struct RanglistenWertungen {
    WkFlags WkWahl{};
    std::array<std::array<bool, kMaxWertungen + 1>, kMaxWettkaempfe + 1> WertungBeruecksichtigen;
    RanglistenWertungen() {
        for (auto& z : WertungBeruecksichtigen) z.fill(true);
    }
};

// What the correction group shows of a cell and assigns to the chosen cells;
// each mode uses its own fields.
struct UebersichtWert {
    int druckBisPlatz = 0;
    QString druckAlt = QStringLiteral("u.ä.");
    QString druckJung = QStringLiteral("u.j.");
    bool unterdruecken = false;
    int siegertitelNr = 0;
    std::array<double, 6> betraege{};
    bool handicapTrennung = true;
    int16_t handicapBeschraenkung = 0;
    int anzahl = 0;
    QString strafe = QStringLiteral(" 0:00,00"); // stored form
    bool beruecksichtigen = true;
};

// Year range of a label or cell: "alle Jahrgänge", "2010 u.ä.", "2012 u.j.", "2010-2012".
QString jahrgangsText(const QString& alt, const QString& jung);

class KategorieUebersicht {
public:
    // Reads the events, templates and the mode's files. In the ranking mode the
    // choice given is edited; column 0 is then the event's own switch.
    KategorieUebersicht(const Meet& meet, UebersichtModus modus, const RanglistenWertungen& rang = RanglistenWertungen());

    UebersichtModus modus() const { return modus_; }
    int zeilen() const { return int(zeilenWk_.size()); }
    int spalten() const { return int(spalten_.size()); }
    int wettkampf(int zeile) const { return zeilenWk_[size_t(zeile)]; }
    // The event's number, padded to five places; "» " in front once changed.
    QString zeilenKopf(int zeile) const;
    QString spaltenKopf(int spalte) const { return spalten_[size_t(spalte)]; }
    // The slots (1..99) of the event that a cell stands for; empty: no category.
    const std::vector<int>& zellWertungen(int zeile, int spalte) const { return zellWertungen_[size_t(zeile)][size_t(spalte)]; }
    bool gueltig(int zeile, int spalte) const;
    // A cell without a category shows " --------- ".
    QString text(int zeile, int spalte) const;
    // The values of a cell (of its last slot when several share a label).
    UebersichtWert wert(int zeile, int spalte) const;
    // Gives every slot of the cell the mode's values and marks the row changed.
    void weiseZu(int zeile, int spalte, const UebersichtWert& w);
    // Ranking mode: switches a cell over.
    void schalteUm(int zeile, int spalte);
    bool geaendert(int zeile) const { return geaendert_[size_t(zeile)]; }
    // Title line of an event.
    QString titel(int zeile) const;

    // Writes the changed events over their records as the overview read them: of
    // WkTitel.Dat (only the categories changed here) or of Pflichtteilnehmer.dat (only
    // the counts and penalties changed here). A category another station changed
    // meanwhile stays unless it was changed here too; then that event is not written
    // and its title is returned. The ranking mode writes nothing. Throws MeetIoError.
    QStringList speichere(const Meet& meet) const;

    const RanglistenWertungen& rangliste() const { return rang_; }
    // Names shown for winner titles and handicap classes.
    const QStringList& siegertitel() const { return siegertitel_; }
    const QStringList& handicapKlassen() const { return handicapKlassen_; }

private:
    int spaltenVersatz() const { return modus_ == UebersichtModus::RanglistenUebersicht ? 1 : 0; }
    QString zellText(int n, int k) const;

    UebersichtModus modus_;
    Zeitform form_;
    std::vector<int> zeilenWk_;
    std::vector<WkTitelSatz> wks_;            // index = event number
    std::vector<PflichtDatensatz> pflicht_;   // index = event number
    std::vector<WkTitelSatz> wksGelesen_;     // the events as read, written over
    std::vector<PflichtDatensatz> pflichtGelesen_; // the records as read (up to pflichtDa_)
    qint64 pflichtDa_ = 0;
    QStringList spalten_;
    std::vector<std::vector<std::vector<int>>> zellWertungen_;
    std::vector<bool> geaendert_;
    RanglistenWertungen rang_;
    Satzliste<Siegertitelsatz> siegerSaetze_;
    QStringList siegertitel_;
    QStringList handicapKlassen_;
};

} // namespace wellar
