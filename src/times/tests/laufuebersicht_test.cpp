#include "times/laufuebersicht.h"
#include "times/zeiteingabe.h"

#include "eintraege.h"
#include "heats/startliste.h"
#include "fremdaenderungen.h"
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"
#include "staffelbeine.h"
#include "wktitel.h"
#include "warten.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <functional>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

QString temp(Meet& m) { return m.diskPath(QStringLiteral("TEMP")); }
bool inTemp(Meet& m, const QString& name) { return QFile::exists(temp(m) + QLatin1Char('/') + name); }

// A women's 100 m event of 8 lanes: heat 1 full, heat 2 with lanes 3 and 4.
struct LaufMeet {
    MeetBuilder b;
    ScriptedMessages msgs;
    int club = 0, wk = 0, neu = 0;
    std::vector<int> personen, meldungen;

    void baue() {
        club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        EventSpec e;
        e.bahnen = 8;
        e.zwischenzeiten = 2;
        wk = b.addEvent(e);
        for (int i = 0; i < 10; ++i) {
            personen.push_back(b.addSwimmer(club, QStringLiteral("Name%1").arg(i), QStringLiteral("Vor%1").arg(i),
                                            QStringLiteral("2010"), 'W'));
            meldungen.push_back(b.addEntry(wk, personen.back(), QStringLiteral(" 1:10,00")));
        }
        for (int l = 1; l <= 8; ++l) b.setLane(wk, 1, l, meldungen[size_t(l - 1)]);
        b.setLane(wk, 2, 3, meldungen[8]);
        b.setLane(wk, 2, 4, meldungen[9]);
        b.setLane(wk, 2, 8, 0);
        setzeGrenzen(QStringLiteral(" 0:10,00"), QStringLiteral("59:59,98"));
    }
    void setzeGrenzen(const QString& min, const QString& max) {
        auto f = b.meet().wkTitelDatei();
        WkTitelSatz w = f.read(wk);
        w.minimalZeit.set(min);
        w.maximalZeit.set(max);
        f.write(wk, w);
    }
    Meldesatz meldung(int e) { return b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), wk).read(e); }
    // A swimmer without entry; the entry list and the protocol list every entry.
    void mitListen() {
        neu = b.addSwimmer(club, QStringLiteral("Neu"), QStringLiteral("Nina"), QStringLiteral("2010"), 'W');
        Meet& m = b.meet();
        std::vector<IndexSatz> liste{IndexSatz(uint16_t(0))};
        for (int e : meldungen) liste.push_back(IndexSatz(uint16_t(e)));
        m.eventFile<IndexSatz>(QStringLiteral("Meldlist."), wk).replaceAll(liste);
        m.eventFile<IndexSatz>(QStringLiteral("Protokol."), wk).replaceAll(liste);
        setzeProtokollSperre(m, wk, 0);
    }
};

// A 4x50 m relay event of 8 lanes: one team in lane 3 of heat 1, whose legs it has.
struct StaffelLaufMeet {
    MeetBuilder b;
    ScriptedMessages msgs;
    int club = 0, wk = 0, team = 0, entry = 0;
    StaffelLaufMeet() {
        club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        EventSpec e;
        e.name = QStringLiteral(" 4x50 m Freistil");
        e.bahnen = 8;
        e.staffelteilnehmer = 4;
        wk = b.addEvent(e);
        team = b.addSwimmer(club, QStringLiteral("SV Nord 1"), QString(), QStringLiteral("2010"), 'S');
        entry = b.addEntry(wk, team);
        b.setLane(wk, 1, 3, entry);
        b.setLane(wk, 1, 8, 0);
    }
};

class Lauf : public ::testing::Test, public LaufMeet {
protected:
    void SetUp() override { baue(); }
};

} // namespace

// ---------------------------------------------------------------- heat lock

namespace {

struct Wettlauf {
    int wkA, posA;
    const char* artA;
    int wkB, posB;
    const char* artB;
    bool beideMoeglich;   // different heats of one kind: both may hold their lock
};

} // namespace

TEST(Laufsperre, RacingWorkstationsNeverBothWin) {
    MeetBuilder b;
    const QString ordner = b.meetFolder();
    const Wettlauf faelle[] = {
        {1, 1, "L", 1, 1, "L", false},  // one heat
        {1, 1, "L", 1, 1, "B", false},  // heat against lane mode of the event
        {1, 2, "B", 1, 3, "L", false},
        {1, 1, "L", 2, 1, "B", true},   // other event: no conflict
    };
    for (const Wettlauf& f : faelle) {
        for (int runde = 0; runde < 3; ++runde) {
            const QString stop = ordner + QStringLiteral("stop.%1").arg(runde);
            QFile::remove(ordner + QStringLiteral("start.%1").arg(runde));
            QFile::remove(stop);
            const QString startDatei = ordner + QStringLiteral("start.%1").arg(runde);
            QProcess a, c;
            a.start(QStringLiteral(LAUFSPERRE_PROBE), {ordner, QString::number(f.wkA), QString::number(f.posA),
                                                     QString::fromLatin1(f.artA), startDatei, stop});
            c.start(QStringLiteral(LAUFSPERRE_PROBE), {ordner, QString::number(f.wkB), QString::number(f.posB),
                                                     QString::fromLatin1(f.artB), startDatei, stop});
            ASSERT_TRUE(a.waitForReadyRead(wellar::test::kWartefristMs));
            ASSERT_TRUE(c.waitForReadyRead(wellar::test::kWartefristMs));
            a.readLine();
            c.readLine();
            QFile s(startDatei);
            ASSERT_TRUE(s.open(QIODevice::WriteOnly));
            s.close();
            ASSERT_TRUE(a.waitForReadyRead(wellar::test::kWartefristMs));
            ASSERT_TRUE(c.waitForReadyRead(wellar::test::kWartefristMs));
            const bool gewonnenA = a.readLine().trimmed() == "1";
            const bool gewonnenC = c.readLine().trimmed() == "1";
            if (f.beideMoeglich) {
                EXPECT_TRUE(gewonnenA && gewonnenC);
            } else {
                EXPECT_NE(gewonnenA, gewonnenC) << f.artA << f.posA << " gegen " << f.artB << f.posB;
                // The loser left the winner's file in place.
                const QString gewinner = gewonnenA ? uebersichtsname(f.wkA, f.posA, *f.artA == 'B')
                                                   : uebersichtsname(f.wkB, f.posB, *f.artB == 'B');
                EXPECT_TRUE(QFile::exists(ordner + QStringLiteral("TEMP/") + gewinner + QStringLiteral(".STF")));
                EXPECT_EQ(QDir(ordner + QStringLiteral("TEMP")).entryList({QStringLiteral("*.STF")}, QDir::Files).size(), 1);
            }
            QFile st(stop);
            ASSERT_TRUE(st.open(QIODevice::WriteOnly));
            st.close();
            ASSERT_TRUE(wellar::test::wartetAufEnde(a));
            ASSERT_TRUE(wellar::test::wartetAufEnde(c));
            EXPECT_EQ(a.exitCode(), 0);
            EXPECT_EQ(c.exitCode(), 0);
            EXPECT_TRUE(QDir(ordner + QStringLiteral("TEMP")).entryList({QStringLiteral("*.STF")}, QDir::Files).isEmpty());
            QFile::remove(startDatei);
            QFile::remove(stop);
        }
    }
}

TEST_F(Lauf, LockOfTheOtherKindRefusesAndTheGuardErasesOnlyItsOwnFiles) {
    Meet& m = b.meet();
    {
        Laufsperre bahn(m);
        ASSERT_TRUE(bahn.nimmUebersicht(wk, 4, true));
        EXPECT_TRUE(inTemp(m, QStringLiteral("W001B004.STF")));
        Laufsperre lauf(m);
        EXPECT_FALSE(lauf.nimmUebersicht(wk, 1, false));
        // The entry correction of the hub takes heat locks too.
        EXPECT_FALSE(lauf.nimmLauf(wk, 2));
        EXPECT_TRUE(lauf.nimmUebersicht(wk + 1, 1, false));
        EXPECT_TRUE(Laufsperre::uebersichtBelegt(m, wk, 3, false));
        EXPECT_FALSE(Laufsperre::uebersichtBelegt(m, wk, 3, true));
    }
    EXPECT_FALSE(inTemp(m, QStringLiteral("W001B004.STF")));

    // A lock written by another workstation in another spelling; refused, and the
    // object lets the foreign file alone.
    QFile fremd(temp(m) + QStringLiteral("/w001l002.stf"));
    ASSERT_TRUE(fremd.open(QIODevice::WriteOnly));
    fremd.close();
    {
        Laufuebersicht lu(m, false);
        lu.ladeWettkampf(wk);
        EXPECT_FALSE(lu.ladeLauf(2));
        EXPECT_TRUE(lu.gesperrt(wk, 2));
        ASSERT_TRUE(lu.ladeLauf(1));
        QFile opt(lu.arbeitsdatei(QStringLiteral("OPT")));
        ASSERT_TRUE(opt.open(QIODevice::WriteOnly));
        opt.close();
        EXPECT_FALSE(lu.gesperrt(wk, 1)); // the own heat is free for us
    }
    EXPECT_FALSE(inTemp(m, QStringLiteral("W001L001.STF")));
    EXPECT_FALSE(inTemp(m, QStringLiteral("W001L001.OPT")));
    EXPECT_TRUE(inTemp(m, QStringLiteral("w001l002.stf")));
}

// ---------------------------------------------------------------- loading

TEST_F(Lauf, LoadingAHeatShowsItsLanesAndFinishOrder) {
    Meet& m = b.meet();
    b.setResult(wk, meldungen[3], 'A', QStringLiteral(" 1:01,00"), {QStringLiteral(" 0:30,00")});
    b.setResult(wk, meldungen[2], 'A', QStringLiteral(" 1:02,00"));
    b.setResult(wk, meldungen[4], 'A', QStringLiteral(" 1:02,00"));
    b.setResult(wk, meldungen[5], 'D', QStringLiteral(" 1:03,00"));
    b.setResult(wk, meldungen[6], 'N');
    // A final time never typed is stored blank.
    Meldesatz roh = meldung(meldungen[7]);
    roh.Endzeit.set(QStringLiteral("  :  ,  "));
    b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), wk).write(meldungen[7], roh);

    Laufuebersicht lu(m, false);
    lu.ladeWettkampf(wk);
    EXPECT_EQ(lu.laufItems(), (QStringList{QStringLiteral("  1"), QStringLiteral("  2")}));
    EXPECT_EQ(lu.kopf().laeufe, QStringLiteral("2 Läufe"));
    EXPECT_EQ(lu.kopf().jahrgaenge, QStringLiteral("alle Jahrgänge"));
    EXPECT_EQ(lu.kopf().geschlecht, QStringLiteral("weiblich"));
    ASSERT_TRUE(lu.ladeLauf(1));
    EXPECT_EQ(lu.arbeitsname(), QStringLiteral("W001L001"));
    ASSERT_EQ(lu.zeilenZahl(), 8);
    EXPECT_EQ(lu.zeilenText(3), QStringLiteral("\t4:\tName3\tVor3\t2010\tSV Nord\t 1:01,00"));
    EXPECT_EQ(lu.zeilenText(0), QStringLiteral("\t1:\tName0\tVor0\t2010\tSV Nord\t????????"));
    EXPECT_EQ(lu.zeilenText(5), QStringLiteral("\t6:\tName5\tVor5\t2010\tSV Nord\t 1:03,00 disqu."));
    EXPECT_EQ(lu.zeilenText(6), QStringLiteral("\t7:\tName6\tVor6\t2010\tSV Nord\tnicht am Start"));
    EXPECT_EQ(lu.angaben()[7].Endzeit.text(), kLeereZeit);
    EXPECT_EQ(lu.angaben()[3].ZZeit[0].text(), QStringLiteral(" 0:30,00"));
    EXPECT_EQ(lu.angaben()[3].SatzNr, meldungen[3]);
    EXPECT_EQ(lu.einlauf(), QStringLiteral("4   3/5   6   "));
    // Individual event: the lock file holds record 0 only.
    EXPECT_EQ(RecordFile<Staffelsatz>(lu.arbeitsdatei(QStringLiteral("STF"))).count(), 1);

    ASSERT_TRUE(lu.ladeLauf(2));
    EXPECT_FALSE(inTemp(m, QStringLiteral("W001L001.STF")));
    EXPECT_EQ(lu.zeilenText(0), QStringLiteral("\t1:\t\t\t\t\t"));
    EXPECT_EQ(lu.zeilenText(2), QStringLiteral("\t3:\tName8\tVor8\t2010\tSV Nord\t????????"));
    EXPECT_EQ(uint8_t(char(lu.angaben()[0].Status)), 31);
}

// A swimmer withdrawn from the whole meet after she swam: the row rebuilt for her lane
// keeps her result; a lane of hers without a result becomes "withdrawn".
TEST_F(Lauf, AWithdrawnSwimmersResultStaysWhenHerRowIsRebuilt) {
    Meet& m = b.meet();
    b.setResult(wk, meldungen[3], 'A', QStringLiteral(" 1:01,00"));
    b.setResult(wk, meldungen[5], 'D', QStringLiteral(" 1:03,00"));
    for (int i : {0, 3, 5}) {
        Namensatz n = m.namenDatei().read(personen[size_t(i)]);
        n.Abmeldung = true;
        m.namenDatei().write(personen[size_t(i)], n);
    }
    Laufuebersicht lu(m, false);
    lu.ladeWettkampf(wk);
    ASSERT_TRUE(lu.ladeLauf(1));
    EXPECT_EQ(lu.zeilenText(3, true), QStringLiteral("\t4:\tName3\tVor3\t2010\tSV Nord\t 1:01,00"));
    EXPECT_EQ(char(lu.angaben()[3].Status), 'A');
    lu.zeilenText(5, true);
    EXPECT_EQ(char(lu.angaben()[5].Status), 'D');
    lu.zeilenText(0, true);
    EXPECT_EQ(char(lu.angaben()[0].Status), 'Z');
}

TEST_F(Lauf, LaneModeDoubleOccupancyLettersAndLanesFromZero) {
    Meet& m = b.meet();
    // Lane mode: one row per heat of lane 4; A/B finals name the last heats by letters.
    RecordFile<IndexSatz> erg = m.eventFile<IndexSatz>(QStringLiteral("Meldeerg."), wk);
    erg.write(0, IndexSatz(uint16_t(1)));
    {
        Laufuebersicht lu(m, true);
        lu.ladeWettkampf(wk);
        ASSERT_EQ(lu.laufItems().size(), 8);
        EXPECT_EQ(lu.laufItems()[0], QStringLiteral(" 1"));
        ASSERT_TRUE(lu.ladeLauf(4));
        EXPECT_EQ(lu.arbeitsname(), QStringLiteral("W001B004"));
        ASSERT_EQ(lu.zeilenZahl(), 2);
        EXPECT_EQ(lu.label(0), QStringLiteral("  B"));
        EXPECT_EQ(lu.label(1), QStringLiteral("  A"));
        EXPECT_EQ(lu.angaben()[1].SatzNr, meldungen[9]);
        EXPECT_EQ(lu.einlauf(), QString());
    }
    erg.write(0, IndexSatz(uint16_t(0)));

    // Double occupancy: 16 rows 1a..8b, lanes shown from 0.
    auto f = m.wkTitelDatei();
    WkTitelSatz w = f.read(wk);
    w.Doppelbelegung = true;
    f.write(wk, w);
    m.puffer().titel.BahnenAbNull = true;
    Laufuebersicht lu(m, false);
    lu.ladeWettkampf(wk);
    ASSERT_EQ(lu.laufItems().size(), 1);
    ASSERT_TRUE(lu.ladeLauf(1));
    ASSERT_EQ(lu.zeilenZahl(), 16);
    EXPECT_EQ(lu.label(0), QStringLiteral("0a"));
    EXPECT_EQ(lu.label(1), QStringLiteral("0b"));
    EXPECT_EQ(lu.label(15), QStringLiteral("7b"));
    EXPECT_EQ(lu.angaben()[10].SatzNr, meldungen[8]); // record 11 of the start list
    Laufuebersicht lb(m, true);
    lb.ladeWettkampf(wk);
    EXPECT_EQ(lb.laufItems().mid(0, 3), (QStringList{QStringLiteral(" 0a"), QStringLiteral(" 0b"), QStringLiteral(" 1a")}));
}

TEST(Staffel, LockFileHoldsTheLegsOfEveryRow) {
    StaffelLaufMeet t;
    MeetBuilder& b = t.b;
    const int wk = t.wk, team = t.team, entry = t.entry;
    Meet& m = b.meet();
    const int erstes = b.relayMember(wk, entry, 1, team);
    Laufuebersicht lu(m, false);
    lu.ladeWettkampf(wk);
    ASSERT_TRUE(lu.ladeLauf(1));
    const auto stf = RecordFile<Staffelsatz>(lu.arbeitsdatei(QStringLiteral("STF"))).readAll();
    ASSERT_EQ(stf.size(), 33u);
    const Staffelsatz vorlage = m.staffelDatei().read(0);
    EXPECT_EQ(recordBytes(stf[1]), recordBytes(vorlage));      // empty lane 1
    EXPECT_EQ(recordBytes(stf[9]), recordBytes(m.staffelDatei().read(erstes)));  // row 3, leg 1
    EXPECT_EQ(stf[9].Name, team);
}

// A lane whose entry lies beyond Meldung.NNN, or whose relay legs reach beyond
// Staffel.NNN, is the file error naming the file: the heat never shows it as an
// empty place or with blank legs that a save would then write.
TEST(Staffel, RecordsBeyondTheirFileAreTheFileError) {
    struct Fall {
        const char* name;
        bool eintrag;  // the lane's entry beyond Meldung., else its legs beyond Staffel.
        const char* datei;
    };
    for (const Fall& f : {Fall{"entry", true, "Meldung.001"}, Fall{"legs", false, "Staffel.001"}}) {
        MeetBuilder b;
        ScriptedMessages msgs;
        const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        const int wk = b.addEvent({.name = QStringLiteral(" 4x50 m Freistil"), .bahnen = 8, .staffelteilnehmer = 4});
        const int team = b.addSwimmer(club, QStringLiteral("SV Nord 1"), QString(), QStringLiteral("2010"), 'S');
        const int entry = b.addEntry(wk, team);
        b.setLane(wk, 1, 3, entry);
        b.setLane(wk, 1, 8, 0);
        Meet& m = b.meet();
        const qint64 saetze = f.eintrag ? m.eventFile<Meldesatz>(QStringLiteral("Meldung."), wk).count()
                                        : m.eventFile<Staffelsatz>(QStringLiteral("Staffel."), wk).count();
        if (f.eintrag) b.setLane(wk, 1, 4, int(saetze) + 3);
        else b.changeEntry(wk, entry, [&](Meldesatz& s) { s.StaffelAbNr = uint16_t(saetze - 1); });
        Laufuebersicht lu(m, false);
        lu.ladeWettkampf(wk);
        try {
            lu.ladeLauf(1);
            ADD_FAILURE() << f.name << ": no file error";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(QString::fromLatin1(f.datei))) << f.name << ": " << e.path().toStdString();
        }
    }
}

// ---------------------------------------------------------------- finish order

TEST(Einlauf, OrderOfFinalTimesAndMarks) {
    struct Fall {
        std::vector<EinlaufZeile> zeilen;
        QString text;
    };
    auto z = [](const char* l, char st, const char* t, int ze = 0) {
        return EinlaufZeile{QString::fromLatin1(l), st, QString::fromLatin1(t), ze};
    };
    const Fall faelle[] = {
        {{z("3", 'A', " 1:02,00"), z("4", 'A', " 1:01,00"), z("5", 'A', " 1:02,00"), z("6", 'A', " 1:03,00")},
         QStringLiteral("4   3/5   6   ")},
        {{z("3", 'A', " 1:02,00", 2), z("5", 'A', " 1:02,00", 1)}, QStringLiteral("5   3   ")},
        {{z("1", ' ', " 1:00,00"), z("2", 'N', " 1:00,00"), z("3", 'k', " 1:05,00"), z("4", 'D', " 0:59,00"),
          z("5", 'A', " 0:00,00")},
         QStringLiteral("4   3   ")},
        {{}, QString()},
    };
    for (const Fall& f : faelle) EXPECT_EQ(einlaufText(f.zeilen), f.text);
}

// ---------------------------------------------------------------- time input

TEST(Zeiteingabe, DigitsBecomeTimeTexts) {
    struct Fall {
        Laufzeitfeld feld;
        QString eingabe;
        Feldausgang ausgang;
        QString text;
        int meldungen;
    };
    Laufzeitfeld erstes;
    erstes.mitStorno = true;
    Laufzeitfeld folge;
    folge.basis = QStringLiteral(" 1:00,00");
    Laufzeitfeld ende;
    ende.basis = QStringLiteral(" 2:10,00");
    Laufzeitfeld lang;
    lang.basis = QStringLiteral("99:00,00");
    Laufzeitfeld dezimal;
    dezimal.dezimal = true;
    const Fall faelle[] = {
        {erstes, QStringLiteral("12345"), Feldausgang::Gueltig, QStringLiteral(" 1:23,45"), 0},
        {erstes, QStringLiteral("102345"), Feldausgang::Gueltig, QStringLiteral("10:23,45"), 0},
        {erstes, QStringLiteral("012345"), Feldausgang::Gueltig, QStringLiteral(" 1:23,45"), 1},
        {erstes, QStringLiteral("16000"), Feldausgang::Ungueltig, QString(), 1},
        {erstes, QStringLiteral("-"), Feldausgang::Zurueck, QString(), 0},
        {folge, QStringLiteral("03512+"), Feldausgang::Gueltig, QStringLiteral(" 1:35,12"), 0},
        {folge, QStringLiteral("03512-"), Feldausgang::Gueltig, QStringLiteral(" 0:35,12"), 0},
        {ende, QStringLiteral("04533+"), Feldausgang::Gueltig, QStringLiteral(" 2:55,33"), 0},
        // A lap sum of 100 minutes does not fit the field.
        {lang, QStringLiteral("10000+"), Feldausgang::Ungueltig, QString(), 1},
        {dezimal, QStringLiteral("6523"), Feldausgang::Gueltig, QStringLiteral("   65,23"), 0},
        {dezimal, QStringLiteral("0000123"), Feldausgang::Gueltig, QStringLiteral("    1,23"), 0},
    };
    for (const Fall& f : faelle) {
        ScriptedMessages msgs;
        QString text;
        EXPECT_EQ(verlasseLaufzeitfeld(f.feld, f.eingabe, text), f.ausgang) << f.eingabe.toStdString();
        if (f.ausgang == Feldausgang::Gueltig) {
            EXPECT_EQ(text, f.text) << f.eingabe.toStdString();
        }
        EXPECT_EQ(int(msgs.shown.size()), f.meldungen) << f.eingabe.toStdString();
        if (f.ausgang == Feldausgang::Ungueltig) {
            EXPECT_TRUE(msgs.anyContains(QStringLiteral("Syntax-Fehler bei der Zeiteingabe")));
        }
    }
}

TEST(Zeiteingabe, EnteringAFieldChoosesMaskAndColour) {
    Laufzeitfeld erstes;
    erstes.mitStorno = true;
    Feldbearbeitung b = betreteLaufzeitfeld(erstes, QStringLiteral(" 1:23,45"));
    EXPECT_EQ(b.ziffern, QStringLiteral("12345"));
    EXPECT_EQ(b.maske, kMaskeVorzeichen);
    EXPECT_TRUE(b.storno);
    Laufzeitfeld folge;
    folge.basis = kLeereZeit;
    b = betreteLaufzeitfeld(folge, kLeereZeit);
    EXPECT_EQ(b.ziffern, QStringLiteral("00000"));
    EXPECT_EQ(b.maske, kMaskeOhneRunde);
    EXPECT_FALSE(b.limette);
    folge.basis = QStringLiteral(" 1:00,00");
    b = betreteLaufzeitfeld(folge, kLeereZeit);
    EXPECT_EQ(b.maske, kMaskeMitRunde);
    EXPECT_TRUE(b.limette);
    Laufzeitfeld dezimal;
    dezimal.dezimal = true;
    EXPECT_EQ(betreteLaufzeitfeld(dezimal, QStringLiteral(" 1:05,23")).ziffern, QStringLiteral("6523"));
}

// A swimmer withdrawn from the whole meet: rebuilding her row makes a lane without a
// result withdrawn; a result the lane holds (a time, a disqualification, a start
// missed) stays, and saving the heat keeps it in the entry.
TEST_F(Lauf, AWithdrawalFromTheMeetKeepsEveryResultTheLaneHolds) {
    b.setResult(wk, meldungen[0], 'A', QStringLiteral(" 1:01,00"));
    b.setResult(wk, meldungen[1], 'D', QStringLiteral(" 1:03,00"));
    b.setResult(wk, meldungen[2], 'N');
    for (int i = 0; i < 4; ++i) {
        const auto namen = b.meet().namenDatei();
        Namensatz n = namen.read(personen[size_t(i)]);
        n.Abmeldung = true;
        namen.write(personen[size_t(i)], n);
    }
    Laufuebersicht lu(b.meet(), false);
    lu.ladeWettkampf(wk);
    ASSERT_TRUE(lu.ladeLauf(1));
    for (int r = 0; r < 4; ++r) lu.zeilenText(r, true);
    const char erwartet[] = {'A', 'D', 'N', 'Z'};
    for (int r = 0; r < 4; ++r) EXPECT_EQ(char(lu.angaben()[size_t(r)].Status), erwartet[r]) << r;
    lu.speichern();
    for (int r = 0; r < 4; ++r) EXPECT_EQ(char(meldung(meldungen[size_t(r)]).Status), erwartet[r]) << r;
    EXPECT_EQ(meldung(meldungen[0]).Endzeit.text(), QStringLiteral(" 1:01,00"));
}

// ---------------------------------------------------------------- lane actions

TEST_F(Lauf, AssigningChecksFinalTimeRangeAndSplits) {
    Laufuebersicht lu(b.meet(), false);
    lu.ladeWettkampf(wk);
    ASSERT_TRUE(lu.ladeLauf(1));
    auto splits = [](std::initializer_list<const char*> l) {
        std::array<QString, 30> a;
        a.fill(kLeereZeit);
        int i = 0;
        for (const char* s : l) a[size_t(i++)] = QString::fromLatin1(s);
        return a;
    };
    struct Fall {
        const char* endzeit;
        std::array<QString, 30> zz;
        int antwort;   // to the range question; 0 none asked
        Zuweisung ergebnis;
        const char* fokus;
        bool syntaxfehler = false;
    };
    const Fall faelle[] = {
        {" 1:05,32", splits({" 0:31,10", " 0:00,00", " 1:02,00"}), 0, Zuweisung::Gespeichert, ""},
        {" 1:05,32", splits({" 0:31,10", " 0:31,10"}), 0, Zuweisung::Abgelehnt, "ZZeit1"},
        {" 1:05,32", splits({" 1:05,32"}), 0, Zuweisung::Abgelehnt, "ZZeit1"},
        {" 1:05,32", splits({" 0:40,00", " 0:31,10"}), 0, Zuweisung::Abgelehnt, "ZZeit1"},
        {" 0:00,00", splits({}), 0, Zuweisung::Abgelehnt, "EZeit"},
        {"-0:00,00", splits({}), 0, Zuweisung::Storno, ""},
        {" 0:05,00", splits({}), mrNein, Zuweisung::Abgelehnt, "EZeit"},
        {" 0:05,00", splits({}), mrJa, Zuweisung::Gespeichert, ""},
        // Texts of a wrong form are refused with the syntax message, whatever path brought them.
        {"3612", splits({}), 0, Zuweisung::Abgelehnt, "EZeit", true},
        {" 3:61,2", splits({}), 0, Zuweisung::Abgelehnt, "EZeit", true},
        {" 1:05,32", splits({"03100"}), 0, Zuweisung::Abgelehnt, "ZZeit1", true},
    };
    for (const Fall& f : faelle) {
        ScriptedMessages m;
        if (f.antwort) m.answer(f.antwort);
        const Angabensatz vorher = lu.angaben()[0];
        QString fokus;
        EXPECT_EQ(lu.zuweisen(0, QString::fromLatin1(f.endzeit), f.zz, QStringLiteral("3"), fokus), f.ergebnis) << f.endzeit;
        EXPECT_EQ(fokus, QString::fromLatin1(f.fokus)) << f.endzeit;
        if (f.antwort) {
            EXPECT_TRUE(m.anyContains(QStringLiteral("unerwartete Endzeit !")));
        }
        EXPECT_EQ(m.anyContains(QStringLiteral("Syntax-Fehler bei der Zeiteingabe !")), f.syntaxfehler) << f.endzeit;
        if (f.ergebnis == Zuweisung::Gespeichert) {
            EXPECT_EQ(char(lu.angaben()[0].Status), 'A');
            EXPECT_EQ(lu.angaben()[0].Endzeit.text(), QString::fromLatin1(f.endzeit));
            EXPECT_EQ(lu.angaben()[0].ZE, 3);
        } else {
            EXPECT_EQ(recordBytes(lu.angaben()[0]), recordBytes(vorher)) << f.endzeit;
        }
    }
}

TEST_F(Lauf, NameChangeChecksKindGenderYearsAndPlaceholders) {
    auto f = b.meet().wkTitelDatei();
    WkTitelSatz w = f.read(wk);
    w.AeltesterJg.set(QStringLiteral("2009"));
    w.JuengsterJg.set(QStringLiteral("2011"));
    f.write(wk, w);
    Laufuebersicht lu(b.meet(), false);
    lu.ladeWettkampf(wk);
    auto person = [](char g, const char* jahr, const QString& name = QStringLiteral("Berg")) {
        Namensatz n{};
        n.Geschlecht = g;
        n.Jahrgang.set(QString::fromLatin1(jahr));
        n.Familienname.set(name);
        return n;
    };
    struct Fall {
        Namensatz p;
        int antwort;
        bool ok;
        const char* text;
    };
    const Fall faelle[] = {
        {person('W', "2010"), 0, true, nullptr},
        {person('.', "2010"), 0, true, nullptr},
        {person('S', "2010"), 0, false, "Staffel-Meldung zu einem Einzel-Wettkampf !"},
        {person('M', "2010"), 0, false, "Falsches Geschlecht !"},
        {person('W', "2005"), mrNein, false, "Falscher Jahrgang !"},
        {person('W', "2012"), mrJa, true, "Falscher Jahrgang !"},
        {person('W', "2010", QString(20, u'.')), 0, false, "Hier können keine Platzhalter eingesetzt werden !"},
    };
    for (const Fall& c : faelle) {
        ScriptedMessages m;
        if (c.antwort) m.answer(c.antwort);
        EXPECT_EQ(lu.pruefeNamenwechsel(c.p), c.ok);
        if (c.text) {
            EXPECT_TRUE(m.anyContains(QString::fromUtf8(c.text))) << c.text;
        } else {
            EXPECT_TRUE(m.shown.empty());
        }
    }
}

TEST_F(Lauf, DeletingTimesKeepsWithdrawalsAndRecordsOfOtherKinds) {
    b.setResult(wk, meldungen[0], 'A', QStringLiteral(" 1:01,00"), {QStringLiteral(" 0:30,00")});
    b.setResult(wk, meldungen[1], 'D', QStringLiteral(" 1:02,00"));
    b.setResult(wk, meldungen[2], 'Z', QStringLiteral(" 1:03,00"));
    b.setResult(wk, meldungen[3], 'U', QStringLiteral(" 1:04,00"));
    Laufuebersicht lu(b.meet(), false);
    lu.ladeWettkampf(wk);
    ASSERT_TRUE(lu.ladeLauf(1));
    lu.loescheZeiten();
    EXPECT_EQ(char(lu.angaben()[0].Status), ' ');
    EXPECT_EQ(lu.angaben()[0].ZZeit[0].text(), kLeereZeit);
    EXPECT_EQ(char(lu.angaben()[1].Status), ' ');
    EXPECT_EQ(lu.angaben()[1].Endzeit.text(), kLeereZeit);
    EXPECT_EQ(char(lu.angaben()[2].Status), 'Z');
    EXPECT_EQ(lu.angaben()[2].Endzeit.text(), QStringLiteral(" 1:03,00"));
    EXPECT_EQ(char(lu.angaben()[3].Status), 'U');
}

// ---------------------------------------------------------------- saving

namespace {

// The changes of one heat: a time in lane 1, a new text in lane 2, lane 3 emptied,
// and in heat 2 a swimmer put into the empty lane 5.
void aendere(Laufuebersicht& lu, int neuePerson) {
    std::array<QString, 30> zz;
    zz.fill(kLeereZeit);
    zz[0] = QStringLiteral(" 0:31,10");
    QString fokus;
    ASSERT_EQ(lu.zuweisen(0, QStringLiteral(" 1:05,32"), zz, QStringLiteral("0"), fokus), Zuweisung::Gespeichert);
    Angabensatz& t = lu.angaben()[1];
    t.Status = 'D';
    t.TextAngaben = -1;
    t.Text.Zeile[0].set(QStringLiteral("Wende nicht korrekt"));
    lu.angaben()[2].Status.setCode(31);
    lu.speichern();
    ASSERT_TRUE(lu.ladeLauf(2));
    lu.setzeName(4, neuePerson);
}

QByteArray dateiInhalt(Meet& m, const QString& name) {
    QFile f(m.diskPath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QStringList kWkDateien{QStringLiteral("Meldung.001"), QStringLiteral("Meldeerg.001"), QStringLiteral("Meldlist.001"),
                             QStringLiteral("Protokol.001"), QStringLiteral("Meldtext.001"), QStringLiteral("Staffel.001"),
                             QStringLiteral("PRSPERRE")};

} // namespace

class Speichern : public Lauf {
protected:
    void SetUp() override {
        Lauf::SetUp();
        mitListen();
    }
};

TEST_F(Speichern, WritesEntriesTextsNewEntriesAndEmptiedLanes) {
    Meet& m = b.meet();
    const Meldesatz vorherLane1 = meldung(meldungen[0]);
    Laufuebersicht lu(m, false);
    lu.ladeWettkampf(wk);
    ASSERT_TRUE(lu.ladeLauf(1));
    const qint64 texte = m.meldtextDatei().count();
    aendere(lu, neu);
    EXPECT_EQ(protokollSperre(m, wk), 1);

    const Meldesatz l1 = meldung(meldungen[0]);
    EXPECT_EQ(char(l1.Status), 'A');
    EXPECT_EQ(l1.Endzeit.text(), QStringLiteral(" 1:05,32"));
    EXPECT_EQ(l1.ZZeit[0].text(), QStringLiteral(" 0:31,10"));
    EXPECT_EQ(l1.Meldezeit.text(), vorherLane1.Meldezeit.text()); // fields of the entry side stay
    // A new text record: first the template, then the lane's text.
    const Meldesatz l2 = meldung(meldungen[1]);
    EXPECT_EQ(m.meldtextDatei().count(), texte + 1);
    EXPECT_EQ(l2.TextAngaben, texte);
    EXPECT_EQ(m.meldtextDatei().read(texte).Zeile[0].text(), QStringLiteral("Wende nicht korrekt"));
    // The emptied lane: the entry equals the template, no list holds it.
    EXPECT_EQ(recordBytes(meldung(meldungen[2])), recordBytes(meldung(0)));
    for (const char* datei : {"Meldlist.", "Meldeerg.", "Protokol."}) {
        const auto werte = m.eventFile<IndexSatz>(QString::fromLatin1(datei), wk).readAll();
        EXPECT_EQ(std::count(werte.begin(), werte.end(), IndexSatz(uint16_t(meldungen[2]))), 0) << datei;
    }
    // Heat 2, lane 5 of 8: a new entry in start-list record 13. Lane 6 gets a
    // swimmer entered already: warned, entered all the same.
    msgs.shown.clear();
    lu.setzeName(5, personen[0]);
    lu.speichern();
    const auto erg = m.eventFile<IndexSatz>(QStringLiteral("Meldeerg."), wk);
    const int e13 = erg.read(13);
    ASSERT_GT(e13, 0);
    EXPECT_EQ(lu.angaben()[4].SatzNr, e13);
    EXPECT_EQ(meldung(e13).Name, neu);
    EXPECT_EQ(meldung(e13).Meldezeit.text(), kLeereZeit);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("m e h r f a c h")));
    EXPECT_EQ(meldung(erg.read(14)).Name, personen[0]);
    EXPECT_EQ(meldung(meldungen[0]).Name, personen[0]);
}

TEST_F(Speichern, ASaveCutShortIsCompletedByRepeatingIt) {
    // The result of an uninterrupted save.
    std::map<QString, QByteArray> soll;
    {
        Laufuebersicht lu(b.meet(), false);
        lu.ladeWettkampf(wk);
        ASSERT_TRUE(lu.ladeLauf(1));
        aendere(lu, neu);
        lu.speichern();
        for (const QString& d : kWkDateien) soll[d] = dateiInhalt(b.meet(), d);
    }
    for (int grenze = 1;; ++grenze) {
        LaufMeet f;
        f.baue();
        f.mitListen();
        Meet& m = f.b.meet();
        Laufuebersicht lu(m, false);
        lu.ladeWettkampf(f.wk);
        ASSERT_TRUE(lu.ladeLauf(1));
        aendere(lu, f.neu);
        int n = 0;
        lu.nachSchreiben = [&] {
            if (++n == grenze) throw MeetIoError(QStringLiteral("Meldung.001"), QStringLiteral("Abbruch"));
        };
        bool abgebrochen = false;
        try {
            lu.speichern();
        } catch (const MeetIoError&) {
            abgebrochen = true;
        }
        lu.nachSchreiben = {};
        EXPECT_TRUE(inTemp(m, QStringLiteral("W001L002.STF")));
        lu.speichern();
        for (const QString& d : kWkDateien) EXPECT_EQ(dateiInhalt(m, d), soll[d]) << d.toStdString() << " nach " << grenze;
        if (!abgebrochen) break;
    }
}

TEST_F(Speichern, AnotherWritersRecordsOfOtherLanesSurvive) {
    Meet& m = b.meet();
    Laufuebersicht lu(m, false);
    lu.ladeWettkampf(wk);
    ASSERT_TRUE(lu.ladeLauf(1));
    std::array<QString, 30> zz;
    zz.fill(kLeereZeit);
    QString fokus;
    for (int r = 0; r < 8; ++r) ASSERT_EQ(lu.zuweisen(r, QStringLiteral(" 1:0%1,00").arg(r), zz, QString(), fokus), Zuweisung::Gespeichert);
    int n = 0;
    const auto meldung = m.eventFile<Meldesatz>(QStringLiteral("Meldung."), wk);
    const auto erg = m.eventFile<IndexSatz>(QStringLiteral("Meldeerg."), wk);
    lu.nachSchreiben = [&] {
        if (++n != 3) return;
        // The timing hands heat 2 over meanwhile.
        Meldesatz fremd = meldung.read(meldungen[8]);
        fremd.Status = 'A';
        fremd.Endzeit.set(QStringLiteral(" 1:11,11"));
        meldung.write(meldungen[8], fremd);
        erg.write(14, IndexSatz(uint16_t(meldungen[9])));
    };
    lu.speichern();
    EXPECT_GT(n, 8);
    EXPECT_EQ(meldung.read(meldungen[8]).Endzeit.text(), QStringLiteral(" 1:11,11"));
    EXPECT_EQ(erg.read(14), meldungen[9]);
    EXPECT_EQ(meldung.read(meldungen[7]).Endzeit.text(), QStringLiteral(" 1:07,00"));
}

TEST(Staffel, LegsGoFromTheLockFileToTheRelayFile) {
    StaffelLaufMeet t;
    MeetBuilder& b = t.b;
    const int club = t.club, wk = t.wk, entry = t.entry;
    Meet& m = b.meet();
    Laufuebersicht lu(m, false);
    lu.ladeWettkampf(wk);
    ASSERT_TRUE(lu.ladeLauf(1));
    RecordFile<Staffelsatz> stf(lu.arbeitsdatei(QStringLiteral("STF")));
    for (int nr = 9; nr <= 12; ++nr) {
        Staffelsatz s = stf.read(nr);
        s.Zeiten[1].set(QStringLiteral(" 0:3%1,00").arg(nr - 9));
        stf.write(nr, s);
    }
    lu.angaben()[2].Status = 'A';
    lu.speichern();
    const int ab = m.eventFile<Meldesatz>(QStringLiteral("Meldung."), wk).read(entry).StaffelAbNr;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(recordBytes(m.staffelDatei().read(ab + i)), recordBytes(stf.read(9 + i))) << i;
    EXPECT_EQ(m.staffelDatei().read(ab + 3).Zeiten[1].text(), QStringLiteral(" 0:33,00"));

    // A team put into the empty lane 1: a new entry whose legs keep their own
    // record numbers; the template record 0 is never written.
    const QByteArray vorlage = recordBytes(m.staffelDatei().read(0));
    const int team2 = b.addSwimmer(club, QStringLiteral("SV Nord 2"), QString(), QStringLiteral("2010"), 'S');
    lu.setzeName(0, team2);
    lu.speichern();
    const Meldesatz neu = m.eventFile<Meldesatz>(QStringLiteral("Meldung."), wk).read(lu.angaben()[0].SatzNr);
    ASSERT_GT(neu.StaffelAbNr, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m.staffelDatei().read(neu.StaffelAbNr + i).SatzNr, neu.StaffelAbNr + i);
    EXPECT_EQ(recordBytes(m.staffelDatei().read(0)), vorlage);
}

// Saving writes back only the lanes the user changed: times a takeover wrote
// into the other lanes meanwhile stay.
TEST_F(Speichern, NurGeaenderteBahnenWerdenGeschrieben) {
    Meet& m = b.meet();
    Laufuebersicht lu(m, false);
    lu.ladeWettkampf(wk);
    ASSERT_TRUE(lu.ladeLauf(1));
    lu.setzeName(0, personen[9]);
    const auto datei = m.eventFile<Meldesatz>(QStringLiteral("Meldung."), wk);
    Meldesatz gelesen = datei.read(meldungen[1]);
    gelesen.Status = 'A';
    gelesen.Endzeit.set(QStringLiteral(" 1:03,45"));
    datei.write(meldungen[1], gelesen);
    lu.speichern();
    EXPECT_EQ(datei.read(meldungen[0]).Name, personen[9]);
    EXPECT_EQ(datei.read(meldungen[1]).Endzeit.text(), QStringLiteral(" 1:03,45"));
    EXPECT_EQ(char(datei.read(meldungen[1]).Status), 'A');
    // A second save of the unchanged heat writes nothing but the protocol mark.
    int n = 0;
    lu.nachSchreiben = [&] { ++n; };
    lu.speichern();
    EXPECT_EQ(n, 1);
}

// Another station saves into an entry of the loaded heat between loading and saving.
// What it saved stays: the lane's own change goes in beside it, or, where both changed
// the same field or the place holds another swimmer now, the lane is not saved (also
// not by a second save) and the user is told which lane and which time.
TEST_F(Speichern, WritesOnlyOverTheEntriesAsLoaded) {
    struct Fall {
        const char* name;
        bool leeren; // the user empties lane 1 instead of typing a time
        std::function<void(Meldesatz&)> andererPlatz;
        bool abgewiesen;
    };
    const std::vector<Fall> faelle = {
        {"proof and fee waiver", false,
         nachweisUndMeldegeldfrei,
         false},
        {"split from the lap takeover", false, [](Meldesatz& x) { x.ZZeit[1].set(QStringLiteral(" 0:45,00")); }, false},
        {"withdrawn meanwhile", false, [](Meldesatz& x) { x.Status = 'Z'; }, true},
        {"final time corrected meanwhile", false, endzeitKorrigiert, true},
        {"another swimmer in the place", false, andererSchwimmer, true},
        {"timed meanwhile, emptied here", true,
         [](Meldesatz& x) {
             x.Status = 'A';
             x.Endzeit.set(QStringLiteral(" 1:02,22"));
         },
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        LaufMeet t;
        t.baue();
        t.mitListen();
        Meet& m = t.b.meet();
        const int e = t.meldungen[0];
        const auto datei = m.eventFile<Meldesatz>(QStringLiteral("Meldung."), t.wk);
        Laufuebersicht lu(m, false);
        lu.ladeWettkampf(t.wk);
        ASSERT_TRUE(lu.ladeLauf(1));
        if (f.leeren) {
            lu.angaben()[0].Status.setCode(31);
        } else {
            std::array<QString, 30> zz;
            for (int i = 0; i < 30; ++i) zz[size_t(i)] = lu.angaben()[0].ZZeit[size_t(i)].text();
            QString fokus;
            ASSERT_EQ(lu.zuweisen(0, QStringLiteral(" 1:05,30"), zz, QString(), fokus), Zuweisung::Gespeichert);
        }
        Meldesatz anders = datei.read(e);
        f.andererPlatz(anders);
        datei.write(e, anders);

        lu.speichern();
        const Meldesatz jetzt = datei.read(e);
        if (f.abgewiesen) {
            EXPECT_EQ(recordBytes(jetzt), recordBytes(anders));
            EXPECT_TRUE(t.msgs.anyContains(test::kopfSatzInzwischenGeaendert()));
            EXPECT_TRUE(t.msgs.anyContains(QStringLiteral("Bahn 1: Name0, Vor0")));
            EXPECT_TRUE(t.msgs.anyContains(f.leeren ? QStringLiteral("Bahn geleert") : QStringLiteral("1:05,30")));
            EXPECT_EQ(m.eventFile<IndexSatz>(QStringLiteral("Meldeerg."), t.wk).read(1), e);
            // Saving again does not write over it either.
            lu.speichern();
            EXPECT_EQ(recordBytes(datei.read(e)), recordBytes(anders));
            continue;
        }
        EXPECT_EQ(jetzt.Endzeit.text(), QStringLiteral(" 1:05,30"));
        EXPECT_EQ(char(jetzt.Status), 'A');
        EXPECT_EQ(int(jetzt.Wertung[0].Nachweis), int(anders.Wertung[0].Nachweis));
        EXPECT_EQ(bool(jetzt.keinMeldegeld), bool(anders.keinMeldegeld));
        EXPECT_EQ(jetzt.ZZeit[1].text(), anders.ZZeit[1].text());
        EXPECT_TRUE(t.msgs.shown.empty());
    }
}

// Another station changes a leg of a loaded relay between loading and saving: a swimmer
// it put into another leg stays beside the times typed here; where it gave the same leg
// another time, the lane is not saved at all (neither the team's time nor a leg) and
// the user is told.
TEST(Staffel, LegsGoOnlyOverTheLegsAsLoaded) {
    struct Fall {
        const char* name;
        int leg; // 0-based leg the other station changes
        std::function<void(Staffelsatz&)> andererPlatz;
        bool abgewiesen;
    };
    const std::vector<Fall> faelle = {
        {"swimmer of leg 1 changed", 0, [](Staffelsatz& s) { s.Name = 1; }, false},
        {"another time in leg 2", 1, [](Staffelsatz& s) { s.Zeiten[1].set(QStringLiteral(" 0:39,99")); }, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        StaffelLaufMeet t;
        const int wk = t.wk, entry = t.entry;
        Meet& m = t.b.meet();
        const auto meldungen = m.eventFile<Meldesatz>(QStringLiteral("Meldung."), wk);
        const auto staffel = m.eventFile<Staffelsatz>(QStringLiteral("Staffel."), wk);
        Laufuebersicht lu(m, false);
        lu.ladeWettkampf(wk);
        ASSERT_TRUE(lu.ladeLauf(1));
        RecordFile<Staffelsatz> stf(lu.arbeitsdatei(QStringLiteral("STF")));
        Staffelsatz zweiter = stf.read(10);  // row 3, leg 2
        zweiter.Zeiten[1].set(QStringLiteral(" 0:31,00"));
        stf.write(10, zweiter);
        lu.angaben()[2].Status = 'A';
        lu.angaben()[2].Endzeit.set(QStringLiteral(" 2:05,30"));

        const Meldesatz vorher = meldungen.read(entry);
        const qint64 nr = qint64(vorher.StaffelAbNr) + f.leg;
        Staffelsatz anders = staffel.read(nr);
        f.andererPlatz(anders);
        staffel.write(nr, anders);
        const QByteArray beineVorher = RecordFile<Staffelsatz>::join(staffel.readAll());

        lu.speichern();
        if (f.abgewiesen) {
            EXPECT_EQ(recordBytes(meldungen.read(entry)), recordBytes(vorher));
            EXPECT_EQ(RecordFile<Staffelsatz>::join(staffel.readAll()), beineVorher);
            EXPECT_TRUE(t.msgs.anyContains(test::kopfSatzInzwischenGeaendert()));
            EXPECT_TRUE(t.msgs.anyContains(QStringLiteral("2:05,30")));
            continue;
        }
        EXPECT_EQ(meldungen.read(entry).Endzeit.text(), QStringLiteral(" 2:05,30"));
        EXPECT_EQ(int(staffel.read(vorher.StaffelAbNr).Name), 1);
        EXPECT_EQ(staffel.read(vorher.StaffelAbNr + 1).Zeiten[1].text(), QStringLiteral(" 0:31,00"));
        EXPECT_FALSE(t.msgs.anyContains(test::kopfSatzInzwischenGeaendert()));
    }
}

// The team had no legs when the heat was loaded; another station gave it legs with a
// time in leg 2 meanwhile, and the user typed another time there. The save is refused
// and said; a second save of the unchanged rows is refused again: the typed time never
// goes over the other station's.
TEST(Staffel, ASecondSaveAfterARefusalKeepsTheOtherStationsLegTime) {
    StaffelLaufMeet t;
    const int wk = t.wk, entry = t.entry;
    Meet& m = t.b.meet();
    const auto meldungen = m.eventFile<Meldesatz>(QStringLiteral("Meldung."), wk);
    const auto staffel = m.eventFile<Staffelsatz>(QStringLiteral("Staffel."), wk);
    t.b.changeEntry(wk, entry, [](Meldesatz& e) { e.StaffelAbNr = 0; });
    Laufuebersicht lu(m, false);
    lu.ladeWettkampf(wk);
    ASSERT_TRUE(lu.ladeLauf(1));
    RecordFile<Staffelsatz> stf(lu.arbeitsdatei(QStringLiteral("STF")));
    Staffelsatz zweiter = stf.read(10);  // row 3, leg 2
    zweiter.Zeiten[1].set(QStringLiteral(" 0:31,00"));
    stf.write(10, zweiter);
    lu.angaben()[2].Status = 'A';

    // The other station: legs for the team, leg 2 with its own time.
    Meldesatz e = meldungen.read(entry);
    std::vector<Staffelsatz> beine = leereStaffelbeine(4, 0, false);
    beine[1].Zeiten[1].set(QStringLiteral(" 0:39,99"));
    legeStaffelbeineAn(staffel, e, beine);
    aendereSatz(meldungen, entry, [&](Satzaenderung<Meldesatz>& x) { x.feld(&Meldesatz::StaffelAbNr) = e.StaffelAbNr; });
    const qint64 bein2 = qint64(uint16_t(e.StaffelAbNr)) + 1;

    for (int mal = 1; mal <= 2; ++mal) {
        SCOPED_TRACE(mal);
        t.msgs.shown.clear();
        lu.speichern();
        EXPECT_TRUE(t.msgs.anyContains(test::kopfSatzInzwischenGeaendert()));
        EXPECT_EQ(staffel.read(bein2).Zeiten[1].text(), QStringLiteral(" 0:39,99"));
    }
}

// A remark beyond Meldtext.NNN is that file's error: the heat never loads with the
// template shown in its place, and a save that meets one writes nothing before it.
TEST_F(Speichern, EineBemerkungHinterMeldtextIstDerFehlerDerDatei) {
    Meet& m = b.meet();
    {
        b.changeEntry(wk, meldungen[0], [](Meldesatz& e) { e.TextAngaben = 300; });
        Laufuebersicht lu(m, false);
        lu.ladeWettkampf(wk);
        try {
            lu.ladeLauf(1);
            ADD_FAILURE() << "kein Dateifehler beim Laden";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(QStringLiteral("Meldtext.001"), Qt::CaseInsensitive)) << e.meldung().toStdString();
        }
        b.changeEntry(wk, meldungen[0], [](Meldesatz& e) { e.TextAngaben = 0; });
    }
    Laufuebersicht lu(m, false);
    lu.ladeWettkampf(wk);
    ASSERT_TRUE(lu.ladeLauf(1));
    std::map<QString, QByteArray> vorher;
    for (const QString& d : kWkDateien) vorher[d] = dateiInhalt(m, d);
    Angabensatz& a = lu.angaben()[0];
    a.Status = 'D';
    a.TextAngaben = 300;
    try {
        lu.speichern();
        ADD_FAILURE() << "kein Dateifehler beim Speichern";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.path().endsWith(QStringLiteral("Meldtext.001"), Qt::CaseInsensitive)) << e.meldung().toStdString();
    }
    for (const QString& d : kWkDateien) EXPECT_EQ(dateiInhalt(m, d), vorher[d]) << d.toStdString();
}

// Another station writes a line of a lane's remark (the disqualification run adds its
// reason) between loading the heat and saving it. The remark goes back only where the
// user changed it here, line by line over the remark as loaded: the other station's line
// stays beside a time or a line typed here; where both wrote the same line, the remark
// is not saved (not by a second save either) and the lane is named.
TEST_F(Speichern, TheRemarkGoesBackOnlyOverItsLinesAsLoaded) {
    struct Fall {
        const char* name;
        int zeileHier;  // the remark line the user changes; -1: only the time
        bool abgewiesen;
    };
    for (const Fall& f : {Fall{"time typed, remark untouched", -1, false}, Fall{"another line typed", 2, false},
                          Fall{"the same line typed", 1, true}}) {
        SCOPED_TRACE(f.name);
        LaufMeet t;
        t.baue();
        t.mitListen();
        Meet& m = t.b.meet();
        const int e = t.meldungen[0];
        m.AssignEventFiles(t.wk);
        Meldetextsatz bemerkung = meldetextVorlage();
        bemerkung.Zeile[0].set(QStringLiteral("Start verzögert"));
        m.meldtextDatei().replaceAll({meldetextVorlage(), bemerkung});
        t.b.changeEntry(t.wk, e, [](Meldesatz& x) { x.TextAngaben = 1; });

        Laufuebersicht lu(m, false);
        lu.ladeWettkampf(t.wk);
        ASSERT_TRUE(lu.ladeLauf(1));
        std::array<QString, 30> zz;
        for (int i = 0; i < 30; ++i) zz[size_t(i)] = lu.angaben()[0].ZZeit[size_t(i)].text();
        QString fokus;
        ASSERT_EQ(lu.zuweisen(0, QStringLiteral(" 1:05,30"), zz, QString(), fokus), Zuweisung::Gespeichert);
        if (f.zeileHier >= 0) lu.angaben()[0].Text.Zeile[size_t(f.zeileHier)].set(QStringLiteral("Bahn gewechselt"));

        const auto codes = inKindprozessen(1, [&] {
            Meet dort(t.b.ctx());
            dort.setFolder(t.b.meetFolder());
            dort.AssignEventFiles(t.wk);
            Meldetextsatz x = dort.meldtextDatei().read(1);
            x.Zeile[1].set(QStringLiteral("Disqualifiziert: Wende"));
            dort.meldtextDatei().write(1, x);
            return 0;
        });
        ASSERT_EQ(codes, std::vector<int>{0});

        lu.speichern();
        const Meldetextsatz jetzt = m.meldtextDatei().read(1);
        EXPECT_EQ(jetzt.Zeile[0].text(), QStringLiteral("Start verzögert"));
        EXPECT_EQ(jetzt.Zeile[1].text(), QStringLiteral("Disqualifiziert: Wende"));
        EXPECT_EQ(t.meldung(e).Endzeit.text(), QStringLiteral(" 1:05,30"));
        if (!f.abgewiesen) {
            if (f.zeileHier >= 0) {
                EXPECT_EQ(jetzt.Zeile[size_t(f.zeileHier)].text(), QStringLiteral("Bahn gewechselt"));
            }
            EXPECT_TRUE(t.msgs.shown.empty());
            continue;
        }
        ASSERT_EQ(t.msgs.shown.size(), 1u);
        EXPECT_EQ(t.msgs.shown[0].text, kopfSatzInzwischenGeaendert() +
                                            QStringLiteral("Nicht gespeichert:\nBahn 1: Name0, Vor0 – Bemerkung"));
        lu.speichern();
        EXPECT_EQ(m.meldtextDatei().read(1).Zeile[1].text(), QStringLiteral("Disqualifiziert: Wende"));
        EXPECT_EQ(t.msgs.shown.size(), 2u);
    }
}
