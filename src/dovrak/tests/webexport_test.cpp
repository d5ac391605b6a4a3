// The live-results export against the MariaDB that test.sh starts: heats and
// running times, each in a fresh database.
#include "dovrakmeet.h"
#include "webexport.h"

#include "dovrakordner.h"
#include "einstellungen.h"
#include "livedb.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::dovrak;
using wellar::dovrak::test::DovrakMeet;

namespace {

struct WebExportTest : ::testing::Test {
    void SetUp() override {
        host = qEnvironmentVariable("LIVEDB_TEST_HOST");
        port = qEnvironmentVariable("LIVEDB_TEST_PORT").toInt();
        if (host.isEmpty() || port <= 0)
            GTEST_FAIL() << "Kein MariaDB-Testserver: LIVEDB_TEST_HOST/LIVEDB_TEST_PORT fehlen. ./test.sh startet den Server.";
        setzeDovrakOrdner(dir.path());
        einstellungenCacheLeeren();
        logZuruecksetzen();
        static int n = 0;
        db = QStringLiteral("dovrak%1_%2").arg(QCoreApplication::applicationPid()).arg(++n);
        ASSERT_TRUE(admin.verbinde({host, port}, qEnvironmentVariable("LIVEDB_TEST_USER"), qEnvironmentVariable("LIVEDB_TEST_PASSWORD")))
            << admin.letzterFehler().toStdString();
        ASSERT_TRUE(admin.legeDatenbankAn(db));
        ASSERT_TRUE(admin.waehleDatenbank(db));
        ASSERT_TRUE(admin.legeTabellenAn(QStringLiteral("17_"), livedb::Variante::B)) << admin.letzterFehler().toStdString();
        server.Server = host + QLatin1Char(':') + QString::number(port);
        server.Database = db;
        server.User = qEnvironmentVariable("LIVEDB_TEST_USER");
        server.Pass = qEnvironmentVariable("LIVEDB_TEST_PASSWORD");
        server.Prefix = QStringLiteral("17");
    }
    void TearDown() override {
        if (admin.istOffen()) admin.ausfuehren(QStringLiteral("DROP DATABASE IF EXISTS `") + db + QLatin1Char('`'));
        einstellungenCacheLeeren();
        logZuruecksetzen();
    }
    void dateizugriff(bool an) {
        TConfig c;
        ReadSettings(c);
        c.Loaded = true;
        c.FileAccess = an;
        ASSERT_TRUE(WriteSettings(c));
    }
    QStringList spalte(const QString& sql) {
        QList<QVariantList> z;
        EXPECT_TRUE(admin.abfrage(sql, {}, &z)) << admin.letzterFehler().toStdString();
        QStringList out;
        for (const auto& r : z) {
            QStringList w;
            for (const auto& v : r) w << v.toString();
            out << w.join(QLatin1Char('|'));
        }
        return out;
    }
    ExportBericht sammler() {
        return [this](const QString& t, int l) { berichte << QStringLiteral("%1 %2").arg(l).arg(t); };
    }

    QTemporaryDir dir;
    QString host, db;
    int port = 0;
    livedb::Verbindung admin;
    WebExportServerBlock server;
    QStringList berichte;
};

LaufzeitenSatz lauf200(int wk) {
    LaufzeitenSatz s;
    s.Wettkampf = uint8_t(wk);
    s.Lauf = 1;
    s.BahnenBelegt = 4;
    s.Runden = 4;
    s.Strecke = 200;
    for (int b = 1; b <= 4; ++b)
        for (int r = 1; r <= 4; ++r) s.bahn(b).Rundenzeit[size_t(r - 1)] = uint32_t(30000 * r + 100 * b);
    s.bahn(1).Kennung = 1;
    s.bahn(3).Kennung = -1;  // disqualified
    s.bahn(4).Kennung = 2;
    return s;
}

} // namespace

TEST_F(WebExportTest, HeatWithSplitsPlacesAndDisqualifiedLane) {
    DovrakMeet t;
    dateizugriff(true);
    const EventTitleRecord wk = ReadEventTitle(t.meet(), t.wkEinzel);
    QString code;
    ASSERT_TRUE(exportiereLauf(server, lauf200(t.wkEinzel), wk, t.meet(), sammler(), &code)) << code.toStdString() << berichte.join('\n').toStdString();
    EXPECT_TRUE(berichte.contains(QStringLiteral("2 Verbindung zu MySQL-Datenbank aufgebaut")));
    EXPECT_TRUE(berichte.contains(QStringLiteral("2 WK 7 Lauf 1 erfolgreich in DB exportiert")));
    EXPECT_EQ(spalte(QStringLiteral("SELECT lf_ergebnisse FROM 17_laeufe WHERE lf_wf_id=1 AND lf_nr=1")), QStringList({"1"}));
    // Lanes 1, 3 and 4 are occupied in the meet; lane 2 stays empty.
    EXPECT_EQ(spalte(QStringLiteral("SELECT ba_nr, ba_platz, ba_sw_id FROM 17_bahnen ORDER BY ba_nr")),
              QStringList({QStringLiteral("1|1|%1").arg(t.anna), QStringLiteral("3|-1|%1").arg(t.berta), QStringLiteral("4|2|%1").arg(t.carla)}));
    EXPECT_EQ(spalte(QStringLiteral("SELECT z.ze_strecke, z.ze_zeit FROM 17_zeiten z JOIN 17_bahnen b ON z.ze_ba_id=b.ba_id "
                                    "WHERE b.ba_nr=1 ORDER BY z.ze_strecke")),
              QStringList({"50|30100", "100|60100", "150|90100", "200|120100"}));
    EXPECT_TRUE(spalte(QStringLiteral("SELECT z.ze_id FROM 17_zeiten z JOIN 17_bahnen b ON z.ze_ba_id=b.ba_id WHERE b.ba_nr=3")).isEmpty());
    EXPECT_EQ(spalte(QStringLiteral("SELECT vr_name FROM 17_vereine ORDER BY vr_id")).size(), 2);

    // A running time after the results writes nothing and warns.
    LaufZeit z{.wettkampf = t.wkEinzel, .lauf = 1, .bahn = 1, .platz = 1, .strecke = 50, .ms = 1};
    berichte.clear();
    EXPECT_FALSE(exportiereZeit(server, z, wk, t.meet(), sammler()));
    EXPECT_TRUE(berichte.contains(QStringLiteral("4 Für WK/Lauf 1/1 bereits Ergebnisse vorhanden")));
    EXPECT_EQ(spalte(QStringLiteral("SELECT COUNT(*) FROM 17_zeiten WHERE ze_zeit=1")), QStringList({"0"}));
}

// A swimmer without a club is published with club 0 and no club row; a time the
// console gave a lane the meet files hold nobody in is named, not dropped unsaid.
TEST_F(WebExportTest, ASwimmerWithoutAClubIsExportedAndATimeWithoutASwimmerIsNamed) {
    DovrakMeet t;
    dateizugriff(true);
    Namensatz n = t.b.meet().namenDatei().read(t.berta);
    n.Verein = 0;
    t.b.meet().namenDatei().write(t.berta, n);
    const EventTitleRecord wk = ReadEventTitle(t.meet(), t.wkEinzel);
    LaufzeitenSatz s = lauf200(t.wkEinzel);
    s.bahn(2).Kennung = 3;  // a time in the empty lane 2
    QString code;
    ASSERT_TRUE(exportiereLauf(server, s, wk, t.meet(), sammler(), &code)) << code.toStdString() << berichte.join('\n').toStdString();
    EXPECT_EQ(spalte(QStringLiteral("SELECT ba_nr, ba_sw_id FROM 17_bahnen ORDER BY ba_nr")),
              QStringList({QStringLiteral("1|%1").arg(t.anna), QStringLiteral("3|%1").arg(t.berta), QStringLiteral("4|%1").arg(t.carla)}));
    EXPECT_EQ(spalte(QStringLiteral("SELECT sw_vr_id FROM 17_schwimmer WHERE sw_id=%1").arg(t.berta)), QStringList({"0"}));
    EXPECT_EQ(spalte(QStringLiteral("SELECT vr_id FROM 17_vereine WHERE vr_id=0")), QStringList());
    EXPECT_TRUE(berichte.contains(QStringLiteral("4 WK 7 Lauf 1 Bahn 2: Zeit ohne Schwimmer in den Meldedateien, nicht exportiert")))
        << berichte.join('\n').toStdString();

    // A running time for that lane: named too.
    LaufZeit z{.wettkampf = t.wkEinzel, .lauf = 2, .bahn = 3, .platz = 1, .strecke = 50, .ms = 30000};
    berichte.clear();
    EXPECT_FALSE(exportiereZeit(server, z, wk, t.meet(), sammler()));
    EXPECT_TRUE(berichte.contains(QStringLiteral("4 WK 7 Lauf 2 Bahn 3: Zeit ohne Schwimmer in den Meldedateien, nicht exportiert")))
        << berichte.join('\n').toStdString();
}

TEST_F(WebExportTest, RunningTimesThreadsAndRefusedServer) {
    DovrakMeet t;
    dateizugriff(false);
    const EventTitleRecord wk = ReadEventTitle(t.meet(), t.wkEinzel);
    LaufZeit z{.wettkampf = t.wkEinzel, .lauf = 2, .bahn = 3, .platz = 0, .strecke = 100, .ms = 61000};
    // Without the meet files a lane needs a row made before.
    EXPECT_FALSE(exportiereZeit(server, z, wk, t.meet(), sammler()));
    EXPECT_TRUE(berichte.contains(QStringLiteral("4 Bahn 3 in DB nicht gefunden")));
    dateizugriff(true);
    z.lauf = 1;
    z.bahn = 1;
    z.platz = 2;
    berichte.clear();
    EXPECT_TRUE(exportiereZeit(server, z, wk, t.meet(), sammler())) << berichte.join('\n').toStdString();
    EXPECT_TRUE(berichte.contains(QStringLiteral("2 WK 7, Lauf 1, Bahn 1, 100m erfolgreich in DB exportiert")));
    EXPECT_EQ(spalte(QStringLiteral("SELECT lf_ergebnisse FROM 17_laeufe WHERE lf_nr=1")), QStringList({"2"}));
    EXPECT_EQ(spalte(QStringLiteral("SELECT ze_strecke, ze_zeit FROM 17_zeiten")), QStringList({"100|61000"}));

    // In threads: reports come back queued; a wrong password is one error line.
    QStringList angezeigt;
    {
        WebExport e([&](const QString& text, int level) { angezeigt << QStringLiteral("%1 %2").arg(level).arg(text); });
        WebExportServerBlock falsch = server;
        falsch.Pass = QStringLiteral("falsch");
        e.starte(server, lauf200(t.wkEinzel), wk, t.meet());
        e.starte(falsch, lauf200(t.wkEinzel), wk, t.meet());
        ASSERT_TRUE(e.warte(20000));
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(angezeigt.contains(QStringLiteral("2 WK 7 Lauf 1 erfolgreich in DB exportiert")));
    EXPECT_TRUE(angezeigt.contains(QStringLiteral("5 Verbindung zu MySQL-Datenbank fehlgeschlagen")));
}

// A double-occupied heat (2 lanes, 4 slots) reaches the database with all four
// slots; a relay team without member records gets no members of another team.
TEST_F(WebExportTest, EverySlotOfADoubleOccupiedHeatAndNoForeignRelayMembers) {
    DovrakMeet t;
    dateizugriff(true);
    LaufzeitenSatz s = lauf200(t.wkDoppelt);
    s.Runden = 1;
    s.Strecke = 50;
    for (int b = 1; b <= 4; ++b) {
        s.bahn(b).Kennung = int8_t(b);
        s.bahn(b).Rundenzeit[0] = uint32_t(35000 + 100 * b);
    }
    QString code;
    ASSERT_TRUE(exportiereLauf(server, s, ReadEventTitle(t.meet(), t.wkDoppelt), t.meet(), sammler(), &code))
        << code.toStdString() << berichte.join('\n').toStdString();
    EXPECT_EQ(spalte(QStringLiteral("SELECT b.ba_nr, b.ba_platz, b.ba_sw_id, z.ze_zeit FROM 17_bahnen b JOIN 17_zeiten z "
                                    "ON z.ze_ba_id=b.ba_id ORDER BY b.ba_nr")),
              QStringList({QStringLiteral("1|1|%1|35100").arg(t.anna), QStringLiteral("2|2|%1|35200").arg(t.berta),
                           QStringLiteral("3|3|%1|35300").arg(t.carla), QStringLiteral("4|4|%1|35400").arg(t.doris)}));

    {
        const auto f = t.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, t.wkStaffel);
        Meldesatz m = f.read(t.staffelWien);
        m.StaffelAbNr = 0;
        f.write(t.staffelWien, m);
    }
    LaufzeitenSatz st = lauf200(t.wkStaffel);
    st.bahn(2).Kennung = 2;
    st.bahn(3).Kennung = 0;
    st.bahn(4).Kennung = 0;
    ASSERT_TRUE(exportiereLauf(server, st, ReadEventTitle(t.meet(), t.wkStaffel), t.meet(), sammler(), &code))
        << code.toStdString() << berichte.join('\n').toStdString();
    const QString mitglieder = QStringLiteral(
        "SELECT s.st_pos, s.st_sw_id FROM 17_staffeln s JOIN 17_bahnen b ON s.st_ba_id=b.ba_id JOIN 17_laeufe l "
        "ON b.ba_lf_id=l.lf_id WHERE l.lf_wf_id=%1 AND b.ba_nr=%2 ORDER BY s.st_pos");
    EXPECT_EQ(spalte(mitglieder.arg(t.wkStaffel).arg(1)).value(0), QStringLiteral("1|%1").arg(t.anna));
    EXPECT_TRUE(spalte(mitglieder.arg(t.wkStaffel).arg(2)).isEmpty());
}
