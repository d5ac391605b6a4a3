// The console protocols: byte streams in, stored heats and sent bytes out; one run
// per protocol over a pseudo terminal with a small console in the test.
#include "dovrakmeet.h"
#include "fakeansicht.h"
#include "konsolen.h"
#include "pty.h"

#include "dateizugriff.h"
#include "dovrakordner.h"
#include "hilfen.h"
#include "einstellungen.h"
#include "fields.h"
#include "meetbuilder.h"

#include <QDir>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <gtest/gtest.h>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
static void PrintTo(const QByteArray& s, std::ostream* os) { *os << '"' << s.toHex(' ').toStdString() << '"'; }

using namespace wellar;
using namespace wellar::dovrak;
using wellar::dovrak::test::DovrakMeet;
using wellar::dovrak::test::FakeAnsicht;
using wellar::dovrak::test::PseudoTerminal;
using wellar::dovrak::test::warteBis;

namespace {

struct ZeitExport : LaufExport {
    QStringList laeufe, zeiten;
    void starte(const WebExportServerBlock& s, const LaufzeitenSatz& l, const EventTitleRecord&, const QString&) override {
        laeufe << QStringLiteral("%1 %2/%3").arg(s.Server).arg(int(l.Wettkampf)).arg(int(l.Lauf));
    }
    void starteZeit(const WebExportServerBlock&, const LaufZeit& z, const EventTitleRecord&, const QString&) override {
        zeiten << QStringLiteral("B%1 %2m %3").arg(z.bahn).arg(z.strecke).arg(z.ms);
    }
};

struct KonsolenTest : ::testing::Test {
    void SetUp() override {
        setzeDovrakOrdner(dir.path());
        einstellungenCacheLeeren();
        logZuruecksetzen();
        setzeWiederholZeitMs(200);
        installiereKonsolenProtokolle();
    }
    void TearDown() override {
        setzeProtokollFabrik({});
        einstellungenCacheLeeren();
        logZuruecksetzen();
        setzeWiederholZeitMs(3000);
    }
    void einstellen(const std::function<void(TConfig&)>& f) {
        TConfig c;
        ReadSettings(c);
        c.Loaded = true;
        f(c);
        ASSERT_TRUE(WriteSettings(c));
    }
    // A controller with the device's protocol and the meet open.
    std::unique_ptr<DovrakSteuerung> steuerung(int anlage, const QString& meet, const QString& name = QStringLiteral("Test")) {
        auto s = std::make_unique<DovrakSteuerung>(ansicht);
        s->SetAnlage(anlage);
        s->laufannahme().setzeExport(&export_);
        s->oeffne(meet, name);
        EXPECT_EQ(s->status(), 3);
        return s;
    }
    static int gespeichert(const QString& meet, int wk) { return int(gespeicherteLaeufe(meet, wk).size()); }
    QTemporaryDir dir;
    FakeAnsicht ansicht;
    ZeitExport export_;
};

QByteArray bytes(std::initializer_list<int> b) {
    QByteArray out;
    for (int x : b) out.append(char(x));
    return out;
}

// Colorado race payload: 8 lanes of 4 laps, event word at 42.
QByteArray coloradoRennen(int wkByte, int wkWort, int status3 = 255) {
    QByteArray p(47, '\0');
    p[0] = char(wkByte);
    p[1] = 2;
    p[4] = 12;  // race 12
    p[6] = 30, p[7] = 15, p[8] = 10;  // 10:15:30
    p[10] = 5, p[11] = 12, p[12] = 24;  // 12.05.2024
    p[14] = 8;
    p[15] = 4;
    p[42] = char(wkWort);
    for (int b = 1; b <= 8; ++b) {
        p.append(char(b == 3 ? status3 : b));
        for (int r = 1; r <= 4; ++r) {
            const uint32_t t = uint32_t(30000 * r + b * 100);
            for (int i = 0; i < 4; ++i) p.append(char((t >> (8 * i)) & 0xFF));
        }
    }
    return p;
}

} // namespace

TEST(DovrakKonsolen, NumberAndTimeFields) {
    const struct {
        const char* text;
        int ms;
    } zeiten[] = {{"1:05.23", 65230}, {"   28.41", 28410}, {"10:00.00", 600000}, {"0.00", 0}, {"1:0x.23", -1},
                  // Seconds behind minutes stay below 60; seconds alone may be more.
                  {"01:75.00", -1}, {"1:60.00", -1}, {"75.00", 75000}};
    for (const auto& z : zeiten) EXPECT_EQ(anzeigeZeitMs(z.text), z.ms) << z.text;
    EXPECT_EQ(zifferWert("007"), 7);
    EXPECT_EQ(zifferWert(" 7"), -1);
    EXPECT_EQ(zifferWert(""), -1);
}

TEST(DovrakKonsolen, ColoradoFrames) {
    const struct {
        QByteArray nutz;
        QByteArray rahmen;
    } f[] = {{"W", bytes({0x05, 0x00, 0x57, 0xA3, 0xFF})},
             {"M+", bytes({0x06, 0x00, 0x4D, 0x2B, 0x81, 0xFF})},
             {"SSC", bytes({0x07, 0x00, 0x53, 0x53, 0x43, 0x0F, 0xFF})},
             {QByteArray("SSR") + bytes({12, 0}), bytes({0x09, 0x00, 0x53, 0x53, 0x52, 0x0C, 0x00, 0xF2, 0xFE})}};
    for (const auto& x : f) {
        EXPECT_EQ(ColoradoProtokoll::BuildColoradoFrame(x.nutz), x.rahmen);
        EXPECT_TRUE(ColoradoProtokoll::ColoradoChecksumOk(x.rahmen));
    }
    QString text;
    EXPECT_TRUE(ColoradoProtokoll::ColoradoErrorReply(ColoradoProtokoll::BuildColoradoFrame(QByteArray("d\0", 2)), text));
    EXPECT_EQ(text, QStringLiteral("Anlage befindet sich im Setup Modus!"));
    EXPECT_FALSE(ColoradoProtokoll::ColoradoErrorReply(ColoradoProtokoll::BuildColoradoFrame(QByteArray("3\0", 2)), text));
    EXPECT_EQ(ColoradoProtokoll::ReplaceLowerUmlauts(QStringLiteral("Südwest-Größe Ä")), QStringLiteral("Suedwest-Groesse Ä"));
}

TEST_F(KonsolenTest, ColoradoRaceSplitAndJoinedFramesStoredOnce) {
    DovrakMeet t;
    auto s = steuerung(kColoradoSystem5, t.meet());
    auto* p = s->protokoll();
    const QByteArray rennen = ColoradoProtokoll::BuildColoradoFrame(coloradoRennen(99, 7));
    // In pieces, the first one shorter than a length check.
    s->SetAnswerState(3);
    p->empfange(rennen.left(4));
    p->empfange(rennen.mid(4, 50));
    p->empfange(rennen.mid(54));
    EXPECT_EQ(s->AnswerState(), 0);
    LaufzeitenSatz satz;
    ASSERT_TRUE(ReadColRecord(t.meet(), t.wkEinzel, 2, satz));  // word 7 is the label "7"
    EXPECT_EQ(satz.BahnenBelegt, 8);
    EXPECT_EQ(satz.Runden, 4);
    EXPECT_EQ(satz.Rennen, 12);
    EXPECT_EQ(satz.endzeit(2), 120200u);
    EXPECT_EQ(satz.bahn(5).runde(1), 30500u);
    EXPECT_EQ(int(int8_t(satz.bahn(3).Kennung)), 0);  // 255: no result, not disqualified
    EXPECT_EQ(ausTagesZahl(satz.Erstellt), QDateTime(QDate(2024, 5, 12), QTime(10, 15, 30)));

    // Two frames in one read: the same race again and "nothing new".
    s->SetAnswerState(3);
    p->empfange(rennen + ColoradoProtokoll::BuildColoradoFrame(QByteArray("2\0", 2)));
    EXPECT_EQ(gespeichert(t.meet(), t.wkEinzel), 1);
    EXPECT_TRUE(ansicht.geloggt(QStringLiteral("Unerwarteter Datenempfang")));

    // Running number in byte 0; a lane code 128..254 refuses the race.
    einstellen([](TConfig& c) { c.Anlagesendet = true; });
    s->SetAnswerState(3);
    p->empfange(ColoradoProtokoll::BuildColoradoFrame(coloradoRennen(t.wkStaffel, 0, 200)));
    EXPECT_EQ(gespeichert(t.meet(), t.wkStaffel), 0);
    EXPECT_TRUE(ansicht.geloggt(QStringLiteral("Bahn 3 mit Status 200")));
    s->SetAnswerState(3);
    p->empfange(ColoradoProtokoll::BuildColoradoFrame(coloradoRennen(t.wkStaffel, 0)));
    EXPECT_EQ(gespeichert(t.meet(), t.wkStaffel), 1);

    // Error answer ends the wait; a length out of range drops the buffer.
    s->SetAnswerState(3);
    p->empfange(ColoradoProtokoll::BuildColoradoFrame(QByteArray("d\0", 2)));
    EXPECT_EQ(s->AnswerState(), 0);
    EXPECT_TRUE(ansicht.geloggt(QStringLiteral("Anlage befindet sich im Setup Modus!")));
    p->empfange(bytes({0xFF, 0xFF, 1, 2, 3, 4}));
    EXPECT_TRUE(ansicht.geloggt(QStringLiteral("Fehlerhafte Rahmenlänge")));
    p->empfange(ColoradoProtokoll::BuildColoradoFrame("W").left(4) + QByteArray("\x00", 1));
    EXPECT_TRUE(ansicht.geloggt(QStringLiteral("Fehlerhafte Prüfsumme!")));
}

TEST_F(KonsolenTest, ColoradoEventOrderMessages) {
    wellar::test::MeetBuilder b;
    b.addEvent({.alpha = QStringLiteral("1"), .name = QStringLiteral(" 100 m Freistil"), .geschlecht = 'M'});
    b.addEvent({.alpha = QStringLiteral("2"), .name = QStringLiteral(" 50 m Freistil"), .geschlecht = 'W',
                .aeltester = QStringLiteral("2010"), .juengster = QStringLiteral("2012")});
    auto s = steuerung(kColoradoSystem5, QDir::cleanPath(b.meetFolder()), QStringLiteral("Südwest-Cup"));
    auto* p = static_cast<ColoradoProtokoll*>(s->protokoll());
    const auto n = p->wettkampffolgeNachrichten(3, true);
    ASSERT_GE(n.size(), 2u);
    EXPECT_EQ(n[0], QByteArray("Is\x03Suedwest-Cup", 15) + QByteArray(8, '\0'));
    std::vector<QByteArray> lagen, iu;
    for (const QByteArray& m : n) {
        if (m.startsWith(QByteArray("It\x02", 3))) lagen.push_back(m);
        if (m.startsWith("Iu")) iu.push_back(m);
    }
    ASSERT_EQ(lagen.size(), 1u);
    EXPECT_EQ(lagen[0], QByteArray("It\x02\x00" "Freistil", 12) + QByteArray(8, '\0'));
    ASSERT_EQ(iu.size(), 2u);
    EXPECT_EQ(iu[0], bytes({'I', 'u', 3, 1, 0, 100, 0, 1, 10, 20, 42, 0, 0}));
    EXPECT_EQ(iu[1], bytes({'I', 'u', 3, 2, 0, 50, 0, 2, 10, 21, 42, 0, 0}));
    EXPECT_EQ(n.back(), QByteArray("Ir\x03"));
    EXPECT_EQ(n[1], QByteArray("It\x00\x00" "Maennlich", 13) + QByteArray(7, '\0'));
}

TEST_F(KonsolenTest, ColoradoOverPseudoTerminalConnectPollAndSilence) {
    DovrakMeet t;
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    DovrakSteuerung s(ansicht);
    s.SetAnlage(kColoradoSystem5);
    s.setzePortName(pty.slave());
    s.setzeAnswerTimeout(400);
    // The console: answers "W", "M+" and "SSC" (the race once, in two pieces).
    bool stumm = false;
    int ssc = 0, mplus = 0;
    QByteArray eingang;
    QSocketNotifier leser(pty.master(), QSocketNotifier::Read);
    QObject::connect(&leser, &QSocketNotifier::activated, [&] {
        eingang += pty.lies();
        while (eingang.size() >= 5) {
            const int l = uint8_t(eingang[0]) | uint8_t(eingang[1]) << 8;
            if (eingang.size() < l) break;
            const QByteArray nutz = eingang.mid(2, l - 4);
            eingang.remove(0, l);
            if (stumm) continue;
            if (nutz == "W") pty.schreibe(ColoradoProtokoll::BuildColoradoFrame("4.2"));
            if (nutz == "M+") ++mplus, pty.schreibe(ColoradoProtokoll::BuildColoradoFrame(QByteArray("3\0", 2)));
            if (nutz == "SSC") {
                const QByteArray r = ++ssc == 1 ? ColoradoProtokoll::BuildColoradoFrame(coloradoRennen(0, 7))
                                                : ColoradoProtokoll::BuildColoradoFrame(QByteArray("2\0", 2));
                pty.schreibe(r.left(30));
                QThread::msleep(20);
                pty.schreibe(r.mid(30));
            }
        }
    });
    s.verbindenOderTrennen();
    EXPECT_EQ(s.status(), 2);
    EXPECT_EQ(ansicht.verbindung, QStringLiteral("Mit Colorado System 5 verbunden. Timer arbeitet mit Version 4.2"));
    s.oeffne(t.meet(), QStringLiteral("Test"));
    ASSERT_EQ(s.status(), 3);
    s.abfragen();
    s.abfragen();
    EXPECT_EQ(ssc, 2);
    EXPECT_EQ(gespeichert(t.meet(), t.wkEinzel), 1);
    // A silent console: "M+" is repeated, then given up; no "SSC" follows.
    stumm = true;
    mplus = 0;
    s.abfragen();
    EXPECT_TRUE(ansicht.geloggt(QStringLiteral("(M+) Anlage antwortet nicht!")));
    EXPECT_EQ(ssc, 2);
    EXPECT_EQ(s.AnswerState(), 0);
    EXPECT_EQ(gespeichert(t.meet(), t.wkEinzel), 1);
    s.verbindenOderTrennen();
}

TEST(DovrakKonsolen, DaktronicsFramesAndCodes) {
    EXPECT_EQ(DaktronicsProtokoll::rahmen("200", QByteArray()),
              bytes({0x16, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x01, 0x32, 0x30, 0x30, 0x04, 0x31, 0x37, 0x17}));
    const struct {
        QString titel;
        const char* code;
    } lagen[] = {{QStringLiteral("4x100 m Lagen"), "07"},
                 {QStringLiteral("100 m Rücken"), "02"},
                 {fromCp1252(QByteArray("100 m R\x81" "cken")), "02"},
                 {QStringLiteral("4 x 100 m Lagen"), "05"},
                 {QStringLiteral(" 4x50 m Freistil"), "06"},
                 {QStringLiteral("100 m Kraul"), "00"}};
    for (const auto& l : lagen) EXPECT_EQ(DaktronicsProtokoll::StrokeCode(l.titel), QByteArray(l.code)) << l.titel.toStdString();
    EXPECT_EQ(DaktronicsProtokoll::GenderCode('X'), QByteArray("05"));
}

namespace {

// A result packet of the type `typ` (last `letzter`) with lane entries.
QByteArray dakPaket(int typ, int letzter, const QStringList& bahnen) {
    QByteArray d = QByteArray::number(letzter) + "xxxxxxxxxx" + "0042" + "   7" + "02" + " ";
    for (const QString& b : bahnen) d += b.toLatin1();
    return DaktronicsProtokoll::rahmen(QByteArray::number(typ), d);
}

} // namespace

TEST_F(KonsolenTest, DaktronicsResultPacketsListsAndEventOrder) {
    DovrakMeet t;
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    einstellen([](TConfig& c) { c.FileAccess = true; });
    auto s = steuerung(kDaktronics, t.meet());
    s->setzePortName(pty.slave());
    ASSERT_TRUE(s->oeffnePort());
    auto* p = static_cast<DaktronicsProtokoll*>(s->protokoll());
    QStringList runde;
    for (int b = 1; b <= 8; ++b) runde << QStringLiteral("00:3%1.%2 ").arg(b).arg(b * 100, 3, 10, QLatin1Char('0'));
    QStringList letzte = runde;
    for (int b = 1; b <= 8; ++b) letzte[b - 1] = QStringLiteral("01:0%1.000 ").arg(b);
    letzte[1].replace(9, 1, QStringLiteral("D"));
    letzte[2].replace(9, 1, QStringLiteral("F"));
    letzte[3] = QStringLiteral("00:00.000 ");
    // Noise before the first SYN; packets 2 and 3 in one read.
    p->empfange(QByteArray("\xFF\x00zz", 4) + dakPaket(101, 103, runde));
    p->empfange(dakPaket(102, 103, runde) + dakPaket(103, 103, letzte));
    LaufzeitenSatz satz;
    ASSERT_TRUE(ReadColRecord(t.meet(), t.wkEinzel, 2, satz));
    EXPECT_EQ(satz.Runden, 3);
    EXPECT_EQ(satz.BahnenBelegt, 8);
    EXPECT_EQ(satz.Rennen, 42);
    EXPECT_EQ(satz.bahn(1).runde(1), 31100u);
    EXPECT_EQ(satz.endzeit(1), 61000u);
    EXPECT_EQ(int(int8_t(satz.bahn(2).Kennung)), -1);
    EXPECT_EQ(int(int8_t(satz.bahn(3).Kennung)), -2);
    EXPECT_EQ(int(int8_t(satz.bahn(4).Kennung)), 0);
    EXPECT_EQ(int(int8_t(satz.bahn(1).Kennung)), 1);
    ASSERT_TRUE(warteBis([&] { return pty.puffer().count("\x01" "900") == 2; }));
    EXPECT_EQ(pty.puffer().count("\x01" "900" "00"), 2);

    // Start list of heat 1 of the relay in automatic mode, then the last heat before it.
    pty.leere();
    s->SetAutoPoll(true);
    p->empfange(DaktronicsProtokoll::rahmen("171", "008 01X1"));
    ASSERT_TRUE(warteBis([&] { return pty.puffer().contains("CURRFILE"); }));
    const QByteArray raus = pty.puffer();
    const qsizetype liste = raus.indexOf("\x01" "004");
    ASSERT_GE(liste, 0);
    const qsizetype ende = raus.indexOf('\x04', liste);
    EXPECT_EQ(ende - liste - 4, 581);
    EXPECT_TRUE(raus.contains("Wettkampf 8 Lauf 1"));
    EXPECT_TRUE(raus.contains("\x01" "202CURRFILE  007 02 \x04"));
    s->SetAutoPoll(false);

    // A lap time of 01:75.000 refuses the race.
    LaufzeitenSatz falsch;
    QString grund;
    EXPECT_FALSE(p->baueRennen({dakPaket(101, 101, {QStringLiteral("01:75.000 ")})}, falsch, &grund));
    EXPECT_EQ(grund, QStringLiteral("Zeit von Bahn 1 hat mehr als 59 Sekunden"));
}

TEST_F(KonsolenTest, DaktronicsEventOrderInBlocksOfFifty) {
    wellar::test::MeetBuilder b;
    for (int i = 1; i <= 120; ++i)
        b.addEvent({.alpha = QString::number(i), .name = i % 2 ? QStringLiteral(" 100 m Rücken") : QStringLiteral(" 4x50 m Lagen")});
    auto s = steuerung(kDaktronics, QDir::cleanPath(b.meetFolder()));
    const auto bloecke = static_cast<DaktronicsProtokoll*>(s->protokoll())->wettkampffolgeBloecke();
    ASSERT_EQ(bloecke.size(), 3u);
    EXPECT_TRUE(bloecke[0].startsWith("001120"));
    EXPECT_TRUE(bloecke[1].startsWith("051120"));
    EXPECT_TRUE(bloecke[2].startsWith("101120"));
    EXPECT_EQ(bloecke[0].size(), 6 + 50 * 30);
    EXPECT_EQ(bloecke[2].size(), 6 + 20 * 30);
    EXPECT_EQ(bloecke[0].mid(6, 30), QByteArray("001  01000300    020000:00.000"));
    EXPECT_EQ(bloecke[2].mid(6 + 30, 30), QByteArray("102  02000300    070000:00.000"));
}

namespace {

// An Omega scoreboard message.
QByteArray omega(char k, char t, int laengen, const char* wk, int lauf, int platz, int bahn, int laenge, const char* zeit) {
    QByteArray m;
    m += '\x01';
    m += "  ";
    m += k;
    m += t;
    m += ' ';
    m += "  ";
    m += QByteArray::number(laengen).rightJustified(2, '0');
    m += QByteArray(wk).rightJustified(3, ' ');
    m += QByteArray::number(lauf).rightJustified(2, '0');
    m += "  ";
    m += QByteArray::number(platz).rightJustified(2, '0');
    m += '\x04';
    m += '\x01';
    m += "   ";
    m += char('0' + bahn);
    m += QByteArray::number(laenge).rightJustified(2, '0');
    m += ' ';
    m += QByteArray(zeit).rightJustified(11, ' ');
    m += ' ';
    m += '\x04';
    return m;
}

} // namespace

TEST_F(KonsolenTest, OmegaRaceStatusRunningTimesAndClosingMessage) {
    wellar::test::MeetBuilder b;
    b.addEvent({.alpha = QStringLiteral("12"), .name = QStringLiteral(" 100 m Freistil"), .bahnen = 8, .zwischenzeiten = 1});
    einstellen([](TConfig& c) {
        c.WebExportEnabled = true;
        c.WebExportServer[0].Server = QStringLiteral("db");
    });
    const QString meet = QDir::cleanPath(b.meetFolder());
    auto s = steuerung(kOmegaAres21, meet);
    auto* p = s->protokoll();
    p->empfange(omega('2', 'S', 4, "12", 3, 0, 0, 0, ""));
    EXPECT_EQ(ansicht.status.last(), QStringLiteral("Wettkampf 12, Lauf 3 gestartet (rot)"));
    EXPECT_EQ(ansicht.piepser, 1);
    p->empfange(omega('2', ' ', 4, "12", 4, 0, 0, 0, ""));
    EXPECT_EQ(ansicht.status.last(), QStringLiteral("Wettkampf 12, Lauf 4 bereit"));
    // Intermediate times at lengths 1 to 3 of lane 1, then eight arrivals (two per read).
    for (int l = 1; l <= 3; ++l) p->empfange(omega('1', 'I', 4, "12", 3, 1, 1, l, QByteArray::number(14 + l * 15).append(".00").constData()));
    for (int b2 = 1; b2 <= 8; b2 += 2)
        p->empfange(omega('1', 'A', 4, "12", 3, b2, b2, 4, QByteArray("1:0").append(char('0' + b2)).append(".5").append(char('0' + b2)).constData()) +
                    omega('1', 'A', 4, "12", 3, b2 + 1, b2 + 1, 4, QByteArray("1:0").append(char('0' + b2 + 1)).append(".50").constData()));
    EXPECT_EQ(export_.zeiten.size(), 9);
    EXPECT_EQ(export_.zeiten.first(), QStringLiteral("B1 50m 44000"));
    EXPECT_EQ(export_.zeiten.last(), QStringLiteral("B8 100m 68500"));
    EXPECT_EQ(gespeichert(meet, 1), 0);
    // The console closes the race display.
    p->empfange(omega('1', ' ', 4, "12", 3, 0, 0, 0, ""));
    LaufzeitenSatz satz;
    ASSERT_TRUE(ReadColRecord(meet, 1, 3, satz));
    EXPECT_EQ(satz.BahnenBelegt, 8);
    EXPECT_EQ(satz.Runden, 4);
    EXPECT_EQ(int(int8_t(satz.bahn(5).Kennung)), 5);
    EXPECT_EQ(satz.bahn(1).runde(2), 44000u);
    EXPECT_EQ(satz.endzeit(8), 68500u);
    const qsizetype zeilen = ansicht.umgebung.size();
    p->empfange(omega('1', ' ', 4, "12", 3, 0, 0, 0, ""));
    EXPECT_EQ(ansicht.umgebung.size(), zeilen);
    // A broken message is dropped, reception goes on.
    QByteArray kaputt = omega('1', 'A', 4, "12", 3, 1, 1, 4, "1:00.00");
    kaputt[19] = 'x';
    p->empfange(kaputt);
    EXPECT_TRUE(ansicht.geloggt(QStringLiteral("Fehler bei Übertragung abgefangen")));
}

// A message the heat record cannot hold (lane 0 of a pool numbered from 0, a length
// above 60) is passed over; the other lanes are stored. A time of 75 seconds behind
// minutes refuses the race.
TEST_F(KonsolenTest, OmegaSkipsMessagesOfLanesOrLengthsTheHeatCannotHold) {
    wellar::test::MeetBuilder b;
    b.addEvent({.alpha = QStringLiteral("12"), .name = QStringLiteral(" 100 m Freistil"), .bahnen = 10});
    const QString meet = QDir::cleanPath(b.meetFolder());
    auto s = steuerung(kOmegaAres21, meet);
    auto* p = static_cast<OmegaProtokoll*>(s->protokoll());
    std::vector<QByteArray> zeilen;
    for (int bahn = 0; bahn <= 9; ++bahn)
        zeilen.push_back(omega('1', 'A', 4, "12", 3, bahn + 1, bahn, 4, QByteArray("1:0").append(char('0' + bahn)).append(".00").constData()));
    zeilen.push_back(omega('1', 'I', 4, "12", 3, 1, 5, 61, "9:00.00"));
    p->ParseOmegaResults(zeilen);
    LaufzeitenSatz satz;
    ASSERT_TRUE(ReadColRecord(meet, 1, 3, satz));
    EXPECT_EQ(satz.BahnenBelegt, 9);
    EXPECT_EQ(satz.Runden, 4);
    EXPECT_EQ(satz.endzeit(1), 61000u);
    EXPECT_EQ(satz.endzeit(9), 69000u);
    EXPECT_EQ(int(int8_t(satz.bahn(9).Kennung)), 10);
    EXPECT_TRUE(ansicht.geloggt(QStringLiteral("Omega: Zeile übergangen")));

    p->ParseOmegaResults({omega('1', 'A', 4, "12", 4, 1, 1, 4, "1:02.00"), omega('1', 'A', 4, "12", 4, 2, 2, 4, "01:75.00")});
    EXPECT_FALSE(ReadColRecord(meet, 1, 4, satz));
    EXPECT_TRUE(ansicht.geloggt(QStringLiteral("Omega: Rennen nicht gespeichert, ungültige Zeit")));
}

namespace {

// `breite`: the time right-aligned in so many characters of its 9.
QByteArray osm(const char* code, int platz, const char* bahn, const char* zeit, int breite = 8) {
    QByteArray f("\x01\x14");
    f += code;
    f += "  ";
    f += char('0' + platz);
    f += "  ";
    f += QByteArray(bahn).rightJustified(2, ' ');
    f += ' ';
    f += QByteArray(zeit).rightJustified(breite, ' ').leftJustified(9, ' ');
    f += '\x04';
    return f;
}

} // namespace

TEST_F(KonsolenTest, Osm6RaceGoesToTheNextHeatSkippingEventsWithoutHeats) {
    wellar::test::MeetBuilder b;
    const int club = b.addClub(QStringLiteral("SV"), QStringLiteral("SV"));
    const int sw = b.addSwimmer(club, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("2010"), 'W');
    const std::array<int, 7> laeufe{0, 1, 1, 1, 3, 0, 0};  // events 1..6; 5 and 6 without heats
    for (int e = 1; e <= 7; ++e) b.addEvent({.alpha = QString::number(e), .name = QStringLiteral(" 50 m Brust")});
    for (int e = 1; e <= 4; ++e)
        for (int h = 1; h <= laeufe[size_t(e)]; ++h) b.setLane(e, h, 1, b.addEntry(e, sw));
    b.setLane(7, 1, 1, b.addEntry(7, sw));
    b.setLane(7, 2, 1, b.addEntry(7, sw));
    const QString meet = QDir::cleanPath(b.meetFolder());
    LaufzeitenSatz vorher;
    vorher.Wettkampf = 4;
    vorher.Lauf = 3;
    vorher.BahnenBelegt = 1;
    vorher.Runden = 1;
    ASSERT_TRUE(WriteColRecord(meet, vorher));
    auto s = steuerung(kOmegaOsm6, meet);
    auto* p = s->protokoll();
    // Line feeds inside, two frames per read, noise before a frame.
    p->empfange(osm("R02", 0, "", "0.0", 7).insert(5, '\n'));
    QByteArray ergebnis;
    for (int l = 1; l <= 6; ++l) ergebnis += osm("S02", 7 - l, QByteArray::number(l).constData(), QByteArray::number(30 + l).append(".1").append(char('0' + l)).constData());
    p->empfange(QByteArray("zz") + ergebnis.left(50));
    p->empfange(ergebnis.mid(50) + osm("S02", 0, "", "0.00"));
    LaufzeitenSatz satz;
    ASSERT_TRUE(ReadColRecord(meet, 7, 1, satz));
    EXPECT_EQ(satz.BahnenBelegt, 6);
    EXPECT_EQ(satz.Runden, 1);
    EXPECT_EQ(int(int8_t(satz.bahn(1).Kennung)), 6);
    EXPECT_EQ(satz.endzeit(6), 36160u);
    EXPECT_EQ(ansicht.status.last(), QStringLiteral("Bereit"));
    // After the last heat of the meet: 0/0, the operator is asked.
    LaufzeitenSatz letzter = vorher;
    letzter.Wettkampf = 7;
    letzter.Lauf = 2;
    ASSERT_TRUE(WriteColRecord(meet, letzter));
    int wk = -1, lauf = -1;
    static_cast<Osm6Protokoll*>(p)->naechsterLauf(wk, lauf);
    EXPECT_EQ(wk, 0);
    EXPECT_EQ(lauf, 0);
    int gefragt = 0;
    ansicht.frage = [&](int modus, bool&, LaufzeitenSatz&) {
        EXPECT_EQ(modus, 1);
        ++gefragt;
        return false;  // busy: the heat waits for the next question
    };
    p->empfange(osm("R02", 0, "", "0.0", 7) + ergebnis.left(23) + osm("S02", 0, "", "0.00"));
    EXPECT_EQ(gefragt, 1);
}

// Event 1's heat file cut inside heat 3 while Dovrak reads the meet files: the race
// after heat 2 goes to no heat (0/0, the operator is asked) and the log names the file.
// Counted down, it was stored as event 2's first heat.
TEST_F(KonsolenTest, Osm6RaceAfterAHeatFileCutInsideItsLastHeatGoesToNoHeat) {
    einstellen([](TConfig& c) { c.FileAccess = true; });
    wellar::test::MeetBuilder b;
    const int club = b.addClub(QStringLiteral("SV"), QStringLiteral("SV"));
    const int sw = b.addSwimmer(club, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("2010"), 'W');
    for (int e = 1; e <= 2; ++e) b.addEvent({.alpha = QString::number(e), .name = QStringLiteral(" 50 m Brust")});
    for (int h = 1; h <= 3; ++h) b.setLane(1, h, 1, b.addEntry(1, sw));
    b.setLane(2, 1, 1, b.addEntry(2, sw));
    const QString meet = QDir::cleanPath(b.meetFolder());
    LaufzeitenSatz vorher;
    vorher.Wettkampf = 1;
    vorher.Lauf = 2;
    vorher.BahnenBelegt = 1;
    vorher.Runden = 1;
    ASSERT_TRUE(WriteColRecord(meet, vorher));
    auto s = steuerung(kOmegaOsm6, meet);
    const auto erg = b.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, 1);
    erg.truncate(erg.count() - 1);
    int gefragt = 0;
    ansicht.frage = [&](int, bool&, LaufzeitenSatz&) {
        ++gefragt;
        return false;
    };
    auto* p = s->protokoll();
    p->empfange(osm("R02", 0, "", "0.0", 7) + osm("S02", 1, "1", "31.10") + osm("S02", 0, "", "0.00"));
    LaufzeitenSatz satz;
    EXPECT_FALSE(ReadColRecord(meet, 2, 1, satz));
    EXPECT_FALSE(ReadColRecord(meet, 1, 3, satz));
    EXPECT_TRUE(ansicht.geloggt(QStringLiteral("Meldeerg.001")));
    EXPECT_EQ(gefragt, 1);
}

namespace {

QByteArray timy2(int impuls, int kanal, const char* zeit) {
    return " " + QByteArray::number(impuls).rightJustified(4, '0') + "  " + QByteArray::number(kanal).rightJustified(3, ' ') + zeit +
           "  " + "000" + "\r";
}
QByteArray timy3(int impuls, int kanal, const char* zeit) {
    return " " + QByteArray::number(impuls).rightJustified(4, '0') + " " + QByteArray::number(kanal).rightJustified(3, ' ') + " " +
           zeit + " " + "000" + "    " + "\r";
}

} // namespace

TEST_F(KonsolenTest, TimyLinesStartCollectAndStore) {
    DovrakMeet t;
    ASSERT_EQ(timy2(1, 3, "00:00:58.41").size(), 27);
    ASSERT_EQ(timy3(1, 3, "00:00:58.410").size(), 31);
    auto s = steuerung(kTimy2, t.meet());
    auto* p = s->protokoll();
    TTimyTimeCollector* c = s->timy();
    ASSERT_NE(c, nullptr);
    p->empfange(QByteArray(19, 'x') + "\r");  // 20 bytes: ignored
    EXPECT_FALSE(c->running);
    p->empfange(timy2(7, 0, "00:00:00.00"));
    EXPECT_TRUE(c->running);
    EXPECT_EQ(c->wettkampf, 1);
    EXPECT_EQ(c->lauf, 1);
    EXPECT_EQ(c->laneCount(), 4);
    EXPECT_EQ(c->rennen, 7);
    const QByteArray zeilen = timy2(8, 3, "00:00:58.41") + timy2(9, 3, "00:01:58.41");
    p->empfange(zeilen.left(10));
    p->empfange(zeilen.mid(10));
    EXPECT_EQ(c->GetLaneTime(3, 1), 58410u);
    EXPECT_EQ(c->GetLaneTime(3, 2), 118410u);
    p->empfange("RESET\r");
    LaufzeitenSatz satz;
    ASSERT_TRUE(ReadColRecord(t.meet(), t.wkEinzel, 1, satz));
    EXPECT_EQ(satz.bahn(3).runde(2), 118410u);
    // A reset without impulses stores nothing.
    p->empfange(timy2(10, 0, "00:05:00.00"));
    EXPECT_EQ(c->lauf, 2);
    p->empfange("RESET\r");
    EXPECT_EQ(gespeichert(t.meet(), t.wkEinzel), 1);

    auto s3 = steuerung(kTimy3, t.meet());
    s3->protokoll()->empfange(timy3(1, 0, "00:00:00.000") + timy3(2, 4, "00:00:31.456"));
    EXPECT_EQ(s3->timy()->GetLaneTime(4, 1), 31456u);
    s3->protokoll()->empfange(timy3(3, 4, "00:00:3x.456"));
    EXPECT_EQ(s3->timy()->GetLaneTime(4, 2), 0u);
    EXPECT_TRUE(ansicht.geloggt(QStringLiteral("Timy: Zeile verworfen")));
    // 75 seconds are no time of day: the impulse is dropped, not taken as 1:15.
    s3->protokoll()->empfange(timy3(4, 4, "00:01:75.000"));
    EXPECT_EQ(s3->timy()->GetLaneTime(4, 2), 0u);
    EXPECT_TRUE(ansicht.geloggt(QStringLiteral("Timy: Zeile verworfen, keine gültige Zeit")));
    // A line of the wrong length loses its impulse: said in the log.
    EXPECT_FALSE(ansicht.geloggt(QStringLiteral("Timy: Zeile verworfen, falsche Länge")));
    s3->protokoll()->empfange(QByteArray(19, 'x') + "\r");
    EXPECT_TRUE(ansicht.geloggt(QStringLiteral("Timy: Zeile verworfen, falsche Länge (20 statt 31 Zeichen): ") + QString(19, u'x')));
    s3->protokoll()->empfange("\r");  // a lone carriage return is no line
}

namespace {

// Bytes from Digi digits (low half first).
QByteArray digiBytes(const QByteArray& ziffern) {
    QByteArray out;
    for (qsizetype i = 0; i + 1 < ziffern.size(); i += 2)
        out.append(char(QByteArray(1, ziffern[i + 1]).toInt(nullptr, 16) << 4 | QByteArray(1, ziffern[i]).toInt(nullptr, 16)));
    return out;
}

QByteArray digiSatz(int runde, int platz, int bahn, int min, int sek, int hs) {
    QByteArray s = "2" + QByteArray::number(runde).rightJustified(2, '0') + QByteArray::number(platz, 16).toUpper() +
                   QByteArray::number(bahn, 16).toUpper() + "00" + QByteArray::number(min).rightJustified(2, '0') +
                   QByteArray::number(sek).rightJustified(2, '0') + QByteArray::number(hs).rightJustified(2, '0');
    return s.leftJustified(18, '0');
}

} // namespace

TEST_F(KonsolenTest, DigiMessageAsksForNumbersAndSkipsShortTimes) {
    EXPECT_EQ(DigiProtokoll::alsZiffern(bytes({0x12, 0x34})), QByteArray("2143"));
    const QByteArray ziffern = QByteArray("100123").leftJustified(18, '0') + digiSatz(1, 1, 2, 0, 10, 0) + digiSatz(1, 2, 4, 0, 9, 87) +
                               digiSatz(2, 1, 2, 0, 40, 12) + digiSatz(1, 3, 5, 0, 12, 34) + QByteArray("3").leftJustified(18, '0');
    LaufzeitenSatz satz;
    QString fehler;
    ASSERT_TRUE(DigiProtokoll::baueLauf(ziffern, satz, &fehler)) << fehler.toStdString();
    EXPECT_EQ(satz.Rennen, 123);
    EXPECT_EQ(satz.BahnenBelegt, 5);
    EXPECT_EQ(satz.Runden, 2);
    EXPECT_EQ(satz.bahn(2).runde(1), 10000u);
    EXPECT_EQ(satz.bahn(2).runde(2), 40120u);
    EXPECT_EQ(satz.bahn(4).runde(1), 0u);  // 9.87 s
    EXPECT_EQ(int(int8_t(satz.bahn(5).Kennung)), 3);
    // Lane 11 and a time of 1:75,00 refuse the race.
    for (const QByteArray& falsch : {digiSatz(1, 1, 11, 0, 10, 0), digiSatz(1, 1, 2, 1, 75, 0)})
        EXPECT_FALSE(DigiProtokoll::baueLauf(QByteArray("100123").leftJustified(18, '0') + falsch +
                                                 QByteArray("3").leftJustified(18, '0'),
                                             satz, &fehler))
            << falsch.constData();

    DovrakMeet t;
    auto s = steuerung(kDigi, t.meet());
    LaufzeitenSatz gefragt;
    ansicht.frage = [&](int modus, bool&, LaufzeitenSatz& l) {
        EXPECT_EQ(modus, 1);
        gefragt = l;
        l.Wettkampf = uint8_t(t.wkEinzel);
        l.Lauf = 1;
        return true;
    };
    const QByteArray roh = digiBytes(ziffern);
    s->protokoll()->empfange(roh.left(13));  // an incomplete record waits
    EXPECT_EQ(gefragt.Rennen, 0);
    s->protokoll()->empfange(roh.mid(13));
    EXPECT_EQ(gefragt.Rennen, 123);
    EXPECT_EQ(gespeichert(t.meet(), t.wkEinzel), 1);
}

TEST_F(KonsolenTest, ListeningConsolesOverPseudoTerminalStoreEachHeatOnce) {
    DovrakMeet t;
    const struct {
        int anlage;
        QList<QByteArray> stuecke;
        int wk, lauf;
    } faelle[] = {
        {kOmegaQuantum,
         {omega('2', 'S', 8, "7", 1, 0, 0, 0, ""), QByteArray("\x05noise") + omega('1', 'A', 8, "7", 1, 1, 2, 8, "2:01.00").left(20),
          omega('1', 'A', 8, "7", 1, 1, 2, 8, "2:01.00").mid(20) + omega('1', ' ', 8, "7", 1, 0, 0, 0, ""),
          omega('1', ' ', 8, "7", 1, 0, 0, 0, "")},
         t.wkEinzel, 1},
        {kTimy3, {timy3(1, 0, "00:00:00.000") + timy3(2, 1, "00:02:00.000"), "RES", "ET\r"}, t.wkEinzel, 2},
        // The OSM 6 race goes to the heat after the last stored one: the relay's heat 1.
        {kOmegaOsm6,
         {osm("R02", 0, "", "0.0", 7), QByteArray("\n") + osm("S02", 1, "1", "2:10.00").left(12),
          osm("S02", 1, "1", "2:10.00").mid(12) + osm("S02", 0, "", "0.00"), osm("S02", 0, "", "0.00")},
         t.wkStaffel, 1},
    };
    for (const auto& f : faelle) {
        PseudoTerminal pty;
        ASSERT_TRUE(pty.ok());
        DovrakSteuerung s(ansicht);
        s.SetAnlage(f.anlage);
        s.setzePortName(pty.slave());
        s.verbindenOderTrennen();
        ASSERT_EQ(s.status(), 2);
        s.oeffne(t.meet(), QStringLiteral("Test"));
        ASSERT_EQ(s.status(), 3);
        for (const QByteArray& st : f.stuecke) {
            pty.schreibe(st);
            warteBis([] { return false; }, 60);
        }
        ASSERT_TRUE(warteBis([&] { return gespeicherteLaeufe(t.meet(), f.wk).contains(ZeroPad(f.lauf, 2)); })) << f.anlage;
        EXPECT_EQ(gespeicherteLaeufe(t.meet(), f.wk).count(ZeroPad(f.lauf, 2)), 1);
        s.verbindenOderTrennen();
    }
}

TEST_F(KonsolenTest, SilentDaktronicsConsoleLeavesThePortClosed) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    DovrakSteuerung s(ansicht);
    s.SetAnlage(kDaktronics);
    s.setzePortName(pty.slave());
    s.setzeAnswerTimeout(200);
    s.verbindenOderTrennen();
    EXPECT_EQ(s.status(), 0);
    EXPECT_FALSE(s.portOffen());
    EXPECT_EQ(ansicht.verbindung, QStringLiteral("Anlage antwortet nicht! Nicht verbunden!"));
    EXPECT_EQ(pty.puffer(), DaktronicsProtokoll::rahmen("200", QByteArray()));
}
