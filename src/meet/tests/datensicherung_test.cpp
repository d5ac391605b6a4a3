// Backups of a meet or the archive, restoring them, deleting old ones and unpacking
// ZIP and LXF files: the logic and the four dialogs.
#include "testdateien.h"
#include "datenretour.h"
#include "datensicherung.h"
#include "sicherung.h"
#include "sicherungenloeschen.h"
#include "tdatenretour.h"
#include "tdatensicherung.h"
#include "tdatensicherungloeschen.h"
#include "tzipentpacken.h"
#include "zipentpacken.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "widgettest.h"
#include "scaling.h"
#include "warten.h"
#include "laufsperre.h"
#include "import/fehlerliste.h"
#include "import/leneximport.h"
#include "judges/kampfgerichtdateien.h"
#include "ordnerarbeit.h"
#include "sperrdateien.h"
#include "sperren.h"

#include <QComboBox>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>

namespace wellar {
namespace {

using wellar::test::schreibe;
using wellar::test::lies;
using wellar::test::datiere;

using test::MeetBuilder;
using test::ScriptedMessages;

// Every file below a folder with its content, by relative name.
QMap<QString, QByteArray> abbild(const QString& ordner) {
    QMap<QString, QByteArray> m;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        m.insert(QDir(ordner).relativeFilePath(p), lies(p));
    }
    return m;
}

QStringList verborgeneImDatenordner(const MeetBuilder& b) {
    return QDir(b.dataFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(QRegularExpression("^\\."));
}

class Sicherung : public ::testing::Test {
protected:
    ScriptedMessages msgs;
    test::StandardMeet sm = test::makeStandardMeet();
    MeetBuilder& b = *sm.builder;
    Meet& meet = sm.meet();
    QString archiv() const { return b.dataFolder() + "Sicherungen/TESTMEET-240315-083000.zip"; }

    void SetUp() override {
        b.ctx().programFolder = b.dataFolder();
        b.ctx().programFolder.chop(1);
        schreibe(b.meetFolder() + "TEMP/CLSPERRE", "");
        schreibe(b.meetFolder() + "TEMP/Client.002", "");
        schreibe(b.meetFolder() + "TEMP/Lauf001.001", "Bahnen");
        schreibe(b.meetFolder() + "Export/liste.txt", "Liste");
        QDir().mkpath(b.meetFolder() + "Import");
        QDir().mkpath(b.dataFolder() + "ARCHIV");
        QDir().mkpath(b.dataFolder() + "Sicherungen");
    }
    // The other stations have left the meet and this program holds its lock.
    void eigeneSperre() {
        for (const char* n : {"TEMP/CLSPERRE", "TEMP/Client.002", "TEMP/Lauf001.001"}) QFile::remove(b.meetFolder() + n);
        ASSERT_TRUE(SperreAnwendung(meet));
    }
};

TEST_F(Sicherung, NameZeitstempelUndEndung) {
    const QDateTime t(QDate(2024, 3, 15), QTime(8, 30, 0));
    EXPECT_EQ(SicherungsZeitstempel(t), "-240315-083000");
    EXPECT_EQ(sicherungsDateiname(SicherungsQuelle::Veranstaltung, "/d/VERAN/BEZIRK24/", false, t), "BEZIRK24-240315-083000.zip");
    EXPECT_EQ(sicherungsDateiname(SicherungsQuelle::Veranstaltung, "/d/VERAN/BEZIRK24/", true, t), "BEZIRK24-240315-083000.piz");
    EXPECT_EQ(sicherungsDateiname(SicherungsQuelle::Archiv, "/d/VERAN/BEZIRK24/", false, t), "Archiv-240315-083000.zip");
    EXPECT_TRUE(hatSicherungsEndung("/x/A.ZIP", false));
    EXPECT_TRUE(hatSicherungsEndung("/x/sicherung.zip.bak", false));
    EXPECT_FALSE(hatSicherungsEndung("/x/a.piz", false));
    EXPECT_TRUE(hatSicherungsEndung("/x/a.piz", true));
    EXPECT_EQ(endungsFehler(true), "Der gewünschte Dateiname\nmuss die Erweiterung \".PIZ\" haben.");
    // Without a backup folder of its own the save dialog starts in Sicherungen.
    EXPECT_EQ(sicherungsStartordner(meet), b.dataFolder() + "Sicherungen");
}

TEST_F(Sicherung, KopierzieleDieVerweigertWerden) {
    const QString haupt = "Hauptverzeichnis";
    const QString d = b.dataFolder();
    QFile::link(d + "VERAN", d + "verweis");
    const std::tuple<QString, SicherungsQuelle, QString> faelle[] = {
        {d, SicherungsQuelle::Veranstaltung, haupt},
        {d + "veran", SicherungsQuelle::Veranstaltung, haupt},
        {d + "verweis/", SicherungsQuelle::Archiv, haupt},
        {d + "Archiv", SicherungsQuelle::Archiv, haupt},
        {b.meetFolder() + "IMPORT", SicherungsQuelle::Veranstaltung, haupt},
        {b.meetFolder() + "export/", SicherungsQuelle::Veranstaltung, haupt},
        {d + "veran/testmeet", SicherungsQuelle::Veranstaltung, "stimmen überein"},
        {d + "VERAN/TESTMEET", SicherungsQuelle::Archiv, ""},
        {d + "USB", SicherungsQuelle::Veranstaltung, ""},
    };
    for (const auto& [ziel, quelle, erwartet] : faelle) {
        const QString r = pruefeKopierziel(meet, quelle, ziel);
        if (erwartet.isEmpty()) EXPECT_TRUE(r.isEmpty()) << ziel.toStdString();
        else EXPECT_TRUE(r.contains(erwartet)) << ziel.toStdString() << " -> " << r.toStdString();
    }
}

TEST_F(Sicherung, GesicherteVeranstaltungKommtAlsKopieGleichZurueck) {
    ASSERT_TRUE(sichereAlsZip(meet, SicherungsQuelle::Veranstaltung, archiv(), {}, nullptr));
    QList<zip::Eintrag> e;
    ASSERT_TRUE(zip::listeEintraege(archiv(), e));
    for (const auto& x : e) EXPECT_FALSE(istSitzungsdatei(x.name)) << x.name.toStdString();

    const QString ziel = retourZielordner(b.ctx(), RetourZiel::Veranstaltung, "KOPIE_1");
    EXPECT_EQ(ziel, b.dataFolder() + "VERAN/KOPIE_1");
    QString fehler;
    ASSERT_TRUE(stelleSicherungWiederHer(b.ctx(), archiv(), ziel, {}, &fehler)) << fehler.toStdString();

    QMap<QString, QByteArray> original = abbild(b.meetFolder());
    original.remove("TEMP/CLSPERRE");
    original.remove("TEMP/Client.002");
    original.remove("TEMP/Lauf001.001");
    EXPECT_EQ(abbild(ziel), original);
    EXPECT_GT(original.size(), 20);
    EXPECT_TRUE(verborgeneImDatenordner(b).isEmpty());
}

TEST_F(Sicherung, WiederherstellenBehaeltFehlendeDateienUndDieSperreDesZiels) {
    ASSERT_TRUE(sichereAlsZip(meet, SicherungsQuelle::Veranstaltung, archiv(), {}, nullptr));
    const QString wk = b.meetFolder() + "WkTitel.Dat";
    const QByteArray vorher = lies(wk);
    schreibe(wk, "verdorben");
    schreibe(b.meetFolder() + "nachher.txt", "neu");
    eigeneSperre();
    ASSERT_TRUE(stelleSicherungWiederHer(b.ctx(), archiv(), b.meetFolder(), {}, nullptr));
    EXPECT_EQ(lies(wk), vorher);
    EXPECT_EQ(lies(b.meetFolder() + "nachher.txt"), "neu");
    // The lock this workstation holds stays where it is.
    EXPECT_TRUE(QFileInfo::exists(b.meetFolder() + "TEMP/CLSPERRE"));
}

TEST_F(Sicherung, AbgeschnittenesArchivLaesstDasZielUnberuehrt) {
    ASSERT_TRUE(sichereAlsZip(meet, SicherungsQuelle::Veranstaltung, archiv(), {}, nullptr));
    QFile f(archiv());
    ASSERT_TRUE(f.resize(f.size() * 2 / 3));
    schreibe(b.meetFolder() + "nachher.txt", "neu");
    eigeneSperre();
    const auto vorher = abbild(b.meetFolder());
    QString fehler;
    EXPECT_FALSE(stelleSicherungWiederHer(b.ctx(), archiv(), b.meetFolder(), {}, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_EQ(abbild(b.meetFolder()), vorher);
    EXPECT_FALSE(stelleSicherungWiederHer(b.ctx(), archiv(), b.dataFolder() + "VERAN/NEU", {}, nullptr));
    EXPECT_FALSE(QFileInfo::exists(b.dataFolder() + "VERAN/NEU"));
    EXPECT_TRUE(verborgeneImDatenordner(b).isEmpty());
}

TEST_F(Sicherung, WiederherstellenNurOhneAndereAnwenderImZiel) {
    ASSERT_TRUE(sichereAlsZip(meet, SicherungsQuelle::Veranstaltung, archiv(), {}, nullptr));
    const QString wk = b.meetFolder() + "WkTitel.Dat";
    schreibe(wk, "von Station 2 gerade geschrieben");
    // Another station is in the meet (its marker, its lock, a work file of its own):
    // the restore is refused and nothing of the target changes.
    for (const char* andere : {"TEMP/Client.002", "TEMP/CLSPERRE", "TEMP/Lauf001.001"}) {
        for (const char* n : {"TEMP/CLSPERRE", "TEMP/Client.002", "TEMP/Lauf001.001"}) QFile::remove(b.meetFolder() + n);
        schreibe(b.meetFolder() + andere, "");
        const auto vorher = abbild(b.meetFolder());
        msgs.shown.clear();
        QString fehler;
        EXPECT_FALSE(stelleSicherungWiederHer(b.ctx(), archiv(), b.meetFolder(), {}, &fehler)) << andere;
        EXPECT_EQ(abbild(b.meetFolder()), vorher) << andere;
        ASSERT_FALSE(msgs.shown.empty()) << andere;
        EXPECT_TRUE(msgs.shown.back().text.contains("andere Anwender aktiv") ||
                    msgs.shown.back().text.contains("derzeit gesperrt"))
            << msgs.shown.back().text.toStdString();
        EXPECT_TRUE(verborgeneImDatenordner(b).isEmpty());
    }
    // Over the shared archives every meet counts.
    const QString archivZip = b.dataFolder() + "Sicherungen/ARCHIV-240315-083000.zip";
    schreibe(b.dataFolder() + "ARCHIV/NORD.ARC", "Archiv");
    ASSERT_TRUE(sichereAlsZip(meet, SicherungsQuelle::Archiv, archivZip, {}, nullptr));
    EXPECT_FALSE(stelleSicherungWiederHer(b.ctx(), archivZip, retourZielordner(b.ctx(), RetourZiel::Archiv, {}), {}, nullptr));
    QFile::remove(b.meetFolder() + "TEMP/Lauf001.001");
    EXPECT_TRUE(stelleSicherungWiederHer(b.ctx(), archivZip, retourZielordner(b.ctx(), RetourZiel::Archiv, {}), {}, nullptr));
    // The locks taken for the restore are given back.
    EXPECT_TRUE(QDir(b.meetFolder() + "TEMP").entryList(QDir::Files).isEmpty());
}

TEST_F(Sicherung, AbgebrocheneWiederherstellungWirdVollendetOderZurueckgenommen) {
    const QString d = b.dataFolder();
    const QString ziel = d + "VERAN/ZIEL";
    // Each case: which of target, unpacked copy and old version are there, whether the
    // note says the copy was complete, and which version the target holds afterwards.
    const struct {
        const char* name;
        bool zielDa, arbeitDa, altDa, entpackt;
        const char* danach;  // content of the target afterwards; nullptr: no target
    } faelle[] = {
        {"zwischen den Umbenennungen", false, true, true, true, "neu"},
        {"vor dem Tausch", true, true, false, true, "alt"},
        {"nach dem Tausch", true, false, true, true, "neu"},
        {"Entpacken in neuen Ordner", false, true, false, false, nullptr},
        {"neuer Ordner entpackt", false, true, false, true, "neu"},
    };
    for (const auto& f : faelle) {
        QDir(ziel).removeRecursively();
        if (f.zielDa) schreibe(ziel + "/Veranst.Tit", f.altDa ? "neu" : "alt");
        if (f.arbeitDa) schreibe(d + ".retour-7-0/Veranst.Tit", "neu");
        if (f.altDa) schreibe(d + ".retour-alt-7-0/Veranst.Tit", "alt");
        const QByteArray alt = f.altDa || f.zielDa ? QByteArray(".retour-alt-7-0") : QByteArray();
        schreibe(d + ".retour-7-0.ziel", "VERAN/ZIEL\n" + alt + "\n" + (f.entpackt ? "entpackt\n" : ""));
        EXPECT_TRUE(raeumeRetourResteAuf(b.ctx()).isEmpty()) << f.name;
        if (f.danach) EXPECT_EQ(lies(ziel + "/Veranst.Tit"), QByteArray(f.danach)) << f.name;
        else EXPECT_FALSE(QFileInfo::exists(ziel)) << f.name;
        EXPECT_TRUE(verborgeneImDatenordner(b).isEmpty()) << f.name;
    }
    // A restore still running (its note locked) is left alone; one cut off before
    // its note was filled or before it had a note goes (nothing was copied into it
    // yet); what else no note explains is named and kept.
    schreibe(d + ".retour-8-0/x", "laeuft");
    Arbeitsvermerk laeuft;
    ASSERT_TRUE(laeuft.lege(d + ".retour-8-0.ziel", "VERAN/ZIEL\n\n"));
    QDir().mkpath(d + ".retour-5-0");
    schreibe(d + ".retour-5-0.ziel", "");
    QDir().mkpath(d + ".retour-6-0");
    QDir().mkpath(d + ".retour-alt-6-1");
    schreibe(d + ".retour-alt-9-0/x", "unklar");
    EXPECT_EQ(raeumeRetourResteAuf(b.ctx()), QStringList{d + ".retour-alt-9-0"});
    EXPECT_EQ(lies(d + ".retour-8-0/x"), QByteArray("laeuft"));
    EXPECT_EQ(lies(d + ".retour-alt-9-0/x"), QByteArray("unklar"));
    EXPECT_EQ(verborgeneImDatenordner(b), (QStringList{".retour-8-0", ".retour-8-0.ziel", ".retour-alt-9-0"}));
}

TEST_F(Sicherung, WiederherstellenNimmtKeineMarkerDesAltenOrdnersMit) {
    ASSERT_TRUE(sichereAlsZip(meet, SicherungsQuelle::Veranstaltung, archiv(), {}, nullptr));
    eigeneSperre();
    // A station registering in the meet, not yet backed off, and a heat lock.
    schreibe(b.meetFolder() + "TEMP/Client.003", "");
    schreibe(b.meetFolder() + "TEMP/W001L001.STF", "Bahnen");
    ASSERT_TRUE(stelleSicherungWiederHer(b.ctx(), archiv(), b.meetFolder(), {}, nullptr));
    // This workstation's lock holds on; no file of TEMP comes back from the backup.
    EXPECT_EQ(QDir(b.meetFolder() + "TEMP").entryList(QDir::Files | QDir::Hidden, QDir::Name), (QStringList{"CLSPERRE"}));
}

// A backup taken while stations work (a heat open for its times, a sort running, the
// special texts or the ceremony being edited, the judges' list, an import) holds their
// lock files and the work files beside them where an earlier version wrote it. Restored,
// the meet holds none of them: its meet lock can be taken at once and no heat shows as
// in use. A backup written now leaves them out in the first place; the folders below
// TEMP come back.
TEST_F(Sicherung, WiederhergestellteVeranstaltungHaeltKeineSperren) {
    Laufsperre lauf(meet);
    ASSERT_TRUE(lauf.nimmLauf(1, 2, "Bahnen"));
    // Work files as the stations make them.
    PruefeAnzahlEintraege(meet, 1, 3);
    SchreibeInFehlerliste(meet, "Hinweis");
    merkeStaffelAltersangaben(meet, 'D', 1, 1, "2010");
    for (const Sperrdateiart& a : sperrdateiarten()) schreibe(b.meetFolder() + "TEMP/" + a.beispiel, "x");
    schreibe(b.meetFolder() + "TEMP/Transfer/ergebnis.txt", "bleibt");
    // Found in TEMP, whoever made them.
    const QStringList temp = QDir(b.meetFolder() + "TEMP").entryList(QDir::Files | QDir::Hidden);
    std::cout << temp.size() << " Sperr-, Marker- und Arbeitsdateien: " << temp.join(", ").toStdString() << "\n";
    EXPECT_GE(temp.size(), int(sperrdateiarten().size()) + 4);
    const QString frueher = b.dataFolder() + "Sicherungen/TESTMEET-240101-080000.zip";
    ASSERT_TRUE(zip::packeOrdner(b.meetFolder(), frueher, {}));
    ASSERT_TRUE(sichereAlsZip(meet, SicherungsQuelle::Veranstaltung, archiv(), {}, nullptr));
    QList<zip::Eintrag> e;
    ASSERT_TRUE(zip::listeEintraege(archiv(), e));
    for (const auto& x : e)
        for (const QString& n : temp) EXPECT_NE(x.name.compare("TEMP/" + n, Qt::CaseInsensitive), 0) << n.toStdString();

    for (const auto& [sicherung, name] : {std::pair{frueher, QStringLiteral("FRUEHER")}, std::pair{archiv(), QStringLiteral("JETZT")}}) {
        SCOPED_TRACE(name.toStdString());
        const QString ziel = retourZielordner(b.ctx(), RetourZiel::Veranstaltung, name);
        QString fehler;
        ASSERT_TRUE(stelleSicherungWiederHer(b.ctx(), sicherung, ziel, {}, &fehler)) << fehler.toStdString();
        EXPECT_EQ(QDir(ziel + "/TEMP").entryList(QDir::Files | QDir::Hidden), QStringList{});
        EXPECT_EQ(lies(ziel + "/TEMP/Transfer/ergebnis.txt"), "bleibt");
        Meet wieder{b.ctx()};
        wieder.setFolder(ziel);
        EXPECT_FALSE(Laufsperre::uebersichtBelegt(wieder, 1, 2, false));
        EXPECT_TRUE(SperreAnwendung(wieder));
        GibSperreFrei(wieder);
    }
}

TEST_F(Sicherung, ArchivAlsZipOhneOrdnernamen) {
    schreibe(b.dataFolder() + "ARCHIV/SVNORD.ARC", "Archiv");
    schreibe(b.dataFolder() + "ARCHIV/unter/x.dat", "x");
    const QString a = b.dataFolder() + "Sicherungen/Archiv-1.zip";
    ASSERT_TRUE(sichereAlsZip(meet, SicherungsQuelle::Archiv, a, {}, nullptr));
    QList<zip::Eintrag> e;
    ASSERT_TRUE(zip::listeEintraege(a, e));
    QStringList namen;
    for (const auto& x : e) namen << x.name;
    EXPECT_TRUE(namen.contains("SVNORD.ARC"));
    for (const QString& n : namen) EXPECT_FALSE(n.contains('/')) << n.toStdString();
}

TEST_F(Sicherung, RetourNamen) {
    const std::tuple<QString, Namenspruefung, QString> faelle[] = {
        {"", Namenspruefung::Leer, ""},
        {"   ", Namenspruefung::Leer, ""},
        {kBitteAngeben, Namenspruefung::Ungueltig, ""},
        {"ordner", Namenspruefung::Ungueltig, ""},
        {"a b", Namenspruefung::Ungueltig, ""},
        {"a.b", Namenspruefung::Ungueltig, ""},
        {" kopie_1 ", Namenspruefung::Ok, "KOPIE_1"},
        {"Kreis-2026", Namenspruefung::Ok, "KREIS-2026"},
    };
    for (const auto& [text, erwartet, name] : faelle) {
        QString n;
        EXPECT_EQ(pruefeRetourName(text, &n), erwartet) << text.toStdString();
        if (!name.isEmpty()) {
            EXPECT_EQ(n, name);
        }
    }
    EXPECT_TRUE(istRetourDatei("/x/a.PIZ"));
    EXPECT_TRUE(istRetourDatei("/x/sicherung.zip.bak"));
    EXPECT_FALSE(istRetourDatei("/x/a.lxf"));
    // An existing folder is used in its own spelling.
    QDir().mkpath(b.dataFolder() + "VERAN/Kreis2026");
    EXPECT_EQ(retourZielordner(b.ctx(), RetourZiel::Veranstaltung, "KREIS2026"), b.dataFolder() + "VERAN/Kreis2026");
}

TEST_F(Sicherung, OrdnerkopieNurObersteDateienUndAbbruchBeimDatentraeger) {
    const QString ziel = b.dataFolder() + "USB";
    ASSERT_TRUE(kopiereOrdnerdateien(b.meetFolder(), ziel, {}, nullptr));
    EXPECT_EQ(lies(ziel + "/WkTitel.Dat"), lies(b.meetFolder() + "WkTitel.Dat"));
    EXPECT_FALSE(QFileInfo::exists(ziel + "/TEMP"));
    EXPECT_FALSE(QFileInfo::exists(ziel + "/liste.txt"));

    // A target file that cannot be created: the medium question, answered "Abbruch".
    const QString ziel2 = b.dataFolder() + "USB2";
    QDir().mkpath(ziel2 + "/Veranst.Tit.kopie~");
    int gefragt = 0;
    QString fehler;
    EXPECT_FALSE(kopiereOrdnerdateien(b.meetFolder(), ziel2, [&](const QString&) { return ++gefragt < 3; }, &fehler));
    EXPECT_EQ(gefragt, 3);
    EXPECT_TRUE(fehler.contains("Veranst.Tit"));
}

TEST_F(Sicherung, DialogZipMitEndungspruefungUndUeberschreiben) {
    TDatensicherung d(meet);
    d.Scalieren();
    d.FormActivate();
    EXPECT_TRUE(d.RadioVeranstaltung->isChecked());
    EXPECT_TRUE(d.CheckZip->isChecked());
    EXPECT_TRUE(d.Panel2->isHidden());

    QString vorschlag;
    d.speicherDialog = [&](QWidget*, const QString&, const QString& v, const QString&, const QString&) {
        vorschlag = v;
        return b.dataFolder() + "Sicherungen/ohne-endung.dat";
    };
    d.SchalterOKClick();
    EXPECT_TRUE(QFileInfo(vorschlag).fileName().startsWith("TESTMEET-"));
    EXPECT_TRUE(vorschlag.endsWith(".zip"));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "Der gewünschte Dateiname\nmuss die Erweiterung \".ZIP\" haben.");
    EXPECT_NE(d.result(), QDialog::Accepted);

    schreibe(archiv(), "altes Archiv");
    d.speicherDialog = [&](QWidget*, const QString&, const QString&, const QString&, const QString&) { return archiv(); };
    d.SchalterOKClick();
    EXPECT_TRUE(msgs.anyContains("Zip-Datei wurde erfolgreich angelegt."));
    EXPECT_EQ(d.result(), QDialog::Accepted);
    QList<zip::Eintrag> e;
    EXPECT_TRUE(zip::listeEintraege(archiv(), e));

    // An archive that cannot take its place: reported, the folder in the way stays.
    TDatensicherung d2(meet);
    d2.FormActivate();
    const QString belegt = b.dataFolder() + "Sicherungen/belegt.zip";
    schreibe(belegt + "/drin", "x");
    d2.speicherDialog = [&](QWidget*, const QString&, const QString&, const QString&, const QString&) { return belegt; };
    d2.SchalterOKClick();
    EXPECT_TRUE(msgs.shown.back().text.startsWith("Fehler beim Erstellen der Zip-Datei !"));
    EXPECT_EQ(lies(belegt + "/drin"), "x");
}

TEST_F(Sicherung, DialogZeigtOrdnerWieAufDerPlatteUndMerktSichDieSicherung) {
    const auto spaeter = [](const QString& pfad) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    };
    // The folders as they are on disk, not in small letters.
    TDatensicherung d(meet);
    d.FormActivate();
    QString meetOrdner = b.meetFolder();
    meetOrdner.chop(1);
    EXPECT_EQ(d.Label1->text(), meetOrdner);
    EXPECT_TRUE(d.Label1->text().contains("VERAN/TESTMEET")) << d.Label1->text().toStdString();
    EXPECT_EQ(d.Label2->text(), b.dataFolder() + "ARCHIV");

    EXPECT_FALSE(sicherungAktuell(meet.folder()));
    d.speicherDialog = [&](QWidget*, const QString&, const QString&, const QString&, const QString&) { return archiv(); };
    d.SchalterOKClick();
    ASSERT_EQ(msgs.shown.back().text, "Zip-Datei wurde erfolgreich angelegt.");
    EXPECT_TRUE(sicherungAktuell(meet.folder()));
    EXPECT_FALSE(sicherungAktuell(b.ctx().archivFolder()));
    // The lock and the workstation markers are no change of the data.
    spaeter(b.meetFolder() + "TEMP/CLSPERRE");
    spaeter(b.meetFolder() + "TEMP/Client.002");
    EXPECT_TRUE(sicherungAktuell(meet.folder()));
    // Nor is a station's work file there; a file of the meet written after the backup is.
    spaeter(b.meetFolder() + "TEMP/Lauf001.001");
    EXPECT_TRUE(sicherungAktuell(meet.folder()));
    spaeter(b.meetFolder() + "Export/liste.txt");
    EXPECT_FALSE(sicherungAktuell(meet.folder()));
}

TEST_F(Sicherung, DialogOrdnerkopieVerweigertHauptverzeichnisse) {
    VeranstaltungOptSatz opt = meet.optDatei().read(0);
    opt.alternExportPfad = QStringLiteral("/mnt/export");
    meet.optDatei().write(0, opt);
    TDatensicherung d(meet);
    d.FormActivate();
    EXPECT_FALSE(d.Panel2->isHidden());
    d.RadioArchive->setChecked(true);
    d.RadioVeranstaltungClick();
    EXPECT_TRUE(d.Panel2->isHidden());
    d.RadioVeranstaltung->setChecked(true);

    d.CheckNormal->setChecked(true);
    d.CheckNormalClick();
    d.setzeZielordner(b.dataFolder() + "VERAN");
    ASSERT_EQ(d.zielordner(), b.dataFolder() + "VERAN");
    d.SchalterOKClick();
    EXPECT_TRUE(msgs.anyContains("Hauptverzeichnis von ZUV-Wellar"));
    EXPECT_NE(d.result(), QDialog::Accepted);

    QDir().mkpath(b.dataFolder() + "USB");
    d.setzeZielordner(b.dataFolder() + "USB");
    msgs.answer(mrJa);
    d.SchalterOKClick();
    EXPECT_TRUE(msgs.anyContains("Möchten Sie in das Verzeichnis\n\n" + b.dataFolder() + "USB/\n\nkopieren?"));
    EXPECT_EQ(msgs.shown.back().text, "Datensicherung ist beendet.");
    EXPECT_TRUE(QFileInfo::exists(b.dataFolder() + "USB/WkTitel.Dat"));
}

TEST_F(Sicherung, DialogOhneVeranstaltungNurArchiv) {
    Meet ohne(b.ctx());
    TDatensicherung d(ohne);
    d.FormActivate();
    EXPECT_TRUE(d.RadioArchive->isChecked());
    EXPECT_FALSE(d.RadioVeranstaltung->isEnabled());
    EXPECT_TRUE(d.Label1->text().isEmpty());
    EXPECT_EQ(sicherungsStartordner(ohne), b.dataFolder() + "Sicherungen");
}

TEST_F(Sicherung, RetourDialog) {
    ASSERT_TRUE(sichereAlsZip(meet, SicherungsQuelle::Veranstaltung, archiv(), {}, nullptr));
    TDatenRetour d(b.ctx());
    d.FormActivate();
    EXPECT_EQ(d.ZielCombo->currentText(), kBitteAngeben.toUpper());
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    d.waehleDatei(b.dataFolder() + "x.txt");
    EXPECT_TRUE(msgs.anyContains("\".ZIP\"  oder  \".PIZ\""));
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    d.waehleDatei(archiv());
    EXPECT_TRUE(d.SchalterOK->isEnabled());

    d.SchalterOKClick();
    EXPECT_EQ(msgs.shown.back().text, "Bezeichnung des Verzeichnisses ist ungültig !");
    EXPECT_TRUE(d.Ausgangsfehler);
    d.ZielCombo->setEditText("  ");
    d.SchalterOKClick();
    EXPECT_EQ(msgs.shown.back().text, "Bitte geben Sie ein Zielverzeichnis für die \"2. Priorität\" ein !");
    EXPECT_EQ(d.ZielCombo->currentText(), "UNZIPPED");

    QString geschrieben;
    d.nachRetour = [&](const QString& o) { geschrieben = o; };
    d.ZielCombo->setEditText("kopie_1");
    d.SchalterOKClick();
    EXPECT_FALSE(d.Ausgangsfehler);
    EXPECT_EQ(msgs.shown.back().text, "Zip-Datei wurde erfolgreich entpackt.");
    EXPECT_EQ(geschrieben, b.dataFolder() + "VERAN/KOPIE_1");
    EXPECT_TRUE(QFileInfo::exists(geschrieben + "/WkTitel.Dat"));
}

// The folder box shows its entry whole beside the data folder, however long that
// folder's path is (it gives up its start, and shows whole in its tip), in every view.
TEST_F(Sicherung, RetourOrdnerfeldZeigtSeinenEintragGanz) {
    for (const int breite : {640, 1024}) {
        SCOPED_TRACE(breite);
        ui::setViewWidth(breite);
        const QString vorher = b.ctx().dataFolder;
        b.ctx().dataFolder = vorher + QString(3, u' ').replace(u' ', QStringLiteral("ein/recht/langer/pfad/zum/datenordner/"));
        {
            TDatenRetour d(b.ctx());
            d.Scalieren();
            d.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, test::kWartefristMs));
            QLineEdit* zeile = d.ZielCombo->lineEdit();
            EXPECT_EQ(d.ZielCombo->currentText(), kBitteAngeben.toUpper());
            EXPECT_GE(zeile->width(), zeile->fontMetrics().horizontalAdvance(d.ZielCombo->currentText()) + 4);
            EXPECT_EQ(d.Ziellabel->toolTip(), (b.ctx().dataFolder + "veran/").toLower());
            EXPECT_LE(d.frameGeometry().width(), 1366);
        }
        b.ctx().dataFolder = vorher;
    }
    ui::setViewWidth(640);
}

// A folder name typed with an umlaut is no name a meet folder takes: OK refuses it with
// the message, and the backup is not restored under the name with letters left out.
TEST_F(Sicherung, RetourOrdnerMitUmlautGetipptWirdAbgewiesen) {
    ASSERT_TRUE(sichereAlsZip(meet, SicherungsQuelle::Veranstaltung, archiv(), {}, nullptr));
    TDatenRetour d(b.ctx());
    d.FormActivate();
    d.waehleDatei(archiv());
    d.show();
    test::aktiviere(&d);
    d.ZielCombo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(d.ZielCombo->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    for (QChar c : QStringLiteral("Küche"))
        QTest::sendKeyEvent(QTest::Click, d.ZielCombo->lineEdit(), Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    ASSERT_EQ(d.ZielCombo->currentText(), "KÜCHE");
    QTest::keyClick(d.ZielCombo->lineEdit(), Qt::Key_Tab);
    QTest::mouseClick(d.SchalterOK, Qt::LeftButton);
    EXPECT_EQ(msgs.shown.back().text.toStdString(), "Bezeichnung des Verzeichnisses ist ungültig !");
    EXPECT_TRUE(d.Ausgangsfehler);
    EXPECT_FALSE(QFileInfo::exists(b.dataFolder() + "VERAN/KCHE"));
    EXPECT_FALSE(QFileInfo::exists(b.dataFolder() + "VERAN/KÜCHE"));
}

// ---------------------------------------------------------------- old backups

TEST(AlteSicherungen, GruppenNachZeitstempel) {
    const std::tuple<const char*, const char*, bool> faelle[] = {
        {"MEETA-240101-100000.zip", "MEETA", true},
        {"Archiv-240315-083000.piz", "Archiv", true},
        {"MEETA-241301-100000.zip", "MEETA-241301-100000", false},
        {"MEETA-240101-240000.zip", "MEETA-240101-240000", false},
        {"MEETA-240132-100000.zip", "MEETA-240132-100000", false},
        {"-240101-100000.zip", "-240101-100000", false},
        {"notizen.txt", "notizen", false},
    };
    for (const auto& [name, gruppe, gestempelt] : faelle) {
        bool g = !gestempelt;
        EXPECT_EQ(sicherungsGruppe(name, &g), QString(gruppe)) << name;
        EXPECT_EQ(g, gestempelt) << name;
    }
}

class AlteSicherungenOrdner : public ::testing::Test {
protected:
    ScriptedMessages msgs;
    MeetBuilder b;
    const QDate heute{2026, 3, 20};
    QString ordner() const { return b.dataFolder() + "Sicherungen/"; }
    void datei(const QString& name, int tageZurueck) {
        schreibe(ordner() + name, "x");
        datiere(ordner() + name, QDateTime(heute.addDays(-tageZurueck), QTime(12, 0)));
    }
};

TEST_F(AlteSicherungenOrdner, SechzigTageUndNeuesteJeVeranstaltung) {
    datei("MEETA-240101-100000.zip", 100);
    datei("MEETA-240301-100000.zip", 90);
    datei("MEETB-231201-090000.piz", 120);
    datei("jung-240101-100000.zip", 59);
    datei("grenze-240101-100000.zip", 60);
    datei("temp_Sicherungen/TESTMEET_[01].zip", 100);

    const auto liste = sammleSicherungen(ordner(), heute);
    ASSERT_EQ(liste.size(), 5);
    EXPECT_EQ(liste[0].name, "grenze-240101-100000.zip");
    EXPECT_EQ(liste[0].alter, 61);
    EXPECT_EQ(alteSicherungen(liste, 60, false),
              QStringList({"grenze-240101-100000.zip", "MEETA-240101-100000.zip", "MEETA-240301-100000.zip",
                           "MEETB-231201-090000.piz"}));
    EXPECT_EQ(alteSicherungen(liste, 60, true), QStringList({"MEETA-240101-100000.zip"}));
    EXPECT_EQ(alteSicherungen(liste, 0, false).size(), 5);

    b.ctx().standard.SicherungTage = "-60";
    TDatensicherung_loeschen d(b.ctx(), nullptr, heute);
    d.Scalieren();
    d.Aufbau();
    EXPECT_EQ(d.Spin_Tage->value(), 60);
    EXPECT_TRUE(d.Check_neueste->isChecked());
    EXPECT_EQ(d.angeboten(), QStringList({"MEETA-240101-100000.zip"}));
    EXPECT_EQ(d.Ausgewaehlt->text(), "1 Datei ausgewählt");
    EXPECT_TRUE(d.L_Titel1->text().startsWith("Im Verzeichnis   \" "));
    d.Check_neueste->setChecked(false);
    EXPECT_EQ(d.angeboten().size(), 4);
    EXPECT_EQ(d.Ausgewaehlt->text(), "4 Dateien ausgewählt");
    d.SchalterInvertierenClick();
    EXPECT_FALSE(d.OKBtn->isEnabled());
    d.SchalterAlleKeineClick(true);

    msgs.answer(mrJa);
    d.OKBtnClick();
    EXPECT_TRUE(msgs.shown[0].text.startsWith("Sollen diese 4 Datensicherungen"));
    EXPECT_EQ(QDir(ordner()).entryList(QDir::Files), QStringList({"jung-240101-100000.zip"}));
    EXPECT_TRUE(QFileInfo::exists(ordner() + "temp_Sicherungen/TESTMEET_[01].zip"));
}

TEST_F(AlteSicherungenOrdner, NichtGeloeschteWerdenGenannt) {
    EXPECT_EQ(loescheSicherungen(ordner(), {"fehlt.zip"}), QStringList({"fehlt.zip"}));
    EXPECT_EQ(sicherungsordnerSatz("/daten/Verein/Halle/Sicherungen"), "Im Verzeichnis   \"  / daten / ... / Halle / Sicherungen \"");
    EXPECT_EQ(sicherungsordnerSatz("/daten/Halle/Sicherungen"), "Im Verzeichnis   \"  / daten / Halle / Sicherungen \"");
}

TEST_F(AlteSicherungenOrdner, StartangebotNurWennEtwasInFrageKommt) {
    b.ctx().programFolder = b.dataFolder();
    EXPECT_TRUE(datenordnerAufProgrammlaufwerk(b.ctx()));
    const QString jung = ordner() + "MEETA-240101-100000.zip";
    schreibe(jung, "x");  // dated today: nothing qualifies
    LoescheAlteSicherungenBeimStart(b.ctx(), nullptr);  // returns without a dialog
    EXPECT_TRUE(msgs.shown.empty());
}

// ---------------------------------------------------------------- unpacking

TEST(ZipEntpacken, AnzeigeUndAuswahl) {
    EXPECT_EQ(BlancsEinfuegen("Bezirksmeisterschaft-Meldungen-2024.zip"), "Bezirksmeisterschaft - Meldungen - 2024.zip");
    EXPECT_EQ(BlancsEinfuegen("kurz-name.zip"), "kurz-name.zip");
    EXPECT_EQ(BlancsEinfuegen("/home/a-b/"), " / home / a-b / ");
    EXPECT_TRUE(istZipOderLxf("/x/Verein.LXF"));
    EXPECT_FALSE(istZipOderLxf("/x/Verein.lef"));
}

TEST(ZipEntpacken, InDenEigenenOrdner) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const QString quelle = b.dataFolder() + "q";
    schreibe(quelle + "/Verein.lef", "<LENEX neu/>");
    schreibe(quelle + "/sub/x.txt", "x");
    const QString meldungen = b.dataFolder() + "Meldungen";
    const QString lxf = meldungen + "/Verein.lxf";
    QDir().mkpath(meldungen);
    ASSERT_TRUE(zip::packeOrdner(quelle, lxf, {}));
    schreibe(meldungen + "/Verein.lef", "<LENEX alt/>");

    TZip_entpackenDlg d(b.meet());
    d.FormActivate();
    d.waehleDatei(lxf);
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    EXPECT_FALSE(d.GruppePfadanzeige->isHidden());
    d.waehleDatei(meldungen + "/liste.txt");
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    EXPECT_TRUE(d.ZipDatei.isEmpty());
    d.waehleDatei(lxf);
    d.SchalterOKClick();
    EXPECT_EQ(msgs.shown.back().text, "Zip-Datei wurde erfolgreich entpackt.");
    EXPECT_EQ(lies(meldungen + "/Verein.lef"), "<LENEX neu/>");
    EXPECT_EQ(lies(meldungen + "/sub/x.txt"), "x");
}

} // namespace
} // namespace wellar
