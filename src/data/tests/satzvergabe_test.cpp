// New records from several processes on one meet folder: choosing the record number
// and writing the record are one step.
#include "eintraege.h"
#include "kindprozesse.h"
#include "lesepuffer.h"
#include "meetbuilder.h"
#include "recordfile.h"
#include "scriptedmessages.h"
#include "satzvergabe.h"
#include "wktitel.h"
#include "dashboardprofile.h"
#include "meldgeld.h"
#include "personen.h"
#include "vereinsarchiv.h"
#include "warten.h"

#include <QElapsedTimer>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <iostream>
#include <map>
#include <set>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace wellar;
using namespace wellar::test;

TEST(Satzvergabe, FourStationsAddingPersonsEntriesAndRelaysLoseNothing) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const int club = b.addClub("SV Nord", "NORD");
    const int einzel = b.addEvent({.alpha = "1"});
    const int staffel = b.addEvent({.alpha = "2", .name = " 4x50 m Freistil", .staffelteilnehmer = 4});
    Meet& meet = b.meet();
    const qint64 personenVorher = meet.namenDatei().count();
    constexpr int kStationen = 4, kJe = 500;

    const auto codes = inKindprozessen(kStationen, [&](int station) {
        for (int j = 0; j < kJe; ++j) {
            const int person = int(haengeSatzAn(meet.namenDatei(), [&](qint64 nr) {
                Namensatz n = staffelPlatzhalter();
                n.SatzNr = uint16_t(nr);
                n.Verein = uint16_t(club);
                n.Familienname.set(QStringLiteral("S%1-%2").arg(station).arg(j));
                n.Geschlecht = 'W';
                return n;
            }));
            if (AddEntry(meet, false, j % 2 ? staffel : einzel, person, " 1:00,00", false, false, false) <= 0) return 1;
        }
        return 0;
    });
    EXPECT_EQ(codes, std::vector<int>(kStationen, 0));

    // Every person whole and once, at the record its number names.
    const auto namen = meet.namenDatei().readAll();
    std::set<QString> gesehen;
    int platzhalter = 0;
    for (size_t i = 1; i < namen.size(); ++i) {
        ASSERT_EQ(size_t(namen[i].SatzNr), i);
        if (qint64(i) < personenVorher) continue;
        if (namen[i].Geschlecht == '.') {
            ++platzhalter;
            continue;
        }
        EXPECT_TRUE(gesehen.insert(namen[i].Familienname.text()).second) << namen[i].Familienname.text().toStdString();
    }
    EXPECT_EQ(gesehen.size(), size_t(kStationen * kJe));
    EXPECT_EQ(platzhalter, 1);  // one relay placeholder for the club, however many stations
    EXPECT_EQ(namen.size(), size_t(personenVorher + kStationen * kJe + 1));

    // Every entry at its own record, the relay legs at theirs, none shared.
    std::set<int> gemeldet;
    for (const int wk : {einzel, staffel}) {
        meet.AssignEventFiles(wk);
        const auto meldungen = meet.meldungDatei().readAll();
        ASSERT_EQ(meldungen.size(), size_t(1 + kStationen * kJe / 2));
        for (size_t i = 1; i < meldungen.size(); ++i) {
            EXPECT_EQ(size_t(meldungen[i].SatzNr), i);
            EXPECT_TRUE(gemeldet.insert(int(meldungen[i].Name)).second);
        }
        if (wk != staffel) continue;
        const auto beine = meet.staffelDatei().readAll();
        ASSERT_EQ(beine.size(), size_t(1 + 4 * kStationen * kJe / 2));
        std::set<int> belegt;
        for (size_t i = 1; i < meldungen.size(); ++i) {
            for (int l = 0; l < 4; ++l) {
                const int nr = int(meldungen[i].StaffelAbNr) + l;
                ASSERT_LT(size_t(nr), beine.size());
                EXPECT_TRUE(belegt.insert(nr).second) << nr;
                EXPECT_EQ(int(beine[size_t(nr)].SatzNr), nr);
                EXPECT_TRUE(namen[size_t(beine[size_t(nr)].Name)].Geschlecht == '.');
            }
        }
    }
    EXPECT_EQ(gemeldet.size(), size_t(kStationen * kJe));
}

TEST(Satzvergabe, FreeSlotChosenUnderTheLockAndTheReadCacheFollows) {
    QTemporaryDir tmp;
    RecordFile<U16> f(tmp.path() + "/Index.dat");
    f.replaceAll({U16(0), U16(7), U16(0), U16(9)});
    const auto ersterFreier = [](const std::vector<U16>& alle) {
        for (size_t i = 1; i < alle.size(); ++i)
            if (alle[i] == 0) return qint64(i);
        return qint64(alle.size());
    };
    Lesepuffer puffer;
    ASSERT_EQ(f.readAll().size(), 4u);  // now cached
    // Another station fills the free slot and appends behind the cache's back.
    {
        QFile roh(f.path());
        ASSERT_TRUE(roh.open(QIODevice::ReadWrite));
        roh.seek(4);
        roh.write(QByteArray("\x05\x00", 2));
        roh.seek(8);
        roh.write(QByteArray("\x06\x00", 2));
    }
    const auto frei = [](const U16& w) { return int(w) == 0; };
    EXPECT_EQ(belegeSatz(f, frei, ersterFreier, [](qint64 n) { return U16(uint16_t(100 + n)); }), 5);
    std::vector<int> werte;
    for (const U16& w : f.readAll()) werte.push_back(int(w));
    EXPECT_EQ(werte, (std::vector<int>{0, 7, 5, 9, 6, 105}));
    // -1: nothing taken, nothing written.
    EXPECT_EQ(belegeSatz(f, frei, [](const std::vector<U16>&) { return qint64(-1); }, [](qint64) { return U16(1); }), -1);
    EXPECT_EQ(f.count(), 6);
    // A record that holds something is never taken: the file's error, nothing written.
    const QByteArray vorher = RecordFile<U16>::join(f.readAll());
    EXPECT_THROW(belegeSatz(f, frei, [](const std::vector<U16>&) { return qint64(1); }, [](qint64) { return U16(1); }),
                 MeetIoError);
    EXPECT_THROW(belegeSatz(f, nurAnhaengen, [](const std::vector<U16>&) { return qint64(3); }, [](qint64) { return U16(1); }),
                 MeetIoError);
    EXPECT_EQ(RecordFile<U16>::join(f.readAll()), vorher);
    // The records of an append get the number of the first.
    EXPECT_EQ(haengeSaetzeAn(f, [](qint64 n) { return std::vector<U16>{U16(uint16_t(n)), U16(uint16_t(n + 1))}; }), 6);
    EXPECT_EQ(int(f.read(7)), 7);
}

// Files with one record per event grow to a number under the lock: four stations
// growing one file at once append each record exactly once, numbered by its place.
TEST(Satzvergabe, FuelleAufGrowsOnceUnderTheLock) {
    QTemporaryDir tmp;
    RecordFile<U16> f(tmp.path() + "/ProWk.dat");
    f.createWith(U16(0));
    constexpr int kBis = 300;
    const auto codes = inKindprozessen(4, [&](int) {
        for (int n = 2; n <= kBis; ++n) fuelleAuf(f, n, [](qint64 i) { return U16(uint16_t(i)); });
        return 0;
    });
    for (int c : codes) EXPECT_EQ(c, 0);
    const std::vector<U16> alle = f.readAll();
    ASSERT_EQ(alle.size(), size_t(kBis));
    for (size_t i = 0; i < alle.size(); ++i) ASSERT_EQ(int(alle[i]), int(i));
    // Long enough already: left alone.
    fuelleAuf(f, 5, [](qint64) { return U16(99); });
    EXPECT_EQ(f.count(), kBis);
}

// A sort on another workstation writes its places and clears the event's mark under
// the entry file's lock: a result written meanwhile waits for it and marks the event
// again afterwards.
TEST(Satzvergabe, AResultWaitsForTheSortsLockAndMarksTheEventAfterIt) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const int club = b.addClub("SV Nord", "NORD");
    const int wk = b.addEvent({.alpha = "1"});
    const int e = b.addEntry(wk, b.addSwimmer(club, "Berg", "Anna", "2010", 'W'));
    Meet& meet = b.meet();
    const auto datei = meet.eventFile<Meldesatz>(wkdateien::Meldung, wk);
    const QString gesperrt = b.dataFolder() + QStringLiteral("gesperrt");
    const QString fertig = b.dataFolder() + QStringLiteral("fertig");
    const pid_t sortierer = test::kindprozess();
    if (sortierer == 0) {
        int code = 1;
        try {
            unterSatzsperre(datei, [&](const QByteArray&) {
                QFile(gesperrt).open(QIODevice::WriteOnly);
                usleep(300 * 1000);
                setzeProtokollSperre(meet, wk, 0);
                QFile(fertig).open(QIODevice::WriteOnly);
            });
            code = 0;
        } catch (...) {
        }
        _exit(code);
    }
    while (!QFile::exists(gesperrt)) usleep(1000);
    Meldesatz m = datei.read(e);
    m.Status = 'A';
    m.Endzeit.set(QStringLiteral(" 1:05,00"));
    schreibeErgebnis(Schreibrecht::fuerTests(), meet, datei, wk, e, m);
    // It waited: the sort had finished under its lock before the result went in.
    EXPECT_TRUE(QFile::exists(fertig));
    int status = 0;
    waitpid(sortierer, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(datei.read(e).Endzeit.text(), QStringLiteral(" 1:05,00"));
    EXPECT_EQ(protokollSperre(meet, wk), 1);
}

// A batch keeps a file's lock between its writes, and gives it up at its end and when it
// must wait for a lock the other station holds while that one waits for the kept lock.
TEST(Satzvergabe, ABatchKeepsItsLocksAndGivesThemUpToAStationWaitingInACircle) {
    QTemporaryDir dir;
    const RawRecordFile a(dir.filePath("A.DAT"), 4), b(dir.filePath("B.DAT"), 4);
    a.createIfMissing();
    b.createIfMissing();
    // Whether another process could lock `f` now, without waiting.
    const auto frei = [](const RawRecordFile& f) {
        const auto codes = inKindprozessen(1, [&](int) {
            const int fd = ::open(QFile::encodeName(f.diskPath()).constData(), O_RDWR);
            struct flock fl {};
            fl.l_type = F_WRLCK;
            fl.l_whence = SEEK_SET;
            return ::fcntl(fd, F_OFD_SETLK, &fl) == 0 ? 0 : 1;
        });
        return codes == std::vector<int>{0};
    };
    const QString los = dir.filePath("los"), bGesperrt = dir.filePath("b-gesperrt");
    // The other station, started before the batch so that it shares none of its locks:
    // it locks B, then waits for A.
    const pid_t andere = test::kindprozess();
    if (andere == 0) {
        int code = 1;
        try {
            while (!QFile::exists(los)) usleep(1000);
            const Satzsperre sb(b);
            QFile(bGesperrt).open(QIODevice::WriteOnly);
            a.appendRaw("A002");
            code = 0;
        } catch (...) {
        }
        _exit(code);
    }
    {
        const Sammelsperre sammel;
        a.appendRaw("A001");
        EXPECT_FALSE(frei(a));
        QFile(los).open(QIODevice::WriteOnly);
        while (!QFile::exists(bGesperrt)) usleep(1000);
        EXPECT_NO_THROW(b.appendRaw("B001"));
        int status = 0;
        waitpid(andere, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        a.appendRaw("A003");
    }
    EXPECT_TRUE(frei(a));
    EXPECT_TRUE(frei(b));
    EXPECT_EQ(a.readRangeRaw(0, 3), QByteArray("A001A002A003"));
    EXPECT_EQ(b.readRangeRaw(0, 1), QByteArray("B001"));
}

// A batch that writes one file without a break lets every station waiting for that
// file's lock in at each give-back, while it runs: four stations append five records
// each, every append a wait of its own after a write of the batch (so one get-in per
// station and give-back), and the batch writes for a bounded time (about sixteen
// give-backs, five needed) and then appends its end mark. Every station record must lie
// before that mark, whatever the machine's load. A give-back that does not wait for the
// announced stations lets one in only by the luck of its being scheduled in the instant
// between release and re-lock: a handful of the twenty.
TEST(Satzvergabe, ABatchWritingWithoutABreakLetsAWaitingStationWrite) {
    constexpr int kStationen = 4, kJe = 5;
    constexpr int kHoechstensMs = 4000;
    QTemporaryDir dir;
    const RawRecordFile a(dir.filePath("A.DAT"), 4);
    a.createIfMissing();
    a.appendRaw("A000");
    const QString los = dir.filePath("los"), vorbei = dir.filePath("vorbei");
    const auto satz = [](int k, int j) { return QByteArray("B") + QByteArray::number(k) + QByteArray::number(j) + "0"; };
    // The other stations, started before the batch so that they share none of its
    // locks: appends one after the other, each waiting for the lock as every writer does.
    std::vector<pid_t> andere;
    for (int k = 0; k < kStationen; ++k) {
        const pid_t pid = test::kindprozess();
        if (pid == 0) {
            int code = 1;
            try {
                while (!QFile::exists(los)) usleep(1000);
                // Each append after a write of the batch: one get-in per give-back.
                const int fd = ::open(QFile::encodeName(a.diskPath()).constData(), O_RDONLY | O_CLOEXEC);
                char zaehler[4] = {}, zuletzt[4] = {};
                for (int j = 0; j < kJe; ++j) {
                    for (int w = 0; w < 10000 && !QFile::exists(vorbei) && ::pread(fd, zaehler, 4, 0) == 4 &&
                                    !memcmp(zaehler, zuletzt, 4);
                         ++w)
                        usleep(1000);
                    a.appendRaw(satz(k, j));
                    if (::pread(fd, zuletzt, 4, 0) != 4) break;
                }
                ::close(fd);
                code = 0;
            } catch (...) {
            }
            _exit(code);
        }
        andere.push_back(pid);
    }
    std::map<pid_t, int> fertig;
    const auto sammle = [&] {
        for (pid_t p : andere) {
            int status = 0;
            if (!fertig.count(p) && waitpid(p, &status, WNOHANG) == p) fertig[p] = status;
        }
    };
    {
        const Sammelsperre sammel;
        {
            const Satzsperre sperre(a);
            a.writeRaw(0, "A001");
        }
        QFile(los).open(QIODevice::WriteOnly);
        QElapsedTimer uhr;
        uhr.start();
        for (int i = 0; fertig.size() < andere.size() && uhr.elapsed() < kHoechstensMs; ++i) {
            const Satzsperre sperre(a);
            a.writeRaw(0, QByteArray::number(1000 + i % 9000).right(4));
            sammle();
        }
        a.appendRaw("ENDE");  // within the batch, under its kept lock
    }
    QFile(vorbei).open(QIODevice::WriteOnly);
    for (pid_t p : andere) {
        int status = 0;
        if (!fertig.count(p)) waitpid(p, &status, 0), fertig[p] = status;
    }
    for (const auto& [p, status] : fertig) EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << p;
    const QByteArray alle = a.readRangeRaw(0, a.count());
    const qsizetype ende = alle.indexOf("ENDE");
    ASSERT_GE(ende, 0);
    int vorher = 0;
    for (int k = 0; k < kStationen; ++k)
        for (int j = 0; j < kJe; ++j) {
            const qsizetype station = alle.indexOf(satz(k, j));
            EXPECT_GE(station, 0) << k << "/" << j;
            vorher += station >= 0 && station < ende;
        }
    EXPECT_EQ(vorher, kStationen * kJe) << "station records written before the batch's end";
}

// The protocol marks of four stations, each marking its own events in order: the file
// grows once per event under the lock and every station's mark stays.
TEST(Satzvergabe, ProtocolMarksOfFourStationsGrowTheFileOnce) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.addEvent({.alpha = "1"});
    Meet& meet = b.meet();
    const auto f = meet.prSperreDatei();
    f.replaceAll({U8(0)});
    constexpr int kBis = 300;
    const auto codes = inKindprozessen(4, [&](int station) {
        for (int e = 1; e <= kBis; ++e)
            if (e % 4 == station) setzeProtokollSperre(meet, e, 0);
        return 0;
    });
    EXPECT_EQ(codes, std::vector<int>(4, 0));
    const auto alle = f.readAll();
    ASSERT_EQ(alle.size(), size_t(kBis + 1));
    for (int e = 1; e <= kBis; ++e) EXPECT_EQ(int(alle[size_t(e)]), 0) << e;
}

// Files grown to a fixed length when a station opens the meet or a dialog: stations
// doing so together grow each exactly to it (one profile "Standard" in SpeedButton.ini).
TEST(Satzvergabe, FilesGrownToAFixedLengthByStationsTogether) {
    ScriptedMessages msgs;
    MeetBuilder b;
    for (int i = 1; i <= 12; ++i) b.addEvent({.alpha = QString::number(i)});
    Meet& meet = b.meet();
    const qint64 wks = meet.wkTitelDatei().count();
    const QString speed = speedButtonIniPfad(b.dataFolder());
    struct Fall {
        const char* name;
        std::function<void()> kuerze;
        std::function<void()> arbeite;
        std::function<qint64()> laenge;
        qint64 soll;
    };
    const Fall faelle[] = {
        {"MeldGeld.dat", [&] { meet.meldGeldDatei().replaceAll({MeldegeldSatz(0.0)}); }, [&] { ErweitereMeldGeld(meet); },
         [&] { return meet.meldGeldDatei().count(); }, wks},
        {"Meldezeitgrenzen", [&] { meet.grenzenDatei().replaceAll({MeldezeitGrenzenSatz{}}); },
         [&] { PrepareEntryTimeLimitsFile(meet); }, [&] { return meet.grenzenDatei().count(); }, wks},
        {"Schaden.kla", [&] { meet.schadenDatei().replaceAll({Klassensatz{}}); }, [&] { LiesHandicapKlassen(meet); },
         [&] { return meet.schadenDatei().count(); }, kAnzahlHandicapKlassen},
        {"Schaden.kla at opening", [&] { meet.schadenDatei().replaceAll({Klassensatz{}}); },
         [&] { meet.OeffneVeranstaltungsdateien(); }, [&] { return meet.schadenDatei().count(); }, 75},
        {"RekFiles", [&] { meet.rekFilesDatei().replaceAll(std::vector<Pfadsatz>(5)); },
         [&] { meet.OeffneVeranstaltungsdateien(); }, [&] { return meet.rekFilesDatei().count(); }, 10},
        {"SpeedButton.ini", [&] { RecordFile<SpeedInitSatz>(speed).create(); },
         [&] { EnsureStandardDashboardProfile(b.dataFolder()); }, [&] { return RecordFile<SpeedInitSatz>(speed).count(); }, 1},
    };
    for (const Fall& f : faelle) {
        const int fehl = fehlrundenInKindprozessen(
            10, 4, f.kuerze, [&] { f.arbeite(); return 0; }, [&] { return f.laenge() == f.soll; });
        EXPECT_EQ(fehl, 0) << f.name;
    }
}

// A missing file created by several stations at once (the first profile, the first
// club of the archive): each creation leaves the others' records, record 0 is the
// template once.
TEST(Satzvergabe, AMissingFileCreatedByStationsTogetherKeepsEveryRecord) {
    QTemporaryDir tmp;
    constexpr int kJe = 5;
    const RecordFile<U16> f(tmp.path() + "/Neu.dat");
    const QString archiv = tmp.path() + "/ARCHIV/Vereinsnamen.ARC";
    struct Fall {
        const char* name;
        std::function<void()> weg;
        std::function<void(int)> legeAn;
        std::function<bool()> stimmt;
    };
    const Fall faelle[] = {
        {"createIfMissing", [&] { f.remove(); },
         [&](int station) {
             f.createIfMissing(U16(7));
             f.append(U16(uint16_t(100 + station)));
         },
         [&] {
             const auto alle = f.readAll();
             return alle.size() == size_t(1 + 4 * kJe) && int(alle[0]) == 7 &&
                    std::count(alle.begin(), alle.end(), U16(7)) == 1;
         }},
        // The others append the moment the file is there: its first record is there too.
        {"createIfMissing, appends at once", [&] { f.remove(); },
         [&](int station) {
             if (station == 0) {
                 f.createIfMissing(U16(7));
                 return;
             }
             QElapsedTimer uhr;
             uhr.start();
             while (!f.exists() && uhr.elapsed() < kWartefristMs) {
             }
             f.append(U16(uint16_t(100 + station)));
         },
         [&] {
             const auto alle = f.readAll();
             return alle.size() == size_t(1 + 3 * kJe) && int(alle[0]) == 7 &&
                    std::count(alle.begin(), alle.end(), U16(7)) == 1;
         }},
        {"Vereinsnamen.ARC", [&] { QFile::remove(archiv); },
         [&](int station) { Vereinsarchiv(archiv).haengeAn({.bezeichnung = QStringLiteral("SV %1").arg(station)}); },
         [&] {
             const auto alle = Vereinsarchiv(archiv).liesAlle();
             return alle.size() == size_t(1 + 4 * kJe) && alle[0].bezeichnung.isEmpty();
         }},
    };
    for (const Fall& fall : faelle) {
        const int fehl = fehlrundenInKindprozessen(
            10, 4, fall.weg,
            [&](int station) {
                for (int j = 0; j < kJe; ++j) fall.legeAn(station);
                return 0;
            },
            fall.stimmt);
        EXPECT_EQ(fehl, 0) << fall.name;
    }
}

// A club deleted from the archive on one station while others add clubs: every added
// club stays.
TEST(Satzvergabe, ClubsAddedToTheArchiveWhileOneIsDeletedStay) {
    QTemporaryDir tmp;
    const QString pfad = tmp.path() + "/ARCHIV/Vereinsnamen.ARC";
    constexpr int kJe = 10;
    Vereinsarchiv(pfad).haengeAn({.bezeichnung = QStringLiteral("SV Alt"), .kennzahl = QStringLiteral("1")});
    const auto codes = inKindprozessen(4, [&](int station) {
        const Vereinsarchiv archiv(pfad);
        for (int j = 0; j < kJe; ++j) {
            const QString id = QStringLiteral("%1%2").arg(station + 2).arg(j, 3, 10, QLatin1Char('0'));
            archiv.haengeAn({.bezeichnung = QStringLiteral("SV ") + id, .kennzahl = id});
            if (station == 0 && !archiv.loesche(archiv.suche(id))) return 1;
        }
        return 0;
    });
    EXPECT_EQ(codes, std::vector<int>(4, 0));
    const auto alle = Vereinsarchiv(pfad).liesAlle();
    EXPECT_EQ(alle.size(), size_t(2 + 3 * kJe));
    for (const auto& v : alle) EXPECT_FALSE(v.kennzahl.startsWith(QLatin1Char('2'))) << v.kennzahl.toStdString();
}

// Namen2.dat prepared by stations together (imports, the handicap overview, opening)
// while each then writes its own person's record: every person's record stays.
TEST(Satzvergabe, ExtraNameFilePreparedByStationsTogetherKeepsEachPerson) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& meet = b.meet();
    const auto f = meet.namen2Datei();
    const int fehl = fehlrundenInKindprozessen(
        5, 4, [&] { f.remove(); },
        [&](int station) {
            PrepareExtraNameFiles(meet);
            Namen2Satz z = f.read(100 + station);
            z.Anonym = true;
            f.write(100 + station, z);
            return 0;
        },
        [&] {
            const auto alle = f.readAll();
            if (alle.size() != 5000) return false;
            for (size_t i = 0; i < alle.size(); ++i)
                if (bool(alle[i].Anonym) != (i >= 100 && i < 104) || !alle[i].Nationen.text().endsWith(QStringLiteral(";;;")))
                    return false;
            return true;
        });
    EXPECT_EQ(fehl, 0);
}

// A station ended during an append leaves the file ending inside its last record. A
// station that meets it under the file's lock names the file and the record and asks:
// "Nein" leaves every byte and gives the damaged file's error, "Ja" cuts off that
// record alone and the file reads again.
TEST(Satzvergabe, AnUnfinishedLastRecordIsNamedAndCutOffAfterAYes) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath("Namen.DAT");
    const RecordFile<Namensatz> f(pfad);
    std::vector<Namensatz> namen(3);
    for (size_t i = 0; i < namen.size(); ++i) namen[i].Familienname.set(QStringLiteral("Person %1").arg(i));
    f.replaceAll(namen);
    const QByteArray ganz = [&] {
        QFile d(pfad);
        return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
    }();
    {
        QFile d(pfad);
        ASSERT_TRUE(d.open(QIODevice::Append));
        d.write(ganz.left(100));
    }
    for (const int antwort : {int(mrNein), int(mrJa)}) {
        SCOPED_TRACE(antwort);
        ScriptedMessages msgs;
        msgs.answer(antwort);
        if (antwort == mrNein) {
            EXPECT_THROW(f.count(), MeetIoError);
            EXPECT_EQ(QFileInfo(pfad).size(), ganz.size() + 100);
        } else {
            EXPECT_EQ(f.count(), 3);
            QFile d(pfad);
            ASSERT_TRUE(d.open(QIODevice::ReadOnly));
            EXPECT_EQ(d.readAll(), ganz);
        }
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_TRUE(msgs.shown[0].text.contains(pfad)) << msgs.shown[0].text.toStdString();
        EXPECT_TRUE(msgs.shown[0].text.contains(QStringLiteral("unvollständigen Satz 3 (100 von 131 Bytes)")))
            << msgs.shown[0].text.toStdString();
    }
}

// Two stations meet the same unfinished record and both ask. The other station answers
// first and cuts it (and may append after its cut, and may be ended during that append
// too); this station's answer then finds the file as it is now: a whole file is read on,
// whatever it answers, and its "Ja" cuts only the record it named, never a record
// appended since.
TEST(Satzvergabe, AnUnfinishedRecordMetByTwoStationsIsCutOnce) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath("Namen.DAT");
    const RecordFile<Namensatz> f(pfad);
    const qint64 g = qint64(sizeof(Namensatz));
    const auto person = [](const QString& name) {
        Namensatz n{};
        n.Familienname.set(name);
        return n;
    };
    const auto bytes = [&] {
        QFile d(pfad);
        return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
    };
    const auto haengeTeilAn = [&](int n) {
        QFile d(pfad);
        return d.open(QIODevice::Append) && d.write(QByteArray(n, 'x')) == n;
    };
    const struct {
        const char* fall;
        bool anhaengen;      // the other station appends a whole record after its cut
        bool wiederAbgebrochen;  // and is ended while appending one more
        int antwort;         // this station's answer
    } faelle[] = {
        {"cut by the other station, Ja", false, false, mrJa},
        {"cut by the other station, Nein", false, false, mrNein},
        {"cut and a record appended after it, Ja", true, false, mrJa},
        {"cut, appended, and cut again by a later append, Ja", true, true, mrJa},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        f.replaceAll({person("A"), person("B"), person("C")});
        ASSERT_TRUE(haengeTeilAn(100));
        test::FrageWaehrendStation msgs([&] {
            ScriptedMessages eigene;
            eigene.answer(mrJa);
            if (f.count() != 3 || eigene.shown.size() != 1) return 1;
            if (fall.anhaengen && f.append(person("Neu")) != 3) return 2;
            if (fall.wiederAbgebrochen && !haengeTeilAn(50)) return 3;
            return 0;
        });
        msgs.answer(fall.antwort);
        if (fall.wiederAbgebrochen) {
            // The file ends inside record 4 now, which this station's "Ja" did not name:
            // it is asked about anew, and "Nein" leaves it.
            msgs.answer(mrNein);
            EXPECT_THROW(f.count(), MeetIoError);
            ASSERT_EQ(msgs.shown.size(), 2u);
            EXPECT_TRUE(msgs.shown[1].text.contains(QStringLiteral("unvollständigen Satz 4 (50 von 131 Bytes)")))
                << msgs.shown[1].text.toStdString();
            EXPECT_EQ(bytes().size(), 4 * g + 50);
        } else {
            EXPECT_EQ(f.count(), fall.anhaengen ? 4 : 3);
            EXPECT_EQ(msgs.shown.size(), 1u);
        }
        EXPECT_EQ(msgs.stationscode, 0);
        EXPECT_TRUE(msgs.shown[0].text.contains(QStringLiteral("unvollständigen Satz 3 (100 von 131 Bytes)")));
        if (fall.anhaengen) {
            EXPECT_EQ(bytes().mid(3 * g, g), recordBytes(person("Neu")));
        }
    }
}

// A fill of thousands of records killed at any moment leaves the old file or the
// whole new one: never a file that ends inside a record.
TEST(Satzvergabe, AFillKilledMidwayLeavesTheOldFileOrTheWholeNewOne) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath("Namen2.dat");
    const RecordFile<Namen2Satz> f(pfad);
    const qint64 satz = qint64(sizeof(Namen2Satz));
    int mitten = 0;
    for (int runde = 0; runde < 12; ++runde) {
        f.replaceAll({namen2Vorlage()});
        int bereit[2];
        ASSERT_EQ(pipe(bereit), 0);
        const pid_t kind = test::kindprozess();
        if (kind == 0) {
            close(bereit[0]);
            (void)!write(bereit[1], "x", 1);
            for (;;) {
                try {
                    f.replaceAll({namen2Vorlage()});
                    fuelleAuf(f, 5000, [](qint64) { return namen2Vorlage(); });
                } catch (...) {
                }
            }
        }
        close(bereit[1]);
        char c;
        (void)!read(bereit[0], &c, 1);
        close(bereit[0]);
        // Killed while the fill is under way: its new copy beside the file exists, or
        // (written in place) the file is longer than before and not yet whole.
        QElapsedTimer uhr;
        uhr.start();
        bool waehrend = false;
        while (!waehrend && uhr.elapsed() < 3000) {
            const qint64 g = QFileInfo(pfad).size();
            waehrend = g > satz && g < 5000 * satz;
            for (const QString& n : QDir(dir.path()).entryList(QDir::Files)) waehrend = waehrend || n.startsWith("Namen2.dat.");
        }
        kill(kind, SIGKILL);
        int status = 0;
        waitpid(kind, &status, 0);
        mitten += waehrend ? 1 : 0;
        const qint64 groesse = QFileInfo(pfad).size();
        EXPECT_TRUE(groesse == satz || groesse == 5000 * satz) << groesse;
    }
    std::cout << mitten << " von 12 Abbrüchen während einer Füllung\n";
}
