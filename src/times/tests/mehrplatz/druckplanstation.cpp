#include "druckplanstation.h"

#include "print/druckplanungsmodell.h"

#include "hinweis.h"
#include "meet.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>

namespace wellar::mehrplatz {

namespace {

int planFehler(int nr, const QString& text) {
    std::fprintf(stderr, "Druckplanstation %d: %s\n", nr, qPrintable(text));
    return 1;
}

} // namespace

int druckplanStation(const QString& daten, const QString& meetName, int nr, int ops, QStringList& zeilen) {
    ProgramContext ctx;
    ctx.programFolder = daten;
    ctx.dataFolder = daten;
    Meet meet(ctx);
    meet.setFolder(ctx.veranFolder() + meetName + QLatin1Char('/'));
    meet.puffer().titel = meet.titelDatei().read(0);
    Druckplanungsmodell p(meet, Planmodus::Plan, [](const QString& t) { return int(t.size()) * 10; });
    p.oeffne();
    std::vector<QString> eigene;  // this station's plans, oldest first
    const auto fuegeHinzu = [&](const QString& name) {
        if (!p.waehle(0, kNeuePlanung)) return false;
        p.fuegeHinzu(17 - 1);
        p.fuegeHinzu(13 - 1);
        p.speichere(true, name);
        if (p.SpeichernFehler) return false;
        eigene.push_back(name);
        zeilen << QStringLiteral("DP + ") + name;
        return true;
    };
    for (int i = 0; i < ops; ++i) {
        // The drop-down list as loaded before this round's work; the other station
        // deletes meanwhile.
        const QStringList liste = p.bezeichnungen();
        if (!fuegeHinzu(QStringLiteral("D%1-%2").arg(nr).arg(i))) return planFehler(nr, QStringLiteral("nicht gespeichert"));
        if (eigene.size() < 4) continue;
        const QString weg = eigene[size_t(i) % (eigene.size() - 1)];
        const int zeile = int(liste.indexOf(weg));
        if (zeile < 1) return planFehler(nr, weg + QStringLiteral(" fehlt in der Liste"));
        if (!p.waehle(zeile, weg)) return planFehler(nr, weg + QStringLiteral(" nicht gefunden"));
        if (p.aktuellePlanung.Bezeichnung.text() != weg)
            return planFehler(nr, QStringLiteral("statt ") + weg + QStringLiteral(" geladen: ") + p.aktuellePlanung.Bezeichnung.text());
        p.loesche();
        if (p.SpeichernFehler) return planFehler(nr, weg + QStringLiteral(" nicht gelöscht"));
        std::erase(eigene, weg);
        zeilen << QStringLiteral("DP - ") + weg;
        // Every third one comes back under its name.
        if (i % 3 == 0 && !fuegeHinzu(weg)) return planFehler(nr, weg + QStringLiteral(" nicht wieder angelegt"));
    }
    return 0;
}

void pruefeDruckplaene(const QString& daten, const QString& meetName, const QStringList& logs) {
    std::map<QString, int> soll;
    for (const QString& log : logs) {
        QFile f(log);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(log);
        for (const QByteArray& z : f.readAll().split('\n')) {
            const QStringList t = QString::fromUtf8(z).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (t.size() != 3 || t[0] != u"DP") continue;
            soll[t[2]] += t[1] == u"+" ? 1 : -1;
        }
    }
    ProgramContext ctx;
    ctx.programFolder = daten;
    ctx.dataFolder = daten;
    Meet meet(ctx);
    meet.setFolder(ctx.veranFolder() + meetName + QLatin1Char('/'));
    const auto alle = RecordFile<DruckePlanenSatz>(meet.path(kDruckplanungDat)).readAll();
    ASSERT_FALSE(alle.empty());
    EXPECT_EQ(alle[0].Bezeichnung.text(), kNeuePlanung);
    std::map<QString, int> ist;
    for (size_t i = 1; i < alle.size(); ++i) {
        EXPECT_EQ(int(alle[i].SatzNr), int(i));
        ++ist[alle[i].Bezeichnung.text()];
    }
    std::erase_if(soll, [](const auto& e) { return e.second == 0; });
    EXPECT_EQ(ist, soll);
    EXPECT_FALSE(soll.empty());
}

} // namespace wellar::mehrplatz
