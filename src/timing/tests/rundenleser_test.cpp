// Takeovers of small hand-written files of the lap devices (DOLPHIN 4 and 5, the
// semi-automatic module, Digi E75, ProTime, ALGE) into a built meet.
#include "uebernahmemeet.h"

#include "timing/bahnzeiten.h"
#include "timing/readers/algeswimtime.h"
#include "timing/readers/digie75.h"
#include "timing/readers/dolphin4.h"
#include "timing/readers/dolphin5.h"
#include "timing/readers/protime.h"
#include "timing/readers/rundenzeiten.h"

#include "satzrueckschrieb.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

std::map<QString, QByteArray> abbild(const QString& ordner) {
    std::map<QString, QByteArray> out;
    QDirIterator it(ordner, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        out[QDir(ordner).relativeFilePath(p)] = f.readAll();
    }
    return out;
}

// Lap assignment: split k takes time number k, the final (leg) time number n.
void runden(Autozeitoptionen& o, int splits, int n) {
    o.Strecke.fill(0);
    for (int k = 1; k <= splits; ++k) o.Strecke[size_t(k)] = int16_t(k);
    o.Strecke[31] = int16_t(n);
}

QString zz(const Meldesatz& m) { return m.ZZeit[0].text(); }

} // namespace

TEST(Rundenleser, Dolphin4IndividualAndRelay) {
    Uebernahmemeet t;
    ScriptedMessages msgs;
    Abfrage abfrage;
    setzeProtokollSperre(t.meet(), t.wkEinzel, 0);
    Autozeitoptionen o = t.optionen(t.wkEinzel, anlage::Dolphin4, daten("dolphin4"), 1, 1);
    runden(o, 1, 2);
    t.lauf(o, abfrage);
    // Time B of lane 3 belongs to lane 13 of an 8-lane event.
    EXPECT_EQ(abfrage.gezeigt, QStringList{QStringLiteral(" Lauf 1\t Bahn 13\tBahn-Nr. ist zu hoch")});
    const Meldesatz a = t.meldung(t.wkEinzel, t.einzel[0]);
    EXPECT_EQ(zz(a), QStringLiteral(" 0:31,45"));
    EXPECT_EQ(a.Endzeit.text(), QStringLiteral(" 1:05,30"));
    EXPECT_EQ(a.Status, 'A');
    const Meldesatz c = t.meldung(t.wkEinzel, t.einzel[2]);
    EXPECT_EQ(zz(c), QStringLiteral(" 0:30,00"));
    EXPECT_EQ(c.Endzeit.text(), QStringLiteral(" 1:01,00"));  // an empty time B column is no time
    EXPECT_EQ(t.meldung(t.wkEinzel, t.einzel[1]).Endzeit.text(), kLeereZeit);  // cleared
    EXPECT_EQ(t.meldung(t.wkEinzel, t.einzel[4]).Status, 'Z');
    EXPECT_EQ(t.meldung(t.wkEinzel, t.einzel[5]).Endzeit.text(), kLeereZeit);
    EXPECT_EQ(protokollSperre(t.meet(), t.wkEinzel), 1);
    EXPECT_EQ(msgs.shown.back().text, kUebernahmeBeendet);
    EXPECT_EQ(msgs.shown.back().stufe, 3);

    // Every second member: times 1-2 to member 2, 3-4 to member 4, time 4 the final.
    Autozeitoptionen s = t.optionen(t.wkStaffel, anlage::Dolphin4, daten("dolphin4"), 1, 1);
    runden(s, 1, 2);
    s.jederZweiteStaffelteilnehmer = true;
    abfrage.gezeigt.clear();
    t.lauf(s, abfrage);
    EXPECT_TRUE(abfrage.gezeigt.isEmpty());
    auto zeit = [&](int leg, int i) { return t.staffelsatz(leg).Zeiten[size_t(i - 1)].text(); };
    EXPECT_EQ(zeit(2, 1), QStringLiteral(" 0:30,00"));
    EXPECT_EQ(zeit(4, 1), QStringLiteral(" 1:30,00"));
    EXPECT_EQ(zeit(4, 2), QStringLiteral(" 2:00,00"));
    EXPECT_EQ(zeit(1, 1), kLeereZeit);
    const Meldesatz r = t.meldung(t.wkStaffel, t.staffel);
    EXPECT_EQ(r.Endzeit.text(), QStringLiteral(" 2:00,00"));
    EXPECT_EQ(r.Status, 'A');
}

// A lane the file gives no usable time for, and a withdrawal, keep what they hold;
// a lane with a time in the file is cleared before it takes it.
TEST(Rundenleser, ALaneWithoutAUsableTimeKeepsItsStoredTime) {
    struct Erwartet {
        int i;
        const char* endzeit;
        const char* zwischenzeit;
        char status;
    };
    struct Fall {
        const char* name;
        QString anlage;
        const char* daten;
        std::function<void(Uebernahmemeet&)> vorher;
        std::vector<Erwartet> danach;
    };
    auto vonHand = [](Uebernahmemeet& t, int i, char status, const char* endzeit, const char* zwischenzeit) {
        t.b.setResult(t.wkEinzel, t.einzel[size_t(i)], status, QLatin1String(endzeit), 1);
        t.b.changeEntry(t.wkEinzel, t.einzel[size_t(i)],
                        [&](Meldesatz& m) { m.ZZeit[0].set(QLatin1String(zwischenzeit)); });
    };
    const std::vector<Fall> faelle = {
        {"lane 2 without a time", anlage::Dolphin4, "dolphin4",
         [&](Uebernahmemeet& t) { vonHand(t, 1, 'A', " 1:20,00", " 0:40,00"); },
         {{1, " 1:20,00", " 0:40,00", 'A'}, {2, " 1:01,00", " 0:30,00", 'A'}}},
        {"withdrawn lane 1 with a time in the file", anlage::Dolphin4, "dolphin4",
         [&](Uebernahmemeet& t) { vonHand(t, 0, 'Z', " 1:15,00", " 0:35,00"); },
         {{0, " 1:15,00", " 0:35,00", 'Z'}, {2, " 1:01,00", " 0:30,00", 'A'}}},
        {"lane 3 without a time, lane 2 with a final time only", anlage::ZuvHalbautomatik, "halbautomatik",
         [&](Uebernahmemeet& t) { vonHand(t, 1, 'A', " 1:20,00", " 0:40,00"); },
         {{2, " 1:11,11", " 0:33,00", 'A'}, {1, " 1:06,00", " 0:00,00", 'A'}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Uebernahmemeet t;
        ScriptedMessages msgs;
        Abfrage abfrage;
        f.vorher(t);
        t.b.reopen();
        Autozeitoptionen o = t.optionen(t.wkEinzel, f.anlage, daten(f.daten), 1, 1);
        runden(o, 1, 2);
        t.lauf(o, abfrage);
        for (const Erwartet& e : f.danach) {
            SCOPED_TRACE(e.i);
            const Meldesatz m = t.meldung(t.wkEinzel, t.einzel[size_t(e.i)]);
            EXPECT_EQ(m.Endzeit.text(), QLatin1String(e.endzeit));
            EXPECT_EQ(zz(m), QLatin1String(e.zwischenzeit));
            EXPECT_EQ(m.Status, e.status);
        }
        EXPECT_EQ(msgs.shown.back().text, kUebernahmeBeendet);
    }
}

TEST(Rundenleser, Dolphin4EventMissingAndNo) {
    Uebernahmemeet t;
    ScriptedMessages msgs;
    Abfrage abfrage;
    abfrage.antwort = false;
    const auto vorher = abbild(t.b.meetFolder());
    Autozeitoptionen o = t.optionen(t.wkDoppel, anlage::Dolphin4, daten("dolphin4"), 1, 1);
    o.doppelbelegung = 3;
    t.lauf(o, abfrage);
    EXPECT_EQ(abfrage.gezeigt, QStringList{QStringLiteral(" lfd. WK-Nummer 3\t\tin Datei nicht vorhanden")});
    EXPECT_EQ(abbild(t.b.meetFolder()), vorher);
    EXPECT_EQ(msgs.shown.back().text, kUebernahmeAbgebrochen);
}

TEST(Rundenleser, Dolphin4TimeTexts) {
    EXPECT_EQ(*dolphin4Zeit(QStringLiteral("  00:31.45"), QLatin1Char(' ')), QStringLiteral(" 0:31,45"));
    EXPECT_EQ(*dolphin4Zeit(QStringLiteral("   0:31.45"), QLatin1Char('0')), QStringLiteral(" 0:31,45"));
    EXPECT_EQ(*dolphin4Zeit(QStringLiteral("  12:05.10"), QLatin1Char(' ')), QStringLiteral("12:05,10"));
    EXPECT_EQ(*dolphin4Zeit(kKeineZeitDolphin, QLatin1Char(' ')), QString());
    EXPECT_EQ(*dolphin4Zeit(QString(), QLatin1Char('0')), QString());
    EXPECT_FALSE(dolphin4Zeit(QStringLiteral("  ab:cd.ef"), QLatin1Char(' ')));
}

TEST(Rundenleser, SemiAutomaticModule) {
    Uebernahmemeet t;
    ScriptedMessages msgs;
    Abfrage abfrage;
    Autozeitoptionen o = t.optionen(t.wkEinzel, anlage::ZuvHalbautomatik, daten("halbautomatik"), 1, 1);
    runden(o, 1, 2);
    t.lauf(o, abfrage);
    EXPECT_EQ(abfrage.aufrufe, 0);
    EXPECT_EQ(zz(t.meldung(t.wkEinzel, t.einzel[0])), QStringLiteral(" 0:31,45"));
    EXPECT_EQ(t.meldung(t.wkEinzel, t.einzel[0]).Endzeit.text(), QStringLiteral(" 1:05,30"));
    EXPECT_EQ(t.meldung(t.wkEinzel, t.einzel[1]).Endzeit.text(), QStringLiteral(" 1:06,00"));

    Autozeitoptionen s = t.optionen(t.wkStaffel, anlage::ZuvHalbautomatik, daten("halbautomatik"), 1, 1);
    runden(s, 1, 2);
    s.jederZweiteStaffelteilnehmer = true;
    t.lauf(s, abfrage);
    auto zeit = [&](int leg, int i) { return t.staffelsatz(leg).Zeiten[size_t(i - 1)].text(); };
    EXPECT_EQ(zeit(2, 1), QStringLiteral(" 0:30,00"));
    EXPECT_EQ(zeit(2, 2), QStringLiteral(" 1:00,00"));
    EXPECT_EQ(zeit(4, 1), QStringLiteral(" 1:30,00"));
    EXPECT_EQ(t.meldung(t.wkStaffel, t.staffel).Endzeit.text(), QStringLiteral(" 2:00,00"));

    // Double occupancy, b swimmers: lane 3 is position 6; lane 5 of four is reported and never written.
    Autozeitoptionen d = t.optionen(t.wkDoppel, anlage::ZuvHalbautomatik, daten("halbautomatik"), 1, 1);
    runden(d, 0, 1);
    d.doppelbelegung = 2;
    t.lauf(d, abfrage);
    EXPECT_EQ(abfrage.gezeigt, QStringList{QStringLiteral(" Lauf 1\t Bahn 5b\tBahn-Nr. ist zu hoch")});
    EXPECT_EQ(t.meldung(t.wkDoppel, t.doppelB).Endzeit.text(), QStringLiteral(" 0:33,00"));
    EXPECT_EQ(t.meldung(t.wkDoppel, t.doppelA).Endzeit.text(), kLeereZeit);
}

TEST(Rundenleser, DigiE75Heats) {
    Uebernahmemeet t;
    ScriptedMessages msgs;
    Abfrage abfrage;
    EXPECT_EQ(digiDateiname(QStringLiteral("  1"), QStringLiteral("  1")), QStringLiteral("W001L001.TXT"));
    EXPECT_EQ(digiDateiname(QStringLiteral("12"), QStringLiteral("  A")), QStringLiteral("W012L00A.TXT"));
    EXPECT_EQ(*digiZeit(QStringLiteral("00:01:23.45")), QStringLiteral(" 1:23,45"));
    EXPECT_EQ(*digiZeit(QStringLiteral("01:02:03.45")), QStringLiteral("62:03,45"));
    EXPECT_FALSE(digiZeit(QStringLiteral("1:23.45")));
    const Arbeitskopie k{{1, QStringLiteral("Kopf")}, {2, QStringLiteral("0\tX\t1\t1\t00:00:10.00")},
                         {3, QStringLiteral("3\tX\t1\t1\t00:00:10.00")}};
    const std::vector<Digizeile> zeilen = ZerlegeDigiDatei(k, 1, QStringLiteral("W003L001.TXT"));
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0].bahn, 0);  // passed over, never an index of another lane
    EXPECT_EQ(zeilen[1].bahn, 5);

    // Heat 2 has no file: heat 1 is taken, then the run stops.
    Autozeitoptionen o = t.optionen(t.wkEinzel, anlage::DigiE75, daten("digi"), 1, 2);
    runden(o, 1, 2);
    t.lauf(o, abfrage);
    EXPECT_EQ(abfrage.aufrufe, 0);
    const Meldesatz a = t.meldung(t.wkEinzel, t.einzel[0]);
    EXPECT_EQ(zz(a), QStringLiteral(" 0:31,45"));
    EXPECT_EQ(a.Endzeit.text(), QStringLiteral(" 1:23,45"));
    EXPECT_EQ(t.meldung(t.wkEinzel, t.einzel[1]).Endzeit.text(), QStringLiteral("62:03,45"));
    EXPECT_EQ(t.meldung(t.wkEinzel, t.einzel[5]).Endzeit.text(), kLeereZeit);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Datei \"W001L002.TXT\"\n\n( WK 1   Lauf 2 )\n\nwurde nicht gefunden.")));
    EXPECT_EQ(msgs.shown.back().text, kUebernahmeAbgebrochen);
    EXPECT_EQ(protokollSperre(t.meet(), t.wkEinzel), 1);

    // Relay with two times per leg: Lap# 5 is leg 3 time 1, Lap# 8 the final, Lap# 9 too many.
    Autozeitoptionen s = t.optionen(t.wkStaffel, anlage::DigiE75, daten("digi"), 1, 1);
    runden(s, 1, 2);
    t.lauf(s, abfrage);
    EXPECT_EQ(abfrage.gezeigt, QStringList{QStringLiteral(" Lauf   1\tBahn 4\t\" 9. Zeit \"  ist zu viel")});
    EXPECT_EQ(t.staffelsatz(3).Zeiten[0].text(), QStringLiteral(" 5:00,00"));
    EXPECT_EQ(t.staffelsatz(4).Zeiten[1].text(), QStringLiteral(" 8:00,00"));
    EXPECT_EQ(t.meldung(t.wkStaffel, t.staffel).Endzeit.text(), QStringLiteral(" 8:00,00"));
    EXPECT_EQ(msgs.shown.back().text, kUebernahmeBeendet);
    EXPECT_EQ(msgs.shown.back().stufe, 2);
}

TEST(Rundenleser, DigiE75DeclinedHeatIsNotCleared) {
    Uebernahmemeet t;
    ScriptedMessages msgs;
    Abfrage abfrage;
    abfrage.antwort = false;
    const auto vorher = abbild(t.b.meetFolder());
    Autozeitoptionen s = t.optionen(t.wkStaffel, anlage::DigiE75, daten("digi"), 1, 1);
    runden(s, 1, 2);
    t.lauf(s, abfrage);
    EXPECT_EQ(abfrage.aufrufe, 1);
    EXPECT_EQ(abbild(t.b.meetFolder()), vorher);
}

TEST(Rundenleser, ProTimeBlocks) {
    Uebernahmemeet t;
    ScriptedMessages msgs;
    Abfrage abfrage;
    t.lauf(t.optionen(t.wkEinzel, anlage::ProTime, daten("protime"), 1, 1), abfrage);
    EXPECT_EQ(abfrage.aufrufe, 0);
    // One split: row 1 the split, row 2 the final, row 3 not read.
    const Meldesatz a = t.meldung(t.wkEinzel, t.einzel[0]);
    EXPECT_EQ(zz(a), QStringLiteral(" 0:31,45"));
    EXPECT_EQ(a.Endzeit.text(), QStringLiteral(" 1:05,30"));
    EXPECT_EQ(a.Status, 'A');
    EXPECT_EQ(t.meldung(t.wkEinzel, t.einzel[1]).Endzeit.text(), QStringLiteral(" 1:06,00"));
    // No clearing: a lane without a time keeps its times.
    EXPECT_EQ(t.meldung(t.wkEinzel, t.einzel[2]).Endzeit.text(), QStringLiteral(" 1:11,11"));
    EXPECT_EQ(msgs.shown.back().stufe, 3);

    t.lauf(t.optionen(t.wkStaffel, anlage::ProTime, daten("protime"), 1, 1), abfrage);
    EXPECT_EQ(t.staffelsatz(2).Zeiten[0].text(), QStringLiteral(" 3:00,00"));  // row 3
    EXPECT_EQ(t.staffelsatz(4).Zeiten[1].text(), QStringLiteral(" 8:00,00"));  // row 8
    EXPECT_EQ(t.meldung(t.wkStaffel, t.staffel).Endzeit.text(), QStringLiteral(" 8:00,00"));
}

TEST(Rundenleser, ProTimeChosenBlockAsksForTheCode) {
    Uebernahmemeet t;
    ScriptedMessages msgs;
    Abfrage abfrage;
    QStringList gezeigt;
    QString hinweis;
    proTimeDatensatzWahl() = [&](const QStringList& zeilen, const QString& h) {
        gezeigt = zeilen;
        hinweis = h;
        return int(zeilen.size()) - 1;
    };
    Autozeitoptionen o = t.optionen(t.wkEinzel, anlage::ProTime, daten("protime"), 2, 2);
    o.proTimeZeiten = true;
    msgs.answer(mrJa);
    t.lauf(o, abfrage);
    proTimeDatensatzWahl() = nullptr;
    ASSERT_EQ(gezeigt.size(), 3);
    EXPECT_TRUE(gezeigt[2].startsWith(QStringLiteral("  1-  5  01:20.00 "))) << gezeigt[2].toStdString();
    EXPECT_EQ(hinweis, QStringLiteral("für den einzulesenden WK 1 Lauf 2 aus:"));
    EXPECT_TRUE(msgs.shown.front().text.contains(QStringLiteral("Datei-Code:        WK 1   Lauf 5")));
    const Meldesatz f = t.meldung(t.wkEinzel, t.einzel[5]);
    EXPECT_EQ(zz(f), QStringLiteral(" 0:40,00"));
    EXPECT_EQ(f.Endzeit.text(), QStringLiteral(" 1:20,00"));
}

TEST(Rundenleser, AlgeSwimTime) {
    Uebernahmemeet t;
    ScriptedMessages msgs;
    Abfrage abfrage;
    EXPECT_EQ(algeMaske(7, QStringLiteral("12"), QStringLiteral("  3")), QStringLiteral("007-012-03*.*"));
    EXPECT_EQ(algeMaske(1, QStringLiteral("101A"), QStringLiteral("  1")), QStringLiteral("001-101A-01*.*"));
    EXPECT_EQ(*algeZeit(QStringLiteral("63.45")), QStringLiteral(" 1:03,45"));
    EXPECT_EQ(*algeZeit(QStringLiteral("63,45")), QStringLiteral(" 1:03,45"));
    EXPECT_EQ(*algeZeit(QString()), kLeereZeit);
    EXPECT_FALSE(algeZeit(QStringLiteral("1x.45")));

    Autozeitoptionen o = t.optionen(t.wkEinzel, anlage::Alge, daten("alge"), 1, 1);
    runden(o, 1, 2);
    o.veranID = 7;
    t.lauf(o, abfrage);
    EXPECT_EQ(abfrage.aufrufe, 0);
    const Meldesatz a = t.meldung(t.wkEinzel, t.einzel[0]);  // from ...01b.gen, not ...01.gen
    EXPECT_EQ(zz(a), QStringLiteral(" 0:31,20"));
    EXPECT_EQ(a.Endzeit.text(), QStringLiteral(" 1:03,45"));
    EXPECT_EQ(zz(t.meldung(t.wkEinzel, t.einzel[1])), QStringLiteral(" 1:03,45"));
    // A missing final time is no time: the swum status goes with the cleared time.
    const Meldesatz c = t.meldung(t.wkEinzel, t.einzel[2]);
    EXPECT_EQ(zz(c), QStringLiteral(" 0:31,00"));
    EXPECT_EQ(c.Endzeit.text(), kLeereZeit);
    EXPECT_EQ(c.Status, ' ');
    // "1;63.45" has no closed time field.
    EXPECT_EQ(t.meldung(t.wkEinzel, t.einzel[3]).Endzeit.text(), kLeereZeit);
    EXPECT_EQ(msgs.shown.back().text, QStringLiteral("\nDie Übernahme der Endzeiten\n\nfür Lauf 1\n\nist beendet !"));
}

TEST(Rundenleser, Dolphin5RaceFiles) {
    EXPECT_EQ(dolphin5Maske(7, QStringLiteral("  12"), 1), QStringLiteral("007_Event_12_Heat_1_Race_*.xml"));
    EXPECT_EQ(dolphin5Rennen({QStringLiteral("007_Event_12_Heat_1_Race_1_x.xml"),
                              QStringLiteral("007_Event_12_Heat_1_Race_2_x.xml"),
                              QStringLiteral("007_Event_12_Heat_1_Race_3.xml")}),
              QStringLiteral("007_Event_12_Heat_1_Race_2_x.xml"));
    EXPECT_EQ(dolphin5Rennen({QStringLiteral("007_Event_12_Heat_1_Race_3.xml")}), QString());
    EXPECT_EQ(*dolphin5Zeit(QStringLiteral("45.67")), QStringLiteral(" 0:45,67"));
    EXPECT_EQ(*dolphin5Zeit(QStringLiteral("1:02.34")), QStringLiteral(" 1:02,34"));
    EXPECT_EQ(*dolphin5Zeit(QStringLiteral("01:02.34")), QStringLiteral(" 1:02,34"));

    Uebernahmemeet t;
    ScriptedMessages msgs;
    Abfrage abfrage;
    Autozeitoptionen o = t.optionen(t.wkEinzel, anlage::Dolphin5, daten("dolphin5"), 1, 2);
    runden(o, 1, 2);
    o.veranID = 7;
    t.lauf(o, abfrage);
    EXPECT_EQ(abfrage.gezeigt, QStringList{QStringLiteral(" Lauf 1\t Bahn 11\tBahn-Nr. ist zu hoch")});
    const Meldesatz a = t.meldung(t.wkEinzel, t.einzel[0]);
    EXPECT_EQ(zz(a), QStringLiteral(" 0:31,45"));
    EXPECT_EQ(a.Endzeit.text(), QStringLiteral(" 1:05,30"));
    EXPECT_EQ(zz(t.meldung(t.wkEinzel, t.einzel[1])), QStringLiteral(" 0:45,67"));
    // Heat 2 has no race file: said, and the run goes on to its end.
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Für den WK 1, Lauf 2\n\nwurde keine Datei gefunden.")));
    EXPECT_EQ(msgs.shown.back().text, kUebernahmeBeendet);
}

// A malformed or truncated file of every reader: a message naming file and line,
// and the meet folder stays byte for byte as it was.
TEST(Rundenleser, MalformedFilesChangeNothing) {
    struct Fall {
        QString anlage, name;
        QByteArray inhalt;
        int zeile;
    };
    const QByteArray digiKopf =
        "Lane \tName                  \tBib  \tLap#  \tLap Time   \tPlace \tWave#\r\n1    \tX\t1\t1     \t00:00:31.45\r\n";
    const std::vector<Fall> faelle = {
        {anlage::Dolphin4, QStringLiteral("Times.TXT"), "Event: 1\r\nHeat: 1\r\n1\r\nSplit # x  00:31.45\r\n", 4},
        {anlage::Dolphin4, QStringLiteral("Times.TXT"), "Event: 1\r\nHeat: 1\r\n1\r\nSplit # 1  00:3", 4},
        {anlage::ZuvHalbautomatik, QStringLiteral("Times.TXT"), "      1      x    1  0:31,45\r\n", 1},
        {anlage::ZuvHalbautomatik, QStringLiteral("Times.TXT"), "      1      1    1  0:3x,45\r\n", 1},
        {anlage::DigiE75, QStringLiteral("W001L001.TXT"), digiKopf + "2    \tX\t1\r\n", 3},
        {anlage::DigiE75, QStringLiteral("W001L001.TXT"), digiKopf + "2    \tX\t1\t1     \t00:00:3\r\n", 3},
        // Times the meet cannot hold: never cut or stored with 75 seconds.
        {anlage::DigiE75, QStringLiteral("W001L001.TXT"), digiKopf + "2    \tX\t1\t1     \t00:01:75.00\r\n", 3},
        // Over 99:59,99: not "no time" with the lane ended and the run "beendet".
        {anlage::DigiE75, QStringLiteral("W001L001.TXT"), digiKopf + "2    \tX\t1\t1     \t01:42:03.45\r\n", 3},
        {anlage::Dolphin5, QStringLiteral("007_Event_1_Heat_1_Race_1_x.xml"),
         "<Race>\n<EventNumber>1</EventNumber>\n<HeatNumber>1</HeatNumber>\n<LaneNumber>1</LaneNumber>\n"
         "<Split><TimerA>6005.30</TimerA></Split></Race>",
         5},
        {anlage::ProTime, QStringLiteral("ProTime.$RT"),
         "Event   1 Heat   1  Finish\r\nLane1     Starter\r\n99:99.99 \r\n", 3},
        {anlage::Alge, QStringLiteral("007-001-01.gen"), "Kopf\r\n1;31.20;6012.34;\r\n", 2},
        // Numbers out of range are refused where they are read.
        {anlage::ZuvHalbautomatik, QStringLiteral("Times.TXT"), "      1 -99999    1  0:31,45\r\n", 1},
        {anlage::DigiE75, QStringLiteral("W001L001.TXT"), digiKopf + "32768\tX\t1\t1     \t00:00:31.45\r\n", 3},
        {anlage::Alge, QStringLiteral("007-001-01.gen"), "Kopf\r\n32768;31.20;\r\n", 2},
        {anlage::Dolphin5, QStringLiteral("007_Event_1_Heat_1_Race_1_x.xml"),
         "<Race>\n<EventNumber>1</EventNumber>\n<HeatNumber>-99999</HeatNumber>\n</Race>", 3},
        // Elements nested in a value: refused without descending (400,000 deep crashed).
        {anlage::Dolphin5, QStringLiteral("007_Event_1_Heat_1_Race_1_x.xml"),
         "<Race>\n<EventNumber>" + QByteArray("<x>").repeated(400000) + "1" + QByteArray("</x>").repeated(400000) +
             "</EventNumber>\n</Race>",
         2},
        {anlage::ProTime, QStringLiteral("ProTime.$RT"), "Event   x Heat   1  Finish\r\n", 1},
        {anlage::ProTime, QStringLiteral("ProTime.$RT"), "Event   1 Heat   1  Finish\r\n", 1},
        {anlage::ProTime, QStringLiteral("ProTime.$RT"),
         "Event   1 Heat   1  Finish\r\nLane1     Starter\r\n00:xx.45 \r\n", 3},
        {anlage::Alge, QStringLiteral("007-001-01.gen"), "Kopf\r\n1;31.20;6x.45;\r\n", 2},
        {anlage::Alge, QStringLiteral("007-001-01.gen"), "Kopf\r\nx;31.20;\r\n", 2},
        {anlage::Dolphin5, QStringLiteral("007_Event_1_Heat_1_Race_1_x.xml"),
         "<Race>\n<EventNumber>1</EventNumber>\n<HeatNumber>1</HeatNumber>\n<LaneNumber>1</LaneNumber>\n<Split>", 5},
        {anlage::Dolphin5, QStringLiteral("007_Event_1_Heat_1_Race_1_x.xml"),
         "<Race>\n<EventNumber>1</EventNumber>\n<HeatNumber>eins</HeatNumber>\n</Race>", 3},
        {anlage::Dolphin5, QStringLiteral("007_Event_1_Heat_1_Race_1_x.xml"),
         "<Race>\n<EventNumber>1</EventNumber>\n<HeatNumber>1</HeatNumber>\n<LaneNumber>1</LaneNumber>\n"
         "<Split><TimerA>1:2:3</TimerA></Split></Race>",
         5},
    };
    // One meet for all cases: each compares against its own picture before.
    Uebernahmemeet t;
    for (const Fall& f : faelle) {
        ScriptedMessages msgs;
        Abfrage abfrage;
        QTemporaryDir ordner;
        QFile d(ordner.filePath(f.name));
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(f.inhalt);
        d.close();
        const auto vorher = abbild(t.b.meetFolder());
        Autozeitoptionen o = t.optionen(t.wkEinzel, f.anlage, ordner.path(), 1, 1);
        runden(o, 1, 2);
        o.veranID = 7;
        t.lauf(o, abfrage);
        const QString fall = f.anlage + QLatin1Char(' ') + QString::fromLatin1(f.inhalt);
        EXPECT_EQ(abbild(t.b.meetFolder()), vorher) << fall.toStdString();
        EXPECT_EQ(abfrage.aufrufe, 0) << fall.toStdString();
        ASSERT_FALSE(msgs.shown.empty()) << fall.toStdString();
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("ist in Zeile ") + QString::number(f.zeile) +
                                     QStringLiteral(" fehlerhaft")))
            << fall.toStdString() << " " << msgs.shown.front().text.toStdString();
        // The path as it is on disk, not lower-cased.
        EXPECT_TRUE(msgs.anyContains(f.name)) << fall.toStdString();
    }
}

// Shared mends: a relay without a leg time assignment is refused, one without
// member records changes no other entry's members.
TEST(Rundenleser, RelayGuards) {
    Uebernahmemeet t;
    ScriptedMessages msgs;
    Abfrage abfrage;
    const auto vorher = abbild(t.b.meetFolder());
    for (const QString& a : {anlage::Dolphin4, anlage::ZuvHalbautomatik, anlage::DigiE75, anlage::Alge}) {
        const QString quelle = a == anlage::Dolphin4 ? daten("dolphin4")
                               : a == anlage::DigiE75 ? daten("digi")
                               : a == anlage::Alge    ? daten("alge")
                                                      : daten("halbautomatik");
        Autozeitoptionen o = t.optionen(t.wkStaffel, a, quelle, 1, 1);
        runden(o, 1, 0);
        t.lauf(o, abfrage);
        EXPECT_EQ(abbild(t.b.meetFolder()), vorher) << a.toStdString();
    }
    t.b.changeEntry(t.wkStaffel, t.staffel, [](Meldesatz& m) { m.StaffelAbNr = 0; });
    const QByteArray staffel = abbild(t.b.meetFolder()).at(QStringLiteral("Staffel.002"));
    Autozeitoptionen o = t.optionen(t.wkStaffel, anlage::Dolphin4, daten("dolphin4"), 1, 1);
    runden(o, 1, 2);
    t.lauf(o, abfrage);
    EXPECT_EQ(abbild(t.b.meetFolder()).at(QStringLiteral("Staffel.002")), staffel);
}

// Backup watch: fourth-last against second-last time, 21 hundredths warn, 20 do
// not; relay groups of S times per member with a short line.
TEST(Rundenleser, AlgeBackupAndRelayGroups) {
    Uebernahmemeet t;
    ScriptedMessages msgs;
    Abfrage abfrage;
    QTemporaryDir ordner;
    auto datei = [&](const char* name, const QByteArray& inhalt) {
        QFile f(ordner.filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    };
    datei("001-001-01.gen", "Kopf\r\n1;31.00;50.00;31.21;66.00;\r\n2;31.00;50.00;31.20;66.00;\r\n");
    Autozeitoptionen o = t.optionen(t.wkEinzel, anlage::Superior, ordner.path(), 1, 1);
    runden(o, 1, 4);
    t.lauf(o, abfrage);
    int warnungen = 0;
    for (const auto& m : msgs.shown)
        if (m.text.startsWith(QStringLiteral("Große Abweichung einer Backup-Zeit !"))) ++warnungen;
    EXPECT_EQ(warnungen, 1);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Lauf 1        Bahn 1")));
    EXPECT_EQ(t.meldung(t.wkEinzel, t.einzel[1]).Endzeit.text(), QStringLiteral(" 1:06,00"));

    msgs.shown.clear();
    datei("001-002-01.gen", "Kopf\r\n0;\r\n0;\r\n0;\r\n4;30.00;60.00;90.00;120.00;150.00;\r\n");
    Autozeitoptionen s = t.optionen(t.wkStaffel, anlage::Alge, ordner.path(), 1, 1);
    runden(s, 1, 2);
    s.backupAbgleich = false;
    t.lauf(s, abfrage);
    int zuWenig = 0;
    for (const auto& m : msgs.shown)
        if (m.text == QStringLiteral("Es sind nicht genügend Zeiten vorhanden.")) ++zuWenig;
    EXPECT_EQ(zuWenig, 2);
    EXPECT_EQ(t.staffelsatz(2).Zeiten[1].text(), QStringLiteral(" 2:00,00"));
    EXPECT_EQ(t.staffelsatz(3).Zeiten[0].text(), QStringLiteral(" 2:30,00"));
    EXPECT_EQ(t.meldung(t.wkStaffel, t.staffel).Endzeit.text(), kLeereZeit);
}

// A relay whose legs reach beyond Staffel.NNN (legs 3 and 4 cut off): every lap
// device's takeover ends with the file error naming the file instead of dropping
// those legs' times and reporting the takeover done; a relay without member records
// is listed and gets nothing (see Uebernahme.RelayWithoutLegDistanceOrMembers).
TEST(Rundenleser, LegsBeyondTheRelayFileAreTheFileError) {
    struct Fall {
        QString anlage;
        const char* datei;
        bool jederZweite;
    };
    const Fall faelle[] = {
        {anlage::Dolphin4, "dolphin4", true},
        {anlage::ZuvHalbautomatik, "halbautomatik", true},
        {anlage::DigiE75, "digi", false},
        {anlage::ProTime, "protime", false},
        {anlage::Omega, "staffel.txt", false},
    };
    for (const Fall& f : faelle) {
        Uebernahmemeet t;
        ScriptedMessages msgs;
        Abfrage abfrage;
        const qint64 n = t.meet().eventFile<Staffelsatz>(wkdateien::Staffel, t.wkStaffel).count();
        t.b.changeEntry(t.wkStaffel, t.staffel, [n](Meldesatz& m) { m.StaffelAbNr = uint16_t(n - 2); });
        Autozeitoptionen s = t.optionen(t.wkStaffel, f.anlage, daten(f.datei), 1, 1);
        if (f.anlage != anlage::Omega && f.anlage != anlage::ProTime) runden(s, 1, 2);
        s.jederZweiteStaffelteilnehmer = f.jederZweite;
        try {
            t.lauf(s, abfrage);
            ADD_FAILURE() << f.anlage.toStdString() << ": no file error";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(QStringLiteral("Staffel.002"))) << f.anlage.toStdString() << ": " << e.path().toStdString();
        }
        EXPECT_FALSE(msgs.anyContains(kUebernahmeBeendet)) << f.anlage.toStdString();
    }
}

// A relay without member records (as imports and the heat overview leave a team)
// gets the file's final time and status from every lap device and the distance
// reader, a stale time included; no leg record changes.
TEST(Rundenleser, RelayWithoutMembersKeepsItsFinalTime) {
    struct Fall {
        QString anlage;
        const char* datei;
        bool jederZweite;
        const char* endzeit;
    };
    const Fall faelle[] = {
        {anlage::Dolphin4, "dolphin4", true, " 2:00,00"},
        {anlage::ZuvHalbautomatik, "halbautomatik", true, " 2:00,00"},
        {anlage::DigiE75, "digi", false, " 8:00,00"},
        {anlage::ProTime, "protime", false, " 8:00,00"},
        {anlage::Omega, "staffel.txt", false, " 4:05,00"},
    };
    for (const Fall& f : faelle) {
        Uebernahmemeet t;
        ScriptedMessages msgs;
        Abfrage abfrage;
        t.b.changeEntry(t.wkStaffel, t.staffel, [](Meldesatz& m) {
            m.StaffelAbNr = 0;
            m.Endzeit.set(QStringLiteral(" 5:55,55"));
            m.Status = 'A';
        });
        const QByteArray staffel = abbild(t.b.meetFolder()).at(QStringLiteral("Staffel.002"));
        Autozeitoptionen s = t.optionen(t.wkStaffel, f.anlage, daten(f.datei), 1, 1);
        if (f.anlage != anlage::Omega && f.anlage != anlage::ProTime) runden(s, 1, 2);
        s.jederZweiteStaffelteilnehmer = f.jederZweite;
        t.lauf(s, abfrage);
        const Meldesatz m = t.meldung(t.wkStaffel, t.staffel);
        EXPECT_EQ(m.Endzeit.text(), QLatin1String(f.endzeit)) << f.anlage.toStdString();
        EXPECT_EQ(m.Status, 'A') << f.anlage.toStdString();
        EXPECT_EQ(abbild(t.b.meetFolder()).at(QStringLiteral("Staffel.002")), staffel) << f.anlage.toStdString();
        EXPECT_EQ(msgs.shown.back().text, kUebernahmeBeendet) << f.anlage.toStdString();
    }
}

// Another station saves something into an entry between the reader's read and its
// write: a field the reader leaves alone stays; where both changed the same field
// (a disqualification against the final time's status, a corrected final time) the
// reader writes nothing and says so.
TEST(Rundenleser, WritesOnlyOverTheEntryAsRead) {
    struct Fall {
        const char* name;
        int zeitNr;  // 1: the split, 2: the final time
        std::function<void(Meldesatz&)> andererPlatz;
        bool abgewiesen;
    };
    const std::vector<Fall> faelle = {
        {"proof and fee beside a split", 1,
         [](Meldesatz& x) {
             x.Wertung[0].Nachweis = 1u;
             x.keinMeldegeld = true;
         },
         false},
        {"proof beside the final time", 2, [](Meldesatz& x) { x.Wertung[0].Nachweis = 1u; }, false},
        {"disqualified meanwhile", 2, [](Meldesatz& x) { x.Status = 'D'; }, true},
        {"final time corrected meanwhile", 2, [](Meldesatz& x) { x.Endzeit.set(QStringLiteral(" 1:02,22")); }, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Uebernahmemeet t;
        ScriptedMessages msgs;
        Autozeitoptionen o = t.optionen(t.wkEinzel, anlage::Dolphin4, daten("dolphin4"), 1, 1);
        runden(o, 1, 2);
        const int e = t.einzel[0];
        const auto datei = t.meet().eventFile<Meldesatz>(wkdateien::Meldung, t.wkEinzel);
        Meldesatz erwartet = datei.read(e);
        Zielwettkampf z(t.meet(), o);
        z.nachDemLesen = [&](int n) {
            if (n != e) return;
            Meldesatz x = datei.read(n);
            f.andererPlatz(x);
            datei.write(n, x);
            erwartet = x;
        };
        z.SchreibeEinzelZeit(1, 1, f.zeitNr, QStringLiteral(" 1:05,30"));
        const Meldesatz jetzt = datei.read(e);
        if (f.abgewiesen) {
            EXPECT_EQ(recordBytes(jetzt), recordBytes(erwartet));
            EXPECT_TRUE(msgs.anyContains(test::kopfSatzInzwischenGeaendert()));
            continue;
        }
        if (f.zeitNr == 1) {
            EXPECT_EQ(zz(jetzt), QStringLiteral(" 1:05,30"));
        } else {
            EXPECT_EQ(jetzt.Endzeit.text(), QStringLiteral(" 1:05,30"));
            EXPECT_EQ(jetzt.Status, 'A');
        }
        EXPECT_EQ(int(jetzt.Wertung[0].Nachweis), 1);
        EXPECT_EQ(bool(jetzt.keinMeldegeld), bool(erwartet.keinMeldegeld));
        EXPECT_TRUE(msgs.shown.empty());
    }
}

// Another station writes into a relay between the reader's read of the entry with its
// legs and its write: a leg's swimmer it changed stays beside the time; where it set
// the same time or a status against the final time, neither the entry nor the leg is
// written (no leg time without its final time), and the user is told once.
TEST(Rundenleser, RelayTimesGoOnlyOverTheLegsAsRead) {
    struct Fall {
        const char* name;
        int leg, zeitNr;  // zeitNr 2: the leg's final time (with the entry's for leg 4)
        std::function<void(Meldesatz&, Staffelsatz&)> andererPlatz;
        bool abgewiesen;
    };
    const QString zeit = QStringLiteral(" 4:05,30");
    const std::vector<Fall> faelle = {
        {"swimmer of the leg changed", 4, 2, [](Meldesatz&, Staffelsatz& s) { s.Name = 1; }, false},
        {"swimmer of leg 2 changed beside its split", 2, 1, [](Meldesatz&, Staffelsatz& s) { s.Name = 1; }, false},
        {"the leg's time set meanwhile", 4, 2,
         [](Meldesatz&, Staffelsatz& s) { s.Zeiten[1].set(QStringLiteral(" 4:09,99")); }, true},
        {"disqualified meanwhile", 4, 2, [](Meldesatz& m, Staffelsatz&) { m.Status = 'D'; }, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Uebernahmemeet t;
        ScriptedMessages msgs;
        Autozeitoptionen o = t.optionen(t.wkStaffel, anlage::Dolphin4, daten("dolphin4"), 1, 1);
        runden(o, 1, 2);
        const auto meldungen = t.meet().eventFile<Meldesatz>(wkdateien::Meldung, t.wkStaffel);
        const auto staffel = t.meet().eventFile<Staffelsatz>(wkdateien::Staffel, t.wkStaffel);
        const qint64 nr = t.b.relayMember(t.wkStaffel, t.staffel, f.leg);
        Meldesatz erwartetM;
        Staffelsatz erwartetS;
        Zielwettkampf z(t.meet(), o);
        z.nachDemLesen = [&](int n) {
            if (n == t.staffel) std::tie(erwartetM, erwartetS) = t.schreibeStaffelAndersWo(nr, f.andererPlatz);
        };
        z.SchreibeStaffelZeit(1, 4, f.leg, f.zeitNr, zeit);
        const Meldesatz m = meldungen.read(t.staffel);
        const Staffelsatz s = staffel.read(nr);
        if (f.abgewiesen) {
            EXPECT_EQ(recordBytes(m), recordBytes(erwartetM));
            EXPECT_EQ(recordBytes(s), recordBytes(erwartetS));
            EXPECT_TRUE(msgs.anyContains(test::kopfSatzInzwischenGeaendert()));
            continue;
        }
        EXPECT_EQ(s.Zeiten[size_t(f.zeitNr - 1)].text(), zeit);
        EXPECT_EQ(int(s.Name), 1);
        EXPECT_EQ(m.Endzeit.text(), f.leg == 4 ? zeit : erwartetM.Endzeit.text());
        EXPECT_TRUE(msgs.shown.empty());
    }
}
