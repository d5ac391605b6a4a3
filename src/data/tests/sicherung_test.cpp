#include "testdateien.h"
#include "kindprozesse.h"
#include "mehrdateienvorgang.h"
#include "ordnerstand.h"
#include "vorgangsblick.h"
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
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <utility>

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
    void vorgangEinerStation();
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
    // Every file directly in TEMP belongs to a running session; the folders below it not.
    for (const char* ja : {"TEMP/CLSPERRE", "TEMP/Lauf001.007", "temp\\Kari.001.C003", "Temp/.verborgen"})
        EXPECT_TRUE(istSitzungsdatei(ja)) << ja;
    for (const char* nein : {"Lauf001.007", "TEMP", "TEMP/Transfer/a.txt", "TEMPX/a", "Export/CLSPERRE"})
        EXPECT_FALSE(istSitzungsdatei(nein)) << nein;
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
    EXPECT_FALSE(tief.contains("TEMP/Lauf001.007"));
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
    // The reason stands beside the message: which slot, and why.
    EXPECT_TRUE(msgs.shown[0].text.startsWith("Fehler beim Erstellen der temp. Datensicherung !\n\n"));
    EXPECT_TRUE(msgs.shown[0].text.contains("Kreis2026_[01].zip\nkann nicht gelöscht werden")) << msgs.shown[0].text.toStdString();
    EXPECT_EQ(msgs.shown[0].art, 'E');
    EXPECT_EQ(lies(slot(50)), "50");
    for (const QString& n : inhalt()) EXPECT_FALSE(n.startsWith('.')) << n.toStdString();
}

// Another station removes a file of the meet while the backup packs it (libzip reads
// the files only when it closes the archive): packed again, the backup holds the meet
// as it is then. One that keeps going from under it ends the backup with the file named,
// not the archive blamed.
TEST_F(TempSicherung, EineDateiGehtUnterDemPackenWegEsWirdNeuGepacktOderSieIstGenannt) {
    schreibe(b.meetFolder() + "Weg.txt", "geht");
    bool einmal = true;
    ASSERT_TRUE(ErstelleTempSicherung(b.meet(), true, false, [&](double anteil) {
        if (anteil == 0.0 && std::exchange(einmal, false)) {
            ASSERT_TRUE(QFile::remove(b.meetFolder() + "Weg.txt"));
        }
    }));
    EXPECT_FALSE(einmal);
    EXPECT_TRUE(msgs.shown.empty());
    const QStringList n = namen(slot(1));
    EXPECT_TRUE(n.contains("WkTitel.Dat"));
    EXPECT_FALSE(n.contains("Weg.txt"));

    // A file that goes at every try: named with the reason.
    int runde = 0;
    schreibe(b.meetFolder() + "Wechsel0.txt", "0");
    EXPECT_FALSE(ErstelleTempSicherung(b.meet(), true, false, [&](double anteil) {
        if (anteil != 0.0) return;
        QFile::remove(b.meetFolder() + QStringLiteral("Wechsel%1.txt").arg(runde));
        ++runde;
        schreibe(b.meetFolder() + QStringLiteral("Wechsel%1.txt").arg(runde), "x");
    }));
    ASSERT_EQ(msgs.shown.size(), 1u);
    const QString text = msgs.shown[0].text;
    EXPECT_TRUE(text.startsWith("Fehler beim Erstellen der temp. Datensicherung !\n\nDie Datei\n")) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Wechsel%1.txt\nwurde während der Sicherung entfernt").arg(runde - 1))) << text.toStdString();
    EXPECT_GT(runde, 1);
    EXPECT_EQ(inhalt(), QStringList({"Kreis2026_[01].zip"}));
}

// An operation over several files, as another station runs it: WkTitel.Dat changed,
// Weg.txt removed.
void TempSicherung::vorgangEinerStation() {
    Meet& m = b.meet();
    Mehrdateienvorgang v(m, Schreibrecht::fuerTests(), QStringLiteral("Probe"));
    QByteArray titel = test::lies(m.wkTitelDatei().diskPath());
    titel[int(sizeof(WkTitelSatz)) + 20] = 'Z';
    v.schreibe(QStringLiteral("WkTitel.Dat"), titel);
    v.entferne(QStringLiteral("Weg.txt"));
    v.fuehreAus();
}

// The folder's files, unpacked from an archive.
std::map<QString, QByteArray> entpackt(const QString& archiv) {
    QTemporaryDir d;
    QString grund;
    EXPECT_TRUE(zip::entpacke(archiv, d.path(), {}, &grund)) << grund.toStdString();
    return test::standVon(d.path() + '/');
}

// An operation over several files at another station beside the backup: one that runs
// through while the backup packs (its file gone, another replaced) has the backup pack
// again; one that still runs when the packing ends is waited for, as a writer waits for
// it (announced: the operation's station holds until then), and the backup holds its
// new state whole. Counted down, the first ended with the bare message, the second
// waited unannounced and gave up.
TEST_F(TempSicherung, NebenEinemVorgangEinerAnderenStationWirdGewartetUndNeuGepackt) {
    test::ohneAnzeigeverbindung();
    schreibe(b.meetFolder() + "Weg.txt", "geht");
    const test::Stand anfang = test::standVon(b.meetFolder());
    const QString ordnerPfad = b.meetFolder();
    const auto vorgang = [&] { vorgangEinerStation(); };
    test::schritteVon(vorgang);
    const test::Stand neu = test::standVon(b.meetFolder());
    ASSERT_FALSE(neu == anfang);
    for (const bool laeuftNoch : {false, true}) {
        SCOPED_TRACE(laeuftNoch ? "still runs when the packing ends" : "runs through while packing");
        test::setzeStand(ordnerPfad, anfang);
        QDir(ordner()).removeRecursively();
        msgs.shown.clear();
        int meldung[2];
        ASSERT_EQ(pipe(meldung), 0);
        pid_t station = -1;
        bool gestartet = false;
        const bool ok = ErstelleTempSicherung(b.meet(), true, false, [&](double anteil) {
            if (anteil != 0.0 || std::exchange(gestartet, true)) return;
            // Held once its note lies in the folder, before its first copy, until a
            // station waits for it; run through at once otherwise.
            station = test::starteStation(
                [&](int k) {
                    if (!laeuftNoch || k != 2) return;
                    char c = 0;
                    (void)!write(meldung[1], &c, 1);
                    QElapsedTimer uhr;
                    uhr.start();
                    while (!stationWartetAufVorgang(ordnerPfad) && uhr.elapsed() < test::kWartefristMs) QThread::msleep(1);
                    if (!stationWartetAufVorgang(ordnerPfad)) _exit(3);
                },
                vorgang);
            if (laeuftNoch) {
                char c = 0;
                EXPECT_EQ(read(meldung[0], &c, 1), 1);
            } else {
                EXPECT_EQ(test::warteAufStation(station), 1);
            }
        });
        close(meldung[0]);
        close(meldung[1]);
        if (laeuftNoch) {
            EXPECT_EQ(test::warteAufStation(station), 1) << "nobody waited for the operation";
        }
        EXPECT_TRUE(ok);
        EXPECT_TRUE(msgs.shown.empty()) << (msgs.shown.empty() ? "" : msgs.shown[0].text.toStdString());
        EXPECT_TRUE(test::standVon(b.meetFolder()) == neu) << test::unterschiede(test::standVon(b.meetFolder()), neu).join(", ").toStdString();
        EXPECT_TRUE(entpackt(slot(1)) == neu) << test::unterschiede(entpackt(slot(1)), neu).join(", ").toStdString();
    }
}

// An operation a kill left in the meet while another station works there: the backup
// makes it whole first, as every writing station does, and says so. Counted down, it
// waited for the meet lock no other station's work ever frees and gave up.
TEST_F(TempSicherung, EinenAbgebrochenenVorgangMachtSieNebenEinerAnderenStationGanz) {
    test::ohneAnzeigeverbindung();
    schreibe(b.meetFolder() + "Weg.txt", "geht");
    const test::Stand anfang = test::standVon(b.meetFolder());
    const QString ordnerPfad = b.meetFolder();
    const auto vorgang = [&] { vorgangEinerStation(); };
    const int schritte = test::schritteVon(vorgang);
    const test::Stand neu = test::standVon(b.meetFolder());
    for (int k = 1; k <= schritte; ++k) {
        SCOPED_TRACE(k);
        test::setzeStand(ordnerPfad, anfang);
        QDir(ordner()).removeRecursively();
        ASSERT_EQ(test::warteAufStation(test::starteStation(test::killBeiSchritt(k), vorgang)), 0);
        schreibe(ordnerPfad + "TEMP/Client.007", "");  // another station works in the meet
        msgs.shown.clear();
        ASSERT_TRUE(ErstelleTempSicherung(b.meet(), true, false));
        EXPECT_EQ(vorgangsstand(ordnerPfad), Vorgangsstand::Keiner);
        const test::Stand jetzt = test::standVon(ordnerPfad);
        EXPECT_TRUE(jetzt == anfang || jetzt == neu) << test::unterschiede(jetzt, neu).join(", ").toStdString();
        EXPECT_TRUE(entpackt(slot(1)) == jetzt) << test::unterschiede(entpackt(slot(1)), jetzt).join(", ").toStdString();
        if (k > 1) {
            EXPECT_TRUE(msgs.anyContains(QStringLiteral("wurde unterbrochen")));
        }
    }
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
