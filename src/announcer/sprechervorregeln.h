// The rules of the announcer set-up that do not depend on its widgets: which list
// kinds a meet and a workstation offer, the letters of the kinds, the ranking lock,
// and the couplings between the options (place range, best results and minimum,
// participant list content, the event range flags, the points-standing events).
#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace wellar {

constexpr int kListenarten = 10;

// The items of ComboListenart in order; a blank " " stands for a kind not offered.
const std::array<QString, kListenarten>& listenartTexte();

// What decides the offered kinds.
struct ListenartKontext {
    bool mannschaft = false;          // team-competition meet
    int wkAnzahl = 0;                 // records of WkTitel.Dat less one
    bool freiwasser = false;          // open-water meet
    bool ranglisteDruckbar = true;    // the main window offers the ranking printout
    bool teilnehmerDruckbar = true;   // the main window offers the participant list
    bool infoDesk = false;
    // Info desk: the kinds ticked in the scope dialog when it was opened.
    std::array<bool, kListenarten> infoDeskListen{};
};

struct ListenartAngebot {
    std::array<QString, kListenarten> items;
    int startIndex = 0;
    // Team meet of a multiple of 5 events: the ranking fixed to time addition and
    // relays only, and its event choice, heats and best results disabled.
    bool rangZeitStaffelFest = false;
    bool angeboten(int i) const { return i >= 0 && i < kListenarten && items[size_t(i)] != QStringLiteral(" "); }
};

ListenartAngebot angeboteneListenarten(const ListenartKontext& k);

// The letter of a chosen kind: M, S, P, R, E, Z, U, D, T, W; '?' for a blank item.
// The start list of an open-water meet is drawn by the entry list (M).
char listeBuchstabe(const ListenartAngebot& a, int index, bool freiwasser);

// Ranking options locked: always on an info desk, else on a network data folder
// without full access; a loaded profile ends the lock.
bool ranglisteGesperrt(bool infoDesk, bool netzlaufwerk, bool fullAccess);

// PresseSummenSex of the ranking: 'M', 'W', 'X', 'A' for ComboGeschlecht 0..3.
char ranglisteSummenSex(int comboGeschlecht);
// PresseSummenSex of the points standing: 'A' + index, or 'a' + index by groups.
char punktestandSummenSex(int comboBeruecksichtigung, bool gruppen);

// A spin edit's value and limits.
struct SpinWert {
    int wert = 1, min = 1, max = 1;
    bool aktiv = true;
};
// The place range vonPlatz (1..999) / bisPlatz (1..100): each change holds the
// value within its limits and moves the other box's limit and value.
struct PlatzBereich {
    SpinWert von{1, 1, 999, true};
    SpinWert bis{10, 1, 100, true};
    void vonPlatzChange(int neu);
    void bisPlatzChange(int neu);
};

// Best results and minimum: time addition compares sums over the same number of
// swims, so the minimum follows the best count and cannot be changed.
struct BesteMinimum {
    bool zeitAddition = false;   // ComboAddition index 1
    bool checkBeste = false;
    int beste = 3;
    bool besteSichtbar = false;
    bool minimumAktiv = true;    // CheckMinimum, Minimum enabled, MinimumText black
    int minimum = 1;
    void CheckBesteClick(bool tick);
    void ComboAdditionChange(int index);
    void BesteChange(int neu);
};

// The state of one participant-list control: ticked / enabled; `bleibt` leaves the tick.
struct Kastenzustand {
    bool bleibt = false;
    bool an = false;
    bool aktiv = false;
};
// The content versions: 0 RadioName, 1 RadioME, 2 RadioST, 3 RadioPro, 4 RadioMelde.
struct TeilnehmerSchalter {
    Kastenzustand abmeldungMeldezeit, uhrzeit, staffel, startnummern, zeitenPunkte, handicapsRang, alleNamen;
};
TeilnehmerSchalter teilnehmerVersion(int radio, bool freiwasser);
// TeilnehmerlistenVersion: 'N', 'M', 'S', 'P'.
char teilnehmerVersionBuchstabe(int radio);

// Event flags by event number 1..200 (index 0 unused).
using SprecherWkFlags = std::array<bool, 201>;
// SetzeWKBereich: only the events from..to (event numbers) are taken into account.
void SetzeWKBereich(SprecherWkFlags& wkWahl, int von, int bis);
// (CheckWkChecked is the ranking's, rankings/ranglistengruppen.h.)

// The points-standing events chosen one by one: BasisWKs from the choice of the
// `gelistet` events listed; the highest chosen event (0 when none).
int punktestandBasis(const SprecherWkFlags& wkWahl, int gelistet, SprecherWkFlags& basisWKs);

} // namespace wellar
