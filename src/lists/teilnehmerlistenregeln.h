// Which options the participant list dialog offers: one function from the list
// variant, printer or file output, the file kind, open water and the homepage
// collection to the state of every option control.
#pragma once

#include "teilnehmerlistenoptionen.h"

#include <optional>

namespace wellar {

// One check box: enabled, and its tick when the rule sets one (nullopt: unchanged).
struct Optionszustand {
    bool aktiv = true;
    std::optional<bool> haken;
    bool operator==(const Optionszustand&) const = default;
};

struct Teilnehmerlistenzustand {
    // The variant in effect: CSV and XLSX cannot carry a letter or results.
    Listenvariante variante = Listenvariante::Name;
    // The file kind in effect: the letter and form variants write no CSV or XLSX.
    Dateiart art = Dateiart::TXT;
    Optionszustand CheckAbmeldung, Check_Abmeldung_streichen, CheckMeldezeit, CheckUhrzeit, CheckStartnummern,
        CheckStaffelteilnehmer, CheckZeiten, CheckPunkte, CheckHandicaps, CheckRangSchluessel, AlleNamen, CheckWkNr;
    bool urkundenSichtbar = false;
    bool csvAktiv = true;          // RadioCSV and RadioExcel
    bool briefAktiv = true;        // RadioBestaetigung, RadioMeldebogen, RadioPro
    bool wkAuswahlAktiv = true;    // vonWK, bisWK
    bool zeichensatzSichtbar = true;
    bool htmlSichtbar = false;
    // CheckEMail and the confirmation's summary options.
    bool mailSichtbar = false;
    bool zusammenfassungSichtbar = false;
};

// `dateiartGewaehlt`: the file kind was chosen last (it then overrides a letter
// variant that CSV cannot carry; otherwise the variant sends the kind back to TXT).
Teilnehmerlistenzustand Teilnehmerlistenregeln(Listenvariante variante, bool drucker, Dateiart art, bool freiwasser,
                                               bool homepage, bool dateiartGewaehlt = false);

} // namespace wellar
