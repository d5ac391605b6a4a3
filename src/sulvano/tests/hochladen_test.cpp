#include "anmeldung.h"
#include "hochladen.h"
#include "livemeet.h"
#include "livezeilen.h"
#include "testdb.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::sulvano;
using namespace wellar::sulvano::test;

namespace {

using Zeilen = QList<QStringList>;

class Upload : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (HasFatalFailure()) return;
        t = baueLiveMeet();
        dialoge.antworten = {true};
        ASSERT_TRUE(anmelden(einstellungen(t.folder()), dialoge, &sitzung)) << dialoge.fehlerTexte.join(" ").toStdString();
    }
    bool wkFolge() { return wkFolgeHochladen(sitzung, dialoge, fortschritt); }
    bool startliste(int von, int bis, int art = 0) {
        return meldeergebnisHochladen(sitzung, {von, bis, art, QString::number(von), QString::number(bis)}, dialoge, fortschritt);
    }
    bool ergebnisse(int wk, int vonLauf, int bisLauf, bool offiziell = false) {
        ErgebnisAuswahl a;
        a.vonWk = a.bisWk = wk;
        a.vonLauf = vonLauf;
        a.bisLauf = bisLauf;
        a.offiziell = offiziell;
        return ergebnisseHochladen(sitzung, a, dialoge, fortschritt);
    }
    bool ganzeWks(int von, int bis, bool offiziell = false) {
        ErgebnisAuswahl a;
        a.kompletterWk = true;
        a.vonWk = von;
        a.bisWk = bis;
        a.offiziell = offiziell;
        return ergebnisseHochladen(sitzung, a, dialoge, fortschritt);
    }
    // Lanes of a heat: number, swimmer, place, entry time.
    Zeilen bahnen(int wk, int lauf) {
        return zeilen(QStringLiteral("SELECT ba_nr, ba_sw_id, ba_platz, ba_meldezeit FROM `17_bahnen` b JOIN `17_laeufe` l "
                                     "ON b.ba_lf_id = l.lf_id WHERE lf_wf_id = %1 AND lf_nr = %2 ORDER BY ba_nr")
                          .arg(wk)
                          .arg(lauf));
    }
    Zeilen zeitenDerBahn(int wk, int lauf, int bahn) {
        return zeilen(QStringLiteral("SELECT ze_strecke, ze_zeit FROM `17_zeiten` z JOIN `17_bahnen` b ON z.ze_ba_id = b.ba_id "
                                     "JOIN `17_laeufe` l ON b.ba_lf_id = l.lf_id WHERE lf_wf_id = %1 AND lf_nr = %2 "
                                     "AND ba_nr = %3 ORDER BY ze_strecke")
                          .arg(wk)
                          .arg(lauf)
                          .arg(bahn));
    }

    LiveMeet t;
    ScriptedDialoge dialoge;
    Fortschritt fortschritt;
    LiveSitzung sitzung;
};

} // namespace

TEST_F(DbTest, LoginChecksTheMeetAndCreatesDatabaseAndTables) {
    auto t = baueLiveMeet();
    ScriptedDialoge d;
    LiveSitzung s;

    // No meet in the folder.
    EXPECT_FALSE(anmelden(einstellungen(t.folder() + QStringLiteral("/TEMP")), d, &s));
    EXPECT_EQ(d.fehlerTexte, QStringList{QStringLiteral("Der eingegebene Pfad enthält keine ZUV Veranstaltung!")});

    // The event file in another case counts; "No" creates nothing.
    ASSERT_TRUE(QFile::rename(QDir(t.folder()).filePath(QStringLiteral("WkTitel.Dat")),
                              QDir(t.folder()).filePath(QStringLiteral("WKTITEL.DAT"))));
    d = ScriptedDialoge{};
    d.antworten = {false};
    EXPECT_FALSE(anmelden(einstellungen(t.folder()), d, &s));
    EXPECT_EQ(d.fragen, QStringList{QStringLiteral("Die angegebene Datenbank existiert nicht! Soll diese jetzt angelegt werden?")});
    bool da = true;
    ASSERT_TRUE(admin.datenbankVorhanden(dbName, &da));
    EXPECT_FALSE(da);

    d = ScriptedDialoge{};
    d.antworten = {true};
    ASSERT_TRUE(anmelden(einstellungen(t.folder() + QStringLiteral("\\")), d, &s)) << d.fehlerTexte.join(' ').toStdString();
    EXPECT_EQ(d.infos, QStringList{QStringLiteral("Datenbank erfolgreich angelegt!")});
    EXPECT_EQ(s.variante, livedb::Variante::B);
    EXPECT_EQ(s.meetFolder, t.folder().chopped(1));
    QSet<QString> tabellen;
    ASSERT_TRUE(admin.tabellenDerDatenbank(dbName, &tabellen));
    EXPECT_EQ(tabellen.size(), 9);
    EXPECT_TRUE(tabellen.contains(QStringLiteral("17_laeufe")));
    EXPECT_EQ(wert(QStringLiteral("SELECT DEFAULT_CHARACTER_SET_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME='") +
                   dbName + QLatin1Char('\'')),
              QStringLiteral("utf8mb4"));

    // All nine there: no question.
    d = ScriptedDialoge{};
    EXPECT_TRUE(anmelden(einstellungen(t.folder()), d, &s));
    EXPECT_TRUE(d.fragen.isEmpty());
    EXPECT_TRUE(d.infos.isEmpty());
}

TEST_F(DbTest, LoginCountsTheNineTablesByExactName) {
    auto t = baueLiveMeet();
    legeDatenbankAn();
    // Eight of nine plus look-alikes that a LIKE pattern would count.
    ASSERT_TRUE(admin.legeTabellenAn(QStringLiteral("17_"), livedb::Variante::B));
    ASSERT_TRUE(admin.ausfuehren(QStringLiteral("DROP TABLE `17_zeiten`")));
    ASSERT_TRUE(admin.ausfuehren(QStringLiteral("CREATE TABLE `17xzeiten` (a int)")));
    ASSERT_TRUE(admin.ausfuehren(QStringLiteral("CREATE TABLE `170zeiten` (a int)")));
    ScriptedDialoge d;
    d.antworten = {true};
    LiveSitzung s;
    ASSERT_TRUE(anmelden(einstellungen(t.folder()), d, &s)) << d.fehlerTexte.join(' ').toStdString();
    EXPECT_EQ(d.fragen, QStringList{QStringLiteral("Es sind nicht alle notwendigen Tabellen in der Datenbank vorhanden! "
                                                   "Sollen die fehlenden Tabellen angelegt werden?")});
    EXPECT_EQ(d.infos, QStringList{QStringLiteral("Tabellen erfolgreich angelegt!")});
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM `17_zeiten`")), QStringLiteral("0"));

    // An empty prefix means the tables without prefix: they are missing.
    d = ScriptedDialoge{};
    EXPECT_FALSE(anmelden(einstellungen(t.folder(), QString()), d, &s));
    EXPECT_EQ(d.fragen.size(), 1);
}

TEST_F(DbTest, LoginRefusesUnsafeNamesAndUnreachableServers) {
    auto t = baueLiveMeet();
    ScriptedDialoge d;
    d.antworten = {true, true, true};
    LiveSitzung s;
    auto e = einstellungen(t.folder(), QStringLiteral("17; DROP TABLE x"));
    EXPECT_FALSE(anmelden(e, d, &s));
    EXPECT_TRUE(d.fehlerTexte.value(0).startsWith(QStringLiteral("Das Präfix darf nur")));

    e = einstellungen(t.folder());
    e.db = QStringLiteral("x`; DROP DATABASE mysql; --");
    EXPECT_FALSE(anmelden(e, d, &s));
    EXPECT_TRUE(d.fehlerTexte.value(1).contains(QStringLiteral("nicht angelegt werden")));
    EXPECT_TRUE(d.fragen.isEmpty());

    e = einstellungen(t.folder());
    e.server = QStringLiteral("127.0.0.1:abc");
    EXPECT_FALSE(anmelden(e, d, &s));
    e.server = QStringLiteral("127.0.0.1:1");
    EXPECT_FALSE(anmelden(e, d, &s));
    EXPECT_TRUE(d.fehlerTexte.last().startsWith(QStringLiteral("Verbindung zur Datenbank kann nicht aufgebaut werden!")));
}

TEST_F(Upload, EventOrderIsRebuiltAndKeepsListKindAndRelease) {
    ASSERT_TRUE(wkFolge());
    EXPECT_EQ(dialoge.infos.last(), QStringLiteral("WK-Folge erfolgreich exportiert!"));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT wf_id, wf_name, wf_st_kuerzel, wf_st_zusatz, wf_laenge, wf_geschl, "
                                    "wf_staffelteilnehmer, wf_meldeliste, wf_urkunden FROM `17_wettkampffolge` ORDER BY wf_id")),
              (Zeilen{{"1", "   1", "f", "", "100", "w", "0", "0", "0"},
                      {"2", "   2", "l", "", "400", "x", "4", "0", "0"},
                      {"3", "   3", "r", "", "50", "w", "0", "0", "0"}}));
    // Template 0 of the builder: "u.ä." to "u.j.", no number: 0.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT wk_id, wk_jung_jg, wk_alt_jg, wk_jg_angabe FROM `17_wertungskonserven`")),
              (Zeilen{{"0", "0", "0", "1"}}));
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM `17_wertungen`")), QStringLiteral("3"));

    // Both variants keep what the start list and the results set.
    for (auto v : {livedb::Variante::B, livedb::Variante::A}) {
        sitzung.variante = v;
        ASSERT_TRUE(admin.ausfuehren(QStringLiteral("UPDATE `17_wettkampffolge` SET wf_meldeliste=1, wf_urkunden=1 WHERE wf_id=2")));
        ASSERT_TRUE(wkFolge());
        EXPECT_EQ(zeilen(QStringLiteral("SELECT wf_meldeliste, wf_urkunden FROM `17_wettkampffolge` WHERE wf_id=2")),
                  (Zeilen{{"1", "1"}}));
        EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM `17_wertungen`")), QStringLiteral("3"));
    }
    sitzung.still = true;
    dialoge.infos.clear();
    ASSERT_TRUE(wkFolge());
    EXPECT_TRUE(dialoge.infos.isEmpty()) << "shutUp silences the success message";
}

TEST_F(Upload, StartListWritesHeatsLanesSwimmersClubsAndRelays) {
    ASSERT_TRUE(startliste(1, 1) == false);
    EXPECT_EQ(dialoge.fehlerTexte.first(), QStringLiteral("Wettkampf nicht in Wettkampffolge gefunden!"));
    EXPECT_TRUE(dialoge.fehlerTexte.last().startsWith(QStringLiteral("Meldeergebnis konnte nicht exportiert werden!")));

    ASSERT_TRUE(wkFolge());
    ASSERT_TRUE(startliste(1, 3, 1)) << dialoge.fehlerTexte.join(' ').toStdString();
    EXPECT_EQ(dialoge.infos.last(), QStringLiteral("Meldeergebnis erfolgreich exportiert!"));
    EXPECT_EQ(wert(QStringLiteral("SELECT wf_meldeliste FROM `17_wettkampffolge` WHERE wf_id=3")), QStringLiteral("1"));
    EXPECT_EQ(bahnen(1, 1), (Zeilen{{"1", QString::number(t.anna), "0", "63000"},
                                    {"2", QString::number(t.berta), "0", "64000"},
                                    {"3", QString::number(t.carla), "0", "65000"},
                                    {"4", QString::number(t.dora), "0", "66000"}}));
    // Heat 2: lane 4 is out of competition and stays out of the live list.
    EXPECT_EQ(bahnen(1, 2).size(), 3);
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM `17_bahnen` WHERE ba_text <> '' OR ba_rekord <> ''")), QStringLiteral("0"));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT vr_id, vr_name, vr_kurzname, vr_nation, vr_verband FROM `17_vereine` ORDER BY vr_id")),
              (Zeilen{{QString::number(t.nord), "Schwimmverein Nord", "SV Nord", "ger", "17"},
                      {QString::number(t.koeln), "SG Köln-Süd SGK", "SG Köln SGK", "ger", "5"},
                      {QString::number(t.tirana), "Klubi Tirana", "KS Tirana", "alb", "0"},
                      {QString::number(t.koeln2), "SG Köln-Süd SGK", "Köln II SGK", "ger", "5"}}));
    // The anonymised pair of one club and year: both rows stay.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT sw_id, sw_name, sw_vorname, sw_jahrgang FROM `17_schwimmer` WHERE sw_name='anonymisiert' ORDER BY sw_id")),
              (Zeilen{{QString::number(t.anon1), "anonymisiert", "anonymisiert", "2013"},
                      {QString::number(t.anon2), "anonymisiert", "anonymisiert", "2013"}}));
    // The relay: three members; the '.' placeholder is not sent.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT st_sw_id, st_pos FROM `17_staffeln` ORDER BY st_pos")),
              (Zeilen{{QString::number(t.anna), "1"}, {QString::number(t.dora), "2"}, {QString::number(t.fiona), "3"}}));
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM `17_schwimmer` WHERE sw_name LIKE '.%'")), QStringLiteral("0"));
}

// A swimmer without a club keeps her lane in the live list, with club 0 and no club row.
TEST_F(Upload, ASwimmerWithoutAClubKeepsHerLane) {
    Namensatz n = t.b->meet().namenDatei().read(t.berta);
    n.Verein = 0;
    t.b->meet().namenDatei().write(t.berta, n);
    ASSERT_TRUE(wkFolge());
    ASSERT_TRUE(startliste(1, 1)) << dialoge.fehlerTexte.join(' ').toStdString();
    EXPECT_EQ(bahnen(1, 1).size(), 4);
    EXPECT_EQ(bahnen(1, 1)[1][1], QString::number(t.berta));
    EXPECT_EQ(wert(QStringLiteral("SELECT sw_vr_id FROM `17_schwimmer` WHERE sw_id=%1").arg(t.berta)), QStringLiteral("0"));
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM `17_vereine` WHERE vr_id=0")), QStringLiteral("0"));
}

TEST_F(Upload, StartListFollowsEmptiedLanesAndDroppedHeats) {
    ASSERT_TRUE(wkFolge());
    // A surplus heat 4 from an earlier seeding, with a lane.
    livedb::LiveSchreiber w(admin, QStringLiteral("17"));
    int lf = 0, ba = 0;
    ASSERT_TRUE(admin.waehleDatenbank(dbName));
    ASSERT_TRUE(w.laufZeile(1, 4, &lf));
    ASSERT_TRUE(w.bahnMeldung(lf, 1, t.anna, 1, &ba));
    ASSERT_TRUE(startliste(1, 1));
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM `17_laeufe` WHERE lf_wf_id=1")), QStringLiteral("2"));
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM `17_bahnen` WHERE ba_lf_id=%1").arg(lf)), QStringLiteral("0"));

    // Lane 3 of heat 1 emptied since: its row goes.
    t.b->setLane(t.wkFrei, 1, 3, 0);
    ASSERT_TRUE(startliste(1, 1));
    EXPECT_EQ(bahnen(1, 1).size(), 3);
    EXPECT_EQ(bahnen(1, 1)[2].first(), QStringLiteral("4"));
}

TEST_F(Upload, ResultsGivePlacesTimesAndRelease) {
    ASSERT_TRUE(wkFolge());
    ASSERT_TRUE(ergebnisse(1, 3, 1)) << "heat 3 to heat 1 sends nothing";
    ASSERT_TRUE(ergebnisse(1, 0, 0)) << "empty heat lists send no heat 0";
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM `17_laeufe`")), QStringLiteral("0"));

    ASSERT_TRUE(ergebnisse(1, 1, 2, true)) << dialoge.fehlerTexte.join(' ').toStdString();
    EXPECT_EQ(dialoge.infos.last(), QStringLiteral("Daten erfolgreich exportiert!"));
    EXPECT_EQ(bahnen(1, 1), (Zeilen{{"1", QString::number(t.anna), "1", "63000"},
                                    {"2", QString::number(t.berta), "2", "64000"},
                                    {"3", QString::number(t.carla), "2", "65000"},
                                    {"4", QString::number(t.dora), "4", "66000"}}));
    // Disqualified with the best time: -1 and no times; the swim-off counts for lane 3.
    EXPECT_EQ(bahnen(1, 2), (Zeilen{{"1", QString::number(t.emil), "-1", "67000"},
                                    {"2", QString::number(t.fiona), "1", "68000"},
                                    {"3", QString::number(t.anon1), "2", "69000"}}));
    EXPECT_TRUE(zeitenDerBahn(1, 2, 1).isEmpty());
    EXPECT_EQ(zeitenDerBahn(1, 1, 1), (Zeilen{{"50", "30100"}, {"100", "62000"}}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT ba_text, ba_rekord FROM `17_bahnen` WHERE ba_sw_id=%1").arg(t.anon1)),
              (Zeilen{{"Stechen<br>nach Gleichstand", "VR"}}));
    EXPECT_EQ(wert(QStringLiteral("SELECT GROUP_CONCAT(lf_ergebnisse) FROM `17_laeufe` WHERE lf_wf_id=1")), QStringLiteral("1,1"));
    EXPECT_EQ(wert(QStringLiteral("SELECT wf_urkunden FROM `17_wettkampffolge` WHERE wf_id=1")), QStringLiteral("1"));

    // Again, preliminary: rows updated in place, release taken back.
    const QString ids = wert(QStringLiteral("SELECT GROUP_CONCAT(ba_id ORDER BY ba_id) FROM `17_bahnen`"));
    ASSERT_TRUE(ergebnisse(1, 1, 2, false));
    EXPECT_EQ(wert(QStringLiteral("SELECT GROUP_CONCAT(ba_id ORDER BY ba_id) FROM `17_bahnen`")), ids);
    EXPECT_EQ(wert(QStringLiteral("SELECT wf_urkunden FROM `17_wettkampffolge` WHERE wf_id=1")), QStringLiteral("0"));
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM `17_zeiten`")), QStringLiteral("12"));
}

TEST_F(Upload, RelayResultsSendEveryLegsSplits) {
    ASSERT_TRUE(wkFolge());
    ASSERT_TRUE(ganzeWks(2, 3)) << dialoge.fehlerTexte.join(' ').toStdString();
    EXPECT_EQ(zeitenDerBahn(2, 1, 2), (Zeilen{{"50", "30000"}, {"100", "67000"}, {"150", "97000"}, {"200", "134000"},
                                              {"250", "164000"}, {"300", "201000"}, {"350", "231000"}, {"400", "270000"}}));
    EXPECT_EQ(bahnen(2, 1), (Zeilen{{"2", QString::number(t.mannschaft), "1", "280000"}}));
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM `17_staffeln`")), QStringLiteral("3"));
    // Event 3 has no results yet: its heat is known, nobody placed.
    EXPECT_EQ(bahnen(3, 1), (Zeilen{{"1", QString::number(t.anon1), "0", "40000"}, {"3", QString::number(t.anon2), "0", "41000"}}));
}
