// Opening a meet: the folder tree and files it completes, what it hands to the main
// window, and the difference between a choice and a cancelled choice.
#include "veranstaltungoeffnen.h"

#include "dialoghelfer.h"
#include "events/einrichten.h"
#include "events/twettkampfeinrichten.h"
#include "meet/veranstaltunganlegen.h"
#include "standard.h"
#include "widgettest.h"
#include "meet/ftpdaten.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <utility>

namespace wellar {
namespace {

using test::MeetBuilder;
using test::ScriptedMessages;

class Oeffnen : public ::testing::Test {
protected:
    ScriptedMessages msgs;
    MeetBuilder b{"MEET"};
    Meet& meet = b.meet();
    Hauptfensterwerte fenster;
    OeffnenHooks hooks;
    const QString ordner = b.meetFolder();
    QString gewaehlt;       // the folder the simulated meet list chooses; empty = Abbruch
    QString sicherePfad;
    int menue = 0;
    QStringList label;

    Oeffnen() {
        // The meet lacks every sub-folder; the data folder holds the masters.
        for (const QString& sub : QDir(b.meetFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QDir(b.meetFolder() + sub).removeRecursively();
        for (const char* n : {"URK_WK_E.TST", "URK_WK_S.TST", "URK_RL_E.TST", "URK_RL_S.TST", "MEDAILLE.TST"})
            schreibe(b.ctx().veranFolder() + QLatin1String(n), "Vorlage");
        schreibe(b.ctx().veranFolder() + "Medaillenformate.dat", QByteArray(199, 'M'));
        meet.close();
        gewaehlt = b.ctx().veranFolder() + "MEET/";
        hooks.zeigeAuswahl = [this](Meet& m, bool) {
            if (gewaehlt.isEmpty()) return MeetAuswahl{};
            m.setFolder(gewaehlt);
            return MeetAuswahl{true, sicherePfad};
        };
        hooks.einstellungMenue = [this](Meet&) { ++menue; };
        hooks.zeigeDatenpruefung = [this](bool an) { label << (an ? "an" : "aus"); };
    }

    static void schreibe(const QString& pfad, const QByteArray& inhalt) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    static QByteArray lies(const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(Oeffnen, ChosenMeetGetsItsFolderTreeFilesAndDataCheck) {
    schreibe(ordner + "Medaillenformate.dat", QByteArray());
    QDir().mkpath(ordner + "Export");
    schreibe(ordner + "Export/URK_WK_E.TST", "eigen");
    meet::FtpZugang z;
    z.host = "ftp.example.org";
    z.benutzer = "verein";
    z.port = "2121";
    z.sftp = true;
    z.hintergrund = true;
    z.passwort = "geheim";
    const QByteArray ftpIni = meet::ftpDateiInhalt(z);
    schreibe(ordner + "ftp.ini", ftpIni);
    QFile::remove(ordner + "PRSPERRE");

    OpenMeet(meet, fenster, hooks, false);

    for (const QString& sub : meetUnterordner())
        EXPECT_TRUE(QFileInfo(resolvePath(ordner + sub)).isDir()) << sub.toStdString();
    EXPECT_TRUE(QFileInfo(ordner + "Temp").isDir());
    EXPECT_EQ(lies(ordner + "Export/URK_WK_E.TST"), "eigen");
    EXPECT_EQ(lies(ordner + "Export/MEDAILLE.TST"), "Vorlage");
    EXPECT_EQ(lies(ordner + "Medaillenformate.dat").size(), 199);
    EXPECT_EQ(fenster.caption, "ZUV-Wellar:   Testmeeting");
    EXPECT_EQ(fenster.importOrdner, ordner + "Import/");
    EXPECT_EQ(sitzungsschalter().exportOrdner, ordner + "Export/");
    // The upload password is read from the shared file, which stays as it is.
    EXPECT_EQ(fenster.ftpdaten, (QStringList{"ftp.example.org", "verein", "geheim", "2121", "", "SFTP", "Export\\Kiosk\\"}));
    EXPECT_EQ(lies(ordner + "ftp.ini"), ftpIni);
    EXPECT_TRUE(fenster.automFtpStart);
    EXPECT_EQ(fenster.automFtpStartTag, 1);
    EXPECT_TRUE(fenster.neueRekordeHinweis);
    EXPECT_EQ(fenster.labelMeldeschluss, "01.01.2023");
    EXPECT_EQ(fenster.labelBesonderes, "???");
    EXPECT_EQ(menue, 1);
    // The data check ran (its files are complete) and its label came and went.
    EXPECT_EQ(meet.meStartDatei().count(), 1);
    EXPECT_EQ(meet.zZeitenDatei().count(), 201);
    EXPECT_EQ(meet.prSperreDatei().count(), 1);
    EXPECT_EQ(label, (QStringList{"an", "aus"}));
    EXPECT_FALSE(QFileInfo::exists(meet.diskPath(dateien::ClSperre)));
}

TEST_F(Oeffnen, CancelledChoiceReopensTheMeetWithoutDataCheck) {
    meet.setFolder(gewaehlt);
    gewaehlt.clear();
    sitzungsschalter().Altersklassen_festgelegt = true;
    OpenMeet(meet, fenster, hooks, false);
    EXPECT_EQ(meet.folder(), ordner);
    EXPECT_EQ(fenster.caption, "ZUV-Wellar:   Testmeeting");
    EXPECT_EQ(fenster.ftpdaten, (QStringList{"", "", "", "21", "", "", ""}));
    EXPECT_EQ(menue, 1);
    EXPECT_TRUE(label.isEmpty());
    EXPECT_EQ(meet.zZeitenDatei().count(), 1); // no data check
    EXPECT_TRUE(sitzungsschalter().Altersklassen_festgelegt);
    sitzungsschalter().Altersklassen_festgelegt = false;
}

TEST_F(Oeffnen, WithoutMeetTheWindowSaysSo) {
    gewaehlt.clear();
    OpenMeet(meet, fenster, hooks, false);
    EXPECT_EQ(fenster.caption, "ZUV-WELLAR   [keine Veranstaltung]");
    EXPECT_EQ(fenster.importOrdner, "########");
    EXPECT_EQ(sitzungsschalter().exportOrdner, "########");
}

TEST_F(Oeffnen, BackupOfThePreviousMeetRunsOnItsFolder) {
    sicherePfad = b.ctx().veranFolder() + "ALT/";
    QString gesichert;
    hooks.datensicherungErstellen = [&](Meet& m) { gesichert = m.folder(); };
    OpenMeet(meet, fenster, hooks, false);
    EXPECT_EQ(gesichert, sicherePfad);
    EXPECT_EQ(meet.folder(), ordner);
    EXPECT_TRUE(fenster.automatischePruefungenEin);
}

TEST_F(Oeffnen, TooManySwimmersAreReported) {
    for (int anzahl : {5000, 5001}) {
        msgs.shown.clear();
        const RecordFile<Namensatz> namen(ordner + dateien::NamenDat);
        namen.replaceAll(std::vector<Namensatz>(size_t(anzahl)));
        OpenMeet(meet, fenster, hooks, false);
        EXPECT_EQ(msgs.anyContains("Diese Veranstaltung hat zu viele Aktive !\n\nBitte löschen Sie bis auf 5000 Aktive !"),
                  anzahl > 5000)
            << anzahl;
    }
}

TEST_F(Oeffnen, AlternativeFoldersAreUsedEvenWhenMissing) {
    meet.setFolder(gewaehlt);
    auto opt = meet.optDatei().read(0);
    opt.alternImportPfad.setPadded("/gibt/es/nicht");
    opt.alternExportPfad.setPadded(b.dataFolder());
    meet.optDatei().write(0, opt);
    meet.close();
    OpenMeet(meet, fenster, hooks, false);
    EXPECT_EQ(fenster.importOrdner, "/gibt/es/nicht");
    EXPECT_EQ(sitzungsschalter().exportOrdner, b.dataFolder());
    EXPECT_TRUE(msgs.anyContains("Ungültiger Verzeichnisname"));
}

TEST_F(Oeffnen, MedalFormatsThatCannotBeReplacedAreReported) {
    // The meet's file is a link into a folder that does not exist: no copy can land there.
    QFile::remove(ordner + "Medaillenformate.dat");
    ASSERT_TRUE(QFile::link(ordner + "fehlt/Medaillenformate.dat", ordner + "Medaillenformate.dat"));
    OpenMeet(meet, fenster, hooks, false);
    EXPECT_TRUE(msgs.anyContains("Medaillenformate nicht übernommen"));
    EXPECT_TRUE(msgs.anyContains(ordner + "Medaillenformate.dat"));
    // The opening went on.
    EXPECT_EQ(fenster.caption, "ZUV-Wellar:   Testmeeting");
    EXPECT_EQ(meet.zZeitenDatei().count(), 201);
}

TEST_F(Oeffnen, NewOpenWaterMeetKeepsTheTimeLimitsOfItsEvents) {
    setzeEinstellungsAusdruck(nullptr);  // without the printout (a main window of another test installs it)
    // A new open-water meet, written as the meet list writes it.
    ProgramContext& ctx = b.ctx();
    QString fehler;
    ASSERT_TRUE(schreibeStandardDateien(ctx.veranFolder(), StandardDateien{}, &fehler)) << fehler.toStdString();
    meet::NeuVorbelegung v = meet::vorbelegungNeueVeranstaltung(ctx);
    v.satz.titel.Freiwasser = true;
    v.satz.Ordner = "SEE";
    ASSERT_TRUE(QDir().mkpath(ctx.veranFolder() + "SEE"));
    meet::schreibeNeueVeranstaltung(ctx, v.satz, v.opt);
    gewaehlt = ctx.veranFolder() + "SEE/";
    OpenMeet(meet, fenster, hooks, false);
    ASSERT_EQ(meet.folder(), gewaehlt);
    ASSERT_TRUE(meet.puffer().titel.Freiwasser);

    // One event through the set-up, confirmed with OK as it stands.
    const auto einrichten = [&](const QString& titel) {
        QStringList grenzen;
        bool angenommen = false;
        test::bedieneModal<TWettkampfEinrichten>(
            [&](TWettkampfEinrichten* d) {
                grenzen = {test::kind<QLineEdit>(d, "FeldMinimalZeit")->text(),
                           test::kind<QLineEdit>(d, "FeldMaximalZeit")->text()};
                if (!titel.isEmpty()) {
                    test::kind<QComboBox>(d, "AuswahlWkTitel")->setCurrentText(titel);
                    test::kind<QComboBox>(d, "AuswahlGeschlecht")->setCurrentIndex(1);
                }
                test::klicke(d, "SchalterOK");
                angenommen = d->result() == QDialog::Accepted;
                if (d->isVisible()) d->reject();
            },
            [&] { EXPECT_TRUE(OpenEventSetup(meet, nullptr)); });
        EXPECT_TRUE(angenommen);
        return grenzen;
    };
    EXPECT_EQ(einrichten(" 1500 m Freistil"), (QStringList{" 0:00:10,00", " 0:59:59,98"}));
    EXPECT_FALSE(msgs.anyContains("Ungültige Zeitangabe"));
    ASSERT_EQ(meet.anzahlWettkaempfe(), 1);
    EXPECT_EQ(meet.wkTitelDatei().read(1).minimalZeit.text(), "@0010,00");
    EXPECT_EQ(meet.wkTitelDatei().read(1).maximalZeit.text(), "@5959,98");

    // Opened again: the checks at opening leave the limits, and the set-up takes them.
    OpenMeet(meet, fenster, hooks, false);
    EXPECT_EQ(meet.wkTitelDatei().read(1).minimalZeit.text(), "@0010,00");
    EXPECT_EQ(meet.wkTitelDatei().read(1).maximalZeit.text(), "@5959,98");
    EXPECT_FALSE(msgs.anyContains("Endzeit"));
    EXPECT_EQ(einrichten(QString()), (QStringList{" 0:00:10,00", " 0:59:59,98"}));
    EXPECT_FALSE(msgs.anyContains("Ungültige Zeitangabe"));
    // No question about a printout that is not there.
    EXPECT_FALSE(msgs.anyContains("Ausdruck der Wettkampf-Einstellungen"));
}

} // namespace
} // namespace wellar

namespace wellar {
namespace {

// A core file that is empty or shorter than one record is named in the damage report,
// before any error of a read; without a "Ja" no meet stays open and the file is as it
// was. A cancelled choice (no damage report) ends with an error naming the file.
TEST_F(Oeffnen, DamagedCoreFileLeavesNoMeetOpen) {
    for (const char* datei : {"Veranst.Tit", "Veranst.Opt", "Vereine.Dat", "Kari.dat"}) {
        SCOPED_TRACE(datei);
        meet.setFolder(gewaehlt);
        meet.OeffneVeranstaltungsdateien();
        const QString pfad = resolvePath(ordner + QString::fromLatin1(datei));
        const QByteArray vorher = lies(pfad);
        ASSERT_FALSE(vorher.isEmpty());
        meet.close();
        // Each of these files holds exactly one record here: empty, and cut by one byte.
        for (const QByteArray& kaputt : {QByteArray(), vorher.left(vorher.size() - 1)}) {
            schreibe(pfad, kaputt);
            msgs.shown.clear();
            try {
                OpenMeet(meet, fenster, hooks, false);
            } catch (const MeetIoError& e) {
                ADD_FAILURE() << e.meldung().toStdString();
            }
            EXPECT_FALSE(meet.isOpen());
            EXPECT_EQ(fenster.caption, QStringLiteral("ZUV-WELLAR   [keine Veranstaltung]"));
            ASSERT_FALSE(msgs.shown.empty());
            EXPECT_TRUE(msgs.shown[0].text.startsWith(QStringLiteral("Die Datenprüfung hat beschädigte Dateien gefunden:")) &&
                        msgs.shown[0].text.contains(u'\n' + QString::fromLatin1(datei) + u':'))
                << msgs.shown[0].text.toStdString();
            EXPECT_EQ(lies(pfad), kaputt);

            // Re-opened without a choice: the file's error.
            meet.setFolder(gewaehlt);
            const QString gewaehltVorher = std::exchange(gewaehlt, QString());
            try {
                OpenMeet(meet, fenster, hooks, false);
                ADD_FAILURE() << "opened";
            } catch (const MeetIoError& e) {
                EXPECT_TRUE(e.meldung().contains(pfad)) << e.meldung().toStdString();
                EXPECT_TRUE(e.meldung().contains(QStringLiteral("beschädigt")));
            }
            gewaehlt = gewaehltVorher;
            EXPECT_FALSE(meet.isOpen());
        }
        schreibe(pfad, vorher);
    }
}

} // namespace
} // namespace wellar
