#include "dateizugriff.h"
#include "dovrakmeet.h"
#include "hilfen.h"
#include "importdatei.h"
#include "meetdateien.h"
#include "protokoll.h"
#include "satzrueckschrieb.h"
#include "uebergabe.h"

#include "events/umnummerierung.h"

#include "fremdaenderungen.h"
#include "kindprozesse.h"
#include "scriptedmessages.h"
#include "paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace wellar;
using namespace wellar::dovrak;
using wellar::dovrak::test::DovrakMeet;

namespace {

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A heat of `wk` with lap times lap * 30 s + lane * 100 ms for each lane with a Kennung.
LaufzeitenSatz lauf(int wk, int heat, int runden, std::initializer_list<int> kennungen) {
    LaufzeitenSatz s;
    s.Wettkampf = uint8_t(wk);
    s.Lauf = uint8_t(heat);
    s.Runden = uint8_t(runden);
    s.Strecke = 200;
    int b = 0;
    for (int k : kennungen) {
        ++b;
        s.bahn(b).Kennung = int8_t(k);
        if (k != 0)
            for (int r = 1; r <= runden; ++r) s.bahn(b).Rundenzeit[size_t(r - 1)] = uint32_t(r * 30000 + b * 100);
    }
    s.BahnenBelegt = uint8_t(b);
    return s;
}

// The time text of `lauf`'s lap in a lane (the text form itself is tested with the helpers).
QString t8(int runde, int bahn) { return TimeText8(uint32_t(runde * 30000 + bahn * 100)); }

struct Uebergabe : ::testing::Test {
    void SetUp() override {
        setzeWiederholZeitMs(200);
        logZuruecksetzen();
    }
    void TearDown() override {
        setzeWiederholZeitMs(3000);
        logZuruecksetzen();
    }
    DovrakMeet t;
    Meldesatz meldung(int wk, int nr) { return t.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, wk).read(nr); }
    void setzeZwischenzeiten(int wk, int n) {
        const auto f = t.b.meet().wkTitelDatei();
        WkTitelSatz s = f.read(wk);
        s.Zwischenzeiten = uint8_t(n);
        f.write(wk, s);
    }
};

} // namespace

TEST_F(Uebergabe, SplitTimesFollowTheEventOrTheMinusNSwitch) {
    struct Fall { const char* was; int zwischenzeiten; int runden; bool minusN; std::vector<int> laps; };
    const Fall faelle[] = {
        {"3 of 4 laps", 3, 4, false, {1, 2, 3}},
        {"1 of 4 laps: the half", 1, 4, false, {2}},
        {"-n: all but the last", 1, 4, true, {1, 2, 3}},
        {"none", 0, 4, false, {}},
        {"more splits than laps", 5, 4, false, {0, 0, 0, 0, 0}},
    };
    for (const Fall& f : faelle) {
        setzeZwischenzeiten(t.wkEinzel, f.zwischenzeiten);
        const UebergabeErgebnis r = WriteResultsToMeetFiles(t.meet(), lauf(t.wkEinzel, 1, f.runden, {1, 0, 0, 0}), f.minusN);
        EXPECT_TRUE(r.ergebnis) << f.was;
        const Meldesatz m = meldung(t.wkEinzel, t.eAnna);
        EXPECT_EQ(m.Status, 'A');
        EXPECT_EQ(m.Endzeit.text(), t8(f.runden, 1)) << f.was;
        for (int i = 0; i < 30; ++i) {
            const int lap = i < int(f.laps.size()) ? f.laps[size_t(i)] : 0;
            EXPECT_EQ(m.ZZeit[size_t(i)].text(), lap ? t8(lap, 1) : QStringLiteral(" 0:00,00")) << f.was << " split " << i + 1;
        }
    }
}

TEST_F(Uebergabe, StatusesOfTheOfficeStayAndDisqualificationsGetOneNote) {
    const QString m = t.meet();
    // Heat 1: lane 1 Anna, lane 3 Berta, lane 4 Carla; heat 2: lane 1 Doris, lane 2 Emma.
    t.b.setResult(t.wkEinzel, t.eAnna, 'A', QStringLiteral(" 2:18,40"), {QStringLiteral(" 0:33,00")});
    t.b.setResult(t.wkEinzel, t.eBerta, 'F');
    t.b.setResult(t.wkEinzel, t.eCarla, 'k');
    const Meldesatz vorlage = meldung(t.wkEinzel, 0);
    LaufzeitenSatz s = lauf(t.wkEinzel, 1, 2, {0, 1, 0, 1});
    UebergabeErgebnis r = WriteResultsToMeetFiles(m, s);
    EXPECT_TRUE(r.ergebnis);
    EXPECT_EQ(meldung(t.wkEinzel, t.eAnna).Status, ' ');  // no result any more: reset
    EXPECT_EQ(meldung(t.wkEinzel, t.eAnna).Endzeit.text(), QStringLiteral(" 0:00,00"));
    EXPECT_EQ(meldung(t.wkEinzel, t.eAnna).ZZeit[0].text(), QStringLiteral(" 0:00,00"));
    EXPECT_EQ(meldung(t.wkEinzel, t.eBerta).Status, 'F');  // gave up: stays without a result
    EXPECT_EQ(meldung(t.wkEinzel, t.eCarla).Status, 'k');  // out of competition keeps its mark
    EXPECT_EQ(meldung(t.wkEinzel, t.eCarla).Endzeit.text(), t8(2, 4));
    // The empty lane 2 points to record 0, the template: untouched.
    EXPECT_EQ(recordBytes(meldung(t.wkEinzel, 0)), recordBytes(vorlage));

    t.b.setResult(t.wkEinzel, t.eDoris, 'N');
    const QByteArray doris = recordBytes(meldung(t.wkEinzel, t.eDoris));
    s = lauf(t.wkEinzel, 2, 2, {1, -1});
    r = WriteResultsToMeetFiles(m, s, false, QTime(10, 4, 59));
    EXPECT_EQ(recordBytes(meldung(t.wkEinzel, t.eDoris)), doris);  // did not start: untouched
    const Meldesatz emma = meldung(t.wkEinzel, t.eEmma);
    EXPECT_EQ(emma.Status, 'D');
    ASSERT_GT(int(emma.TextAngaben), 0);
    const auto texte = t.b.meet().eventFile<Meldetextsatz>(wkdateien::Meldtext, t.wkEinzel);
    EXPECT_EQ(texte.read(emma.TextAngaben).Zeile[0].text(), QStringLiteral("\r\n(Uhrzeit der Bekanntgabe: 10:04 Uhr)"));
    const qint64 anzahl = texte.count();
    WriteResultsToMeetFiles(m, s, false, QTime(11, 0));
    EXPECT_EQ(texte.count(), anzahl);
    EXPECT_EQ(meldung(t.wkEinzel, t.eEmma).TextAngaben, emma.TextAngaben);

    // Meldtext. lost while the event has its other files: the heat is refused with the
    // file's error before any lane is written.
    t.b.setResult(t.wkEinzel, t.eEmma, ' ');
    Meldesatz e = meldung(t.wkEinzel, t.eEmma);
    e.TextAngaben = 0;
    t.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, t.wkEinzel).write(t.eEmma, e);
    QFile::remove(texte.diskPath());
    r = WriteResultsToMeetFiles(m, s);
    EXPECT_FALSE(r.ergebnis);
    EXPECT_TRUE(r.fehler.contains(Meet::eventFileName(wkdateien::Meldtext, t.wkEinzel))) << r.fehler.toStdString();
    EXPECT_EQ(meldung(t.wkEinzel, t.eEmma).Status, ' ');
    EXPECT_EQ(meldung(t.wkEinzel, t.eEmma).TextAngaben, 0);
}

TEST_F(Uebergabe, RelayMembersGetTheirLegs) {
    const QString m = t.meet();
    const auto staffel = t.b.meet().eventFile<Staffelsatz>(wkdateien::Staffel, t.wkStaffel);
    const QByteArray vorlage = recordBytes(staffel.read(0));
    // 4 x 50 m, one split per member: 8 laps, member 4 swims laps 7 and 8.
    ASSERT_TRUE(WriteResultsToMeetFiles(m, lauf(t.wkStaffel, 1, 8, {1, 0, 0, 0})).ergebnis);
    const Meldesatz nord = meldung(t.wkStaffel, t.staffelNord);
    EXPECT_EQ(nord.Status, 'A');
    EXPECT_EQ(nord.Endzeit.text(), t8(8, 1));
    const Staffelsatz erstes = staffel.read(t.b.relayMember(t.wkStaffel, t.staffelNord, 1));
    EXPECT_EQ(erstes.Zeiten[0].text(), t8(1, 1));
    EXPECT_EQ(erstes.Zeiten[1].text(), t8(2, 1));
    const Staffelsatz viertes = staffel.read(t.b.relayMember(t.wkStaffel, t.staffelNord, 4));
    EXPECT_EQ(viertes.Zeiten[0].text(), t8(7, 1));
    EXPECT_EQ(viertes.Zeiten[1].text(), t8(8, 1));
    EXPECT_EQ(viertes.Zeiten[2].text(), QStringLiteral(" 0:00,00"));
    EXPECT_EQ(recordBytes(staffel.read(0)), vorlage);

    // Only 4 laps delivered: member i gets 0 and the old lap i.
    ASSERT_TRUE(WriteResultsToMeetFiles(m, lauf(t.wkStaffel, 1, 4, {1, 0, 0, 0})).ergebnis);
    for (int leg = 1; leg <= 4; ++leg) {
        const Staffelsatz s = staffel.read(t.b.relayMember(t.wkStaffel, t.staffelNord, leg));
        EXPECT_EQ(s.Zeiten[0].text(), QStringLiteral(" 0:00,00")) << leg;
        EXPECT_EQ(s.Zeiten[1].text(), t8(leg, 1)) << leg;
    }
}

// The legs go through the relay-legs door: a team without member records gets its
// result but no legs (the template and the other teams' legs stay as they are); legs
// beyond Staffel.NNN end the hand-over with the file error instead of losing the
// times of the missing legs.
TEST_F(Uebergabe, RelayLegsOfATeamWithoutOrBeyondItsMemberRecords) {
    const QString m = t.meet();
    const auto staffel = t.b.meet().eventFile<Staffelsatz>(wkdateien::Staffel, t.wkStaffel);
    const qint64 n = staffel.count();
    for (const bool jenseits : {false, true}) {
        t.b.changeEntry(t.wkStaffel, t.staffelNord, [&](Meldesatz& e) { e.StaffelAbNr = uint16_t(jenseits ? n - 2 : 0); });
        const QByteArray vorher = staffel.readRangeRaw(0, n);
        const UebergabeErgebnis r = WriteResultsToMeetFiles(m, lauf(t.wkStaffel, 1, 8, {1, 0, 0, 0}));
        EXPECT_EQ(staffel.readRangeRaw(0, staffel.count()), vorher) << jenseits;
        if (jenseits) {
            EXPECT_TRUE(r.fehler.contains(QStringLiteral("Staffel.%1").arg(t.wkStaffel, 3, 10, QLatin1Char('0')))) << r.fehler.toStdString();
        } else {
            EXPECT_TRUE(r.fehler.isEmpty()) << r.fehler.toStdString();
            EXPECT_EQ(meldung(t.wkStaffel, t.staffelNord).Endzeit.text(), t8(8, 1));
        }
    }
}

// The office corrects entries and relay members while a heat comes in: what another
// station saved between the hand-over's read and its write stays; where it changed a
// field the hand-over writes too, neither the entry nor its legs are written and the
// lane is named once in the error, without a result reported.
TEST_F(Uebergabe, ALaneIsWrittenOnlyOverWhatWasRead) {
    struct Fall {
        const char* name;
        bool staffel;
        std::function<void(Meldesatz&)> meldung;  // another station's change of the entry
        int leg;                                  // and of this leg (0: none)
        std::function<void(Staffelsatz&)> bein;
        bool abgewiesen;
    };
    const auto schwimmer = [](Staffelsatz& s) { s.Name = U16(1); };
    const auto zeit = [](Staffelsatz& s) { s.Zeiten[1].set(QStringLiteral(" 4:09,99")); };
    const std::vector<Fall> faelle = {
        {"proof and fee-free set", false, wellar::test::nachweisUndMeldegeldfrei, 0, {}, false},
        {"final time corrected", false, wellar::test::endzeitKorrigiert, 0, {}, true},
        {"a member's swimmer changed", true, {}, 2, schwimmer, false},
        {"a member's split set", true, {}, 4, zeit, true},
        {"relay disqualified", true, wellar::test::disqualifiziert, 0, {}, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DovrakMeet u;
        const int wk = f.staffel ? u.wkStaffel : u.wkEinzel;
        const int e = f.staffel ? u.staffelNord : u.eAnna;
        const auto meldungen = u.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, wk);
        const auto staffel = u.b.meet().eventFile<Staffelsatz>(wkdateien::Staffel, u.wkStaffel);
        const int runden = f.staffel ? 8 : 4;
        const qint64 erstes = u.b.relayMember(u.wkStaffel, u.staffelNord, 1);
        QByteArray beineDanach;
        const auto beine = [&] { return staffel.readRangeRaw(erstes, 4); };
        const UebergabeErgebnis r =
            WriteResultsToMeetFiles(u.meet(), lauf(wk, 1, runden, {1, 0, 0, 0}), false, QTime(10, 0), [&](int bahn) {
                if (bahn != 1) return;
                if (f.meldung) u.b.changeEntry(wk, e, f.meldung);
                if (f.bein) {
                    const qint64 nr = u.b.relayMember(u.wkStaffel, u.staffelNord, f.leg);
                    Staffelsatz s = staffel.read(nr);
                    f.bein(s);
                    staffel.write(nr, s);
                }
                beineDanach = beine();
            });
        Meldesatz m = meldungen.read(e);
        if (f.abgewiesen) {
            EXPECT_FALSE(r.ergebnis);
            EXPECT_TRUE(r.fehler.startsWith(wellar::test::kopfSatzInzwischenGeaendert())) << r.fehler.toStdString();
            EXPECT_TRUE(r.fehler.contains(QStringLiteral("Nicht gespeichert:\nWettkampf %1, Lauf 1, Bahn 1")
                                              .arg(u.b.meet().wkTitelDatei().read(wk).WkNrAlpha.text().trimmed())))
                << r.fehler.toStdString();
            EXPECT_NE(m.Endzeit.text(), t8(runden, 1));
            EXPECT_EQ(beine(), beineDanach);
            continue;
        }
        EXPECT_TRUE(r.ergebnis);
        EXPECT_TRUE(r.fehler.isEmpty()) << r.fehler.toStdString();
        EXPECT_EQ(m.Endzeit.text(), t8(runden, 1));
        // The other station's change is still there: making it again changes nothing.
        const QByteArray jetzt = recordBytes(m);
        if (f.meldung) f.meldung(m);
        EXPECT_EQ(recordBytes(m), jetzt);
        if (f.bein) {
            Staffelsatz s = staffel.read(u.b.relayMember(u.wkStaffel, u.staffelNord, f.leg));
            EXPECT_EQ(s.Zeiten[1].text(), t8(2 * f.leg, 1));
            const QByteArray b = recordBytes(s);
            f.bein(s);
            EXPECT_EQ(recordBytes(s), b);
        }
    }
}

TEST_F(Uebergabe, SortRequestOnceEveryHeatIsSwumAndTheProtocolMark) {
    const QString m = t.meet();
    const auto prs = t.b.meet().prSperreDatei();
    prs.write(t.wkEinzel, U8(0));
    const QString sortpro = m + QStringLiteral("/DOVRAK/sortpro.dat");
    UebergabeErgebnis r = WriteResultsToMeetFiles(m, lauf(t.wkEinzel, 1, 2, {1, 0, 1, 1}));
    EXPECT_EQ(int(prs.read(t.wkEinzel)), 1);
    EXPECT_FALSE(r.sortiert);
    EXPECT_FALSE(QFileInfo::exists(sortpro));
    r = WriteResultsToMeetFiles(m, lauf(t.wkEinzel, 2, 2, {0, 1}));
    EXPECT_TRUE(r.sortiert);
    EXPECT_EQ(lies(sortpro), QByteArray("ZUV-DOVRAK\r\n7;7;\r\n"));

    // A heat beyond Meldeerg. writes nothing, and says so.
    r = WriteResultsToMeetFiles(m, lauf(t.wkEinzel, 3, 2, {1}));
    EXPECT_FALSE(r.ergebnis);
    EXPECT_TRUE(r.fehler.contains(QStringLiteral("nur 2 Läufe"))) << r.fehler.toStdString();
}

// The heat file cut inside heat 2, which names Doris (Wellar writing it, or damage) is
// read again, then refused: no heat goes in, the event is not sent to be sorted, and the
// error names the file. Counted down, heat 1 went in and asked for the sort of an event
// whose heat 2 was never handed over, and heat 2 was left out without a word.
TEST_F(Uebergabe, AHeatFileCutInsideItsLastHeatIsRefusedWithItsError) {
    const QString m = t.meet();
    const QString sortpro = m + QStringLiteral("/DOVRAK/sortpro.dat");
    const auto erg = t.b.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, t.wkEinzel);
    const QString datei = QFileInfo(erg.diskPath()).fileName();
    erg.truncate(erg.count() - 1);
    const QByteArray vorher = lies(t.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, t.wkEinzel).diskPath());
    for (const int heat : {1, 2}) {
        SCOPED_TRACE(heat);
        const UebergabeErgebnis r = WriteResultsToMeetFiles(m, lauf(t.wkEinzel, heat, 2, {1, 1, 1, 1}));
        EXPECT_FALSE(r.ergebnis);
        EXPECT_FALSE(r.sortiert);
        EXPECT_TRUE(r.fehler.contains(datei, Qt::CaseInsensitive)) << r.fehler.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(sortpro));
    EXPECT_EQ(lies(t.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, t.wkEinzel).diskPath()), vorher);
}

TEST_F(Uebergabe, DoubleOccupancyGoesToTheImportFileWithAWarning) {
    const QString m = t.meet();
    const QByteArray vorher = lies(t.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, t.wkDoppelt).diskPath());
    LaufzeitenSatz s = lauf(t.wkDoppelt, 1, 1, {1, 1, 0, 1});
    s.Strecke = 50;
    ASSERT_TRUE(WriteColRecord(m, s));
    const UebergabeErgebnis r = WriteResultsToMeetFiles(m, s);
    EXPECT_TRUE(r.importdatei);
    EXPECT_TRUE(r.ergebnis);
    EXPECT_EQ(lies(t.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, t.wkDoppelt).diskPath()), vorher);
    EXPECT_TRUE(lies(importDateiPfad(m, t.wkDoppelt)).contains("\r\n3;0;0;50;4;0;1;30400;\"0:30,40\";"));
    ASSERT_FALSE(wartendeLogZeilen().isEmpty());
    EXPECT_TRUE(wartendeLogZeilen()[0].contains(QStringLiteral("[WARNING]: Wettkampf 9 hat Doppelbelegung")));
}

TEST_F(Uebergabe, SectionEndRecordsGrowFromTheTemplate) {
    const QString m = t.meet();
    ASSERT_TRUE(WriteSectionEndTime(m, 3, false, QTime(17, 45), nullptr, QTime(9, 5)));
    const auto f = RecordFile<AbschnittEndeSatz>(joinPath(m, dateien::AbschnittEnde));
    ASSERT_EQ(f.count(), 4);
    EXPECT_EQ(f.read(0).ZeitProtokoll.text(), QStringLiteral("09:05"));
    EXPECT_EQ(f.read(0).ZeitAbschnitt.text(), QStringLiteral("00:00"));
    const AbschnittEndeSatz zwei = f.read(2);
    EXPECT_EQ(zwei.ZeitAbschnitt.text(), QStringLiteral("00:00"));
    EXPECT_EQ(zwei.ZeitProtokoll.text(), QStringLiteral("00:00"));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&zwei.TextEinspruch), 41), QByteArray(41, ' '));
    EXPECT_EQ(f.read(3).ZeitAbschnitt.text(), QStringLiteral("17:45"));
    EXPECT_EQ(f.read(3).ZeitVeranstaltung.text(), QStringLiteral("00:00"));

    // The meet's last event sets the meet's end in its own section's record.
    ASSERT_TRUE(WriteSectionEnd(m, t.wkDoppelt, QTime(18, 2)));
    EXPECT_EQ(f.count(), 4);
    EXPECT_EQ(f.read(2).ZeitVeranstaltung.text(), QStringLiteral("18:02"));
    ASSERT_TRUE(WriteSectionEnd(m, t.wkEinzel, QTime(12, 30)));
    EXPECT_EQ(f.read(1).ZeitAbschnitt.text(), QStringLiteral("12:30"));
    EXPECT_EQ(f.read(0).ZeitProtokoll.text(), QStringLiteral("09:05"));
}

// Section ends of several stations (Dovrak and the protocol printouts of Wellar):
// the file grows once per section under its lock and every end time stays.
TEST_F(Uebergabe, SectionEndsOfStationsTogetherKeepEachOther) {
    const QString m = t.meet();
    ASSERT_TRUE(WriteSectionEndTime(m, 1, false, QTime(9, 0), nullptr, QTime(9, 0)));
    constexpr int kBis = 120;
    const auto zeit = [](int s) { return QTime(8, 0).addSecs(60 * s); };
    const auto codes = wellar::test::inKindprozessen(4, [&](int station) {
        for (int s = 1; s <= kBis; ++s)
            if (s % 4 == station && !WriteSectionEndTime(m, s, false, zeit(s))) return 1;
        return 0;
    });
    EXPECT_EQ(codes, std::vector<int>(4, 0));
    const auto alle = RecordFile<AbschnittEndeSatz>(joinPath(m, dateien::AbschnittEnde)).readAll();
    ASSERT_EQ(alle.size(), size_t(kBis + 1));
    for (int s = 1; s <= kBis; ++s) EXPECT_EQ(alle[size_t(s)].ZeitAbschnitt.text(), zeit(s).toString(QStringLiteral("HH:mm"))) << s;
}

// The office renumbers and empties events while the bridge times: a heat with times whose
// event is gone, whose heats are gone or whose lanes lost their entries meanwhile is
// named (in the hand-over's error, which the window logs), never dropped without a word;
// the meet keeps every entry as it was. Counted down, each went by in silence.
TEST_F(Uebergabe, AHeatIntoAnEventRenumberedOrEmptiedMeanwhileIsNamed) {
    struct Fall {
        const char* was;
        std::function<void(DovrakMeet&)> buero;
        int wk;
        QStringList genannt;
        bool ergebnis;
    };
    const Fall faelle[] = {
        {"the event before it deleted", [](DovrakMeet& d) { ASSERT_TRUE(loescheWettkampf(d.b.meet(), d.wkEinzel)); }, 3,
         {QStringLiteral("Wettkampf 3, Lauf 1"), QStringLiteral("keinen Wettkampf 3")}, false},
        {"its entries deleted", [](DovrakMeet& d) { loescheMeldungenDesWettkampfs(d.b.meet(), d.wkEinzel); }, 1,
         {QStringLiteral("Wettkampf 1, Lauf 1"), QStringLiteral("keine Läufe")}, false},
        {"lane 3 emptied, lanes 1 and 4 keep theirs", [](DovrakMeet& d) { d.b.setLane(d.wkEinzel, 1, 3, 0); }, 1,
         {QStringLiteral("Lauf 1: Bahn 3 hat eine Zeit, aber keine Meldung")}, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        wellar::test::ScriptedMessages msgs;
        DovrakMeet d;
        fall.buero(d);
        const QString m = d.meet();
        const auto eintraege = [&] { return lies(d.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, fall.wk).diskPath()); };
        const QByteArray vorher = fall.ergebnis ? QByteArray() : eintraege();
        const UebergabeErgebnis r = WriteResultsToMeetFiles(m, lauf(fall.wk, 1, 4, {1, 0, 1, 1}));
        EXPECT_EQ(r.ergebnis, fall.ergebnis);
        for (const QString& g : fall.genannt) EXPECT_TRUE(r.fehler.contains(g)) << r.fehler.toStdString();
        if (!fall.ergebnis) {
            EXPECT_EQ(eintraege(), vorher);
        } else {
            EXPECT_EQ(d.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, d.wkEinzel).read(d.eAnna).Endzeit.text(),
                      TimeText8(4 * 30000 + 100));
        }
    }
    // A heat without any time asks nothing of the meet: nothing to name.
    DovrakMeet d;
    ASSERT_TRUE(loescheWettkampf(d.b.meet(), d.wkEinzel));
    EXPECT_TRUE(WriteResultsToMeetFiles(d.meet(), lauf(3, 1, 4, {0, 0, 0, 0})).fehler.isEmpty());
}

// An event set up after the protocol mark file last grew lies beyond its end: a heat
// handed over still marks its protocol out of date (Wellar reads a missing mark as
// "sorted" and would print the protocol without the new times).
TEST_F(Uebergabe, AHeatMarksItsProtocolAlsoBeyondTheMarkFile) {
    const QString m = t.meet();
    const auto prs = t.b.meet().prSperreDatei();
    prs.replaceAll({U8(0)});
    ASSERT_TRUE(WriteResultsToMeetFiles(m, lauf(t.wkStaffel, 1, 8, {1, 0, 0, 0})).ergebnis);
    ASSERT_EQ(prs.count(), t.wkStaffel + 1);
    for (int e = 1; e <= t.wkStaffel; ++e) EXPECT_EQ(int(prs.read(e)), 1) << e;
}

TEST_F(Uebergabe, ImportFileLines) {
    const QString m = t.meet();
    LaufzeitenSatz s = lauf(7, 2, 4, {1, 0, 1});
    s.Strecke = 100;
    s.bahn(3).Rundenzeit[1] = 65430;
    s.bahn(2).Rundenzeit[0] = 1234;  // Kennung 0: no lines even with times
    LaufzeitenSatz drei = lauf(7, 3, 3, {-1});
    drei.Strecke = 100;
    const QByteArray text = importText({s, drei});
    const QList<QByteArray> zeilen = text.split('\n');
    ASSERT_EQ(zeilen.size(), 1 + 4 + 4 + 3 + 1);
    EXPECT_EQ(zeilen[0], QByteArray(kImportKopf) + '\r');
    EXPECT_EQ(zeilen[6], QByteArray("7;0;1;50;3;0;1;65430;\"1:05,43\";\"\";0;\"\";\"\";0;\"\";\"\";\r"));
    EXPECT_TRUE(zeilen[9].startsWith("7;0;2;33;1;0;-1;"));
    EXPECT_TRUE(zeilen[10].startsWith("7;0;2;66;1;0;-1;"));
    EXPECT_TRUE(zeilen[11].startsWith("7;0;2;99;1;0;-1;"));
    EXPECT_EQ(importText({}), QByteArray(kImportKopf) + "\r\n");

    // The meet's "Import" folder is used; a missing one is created.
    ASSERT_TRUE(WriteColRecord(m, s));
    ASSERT_TRUE(WriteImportFile(m, 7));
    EXPECT_TRUE(QFileInfo::exists(m + QStringLiteral("/Import/WK007.txt")));
    EXPECT_EQ(lies(m + QStringLiteral("/Import/WK007.txt")), importText({s}));
    ASSERT_TRUE(QDir(m + QStringLiteral("/Import")).removeRecursively());
    ASSERT_TRUE(WriteImportFile(m, 7));
    EXPECT_TRUE(QFileInfo::exists(m + QStringLiteral("/IMPORT/WK007.txt")));

    // A file that cannot be replaced is a failure.
    ASSERT_TRUE(QFile::remove(m + QStringLiteral("/IMPORT/WK007.txt")));
    ASSERT_TRUE(QDir().mkpath(m + QStringLiteral("/IMPORT/WK007.txt/x")));
    QString fehler;
    EXPECT_FALSE(WriteImportFile(m, 7, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
}

// A text written in place goes over the text as read: a line Wellar's office saved
// meanwhile stays beside the line changed here; the same line changed there too is not
// overwritten (nothing written, 0).
TEST_F(Uebergabe, AnEntryTextInPlaceKeepsALineTheOfficeSavedMeanwhile) {
    const QString m = t.meet();
    const auto f = t.b.meet().eventFile<Meldetextsatz>(wkdateien::Meldtext, t.wkEinzel);
    Meldetextsatz text{};
    text.Zeile[0].set(QStringLiteral("eins"));
    const int nr = AppendEntryText(m, t.wkEinzel, text, 0) - 1;
    ASSERT_GT(nr, 0);
    for (const int andere : {1, 0}) {
        SCOPED_TRACE(andere);
        const Meldetextsatz gelesen = f.read(nr);
        ASSERT_EQ(wellar::test::inKindprozessen(1, [&] {
                      Meldetextsatz b = f.read(nr);
                      b.Zeile[size_t(andere)].set(QStringLiteral("Büro %1").arg(andere));
                      f.write(nr, b);
                      return 0;
                  }),
                  std::vector<int>{0});
        Meldetextsatz neu = gelesen;
        neu.Zeile[0].set(QStringLiteral("Dovrak %1").arg(andere));
        const int r = AppendEntryText(m, t.wkEinzel, neu, nr, gelesen);
        const Meldetextsatz jetzt = f.read(nr);
        if (andere == 0) {
            EXPECT_EQ(r, 0);
            EXPECT_EQ(jetzt.Zeile[0].text(), QStringLiteral("Büro 0"));
        } else {
            EXPECT_EQ(r, nr + 1);
            EXPECT_EQ(jetzt.Zeile[0].text(), QStringLiteral("Dovrak 1"));
            EXPECT_EQ(jetzt.Zeile[1].text(), QStringLiteral("Büro 1"));
        }
    }
}
