#include "kalibrierung.h"
#include "programmordner.h"
#include "recordfile.h"
#include "scriptedmessages.h"
#include "startdateien.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::start;

namespace {

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

class Startdateien : public ::testing::Test {
protected:
    QString pfad(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    QTemporaryDir dir;
};

} // namespace

TEST_F(Startdateien, CalibrationFilesGetOneDefaultRecordAndExistingOnesStay) {
    QDir().mkpath(pfad(QStringLiteral("VERAN")));
    schreibe(pfad(QStringLiteral("VERAN/URKUNDEN.INI")), QByteArray("eigene"));
    legeKalibrierDateienAn(dir.path());

    QByteArray erwartet;
    erwartet += QByteArray(2, '\0');            // SatzNr 0
    erwartet += char(50) + QByteArray(50, ' '); // fifty blanks
    erwartet += QByteArray(4, '\0');            // Horizontal, Vertikal
    for (const QString& name : {QStringLiteral("KARIFORM.INI"), QStringLiteral("MEDAILLE.INI"), QStringLiteral("STARTKAR.INI")})
        EXPECT_EQ(lies(pfad(QStringLiteral("VERAN/") + name)), erwartet) << name.toStdString();
    EXPECT_EQ(lies(pfad(QStringLiteral("VERAN/URKUNDEN.INI"))), QByteArray("eigene"));
}

TEST_F(Startdateien, FoldersNewsClubArchiveAndLastPath) {
    QDir().mkpath(pfad(QStringLiteral("archiv"))); // an existing folder in other spelling counts
    legeUnterordnerAn(dir.path());
    for (const QString& o : {QStringLiteral("Transfer"), QStringLiteral("URKUNDEN"), QStringLiteral("MEDAILLEN"),
                             QStringLiteral("WERBUNG"), QStringLiteral("TEMP"), QStringLiteral("Sicherungen")})
        EXPECT_TRUE(QFileInfo(pfad(o)).isDir()) << o.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pfad(QStringLiteral("Archiv"))));

    legeNewsDatAn(dir.path());
    EXPECT_EQ(lies(pfad(QStringLiteral("News.dat"))), QByteArray("\r\n\r\n"));
    schreibe(pfad(QStringLiteral("News.dat")), "Nachrichten\r\n");
    legeNewsDatAn(dir.path());
    EXPECT_EQ(lies(pfad(QStringLiteral("News.dat"))), QByteArray("Nachrichten\r\n"));

    EnsureClubArchive(dir.path() + QLatin1Char('/'));
    const QByteArray archiv = lies(pfad(QStringLiteral("archiv/Vereinsnamen.ARC")));
    ASSERT_EQ(archiv.size(), 923);
    for (int feld = 0; feld < 13; ++feld) {
        EXPECT_EQ(uint8_t(archiv[feld * 71]), 70);
        EXPECT_EQ(archiv.mid(feld * 71 + 1, 70), QByteArray(70, ' '));
    }
    // An existing archive is not touched, even when empty.
    schreibe(pfad(QStringLiteral("archiv/Vereinsnamen.ARC")), QByteArray());
    EnsureClubArchive(dir.path() + QLatin1Char('/'));
    EXPECT_EQ(lies(pfad(QStringLiteral("archiv/Vereinsnamen.ARC"))).size(), 0);

    EXPECT_EQ(liesLastPath(dir.path()), QString());
    schreibeLastPath(dir.path(), QStringLiteral("/daten/Schwimmfest Süd/"));
    EXPECT_EQ(lies(pfad(QStringLiteral("LastPath.dat"))), QByteArray("/daten/Schwimmfest S\xFC" "d/\r\n"));
    EXPECT_EQ(liesLastPath(dir.path()), QStringLiteral("/daten/Schwimmfest Süd/"));
}

TEST_F(Startdateien, OnlyShortBmpFilesOfTheProgramFolderItselfAreDeleted) {
    const QString lang = QStringLiteral("ein_sehr_langer_Bildname_xy.bmp"); // 31 characters
    ASSERT_EQ(lang.size(), 31);
    for (const QString& n : {QStringLiteral("a.bmp"), QStringLiteral("B.BMP"), lang, QStringLiteral("bild.gif"),
                             QStringLiteral("640/OK.bmp")})
        schreibe(pfad(n), "x");
    EXPECT_EQ(loescheBmpDateien(dir.path()), 2);
    EXPECT_FALSE(QFileInfo::exists(pfad(QStringLiteral("a.bmp"))));
    EXPECT_FALSE(QFileInfo::exists(pfad(QStringLiteral("B.BMP"))));
    EXPECT_TRUE(QFileInfo::exists(pfad(lang)));
    EXPECT_TRUE(QFileInfo::exists(pfad(QStringLiteral("bild.gif"))));
    EXPECT_TRUE(QFileInfo::exists(pfad(QStringLiteral("640/OK.bmp"))));
}

TEST_F(Startdateien, FillingTheProgramFolderAddsMissingFilesOnly) {
    QTemporaryDir quelle;
    schreibe(quelle.path() + QStringLiteral("/640/OK.bmp"), "neu");
    schreibe(quelle.path() + QStringLiteral("/Hilfe/Schnelleinstieg.htm"), "neu");
    schreibe(pfad(QStringLiteral("Hilfe/Schnelleinstieg.htm")), "geändert");
    EXPECT_TRUE(fuelleProgrammOrdner(dir.path(), quelle.path()).isEmpty());
    EXPECT_EQ(lies(pfad(QStringLiteral("640/OK.bmp"))), QByteArray("neu"));
    EXPECT_EQ(lies(pfad(QStringLiteral("Hilfe/Schnelleinstieg.htm"))), QByteArray("geändert"));
}

// The ceremony display goes into the program folder as a link to the built program.
TEST_F(Startdateien, TheCeremonyDisplayIsLinkedIntoTheProgramFolder) {
    QTemporaryDir bau;
    const QString alt = bau.path() + QStringLiteral("/alt/lormida"), neu = bau.path() + QStringLiteral("/neu/lormida");
    schreibe(alt, "alt");
    schreibe(neu, "neu");
    const QString ziel = pfad(QStringLiteral("Lormida"));
    ASSERT_TRUE(verknuepfeBegleitprogramm(dir.path(), alt, QStringLiteral("Lormida")));
    EXPECT_TRUE(QFileInfo(ziel).isSymLink());
    EXPECT_EQ(lies(ziel), QByteArray("alt"));
    // Another build: the link follows it.
    ASSERT_TRUE(verknuepfeBegleitprogramm(dir.path(), neu, QStringLiteral("Lormida")));
    EXPECT_EQ(lies(ziel), QByteArray("neu"));
    EXPECT_FALSE(QFileInfo::exists(ziel + QStringLiteral(".teil")));
    // Nothing built: the link stays.
    EXPECT_TRUE(verknuepfeBegleitprogramm(dir.path(), bau.path() + QStringLiteral("/fehlt"), QStringLiteral("Lormida")));
    EXPECT_EQ(lies(ziel), QByteArray("neu"));
    // A program of the user's own is kept.
    QFile::remove(ziel);
    schreibe(ziel, "eigen");
    EXPECT_TRUE(verknuepfeBegleitprogramm(dir.path(), neu, QStringLiteral("Lormida")));
    EXPECT_FALSE(QFileInfo(ziel).isSymLink());
    EXPECT_EQ(lies(ziel), QByteArray("eigen"));
}

class Punktetabellen : public Startdateien {
protected:
    void SetUp() override {
        // Tables of the data folder with distinct dates.
        int i = 0;
        for (const Punktetabelle& t : punktetabellen()) {
            schreibe(pfad(t.datei), "tabelle");
            setzeDatum(t.datei, QDateTime(QDate(2024, 1, 1 + i++), QTime(10, 0)));
        }
    }
    void setzeDatum(const QString& datei, const QDateTime& dt) {
        QFile f(pfad(datei));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(dt, QFileDevice::FileModificationTime));
    }
    QString daten() const { return dir.path() + QLatin1Char('/'); }
    QString merkdatei() const { return pfad(QStringLiteral("onlineUpdate.dat")); }
};

TEST_F(Punktetabellen, NoticeListsTheTablesThatAnUpdateReplaced) {
    WritePointsTableDates(dir.path(), daten());
    EXPECT_EQ(lies(merkdatei()).split('\n').size(), 6); // five lines ended by CR LF
    setzeDatum(QStringLiteral("VERAN/MASTERS1000.50"), QDateTime(QDate(2025, 3, 1), QTime(8, 30)));

    test::ScriptedMessages msgs;
    EXPECT_EQ(AnnounceNewPointsTables(dir.path(), daten()), QStringList{QStringLiteral("Masters-Tabelle, 50-m-Bahn")});
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].art, 'W');
    EXPECT_EQ(msgs.shown[0].text,
              QStringLiteral("Neue Punktetabellen:\nMasters-Tabelle, 50-m-Bahn\n\nBitte aktualisieren Sie für\n"
                             "a l l e   z u k ü n f t i g e n\nVeranstaltungen die bereits jetzt hinterlegten\n"
                             "1.000-Punkte-Zeiten.\n( Punktewertungs-Übersicht )"));
    EXPECT_FALSE(QFileInfo::exists(merkdatei()));
    // Once per update: the next start says nothing.
    EXPECT_TRUE(AnnounceNewPointsTables(dir.path(), daten()).isEmpty());
    EXPECT_EQ(msgs.shown.size(), 1u);
}

TEST_F(Punktetabellen, ShortFileListsItsMissingLinesAndUnchangedTablesSayNothing) {
    WritePointsTableDates(dir.path(), daten());
    const QList<QByteArray> zeilen = lies(merkdatei()).split('\n');
    schreibe(merkdatei(), zeilen[0] + '\n' + zeilen[1] + '\n' + zeilen[2] + '\n');
    test::ScriptedMessages msgs;
    EXPECT_EQ(AnnounceNewPointsTables(dir.path(), daten()),
              (QStringList{QStringLiteral("Masters-Tabelle, 25-m-Bahn"), QStringLiteral("Masters-Tabelle, 50-m-Bahn")}));

    WritePointsTableDates(dir.path(), daten());
    msgs.shown.clear();
    EXPECT_TRUE(AnnounceNewPointsTables(dir.path(), daten()).isEmpty());
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_FALSE(QFileInfo::exists(merkdatei()));
}
