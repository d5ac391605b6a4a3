#include "testdateien.h"
#include "kindprozesse.h"
#include "laufsperre.h"
#include "meetbuilder.h"
#include "ordnerarbeit.h"
#include "scriptedmessages.h"
#include "sicherung.h"
#include "siegerehrung.h"
#include "sperren.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <iostream>

#include <sys/wait.h>
#include <unistd.h>

using namespace wellar;
using namespace wellar::test;

namespace {

using wellar::test::schreibe;
using wellar::test::lies;
using wellar::test::datiere;

QStringList namen(const QString& archiv) {
    QList<zip::Eintrag> e;
    EXPECT_TRUE(zip::listeEintraege(archiv, e)) << archiv.toStdString();
    QStringList n;
    for (const auto& x : e) n << x.name;
    n.sort();
    return n;
}

class TempSicherung : public ::testing::Test {
protected:
    MeetBuilder b{"Kreis2026"};
    ScriptedMessages msgs;
    QString ordner() const { return b.dataFolder() + "Sicherungen/temp_Sicherungen/"; }
    QString slot(int n) { return tempSicherungsPfad(b.ctx(), "Kreis2026", n); }
    QStringList inhalt() const {
        return QDir(ordner()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    void SetUp() override {
        b.addEvent({});
        schreibe(b.meetFolder() + "TEMP/CLSPERRE", "");
        schreibe(b.meetFolder() + "TEMP/Client.003", "");
        schreibe(b.meetFolder() + "TEMP/Lauf001.007", "Bahnen");
        schreibe(b.meetFolder() + "Export/liste.txt", "Liste");
    }
};

TEST(Sicherungshelfer, NamenUndZahlen) {
    EXPECT_EQ(FormatSlotNumber(7), "07");
    EXPECT_EQ(FormatSlotNumber(1), "01");
    EXPECT_EQ(FormatSlotNumber(50), "50");
    EXPECT_EQ(FormatSlotNumber(123), "123");
    EXPECT_EQ(meetOrdnerName("/daten/VERAN/Kreis2026/"), "Kreis2026");
    EXPECT_EQ(meetOrdnerName("C:\\ZUV\\VERAN\\Kreis2026\\"), "Kreis2026");
    for (const char* ja : {"TEMP/CLSPERRE", "Temp/clsperre", "TEMP/Client.007", "temp\\CLIENT.123"})
        EXPECT_TRUE(istSperrOderMarkerdatei(ja)) << ja;
    for (const char* nein : {"CLSPERRE", "TEMP/Client.7", "TEMP/Client.0071", "TEMP/Lauf001.007", "Export/CLSPERRE"})
        EXPECT_FALSE(istSperrOderMarkerdatei(nein)) << nein;
}

// Every kind of lock and marker file, by a name its maker gives: in TEMP (any letter
// case, either separator) it is one, elsewhere it is not.
TEST(Sicherungshelfer, JedeArtVonSperrdateienIstErkannt) {
    for (const Sperrdateiart& a : sperrdateiarten()) {
        SCOPED_TRACE(a.was.toStdString());
        for (const QString& ja : {"TEMP/" + a.beispiel, "temp\\" + a.beispiel.toLower(), "Temp/" + a.beispiel.toUpper()})
            EXPECT_TRUE(istSperrOderMarkerdatei(ja)) << ja.toStdString();
        for (const QString& nein : {a.beispiel, "Export/" + a.beispiel, "TEMP/Transfer/" + a.beispiel, "TEMP/" + a.beispiel + "x"})
            EXPECT_FALSE(istSperrOderMarkerdatei(nein)) << nein.toStdString();
    }
    std::cout << sperrdateiarten().size() << " Arten von Sperr- und Markerdateien\n";
}

// What the lock makers of this folder leave in TEMP while they hold their locks: every
// file of it is a lock or marker file of its kind.
TEST(Sicherungshelfer, DieSperrenDerArbeitsplaetzeSindSperrdateien) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& meet = b.meet();
    b.addEvent({});
    const auto tempDateien = [&] { return QDir(meet.diskPath(dateien::Temp)).entryList(QDir::Files | QDir::Hidden); };
    QStringList gesehen;
    const auto pruefe = [&](const char* wer) {
        const QStringList d = tempDateien();
        EXPECT_FALSE(d.isEmpty()) << wer;
        for (const QString& n : d) {
            EXPECT_TRUE(istSperrOderMarkerdatei("TEMP/" + n)) << wer << ": " << n.toStdString();
            if (!gesehen.contains(n)) gesehen << n;
        }
    };
    ASSERT_TRUE(MeldeClientAn(meet));
    {
        Laufsperre lauf(meet), bahn(meet), frei(meet);
        ASSERT_TRUE(lauf.nimmLauf(1, 2, "Bahnen"));
        ASSERT_TRUE(bahn.nimmUebersicht(2, 4, true));
        ASSERT_TRUE(frei.nimmFrei());
        for (const QString& endung : {QStringLiteral("OAD"), QStringLiteral("OPT")}) schreibe(lauf.pfad(endung), "x");
        mitSiegerehrungsSperreFuerTests(meet, [&] { pruefe("Läufe, Arbeitsplatz, Siegerehrung"); });
    }
    MeldeClientAb(meet);
    ASSERT_TRUE(SperreAnwendung(meet));
    pruefe("Veranstaltungssperre");
    GibSperreFrei(meet);
    EXPECT_TRUE(tempDateien().isEmpty());
    std::cout << gesehen.size() << " Sperrdateien gesehen: " << gesehen.join(", ").toStdString() << "\n";
}

TEST_F(TempSicherung, ErsteSicherungOhneUnterordnerUndOhneSperrdateien) {
    ASSERT_TRUE(ErstelleTempSicherung(b.meet(), true, false));
    EXPECT_EQ(inhalt(), QStringList({"Kreis2026_[01].zip"}));
    const QStringList flach = namen(slot(1));
    EXPECT_TRUE(flach.contains("WkTitel.Dat"));
    for (const QString& n : flach) EXPECT_FALSE(n.contains('/')) << n.toStdString();

    double fortschritt = 0;
    ASSERT_TRUE(ErstelleTempSicherung(b.meet(), true, true, [&](double x) { fortschritt = x; }));
    const QStringList tief = namen(slot(2));
    EXPECT_TRUE(tief.contains("TEMP/Lauf001.007"));
    EXPECT_TRUE(tief.contains("Export/liste.txt"));
    EXPECT_FALSE(tief.contains("TEMP/CLSPERRE"));
    EXPECT_FALSE(tief.contains("TEMP/Client.003"));
    EXPECT_DOUBLE_EQ(fortschritt, 1.0);
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(TempSicherung, OhneAuftragWirdNichtsAngelegt) {
    EXPECT_TRUE(ErstelleTempSicherung(b.meet(), false, true));
    EXPECT_FALSE(QFileInfo::exists(b.dataFolder() + "Sicherungen"));
}

TEST_F(TempSicherung, NaechsterSlotFolgtAufDenHoechsten) {
    QDir().mkpath(ordner());
    schreibe(slot(3), "3");
    schreibe(slot(7), "7");
    ASSERT_TRUE(ErstelleTempSicherung(b.meet(), true, false));
    EXPECT_EQ(inhalt(), QStringList({"Kreis2026_[03].zip", "Kreis2026_[07].zip", "Kreis2026_[08].zip"}));
}

TEST_F(TempSicherung, DieEinundfuenfzigsteRotiert) {
    QDir().mkpath(ordner());
    for (int i = 1; i <= 50; ++i) schreibe(slot(i), QByteArray::number(i));
    schreibe(ordner() + "Anderes_[01].zip", "fremd");
    ASSERT_TRUE(ErstelleTempSicherung(b.meet(), true, false));
    EXPECT_EQ(inhalt().size(), 51);
    EXPECT_EQ(lies(slot(1)), "2");
    EXPECT_EQ(lies(slot(49)), "50");
    EXPECT_TRUE(namen(slot(50)).contains("WkTitel.Dat"));
    EXPECT_EQ(lies(ordner() + "Anderes_[01].zip"), "fremd");
}

TEST_F(TempSicherung, FehlgeschlageneRotationWirdGemeldetUndLaesstNichtsHalbes) {
    QDir().mkpath(ordner());
    for (int i = 2; i <= 50; ++i) schreibe(slot(i), QByteArray::number(i));
    schreibe(slot(1) + "/drin", "");  // slot 01 cannot be deleted
    EXPECT_FALSE(ErstelleTempSicherung(b.meet(), true, false));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "Fehler beim Erstellen der temp. Datensicherung !");
    EXPECT_EQ(msgs.shown[0].art, 'E');
    EXPECT_EQ(lies(slot(50)), "50");
    for (const QString& n : inhalt()) EXPECT_FALSE(n.startsWith('.')) << n.toStdString();
}

TEST_F(TempSicherung, VerwaisteSperreHaeltNichtAuf) {
    QDir().mkpath(ordner());
    schreibe(ordner() + "Kreis2026.sperre", "");
    datiere(ordner() + "Kreis2026.sperre", QDateTime::currentDateTime().addSecs(-600));
    ASSERT_TRUE(ErstelleTempSicherung(b.meet(), true, false));
    EXPECT_EQ(inhalt(), QStringList({"Kreis2026_[01].zip"}));
}

TEST_F(TempSicherung, ZweiArbeitsplaetzeBelegenNieDenselbenSlot) {
    constexpr int n = 4;
    const auto codes = test::inKindprozessen(n, [&] { return ErstelleTempSicherung(b.meet(), true, false) ? 0 : 1; });
    EXPECT_EQ(codes, std::vector<int>(n, 0));
    EXPECT_EQ(inhalt(), QStringList({"Kreis2026_[01].zip", "Kreis2026_[02].zip", "Kreis2026_[03].zip", "Kreis2026_[04].zip"}));
    for (int i = 1; i <= n; ++i) EXPECT_TRUE(namen(slot(i)).contains("WkTitel.Dat"));
}

TEST_F(TempSicherung, AufraeumenLoeschtAbSiebenTagen) {
    const QDate heute(2026, 3, 20);
    const QDateTime mittag(heute, QTime(12, 0));
    schreibe(b.dataFolder() + "temp_Sicherungen/alt.zip", "x");  // the former place goes whole
    QDir().mkpath(ordner());
    const std::pair<const char*, int> faelle[] = {{"A_[01].zip", 6}, {"A_[02].zip", 7}, {"B_[01].ZIP", 30},
                                                  {"C_[01].zip", 0}, {"notiz.txt", 30}};
    for (const auto& [name, tage] : faelle) {
        schreibe(ordner() + name, "x");
        datiere(ordner() + name, mittag.addDays(-tage));
    }
    EXPECT_EQ(dateiAlter(ordner() + "A_[01].zip", heute), 7);
    PruneTempBackups(b.ctx(), heute);
    EXPECT_EQ(inhalt(), QStringList({"A_[01].zip", "C_[01].zip", "notiz.txt"}));
    EXPECT_FALSE(QFileInfo::exists(b.dataFolder() + "temp_Sicherungen"));
}

TEST_F(TempSicherung, ResteAbgebrochenerSicherungenGehenLaufendeBleiben) {
    QDir().mkpath(ordner());
    // A backup running on some workstation: its note is locked.
    schreibe(ordner() + ".Kreis2026_[neu].111-0.part", "laeuft");
    Arbeitsvermerk laeuft;
    ASSERT_TRUE(laeuft.lege(ordner() + ".Kreis2026_[neu].111-0.vermerk"));
    // One cut off: its note is left unlocked, with the archiver's work files.
    for (const char* n : {".Kreis2026_[neu].222-0.part", "..Kreis2026_[neu].222-0.part.AbCdEf.part",
                          "..Kreis2026_[neu].222-0.part.AbCdEf.part.XyZ123", ".Kreis2026_[neu].222-0.vermerk"})
        schreibe(ordner() + n, "halb");
    // One of an older version without a note, and a note whose files are gone.
    schreibe(ordner() + ".Land_[neu].333.part", "ganz");
    schreibe(ordner() + ".Land_[neu].444-1.vermerk", "");
    schreibe(ordner() + "Kreis2026_[01].zip", "fertig");
    PruneTempBackups(b.ctx());
    EXPECT_EQ(inhalt(), QStringList({".Kreis2026_[neu].111-0.part", ".Kreis2026_[neu].111-0.vermerk", "Kreis2026_[01].zip"}));
    laeuft.entferne();
    QFile::remove(ordner() + ".Kreis2026_[neu].111-0.part");
    // A finished backup leaves neither work file nor note.
    ASSERT_TRUE(ErstelleTempSicherung(b.meet(), true, false));
    EXPECT_EQ(inhalt(), QStringList({"Kreis2026_[01].zip", "Kreis2026_[02].zip"}));
}

TEST(Sicherungshelfer, DateienUndOrdner) {
    QTemporaryDir tmp;
    const QString q = tmp.path() + "/q";
    schreibe(q + "/a.dat", "A");
    schreibe(q + "/TEMP/b.dat", "B");
    schreibe(tmp.path() + "/z/a.dat", "alt");
    ASSERT_TRUE(CopyFolder(q, tmp.path() + "/z"));
    EXPECT_EQ(lies(tmp.path() + "/z/a.dat"), "A");
    EXPECT_EQ(lies(tmp.path() + "/z/TEMP/b.dat"), "B");
    EXPECT_FALSE(CopyFolder(tmp.path() + "/fehlt", tmp.path() + "/y"));
    EXPECT_EQ(GetFileSize(q + "/a.dat"), 1);
    EXPECT_EQ(GetFileSize(q + "/fehlt"), -1);
    datiere(q + "/a.dat", QDateTime(QDate(2024, 3, 15), QTime(8, 30, 5)));
    EXPECT_EQ(GetFileDateText(q + "/a.dat"), "15.03.2024 08:30:05");
    EXPECT_TRUE(DeleteFolder(q));
    EXPECT_FALSE(QFileInfo::exists(q));
}

} // namespace
