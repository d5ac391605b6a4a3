#include "awards/urkundenzaehlung.h"

#include "meet.h"
#include "print/druckauftrag.h"
#include "print/druckflaeche.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <gtest/gtest.h>

namespace wellar::test {
namespace {

struct ZaehlMeet {
    MeetBuilder b;
    ScriptedMessages msgs;
    int club = 0;
    ZaehlMeet() { club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD")); }
    int konserve(const QString& alt, const QString& jung, bool einzel) {
        return b.addTemplate([&](Wertungskonservensatz& w) {
            w.alt.set(alt);
            w.jung.set(jung);
            w.Einzelwertung = einzel;
            w.Serientitel = true;
        });
    }
    int event(int konserve, int staffel = 0) {
        const int wk = b.addEvent({.name = QStringLiteral(" 100 m Freistil"), .geschlecht = 'W', .staffelteilnehmer = staffel});
        b.changeEvent(wk, [](WkTitelSatz& w) {
            for (auto& k : w.Wertung) k.KonservenNr = int16_t(-1);
        });
        b.setCategory(wk, 1, konserve);
        return wk;
    }
    int entry(int wk, const QString& jahr, int klasse = 0) {
        const int p = b.addSwimmer(club, QStringLiteral("N"), QStringLiteral("V"), jahr, 'W');
        auto n = b.meet().namenDatei().read(p);
        n.Handicap[1] = uint8_t(klasse);
        b.meet().namenDatei().write(p, n);
        return b.addEntry(wk, p);
    }
    std::array<int, 10> zaehle(int wk, bool staffel = true, bool teilnehmer = false) {
        UrkundenZaehlung z;
        z.wettkaempfe = {wk};
        for (const QString& l : urkundenWertungslabels(b.meet(), z.wettkaempfe)) z.wertungen.insert(l);
        z.fuerStaffel = staffel;
        z.fuerTeilnehmer = teilnehmer;
        return BerechneUrkunden(b.meet(), z);
    }
};

using P = std::array<int, 10>;

TEST(Urkundenzahl, GroupsRelaysClassesAndStatus) {
    {
        ZaehlMeet m;
        const int wk = m.event(m.konserve(QStringLiteral("2008"), QStringLiteral("2010"), true));
        for (int i = 0; i < 3; ++i) m.entry(wk, QStringLiteral("2008"));
        m.entry(wk, QStringLiteral("2010"));
        // Years outside 1900..2101 and unknown years count as 2101, outside this category.
        m.entry(wk, QStringLiteral("1850"));
        m.entry(wk, QStringLiteral("abcd"));
        EXPECT_EQ(m.zaehle(wk), (P{2, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    }
    {
        ZaehlMeet m;
        const int wk = m.event(m.konserve(QStringLiteral("u.ä."), QStringLiteral("u.j."), false), 4);
        for (int i = 0; i < 5; ++i) m.entry(wk, QString());
        EXPECT_EQ(m.zaehle(wk, true, true), (P{5, 5, 5, 5, 5, 0, 0, 0, 0, 0}));
        EXPECT_EQ(m.zaehle(wk, false, true), (P{4, 4, 4, 4, 4, 0, 0, 0, 0, 0}));
    }
    {
        ZaehlMeet m;
        const int wk = m.event(m.konserve(QStringLiteral("u.ä."), QStringLiteral("u.j."), false));
        m.b.changeEvent(wk, [](WkTitelSatz& w) {
            w.trenneHandicaps = uint8_t(1);
            w.wertung(1).HandicapTrennung = true;
        });
        for (int i = 0; i < 3; ++i) m.entry(wk, QStringLiteral("2000"), 2);
        m.entry(wk, QStringLiteral("2000"), 5);
        m.entry(wk, QStringLiteral("2000"), 200);   // a class above 75 is placed in a group of its own
        EXPECT_EQ(m.zaehle(wk), (P{3, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    }
    {
        ZaehlMeet m;
        const int wk = m.event(m.konserve(QStringLiteral("u.ä."), QStringLiteral("u.j."), false));
        const int a = m.entry(wk, QStringLiteral("2000"));
        const int b = m.entry(wk, QStringLiteral("2000"));
        m.entry(wk, QStringLiteral("2000"));
        m.b.setResult(wk, a, 'D');
        m.b.setResult(wk, b, char(31));   // a placeholder does not count
        EXPECT_EQ(m.zaehle(wk), (P{1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    }
}

TEST(Urkundenzahl, LabelsAndThePrintout) {
    ZaehlMeet m;
    const int k1 = m.konserve(QStringLiteral("u.ä."), QStringLiteral("u.j."), false);
    const int k2 = m.konserve(QStringLiteral("2008"), QStringLiteral("u.j."), true);
    const int wk1 = m.event(k1), wk2 = m.event(k1), wk3 = m.event(k2);
    EXPECT_EQ(urkundenWertungslabels(m.b.meet(), {wk1, wk2, wk3}),
              (QStringList{QStringLiteral(" 2008 u.j.\t( einzeln )"), QStringLiteral(" alle Jahrgänge\t( Gruppe )")}));
    Aufzeichnungsflaeche flaeche;
    Druckauftraege a(m.b.meet());
    a.kit().nachrichten = [] {};
    a.flaecheErzeugen = [&](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
    UrkundenZaehlung z;
    z.wettkaempfe = {wk1, wk2, wk3};
    z.wertungen = {QStringLiteral(" alle Jahrgänge\t( Gruppe )")};
    ASSERT_TRUE(DruckeUrkundenzahl(a, z, P{7, 6, 5, 4, 3, 2, 1, 0, 0, 0}, false, true));
    EXPECT_EQ(flaeche.titel(), QStringLiteral("Anzahl Medaillen"));
    const QString t = flaeche.seitenText(1);
    EXPECT_TRUE(t.contains(QStringLiteral("erwartete Platzierungen")));
    EXPECT_TRUE(t.contains(QStringLiteral("in der Wertung alle Jahrgänge ( Gruppe )")));
    EXPECT_TRUE(t.contains(QStringLiteral("in den Wettkampf-Nummern 1-3")));
    EXPECT_TRUE(t.contains(QStringLiteral("1. Plätze: 7 6. Plätze: 2")));
    EXPECT_EQ(flaeche.seiten(), 1);
}

// An entry whose swimmer lies beyond Namen.DAT is the file error naming the file,
// never a count of a swimmer without a year.
TEST(Urkundenzahl, SwimmerBeyondNamenDatIsTheFileError) {
    ZaehlMeet m;
    const int wk = m.event(m.konserve(QStringLiteral("u.ä."), QStringLiteral("u.j."), false));
    const int e = m.entry(wk, QStringLiteral("2008"));
    m.b.changeEntry(wk, e, [](Meldesatz& s) { s.Name = 400; });
    try {
        m.zaehle(wk);
        ADD_FAILURE() << "kein Dateifehler";
    } catch (const MeetIoError& err) {
        EXPECT_TRUE(err.path().endsWith(QStringLiteral("Namen.DAT"))) << err.meldung().toStdString();
    }
}

} // namespace
} // namespace wellar::test
