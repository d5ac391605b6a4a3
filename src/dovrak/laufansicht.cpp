#include "laufansicht.h"

#include "hilfen.h"

#include <algorithm>

namespace wellar::dovrak {

QStringList zwischenKoepfe(int strecke, int runden) {
    QStringList out;
    if (runden < 2) return out;
    for (int k = 1; k < runden; ++k) out << QStringLiteral("%1 M").arg(k * (strecke / runden));
    return out;
}

QList<LaufZeile> laufZeilen(const LaufzeitenSatz& satz) {
    const int bahnen = std::min<int>(satz.BahnenBelegt, 10);
    const int runden = std::min<int>(satz.Runden, 60);
    QList<LaufZeile> zeilen(bahnen);
    auto fuelle = [&](LaufZeile& z, int bahn, const QString& platz) {
        z.platz = platz;
        z.bahn = bahn;
        z.endzeit = MsToTimeText(satz.bahn(bahn).runde(runden));
        for (int k = 1; k < runden; ++k) z.zwischen << MsToTimeText(satz.bahn(bahn).runde(k));
    };
    // Placed lanes start at the row of their place and move down past a tie.
    for (int b = 1; b <= bahnen; ++b) {
        const int platz = int8_t(satz.bahn(b).Kennung);
        if (platz < 1) continue;
        int zeile = std::min(platz, bahnen) - 1;
        while (zeile < bahnen && zeilen[zeile].bahn != 0) ++zeile;
        if (zeile >= bahnen) zeile = int(std::find_if(zeilen.begin(), zeilen.end(), [](const LaufZeile& z) { return z.bahn == 0; }) - zeilen.begin());
        if (zeile < bahnen) fuelle(zeilen[zeile], b, QString::number(platz) + QLatin1Char('.'));
    }
    // Every negative code is a disqualification, whatever the console sent.
    for (int b = 1; b <= bahnen; ++b) {
        if (int8_t(satz.bahn(b).Kennung) >= 0) continue;
        const auto frei = std::find_if(zeilen.begin(), zeilen.end(), [](const LaufZeile& z) { return z.bahn == 0; });
        if (frei != zeilen.end()) fuelle(*frei, b, QStringLiteral("DQ"));
    }
    return zeilen;
}

int editorZeitMs(const QString& ziffern) {
    QString d = ziffern;
    const qsizetype blank = d.left(6).indexOf(QLatin1Char(' '));
    int anzahl = blank < 0 ? int(std::min<qsizetype>(d.size(), 6)) : int(blank);
    for (int i = 0; i < anzahl; ++i)
        if (!d[i].isDigit()) return -1;
    // "005432" is a time of one-digit minutes.
    if (anzahl == 6 && d.startsWith(QLatin1String("00"))) {
        d.remove(0, 1);
        anzahl = 5;
    }
    QString text;
    if (anzahl == 5)
        text = d.left(1) + QLatin1Char(':') + d.mid(1, 2) + QLatin1Char(',') + d.mid(3, 2);
    else if (anzahl == 6)
        text = d.left(2) + QLatin1Char(':') + d.mid(2, 2) + QLatin1Char(',') + d.mid(4, 2);
    else
        return -1;
    const QString voll = text.size() == 7 ? QLatin1Char('0') + text + QLatin1Char('0') : text + QLatin1Char('0');
    return int(TimeTextToMs(voll));
}

} // namespace wellar::dovrak
