#include "testdateien.h"
#include "fernsteuerung.h"
#include "kestrovdat.h"
#include "laufanzeigeseite.h"
#include "optionen.h"

#include "scriptedmessages.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::kestrov;

namespace {

using wellar::test::schreibe;

} // namespace

TEST(Steuerdatei, EightLittleEndianValuesInTableOrder) {
    Steuerwerte w;
    w.stand = Laufstand{{3, 2}, {3, 3}, {4, 1}};
    w.englisch = true;
    w.zeitanzeige = false;
    EXPECT_EQ(steuerBytes(w).toHex(), QByteArray("03000200030003000400010001000000"));
    w.stand.aktuell = {300, 0};
    EXPECT_EQ(steuerBytes(w).left(4).toHex(), QByteArray("2c010000"));
    EXPECT_EQ(leseSteuerBytes(steuerBytes(w)), w);
}

TEST(Steuerdatei, OnlyOneMeansYesAndAShortFileWaitsForTheNextPoll) {
    QByteArray b = QByteArray::fromHex("01000100010002000100030002000100");
    auto w = leseSteuerBytes(b);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->englisch);
    EXPECT_TRUE(w->zeitanzeige);
    EXPECT_FALSE(leseSteuerBytes(b.left(15)));

    QTemporaryDir dir;
    const QString pfad = dir.filePath(kFernsteuerDatei);
    EXPECT_FALSE(leseSteuerdatei(pfad));
    schreibe(pfad, b.left(9));
    EXPECT_FALSE(leseSteuerdatei(pfad));
    ASSERT_TRUE(schreibeSteuerdatei(pfad, *w));
    EXPECT_EQ(leseSteuerdatei(pfad), w);
    // Replaced whole: nothing but the file itself is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{kFernsteuerDatei});
}

TEST(Webseite, SixteenLinesWithCrLfAndADirectTimeStamp) {
    const QDateTime t(QDate(2026, 3, 7), QTime(9, 5, 4));
    EXPECT_EQ(zeitstempelText(t), QStringLiteral("260307090504"));
    const QByteArray seite = laufanzeigeSeite(QStringLiteral("laufanzeige_2.gif"), t);
    EXPECT_TRUE(seite.endsWith("</HTML>\r\n"));
    const QList<QByteArray> zeilen = seite.split('\n');
    ASSERT_EQ(zeilen.size(), 17);  // 16 lines and the empty rest after the last LF
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(zeilen[i].endsWith('\r')) << i;
    EXPECT_EQ(zeilen[3], QByteArray("<META NAME=\"author\" CONTENT=\"Kestrov\">\r"));
    EXPECT_EQ(zeilen[13], QByteArray("<img src=\"laufanzeige_2.gif?dummy=260307090504\" width=\"100%\" height=\"100%\" "
                                     "alt=\"\" border=\"0\">\r"));
    EXPECT_TRUE(laufanzeigeSeite(QStringLiteral("a\"b<.gif"), t).contains("a&quot;b&lt;.gif"));
}

TEST(Webseite, FivePicturesInTurnAndAReadableGif) {
    QTemporaryDir dir;
    const QString meet = dir.filePath(QStringLiteral("VERAN/M1/"));
    QDir().mkpath(meet + QStringLiteral("EXPORT"));  // found whatever its case
    Laufanzeigeordner o(meet);
    QImage bild(64, 48, QImage::Format_RGB32);
    bild.fill(QColor(0, 0, 128));
    QPainter(&bild).fillRect(10, 10, 20, 20, Qt::white);
    const QDateTime t = QDateTime::currentDateTime();
    QStringList namen;
    QString fehler;
    for (int i = 0; i < 6; ++i) {
        const QStringList d = o.schreibe(bild, t, &fehler);
        ASSERT_EQ(d.size(), 2) << fehler.toStdString();
        namen << QFileInfo(d[0]).fileName();
        EXPECT_TRUE(d[0].contains(QStringLiteral("/EXPORT/Laufanzeige/")));
        EXPECT_TRUE(d[1].endsWith(QStringLiteral("/laufanzeige.htm")));
    }
    EXPECT_EQ(namen, (QStringList{"laufanzeige_1.gif", "laufanzeige_2.gif", "laufanzeige_3.gif", "laufanzeige_4.gif",
                                  "laufanzeige_5.gif", "laufanzeige_1.gif"}));
    EXPECT_EQ(QDir(o.ordner()).entryList(QDir::Files).size(), 6);

    QImage gelesen(o.ordner() + QStringLiteral("/laufanzeige_1.gif"));
    ASSERT_FALSE(gelesen.isNull());
    EXPECT_EQ(gelesen.size(), bild.size());
    EXPECT_EQ(QColor(gelesen.pixel(15, 15)), QColor(Qt::white));
    EXPECT_EQ(QColor(gelesen.pixel(50, 40)), QColor(0, 0, 128));
}

TEST(Webseite, AFolderThatCannotBeMadeIsReported) {
    QTemporaryDir dir;
    schreibe(dir.filePath(QStringLiteral("M1/Export")), "kein Ordner");
    Laufanzeigeordner o(dir.filePath(QStringLiteral("M1")));
    QString fehler;
    EXPECT_TRUE(o.schreibe(QImage(4, 4, QImage::Format_RGB32), QDateTime::currentDateTime(), &fehler).isEmpty());
    EXPECT_TRUE(fehler.contains(QStringLiteral("n i c h t")));
}

TEST(Webseite, AMeetDeletedMeanwhileIsNotMadeAgain) {
    QTemporaryDir dir;
    Laufanzeigeordner o(dir.filePath(QStringLiteral("WEG")));
    QString fehler;
    EXPECT_TRUE(o.schreibe(QImage(4, 4, QImage::Format_RGB32), QDateTime::currentDateTime(), &fehler).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("WEG"))));
}

TEST(Webseite, WithoutAnUploadTheUserIsToldOncePerRun) {
    test::ScriptedMessages meldungen;
    LaufanzeigeUploadFehlt u;
    LaufanzeigeUploadAuftrag a;
    a.dateien = QStringList{QStringLiteral("/m/Export/Laufanzeige/laufanzeige_1.gif")};
    u.lade(a);
    u.lade(a);
    ASSERT_EQ(meldungen.shown.size(), 1u);
    EXPECT_TRUE(meldungen.shown[0].text.contains(QStringLiteral("noch nicht zur Verfügung")));
}

TEST(KestrovDat, FirstLineNamesTheMeetFolderWithBackslashesAndAnyCase) {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("Daten/Veran/Sommerfest")));
    const QString prog = dir.filePath(QStringLiteral("prog"));
    EXPECT_FALSE(leseKestrovDat(prog));
    schreibe(prog + QStringLiteral("/KESTROV.DAT"),
             (dir.path() + QStringLiteral("\\DATEN\\VERAN\\SOMMERFEST")).toUtf8().replace('/', '\\') +
                 "\r\n00800000600\r\n");
    const auto ordner = leseKestrovDat(prog);
    ASSERT_TRUE(ordner);
    EXPECT_EQ(*ordner, dir.path() + QStringLiteral("/Daten/Veran/Sommerfest/"));
    EXPECT_EQ(installationsPfad(*ordner), dir.path() + QStringLiteral("/Daten"));
    EXPECT_EQ(installationsPfad(QStringLiteral("/srv/meets/Sommerfest/")), QString());
}

TEST(Optionen, RulesOfTheDialog) {
    // Split times on 1280 x 1024 warn, on 1920 x 1080 not; both take the two-panel layout.
    Optionen o;
    o.fenster = 1;
    o.zeitanzeige = 1;
    o.dauerIndex = 2;
    auto z = wendeRegelnAn(o, 1280, 1024, false);
    EXPECT_TRUE(z.warnung16zu9);
    EXPECT_TRUE(z.dauerAktiv);
    EXPECT_TRUE(z.hinweisZeitanzeige);
    EXPECT_FALSE(z.fenster12Aktiv);
    EXPECT_EQ(o.fenster, 0);
    EXPECT_EQ(o.dauerIndex, 2);
    EXPECT_FALSE(wendeRegelnAn(o, 1920, 1080, false).warnung16zu9);

    // Only end times: the duration goes back to 10 seconds and is disabled.
    o.zeitanzeige = 2;
    z = wendeRegelnAn(o, 1920, 1080, false);
    EXPECT_FALSE(z.dauerAktiv);
    EXPECT_EQ(o.dauerIndex, 5);
    EXPECT_EQ(anzeigeDauerMs(o.dauerIndex), 10000);
    EXPECT_EQ(anzeigeDauerMs(0), 5000);

    // Steering through the web page shows only end times.
    o = Optionen{.rolle = 1, .internet = 1, .zeitanzeige = 1};
    z = wendeRegelnAn(o, 1920, 1080, false);
    EXPECT_EQ(o.zeitanzeige, 2);
    EXPECT_FALSE(z.zwischenzeitenAktiv);
    EXPECT_TRUE(z.wwwSichtbar);
    o.internet = 0;
    EXPECT_TRUE(wendeRegelnAn(o, 1920, 1080, false).zwischenzeitenAktiv);

    // Without a host the web choice cannot stay at " ja".
    o = Optionen{.rolle = 1, .internet = 1};
    z = wendeRegelnAn(o, 1920, 1080, true);
    EXPECT_EQ(o.internet, 0);
    EXPECT_FALSE(z.wwwSichtbar);
    EXPECT_TRUE(z.internetSichtbar);
    EXPECT_TRUE(z.fenster12Aktiv);
}

TEST(Optionen, OkPictureFolderByScale) {
    EXPECT_EQ(okBildOrdner(18 * 768 / 600), QStringLiteral("800"));    // 1024 x 768
    EXPECT_EQ(okBildOrdner(18 * 1080 / 600), QStringLiteral("1024"));  // 1920 x 1080
    EXPECT_EQ(okBildOrdner(21), QStringLiteral("640"));
    EXPECT_EQ(okBildOrdner(44), QStringLiteral("1600"));
    QTemporaryDir dir;
    schreibe(dir.filePath(QStringLiteral("daten/800/OK.bmp")), "x");
    EXPECT_EQ(okBildDatei(dir.filePath(QStringLiteral("prog")), dir.filePath(QStringLiteral("daten")), 23),
              dir.filePath(QStringLiteral("daten/800/OK.bmp")));
    schreibe(dir.filePath(QStringLiteral("prog/800/ok.bmp")), "x");
    EXPECT_EQ(okBildDatei(dir.filePath(QStringLiteral("prog")), dir.filePath(QStringLiteral("daten")), 23),
              dir.filePath(QStringLiteral("prog/800/ok.bmp")));
}
