// Files the program makes itself where they are missing (a binding, a repair, a first
// write) beside an operation over several files that removes one file and makes
// another: never made beside it, so the operation ends whole and every write after it is
// kept; and the work file of a station ended while making a file goes with the next meet
// lock and into no backup.
#include "dateianlage.h"

#include "kindprozesse.h"
#include "mehrdateienvorgang.h"
#include "satzvergabe.h"
#include "meetbuilder.h"
#include "schreibrecht.h"
#include "scriptedmessages.h"
#include "sicherung.h"
#include "sperren.h"
#include "vorgangsnotiz.h"
#include "platform/ziparchiv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <optional>

#include <unistd.h>

using namespace wellar;
using namespace wellar::test;

namespace {

using Stand = std::map<QString, QByteArray>;

// An operation that gives "Alt.dat" a new content, removes "Weg.dat" and makes "Neu.dat".
struct Anlagemeet {
    MeetBuilder b;
    Meet& m = b.meet();
    QStringList meetdateien = QDir(m.folder()).entryList(QDir::Files | QDir::Hidden);

    void legeAn() {
        for (const QString& n : QDir(m.folder()).entryList(QDir::Files | QDir::Hidden))
            if (!meetdateien.contains(n)) QFile::remove(m.path(n));
        schreibe("Alt.dat", "alt");
        schreibe("Weg.dat", "weg");
    }
    void schreibe(const QString& name, const QByteArray& b) {
        QFile f(m.path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
    }
    void vorgang() {
        Mehrdateienvorgang v(m, Schreibrecht::fuerTests(), "Anlage neben einem Vorgang");
        v.schreibe("Alt.dat", "neu");
        v.entferne("Weg.dat");
        v.schreibe("Neu.dat", "neu");
        v.fuehreAus();
    }
    // The three files, "-" for one that is missing, and whatever else lies in the folder.
    Stand stand() const {
        Stand s;
        for (const QString& n : QDir(m.folder()).entryList(QDir::Files | QDir::Hidden)) {
            if (meetdateien.contains(n)) continue;
            QFile f(m.path(n));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            s[n] = f.readAll();
        }
        return s;
    }
    bool festgelegt() const {
        QFile f(m.path(vorgangsnotiz::kName));
        if (!f.open(QIODevice::ReadOnly)) return false;
        const QByteArray b = f.readAll();
        return b.size() > vorgangsnotiz::standStelle({}) && b.at(vorgangsnotiz::standStelle({})) == vorgangsnotiz::kFestgelegt;
    }
};

// The old state and the new one, each with a station's "Z" appended to "Weg.dat" and
// "Neu.dat", made by it with "V" where missing.
const Stand kAltGeschrieben{{"Alt.dat", "alt"}, {"Weg.dat", "wegZ"}, {"Neu.dat", "VZ"}};
const Stand kNeuGeschrieben{{"Alt.dat", "neu"}, {"Weg.dat", "VZ"}, {"Neu.dat", "neuZ"}};

QString zeige(const Stand& s) {
    QStringList t;
    for (const auto& [n, b] : s) t << n + "=" + QString::fromLatin1(b);
    return t.join(", ");
}

} // namespace

// The operation killed before each of its steps; then another station makes the two
// files where it finds them missing and writes a record into each (as a binding makes its
// files and a save follows), before any station takes the meet lock. The station reads
// the meet as the note stands for it, and makes a file only after the completion that its
// lock's look brings: the next lock taker finds the old or the new state with both writes,
// and no note.
TEST(Dateianlage, AfterAKillNoFileIsMadeBesideTheOperationAndEveryWriteIsKept) {
    ScriptedMessages msgs;
    Anlagemeet a;
    a.legeAn();
    const int schritte = schritteVon([&] { a.vorgang(); });
    ASSERT_GE(schritte, 6);
    int festgelegte = 0;
    for (int k = 1; k <= schritte; ++k) {
        SCOPED_TRACE(k);
        a.legeAn();
        ASSERT_EQ(warteAufStation(starteStation(killBeiSchritt(k), [&] { a.vorgang(); })), 0);
        const bool fest = a.festgelegt();
        festgelegte += fest;
        const int station = inKindprozessen(1, [&] {
            for (const char* name : {"Weg.dat", "Neu.dat"}) {
                const RawRecordFile f(a.m.path(name), 1);
                f.createIfMissingRaw("V");
                f.appendRaw("Z");
            }
            return 0;
        }).front();
        EXPECT_EQ(station, 0) << "a write of the station failed";
        ASSERT_TRUE(SperreAnwendung(a.m));
        GibSperreFrei(a.m);
        EXPECT_EQ(zeige(a.stand()), zeige(fest ? kNeuGeschrieben : kAltGeschrieben));
    }
    std::cout << schritte << " Schritte, " << festgelegte << " Abbrüche nach dem Festlegen" << std::endl;
    EXPECT_GT(festgelegte, 2);
}

// While the operation is held before each of its steps, another station makes the two
// files where missing and grows each under the same lock (as the binding fills a file it
// makes). Before the note exists it makes and writes, and the operation stops unchanged;
// from the note on it waits for the operation: no file error, no file made beside it.
TEST(Dateianlage, DuringTheOperationAFileIsMadeAfterItNeverBesideIt) {
    ScriptedMessages msgs;
    Anlagemeet a;
    a.legeAn();
    const int schritte = schritteVon([&] { a.vorgang(); });
    int gewartet = 0, gestoppt = 0;
    for (int k = 1; k <= schritte; ++k) {
        SCOPED_TRACE(k);
        a.legeAn();
        const Begegnung b = begegneBeiSchritt(
            k, [&] { a.vorgang(); },
            [&] {
                for (const char* name : {"Weg.dat", "Neu.dat"}) {
                    const RawRecordFile f(a.m.path(name), 1);
                    unterAnlagesperre(f, "V", [&] { f.appendRaw("Z"); });
                }
                return 0;
            },
            {RawRecordFile(a.m.path("Weg.dat"), 1), RawRecordFile(a.m.path("Alt.dat"), 1)});
        EXPECT_EQ(b.andere, 0) << "the station met a file error";
        EXPECT_TRUE(b.vorgang == 1 || b.vorgang == 2) << b.vorgang;
        gestoppt += b.vorgang == 2;
        gewartet += b.gewartet;
        EXPECT_EQ(zeige(a.stand()), zeige(b.vorgang == 1 ? kNeuGeschrieben : kAltGeschrieben));
    }
    std::cout << "gestoppt " << gestoppt << ", gewartet " << gewartet << std::endl;
    EXPECT_GT(gewartet, 2);
}

// A station ended while it wrote a file's first records beside it (its work file lies in
// the folder) and one still at it: no backup takes either work file; the next meet lock
// removes the first and leaves the one still held.
TEST(Dateianlage, TheWorkFileOfAStationEndedWhileMakingAFileGoesAndIsInNoBackup) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.addEvent({});
    Meet& m = b.meet();
    // The work file under the name the ended station gave it.
    const pid_t kind = kindprozess();
    if (kind == 0) {
        QFile f(anlagedateiFuer(m.path(dateien::SchadenKla)));
        _exit(f.open(QIODevice::WriteOnly) && f.write("Klassen") == 7 ? 0 : 1);
    }
    ASSERT_EQ(warteAufStation(kind), 0);
    const QStringList werk = QDir(m.folder()).entryList({QStringLiteral("Schaden.Kla.*")}, QDir::Files);
    ASSERT_EQ(werk.size(), 1);
    const QString verlassen = werk.front();
    // A station still making Kari.dat holds its work file's record lock.
    const QString gehalten = anlagedateiFuer(m.path(dateien::KariDat));
    {
        QFile f(gehalten);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    std::optional<Satzsperre> haelt;
    haelt.emplace(RawRecordFile(gehalten, 1));

    ASSERT_TRUE(ErstelleTempSicherung(m, true, true));
    QList<zip::Eintrag> eintraege;
    ASSERT_TRUE(zip::listeEintraege(tempSicherungsPfad(b.ctx(), meetOrdnerName(m.folder()), 1), eintraege));
    int gesichert = 0;
    for (const zip::Eintrag& e : eintraege) {
        EXPECT_FALSE(e.name.contains(QStringLiteral(".neu"))) << e.name.toStdString();
        gesichert += e.name == dateien::WkTitelDat;
    }
    EXPECT_EQ(gesichert, 1);

    ASSERT_TRUE(SperreAnwendung(m));
    GibSperreFrei(m);
    EXPECT_FALSE(QFileInfo::exists(m.path(verlassen)));
    EXPECT_TRUE(QFileInfo::exists(gehalten));
    haelt.reset();
    EXPECT_TRUE(msgs.shown.empty());
}
