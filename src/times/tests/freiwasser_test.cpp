#include "times/freiwasserzeiten.h"

#include "kindprozesse.h"
#include "fremdaenderungen.h"
#include "meetbuilder.h"
#include "satzrueckschrieb.h"
#include "scriptedmessages.h"
#include "wktitel.h"

#include <QFile>

#include <functional>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

// An open-water meet: event 1 (individual) and 2 (relay of 3), event 3 individual
// with start numbers 17, 18, 19 and 12A.
struct Freiwasser {
    MeetBuilder b;
    ScriptedMessages msgs;
    int wk1 = 0, wk2 = 0, wk3 = 0, staffel = 0;
    std::vector<int> m1, m3;
    Freiwasser() {
        b.freiwasser(true);
        const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        wk1 = b.addEvent({.name = QStringLiteral(" 5 km Freiwasser")});
        wk2 = b.addEvent({.name = QStringLiteral(" 3x1 km Freiwasser"), .staffelteilnehmer = 3});
        wk3 = b.addEvent({.name = QStringLiteral(" 10 km Freiwasser")});
        std::vector<Startnummernsatz> starts(1);
        starts[0].Nr.set(QStringLiteral("0"));
        auto start = [&](const QString& nr, int wk, int satz, int leg) {
            Startnummernsatz s{};
            s.Nr.set(nr);
            s.WK = int16_t(wk);
            s.Satz = int16_t(satz);
            s.Staffelpos = int16_t(leg);
            starts.push_back(s);
        };
        for (int i = 0; i < 4; ++i) {
            const int p = b.addSwimmer(club, QStringLiteral("N%1").arg(i), QStringLiteral("V"), QStringLiteral("2000"), 'W');
            m1.push_back(b.addEntry(wk1, p, QStringLiteral("@0000,00")));
            m3.push_back(b.addEntry(wk3, p, QStringLiteral("@0000,00")));
        }
        start(QStringLiteral("10"), wk1, m1[0], 0);
        start(QStringLiteral("9"), wk1, m1[1], 0);
        start(QStringLiteral("12A"), wk1, m1[2], 0);
        start(QStringLiteral("11"), wk1, m1[3], 0);
        const int team = b.addSwimmer(club, QStringLiteral("SV Nord"), QString(), QStringLiteral("2000"), 'W');
        staffel = b.addEntry(wk2, team, QStringLiteral("@0000,00"));
        for (int leg = 1; leg <= 3; ++leg) b.relayMember(wk2, staffel, leg);
        for (int leg = 1; leg <= 3; ++leg) start(QStringLiteral("%1").arg(20 + leg), wk2, staffel, leg);
        start(QStringLiteral("20"), wk2, staffel, 0);
        start(QStringLiteral("17"), wk3, m3[0], 0);
        start(QStringLiteral("18"), wk3, m3[1], 0);
        start(QStringLiteral("19"), wk3, m3[2], 0);
        b.meet().startNrDatei().replaceAll(starts);
        auto nullzeiten = [&](int wk, int e) {
            b.changeEntry(wk, e, [](Meldesatz& s) {
                s.Endzeit.set(QStringLiteral("@0000,00"));
                for (auto& z : s.ZZeit) z.set(QStringLiteral(" 0:00,00"));
            });
        };
        for (int e : m1) nullzeiten(wk1, e);
        for (int e : m3) nullzeiten(wk3, e);
        b.changeEntry(wk1, m1[3], [](Meldesatz& s) { s.Status = 'N'; });
        auto st = b.meet().eventFile<Staffelsatz>(QStringLiteral("Staffel."), wk2);
        for (qint64 i = 1; i < st.count(); ++i) {
            Staffelsatz s = st.read(i);
            s.Zeiten[0].set(QStringLiteral("@0000,00"));
            st.write(i, s);
        }
        b.meet().listeWkFolge = QStringList{QStringLiteral("   1"), QStringLiteral("   2"), QStringLiteral("   3")};
    }
    // A start number whose entry lies beyond the entry file (a file cut short).
    void nummerHinterDerDatei() {
        Startnummernsatz s{};
        s.Nr.set(QStringLiteral("99"));
        s.WK = int16_t(wk3);
        s.Satz = 40;
        b.meet().startNrDatei().append(s);
    }
    Meldesatz satz(int wk, int e) { return b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), wk).read(e); }
    QStringList nummern(const QStringList& zeilen) {
        QStringList n;
        for (const QString& z : zeilen) n << z.section(u'\t', 1, 1);
        return n;
    }
};

} // namespace

TEST(Freiwasser, ListsSortAndSplitByStatus) {
    Freiwasser t;
    const FreiwasserListen l = fuelleFreiwasserListen(t.b.meet(), t.wk1, t.wk1);
    EXPECT_EQ(t.nummern(l.haupt), (QStringList{QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("12A")}));
    ASSERT_EQ(l.sonstige.size(), 1);
    EXPECT_EQ(l.sonstige.at(0), freiwasserZeile(QStringLiteral("11"), QStringLiteral("nicht am Start"), t.wk1, t.m1[3], 0));
    EXPECT_EQ(t.nummern(sortiereStarterliste(l.haupt, 's')),
              (QStringList{QStringLiteral("12A"), QStringLiteral("10"), QStringLiteral("9")}));
    EXPECT_EQ(fuelleFreiwasserListen(t.b.meet(), t.wk3, t.wk3).haupt.size(), 3);
}

// A start number whose entry lies beyond the entry file, or whose relay leg lies
// beyond Staffel., is the file error naming the file, not a number left out of the
// list or shown without its time.
TEST(Freiwasser, RecordsBeyondTheirFileAreTheFileError) {
    struct Fall {
        const char* name;
        std::function<void(Freiwasser&)> kuerze;
        bool staffel;
        const char* datei;
    };
    const Fall faelle[] = {
        {"entry", [](Freiwasser& t) { t.nummerHinterDerDatei(); }, false, "Meldung.003"},
        {"leg",
         [](Freiwasser& t) {
             const auto st = t.b.meet().eventFile<Staffelsatz>(QStringLiteral("Staffel."), t.wk2);
             t.b.changeEntry(t.wk2, t.staffel, [&](Meldesatz& s) { s.StaffelAbNr = uint16_t(st.count() - 1); });
         },
         true, "Staffel.002"},
    };
    for (const Fall& f : faelle) {
        Freiwasser t;
        f.kuerze(t);
        const int wk = f.staffel ? t.wk2 : t.wk3;
        try {
            fuelleFreiwasserListen(t.b.meet(), wk, wk);
            ADD_FAILURE() << f.name << ": no file error";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(QString::fromLatin1(f.datei))) << f.name << " " << e.path().toStdString();
        }
    }
}

TEST(Freiwasser, StartNumbersMatchExactlyAndTheTimeIsWrittenAtOnce) {
    Freiwasser t;
    Meet& meet = t.b.meet();
    QStringList haupt = fuelleFreiwasserListen(meet, t.wk3, t.wk3).haupt;
    EXPECT_FALSE(loeseStartnummer(meet, haupt, QStringLiteral("017")));
    auto s = loeseStartnummer(meet, haupt, QStringLiteral("17"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->zeit, kFreiwasserNullzeit);
    setzeProtokollSperre(meet, t.wk3, 0);
    EXPECT_FALSE(weiseFreiwasserzeitZu(meet, *s, kFreiwasserNullzeit));
    EXPECT_TRUE(t.msgs.anyContains(QStringLiteral("Die Endzeit ist ungültig !")));
    EXPECT_EQ(protokollSperre(meet, t.wk3), 0);
    const auto neu = weiseFreiwasserzeitZu(meet, *s, QStringLiteral(" 1:05:12,34"));
    ASSERT_TRUE(neu);
    EXPECT_EQ(*neu, freiwasserZeile(QStringLiteral("17"), QStringLiteral(" 1:05:12,34"), t.wk3, t.m3[0], 0));
    EXPECT_EQ(t.satz(t.wk3, t.m3[0]).Endzeit.text(), QStringLiteral("A0512,34"));
    EXPECT_EQ(char(t.satz(t.wk3, t.m3[0]).Status), 'A');
    EXPECT_EQ(protokollSperre(meet, t.wk3), 1);
}

TEST(Freiwasser, RelayLegsTeamNumberAndOrderCheck) {
    Freiwasser t;
    Meet& meet = t.b.meet();
    const QStringList haupt = fuelleFreiwasserListen(meet, t.wk2, t.wk2).haupt;
    const auto staffel = meet.eventFile<Staffelsatz>(QStringLiteral("Staffel."), t.wk2);
    const int ab = t.satz(t.wk2, t.staffel).StaffelAbNr;
    const Staffelsatz vorlage = staffel.read(0);
    auto leg = [&](const QString& nr, const QString& zeit) {
        auto s = loeseStartnummer(meet, haupt, nr);
        EXPECT_TRUE(s);
        return weiseFreiwasserzeitZu(meet, *s, zeit);
    };
    ASSERT_TRUE(leg(QStringLiteral("21"), QStringLiteral(" 0:20:00,00")));
    ASSERT_TRUE(leg(QStringLiteral("23"), QStringLiteral(" 1:00:00,00")));
    EXPECT_EQ(char(t.satz(t.wk2, t.staffel).Status), 'A');  // last leg: the team's time
    // Leg 2 below leg 1: refused, the old time stays.
    ASSERT_TRUE(leg(QStringLiteral("22"), QStringLiteral(" 0:10:00,00")));
    EXPECT_TRUE(t.msgs.anyContains(QStringLiteral("nicht streng monoton steigend")));
    EXPECT_EQ(staffel.read(ab + 1).Zeiten[0].text(), QStringLiteral("@0000,00"));
    // The team's own number stands for its last leg.
    auto team = loeseStartnummer(meet, haupt, QStringLiteral("20"));
    ASSERT_TRUE(team);
    EXPECT_EQ(team->leg, 3);
    ASSERT_TRUE(weiseFreiwasserzeitZu(meet, *team, QStringLiteral(" 1:01:00,00")));
    EXPECT_EQ(staffel.read(ab + 2).Zeiten[0].text(), QStringLiteral("A0100,00"));
    EXPECT_EQ(t.satz(t.wk2, t.staffel).Endzeit.text(), QStringLiteral("A0100,00"));
    EXPECT_EQ(staffel.read(0).Zeiten[0].text(), vorlage.Zeiten[0].text());
}

// The order check counts a leg time another station saved after this station
// resolved its start number: leg 1 1:10:00 and then leg 2 1:05:00 is refused.
TEST(Freiwasser, RelayOrderCheckUsesTheLegsAsTheyAreWhenTheTimeIsWritten) {
    Freiwasser t;
    Meet& meet = t.b.meet();
    const QStringList haupt = fuelleFreiwasserListen(meet, t.wk2, t.wk2).haupt;
    const auto staffel = meet.eventFile<Staffelsatz>(QStringLiteral("Staffel."), t.wk2);
    const int ab = t.satz(t.wk2, t.staffel).StaffelAbNr;
    auto zweites = loeseStartnummer(meet, haupt, QStringLiteral("22"));
    ASSERT_TRUE(zweites);
    auto erstes = loeseStartnummer(meet, haupt, QStringLiteral("21"));  // the other station
    ASSERT_TRUE(erstes);
    ASSERT_TRUE(weiseFreiwasserzeitZu(meet, *erstes, QStringLiteral(" 1:10:00,00")));
    t.msgs.shown.clear();
    EXPECT_FALSE(weiseFreiwasserzeitZu(meet, *zweites, QStringLiteral(" 1:05:00,00")));
    EXPECT_TRUE(t.msgs.anyContains(QStringLiteral("nicht streng monoton steigend")));
    EXPECT_EQ(staffel.read(ab + 1).Zeiten[0].text(), QStringLiteral("@0000,00"));
    EXPECT_EQ(staffel.read(ab).Zeiten[0].text(), QStringLiteral("A1000,00"));
}

TEST(Freiwasser, CsvFieldsEventsAndTimes) {
    EXPECT_EQ(LiesCsvFeld(2, QStringLiteral("a;\" b \";c")), QStringLiteral("b"));
    EXPECT_EQ(LiesCsvFeld(5, QStringLiteral("a;b;c")), QStringLiteral("c"));
    EXPECT_EQ(LiesCsvFeld(0, QStringLiteral("a;b")), QStringLiteral("a"));
    for (const QString& f : {QStringLiteral("3~B"), QStringLiteral("3_x"), QStringLiteral("\"3\""), QStringLiteral(" 3 ")})
        EXPECT_EQ(bereinigeWkFeld(f), QStringLiteral("   3")) << f.toStdString();
    EXPECT_EQ(bereiteImportzeitVor(QStringLiteral("1:05:12.34")), QStringLiteral(" 1:05:12,34"));
    EXPECT_EQ(bereiteImportzeitVor(QStringLiteral("01:05:12,34")), QStringLiteral("01:05:12,34"));
    for (const QString& f : {QStringLiteral("65:12,34"), QStringLiteral("3912,34"), QStringLiteral("1:65:12,34"), QString()})
        EXPECT_FALSE(bereiteImportzeitVor(f)) << f.toStdString();
}

TEST(Freiwasser, ImportAssignsLineByLineAndRejectsBadTimes) {
    Freiwasser t;
    Meet& meet = t.b.meet();
    QStringList haupt = fuelleFreiwasserListen(meet, t.wk3, t.wk3).haupt;
    FreiwasserImport opt;
    opt.vonPos = 2;
    opt.bisPos = 2;
    // The two bad lines are shown together in one question before anything is written.
    t.msgs.answer(mrJa);
    const int n = importiereFreiwasserzeiten(meet, QStringLiteral(WELLAR_TIMES_TESTDATA "/freiwasser.txt"), opt, haupt);
    EXPECT_EQ(n, 3);
    ASSERT_GE(t.msgs.shown.size(), 1u);
    EXPECT_TRUE(t.msgs.shown[0].text.startsWith(QStringLiteral("2 Zeilen der Datei können nicht verarbeitet werden:")));
    EXPECT_TRUE(t.msgs.shown.back().text.contains(QStringLiteral("Es wurden 3 Endzeiten übernommen.")));
    EXPECT_EQ(t.satz(t.wk3, t.m3[0]).Endzeit.text(), QStringLiteral("A0512,34"));
    EXPECT_EQ(t.satz(t.wk3, t.m3[1]).Endzeit.text(), QStringLiteral("A0203,05"));  // the second line wins
    EXPECT_EQ(char(t.satz(t.wk3, t.m3[2]).Status), ' ');                          // bad time: nothing written
    EXPECT_TRUE(t.msgs.shown[0].text.contains(QStringLiteral("Zeile 7, Start-Nr. 19:")));
    EXPECT_TRUE(t.msgs.shown[0].text.contains(QStringLiteral("Zeile 6, Start-Nr. 017:")));
    EXPECT_FALSE(t.msgs.anyContains(QStringLiteral("Start-Nr. 99")));  // event 1 is not chosen
    EXPECT_EQ(haupt.filter(QStringLiteral("1:05:12,34")).size(), 1);
}

// A wrongly chosen time column: one message for all lines, with the first few
// named, and nothing written; "Nein" to the remaining lines writes nothing either.
TEST(Freiwasser, ImportMitVielenFehlernSchreibtNichts) {
    Freiwasser t;
    Meet& meet = t.b.meet();
    const QString pfad = t.b.meetFolder() + QStringLiteral("spalten.txt");
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray inhalt = "WK;Startnummer;Zielzeit\r\n";
    for (int i = 0; i < 200; ++i) inhalt += "3;17;Platz " + QByteArray::number(i) + "\r\n";
    inhalt += "3;18;1:02:03,04\r\n";
    f.write(inhalt);
    f.close();
    QStringList haupt = fuelleFreiwasserListen(meet, t.wk3, t.wk3).haupt;
    const QStringList vorher = haupt;
    EXPECT_EQ(importiereFreiwasserzeiten(meet, pfad, {.vonPos = 2, .bisPos = 2}, haupt), 0);
    ASSERT_EQ(t.msgs.shown.size(), 1u);
    EXPECT_TRUE(t.msgs.shown[0].text.contains(QStringLiteral("... und 190 weitere Zeilen")));
    EXPECT_TRUE(t.msgs.shown[0].text.contains(QStringLiteral("Es wurden keine Endzeiten übernommen.")));
    EXPECT_EQ(haupt, vorher);
    EXPECT_EQ(char(t.satz(t.wk3, t.m3[1]).Status), ' ');

    t.msgs.shown.clear();
    t.msgs.answer(mrNein);
    EXPECT_EQ(importiereFreiwasserzeiten(meet, QStringLiteral(WELLAR_TIMES_TESTDATA "/freiwasser.txt"),
                                         {.vonPos = 2, .bisPos = 2}, haupt),
              0);
    EXPECT_EQ(t.msgs.shown.size(), 1u);
    EXPECT_EQ(char(t.satz(t.wk3, t.m3[0]).Status), ' ');
}

// A line whose event number names no event of the meet is no line of another import:
// its time would go nowhere, so it is named like a line that cannot be read.
TEST(Freiwasser, ImportNenntZeilenEinesUnbekanntenWettkampfs) {
    struct Fall {
        QByteArray zeilen;
        int antwort;
        int geschrieben;
        const char* schluss;
    };
    for (const Fall& f : {Fall{"12;17;1:05:12.34\r\n", mrJa, 0, "Es wurden keine Endzeiten übernommen."},
                          Fall{"3;17;1:05:12.34\r\n3;18;1:02:03,04\r\n12;19;1:03:00,00\r\n", mrJa, 2,
                               "Sollen die übrigen 2 Endzeiten übernommen werden ?"}}) {
        Freiwasser t;
        const QString pfad = t.b.meetFolder() + QStringLiteral("fremd.txt");
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write("WK;Startnummer;Zielzeit\r\n" + f.zeilen);
        datei.close();
        QStringList haupt = fuelleFreiwasserListen(t.b.meet(), t.wk3, t.wk3).haupt;
        t.msgs.answer(f.antwort);
        EXPECT_EQ(importiereFreiwasserzeiten(t.b.meet(), pfad, {.vonPos = 2, .bisPos = 2}, haupt), f.geschrieben);
        ASSERT_FALSE(t.msgs.shown.empty());
        EXPECT_TRUE(t.msgs.shown[0].text.contains(QStringLiteral("Wk-Nr. \"12\" gibt es in dieser Veranstaltung nicht")));
        EXPECT_TRUE(t.msgs.shown[0].text.contains(QString::fromUtf8(f.schluss)));
    }
}

TEST(Freiwasser, HeaderOnlyChangesNothing) {
    Freiwasser t;
    const QString pfad = t.b.meetFolder() + QStringLiteral("kopf.txt");
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("WK;Nr;Zeit\r\n");
    f.close();
    QStringList haupt = fuelleFreiwasserListen(t.b.meet(), t.wk3, t.wk3).haupt;
    const QStringList vorher = haupt;
    EXPECT_EQ(importiereFreiwasserzeiten(t.b.meet(), pfad, {.vonPos = 2, .bisPos = 2}, haupt), 0);
    EXPECT_EQ(haupt, vorher);
    EXPECT_TRUE(t.msgs.shown.empty());
}

TEST(Freiwasser, PruneDropsStartNumbersWithoutEntry) {
    Freiwasser t;
    Meet& meet = t.b.meet();
    t.b.changeEntry(t.wk1, t.m1[1], [](Meldesatz& s) { s.Name = 0; });
    t.nummerHinterDerDatei();
    const qint64 vorher = meet.startNrDatei().count();
    PruneStartNumberFile(meet);
    const auto nachher = meet.startNrDatei().readAll();
    EXPECT_EQ(qint64(nachher.size()), vorher - 2);
    for (const auto& s : nachher) {
        EXPECT_NE(s.Nr.text(), QStringLiteral("9"));
        EXPECT_NE(s.Nr.text(), QStringLiteral("99"));
    }
    EXPECT_EQ(nachher[0].Nr.text(), QStringLiteral("0"));
    // Not an open-water meet: untouched.
    t.b.freiwasser(false);
    t.b.changeEntry(t.wk1, t.m1[0], [](Meldesatz& s) { s.Name = 0; });
    PruneStartNumberFile(meet);
    EXPECT_EQ(meet.startNrDatei().count(), qint64(nachher.size()));
}

// Start numbers pruned on one station while others give numbers: every given number
// stays.
TEST(Freiwasser, NumbersGivenWhileThePruneRunsStay) {
    Freiwasser t;
    Meet& meet = t.b.meet();
    t.b.changeEntry(t.wk1, t.m1[1], [](Meldesatz& s) { s.Name = 0; });
    constexpr int kJe = 15;
    const auto codes = inKindprozessen(4, [&](int station) {
        for (int j = 0; j < kJe; ++j) {
            Startnummernsatz s{};
            s.Nr.set(QStringLiteral("S%1-%2").arg(station).arg(j));
            s.WK = int16_t(t.wk1);
            s.Satz = int16_t(station == 0 ? t.m1[1] : t.m1[0]);
            meet.startNrDatei().append(s);
            if (station == 0) PruneStartNumberFile(meet);
        }
        return 0;
    });
    EXPECT_EQ(codes, std::vector<int>(4, 0));
    int gegeben = 0;
    for (const auto& s : meet.startNrDatei().readAll()) {
        EXPECT_FALSE(s.Nr.text().startsWith(QStringLiteral("S0-")));
        if (s.Nr.text().startsWith(u'S')) ++gegeben;
    }
    EXPECT_EQ(gegeben, 3 * kJe);
}

// Another station saves into the entry between resolving the start number and
// assigning its time: what it saved in other fields stays beside the time; a status
// or time it set, or another swimmer in the place, is not overwritten, and the user
// reads which start number and time were not saved.
TEST(Freiwasser, TheTimeGoesOnlyOverTheEntryAsResolved) {
    const std::vector<Fremdaenderung> faelle = {
        {"proof and fee waiver", nachweisUndMeldegeldfrei, false},
        {"disqualified meanwhile", disqualifiziert, true},
        {"another swimmer in the place", andererSchwimmer, true},
    };
    for (const Fremdaenderung& f : faelle) {
        SCOPED_TRACE(f.name);
        Freiwasser t;
        Meet& meet = t.b.meet();
        const QStringList haupt = fuelleFreiwasserListen(meet, t.wk3, t.wk3).haupt;
        auto s = loeseStartnummer(meet, haupt, QStringLiteral("17"));
        ASSERT_TRUE(s);
        const auto datei = meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), t.wk3);
        Meldesatz anders = datei.read(t.m3[0]);
        f.andererPlatz(anders);
        datei.write(t.m3[0], anders);
        t.msgs.shown.clear();
        const auto neu = weiseFreiwasserzeitZu(meet, *s, QStringLiteral(" 1:05:12,34"));
        const Meldesatz jetzt = datei.read(t.m3[0]);
        if (f.abgewiesen) {
            EXPECT_FALSE(neu);
            EXPECT_EQ(recordBytes(jetzt), recordBytes(anders));
            EXPECT_TRUE(t.msgs.anyContains(test::kopfSatzInzwischenGeaendert() + QStringLiteral("Start-Nr. 17:    1:05:12,34")));
            continue;
        }
        EXPECT_TRUE(neu);
        EXPECT_EQ(jetzt.Endzeit.text(), QStringLiteral("A0512,34"));
        EXPECT_EQ(char(jetzt.Status), 'A');
        EXPECT_EQ(int(jetzt.Wertung[0].Nachweis), 1);
        EXPECT_TRUE(bool(jetzt.keinMeldegeld));
        EXPECT_TRUE(t.msgs.shown.empty());
    }
}

// Another station saves into the relay entry or its last leg between resolving the
// leg's start number and assigning its time: a swimmer it changed or a fee waiver stays
// beside the time; a status it gave the team or a time it gave the leg refuses the
// time, and then neither the leg nor the team's final time is written.
TEST(Freiwasser, ALegTimeGoesInWithTheTeamTimeOrNotAtAll) {
    struct Fall {
        const char* name;
        std::function<void(Meldesatz&, Staffelsatz&)> andererPlatz;
        bool abgewiesen;
    };
    const std::vector<Fall> faelle = {
        {"fee waiver", [](Meldesatz& m, Staffelsatz&) { nachweisUndMeldegeldfrei(m); }, false},
        {"swimmer of the leg changed", [](Meldesatz&, Staffelsatz& s) { s.Name = 1; }, false},
        {"team disqualified meanwhile", [](Meldesatz& m, Staffelsatz&) { disqualifiziert(m); }, true},
        {"the leg's time typed meanwhile", [](Meldesatz&, Staffelsatz& s) { s.Zeiten[0].set(QStringLiteral("A0200,00")); },
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Freiwasser t;
        Meet& meet = t.b.meet();
        const QStringList haupt = fuelleFreiwasserListen(meet, t.wk2, t.wk2).haupt;
        auto s = loeseStartnummer(meet, haupt, QStringLiteral("23"));
        ASSERT_TRUE(s);
        const auto meldungen = meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), t.wk2);
        const auto staffel = meet.eventFile<Staffelsatz>(QStringLiteral("Staffel."), t.wk2);
        Meldesatz m = meldungen.read(t.staffel);
        const qint64 nr = qint64(m.StaffelAbNr) + 2;
        Staffelsatz b = staffel.read(nr);
        f.andererPlatz(m, b);
        meldungen.write(t.staffel, m);
        staffel.write(nr, b);
        t.msgs.shown.clear();
        const auto neu = weiseFreiwasserzeitZu(meet, *s, QStringLiteral(" 1:05:12,34"));
        if (f.abgewiesen) {
            EXPECT_FALSE(neu);
            EXPECT_EQ(recordBytes(meldungen.read(t.staffel)), recordBytes(m));
            EXPECT_EQ(recordBytes(staffel.read(nr)), recordBytes(b));
            EXPECT_TRUE(t.msgs.anyContains(test::kopfSatzInzwischenGeaendert() + QStringLiteral("Start-Nr. 23:    1:05:12,34")));
            continue;
        }
        EXPECT_TRUE(neu);
        EXPECT_EQ(staffel.read(nr).Zeiten[0].text(), QStringLiteral("A0512,34"));
        EXPECT_EQ(int(staffel.read(nr).Name), int(b.Name));
        EXPECT_EQ(meldungen.read(t.staffel).Endzeit.text(), QStringLiteral("A0512,34"));
        EXPECT_EQ(bool(meldungen.read(t.staffel).keinMeldegeld), bool(m.keinMeldegeld));
        EXPECT_TRUE(t.msgs.shown.empty());
    }
}
