// The start card run: which entries get a card (events and heats, clubs, single
// persons, lanes, empty lanes), the jobs it makes (one, one per club, one per lane),
// the stacked order for cutting, and the placing of each card on its page.
//
// The text of a card is drawn by a Kartenfueller (own forms, DSV forms, the 2014
// DSV card, empty DSV cards), which src/app installs through kartenfueller().
#pragma once

#include "druckauftrag.h"
#include "kalibrierung.h"
#include "kartenformulare.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace wellar {

// The choices of the start cards dialog for the run.
struct StartkartenOptionen {
    int vonWk = 1;          // first event record
    int bisWk = 1;          // last event record
    int vonLauf = 1;        // first heat of the first event
    int bisLauf = 9999;     // last heat of the last event
    int wettkampfArt = 0;   // 0 all, 1 only individual, 2 only relay events
    int formIndex = 2;      // item of the card form list
    int laufArt = 2;        // DSV cards: 0 heats, 1 semi-finals, 2 finals
    bool sortBahnen = false;
    bool stapeln = false;
    bool umgekehrt = false;
    bool leereBahnen = false;
    bool sgSchluessel = false;
    bool vornameVorne = false;
    bool vereinsweise = false;
    bool einzelneNamen = false;
    bool ohneLaufBahn = false;
};

// One card as the run hands it to the filler: its texts (at most 4 characters each)
// and the records it shows. Empty lanes have no person and no club.
struct Startkarte {
    int wk = 0;
    QString wkText;
    QString laufText;
    QString bahnText;
    int slot = 0;
    const WkTitelSatz* wettkampf = nullptr;
    Meldesatz meldung{};
    std::optional<Namensatz> person;
    std::optional<Vereinssatz> verein;
};

// The state of the run that the fillers read.
struct Kartenlauf {
    StartkartenOptionen optionen;
    Kartenfelder felder;
    VeranstaltungTitSatz titel{};
    int KarteAufSeite = 0;
    int Bahnindex = 0;
    QString Bahnbezeichnung;
};

class Kartenfueller {
public:
    virtual ~Kartenfueller() = default;
    // One card at card position lauf.KarteAufSeite of the current page.
    virtual void DruckeEigeneKarte(Druckkit& kit, const Kartenlauf& lauf, const Startkarte& karte) = 0;
    virtual void DruckeDSVKarte(Druckkit& kit, const Kartenlauf& lauf, const Startkarte& karte) = 0;
    virtual void DruckeDSV2014Karte(Druckkit& kit, const Kartenlauf& lauf, const Startkarte& karte) = 0;
    // The form " DSV   DIN A4  blanko  leer": empty DSV cards instead of the run.
    virtual void DruckeDSVLeerkarten(Druckauftraege& auftraege, const Kartenlauf& lauf) = 0;
};

// The filler of the installation; nullptr while there is none.
Kartenfueller*& kartenfueller();

// The 40 lane labels: "   1" to "  20", then "  1a", "  1b" to " 10a", " 10b"
// (numbered from 0 when the meet numbers its lanes from 0).
std::array<QString, 40> bahnbezeichnungen(const Meet& meet);

// The heat texts of an event with `laeufe` heats: the number right-aligned in 4,
// or with lettered heats the letter counted back from the last heat ("A") for the
// last 26 heats.
QString laufText(int lauf, int laeufe, bool buchstaben);

// Hands one card to the filler of its form family; a card of a stacked job goes
// onto the stack instead.
void PlatziereKarte(Druckkit& kit, Kartenlauf& lauf, Kartenfueller& fueller, const Startkarte& karte);

// What the run asks of its dialog.
struct StartkartenFragen {
    // TNamenauswahl for one club: `namen` to choose from; false after Cancel.
    std::function<bool(const QString& verein, const QStringList& namen, QStringList& gewaehlt)> namenWaehlen;
    // TStartkartenSetup when the printer has no calibration; true after OK.
    std::function<bool()> kalibrieren;
};

struct Kartenlaufergebnis {
    // The calibration was cancelled: nothing printed, the dialog stays open.
    bool AusgangSperre = false;
    int jobs = 0;    // print jobs ended
    int karten = 0;  // cards placed
};

// DruckeStartkarten: the whole run with the calibration of `drucker` from the
// program folder's STARTKAR.INI.
Kartenlaufergebnis DruckeStartkarten(Druckauftraege& auftraege, const StartkartenOptionen& o, Kartenfueller& fueller,
                                     const StartkartenFragen& fragen, const QString& programmOrdner,
                                     const QString& drucker);

// The calibration's test print of start cards: one page of sample cards of form
// `formIndex` shifted by the shown millimetres.
bool ProbedruckStartkarten(Druckauftraege& auftraege, Kartenfueller& fueller, int formIndex,
                           const Kalibrierwerte& werte);

} // namespace wellar
