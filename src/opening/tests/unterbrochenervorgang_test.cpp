// Work over several files killed at each of its steps: a station inserts, deletes or
// moves events, deletes an event's entries, copies an entry field, takes swim-offs
// back out of an event or deletes the meet's entries and swimmers, under the meet
// lock as its command holds it, and is killed between two steps; the next opening, its questions answered "Ja",
// leaves the meet in the old or the new state, whole, and says what it did.
#include "oeffnenausderliste.h"

#include "entries/meldungsfeldkopieren.h"
#include "entries/meldungsliste.h"
#include "events/umnummerierung.h"
#include "meet/veranstaltungsverwaltung.h"
#include "people/tauschkopien.h"
#include "times/laufuebersicht.h"
#include "times/nachschwimmer.h"
#include "eintraege.h"
#include "kindprozesse.h"
#include "mehrdateienvorgang.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "satzvergabe.h"
#include "sperren.h"
#include "staffelbeine.h"
#include "unterbrochenevorgaenge.h"
#include "vorgangsnotiz.h"
#include "zeiten.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <iostream>
#include <map>

namespace wellar {
namespace {

using test::Begegnung;
using test::begegneBeiSchritt;
using test::killBeiSchritt;
using test::schritteVon;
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
void baueDreiWettkaempfe(MeetBuilder& b) {
    Meet& meet = b.meet();
    const QString ordner = b.meetFolder();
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
    // A swim-off worked in earlier, which a restore takes back out, and one pending,
    // which an incorporation works in.
    b.changeEntry(e3, b.addEntry(e3, p[5], " 2:45,00"), [](Meldesatz& m) { m.Nachschwimmer = true; });
    auto nachschwimmer = meet.eventFile<Meldesatz>(wkdateien::MeldungN, e3);
    Meldesatz n = meet.eventFile<Meldesatz>(wkdateien::Meldung, e3).read(1);
    n.Nachschwimmer = true;
    nachschwimmer.replaceAll({meet.eventFile<Meldesatz>(wkdateien::Meldung, e3).read(0), n});
    // A special text: one line, a record of 256 bytes.
    QFile sd(ordner + "SDMEVOR.003");
    EXPECT_TRUE(sd.open(QIODevice::WriteOnly));
    const QByteArray zeile = "Vor dem 200 m Brust";
    sd.write(char(zeile.size()) + zeile + QByteArray(255 - zeile.size(), '\0'));
    sd.close();
    for (int e : {e1, e2, e3}) {
        meet.meldGeldDatei().write(e, Real48(4.5 + e));
        ME_Start_Satz s{};
        s.Startzeit.set(QStringLiteral("09:%1").arg(10 * e));
        meet.meStartDatei().write(e, s);
        meet.prSperreDatei().write(e, U8(e == 2 ? 0 : 1));
    }
}

struct Vorgangsmeet {
    MeetBuilder b{"MEET"};
    Meet& meet = b.meet();
    const QString ordner = b.meetFolder();
    Stand anfang;

    explicit Vorgangsmeet(const std::function<void(MeetBuilder&)>& baue = baueDreiWettkaempfe) {
        baue(b);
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
    bool oeffne() { return test::oeffneAusDerListe(meet, ordner); }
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
        {"swim-offs worked in", "Nachschwimmer einarbeiten (WK 3)",
         [](Meet& m) { ASSERT_EQ(arbeiteNachschwimmerEin(*schreibrechtDerMeetsperre(m), m, 3), 1); }},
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

// What the opening leaves after a kill, checked beyond the old or the new state:
// `neu` says which of the two it is.
using Nachpruefung = std::function<void(Meet& meet, bool neu)>;

// Runs `vorgang` once through to learn its steps and both states, then kills it before
// each of them; after each kill the opening must leave the old or the new state, whole.
void brichAnJedemSchrittAb(JaZuAllem& msgs, Vorgangsmeet& v, const Vorgang& vorgang, const Nachpruefung& pruefe = {}) {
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
        if (pruefe) pruefe(v.meet, s == neu);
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

TEST(UnterbrochenerVorgang, KilledAtEveryStepTheOpeningLeavesTheOldOrTheNewStateWhole) {
    JaZuAllem msgs;
    Vorgangsmeet v;
    for (const Vorgang& vorgang : vorgaenge()) {
        SCOPED_TRACE(vorgang.name);
        brichAnJedemSchrittAb(msgs, v, vorgang);
    }
}

// Two relay events of four legs with a heat each. The team to move (event 1, lane 2)
// carries a result, its legs, a remark and no entry fee; a second team stays in
// event 1, a third swims in event 2, and event 2 holds a pending swim-off and one
// worked in earlier.
struct Staffelmeet {
    int e1 = 0, e2 = 0, teamA = 0, teamB = 0, teamC = 0, teamD = 0, teamE = 0, a = 0, b = 0, c = 0;
    std::vector<int> leute;
};

Staffelmeet& staffelmeet() {
    static Staffelmeet s;
    return s;
}

const QString kBemerkung = QStringLiteral("Wende nicht korrekt");

void baueZweiStaffeln(MeetBuilder& b) {
    Staffelmeet& s = staffelmeet();
    Meet& meet = b.meet();
    const int club = b.addClub("SV Nord", "NORD");
    s.leute.clear();
    for (int i = 0; i < 12; ++i) s.leute.push_back(b.addSwimmer(club, QStringLiteral("Name%1").arg(i), "V", "2010", 'W'));
    s.teamA = b.addSwimmer(club, "SV Nord I", "", "", 'S');
    s.teamB = b.addSwimmer(club, "SV Nord II", "", "", 'S');
    s.teamC = b.addSwimmer(club, "SV Nord III", "", "", 'S');
    s.teamD = b.addSwimmer(club, "SV Nord IV", "", "", 'S');
    s.teamE = b.addSwimmer(club, "SV Nord V", "", "", 'S');
    s.e1 = b.addEvent({.name = " 4x50 m Freistil", .bahnen = 4, .staffelteilnehmer = 4});
    s.e2 = b.addEvent({.name = " 4x50 m Lagen", .bahnen = 4, .staffelteilnehmer = 4});
    s.a = b.addEntry(s.e1, s.teamA, " 2:10,00");
    s.b = b.addEntry(s.e1, s.teamB, " 2:20,00");
    s.c = b.addEntry(s.e2, s.teamC, " 2:30,00");
    for (int k = 1; k <= 4; ++k) {
        b.relayMember(s.e1, s.a, k, s.leute[size_t(k - 1)]);
        b.relayMember(s.e1, s.b, k, s.leute[size_t(k + 3)]);
        b.relayMember(s.e2, s.c, k, s.leute[size_t(k + 7)]);
    }
    b.setResult(s.e1, s.a, 'A', " 2:05,33", {" 0:31,10"});
    Meldetextsatz text = meldetextVorlage();
    text.Zeile[0].set(kBemerkung);
    const qint64 nr = meet.eventFile<Meldetextsatz>(wkdateien::Meldtext, s.e1).append(text);
    b.changeEntry(s.e1, s.a, [&](Meldesatz& m) {
        m.TextAngaben = uint16_t(nr);
        m.keinMeldegeld = true;
    });
    b.setLane(s.e1, 1, 2, s.a);
    b.setLane(s.e1, 1, 3, s.b);
    b.setLane(s.e1, 1, 4, 0);
    b.setLane(s.e2, 1, 1, s.c);
    b.setLane(s.e2, 1, 4, 0);
    const auto meldungen2 = meet.eventFile<Meldesatz>(wkdateien::Meldung, s.e2);
    Meldesatz n = meldungen2.read(s.c);
    n.SatzNr = 1;
    n.Name = uint16_t(s.teamD);
    n.StaffelAbNr = 0;
    n.Nachschwimmer = true;
    meet.eventFile<Meldesatz>(wkdateien::MeldungN, s.e2).replaceAll({meldungen2.read(0), n});
    b.changeEntry(s.e2, b.addEntry(s.e2, s.teamE, " 2:40,00"), [](Meldesatz& m) { m.Nachschwimmer = true; });
}

const Vorgang& staffelVerschieben() {
    static const Vorgang v{"relay moved", "Meldungen verschieben", [](Meet& m) {
        const Staffelmeet& s = staffelmeet();
        Tauschkopien k(m, *schreibrechtDerMeetsperre(m));
        k.SetzeTauschWK(s.e1);
        k.TempDateienAnlegen();
        k.SetzeTauschWK(s.e2);
        k.TempDateienAnlegen();
        // The team from event 1 onto lane 2 of event 2's heat.
        k.LaufAnfang = 1;
        QStringList schluessel = {tauschSchluessel(s.e2, s.c), tauschSchluessel(s.e1, s.a), tauschSchluessel(s.e2, 0),
                                  tauschSchluessel(s.e2, 0)};
        ASSERT_TRUE(k.LaufDefinitivSpeichern(schluessel));
        ASSERT_TRUE(k.TempDateienZurueckschreiben());
        k.TempDateienLoeschen();
    }};
    return v;
}

const Vorgang& nachschwimmerEinarbeiten() {
    static const Vorgang v{"swim-off worked in", "Nachschwimmer einarbeiten (WK 2)", [](Meet& m) {
        ASSERT_EQ(arbeiteNachschwimmerEin(*schreibrechtDerMeetsperre(m), m, staffelmeet().e2), 1);
    }};
    return v;
}

const Vorgang& nachschwimmerWiederherstellen() {
    static const Vorgang v{"swim-off restored", "Nachschwimmer wiederherstellen (WK 2)", [](Meet& m) {
        ASSERT_EQ(stelleNachschwimmerWiederHer(*schreibrechtDerMeetsperre(m), m, staffelmeet().e2), 1);
    }};
    return v;
}

// The moved team is in exactly one event, with its result, legs, remark, fee mark
// and one lane.
void staffelGenauEinmal(Meet& m, bool) {
    const Staffelmeet& s = staffelmeet();
    int gefunden = 0;
    for (int wk : {s.e1, s.e2}) {
        const std::vector<Meldesatz> alle = m.eventFile<Meldesatz>(wkdateien::Meldung, wk).readAll();
        for (size_t i = 1; i < alle.size(); ++i) {
            const Meldesatz& e = alle[i];
            if (int(e.Name) != s.teamA) continue;
            ++gefunden;
            SCOPED_TRACE(wk);
            EXPECT_EQ(e.Endzeit.text(), QStringLiteral(" 2:05,33"));
            EXPECT_EQ(e.ZZeit[0].text(), QStringLiteral(" 0:31,10"));
            EXPECT_TRUE(bool(e.keinMeldegeld));
            ASSERT_GT(int(e.TextAngaben), 0);
            EXPECT_EQ(m.eventFile<Meldetextsatz>(wkdateien::Meldtext, wk).read(e.TextAngaben).Zeile[0].text(), kBemerkung);
            const std::vector<Staffelsatz> beine = liesStaffelbeine(m.eventFile<Staffelsatz>(wkdateien::Staffel, wk), e, 4);
            ASSERT_EQ(beine.size(), 4u);
            for (int k = 0; k < 4; ++k) EXPECT_EQ(int(beine[size_t(k)].Name), s.leute[size_t(k)]) << k;
            const std::vector<IndexSatz> lauf = m.eventFile<IndexSatz>(wkdateien::Meldeerg, wk).readAll();
            EXPECT_EQ(std::count(lauf.begin() + 1, lauf.end(), IndexSatz(uint16_t(i))), 1);
        }
    }
    EXPECT_EQ(gefunden, 1);
}

// Each swim-off (the pending one and the one worked in earlier) is in exactly one of
// its event's two files.
void nachschwimmerGenauEinmal(Meet& m, bool) {
    const Staffelmeet& s = staffelmeet();
    for (const int team : {s.teamD, s.teamE}) {
        int gefunden = 0;
        for (const QString& art : {wkdateien::Meldung, wkdateien::MeldungN}) {
            const auto datei = m.eventFile<Meldesatz>(art, s.e2);
            if (!datei.exists()) continue;
            for (const Meldesatz& e : datei.readAll()) gefunden += int(e.Name) == team && e.Nachschwimmer;
        }
        EXPECT_EQ(gefunden, 1) << team;
    }
}

TEST(UnterbrochenerVorgang, AMoveOfEntriesOrASwimOffIncorporationKilledAtEveryStepLeavesEachEntryOnce) {
    JaZuAllem msgs;
    Vorgangsmeet v(baueZweiStaffeln);
    {
        SCOPED_TRACE("move");
        brichAnJedemSchrittAb(msgs, v, staffelVerschieben(), staffelGenauEinmal);
    }
    {
        SCOPED_TRACE("swim-off");
        brichAnJedemSchrittAb(msgs, v, nachschwimmerEinarbeiten(), nachschwimmerGenauEinmal);
    }
}

// The heat overview of another station: a final time typed into lane `bahn` of heat 1
// of event `wk` and saved. 0 when saved; 6 when the lane shows another entry than
// that of person `team` (given).
int speichereZeit(Meet& m, int wk, int bahn, const QString& zeit, int team = 0) {
    Laufuebersicht lu(m, false);
    lu.ladeWettkampf(wk);
    if (!lu.ladeLauf(1)) return 3;
    if (team && int(lu.angaben().at(size_t(bahn - 1)).Name) != team) return 6;
    std::array<QString, 30> zz;
    zz.fill(kLeereZeit);
    QString fokus;
    if (lu.zuweisen(bahn - 1, zeit, zz, QStringLiteral("0"), fokus) != Zuweisung::Gespeichert) return 4;
    lu.speichern();
    return 0;
}

// While the operation is held at one of its steps, another station saves a final
// time into an event whose entry file the operation replaces; then the operation
// goes on. At every step the time is kept, and each entry is there once.
TEST(UnterbrochenerVorgang, ATimeAnotherStationSavesDuringTheOperationIsKept) {
    JaZuAllem msgs;
    Vorgangsmeet v(baueZweiStaffeln);
    const Staffelmeet& s = staffelmeet();
    const struct Fall {
        const char* name;
        const Vorgang& vorgang;
        Nachpruefung pruefe;
        int wk, bahn, team;
    } faelle[] = {
        {"move, time in the source", staffelVerschieben(), staffelGenauEinmal, s.e1, 3, s.teamB},
        {"move, time in the target", staffelVerschieben(), staffelGenauEinmal, s.e2, 1, s.teamC},
        {"swim-off worked in, time in its event", nachschwimmerEinarbeiten(), nachschwimmerGenauEinmal, s.e2, 1, s.teamC},
        {"swim-off restored, time in its event", nachschwimmerWiederherstellen(), nachschwimmerGenauEinmal, s.e2, 1, s.teamC},
    };
    const QString zeit = QStringLiteral(" 2:01,77");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        v.zurueck();
        const int schritte = schritteVon([&] { fuehreAus(v, f.vorgang); });
        ASSERT_GT(schritte, 3);
        int gewartet = 0;
        for (int k = 1; k <= schritte; ++k) {
            SCOPED_TRACE(k);
            v.zurueck();
            // The station saves at once, or waits for a lock the operation holds (the
            // entry file, or the protocol marks a move writes with the entries).
            const Begegnung b = begegneBeiSchritt(
                k, [&] { fuehreAus(v, f.vorgang); }, [&] { return speichereZeit(v.meet, f.wk, f.bahn, zeit); },
                {v.meet.prSperreDatei(), v.meet.eventFile<Meldesatz>(wkdateien::Meldung, f.wk)});
            gewartet += b.gewartet;
            EXPECT_EQ(b.vorgang, 1);
            EXPECT_EQ(b.andere, 0);

            v.meet.OeffneVeranstaltungsdateien();
            int mitZeit = 0;
            for (const Meldesatz& e : v.meet.eventFile<Meldesatz>(wkdateien::Meldung, f.wk).readAll())
                mitZeit += int(e.Name) == f.team && e.Endzeit.text() == zeit;
            EXPECT_EQ(mitZeit, 1);
            f.pruefe(v.meet, true);
        }
        std::cout << f.name << ": " << schritte << " Schritte, davon " << gewartet << " mit wartender Station" << std::endl;
    }
}

// Both relay events' protocols sorted (marked up to date), so a mark that another
// station's time sets shows.
void baueZweiStaffelnSortiert(MeetBuilder& b) {
    baueZweiStaffeln(b);
    for (int wk : {staffelmeet().e1, staffelmeet().e2}) b.meet().prSperreDatei().write(wk, U8(0));
}

// Operations that replace whole files under the meet lock, while the timing bridge or
// another station saves a final time at each of their steps. Where the event keeps its
// number the time is saved and kept, with its event's protocol marked out of date;
// where the operation replaces the event's field the station is told, and never saves
// into a file that then goes.
TEST(UnterbrochenerVorgang, ATimeSavedDuringARenumberingAnEntryDeletionOrAFieldCopyIsKeptOrRefused) {
    JaZuAllem msgs;
    Vorgangsmeet v(baueZweiStaffelnSortiert);
    const Staffelmeet& s = staffelmeet();
    const struct Fall {
        const char* name;
        std::function<void(Meet&)> aus;
        int wk, bahn, team;
        bool ersetzt;  // the operation replaces the event's field
    } faelle[] = {
        {"event inserted before the next",
         [](Meet& m) {
             WkTitelSatz neu = m.wkTitelDatei().read(0);
             neu.Name.set(" 100 m Rücken");
             ASSERT_TRUE(fuegeWettkampfEin(m, 2, neu));
         },
         s.e1, 3, s.teamB, false},
        {"the next event deleted", [](Meet& m) { ASSERT_TRUE(loescheWettkampf(m, 2)); }, s.e1, 3, s.teamB, false},
        {"the event's entries deleted", [](Meet& m) { loescheMeldungenDesWettkampfs(m, 2); }, s.e2, 1, s.teamC, true},
        {"a field copied onto the event",
         [](Meet& m) { ASSERT_TRUE(kopiereMeldungsfeld(m, *schreibrechtDerMeetsperre(m), 1, {2}).ok()); }, s.e2, 1,
         s.teamC, true},
    };
    const QString zeit = QStringLiteral(" 2:01,77");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Vorgang vorgang{f.name, QString(), f.aus};
        v.zurueck();
        const int schritte = schritteVon([&] { fuehreAus(v, vorgang); });
        ASSERT_GT(schritte, 3);
        int gewartet = 0, gespeichert = 0;
        for (int k = 1; k <= schritte; ++k) {
            SCOPED_TRACE(k);
            v.zurueck();
            // 5: the station told its user the lane was not saved; 99: a file error,
            // which the program's handler shows; 6: it showed the event as replaced.
            const Begegnung b = begegneBeiSchritt(
                k, [&] { fuehreAus(v, vorgang); },
                [&] {
                    msgs.shown.clear();
                    const int code = speichereZeit(v.meet, f.wk, f.bahn, zeit, f.team);
                    return code == 0 && msgs.anyContains("Nicht gespeichert") ? 5 : code;
                },
                {v.meet.prSperreDatei(), v.meet.eventFile<Meldesatz>(wkdateien::Meldung, f.wk)});
            gewartet += b.gewartet;
            EXPECT_EQ(b.vorgang, 1);
            v.meet.OeffneVeranstaltungsdateien();
            int mitZeit = 0;
            for (const Meldesatz& e : v.meet.eventFile<Meldesatz>(wkdateien::Meldung, f.wk).readAll())
                mitZeit += int(e.Name) == f.team && e.Endzeit.text() == zeit;
            if (!f.ersetzt) {
                EXPECT_EQ(b.andere, 0);
                EXPECT_EQ(mitZeit, 1);
                EXPECT_EQ(int(v.meet.prSperreDatei().read(f.wk)), 1) << "the protocol is not marked out of date";
            } else {
                // Saved, it is there; else the station said so, or showed the new field.
                EXPECT_TRUE(b.andere == 0 ? mitZeit == 1 : b.andere == 5 || b.andere == 6 || b.andere == 99)
                    << b.andere << " " << mitZeit;
            }
            gespeichert += b.andere == 0;
        }
        std::cout << f.name << ": " << schritte << " Schritte, davon " << gewartet << " mit wartender Station, "
                  << gespeichert << " gespeichert" << std::endl;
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

// What an operation over several files of an older version left when it was ended
// (its copies "<name>~neu" and files moved aside as "<name>~alt", no note): the opening
// names them and removes them only after "Ja"; after "Nein" they stay, and the meet
// opens all the same.
TEST(UnterbrochenerVorgang, LeftoversOfOlderVersionsAreNamedAndGoOnlyAfterYes) {
    struct Antworten : test::ScriptedMessages {
        bool ja = false;
        int zeige(const Meldung& m) override {
            shown.push_back(m);
            if (m.text.contains("~neu")) return ja ? mrJa : mrNein;
            for (int k : m.kinds)
                if (k == skJa) return mrJa;
            return m.vorgabe;
        }
    };
    const QStringList reste = {"Meldung.002~neu", "WkTitel.Dat~alt"};
    for (const bool ja : {false, true}) {
        SCOPED_TRACE(ja ? "Ja" : "Nein");
        Antworten msgs;
        msgs.ja = ja;
        Vorgangsmeet v;
        // The meet as the opening leaves it without them.
        ASSERT_TRUE(v.oeffne());
        const Stand bezug = v.stand();
        v.zurueck();
        msgs.shown.clear();
        for (const QString& r : reste) {
            ASSERT_TRUE(QFile::copy(v.ordner + r.section('~', 0, 0), v.ordner + r));
        }
        ASSERT_TRUE(v.oeffne());
        int gefragt = 0;
        for (const auto& m : msgs.shown)
            gefragt += m.text.contains(reste.join('\n')) && m.anzahlSchalter == 2 && m.text.contains("gelöscht werden?");
        EXPECT_EQ(gefragt, 1);
        for (const QString& r : reste) EXPECT_EQ(QFile::exists(v.ordner + r), !ja) << r.toStdString();
        EXPECT_EQ(msgs.anyContains("Diese Dateien wurden gelöscht:\n\n" + reste.join('\n')), ja);
        // Nothing of the meet itself went.
        Stand ohneReste = v.stand();
        for (const QString& r : reste) ohneReste.erase(r);
        EXPECT_TRUE(ohneReste == bezug) << unterschiede(bezug, ohneReste).join(", ").toStdString();
    }
}

}  // namespace
}  // namespace wellar

namespace wellar {
namespace {

// The correction of another station: the final time of `team`'s entry in event `wk`, as
// its entry list shows the entry now. 0 when saved; 6 when the event holds no entry of
// the team; 4 when nothing was written. The station does not bind the meet first: the
// correction's own write is its first (binding's record locks would complete the
// operation before it).
int korrigiereZeit(Meet& m, int wk, int team, const QString& zeit) {
    const std::vector<Meldesatz> alle = m.eventFile<Meldesatz>(wkdateien::Meldung, wk).readAll();
    int nr = -1;
    for (size_t i = 1; i < alle.size(); ++i)
        if (int(alle[i].Name) == team && !alle[i].Nachschwimmer) nr = int(i);
    if (nr < 0) return 6;
    const QString zeile = QStringLiteral("SV Nord\t\t\t\t\t") + dreistellig(wk) + u'\t' + QString::number(nr);
    const bool ok = KorrigiereMeldung(m, HubModus::Korrektur, zeile, [&](Korrekturvorgang& v, std::optional<Stammfelder>&) {
        const RecordFile<Korrektursatz> oad(v.sperre.pfad(QStringLiteral("OAD")));
        Korrektursatz k = oad.read(0);
        k.Status = 'A';
        k.Endzeit.set(zeit);
        oad.replaceAll({k});
        return true;
    });
    return ok ? 0 : 4;
}

// An operation over several files killed at each step after its note is settled; then
// another station saves a final time through the heat overview or the correction, before
// any station opens the meet. The station reads the meet as the settled note stands for
// it and completes the operation under its record lock before it writes: the next opening
// finds the new state with the time, and the event's protocol marked out of date.
TEST(UnterbrochenerVorgang, ATimeSavedAfterAKillIsNeverLostToTheCompletion) {
    JaZuAllem msgs;
    test::Staffelpaar s;
    const QString zeit = QStringLiteral(" 2:01,77");
    const struct {
        const char* name;
        std::function<int(Meet&, const test::Unterbrechung&)> speichere;
    } wege[] = {
        {"heat overview", [&](Meet& m, const test::Unterbrechung& u) { return speichereZeit(m, u.wk, u.bahn, zeit, u.team); }},
        {"correction", [&](Meet& m, const test::Unterbrechung& u) { return korrigiereZeit(m, u.wk, u.team, zeit); }},
    };
    for (const auto& weg : wege) {
        for (const test::Unterbrechung& u : test::unterbrechungen(s)) {
            SCOPED_TRACE(weg.name);
            const int festgelegte = test::nachJedemFestgelegtenAbbruch(
                s, u, [&] { return weg.speichere(s.meet, u); },
                [&] {
                    msgs.shown.clear();
                    ASSERT_TRUE(test::oeffneAusDerListe(s.meet, s.ordner));
                    EXPECT_EQ(s.mitZeit(u.team, zeit), 1) << "the time was lost";
                    EXPECT_EQ(int(s.meet.prSperreDatei().read(u.wk)), 1) << "the protocol is not marked out of date";
                    EXPECT_FALSE(msgs.anyContains(kSchadensmeldung));
                    for (const QString& n : QDir(s.ordner).entryList(QDir::Files | QDir::Hidden)) EXPECT_FALSE(n.contains('~')) << n.toStdString();
                });
            std::cout << weg.name << ", " << u.name << ": " << festgelegte << " Abbrüche nach dem Festlegen" << std::endl;
            EXPECT_GT(festgelegte, 2);
        }
    }
}

// Heat 1 of every event as the heat overview loads it: each lane's team and time.
QString laeufeInDerUebersicht(Meet& m) {
    m.OeffneVeranstaltungsdateien();
    QString t;
    const qint64 n = m.wkTitelDatei().count();
    for (int wk = 1; wk < n; ++wk) {
        Laufuebersicht lu(m, false);
        lu.ladeWettkampf(wk);
        t += QStringLiteral("WK %1:").arg(wk);
        if (!lu.ladeLauf(1)) {
            t += QStringLiteral(" kein Lauf;");
            continue;
        }
        for (const Angabensatz& a : lu.angaben()) t += QStringLiteral(" %1 %2").arg(int(a.Name)).arg(a.Endzeit.text());
        t += u';';
    }
    return t;
}

// While an operation over several files puts its files in place (held before each of
// its steps), another station loads heat 1 of every event in the heat overview: it sees
// the old state or the new one, never the heats of one beside the entries of the other,
// and no file error.
TEST(UnterbrochenerVorgang, TheHeatOverviewDuringTheRenamesShowsOneState) {
    JaZuAllem msgs;
    test::Staffelpaar s;
    int verglichen = 0;
    for (const test::Unterbrechung& u : test::unterbrechungen(s)) {
        SCOPED_TRACE(u.name);
        s.zurueck();
        const QString alt = laeufeInDerUebersicht(s.meet);
        const int schritte = schritteVon([&] { test::fuehreUnterMeetsperreAus(s, u); });
        const QString neu = laeufeInDerUebersicht(s.meet);
        // Swim-offs worked in or out leave the heats as they are: nothing to tell apart.
        if (alt == neu) continue;
        ++verglichen;
        int alte = 0, neue = 0;
        for (int k = 1; k <= schritte; ++k) {
            SCOPED_TRACE(k);
            s.zurueck();
            const Begegnung b = begegneBeiSchritt(
                k, [&] { test::fuehreUnterMeetsperreAus(s, u); },
                [&] {
                    const QString jetzt = laeufeInDerUebersicht(s.meet);
                    return jetzt == alt ? 10 : jetzt == neu ? 11 : 12;
                },
                {s.meet.eventFile<Meldesatz>(wkdateien::Meldung, s.e1), s.meet.eventFile<Meldesatz>(wkdateien::Meldung, s.e2),
                 s.meet.prSperreDatei()});
            EXPECT_EQ(b.vorgang, 1);
            EXPECT_TRUE(b.andere == 10 || b.andere == 11) << b.andere << " (12: one state beside the other; 99: a file error)";
            alte += b.andere == 10;
            neue += b.andere == 11;
        }
        std::cout << u.name << ": " << schritte << " Schritte, alt gelesen " << alte << ", neu gelesen " << neue << std::endl;
        EXPECT_GT(alte, 0);
        EXPECT_GT(neue, 2);
    }
    EXPECT_GE(verglichen, 3);
}

// A reorder of an individual event, a relay and another individual event, killed before
// its first rename and after it, then its note damaged. The opening names the damage with
// the files and offers only the ways that end in a whole meet, each said in plain words
// (none where the files cannot tell, and a restore is named). Each answer in turn: leaving
// everything keeps the meet closed and changes nothing; each way offered opens the meet in
// the old or the new state, and the meet's own check of events against entries finds no
// entry under the wrong kind of event.
TEST(UnterbrochenerVorgang, EveryAnswerToADamagedNoteLeavesAWholeMeet) {
    struct Antworten : test::ScriptedMessages {
        char wahl = 'K';   // to the question about the damaged note: 'K' keep everything, 'A' complete, 'R' take back
        QString angeboten;  // the ways that question offered
        int zeige(const Meldung& m) override {
            shown.push_back(m);
            if (m.art == 'C' && m.text.contains("Soll der Vorgang")) {
                angeboten = m.text.contains("abgeschlossen oder rückgängig gemacht werden?") ? "AR"
                            : m.text.contains("jetzt abgeschlossen werden?")                  ? "A"
                                                                                               : "R";
                if (m.anzahlSchalter == 3) return wahl == 'A' ? mrJa : wahl == 'R' ? mrNein : mrAbbruch;
                return wahl == 'K' ? mrNein : mrJa;
            }
            for (int k : m.kinds)
                if (k == skJa) return mrJa;
            return m.vorgabe;
        }
        bool mischung() const {
            return anyContains("Einzelmeldung in einem Staffelwettkampf") || anyContains("Staffelmeldung in einem Einzelwettkampf");
        }
    };
    Antworten msgs;
    Vorgangsmeet v;
    const Vorgang& verschieben = vorgaenge()[2];
    ASSERT_EQ(QString(verschieben.name), "move");
    // The meet as the opening leaves it before the reorder and after it.
    v.zurueck();
    ASSERT_TRUE(v.oeffne());
    const Stand alt = v.stand();
    ASSERT_FALSE(msgs.mischung());
    v.zurueck();
    const int schritte = schritteVon([&] { fuehreAus(v, verschieben); });
    ASSERT_TRUE(v.oeffne());
    const Stand neu = v.stand();
    ASSERT_FALSE(msgs.mischung());
    int erster = 1;
    for (; erster <= schritte; ++erster) {
        v.zurueck();
        ASSERT_EQ(warteAufStation(starteStation(killBeiSchritt(erster), [&] { fuehreAus(v, verschieben); })), 0);
        if (test::vorgangFestgelegt(v.ordner)) break;
    }
    ASSERT_LT(erster, schritte);
    const QString notiz = v.ordner + vorgangsnotiz::kName;
    const auto ersetze = [&](const QByteArray& was, const QByteArray& wodurch) {
        QFile f(notiz);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray b = f.readAll();
        ASSERT_TRUE(b.contains(was));
        b.replace(was, wodurch);
        ASSERT_TRUE(f.resize(0));
        ASSERT_TRUE(f.seek(0));
        f.write(b);
    };
    const struct Fall {
        const char* name;
        std::function<void()> stoere;
        const char* vorDemEinsetzen;  // the ways offered
        const char* nachEinerUmbenennung;
    } faelle[] = {
        {"note cut",
         [&] {
             QFile f(notiz);
             ASSERT_TRUE(f.resize(f.size() / 2));
         },
         "R", ""},
        {"note emptied",
         [&] {
             QFile f(notiz);
             ASSERT_TRUE(f.resize(0));
         },
         "", ""},
        {"head damaged", [&] { ersetze("Wellar-Vorgang", "XXXXXX-Vorgang"); }, "AR", "A"},
        {"state byte unreadable", [&] { ersetze("Wellar-Vorgang 2 F", "Wellar-Vorgang 2 Q"); }, "AR", "A"},
        {"the operation's name changed", [&] { ersetze("Wettkämpfe verschieben", "Wettkämpfe verschoben"); }, "AR", "A"},
    };
    for (const Fall& f : faelle) {
        for (const int k : {erster, erster + 1}) {
            const QString erwartet = QString::fromLatin1(k == erster ? f.vorDemEinsetzen : f.nachEinerUmbenennung);
            // "Keep everything" first, which shows the ways offered; then each of them.
            QString angeboten;
            for (qsizetype i = -1; i < angeboten.size(); ++i) {
                const QChar wahl = i < 0 ? QChar(u'K') : angeboten.at(i);
                SCOPED_TRACE(QStringLiteral("%1, Abbruch vor Schritt %2, Antwort %3").arg(f.name).arg(k).arg(wahl).toStdString());
                v.zurueck();
                ASSERT_EQ(warteAufStation(starteStation(killBeiSchritt(k), [&] { fuehreAus(v, verschieben); })), 0);
                f.stoere();
                const Stand vorher = v.stand();
                msgs.shown.clear();
                msgs.angeboten.clear();
                msgs.wahl = char(wahl.unicode());
                const bool offen = v.oeffne();
                if (wahl == u'K') {
                    angeboten = msgs.angeboten;
                    EXPECT_EQ(angeboten, erwartet);
                    if (angeboten.isEmpty()) {
                        // Nothing to choose: a restore is named with the files.
                        EXPECT_TRUE(msgs.anyContains("Welcher Stand der Dateien ganz ist, kann das Programm nicht entscheiden"));
                        EXPECT_TRUE(msgs.anyContains("aus einer Datensicherung zurück"));
                        EXPECT_TRUE(msgs.anyContains(vorgangsnotiz::kName));
                    }
                    EXPECT_FALSE(offen);
                    EXPECT_TRUE(v.stand() == vorher) << unterschiede(vorher, v.stand()).join(", ").toStdString();
                    continue;
                }
                ASSERT_TRUE(offen);
                EXPECT_FALSE(msgs.mischung());
                const Stand s = v.stand();
                EXPECT_TRUE(s == (wahl == u'A' ? neu : alt))
                    << unterschiede(wahl == u'A' ? neu : alt, s).join(", ").toStdString();
                EXPECT_TRUE(msgs.anyContains(wahl == u'A' ? "Er wurde jetzt abgeschlossen" : "Er wurde jetzt rückgängig gemacht"));
            }
        }
    }
}

}  // namespace
}  // namespace wellar
