// The online update against the plain HTTP test server of test.sh: only a signed
// version file counts, the archive's hash is checked, its names stay in Update.tmp,
// and the updater starts in the program folder with "zuv".
#include "tonlineupdate.h"

#include "scriptedmessages.h"
#include "testzip.h"
#include "warten.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QRandomGenerator>
#include <QThread>

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace wellar {
namespace {

QString env(const char* n) { return qEnvironmentVariable(n); }

struct Schluessel {
    EVP_PKEY* key = nullptr;
    Schluessel() {
        EVP_PKEY_CTX* c = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        EVP_PKEY_keygen_init(c);
        EVP_PKEY_keygen(c, &key);
        EVP_PKEY_CTX_free(c);
    }
    ~Schluessel() { EVP_PKEY_free(key); }
    QByteArray pem() const {
        BIO* b = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(b, key);
        char* p = nullptr;
        const long n = BIO_get_mem_data(b, &p);
        QByteArray r(p, int(n));
        BIO_free(b);
        return r;
    }
    QByteArray signiere(const QByteArray& d) const {
        EVP_MD_CTX* c = EVP_MD_CTX_new();
        EVP_DigestSignInit(c, nullptr, nullptr, nullptr, key);
        size_t n = 64;
        QByteArray s(64, '\0');
        EVP_DigestSign(c, reinterpret_cast<unsigned char*>(s.data()), &n,
                       reinterpret_cast<const unsigned char*>(d.constData()), size_t(d.size()));
        EVP_MD_CTX_free(c);
        return s.left(int(n));
    }
};

void schreibe(const QString& p, const QByteArray& b) {
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

QByteArray lies(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A ZIP with the given entries (names as stored), made in this process.
QByteArray zipMit(const QList<QPair<QString, QByteArray>>& eintraege) { return test::zipMit(eintraege); }

const QByteArray kStub = "#!/bin/sh\necho \"$1\" > \"$(dirname \"$0\")/aufruf.txt\"\npwd >> \"$(dirname \"$0\")/aufruf.txt\"\n";

struct Server {
    Schluessel schluessel;
    QString ordner;  // per test, below the HTTP root
    QString adresse;
    Server() {
        ordner = QStringLiteral("u%1-%2").arg(QCoreApplication::applicationPid()).arg(QRandomGenerator::global()->generate());
        adresse = QStringLiteral("http://127.0.0.1:") + env("UPLOAD_TEST_HTTP_PORT") + QLatin1Char('/') + ordner + QLatin1Char('/');
    }
    ~Server() { QDir(env("UPLOAD_TEST_HTTP_DIR") + QLatin1Char('/') + ordner).removeRecursively(); }
    QString pfad(const QString& name) const {
        return env("UPLOAD_TEST_HTTP_DIR") + QLatin1Char('/') + ordner + QStringLiteral("/updatetest_ssl/") + name;
    }
    // Publishes version, archive name and archive; `signatur` replaces the right one.
    void veroeffentliche(const QString& version, const QString& name, const QByteArray& zip,
                         const QByteArray& signatur = QByteArray(), const QByteArray& hashVon = QByteArray()) {
        const QByteArray hash = QCryptographicHash::hash(hashVon.isEmpty() ? zip : hashVon, QCryptographicHash::Sha256).toHex();
        const QByteArray txt = version.toLatin1() + "\r\n" + name.toLatin1() + "\r\n#SHA256 " + hash +
                               "\r\nNeu: Upload per FTPS\r\n#intern\r\n\r\n";
        schreibe(pfad(QStringLiteral("aktuelleversion.txt")), txt);
        schreibe(pfad(QStringLiteral("aktuelleversion.sig")), signatur.isEmpty() ? schluessel.signiere(txt) : signatur);
        if (!name.contains(QLatin1Char('/'))) schreibe(pfad(name), zip);
    }
};

struct Umfeld {
    QTemporaryDir programm;
    test::ScriptedMessages msgs;
    int punkteDaten = 0;
    UpdateUmgebung umgebung(const Server& s) {
        UpdateUmgebung u;
        u.programmOrdner = programm.path();
        u.eigeneVersion = 51002;
        u.basisAdresse = s.adresse;
        u.oeffentlicherSchluessel = s.schluessel.pem();
        u.WritePointsTableDates = [this] { ++punkteDaten; };
        return u;
    }
};

#define BRAUCHT_HTTP() ASSERT_FALSE(env("UPLOAD_TEST_HTTP_PORT").isEmpty()) << "Der HTTP-Testserver läuft nicht (test.sh startet ihn)."

TEST(OnlineUpdate, Versionen) {
    EXPECT_EQ(versionSechsstellig(QStringLiteral("5100")), QStringLiteral("050100"));
    EXPECT_EQ(versionSechsstellig(QStringLiteral("51002")), QStringLiteral("051002"));
    EXPECT_EQ(versionAnzeige(QStringLiteral("051002")), QStringLiteral("5.10.02"));
    EXPECT_EQ(versionAnzeige(QStringLiteral("050302")), QStringLiteral("5.3.02"));
    EXPECT_EQ(versionAnzeige(QStringLiteral("101002")), QStringLiteral("10.10.02"));
    for (const char* gut : {"update.zip", "Wellar_5-10-03.ZIP"}) EXPECT_TRUE(archivNameZulaessig(QString::fromLatin1(gut))) << gut;
    for (const char* boese : {"../x.zip", "a/b.zip", "x.exe", "..zip", "", "C:\\x.zip"})
        EXPECT_FALSE(archivNameZulaessig(QString::fromLatin1(boese))) << boese;
    const Versionsinfo v = leseVersionsdatei("51003\r\nu.zip\r\n#SHA256 ABC\r\nzeile\r\n#versteckt\r\n");
    EXPECT_EQ(v.sha256, QStringLiteral("abc"));
    EXPECT_EQ(v.neuerungen, QStringList{QStringLiteral("zeile")});
}

TEST(OnlineUpdate, SigniertesUpdateWirdInstalliertUndGestartet) {
    BRAUCHT_HTTP();
    Server s;
    Umfeld u;
    s.veroeffentliche(QStringLiteral("51003"), QStringLiteral("update.zip"),
                      zipMit({{QStringLiteral("zuvupdater"), kStub}, {QStringLiteral("Hilfe/neu.htm"), "neu"}}));
    TonlineUpdate d(u.umgebung(s));
    d.Scalieren();
    d.FormActivate();
    d.SchalterPruefenClick();
    ASSERT_TRUE(u.msgs.shown.empty()) << u.msgs.shown[0].text.toStdString();
    EXPECT_TRUE(d.LabelAnzeige->text().contains(QStringLiteral("Es steht eine neue Version (5.10.03) zum Download bereit !")));
    EXPECT_TRUE(d.Schalterherunterladen->isEnabled());
    EXPECT_FALSE(d.SchalterInstallieren->isEnabled());
    d.SchalterNeuerungenClick();
    EXPECT_EQ(d.Memo2->toPlainText(), QStringLiteral("Neu: Upload per FTPS\n"));
    d.SchalterherunterladenClick();
    ASSERT_TRUE(u.msgs.shown.empty()) << u.msgs.shown[0].text.toStdString();
    EXPECT_TRUE(d.SchalterInstallieren->isEnabled());
    u.msgs.answer(mrOK);
    d.SchalterInstallierenClick();
    ASSERT_EQ(u.msgs.shown.size(), 1u) << u.msgs.shown.back().text.toStdString();
    EXPECT_EQ(u.punkteDaten, 1);
    EXPECT_TRUE(d.ProgrammBeenden);
    EXPECT_TRUE(QFileInfo(u.programm.filePath(QStringLiteral("zuvupdater"))).isExecutable());
    EXPECT_EQ(lies(u.programm.filePath(QStringLiteral("Update.tmp/Hilfe/neu.htm"))), QByteArray("neu"));
    const QString aufruf = u.programm.filePath(QStringLiteral("aufruf.txt"));
    ASSERT_TRUE(test::wartetBis([&] { return lies(aufruf).count('\n') >= 2; })) << "zuvupdater wurde nicht gestartet";
    EXPECT_EQ(lies(aufruf), "zuv\n" + QFile::encodeName(QDir(u.programm.path()).canonicalPath()) + "\n");
}

// Refused: a tampered archive, a bad signature, "../x.zip", an entry "../…"; nothing
// unpacked and nothing started.
TEST(OnlineUpdate, VeraenderteOderUnsignierteUpdatesWerdenAbgewiesen) {
    BRAUCHT_HTTP();
    const QByteArray zip = zipMit({{QStringLiteral("zuvupdater"), kStub}});
    struct Fall {
        const char* name;
        int phase;  // 0 check, 1 download, 2 install
        QString meldung;
    };
    const QList<Fall> faelle = {
        {"veraendert", 1, QStringLiteral("Das heruntergeladene Update ist beschädigt oder verändert.")},
        {"signatur", 0, QStringLiteral("Die Update-Information ist nicht gültig signiert.")},
        {"pfad", 0, QStringLiteral("Die Update-Information ist nicht gültig signiert.")},
        {"eintrag", 2, QStringLiteral("Fehler beim Entpacken der Update-Daten !")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Server s;
        Umfeld u;
        const QString name = QString::fromLatin1(f.name);
        if (name == QLatin1String("veraendert")) {
            s.veroeffentliche(QStringLiteral("51003"), QStringLiteral("u.zip"), zip, {}, "anders");
        } else if (name == QLatin1String("signatur")) {
            s.veroeffentliche(QStringLiteral("51003"), QStringLiteral("u.zip"), zip, Schluessel().signiere("x"));
        } else if (name == QLatin1String("pfad")) {
            s.veroeffentliche(QStringLiteral("51003"), QStringLiteral("../x.zip"), zip);
        } else {
            s.veroeffentliche(QStringLiteral("51003"), QStringLiteral("u.zip"),
                              zipMit({{QStringLiteral("zuvupdater"), kStub}, {QStringLiteral("../boese.txt"), "x"}}));
        }
        TonlineUpdate d(u.umgebung(s));
        d.Scalieren();
        d.SchalterPruefenClick();
        if (f.phase >= 1) d.SchalterherunterladenClick();
        if (f.phase >= 2) {
            u.msgs.answer(mrOK);
            d.SchalterInstallierenClick();
        }
        ASSERT_FALSE(u.msgs.shown.empty());
        EXPECT_EQ(u.msgs.shown.back().text, f.meldung);
        EXPECT_FALSE(d.SchalterInstallieren->isEnabled() && f.phase < 2);
        if (f.phase < 2) {
            EXPECT_TRUE(d.UpdateFehler);
        }
        EXPECT_FALSE(d.ProgrammBeenden);
        EXPECT_FALSE(QFileInfo::exists(u.programm.filePath(QStringLiteral("zuvupdater"))));
        EXPECT_FALSE(QFileInfo::exists(u.programm.filePath(QStringLiteral("Update.tmp/zuvupdater"))));
        EXPECT_FALSE(QFileInfo::exists(u.programm.filePath(QStringLiteral("boese.txt"))));
        EXPECT_FALSE(QFileInfo::exists(u.programm.filePath(QStringLiteral("Update.tmp/u.zip"))) && f.phase == 1);
    }
}

TEST(OnlineUpdate, GleicheOderAeltereVersionHttpFehlerUndAbbruch) {
    BRAUCHT_HTTP();
    const QByteArray zip = zipMit({{QStringLiteral("zuvupdater"), kStub}});
    {
        Server s;
        Umfeld u;
        s.veroeffentliche(QStringLiteral("51002"), QStringLiteral("u.zip"), zip);
        TonlineUpdate d(u.umgebung(s));
        d.Scalieren();
        d.SchalterPruefenClick();
        EXPECT_TRUE(d.LabelAnzeige->text().contains(QStringLiteral("Sie verfügen bereits über die aktuelle Version 5.10.02 !")));
        EXPECT_EQ(d.Schalterherunterladen->text(), QStringLiteral("dennoch herunterladen"));
        EXPECT_TRUE(d.Schalterherunterladen->isEnabled());  // a visible change line exists
        EXPECT_TRUE(QFileInfo::exists(u.programm.filePath(QStringLiteral("Update.tmp"))));
        d.SchalterAbbruchClick();
        EXPECT_FALSE(QFileInfo::exists(u.programm.filePath(QStringLiteral("Update.tmp"))));
    }
    {
        Server s;
        Umfeld u;
        s.veroeffentliche(QStringLiteral("5100"), QStringLiteral("u.zip"), zip);
        TonlineUpdate d(u.umgebung(s));
        d.Scalieren();
        d.SchalterPruefenClick();
        EXPECT_TRUE(d.LabelAnzeige->text().contains(QStringLiteral("nicht aktualisiert")));
        EXPECT_FALSE(d.Schalterherunterladen->isEnabled());
    }
    {
        Server s;  // nothing published
        Umfeld u;
        TonlineUpdate d(u.umgebung(s));
        d.Scalieren();
        d.SchalterPruefenClick();
        ASSERT_EQ(u.msgs.shown.size(), 1u);
        EXPECT_EQ(u.msgs.shown[0].text, QStringLiteral("Suche nach aktueller Version\n\nHTTP-Fehler: 404"));
        EXPECT_TRUE(d.UpdateFehler);
        for (QPushButton* b : {d.SchalterNeuerungen, d.Schalterherunterladen, d.SchalterInstallieren}) EXPECT_FALSE(b->isEnabled());
    }
}

} // namespace
} // namespace wellar
