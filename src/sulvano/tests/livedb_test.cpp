#include "livedb.h"
#include "livezeilen.h"
#include "testdb.h"

#include <gtest/gtest.h>

using namespace wellar::livedb;
using wellar::sulvano::test::DbTest;

TEST(LiveDb, VersionChoosesTheVariantOrIsRefused) {
    struct Fall {
        const char* version;
        std::optional<Variante> erwartet;
    } faelle[] = {
        {"4.1.22", Variante::A},          {"4.0.27-max", Variante::A}, {"5.0.96", Variante::B},
        {"5.7.44-log", Variante::B},      {"8.0.36", Variante::B},     {"10.11.6-MariaDB", Variante::B},
        {"11.4.2-MariaDB-log", Variante::B}, {"3.23.58", std::nullopt}, {"", std::nullopt},
        {"MariaDB", std::nullopt},
    };
    for (const Fall& f : faelle) EXPECT_EQ(varianteFuerVersion(QString::fromLatin1(f.version)), f.erwartet) << f.version;
    EXPECT_EQ(versionNichtUnterstuetzt(QStringLiteral("3.23.58")),
              QStringLiteral("Ihre MySQL-Version (3.23.58) wird nicht unterstützt!"));
}

TEST(LiveDb, NamesAndPrefixesFollowTheirPatterns) {
    EXPECT_TRUE(praefixGueltig(QString()));
    EXPECT_TRUE(praefixGueltig(QStringLiteral("17")));
    EXPECT_TRUE(praefixGueltig(QString(39, QLatin1Char('a'))));
    EXPECT_FALSE(praefixGueltig(QString(40, QLatin1Char('a'))));
    for (const char* schlecht : {"1 7", "17`", "a;DROP", "17-x", "ä"}) EXPECT_FALSE(praefixGueltig(QString::fromUtf8(schlecht))) << schlecht;
    EXPECT_TRUE(datenbankNameGueltig(QStringLiteral("livetiming_data")));
    EXPECT_TRUE(datenbankNameGueltig(QString(64, QLatin1Char('x'))));
    for (const QString& schlecht : {QString(), QString(65, QLatin1Char('x')), QStringLiteral("live-data"),
                                    QStringLiteral("x`; DROP DATABASE y"), QStringLiteral("a b")})
        EXPECT_FALSE(datenbankNameGueltig(schlecht)) << schlecht.toStdString();
    EXPECT_EQ(tabellenPraefix(QStringLiteral("17")), QStringLiteral("17_"));
    EXPECT_EQ(tabellenPraefix(QString()), QString());
}

TEST(LiveDb, ServerTextGivesHostAndPort) {
    auto a = serverAdresse(QStringLiteral("db.example.org"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->host, QStringLiteral("db.example.org"));
    EXPECT_EQ(a->port, 3306);
    a = serverAdresse(QStringLiteral("127.0.0.1:3307"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(a->port, 3307);
    EXPECT_FALSE(serverAdresse(QStringLiteral("host:abc")));
    EXPECT_FALSE(serverAdresse(QStringLiteral("host:70000")));
    EXPECT_EQ(jahrAlsZahl(QStringLiteral("2010")), 2010);
    EXPECT_EQ(jahrAlsZahl(QStringLiteral("u.j.")), 0);
    EXPECT_EQ(jahrAlsZahl(QStringLiteral("u.ä.")), 0);
}

TEST(LiveDb, VariantATablesOfOldServers) {
    const QStringList s = tabellenAnlegen(QStringLiteral("17_"), Variante::A);
    ASSERT_EQ(s.size(), 9);
    const QStringList reihenfolge{"laeufe", "bahnen", "schwimmer", "staffeln", "vereine",
                                  "wertungen", "wertungskonserven", "wettkampffolge", "zeiten"};
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(s[i].startsWith(QStringLiteral("CREATE TABLE IF NOT EXISTS `17_") + reihenfolge[i] + QStringLiteral("` (")))
            << s[i].toStdString();
    for (const QString& t : s) {
        // Defaults in single quotes: double quotes are names under ANSI_QUOTES.
        EXPECT_FALSE(t.contains(QLatin1Char('"'))) << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("collate"))) << t.toStdString();
        EXPECT_TRUE(t.endsWith(QStringLiteral(") ENGINE=INNODB")));
    }
    EXPECT_TRUE(s[0].contains(QStringLiteral("lf_datetime timestamp NOT NULL,lf_ergebnisse tinyint(2) NOT NULL default '0',")));
    EXPECT_TRUE(s[1].contains(QStringLiteral("FOREIGN KEY (ba_lf_id) REFERENCES `17_laeufe`(lf_id) ON UPDATE CASCADE ON DELETE CASCADE,")));
    EXPECT_TRUE(s[2].contains(QStringLiteral("sw_name varchar(50) default NULL,")));
    EXPECT_TRUE(s[2].contains(QStringLiteral("INDEX alles (sw_vr_id,sw_name,sw_vorname,sw_jahrgang))")));
    EXPECT_FALSE(s[2].contains(QStringLiteral("UNIQUE KEY alles")));
    EXPECT_TRUE(s[4].endsWith(QStringLiteral("vr_verband INT default 0,PRIMARY KEY  (vr_id)) ENGINE=INNODB")));
    EXPECT_TRUE(s[7].contains(QStringLiteral("UNIQUE KEY ve_name (wf_name)")));

    const QStringList b = tabellenAnlegen(QString(), Variante::B);
    EXPECT_TRUE(b[0].contains(QStringLiteral("lf_datetime timestamp NOT NULL default CURRENT_TIMESTAMP,")));
    EXPECT_TRUE(b[1].contains(QStringLiteral("REFERENCES `laeufe`(lf_id)")));
    EXPECT_TRUE(b[4].contains(QStringLiteral("vr_name varchar(100) collate utf8_unicode_ci NOT NULL default '',")));
    EXPECT_TRUE(b[4].contains(QStringLiteral("INDEX ve_name (vr_name)")));
    EXPECT_TRUE(b[6].contains(QStringLiteral("wk_titel text collate latin1_general_ci NOT NULL,")));
}

TEST_F(DbTest, TablesAreCreatedOnceAlsoUnderAnsiQuotes) {
    legeDatenbankAn();
    ASSERT_TRUE(admin.ausfuehren(QStringLiteral("SET SESSION sql_mode = CONCAT(@@sql_mode, ',ANSI_QUOTES')")));
    for (const QString& praefix : {QStringLiteral("17_"), QString()}) {
        EXPECT_TRUE(admin.legeTabellenAn(praefix, Variante::B)) << admin.letzterFehler().toStdString();
        EXPECT_TRUE(admin.legeTabellenAn(praefix, Variante::B)) << "a second run finds them";
    }
    QSet<QString> t;
    ASSERT_TRUE(admin.tabellenDerDatenbank(dbName, &t));
    EXPECT_EQ(t.size(), 18);
    EXPECT_TRUE(t.contains(QStringLiteral("17_laeufe")));
    EXPECT_TRUE(t.contains(QStringLiteral("zeiten")));
    EXPECT_FALSE(admin.legeDatenbankAn(QStringLiteral("x`; DROP DATABASE mysql; --")));
}

TEST_F(DbTest, RowsKeepUnicodeAndFitStrictColumns) {
    legeDatenbankAn();
    ASSERT_TRUE(admin.legeTabellenAn(QStringLiteral("17_"), Variante::B));
    LiveSchreiber w(admin, QStringLiteral("17"));
    EXPECT_TRUE(w.verein({3, QStringLiteral("SG Köln \"Süd\" e.V."), QStringLiteral("SG Köln"), QStringLiteral("germany"), 5}));
    EXPECT_TRUE(w.verein({4, QStringLiteral("SG Köln \"Süd\" e.V."), QStringLiteral("Köln 2"), QStringLiteral("ger"), 5}))
        << "two clubs may share a long name";
    EXPECT_TRUE(w.schwimmer({7, 3, QStringLiteral("anonymisiert"), QStringLiteral("anonymisiert"), QStringLiteral("2010")}));
    EXPECT_TRUE(w.schwimmer({8, 3, QStringLiteral("anonymisiert"), QStringLiteral("anonymisiert"), QStringLiteral("2010")}))
        << "two anonymised swimmers of one club and year";
    EXPECT_TRUE(w.wettkampf({1, QStringLiteral("Finale 12A"), QStringLiteral("f"), QStringLiteral("Finale der Mastersklasse"),
                             100, QStringLiteral("w"), 0, false},
                            Variante::B));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT vr_id, vr_name, vr_nation FROM `17_vereine` ORDER BY vr_id")),
              (QList<QStringList>{{"3", "SG Köln \"Süd\" e.V.", "ger"}, {"4", "SG Köln \"Süd\" e.V.", "ger"}}));
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM `17_schwimmer`")), QStringLiteral("2"));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT wf_name, wf_st_zusatz FROM `17_wettkampffolge`")),
              (QList<QStringList>{{"Finale 12A", "Finale der Mast"}}));
}

TEST_F(DbTest, TimingConsoleWritesPlacesOfExistingOrNamedLanes) {
    legeDatenbankAn();
    ASSERT_TRUE(admin.legeTabellenAn(QStringLiteral("17_"), Variante::B));
    LiveSchreiber w(admin, QStringLiteral("17"));
    int lf = 0, ba = 0, stand = -1;
    bool da = true;
    ASSERT_TRUE(w.laufStand(3, 1, &lf, &stand, &da));
    EXPECT_FALSE(da);
    ASSERT_TRUE(w.laufZeile(3, 1, &lf));
    // Without the meet files a lane without row is skipped.
    ASSERT_TRUE(w.bahnPlatz(lf, 2, 1, nullptr, &ba));
    EXPECT_EQ(ba, 0);
    const int schwimmer = 44;
    ASSERT_TRUE(w.bahnPlatz(lf, 2, 1, &schwimmer, &ba));
    EXPECT_GT(ba, 0);
    int ba2 = 0;
    ASSERT_TRUE(w.bahnPlatz(lf, 2, -1, nullptr, &ba2));
    EXPECT_EQ(ba2, ba);
    EXPECT_TRUE(w.zeit(ba, 50, 30120));
    EXPECT_TRUE(w.zeit(ba, 50, 30110));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT ba_sw_id, ba_platz, ba_text FROM `17_bahnen`")), (QList<QStringList>{{"44", "-1", ""}}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT ze_strecke, ze_zeit FROM `17_zeiten`")), (QList<QStringList>{{"50", "30110"}}));
    ASSERT_TRUE(w.setzeLaufErgebnisse(3, 1, 2));
    ASSERT_TRUE(w.laufStand(3, 1, &lf, &stand, &da));
    EXPECT_TRUE(da);
    EXPECT_EQ(stand, 2);
}
