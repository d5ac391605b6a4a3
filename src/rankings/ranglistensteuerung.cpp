#include "ranglistensteuerung.h"

#include <algorithm>

namespace wellar {

namespace {

// With "Zeit-Addition" and " nur die besten" the minimum follows the best N and is locked.
void minimumRegel(RanglistenSteuerung& z) {
    const bool sperre = z.addition == 1 && z.CheckBeste.an;
    z.CheckMinimum.frei = !sperre;
    z.minimumFrei = !sperre;
    z.minimumTextGrau = sperre;
    if (sperre) z.Minimum = z.Beste;
}

void besteRegel(RanglistenSteuerung& z) {
    z.besteSichtbar = z.CheckBeste.an;
    if (z.CheckBeste.an) z.Beste = 3;
    minimumRegel(z);
}

void datenDateiRegel(RanglistenSteuerung& z) {
    const bool an = z.CheckDatenAusDatensatzDatei.an;
    z.wkGruppeFrei = !an;
    if (an) z.schluessel.fill(0);
    z.additionFrei = !an && !z.Vereinsergebnis;
    z.geschlechtFrei = z.staffelFrei = z.schluesselFrei = !an;
    z.profilLadenFrei = z.profilgruppeStartenFrei = !an;
    z.profilSpeichernFrei = !an && z.wertungenGewaehlt;
    z.profilgruppePlanenFrei = !an && z.planungVerfuegbar;
    const bool besteVorher = z.CheckBeste.an;
    for (Schalterzustand* s : {&z.CheckBeste, &z.CheckNurStatusA, &z.CheckEintraege, &z.CheckAlleEintraege}) {
        s->an = false;
        s->frei = !an;
    }
    if (besteVorher) besteRegel(z);
    z.datensatzDateiFrei = !an && !z.anonym;
}

} // namespace

bool reagiere(RanglistenSteuerung& z, Steuerereignis e) {
    switch (e) {
    case Steuerereignis::Addition:
        z.datensatzDateiFrei = z.addition != 1 && !z.anonym;
        minimumRegel(z);
        return z.CheckAlleEintraege.an && z.addition != 1;
    case Steuerereignis::Beste:
        besteRegel(z);
        return false;
    case Steuerereignis::BesteWert:
        z.Beste = std::clamp(z.Beste, 1, 20);
        if (z.addition == 1) z.Minimum = z.Beste;
        return false;
    case Steuerereignis::MinimumKlick:
        z.CheckMinimum.an = true;
        return false;
    case Steuerereignis::AlleEintraege:
        return z.CheckAlleEintraege.an && z.addition != 1;
    case Steuerereignis::Dateiart: {
        const bool daten = z.dateiart == 2;
        if (daten && z.CheckDatenAusDatensatzDatei.an) {
            // Switching the data-file source off runs its own reaction first.
            z.CheckDatenAusDatensatzDatei.an = false;
            datenDateiRegel(z);
        }
        z.zeichensatzSichtbar = z.dateiart == 0;
        z.htmlSichtbar = z.dateiart == 1;
        z.CheckAlleEintraege.frei = z.Check_SiegerehrungsDatei.frei = z.CheckDatenAusDatensatzDatei.frei = !daten;
        if (!daten) {
            z.additionFrei = !z.Vereinsergebnis;
            return false;
        }
        z.CheckAlleEintraege.an = false;
        z.Check_SiegerehrungsDatei.an = false;
        z.addition = 0;
        z.additionFrei = false;
        return false;
    }
    case Steuerereignis::DatenDatei:
        datenDateiRegel(z);
        return false;
    case Steuerereignis::Staffel:
        if (z.CheckAlleNamen.sichtbar) z.CheckAlleNamen.frei = z.staffel == 1;
        if (!z.CheckAlleNamen.sichtbar || !z.CheckAlleNamen.frei) z.CheckAlleNamen.an = false;
        z.urkundenzahlSichtbar = z.CheckAlleNamen.an;
        return false;
    case Steuerereignis::Corel:
        z.corel = true;
        z.CheckDirektausdruck = {false, false, z.CheckDirektausdruck.sichtbar};
        z.CheckTextqualifizierer = {false, false, z.CheckTextqualifizierer.sichtbar};
        return false;
    case Steuerereignis::Textverarbeitung:
        z.corel = false;
        z.CheckDirektausdruck.frei = true;
        z.CheckDirektausdruck.an = z.stdDirektausdruck;
        z.CheckTextqualifizierer.frei = !z.CheckDirektausdruck.an;
        if (z.CheckDirektausdruck.an) z.CheckTextqualifizierer.an = false;
        return false;
    case Steuerereignis::Direktausdruck:
        if (z.CheckDirektausdruck.an) z.CheckTextqualifizierer.an = false;
        z.CheckTextqualifizierer.frei = !z.CheckDirektausdruck.an;
        return false;
    case Steuerereignis::NachSteigend:
        if (z.CheckNachEintraegenSteigend.an) z.CheckNachEintraegenSinkend.an = false;
        return false;
    case Steuerereignis::NachSinkend:
        if (z.CheckNachEintraegenSinkend.an) z.CheckNachEintraegenSteigend.an = false;
        return false;
    case Steuerereignis::Handicaps:
        z.spinHandicapsSichtbar = z.CheckHandicaps.an;
        z.SpinHandicaps = std::max(z.SpinHandicaps, 1);
        return false;
    case Steuerereignis::AlleNamen:
        z.urkundenzahlSichtbar = z.CheckAlleNamen.an;
        return false;
    case Steuerereignis::Profile:
        z.profilSpeichernFrei = z.wertungenGewaehlt && !z.CheckDatenAusDatensatzDatei.an;
        z.profilgruppePlanenFrei = z.planungVerfuegbar && !z.CheckDatenAusDatensatzDatei.an;
        return false;
    }
    return false;
}

} // namespace wellar
