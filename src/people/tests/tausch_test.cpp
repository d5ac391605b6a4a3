#include "eintraege.h"
#include "hinweis.h"
#include "kindprozesse.h"
#include "mehrdateienvorgang.h"
#include "meet.h"
#include "meetbuilder.h"
#include "satzrueckschrieb.h"
#include "scriptedmessages.h"
#include "siegerehrung.h"
#include "tablistbox.h"
#include "tauschkopien.h"
#include "tauschzeilen.h"
#include "testdateien.h"
#include "ttauschenvonmeldungen.h"
#include "widgettest.h"
#include "wktitel.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace wellar;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

namespace {

std::vector<int> seeding(Meet& m, int wk, const QString& ordner = QString()) {
    std::vector<int> out;
    const auto f = RecordFile<IndexSatz>(m.path(ordner + Meet::eventFileName(wkdateien::Meldeerg, wk)));
    for (const auto& v : f.readAll()) out.push_back(v);
    return out;
}

} // namespace

TEST(Tauschzeilen, PlacementPutsTheFastestInTheMiddle) {
    const struct {
        int n;
        std::vector<int> plaetze;
    } faelle[] = {
        {1, {1}},
        {2, {1, 2}},
        {8, {4, 5, 3, 6, 2, 7, 1, 8}},
        {20, {10, 11, 9, 12, 8, 13, 7, 14, 6, 15, 5, 16, 4, 17, 3, 18, 2, 19, 1, 20}},
        {24, {12, 13, 11, 14, 10, 15, 9, 16, 8, 17, 7, 18, 6, 19, 5, 20, 4, 21, 3, 22, 2, 23, 1, 24}},
    };
    for (const auto& f : faelle) {
        std::vector<int> p;
        for (int k = 1; k <= f.n; ++k) p.push_back(platzNachRang(f.n, k));
        EXPECT_EQ(p, f.plaetze) << f.n;
    }
}

TEST(Tauschzeilen, HeatSortPutsTimedInTheMiddleUntimedNextAndEmptyOutside) {
    QStringList lauf;
    const QStringList zeiten = {"", " 1:10,00", " 0:00,00", " 1:05,00", "", " 1:20,00", " 1:02,00", " 1:15,00"};
    for (int i = 0; i < 8; ++i) {
        const QString bahn = QString::number(i + 1);
        lauf << (zeiten[i].isEmpty() ? leereZeile(bahn, tauschSchluessel(1, 0))
                                     : belegteZeile(bahn, QStringLiteral("N%1").arg(i), QStringLiteral("V"),
                                                    QStringLiteral("2010/C"), QStringLiteral("SV"), zeiten[i],
                                                    tauschSchluessel(1, i + 1)));
    }
    const QStringList s = sortiereLauf(lauf);
    // Lanes stay in place, entries move: 1:02 on 4, 1:05 on 5, 1:10 on 3, 1:15 on 6,
    // 1:20 on 2, no time on 7, the empty places on 1 and 8.
    const QStringList erwartet = {"", "N5", "N1", "N6", "N3", "N7", "N2", ""};
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(s[i].startsWith(QStringLiteral("\t%1:\t").arg(i + 1))) << s[i].toStdString();
        if (erwartet[i].isEmpty()) EXPECT_TRUE(istLeererPlatz(s[i])) << i;
        else EXPECT_EQ(s[i].split(QLatin1Char('\t'))[2], erwartet[i]) << i;
    }
}

TEST(Tauschzeilen, ClipboardCarriesEntriesWithoutTimeLast) {
    const QString ohne = belegteZeile(QStringLiteral("3b"), QStringLiteral("Berg"), QStringLiteral("Anna"),
                                      QStringLiteral("2010/C"), QStringLiteral("SV Nord"), QStringLiteral(" 0:00,00"),
                                      tauschSchluessel(2, 7));
    const QString kz = klemmbrettZeile(ohne);
    EXPECT_EQ(kz, QStringLiteral("\t99:59,99\tBerg\tAnna\t2010/C\tSV Nord\tWk  2Nr00007"));
    EXPECT_EQ(laufZeileAusKlemmbrett(QStringLiteral("5"), kz),
              QStringLiteral("\t5:\tBerg\tAnna\t2010/C\tSV Nord\t 0:00,00\tWk  2Nr00007"));
    const QString mit = klemmbrettZeile(belegteZeile(QStringLiteral("1"), QStringLiteral("Zeh"), QString(), QString(),
                                                     QString(), QStringLiteral(" 1:00,00"), tauschSchluessel(2, 8)));
    EXPECT_EQ(sortiereNachMeldezeit({kz, mit}, true), QStringList({mit, kz}));
    EXPECT_EQ(sortiereNachMeldezeit({mit, kz}, false), QStringList({kz, mit}));
    // A relay team without first name and year still counts as occupied.
    EXPECT_TRUE(istBelegt(belegteZeile(QStringLiteral("2"), QStringLiteral("SV Nord I"), QString(), QString(),
                                       QStringLiteral("SV Nord"), QStringLiteral(" 2:00,00"), tauschSchluessel(1, 1))));
    EXPECT_FALSE(istBelegt(leereZeile(QStringLiteral("2"), tauschSchluessel(1, 0))));
}

TEST(Tauschzeilen, AgeCodes) {
    const struct {
        const char* jg;
        const char* code;
    } faelle[] = {{"2020", "F"}, {"2016", "E"}, {"2014", "D"}, {"2011", "C"}, {"2007", "A"}, {"2005", "Jun"},
                  {"2004", "20"}, {"1980", "40"}, {"1934", "90"}, {"1890", ""},   {"2030", ""}, {"....", ""}};
    for (const auto& f : faelle)
        EXPECT_EQ(altersCode(QString::fromLatin1(f.jg), QStringLiteral("12.05.2024")), QString::fromLatin1(f.code))
            << f.jg;
    EXPECT_EQ(jahrgangMitAltersCode(QStringLiteral("2011"), QStringLiteral("12.05.2024")), QStringLiteral("2011/C"));
    EXPECT_EQ(jahrgangMitAltersCode(QStringLiteral("...."), QStringLiteral("12.05.2024")), QStringLiteral("...."));
}

struct Staffeln {
    MeetBuilder b;
    int nord = 0, anna = 0, berta = 0, carla = 0, dora = 0, team = 0;
    int wk4 = 0, wk3 = 0, eintrag = 0;
    Staffeln() {
        nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        anna = b.addSwimmer(nord, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
        berta = b.addSwimmer(nord, QStringLiteral("Dorn"), QStringLiteral("Berta"), QStringLiteral("2011"), 'W');
        carla = b.addSwimmer(nord, QStringLiteral("Eck"), QStringLiteral("Carla"), QStringLiteral("2010"), 'W');
        dora = b.addSwimmer(nord, QStringLiteral("Falk"), QStringLiteral("Dora"), QStringLiteral("2012"), 'W');
        team = b.addSwimmer(nord, QStringLiteral("SV Nord I"), QString(), QString(), 'S');
        wk4 = b.addEvent({.name = QStringLiteral(" 4x50 m Freistil"), .bahnen = 4, .staffelteilnehmer = 4});
        wk3 = b.addEvent({.name = QStringLiteral(" 3x50 m Lagen"), .bahnen = 4, .staffelteilnehmer = 3});
        eintrag = b.addEntry(wk4, team, QStringLiteral(" 2:10,00"));
        b.setResult(wk4, eintrag, 'A', QStringLiteral(" 2:05,33"), {QStringLiteral(" 0:31,10")});
        const int leute[] = {anna, berta, carla, dora};
        for (int leg = 1; leg <= 4; ++leg) b.relayMember(wk4, eintrag, leg, leute[leg - 1]);
        b.setLane(wk4, 1, 2, eintrag);
        b.setLane(wk4, 1, 4, 0);
        b.setLane(wk3, 1, 4, 0);
    }
    // Copies of both events, the relay saved into the first lane of the 3x50 heat shown.
    QStringList verschiebeInKopien(Tauschkopien& k) const {
        k.SetzeTauschWK(wk4);
        k.TempDateienAnlegen();
        k.SetzeTauschWK(wk3);
        k.TempDateienAnlegen();
        k.LaufAnfang = 1;
        QStringList schluessel = {tauschSchluessel(wk4, eintrag), tauschSchluessel(wk3, 0), tauschSchluessel(wk3, 0),
                                  tauschSchluessel(wk3, 0)};
        EXPECT_TRUE(k.LaufDefinitivSpeichern(schluessel));
        return schluessel;
    }
};

TEST(Tauschkopien, MoveBetweenRelayEventsKeepsResultAndCopiesTheSmallerLegCount) {
    ScriptedMessages msgs;
    Staffeln s;
    Meet& m = s.b.meet();
    Tauschkopien k(m, Schreibrecht::fuerTests());
    const QStringList schluessel = s.verschiebeInKopien(k);
    // Nothing reaches the meet files before the write-back.
    EXPECT_EQ(seeding(m, s.wk3), std::vector<int>({0, 0, 0, 0, 0}));
    k.TempDateienZurueckschreiben();
    k.TempDateienLoeschen();

    const auto ziel = seeding(m, s.wk3);
    ASSERT_EQ(ziel.size(), 5u);
    const int neu = ziel[1];
    EXPECT_GT(neu, 0);
    EXPECT_EQ(schluessel[0], tauschSchluessel(s.wk3, neu));
    const Meldesatz e = m.eventFile<Meldesatz>(wkdateien::Meldung, s.wk3).read(neu);
    EXPECT_EQ(int(e.Name), s.team);
    EXPECT_EQ(char(e.Status), 'A');
    EXPECT_EQ(QString(e.Endzeit), QStringLiteral(" 2:05,33"));
    EXPECT_EQ(QString(e.ZZeit[0]), QStringLiteral(" 0:31,10"));
    const auto beine = m.eventFile<Staffelsatz>(wkdateien::Staffel, s.wk3);
    EXPECT_EQ(int(beine.read(e.StaffelAbNr).Name), s.anna);
    EXPECT_EQ(int(beine.read(e.StaffelAbNr + 2).Name), s.carla);
    // The source entry is the empty template and no index refers to it any more.
    const Meldesatz alt = m.eventFile<Meldesatz>(wkdateien::Meldung, s.wk4).read(s.eintrag);
    EXPECT_EQ(int(uint8_t(char(alt.Status))), 31);
    EXPECT_EQ(seeding(m, s.wk4), std::vector<int>({0, 0, 0, 0, 0}));
    // Both events' protocols count as out of date; no copy is left in TEMP.
    EXPECT_EQ(protokollSperre(m, s.wk3), 1);
    EXPECT_EQ(protokollSperre(m, s.wk4), 1);
    EXPECT_TRUE(QDir(m.path(QStringLiteral("TEMP"))).entryList({QStringLiteral("Meld*")}, QDir::Files).isEmpty());
}

// The team's entries (records of `wk` whose swimmer is `team`).
int meldungenVon(Meet& m, int wk, int team) {
    int n = 0;
    for (const Meldesatz& e : m.eventFile<Meldesatz>(wkdateien::Meldung, wk).readAll()) n += int(e.Name) == team;
    return n;
}

// Another program writes entries of the meet while heats are rearranged on their
// copies: the write-back leaves what it wrote to an entry the rearranging did not
// touch, and a text it appended to the target (a disqualification) stays where it is,
// the moved entry's remark going behind it; where it changed the moved entry's time,
// nothing is moved (the entry stays where it was, once, with that time) and the user
// is told which entry.
TEST(Tauschkopien, WriteBackGoesOnlyOverTheEntriesAsCopied) {
    enum class Anderes { ZeitAndererMeldung, ZeitDerBewegten, TextImZiel };
    struct Fall {
        const char* name;
        Anderes anderes;
        bool abgewiesen;
    };
    const Fall faelle[] = {{"time of an entry not moved", Anderes::ZeitAndererMeldung, false},
                           {"time of the moved entry", Anderes::ZeitDerBewegten, true},
                           {"text appended to the target", Anderes::TextImZiel, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ScriptedMessages msgs;
        Staffeln s;
        const int team2 = s.b.addSwimmer(s.nord, QStringLiteral("SV Nord II"), QString(), QString(), 'S');
        const int zweite = s.b.addEntry(s.wk4, team2, QStringLiteral(" 2:20,00"));
        s.b.setLane(s.wk4, 1, 3, zweite);
        Meet& m = s.b.meet();
        Meldetextsatz bemerkung = meldetextVorlage();
        bemerkung.Zeile[0].set(QStringLiteral("Bemerkung"));
        const auto texte4 = m.eventFile<Meldetextsatz>(wkdateien::Meldtext, s.wk4);
        const uint16_t textNr = uint16_t(texte4.append(bemerkung));
        s.b.changeEntry(s.wk4, s.eintrag, [&](Meldesatz& e) { e.TextAngaben = textNr; });
        // Both protocols sorted: a refused write-back leaves them so.
        setzeProtokollSperre(m, s.wk4, 0);
        setzeProtokollSperre(m, s.wk3, 0);
        Tauschkopien k(m, Schreibrecht::fuerTests());
        s.verschiebeInKopien(k);

        const auto real = m.eventFile<Meldesatz>(wkdateien::Meldung, s.wk4);
        const auto texte3 = m.eventFile<Meldetextsatz>(wkdateien::Meldtext, s.wk3);
        const int geaendert = f.anderes == Anderes::ZeitDerBewegten ? s.eintrag : zweite;
        qint64 fremderText = -1;
        Meldetextsatz disq = meldetextVorlage();
        disq.Zeile[0].set(QStringLiteral("(Uhrzeit der Bekanntgabe: 10:15 Uhr)"));
        if (f.anderes == Anderes::TextImZiel) {
            fremderText = texte3.append(disq);
        } else {
            Meldesatz x = real.read(geaendert);
            x.Endzeit = QStringLiteral(" 2:01,99");
            real.write(geaendert, x);
        }

        EXPECT_EQ(k.TempDateienZurueckschreiben(), !f.abgewiesen);
        k.TempDateienLoeschen();
        if (f.anderes != Anderes::TextImZiel) {
            EXPECT_EQ(QString(real.read(geaendert).Endzeit), QStringLiteral(" 2:01,99"));
        }
        EXPECT_EQ(int(real.read(zweite).Name), team2);
        // In exactly one of the two events, with its remark.
        EXPECT_EQ(meldungenVon(m, s.wk4, s.team), f.abgewiesen ? 1 : 0);
        EXPECT_EQ(meldungenVon(m, s.wk3, s.team), f.abgewiesen ? 0 : 1);
        for (int wk : {s.wk4, s.wk3}) {
            for (const Meldesatz& e : m.eventFile<Meldesatz>(wkdateien::Meldung, wk).readAll()) {
                if (int(e.Name) != s.team) continue;
                EXPECT_EQ(m.eventFile<Meldetextsatz>(wkdateien::Meldtext, wk).read(e.TextAngaben).Zeile[0].text(),
                          QStringLiteral("Bemerkung"));
            }
        }
        if (fremderText >= 0) {
            EXPECT_EQ(recordBytes(texte3.read(fremderText)), recordBytes(disq));
        }
        EXPECT_EQ(msgs.anyContains(test::kopfSatzInzwischenGeaendert() + QStringLiteral("Inzwischen geändert:\nSV Nord I, WK 1")),
                  f.abgewiesen);
        EXPECT_EQ(protokollSperre(m, s.wk3), f.abgewiesen ? 0 : 1);
        EXPECT_EQ(protokollSperre(m, s.wk4), f.abgewiesen ? 0 : 1);
    }
}

// A relay move killed at any step of its write-back and completed or taken back
// afterwards: the events' protocol marks change with their entries, never alone (a
// move taken back left them marked out of date).
TEST(Tauschkopien, KilledAtAnyStepOfTheWriteBackTheProtocolMarksChangeOnlyWithTheEntries) {
    ScriptedMessages msgs;
    Staffeln s;
    Meet& m = s.b.meet();
    setzeProtokollSperre(m, s.wk4, 0);
    setzeProtokollSperre(m, s.wk3, 0);
    const QString ordner = s.b.meetFolder();
    std::map<QString, QByteArray> anfang;
    const QDir d(ordner);
    for (const QString& n : d.entryList(QDir::Files | QDir::Hidden)) anfang[n] = test::lies(d.filePath(n));
    const auto zurueck = [&] {
        for (const QString& n : d.entryList(QDir::Files | QDir::Hidden)) QFile::remove(d.filePath(n));
        for (const auto& [n, bytes] : anfang) test::schreibe(d.filePath(n), bytes);
        QDir(ordner + QStringLiteral("TEMP")).removeRecursively();
        QDir().mkpath(ordner + QStringLiteral("TEMP"));
    };
    const auto verschiebe = [&] {
        Tauschkopien k(m, Schreibrecht::fuerTests());
        s.verschiebeInKopien(k);
        k.TempDateienZurueckschreiben();
        k.TempDateienLoeschen();
    };
    const int schritte = test::schritteVon(verschiebe);
    ASSERT_GT(schritte, 3);
    ASSERT_EQ(meldungenVon(m, s.wk3, s.team), 1);
    int alt = 0, neu = 0;
    for (int k = 1; k <= schritte; ++k) {
        SCOPED_TRACE(k);
        zurueck();
        ASSERT_EQ(test::warteAufStation(test::starteStation(test::killBeiSchritt(k), verschiebe)), 0) << "the station was not killed";
        vollendeUnterbrochenenVorgang(ordner, Schreibrecht::fuerTests());
        const bool verschoben = meldungenVon(m, s.wk3, s.team) == 1;
        (verschoben ? neu : alt) += 1;
        EXPECT_EQ(protokollSperre(m, s.wk3), verschoben ? 1 : 0);
        EXPECT_EQ(protokollSperre(m, s.wk4), verschoben ? 1 : 0);
    }
    EXPECT_GT(alt, 0);
    EXPECT_GT(neu, 0);
}

TEST(Tauschkopien, RefusedMoveKeepsItsSource) {
    ScriptedMessages msgs;
    Staffeln s;
    Meet& m = s.b.meet();
    // The team is entered in the target already: the duplicate question is answered No.
    s.b.addEntry(s.wk3, s.team);
    msgs.answer(mrNein);
    Tauschkopien k(m, Schreibrecht::fuerTests());
    k.SetzeTauschWK(s.wk4);
    k.TempDateienAnlegen();
    k.SetzeTauschWK(s.wk3);
    k.TempDateienAnlegen();
    k.LaufAnfang = 1;
    QStringList schluessel = {tauschSchluessel(s.wk3, 0), tauschSchluessel(s.wk4, s.eintrag)};
    EXPECT_FALSE(k.LaufDefinitivSpeichern(schluessel));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Doppelte Meldung")));
    EXPECT_EQ(schluessel[1], tauschSchluessel(s.wk4, s.eintrag));
    k.SetzeTauschWK(s.wk4);
    const Meldesatz quelle = m.meldungDatei().read(s.eintrag);
    EXPECT_EQ(int(quelle.Name), s.team);
    EXPECT_EQ(char(quelle.Status), 'A');
    EXPECT_EQ(int(m.meldeergDatei().read(2)), s.eintrag);
}

TEST(Tauschkopien, HeatInsertAndDeleteOnTheSeedingCopy) {
    MeetBuilder b;
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int anna = b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    const int wk = b.addEvent({.bahnen = 3, .doppelt = true});
    const int e = b.addEntry(wk, anna);
    b.setLane(wk, 1, 1, e);
    b.setLane(wk, 2, 6, 0);
    Meet& m = b.meet();
    Tauschkopien k(m, Schreibrecht::fuerTests());
    k.SetzeTauschWK(wk);
    k.TempDateienAnlegen();
    k.LaufEinfuegenNach(0);  // after heat 1: six empty places
    EXPECT_EQ(seeding(m, wk, QStringLiteral("TEMP/")).size(), 19u);
    EXPECT_EQ(seeding(m, wk).size(), 13u);  // the meet file waits for the write-back
    k.LaufEntfernen(2);                     // the old heat 2
    std::vector<int> erwartet(13, 0);
    erwartet[1] = e;
    EXPECT_EQ(seeding(m, wk, QStringLiteral("TEMP/")), erwartet);
}

TEST(TTauschenVonMeldungen, MovesAnEntryThroughTheClipboardAndOkWritesBack) {
    ScriptedMessages msgs;
    Staffeln s;
    Meet& m = s.b.meet();
    TTauschenVonMeldungen d(m, Schreibrecht::fuerTests());
    d.Scalieren();
    d.show();
    ASSERT_EQ(d.LaufUeberblick->count(), 4);
    EXPECT_EQ(d.LaufUeberblick->item(1)->text(),
              QStringLiteral("\t2:\tSV Nord I\t\t\tSV Nord\t 2:10,00\tWk  1Nr00001"));
    d.LaufUeberblick->setCurrentRow(1);
    ASSERT_TRUE(d.SchalterAnsKlemmbrett->isEnabled());
    EXPECT_EQ(d.SchalterAnsKlemmbrett->text(), QStringLiteral("Bahn 2 zum\n&Klemmbrett"));
    wellar::test::klicke(&d, "SchalterAnsKlemmbrett");
    EXPECT_EQ(d.Klemmbrett->count(), 1);
    EXPECT_FALSE(d.SchalterOK->isEnabled());  // never with entries on the clipboard

    // Into the 3-member event, lane 3.
    d.WkNr->setCurrentIndex(1);
    d.WkNrChange();
    ASSERT_EQ(d.LaufUeberblick->count(), 4);
    d.LaufUeberblick->setCurrentRow(2);
    d.Klemmbrett->item(0)->setSelected(true);
    ASSERT_TRUE(d.SchalterAufBahn->isEnabled());
    EXPECT_EQ(d.SchalterAufBahn->text(), QStringLiteral("auf\n&Bahn 3"));
    wellar::test::klicke(&d, "SchalterAufBahn");
    EXPECT_EQ(d.Klemmbrett->count(), 0);
    ASSERT_TRUE(d.SchalterOK->isEnabled());
    wellar::test::klicke(&d, "SchalterOK");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const auto ziel = seeding(m, s.wk3);
    ASSERT_EQ(ziel.size(), 5u);
    EXPECT_GT(ziel[3], 0);
    EXPECT_EQ(seeding(m, s.wk4)[2], 0);
}

TEST(TTauschenVonMeldungen, AbbruchAfterAHeatInsertKeepsTheInsertAndEarlierMoves) {
    ScriptedMessages msgs;
    Staffeln s;
    Meet& m = s.b.meet();
    const int team2 = s.b.addSwimmer(s.nord, QStringLiteral("SV Nord II"), QString(), QString(), 'S');
    const int zweiter = s.b.addEntry(s.wk4, team2);
    s.b.setLane(s.wk4, 1, 3, zweiter);
    TTauschenVonMeldungen d(m, Schreibrecht::fuerTests());
    d.Scalieren();
    d.show();
    // Sort the heat (the faster team to the middle lane 2), then append an empty heat.
    wellar::test::klicke(&d, "SchalterSortieren");
    wellar::test::klicke(&d, "SchalterEinfuegen");
    EXPECT_EQ(d.LaufNr->count(), 2);
    d.reject();
    const auto nachher = seeding(m, s.wk4);
    ASSERT_EQ(nachher.size(), 9u);
    EXPECT_EQ(nachher[2], s.eintrag);
    EXPECT_EQ(nachher[3], zweiter);
    EXPECT_TRUE(QDir(m.path(QStringLiteral("TEMP"))).entryList({QStringLiteral("Meld*")}, QDir::Files).isEmpty());
}

// A start list cut inside its last heat: choosing the event names the meet's file and
// shows no heat, so no heat can be inserted into or saved over it.
TEST(TTauschenVonMeldungen, StartListCutInsideItsLastHeatIsNamedAndLeftAlone) {
    ScriptedMessages msgs;
    Staffeln s;
    Meet& m = s.b.meet();
    // The 3x50 m event: heat 1 whole, heat 2 without its last two lanes.
    const int team2 = s.b.addSwimmer(s.nord, QStringLiteral("SV Nord II"), QString(), QString(), 'S');
    s.b.setLane(s.wk3, 2, 2, s.b.addEntry(s.wk3, team2));
    {
        QFile f(m.eventFile<IndexSatz>(wkdateien::Meldeerg, s.wk3).diskPath());
        ASSERT_TRUE(f.resize(f.size() - 2 * qint64(sizeof(IndexSatz))));
    }
    std::map<QString, QByteArray> vorher;
    const QDir ordner(s.b.meetFolder());
    for (const QString& f : ordner.entryList(QDir::Files)) vorher[f] = wellar::test::lies(ordner.filePath(f));

    TTauschenVonMeldungen d(m, Schreibrecht::fuerTests());
    d.Scalieren();
    wellar::test::zeigeOhneAktivierung(&d);
    ASSERT_EQ(d.LaufNr->count(), 1);
    ASSERT_TRUE(d.SchalterEinfuegen->isEnabled());
    QTest::keyClick(d.WkNr, Qt::Key_Down);
    ASSERT_EQ(d.WkNr->currentIndex(), s.wk3 - 1);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.contains(QStringLiteral("Meldeerg.002"))) << msgs.shown[0].text.toStdString();
    EXPECT_FALSE(msgs.shown[0].text.contains(QStringLiteral("TEMP"))) << msgs.shown[0].text.toStdString();
    EXPECT_EQ(d.LaufNr->count(), 0);
    EXPECT_FALSE(d.LaufUeberblick->isVisibleTo(&d));
    EXPECT_FALSE(d.SchalterEinfuegen->isEnabled());
    wellar::test::klicke(&d, "SchalterEinfuegen");
    wellar::test::klicke(&d, "SchalterAbbruch");
    for (const QString& f : ordner.entryList(QDir::Files))
        EXPECT_EQ(wellar::test::lies(ordner.filePath(f)), vorher[f]) << f.toStdString();
    EXPECT_EQ(ordner.entryList(QDir::Files).size(), int(vorher.size()));
}
