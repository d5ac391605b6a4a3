// Uploads against the test servers that test.sh starts on 127.0.0.1 (vsftpd with
// TLS, sshd for SFTP); every file is checked on the server's disk.
#include "hochladen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace wellar::online {
namespace {

QString env(const char* n) { return qEnvironmentVariable(n); }

bool serverDa() {
    for (const char* n : {"UPLOAD_TEST_USER", "UPLOAD_TEST_PASSWORD", "UPLOAD_TEST_HOME", "UPLOAD_TEST_FTP_PORT",
                          "UPLOAD_TEST_SFTP_PORT", "UPLOAD_TEST_FTP_CA"})
        if (env(n).isEmpty()) return false;
    return true;
}

#define BRAUCHT_SERVER()                                                                                             \
    ASSERT_TRUE(serverDa()) << "Die Upload-Testserver laufen nicht (test.sh startet sie: UPLOAD_TEST_* fehlen)."

QByteArray lies(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

void schreibe(const QString& p, const QByteArray& b) {
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

const QByteArray kSeite("<html>\r\n<body>Ergebnisse</body>\r\n</html>\r\n");
const QByteArray kCsv("WK;Name\r\n1;M\xfcller\r\n");
const QByteArray kGif("GIF89a\r\n\x00\x01\r\n\x1a\xff", 14);
const QByteArray kXlsx("PK\x03\x04\r\n\r\n\x00\x00rest", 16);

struct Aufbau {
    QTemporaryDir lokal;
    QString stamm;       // Export/Kiosk
    QStringList dateien; // upload order
    QString zielName;    // folder in the test user's home
    QString zielPfad;    // on disk

    Aufbau() {
        stamm = lokal.filePath(QStringLiteral("Export/Kiosk"));
        const QString draussen = lokal.filePath(QStringLiteral("Export/anders.htm"));
        schreibe(stamm + QStringLiteral("/index.htm"), kSeite);
        schreibe(stamm + QStringLiteral("/Protokolle/Pro_1.HTM"), kSeite);
        schreibe(stamm + QStringLiteral("/Protokolle/tabelle.csv"), kCsv);
        schreibe(stamm + QStringLiteral("/Urkunden/einzel/bild 1.gif"), kGif);
        schreibe(stamm + QStringLiteral("/Protokolle/liste.xlsx"), kXlsx);
        schreibe(draussen, kSeite);
        dateien = {stamm + QStringLiteral("/index.htm"), stamm + QStringLiteral("/Protokolle/Pro_1.HTM"),
                   stamm + QStringLiteral("/Protokolle/tabelle.csv"), stamm + QStringLiteral("/Urkunden/einzel/bild 1.gif"),
                   stamm + QStringLiteral("/Protokolle/liste.xlsx"), draussen};
        zielName = QStringLiteral("ziel-") + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
        zielPfad = env("UPLOAD_TEST_HOME") + QLatin1Char('/') + zielName;
    }
    void zielAnlegen() const {
        QDir().mkpath(zielPfad);
        const passwd* pw = getpwnam(env("UPLOAD_TEST_USER").toLocal8Bit().constData());
        ASSERT_NE(pw, nullptr);
        ASSERT_EQ(::chown(QFile::encodeName(zielPfad).constData(), pw->pw_uid, pw->pw_gid), 0);
    }
    ~Aufbau() { QDir(zielPfad).removeRecursively(); }
};

Zugang zugang(Protokoll p, const QString& ziel) {
    Zugang z;
    z.host = QStringLiteral(" 127.0.0.1 ");
    z.benutzer = env("UPLOAD_TEST_USER");
    z.passwort = env("UPLOAD_TEST_PASSWORD");
    z.port = env(p == Protokoll::Sftp ? "UPLOAD_TEST_SFTP_PORT" : "UPLOAD_TEST_FTP_PORT");
    z.verzeichnis = ziel;
    z.protokoll = p;
    return z;
}

struct Fragen {
    QStringList gefragt;
    bool antwort = true;
};

Hochladeoptionen optionen(const Aufbau& a, const QString& knownHosts, Fragen* fragen = nullptr) {
    Hochladeoptionen o;
    o.lokalerStamm = a.stamm;
    o.knownHosts = knownHosts;
    o.zertifikate = env("UPLOAD_TEST_FTP_CA");
    if (fragen)
        o.neuerHostschluessel = [fragen](const QString& host, const QString& abdruck) {
            fragen->gefragt << host + QLatin1Char(' ') + abdruck;
            return fragen->antwort;
        };
    return o;
}

QString xferTyp(const QString& pfad) {
    // xferlog: "... <size> <path> <a|b> ..."
    const QList<QByteArray> zeilen = lies(env("UPLOAD_TEST_FTP_XFERLOG")).split('\n');
    for (auto it = zeilen.crbegin(); it != zeilen.crend(); ++it) {
        const int i = it->indexOf(QFile::encodeName(pfad) + ' ');
        if (i >= 0) return QString::fromLatin1(it->mid(i + QFile::encodeName(pfad).size() + 1, 1));
    }
    return QStringLiteral("?");
}

TEST(Hochladen, RelativerUnterordnerNurUnterDemStamm) {
    struct Fall {
        const char* datei;
        const char* erwartet;
    } faelle[] = {
        {"/m/Export/Kiosk/Protokolle/a.htm", "Protokolle"},
        {"/m/export/KIOSK/Protokolle/b/a.htm", "Protokolle/b"},
        {"/m/Export/Kiosk/a.htm", ""},
        {"/m/Export/Kiosk2/a.htm", ""},
        {"/m/Export/a.htm", ""},
        {"/anders/a.htm", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(RelativerUnterordner(QString::fromUtf8(f.datei), QStringLiteral("/m/Export/Kiosk/")), QString::fromUtf8(f.erwartet))
            << f.datei;
    EXPECT_EQ(RelativerUnterordner(QStringLiteral("/m/Export/Kiosk/x/a.htm"), QString()), QString());
}

TEST(Hochladen, ProtokollTextUndTextdateien) {
    EXPECT_EQ(protokollAusText(QStringLiteral("sftp")), Protokoll::Sftp);
    EXPECT_EQ(protokollAusText(QStringLiteral("FTPS")), Protokoll::Ftps);
    EXPECT_EQ(protokollAusText(QString()), Protokoll::Ftp);
    EXPECT_EQ(protokollAusText(QStringLiteral("irgendwas")), Protokoll::Ftp);
    for (const char* t : {"a.TXT", "b.csv", "c.Htm", "d.html"}) EXPECT_TRUE(alsText(QString::fromUtf8(t))) << t;
    for (const char* b : {"a.gif", "b.xlsx", "c.pdf", "d"}) EXPECT_FALSE(alsText(QString::fromUtf8(b))) << b;
}

// The kiosk tree by FTP (relative target, ASCII for text files) and FTPS
// (absolute target): sub-folders made, text files with LF line ends, binary
// files byte-identical, the file outside the root in the target itself.
TEST(Hochladen, KioskPerFtpUndFtps) {
    BRAUCHT_SERVER();
    for (Protokoll p : {Protokoll::Ftp, Protokoll::Ftps}) {
        SCOPED_TRACE(protokollText(p).toStdString());
        Aufbau a;
        a.zielAnlegen();
        const QString ziel = p == Protokoll::Ftp ? a.zielName : a.zielPfad;
        QList<int> positionen;
        Hochladeoptionen o = optionen(a, QString());
        o.fortschritt = [&](int nr, int anzahl) {
            positionen << nr;
            EXPECT_EQ(anzahl, 6);
        };
        const Ergebnis e = ladeHoch(zugang(p, ziel), a.dateien, o);
        ASSERT_TRUE(e.ok()) << e.meldung.toStdString();
        EXPECT_EQ(e.gesendet, 6);
        EXPECT_EQ(positionen, (QList<int>{1, 2, 3, 4, 5, 6}));
        QByteArray lf = kSeite;
        lf.replace("\r\n", "\n");
        QByteArray csvLf = kCsv;
        csvLf.replace("\r\n", "\n");
        EXPECT_EQ(lies(a.zielPfad + QStringLiteral("/index.htm")), lf);
        EXPECT_EQ(lies(a.zielPfad + QStringLiteral("/Protokolle/Pro_1.HTM")), lf);
        EXPECT_EQ(lies(a.zielPfad + QStringLiteral("/Protokolle/tabelle.csv")), csvLf);
        EXPECT_EQ(lies(a.zielPfad + QStringLiteral("/Urkunden/einzel/bild 1.gif")), kGif);
        EXPECT_EQ(lies(a.zielPfad + QStringLiteral("/Protokolle/liste.xlsx")), kXlsx);
        EXPECT_EQ(lies(a.zielPfad + QStringLiteral("/anders.htm")), lf);
        if (!env("UPLOAD_TEST_FTP_XFERLOG").isEmpty()) {
            EXPECT_EQ(xferTyp(a.zielPfad + QStringLiteral("/index.htm")), QStringLiteral("a"));
            EXPECT_EQ(xferTyp(a.zielPfad + QStringLiteral("/Protokolle/tabelle.csv")), QStringLiteral("a"));
            EXPECT_EQ(xferTyp(a.zielPfad + QStringLiteral("/Protokolle/liste.xlsx")), QStringLiteral("b"));
        }
        // A second run replaces the files.
        schreibe(a.dateien[3], QByteArray("neu"));
        o.fortschritt = {};
        ASSERT_TRUE(ladeHoch(zugang(p, ziel), a.dateien.mid(3, 1), o).ok());
        EXPECT_EQ(lies(a.zielPfad + QStringLiteral("/Urkunden/einzel/bild 1.gif")), QByteArray("neu"));
    }
}

// SFTP sends every file unchanged; an unknown host key is asked once and kept.
TEST(Hochladen, KioskPerSftpMitHostschluessel) {
    BRAUCHT_SERVER();
    QTemporaryDir konfig;
    const QString kh = konfig.filePath(QStringLiteral("wellar/known_hosts"));
    Aufbau a;
    a.zielAnlegen();
    Fragen fragen;
    const Ergebnis e = ladeHoch(zugang(Protokoll::Sftp, a.zielName), a.dateien, optionen(a, kh, &fragen));
    ASSERT_TRUE(e.ok()) << e.meldung.toStdString();
    ASSERT_EQ(fragen.gefragt.size(), 1);
    EXPECT_TRUE(fragen.gefragt[0].startsWith(QStringLiteral("127.0.0.1 SHA256:")));
    EXPECT_EQ(lies(a.zielPfad + QStringLiteral("/index.htm")), kSeite);
    EXPECT_EQ(lies(a.zielPfad + QStringLiteral("/Protokolle/tabelle.csv")), kCsv);
    EXPECT_EQ(lies(a.zielPfad + QStringLiteral("/Urkunden/einzel/bild 1.gif")), kGif);
    EXPECT_EQ(lies(a.zielPfad + QStringLiteral("/Protokolle/liste.xlsx")), kXlsx);
    EXPECT_EQ(lies(a.zielPfad + QStringLiteral("/anders.htm")), kSeite);
    EXPECT_TRUE(QFileInfo(kh).isFile());
    EXPECT_EQ(QFileInfo(kh).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());

    // Known now: not asked again (absolute target this time).
    const Ergebnis zweites = ladeHoch(zugang(Protokoll::Sftp, a.zielPfad), a.dateien.mid(0, 1), optionen(a, kh, &fragen));
    EXPECT_TRUE(zweites.ok()) << zweites.meldung.toStdString();
    EXPECT_EQ(fragen.gefragt.size(), 1);
}

// Every failure is reported as what it is, and nothing is sent.
TEST(Hochladen, FehlerWerdenGemeldet) {
    BRAUCHT_SERVER();
    QTemporaryDir konfig;
    const QString bekannt = konfig.filePath(QStringLiteral("bekannt"));
    const QString geaendert = konfig.filePath(QStringLiteral("geaendert"));
    const QString leer = konfig.filePath(QStringLiteral("leer"));
    const QString hostKeyZeile = QStringLiteral("[127.0.0.1]:") + env("UPLOAD_TEST_SFTP_PORT") + QLatin1Char(' ');
    auto schluessel = [](const char* n) { return lies(env(n)).split(' ').mid(0, 2).join(' '); };
    schreibe(bekannt, hostKeyZeile.toUtf8() + schluessel("UPLOAD_TEST_SFTP_HOSTKEY") + '\n');
    schreibe(geaendert, hostKeyZeile.toUtf8() + schluessel("UPLOAD_TEST_SFTP_OTHERKEY") + '\n');

    Aufbau a;
    a.zielAnlegen();
    struct Fall {
        const char* name;
        Protokoll p;
        QString ziel;
        QString passwort;
        QString knownHosts;
        Fehlerart art;
        QString meldungTeil;
    };
    const QString falsch = QStringLiteral("falsch");
    const QString richtig = env("UPLOAD_TEST_PASSWORD");
    const QList<Fall> faelle = {
        {"ftp fehlendes Ziel", Protokoll::Ftp, a.zielName + QStringLiteral("/fehlt"), richtig, {}, Fehlerart::Zielverzeichnis,
         kZielverzeichnisFehlgeschlagen},
        {"ftps fehlendes Ziel", Protokoll::Ftps, QStringLiteral("/fehlt-ganz"), richtig, {}, Fehlerart::Zielverzeichnis,
         kZielverzeichnisFehlgeschlagen},
        {"sftp fehlendes Ziel", Protokoll::Sftp, a.zielName + QStringLiteral("/fehlt"), richtig, bekannt,
         Fehlerart::Zielverzeichnis, kZielverzeichnisFehlgeschlagen},
        {"ftp falsches Passwort", Protokoll::Ftp, a.zielName, falsch, {}, Fehlerart::Login, kLoginFehlgeschlagen},
        {"ftps falsches Passwort", Protokoll::Ftps, a.zielName, falsch, {}, Fehlerart::Login, kLoginFehlgeschlagen},
        {"sftp falsches Passwort", Protokoll::Sftp, a.zielName, falsch, bekannt, Fehlerart::Login, kLoginFehlgeschlagen},
        {"sftp geänderter Schlüssel", Protokoll::Sftp, a.zielName, richtig, geaendert, Fehlerart::Hostschluessel,
         QStringLiteral("hat sich geändert")},
        {"sftp unbekannter Schlüssel ohne Frage", Protokoll::Sftp, a.zielName, richtig, leer, Fehlerart::Hostschluessel,
         QStringLiteral("nicht bestätigt")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Zugang z = zugang(f.p, f.ziel);
        z.passwort = f.passwort;
        Hochladeoptionen o = optionen(a, f.knownHosts);
        if (f.p == Protokoll::Ftps && f.art == Fehlerart::Login) o.zertifikate = env("UPLOAD_TEST_FTP_CA");
        const Ergebnis e = ladeHoch(z, a.dateien, o);
        EXPECT_EQ(e.art, f.art) << e.meldung.toStdString();
        EXPECT_TRUE(e.meldung.contains(f.meldungTeil)) << e.meldung.toStdString();
        EXPECT_FALSE(e.meldung.contains(richtig)) << "Passwort in der Meldung";
        EXPECT_EQ(e.gesendet, 0);
    }
    EXPECT_EQ(QDir(a.zielPfad).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    // The changed key was not written over the kept one.
    EXPECT_TRUE(lies(geaendert).contains(schluessel("UPLOAD_TEST_SFTP_OTHERKEY")));

    // FTPS with a certificate nobody vouches for: refused as a certificate error.
    Hochladeoptionen o = optionen(a, QString());
    o.zertifikate = bekannt;  // not a CA file for the server's certificate
    const Ergebnis e = ladeHoch(zugang(Protokoll::Ftps, a.zielName), a.dateien, o);
    EXPECT_EQ(e.art, Fehlerart::Zertifikat) << e.meldung.toStdString();
    EXPECT_EQ(e.gesendet, 0);
}

// A local file that cannot be read ends the run; the files before it stay.
TEST(Hochladen, ErsterFehlerBeendetDenLauf) {
    BRAUCHT_SERVER();
    QTemporaryDir konfig;
    Aufbau a;
    a.zielAnlegen();
    QStringList liste = {a.dateien[0], a.stamm + QStringLiteral("/fehlt.htm"), a.dateien[1]};
    Fragen fragen;
    for (Protokoll p : {Protokoll::Ftp, Protokoll::Sftp}) {
        const Ergebnis e = ladeHoch(zugang(p, a.zielName), liste, optionen(a, konfig.filePath(QStringLiteral("kh")), &fragen));
        EXPECT_EQ(e.art, Fehlerart::Datei);
        EXPECT_EQ(e.gesendet, 1);
        EXPECT_TRUE(QFileInfo::exists(a.zielPfad + QStringLiteral("/index.htm")));
        EXPECT_FALSE(QFileInfo::exists(a.zielPfad + QStringLiteral("/Protokolle")));
    }
}

} // namespace
} // namespace wellar::online
