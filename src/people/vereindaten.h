// The rules of the club dialog that need no widget: the association and country
// lists, the association shown for a stored text, the "anderer Verband" choice,
// phone, fee and points texts, and the swimmer archive list.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace wellar {

struct ProgramContext;
struct Vereinssatz;

inline const QString kNeuerVerein = QStringLiteral("## neuer Verein ##");
inline const QString kVereinsnameVorgabe = QStringLiteral("Vereinsname");
inline const QString kNichtAngegeben = QStringLiteral("???");
inline const QString kLandVorgabe = QStringLiteral("Deutschland   ( GER )");

// Items of the club dialog's association list: the regional associations, [99], the
// separator, Germany outside the federation, the separator, the 49 European nations.
QStringList vereinsVerbandListe();
// An entry of the federation (enables the club ID).
inline bool istDsvEintrag(const QString& eintrag) { return eintrag.startsWith(QStringLiteral("DSV")); }
// The club ID that an entry outside the federation puts into the ID field.
QString kennzifferFuerVerband(const QString& eintrag);

// What the association box shows for a stored association text.
struct VerbandAnzeige {
    QString text;              // the (possibly repaired) text; selected when it is an entry
    bool andereEintrag = false;// add `text` as the last entry ("andere   ( XYZ )")
    bool repariert = false;    // "DSV - Bayern" became "DSV - Bayern [02]"
    bool nichtGefunden = false;// "DSV ..." without number and no known association
    // A federation text outside the list ("DSV - Hessen [7]"): added as the last entry
    // and selected, so that the club ID the ID check asks for stays editable.
    bool dsvEintrag = false;
};
VerbandAnzeige verbandFuerAnzeige(const QString& gespeichert, const QStringList& eintraege);

// The choice of "anderer Verband" for a nation code: the entry to select (an
// existing one, or "andere   ( XYZ )" to add) and whether the note asking for the
// regional association is due (codes "GER" and "DSV" select the first entry).
struct AndererVerband {
    QString eintrag;
    bool hinzufuegen = false;
    bool landesverbandWaehlen = false;
};
AndererVerband andererVerband(const QString& code, const QStringList& eintraege);

// The 204 countries of the country list and their dialling prefixes, in one order.
QStringList vereinsLaenderListe();
const QStringList& LandesVorwahlen();
// Prefix of a country list entry; empty for an unknown entry.
QString vorwahlVon(const QString& land);


// Fee fields. The edit digits of a shown amount ("5,00" -> "500") and back: a comma
// before the last two digits, a "0" between a sign and the comma ("-50" -> "-0,50").
QString betragZiffern(const QString& betrag);
QString betragAusZiffern(const QString& ziffern);
// A stored amount as shown: two decimals, decimal comma, no leading blanks.
QString betragText(double wert);
// The shown text read back: the comma two places before the end becomes a point.
double betragWert(const QString& text);

// Points fields: a whole number in points mode, a short time text in time mode.
QString punkteText(double wert, bool zeitModus);
double punkteWert(const QString& text, bool zeitModus);

// The swimmer archives offered: regular, not hidden files of the data folder's
// ARCHIV folder (any spelling) except the judges archive, sorted.
QStringList archivDateien(const ProgramContext& ctx);

// The distinct groups of the clubs (trimmed, not empty), sorted.
QStringList vereinsGruppen(const std::vector<Vereinssatz>& vereine);

} // namespace wellar
