#include "ansicht.h"
#include "formate.h"
#include "installation.h"
#include "platform/laufwerk.h"
#include "produkt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::start;

namespace {

void datei(const QString& pfad) {
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

} // namespace

TEST(Installation, ViewSizeFoldersAreCheckedInOrder) {
    QTemporaryDir dir;
    EXPECT_EQ(fehlenderAnsichtsOrdner(dir.path()), QStringLiteral("640"));
    for (const QString& o : {QStringLiteral("640"), QStringLiteral("1024"), QStringLiteral("1600")})
        QDir(dir.path()).mkdir(o);
    EXPECT_EQ(fehlenderAnsichtsOrdner(dir.path()), QStringLiteral("800"));
    for (const QString& o : ansichtsOrdner()) QDir(dir.path()).mkdir(o);
    EXPECT_EQ(fehlenderAnsichtsOrdner(dir.path()), QString());
}

TEST(Installation, WorkingFolderCheckNamesEveryMissingFile) {
    QTemporaryDir dir;
    // Without VERAN its files are not listed, but the check fails.
    EXPECT_EQ(pruefeArbeitsverzeichnis(dir.path()),
              QStringLiteral("Arbeitsverzeichnis wurde nicht korrekt vorgefunden !\n\n( ") + dir.path() +
                  QStringLiteral(" )\n(  Kiosk.txt  Hilfe/Schnelleinstieg.htm   )"));
    QDir(dir.path()).mkdir(QStringLiteral("Veran"));
    datei(dir.path() + QStringLiteral("/Kiosk.txt"));
    EXPECT_EQ(pruefeArbeitsverzeichnis(dir.path()),
              QStringLiteral("Arbeitsverzeichnis wurde nicht korrekt vorgefunden !\n\n( ") + dir.path() +
                  QStringLiteral(" )\n(  Hilfe/Schnelleinstieg.htm  zugang.sav   )"));
    datei(dir.path() + QStringLiteral("/Hilfe/Schnelleinstieg.htm"));
    datei(dir.path() + QStringLiteral("/Veran/ZUGANG.SAV")); // found in any spelling
    EXPECT_EQ(pruefeArbeitsverzeichnis(dir.path()), QString());
}

TEST(Installation, RootFolderAndFonts) {
    EXPECT_TRUE(istWurzelordner(QStringLiteral("/")));
    EXPECT_FALSE(istWurzelordner(QStringLiteral("/opt/wellar")));
    // fonts-liberation stands in for Arial.
    EXPECT_TRUE(arialVorhanden());
}

TEST(Installation, NetworkFileSystems) {
    for (const char* t : {"nfs", "nfs4", "cifs", "smb3", "fuse.sshfs", "NFS4"}) EXPECT_TRUE(istNetzDateisystem(t)) << t;
    for (const char* t : {"ext4", "btrfs", "xfs", "tmpfs", "overlay", "fuse.portal", ""})
        EXPECT_FALSE(istNetzDateisystem(t)) << t;
    QTemporaryDir dir;
    EXPECT_FALSE(istNetzlaufwerk(dir.path() + QStringLiteral("/gibt/es/noch/nicht")));
}

TEST(Ansicht, ViewChosenByScreenSize) {
    struct Fall {
        QSize schirm;
        int breite;
    };
    for (const Fall& f : {Fall{{1366, 768}, 1024}, Fall{{1365, 768}, 1024}, Fall{{1364, 768}, 800},
                          Fall{{1280, 600}, 800}, Fall{{1066, 800}, 640}, Fall{{1920, 599}, 640},
                          Fall{{3840, 2160}, 1024}})
        EXPECT_EQ(ansichtFuerBildschirm(f.schirm), f.breite) << f.schirm.width() << "x" << f.schirm.height();
    EXPECT_EQ(ansichtsgroesse(640).fenster, QSize(853, 480));
    EXPECT_EQ(ansichtsgroesse(800).fenster, QSize(1067, 600));
    EXPECT_EQ(ansichtsgroesse(1600).fenster, QSize(2133, 1200));
}

TEST(Produkt, VersionText) {
    EXPECT_EQ(produkt::versionsNummerText(51002), QStringLiteral("5.10.02 "));
    EXPECT_EQ(produkt::versionsNummerText(5605), QStringLiteral("5.6.05  "));
    EXPECT_EQ(produkt::versionsNummerText(120304), QStringLiteral("12.3.04 "));
    EXPECT_EQ(produkt::versionsText(), QStringLiteral("Version 5.10.02"));
}

TEST(Formate, FixedFormatsWhateverTheLocale) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(formate::datum(QDate(2024, 12, 31)), QStringLiteral("31.12.2024"));
    EXPECT_EQ(formate::uhrzeit(QTime(7, 5, 9)), QStringLiteral("07:05:09"));
    EXPECT_EQ(formate::datumUhrzeit(QDateTime(QDate(2024, 1, 2), QTime(23, 59, 59))),
              QStringLiteral("02.01.2024 23:59:59"));
    EXPECT_EQ(formate::zahl(1234567.5, 2, true), QStringLiteral("1.234.567,50"));
    EXPECT_EQ(formate::zahl(-0.004, 2), QStringLiteral("0,00"));
    EXPECT_EQ(formate::zahl(-12.5, 1), QStringLiteral("-12,5"));
    EXPECT_EQ(formate::zahl(999, 0, true), QStringLiteral("999"));
    formate::setzeFesteFormate();
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), QStringLiteral("1.234,50"));
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
}
