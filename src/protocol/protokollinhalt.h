// The content of the results protocol, decided once for its three renderings
// (printer, text file, HTML page): which entries a group shows, what a result line
// holds, how split times fall into rows, the age class and handicap marks, the
// rating headings and the records block. No drawing and no file writing here; the
// renderers ask these routines and lay out what they answer.
#pragma once

#include "ergebnisgruppe.h"
#include "meet.h"
#include "records.h"
#include "staffelbeine.h"

#include <QString>
#include <QStringList>

#include <bitset>
#include <functional>
#include <memory>
#include <vector>

namespace wellar {

class Verweispruefung;

// ---- one event, read once -------------------------------------------------------

// What the protocol reads of the meet for one job: swimmers, clubs, presets, class
// names and winner titles, each file once.
struct ProtokollMeetDaten {
    VeranstaltungTitSatz titel;
    std::vector<Namensatz> namen;
    std::vector<Vereinssatz> vereine;
    std::vector<Wertungskonservensatz> konserven;
    std::vector<Klassensatz> klassen;  // Schaden.Kla, record n = class n
    std::vector<QString> siegertitel;  // Sieger.tit
    QString namenPfad, vereinePfad, konservenPfad;
    QString siegerPfad;  // empty without Sieger.tit (the file is optional)
    QString klassenPfad; // empty without Schaden.Kla
    // The job's check of what it prints: the events checked once when loaded, each
    // file the events' records name read once for the whole job.
    std::shared_ptr<Verweispruefung> verweise;
    bool englisch() const { return titel.AusdruckInEnglisch; }
    bool freiwasser() const { return titel.Freiwasser; }

    static ProtokollMeetDaten lade(const Meet& meet);
    // The record; a number beyond the file (a file cut short, a stale link) throws
    // MeetIoError naming the file.
    const Namensatz& name(int n) const;
    const Vereinssatz& verein(int n) const;
    // A negative number names no template (an empty one); beyond Wertung.Dat it throws.
    const Wertungskonservensatz& konserve(int n) const;
    QString klasse(int n) const;
    QString titelText(int n) const;
};

// One event's files, read once: the protocol order (or its test protocol), the
// entries (or the swim-off file), the relay legs and the entry texts.
struct ProtokollWkDaten {
    int wk = 0;
    WkTitelSatz titel;
    std::vector<IndexSatz> protokoll;    // record 0 included
    bool testProtokoll = false;
    std::vector<Meldesatz> meldungen;    // record 0 included
    Staffelbeine beine;                  // of regular and swim-off entries alike
    std::vector<Meldetextsatz> texte;
    QString meldungPfad, textePfad;
    // Years 1890..2110 that occur among the entries.
    std::bitset<221> jahre;

    // `nachschwimmer`: the entries come from MeldungN.NNN.
    static ProtokollWkDaten lade(const Meet& meet, const ProtokollMeetDaten& md, int wk, bool nachschwimmer = false);
    // The entry at protocol position p (an empty entry beyond the protocol order); in
    // a test protocol its status counts as 'N'. An entry number beyond its file throws
    // MeetIoError; so does a leg beyond Staffel.NNN (beine.von).
    Meldesatz eintragAnPosition(int p) const;
    Meldesatz eintrag(int satz) const;
    // The entry's remark `nr` (above 0); beyond Meldtext.NNN it throws MeetIoError.
    const Meldetextsatz& text(int nr) const;
    int positionen() const { return int(protokoll.size()); }
    // Whether a swimmer of the years alt..jung (their first four characters) takes part.
    // Years outside 1890..2110 are a damaged category: the message, `ungueltig` set and
    // true, so the category prints as one group.
    bool jahrgangVorhanden(const QString& jung, const QString& alt, bool& ungueltig) const;
};

// ---- small decisions ------------------------------------------------------------

// Year bounds and a swimmer's year as the groups compare them (ergebnisgruppe.h).
inline QString offeneGrenze(const QString& jahr) { return gruppenGrenze(jahr); }
inline QString testJahr(const Namensatz& n) { return gruppenJahrgang(n); }
// A status above 'A' (by character code): 'B', 'D', 'F', 'N', 'U', 'Z', 'k'.
inline bool statusUeberA(char s) { return static_cast<unsigned char>(s) > static_cast<unsigned char>('A'); }
// Statuses whose line carries a result (splits, relay members): A, B, D, F, U, k.
bool mitErgebnis(char status);
// Statuses that print a line in the protocol: those with a result and 'N', 'Z'. An
// entry not swum yet prints none, so it gives its group no heading either.
inline bool mitProtokollzeile(char s) { return s == 'N' || s == 'Z' || mitErgebnis(s); }

// 45-unit lines an entry needs, by split count and lap times; `vorher` for z > 30.
int ZeilenProMeldung(int z, bool lapZeiten, bool staffel, int vorher);
struct Staffelhoehen {
    int einzelzeile = 45;
    int druckhoehe = 45;
};
Staffelhoehen BerechneStaffelhoehe(int z, bool lapZeiten, int vorherDruckhoehe);

// Splits per row of an individual event's result (N 1..30; empty otherwise).
std::vector<int> SplitsProZeile(int n);
// Times per row of one relay member with z splits per leg (z + 1 times).
std::vector<int> StaffelZeitenProZeile(int z);

// The age class of a year of birth at the year of the event date ("dd.mm.yyyy"):
// "Jug. F" .. "Jug. A", "Junior", "AK 20" .. "AK 125", empty outside 0..130.
QString AltersklassenText(const QString& datum, const QString& jahrgang, bool englisch);

// The short age class of the years dialog: "F" .. "A", "Jun", the five-year band
// "20" .. "85", "90" (90 to 130); empty otherwise and for a year that is no number.
QString AltersklasseFuerJahrgang(const QString& datum, const QString& jahrgang);

// Whether an event shows age classes; asks through `frage` (the age-class question)
// when nothing is fixed. The flags are the job's.
struct Altersklassenwahl {
    bool AltersklassenAlleWK = false;
    bool AltersklasseAlleMasters = false;
};
bool EntscheideAltersklasse(bool CheckAltersklasse, Altersklassenwahl& wahl, bool festgelegt, int bestenliste,
                            const std::function<void(bool& zeigen, bool& alle, bool& masters)>& frage);

// The handicap and sex marker of a person: " (class)" and/or the sex letter in mixed
// events; empty when neither applies.
QString BestimmeHandicap(const ProtokollMeetDaten& md, const Namensatz& n, int trenneHandicaps, bool CheckHandicaps,
                         int SpinHandicap, bool mixed);

// The group of entries a rating heading introduces: the scoring rule's group.
using ProtokollGruppe = Ergebnisgruppe;
// The handicap classes that occur among the protocol's entries of rating `w` when the
// event separates its classes; none otherwise.
std::bitset<kHandicapKlassenJeByte> vorhandeneHandicapKlassen(const ProtokollMeetDaten& md, const ProtokollWkDaten& wd,
                                                             const WkWertung& w);

// Whether an entry's result line is shown in rating `wertungNr` of group `g`.
struct Zeilenauswahl {
    int wertungNr = 1;
    ProtokollGruppe gruppe;
    bool nachschwimmerModus = false;
    int protokollPos = 1;
    int abProtokollPos = -1;
    int abNr = 1;
    int bisNr = 32767;
};
bool ZeileWirdGezeigt(const Meldesatz& m, const Namensatz& n, const WkTitelSatz& wk, const Zeilenauswahl& a);

// The status word of a result (German; the renderers translate it), empty for 'A'
// and 'D' and unknown letters.
QString StatusWort(char status);
// Points are shown: the preset prints points, the points kind is one that gives
// points, the status is 'A' and the points are not 0. The text is the rounded value.
bool PunkteZeigen(const Wertungskonservensatz& k, const WkWertung& w, char status, double punkte);
QString PunkteText(double punkte);
// The compulsory-time note " ENM " / " RZÜ " (German), and whether it is struck.
QString ENMVermerkWort(bool offiziell);
bool ENMGestrichen(const Meet& meet, bool CheckENMstreichen, char status, uint8_t nachweis, bool abmeldung);

// The title of a rating heading and whether the title line is shown.
struct Wertungstitel {
    QString text;
    bool gezeigt = true;
};
Wertungstitel BestimmeWertungstitel(const Wertungskonservensatz& k, const ProtokollGruppe& g,
                                    const std::function<QString(const QString&)>& term);

// One entry of the records block: the label with ages turned into years, and the
// time as it is printed. `zeile` is "label#min#max#note#time".
struct Rekordeintrag {
    QString label;
    QString zeit;
};
Rekordeintrag RekordzeileAufbereiten(const QString& zeile, int jahr, const std::function<QString(const QString&)>& term);

// ---- page look-ahead ------------------------------------------------------------

// One entry laid out without printing: start y, lines of 45 units, status.
struct Vorschauzeile {
    int y = 0;
    int n = 0;
    char status = ' ';
};
// The lowest y at which the next entry may still start on the page, before the
// final "- 1, at most B" of the caller: B is the bottom limit, `aktuell` the
// simulated start, `druckY` the print position.
int EntscheideSeitenende(const std::vector<Vorschauzeile>& z, int B, int aktuell, int druckY);

// ---- swim-offs ------------------------------------------------------------------

// Orders swim-off entries (record 0 stays first): status in upper case, then the
// final time byte by byte, then ZE.
void SortiereNachschwimmerSaetze(std::vector<Meldesatz>& s);

} // namespace wellar
