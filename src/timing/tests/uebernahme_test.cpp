// Takeovers of small hand-written OMEGA and Dovrak files into a built meet.
#include "uebernahmemeet.h"
#include "fremdaenderungen.h"

#include "timing/bahnzeiten.h"
#include "timing/readers/omegadatei.h"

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

} // namespace

TEST(Uebernahme, OmegaFileIntoEightLanes) {
    Uebernahmemeet t;
    ScriptedMessages msgs;
    Abfrage abfrage;
    setzeProtokollSperre(t.meet(), t.wkEinzel, 0);
    Autozeitoptionen o = t.optionen(t.wkEinzel, anlage::Omega, daten("lstrslt.txt"), 1, 2);
    t.lauf(o, abfrage);

    EXPECT_EQ(abfrage.gezeigt, QStringList{QStringLiteral(" Lauf 1\tBahn 5\tAbmeldung")});
    const Meldesatz a = t.meldung(t.wkEinzel, t.einzel[0]);
    EXPECT_EQ(a.ZZeit[0].text(), QStringLiteral(" 0:31,25"));
    EXPECT_EQ(a.Endzeit.text(), QStringLiteral(" 1:05,30"));
    EXPECT_EQ(a.Status, 'A');
    EXPECT_EQ(t.meldung(t.wkEinzel, t.einzel[1]).ZZeit[0].text(), QStringLiteral(" 0:32,01"));  // backup result
    // A lane the file does not mention keeps its times (typed in by hand).
    const Meldesatz c = t.meldung(t.wkEinzel, t.einzel[2]);
    EXPECT_EQ(c.Endzeit.text(), QStringLiteral(" 1:11,11"));
    EXPECT_EQ(c.ZZeit[0].text(), QStringLiteral(" 0:33,00"));
    EXPECT_EQ(int(c.ZE), 2);
    EXPECT_EQ(c.Status, 'A');
    // 'D' with a final time from the file becomes 'A'; a withdrawal keeps its status.
    EXPECT_EQ(t.meldung(t.wkEinzel, t.einzel[3]).Status, 'A');
    EXPECT_EQ(t.meldung(t.wkEinzel, t.einzel[4]).Status, 'Z');
    EXPECT_EQ(t.meldung(t.wkEinzel, t.einzel[5]).Endzeit.text(), QStringLiteral(" 1:02,34"));
    EXPECT_EQ(protokollSperre(t.meet(), t.wkEinzel), 1);

    // Backup deviation 22 in heat 2 lane 1 (20 hundredths at lane 1 give none).
    ASSERT_TRUE(msgs.anyContains(QStringLiteral("Große Abweichung einer Backup-Zeit !")));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Lauf 2        Bahn 1\nZeit bei 100 m")));
    EXPECT_EQ(msgs.shown.back().text, kUebernahmeBeendet);
    EXPECT_EQ(msgs.shown.back().stufe, 2);
    EXPECT_EQ(t.gedaechtnis.LabelZeitmessanlage, daten("lstrslt.txt"));
    // No lock left behind.
    EXPECT_TRUE(QDir(t.meet().path(QStringLiteral("TEMP"))).entryList({QStringLiteral("*.STF")}, QDir::Files).isEmpty());
}

TEST(Uebernahme, NoAtTheErrorListWritesNothing) {
    Uebernahmemeet t;
    ScriptedMessages msgs;
    Abfrage abfrage;
    abfrage.antwort = false;
    const auto vorher = abbild(t.b.meetFolder());
    t.lauf(t.optionen(t.wkEinzel, anlage::Omega, daten("lstrslt.txt"), 1, 2), abfrage);
    EXPECT_EQ(abbild(t.b.meetFolder()), vorher);
    EXPECT_EQ(msgs.shown.back().text, kUebernahmeAbgebrochen);
}

TEST(Uebernahme, MalformedFilesLeaveTheMeetAlone) {
    for (const char* name : {"kaputt.txt", "abgeschnitten.txt", "nurkopf.txt"}) {
        Uebernahmemeet t;
        ScriptedMessages msgs;
        Abfrage abfrage;
        const auto vorher = abbild(t.b.meetFolder());
        t.lauf(t.optionen(t.wkEinzel, anlage::Omega, daten(name), 1, 2), abfrage);
        EXPECT_EQ(abbild(t.b.meetFolder()), vorher) << name;
        EXPECT_EQ(abfrage.aufrufe, 0) << name;
        ASSERT_GE(msgs.shown.size(), 2u) << name;
        EXPECT_EQ(msgs.shown.back().text, kUebernahmeAbgebrochen) << name;
        if (QByteArray(name) != "nurkopf.txt") {
            EXPECT_TRUE(msgs.shown.front().text.contains(QStringLiteral("Zeile 3"))) << name;
        }
    }
}

TEST(Uebernahme, RelayLegsGoToTheirMembers) {
    Uebernahmemeet t;
    ScriptedMessages msgs;
    Abfrage abfrage;
    t.lauf(t.optionen(t.wkStaffel, anlage::Omega, daten("staffel.txt"), 1, 1), abfrage);
    EXPECT_EQ(abfrage.aufrufe, 0);
    auto zeit = [&](int leg, int i) { return t.staffelsatz(leg).Zeiten[size_t(i - 1)].text(); };
    EXPECT_EQ(zeit(1, 1), QStringLiteral(" 0:30,00"));
    EXPECT_EQ(zeit(1, 2), QStringLiteral(" 1:01,00"));
    EXPECT_EQ(zeit(2, 2), QStringLiteral(" 2:02,00"));  // 200 m: leg 2
    EXPECT_EQ(zeit(3, 1), QStringLiteral(" 2:32,00"));  // 250 m: leg 3 at 50
    EXPECT_EQ(zeit(4, 2), QStringLiteral(" 4:05,00"));
    EXPECT_EQ(t.staffelsatz(3).SatzNr, t.b.relayMember(t.wkStaffel, t.staffel, 3));
    const Meldesatz m = t.meldung(t.wkStaffel, t.staffel);
    EXPECT_EQ(m.Endzeit.text(), QStringLiteral(" 4:05,00"));
    EXPECT_EQ(m.Status, 'A');
    EXPECT_EQ(m.ZZeit[0].text(), QStringLiteral(" 0:00,00"));
}

TEST(Uebernahme, RelayWithoutLegDistanceOrMembers) {
    Uebernahmemeet t;
    ScriptedMessages msgs;
    Abfrage abfrage;
    Autozeitoptionen o = t.optionen(t.wkStaffel, anlage::Omega, daten("staffel.txt"), 1, 1);
    o.Strecke[31] = 0;
    const auto vorher = abbild(t.b.meetFolder());
    t.lauf(o, abfrage);
    EXPECT_EQ(abbild(t.b.meetFolder()), vorher);
    EXPECT_EQ(msgs.shown.back().text, kUebernahmeAbgebrochen);

    // A relay entry without member records: listed, and no other entry's members change.
    t.b.changeEntry(t.wkStaffel, t.staffel, [](Meldesatz& m) { m.StaffelAbNr = 0; });
    const QByteArray staffelVorher = vorher.at(QStringLiteral("Staffel.002"));
    t.lauf(t.optionen(t.wkStaffel, anlage::Omega, daten("staffel.txt"), 1, 1), abfrage);
    EXPECT_TRUE(abfrage.gezeigt.contains(QStringLiteral(" Lauf 1\tBahn 4\tStaffelteilnehmer fehlen")));
    EXPECT_EQ(abbild(t.b.meetFolder()).at(QStringLiteral("Staffel.002")), staffelVorher);
}

TEST(Uebernahme, DovrakModuleOnlyTheASwimmers) {
    Uebernahmemeet t;
    ScriptedMessages msgs;
    Abfrage abfrage;
    QDir().mkpath(t.meet().path(QStringLiteral("IMPORT")));
    const QString datei = t.meet().path(QStringLiteral("IMPORT/WK003.txt"));
    QFile::copy(daten("WK003.txt"), datei);
    t.gedaechtnis.Importordner = t.meet().path(QStringLiteral("IMPORT/"));
    Autozeitoptionen o = t.optionen(t.wkDoppel, anlage::ZuvDovrak, datei, 1, 1);
    o.doppelbelegung = 1;
    t.lauf(o, abfrage);
    EXPECT_EQ(t.meldung(t.wkDoppel, t.doppelA).Endzeit.text(), QStringLiteral(" 0:28,45"));
    // The b swimmer of the same pool lane is neither cleared nor written.
    EXPECT_EQ(t.meldung(t.wkDoppel, t.doppelB).Endzeit.text(), QStringLiteral(" 0:33,33"));
    EXPECT_EQ(t.gedaechtnis.LabelZeitmessanlage, t.meet().path(QStringLiteral("IMPORT/")));
}

TEST(Uebernahme, PreCheckRules) {
    Uebernahmemeet t;
    ScriptedMessages msgs;
    Abfrage abfrage;
    abfrage.antwort = false;
    const char* kopf = "EVENT;ROUND;HEAT;LAP;LANE;IDSTATUS;RANK;TIME;RESULT;MOD;BTIME;BRESULT;BMOD;DTIME;DRESULT;DMOD";
    auto zeile = [](const char* heat, const char* lap, const char* lane) {
        return QStringLiteral("1;0;%1;%2;%3;0;1;0;\"1:00.00\";\"\";0;\"\";\"\";0;\"\";\"\";")
            .arg(QLatin1String(heat), QLatin1String(lap), QLatin1String(lane));
    };
    Arbeitskopie k{{1, QString::fromLatin1(kopf)}};
    for (const QString& z : {zeile("5", "100", "1"), zeile("5", "50", "2"), zeile("-1", "100", "1"),
                             zeile("0", "100", "0"), zeile("0", "100", "9"), zeile("0", "150", "1"),
                             zeile("0", "100", "6"), zeile("0", "100", "5"), zeile("0", "100", "6")})
        k.push_back({int(k.size()) + 1, z});
    Autozeitoptionen o = t.optionen(t.wkEinzel, anlage::Omega, QString(), 1, 2);
    Autozeitgedaechtnis g;
    Wahl wahl;
    Autozeitlauf lauf{t.meet(), o, g, abfrage, wahl};
    UebernimmOmegaZeiten(lauf, k);
    EXPECT_EQ(abfrage.gezeigt, (QStringList{
                                   QStringLiteral(" Lauf 6\t\tLauf-Nr. ist zu hoch"),
                                   QStringLiteral(" Lauf 0\t\tLauf-Nr. ist zu niedrig"),
                                   QStringLiteral(" Lauf 1\tBahn 9\tBahn-Nr. ist zu hoch"),
                                   QStringLiteral(" Lauf 1\tBahn 1\tStreckenlänge  \" 150 m \"  ist zu hoch"),
                                   QStringLiteral(" Lauf 1\tBahn 6\tBahn ist leer"),
                                   QStringLiteral(" Lauf 1\tBahn 5\tAbmeldung"),
                               }));
}

TEST(Uebernahme, LanesFromZero) {
    Uebernahmemeet t;
    ScriptedMessages msgs;
    Abfrage abfrage;
    auto titel = t.meet().titelDatei();
    VeranstaltungTitSatz v = titel.read(0);
    v.BahnenAbNull = true;
    titel.write(0, v);
    const char* kopf = "EVENT;ROUND;HEAT;LAP;LANE;IDSTATUS;RANK;TIME;RESULT;MOD;BTIME;BRESULT;BMOD;DTIME;DRESULT;DMOD";
    Arbeitskopie k{{1, QString::fromLatin1(kopf)},
                   {2, QStringLiteral("1;0;0;100;0;0;1;0;\"1:00.00\";")},
                   {3, QStringLiteral("1;0;0;100;8;0;1;0;\"1:00.00\";")},
                   {4, QStringLiteral("1;0;0;100;7;0;1;0;\"1:00.00\";")}};
    Autozeitoptionen o = t.optionen(t.wkEinzel, anlage::Omega, QString(), 1, 1);
    Autozeitgedaechtnis g;
    Wahl wahl;
    Autozeitlauf lauf{t.meet(), o, g, abfrage, wahl};
    UebernimmOmegaZeiten(lauf, k);
    EXPECT_EQ(abfrage.gezeigt, (QStringList{QStringLiteral(" Lauf 1\tBahn 8\tBahn-Nr. ist zu hoch"),
                                            QStringLiteral(" Lauf 1\tBahn 7\tBahn ist leer")}));
    EXPECT_EQ(t.meldung(t.wkEinzel, t.einzel[0]).Endzeit.text(), QStringLiteral(" 1:00,00"));  // shown lane 0
}

TEST(Uebernahme, HeatsOpenElsewhereAreLeftAlone) {
    Uebernahmemeet t;
    ScriptedMessages msgs;
    Abfrage abfrage;
    const QString temp = t.meet().path(QStringLiteral("TEMP/"));
    // Heat 2 is open at another workstation; heat 1 in the calling overview.
    for (const char* n : {"w001l002.stf", "W001L001.STF"}) {
        QFile f(temp + QLatin1String(n));
        f.open(QIODevice::WriteOnly);
    }
    t.b.setResult(t.wkEinzel, t.einzel[5], 'A', QStringLiteral(" 1:09,99"));
    Autozeitoptionen o = t.optionen(t.wkEinzel, anlage::Omega, daten("lstrslt.txt"), 1, 2);
    o.eigeneSperre = QStringLiteral("W001L001");
    t.lauf(o, abfrage);
    EXPECT_TRUE(abfrage.gezeigt.contains(QStringLiteral(" Lauf 2\t\tLauf wird an einem anderen Arbeitsplatz bearbeitet")));
    EXPECT_EQ(t.meldung(t.wkEinzel, t.einzel[0]).Endzeit.text(), QStringLiteral(" 1:05,30"));
    const Meldesatz e = t.meldung(t.wkEinzel, t.einzel[5]);
    EXPECT_EQ(e.Endzeit.text(), QStringLiteral(" 1:09,99"));
    EXPECT_EQ(e.Status, 'A');
    EXPECT_EQ(QDir(temp).entryList({QStringLiteral("*.STF")}, QDir::Files).size(), 2);

    // A lane-by-lane lock of another workstation holds every heat.
    Uebernahmemeet u;
    QFile f(u.meet().path(QStringLiteral("TEMP/W001B003.STF")));
    f.open(QIODevice::WriteOnly);
    f.close();
    Abfrage nein;
    nein.antwort = false;
    u.lauf(u.optionen(u.wkEinzel, anlage::Omega, daten("lstrslt.txt"), 1, 2), nein);
    EXPECT_TRUE(nein.gezeigt.contains(QStringLiteral(" Lauf 1\t\tLauf wird an einem anderen Arbeitsplatz bearbeitet")));
}

// Another station saves into an entry between the takeover's read and its write: a
// field the takeover leaves alone stays; where both changed the same field the
// takeover writes nothing there and says so.
TEST(Uebernahme, LaneTimesWriteOnlyOverTheEntryAsRead) {
    const std::vector<Fremdaenderung> faelle = {
        {"proof and fee waiver", nachweisUndMeldegeldfrei, false},
        {"disqualified meanwhile", disqualifiziert, true},
        {"final time corrected meanwhile", endzeitKorrigiert, true},
    };
    const Arbeitskopie k{
        {1, QStringLiteral("EVENT;ROUND;HEAT;LAP;LANE;IDSTATUS;RANK;TIME;RESULT;MOD;BTIME;BRESULT;BMOD;DTIME;DRESULT;DMOD")},
        {2, QStringLiteral("1;0;0;100;1;0;1;0;\"1:05.30\";")}};
    for (const Fremdaenderung& f : faelle) {
        SCOPED_TRACE(f.name);
        Uebernahmemeet t;
        ScriptedMessages msgs;
        const int e = t.einzel[0];
        const auto datei = t.meet().eventFile<Meldesatz>(wkdateien::Meldung, t.wkEinzel);
        Meldesatz erwartet = datei.read(e);
        Autozeitoptionen o = t.optionen(t.wkEinzel, anlage::Omega, QString(), 1, 1);
        const Laufsperren sperren(t.meet(), o.wk, o.vonLauf, o.bisLauf, o.eigeneSperre);
        Bahnzeitenuebernahme u(t.meet(), o, [](const Dateizeile& z) { return ZerlegeOmegaZeile(z, 0); }, sperren);
        int lesungen = 0;
        u.nachDemLesen = [&](int n) {
            // The second read of the entry is the one for its time (the first clears it).
            if (n != e || ++lesungen != 2) return;
            Meldesatz x = datei.read(n);
            f.andererPlatz(x);
            datei.write(n, x);
            erwartet = x;
        };
        u.lies(k);
        ASSERT_EQ(lesungen, 2);
        const Meldesatz jetzt = datei.read(e);
        if (f.abgewiesen) {
            EXPECT_EQ(recordBytes(jetzt), recordBytes(erwartet));
            EXPECT_TRUE(msgs.anyContains(test::kopfSatzInzwischenGeaendert()));
            continue;
        }
        EXPECT_EQ(jetzt.Endzeit.text(), QStringLiteral(" 1:05,30"));
        EXPECT_EQ(jetzt.Status, 'A');
        EXPECT_EQ(int(jetzt.Wertung[0].Nachweis), 1);
        EXPECT_TRUE(bool(jetzt.keinMeldegeld));
        EXPECT_TRUE(msgs.shown.empty());
    }
}

// Another station saves into a relay or one of its legs between the takeover's read
// and its write of the last leg's time: a swimmer it changed stays beside the time;
// where it set the same time or a status against the final time, neither the team's
// final time nor the leg's time is written, and the user is told.
TEST(Uebernahme, RelayLaneTimesWriteOnlyOverTheLegsAsRead) {
    struct Fall {
        const char* name;
        std::function<void(Meldesatz&, Staffelsatz& bein4)> andererPlatz;
        bool abgewiesen;
    };
    const std::vector<Fall> faelle = {
        {"swimmer of leg 4 changed", [](Meldesatz&, Staffelsatz& s) { s.Name = 1; }, false},
        {"disqualified meanwhile", [](Meldesatz& m, Staffelsatz&) { disqualifiziert(m); }, true},
        {"the leg's time set meanwhile", [](Meldesatz&, Staffelsatz& s) { s.Zeiten[1].set(QStringLiteral(" 4:09,99")); },
         true},
    };
    const Arbeitskopie k{
        {1, QStringLiteral("EVENT;ROUND;HEAT;LAP;LANE;IDSTATUS;RANK;TIME;RESULT;MOD;BTIME;BRESULT;BMOD;DTIME;DRESULT;DMOD")},
        {2, QStringLiteral("2;0;0;400;4;0;1;245000;\"4:05.00\";\"\";0;\"\";\"\";0;\"\";\"\";")}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Uebernahmemeet t;
        ScriptedMessages msgs;
        const auto meldungen = t.meet().eventFile<Meldesatz>(wkdateien::Meldung, t.wkStaffel);
        const auto staffel = t.meet().eventFile<Staffelsatz>(wkdateien::Staffel, t.wkStaffel);
        const qint64 nr = t.b.relayMember(t.wkStaffel, t.staffel, 4);
        Autozeitoptionen o = t.optionen(t.wkStaffel, anlage::Omega, QString(), 1, 1);
        const Laufsperren sperren(t.meet(), o.wk, o.vonLauf, o.bisLauf, o.eigeneSperre);
        Bahnzeitenuebernahme u(t.meet(), o, [](const Dateizeile& z) { return ZerlegeOmegaZeile(z, 0); }, sperren);
        int lesungen = 0;
        Meldesatz erwartetM;
        Staffelsatz erwartetS;
        u.nachDemLesen = [&](int n) {
            // The second read of the entry is the one for its time (the first clears it).
            if (n == t.staffel && ++lesungen == 2) std::tie(erwartetM, erwartetS) = t.schreibeStaffelAndersWo(nr, f.andererPlatz);
        };
        u.lies(k);
        ASSERT_EQ(lesungen, 2);
        const Meldesatz m = meldungen.read(t.staffel);
        const Staffelsatz s = staffel.read(nr);
        if (f.abgewiesen) {
            EXPECT_EQ(recordBytes(m), recordBytes(erwartetM));
            EXPECT_EQ(recordBytes(s), recordBytes(erwartetS));
            EXPECT_TRUE(msgs.anyContains(test::kopfSatzInzwischenGeaendert()));
            continue;
        }
        EXPECT_EQ(m.Endzeit.text(), QStringLiteral(" 4:05,00"));
        EXPECT_EQ(s.Zeiten[1].text(), QStringLiteral(" 4:05,00"));
        EXPECT_EQ(int(s.Name), 1);
        EXPECT_TRUE(msgs.shown.empty());
    }
}

// A heat file cut inside its last heat (a station writing it this moment, or damage):
// every reader ends with the file's error before it takes any time. Counted down, the
// times of the cut heat were reported as a heat too high or dropped, and the rest
// taken from a file that cannot be trusted.
TEST(Uebernahme, ACutLastHeatIsTheFilesErrorBeforeAnyTimeIsTaken) {
    struct Fall {
        QString anlage, quelle;
        int bis;
    };
    const std::vector<Fall> faelle = {
        {anlage::Omega, daten("lstrslt.txt"), 2},              // lane times
        {anlage::ZuvHalbautomatik, daten("halbautomatik"), 1},  // lap times
        {anlage::DigiE75, daten("digi"), 2},                    // lap times with the heat texts
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.anlage.toStdString());
        Uebernahmemeet t;
        ScriptedMessages msgs;
        Abfrage abfrage;
        QFile erg(t.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, t.wkEinzel).diskPath());
        ASSERT_TRUE(erg.resize(erg.size() - qint64(sizeof(IndexSatz))));  // lane 8 of heat 2 gone, lane 1 names an entry
        const auto vorher = abbild(t.b.meetFolder());
        Autozeitoptionen o = t.optionen(t.wkEinzel, f.anlage, f.quelle, 1, f.bis);
        if (f.anlage != anlage::Omega) {
            o.Strecke.fill(0);
            o.Strecke[1] = 1;
            o.Strecke[31] = 2;
        }
        QString fehler;
        try {
            t.lauf(o, abfrage);
        } catch (const MeetIoError& e) {
            fehler = e.meldung();
        }
        for (const auto& m : msgs.shown) fehler += u'\n' + m.text;
        EXPECT_TRUE(fehler.contains(QStringLiteral("Meldeerg.001"), Qt::CaseInsensitive)) << fehler.toStdString();
        EXPECT_EQ(abfrage.aufrufe, 0);
        EXPECT_EQ(abbild(t.b.meetFolder()), vorher);
    }
}

// Only a lane the file gives a usable time for is cleared before the times are
// written: a line without a time, one whose distance has no column, or no line at all
// leaves the time typed in by hand where it was.
TEST(Uebernahme, ALaneWithoutAUsableTimeKeepsItsStoredTime) {
    Uebernahmemeet t;
    ScriptedMessages msgs;
    Abfrage abfrage;
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("lstrslt.txt"));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("EVENT; ROUND; HEAT; LAP; LANE; IDSTATUS; RANK; TIME; RESULT; MOD; BTIME; BRESULT; BMOD; DTIME; DRESULT; DMOD\r\n"
                "1;0;0;100;1;0;1;65300;\"1:05.30\";\"\";0;\"\";\"\";0;\"\";\"\";\r\n"
                "1;0;0;100;3;0;0;0;\"\";\"\";0;\"\";\"\";0;\"\";\"\";\r\n"
                "1;0;0;75;4;0;0;50000;\"50.00\";\"\";0;\"\";\"\";0;\"\";\"\";\r\n");
    datei.close();
    // Lane 2 and 4 hold times typed in by hand, lane 3 the one of the fixture.
    for (int i : {1, 3})
        t.b.setResult(t.wkEinzel, t.einzel[size_t(i)], 'A', QStringLiteral(" 1:20,00"), 1);
    t.lauf(t.optionen(t.wkEinzel, anlage::Omega, pfad, 1, 1), abfrage);

    const Meldesatz a = t.meldung(t.wkEinzel, t.einzel[0]);
    EXPECT_EQ(a.Endzeit.text(), QStringLiteral(" 1:05,30"));
    EXPECT_EQ(a.ZZeit[0].text(), QStringLiteral(" 0:00,00"));  // cleared: the file gives this lane a time
    for (int i : {1, 3}) {
        SCOPED_TRACE(i);
        const Meldesatz m = t.meldung(t.wkEinzel, t.einzel[size_t(i)]);
        EXPECT_EQ(m.Endzeit.text(), QStringLiteral(" 1:20,00"));
        EXPECT_EQ(m.Status, 'A');
    }
    const Meldesatz c = t.meldung(t.wkEinzel, t.einzel[2]);
    EXPECT_EQ(c.Endzeit.text(), QStringLiteral(" 1:11,11"));
    EXPECT_EQ(c.ZZeit[0].text(), QStringLiteral(" 0:33,00"));
    EXPECT_EQ(int(c.ZE), 2);
    EXPECT_EQ(msgs.shown.back().text, kUebernahmeBeendet);
}

// A time longer than 99:59,99 has no place in the meet files: the pre-check names its
// lane, and reading the other times leaves that lane as it was.
TEST(Uebernahme, ATimeTooLongForTheMeetFilesIsNamedAndTheLaneKeepsItsTime) {
    Uebernahmemeet t;
    ScriptedMessages msgs;
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("lstrslt.txt"));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("EVENT;ROUND;HEAT;LAP;LANE;IDSTATUS;RANK;TIME;RESULT;MOD;BTIME;BRESULT;BMOD;DTIME;DRESULT;DMOD\r\n"
                "1;0;0;100;1;0;1;65300;\"1:05.30\";\"\";0;\"\";\"\";0;\"\";\"\";\r\n"
                "1;0;0;100;2;0;2;6300000;\"1:45:00.00\";\"\";0;\"\";\"\";0;\"\";\"\";\r\n");
    datei.close();
    t.b.setResult(t.wkEinzel, t.einzel[1], 'A', QStringLiteral(" 1:20,00"), 1);
    for (bool weiter : {false, true}) {
        SCOPED_TRACE(weiter);
        Abfrage abfrage;
        abfrage.antwort = weiter;
        t.lauf(t.optionen(t.wkEinzel, anlage::Omega, pfad, 1, 1), abfrage);
        EXPECT_EQ(abfrage.gezeigt,
                  QStringList{QStringLiteral(" Lauf 1\tBahn 2\tZeit 1:45:00.00 ist länger als 99:59,99")});
        EXPECT_EQ(t.meldung(t.wkEinzel, t.einzel[0]).Endzeit.text(),
                  weiter ? QStringLiteral(" 1:05,30") : QStringLiteral(" 0:00,00"));
        const Meldesatz b = t.meldung(t.wkEinzel, t.einzel[1]);
        EXPECT_EQ(b.Endzeit.text(), QStringLiteral(" 1:20,00"));
        EXPECT_EQ(b.Status, 'A');
    }
}
