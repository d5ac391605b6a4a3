#include "import/importfrager.h"
#include "import/meldearchiv.h"

#include "platform/ziparchiv.h"
#include "testdaten.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;

namespace {

class WahlFrager : public ImportFrager {
public:
    QStringList angeboten;
    int antwort = 0;
    VereinsAntwort verein(const ImportVerein&) override { return {1, false}; }
    bool titelAbweichungUebernehmen(const TitelAbweichung&) override { return true; }
    bool handicapZuordnung(Meet&) override { return false; }
    int archivDatei(const QStringList& namen) override {
        angeboten = namen;
        return antwort;
    }
};

struct Archivordner {
    QTemporaryDir d;
    QString datei(const QString& name, const QByteArray& inhalt = "x") {
        QFile f(d.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return f.fileName();
    }
    QString archiv(const QString& name, const QStringList& dateien) {
        const QString p = d.filePath(QStringLiteral("packen/") + name);
        QDir().mkpath(QFileInfo(p).absolutePath());
        EXPECT_TRUE(zip::packeDateien(dateien, p));
        return p;
    }
};

} // namespace

TEST(MeldeArchiv, ArchiveKindsInAnyCase) {
    for (const char* n : {"a.zip", "a.ZIP", "a.LxF", "a.lfx"}) EXPECT_TRUE(istMeldeArchiv(QString::fromLatin1(n))) << n;
    for (const char* n : {"a.lef", "a.dsv7", "zip", "a.zip.txt"}) EXPECT_FALSE(istMeldeArchiv(QString::fromLatin1(n))) << n;
}

// One current file wins over outdated ones; one outdated file alone is taken; any
// other mix is the user's pick, offered in the archive's order.
TEST(MeldeArchiv, TheFileTakenFollowsTheStandardLists) {
    Archivordner o;
    const QString dsv7 = o.datei(QStringLiteral("Verein.DSV7"), "DSV7-Inhalt");
    const QString dsv6 = o.datei(QStringLiteral("alt.dsv6"));
    const QString txt = o.datei(QStringLiteral("liesmich.txt"));
    const QString lef = o.datei(QStringLiteral("meldung.LEF"));
    const QString pdf = o.datei(QStringLiteral("ausschreibung.pdf"));

    struct Fall {
        QStringList inhalt;
        int antwort;
        QString genommen;        // file name taken, empty for none
        QStringList angeboten;   // empty: no question
    } faelle[] = {
        {{dsv7, dsv6, txt, pdf}, 0, QStringLiteral("Verein.DSV7"), {}},
        {{dsv6, pdf}, 0, QStringLiteral("alt.dsv6"), {}},
        {{dsv6, txt}, 1, QStringLiteral("liesmich.txt"), {QStringLiteral("alt.dsv6"), QStringLiteral("liesmich.txt")}},
        {{dsv7, lef, txt}, 1, QStringLiteral("meldung.LEF"),
         {QStringLiteral("Verein.DSV7"), QStringLiteral("meldung.LEF"), QStringLiteral("liesmich.txt")}},
        {{dsv7, lef}, -1, QString(), {QStringLiteral("Verein.DSV7"), QStringLiteral("meldung.LEF")}},
    };
    int i = 0;
    for (const Fall& f : faelle) {
        WahlFrager frager;
        frager.antwort = f.antwort;
        const QString archiv = o.archiv(QStringLiteral("f%1.zip").arg(i++), f.inhalt);
        const MeldeArchivWahl w = entpackeMeldeDatei(archiv, frager);
        EXPECT_TRUE(w.fehler.isEmpty()) << i;
        EXPECT_EQ(frager.angeboten, f.angeboten) << i;
        EXPECT_EQ(QFileInfo(w.datei).fileName(), f.genommen) << i;
        if (!w.datei.isEmpty()) {
            // Only the file taken is unpacked, and not beside the archive.
            EXPECT_EQ(QDir(QFileInfo(w.datei).absolutePath()).entryList(QDir::Files).size(), 1) << i;
            EXPECT_NE(QFileInfo(w.datei).absolutePath(), QFileInfo(archiv).absolutePath());
        }
    }
    // The unpacked copy lasts as long as the caller keeps the result.
    WahlFrager frager;
    QString genommen;
    {
        const MeldeArchivWahl w = entpackeMeldeDatei(o.archiv(QStringLiteral("x.lxf"), {dsv7}), frager);
        genommen = w.datei;
        QFile f(genommen);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("DSV7-Inhalt"));
    }
    EXPECT_FALSE(QFile::exists(genommen));
}

TEST(MeldeArchiv, ArchivesWithoutEntryFilesOrBrokenOnesAreNamed) {
    Archivordner o;
    WahlFrager frager;
    const QString ohne = o.archiv(QStringLiteral("ohne.zip"), {o.datei(QStringLiteral("bild.png"))});
    EXPECT_EQ(entpackeMeldeDatei(ohne, frager).fehler, QStringLiteral("Keine Meldedatei gefunden !"));
    const QString kaputt = o.datei(QStringLiteral("kaputt.lxf"), "kein Archiv");
    const MeldeArchivWahl w = entpackeMeldeDatei(kaputt, frager);
    EXPECT_EQ(w.fehler, QStringLiteral("Fehler beim Entpacken der Datei !"));
    EXPECT_TRUE(w.datei.isEmpty());
    EXPECT_TRUE(frager.angeboten.isEmpty());
}
