// The time plan of a meet by hand ("Zeitplan editieren"): each event's planned
// start, the pause between its heats and its planned end in ME-Start.Dat, shown as
// a table whose changed rows carry the mark "» ". Loading, checking and storing are
// here, apart from the grid (tzeitplan_editieren.h).
#pragma once

#include "meet.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace wellar {

// The table as the grid shows it; row i is event i + 1.
struct Zeitplantabelle {
    std::vector<QString> nummer;                 // event number cell, "» " in front once changed
    std::vector<std::array<QString, 3>> zellen;  // "  hh:mm:ss,hh", "  300 Sek.", "  hh:mm:ss,hh"
    // For the save: the records the rows show, and the cells as they showed them.
    std::vector<ME_Start_Satz> gelesen;
    std::vector<std::array<QString, 3>> geladen;
    // The event each row belongs to as loaded (WkTitel.Dat): a row holds nothing that
    // says which event it is.
    std::vector<QByteArray> wettkampf;
    int zeilen() const { return int(nummer.size()); }
    bool markiert(int zeile) const { return nummer[size_t(zeile)].contains(QStringLiteral("» ")); }
};

// All events of WkTitel.Dat with their plan from ME-Start.Dat (one read of each);
// a '.' before the hundredths is shown as ','. A plan shorter than the events is an
// input/output error.
Zeitplantabelle LadeZeitplan(const Meet& meet);

// The text of a cell for the correction edit: the pause (column 2) without its unit;
// a clock with a single-digit hour gets its leading zero back.
QString ZelleFuerEdit(const QString& zelle, int spalte);
// A clock "hh:mm:ss,hh" with hours up to 23, minutes and seconds up to 59.
bool UhrzeitGueltig(const QString& text);
// A pause of 0 to 300 seconds.
bool PauseGueltig(const QString& text);
// The cell of an assigned clock (a leading zero shown as a blank) or pause.
QString UhrzeitZelle(const QString& edit);
QString PauseZelle(const QString& sekunden);
// Puts "» " in front of the row's number once.
void SetzeKorrekturVermerk(Zeitplantabelle& t, int zeile);

// The first row whose begin text lies after its end text (compared as texts), or -1.
int ErsterZeitplanFehler(const Zeitplantabelle& t);
// "Fehler bei WK 7 !" and its reason, for the row.
QString ZeitplanFehlertext(const Zeitplantabelle& t, int zeile);
// Writes the marked rows into their ME-Start.Dat records; others stay untouched. A
// value another station saved meanwhile in a cell the user left stays; where it
// changed a cell the user changed too, or where the row's event is another one now
// (deleted, moved by a renumbering), the row is not written. Returns the event
// numbers of the rows not written; the others read as now afterwards.
QStringList SpeichereZeitplan(Meet& meet, Zeitplantabelle& t);

} // namespace wellar
