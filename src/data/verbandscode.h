// Association codes of clubs: the association text a club stores in
// Vereinssatz.Verband ("DSV - Baden [01]", "Österreich   ( AUT )") turned into the
// code "LSV: 01; NATION: GER;" that exports, lists and the club filter compare, and
// into a nation or short name.
#pragma once

#include <QString>
#include <QStringList>

namespace wellar {

// The 18 regional associations of the German federation with their two-digit
// number, in list order, followed by the selection teams [99].
struct Regionalverband {
    const char* name;   // "DSV - Baden" (UTF-8)
    const char* nummer; // "01"
    const char* kurz;   // "'BAD'"
};
inline constexpr int kAnzahlRegionalverbaende = 19; // 18 and the selection teams
const Regionalverband* regionalverbaende();
// "DSV - Baden [01]" ... "Auswahlmannschaft DSV, LGrp. etc. [99]".
QStringList regionalverbandListe();

// Germany outside the federation, as the lists show it.
inline const QString kDeutschlandAusserDSV = QStringLiteral("Deutschland außer DSV   ( GER )");
// Separator line of the association lists (30 hyphens).
inline const QString kVerbandTrenner = QString(30, QLatin1Char('-'));

// "LSV: nn; NATION: GER;" for a regional association (bracketed number optional,
// compared case-sensitively after trimming), "LSV: 00; NATION: XYZ;" for any other
// text holding "( XYZ", else empty. `gefunden` tells whether the code is not empty.
QString GetAssociationCode(const QString& verband, bool* gefunden = nullptr);
// "LSV 01" -> "'BAD'", "LSV 00" -> "GER", "LSV 99" -> "Auswahl", else "LSV ???".
QString GetAssociationShortName(const QString& lsv);
// Nation code of a foreign club; for a German club "GER" or, with `kurzname`, the
// short name of its regional association. Empty for an unknown text.
QString GetNationOrAssociation(const QString& verband, bool kurzname);

} // namespace wellar
