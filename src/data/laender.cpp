#include "laender.h"

#include "texte.h"

#include <QHash>

namespace wellar {

const QStringList& laenderListe() {
    static const QStringList liste = {
        QStringLiteral("Albanien   ( ALB )"),       QStringLiteral("Andorra   ( AND )"),
        QStringLiteral("Armenien   ( ARM )"),       QStringLiteral("Azerbaijan   ( AZE )"),
        QStringLiteral("Belgien   ( BEL )"),        QStringLiteral("Bosnien-Herzegovina   ( BIH )"),
        QStringLiteral("Bulgarien   ( BUL )"),      QStringLiteral("Dänemark   ( DEN )"),
        QStringLiteral("Deutschland   ( GER )"),    QStringLiteral("Estland   ( EST )"),
        QStringLiteral("Färoer   ( FAR )"),         QStringLiteral("Finnland   ( FIN )"),
        QStringLiteral("Frankreich   ( FRA )"),     QStringLiteral("Georgien   ( GEO )"),
        QStringLiteral("Gibraltar   ( GIB )"),      QStringLiteral("Griechenland   ( GRE )"),
        QStringLiteral("Groß-Britannien   ( GBR )"), QStringLiteral("Irland   ( IRL )"),
        QStringLiteral("Island   ( ISL )"),         QStringLiteral("Israel   ( ISR )"),
        QStringLiteral("Italien   ( ITA )"),        QStringLiteral("Kroatien   ( CRO )"),
        QStringLiteral("Lettland  ( LAT )"),        QStringLiteral("Liechtenstein   ( LIE )"),
        QStringLiteral("Litauen   ( LTU )"),        QStringLiteral("Luxemburg   ( LUX )"),
        QStringLiteral("Macedonien   ( MKD )"),     QStringLiteral("Malta   ( MLT )"),
        QStringLiteral("Moldavien   ( MDA )"),      QStringLiteral("Monaco   ( MON )"),
        QStringLiteral("Niederlande   ( NED )"),    QStringLiteral("Norwegen   ( NOR )"),
        QStringLiteral("Österreich   ( AUT )"),     QStringLiteral("Polen   ( POL )"),
        QStringLiteral("Portugal   ( POR )"),       QStringLiteral("Rumänien   ( ROM )"),
        QStringLiteral("Russland   ( RUS )"),       QStringLiteral("San Marino   ( SMR )"),
        QStringLiteral("Schweden   ( SWE )"),       QStringLiteral("Schweiz   ( SUI )"),
        QStringLiteral("Slovenien   ( SLO )"),      QStringLiteral("Slowakei   ( SVK )"),
        QStringLiteral("Spanien   ( ESP )"),        QStringLiteral("Tschechien   ( CZE )"),
        QStringLiteral("Türkei   ( TUR )"),         QStringLiteral("Ukraine   ( UKR )"),
        QStringLiteral("Ungarn   ( HUN )"),         QStringLiteral("Weißrussland   ( BLR )"),
        QStringLiteral("Yugoslavien   ( YUG )"),    QStringLiteral("Zypern   ( CYP )"),
    };
    return liste;
}

int landIndex(const QString& land) {
    const int i = int(laenderListe().indexOf(TrimBlanks(land)));
    // The first entry is a real country too: only a miss falls back to Germany.
    return i < 0 ? kLandDeutschland : i;
}

QString landesVorwahl(const QString& landEintrag) {
    static const QHash<QString, QString> vorwahl = {
        {"ALB", "+355"}, {"AND", "+376"}, {"ARM", "+374"}, {"AZE", "+994"}, {"BEL", "+32"},  {"BIH", "+387"},
        {"BUL", "+359"}, {"DEN", "+45"},  {"GER", "+49"},  {"EST", "+372"}, {"FAR", "+298"}, {"FIN", "+358"},
        {"FRA", "+33"},  {"GEO", "+995"}, {"GIB", "+350"}, {"GRE", "+30"},  {"GBR", "+44"},  {"IRL", "+353"},
        {"ISL", "+354"}, {"ISR", "+972"}, {"ITA", "+39"},  {"CRO", "+385"}, {"LAT", "+371"}, {"LIE", "+423"},
        {"LTU", "+370"}, {"LUX", "+352"}, {"MKD", "+389"}, {"MLT", "+356"}, {"MDA", "+373"}, {"MON", "+377"},
        {"NED", "+31"},  {"NOR", "+47"},  {"AUT", "+43"},  {"POL", "+48"},  {"POR", "+351"}, {"ROM", "+40"},
        {"RUS", "+7"},   {"SMR", "+378"}, {"SWE", "+46"},  {"SUI", "+41"},  {"SLO", "+386"}, {"SVK", "+421"},
        {"ESP", "+34"},  {"CZE", "+420"}, {"TUR", "+90"},  {"UKR", "+380"}, {"HUN", "+36"},  {"BLR", "+375"},
        {"YUG", "+381"}, {"CYP", "+357"},
    };
    // The code is the three letters between "( " and " )".
    const int auf = int(landEintrag.lastIndexOf(QLatin1Char('(')));
    if (auf < 0) return {};
    const QString code = landEintrag.mid(auf + 1).remove(QLatin1Char(')')).trimmed();
    return vorwahl.value(code);
}

} // namespace wellar
