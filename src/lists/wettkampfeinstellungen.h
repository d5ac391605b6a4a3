// The printout of the competition settings ("Wettkampf-Einstellungen"): per event
// of a range its basic settings and, per scoring category in use, its years,
// handicap, ENM, points, club results and protocol rules.
#pragma once

#include "meet.h"

#include <QString>

namespace wellar {

class Druckauftraege;

struct EinstellungsOptionen {
    int von = 1, bis = 1;
    int AbSeite = 1;
    QString Datum;                       // page date as typed
    bool grundeinstellungen = true;      // " Wettkampf-Grundeinstellungen"
    bool wertungseinstellungen = true;   // " Wertungs-Einstellungen"
};

// The texts of the basic block of an event: seven rows of label/value pairs
// (left label, left value, right label, right value).
struct EinstellungsZeile {
    QString linksText, linksWert, rechtsText, rechtsWert;
};
std::vector<EinstellungsZeile> WkGrundeinstellungen(const Meet& meet, const WkTitelSatz& wk);

// One copy of the printout.
void AusdruckWettkampfEinstellungen(Druckauftraege& auftraege, const EinstellungsOptionen& o, int kopie, int kopien);

} // namespace wellar
