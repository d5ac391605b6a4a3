#include "teilnehmerlistenregeln.h"

namespace wellar {

namespace {

Optionszustand aus(bool aktiv = false) { return {aktiv, false}; }
Optionszustand an(bool aktiv) { return {aktiv, true}; }
Optionszustand frei(bool aktiv = true) { return {aktiv, std::nullopt}; }

} // namespace

Teilnehmerlistenzustand Teilnehmerlistenregeln(Listenvariante variante, bool drucker, Dateiart art, bool freiwasser,
                                               bool homepage, bool dateiartGewaehlt) {
    Teilnehmerlistenzustand z;
    const bool tabellen = !drucker && (art == Dateiart::CSV || art == Dateiart::XLSX);
    const bool brief = variante == Listenvariante::Bestaetigung || variante == Listenvariante::Meldebogen;
    if (tabellen && dateiartGewaehlt && (brief || variante == Listenvariante::Pro)) variante = Listenvariante::ME;
    else if (tabellen && brief) art = Dateiart::TXT;
    z.variante = variante;
    z.art = drucker ? Dateiart::TXT : art;
    const bool html = !drucker && z.art == Dateiart::HTML;
    const bool csv = !drucker && (z.art == Dateiart::CSV || z.art == Dateiart::XLSX);

    if (istNamensvariante(variante)) {
        z.CheckAbmeldung = aus();
        z.Check_Abmeldung_streichen = aus();
        z.CheckMeldezeit = aus();
        z.CheckUhrzeit = aus();
        z.CheckStartnummern = aus();
        z.CheckStaffelteilnehmer = aus();
        z.CheckZeiten = z.CheckPunkte = aus();
        z.CheckHandicaps = z.CheckRangSchluessel = aus();
        z.AlleNamen = aus(true);
        z.CheckWkNr = {!drucker, false};
    } else if (istMeldevariante(variante)) {
        const bool briefVariante = variante == Listenvariante::Bestaetigung || variante == Listenvariante::Meldebogen;
        z.CheckAbmeldung = frei(drucker);
        z.Check_Abmeldung_streichen = (!drucker && !html) || briefVariante ? aus() : frei();
        z.CheckMeldezeit = (briefVariante || !drucker) ? an(drucker) : Optionszustand{true, false};
        z.CheckUhrzeit = aus();
        z.CheckStartnummern = frei();
        z.CheckStaffelteilnehmer = csv ? aus() : frei();
        z.CheckZeiten = z.CheckPunkte = aus();
        z.CheckHandicaps = z.CheckRangSchluessel = aus(true);
        z.AlleNamen = aus();
        z.CheckWkNr = an(false);
    } else if (variante == Listenvariante::ST) {
        z.CheckAbmeldung = frei(drucker);
        z.Check_Abmeldung_streichen = !drucker && !html ? aus() : frei();
        z.CheckMeldezeit = an(drucker);
        z.CheckUhrzeit = aus(true);
        z.CheckStartnummern = aus(freiwasser);
        z.CheckStaffelteilnehmer = csv ? aus() : frei();
        z.CheckZeiten = z.CheckPunkte = aus();
        z.CheckHandicaps = z.CheckRangSchluessel = aus(true);
        z.AlleNamen = aus();
        z.CheckWkNr = an(false);
    } else {
        z.CheckAbmeldung = aus();
        z.Check_Abmeldung_streichen = aus();
        z.CheckMeldezeit = aus();
        z.CheckUhrzeit = aus();
        z.CheckStartnummern = aus();
        z.CheckStaffelteilnehmer = an(false);
        z.CheckZeiten = z.CheckPunkte = frei();
        z.CheckHandicaps = z.CheckRangSchluessel = aus();
        z.AlleNamen = aus();
        z.CheckWkNr = an(!drucker);
        z.urkundenSichtbar = variante == Listenvariante::Pro && html;
    }

    const bool meldeBrief = variante == Listenvariante::Bestaetigung || variante == Listenvariante::Meldebogen;
    z.csvAktiv = !drucker && !meldeBrief && !(homepage && (istMeldevariante(variante) || variante == Listenvariante::ST));
    z.briefAktiv = !csv;
    z.wkAuswahlAktiv = !(homepage && (istMeldevariante(variante) || variante == Listenvariante::ST));
    z.zeichensatzSichtbar = !drucker && !html;
    z.htmlSichtbar = html;
    z.mailSichtbar = (drucker || html) && variante == Listenvariante::Bestaetigung;
    z.zusammenfassungSichtbar =
        variante == Listenvariante::Bestaetigung && (drucker || html || z.art == Dateiart::TXT);
    return z;
}

} // namespace wellar
