// Every read of a record file hands over checked records only: over every record file
// of the meet's table and every damage the table says it can hold (a record of bytes FF,
// a record of zeros, a cut inside a record, the file emptied or lost where the meet
// needs it), no read returns the damaged record or an empty list; each ends with the
// standard file error naming the file (and the record). The typed reads of RecordFile
// (read, readAll, readWholeRecords, Satzliste) are these raw reads, record by record.
#include "lesepuffer.h"
#include "meetverweise.h"
#include "satzvergabe.h"
#include "schadensduldung.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace wellar {
namespace {

// A meet whose every record file of the table holds at least three records: two events
// with entries, heats and a protocol; the files a builder meet lacks are made with
// records of letters (no damage).
struct Lesemeet {
    test::MeetBuilder b{"LESEN"};
    Meet& meet = b.meet();
    int wk = 0;

    Lesemeet() {
        const int verein = b.addClub("SV Nord", "NORD");
        wk = b.addEvent({.bahnen = 4});
        b.addEvent({.bahnen = 4});
        for (int i = 0; i < 3; ++i) {
            const int e = b.addEntry(wk, b.addSwimmer(verein, QStringLiteral("S%1").arg(i), "V", "2010", 'W'), " 1:00,00");
            b.setLane(wk, 1, 1 + i, e);
            b.setPlacing(wk, e, 1, 'A', QStringLiteral(" 1:0%1,00").arg(i), i + 1, 0);
        }
        for (const Satzdatei& art : meetSatzdateien()) {
            const RawRecordFile f = datei(art);
            const qint64 da = f.wholeRecordsOnDisk();
            if (da < 3) haengeAn(f, QByteArray(int(3 - da) * art.satzlaenge, 'A'));
        }
    }
    RawRecordFile datei(const Satzdatei& art) const { return RawRecordFile(satzdateiPfad(meet, art.name, wk), art.satzlaenge); }
    static void haengeAn(const RawRecordFile& f, const QByteArray& bytes) {
        QFile d(f.diskPath());
        ASSERT_TRUE(d.open(QIODevice::Append));
        ASSERT_EQ(d.write(bytes), bytes.size());
    }
};

// The file as it lay before a damage, put back after it.
struct Zustand {
    QString pfad;
    std::optional<QByteArray> bytes;
    explicit Zustand(const RawRecordFile& f) : pfad(f.diskPath()) {
        QFile d(pfad);
        if (d.open(QIODevice::ReadOnly)) bytes = d.readAll();
    }
    ~Zustand() {
        QFile d(pfad);
        if (!bytes) {
            d.remove();
            return;
        }
        EXPECT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
        d.write(*bytes);
    }
};

void ueberschreibe(const RawRecordFile& f, qint64 satz, char byte) {
    QFile d(f.diskPath());
    ASSERT_TRUE(d.open(QIODevice::ReadWrite));
    ASSERT_TRUE(d.seek(satz * f.recordSize()));
    ASSERT_EQ(d.write(QByteArray(f.recordSize(), byte)), f.recordSize());
}

void kuerzeAuf(const RawRecordFile& f, qint64 bytes) {
    QFile d(f.diskPath());
    ASSERT_TRUE(d.resize(bytes));
}

// The ways a caller reads a record file: `satz` is the damaged record (for a read of it).
struct Lesart {
    const char* name;
    std::function<void(const RawRecordFile& f, qint64 satz)> lies;
    // A read under the record lock (the doors that change, append or rebuild hand the
    // records to their caller): asked about damaged records, not about a lost file.
    bool unterSperre = false;
};
const std::vector<Lesart>& lesarten() {
    static const std::vector<Lesart> l{
        {"count", [](const RawRecordFile& f, qint64) { f.count(); }},
        {"readRaw (read)", [](const RawRecordFile& f, qint64 satz) { f.readRaw(satz); }},
        {"readRangeRaw", [](const RawRecordFile& f, qint64) { f.readRangeRaw(0, f.count()); }},
        {"readAllRaw (readAll, Satzliste)", [](const RawRecordFile& f, qint64) { f.readAllRaw(); }},
        {"readWholeRecordsRaw (readWholeRecords)", [](const RawRecordFile& f, qint64) { f.readWholeRecordsRaw(); }},
        // The guard of a file that may be missing reads nothing the meet needs as empty.
        {"exists, dann readAllRaw", [](const RawRecordFile& f, qint64) { (void)(f.exists() ? f.readAllRaw() : QByteArray()); }},
        {"unterSatzsperre (aendereSaetze, belegeSatz, baueDateiNeu, satzrueckschrieb)",
         [](const RawRecordFile& f, qint64) { unterSatzsperre(f, [](const QByteArray&) {}); }, true},
        {"unterSatzsperreSatz (aendereSatz)",
         [](const RawRecordFile& f, qint64 satz) { unterSatzsperreSatz(f, satz, [](const QByteArray&) {}); }, true},
    };
    return l;
}

// A damage of one record file, as the table says the file can hold it.
struct Schaden {
    QString name;
    qint64 satz = 0;  // the damaged record; -1: the file as a whole
    std::function<void(const RawRecordFile&)> an;
};
std::vector<Schaden> schaedenVon(const Satzdatei& art, qint64 saetze) {
    std::vector<Schaden> s;
    const qint64 letzter = saetze - 1;
    if (art.ffIstSchaden)
        s.push_back({QStringLiteral("Satz aus Bytes FF"), letzter, [letzter](const RawRecordFile& f) { ueberschreibe(f, letzter, '\xFF'); }});
    if (art.nullAb >= 0)
        s.push_back({QStringLiteral("Satz aus Nullbytes"), letzter, [letzter](const RawRecordFile& f) { ueberschreibe(f, letzter, '\0'); }});
    if (art.bedarf == Satzdatei::Bedarf::Daten) {
        s.push_back({QStringLiteral("geleert"), -1, [](const RawRecordFile& f) { kuerzeAuf(f, 0); }});
        s.push_back({QStringLiteral("entfernt"), -1, [](const RawRecordFile& f) { ASSERT_TRUE(QFile::remove(f.diskPath())); }});
    }
    return s;
}

void erwarteDateifehler(const RawRecordFile& f, qint64 satz, const std::function<void()>& lies, const QString& was) {
    try {
        lies();
        ADD_FAILURE() << was.toStdString() << ": kein Dateifehler";
    } catch (const MeetIoError& e) {
        EXPECT_EQ(QFileInfo(e.path()).fileName(), QFileInfo(f.path()).fileName()) << was.toStdString() << ": " << e.meldung().toStdString();
        if (satz >= 0) {
            EXPECT_TRUE(e.detail().contains(QStringLiteral("Satz %1").arg(satz))) << was.toStdString() << ": " << e.meldung().toStdString();
        }
    }
}

TEST(Lesepruefung, KeinLesenGibtEinenBeschaedigtenSatzOderEineLeereListeHeraus) {
    test::ScriptedMessages msgs;
    Lesemeet m;
    int dateien = 0, faelle = 0;
    for (const Satzdatei& art : meetSatzdateien()) {
        const RawRecordFile f = m.datei(art);
        ++dateien;
        for (const Schaden& s : schaedenVon(art, f.count())) {
            const Zustand vorher(f);
            s.an(f);
            for (const bool gepuffert : {false, true}) {
                std::optional<Lesepuffer> puffer;
                if (gepuffert) puffer.emplace();
                for (const Lesart& l : lesarten()) {
                    // A read of another record than the damaged one may stand; every whole read may not.
                    if (s.satz >= 0 && QString::fromLatin1(l.name) == QStringLiteral("count")) continue;
                    if (s.satz < 0 && l.unterSperre) continue;
                    erwarteDateifehler(f, s.satz, [&] { l.lies(f, std::max<qint64>(s.satz, 0)); },
                                       QFileInfo(f.path()).fileName() + u' ' + s.name + u'/' + QString::fromLatin1(l.name) +
                                           (gepuffert ? QStringLiteral(" (gepuffert)") : QString()));
                    ++faelle;
                }
            }
        }
    }
    std::printf("%d Dateien der Tabelle, %d Lesefälle\n", dateien, faelle);
    EXPECT_EQ(dateien, int(meetSatzdateien().size()));
}

// A record file of the meet cut inside a record hands over none of its records, the
// whole ones before the cut included. (Each cut is waited for as a station's append
// before it counts as damage: the files are read side by side.)
TEST(Lesepruefung, EineGekuerzteDateiGibtKeinenIhrerSaetzeHeraus) {
    Lesemeet m;
    struct Fall {
        RawRecordFile f;
        const Lesart* l;
        std::optional<QString> fehler;  // the error's file name; empty: none
    };
    std::vector<Fall> faelle;
    int dateien = 0;
    for (const Satzdatei& art : meetSatzdateien()) {
        if (art.satzlaenge == 1) continue;  // a file of one-byte records cannot be cut inside one
        const RawRecordFile f = m.datei(art);
        kuerzeAuf(f, f.bytesOnDisk() - 1);
        ++dateien;
        for (const Lesart& l : lesarten()) faelle.push_back({f, &l, std::nullopt});
    }
    // Worker threads: a question whether to cut the record is asked in the program's
    // thread only, a worker gets the error at once.
    int argc = 0;
    std::optional<QCoreApplication> app;
    if (!QCoreApplication::instance()) app.emplace(argc, nullptr);
    std::vector<std::thread> leser;
    for (Fall& c : faelle)
        leser.emplace_back([&c] {
            try {
                c.l->lies(c.f, 0);
                c.fehler = QString();
            } catch (const MeetIoError& e) {
                c.fehler = QFileInfo(e.path()).fileName();
            }
        });
    for (std::thread& t : leser) t.join();
    for (const Fall& c : faelle)
        EXPECT_EQ(c.fehler.value_or(QString()), QFileInfo(c.f.path()).fileName()) << c.l->name;
    std::printf("%d Dateien der Tabelle gekürzt, %zu Lesefälle\n", dateien, faelle.size());
}

// The needed files that name what others lost: WkTitel.Dat without events while the
// first event's entries lie in the folder, a protocol without places while the entries
// hold places.
TEST(Lesepruefung, EineDateiDerAndereFehlenIstIhrFehler) {
    Lesemeet m;
    const RawRecordFile titel = m.meet.wkTitelDatei();
    const RawRecordFile protokoll = m.meet.eventFile<IndexSatz>(wkdateien::Protokol, m.wk);
    for (const RawRecordFile& f : {titel, protokoll}) {
        const Zustand vorher(f);
        kuerzeAuf(f, f.recordSize());
        for (const Lesart& l : lesarten())
            if (!l.unterSperre && QString::fromLatin1(l.name) != QStringLiteral("readRaw (read)") &&
                (f.path() == titel.path() || QString::fromLatin1(l.name) != QStringLiteral("count")))
                erwarteDateifehler(f, -1, [&] { l.lies(f, 0); }, QFileInfo(f.path()).fileName() + u'/' + QString::fromLatin1(l.name));
    }
}

// The sound meet reads without an error; the opening reads past the damage it named.
TEST(Lesepruefung, OhneSchadenLiestJedesLesenUndDieOeffnungLiestDenSchadenWieErLiegt) {
    Lesemeet m;
    for (const Satzdatei& art : meetSatzdateien()) {
        const RawRecordFile f = m.datei(art);
        for (const Lesart& l : lesarten()) EXPECT_NO_THROW(l.lies(f, 1)) << art.name.toStdString() << " " << l.name;
    }
    const RawRecordFile meldungen = m.meet.eventFile<Meldesatz>(wkdateien::Meldung, m.wk);
    ueberschreibe(meldungen, 1, '\xFF');
    EXPECT_THROW(meldungen.readAllRaw(), MeetIoError);
    const Schadensduldung oeffnung;
    EXPECT_EQ(meldungen.readRaw(1), QByteArray(meldungen.recordSize(), '\xFF'));
    EXPECT_EQ(meldungen.readAllRaw().size(), meldungen.bytesOnDisk());
}

} // namespace
} // namespace wellar
