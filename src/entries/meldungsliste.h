// The club entry list of the withdrawal, rejection, correction, swim-off,
// qualifying-time and relay-member commands, and what their OK does to the meet
// files. Plain logic; TEingabeAbmeldungen shows it.
#pragma once

#include "korrekturanwenden.h"
#include "staffelteilnehmer.h"
#include "laufsperre.h"
#include "meet.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace wellar {

enum class HubModus { Abmeldungen, Abweisungen, Korrektur, Nachschwimmer, ENM, Staffeln };

// One rejected entry of Ranking.Err: a text of at most 170 characters.
using RankingFehlerSatz = PStr<170>;
static_assert(sizeof(RankingFehlerSatz) == satzlaengen::RankingFehler);
inline const QString kRankingErr = dateien::RankingErr;

// Ranking.Err of the meet, created empty when missing.
RecordFile<RankingFehlerSatz> rankingFehlerDatei(const Meet& meet);
// Joined fields: trimmed, ';'-separated, cut to 170 and padded to 130 characters.
QString rankingFehlerText(const QStringList& felder);
// The characters of a Ranking.Err line (its record's text).
inline constexpr int kRankingFehlerLaenge = 170;
// The room a line of the fields `davor` leaves for the last field behind them.
int platzFuerLetztesFeld(const QStringList& davor);
// Field k (from 1) of a record text; the last field is the text after the last ';'.
QString rankingFeld(const QString& text, int k);

// Key of an entry against the rejection records. The event number is compared
// trimmed, as the records hold it.
QString abweisungsSchluessel(const Vereinssatz& v, const Namensatz& p, const WkTitelSatz& wk);

struct ListenFilter {
    int verein = 0;                // record in Vereine.Dat
    bool abschnitt = false;        // section filter on
    int vonAbschnitt = 1, bisAbschnitt = 1;
    bool sortierungNachName = true;
    bool staffelnOhneTeilnehmer = false;
};

// One line of the list with what it shows: the entry (event, number and record) and
// its swimmer or relay team as read for the display. What OK does to the line is
// written over these copies, so a slot that holds another entry by then is refused.
struct Meldungszeile {
    QString text;
    int wk = 0;
    int nr = 0;
    Meldesatz gelesen{};
    Namensatz person{};
};

// Lines "family TAB first TAB year TAB alpha TAB section TAB nnn TAB entry", in the
// list's order. Reads Namen.DAT, Vereine.Dat, Ranking.Err and each entry file once.
std::vector<Meldungszeile> meldungszeilen(Meet& meet, HubModus modus, const ListenFilter& filter);
// The texts of those lines.
QStringList SetzeMeldungsliste(Meet& meet, HubModus modus, const ListenFilter& filter);

// Event (part 6) and entry (part 7) of a list line.
int zeilenWettkampf(const QString& zeile);
int zeilenMeldung(const QString& zeile);

// Memo text of an empty list.
QStringList leereListeText(HubModus modus);

// Withdraws the entries of the lines ('Z', protocol out of date) and shows one note.
// A line whose slot holds another entry now, or whose status another station changed,
// is left alone and named instead of the note.
void trageAbmeldungenEin(Meet& meet, const std::vector<Meldungszeile>& zeilen);
// Records the entries of the lines as rejected with the reason; shows one note. A line
// whose slot holds another entry now is not recorded and named instead of the note.
// A reason that does not fit whole behind every line's fields is refused with a
// message before anything is recorded (false).
bool trageAbweisungenEin(Meet& meet, const std::vector<Meldungszeile>& zeilen, const QString& grund);

// Heat and lane of an entry in Meldeerg. (current event bound); a last heat cut short
// is the file's error.
struct Laufplatz {
    bool gesetzt = false;
    int lauf = 0, position = 0;
    QString text;                  // "  Lauf 2  Bahn 1"
};
Laufplatz sucheLaufplatz(const Meet& meet, int entry);

// One correction in progress: the work files are held while the object lives.
struct Korrekturvorgang {
    explicit Korrekturvorgang(const Meet& meet) : sperre(meet) {}
    Laufsperre sperre;
    Korrektursatz vorher{};
    Meldesatz gelesen{};           // the entry as read: the correction is written over it only
    std::vector<Staffelsatz> beine; // a relay's legs as read (empty legs when it has none): likewise
    QString titel;                 // caption of the correction dialog
    int event = 0;
};

// Locks the entry's heat (or a free work name), makes empty times of the entry
// " 0:00,00", writes .OAD and .STF. False (with the message) when the heat is
// in use elsewhere; nothing is written then.
bool bereiteKorrekturVor(Meet& meet, HubModus modus, const QString& zeile, Korrekturvorgang& v);

// The whole correction of one list line: `zeigeDialog` shows the correction (true
// on OK) and leaves the entry-side fields; then the result is applied.
// Returns true when something was written.
using KorrekturAnzeige = std::function<bool(Korrekturvorgang&, std::optional<Stammfelder>& stamm)>;
bool KorrigiereMeldung(Meet& meet, HubModus modus, const QString& zeile, const KorrekturAnzeige& zeigeDialog);

// The relay-members mode of one correction: the legs go into the working copy,
// `zeige` shows the relay members dialog (names only) and returns the chosen scoring
// category (0 none) on OK. A category that does not fit the relay's year moves the
// entry to a relay team record of the category's oldest year; then the legs go back
// into the .STF file for the apply. True on OK.
using StaffelAnzeige = std::function<std::optional<int>(const StaffelKopf&)>;
bool trageStaffelteilnehmerEin(Meet& meet, Korrekturvorgang& v, const StaffelAnzeige& zeige);

// Gives the relay in hand (.OAD of the work name) a name record with year `jahr`:
// the first equal record with that year, else a new one. Returns its number, or -1
// (nothing changed) when the person limit refuses a new one.
int PasseStaffelJahrgangAn(Meet& meet, const QString& oadPfad, const QString& jahr);

} // namespace wellar
