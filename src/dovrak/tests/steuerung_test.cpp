// The controller without the window: device table and status, waits, the race
// query against a silent console, renumbering stored heats and the Timy collector.
#include "dovrakmeet.h"
#include "fakeansicht.h"
#include "pty.h"
#include "steuerung.h"

#include "dovrakordner.h"
#include "einstellungen.h"
#include "hilfen.h"
#include "meet.h"
#include "paths.h"
#include "warten.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace wellar;
using namespace wellar::dovrak;
using wellar::dovrak::test::DovrakMeet;
using wellar::dovrak::test::FakeAnsicht;
using wellar::dovrak::test::PseudoTerminal;
using wellar::dovrak::test::warteBis;

namespace {

// A console that only counts requests; it never answers.
struct StummesProtokoll : Anlagenprotokoll {
    using Anlagenprotokoll::Anlagenprotokoll;
    int anfragen = 0;
    QByteArray empfangen;
    void empfange(const QByteArray& b) override { empfangen += b; }
    bool rennenAnfordern(int rennen) override {
        ++anfragen;
        s_.SetAnswerState(3);
        s_.sende(QByteArray("R") + QByteArray::number(rennen));
        return true;
    }
};

struct SteuerungTest : ::testing::Test {
    void SetUp() override {
        setzeDovrakOrdner(dir.path());
        einstellungenCacheLeeren();
        logZuruecksetzen();
        setzeProtokollFabrik([this](int, DovrakSteuerung& s) {
            auto p = std::make_unique<StummesProtokoll>(s);
            protokoll = p.get();
            return p;
        });
    }
    void TearDown() override {
        setzeProtokollFabrik({});
        einstellungenCacheLeeren();
        logZuruecksetzen();
    }
    QTemporaryDir dir;
    FakeAnsicht ansicht;
    StummesProtokoll* protokoll = nullptr;
};

LaufzeitenSatz lauf(int wk, int heat, std::initializer_list<uint32_t> zeiten) {
    LaufzeitenSatz s;
    s.Wettkampf = uint8_t(wk);
    s.Lauf = uint8_t(heat);
    s.Runden = 1;
    s.Strecke = 200;
    int b = 0;
    for (uint32_t z : zeiten) {
        ++b;
        s.bahn(b).Kennung = z ? 1 : 0;
        s.bahn(b).Rundenzeit[0] = z;
    }
    s.BahnenBelegt = uint8_t(b);
    return s;
}

} // namespace

TEST(DovrakSteuerungLogik, PollIntervalOnlyOneTo59Seconds) {
    const struct {
        const char* text;
        int ms;
    } faelle[] = {{"05", 5000}, {"01", 1000}, {"59", 59000}, {"00", -1}, {"75", -1}, {"", -1}, {"a1", -1}};
    for (const auto& f : faelle) EXPECT_EQ(pollIntervallMs(QString::fromLatin1(f.text)), f.ms) << f.text;
}

TEST_F(SteuerungTest, DeviceTableAndStatusMachine) {
    DovrakSteuerung s(ansicht);
    s.setStatus(0);
    EXPECT_EQ(ansicht.verbindung, QStringLiteral("Comport geschlossen. Nicht verbunden."));
    EXPECT_TRUE(ansicht.rot);
    EXPECT_EQ(ansicht.titel, QStringLiteral("ZUV-Dovrak [keine Veranstaltung]"));
    // The display mode needs no console: a meet can be opened at once.
    s.SetAnlage(kAnzeigemodus);
    EXPECT_EQ(s.status(), 2);
    s.SetAnlage(kOmegaAres21);
    EXPECT_EQ(s.status(), 0);
    s.setStatus(2);
    EXPECT_EQ(ansicht.verbindung, QStringLiteral("Verbunden mit: Omega Ares 21"));
    EXPECT_FALSE(ansicht.rot);
    // Out of the table: Omega Ares 21.
    s.SetAnlage(42);
    EXPECT_EQ(s.anlage(), kOmegaAres21);
    EXPECT_EQ(anlagenEintrag(kDigi).baud, QSerialPort::Baud4800);
    EXPECT_TRUE(anlagenEintrag(kDigi).dtrRtsAn);
    EXPECT_EQ(anlagenEintrag(kDigi).eingabePuffer, 16384);
    EXPECT_FALSE(anlagenEintrag(kDigi).menuSichtbar);
    EXPECT_FALSE(anlagenEintrag(kAnzeigemodus).menuSichtbar);
    // The device choice is stored.
    s.anlageWaehlen(kTimy3);
    einstellungenCacheLeeren();
    TConfig c;
    ReadSettings(c);
    EXPECT_EQ(c.Anlage, kTimy3);
}

TEST_F(SteuerungTest, WaitForAnswerEndsOnAnswerAndOnTimeout) {
    DovrakSteuerung s(ansicht);
    s.setzeAnswerTimeout(150);
    bool zeitAus = true;
    EXPECT_TRUE(s.WaitForAnswer(0, zeitAus));
    EXPECT_FALSE(zeitAus);
    s.SetAnswerState(3);
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_FALSE(s.warteAufAntwort(3));
    EXPECT_GE(uhr.elapsed(), 150);
    // Ended by the timeout set, not by the default of 4 s (however slow the machine).
    EXPECT_LT(uhr.elapsed(), 3900);
    // An answer that arrives while waiting ends the wait (with a timeout no loaded
    // machine reaches before the answer's timer has run).
    s.setzeAnswerTimeout(wellar::test::kWartefristMs);
    QTimer::singleShot(50, &s, [&] { s.SetAnswerState(0); });
    EXPECT_TRUE(s.warteAufAntwort(3));
}

TEST_F(SteuerungTest, SilentConsoleStopsTheRaceRangeAndDiscardsWithoutMeet) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    DovrakSteuerung s(ansicht);
    s.SetAnlage(kColoradoSystem5);
    s.setzePortName(pty.slave());
    s.setzeAnswerTimeout(200);
    s.verbindenOderTrennen();
    ASSERT_TRUE(s.portOffen());
    EXPECT_EQ(s.status(), 2);
    ASSERT_NE(protokoll, nullptr);

    // Without a meet every byte is dropped.
    pty.schreibe("abc");
    warteBis([] { return false; }, 100);
    EXPECT_TRUE(protokoll->empfangen.isEmpty());

    EXPECT_FALSE(s.rennenAbfragen(10, 12));
    EXPECT_EQ(protokoll->anfragen, 1);
    EXPECT_EQ(s.AnswerState(), 0);
    EXPECT_TRUE(ansicht.geloggt(QStringLiteral("Anlage antwortet nicht!")));
    EXPECT_TRUE(ansicht.geloggt(QStringLiteral("Angefordert wird Race: 0010")));
    warteBis([&] { return pty.lies() == "R10"; }, 500);

    s.verbindenOderTrennen();
    EXPECT_FALSE(s.portOffen());
    EXPECT_EQ(s.status(), 0);
}

TEST_F(SteuerungTest, MeetOpeningListsChoosesAndCachesEvents) {
    DovrakMeet t;
    struct Wahl : VeranstaltungsAuswahl {
        int zeilen = -1;
        int antwort = 0;
        int waehle(const QList<VeranstaltungsEintrag>& l) override {
            zeilen = int(l.size());
            return antwort;
        }
    } wahl;
    DovrakSteuerung s(ansicht);
    s.SetAnlage(kAnzeigemodus);
    EXPECT_FALSE(s.veranstaltungOeffnen(wahl));
    EXPECT_EQ(ansicht.hinweise.last(), QStringLiteral("E|Bitte geben Sie im Optionen-Dialog den ZUV-Wellar Ordner an."));
    TConfig c;
    ReadSettings(c);
    c.Loaded = true;
    c.MainProgramPath = t.b.dataFolder();
    ASSERT_TRUE(WriteSettings(c));
    wahl.antwort = -1;
    EXPECT_FALSE(s.veranstaltungOeffnen(wahl));
    EXPECT_EQ(ansicht.hinweise.last(), QStringLiteral("I|Keine Veranstaltung gewählt!"));
    wahl.antwort = 0;
    ASSERT_TRUE(s.veranstaltungOeffnen(wahl));
    EXPECT_EQ(wahl.zeilen, 1);
    EXPECT_EQ(s.status(), 3);
    EXPECT_EQ(ansicht.titel, QStringLiteral("ZUV-Dovrak: Testmeeting"));
    EXPECT_EQ(s.veranstaltung().wettkaempfe.size(), 3);
    EXPECT_TRUE(QFileInfo(s.meet() + QStringLiteral("/DOVRAK")).isDir());
    EXPECT_TRUE(std::any_of(wartendeLogZeilen().begin(), wartendeLogZeilen().end(),
                            [](const QString& l) { return l.contains(QStringLiteral("Veransaltung ")); }) ||
                minLogLevel() > ltLog);
    // Leaving status 3 closes the meet.
    s.setStatus(2);
    EXPECT_TRUE(s.meet().isEmpty());
}

TEST(DovrakLaufAenderung, RenumberCopyAndDeleteStoredHeats) {
    DovrakMeet t;
    const QString m = t.meet();
    ASSERT_TRUE(WriteColRecord(m, lauf(1, 1, {60000})));
    ASSERT_TRUE(WriteColRecord(m, lauf(2, 1, {70000})));
    ASSERT_TRUE(WriteColRecord(m, lauf(2, 2, {71000})));
    LaufzeitenSatz alt;
    ASSERT_TRUE(ReadColRecord(m, 1, 1, alt));

    // Into another event: the old file held only this heat and goes.
    LaufzeitenSatz neu = alt;
    neu.Wettkampf = 3;
    neu.Lauf = 4;
    ASSERT_TRUE(aendereGespeichertenLauf(m, alt, neu, false));
    EXPECT_EQ(gespeicherteWettkaempfe(m), QStringList({"002", "003"}));
    EXPECT_EQ(gespeicherteLaeufe(m, 3), QStringList({"04"}));

    // A copy keeps the original.
    ASSERT_TRUE(ReadColRecord(m, 2, 1, alt));
    neu = alt;
    neu.Lauf = 5;
    ASSERT_TRUE(aendereGespeichertenLauf(m, alt, neu, true));
    EXPECT_EQ(gespeicherteLaeufe(m, 2), QStringList({"01", "02", "05"}));

    // Onto a stored heat of the same event: replaced, never two records of one heat.
    ASSERT_TRUE(ReadColRecord(m, 2, 5, alt));
    neu = alt;
    neu.Lauf = 2;
    ASSERT_TRUE(aendereGespeichertenLauf(m, alt, neu, false));
    EXPECT_EQ(gespeicherteLaeufe(m, 2), QStringList({"01", "02"}));
    LaufzeitenSatz gelesen;
    ASSERT_TRUE(ReadColRecord(m, 2, 2, gelesen));
    EXPECT_EQ(gelesen.endzeit(1), 70000u);

    // New numbers 0/0 delete the heat.
    ASSERT_TRUE(ReadColRecord(m, 2, 1, alt));
    neu = alt;
    neu.Wettkampf = 0;
    neu.Lauf = 0;
    ASSERT_TRUE(aendereGespeichertenLauf(m, alt, neu, false));
    EXPECT_EQ(gespeicherteLaeufe(m, 2), QStringList({"02"}));
}

TEST(DovrakTimy, CollectorMapsChannelsToLanesAndFinishesRunningHeat) {
    TTimyTimeCollector c;
    std::array<int32_t, 9> karte{0, 1, 2, 5, 4, 3, 6, 7, 8};
    c.SetChannelMap(karte);
    std::vector<std::pair<int, int>> fertig;
    c.abschluss = [&](TTimyTimeCollector& s) { fertig.push_back({s.wettkampf, s.HasTimes() ? int(s.GetLaneTime(5, 2)) : -1}); };
    int starts = 0, resets = 0, zeiten = 0;
    c.beiStart = [&] { ++starts; };
    c.beiReset = [&] { ++resets; };
    c.beiNeuerZeit = [&] { ++zeiten; };

    c.StartHeat(6, 3, 17, 2);
    EXPECT_TRUE(c.running);
    EXPECT_EQ(c.laneCount(), 6);
    c.AddChannelTime(3, 30000);
    c.AddChannelTime(3, 61000);
    EXPECT_EQ(c.GetLaneTime(5, 1), 30000u);
    EXPECT_EQ(c.GetLaneTime(5, 2), 61000u);
    EXPECT_EQ(c.GetLaneTime(5, 3), 0u);
    EXPECT_EQ(c.GetLaneTime(11, 1), 0u);
    // Outside the channels, the start channel and a lane beyond the heat: ignored.
    c.AddChannelTime(9, 1);
    c.AddChannelTime(-1, 1);
    c.AddChannelTime(0, 1);
    c.AddChannelTime(8, 1);
    EXPECT_EQ(zeiten, 2);
    // A new start finishes the running heat first.
    c.StartHeat(4, 4, 18, 1);
    ASSERT_EQ(fertig.size(), 1u);
    EXPECT_EQ(fertig[0], std::make_pair(3, 61000));
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(c.HasTimes());
    c.FinishHeat();
    EXPECT_FALSE(c.running);
    EXPECT_EQ(c.laneCount(), 9);
}

TEST_F(SteuerungTest, TimyHeatStoredFromCollectorOnlyWithTimes) {
    DovrakMeet t;
    DovrakSteuerung s(ansicht);
    s.SetAnlage(kTimy2);
    s.oeffne(t.meet(), QStringLiteral("Test"));
    ASSERT_EQ(s.status(), 3);
    ASSERT_NE(s.timy(), nullptr);
    ASSERT_EQ(ansicht.timy.back(), s.timy());
    TTimyTimeCollector& c = *s.timy();
    c.StartHeat(4, t.wkEinzel, 1, 1);
    c.FinishHeat();  // no impulse: nothing stored
    EXPECT_TRUE(gespeicherteWettkaempfe(t.meet()).isEmpty());
    c.StartHeat(4, t.wkEinzel, 2, 1);
    for (uint32_t r = 1; r <= 4; ++r) c.AddChannelTime(2, 30000 * r);
    for (uint32_t r = 1; r <= 4; ++r) c.AddChannelTime(1, 31000 * r);
    c.FinishHeat();
    LaufzeitenSatz satz;
    ASSERT_TRUE(ReadColRecord(t.meet(), t.wkEinzel, 1, satz));
    EXPECT_EQ(satz.BahnenBelegt, 4);
    EXPECT_EQ(satz.Runden, 4);
    EXPECT_EQ(satz.Strecke, 200);
    EXPECT_EQ(satz.endzeit(2), 120000u);
    EXPECT_EQ(int(int8_t(satz.bahn(2).Kennung)), 1);
    EXPECT_EQ(int(int8_t(satz.bahn(1).Kennung)), 2);
    EXPECT_EQ(int(int8_t(satz.bahn(3).Kennung)), 0);
    s.setStatus(0);
    EXPECT_EQ(s.timy(), nullptr);
    EXPECT_EQ(ansicht.timy.back(), nullptr);
}

// "-n" as the first parameter of the real command line (program path first) makes
// every lap but the last a split; anywhere else it changes nothing.
TEST_F(SteuerungTest, MinusNFromTheCommandLineSplitsEveryLap) {
    const QString programm = QStringLiteral("/opt/wellar/dovrak");
    const struct {
        QStringList argumente;
        std::vector<int> laps;
    } faelle[] = {
        {{programm, QStringLiteral("-n")}, {1, 2, 3}},
        {{programm, QStringLiteral("-n"), QStringLiteral("ltDebug")}, {1, 2, 3}},
        {{programm}, {2}},
        {{programm, QStringLiteral("ltDebug"), QStringLiteral("-n")}, {2}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente.join(u' ').toStdString());
        DovrakMeet t;
        {
            const auto wk = t.b.meet().wkTitelDatei();
            WkTitelSatz w = wk.read(t.wkEinzel);
            w.Zwischenzeiten = 1;
            wk.write(t.wkEinzel, w);
        }
        DovrakSteuerung s(ansicht, nullptr, f.argumente);
        s.SetAnlage(kAnzeigemodus);
        s.oeffne(t.meet(), QStringLiteral("Test"));
        LaufzeitenSatz satz = lauf(t.wkEinzel, 1, {120000});
        satz.Runden = 4;
        for (uint32_t r = 1; r <= 4; ++r) satz.bahn(1).Rundenzeit[r - 1] = 30000 * r;
        s.laufannahme().StoreHeat(satz, false);
        const Meldesatz m = t.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, t.wkEinzel).read(t.eAnna);
        EXPECT_EQ(m.Endzeit.text(), QStringLiteral(" 2:00,00"));
        for (int i = 0; i < 4; ++i) {
            const int lap = i < int(f.laps.size()) ? f.laps[size_t(i)] : 0;
            EXPECT_EQ(m.ZZeit[size_t(i)].text(), lap ? TimeText8(uint32_t(30000 * lap)) : QStringLiteral(" 0:00,00"))
                << "split " << i + 1;
        }
    }
}
