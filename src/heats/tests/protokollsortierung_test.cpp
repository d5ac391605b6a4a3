#include "heats/protokollsortierung.h"
#include "heats/setzen.h"
#include "heats/startliste.h"

#include "eintraege.h"
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "rekorde.h"
#include "scriptedmessages.h"
#include "testdateien.h"
#include "wktitel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

struct Lauf {
    char status;
    const char* zeit;
    int ze = 0;
};

// A meet with one club pair and one event; every entry gets its own swimmer.
struct Sortmeet {
    ScriptedMessages msgs;
    MeetBuilder b;
    int nord = 0, sued = 0;
    int wk = 0;
    explicit Sortmeet(const EventSpec& spec = {.alpha = "1"}) {
        nord = b.addClub("SV Nord", "NORD");
        sued = b.addClub("SC Süd", "SUED");
        wk = b.addEvent(spec);
    }
    Meet& m() { return b.meet(); }
    int eintrag(int event, const Lauf& l, int club = 0, const QString& jg = "2010", const QString& name = QString()) {
        const int p = b.addSwimmer(club ? club : nord, name.isEmpty() ? QStringLiteral("Name%1").arg(zaehler_++) : name,
                                   "Vor", jg, 'W');
        const int e = b.addEntry(event, p);
        b.setResult(event, e, l.status, QString::fromLatin1(l.zeit), l.ze);
        return e;
    }
    std::vector<int> eintraege(int event, const std::vector<Lauf>& laeufe) {
        std::vector<int> out;
        for (const Lauf& l : laeufe) out.push_back(eintrag(event, l));
        return out;
    }
    std::vector<int> protokoll(int event, const QString& art = wkdateien::Protokol) {
        std::vector<int> out;
        for (const IndexSatz& i : m().eventFile<IndexSatz>(art, event).readAll()) out.push_back(uint16_t(i));
        return out;
    }
    Meldesatz meldung(int event, int e) { return m().eventFile<Meldesatz>(wkdateien::Meldung, event).read(e); }
    std::vector<int> plaetze(int event, const std::vector<int>& es, int slot = 1) {
        std::vector<int> out;
        for (int e : es) out.push_back(uint16_t(meldung(event, e).Wertung[size_t(slot - 1)].Platz));
        return out;
    }
    bool lauf(int von, int bis, ProtokollSortierOptionen opt = {}) {
        opt.automatisch = true;
        Protokollsortierung s(m(), von, bis, opt);
        return s.lauf();
    }
    bool lauf(ProtokollSortierOptionen opt = {}) { return lauf(wk, wk, opt); }

private:
    int zaehler_ = 1;
};

} // namespace

TEST(Protokollsortierung, KeyBytes) {
    EXPECT_EQ(protokollSchluessel('A', " 1:02,34", 0, 7), QByteArray("A 1:02,340    7"));
    // A mark above 9 counts as 9, so the entry number is never cut from the key.
    EXPECT_EQ(protokollSchluessel('A', " 1:02,34", 12, 12345), QByteArray("A 1:02,34912345"));
    Meldesatz m;
    m.Wertung[4].Punkte = 812.4;
    EXPECT_EQ(PunkteSortierschluessel(m), QByteArray("99999187"));
}

TEST(Protokollsortierung, OrderOfTheProtocol) {
    struct Fall {
        const char* name;
        bool dezimal;
        std::vector<Lauf> laeufe;
        std::vector<int> reihenfolge;  // 1-based positions in `laeufe`
    };
    const std::vector<Fall> faelle = {
        {"equal time and mark: ascending entry number", false,
         {{'A', " 1:00,00"}, {'A', " 0:59,00"}, {'A', " 1:00,00"}}, {2, 1, 3}},
        {"equal time: the lower mark first", false, {{'A', " 1:00,00", 2}, {'A', " 1:00,00", 1}}, {2, 1}},
        {"mark above 9", false, {{'A', " 1:00,00", 12}, {'A', " 1:00,00", 3}}, {2, 1}},
        {"status letters", false,
         {{'k', " 0:50,00"}, {'Z', " 0:00,00"}, {'U', " 2:00,00"}, {' ', " 0:00,00"}, {'F', " 0:00,00"},
          {'D', " 0:55,00"}, {'B', " 1:10,00"}, {'A', " 1:20,00"}},
         {8, 7, 6, 5, 4, 3, 2, 1}},
        {"decimal values: larger first, letters in order", true,
         {{'A', " 0:10,00"}, {'D', " 0:30,00"}, {'A', " 0:20,00"}, {' ', " 0:00,00"}, {'B', " 0:05,00"}},
         {3, 1, 5, 2, 4}},
        {"empty place is never listed", false, {{'A', " 1:00,00"}, {char(31), " 0:50,00"}}, {1}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Sortmeet s;
        s.b.changeEvent(s.wk, [&](WkTitelSatz& w) { w.EndzeitIstDezimal = f.dezimal; });
        const std::vector<int> es = s.eintraege(s.wk, f.laeufe);
        ASSERT_TRUE(s.lauf());
        std::vector<int> erwartet{0};
        for (int i : f.reihenfolge) erwartet.push_back(es[size_t(i - 1)]);
        EXPECT_EQ(s.protokoll(s.wk), erwartet);
        for (size_t i = 0; i < f.laeufe.size(); ++i)
            if (f.laeufe[i].status == ' ') {
                EXPECT_EQ(char(s.meldung(s.wk, es[i]).Status), 'N');
            }
    }
}

TEST(Protokollsortierung, PlacesWithTiesAndFinishJudgeMarks) {
    struct Fall {
        const char* name;
        std::vector<Lauf> laeufe;
        std::vector<int> plaetze;
    };
    const std::vector<Fall> faelle = {
        {"marks 0,0,0 share", {{'A', " 1:00,00"}, {'A', " 1:00,00"}, {'A', " 1:00,00"}, {'A', " 1:01,00"}}, {1, 1, 1, 4}},
        {"marks 1,2,3 separate",
         {{'A', " 0:50,00"}, {'A', " 0:51,00"}, {'A', " 0:52,00"}, {'A', " 0:53,00"}, {'A', " 1:00,00", 1},
          {'A', " 1:00,00", 2}, {'A', " 1:00,00", 3}},
         {1, 2, 3, 4, 5, 6, 7}},
        {"marks 1,2,2 share",
         {{'A', " 0:50,00"}, {'A', " 0:51,00"}, {'A', " 0:52,00"}, {'A', " 0:53,00"}, {'A', " 1:00,00", 1},
          {'A', " 1:00,00", 2}, {'A', " 1:00,00", 2}},
         {1, 2, 3, 4, 5, 5, 5}},
        {"marks 0 then 1 share", {{'A', " 1:00,00", 0}, {'A', " 1:00,00", 1}}, {1, 1}},
        {"stopped with a time is placed after the swum ones, disqualified not",
         {{'A', " 1:00,00"}, {'B', " 1:01,00"}, {'D', " 0:59,00"}, {'A', " 1:02,00"}}, {1, 3, 0, 2}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Sortmeet s;
        const std::vector<int> es = s.eintraege(s.wk, f.laeufe);
        ASSERT_TRUE(s.lauf());
        EXPECT_EQ(s.plaetze(s.wk, es), f.plaetze);
    }
}

TEST(Protokollsortierung, PointsLimitsAndClubValues) {
    Sortmeet s;
    const int k = s.b.addTemplate([](Wertungskonservensatz& k) {
        k.PunkteDruck = true;
        k.PunkteSpeichern = true;
    });
    s.b.setCategory(s.wk, 1, k, [](WkWertung& w) {
        w.Punktewertung = 'D';
        w.PunkteM.set(" 1:00,00");
        w.BegrenzungVerein = 2;
        w.BegrenzungWertung = 4;
    });
    // Three swimmers of Nord first, then two of Süd.
    const int n1 = s.eintrag(s.wk, {'A', " 1:00,00"}, s.nord);
    const int n2 = s.eintrag(s.wk, {'A', " 1:01,00"}, s.nord);
    const int n3 = s.eintrag(s.wk, {'A', " 1:02,00"}, s.nord);
    const int s1 = s.eintrag(s.wk, {'A', " 1:03,00"}, s.sued);
    const int s2 = s.eintrag(s.wk, {'A', " 1:04,00"}, s.sued);
    ASSERT_TRUE(s.lauf());
    auto punkte = [&](int e) { return double(s.meldung(s.wk, e).Wertung[0].Punkte); };
    EXPECT_GT(punkte(n1), punkte(n2));
    EXPECT_GT(punkte(n2), 0);
    EXPECT_EQ(punkte(n3), 0) << "third swimmer of a club";
    EXPECT_GT(punkte(s1), 0);
    EXPECT_EQ(punkte(s2), 0) << "place 5 is below the points limit";
    const auto vereine = s.m().vereineDatei().readAll();
    EXPECT_NEAR(double(vereine[size_t(s.nord)].Speicher[size_t(s.wk - 1)]), punkte(n1) + punkte(n2), 0.01);
    EXPECT_NEAR(double(vereine[size_t(s.sued)].Speicher[size_t(s.wk - 1)]), punkte(s1), 0.01);
    EXPECT_EQ(protokollSperre(s.m(), s.wk), 0);
}

TEST(Protokollsortierung, AThousandPointCategoryWithoutBaseTimeStoresNoPointsAndNamesTheEvent) {
    // An empty base time, and the one the official lookup gives a 25 m event: either once
    // stored some 900 million points for a swim of 1:02,00, without a word.
    for (const char methode : {'D', 'F'})
        for (const char* basis : {"", "99:59,99"}) {
            SCOPED_TRACE(std::string(1, methode) + " \"" + basis + "\"");
            Sortmeet s(EventSpec{.alpha = "7"});
            const int k = s.b.addTemplate([](Wertungskonservensatz& k) {
                k.PunkteDruck = true;
                k.PunkteSpeichern = true;
            });
            s.b.setCategory(s.wk, 1, k, [&](WkWertung& w) {
                w.Punktewertung = methode;
                w.PunkteM.set(QString::fromLatin1(basis));
            });
            const int n1 = s.eintrag(s.wk, {'A', " 1:02,00"}, s.nord);
            const int s1 = s.eintrag(s.wk, {'A', " 1:03,00"}, s.sued);
            ASSERT_TRUE(s.lauf());
            EXPECT_EQ(double(s.meldung(s.wk, n1).Wertung[0].Punkte), 0.0);
            EXPECT_EQ(double(s.meldung(s.wk, s1).Wertung[0].Punkte), 0.0);
            EXPECT_EQ(s.plaetze(s.wk, {n1, s1}), (std::vector<int>{1, 2})) << "the places stay";
            const auto vereine = s.m().vereineDatei().readAll();
            EXPECT_EQ(double(vereine[size_t(s.nord)].Speicher[size_t(s.wk - 1)]), 0.0);
            // Named once for the run, with the event's number.
            int genannt = 0;
            for (const auto& m : s.msgs.shown)
                if (m.text.contains(QStringLiteral("Basiszeit"))) {
                    ++genannt;
                    EXPECT_TRUE(m.text.contains(QStringLiteral("WK-Nummer\n7\n"))) << m.text.toStdString();
                }
            EXPECT_EQ(genannt, 1);
        }
}

TEST(Protokollsortierung, KindZVoidsTheClubValueOfAClubWithoutValidSwim) {
    Sortmeet s;
    const int k = s.b.addTemplate([](Wertungskonservensatz& k) {
        k.PunkteDruck = true;
        k.PunkteSpeichern = true;
    });
    s.b.setCategory(s.wk, 1, k, [](WkWertung& w) { w.Punktewertung = 'Z'; });
    const int n1 = s.eintrag(s.wk, {'A', " 1:00,00"}, s.nord);
    s.eintrag(s.wk, {'D', " 1:01,00"}, s.nord);
    s.eintrag(s.wk, {'A', " 1:02,00"}, s.sued);
    ASSERT_TRUE(s.lauf());
    const auto vereine = s.m().vereineDatei().readAll();
    EXPECT_EQ(double(vereine[size_t(s.nord)].Speicher[size_t(s.wk - 1)]), -1.0);
    EXPECT_NEAR(double(vereine[size_t(s.sued)].Speicher[size_t(s.wk - 1)]), 62.0, 0.01);
    EXPECT_EQ(double(s.meldung(s.wk, n1).Wertung[0].Punkte), 0.0) << "kind Z moves the points into the club value";
}

TEST(Protokollsortierung, EnmWithoutPlaceAndYearRange) {
    Sortmeet s;
    const int k = s.b.addTemplate([](Wertungskonservensatz& k) { k.ENM = true; });
    s.b.setCategory(s.wk, 1, k, [](WkWertung& w) {
        w.ENMZeit.set(" 1:00,00");
        w.ENMohnePlatz = true;
        w.ENMbeiNAST = true;
        w.ENMJung.set("2012");
    });
    const int a = s.eintrag(s.wk, {'A', " 0:59,00"});
    const int b = s.eintrag(s.wk, {'A', " 1:00,50"});
    const int c = s.eintrag(s.wk, {'A', " 1:01,00"});
    const int d = s.eintrag(s.wk, {'N', " 0:00,00"});
    const int jung = s.eintrag(s.wk, {'N', " 0:00,00"}, 0, "2013");
    ASSERT_TRUE(s.lauf());
    EXPECT_EQ(s.plaetze(s.wk, {a, b, c}), (std::vector<int>{1, 0, 0}));
    auto enm = [&](int e) { return uint8_t(s.meldung(s.wk, e).Wertung[0].ENM) != 0; };
    EXPECT_FALSE(enm(a));
    EXPECT_TRUE(enm(b));
    EXPECT_TRUE(enm(c));
    EXPECT_TRUE(enm(d));
    EXPECT_FALSE(enm(jung)) << "outside the ENM years";
}

TEST(Protokollsortierung, SingleYearScoringPlacesPerYear) {
    Sortmeet s;
    const int k = s.b.addTemplate([](Wertungskonservensatz& k) {
        k.alt.set("2009");
        k.jung.set("2011");
        k.Einzelwertung = true;
    });
    s.b.setCategory(s.wk, 1, k);
    const int a = s.eintrag(s.wk, {'A', " 1:00,00"}, 0, "2010");
    const int b = s.eintrag(s.wk, {'A', " 1:01,00"}, 0, "2011");
    const int c = s.eintrag(s.wk, {'A', " 1:02,00"}, 0, "2010");
    const int d = s.eintrag(s.wk, {'A', " 0:58,00"}, 0, "2008");
    ASSERT_TRUE(s.lauf());
    EXPECT_EQ(s.plaetze(s.wk, {a, b, c, d}), (std::vector<int>{1, 1, 2, 0}));
}

TEST(Protokollsortierung, HeatsEndToEnd) {
    Sortmeet s;
    // Heat 1 and 2 swum, heat 3 without results behind them.
    std::vector<int> es;
    for (int i = 0; i < 7; ++i) es.push_back(s.eintrag(s.wk, {'A', " 1:00,00"}));
    s.b.setResult(s.wk, es[0], 'A', " 1:05,00", 0);
    s.b.setResult(s.wk, es[1], 'A', " 1:03,00", 0);
    s.b.setResult(s.wk, es[2], 'D', " 1:01,00", 0);
    s.b.setResult(s.wk, es[3], 'A', " 1:02,00", 0);
    s.b.setResult(s.wk, es[4], 'A', " 1:04,00", 0);
    s.b.setResult(s.wk, es[5], ' ', " 0:00,00", 0);
    s.b.setResult(s.wk, es[6], ' ', " 0:00,00", 0);
    s.b.setLane(s.wk, 1, 3, es[0]);
    s.b.setLane(s.wk, 1, 4, es[1]);
    s.b.setLane(s.wk, 2, 3, es[2]);
    s.b.setLane(s.wk, 2, 4, es[3]);
    s.b.setLane(s.wk, 2, 5, es[4]);
    s.b.setLane(s.wk, 3, 3, es[5]);
    s.b.setLane(s.wk, 3, 4, es[6]);
    ASSERT_EQ(protokollSperre(s.m(), s.wk), 1);
    ASSERT_TRUE(s.lauf());
    EXPECT_TRUE(s.msgs.shown.empty()) << s.msgs.shown.front().text.toStdString();
    EXPECT_EQ(s.protokoll(s.wk), (std::vector<int>{0, es[3], es[1], es[4], es[0], es[2], es[5], es[6]}));
    EXPECT_EQ(s.plaetze(s.wk, {es[3], es[1], es[4], es[0], es[2], es[5]}), (std::vector<int>{1, 2, 3, 4, 0, 0}));
    // Heat 3 is still to be swum: sorted as not started, its statuses stay blank.
    EXPECT_EQ(char(s.meldung(s.wk, es[5]).Status), ' ');
    EXPECT_EQ(protokollSperre(s.m(), s.wk), 0);
    EXPECT_FALSE(QFileInfo::exists(s.b.meetFolder() + kSortProtSperre)) << "lock released";
}

// The sort offered after heat 2 is saved: a heat without a result behind (or between)
// heats with results is not swum yet and keeps its blank statuses, in normal heats and
// in finals; a blank entry of a heat with results did not start.
TEST(Protokollsortierung, AHeatNotSwumYetAfterResultsKeepsItsBlankStatus) {
    {
        Sortmeet s;
        const int a = s.eintrag(s.wk, {'A', " 1:00,00"});
        const int fehlt = s.eintrag(s.wk, {' ', " 0:00,00"});
        const int x = s.eintrag(s.wk, {' ', " 0:00,00"});
        const int y = s.eintrag(s.wk, {' ', " 0:00,00"});
        const int c = s.eintrag(s.wk, {'A', " 0:59,00"});
        s.b.setLane(s.wk, 1, 3, a);
        s.b.setLane(s.wk, 1, 4, fehlt);
        s.b.setLane(s.wk, 2, 3, x);
        s.b.setLane(s.wk, 2, 4, y);
        s.b.setLane(s.wk, 3, 3, c);
        ASSERT_TRUE(s.lauf());
        EXPECT_TRUE(s.msgs.shown.empty());
        EXPECT_EQ(char(s.meldung(s.wk, fehlt).Status), 'N');
        EXPECT_EQ(char(s.meldung(s.wk, x).Status), ' ');
        EXPECT_EQ(char(s.meldung(s.wk, y).Status), ' ');
        EXPECT_EQ(s.protokoll(s.wk), (std::vector<int>{0, c, a, fehlt, x, y}));
    }
    {
        // Final B swum, final A still to come.
        Sortmeet s({.alpha = "1", .bahnen = 8});
        std::vector<uint16_t> b, a;
        for (int i = 0; i < 8; ++i) b.push_back(uint16_t(s.eintrag(s.wk, {'A', "1:1" + QByteArray::number(i) + ",00"})));
        for (int i = 0; i < 2; ++i) a.push_back(uint16_t(s.eintrag(s.wk, {' ', " 0:00,00"})));
        Startliste liste(8, kModusABFinale);
        liste.haengeLaufAn(b);
        liste.haengeLaufAn(a);
        liste.schreiben(Schreibrecht::fuerTests(), s.m(), s.wk);
        s.msgs.answer(mrNein);  // fewer swimmers than lanes in final A: no places skipped
        ASSERT_TRUE(s.lauf());
        for (uint16_t e : a) EXPECT_EQ(char(s.meldung(s.wk, e).Status), ' ');
        EXPECT_EQ(s.protokoll(s.wk).size(), 11u);
    }
}

TEST(Protokollsortierung, HeatWithoutResultsBeforeResultsAsks) {
    for (int antwort : {mrNein, mrJa}) {
        SCOPED_TRACE(antwort);
        Sortmeet s;
        const int a = s.eintrag(s.wk, {' ', " 0:00,00"});
        const int b = s.eintrag(s.wk, {'A', " 1:00,00"});
        s.b.setLane(s.wk, 1, 3, a);
        s.b.setLane(s.wk, 2, 3, b);
        s.msgs.answer(antwort);
        const bool ok = s.lauf();
        ASSERT_FALSE(s.msgs.shown.empty());
        EXPECT_TRUE(s.msgs.shown[0].text.startsWith("Für Wettkampf    1 Lauf   1\nwurden noch keine Endzeiten"));
        EXPECT_EQ(ok, antwort == mrJa);
        EXPECT_EQ(protokollSperre(s.m(), s.wk), antwort == mrJa ? 0 : 1);
        EXPECT_EQ(char(s.meldung(s.wk, a).Status), antwort == mrJa ? 'N' : ' ');
        if (antwort == mrNein) {
            EXPECT_TRUE(s.msgs.anyContains("Der Sortiervorgang wurde abgebrochen !"));
            EXPECT_EQ(s.protokoll(s.wk), std::vector<int>{0});
        }
    }
}

TEST(Protokollsortierung, FinalsSkipPlacesOfAShortFinal) {
    Sortmeet s({.alpha = "1", .bahnen = 8});
    std::vector<int> finalB, finalA;
    for (int i = 0; i < 8; ++i) finalB.push_back(s.eintrag(s.wk, {'A', "1:1" + QByteArray::number(i) + ",00"}));
    for (int i = 0; i < 6; ++i) finalA.push_back(s.eintrag(s.wk, {'A', "1:0" + QByteArray::number(i) + ",00"}));
    // The finals swim in the order B, A: the last heat is final A.
    Startliste liste(8, kModusABFinale);
    std::vector<uint16_t> b(finalB.begin(), finalB.end()), a(finalA.begin(), finalA.end());
    liste.haengeLaufAn(b);
    liste.haengeLaufAn(a);
    liste.schreiben(Schreibrecht::fuerTests(), s.m(), s.wk);
    s.msgs.answer(mrJa);
    ASSERT_TRUE(s.lauf());
    ASSERT_EQ(s.msgs.shown.size(), 1u);
    EXPECT_TRUE(s.msgs.shown[0].text.startsWith("Wettkampf    1, Lauf A:\nEs werden weniger Aktive gewertet"));
    EXPECT_EQ(s.plaetze(s.wk, {finalA[0], finalA[5], finalB[0], finalB[7]}), (std::vector<int>{1, 6, 9, 16}));
    std::vector<int> erwartet{0};
    erwartet.insert(erwartet.end(), finalA.begin(), finalA.end());
    erwartet.insert(erwartet.end(), finalB.begin(), finalB.end());
    EXPECT_EQ(s.protokoll(s.wk), erwartet) << "no skipped places left in the file";
}

// Another station deletes a finalist while the sort asks about the short final (the
// entry emptied, its places cleared): the new protocol leaves the entry out, or the next
// entry to take the freed record would stand at the finalist's place.
TEST(Protokollsortierung, AnEntryDeletedDuringTheSortStaysOutOfTheProtocol) {
    Sortmeet s({.alpha = "1", .bahnen = 8});
    std::vector<int> finalB, finalA;
    for (int i = 0; i < 8; ++i) finalB.push_back(s.eintrag(s.wk, {'A', "1:1" + QByteArray::number(i) + ",00"}));
    for (int i = 0; i < 6; ++i) finalA.push_back(s.eintrag(s.wk, {'A', "1:0" + QByteArray::number(i) + ",00"}));
    Startliste liste(8, kModusABFinale);
    liste.haengeLaufAn(std::vector<uint16_t>(finalB.begin(), finalB.end()));
    liste.haengeLaufAn(std::vector<uint16_t>(finalA.begin(), finalA.end()));
    liste.schreiben(Schreibrecht::fuerTests(), s.m(), s.wk);
    const int person = uint16_t(s.meldung(s.wk, finalB[7]).Name);
    struct Dazwischen : ScriptedMessages {
        std::function<void()> beiFrage;
        int zeige(const Meldung& m) override {
            if (beiFrage) std::exchange(beiFrage, nullptr)();
            return ScriptedMessages::zeige(m);
        }
    } fragen;
    fragen.beiFrage = [&] { DeleteEntriesOfName(s.m(), person); };
    fragen.answer(mrJa);
    ASSERT_TRUE(s.lauf());
    ASSERT_EQ(uint16_t(s.meldung(s.wk, finalB[7]).Name), 0);
    std::vector<int> erwartet{0};
    erwartet.insert(erwartet.end(), finalA.begin(), finalA.end());
    erwartet.insert(erwartet.end(), finalB.begin(), finalB.end() - 1);
    EXPECT_EQ(s.protokoll(s.wk), erwartet);
}

TEST(Protokollsortierung, AnotherWorkstationsLockWritesNothing) {
    Sortmeet s;
    s.eintraege(s.wk, {{'A', " 1:00,00"}, {' ', " 0:00,00"}});
    schreibe(s.b.meetFolder() + kSortProtSperre, QByteArray());
    const QByteArray vorher = lies(s.b.meetFolder() + "Meldung.001");
    EXPECT_FALSE(s.lauf());
    EXPECT_TRUE(s.msgs.anyContains("Dieser Menüpunkt wird von einem anderen Anwender benutzt !"));
    EXPECT_EQ(lies(s.b.meetFolder() + "Meldung.001"), vorher);
    EXPECT_EQ(s.protokoll(s.wk), std::vector<int>{0});
    EXPECT_EQ(protokollSperre(s.m(), s.wk), 1);
    EXPECT_TRUE(QFileInfo::exists(s.b.meetFolder() + kSortProtSperre)) << "the other lock stays";
}

TEST(Protokollsortierung, TestProtocolLeavesResultsAlone) {
    Sortmeet s;
    const std::vector<int> es = s.eintraege(s.wk, {{'D', " 1:00,00"}, {' ', " 0:00,00"}, {'A', " 1:01,00"}});
    ProtokollSortierOptionen opt;
    opt.modus = 'T';
    ASSERT_TRUE(s.lauf(s.wk, s.wk, opt));
    EXPECT_EQ(s.protokoll(s.wk, wkdateien::TestProt), (std::vector<int>{0, es[1], es[0], es[2]}));
    EXPECT_EQ(s.protokoll(s.wk), std::vector<int>{0});
    EXPECT_EQ(char(s.meldung(s.wk, es[1]).Status), ' ');
    EXPECT_EQ(protokollSperre(s.m(), s.wk), 1);
}

TEST(Protokollsortierung, WithdrawalsFromSingleEventsBecomeNonStarts) {
    Sortmeet s;
    const int einzeln = s.eintrag(s.wk, {'Z', " 0:00,00"});
    const int ganz = s.eintrag(s.wk, {'Z', " 0:00,00"});
    Namensatz n = s.m().namenDatei().read(uint16_t(s.meldung(s.wk, ganz).Name));
    n.Abmeldung = true;
    s.m().namenDatei().write(n.SatzNr, n);
    ProtokollSortierOptionen opt;
    opt.Abmeldungen_E = true;
    ASSERT_TRUE(s.lauf(s.wk, s.wk, opt));
    EXPECT_EQ(char(s.meldung(s.wk, einzeln).Status), 'N');
    EXPECT_EQ(char(s.meldung(s.wk, ganz).Status), 'Z');
}

namespace {

// Three events in section 1, a fourth in section 2; one swimmer in all of them.
struct Sperrmeet : Sortmeet {
    int wk2 = 0, wk3 = 0, wk4 = 0, person = 0;
    int e1 = 0, e2 = 0, e3 = 0, e4 = 0;
    Sperrmeet() {
        wk2 = b.addEvent({.alpha = "2"});
        wk3 = b.addEvent({.alpha = "3"});
        wk4 = b.addEvent({.alpha = "4", .abschnitt = 2});
        person = b.addSwimmer(nord, "Berg", "Anna", "2010", 'W');
        e1 = b.addEntry(wk, person);
        e2 = b.addEntry(wk2, person);
        e3 = b.addEntry(wk3, person);
        e4 = b.addEntry(wk4, person);
        b.setResult(wk, e1, 'N', " 0:00,00", 0);
        b.setResult(wk3, e3, 'A', " 1:00,00", 0);
        // Event 3 was sorted before: its protocol must be sorted again.
        m().eventFile<IndexSatz>(wkdateien::Protokol, wk3).replaceAll({U16(0), U16(uint16_t(e3))});
        setzeProtokollSperre(m(), wk3, 0);
    }
    char status(int event, int e) { return char(meldung(event, e).Status); }
};

} // namespace

TEST(Protokollsortierung, NonStarterLockForTheRestOfTheSection) {
    Sperrmeet s;
    // Her swim-off entry in event 2 is one of her later entries too.
    const int n2 = AddEntry(s.m(), false, s.wk2, s.person, " 0:00,00", true, false, false);
    ASSERT_GE(n2, 1);
    ProtokollSortierOptionen opt;
    opt.NaStSperren = true;
    s.msgs.answer(mrJa);    // lock Anna
    s.msgs.answer(mrNein);  // keep her result in event 3
    ASSERT_TRUE(s.lauf(s.wk, s.wk, opt));
    ASSERT_GE(s.msgs.shown.size(), 2u);
    EXPECT_EQ(s.msgs.shown[0].text, "Anna Berg\nSV Nord\nist im WK    1 nicht angetreten.\n\nSperren für den Rest des Abschnittes ?");
    EXPECT_EQ(s.msgs.shown[1].text, "Anna Berg\nSV Nord\nist im WK    3 bereits angetreten.\n\nLöschen des Ergebnisses ?");
    EXPECT_EQ(s.status(s.wk2, s.e2), 'N');
    EXPECT_EQ(char(s.m().eventFile<Meldesatz>(wkdateien::MeldungN, s.wk2).read(n2).Status), 'N');
    EXPECT_EQ(s.status(s.wk3, s.e3), 'A');
    EXPECT_EQ(s.status(s.wk4, s.e4), ' ') << "other section";
    EXPECT_EQ(protokollSperre(s.m(), s.wk2), 1);
}

TEST(Protokollsortierung, NonStarterLockDeletesAResultOnlyWithAPerson) {
    {
        Sperrmeet s;
        ProtokollSortierOptionen opt;
        opt.NaStSperren = true;
        ASSERT_TRUE(s.lauf(s.wk, s.wk, opt));  // every question takes its default
        EXPECT_EQ(s.status(s.wk3, s.e3), 'N');
        EXPECT_EQ(protokollSperre(s.m(), s.wk3), 1);
        EXPECT_TRUE(s.msgs.anyContains("Das Protokoll für WK 3\nmuss komplett neu sortiert"));
    }
    {
        Sperrmeet s;
        ProtokollSortierOptionen opt;
        opt.NaStSperren = true;
        opt.unbeaufsichtigt = true;
        MeldungsStufeGuard still(100);
        ASSERT_TRUE(s.lauf(s.wk, s.wk, opt));
        EXPECT_TRUE(s.msgs.shown.empty());
        EXPECT_EQ(s.status(s.wk2, s.e2), 'N') << "locked without a question";
        EXPECT_EQ(s.status(s.wk3, s.e3), 'A') << "a result is never deleted unattended";
    }
}

namespace {

struct Rekordmeet : Sortmeet {
    Rekordmeet() : Sortmeet({.alpha = "1", .name = " 100 m Freistil"}) {
        QDir().mkpath(b.meetFolder() + "Rekorde");
        schreibe(b.meetFolder() + "Rekorde/rek.csv", kRekordCsvKopf.toLatin1() +
                                                        "\r\nDR;25;0;0;100F;W;1:00,00;\r\nJR;25;0;0;100F;W;1:01,00;\r\n"
                                                        "DR;25;0;0;100R;W;1:05,00;\r\n");
        Pfadsatz p;
        p = QStringLiteral("1   :\\VERAN\\TESTMEET\\Rekorde\\rek.csv");
        m().rekFilesDatei().write(0, p);
    }
};

} // namespace

TEST(Protokollsortierung, RecordMarksAndNewRecordsList) {
    Rekordmeet s;
    schreibe(s.b.meetFolder() + kNeueRekordeDat, "XR; 25; 0; 0; 100F; W; 0:40,00; ; 1\r\nYR; 25; 0; 0; 50F; W; 0:30,00; ; 2\r\n"
                                                 "kaputt\r\n");
    const int schnell = s.eintrag(s.wk, {'A', " 0:59,50"});
    const int langsam = s.eintrag(s.wk, {'A', " 1:10,00"});
    const int disq = s.eintrag(s.wk, {'D', " 0:50,00"});
    for (int e : {langsam, disq}) s.b.changeEntry(s.wk, e, [](Meldesatz& m) { m.Rekord.setPadded("AR"); });
    ASSERT_TRUE(s.lauf());
    EXPECT_EQ(s.meldung(s.wk, schnell).Rekord.text(), "DR  ");
    EXPECT_EQ(s.meldung(s.wk, schnell).weitereRekorde.trimmed(), "JR");
    EXPECT_EQ(s.meldung(s.wk, langsam).Rekord.text(), "AR  ") << "old marks stay unless asked to delete them";
    EXPECT_EQ(s.meldung(s.wk, disq).Rekord.text(), "AR  ");
    EXPECT_TRUE(s.msgs.anyContains("N E U E R   R E K O R D :\n\nVor Name1\n( SV Nord )\nWettkampf    1    0:59,50\n>>>   DR  "));
    const QString neu = QString::fromLatin1(lies(s.b.meetFolder() + kNeueRekordeDat));
    EXPECT_FALSE(neu.contains("XR")) << "old lines of the event go";
    EXPECT_FALSE(neu.contains("kaputt"));
    EXPECT_TRUE(neu.contains("YR; 25; 0; 0; 50F; W; 0:30,00; ; 2"));
    EXPECT_TRUE(neu.contains("DR; 25; 0; 0; 100F; W; 0:59,50; ; 1"));

    ProtokollSortierOptionen opt;
    opt.CheckRekordeLoeschen = true;
    ASSERT_TRUE(s.lauf(s.wk, s.wk, opt));
    EXPECT_EQ(s.meldung(s.wk, langsam).Rekord.text(), "    ");
    EXPECT_EQ(s.meldung(s.wk, disq).Rekord.text(), "    ");
    EXPECT_EQ(s.meldung(s.wk, schnell).Rekord.text(), "DR  ");
}

TEST(Protokollsortierung, FirstLegOfAMedleyRelayIsCheckedAsBackstroke) {
    for (char geschlecht : {'W', 'X'}) {
        SCOPED_TRACE(geschlecht);
        Rekordmeet s;
        const int staffel = s.b.addEvent(
            {.alpha = "2", .name = " 4x100 m Lagen", .geschlecht = geschlecht, .staffelteilnehmer = 4});
        const int team = s.b.addSwimmer(s.nord, "SV Nord 1", "", "", 'S');
        const int erste = s.b.addSwimmer(s.nord, "Rose", "Rita", "2008", 'W');
        const int e = s.b.addEntry(staffel, team);
        s.b.setResult(staffel, e, 'A', " 4:30,00", 0);
        const int leg = s.b.relayMember(staffel, e, 1, erste);
        auto f = s.m().eventFile<Staffelsatz>(wkdateien::Staffel, staffel);
        Staffelsatz st = f.read(leg);
        st.Zeiten[0].set(" 1:04,00");
        f.write(leg, st);
        s.b.changeEntry(staffel, e, [](Meldesatz& m) { m.RekordSt.setPadded("XX"); });
        ASSERT_TRUE(s.lauf(staffel, staffel));
        const Meldesatz m = s.meldung(staffel, e);
        EXPECT_EQ(m.RekordSt.text(), geschlecht == 'W' ? "DR  " : "XX  ");
        EXPECT_EQ(s.msgs.anyContains("Rita Rose"), geschlecht == 'W');
    }
}

// A relay is checked against an under-16 LENEX list with its members' years, so a
// masters relay gets no junior record; a record file cut off in the middle is named
// once for the whole sort, not once per swim.
TEST(Protokollsortierung, RelayRecordsByMembersAgesAndBrokenFileNamedOnce) {
    Rekordmeet s;
    schreibe(s.b.meetFolder() + "Rekorde/u16.lef",
             "<LENEX>\n<RECORDLIST course=\"SCM\" gender=\"F\">\n<AGEGROUP agemin=\"-1\" agemax=\"15\"/>\n<RECORDS>\n"
             "<RECORD swimtime=\"00:02:30.00\"><SWIMSTYLE distance=\"50\" stroke=\"FREE\" relaycount=\"4\"/></RECORD>\n"
             "</RECORDS>\n</RECORDLIST>\n</LENEX>\n");
    schreibe(s.b.meetFolder() + "Rekorde/kaputt.lef", "<LENEX>\n<RECORDLIST course=\"SCM\">\n<RECORDS>\n<RECORD swimt");
    Pfadsatz p;
    p = QStringLiteral("JR  :\\VERAN\\TESTMEET\\Rekorde\\u16.lef");
    s.m().rekFilesDatei().write(1, p);
    p = QStringLiteral("KR  :\\VERAN\\TESTMEET\\Rekorde\\kaputt.lef");
    s.m().rekFilesDatei().write(2, p);
    const int staffel = s.b.addEvent({.alpha = "2", .name = " 4x50 m Freistil", .geschlecht = 'W', .staffelteilnehmer = 4});
    const auto relay = [&](const QString& team, const QString& jahrgang) {
        const int e = s.b.addEntry(staffel, s.b.addSwimmer(s.nord, team, "", "", 'S'));
        s.b.setResult(staffel, e, 'A', " 2:20,00", 0);
        for (int leg = 1; leg <= 4; ++leg) s.b.relayMember(staffel, e, leg, s.b.addSwimmer(s.nord, team, "Leg", jahrgang, 'W'));
        return e;
    };
    const int jugend = relay("Jugend", "2010");
    const int masters = relay("Masters", "1990");
    ASSERT_TRUE(s.lauf(staffel, staffel));
    EXPECT_EQ(s.meldung(staffel, jugend).Rekord.text(), "JR  ");
    EXPECT_EQ(s.meldung(staffel, masters).Rekord.text(), "    ");
    int gemeldet = 0;
    for (const auto& m : s.msgs.shown) gemeldet += m.text.startsWith("Rekord-Datei Nr. 3") ? 1 : 0;
    EXPECT_EQ(gemeldet, 1);
}

TEST(Protokollsortierung, OffsetsCheckOfOpenWaterMeets) {
    Sortmeet s;
    s.b.freiwasser(true);
    const int e = s.eintrag(s.wk, {'A', "A0100,00"});
    ASSERT_TRUE(PruefeLaufOffsets(s.m(), s.wk, s.wk));
    EXPECT_EQ(QFileInfo(s.b.meetFolder() + kOffsetsDat).size(), 201 * 262);
    auto f = s.m().file<Offset_Satz>(kOffsetsDat);
    EXPECT_EQ(int16_t(f.read(200).WK_Nr), 200);
    Offset_Satz o = f.read(s.wk);
    o.Offset[0].set("00:01:00,00");
    f.write(s.wk, o);
    s.msgs.answer(mrIgnorieren);
    EXPECT_TRUE(PruefeLaufOffsets(s.m(), s.wk, s.wk));
    EXPECT_EQ(s.msgs.shown.back().text, "In der WK-Nummer\n1\nwurden die Lauf-Offsets nicht komplett eingearbeitet !");
    EXPECT_FALSE(PruefeLaufOffsets(s.m(), s.wk, s.wk)) << "default Abbruch";
    s.b.changeEntry(s.wk, e, [](Meldesatz& m) { m.ZZeit[0].set("A0101,00"); });
    EXPECT_TRUE(PruefeLaufOffsets(s.m(), s.wk, s.wk));
}

TEST(Protokollsortierung, PrintPositionsOfTheRangeGo) {
    Sortmeet s;
    std::vector<PRPixelSatz> alt;
    for (int wk : {0, 1, 2, 1, 3}) {
        PRPixelSatz p;
        p.SatzNr = uint16_t(alt.size());
        p.WkNr = uint16_t(wk);
        p.ZeilenPos = uint16_t(100 + alt.size());
        alt.push_back(p);
    }
    s.m().prPixelDatei().replaceAll(alt);
    Loesche_ProPixelDatei(s.m(), 1, 2);
    const auto neu = s.m().prPixelDatei().readAll();
    ASSERT_EQ(neu.size(), 2u);
    EXPECT_EQ(uint16_t(neu[1].WkNr), 3);
    EXPECT_EQ(uint16_t(neu[1].SatzNr), 1);
    EXPECT_EQ(uint16_t(neu[1].ZeilenPos), 104);
}

// Print positions of a range dropped on one station while others append theirs for
// other events: every appended position stays.
TEST(Protokollsortierung, PositionsAppendedWhileARangeGoesStay) {
    Sortmeet s;
    Meet& m = s.m();
    struct Fall {
        const char* name;
        std::function<void()> leere;
        std::function<void(int)> haengeAn;
        std::function<void()> loesche;
        std::function<std::vector<int>()> wks;
    };
    const Fall faelle[] = {
        {"PRPIXEL", [&] { m.prPixelDatei().replaceAll({PRPixelSatz{}}); },
         [&](int wk) {
             PRPixelSatz p;
             p.WkNr = uint16_t(wk);
             m.prPixelDatei().append(p);
         },
         [&] { Loesche_ProPixelDatei(m, 1, 1); },
         [&] {
             std::vector<int> r;
             for (const auto& p : m.prPixelDatei().readAll()) r.push_back(uint16_t(p.WkNr));
             return r;
         }},
        {"MEPIXEL", [&] { m.mePixelDatei().replaceAll({MEPixelSatz{}}); },
         [&](int wk) {
             MEPixelSatz p;
             p.WkNr = uint16_t(wk);
             m.mePixelDatei().append(p);
         },
         [&] { Loesche_MEPixelDatei(m, 1, 1); },
         [&] {
             std::vector<int> r;
             for (const auto& p : m.mePixelDatei().readAll()) r.push_back(uint16_t(p.WkNr));
             return r;
         }},
    };
    constexpr int kJe = 30;
    for (const Fall& f : faelle) {
        f.leere();
        const auto codes = inKindprozessen(4, [&](int station) {
            for (int j = 0; j < kJe; ++j) {
                if (station == 0) {
                    f.haengeAn(1);
                    f.loesche();
                } else {
                    f.haengeAn(1 + station);
                }
            }
            return 0;
        });
        EXPECT_EQ(codes, std::vector<int>(4, 0)) << f.name;
        const std::vector<int> wks = f.wks();
        EXPECT_EQ(std::count(wks.begin(), wks.end(), 1), 0) << f.name;
        EXPECT_EQ(wks.size(), size_t(1 + 3 * kJe)) << f.name;
    }
}

TEST(Protokollsortierung, SwimOffsOfEarlierSectionsRefuseTheSort) {
    Sortmeet s;
    const int wk2 = s.b.addEvent({.alpha = "2", .abschnitt = 2});
    s.eintrag(wk2, {'A', " 1:00,00"});
    s.m().eventFile<Meldesatz>(wkdateien::MeldungN, s.wk).createWith(Meldesatz{});
    protokollSortierHaken().nachschwimmerAktiv = [] { return true; };
    EXPECT_FALSE(s.lauf(wk2, wk2));
    protokollSortierHaken().nachschwimmerAktiv = nullptr;
    EXPECT_TRUE(s.msgs.anyContains("Es wurden noch nicht alle Nachschwimmer"));
    EXPECT_EQ(protokollSperre(s.m(), wk2), 1);
    EXPECT_TRUE(s.lauf(wk2, wk2)) << "without the swim-off menu there is no check";
}

// Offsets.dat completed by stations together: each event's record once, numbered by its place.
TEST(Protokollsortierung, OffsetsCompletedOnceByStationsTogether) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    const auto datei = m.file<Offset_Satz>(kOffsetsDat);
    const int fehl = test::fehlrundenInKindprozessen(
        10, 4, [&] { datei.replaceAll({Offset_Satz{}}); }, [&] { ergaenzeOffsetsDatei(m); return 0; },
        [&] {
            const auto alle = datei.readAll();
            if (alle.size() != 201) return false;
            for (size_t i = 1; i < alle.size(); ++i)
                if (alle[i].WK_Nr != int(i)) return false;
            return true;
        });
    EXPECT_EQ(fehl, 0);
}

// An event that separates handicap classes places every swimmer in her class: a class
// that Schaden.Kla holds beyond 75 is placed on its own, one the file does not hold is
// Namen.DAT's damage and ends the run with the file's error, never a swimmer left out.
TEST(Protokollsortierung, AHandicapClassIsPlacedInItsGroupOrIsTheFilesError) {
    for (const int saetze : {75, 81}) {
        SCOPED_TRACE(saetze);
        Sortmeet s;
        s.b.setCategory(s.wk, 1, 0, [](WkWertung& w) { w.HandicapTrennung = true; });
        s.b.changeEvent(s.wk, [](WkTitelSatz& w) { w.trenneHandicaps = 1; });
        std::vector<Klassensatz> kl(static_cast<size_t>(saetze));
        s.m().schadenDatei().replaceAll(kl);
        const int a = s.eintrag(s.wk, {'A', " 1:00,00"});
        const int b = s.eintrag(s.wk, {'A', " 1:01,00"});
        const int personB = s.meldung(s.wk, b).Name;
        Namensatz n = s.m().namenDatei().read(personB);
        n.Handicap[1] = 80;
        s.m().namenDatei().write(personB, n);
        if (saetze > 80) {
            ASSERT_TRUE(s.lauf());
            EXPECT_EQ(s.plaetze(s.wk, {a, b}), (std::vector<int>{1, 1}));
            continue;
        }
        EXPECT_FALSE(s.lauf());
        EXPECT_TRUE(s.msgs.anyContains(QStringLiteral("Schaden.Kla")));
        EXPECT_TRUE(s.msgs.anyContains(QStringLiteral("genannt von Namen.DAT Satz %1, Handicap").arg(personB)));
        EXPECT_EQ(uint16_t(s.meldung(s.wk, b).Wertung[0].Platz), 0);
    }
}

// "Vorab-Sortieren" with the years chosen: "ohne" takes every swimmer the choice lists
// under it, also one of the year 0000 or beyond the known years, never leaving her out
// of the protocol in silence.
TEST(Protokollsortierung, YearChoiceOhneTakesEveryYearListedUnderIt) {
    Sortmeet s;
    s.b.freiwasser(true);
    protokollSortierHaken().jahrgangsWahl = [](Meet&, int) {
        return [](const QString& j) { return j == QLatin1String("ohne"); };
    };
    s.eintrag(s.wk, {'A', "A0100,00"}, 0, "2010");  // not chosen
    const int null = s.eintrag(s.wk, {'A', "A0101,00"}, 0, "0000");
    const int frueh = s.eintrag(s.wk, {'A', "A0102,00"}, 0, "1850");
    const int keins = s.eintrag(s.wk, {'A', "A0103,00"}, 0, "");
    ProtokollSortierOptionen opt;
    opt.CheckLauf = true;
    const bool ok = s.lauf(opt);
    protokollSortierHaken() = ProtokollSortierHaken{};
    ASSERT_TRUE(ok);
    EXPECT_EQ(s.protokoll(s.wk), (std::vector<int>{0, null, frueh, keins}));
}
