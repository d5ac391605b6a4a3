#include "ftpdaten.h"
#include "veranstaltungsdaten.h"

#include "fields.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace wellar;
using namespace wellar::meet;

namespace {

class FtpDatenTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FtpPasswortSpeicher speicher{dir.filePath(QStringLiteral("konfig/wellar/ftp-zugang.json"))};

    QString datei(const QString& name = QStringLiteral("ftp.ini")) const { return dir.filePath(name); }

    QByteArray lies(const QString& pfad) const {
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    void schreib(const QString& pfad, const QByteArray& b) const {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
};

TEST_F(FtpDatenTest, RoundTripKeepsEveryValueAndTheLineLayout) {
    FtpZugang z;
    z.host = QStringLiteral("ftp.sv-nord.de");
    z.benutzer = QStringLiteral("meldestelle");
    z.passwort = QStringLiteral("Geh3im!");
    z.verzeichnis = QStringLiteral("/www/ergebnisse");
    z.port = QStringLiteral("2121");
    z.sftp = true;
    z.hintergrund = true;
    z.lokalesStammverzeichnis = QStringLiteral("Kiosk\\");
    ASSERT_TRUE(schreibeFtpDatei(datei(), z));

    const QList<QByteArray> zeilen = lies(datei()).split('\n');
    ASSERT_EQ(zeilen.size(), 9); // eight lines, each ended by CR LF
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(zeilen[i].endsWith('\r')) << i;
    EXPECT_EQ(zeilen[0].size(), 321);
    EXPECT_EQ(zeilen[1], "2121\r");
    EXPECT_EQ(zeilen[2], "SFTP\r");
    EXPECT_EQ(zeilen[3], "Background J\r");
    EXPECT_EQ(zeilen[4], "lokal_Dir Export\\Kiosk\\\r");
    EXPECT_EQ(zeilen[5], "\r");
    EXPECT_EQ(zeilen[7], "\r");

    // The shared file holds the password, scrambled; nobody but the owner and the
    // folder's group may read the file.
    QString h, u, p, v;
    entwirreZugangszeile(fromCp1252(zeilen[0].chopped(1)), h, u, p, v);
    EXPECT_EQ(h, z.host);
    EXPECT_EQ(u, z.benutzer);
    EXPECT_EQ(p, z.passwort);
    EXPECT_FALSE(lies(datei()).contains("Geh3im"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(datei()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0007, 0u);
    EXPECT_EQ(st.st_mode & 0600, 0600u);
    EXPECT_FALSE(QFileInfo::exists(speicher.datei()));

    const auto gelesen = leseFtpDatei(datei(), speicher);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->host, z.host);
    EXPECT_EQ(gelesen->benutzer, z.benutzer);
    EXPECT_EQ(gelesen->passwort, z.passwort);
    EXPECT_EQ(gelesen->verzeichnis, z.verzeichnis);
    EXPECT_EQ(gelesen->port, z.port);
    EXPECT_TRUE(gelesen->sftp);
    EXPECT_TRUE(gelesen->hintergrund);
    EXPECT_EQ(gelesen->lokalesStammverzeichnis, QStringLiteral("Kiosk\\"));
}

TEST_F(FtpDatenTest, BlanksAroundValuesAreLostAndAnEmptyHostStillGivesAFullLine) {
    FtpZugang z;
    z.benutzer = QStringLiteral("  anna ");
    z.hintergrund = false;
    ASSERT_TRUE(schreibeFtpDatei(datei(), z));
    EXPECT_EQ(lies(datei()).split('\n').at(0).size(), 321);
    const auto g = leseFtpDatei(datei(), speicher);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->benutzer, QStringLiteral("anna"));
    EXPECT_EQ(g->port, QStringLiteral("21"));
    EXPECT_FALSE(g->sftp);
    EXPECT_FALSE(g->hintergrund);
}

TEST_F(FtpDatenTest, OlderFileKeepsItsPasswordForEveryStation) {
    // 200-character form: four values of 50, the password in the shared file.
    const QString zeile = verwuerfeZugangszeile(QStringLiteral("ftp.alt.de"), QStringLiteral("kari"),
                                                QStringLiteral("altesPW"), QStringLiteral("www"), 50);
    ASSERT_EQ(zeile.size(), 200);
    const QByteArray vorher = toCp1252(zeile) + "\r\n21\r\nFTP\r\nBackground N\r\n";
    schreib(datei(), vorher);

    const auto g = leseFtpDatei(datei(), speicher);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->host, QStringLiteral("ftp.alt.de"));
    EXPECT_EQ(g->passwort, QStringLiteral("altesPW"));
    // Missing line 5 gives an empty local folder.
    EXPECT_TRUE(g->lokalesStammverzeichnis.isEmpty());
    // Reading changes nothing: the next station (and the hall PC) find the password.
    EXPECT_EQ(lies(datei()), vorher);
    EXPECT_TRUE(speicher.passwort(QStringLiteral("ftp.alt.de"), QStringLiteral("kari")).isEmpty());
    const FtpPasswortSpeicher andereStation{dir.filePath(QStringLiteral("station2/ftp-zugang.json"))};
    EXPECT_EQ(leseFtpDatei(datei(), andereStation)->passwort, QStringLiteral("altesPW"));
}

TEST_F(FtpDatenTest, AStationKeepsAPasswordItDidNotChange) {
    FtpZugang z;
    z.host = QStringLiteral("ftp.sv-nord.de");
    z.benutzer = QStringLiteral("nord");
    ASSERT_TRUE(schreibeFtpDatei(datei(), z));
    // Station 1 has loaded the file without password; station 2 sets one.
    const auto station1 = leseFtpDatei(datei(), speicher);
    FtpZugang zwei = *station1;
    zwei.passwort = QStringLiteral("neu2");
    ASSERT_TRUE(schreibeFtpDatei(datei(), zwei, nullptr, station1->passwort));
    // Station 1 saves its dialog with the password unchanged, then with a new port.
    FtpZugang eins = *station1;
    eins.port = QStringLiteral("2121");
    ASSERT_TRUE(schreibeFtpDatei(datei(), eins, nullptr, station1->passwort));
    EXPECT_EQ(leseFtpDatei(datei(), speicher)->passwort, QStringLiteral("neu2"));
    EXPECT_EQ(leseFtpDatei(datei(), speicher)->port, QStringLiteral("2121"));
    // Without knowing what it loaded, an empty password takes nothing away either.
    ASSERT_TRUE(schreibeFtpDatei(datei(), eins));
    EXPECT_EQ(leseFtpDatei(datei(), speicher)->passwort, QStringLiteral("neu2"));
    // A password changed here replaces it, also by an empty one; another access
    // (host or user) never takes over the old password.
    eins.passwort = QStringLiteral("eigenes");
    ASSERT_TRUE(schreibeFtpDatei(datei(), eins, nullptr, QStringLiteral("neu2")));
    EXPECT_EQ(leseFtpDatei(datei(), speicher)->passwort, QStringLiteral("eigenes"));
    eins.passwort.clear();
    ASSERT_TRUE(schreibeFtpDatei(datei(), eins, nullptr, QStringLiteral("eigenes")));
    EXPECT_TRUE(leseFtpDatei(datei(), speicher)->passwort.isEmpty());
    eins.passwort = QStringLiteral("x");
    ASSERT_TRUE(schreibeFtpDatei(datei(), eins));
    eins.benutzer = QStringLiteral("sued");
    eins.passwort.clear();
    ASSERT_TRUE(schreibeFtpDatei(datei(), eins));
    EXPECT_TRUE(leseFtpDatei(datei(), speicher)->passwort.isEmpty());
}

TEST_F(FtpDatenTest, APasswordAnEarlierVersionMovedIntoTheUsersStoreIsStillFound) {
    FtpZugang z;
    z.host = QStringLiteral("ftp.sv-nord.de");
    z.benutzer = QStringLiteral("nord");
    ASSERT_TRUE(schreibeFtpDatei(datei(), z));
    ASSERT_TRUE(speicher.setzePasswort(z.host, z.benutzer, QStringLiteral("gemerkt")));
    const auto g = leseFtpDatei(datei(), speicher);
    EXPECT_EQ(g->passwort, QStringLiteral("gemerkt"));
    // Saved again, it is in the shared file for the other stations.
    ASSERT_TRUE(schreibeFtpDatei(datei(), *g, nullptr, g->passwort));
    EXPECT_EQ(leseFtpDatei(datei(), FtpPasswortSpeicher(dir.filePath(QStringLiteral("leer.json"))))->passwort,
              QStringLiteral("gemerkt"));
}

TEST_F(FtpDatenTest, LineLengthsChooseTheForm) {
    // 250 characters are padded to the 320 form; more than 320 give no values.
    const QString lang = verwuerfeZugangszeile(QStringLiteral("h"), QStringLiteral("u"), QString(), QStringLiteral("v"));
    schreib(datei(), toCp1252(lang.left(250)) + "\r\n");
    auto g = leseFtpDatei(datei(), speicher);
    EXPECT_EQ(g->host, QStringLiteral("h"));
    EXPECT_EQ(g->verzeichnis, QStringLiteral("v"));
    EXPECT_TRUE(g->port.isEmpty());

    schreib(datei(), toCp1252(lang + QStringLiteral("xx")) + "\r\n");
    g = leseFtpDatei(datei(), speicher);
    EXPECT_TRUE(g->host.isEmpty());
    EXPECT_TRUE(g->verzeichnis.isEmpty());

    EXPECT_FALSE(leseFtpDatei(dir.filePath(QStringLiteral("fehlt.ini")), speicher));
}

TEST(FtpEingaben, CloseChecksOfTheAccessFields) {
    struct Fall {
        const char* host;
        const char* user;
        const char* passwort;
        const char* verzeichnis;
        FtpEingabePruefung::Feld feld;
        const char* gespeichert;
    };
    const Fall faelle[] = {
        {"", "", "", " \\www ", FtpEingabePruefung::keins, " \\www "},   // no host: nothing checked
        {"ftp.x.de", "", "pw", "www", FtpEingabePruefung::benutzer, "www"},
        {"ftp.x.de", "u", " ", "www", FtpEingabePruefung::passwort, "www"},
        {"ftp.x.de", "u", "pw", "\\www", FtpEingabePruefung::verzeichnis, "\\www"},
        {"ftp.x.de", "u", "pw", "./www", FtpEingabePruefung::verzeichnis, "./www"},
        {"ftp.x.de", "u", "pw", "/www", FtpEingabePruefung::keins, "/www"},
        {"ftp.x.de", "u", "pw", " www ", FtpEingabePruefung::keins, "www"},
    };
    for (const auto& f : faelle) {
        QString v = QString::fromUtf8(f.verzeichnis);
        const auto p = pruefeFtpEingaben(QString::fromUtf8(f.host), QString::fromUtf8(f.user),
                                         QString::fromUtf8(f.passwort), v);
        EXPECT_EQ(p.feld, f.feld) << f.verzeichnis;
        EXPECT_EQ(v, QString::fromUtf8(f.gespeichert));
    }
}

} // namespace
