#include "lenexcodes.h"

#include "texte.h"

#include <QHash>

namespace wellar {

namespace {

const QHash<QString, QString>& regionen() {
    static const QHash<QString, QString> t = {
        {QStringLiteral("DSV - Baden"), QStringLiteral("01")},
        {QStringLiteral("DSV - Bayern"), QStringLiteral("02")},
        {QStringLiteral("DSV - Berlin"), QStringLiteral("03")},
        {QStringLiteral("DSV - Brandenburg"), QStringLiteral("04")},
        {QStringLiteral("DSV - Bremen"), QStringLiteral("05")},
        {QStringLiteral("DSV - Hamburg"), QStringLiteral("06")},
        {QStringLiteral("DSV - Hessen"), QStringLiteral("07")},
        {QStringLiteral("DSV - Mecklenburg/Vorpommern"), QStringLiteral("08")},
        {QStringLiteral("DSV - Niedersachsen"), QStringLiteral("09")},
        {QStringLiteral("DSV - Rheinland"), QStringLiteral("10")},
        {QStringLiteral("DSV - Saarland"), QStringLiteral("11")},
        {QStringLiteral("DSV - Sachsen"), QStringLiteral("12")},
        {QStringLiteral("DSV - Sachsen-Anhalt"), QStringLiteral("13")},
        {QStringLiteral("DSV - Schleswig-Holstein"), QStringLiteral("14")},
        {QStringLiteral("DSV - Südwest"), QStringLiteral("15")},
        {QStringLiteral("DSV - Thüringen"), QStringLiteral("16")},
        {QStringLiteral("DSV - Nordrhein-Westfalen"), QStringLiteral("17")},
        {QStringLiteral("DSV - Württemberg"), QStringLiteral("18")},
        {QStringLiteral("Auswahlmannschaft DSV, LGrp. etc."), QStringLiteral("99")},
    };
    return t;
}

const QHash<QString, QString>& laender() {
    static const QHash<QString, QString> t = [] {
        const char* paare[] = {"ALB", "AL", "AND", "AD", "ARM", "AM", "AUT", "AT", "AZE", "AZ", "BEL", "BE", "BIH", "BA",
                               "BLR", "BY", "BUL", "BG", "CRO", "HR", "CYP", "CY", "CZE", "CZ", "DEN", "DK", "ESP", "ES",
                               "EST", "EE", "FAR", "FO", "FIN", "FI", "FRA", "FR", "GBR", "GB", "GEO", "GE", "GER", "DE",
                               "GIB", "GI", "GRE", "GR", "HUN", "HU", "IRL", "IE", "ISL", "IS", "ISR", "IL", "ITA", "IT",
                               "LAT", "LV", "LIE", "LI", "LTU", "LT", "LUX", "LU", "MDA", "MD", "MKD", "MK", "MLT", "MT",
                               "MON", "MC", "NED", "NL", "NOR", "NO", "POL", "PL", "POR", "PT", "ROM", "RO", "RUS", "RU",
                               "SLO", "SI", "SMR", "SM", "SUI", "CH", "SVK", "SK", "SWE", "SE", "TUR", "TR", "UKR", "UA"};
        QHash<QString, QString> h;
        for (size_t i = 0; i + 1 < std::size(paare); i += 2) h.insert(QString::fromLatin1(paare[i]), QString::fromLatin1(paare[i + 1]));
        return h;
    }();
    return t;
}

} // namespace

LenexNation ClubNationAndRegion(const QString& verbandText) {
    LenexNation n;
    QString v = verbandText.left(40);
    const QString ausser = QStringLiteral("außer DSV");
    const int a = v.indexOf(ausser);
    if (a >= 0) v = QStringLiteral("Deutschland") + v.mid(a + ausser.size());
    if (!v.contains(QLatin1String("DSV"))) {
        const int k = v.indexOf(QLatin1String("( "));
        if (k >= 0) n.nation = v.mid(k + 2, 3);
        return n;
    }
    const int b = v.indexOf(QLatin1Char('['));
    if (b >= 0) v.remove(b, 4);
    const auto it = regionen().constFind(TrimBlanks(v));
    if (it != regionen().constEnd()) {
        n.region = it.value();
        n.nation = QStringLiteral("GER");
    }
    return n;
}

QString IsoCountryCode(const QString& land) {
    QString t = land;
    while (t.contains(QLatin1Char('('))) t.remove(0, 1);
    while (t.contains(QLatin1Char(')'))) t.chop(1);
    return laender().value(TrimBlanks(t));
}

} // namespace wellar
