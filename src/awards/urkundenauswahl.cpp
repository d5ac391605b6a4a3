#include "urkundenauswahl.h"

#include "meet.h"
#include "texte.h"
#include "urkundenexport.h"

#include <algorithm>
#include <set>

namespace wellar {

QString urkundenWertungszeile(const Wertungskonservensatz& k) {
    if (!k.Serientitel) return QLatin1Char(' ') + k.Gruppentitel.text();
    const QString alt = k.alt.text(), jung = k.jung.text();
    const bool offenAlt = alt == QStringLiteral("u.ä."), offenJung = jung == QStringLiteral("u.j.");
    QString s;
    if (offenAlt && offenJung) s = QStringLiteral("alle Jahrgänge");
    else if (offenAlt) s = jung + QStringLiteral(" u.ä.");
    else if (offenJung) s = alt + QStringLiteral(" u.j.");
    else s = alt + QLatin1Char('-') + jung;
    return QLatin1Char(' ') + s + (k.Einzelwertung ? QStringLiteral("  ( einzeln )") : QStringLiteral("  ( Gruppe )"));
}

std::vector<int> urkundenJahrgaenge(const Meet& meet, const std::vector<int>& wettkaempfe, const Wertungskonservensatz& k) {
    const auto zahl = [](const QString& t, int ersatz) {
        bool ok = false;
        const int j = TrimBlanks(t).toInt(&ok);
        return ok ? j : ersatz;
    };
    const int alt = zahl(k.alt.text(), 1900);
    int jung = zahl(k.jung.text(), 2100);
    if (alt == 1900 && jung == 2100) jung = kJahrOhne;
    const std::vector<Namensatz> namen = meet.namenDatei().readAll();
    std::set<int, std::greater<int>> jahre;
    for (const int wk : wettkaempfe) {
        const RecordFile<Meldesatz> f = meet.eventFile<Meldesatz>(wkdateien::Meldung, wk);
        if (!f.exists()) continue;
        const std::vector<Meldesatz> m = f.readAll();
        for (size_t e = 1; e < m.size(); ++e) {
            if (uint8_t(char(m[e].Status)) <= 31) continue;
            const size_t p = size_t(int(m[e].Name));
            if (p >= namen.size()) continue;
            int j = zahl(namen[p].Jahrgang.text(), kJahrOhne);
            if (j < 1900) j = kJahrOhne;
            if (j >= alt && j <= jung) jahre.insert(j);
        }
    }
    return {jahre.begin(), jahre.end()};
}

QString jahrgangszeile(int jahr) { return jahr == kJahrOhne ? QStringLiteral(" ohne") : QString::number(jahr).rightJustified(5); }

QString urkundenDateivorschlag(const QString& erstes, const QString& letztes) {
    const auto teil = [](const QString& alpha) {
        QString s = (TrimBlanks(alpha) + QStringLiteral("____")).left(4);
        s.replace(QLatin1Char(' '), QLatin1Char('_'));
        while (s.startsWith(QLatin1Char('_'))) s.remove(0, 1);
        while (s.endsWith(QLatin1Char('_'))) s.chop(1);
        return s;
    };
    QString name = teil(erstes);
    if (!letztes.isNull() && letztes != erstes) {
        const QString b = teil(letztes);
        name += (name.size() < 4 || b.size() < 4 ? QStringLiteral("-") : QString()) + b;
    }
    return name + QStringLiteral(".txt");
}

} // namespace wellar
