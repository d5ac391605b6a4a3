// The ProTime event file of the start list.
#include "timing/startlists/protimestartliste.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

QByteArray inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

} // namespace

TEST(ProTimeStartliste, LinesOfTheRange) {
    MeetBuilder b;
    ScriptedMessages msgs;
    EventSpec e;
    e.name = QStringLiteral(" 200 m Brust");
    e.bahnen = 8;
    e.zwischenzeiten = 3;
    const int brust = b.addEvent(e);
    const int club = b.addClub(QStringLiteral("SV Nord"));
    const int p = b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    b.setLane(brust, 4, 8, b.addEntry(brust, p));
    e = EventSpec{};
    e.name = QStringLiteral(" 4x50 m Lagen");
    e.staffelteilnehmer = 4;
    e.zwischenzeiten = 1;
    e.bahnen = 6;
    b.addEvent(e);
    e = EventSpec{};
    e.name = QStringLiteral(" 50 m Freistil");
    e.bahnen = 4;
    e.doppelt = true;
    b.addEvent(e);
    b.reopen();

    QTemporaryDir ordner;
    QFile rt(ordner.filePath(QStringLiteral("ProTime.$RT")));
    ASSERT_TRUE(rt.open(QIODevice::WriteOnly));
    rt.write("alte Ergebnisse\r\n");
    rt.close();
    ProTimeStartlistenOptionen o;
    o.vonWk = 1;
    o.bisWk = 3;
    o.ordner = ordner.path();
    o.rtLoeschen = false;
    ASSERT_TRUE(ExportMeldeergebnisProTime(b.meet(), o));
    EXPECT_EQ(inhalt(ordner.filePath(QStringLiteral("PROTIME.$HT"))),
              QByteArray("Wettkampf   1  4  3  200  8        \r\n"
                         "Wettkampf   2  0  8  200  6        \r\n"
                         "Wettkampf   3  0  0   50  4 Doppelt\r\n"));
    // Unchecked, the old result file stays; checked, it is emptied (found in any case).
    EXPECT_EQ(inhalt(rt.fileName()), QByteArray("alte Ergebnisse\r\n"));
    o.rtLoeschen = true;
    ASSERT_TRUE(ExportMeldeergebnisProTime(b.meet(), o));
    EXPECT_EQ(inhalt(rt.fileName()), QByteArray());
    EXPECT_EQ(msgs.shown.back().text, QStringLiteral("Die Datei wurde im Ordner\n\n") +
                                          ordner.path().replace(QLatin1Char('/'), QStringLiteral(" / ")) +
                                          QStringLiteral("\n\nerfolgreich angelegt !"));
    EXPECT_TRUE(QDir(b.meet().path(QStringLiteral("ProTime"))).exists());

    // An empty range still writes the (empty) file.
    o.vonWk = 3;
    o.bisWk = 2;
    ASSERT_TRUE(ExportMeldeergebnisProTime(b.meet(), o));
    EXPECT_EQ(inhalt(ordner.filePath(QStringLiteral("PROTIME.$HT"))), QByteArray());
}

TEST(ProTimeStartliste, RelayWithoutDistanceWritesNoFile) {
    MeetBuilder b;
    ScriptedMessages msgs;
    EventSpec e;
    e.name = QStringLiteral(" 200 m Brust");
    b.addEvent(e);
    e.name = QStringLiteral(" Pendelstaffel");
    e.staffelteilnehmer = 4;
    b.addEvent(e);
    b.reopen();
    QTemporaryDir ordner;
    QFile alt(ordner.filePath(QStringLiteral("PROTIME.$HT")));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("vorher\r\n");
    alt.close();
    ProTimeStartlistenOptionen o;
    o.bisWk = 2;
    o.ordner = ordner.path();
    EXPECT_FALSE(ExportMeldeergebnisProTime(b.meet(), o));
    EXPECT_EQ(inhalt(alt.fileName()), QByteArray("vorher\r\n"));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown.front().text.contains(QStringLiteral("Pendelstaffel")));
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("PROTIME.$RT"))));
}
