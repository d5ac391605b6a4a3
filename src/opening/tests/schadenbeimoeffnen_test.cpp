// Opening a damaged meet: the opening names every damage it can see in one message,
// before the files are bound or repaired, and no repair clears or changes what the
// damage leaves behind.
#include "veranstaltungoeffnen.h"
#include "meldepruefungen.h"

#include "meetbuilder.h"
#include "meetverweise.h"
#include "scriptedmessages.h"
#include "staffelbeine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>

namespace wellar {
namespace {

using test::MeetBuilder;
using test::ScriptedMessages;

// A small meet: an individual event with two entries, a heat and a protocol, and a
// relay event with two teams of four legs each.
struct Schadensmeet {
    MeetBuilder b{"MEET"};
    Meet& meet = b.meet();
    int einzel = 0, staffel = 0, anna = 0, berta = 0, team2 = 0;
    std::vector<int> schwimmer;

    Schadensmeet() {
        const int club = b.addClub("SV Nord", "NORD");
        einzel = b.addEvent({.name = " 100 m Freistil"});
        staffel = b.addEvent({.name = " 4x50 m Freistil", .staffelteilnehmer = 4});
        anna = b.addEntry(einzel, b.addSwimmer(club, "Berg", "Anna", "2010", 'W'));
        berta = b.addEntry(einzel, b.addSwimmer(club, "Kraus", "Berta", "2011", 'W'));
        b.setLane(einzel, 1, 3, anna);
        b.setLane(einzel, 1, 4, berta);
        meet.eventFile<IndexSatz>(wkdateien::Protokol, einzel).appendAll({U16(uint16_t(berta)), U16(uint16_t(anna))});
        const int team1 = b.addEntry(staffel, b.addSwimmer(club, "SV Nord", "", "", 'S'));
        team2 = b.addEntry(staffel, b.addSwimmer(club, "SV Nord II", "", "", 'S'));
        for (int e : {team1, team2})
            for (int k = 1; k <= 4; ++k) {
                schwimmer.push_back(b.addSwimmer(club, QStringLiteral("S%1").arg(schwimmer.size() + 1), "V", "2010", 'W'));
                b.relayMember(staffel, e, k, schwimmer.back());
            }
    }
    QString pfad(const QString& name) const { return resolvePath(b.meetFolder() + name); }
    QByteArray lies(const QString& name) const {
        QFile f(pfad(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void schneide(const QString& name, qint64 bytes) const {
        QFile f(pfad(name));
        ASSERT_TRUE(f.resize(f.size() - bytes));
    }

    // The meet's own files, byte for byte.
    std::map<QString, QByteArray> stand() const {
        std::map<QString, QByteArray> st;
        const QDir d(b.meetFolder());
        for (const QString& f : d.entryList(QDir::Files)) st[f] = lies(f);
        return st;
    }

    // The opening after a choice, as the meet list starts it; true when it left the
    // meet open. A file error that ends it fails the test.
    // Where set, a file error that ends the opening is kept in `dateifehler`.
    bool dateifehlerErlaubt = false;
    QString dateifehler;
    bool oeffne() {
        Hauptfensterwerte fenster;
        OeffnenHooks hooks;
        const QString ordner = b.ctx().veranFolder() + "MEET/";
        hooks.zeigeAuswahl = [ordner](Meet& m, bool) {
            m.setFolder(ordner);
            return MeetAuswahl{true, QString()};
        };
        // An entry check that ends with the file's error at a swimmer beyond Namen.DAT.
        hooks.pruefung.pruefeVereinsUndSchwimmerIDs = [](Meet& m) { CheckEventYearCoverage(m); };
        meet.close();
        try {
            OpenMeet(meet, fenster, hooks, false);
        } catch (const MeetIoError& e) {
            if (dateifehlerErlaubt) dateifehler = e.meldung();
            else ADD_FAILURE() << "Dateifehler nach der Schadensmeldung: " << e.meldung().toStdString();
        }
        const bool offen = meet.isOpen();
        EXPECT_EQ(offen, fenster.caption != QStringLiteral("ZUV-WELLAR   [keine Veranstaltung]"));
        meet.setFolder(ordner);
        return offen;
    }
};

const QString kSchaden = QStringLiteral("Die Datenprüfung hat beschädigte Dateien gefunden:");
const QString kNichtGeoeffnet = QStringLiteral("n i c h t  geöffnet und nichts repariert.");

// Each damage is named in the one damage message, which comes before every other
// message of the opening; what the damage leaves is still on the disk afterwards. A
// file cut inside a record keeps the meet closed with the message saying so, and no
// file of the meet is changed; any other damage lets the meet open.
TEST(SchadenBeimOeffnen, EveryDamageIsNamedBeforeAnyRepair) {
    struct Fall {
        const char* name;
        std::function<void(Schadensmeet&)> beschaedige;
        QString zeile;                                   // a line of the damage message begins so
        std::function<void(Schadensmeet&)> danach = {};  // what must have survived the opening
    };
    const std::vector<Fall> faelle = {
        {"legs beyond Staffel.NNN",
         [](Schadensmeet& s) { s.b.changeEntry(s.staffel, s.team2, [](Meldesatz& m) { m.StaffelAbNr = 9; }); },
         "Meldung.002: die Meldungen 2 nennen Staffelteilnehmer, die Staffel.002 nicht enthält",
         [](Schadensmeet& s) {
             // The legs the team had (records 5 to 8) are not cleared as unused.
             const auto beine = staffeldatei(s.meet, s.staffel).readAll();
             ASSERT_EQ(beine.size(), 9u);
             for (int r = 5; r <= 8; ++r) EXPECT_EQ(int(beine[size_t(r)].Name), s.schwimmer[size_t(r - 1)]) << r;
         }},
        {"heat place beyond Meldung.NNN", [](Schadensmeet& s) { s.b.setLane(s.einzel, 2, 1, 40); },
         "Meldeerg.001: die Bahnen (Sätze) 7 nennen Meldungen, die Meldung.001 nicht enthält"},
        {"protocol place beyond Meldung.NNN",
         [](Schadensmeet& s) { s.meet.eventFile<IndexSatz>(wkdateien::Protokol, s.einzel).write(2, U16(uint16_t(500))); },
         "Protokol.001: die Plätze (Sätze) 2 nennen Meldungen, die Meldung.001 nicht enthält"},
        {"category template beyond Wertung.Dat", [](Schadensmeet& s) { s.b.setCategory(s.staffel, 2, 60); },
         "WkTitel.Dat: die Wettkämpfe mit den lfd. WK-Nr. 2 nennen Wertungskonserven, die Wertung.Dat nicht enthält"},
        {"section beyond Abschnitt.Dat",
         [](Schadensmeet& s) { s.b.changeEvent(s.einzel, [](WkTitelSatz& w) { w.Abschnitt = 9; }); },
         "WkTitel.Dat: die Wettkämpfe mit den lfd. WK-Nr. 1 nennen Abschnitte, die Abschnitt.Dat nicht enthält"},
        {"person of bytes FF", [](Schadensmeet& s) { s.meet.namenDatei().appendRaw(QByteArray(int(sizeof(Namensatz)), '\xFF')); },
         "Namen.DAT: Satz 14 besteht nur aus Bytes FF\n",
         [](Schadensmeet& s) {
             // Neither the binding nor the club repair touched it.
             EXPECT_EQ(s.lies("Namen.DAT").right(int(sizeof(Namensatz))), QByteArray(int(sizeof(Namensatz)), '\xFF'));
         }},
        {"events of bytes FF",
         [](Schadensmeet& s) {
             QFile f(s.pfad("WkTitel.Dat"));
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.write(QByteArray(int(f.size()), '\xFF'));
         },
         "WkTitel.Dat: die Sätze 0, 1, 2 bestehen nur aus Bytes FF",
         [](Schadensmeet& s) {
             EXPECT_EQ(s.lies("WkTitel.Dat"), QByteArray(3 * int(sizeof(WkTitelSatz)), '\xFF'));
         }},
        {"a swimmer's club beyond Vereine.Dat",
         [](Schadensmeet& s) {
             Namensatz n = s.meet.namenDatei().read(s.schwimmer[0]);
             n.Verein = 50;
             s.meet.namenDatei().write(s.schwimmer[0], n);
         },
         "Namen.DAT: die Personen (Sätze) 6 nennen Vereine, die Vereine.Dat nicht enthält"},
        // A handicap class beyond Schaden.Kla (as the binding makes it: 75 records) is
        // no class's group in any output.
        {"a swimmer's handicap class beyond Schaden.Kla",
         [](Schadensmeet& s) {
             s.meet.schadenDatei().replaceAll(std::vector<Klassensatz>(75));
             Namensatz n = s.meet.namenDatei().read(s.schwimmer[0]);
             n.Handicap[1] = 74;
             n.Handicap[16] = 80;
             s.meet.namenDatei().write(s.schwimmer[0], n);
         },
         "Namen.DAT: die Personen (Sätze) 6 nennen Handicap-Klassen, die Schaden.Kla nicht enthält"},
        {"a relay team's club beyond Vereine.Dat",
         [](Schadensmeet& s) {
             const int team = s.meet.eventFile<Meldesatz>(wkdateien::Meldung, s.staffel).read(s.team2).Name;
             Namensatz n = s.meet.namenDatei().read(team);
             n.Verein = 50;
             s.meet.namenDatei().write(team, n);
         },
         "Namen.DAT: die Personen (Sätze) 5 nennen Vereine, die Vereine.Dat nicht enthält"},
        {"swimmer beyond Namen.DAT, which the entry checks end at",
         [](Schadensmeet& s) { s.b.changeEntry(s.einzel, s.berta, [](Meldesatz& m) { m.Name = 700; }); },
         "Meldung.001: die Meldungen 2 nennen Personen, die Namen.DAT nicht enthält"},
        {"remark beyond Meldtext.NNN",
         [](Schadensmeet& s) { s.b.changeEntry(s.einzel, s.berta, [](Meldesatz& m) { m.TextAngaben = 7; }); },
         "Meldung.001: die Meldungen 2 nennen Bemerkungen, die Meldtext.001 nicht enthält"},
        // An entry of bytes FF that heats and protocol name is the entry file's damage,
        // not a person 65535 beyond Namen.DAT.
        {"an entry of bytes FF that a heat and the protocol name",
         [](Schadensmeet& s) {
             s.meet.eventFile<Meldesatz>(wkdateien::Meldung, s.einzel).writeRaw(s.anna, QByteArray(int(sizeof(Meldesatz)), '\xFF'));
         },
         "Meldung.001: Satz 1 besteht nur aus Bytes FF\n",
         [](Schadensmeet& s) { EXPECT_EQ(s.lies("Meldung.001").mid(int(sizeof(Meldesatz)), 4), QByteArray(4, '\xFF')); }},
        {"entries cut by a byte", [](Schadensmeet& s) { s.schneide("Meldung.001", 1); },
         "Meldung.001: die Länge (4478 Bytes) ist kein Vielfaches"},
        {"events cut by a byte", [](Schadensmeet& s) { s.schneide("WkTitel.Dat", 1); },
         "WkTitel.Dat: die Länge (50495 Bytes) ist kein Vielfaches",
         [](Schadensmeet& s) {
             // The files of the event it cut are not deleted as those of no event.
             EXPECT_EQ(s.lies("Meldung.002").size(), 3 * int(sizeof(Meldesatz)));
             EXPECT_EQ(s.lies("Staffel.002").size(), 9 * int(sizeof(Staffelsatz)));
         }},
        {"names cut by a byte", [](Schadensmeet& s) { s.schneide("Namen.DAT", 1); },
         "Namen.DAT: die Länge (1833 Bytes) ist kein Vielfaches"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ScriptedMessages msgs;
        Schadensmeet s;
        fall.beschaedige(s);
        const bool abgeschnitten = fall.zeile.contains(QStringLiteral("ist kein Vielfaches"));
        const auto vorher = s.stand();
        const bool offen = s.oeffne();
        EXPECT_EQ(offen, !abgeschnitten);
        ASSERT_FALSE(msgs.shown.empty());
        const QString text = msgs.shown[0].text;
        EXPECT_TRUE(text.startsWith(kSchaden)) << text.toStdString();
        EXPECT_TRUE(text.contains(u'\n' + fall.zeile)) << text.toStdString();
        int schaeden = 0;
        for (const auto& m : msgs.shown) schaeden += m.text.startsWith(kSchaden) ? 1 : 0;
        EXPECT_EQ(schaeden, 1);
        EXPECT_EQ(text.contains(kNichtGeoeffnet), abgeschnitten) << text.toStdString();
        if (abgeschnitten) {
            EXPECT_EQ(msgs.shown.size(), 1u);
            const auto nachher = s.stand();
            for (const auto& [datei, inhalt] : vorher) {
                EXPECT_TRUE(nachher.count(datei) && nachher.at(datei) == inhalt) << datei.toStdString();
            }
        }
        // A damaged event title has no date to ask about.
        EXPECT_FALSE(msgs.anyContains(QStringLiteral("Bitte kontrollieren Sie das Datum")));
        // A damaged record is named as its file's damage, never as the number it seems to hold.
        EXPECT_FALSE(msgs.anyContains(QStringLiteral("Satz 65535")));
        if (fall.danach) fall.danach(s);
    }
}

// Every question answered "Nein" (or "Ja" where it holds `jaBei`); the other
// messages get their preset answer.
struct AllesNein : ScriptedMessages {
    QString jaBei;
    int zeige(const Meldung& m) override {
        if (std::find(m.kinds.begin(), m.kinds.end(), int(skNein)) == m.kinds.end()) return ScriptedMessages::zeige(m);
        shown.push_back(m);
        return !jaBei.isEmpty() && m.text.contains(jaBei) ? mrJa : mrNein;
    }
    QStringList fragen() const {
        QStringList f;
        for (const auto& m : shown)
            if (std::find(m.kinds.begin(), m.kinds.end(), int(skNein)) != m.kinds.end()) f << m.text;
        return f;
    }
};

// Every record file of the meet is looked at: a file that is no whole number of
// records long keeps the meet closed; a record of bytes FF and a number beyond its
// file are named, whichever file they lie in. With every question answered "Nein"
// every byte stays as it was (the meet was opened once before, so the routine
// repairs have nothing left to do).
TEST(SchadenBeimOeffnen, EveryRecordFileOfTheMeetIsChecked) {
    struct Fall {
        const char* name;
        std::function<void(Schadensmeet&)> beschaedige;
        QString zeile;
        bool abgeschnitten;
        int ffSatzlaenge = 0;  // set: `zeile` names as %1 the record appended to the file it begins with
    };
    const auto haengeAn = [](const QString& datei, const QByteArray& bytes) {
        return [datei, bytes](Schadensmeet& s) {
            QFile f(s.pfad(datei));
            ASSERT_TRUE(f.open(QIODevice::Append));
            f.write(bytes);
        };
    };
    const auto ff = [&](const QString& datei, int laenge) { return haengeAn(datei, QByteArray(laenge, '\xFF')); };
    std::vector<Fall> faelle;
    for (const char* datei : {"Sieger.tit", "MeldGeld.DAT", "ME-Start.Dat", "Meldlist.001", "ME-Pixel.Dat", "PR-Pixel.Dat",
                              "Z-Zeiten.dat", "Kari.dat", "Meldtext.001", "Abschnit.End"})
        faelle.push_back({datei, haengeAn(QString::fromLatin1(datei), "x"), QString::fromLatin1(datei) + ": die Länge", true});
    faelle.push_back({"Sieger.tit FF", ff("Sieger.tit", int(sizeof(Siegertitelsatz))), "Sieger.tit: Satz 1 besteht nur aus Bytes FF", false});
    faelle.push_back({"MeldGeld.DAT FF",
                      [](Schadensmeet& s) {
                          s.meet.meldGeldDatei().replaceAll({MeldegeldSatz{}});
                          s.meet.meldGeldDatei().appendRaw(QByteArray(int(sizeof(MeldegeldSatz)), '\xFF'));
                      },
                      "MeldGeld.DAT: Satz 1 besteht nur aus Bytes FF", false});
    faelle.push_back({"Abschnitt.Dat FF", ff("Abschnitt.Dat", int(sizeof(Abschnittsatz))),
                      "Abschnitt.Dat: Satz 2 besteht nur aus Bytes FF", false});
    faelle.push_back({"Meldung.001 FF", ff("Meldung.001", int(sizeof(Meldesatz))), "Meldung.001: Satz 3 besteht nur aus Bytes FF", false});
    faelle.push_back({"Staffel.002 FF", ff("Staffel.002", int(sizeof(Staffelsatz))), "Staffel.002: Satz 9 besteht nur aus Bytes FF", false});
    faelle.push_back({"heats-of event beyond WkTitel.Dat",
                      [](Schadensmeet& s) { s.b.changeEvent(s.einzel, [](WkTitelSatz& w) { w.VorlaufVonWk = 40; }); },
                      "WkTitel.Dat: die Wettkämpfe mit den lfd. WK-Nr. 1 nennen Vorlauf-Wettkämpfe, die WkTitel.Dat nicht enthält",
                      false});
    faelle.push_back({"winners' title beyond Sieger.tit",
                      [](Schadensmeet& s) {
                          const int k = s.b.addTemplate([](Wertungskonservensatz&) {});
                          s.b.setCategory(s.einzel, 1, k, [](WkWertung& w) { w.SiegertitelNr = 7; });
                      },
                      "WkTitel.Dat: die Wettkämpfe mit den lfd. WK-Nr. 1 nennen Siegertitel, die Sieger.tit nicht enthält", false});
    faelle.push_back({"entry list place beyond Meldung.NNN",
                      [](Schadensmeet& s) {
                          s.meet.eventFile<IndexSatz>(wkdateien::Meldlist, s.einzel).replaceAll({U16(0), U16(1), U16(90)});
                      },
                      "Meldlist.001: die Listenplätze (Sätze) 2 nennen Meldungen, die Meldung.001 nicht enthält", false});
    // A record of bytes FF in each record file where such a record is no
    // legitimate value, beyond the files above and the five the opening always read.
    const std::pair<QString, int> ffDateien[] = {
        {dateien::VeranstOpt, int(sizeof(VeranstaltungOptSatz))},  {dateien::WertungDat, int(sizeof(Wertungskonservensatz))},
        {dateien::Namen2Dat, int(sizeof(Namen2Satz))},             {dateien::TrainerDat, int(sizeof(Trainersatz))},
        {dateien::WerbeDat, int(sizeof(Werbezeilensatz))},         {dateien::MEStartDat, int(sizeof(ME_Start_Satz))},
        {dateien::ENMZeitenDat, int(sizeof(Pfadsatz))},            {dateien::HandicapPkt, int(sizeof(Pfadsatz))},
        {dateien::SonstigePkt, int(sizeof(Pfadsatz))},             {dateien::RekFilesDat, int(sizeof(Pfadsatz))},
        {dateien::MeldezeitGrenzenDat, int(sizeof(MeldezeitGrenzenSatz))}, {QStringLiteral("Meldtext.001"), int(sizeof(Meldetextsatz))},
        {dateien::AbschnittEnde, int(sizeof(AbschnittEndeSatz))},
    };
    for (const auto& [datei, laenge] : ffDateien)
        faelle.push_back({"FF", ff(datei, laenge), datei + QStringLiteral(": Satz %1 besteht nur aus Bytes FF\n"), false, laenge});
    // A judge's club, like a person's, lies within Vereine.Dat.
    faelle.push_back({"judge's club beyond Vereine.Dat",
                      [](Schadensmeet& s) {
                          Kampfrichtersatz k = s.meet.kariDatei().read(0);
                          k.Name.setPadded(QStringLiteral("Richter"));
                          k.Verein = 50;
                          s.meet.kariDatei().append(k);
                      },
                      "Kari.dat: die Kampfrichter (Sätze) 1 nennen Vereine, die Vereine.Dat nicht enthält", false});
    // A template of bytes FF is named, and no step of the opening rewrites it.
    faelle.push_back({"Vereine.Dat record 0 FF",
                      [](Schadensmeet& s) { s.meet.vereineDatei().writeRaw(0, QByteArray(int(sizeof(Vereinssatz)), '\xFF')); },
                      "Vereine.Dat: Satz 0 besteht nur aus Bytes FF\n", false});
    // The files an event's heats and places lie in: lost, they are named, and the
    // meet stays closed until a "Ja" makes them anew.
    faelle.push_back({"heats missing", [](Schadensmeet& s) { QFile::remove(s.pfad("Meldeerg.001")); },
                      "Meldeerg.001: die Datei fehlt\n", true});
    faelle.push_back({"heats emptied", [](Schadensmeet& s) { s.schneide("Meldeerg.001", s.lies("Meldeerg.001").size()); },
                      "Meldeerg.001: die Datei ist leer (ihr fehlt der Satz 0)", true});
    faelle.push_back({"protocol missing while its entries hold places",
                      [](Schadensmeet& s) {
                          for (const int e : {s.anna, s.berta})
                              s.b.changeEntry(s.einzel, e, [&](Meldesatz& m) {
                                  m.Status = 'A';
                                  m.Wertung[0].Platz = uint16_t(e == s.berta ? 1 : 2);
                              });
                          QFile::remove(s.pfad("Protokol.001"));
                      },
                      "Protokol.001: die geschwommenen Meldungen mit einem Platz von Meldung.001 (Sätze 1, 2) stehen nicht darin",
                      true});
    // Sections missing: every event names one. The meet stays closed and the opening
    // writes nothing (it wrote clubs, events and split distances, then ended at them).
    faelle.push_back({"sections missing", [](Schadensmeet& s) { QFile::remove(s.pfad("Abschnitt.Dat")); },
                      "Abschnitt.Dat: die Datei fehlt\n", true});
    // A station ended during an append leaves the file ending inside its last record.
    faelle.push_back({"entries end inside an appended record", haengeAn("Meldung.001", QByteArray(1309, 'M')),
                      "Meldung.001: Satz 3 (1309 von 1493 Bytes)", true});
    // A swim-off file with an entry: one of its template alone is an empty one and goes.
    faelle.push_back({"FF",
                      [](Schadensmeet& s) {
                          const auto meldungen = s.meet.eventFile<Meldesatz>(wkdateien::Meldung, s.einzel).readAll();
                          const auto n = s.meet.eventFile<Meldesatz>(wkdateien::MeldungN, s.einzel);
                          n.replaceAll({meldungen[0], meldungen[size_t(s.anna)]});
                          n.appendRaw(QByteArray(int(sizeof(Meldesatz)), '\xFF'));
                      },
                      "MeldungN.001: Satz 2 besteht nur aus Bytes FF\n", false});
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.name) + " " + fall.zeile.toStdString());
        Schadensmeet s;
        {
            ScriptedMessages erstesMal;
            s.oeffne();
        }
        AllesNein msgs;
        QString zeile = fall.zeile;
        if (fall.ffSatzlaenge) zeile = zeile.arg(QFileInfo(s.pfad(zeile.section(u':', 0, 0))).size() / fall.ffSatzlaenge);
        fall.beschaedige(s);
        const auto vorher = s.stand();
        EXPECT_EQ(s.oeffne(), !fall.abgeschnitten);
        ASSERT_FALSE(msgs.shown.empty());
        const QString text = msgs.shown[0].text;
        EXPECT_TRUE(text.startsWith(kSchaden) && text.contains(u'\n' + zeile)) << text.toStdString();
        const auto nachher = s.stand();
        for (const auto& [datei, inhalt] : vorher)
            EXPECT_TRUE(nachher.count(datei) && nachher.at(datei) == inhalt) << "verändert: " << datei.toStdString();
        for (const auto& [datei, inhalt] : nachher) EXPECT_TRUE(vorher.count(datei)) << "neu: " << datei.toStdString();
    }
}

// Damage the opening must not repair away: with every question answered "Nein" the
// meet's files are the same byte for byte afterwards (the meet was opened once before,
// so the routine repairs have nothing left to do), the damage is named, and what a
// repair would change is named in its question.
TEST(SchadenBeimOeffnen, NothingIsRepairedAwayWithoutAYes) {
    struct Fall {
        const char* name;
        std::function<void(Schadensmeet&)> beschaedige;
        QStringList zeilen;  // lines of the damage message (none: no damage message)
        QString frage;       // a question holds this (empty: no question)
        bool bleibtZu = false;  // the meet stays closed (a repair it needs was refused)
    };
    const qint64 wkSatz = qint64(sizeof(WkTitelSatz));
    const std::vector<Fall> faelle = {
        {"WkTitel.Dat one whole record short",
         [&](Schadensmeet& s) { s.schneide("WkTitel.Dat", wkSatz); },
         {"Meldung.002: Meldungen eines Wettkampfs (lfd. WK-Nr. 2), den WkTitel.Dat nicht enthält"},
         "Meldeerg.002, Meldlist.002, Meldtext.002, Meldung.002, Protokol.002, Staffel.002"},
        {"WkTitel.Dat two whole records short",
         [&](Schadensmeet& s) { s.schneide("WkTitel.Dat", 2 * wkSatz); },
         {"Meldung.001: Meldungen eines Wettkampfs (lfd. WK-Nr. 1), den WkTitel.Dat nicht enthält",
          "Meldung.002: Meldungen eines Wettkampfs (lfd. WK-Nr. 2), den WkTitel.Dat nicht enthält"},
         "Verwaiste Wettkampfdateien"},
        {"Meldung.002 one whole record short: the lost team's legs",
         [](Schadensmeet& s) { s.schneide("Meldung.002", qint64(sizeof(Meldesatz))); }, {},
         "Staffel.002: die Staffelteilnehmer (Sätze) 5, 6, 7, 8"},
        {"Vereine.Dat one whole record short",
         [](Schadensmeet& s) { s.schneide("Vereine.Dat", qint64(sizeof(Vereinssatz))); },
         {"Namen.DAT: die Personen (Sätze) 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 und 3 weitere nennen Vereine, die Vereine.Dat nicht "
          "enthält"},
         "Namen.DAT: die Personen (Sätze) 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 und 3 weitere nennen gelöschte Vereine"},
        // The error club would take the lost club's number, so a Vereine.Dat
        // restored alone would give its swimmers to that club; the question says so.
        {"Vereine.Dat one whole record short: the question advises restoring",
         [](Schadensmeet& s) { s.schneide("Vereine.Dat", qint64(sizeof(Vereinssatz))); }, {"Namen.DAT: die Personen (Sätze) 1, "},
         "(Fehlen Vereine, weil Vereine.Dat beschädigt ist, bitte \"Nein\" wählen"},
        {"an entry record of zero bytes",
         [](Schadensmeet& s) { s.meet.eventFile<Meldesatz>(wkdateien::Meldung, s.einzel).appendRaw(QByteArray(int(sizeof(Meldesatz)), '\0')); },
         {"Meldung.001: Satz 3 besteht nur aus Nullbytes"}, {}},
        {"Z-Zeiten.dat cut by a byte", [](Schadensmeet& s) { s.schneide("Z-Zeiten.dat", 1); },
         {"Z-Zeiten.dat: die Länge"}, "Z-Zeiten.dat: Satz 200 (61 von 62 Bytes)"},
        {"Werbe.Dat cut by a byte", [](Schadensmeet& s) { s.schneide("Werbe.Dat", 1); }, {"Werbe.Dat: die Länge"}, "Werbe.Dat: Satz 0 (203 von 204 Bytes)"},
        // The opening gave an empty entry file the event's files anew,
        // emptying its heats and protocol, and made a template of bytes FF partly blank.
        // Its record 0 is made anew only after a "Ja".
        {"Meldung.001 of zero bytes: its heats and protocol stay",
         [](Schadensmeet& s) { s.schneide("Meldung.001", s.lies("Meldung.001").size()); },
         {"Meldung.001: die Datei ist leer (ihr fehlt der Satz 0)",
          "Protokol.001: die Plätze (Sätze) 1, 2 nennen Meldungen, die Meldung.001 nicht enthält"},
         "werden neu angelegt (mit ihren Vorgabe-Sätzen):\n\nMeldung.001", true},
        // The opening completed the meet folder before its damage check: a meet it
        // kept closed got the medal formats of the data folder.
        {"Meldung.001 cut by a byte, the medal formats missing",
         [](Schadensmeet& s) {
             QFile::remove(s.pfad("Medaillenformate.dat"));
             QFile vorlage(resolvePath(s.b.ctx().veranFolder() + "Medaillenformate.dat"));
             ASSERT_TRUE(vorlage.open(QIODevice::WriteOnly));
             vorlage.write(QByteArray(199, 'M'));
             vorlage.close();
             s.schneide("Meldung.001", 1);
         },
         {"Meldung.001: die Länge"}, "Meldung.001: Satz 2 (1492 von 1493 Bytes)"},
        {"Meldung.001 with a template of bytes FF",
         [](Schadensmeet& s) {
             QFile f(s.pfad("Meldung.001"));
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.write(QByteArray(int(sizeof(Meldesatz)), '\xFF'));
         },
         {"Meldung.001: Satz 0 besteht nur aus Bytes FF"}, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Schadensmeet s;
        {
            ScriptedMessages erstesMal;
            s.oeffne();
        }
        AllesNein msgs;
        fall.beschaedige(s);
        const auto vorher = s.stand();
        const bool abgeschnitten = !fall.zeilen.isEmpty() && fall.zeilen[0].endsWith(QStringLiteral("die Länge"));
        EXPECT_EQ(s.oeffne(), !abgeschnitten && !fall.bleibtZu);
        const auto nachher = s.stand();
        for (const auto& [datei, inhalt] : vorher) {
            EXPECT_TRUE(nachher.count(datei) && nachher.at(datei) == inhalt) << "verändert: " << datei.toStdString();
        }
        for (const auto& [datei, inhalt] : nachher) EXPECT_TRUE(vorher.count(datei)) << "neu: " << datei.toStdString();
        QString schaden;
        for (const auto& m : msgs.shown)
            if (m.text.startsWith(kSchaden)) schaden = m.text;
        for (const QString& zeile : fall.zeilen) EXPECT_TRUE(schaden.contains(u'\n' + zeile)) << schaden.toStdString();
        if (fall.zeilen.isEmpty()) {
            EXPECT_TRUE(schaden.isEmpty()) << schaden.toStdString();
        }
        const QStringList fragen = msgs.fragen();
        if (fall.frage.isEmpty()) {
            EXPECT_TRUE(fragen.isEmpty()) << fragen.join(u'\n').toStdString();
        } else {
            EXPECT_TRUE(fragen.join(u'\n').contains(fall.frage)) << fragen.join(u'\n').toStdString();
        }
        // No question of the opening offers a change it then makes without being asked.
        EXPECT_FALSE(msgs.anyContains(QStringLiteral("zugeordnet !")));
    }
}

// The title or the options every opening reads first, record 0 of bytes FF: the damage
// report says that the meet stays closed (not that outputs stop at the damage, as if it
// opened), no raw file error follows it, and nothing is written.
TEST(SchadenBeimOeffnen, ADamagedTitleOrOptionsRecordKeepsTheMeetClosedAndSaysSo) {
    for (const QString& datei : {dateien::VeranstTit, dateien::VeranstOpt}) {
        SCOPED_TRACE(datei.toStdString());
        Schadensmeet s;
        {
            ScriptedMessages erstesMal;
            s.oeffne();
        }
        {
            QFile f(s.pfad(datei));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.write(QByteArray(int(meetSatzdatei(datei)->satzlaenge), '\xFF'));
        }
        const auto vorher = s.stand();
        AllesNein msgs;
        s.dateifehlerErlaubt = true;
        EXPECT_FALSE(s.oeffne());
        EXPECT_TRUE(s.dateifehler.isEmpty()) << s.dateifehler.toStdString();
        ASSERT_FALSE(msgs.shown.empty());
        const QString text = msgs.shown[0].text;
        EXPECT_TRUE(text.startsWith(kSchaden) && text.contains(u'\n' + QFileInfo(s.pfad(datei)).fileName() +
                                                              QStringLiteral(": Satz 0 besteht nur aus Bytes FF")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(kNichtGeoeffnet)) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("brechen"))) << text.toStdString();
        EXPECT_EQ(msgs.shown.size(), 1u);
        EXPECT_TRUE(s.stand() == vorher);
    }
}

// Every record file of the meet's table where a record of bytes FF is damage (found from
// the table, which Satzdateien.* holds complete), its last record of bytes FF (one after
// a lone record 0): the damage report names it, the meet opens and, with every question
// answered "Nein", no byte changes. A file the meet lacks is made for it with a record 0
// of letters; a numbered kind is file 001.
TEST(SchadenBeimOeffnen, ARecordOfBytesFFIsNamedInEveryFileOfTheTable) {
    int geprueft = 0;
    for (const Satzdatei& art : meetSatzdateien()) {
        if (!art.ffIstSchaden) continue;
        const QString datei = art.artwort() ? Meet::eventFileName(art.name, 1) : art.name;
        SCOPED_TRACE(datei.toStdString());
        Schadensmeet s;
        {
            ScriptedMessages erstesMal;
            s.oeffne();
        }
        qint64 satz = 0;
        {
            QFile f(s.pfad(datei));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            if (f.size() == 0) f.write(QByteArray(art.satzlaenge, 'A'));
            ASSERT_EQ(f.size() % art.satzlaenge, 0);
            const qint64 n = f.size() / art.satzlaenge;
            satz = n >= 2 ? n - 1 : n;
            ASSERT_TRUE(f.seek(satz * art.satzlaenge));
            f.write(QByteArray(art.satzlaenge, '\xFF'));
        }
        const auto vorher = s.stand();
        AllesNein msgs;
        EXPECT_TRUE(s.oeffne());
        ++geprueft;
        QString schaden;
        for (const auto& m : msgs.shown)
            if (m.text.startsWith(kSchaden)) schaden = m.text;
        const QString zeile = QFileInfo(s.pfad(datei)).fileName() + QStringLiteral(": Satz %1 besteht nur aus Bytes FF").arg(satz);
        EXPECT_TRUE(schaden.contains(u'\n' + zeile)) << schaden.toStdString();
        const auto nachher = s.stand();
        for (const auto& [d, inhalt] : vorher)
            EXPECT_TRUE(nachher.count(d) && nachher.at(d) == inhalt) << "verändert: " << d.toStdString();
        for (const auto& [d, inhalt] : nachher) EXPECT_TRUE(vorher.count(d)) << "neu: " << d.toStdString();
    }
    std::cout << geprueft << " Satzdateien mit einem Satz aus Bytes FF geprüft\n";
    EXPECT_GE(geprueft, 40);
}

// Every record file of the meet's table, missing in a meet opened before: a file the
// meet needs is named and, with every question answered "Nein", the meet stays closed;
// no file is made anew or changed without a "Ja", whichever file is missing.
TEST(SchadenBeimOeffnen, AMissingFileIsNamedAndNothingIsMadeAnewWithoutAYes) {
    int geprueft = 0;
    for (const Satzdatei& art : meetSatzdateien()) {
        const QString datei = art.proWettkampf ? Meet::eventFileName(art.name, 1) : art.name;
        SCOPED_TRACE(datei.toStdString());
        Schadensmeet s;
        {
            ScriptedMessages erstesMal;
            s.oeffne();
        }
        if (!QFileInfo::exists(s.pfad(datei))) continue;  // a file this meet does not have
        ++geprueft;
        QFile::remove(s.pfad(datei));
        const auto vorher = s.stand();
        AllesNein msgs;
        const bool gebraucht = art.bedarf != Satzdatei::Bedarf::Wahl;
        // The files every opening reads first end it with their error, naming them.
        s.dateifehlerErlaubt = true;
        EXPECT_EQ(s.oeffne(), !gebraucht);
        QString gezeigt;
        for (const auto& m : msgs.shown) gezeigt += m.text + u'\n';
        const QString name = QFileInfo(s.pfad(datei)).fileName();
        EXPECT_EQ(gezeigt.contains(name + QStringLiteral(": die Datei fehlt")) ||
                      (s.dateifehler.contains(name) && s.dateifehler.contains(QStringLiteral("Die Datei fehlt"))),
                  gebraucht)
            << gezeigt.toStdString() << s.dateifehler.toStdString();
        // A file the meet may lack is made where a routine of the opening makes it.
        if (!gebraucht) continue;
        const auto nachher = s.stand();
        for (const auto& [d, inhalt] : vorher)
            EXPECT_TRUE(nachher.count(d) && nachher.at(d) == inhalt) << "verändert: " << d.toStdString();
        for (const auto& [d, inhalt] : nachher) EXPECT_TRUE(vorher.count(d)) << "neu: " << d.toStdString();
    }
    std::cout << geprueft << " Satzdateien geprüft\n";
    EXPECT_GE(geprueft, 20);
}

// Every file the opening makes with default records (found from the table), emptied
// or cut inside its record 0, and every file that holds as many records as the table
// says (one per event, or a fixed number), cut by a whole record: the damage report
// names it first, before any read ends at it; "Nein" keeps the meet closed and changes
// no byte; "Ja" makes the file whole and opens the meet, the records it kept unchanged.
// The split distances of an event set up: Z-Zeiten.dat that lost the record of the last
// event is named, not filled up with "no split" behind the user's back; "Nein" leaves it
// as it is, "Ja" completes it (the lost event without splits).
TEST(SchadenBeimOeffnen, ASplitFileThatLostItsLastEventIsNamedNotFilledWithoutAYes) {
    for (const bool ja : {false, true}) {
        SCOPED_TRACE(ja ? "Ja" : "Nein");
        Schadensmeet s;
        {
            ScriptedMessages erstesMal;
            s.oeffne();
        }
        const auto zz = s.meet.zZeitenDatei();
        Zwischenzeitensatz z = zz.read(s.staffel);
        z.Strecke[0] = int16_t(50);
        z.Strecke[30] = int16_t(200);
        zz.writeMitRecht(Schreibrecht::fuerTests(), s.staffel, z);
        // Records 0 up to the event before the relay stay.
        s.schneide(dateien::ZZeitenDat, s.lies(dateien::ZZeitenDat).size() - qint64(s.staffel) * qint64(sizeof(z)));
        const QByteArray vorher = s.lies(dateien::ZZeitenDat);
        AllesNein msgs;
        if (ja) msgs.jaBei = QStringLiteral("Soll das jetzt geschehen?");
        EXPECT_EQ(s.oeffne(), ja);
        ASSERT_FALSE(msgs.shown.empty());
        const QString text = msgs.shown[0].text;
        EXPECT_TRUE(text.startsWith(kSchaden) && text.contains(QStringLiteral("\nZ-Zeiten.dat:"))) << text.toStdString();
        const QByteArray nachher = s.lies(dateien::ZZeitenDat);
        if (!ja) {
            EXPECT_EQ(nachher, vorher);
            continue;
        }
        EXPECT_EQ(nachher.left(vorher.size()), vorher);
        ASSERT_GT(zz.count(), s.staffel);
        for (const int16_t d : zz.read(s.staffel).Strecke) EXPECT_EQ(d, -1);
    }
}

TEST(SchadenBeimOeffnen, AFileEmptiedOrCutIsNamedAndMadeWholeOnlyAfterAYes) {
    struct Fall {
        const Satzdatei* art;
        const char* schaden;
        qint64 bleibt;  // bytes the file keeps
    };
    std::vector<Fall> faelle;
    {
        Schadensmeet probe;
        ScriptedMessages erstesMal;
        probe.oeffne();
        for (const Satzdatei& art : meetSatzdateien()) {
            const qint64 laenge = QFileInfo(probe.pfad(art.name)).size();
            if (art.proWettkampf || laenge < art.satzlaenge) continue;
            if (art.bedarf == Satzdatei::Bedarf::Vorgabe) {
                faelle.push_back({&art, "geleert", 0});
                if (art.satzlaenge > 1) faelle.push_back({&art, "im Satz 0 abgeschnitten", art.satzlaenge / 2});
            }
            // One record fewer than the file must hold (a file may hold more).
            if (const qint64 soll = mindestzahl(probe.meet, art); soll > 0)
                faelle.push_back({&art, "um einen Satz zu kurz", std::min(laenge, soll * art.satzlaenge) - art.satzlaenge});
        }
    }
    std::cout << faelle.size() << " Schäden\n";
    EXPECT_GE(faelle.size(), 20u);
    for (const Fall& fall : faelle) {
        for (const bool ja : {false, true}) {
            const QString name = fall.art->name;
            SCOPED_TRACE(name.toStdString() + " " + fall.schaden + (ja ? " / Ja" : " / Nein"));
            Schadensmeet s;
            {
                ScriptedMessages erstesMal;
                s.oeffne();
            }
            const QByteArray vorher = s.lies(name);
            s.schneide(name, vorher.size() - fall.bleibt);
            const auto stand = s.stand();
            AllesNein msgs;
            if (ja) msgs.jaBei = QStringLiteral("Soll das jetzt geschehen?");
            EXPECT_EQ(s.oeffne(), ja);
            ASSERT_FALSE(msgs.shown.empty());
            const QString text = msgs.shown[0].text;
            EXPECT_TRUE(text.startsWith(kSchaden) && text.contains(u'\n' + name + u':')) << text.toStdString();
            if (!ja) {
                const auto nachher = s.stand();
                for (const auto& [datei, inhalt] : stand)
                    EXPECT_TRUE(nachher.count(datei) && nachher.at(datei) == inhalt) << "verändert: " << datei.toStdString();
                for (const auto& [datei, inhalt] : nachher) EXPECT_TRUE(stand.count(datei)) << "neu: " << datei.toStdString();
                continue;
            }
            const QByteArray nachher = s.lies(name);
            const qint64 l = fall.art->satzlaenge, ganz = fall.bleibt / l * l;
            EXPECT_EQ(nachher.size() % l, 0);
            EXPECT_GE(nachher.size() / l, std::max<qint64>(1, mindestzahl(s.meet, *fall.art)));
            EXPECT_EQ(nachher.left(int(ganz)), vorher.left(int(ganz)));
            // No second damage report: the file is whole now.
            int berichte = 0;
            for (const auto& m : msgs.shown) berichte += m.text.startsWith(kSchaden) ? 1 : 0;
            EXPECT_EQ(berichte, 1);
        }
    }
}

// A "Ja" cuts off the record a killed append left unfinished (only that record goes)
// and makes a lost file anew; the meet opens.
TEST(SchadenBeimOeffnen, AYesCutsTheUnfinishedRecordAndMakesLostFilesAnew) {
    Schadensmeet s;
    {
        ScriptedMessages erstesMal;
        s.oeffne();
    }
    const QByteArray meldungen = s.lies("Meldung.001");
    {
        QFile f(s.pfad("Meldung.001"));
        ASSERT_TRUE(f.open(QIODevice::Append));
        // The first 1309 bytes of a new entry, as a kill during its write leaves them.
        f.write(meldungen.left(1309));
    }
    QFile::remove(s.pfad("Kari.dat"));
    QFile::remove(s.pfad("Meldeerg.002"));
    AllesNein msgs;
    msgs.jaBei = QStringLiteral("Satz 3 (1309 von 1493 Bytes)");
    EXPECT_TRUE(s.oeffne());
    const QStringList fragen = msgs.fragen();
    ASSERT_FALSE(fragen.isEmpty());
    EXPECT_TRUE(fragen[0].contains(QStringLiteral("Kari.dat")) && fragen[0].contains(QStringLiteral("Meldeerg.002")))
        << fragen[0].toStdString();
    EXPECT_EQ(s.lies("Meldung.001"), meldungen);
    EXPECT_EQ(s.lies("Meldeerg.002"), QByteArray(2, '\0'));
    EXPECT_EQ(s.lies("Kari.dat").size(), int(sizeof(Kampfrichtersatz)));
}

// Opening a sound meet leaves its events as they are: an unused scoring category with
// a blank method is not rewritten.
TEST(SchadenBeimOeffnen, OpeningASoundMeetLeavesItsEventsAlone) {
    Schadensmeet s;
    for (const int wk : {s.einzel, s.staffel})
        s.b.changeEvent(wk, [](WkTitelSatz& w) {
            for (auto& k : w.Wertung)
                if (k.KonservenNr < 0) k.Punktewertung = ' ';
        });
    const QByteArray wks = s.lies("WkTitel.Dat");
    ScriptedMessages msgs;
    EXPECT_TRUE(s.oeffne());
    // The event records (record 0, the template, gets its date form as before).
    EXPECT_EQ(s.lies("WkTitel.Dat").mid(int(sizeof(WkTitelSatz))), wks.mid(int(sizeof(WkTitelSatz))));
}

// A "Ja" moves the entries of an event WkTitel.Dat lost into a folder of the meet:
// aside, not deleted.
TEST(SchadenBeimOeffnen, OrphanEventFilesWithEntriesAreMovedAsideAfterAYes) {
    Schadensmeet s;
    const QByteArray meldungen = s.lies("Meldung.002");
    s.schneide("WkTitel.Dat", qint64(sizeof(WkTitelSatz)));
    AllesNein msgs;
    msgs.jaBei = QStringLiteral("Verwaiste Wettkampfdateien");
    s.oeffne();
    EXPECT_FALSE(QFileInfo::exists(s.pfad("Meldung.002")));
    QFile aside(s.pfad("Verwaiste Wettkampfdateien/Meldung.002"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), meldungen);
}

// An undamaged meet opens without the damage message, and the clean-up still resets
// legs that no entry names.
TEST(SchadenBeimOeffnen, SoundMeetOpensWithoutDamageMessage) {
    AllesNein msgs;
    msgs.jaBei = QStringLiteral("Staffel.002: die Staffelteilnehmer (Sätze) 5, 6, 7, 8");
    Schadensmeet s;
    s.b.changeEntry(s.staffel, s.team2, [](Meldesatz& m) { m.StaffelAbNr = 0; });
    s.oeffne();
    EXPECT_FALSE(msgs.anyContains(kSchaden));
    const auto beine = staffeldatei(s.meet, s.staffel).readAll();
    for (int r = 5; r <= 8; ++r) EXPECT_EQ(int(beine[size_t(r)].Name), 0) << r;
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(int(beine[size_t(r)].Name), s.schwimmer[size_t(r - 1)]) << r;
}

} // namespace
} // namespace wellar
