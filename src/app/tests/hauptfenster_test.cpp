#include "updatefrei.h"
#include "einstellungspruefung.h"
#include "hauptfenster.h"
#include "meet/datensicherung.h"
#include "platzhalterdialoge.h"
#include "bildschirmpassung.h"
#include "dialoghelfer.h"
#include "scaling.h"
#include "scriptedmessages.h"
#include "titelbildschirm.h"
#include "widgettest.h"
#include "warten.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>

using namespace wellar;

namespace {

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

class Hauptfenster : public ::testing::Test {
protected:
    Hauptfenster() {
        opt.programmOrdner = ordner();
        test::updatePruefungHeuteErledigt(opt.programmOrdner);
        opt.wartezeitProzent = 0; // the title screen's waits take no time here
        opt.bildschirm = QSize(1366, 768);
    }
    QString ordner() const { return home.path() + QStringLiteral("/wellar"); }
    QString pfad(const QString& name) const { return ordner() + QLatin1Char('/') + name; }
    bool zeigteText(const QString& teil) const { return msgs.anyContains(teil); }

    QTemporaryDir home;
    StartOptionen opt;
    test::ScriptedMessages msgs;
};

} // namespace

TEST_F(Hauptfenster, FirstStartFillsTheProgramFolderAndOpensTheWindow) {
    schreibe(pfad(QStringLiteral("screenshot.bmp")), "alt");
    TForm1 f(opt);
    f.erzeugeLanglebigeDialoge();
    QSignalSpy ende(&f, &TForm1::programmEndeVerlangt);

    ASSERT_EQ(f.FormActivate(), TForm1::Startergebnis::Fertig) << f.endeMeldung().toStdString();
    EXPECT_EQ(ende.count(), 0);

    // Resources, folders and files of the program folder.
    for (const QString& o : {QStringLiteral("640"), QStringLiteral("800"), QStringLiteral("1024"), QStringLiteral("1200"),
                             QStringLiteral("1280"), QStringLiteral("1600"), QStringLiteral("Archiv"),
                             QStringLiteral("Transfer"), QStringLiteral("URKUNDEN"), QStringLiteral("MEDAILLEN"),
                             QStringLiteral("WERBUNG"), QStringLiteral("TEMP"), QStringLiteral("Sicherungen"),
                             QStringLiteral("VERAN"), QStringLiteral("Hilfe")})
        EXPECT_TRUE(QFileInfo(pfad(o)).isDir()) << o.toStdString();
    EXPECT_TRUE(QFileInfo::exists(pfad(QStringLiteral("1024/frage.gif"))));
    EXPECT_TRUE(QFileInfo::exists(pfad(QStringLiteral("640/OK.bmp"))));
    EXPECT_FALSE(QFileInfo::exists(pfad(QStringLiteral("screenshot.bmp"))));
    for (const QString& k : {QStringLiteral("KARIFORM.INI"), QStringLiteral("URKUNDEN.INI"), QStringLiteral("MEDAILLE.INI"),
                             QStringLiteral("STARTKAR.INI")})
        EXPECT_EQ(lies(pfad(QStringLiteral("VERAN/") + k)).size(), 57) << k.toStdString();
    EXPECT_GE(lies(pfad(QStringLiteral("VERAN/Standard.da3"))).count('\n'), 75);
    EXPECT_EQ(lies(pfad(QStringLiteral("VERAN/Standard.dat"))).size(), 700);
    EXPECT_EQ(lies(pfad(QStringLiteral("News.dat"))), QByteArray("\r\n\r\n"));
    EXPECT_EQ(lies(pfad(QStringLiteral("Archiv/Vereinsnamen.ARC"))).size(), 923);
    // The loader asked to check the settings it had to fill in.
    EXPECT_TRUE(zeigteText(QStringLiteral("Standardeinstellungen")));

    // State of the window and the program.
    EXPECT_EQ(f.ctx().programFolder, ordner());
    EXPECT_EQ(f.ctx().dataFolder, ordner() + QLatin1Char('/'));
    EXPECT_TRUE(f.ctx().fullAccess);
    EXPECT_FALSE(f.NetzwerkPresse());
    EXPECT_FALSE(f.meet().isOpen());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("ZUV-Wellar   [keine Veranstaltung]"));
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(f.titelbildschirm(), nullptr);
    EXPECT_EQ(ui::viewWidth(), 1024);
    // The 1024 view's 1365 x 768, less its frame on a screen of 1366 x 768.
    EXPECT_EQ(f.size(), QSize(1365, 768).boundedTo(QSize(1366, 768).shrunkBy(ui::rahmenVon(&f))));
    EXPECT_EQ(f.font().pointSize(), 12);
    EXPECT_TRUE(f.findChild<QAction*>(QStringLiteral("Ansicht1024"))->isChecked());
    EXPECT_FALSE(f.Label_BetaUpdates->isVisibleTo(&f));
    EXPECT_EQ(f.Sicherung_Tage->text(), QStringLiteral("60"));
    EXPECT_EQ(sitzungsschalter().exportOrdner, f.ctx().dataFolder);
    EXPECT_EQ(f.ftpUpload()->windowTitle(), QStringLiteral("ftp-Upload"));
    EXPECT_EQ(f.abortDlg()->windowTitle(), QStringLiteral("Drucken"));
    EXPECT_EQ(f.abfrageOptionen()->windowTitle(), QStringLiteral("Abfrage"));

    // Notes that lead somewhere name the way in the menu that is shown.
    EXPECT_FALSE(sitzungsschalter().klassischesMenue);
    f.aktuell1Click(f.findChild<QAction*>(QStringLiteral("classic1")));
    EXPECT_TRUE(sitzungsschalter().klassischesMenue);
    f.aktuell1Click(f.findChild<QAction*>(QStringLiteral("aktuell1")));
    EXPECT_FALSE(sitzungsschalter().klassischesMenue);

    // Later activations do nothing.
    QFile::remove(pfad(QStringLiteral("News.dat")));
    EXPECT_EQ(f.FormActivate(), TForm1::Startergebnis::Fertig);
    EXPECT_FALSE(QFileInfo::exists(pfad(QStringLiteral("News.dat"))));
}

TEST_F(Hauptfenster, ViewSizeAndPlaceFollowTheScreen) {
    struct Fall {
        QSize schirm;
        int breite;
        QSize fenster;
    };
    // Centred in the screen and wholly on it, frame included; smaller where it does not fit.
    for (const Fall& fall : {Fall{{1600, 900}, 1024, {1365, 768}}, Fall{{1280, 720}, 800, {1067, 600}},
                             Fall{{800, 600}, 640, {853, 480}}, Fall{{1366, 768}, 1024, {1365, 768}}}) {
        opt.bildschirm = fall.schirm;
        TForm1 f(opt);
        ASSERT_EQ(f.FormActivate(), TForm1::Startergebnis::Fertig);
        EXPECT_EQ(ui::viewWidth(), fall.breite);
        // Where the window shows, frame included: the real frame, or none on an X screen
        // without a window manager, where the place assumed a title bar and borders.
        test::zeigeOhneAktivierung(&f);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, wellar::test::kWartefristMs));
        const auto mittigImSchirm = [&] {
            const QRect rahmen = f.frameGeometry();
            return QRect(QPoint(0, 0), fall.schirm).contains(rahmen) &&
                   std::abs(rahmen.left() - (fall.schirm.width() - 1 - rahmen.right())) <= 16 &&
                   std::abs(rahmen.top() - (fall.schirm.height() - 1 - rahmen.bottom())) <= 48;
        };
        EXPECT_TRUE(QTest::qWaitFor(mittigImSchirm, wellar::test::kWartefristMs)) << fall.schirm.width() << ": " << f.frameGeometry().x() << ","
                                                     << f.frameGeometry().y() << " " << f.frameGeometry().width() << "x"
                                                     << f.frameGeometry().height();
        EXPECT_EQ(f.size().expandedTo(fall.fenster), fall.fenster) << fall.schirm.width();
        EXPECT_GE(f.width(), std::min(fall.fenster.width(), fall.schirm.width() - 16)) << fall.schirm.width();
        EXPECT_EQ(f.font().pointSize(), fall.breite * 8 / 640);
        EXPECT_TRUE(f.findChild<QAction*>(QStringLiteral("Ansicht") + QString::number(fall.breite))->isChecked());
        EXPECT_NE(f.abortDlg(), nullptr);
    }
}

TEST_F(Hauptfenster, InstallationFaultsEndTheStartWithTheirMessage) {
    struct Fall {
        QString ordner;
        QString ressourcen;
        QStringList vorhandeneOrdner;
        QString meldung;
        bool klang;
    };
    const QString mitLeerzeichen = home.path() + QStringLiteral("/mein wellar");
    const Fall faelle[] = {
        {mitLeerzeichen, QString(), {}, QStringLiteral("Installations-Fehler\n\nIm Installations-Pfad dürfen keine Leerzeichen sein!"), false},
        {ordner(), QStringLiteral("-"), {}, QStringLiteral("Verzeichnis 640 nicht gefunden !"), true},
        {ordner(), QStringLiteral("-"), {QStringLiteral("640"), QStringLiteral("800"), QStringLiteral("1024")},
         QStringLiteral("Verzeichnis 1200 nicht gefunden !"), true},
        {ordner(), QStringLiteral("-"),
         {QStringLiteral("640"), QStringLiteral("800"), QStringLiteral("1024"), QStringLiteral("1200"), QStringLiteral("1280"),
          QStringLiteral("1600")},
         QStringLiteral("Arbeitsverzeichnis wurde nicht korrekt vorgefunden !\n\n( ") + ordner() +
             QStringLiteral(" )\n(  Kiosk.txt  Hilfe/Schnelleinstieg.htm   )"),
         true},
    };
    for (const Fall& fall : faelle) {
        QDir(ordner()).removeRecursively();
        for (const QString& o : fall.vorhandeneOrdner) QDir().mkpath(ordner() + QLatin1Char('/') + o);
        opt.programmOrdner = fall.ordner;
        opt.ressourcenOrdner = fall.ressourcen;
        msgs.shown.clear();
        TForm1 f(opt);
        QSignalSpy ende(&f, &TForm1::programmEndeVerlangt);
        EXPECT_EQ(f.FormActivate(), TForm1::Startergebnis::Beendet);
        EXPECT_EQ(ende.count(), 1);
        ASSERT_EQ(msgs.shown.size(), 1u) << fall.meldung.toStdString();
        EXPECT_EQ(msgs.shown[0].text, fall.meldung);
        EXPECT_EQ(msgs.shown[0].art, 'E');
        EXPECT_EQ(msgs.shown[0].sound, fall.klang);
        EXPECT_EQ(f.titelbildschirm(), nullptr);
        EXPECT_FALSE(QFileInfo::exists(fall.ordner + QStringLiteral("/Transfer")));
        // An ended start does not run again.
        EXPECT_EQ(f.FormActivate(), TForm1::Startergebnis::Beendet);
        EXPECT_EQ(ende.count(), 1);
    }
}

TEST_F(Hauptfenster, FirstParameterChoosesBetaUpdatesInAnyCase) {
    opt.argumente = {QStringLiteral("Beta")};
    TForm1 f(opt);
    ASSERT_EQ(f.FormActivate(), TForm1::Startergebnis::Fertig);
    EXPECT_TRUE(f.betaUpdates());
    EXPECT_TRUE(f.Label_BetaUpdates->isVisibleTo(&f));
    EXPECT_EQ(f.Label_BetaUpdates->text(), QStringLiteral("beta-Updates"));
}

TEST_F(Hauptfenster, StartUpRunsTheStepsOfLaterSubsystemsThroughItsHooks) {
    TForm1 f(opt);
    QStringList gerufen;
    f.haken().datenordnerDialog = [&] { gerufen << QStringLiteral("datenordner"); };
    f.haken().einstellungMenue = [&] { gerufen << QStringLiteral("menue"); };
    f.haken().protokollWerteZuruecksetzen = [&] { gerufen << QStringLiteral("protokoll"); };
    f.haken().onlineUpdatePruefen = [&] { gerufen << QStringLiteral("update"); };
    f.haken().alteSicherungenAnbieten = [&] { gerufen << QStringLiteral("sicherungen"); };
    ASSERT_EQ(f.FormActivate(), TForm1::Startergebnis::Fertig);
    // A local last data folder opens no data-folder dialog.
    EXPECT_EQ(gerufen, (QStringList{QStringLiteral("menue"), QStringLiteral("protokoll"), QStringLiteral("update"),
                                    QStringLiteral("sicherungen")}));
}

TEST_F(Hauptfenster, ClosingKeepsTheDataFolderAndAsksForABackup) {
    TForm1 f(opt);
    ASSERT_EQ(f.FormActivate(), TForm1::Startergebnis::Fertig);
    msgs.shown.clear();

    // "Abbruch": the window stays, but LastPath.dat is already written.
    msgs.answer(mrAbbruch);
    EXPECT_FALSE(f.close());
    EXPECT_EQ(lies(pfad(QStringLiteral("LastPath.dat"))), (ordner() + QStringLiteral("/\r\n")).toUtf8());
    ASSERT_EQ(msgs.shown.size(), 1u);
    const Meldung& m = msgs.shown[0];
    EXPECT_EQ(m.text, QStringLiteral("Bitte erstellen Sie eine Sicherheitskopie\nder evtl. benutzten Archive!\n\nDaten sichern ?"));
    EXPECT_EQ(m.anzahlSchalter, 3);
    EXPECT_EQ(m.defaultSchalter, 3);
    EXPECT_EQ(m.kinds, (std::array<int, 4>{skJa, skNein, skAbbruch, 0}));
    EXPECT_EQ(m.art, 'W');
    EXPECT_EQ(m.stufe, 2);
    EXPECT_EQ(m.vorgabe, mrNein);
    EXPECT_TRUE(m.sound);

    // "Ja": the backup dialog, then the program ends.
    msgs.shown.clear();
    msgs.answer(mrJa);
    QString dialog;
    QTimer uhr;
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            dialog = w->objectName();
            w->close();
        }
    });
    uhr.start(10);
    EXPECT_TRUE(f.close());
    EXPECT_EQ(dialog, QStringLiteral("TDatensicherung"));
}

TEST_F(Hauptfenster, ClosingWithAMeetOpenNamesItsFolderAndRunsTheBackup) {
    TForm1 f(opt);
    ASSERT_EQ(f.FormActivate(), TForm1::Startergebnis::Fertig);
    int sicherungen = 0;
    f.haken().datensicherungErstellen = [&] { ++sicherungen; };
    const QString meet = f.ctx().veranFolder() + QStringLiteral("SOMMER24/");
    f.meet().setFolder(meet);
    msgs.shown.clear();
    msgs.answer(mrJa);
    EXPECT_TRUE(f.close());
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Bitte erstellen Sie eine Sicherheitskopie des Verzeichnisses\n") + meet +
                                      QStringLiteral("\nund der evtl. benutzten Archive!\n\nDaten sichern ?"));
    EXPECT_EQ(sicherungen, 1);
}

TEST_F(Hauptfenster, ClosingAsksNothingAfterABackupOfTheUnchangedData) {
    TForm1 f(opt);
    ASSERT_EQ(f.FormActivate(), TForm1::Startergebnis::Fertig);
    int sicherungen = 0;
    f.haken().datensicherungErstellen = [&] { ++sicherungen; };
    const QString archiv = withSlash(resolvePath(f.ctx().archivFolder()));
    schreibe(archiv + QStringLiteral("Vereinsnamen.ARC"), "alt");
    const QDateTime jetzt = QDateTime::currentDateTime();
    {
        QFile datei(archiv + QStringLiteral("Vereinsnamen.ARC"));
        ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
        ASSERT_TRUE(datei.setFileTime(jetzt.addSecs(60), QFileDevice::FileModificationTime));
    }
    // A change after the backup: the question comes ("Abbruch" keeps the window).
    merkeSicherung(archiv, jetzt);
    msgs.shown.clear();
    msgs.answer(mrAbbruch);
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Daten sichern ?")));

    // A backup after the last change: nothing is asked.
    merkeSicherung(archiv, jetzt.addSecs(120));
    msgs.shown.clear();
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(sicherungen, 0);
}

TEST_F(Hauptfenster, ProfiUsersAreNotAskedWhenClosing) {
    TForm1 f(opt);
    ASSERT_EQ(f.FormActivate(), TForm1::Startergebnis::Fertig);
    msgs.shown.clear();
    setMeldungsStufe(2);
    int sicherungen = 0;
    f.haken().datensicherungErstellen = [&] { ++sicherungen; };
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(sicherungen, 0);
    EXPECT_TRUE(QFileInfo::exists(pfad(QStringLiteral("LastPath.dat"))));
}

TEST_F(Hauptfenster, FirstStartSaysTheSettingsWereMadeAndItsOkOpensThem) {
    TForm1 f(opt);
    f.erzeugeLanglebigeDialoge();
    oeffneEinstellungenNachPruefhinweis(&f);
    struct Ohne {
        ~Ohne() { oeffneEinstellungenNachPruefhinweis(nullptr); }
    } ohne;
    QStringList dialoge;
    QTimer uhr;
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            dialoge << QString::fromLatin1(w->metaObject()->className());
            w->close();
        }
    });
    uhr.start(10);
    ASSERT_EQ(f.FormActivate(), TForm1::Startergebnis::Fertig);
    uhr.stop();
    // Nothing was there to overwrite.
    EXPECT_TRUE(zeigteText(QStringLiteral("Die Standardeinstellungen wurden angelegt.")));
    EXPECT_FALSE(zeigteText(QStringLiteral("werden überschrieben")));
    // The request to check them shows once and leads into their dialog, once.
    EXPECT_EQ(std::count_if(msgs.shown.begin(), msgs.shown.end(),
                            [](const auto& m) { return m.text.startsWith(QStringLiteral("Bitte prüfen Sie die\nStandardeinstellungen")); }),
              1);
    EXPECT_EQ(dialoge.filter(QStringLiteral("TStandardeinstellungen")).size(), 1) << dialoge.join(u',').toStdString();
}

TEST_F(Hauptfenster, ShowingTheWindowRunsTheStartUp) {
    TForm1 f(opt);
    f.erzeugeLanglebigeDialoge();
    f.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.startergebnis() != TForm1::Startergebnis::Offen; }, wellar::test::kWartefristMs));
    EXPECT_EQ(f.startergebnis(), TForm1::Startergebnis::Fertig);
    EXPECT_TRUE(f.Image1->isVisible());
    EXPECT_FALSE(f.Image1->pixmap().isNull());
    msgs.answer(mrNein);
    EXPECT_TRUE(f.close());
    EXPECT_FALSE(f.isVisible());
}

TEST_F(Hauptfenster, TitleScreenWaitsFollowTheirSettingAndKeepTheWindowAlive) {
    opt.wartezeitProzent = 2; // 30 ms before the title screen shows, 120 ms on screen
    TForm1 f(opt);
    bool titelGesehen = false;
    int ticks = 0;
    QTimer beobachter;
    QObject::connect(&beobachter, &QTimer::timeout, [&] {
        ++ticks;
        if (f.titelbildschirm() && f.titelbildschirm()->isVisible()) {
            titelGesehen = true;
            EXPECT_FALSE(f.isEnabled());
        }
    });
    beobachter.start(5);
    QElapsedTimer uhr;
    uhr.start();
    ASSERT_EQ(f.FormActivate(), TForm1::Startergebnis::Fertig);
    EXPECT_GE(uhr.elapsed(), 150);
    EXPECT_TRUE(titelGesehen);
    EXPECT_GT(ticks, 5);
    EXPECT_EQ(f.titelbildschirm(), nullptr);
}
