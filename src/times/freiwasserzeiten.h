// Finish times of open-water meets by start number: the lists of start numbers with
// their time or status, resolving a typed start number, writing a time at once into
// the entry or the relay member, the relay order check, the import of a ';' text
// file and the clean-up of Start_Nr.dat. Without widgets.
#pragma once

#include "meet.h"

#include <QStringList>

#include <optional>

namespace wellar {

inline const QString kFreiwasserNullzeit = QStringLiteral(" 0:00:00,00");

// Status text of the time column (empty for not yet swum and unknown letters).
QString freiwasserStatusText(char status);
// A list line: TAB, start number, TAB, time or status, TAB, "#e-s*l".
QString freiwasserZeile(const QString& nr, const QString& text, int wk, int satz, int leg);
// Parts of a line; false when the "#e-s*l" part is missing.
bool zerlegeFreiwasserZeile(const QString& zeile, QString& nr, QString& text, int& wk, int& satz, int& leg);

struct FreiwasserListen {
    QStringList haupt;      // not yet swum or swum
    QStringList sonstige;   // every other status
};
// The start numbers of events von..bis (Start_Nr.dat read once, each event's files once).
FreiwasserListen fuelleFreiwasserListen(Meet& meet, int von, int bis);

// Orders of the main list ('S'/'s' start number, 'E'/'e' time) and of the other
// list ('N'/'n' start number, 'S'/'s' status): numbers in numeric order, other
// start numbers after them (rising) or before them (falling).
QStringList sortiereStarterliste(const QStringList& zeilen, char art);
QStringList sortiereSonstige(const QStringList& zeilen, char art);

struct Startnummer {
    int zeile = -1;           // line of the main list
    QString nr;
    int wk = 0, satz = 0;
    int leg = 0;              // relay leg (the last leg for a whole team)
    int staffelteilnehmer = 0;
    QString zeit;             // the time shown when resolved
    Meldesatz gelesen{};      // the entry as read when resolved: the time goes only over it
    std::vector<Staffelsatz> beine; // a relay's legs as read when resolved: likewise
};
// The first main-list line whose start number equals `nr` exactly (and whose event
// is `nurWk` when that is above 0). Nothing when none or when its record is missing.
std::optional<Startnummer> loeseStartnummer(Meet& meet, const QStringList& haupt, const QString& nr, int nurWk = 0);

// Writes the typed time (shown form) at once. Refusals are shown through
// ZeigeMeldung; the new line of the main list on success (also after a relay time
// was refused and the old one kept), nothing when nothing was written. The entry goes
// only over `s.gelesen`: where another station changed its status or time since, or
// another swimmer holds the place, it is not written and the user is told the start
// number and the time not saved. A relay leg's time goes in with the entry in one
// step, only over `s.beine`: where the entry or a leg is refused (another time in the
// leg, or the entry names other legs now), neither is written. Afterwards `s.gelesen`
// and `s.beine` hold the entry and legs as stored.
std::optional<QString> weiseFreiwasserzeitZu(Meet& meet, Startnummer& s, const QString& zeit);
// The relay's non-zero member times rise strictly.
bool pruefeStaffelMonotonie(const std::vector<Staffelsatz>& beine);

// Drops start numbers whose entry no longer exists (open-water meets only);
// the file is replaced as a whole. Throws MeetIoError before replacing anything.
void PruneStartNumberFile(Meet& meet);

// ---- import of a ';' text file ----

// Field n (from 1) of a raw line; quotes around it and blanks taken away.
QString LiesCsvFeld(int n, const QString& zeile);
// The event field as the event choosers list it ("3~B", "3_x", "\"3\"" -> "   3").
QString bereinigeWkFeld(const QString& feld);
// "1:05:12.34" / "01:05:12,34" -> " 1:05:12,34"; nothing for any other form.
std::optional<QString> bereiteImportzeitVor(const QString& feld);

struct FreiwasserImport {
    int spalteWk = 1, spalteNr = 2, spalteZeit = 3;
    int vonPos = 0, bisPos = 0;     // chosen events as positions of the event list (from 0)
};
// Reads the file (Windows-1252, header skipped) and assigns line by line with the
// messages of the typed entry; `haupt` is the main list, updated in place. Returns
// the number of times written.
int importiereFreiwasserzeiten(Meet& meet, const QString& pfad, const FreiwasserImport& opt, QStringList& haupt);

} // namespace wellar
