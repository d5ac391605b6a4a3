// Work over several files killed at each of its steps: a station inserts, deletes or
// moves events, deletes an event's entries, copies an entry field, takes swim-offs
// back out of an event or deletes the meet's entries and swimmers, under the meet
// lock as its command holds it, and is killed between two steps; the next opening, its questions answered "Ja",
// leaves the meet in the old or the new state, whole, and says what it did.
#include "veranstaltungoeffnen.h"
#include "oeffnungspruefungen.h"

#include "entries/meldungsfeldkopieren.h"
#include "events/umnummerierung.h"
#include "meet/veranstaltungsverwaltung.h"
#include "times/nachschwimmer.h"
#include "kindprozesse.h"
#include "mehrdateienvorgang.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "sperren.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>

namespace wellar {
namespace {

using test::killBeiSchritt;
using test::MeetBuilder;
using test::starteStation;
using test::warteAufStation;
using Stand = std::map<QString, QByteArray>;

// Answers every question of the opening with "Ja" (the temporary files of the killed
// station included) and keeps what was shown.
struct JaZuAllem : test::ScriptedMessages {
    int zeige(const Meldung& m) override {
        shown.push_back(m);
        for (int k : m.kinds)
            if (k == skJa) return mrJa;
        return m.vorgabe;
    }
};

// Three events whose files and per-event records all differ, so an entry, a fee or a
// start time that lands at another event shows: entries and heats, a relay with its
// legs, a protocol, a swim-off, a special text, fees, start times, protocol marks.
struct Vorgangsmeet {
    MeetBuilder b{"MEET"};
    Meet& meet = b.meet();
    const QString ordner = b.meetFolder();
    Stand anfang;

    Vorgangsmeet() {
        const int club = b.addClub("SV Nord", "NORD");
        const int e1 = b.addEvent({.name = " 50 m Freistil"});
        const int e2 = b.addEvent({.name = " 4x50 m Lagen", .staffelteilnehmer = 4});
        const int e3 = b.addEvent({.name = " 200 m Brust", .geschlecht = 'M'});
        std::vector<int> p;
        for (int i = 0; i < 6; ++i)
            p.push_back(b.addSwimmer(club, QStringLiteral("Name%1").arg(i), "V", "2010", i < 4 ? 'W' : 'M'));
        const int a = b.addEntry(e1, p[0], " 0:31,00");
        const int c = b.addEntry(e1, p[1], " 0:32,00");
        b.setLane(e1, 1, 3, a);
        b.setLane(e1, 1, 4, c);
        meet.eventFile<IndexSatz>(wkdateien::Protokol, e1).appendAll({U16(uint16_t(c)), U16(uint16_t(a))});
        const int team = b.addEntry(e2, b.addSwimmer(club, "SV Nord", "", "", 'S'), " 2:10,00");
        for (int k = 1; k <= 4; ++k) b.relayMember(e2, team, k, p[size_t(k - 1)]);
        b.setLane(e2, 1, 2, team);
        b.addEntry(e3, p[4], " 2:40,00");
        // A swim-off worked in earlier, which a restore takes back out.
        b.changeEntry(e3, b.addEntry(e3, p[5], " 2:45,00"), [](Meldesatz& m) { m.Nachschwimmer = true; });
        auto nachschwimmer = meet.eventFile<Meldesatz>(wkdateien::MeldungN, e3);
        Meldesatz n = meet.eventFile<Meldesatz>(wkdateien::Meldung, e3).read(1);
        n.Nachschwimmer = true;
        nachschwimmer.replaceAll({meet.eventFile<Meldesatz>(wkdateien::Meldung, e3).read(0), n});
        QFile sd(ordner + "SDMEVOR.003");
        EXPECT_TRUE(sd.open(QIODevice::WriteOnly));
        sd.write("Vor dem 200 m Brust\r\n");
        sd.close();
        for (int e : {e1, e2, e3}) {
            meet.meldGeldDatei().write(e, Real48(4.5 + e));
            ME_Start_Satz s{};
            s.Startzeit.set(QStringLiteral("09:%1").arg(10 * e));
            meet.meStartDatei().write(e, s);
            meet.prSperreDatei().write(e, U8(e == 2 ? 0 : 1));
        }
        anfang = stand();
    }

    // The files of the meet folder (not its sub-folders), byte for byte.
    Stand stand() const {
        Stand s;
        const QDir d(ordner);
        for (const QString& n : d.entryList(QDir::Files | QDir::Hidden)) {
            QFile f(d.filePath(n));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << n.toStdString();
            s[n] = f.readAll();
        }
        return s;
    }

    // Back to the meet as built: its files, an empty TEMP.
    void zurueck() {
        QDir d(ordner);
        for (const QString& n : d.entryList(QDir::Files | QDir::Hidden)) QFile::remove(d.filePath(n));
        QDir(ordner + "TEMP").removeRecursively();
        ASSERT_TRUE(d.mkpath("TEMP"));
        for (const auto& [n, bytes] : anfang) {
            QFile f(d.filePath(n));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        meet.setFolder(ordner);
        meet.OeffneVeranstaltungsdateien();
    }

    // The opening after a choice, as the meet list starts it, with the checks the main
    // program installs; true when it left the meet open.
    bool oeffne() {
        Hauptfensterwerte fenster;
        OeffnenHooks hooks;
        const QString o = ordner;
        hooks.zeigeAuswahl = [o](Meet& m, bool) {
            m.setFolder(o);
            return MeetAuswahl{true, QString()};
        };
        hooks.pruefung = PruefungenDerOeffnung({});
        meet.close();
        OpenMeet(meet, fenster, hooks, false);
        return meet.isOpen();
    }
};

struct Vorgang {
    const char* name;
    QString bezeichnung;
    std::function<void(Meet&)> aus;
};

const std::vector<Vorgang>& vorgaenge() {
    static const std::vector<Vorgang> v = {
        {"insert", "Wettkampf einfügen (lfd. WK-Nr. 2)",
         [](Meet& m) {
             WkTitelSatz neu = m.wkTitelDatei().read(0);
             neu.Name.set(" 100 m Rücken");
             ASSERT_TRUE(fuegeWettkampfEin(m, 2, neu));
         }},
        {"delete", "Wettkampf löschen (lfd. WK-Nr. 2)", [](Meet& m) { ASSERT_TRUE(loescheWettkampf(m, 2)); }},
        {"move", "Wettkämpfe verschieben",
         [](Meet& m) {
             Umnummerierung u;
             u.quelle = {3, 1, 2};
             u.bezeichnung = "Wettkämpfe verschieben";
             ASSERT_TRUE(nummeriereWettkaempfeUm(m, u));
         }},
        {"entries only", "Meldungen löschen (lfd. WK-Nr. 3)", [](Meet& m) { loescheMeldungenDesWettkampfs(m, 3); }},
        {"entry field copied", "Meldungsfeld kopieren (von WK 1)",
         [](Meet& m) { ASSERT_TRUE(kopiereMeldungsfeld(m, *schreibrechtDerMeetsperre(m), 1, {3}).ok()); }},
        {"swim-offs restored", "Nachschwimmer wiederherstellen (WK 3)",
         [](Meet& m) { ASSERT_EQ(stelleNachschwimmerWiederHer(*schreibrechtDerMeetsperre(m), m, 3), 1); }},
        {"entries and swimmers deleted", "Meldungen, Startnummern und Schwimmer löschen",
         [](Meet& m) { meet::loescheTeildaten(*schreibrechtDerMeetsperre(m), m.ctx(), m.folder(), meet::LoeschUmfang::Namen, false); }},
    };
    return v;
}

// The files whose bytes differ between two states.
QStringList unterschiede(const Stand& a, const Stand& b) {
    QStringList d;
    for (const auto& [n, bytes] : a)
        if (!b.count(n) || b.at(n) != bytes) d << n;
    for (const auto& [n, bytes] : b)
        if (!a.count(n)) d << n;
    return d;
}

const QString kSchadensmeldung = QStringLiteral("Die Datenprüfung hat beschädigte Dateien gefunden");

void fuehreAus(Vorgangsmeet& v, const Vorgang& vorgang) {
    // Under the meet lock, as the event set-up holds it.
    ASSERT_TRUE(SperreAnwendung(v.meet));
    vorgang.aus(v.meet);
    GibSperreFrei(v.meet);
}

TEST(UnterbrochenerVorgang, KilledAtEveryStepTheOpeningLeavesTheOldOrTheNewStateWhole) {
    JaZuAllem msgs;
    Vorgangsmeet v;
    for (const Vorgang& vorgang : vorgaenge()) {
        SCOPED_TRACE(vorgang.name);
        // The two states the opening may leave: the meet as it was, and after the
        // operation ran through; each as the opening leaves it.
        v.zurueck();
        msgs.shown.clear();
        ASSERT_TRUE(v.oeffne());
        const Stand alt = v.stand();
        const bool schadenAlt = msgs.anyContains(kSchadensmeldung);
        v.zurueck();
        int schritte = 0;
        mehrdateienSchrittHaken() = [&](int s) { schritte = s; };
        fuehreAus(v, vorgang);
        mehrdateienSchrittHaken() = nullptr;
        msgs.shown.clear();
        ASSERT_TRUE(v.oeffne());
        const Stand neu = v.stand();
        const bool schadenNeu = msgs.anyContains(kSchadensmeldung);
        ASSERT_TRUE(alt != neu);
        std::cout << vorgang.name << ": " << schritte << " Schritte" << std::endl;
        ASSERT_GT(schritte, 3);

        int alte = 0, neue = 0;
        for (int k = 1; k <= schritte; ++k) {
            SCOPED_TRACE(k);
            v.zurueck();
            // The station is killed before step k.
            ASSERT_EQ(warteAufStation(starteStation(killBeiSchritt(k), [&] { fuehreAus(v, vorgang); })), 0)
                << "the station was not killed";
            msgs.shown.clear();
            ASSERT_TRUE(v.oeffne());
            const Stand s = v.stand();
            if (s == alt) ++alte;
            else if (s == neu) ++neue;
            else
                ADD_FAILURE() << "neither the old nor the new state; against the old: "
                              << unterschiede(alt, s).join(", ").toStdString()
                              << "; against the new: " << unterschiede(neu, s).join(", ").toStdString();
            for (const auto& [n, bytes] : s) EXPECT_FALSE(n.contains('~')) << n.toStdString();
            // A half-done operation is no damage: it is made whole before the report reads,
            // which finds what it finds in that state as such.
            EXPECT_EQ(msgs.anyContains(kSchadensmeldung), s == neu ? schadenNeu : schadenAlt);
            // Once the note was written the opening names the operation and what it did.
            if (k > 1) {
                bool genannt = false;
                for (const auto& m : msgs.shown)
                    genannt = genannt || (m.text.contains("\"" + vorgang.bezeichnung + "\"") &&
                                          m.text.contains(s == neu ? "abgeschlossen" : "rückgängig gemacht"));
                EXPECT_TRUE(genannt);
            }
        }
        std::cout << "  alt " << alte << ", neu " << neue << std::endl;
        EXPECT_GT(alte, 0);
        EXPECT_GT(neue, 0);
    }
}

}  // namespace
}  // namespace wellar

namespace wellar {
namespace {

// A station that opens the meet while another station's operation still runs (it holds
// the meet lock) leaves it to that station: nothing is completed, taken back or repaired
// under its feet, and the meet stays closed with a message naming the operation.
TEST(UnterbrochenerVorgang, AnOperationStillRunningIsLeftToItsStation) {
    JaZuAllem msgs;
    Vorgangsmeet v;
    const Vorgang& einfuegen = vorgaenge().front();
    int hin[2], her[2];
    ASSERT_EQ(pipe(hin), 0);
    ASSERT_EQ(pipe(her), 0);
    const pid_t pid = starteStation(
        [&](int s) {
            if (s != 12) return;
            char c = 0;
            (void)!write(her[1], &c, 1);
            (void)!read(hin[0], &c, 1);  // until the other station has tried
        },
        [&] { fuehreAus(v, einfuegen); });
    char c = 0;
    ASSERT_EQ(read(her[0], &c, 1), 1);
    const Stand mitten = v.stand();
    EXPECT_FALSE(v.oeffne());
    EXPECT_EQ(v.stand(), mitten);
    ASSERT_FALSE(msgs.shown.empty());
    EXPECT_TRUE(msgs.shown.back().text.contains("wird gerade an einem anderen Arbeitsplatz geändert"));
    EXPECT_TRUE(msgs.shown.back().text.contains("\"" + einfuegen.bezeichnung + "\""));
    (void)!write(hin[1], &c, 1);
    EXPECT_EQ(warteAufStation(pid), 1);
    EXPECT_TRUE(v.oeffne());
    EXPECT_EQ(v.meet.wkTitelDatei().count(), 5);  // the station's insert, whole
}

}  // namespace
}  // namespace wellar
