#include "livemeet.h"
#include "meetleser.h"

#include "meet.h"
#include "meetbuilder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace wellar;
using namespace wellar::sulvano;
using wellar::sulvano::test::baueLiveMeet;

TEST(MeetLeser, TimesTitlesStrokesAndClubs) {
    EXPECT_EQ(makebloedezeit(QStringLiteral(" 1:02,34")), 62340);
    EXPECT_EQ(makebloedezeit(QStringLiteral(" 0:00,00")), 0);
    EXPECT_EQ(makebloedezeit(QStringLiteral("12:59,99")), 779990);
    EXPECT_EQ(makebloedezeit(QString()), 0);

    struct Titel {
        const char* name;
        int mitglieder;
        const char* strecke;
        int distanz;
        char lage;
        const char* rest;
    } titel[] = {
        {" 100 m Freistil", 0, "100 m Freistil", 100, 'f', ""},
        {"4x50 m Lagen", 4, "50 m Lagen", 200, 'l', ""},
        {"4 x 50 m Lagen", 4, " 50 m Lagen", 0, 'f', "Lagen"},
        {" 200 m Rücken Finale", 0, "200 m Rücken Finale", 200, 'r', "Finale"},
        {" 50 m Schmetterling", 0, "50 m Schmetterling", 50, 's', ""},
        {" 100 m Brust", 0, "100 m Brust", 100, 'b', ""},
        {"Kinderschwimmen", 0, "", 0, 'f', ""},
    };
    for (const Titel& t : titel) {
        QString strecke;
        int distanz = -1;
        streckeAusTitel(QString::fromUtf8(t.name), t.mitglieder, &strecke, &distanz);
        EXPECT_EQ(strecke, QString::fromUtf8(t.strecke)) << t.name;
        EXPECT_EQ(distanz, t.distanz) << t.name;
        const TGetStrokeResult r = getStroke(strecke);
        EXPECT_EQ(r.lage, QLatin1Char(t.lage)) << t.name;
        EXPECT_EQ(r.rest, QString::fromUtf8(t.rest)) << t.name;
    }
    // A title typed in a DOS code page: "R" + 129 + "cken".
    EXPECT_EQ(getStroke(QStringLiteral("50 m R") + fromCp1252(QByteArray("\x81")) + QStringLiteral("cken")).lage,
              QLatin1Char('r'));

    struct Verband {
        const char* text;
        const char* nation;
        int nummer;
    } verbaende[] = {
        {"DSV - Bayern [17]", "ger", 17}, {"DSV - NRW [05]", "ger", 5}, {"Auswahl Hessen", "ger", 0},
        {"Albanien   ( ALB )", "alb", 0}, {"Österreich   ( AUT )   ", "aut", 0}, {"", "", 0},
    };
    for (const Verband& v : verbaende) {
        QString nation;
        int nummer = -1;
        nationUndVerband(QString::fromUtf8(v.text), &nation, &nummer);
        EXPECT_EQ(nation, QString::fromUtf8(v.nation)) << v.text;
        EXPECT_EQ(nummer, v.nummer) << v.text;
    }
}

TEST(MeetLeser, PlacesGoToSwumLanesAndEqualTimesShareOne) {
    auto bahn = [](int status, int zeit) {
        TBahn b;
        b.familienname = QStringLiteral("X");
        b.status = status;
        b.endzeit = zeit;
        return b;
    };
    Lauf l{bahn(scGeschwommen, 62000), bahn(scGeschwommen, 65300), bahn(scDisqualifiziert, 59000),
           bahn(scGeschwommen, 65300), bahn(scGeschwommen, 70000), TBahn{}, bahn(scGeschwommen, 0),
           bahn(scAusserKonkurrenz, 0), bahn(scGeschwommen, 61000), bahn(scGeschwommen, 65300)};
    // Lanes 2, 4 and 10 swam the same time: they share place 3, lane 10 is not put first.
    const int erwartet[] = {2, 3, 0, 3, 6, 0, 0, 0, 1, 3};
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(platzinlauf(l, i), erwartet[i - 1]) << "lane " << i;
    Lauf ohneZeiten(4, bahn(scOffen, 0));
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(platzinlauf(ohneZeiten, i), 0);
}

TEST(MeetLeser, ReadsHeatsWithSwimOffsAnonymisedNamesAndRelaySplits) {
    auto t = baueLiveMeet();
    MeetLeser leser(t.folder());
    ASSERT_EQ(leser.GetAnzahlWKs(), 3);
    EXPECT_EQ(leser.GetAnzahlLaeufe(t.wkFrei), 2);
    EXPECT_EQ(leser.TranslateWkNameToWKNr(QStringLiteral(" 2 ")), t.wkStaffel);
    EXPECT_EQ(leser.TranslateWkNameToWKNr(QStringLiteral("9")), 0);

    const Lauf l1 = leser.LeseLauf(t.wkFrei, 1);
    ASSERT_EQ(l1.size(), 4u);
    EXPECT_EQ(l1[0].familienname, QStringLiteral("Berg"));
    EXPECT_EQ(l1[0].vereinsname, QStringLiteral("Schwimmverein Nord"));
    EXPECT_EQ(l1[0].nation, QStringLiteral("ger"));
    EXPECT_EQ(l1[0].verband, 17);
    EXPECT_EQ(l1[0].endzeit, 62000);
    EXPECT_EQ(l1[0].meldezeit, 63000);
    EXPECT_EQ(l1[0].zwischenzeiten[0], 30100);
    EXPECT_EQ(l1[1].vereinsname, QStringLiteral("SG Köln-Süd SGK"));
    EXPECT_EQ(l1[1].vereinskurzname, QStringLiteral("SG Köln SGK"));
    EXPECT_EQ(l1[2].nation, QStringLiteral("alb"));

    const Lauf l2 = leser.LeseLauf(t.wkFrei, 2);
    EXPECT_EQ(l2[0].status, scDisqualifiziert);
    // The disqualified swim is followed by its swim-off: the swim-off counts.
    EXPECT_EQ(l2[2].status, scGeschwommen);
    EXPECT_EQ(l2[2].endzeit, 64000);
    EXPECT_EQ(l2[2].familienname, QStringLiteral("anonymisiert"));
    EXPECT_EQ(l2[2].vorname, QStringLiteral("anonymisiert"));
    EXPECT_EQ(l2[2].rekord, QStringLiteral("VR"));
    EXPECT_EQ(l2[2].text, QStringLiteral("Stechen<br>nach Gleichstand"));
    // Out of competition: no name, no time.
    EXPECT_FALSE(l2[3].belegt());
    EXPECT_EQ(l2[3].endzeit, 0);

    const EventSummary s = leser.readWKTitel(t.wkStaffel);
    EXPECT_EQ(s.Distanz, 400);
    const Lauf st = leser.LeseLauf(t.wkStaffel, 1);
    EXPECT_FALSE(st[0].belegt());
    ASSERT_TRUE(st[1].belegt());
    const int zeiten[] = {30000, 67000, 97000, 134000, 164000, 201000, 231000, 268000};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(st[1].zwischenzeiten[size_t(i)], zeiten[i]) << i;
    std::vector<int> pos;
    const auto m = leser.staffelMitglieder(st[1], &pos);
    ASSERT_EQ(m.size(), 3u) << "the '.' placeholder is left out";
    EXPECT_EQ(m[1].familienname, QStringLiteral("Dorn"));
    EXPECT_EQ(pos, (std::vector<int>{1, 2, 3}));
}

// A swimmer of club 0 (no club) keeps her lane, without club data.
TEST(MeetLeser, ASwimmerWithoutAClubKeepsHerLane) {
    auto t = baueLiveMeet();
    Namensatz n = t.b->meet().namenDatei().read(t.berta);
    n.Verein = 0;
    t.b->meet().namenDatei().write(t.berta, n);
    MeetLeser leser(t.folder());
    const Lauf l1 = leser.LeseLauf(t.wkFrei, 1);
    ASSERT_TRUE(l1[1].belegt());
    EXPECT_EQ(l1[1].schwimmer, t.berta);
    EXPECT_EQ(l1[1].verein, 0);
    EXPECT_TRUE(l1[1].vereinsname.isEmpty());
    EXPECT_EQ(l1[1].endzeit, 65300);
}

// A relay member Namen.DAT does not hold is the file's error, never a team uploaded
// without that leg.
TEST(MeetLeser, ARelayMemberMissingFromTheNamesFileIsItsError) {
    auto t = baueLiveMeet();
    Namensatz n = t.b->meet().namenDatei().read(t.dora);
    n.SatzNr = 900;  // no record carries her number any more
    t.b->meet().namenDatei().write(t.dora, n);
    MeetLeser leser(t.folder());
    const Lauf st = leser.LeseLauf(t.wkStaffel, 1);
    ASSERT_TRUE(st[1].belegt());
    std::vector<int> pos;
    try {
        const auto m = leser.staffelMitglieder(st[1], &pos);
        ADD_FAILURE() << m.size() << " Mitglieder ohne Fehler";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.path().endsWith(QStringLiteral("Namen.DAT"), Qt::CaseInsensitive)) << e.path().toStdString();
        EXPECT_TRUE(e.detail().contains(QString::number(t.dora))) << e.detail().toStdString();
    }
}

TEST(MeetLeser, ARelayTeamWithoutMemberRecordsGetsNoLegsOfAnotherTeam) {
    auto t = baueLiveMeet();
    const int zweite = t.b->addSwimmer(t.nord, QStringLiteral("SV Nord II"), QString(), QString(), 'X');
    const int team = t.b->addEntry(t.wkStaffel, zweite, QStringLiteral(" 4:50,00"));
    {
        auto f = t.b->meet().eventFile<Meldesatz>(wkdateien::Meldung, t.wkStaffel);
        Meldesatz m = f.read(team);
        m.StaffelAbNr = 0;
        f.write(team, m);
    }
    t.b->setLane(t.wkStaffel, 1, 3, team);
    MeetLeser leser(t.folder());
    const Lauf st = leser.LeseLauf(t.wkStaffel, 1);
    ASSERT_TRUE(st[2].belegt());
    EXPECT_TRUE(st[2].beine.empty());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(st[2].zwischenzeiten[size_t(i)], 0) << i;
    std::vector<int> pos;
    EXPECT_TRUE(leser.staffelMitglieder(st[2], &pos).empty());
    EXPECT_TRUE(pos.empty());

    // Legs beyond Staffel.NNN are the file error, not lanes uploaded without those legs.
    {
        const auto st = t.b->meet().eventFile<Staffelsatz>(wkdateien::Staffel, t.wkStaffel);
        const qint64 n = st.count();
        t.b->changeEntry(t.wkStaffel, team, [n](Meldesatz& m) { m.StaffelAbNr = uint16_t(n - 2); });
    }
    MeetLeser neu(t.folder());
    try {
        neu.LeseLauf(t.wkStaffel, 1);
        ADD_FAILURE() << "no file error";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.path().contains(QStringLiteral("Staffel."))) << e.path().toStdString();
    }
}

TEST(MeetLeser, DoubleOccupancyDoublesTheSlotsOfEveryHeat) {
    wellar::test::MeetBuilder b;
    const int club = b.addClub(QStringLiteral("SV Nord"));
    const int wk = b.addEvent({.name = QStringLiteral(" 50 m Freistil"), .bahnen = 3, .doppelt = true});
    std::vector<int> e;
    for (int i = 0; i < 7; ++i)
        e.push_back(b.addEntry(wk, b.addSwimmer(club, QStringLiteral("S%1").arg(i), QStringLiteral("V"), QStringLiteral("2010"), 'W')));
    for (int i = 0; i < 7; ++i) b.setLane(wk, i / 6 + 1, i % 6 + 1, e[size_t(i)]);
    b.setLane(wk, 2, 6, 0);
    b.meet().namen2Datei().replaceAll(std::vector<Namen2Satz>(1));
    MeetLeser leser(b.meetFolder());
    EXPECT_EQ(leser.GetAnzahlLaeufe(wk), 2);
    const Lauf l1 = leser.LeseLauf(wk, 1);
    ASSERT_EQ(l1.size(), 6u);
    EXPECT_EQ(l1[5].familienname, QStringLiteral("S5"));
    const Lauf l2 = leser.LeseLauf(wk, 2);
    EXPECT_EQ(l2[0].familienname, QStringLiteral("S6"));
    EXPECT_FALSE(l2[1].belegt());
}

TEST(MeetLeser, MissingFilesAndNamesInAnyCase) {
    auto t = baueLiveMeet();
    const QDir d(t.folder());
    // Meet folders from other machines: any case, backslashes, trailing separator.
    ASSERT_TRUE(QFile::rename(d.filePath(QStringLiteral("Namen.DAT")), d.filePath(QStringLiteral("NAMEN.DAT"))));
    ASSERT_TRUE(QFile::rename(d.filePath(QStringLiteral("Meldung.001")), d.filePath(QStringLiteral("meldung.001"))));
    MeetLeser leser(t.folder().replace(QLatin1Char('/'), QLatin1Char('\\')) + QLatin1Char('\\'));
    EXPECT_EQ(leser.LeseLauf(t.wkFrei, 1)[0].familienname, QStringLiteral("Berg"));

    // An event that has no heats yet: its heat file holds record 0 only.
    {
        QFile erg(d.filePath(QStringLiteral("Meldeerg.003")));
        ASSERT_TRUE(erg.resize(qint64(sizeof(IndexSatz))));
    }
    MeetLeser ohne(t.folder());
    EXPECT_EQ(ohne.GetAnzahlLaeufe(t.wkRuecken), 0);
    EXPECT_TRUE(ohne.wkleer(t.wkRuecken));
    // Lost while the event has its other files: the file's error, not an event without heats.
    ASSERT_TRUE(QFile::remove(d.filePath(QStringLiteral("Meldeerg.003"))));
    MeetLeser verloren(t.folder(), 200);
    EXPECT_THROW(verloren.GetAnzahlLaeufe(t.wkRuecken), MeetIoError);

    // Namen2.dat that never appears: a bounded wait, then a clear error.
    ASSERT_TRUE(QFile::remove(d.filePath(QStringLiteral("Namen2.dat"))));
    MeetLeser kurz(t.folder(), 200);
    try {
        kurz.LeseLauf(t.wkFrei, 1);
        ADD_FAILURE() << "no error";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.meldung().contains(QStringLiteral("Namen2.dat"))) << e.meldung().toStdString();
    }
}

// A heat file cut inside its last heat (Wellar writing it this moment, or damage) is
// refused with the file's error: counted down, the last heat was left out of the
// start list and its results went out as a heat without swimmers.
TEST(MeetLeser, AHeatFileCutInsideItsLastHeatIsRefused) {
    auto t = baueLiveMeet();
    QFile f(QDir(t.folder()).filePath(QStringLiteral("Meldeerg.001")));
    ASSERT_TRUE(f.resize(f.size() - 2));
    const std::vector<std::pair<const char*, std::function<void(MeetLeser&)>>> zugriffe = {
        {"GetAnzahlLaeufe", [&](MeetLeser& l) { l.GetAnzahlLaeufe(t.wkFrei); }},
        {"LeseLauf", [&](MeetLeser& l) { l.LeseLauf(t.wkFrei, 2); }},
        {"wkleer", [&](MeetLeser& l) { l.wkleer(t.wkFrei); }},
    };
    for (const auto& [name, zugriff] : zugriffe) {
        MeetLeser leser(t.folder());
        try {
            zugriff(leser);
            ADD_FAILURE() << name << ": no error";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.meldung().contains(QStringLiteral("Meldeerg.001"))) << name << ": " << e.meldung().toStdString();
        }
    }
    // The other events are read as before.
    EXPECT_EQ(MeetLeser(t.folder()).GetAnzahlLaeufe(t.wkRuecken), 1);
}

// A lane whose entry, swimmer, club or entry text lies beyond its file is the file's
// error: before, the lane went out empty, without its club or without its text.
TEST(MeetLeser, ALaneWhoseLinkLiesBeyondItsFileIsTheFilesError) {
    struct Fall {
        const char* name;
        QString datei;
        std::function<void(wellar::sulvano::test::LiveMeet&, int eintrag)> schade;
    };
    const std::vector<Fall> faelle = {
        {"entry", QStringLiteral("Meldung.001"), [](wellar::sulvano::test::LiveMeet& t, int) { t.b->setLane(t.wkFrei, 1, 1, 99); }},
        {"swimmer", QStringLiteral("Namen.dat"),
         [](wellar::sulvano::test::LiveMeet& t, int e) { t.b->changeEntry(t.wkFrei, e, [](Meldesatz& m) { m.Name = 999; }); }},
        {"club", QStringLiteral("Vereine.dat"),
         [](wellar::sulvano::test::LiveMeet& t, int) {
             auto f = t.b->meet().namenDatei();
             Namensatz n = f.read(t.anna);
             n.Verein = 999;
             f.write(t.anna, n);
         }},
        {"text", QStringLiteral("Meldtext.001"),
         [](wellar::sulvano::test::LiveMeet& t, int e) { t.b->changeEntry(t.wkFrei, e, [](Meldesatz& m) { m.TextAngaben = 99; }); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto t = baueLiveMeet();
        const int eintrag = t.b->meet().eventFile<IndexSatz>(wkdateien::Meldeerg, t.wkFrei).read(1);
        f.schade(t, eintrag);
        MeetLeser leser(t.folder());
        try {
            leser.LeseLauf(t.wkFrei, 1);
            ADD_FAILURE() << "no error";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.meldung().contains(f.datei, Qt::CaseInsensitive)) << e.meldung().toStdString();
        }
    }
}

// A category behind an unused slot is read with the others, never left out of the
// event's categories the ticker uploads.
TEST(MeetLeser, ACategoryBehindAnUnusedSlotIsRead) {
    auto t = baueLiveMeet();
    const int a = t.b->addTemplate([](Wertungskonservensatz&) {});
    const int b = t.b->addTemplate([](Wertungskonservensatz&) {});
    t.b->setCategory(t.wkFrei, 1, a);
    t.b->setCategory(t.wkFrei, 3, b);
    MeetLeser leser(t.folder());
    const EventSummary e = leser.readWKTitel(t.wkFrei);
    std::vector<int> konserven;
    for (const auto& w : e.Wertung) konserven.push_back(w.konserve);
    EXPECT_EQ(konserven, (std::vector<int>{a, b}));
}
