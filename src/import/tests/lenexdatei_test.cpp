#include "import/lenexdatei.h"
#include "import/leneximport.h"

#include "meetbuilder.h"
#include "platform/ziparchiv.h"
#include "scriptedmessages.h"
#include "testdaten.h"

#include <QDir>
#include <QFile>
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

QString kopie(const QTemporaryDir& d, const QString& quelle, const QString& ziel) {
    const QString p = d.filePath(ziel);
    QFile::copy(testdatei(quelle), p);
    return p;
}

} // namespace

TEST(LenexDatei, ArchivesAreUnpackedPrivatelyAndTheChosenFileRead) {
    QTemporaryDir d;
    WahlFrager f;
    const QString lef = kopie(d, "meldung.lef", "Meldung.LEF");
    EXPECT_TRUE(istLenexEndung(lef));
    EXPECT_TRUE(ladeLenexDatei(lef, f).meet());

    const QString lxf = d.filePath("meldung.LxF");
    ASSERT_TRUE(zip::packeDateien({lef}, lxf));
    LenexDokument einzeln = ladeLenexDatei(lxf, f);
    ASSERT_TRUE(einzeln.meet());
    EXPECT_TRUE(f.angeboten.isEmpty());  // one candidate: no question

    const QString zweite = kopie(d, "ergebnis.lef", "ergebnis.lef");
    const QString text = kopie(d, "meldung.lef", "liesmich.txt");
    const QString zip = d.filePath("beide.ZIP");
    ASSERT_TRUE(zip::packeDateien({lef, zweite, text}, zip));
    f.antwort = 1;
    LenexDokument gewaehlt = ladeLenexDatei(zip, f);
    EXPECT_EQ(f.angeboten, QStringList({"Meldung.LEF", "ergebnis.lef"}));
    ASSERT_TRUE(gewaehlt.meet());
    EXPECT_EQ(gewaehlt.meet()->text("name"), QStringLiteral("Bezirksmeisterschaft"));
    f.antwort = -1;
    EXPECT_FALSE(ladeLenexDatei(zip, f).meet());
    // Only the chosen file was read; nothing stays beside the archive.
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files).size(), 5);
}

TEST(LenexDatei, UnusableFilesAreRefusedWithAGermanMessage) {
    QTemporaryDir d;
    WahlFrager f;
    const QString txt = kopie(d, "meldung.lef", "meldung.txt");
    const QString ohne = d.filePath("ohne.zip");
    ASSERT_TRUE(zip::packeDateien({txt}, ohne));
    QFile kaputt(d.filePath("kaputt.lxf"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("kein Archiv");
    kaputt.close();
    for (const QString& p : {txt, ohne, kaputt.fileName()}) {
        try {
            ladeLenexDatei(p, f);
            FAIL() << p.toStdString();
        } catch (const LenexFehler& e) {
            EXPECT_TRUE(e.text().contains(QStringLiteral("Der Import wird abgebrochen."))) << e.text().toStdString();
        }
    }
}
