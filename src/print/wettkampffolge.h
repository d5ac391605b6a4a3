// The section block and the event sequence ("Wettkampffolge") that the start list,
// the entry list and the results protocol print or export at the first event of
// every meet section: a box with the section's date and clock times and, on
// request, one line per event with number, distance, title, gender, years, the heat
// count (start list) and the estimated clock time. The event order list prints
// only the section's date and time line.
#pragma once

#include "druckkit.h"
#include "exportdatei.h"

#include <QString>

#include <vector>

namespace wellar {

// What a list hands over: its kind, the section and its dialog's switches.
struct Wettkampffolge {
    char liste = 'S';               // 'M' entry list, 'S' start list, 'P' protocol ('W': date line only)
    int abschnitt = 1;
    bool CheckWkFolge = true;       // with the event sequence
    bool CheckUhrzeit = false;      // with estimated clock times (the protocol never)
    bool CheckSondertexte = false;  // with the sequence's special texts
    // The dialog's selection per event number (index = event); events beyond it or
    // an empty list count as selected.
    std::vector<bool> WkFlags;
};

// The sequence of a list whose dialog offers the event sequence, its clock times, its
// special texts and a choice of events (start list 'S', entry list 'M').
template <typename Optionen>
Wettkampffolge abschnittsfolge(char liste, int abschnitt, const Optionen& o) {
    Wettkampffolge folge;
    folge.liste = liste;
    folge.abschnitt = abschnitt;
    folge.CheckWkFolge = o.CheckWkFolge;
    folge.CheckUhrzeit = o.CheckUhrzeit;
    folge.CheckSondertexte = o.CheckSondertexte;
    folge.WkFlags = o.WkWahl;
    return folge;
}

// The estimated start of an event: its planned start plus the pause (minutes) of
// the start list's special text before it, as hours (two places, a blank before a
// single digit) and minutes.
struct Uhrzeit {
    QString stunden;
    QString minuten;
    QString text() const { return stunden + QLatin1Char(':') + minuten; }
};
Uhrzeit geschaetzteStartzeit(const QString& startzeit, int pauseMinuten);
// An event the time plan holds no times for: start and end both 00:00 (the empty plan
// row) or blank. Its outputs show no clock time, never " 0:00-00:00 Uhr" (nor the pause
// before it added to midnight).
bool OhneZeitplan(const QString& startzeit, const QString& endzeit);

// ---- printout ----

// The date and time line of the section in meet().puffer().abschnitt at
// CurrentLineY ('P' without admission and officials' meeting).
void PrintSectionTimesLine(Druckkit& kit, char liste);
// The section block and, when asked, the event sequence of the section; advances
// CurrentLineY and changes pages. The current event is the same afterwards.
void PrintEventSequence(Druckkit& kit, const Wettkampffolge& folge);

// ---- text and HTML exports ----

// The date and time line as text ('W' written as it stands, not trimmed).
void ExportSectionTimesLineTxt(const Meet& meet, ExportDatei& datei, const Zeilenschreiber& schreiber, char liste);
// The same as table rows; `umrahmt` (the boxed variant) only for 'W'.
void ExportSectionTimesLineHtml(const Meet& meet, ExportDatei& datei, const Zeilenschreiber& schreiber, char liste,
                                bool umrahmt);
// Twins of PrintEventSequence for an open text or HTML export; `schreiber` is the
// list's line writer (empty: the file's own).
void ExportEventSequenceTxt(Meet& meet, ExportDatei& datei, const Zeilenschreiber& schreiber, const Wettkampffolge& folge);
void ExportEventSequenceHtml(Meet& meet, ExportDatei& datei, const Zeilenschreiber& schreiber, const Wettkampffolge& folge);

} // namespace wellar
