#include "protokollinhalt.h"
#include "protokolljob.h"

#include "lesepuffer.h"

#include "meetbuilder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace wellar;

TEST(ProtokollInhalt, ZeilenUndStaffelhoehen) {
    struct Fall {
        int z;
        bool lap, staffel;
        int zeilen;
    };
    const Fall faelle[] = {{0, true, true, 1},    {1, false, false, 3}, {1, false, true, 2},  {5, true, true, 7},
                           {7, false, false, 5},  {7, true, false, 7},  {10, true, true, 10}, {12, false, false, 7},
                           {30, true, false, 19}, {31, true, false, 42}};
    for (const Fall& f : faelle) EXPECT_EQ(ZeilenProMeldung(f.z, f.lap, f.staffel, 42), f.zeilen) << f.z;
    EXPECT_EQ(BerechneStaffelhoehe(0, false, 7).druckhoehe, 45);
    EXPECT_EQ(BerechneStaffelhoehe(6, true, 7).druckhoehe, 2 * 125);
    EXPECT_EQ(BerechneStaffelhoehe(30, false, 7).druckhoehe, 6 * 85);
    EXPECT_EQ(BerechneStaffelhoehe(31, false, 7).druckhoehe, 7);
}

TEST(ProtokollInhalt, SplitzeilenEinzelnUndStaffel) {
    EXPECT_EQ(SplitsProZeile(4), (std::vector<int>{4}));
    EXPECT_EQ(SplitsProZeile(7), (std::vector<int>{4, 3}));
    EXPECT_EQ(SplitsProZeile(12), (std::vector<int>{5, 4, 3}));
    EXPECT_EQ(SplitsProZeile(30), (std::vector<int>{6, 6, 6, 5, 4, 3}));
    EXPECT_TRUE(SplitsProZeile(31).empty());
    for (int n = 1; n <= 30; ++n) {
        int summe = 0;
        for (int x : SplitsProZeile(n)) summe += x;
        EXPECT_EQ(summe, n);
        summe = 0;
        for (int x : StaffelZeitenProZeile(n)) summe += x;
        EXPECT_EQ(summe, n + 1);
    }
    EXPECT_EQ(StaffelZeitenProZeile(5), (std::vector<int>{3, 3}));
    EXPECT_EQ(StaffelZeitenProZeile(10), (std::vector<int>{5, 3, 3}));
    EXPECT_EQ(StaffelZeitenProZeile(12), (std::vector<int>{5, 5, 3}));
}

TEST(ProtokollInhalt, Altersklassen) {
    struct Fall {
        const char* jahr;
        bool englisch;
        const char* klasse;
    };
    const Fall faelle[] = {{"2016", false, "Jug. E"}, {"2017", false, "Jug. F"}, {"2006", false, "Junior"},
                           {"2004", false, "AK 20"},  {"1985", false, "AK 35"},  {"1894", false, "AK 125"},
                           {"1893", false, ""},       {"2025", false, ""},       {"abc", false, ""},
                           {"", false, ""},           {"1985", true, "AG 35"},   {"2017", true, "AG F"},
                           {"2006", true, "Junior"}};
    for (const Fall& f : faelle)
        EXPECT_EQ(AltersklassenText(QStringLiteral("14.06.2024"), QString::fromLatin1(f.jahr), f.englisch),
                  QString::fromUtf8(f.klasse))
            << f.jahr;
    // The event's year decides: the same swimmer is one class older after New Year.
    EXPECT_EQ(AltersklassenText(QStringLiteral("31.12.2023"), QStringLiteral("2004"), false), QStringLiteral("Junior"));
    EXPECT_EQ(AltersklassenText(QStringLiteral("01.01.2024"), QStringLiteral("2004"), false), QStringLiteral("AK 20"));
}

TEST(ProtokollInhalt, AltersklassenEntscheidungProWettkampf) {
    int fragen = 0;
    auto frage = [&](bool& zeigen, bool& alle, bool& masters) {
        ++fragen;
        masters = true; // "Masters"
        zeigen = false;
        (void)alle;
    };
    Altersklassenwahl w;
    EXPECT_FALSE(EntscheideAltersklasse(false, w, false, 1, frage));
    EXPECT_EQ(fragen, 0);
    EXPECT_FALSE(EntscheideAltersklasse(true, w, false, 0, frage)); // asked: "Masters" for a standard event
    EXPECT_EQ(fragen, 1);
    EXPECT_TRUE(EntscheideAltersklasse(true, w, false, 1, frage));  // a masters event shows them, no question
    EXPECT_FALSE(EntscheideAltersklasse(true, w, false, 0, frage)); // a standard event not, no question
    EXPECT_EQ(fragen, 1);
}

TEST(ProtokollInhalt, ZeilenauswahlPlaetzeUndDruckgrenze) {
    test::MeetBuilder b;
    const int wk = b.addEvent({});
    WkTitelSatz t = b.meet().wkTitelDatei().read(wk);
    Namensatz n{};
    auto eintrag = [](char status, int platz) {
        Meldesatz m{};
        m.Status = status;
        m.Wertung[0].Platz = uint16_t(platz);
        return m;
    };
    auto zeigt = [&](const Meldesatz& m, const char* jahr, int bisNr) {
        n.Jahrgang.set(QString::fromLatin1(jahr));
        Zeilenauswahl a;
        a.bisNr = bisNr;
        return ZeileWirdGezeigt(m, n, t, a);
    };
    // Up to place 3: no unplaced entry, no status other than a swim.
    EXPECT_TRUE(zeigt(eintrag('A', 3), "2010", 3));
    EXPECT_FALSE(zeigt(eintrag('A', 4), "2010", 3));
    EXPECT_FALSE(zeigt(eintrag('A', 0), "2010", 3));
    EXPECT_FALSE(zeigt(eintrag('N', 0), "2010", 3));
    EXPECT_TRUE(zeigt(eintrag('A', 0), "2010", 32767));
    EXPECT_TRUE(zeigt(eintrag('N', 0), "2010", 32767));
    // A print limit of 3 places for 2010 to 2012.
    t.wertung(1).DruckBisPlatz = 3;
    t.wertung(1).DruckAlt.set(QStringLiteral("2010"));
    t.wertung(1).DruckJung.set(QStringLiteral("2012"));
    EXPECT_FALSE(zeigt(eintrag('A', 4), "2011", 32767));
    EXPECT_FALSE(zeigt(eintrag('D', 0), "2011", 32767));
    EXPECT_TRUE(zeigt(eintrag('A', 3), "2011", 32767));
    EXPECT_TRUE(zeigt(eintrag('A', 4), "2009", 32767));
}

TEST(ProtokollInhalt, Seitenende) {
    const int B = 3065;
    // Everything fits: the bottom limit.
    EXPECT_EQ(EntscheideSeitenende({{2000, 3, 'A'}, {2135, 3, 'A'}}, B, 2000, 1900), B);
    // Only the first entry fits: the group begins on the next page.
    EXPECT_EQ(EntscheideSeitenende({{2900, 3, 'A'}, {3035, 3, 'A'}, {3170, 3, 'A'}}, B, 2900, 2800), 2800 - 50);
    // A run of another status shorter than 8 lines moves as a whole.
    EXPECT_EQ(EntscheideSeitenende({{2000, 10, 'A'}, {2450, 10, 'A'}, {2945, 3, 'N'}, {3080, 1, 'N'}}, B, 2000, 1900),
              2945 - 1);
    // A long run is broken so that at least 4 lines stay on each side.
    std::vector<Vorschauzeile> lang;
    for (int i = 0; i < 30; ++i) lang.push_back({2000 + 45 * i, 1, 'A'});
    const int ende = EntscheideSeitenende(lang, B, 2000, 1900);
    EXPECT_GE(ende - 2000, 180);
    EXPECT_GE(2000 + 45 * 30 - ende, 180);
    // Nothing to print and no room: at once a new page.
    EXPECT_EQ(EntscheideSeitenende({}, B, 3100, 3000), 2950);
}

TEST(ProtokollInhalt, NachschwimmerReihenfolge) {
    auto satz = [](char status, const char* zeit, int ze) {
        Meldesatz m{};
        m.Status = status;
        m.Endzeit.set(QString::fromLatin1(zeit));
        m.ZE = uint8_t(ze);
        return m;
    };
    std::vector<Meldesatz> s = {satz('X', "", 0),          satz('N', " 1:00,00", 1), satz('A', " 1:00,00", 2),
                                satz(' ', " 1:00,00", 3), satz('D', " 1:00,00", 4), satz('A', " 1:00,00", 1),
                                satz('A', " 0:59,00", 9)};
    SortiereNachschwimmerSaetze(s);
    QString folge;
    for (const Meldesatz& m : s) folge += QChar::fromLatin1(char(m.Status)) + QString::number(int(m.ZE));
    EXPECT_EQ(folge, QStringLiteral("X0 3A9A1A2D4N1"));
}

// The printout job sorts the swim-off files after it began reading the meet (here its
// read cache holds the file). A swim-off time another station saved meanwhile is
// sorted in, not overwritten by the job's copy.
TEST(ProtokollInhalt, SwimOffSortKeepsATimeSavedMeanwhile) {
    test::MeetBuilder b;
    const int wk = b.addEvent({});
    auto satz = [](const char* zeit) {
        Meldesatz m{};
        m.Status = 'A';
        m.Endzeit.set(QString::fromLatin1(zeit));
        return m;
    };
    const auto datei = b.meet().eventFile<Meldesatz>(wkdateien::MeldungN, wk);
    datei.replaceAll({Meldesatz{}, satz(" 1:10,00"), satz(" 1:05,00")});
    Lesepuffer lesen;
    ASSERT_EQ(datei.readAll().size(), 3u);
    {
        // Another station corrects the first swim-off's time in place.
        QFile f(datei.diskPath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(qint64(sizeof(Meldesatz))));
        ASSERT_EQ(f.write(recordBytes(satz(" 1:01,00"))), qint64(sizeof(Meldesatz)));
    }
    SortiereNachschwimmer(b.meet());
    const Lesepufferpause vomDatentraeger;
    const auto s = datei.readAll();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[1].Endzeit.text(), QStringLiteral(" 1:01,00"));
    EXPECT_EQ(s[2].Endzeit.text(), QStringLiteral(" 1:05,00"));
}

TEST(ProtokollInhalt, Rekordzeilen) {
    auto term = [](const QString& t) { return t; };
    struct Fall {
        const char* zeile;
        const char* label;
        const char* zeit;
    };
    const Fall faelle[] = {{"DR#0#0##1:02,34", "DR:", " 1:02,34"},
                           {"LR#10#0##59,12", "LR, 2014 u.ä.:", "59,12"},
                           {"VR#10#12#Handicap#12:01,00", "VR, 2012-2014 (Handicap):", "12:01,00"},
                           {"BR#0#12##0:59,00", "BR, 2012 u.j.:", " 0:59,00"},
                           {"KR#12#12##:59,00", "KR, 2012:", " 0:59,00"}};
    for (const Fall& f : faelle) {
        const Rekordeintrag e = RekordzeileAufbereiten(QString::fromLatin1(f.zeile), 2024, term);
        EXPECT_EQ(e.label, QString::fromUtf8(f.label));
        EXPECT_EQ(e.zeit, QString::fromLatin1(f.zeit));
    }
}
