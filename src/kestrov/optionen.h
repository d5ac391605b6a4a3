// The rules of the display's options dialog, apart from its widgets.
#pragma once

namespace wellar::kestrov {

struct Optionen {
    int rolle = 0;        // " keine Fernsteuerung", " steuern", " gesteuert werden"
    int internet = 0;     // " nein", " ja"
    int zeitanzeige = 0;  // " keine Zeitanzeige", " Zwischen- && Endzeiten", " nur Endzeiten"
    int sprache = 0;      // " deutsch", " englisch"
    int fenster = 0;      // " 1+1 Fenster", " 1+2 Fenster"
    int dauerIndex = 5;   // " 5 Sekunden" ... " 10 Sekunden"
};

// Which controls are usable or visible after the rules ran.
struct OptionenZustand {
    bool dauerAktiv = false;
    bool hinweisZeitanzeige = false;
    bool warnung16zu9 = false;
    bool fenster12Aktiv = true;
    bool zwischenzeitenAktiv = true;
    bool internetSichtbar = false;
    bool wwwSichtbar = false;
};

// Applies the rules to the choices after a click: web publication needs a host;
// the web page shows only end times; the duration only matters for split times; a
// time display takes the two-panel layout and warns when the window is not 16:9.
OptionenZustand wendeRegelnAn(Optionen& o, int fensterBreite, int fensterHoehe, bool hostLeer);

// How long a split time stays, in ms.
int anzeigeDauerMs(int dauerIndex);

// The window is not 16:9: its height differs from width x 9 / 16, rounded.
bool keine16zu9(int breite, int hoehe);

} // namespace wellar::kestrov
