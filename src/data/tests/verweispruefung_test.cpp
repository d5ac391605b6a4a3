// The outputs' check of the links they print reads each linked file once per run, and
// still finds a record another station added or damaged after its first read.
#include "meetverweise.h"

#include "meetbuilder.h"
#include "oeffnungszaehler.h"

#include <QFile>

#include <gtest/gtest.h>

namespace wellar {
namespace {

struct Verweismeet {
    test::MeetBuilder b{"MEET"};
    Meet& meet = b.meet();
    int wk = 0, verein = 0;
    std::vector<int> meldungen;

    Verweismeet() {
        verein = b.addClub("SV Nord", "NORD");
        wk = b.addEvent({.name = " 100 m Freistil"});
        for (int i = 0; i < 30; ++i)
            meldungen.push_back(b.addEntry(wk, b.addSwimmer(verein, QStringLiteral("S%1").arg(i), "V", "2010", 'W')));
    }
    void pruefeMeldung(Verweispruefung& v, int e) {
        v.pruefe(wkdateien::Meldung, wk, e, meet.eventFile<Meldesatz>(wkdateien::Meldung, wk).read(e));
    }
};

TEST(Verweispruefung, ReadsThePersonsOnceForAllEntries) {
    Verweismeet m;
    test::Oeffnungszaehler zaehler(m.meet.folder());
    ASSERT_TRUE(zaehler.bereit());
    Verweispruefung v(m.meet);
    for (const int e : m.meldungen) m.pruefeMeldung(v, e);
    ASSERT_TRUE(zaehler.leere());
    EXPECT_EQ(zaehler.anzahl().value(QStringLiteral("Namen.DAT")), 1);
}

// A person added after the check's first read is within the file; one added as bytes
// FF (a damaged append) is the file's error, naming the file and the record.
TEST(Verweispruefung, RecordsAddedAfterTheFirstReadAreCheckedOnTheDisk) {
    Verweismeet m;
    Verweispruefung v(m.meet);
    m.pruefeMeldung(v, m.meldungen.front());

    const int neu = m.b.addEntry(m.wk, m.b.addSwimmer(m.verein, "Neu", "N", "2011", 'M'));
    EXPECT_NO_THROW(m.pruefeMeldung(v, neu));

    const qint64 kaputt = m.meet.namenDatei().count();
    QFile f(resolvePath(m.meet.namenDatei().path()));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(QByteArray(int(sizeof(Namensatz)), '\xFF'));
    f.close();
    Meldesatz s = m.meet.eventFile<Meldesatz>(wkdateien::Meldung, m.wk).read(neu);
    s.Name = U16(uint16_t(kaputt));
    try {
        v.pruefe(wkdateien::Meldung, m.wk, neu, s);
        ADD_FAILURE() << "a person of bytes FF was accepted";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.path().endsWith(QStringLiteral("Namen.DAT"), Qt::CaseInsensitive)) << e.path().toStdString();
        EXPECT_TRUE(e.detail().contains(QStringLiteral("Satz %1").arg(kaputt))) << e.detail().toStdString();
    }
}

} // namespace
} // namespace wellar
