#include "dmsbogen.h"

#include "standard.h"
#include "verbandscode.h"

namespace wellar::teams {

BogenLayout bogenLayout(int wkMax, int zwischenzeitenWk49) {
    switch (wkMax) {
    case 52:
    case 78: return BogenLayout::F105_2014;
    case 64: return BogenLayout::F105;
    case 68: return zwischenzeitenWk49 == 14 ? BogenLayout::F105_2020 : BogenLayout::F105;
    case 72: return BogenLayout::F104;
    default: return BogenLayout::Keins;
    }
}

std::vector<BogenSpalte> bogenSpalten(BogenLayout l, bool frauen) {
    const QString lang = frauen ? QStringLiteral("800 F") : QStringLiteral("1500 F");
    const auto s = [](const char* k, int y, int von, int bis, int pos) { return BogenSpalte{QString::fromLatin1(k), y, von, bis, pos}; };
    switch (l) {
    case BogenLayout::F104:
        return {s("200 F", 2065, 1980, 2150, 1920), s("100 B", 1555, 1470, 1640, 1410), s("200 R", 1045, 960, 1130, 900),
                s("100 S", 875, 790, 960, 730),     s("200 L", 535, 450, 620, 390),     {lang, 1725, 1640, 1810, 1580},
                s("200 B", 1385, 1300, 1470, 1240), s("100 R", 1215, 1130, 1300, 1070), s("200 S", 705, 620, 790, 560),
                s("400 L", 365, 280, 450, 220),     s("400 F", 1895, 1810, 1980, 1750), s("100 F", 2235, 2150, 2320, 2090)};
    case BogenLayout::F105:
        return {s("100 L", 605, 540, 670, 473),     s("200 F", 2165, 2100, 2230, 2033), s("100 B", 1645, 1580, 1710, 1513),
                s("200 R", 1125, 1060, 1190, 993),  s("100 S", 865, 800, 930, 733),     s("50 B", 1775, 1710, 1840, 1643),
                s("200 L", 475, 410, 540, 343),     {lang, 1905, 1840, 1970, 1773},     s("50 S", 995, 930, 1060, 863),
                s("200 B", 1515, 1450, 1580, 1383), s("100 R", 1255, 1190, 1320, 1123), s("200 S", 735, 670, 800, 603),
                s("50 F", 2425, 2360, 2490, 2293),  s("400 L", 345, 280, 410, 213),     s("50 R", 1385, 1320, 1450, 1253),
                s("400 F", 2035, 1970, 2100, 1903), s("100 F", 2295, 2230, 2360, 2163)};
    case BogenLayout::F105_2014:
        return {s("200 F", 2065, 1980, 2150, 1930), s("100 B", 1555, 1470, 1640, 1420), s("200 R", 1045, 960, 1130, 910),
                s("100 S", 875, 790, 960, 740),     {lang, 1725, 1640, 1810, 1590},     s("200 L", 535, 450, 620, 400),
                s("50 F", 2405, 2320, 2490, 2270),  s("200 S", 705, 620, 790, 570),     s("400 F", 1895, 1810, 1980, 1760),
                s("200 B", 1385, 1300, 1470, 1250), s("100 R", 1215, 1130, 1300, 1080), s("400 L", 365, 280, 450, 230),
                s("100 F", 2235, 2150, 2320, 2100)};
    case BogenLayout::F105_2020:
        return {s("100 L", 575, 510, 640, 443),     s("200 F", 2265, 2200, 2330, 2133), s("100 B", 1615, 1550, 1680, 1483),
                s("200 R", 1095, 1030, 1160, 963),  s("100 S", 835, 770, 900, 703),     s("50 B", 1745, 1680, 1810, 1613),
                s("200 L", 445, 380, 510, 313),     s("800 F", 2005, 1940, 2070, 1873), s("1500 F", 1875, 1810, 1940, 1743),
                s("50 S", 965, 900, 1030, 833),     s("200 B", 1485, 1420, 1550, 1353), s("100 R", 1225, 1160, 1290, 1093),
                s("200 S", 705, 640, 770, 573),     s("50 F", 2525, 2460, 2590, 2393),  s("400 L", 315, 250, 380, 183),
                s("50 R", 1355, 1290, 1420, 1223),  s("400 F", 2135, 2070, 2200, 2003), s("100 F", 2395, 2330, 2460, 2263)};
    case BogenLayout::Keins: break;
    }
    return {};
}

int BestimmeSpalte(BogenLayout l, int wkMax, int e) {
    if (e < 1) return 0;
    const auto reduziere = [](int wert, int periode) { return (wert - 1) % periode + 1; };
    int v = 0;
    switch (l) {
    case BogenLayout::F104: v = reduziere(e, 24); break;
    case BogenLayout::F105_2014: v = reduziere(e, 26); break;
    case BogenLayout::F105:
    case BogenLayout::F105_2020:
        v = wkMax == 64 ? reduziere(e, 32) + 2 : reduziere(e, 34);
        break;
    case BogenLayout::Keins: return 0;
    }
    int spalte = (v + 1) / 2;
    if (l == BogenLayout::F105_2020) {
        if (spalte >= 9) ++spalte;
        if (e == 15 || e == 50) spalte = 8;
        if (e == 16 || e == 49) spalte = 9;
    }
    return spalte;
}

int maxStartsSchwimmer(int wkMax) { return wkMax == 52 ? 4 : 5; }

int maxTeamStartsSpalte(int wkMax) { return (wkMax == 72 || wkMax == 78) ? 3 : 2; }

double vereinsPunkte(const Vereinssatz& verein, char mannschaftSex, int wkMax) {
    double summe = 0;
    const int bis = std::min(wkMax, int(kMaxEventsSpeicher));
    for (int e = mannschaftSex == 'M' ? 2 : 1; e <= bis; e += 2) summe += double(verein.Speicher[size_t(e - 1)]);
    return summe;
}

namespace {

QString monatTag(const QString& datum) { return datum.mid(3, 2) + QLatin1Char('-') + datum.left(2); }

QString erstesDatum(const QString& datum, bool iso) { return iso ? DateToIsoText(datum) : datum.left(6); }

} // namespace

QString datumstext104(const QString& datumErster, const QString& datumLetzter, bool iso, const QString& ort) {
    const QString zweites = iso ? monatTag(datumLetzter) : datumLetzter;
    return (QStringLiteral("am ") + erstesDatum(datumErster, iso) + QStringLiteral(" / ") + zweites).left(30) + QStringLiteral(" in ") +
           ort;
}

QString datumstext105(const QString& datumErster, const QString& datumLetzter, bool iso) {
    QString t;
    if (iso) {
        const QString erstes = DateToIsoText(datumErster);
        t = erstes == DateToIsoText(datumLetzter) ? erstes : erstes + QStringLiteral(" / ") + monatTag(datumLetzter);
    } else {
        t = datumLetzter.left(6) == datumErster.left(6) ? datumLetzter : datumErster.left(6) + QStringLiteral(" / ") + datumLetzter;
    }
    return t.left(50);
}

QString ortstext(const QString& ort, const QString& datumLetzter, bool iso) {
    return ort + QStringLiteral(", ") + (iso ? DateToIsoText(datumLetzter) : datumLetzter);
}

QString verbandstext(const QString& verband) {
    QString code = GetAssociationCode(verband);
    if (code.contains(QStringLiteral("NATION: GER;")) && !code.contains(QStringLiteral("LSV: 00;"))) {
        code.remove(3, 1);
        code = code.left(6);
    } else {
        code.chop(1);
        code = code.right(3);
    }
    return QLatin1Char('(') + code + QLatin1Char(')');
}

} // namespace wellar::teams
