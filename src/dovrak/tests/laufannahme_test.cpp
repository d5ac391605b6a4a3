#include "dateizugriff.h"
#include "dovrakmeet.h"
#include "dovrakordner.h"
#include "laufannahme.h"

#include "paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace wellar;
using namespace wellar::dovrak;
using wellar::dovrak::test::DovrakMeet;

namespace {

struct FakeFenster : LaufannahmeFenster {
    QStringList umgebung, ballons;
    int angehalten = 0, fortgesetzt = 0, aufgefrischt = 0;
    std::vector<int> modi;
    std::deque<std::function<bool(LaufzeitenSatz&)>> antworten;
    void umgebungZeile(const QString& z) override { umgebung << z; }
    void ballon(const QString& titel, const QString& text, int) override { ballons << titel + QLatin1Char('|') + text; }
    void pollTimerAnhalten() override { ++angehalten; }
    void pollTimerFortsetzen() override { ++fortgesetzt; }
    void ereignisseVerarbeiten() override {}
    void laufListenAuffrischen() override { ++aufgefrischt; }
    bool frageLaufNummern(int modus, bool&, LaufzeitenSatz& s) override {
        modi.push_back(modus);
        if (antworten.empty()) return false;
        auto a = antworten.front();
        antworten.pop_front();
        return a(s);
    }
    LogAnsicht* logAnsicht() override { return nullptr; }
    QStringList hinweise, notizen;
    void hinweis(const QString& text, char art) override { hinweise << QString(QLatin1Char(art)) + QLatin1Char('|') + text; }
    void exportNotizSenden(const QString& host, int port, const QString& text) override {
        notizen << QStringLiteral("%1:%2 %3").arg(host).arg(port).arg(text);
    }
};

struct FakeExport : LaufExport {
    QStringList server;
    void starte(const WebExportServerBlock& s, const LaufzeitenSatz&, const EventTitleRecord& wk, const QString&) override {
        server << s.Server + QLatin1Char('/') + wk.WkNrAlpha;
    }
};

LaufzeitenSatz lauf(int wk, int heat, std::initializer_list<uint32_t> zeiten) {
    LaufzeitenSatz s;
    s.Wettkampf = uint8_t(wk);
    s.Lauf = uint8_t(heat);
    s.Runden = 1;
    s.Strecke = 200;
    s.Erstellt = alsTagesZahl(QDateTime(QDate(2024, 5, 12), QTime(10, 0)));
    int b = 0;
    for (uint32_t z : zeiten) {
        ++b;
        s.bahn(b).Kennung = z ? 1 : 0;
        s.bahn(b).Rundenzeit[0] = z;
    }
    s.BahnenBelegt = uint8_t(b);
    return s;
}

struct StoreHeatTest : ::testing::Test {
    void SetUp() override {
        setzeDovrakOrdner(dir.path());
        einstellungenCacheLeeren();
        logZuruecksetzen();
        setzeWiederholZeitMs(200);
        einstellen([](TConfig&) {});
        annahme.setzeVeranstaltung(t.meet(), ReadAllEventTitles(t.meet()));
    }
    void TearDown() override {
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
    int gespeichert(int wk) const {
        const QFileInfo fi(t.meet() + QStringLiteral("/DOVRAK/WK%1.col").arg(wk, 3, 10, QLatin1Char('0')));
        return fi.exists() ? int(fi.size() / 2456) : 0;
    }
    QTemporaryDir dir;
    DovrakMeet t;
    FakeFenster fenster;
    FakeExport export_;
    Laufannahme annahme{fenster, &export_};
};

} // namespace

TEST_F(StoreHeatTest, NewHeatIsStoredHandedOverAndReported) {
    einstellen([](TConfig& c) {
        c.WebExportEnabled = true;
        c.WebExportServer[0].Server = QStringLiteral("db1");
        c.WebExportServer[1].Server = QString();
    });
    annahme.StoreHeat(lauf(t.wkEinzel, 1, {138400, 0, 139000, 140000}), false);
    EXPECT_EQ(gespeichert(t.wkEinzel), 1);
    EXPECT_EQ(fenster.umgebung, QStringList({"Wk 7 , Lauf 01 empfangen.", "WK 07, Lauf 01 exportiert."}));
    EXPECT_EQ(fenster.ballons, QStringList({"ZUV-Dovrak|WK 07, Lauf 01 exportiert."}));
    EXPECT_EQ(export_.server, QStringList({"db1/7"}));
    EXPECT_EQ(fenster.angehalten, 1);
    EXPECT_EQ(fenster.fortgesetzt, 1);
    const auto m = t.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, t.wkEinzel).read(t.eAnna);
    EXPECT_EQ(m.Endzeit.text(), QStringLiteral(" 2:18,40"));

    // The same heat again leaves no trace.
    annahme.StoreHeat(lauf(t.wkEinzel, 1, {138400, 0, 139000, 140000}), false);
    EXPECT_EQ(fenster.umgebung.size(), 2);
    EXPECT_EQ(export_.server.size(), 1);

    // A corrected lane: stored over the old heat and marked as a change.
    annahme.StoreHeat(lauf(t.wkEinzel, 1, {138300, 0, 139000, 140000}), false);
    EXPECT_EQ(gespeichert(t.wkEinzel), 1);
    EXPECT_EQ(fenster.umgebung.mid(2), QStringList({"*Wk 7 , Lauf 01 empfangen.", "*WK 07, Lauf 01 exportiert."}));
    EXPECT_EQ(Laufannahme::nachrichtText(QStringLiteral("7"), 1, true),
              QStringLiteral("Die Daten aus Wettkampf 7  / Lauf 01 wurden geschrieben.\r\n>>Dies geschah wegen einer Änderung in den Daten!<<"));
    EXPECT_TRUE(fenster.modi.empty());
}

TEST_F(StoreHeatTest, HeatsWithoutNumbersAndConflictsGoThroughTheDialog) {
    // No event number: mode 1; event 0 discards.
    fenster.antworten.push_back([](LaufzeitenSatz& s) { s.Wettkampf = 0; s.Lauf = 4; return true; });
    annahme.StoreHeat(lauf(0, 4, {60000}), false);
    EXPECT_EQ(fenster.modi, std::vector<int>({1}));
    EXPECT_TRUE(fenster.umgebung.isEmpty());

    // Numbers given: stored under them, the distance taken from the event.
    fenster.antworten.push_back([&](LaufzeitenSatz& s) { s.Wettkampf = uint8_t(t.wkStaffel); s.Lauf = 1; return true; });
    LaufzeitenSatz ohne = lauf(0, 0, {60000});
    ohne.Strecke = 0;
    annahme.StoreHeat(ohne, false);
    LaufzeitenSatz s;
    ASSERT_TRUE(ReadColRecord(t.meet(), t.wkStaffel, 1, s));
    EXPECT_EQ(int(s.Strecke), 200);

    // Same numbers, other head: mode 2. "Verwerfen" keeps the stored heat.
    LaufzeitenSatz neu = lauf(t.wkStaffel, 1, {61000});
    neu.Rennen = 5;  // another race number: a conflict, not a correction
    fenster.antworten.push_back([](LaufzeitenSatz& x) { x.Wettkampf = 0; x.Lauf = 0; return true; });
    annahme.StoreHeat(neu, false);
    ASSERT_TRUE(ReadColRecord(t.meet(), t.wkStaffel, 1, s));
    EXPECT_EQ(s.endzeit(1), 60000u);
    // "Überschreiben" stores it as a change.
    fenster.antworten.push_back([](LaufzeitenSatz&) { return true; });
    annahme.StoreHeat(neu, false);
    ASSERT_TRUE(ReadColRecord(t.meet(), t.wkStaffel, 1, s));
    EXPECT_EQ(s.endzeit(1), 61000u);
    EXPECT_TRUE(fenster.umgebung.contains(QStringLiteral("*Wk 8 , Lauf 01 empfangen.")));
    EXPECT_EQ(fenster.modi, std::vector<int>({1, 1, 2, 2}));
}

TEST_F(StoreHeatTest, AHeatArrivingWhileTheDialogIsOpenIsAskedForNext) {
    ASSERT_TRUE(WriteColRecord(t.meet(), lauf(t.wkEinzel, 2, {1000})));
    fenster.antworten.push_back([&](LaufzeitenSatz& s) {
        // Serial data keep coming while the operator answers.
        annahme.StoreHeat(lauf(0, 0, {70000}), false);
        EXPECT_EQ(annahme.wartend(), 1u);
        s.Wettkampf = uint8_t(t.wkEinzel);
        s.Lauf = 1;
        return true;
    });
    fenster.antworten.push_back([&](LaufzeitenSatz& s) {
        s.Wettkampf = uint8_t(t.wkStaffel);
        s.Lauf = 1;
        return true;
    });
    annahme.StoreHeat(lauf(0, 0, {65000}), false);
    EXPECT_EQ(fenster.modi, std::vector<int>({1, 1}));
    EXPECT_EQ(annahme.wartend(), 0u);
    LaufzeitenSatz s;
    EXPECT_TRUE(ReadColRecord(t.meet(), t.wkEinzel, 1, s));
    EXPECT_TRUE(ReadColRecord(t.meet(), t.wkStaffel, 1, s));
    EXPECT_EQ(s.endzeit(1), 70000u);
}

TEST_F(StoreHeatTest, SectionEndOnlyWithFileAccessAndThePollTimerAlwaysRestarts) {
    // Event 7 has two heats and ends section 1; longest final time 7:30,00.
    ASSERT_TRUE(WriteColRecord(t.meet(), lauf(t.wkEinzel, 1, {60000})));
    annahme.StoreHeat(lauf(t.wkEinzel, 2, {450000, 60000}), false);
    EXPECT_FALSE(QFileInfo::exists(resolvePath(t.meet() + QStringLiteral("/Abschnit.End"))));

    einstellen([](TConfig& c) { c.FileAccess = true; });
    QFile::remove(t.meet() + QStringLiteral("/DOVRAK/WK001.col"));
    annahme.StoreHeat(lauf(t.wkEinzel, 2, {450000, 60000}), false);
    const auto f = RecordFile<AbschnittEndeSatz>(t.meet() + QStringLiteral("/Abschnit.End"));
    ASSERT_TRUE(f.exists());
    EXPECT_EQ(f.read(1).ZeitAbschnitt.text(), QStringLiteral("10:07"));
    EXPECT_TRUE(fenster.umgebung.contains(QStringLiteral("--Abschnittsende--")));
    EXPECT_EQ(Laufannahme::laufEnde(lauf(1, 1, {450999})), QTime(10, 7, 30));

    // A failing hand-over (import folder blocked) still restarts the poll timer.
    einstellen([](TConfig& c) { c.ExportWrite = false; });
    QDir(t.meet() + QStringLiteral("/Import")).removeRecursively();
    QFile blocker(t.meet() + QStringLiteral("/IMPORT"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const int vorher = fenster.umgebung.size();
    annahme.StoreHeat(lauf(t.wkStaffel, 1, {90000}), false);
    EXPECT_EQ(fenster.umgebung.size(), vorher + 1);  // received, not exported
    EXPECT_EQ(fenster.angehalten, fenster.fortgesetzt);
}

TEST_F(StoreHeatTest, ManualExportAndTheNetworkNotice) {
    annahme.manuellExportieren(0, 1);
    annahme.manuellExportieren(t.wkEinzel, 1);
    EXPECT_EQ(fenster.hinweise, QStringList({"E|Bitte erst zu exportierender Wettkampf und Lauf auswählen!", "E|Datei nicht gefunden!"}));

    ASSERT_TRUE(WriteColRecord(t.meet(), lauf(t.wkEinzel, 2, {125000, 126000})));
    einstellen([](TConfig& c) { c.NetworkingEnabled = true; });  // web export off: no notice
    EXPECT_TRUE(annahme.manuellExportieren(t.wkEinzel, 2));
    EXPECT_EQ(fenster.hinweise.back(), QStringLiteral("I|Daten erfolgreich exportiert!"));
    EXPECT_EQ(fenster.umgebung.back(), QStringLiteral("WK 07, Lauf 02 exportiert."));
    EXPECT_TRUE(fenster.notizen.isEmpty());
    const auto m = t.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, t.wkEinzel).read(t.eEmma);
    EXPECT_EQ(m.Endzeit.text(), QStringLiteral(" 2:06,00"));

    einstellen([](TConfig& c) {
        c.WebExportEnabled = true;
        c.WebExportServer[0].Server = QStringLiteral("db1");
        c.WebExportServer[1].Server = QStringLiteral("db2");
    });
    EXPECT_TRUE(annahme.manuellExportieren(t.wkEinzel, 2));
    EXPECT_EQ(fenster.notizen, QStringList({"127.0.0.1:9634 EXPORT#1#2"}));
    EXPECT_EQ(export_.server, QStringList({"db1/7", "db2/7"}));
    EXPECT_EQ(fenster.angehalten, fenster.fortgesetzt);
}
