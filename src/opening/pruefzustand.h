// What the automatic entry checks read of the main window and set in it: the four
// check switches of "Kontrolle", "Druckaufträge sammeln", the menu items whose state
// the checks depend on or change, the printer and the export folder. The main window
// fills it before each run; tests fill it by hand, so the checks have no widget.
#pragma once

#include <QString>

#include <array>
#include <functional>

namespace wellar {

class Druckauftraege;

struct Pruefzustand {
    // automPrfung1 (IDs), 2 (start counts), 3 (duplicate relay swimmers), 4 (relay names).
    std::array<bool, 5> automPruefung{false, true, true, true, true};
    bool druckauftraegeSammeln = false;
    bool eingabeSichtbar = true;        // "&Eingabe" is shown: a meet with events is open
    bool dsvFormularAktiv = false;      // "DSV-Form 104/105" shown and enabled (team competitions)
    QString druckername;                // the current printer, for the printer question
    QString exportOrdner;               // the current export folder, ending with '/'
    Druckauftraege* auftraege = nullptr;

    // Switches check n off (or on) and refreshes the window's warning images.
    std::function<void(int n, bool an)> setzeAutomPruefung;
    // Enables or disables "Meldungen versenden" and "Ergebnisse versenden".
    std::function<void(bool an)> versendenFreigeben;

    bool pruefungAn(int n) const { return n >= 1 && n <= 4 && automPruefung[size_t(n)]; }
    void schalteAus(int n) {
        if (n >= 1 && n <= 4) automPruefung[size_t(n)] = false;
        if (setzeAutomPruefung) setzeAutomPruefung(n, false);
    }
};

// The questions every complaint list asks before it prints: refused while print jobs
// are collected, else the printer question. True when the list may print.
bool beanstandungslisteDrucken(const Pruefzustand& z);

} // namespace wellar
