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

QString kopie(const QTemporaryDir& d, const QString& quelle, const QString& ziel) {
    const QString p = d.filePath(ziel);
    QFile::copy(testdatei(quelle), p);
    return p;
}

} // namespace

TEST(LenexDatei, UnusableFilesAreRefusedWithAGermanMessage) {
    QTemporaryDir d;
    const QString txt = kopie(d, "meldung.lef", "meldung.txt");
    const QString ohne = d.filePath("ohne.zip");
    ASSERT_TRUE(zip::packeDateien({txt}, ohne));
    QFile kaputt(d.filePath("kaputt.lxf"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("kein Archiv");
    kaputt.close();
    for (const QString& p : {txt, ohne, kaputt.fileName()}) {
        try {
            ladeLenexDatei(p);
            FAIL() << p.toStdString();
        } catch (const LenexFehler& e) {
            EXPECT_TRUE(e.text().contains(QStringLiteral("Der Import wird abgebrochen."))) << e.text().toStdString();
        }
    }
}
