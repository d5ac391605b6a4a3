// The announcer screen without its window: the pages of the shown list, paging
// through pages and events, the start-list clock of an event step, the marks of
// heats and winners, the press printout of the shown page and the points-standing
// remote control. TSprecherDlg shows what this holds; tests drive it directly.
//
// Every action runs under the working lock: the window is off and its timers stop
// (hook `sperre`), a second action meanwhile is refused, and the lock goes on every
// way out. A list that cannot be built keeps the last good page on the screen.
#pragma once

#include "ansagerseiten.h"
#include "sprecherfernsteuerung.h"

#include "print/startuhr.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace wellar {

class Druckauftraege;

// The start time of the next event when the clock cannot run on (a new section, a
// new date, or every event asked): `uhr` holds the end of the shown event and
// receives the typed start. There is no cancel.
class SprecherStartzeitFrage {
public:
    virtual ~SprecherStartzeitFrage() = default;
    virtual void frageStartzeit(Startuhr& uhr, int abschnitt, int altAbschnitt) = 0;
};

// What the buttons of the screen show.
struct SchirmKnoepfe {
    QString listenart;          // AnzeigeListenart
    bool zurueck = false;       // SchalterZurueck enabled
    bool weiter = false;        // SchalterWeiter enabled
    bool wkSichtbar = true;     // both event buttons visible
    bool wkZurueck = false;
    bool wkWeiter = false;
    QString wkZurueckText = QStringLiteral(" WK");
    QString wkWeiterText = QStringLiteral(" WK");
};

// The caption of a list letter ("Meldungsliste", ...).
QString SprecherListenart(char liste);

// The page position (1/300 inch) of a click at image pixel row `pixelY` on a page
// drawn for view width `ansicht`, rounded half to even.
int SprecherKlickPosition(int pixelY, int ansicht);

// The next state of a marked line: lime, silver, aqua, fuchsia, then unmarked.
void SprecherNaechsteMarke(bool& markiert, int& farbe);

class SprecherSchirm {
public:
    SprecherSchirm(Meet& meet, Druckkit& kit, AnnouncerBildSeiten& seiten, AnnouncerOptions& opt);
    ~SprecherSchirm();

    // ---- what the opener sets ----
    AnnouncerFragen* fragen = nullptr;
    SprecherStartzeitFrage* startzeit = nullptr;
    Druckauftraege* druck = nullptr;
    int anzahlWk = 0;           // events of the set-up's event list
    int ansichtBreite = 640;
    // Window off, clock and poll stopped (true), and back again (false).
    std::function<void(bool)> sperre;
    // The shown page changed (also: the button states).
    std::function<void()> anzeigen;

    // ---- actions ----

    // The list of opt.Liste from opt.neueWkNr on, its first page shown. False when
    // nothing was built (the meet lock, an error, the lock of another action).
    bool ListeSchreiben();
    // One page back (-1) or forward (+1).
    void blaettern(int richtung);
    // The list of the previous (-1) or next (+1) event.
    bool wkSchritt(int richtung);
    // A right click at image pixel (x, y): the mark of a heat (S) or winner (P).
    bool PapierMouseDown(int x, int y);
    // The shown page on the printer (or PDF file) of the print jobs.
    bool SchalterAusdruckClick();
    // The controlled station's poll (every 3 s); true when it rebuilt the list.
    bool TimerFernsteuerungTimer();
    // The controlling station's pending publication (called on a short timer);
    // `sofort` publishes it without waiting any longer (the screen closes).
    void veroeffentlicheAusstehend(bool sofort = false);
    bool veroeffentlichungAusstehend() const;

    // ---- state ----
    int seite() const { return seite_; }
    int seitenzahl() const { return seiten_.seitenzahl(); }
    const QImage& bild() const { return bild_; }
    SchirmKnoepfe knoepfe() const;
    bool arbeitet() const { return arbeitet_; }
    PunktestandFernsteuerung& fernsteuerung();
    // The values this station publishes or compares.
    Steuerwerte steuerwerte() const;

private:
    class Arbeit;
    bool baue(bool ausAbfrage);
    bool ListeAnzeigen();
    void uhrFuerSchritt(int neu);
    bool markiere(int y, bool startliste);

    Meet& meet_;
    Druckkit& kit_;
    AnnouncerBildSeiten& seiten_;
    AnnouncerOptions& opt_;
    QImage bild_;
    int seite_ = 0;
    bool arbeitet_ = false;
    std::unique_ptr<PunktestandFernsteuerung> fernsteuerung_;
};

} // namespace wellar
