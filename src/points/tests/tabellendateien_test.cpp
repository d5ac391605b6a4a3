// Editing a meet table file through its working copy.
#include "points/tabellendateien.h"

#include "meetbuilder.h"
#include "points/trekorddateibearbeiten.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QFile>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {
QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void schreibe(const QString& pfad, const QByteArray& b) {
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}
} // namespace

TEST(Tabellendateien, EditedThroughAWorkingCopyOnlyInsideTheMeet) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    QDir().mkpath(m.path("TEMP"));
    const QString datei = m.path("Punktetabellen/handicap.csv");
    schreibe(datei, "Wk;G;K\r\n100F;M;S5;\r\n");
    const QString link = QStringLiteral(":\\VERAN\\TESTMEET\\Punktetabellen\\handicap.csv");

    // "Abbruch": the file stays, the working copy goes.
    QString kopie;
    EXPECT_FALSE(BearbeiteTabellendatei(m, 'P', link, nullptr, [&](TRekordDatei_Bearbeiten& e) {
        kopie = m.path(e.zuBearbeitendeDatei);
        EXPECT_TRUE(QFile::exists(kopie));
        EXPECT_EQ(e.windowTitle(), " Handicap-Punktetabelle bearbeiten ");
        return false;
    }));
    EXPECT_FALSE(QFile::exists(kopie));
    EXPECT_EQ(lies(datei), QByteArray("Wk;G;K\r\n100F;M;S5;\r\n"));

    // "&OK": the edited copy replaces the file.
    EXPECT_TRUE(BearbeiteTabellendatei(m, 'P', link, nullptr, [&](TRekordDatei_Bearbeiten& e) {
        e.show();
        e.StringGrid1->item(1, 3)->setText("S6");
        e.SchalterOKClick();
        return true;
    }));
    EXPECT_EQ(lies(datei), QByteArray("Wk;G;K;\r\n100F;M;S6;\r\n"));
    EXPECT_FALSE(QFile::exists(kopie));

    // A link into another meet's folder is refused before anything is copied.
    const QString fremd = b.ctx().veranFolder() + QStringLiteral("ANDERE/x.csv");
    schreibe(fremd, "a;b\r\n");
    msgs.shown.clear();
    bool gezeigt = false;
    EXPECT_FALSE(BearbeiteTabellendatei(m, 'S', QStringLiteral(":\\VERAN\\ANDERE\\x.csv"), nullptr,
                                        [&](TRekordDatei_Bearbeiten&) { return gezeigt = true; }));
    EXPECT_FALSE(gezeigt);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.startsWith("Sie können nur Dateien im Bereich\n"));

    // A copy back that fails is reported and the working copy kept.
    msgs.shown.clear();
    EXPECT_FALSE(BearbeiteTabellendatei(m, 'P', link, nullptr, [&](TRekordDatei_Bearbeiten& e) {
        kopie = m.path(e.zuBearbeitendeDatei);
        QFile::remove(datei);
        QDir().mkpath(datei);  // a folder in the file's place cannot be replaced
        return true;
    }));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.contains("zurückkopiert"));
    EXPECT_TRUE(QFile::exists(kopie));
}
