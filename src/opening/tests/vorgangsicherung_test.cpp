// Backups and restores carry no operation over several files: a reorder of the events
// killed at each of its steps, the killed station's lock cleared, a backup written
// back into the meet and the meet lock taken leave exactly the backup's files, never
// a completion over them; a backup taken while the note lies in the folder holds
// none of it, and "Temp. Dateien löschen" makes the killed station's work whole
// before it takes its lock away.
#include "tempdateien.h"

#include "events/umnummerierung.h"
#include "meet/datenretour.h"
#include "meet/datensicherung.h"
#include "kindprozesse.h"
#include "mehrdateienvorgang.h"
#include "meetbuilder.h"
#include "ordnerstand.h"
#include "platform/ziparchiv.h"
#include "scriptedmessages.h"
#include "sicherung.h"
#include "sperrdateien.h"
#include "sperren.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>

namespace wellar {
namespace vorgangsicherung {

using test::killBeiSchritt;
using test::MeetBuilder;
using test::starteStation;
using test::warteAufStation;
using test::Stand;
using test::standVon;
using test::unterschiede;
using test::setzeStand;

struct JaZuAllem : test::ScriptedMessages {
    int zeige(const Meldung& m) override {
        shown.push_back(m);
        for (int k : m.kinds)
            if (k == skJa) return mrJa;
        return m.vorgabe;
    }
};

// The files of an archive, unpacked beside it.
Stand standDerSicherung(const QString& archiv) {
    QTemporaryDir d;
    QString grund;
    EXPECT_TRUE(zip::entpacke(archiv, d.path(), {}, &grund)) << grund.toStdString();
    return standVon(d.path() + '/');
}

QStringList vorgangsdateienIn(const QString& archiv) {
    QList<zip::Eintrag> eintraege;
    EXPECT_TRUE(zip::listeEintraege(archiv, eintraege));
    QStringList v;
    for (const zip::Eintrag& e : eintraege)
        if (istVorgangsdatei(e.name)) v << e.name;
    return v;
}

// Three events with entries, heats, a relay and a protocol: a reorder moves every
// per-event file.
struct Sicherungsmeet {
    MeetBuilder b{"SICHER"};
    Meet& meet = b.meet();
    const QString ordner = b.meetFolder();
    Stand gesichert;  // the state the backup holds
    Stand vorher;     // the state the reorder starts from
    QString sicherung;

    Sicherungsmeet() {
        const int club = b.addClub("SV Nord", "NORD");
        const int e1 = b.addEvent({.name = " 50 m Freistil"});
        const int e2 = b.addEvent({.name = " 4x50 m Lagen", .staffelteilnehmer = 4});
        const int e3 = b.addEvent({.name = " 200 m Brust", .geschlecht = 'M'});
        std::vector<int> p;
        for (int i = 0; i < 5; ++i) p.push_back(b.addSwimmer(club, QStringLiteral("Name%1").arg(i), "V", "2010", 'W'));
        const int a = b.addEntry(e1, p[0], " 0:31,00");
        b.setLane(e1, 1, 3, a);
        b.addToProtocol(e1, a);
        const int team = b.addEntry(e2, b.addSwimmer(club, "SV Nord", "", "", 'S'), " 2:10,00");
        for (int k = 1; k <= 4; ++k) b.relayMember(e2, team, k, p[size_t(k - 1)]);
        b.setLane(e2, 1, 2, team);
        b.addEntry(e3, p[4], " 2:40,00");
        gesichert = standVon(ordner);
        sicherung = b.dataFolder() + "/SICHER-vorher.zip";
        QString grund;
        EXPECT_TRUE(sichereAlsZip(meet, SicherungsQuelle::Veranstaltung, sicherung, {}, &grund)) << grund.toStdString();
        // Work after the backup, which the restore takes back.
        b.addEntry(e3, p[3], " 2:50,00");
        vorher = standVon(ordner);
    }

    void zurueck() {
        setzeStand(ordner, vorher);
        meet.setFolder(ordner);
        meet.OeffneVeranstaltungsdateien();
    }

    // The reorder of the events' command, under the meet lock; the station is killed
    // before step `schritt` (0: runs through), leaving its lock in TEMP.
    void ordneUm(int schritt) {
        const auto umordnen = [&] {
            ASSERT_TRUE(SperreAnwendung(meet));
            Umnummerierung u;
            u.quelle = {3, 1, 2};
            u.bezeichnung = "Wettkämpfe verschieben";
            ASSERT_TRUE(nummeriereWettkaempfeUm(meet, u));
            GibSperreFrei(meet);
        };
        if (schritt == 0) return umordnen();
        ASSERT_EQ(warteAufStation(starteStation(killBeiSchritt(schritt), umordnen)), 0) << "the station was not killed";
        ASSERT_TRUE(QFile::exists(ordner + "TEMP/" + sperrdateien::Meetsperre));
    }

    int schritte() {
        return test::schritteVon([&] { ordneUm(0); });
    }
};

bool nenntVorgang(const test::ScriptedMessages& m) {
    return m.anyContains(QStringLiteral("abgeschlossen")) || m.anyContains(QStringLiteral("rückgängig gemacht"));
}

enum class Freigabe { TempDateienLoeschen, VonHand };

TEST(VorgangUndSicherung, ARestoreOverAKilledReorderLeavesExactlyTheBackupAndNoCompletionOverIt) {
    test::ohneAnzeigeverbindung();
    JaZuAllem msgs;
    Sicherungsmeet s;
    s.zurueck();
    const int schritte = s.schritte();
    std::cout << "Umordnen: " << schritte << " Schritte" << std::endl;
    ASSERT_GT(schritte, 3);
    for (const Freigabe freigabe : {Freigabe::TempDateienLoeschen, Freigabe::VonHand}) {
        for (int k = 1; k <= schritte; ++k) {
            SCOPED_TRACE(testing::Message() << (freigabe == Freigabe::VonHand ? "lock removed by hand" : "Temp. Dateien löschen")
                                            << ", killed before step " << k);
            s.zurueck();
            s.ordneUm(k);
            if (freigabe == Freigabe::TempDateienLoeschen) {
                // The killed station's work is made whole before its lock goes.
                EXPECT_GT(DeleteTempFiles(s.meet, false), 0);
                EXPECT_EQ(vorgangsstand(s.ordner), Vorgangsstand::Keiner);
                for (const auto& [n, bytes] : standVon(s.ordner)) EXPECT_FALSE(n.contains('~')) << n.toStdString();
            } else {
                ASSERT_TRUE(QFile::remove(s.ordner + "TEMP/" + sperrdateien::Meetsperre));
            }
            QString grund;
            ASSERT_TRUE(stelleSicherungWiederHer(s.b.ctx(), s.sicherung, s.ordner, {}, &grund)) << grund.toStdString();
            EXPECT_EQ(standVon(s.ordner), s.gesichert) << unterschiede(standVon(s.ordner), s.gesichert).join(", ").toStdString();
            // The next station to take the lock finds nothing to complete over what the
            // backup put back.
            msgs.shown.clear();
            s.meet.setFolder(s.ordner);
            ASSERT_TRUE(SperreAnwendung(s.meet));
            GibSperreFrei(s.meet);
            EXPECT_FALSE(nenntVorgang(msgs));
            EXPECT_EQ(standVon(s.ordner), s.gesichert) << unterschiede(standVon(s.ordner), s.gesichert).join(", ").toStdString();
        }
    }
}

TEST(VorgangUndSicherung, ABackupTakenWhileANoteLiesInTheFolderHoldsNoneOfIt) {
    test::ohneAnzeigeverbindung();
    JaZuAllem msgs;
    Sicherungsmeet s;
    s.zurueck();
    const int schritte = s.schritte();
    s.zurueck();
    s.ordneUm(0);
    const Stand neu = standVon(s.ordner);
    for (int k = 2; k <= schritte; ++k) {
        SCOPED_TRACE(k);
        s.zurueck();
        s.ordneUm(k);
        ASSERT_NE(vorgangsstand(s.ordner), Vorgangsstand::Keiner);
        // The menu's backup and copy of the meet folder.
        const QString zip = s.b.dataFolder() + QStringLiteral("/menue-%1.zip").arg(k);
        QString grund;
        ASSERT_TRUE(sichereAlsZip(s.meet, SicherungsQuelle::Veranstaltung, zip, {}, &grund)) << grund.toStdString();
        EXPECT_EQ(vorgangsdateienIn(zip), QStringList());
        const QString kopie = s.b.dataFolder() + QStringLiteral("/kopie-%1").arg(k);
        ASSERT_TRUE(kopiereOrdnerdateien(s.ordner, kopie, {}, &grund)) << grund.toStdString();
        for (const auto& [n, bytes] : standVon(kopie + '/')) EXPECT_FALSE(istVorgangsdatei(n)) << n.toStdString();
        // The rotating backup, once the killed station's lock is gone: the operation is
        // made whole first, and the backup holds that whole state.
        ASSERT_TRUE(QFile::remove(s.ordner + "TEMP/" + sperrdateien::Meetsperre));
        QDir(s.b.dataFolder() + "/Sicherungen/temp_Sicherungen").removeRecursively();
        msgs.shown.clear();
        ASSERT_TRUE(ErstelleTempSicherung(s.meet, true, true));
        const QString rotierend = tempSicherungsPfad(s.b.ctx(), QStringLiteral("SICHER"), 1);
        EXPECT_EQ(vorgangsdateienIn(rotierend), QStringList());
        const Stand jetzt = standVon(s.ordner);
        EXPECT_TRUE(jetzt == s.vorher || jetzt == neu) << unterschiede(jetzt, neu).join(", ").toStdString();
        EXPECT_EQ(standDerSicherung(rotierend), jetzt) << unterschiede(standDerSicherung(rotierend), jetzt).join(", ").toStdString();
        EXPECT_TRUE(nenntVorgang(msgs));
    }
}

// A backup of an older version, or one packed by hand, that carries a note and its
// copies: the restore leaves them out.
TEST(VorgangUndSicherung, ARestoreBringsNoNoteBack) {
    test::ohneAnzeigeverbindung();
    JaZuAllem msgs;
    Sicherungsmeet s;
    s.zurueck();
    const int schritte = s.schritte();
    s.zurueck();
    s.ordneUm(schritte);  // the note is settled, the files not yet freed of it
    ASSERT_EQ(vorgangsstand(s.ordner), Vorgangsstand::Unterbrochen);
    const QString zip = s.b.dataFolder() + "/mitNotiz.zip";
    zip::PackOptionen o;
    o.auslassen = istSitzungsdatei;
    QString grund;
    ASSERT_TRUE(zip::packeOrdner(s.ordner, zip, o, &grund)) << grund.toStdString();
    ASSERT_FALSE(vorgangsdateienIn(zip).isEmpty());
    const QString ziel = joinPath(s.b.ctx().veranFolder(), QStringLiteral("NEU"));
    ASSERT_TRUE(stelleSicherungWiederHer(s.b.ctx(), zip, ziel, {}, &grund)) << grund.toStdString();
    EXPECT_EQ(vorgangsstand(ziel), Vorgangsstand::Keiner);
    for (const auto& [n, bytes] : standVon(ziel + '/')) EXPECT_FALSE(istVorgangsdatei(n)) << n.toStdString();
}

} // namespace vorgangsicherung
} // namespace wellar
