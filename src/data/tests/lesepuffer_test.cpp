#include "lesepuffer.h"
#include "oeffnungszaehler.h"
#include "paths.h"
#include "recordfile.h"
#include "satzweise.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

using namespace wellar;

namespace {

QByteArray aufDisk(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Writes behind the record files' back, as another workstation would.
void fremdSchreiben(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// What a record file answers, compared with the bytes on disk.
void wieAufDisk(const RawRecordFile& r, const char* schritt) {
    const QString p = resolvePath(r.path());
    const bool da = QFile::exists(p);
    ASSERT_EQ(r.exists(), da) << schritt;
    if (!da) {
        EXPECT_THROW(r.count(), MeetIoError) << schritt;
        EXPECT_THROW(r.readRaw(0), MeetIoError) << schritt;
        return;
    }
    const QByteArray b = aufDisk(p);
    const qint64 n = b.size() / r.recordSize();
    if (b.size() % r.recordSize() != 0) {
        // A torn last record: the whole file is the damaged file's error.
        EXPECT_THROW(r.count(), MeetIoError) << schritt;
        EXPECT_THROW(r.readRangeRaw(0, 1000), MeetIoError) << schritt;
    } else {
        EXPECT_EQ(r.count(), n) << schritt;
        EXPECT_EQ(r.readRangeRaw(0, 1000), b.left(n * r.recordSize())) << schritt;
    }
    if (n > 0) {
        EXPECT_EQ(r.readRaw(n - 1), b.mid((n - 1) * r.recordSize(), r.recordSize())) << schritt;
    }
    EXPECT_THROW(r.readRaw(n), MeetIoError) << schritt;
}

} // namespace

TEST(Lesepuffer, ReadsEachFileOnceUntilTheRunEnds) {
    QTemporaryDir d;
    const QString pfad = d.filePath(QStringLiteral("Meldung.001"));
    fremdSchreiben(pfad, "aaaabbbb");
    const RawRecordFile f(pfad, 4);
    {
        Lesepuffer lauf;
        EXPECT_TRUE(Lesepuffer::aktiv());
        EXPECT_EQ(f.readRaw(1), "bbbb");
        fremdSchreiben(pfad, "aaaaccccdddd");
        {
            Lesepuffer innen; // nested guards share the outer copies
            EXPECT_EQ(f.readRaw(1), "bbbb");
            EXPECT_EQ(f.count(), 2);
        }
        EXPECT_EQ(f.readRaw(1), "bbbb");
        // A file changed other than through a record file is loaded anew once named.
        Lesepuffer::vergiss(d.filePath(QStringLiteral("MELDUNG.001")));
        EXPECT_EQ(f.count(), 3);
        fremdSchreiben(pfad, "eeee");
    }
    EXPECT_FALSE(Lesepuffer::aktiv());
    EXPECT_EQ(f.count(), 1);
    EXPECT_EQ(f.readRaw(0), "eeee");
}

TEST(Lesepuffer, WritesInTheRunAreNeverServedStale) {
    QTemporaryDir d;
    // The file on disk is spelled otherwise than one of the two bindings.
    const QString pfad = d.filePath(QStringLiteral("MELDUNG.001"));
    fremdSchreiben(pfad, "0000111122");  // a torn last record
    const RawRecordFile f(d.filePath(QStringLiteral("Meldung.001")), 4);
    const RawRecordFile g(pfad, 4);
    Lesepuffer lauf;
    wieAufDisk(f, "start");
    const struct {
        const char* schritt;
        std::function<void()> tun;
    } schritte[] = {
        {"write in the middle", [&] { f.writeRaw(1, "aaaa"); }},
        {"write at the end", [&] { f.writeRaw(2, "bbbb"); }},
        {"append", [&] { EXPECT_EQ(f.appendRaw("cccc"), 3); }},
        {"append many", [&] { f.appendManyRaw("ddddeeee"); }},
        {"other spelling", [&] { g.writeRaw(0, "ffff"); }},
        {"truncate", [&] { f.truncate(2); }},
        {"grow by truncate", [&] { f.truncate(4); }},
        {"replace all", [&] { f.replaceAllRaw("gggghhhh"); }},
        {"replace beside", [&] { ASSERT_TRUE(writeFileAtomically(pfad, "iiii")); }},
        {"failed write", [&] { EXPECT_THROW(f.writeRaw(5, "jjjj"), MeetIoError); }},
        {"remove", [&] { f.remove(); }},
        {"create", [&] { f.create(); }},
        {"append to new", [&] { f.appendRaw("kkkk"); }},
        {"many in place",
         [&] { schreibeSaetzeRaw(Schreibrecht::fuerTests(), g, {{0, "llll"}, {1, "mmmm"}, {2, "nnnn"}, {1, "oooo"}}); }},
        {"many, one beyond the end",
         [&] { EXPECT_THROW(schreibeSaetzeRaw(Schreibrecht::fuerTests(), f, {{0, "pppp"}, {4, "qqqq"}}), MeetIoError); }},
    };
    for (const auto& s : schritte) {
        s.tun();
        wieAufDisk(f, s.schritt);
        wieAufDisk(g, s.schritt);
    }
}

// A record number beyond the run's copy may name a record another station appended
// since the copy was taken (a new swimmer her entry names): the file is copied anew,
// and every later read of the run sees the new copy. A number beyond the file as it is
// on the disk stays the file's error, also when the file changed only in place.
TEST(Lesepuffer, ARecordAppendedSinceTheCopyIsReadFromANewCopy) {
    QTemporaryDir d;
    const QString pfad = d.filePath(QStringLiteral("Namen.DAT"));
    fremdSchreiben(pfad, "aaaabbbb");
    const RawRecordFile f(pfad, 4);
    Lesepuffer lauf;
    EXPECT_EQ(f.count(), 2);
    fremdSchreiben(pfad, "AAAAbbbbcccc");
    EXPECT_EQ(f.readRaw(0), "aaaa");  // within the copy: the copy
    EXPECT_EQ(f.readRaw(2), "cccc");
    EXPECT_EQ(f.count(), 3);
    EXPECT_EQ(f.readRaw(0), "AAAA");  // the new copy for the rest of the run
    fremdSchreiben(pfad, "xxxxyyyyzzzz");
    EXPECT_THROW(f.readRaw(3), MeetIoError);
    EXPECT_EQ(f.readRaw(0), "AAAA");
    EXPECT_FALSE(Lesepuffer::erneuere(pfad));
}

TEST(Lesepuffer, FilesUnderAShortLockAreReadAfresh) {
    QTemporaryDir d;
    const QString pfad = d.filePath(QStringLiteral("Siegerehrung.dat"));
    fremdSchreiben(pfad, "aaaa");
    const RawRecordFile f(pfad, 4);
    Lesepuffer lauf;
    EXPECT_EQ(f.readRaw(0), "aaaa");
    {
        Lesepufferpause frisch;
        EXPECT_FALSE(Lesepuffer::aktiv());
        fremdSchreiben(pfad, "bbbb");
        EXPECT_EQ(f.readRaw(0), "bbbb");
        f.appendRaw("cccc");
    }
    // Once met under a lock, the file is never kept for the rest of the run.
    fremdSchreiben(pfad, "dddd");
    EXPECT_EQ(f.count(), 1);
    EXPECT_EQ(f.readRaw(0), "dddd");
    // A missing file stays missing in the copy until a record file creates it.
    const RawRecordFile neu(d.filePath(QStringLiteral("Protokol.001")), 2);
    EXPECT_FALSE(neu.exists());
    neu.replaceAllRaw("xxyy");
    EXPECT_EQ(neu.count(), 2);
}

TEST(Lesepuffer, CodeRunFromTheEventLoopReadsTheDisk) {
    int argc = 1;
    char name[] = "lesepuffer_test";
    char* argv[] = {name};
    QCoreApplication app(argc, argv);
    QTemporaryDir d;
    const QString pfad = d.filePath(QStringLiteral("Meldung.001"));
    fremdSchreiben(pfad, "aaaa");
    const RawRecordFile f(pfad, 4);
    Lesepuffer lauf;
    EXPECT_EQ(f.readRaw(0), "aaaa");
    // A timer handler while the run waits in processEvents: another workstation wrote
    // meanwhile, and the handler sees that, not the run's copy.
    QByteArray gesehen;
    QTimer::singleShot(0, [&] {
        fremdSchreiben(pfad, "bbbb");
        gesehen = f.readRaw(0);
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(gesehen, "bbbb");
    EXPECT_EQ(f.readRaw(0), "bbbb");
}

TEST(Lesepuffer, SingleRecordsOfALargeFileAreReadDirectly) {
    QTemporaryDir d;
    const QString pfad = d.filePath(QStringLiteral("WkTitel.Dat"));
    const int satz = 16 * 1024;
    fremdSchreiben(pfad, QByteArray(100 * satz, 'a'));
    const RawRecordFile f(pfad, satz);
    Lesepuffer lauf;
    EXPECT_EQ(f.readRaw(1), QByteArray(satz, 'a'));
    fremdSchreiben(pfad, QByteArray(100 * satz, 'b'));
    EXPECT_EQ(f.readRaw(1), QByteArray(satz, 'b'));
    // Read whole, it is kept like any other file.
    EXPECT_EQ(f.readRangeRaw(0, 100).size(), 100 * satz);
    fremdSchreiben(pfad, QByteArray(100 * satz, 'c'));
    EXPECT_EQ(f.readRaw(1), QByteArray(satz, 'b'));
}

// A large file met first for its size or a single record and read whole later in the
// same run is opened once: the run keeps it open until it is read whole. A file
// another station replaced meanwhile is read as it is then.
TEST(Lesepuffer, ALargeFileIsOpenedOncePerRun) {
    QTemporaryDir d;
    const QString pfad = d.filePath(QStringLiteral("WkTitel.Dat"));
    const int satz = 16 * 1024;
    fremdSchreiben(pfad, QByteArray(100 * satz, 'a'));
    const RawRecordFile f(pfad, satz);
    {
        test::Oeffnungszaehler zaehler(d.path());
        ASSERT_TRUE(zaehler.bereit());
        Lesepuffer lauf;
        EXPECT_TRUE(f.exists());
        EXPECT_EQ(f.count(), 100);
        EXPECT_EQ(f.readRangeRaw(0, 100), QByteArray(100 * satz, 'a'));
        EXPECT_EQ(f.readRaw(7), QByteArray(satz, 'a'));
        ASSERT_TRUE(zaehler.leere());
        EXPECT_EQ(zaehler.anzahl().value(QStringLiteral("WkTitel.Dat")), 1);
    }
    {
        Lesepuffer lauf;
        EXPECT_EQ(f.count(), 100);
        // Replaced as a whole by another station (written beside it, renamed over it).
        const QString neu = d.filePath(QStringLiteral("neu"));
        fremdSchreiben(neu, QByteArray(90 * satz, 'b'));
        ASSERT_EQ(::rename(QFile::encodeName(neu).constData(), QFile::encodeName(pfad).constData()), 0);
        EXPECT_EQ(f.readRangeRaw(0, 100), QByteArray(90 * satz, 'b'));
        EXPECT_EQ(f.count(), 90);
    }
}
