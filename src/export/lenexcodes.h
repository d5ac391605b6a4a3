// Codes of the LENEX writer taken from the system's own texts: a club's nation and
// region from its association text, a two-letter country from a country text.
#pragma once

#include <QString>

namespace wellar {

struct LenexNation {
    QString nation;                         // three letters or empty
    QString region = QStringLiteral("00");  // "00" = none
};

// "DSV - Bayern [02]" -> GER/02; "Deutschland außer DSV   ( GER )" -> GER/00;
// "Österreich   ( AUT )" -> AUT/00; an unknown federation text -> empty/00.
LenexNation ClubNationAndRegion(const QString& verband);

// "Österreich   ( AUT )" -> "AT", "GER" -> "DE"; unknown codes (YUG too) -> "".
QString IsoCountryCode(const QString& land);

} // namespace wellar
