// A record file cut inside a record: every read of the whole file, or of a range that
// reaches the cut, is the damaged file's error; a half-done append of another station
// is no cut.
#include "lesepuffer.h"
#include "recordfile.h"
#include "satzvergabe.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

using namespace wellar;

namespace {

struct Satz4 {
    U16 a;
    U16 b;
};
static_assert(sizeof(Satz4) == 4);

void haengeRohAn(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::Append));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

} // namespace

TEST(GanzeDatei, ACutRecordIsTheFilesErrorForEveryWholeRead) {
    QTemporaryDir tmp;
    const RecordFile<Satz4> f(tmp.path() + QStringLiteral("/Meldeerg.001"));
    f.replaceAll({Satz4{}, Satz4{}, Satz4{}});
    haengeRohAn(f.path(), QByteArray(3, '\x01'));  // record 3 cut by a byte

    struct Fall {
        const char* name;
        std::function<void()> lies;
    };
    const Fall faelle[] = {
        {"count", [&] { f.count(); }},
        {"readAll", [&] { f.readAll(); }},
        {"Bereich bis zum Ende", [&] { f.readRangeRaw(0, 10); }},
        {"Bereich, der den Schnitt erreicht", [&] { f.readRangeRaw(2, 2); }},
        {"unter der Satzsperre", [&] { unterSatzsperre(f, [](const QByteArray&) {}); }},
    };
    for (const bool gepuffert : {false, true}) {
        std::optional<Lesepuffer> puffer;
        if (gepuffert) puffer.emplace();
        for (const Fall& c : faelle) {
            try {
                c.lies();
                ADD_FAILURE() << c.name << (gepuffert ? " (gepuffert)" : "") << ": kein Dateifehler";
            } catch (const MeetIoError& e) {
                EXPECT_EQ(e.path(), f.path()) << c.name;
                EXPECT_TRUE(e.meldung().contains(QStringLiteral("ist beschädigt"))) << e.meldung().toStdString();
                EXPECT_TRUE(e.meldung().contains(QStringLiteral("15 Bytes"))) << e.meldung().toStdString();
            }
        }
        // Whole records before the cut stay readable one by one and as a range.
        EXPECT_EQ(f.readRangeRaw(0, 3).size(), 12);
        EXPECT_NO_THROW(f.read(2));
    }
    // The file itself is left as it lies.
    EXPECT_EQ(QFile(f.path()).size(), 15);
}

TEST(GanzeDatei, AHalfDoneAppendUnderTheLockIsWaitedForNotReportedAsDamage) {
    QTemporaryDir tmp;
    const RecordFile<Satz4> f(tmp.path() + QStringLiteral("/Namen.DAT"));
    f.replaceAll({Satz4{}, Satz4{}});
    std::atomic<bool> halb{false}, leserDa{false};
    // Another station appends in two writes while it holds the record lock (the lock
    // of a thread of its own is another lock, as another process's would be).
    std::thread schreiber([&] {
        Satzsperre sperre(f);
        haengeRohAn(f.path(), QByteArray(2, '\x07'));
        halb = true;
        while (!leserDa) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        haengeRohAn(f.path(), QByteArray(2, '\x07'));
    });
    while (!halb) std::this_thread::yield();
    leserDa = true;
    qint64 anzahl = -1;
    EXPECT_NO_THROW(anzahl = f.count());
    schreiber.join();
    EXPECT_EQ(anzahl, 3);
    EXPECT_EQ(f.readAll().size(), 3u);
}
