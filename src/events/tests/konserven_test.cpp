#include "wertungskonserven.h"
#include "wettkampf.h"
#include "wertungseinstellungen.h"

#include "kindprozesse.h"
#include "scriptedmessages.h"
#include "testhilfen.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace wellar;
using namespace wellar::test;

namespace {

// A meet whose Wertung.Dat holds the standard templates of a new meet.
struct KonservenMeet {
    MeetBuilder b;
    KonservenMeet() { b.meet().wertungDatei().replaceAll(standardWertungskonserven()); }
    Meet& meet() { return b.meet(); }
};

Wertungskonservensatz jahrgaenge(const char* alt, const char* jung) {
    Wertungskonservensatz k;
    k.alt.set(QString::fromUtf8(alt));
    k.jung.set(QString::fromUtf8(jung));
    k.Serientitel = true;
    return k;
}

} // namespace

TEST(Konserven, StandardTemplates) {
    const auto k = standardWertungskonserven();
    ASSERT_EQ(k.size(), 108u);
    for (const auto& s : k) EXPECT_TRUE(s.Sperre);
    // Numbers the team generator relies on.
    EXPECT_FALSE(k[73].ErgebnisDruck);
    EXPECT_TRUE(k[73].PunkteSpeichern);
    EXPECT_EQ(char(k[77].ErgebnisAusWK), 'N');
    EXPECT_EQ(char(k[85].ErgebnisAusWK), 'B');
    EXPECT_EQ(char(k[93].ErgebnisAusWK), 'A');
    EXPECT_EQ(char(k[101].ErgebnisAusWK), 'D');
    EXPECT_TRUE(k[77].ErgebnisAlsPunkte);
    EXPECT_TRUE(k[2].ENM && k[3].ENM && !k[4].ENM);
    EXPECT_EQ(recordBytes(k[0]).mid(1, 5), QByteArray("\x04u.\xE4.", 5));
}

TEST(Konserven, Labels) {
    EXPECT_EQ(konservenTitel(jahrgaenge("u.ä.", "u.j.")), QStringLiteral("alle Jahrgänge"));
    EXPECT_EQ(konservenTitel(jahrgaenge("u.ä.", "2010")), QStringLiteral("2010 u.ä."));
    EXPECT_EQ(konservenTitel(jahrgaenge("2012", "u.j.")), QStringLiteral("2012 u.j."));
    EXPECT_EQ(konservenTitel(jahrgaenge("2010", "2012")), QStringLiteral("2010-2012"));
    Wertungskonservensatz g = jahrgaenge("2010", "2012");
    g.Serientitel = false;
    g.Gruppentitel.set(QStringLiteral("Jugend B"));
    EXPECT_EQ(konservenTitel(g), QStringLiteral("Jugend B"));
}

TEST(Konserven, NewTemplateGoesTo108ThenReusesFreeRecords) {
    KonservenMeet km;
    Meet& m = km.meet();
    EXPECT_EQ(speichereNeueKonserve(m, jahrgaenge("2010", "2011")), 108);
    EXPECT_EQ(recordBytes(m.wertungDatei().read(108))[0], 0);

    // Fill up to record 140, then free it: it is taken before the file grows.
    while (m.wertungDatei().count() <= 141) speichereNeueKonserve(m, jahrgaenge("2000", "2001"));
    ScriptedMessages msgs;
    ASSERT_TRUE(loescheKonserve(m, 140, m.wertungDatei().read(140)));
    EXPECT_EQ(m.wertungDatei().read(140).alt.text(), QStringLiteral("...."));
    const qint64 anzahl = m.wertungDatei().count();
    EXPECT_EQ(speichereNeueKonserve(m, jahrgaenge("2013", "2014")), 140);
    EXPECT_EQ(m.wertungDatei().count(), anzahl);
    // A freed record below 140 is not reused.
    ASSERT_TRUE(loescheKonserve(m, 109, m.wertungDatei().read(109)));
    EXPECT_EQ(speichereNeueKonserve(m, jahrgaenge("2015", "2016")), anzahl);
}

// The template dialog shows a template; another station changes it meanwhile. The
// years changed here go over the template as shown: a field the other station set stays;
// the same field changed there, or the template locked meanwhile, refuses the change.
TEST(Konserven, AChangeAnotherStationSavedWhileShownStays) {
    struct Fall {
        const char* name;
        std::function<void(Wertungskonservensatz&)> anderswo;
        bool geschrieben;
    };
    const Fall faelle[] = {
        {"other field", [](Wertungskonservensatz& k) { k.ENM = true; }, true},
        {"same field", [](Wertungskonservensatz& k) { k.alt.set(QStringLiteral("2008")); }, false},
        {"locked", [](Wertungskonservensatz& k) { k.Sperre = true; }, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        KonservenMeet km;
        Meet& m = km.meet();
        ScriptedMessages msgs;
        const int nr = speichereNeueKonserve(m, jahrgaenge("2010", "2011"));
        const Wertungskonservensatz gelesen = m.wertungDatei().read(nr);
        ASSERT_EQ(test::inKindprozessen(1, [&] {
                      Wertungskonservensatz k = m.wertungDatei().read(nr);
                      f.anderswo(k);
                      m.wertungDatei().write(nr, k);
                      return 0;
                  }),
                  std::vector<int>{0});
        Wertungskonservensatz neu = gelesen;
        neu.alt.set(QStringLiteral("2009"));
        EXPECT_EQ(aendereKonserve(m, nr, gelesen, neu), f.geschrieben);
        const Wertungskonservensatz jetzt = m.wertungDatei().read(nr);
        if (f.geschrieben) {
            EXPECT_EQ(jetzt.alt.text(), QStringLiteral("2009"));
            EXPECT_TRUE(jetzt.ENM);
        } else {
            EXPECT_NE(jetzt.alt.text(), QStringLiteral("2009"));
            EXPECT_FALSE(msgs.shown.empty());
        }
    }
}

// The list showed template 140; another station frees it and stores a new template in
// its record before the user's deletion: the new one stays, and the user is told which
// template was not deleted.
TEST(Konserven, ADeletionFreesOnlyTheTemplateTheListShowed) {
    KonservenMeet km;
    Meet& m = km.meet();
    ScriptedMessages msgs;
    while (m.wertungDatei().count() <= 141) speichereNeueKonserve(m, jahrgaenge("2000", "2001"));
    const Wertungskonservensatz gezeigt = m.wertungDatei().read(140);
    ASSERT_EQ(inKindprozessen(1, [&] {
                  if (!loescheKonserve(m, 140, m.wertungDatei().read(140))) return 1;
                  return speichereNeueKonserve(m, jahrgaenge("2013", "2014")) == 140 ? 0 : 2;
              }),
              std::vector<int>{0});
    EXPECT_FALSE(loescheKonserve(m, 140, gezeigt));
    EXPECT_EQ(m.wertungDatei().read(140).alt.text(), QStringLiteral("2013"));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Wertungskonserve 140 (") + konservenListentitel(gezeigt)));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Sie wird nicht gelöscht.")));
}

TEST(Konserven, LockedAndUsedTemplatesStay) {
    KonservenMeet km;
    Meet& m = km.meet();
    const int nr = speichereNeueKonserve(m, jahrgaenge("2010", "2011"));
    WkTitelSatz wk = leererWettkampf(m.wkTitelDatei().read(0), 1, false);
    WkWertung w = leereWertung();
    w.KonservenNr = int16_t(nr);
    wertungAnhaengen(wk, w);
    m.wkTitelDatei().append(wk);

    ScriptedMessages msgs;
    const QByteArray vorher = recordBytes(m.wertungDatei().read(nr));
    EXPECT_FALSE(loescheKonserve(m, nr, m.wertungDatei().read(nr)));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("benutzt")));
    EXPECT_EQ(recordBytes(m.wertungDatei().read(nr)), vorher);
    EXPECT_FALSE(loescheKonserve(m, 5, m.wertungDatei().read(5)));
    EXPECT_FALSE(aendereKonserve(m, 5, m.wertungDatei().read(5), jahrgaenge("2010", "2011")));
    EXPECT_TRUE(m.wertungDatei().read(5).Sperre);
    EXPECT_TRUE(aendereKonserve(m, nr, m.wertungDatei().read(nr), jahrgaenge("2009", "2011")));
    EXPECT_EQ(m.wertungDatei().read(nr).alt.text(), QStringLiteral("2009"));
    EXPECT_TRUE(konserveBenutzt(m, nr));
    EXPECT_FALSE(konserveBenutzt(m, nr + 1));
}

// New templates saved by four stations at once, into freed records and at the end:
// each takes a record of its own, none is written over.
TEST(Konserven, NewTemplatesOfStationsTogetherTakeRecordsOfTheirOwn) {
    KonservenMeet km;
    Meet& m = km.meet();
    while (m.wertungDatei().count() < kErsteWiederverwendbareKonserve + 40) speichereNeueKonserve(m, jahrgaenge("2000", "2001"));
    ScriptedMessages msgs;
    for (int nr = kErsteWiederverwendbareKonserve; nr < kErsteWiederverwendbareKonserve + 40; ++nr) ASSERT_TRUE(loescheKonserve(m, nr, m.wertungDatei().read(nr)));
    constexpr int kJe = 20;
    const auto codes = inKindprozessen(4, [&](int station) {
        for (int j = 0; j < kJe; ++j) {
            Wertungskonservensatz k = jahrgaenge("2010", "2011");
            k.Serientitel = false;
            k.Gruppentitel.set(QStringLiteral("S%1-%2").arg(station).arg(j));
            speichereNeueKonserve(m, k);
        }
        return 0;
    });
    EXPECT_EQ(codes, std::vector<int>(4, 0));
    std::set<QString> titel;
    for (const auto& k : m.wertungDatei().readAll()) {
        if (k.Gruppentitel.text().startsWith(u'S')) {
            EXPECT_TRUE(titel.insert(k.Gruppentitel.text()).second);
        }
    }
    EXPECT_EQ(titel.size(), size_t(4 * kJe));
}

// Winner titles named on four stations at once: each title gets one record, found
// again by the others.
TEST(Konserven, WinnerTitlesOfStationsTogetherOnceEach) {
    KonservenMeet km;
    Meet& m = km.meet();
    m.siegerDatei().replaceAll({Siegertitelsatz{}});
    constexpr int kTitel = 40;
    const auto codes = inKindprozessen(4, [&] {
        for (int t = 0; t < kTitel; ++t)
            if (siegertitelAnlegen(m, QStringLiteral("Meister %1").arg(t)) < 1) return 1;
        return 0;
    });
    EXPECT_EQ(codes, std::vector<int>(4, 0));
    const auto alle = m.siegerDatei().readAll();
    EXPECT_EQ(alle.size(), size_t(kTitel + 1));
    std::set<QString> titel;
    for (size_t i = 1; i < alle.size(); ++i) EXPECT_TRUE(titel.insert(alle[i].trimmed()).second) << alle[i].trimmed().toStdString();
}
