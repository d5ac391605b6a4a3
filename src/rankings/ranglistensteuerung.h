// How the controls of the ranking dialog switch each other: the state of the
// interlocked controls and one reaction per user action, apart from the widgets so
// that the rules can be checked as a table. The dialog reads its controls into a
// RanglistenSteuerung, lets reagiere() work and writes the result back.
#pragma once

#include <array>

namespace wellar {

// One check box (or radio button): ticked, enabled, visible.
struct Schalterzustand {
    bool an = false;
    bool frei = true;
    bool sichtbar = true;
    bool operator==(const Schalterzustand&) const = default;
};

struct RanglistenSteuerung {
    // ---- mode of the dialog (not changed by the reactions) ----
    bool Vereinsergebnis = false;
    bool anonym = false;               // LabelAnonym shown
    bool planungVerfuegbar = false;    // the print planning of profile groups exists
    bool wertungenGewaehlt = false;    // the scoring list holds an entry
    bool stdDirektausdruck = false;    // standard setting for printing certificates directly

    // ---- controls ----
    int addition = 0;                  // ComboAddition: 0 "Punkte-Addition", 1 "Zeit-Addition"
    bool additionFrei = true;
    Schalterzustand CheckBeste;
    int Beste = 3;
    bool besteSichtbar = false;        // the spin Beste
    Schalterzustand CheckMinimum{true, true, true};
    int Minimum = 1;
    bool minimumFrei = true;
    bool minimumTextGrau = false;
    Schalterzustand CheckNurStatusA;
    Schalterzustand CheckEintraege;
    Schalterzustand CheckAlleEintraege;
    Schalterzustand Check_SiegerehrungsDatei;
    Schalterzustand CheckDatenAusDatensatzDatei;
    int dateiart = 0;                  // 0 "TXT-Datei", 1 "HTML-Datei", 2 "Daten-Datei"
    bool datensatzDateiFrei = true;    // RadioDatensatzDatei enabled
    bool zeichensatzSichtbar = true;   // GruppeZeichensatz
    bool htmlSichtbar = false;         // GruppeHTML
    int staffel = 0;                   // ComboStaffel: 0 individual, 1 relays, 2 both
    Schalterzustand CheckAlleNamen;
    bool urkundenzahlSichtbar = false; // GruppeUrkundenzahl
    bool geschlechtFrei = true;
    bool staffelFrei = true;
    std::array<int, 5> schluessel{};   // ComboSchluessel1..5 positions
    bool schluesselFrei = true;
    bool wkGruppeFrei = true;          // GruppeWK (grey caption when disabled)
    bool profilLadenFrei = true;
    bool profilSpeichernFrei = true;
    bool profilgruppePlanenFrei = true;
    bool profilgruppeStartenFrei = true;
    bool corel = false;                // RadioCorel, else RadioTextverarbeitung
    Schalterzustand CheckDirektausdruck;
    Schalterzustand CheckTextqualifizierer;
    Schalterzustand CheckNachEintraegenSteigend;
    Schalterzustand CheckNachEintraegenSinkend;
    Schalterzustand CheckHandicaps;
    int SpinHandicaps = 1;
    bool spinHandicapsSichtbar = false;
};

enum class Steuerereignis {
    Addition,            // ComboAddition changed
    Beste,               // CheckBeste clicked
    BesteWert,           // the spin Beste changed
    MinimumKlick,        // CheckMinimum clicked
    AlleEintraege,       // CheckAlleEintraege clicked
    Dateiart,            // one of the three file kinds chosen
    DatenDatei,          // " Nutze Daten-Datei" clicked
    Staffel,             // ComboStaffel changed
    Corel,               // "  CorelDraw" chosen
    Textverarbeitung,    // "  Textverarbeitung" chosen
    Direktausdruck,      // "  Direktausdruck" clicked
    NachSteigend,        // " nach Einträgen steigend" clicked
    NachSinkend,         // " nach Einträgen sinkend" clicked
    Handicaps,           // " Handicap" clicked
    AlleNamen,           // " alle Namen" clicked
    Profile,             // the scoring list or the profile hooks changed
};

// Applies the dialog's reaction to one action. True when the warning about
// " alle Einträge" with "Punkte-Addition" is due.
bool reagiere(RanglistenSteuerung& z, Steuerereignis e);

} // namespace wellar
