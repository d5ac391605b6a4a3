#include "wertungseinstellungen.h"

#include "hinweis.h"
#include "satzvergabe.h"

namespace wellar {

const std::vector<PunkteMethode>& punkteMethoden() {
    static const std::vector<PunkteMethode> m = [] {
        std::vector<PunkteMethode> v{{QStringLiteral(" keine"), 'K'},
                                     {QStringLiteral(" DSV/LEN-Tabelle"), 'D'},
                                     {QStringLiteral(" WorldAquatics-Tabelle"), 'F'}};
        for (int i = 0; i < 5; ++i) v.push_back({QStringLiteral(" altersbezogen, Tabelle %1").arg(i + 1), char('a' + i)});
        for (int i = 0; i < 5; ++i) v.push_back({QStringLiteral(" platzbezogen, Tabelle %1").arg(i + 1), char('1' + i)});
        for (int i = 0; i < 5; ++i) v.push_back({QStringLiteral(" Handicap, Tabelle %1").arg(i + 1), char('g' + i)});
        v.push_back({QStringLiteral(" Zeitaddition"), 'Z'});
        v.push_back({QStringLiteral(" lineare Berechnung"), 'L'});
        v.push_back({QStringLiteral(" Jugendmehrkampf"), 'L'});
        for (int i = 0; i < 5; ++i) v.push_back({QStringLiteral(" sonstige, Tabelle %1").arg(i + 1), char('M' + i)});
        return v;
    }();
    return m;
}

int punkteMethodeIndex(char code) {
    const auto& m = punkteMethoden();
    for (size_t i = 0; i < m.size(); ++i)
        if (m[i].code == code) return int(i);
    return -1;
}

bool methodeMitHandicap(char c) { return (c >= 'g' && c <= 'k') || (c >= 'M' && c <= 'Q'); }
bool methodeMitReferenzzeit(char c) { return c == 'D' || c == 'F'; }
bool methodeLinear(char c) { return c == 'L'; }
bool methodeAltersbezogen(char c) { return (c >= 'a' && c <= 'f') || c == 'm'; }

const std::vector<JugendmehrkampfVorgabe>& jugendmehrkampfVorgaben() {
    static const std::vector<JugendmehrkampfVorgabe> v{
        {QStringLiteral(" 50 m Kraulbeine, weibl."), QStringLiteral("   -5,00"), QStringLiteral("  357,00")},
        {QStringLiteral(" 50 m Kraulbeine, männl."), QStringLiteral("   -5,00"), QStringLiteral("  350,00")},
        {QStringLiteral(" 15 m Delphinbeine, weibl."), QStringLiteral("  -33,33"), QStringLiteral("  466,67")},
        {QStringLiteral(" 15 m Delphinbeine, männl."), QStringLiteral("  -33,00"), QStringLiteral("  450,00")},
        {QStringLiteral(" 7,5 m Gleiten, weibl."), QStringLiteral("  -30,00"), QStringLiteral("  300,00")},
        {QStringLiteral(" 7,5 m Gleiten, männl."), QStringLiteral("  -30,00"), QStringLiteral("  300,00")},
    };
    return v;
}

QString dezimalText8(const QString& eingabe) {
    QString t = eingabe.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok) return QString();
    const QString s = QString::number(d, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    return s.size() > 8 ? QString() : s.rightJustified(8, QLatin1Char(' '));
}

QStringList siegertitel(const Meet& meet) {
    QStringList t;
    const auto f = meet.siegerDatei();
    if (!f.exists()) return t;
    for (const auto& s : f.readAll()) t << s.text();
    return t;
}

int siegertitelAnlegen(const Meet& meet, const QString& titel) {
    const QString neu = titel.trimmed().left(60);
    if (neu.isEmpty()) return 0;
    const auto f = meet.siegerDatei();
    f.createIfMissing(Siegertitelsatz{});
    Siegertitelsatz s;
    s.set(neu);
    // Looked for, and a free or new record taken, in one step under the lock: two
    // stations naming titles at once neither share a record nor add one title twice.
    qint64 vorhanden = -1;
    bool voll = false;
    const qint64 nr = belegeSatz(
        f, [](const Siegertitelsatz& t) { return t.trimmed().isEmpty(); },
        [&](const std::vector<Siegertitelsatz>& alle) -> qint64 {
            for (size_t i = 1; i < alle.size() && i <= 255; ++i)
                if (alle[i].trimmed() == neu) {
                    vorhanden = qint64(i);
                    return -1;
                }
            for (size_t i = 1; i < alle.size() && i <= 255; ++i)
                if (alle[i].trimmed().isEmpty()) return qint64(i);
            // The category keeps the title's number in one byte.
            voll = alle.size() > 255;
            return voll ? -1 : qint64(alle.size());
        },
        [&](qint64) { return s; });
    if (vorhanden > 0) return int(vorhanden);
    if (voll) {
        ZeigeMeldung(QStringLiteral("Es können keine weiteren Siegertitel angelegt werden !"), 1, 1, skOK, 0, 0, 0, 'E', 3,
                     mrOK, true);
        return 0;
    }
    return int(nr);
}

} // namespace wellar
