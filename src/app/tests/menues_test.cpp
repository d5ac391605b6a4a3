// The main window's two menus, its dashboard and the command frame: which items a
// meet shows, how the second menu follows the first, how commands take and release
// their locks, and how the dashboard closes its gaps.
#include "updatefrei.h"
#include "hauptfenster.h"
#include "bildschirmpassung.h"

#include "ansicht.h"
#include "dialoghelfer.h"
#include "events/twettkampfeinrichten.h"
#include "events/umnummerierung.h"
#include "events/wettkampf.h"
#include "meet/auswahlveranstaltung.h"
#include "meet/neueveranstaltung.h"
#include "meetbuilder.h"
#include "opening/punktetabellenzeile.h"
#include "opening/wettkampfkurzcode.h"
#include "scaling.h"
#include "scriptedmessages.h"
#include "speedbuttons.h"
#include "tablistbox.h"
#include "widgettest.h"
#include "wktitel.h"

#include <QAction>
#include <QDir>
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMap>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QUrl>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

namespace wellar {
namespace {

using test::MeetBuilder;
using test::ScriptedMessages;

class Menues : public ::testing::Test {
protected:
    ScriptedMessages msgs;
    MeetBuilder b{"MEET"};
    TForm1 f;

    Menues() {
        f.ctx().programFolder = b.ctx().programFolder;
        f.ctx().dataFolder = b.dataFolder();
        f.befehlshaken().druckerVorhanden = [] { return true; };
        b.addEvent({.name = QStringLiteral(" 100 m Freistil")});
        b.addEvent({.name = QStringLiteral(" 4x50 m Lagen"), .geschlecht = 'X', .staffelteilnehmer = 4});
    }

    void oeffne() {
        f.meet().setFolder(b.meetFolder());
        f.meet().OeffneVeranstaltungsdateien();
    }

    // A team-competition meet with `n` events (only their number counts here).
    void mannschaft(int n, const QString& datum = QStringLiteral("12.05.2024")) {
        auto titel = b.meet().titelDatei();
        VeranstaltungTitSatz t = titel.read(0);
        t.DMSVeranstaltung = true;
        titel.write(0, t);
        const auto wk = b.meet().wkTitelDatei();
        WkTitelSatz w = wk.read(1);
        w.Datum.set(datum);
        std::vector<WkTitelSatz> alle{wk.read(0)};
        for (int i = 1; i <= n; ++i) alle.push_back(w);
        wk.replaceAll(alle);
    }

    QAction* p(const char* name) {
        QAction* a = f.menuItem(QString::fromUtf8(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    bool vis(const char* name) { return p(name)->isVisible(); }
    bool en(const char* name) { return p(name)->isEnabled(); }
    bool knopf(int nr) { return !f.SpeedMenu(nr)->isHidden(); }

    QStringList sichtbareOberpunkte(const Menuebaum& baum) {
        QStringList l;
        for (QAction* a : baum.oberpunkte())
            if (!a->objectName().isEmpty() && a->isVisible()) l << a->objectName();
        return l;
    }

    // Every command handler of the tables counts as available.
    void alleBefehleVerfuegbar() {
        for (const MenuePunkt& m : hauptmenue1Punkte())
            if (*m.befehl && !f.befehlVerfuegbar(QString::fromUtf8(m.befehl)))
                f.registriereBefehl(QString::fromUtf8(m.befehl), [](QObject*) {});
    }

    QStringList clientDateien() {
        return QDir(b.meetFolder() + QStringLiteral("TEMP")).entryList({QStringLiteral("Client.*")}, QDir::Files);
    }
};

TEST_F(Menues, EventOrderFollowsInsertedAndDeletedEvents) {
    oeffne();
    f.SetzeListeWkFolge();
    ASSERT_EQ(f.meet().listeWkFolge.size(), 2);
    WkTitelSatz neu = f.meet().wkTitelDatei().read(1);
    neu.WkNrAlpha.set(QStringLiteral("  1a"));
    ASSERT_TRUE(fuegeWettkampfEin(f.meet(), 2, neu));
    EXPECT_EQ(f.meet().listeWkFolge.size(), 3);
    EXPECT_EQ(FindEventIndex(f.meet(), QStringLiteral("1a")), 2);
    ASSERT_TRUE(loescheWettkampf(f.meet(), 1));
    EXPECT_EQ(f.meet().listeWkFolge.size(), 2);
    EXPECT_EQ(FindEventIndex(f.meet(), QStringLiteral("1a")), 1);
}

TEST_F(Menues, EveryStandardItemHasItsTwinWithTheSameTag) {
    int gepruefte = 0;
    for (QAction* a : f.MainMenu2().alle()) {
        if (a->isSeparator() || a->menu() || a->objectName() == QLatin1String("M2_bearbeiten1")) continue;
        ASSERT_TRUE(a->objectName().startsWith(QLatin1String("M2_"))) << a->objectName().toStdString();
        const QAction* zwilling = f.MainMenu1().punkt(zwillingsname(a->objectName()));
        ASSERT_NE(zwilling, nullptr) << a->objectName().toStdString();
        EXPECT_FALSE(befehlVon(zwilling).isEmpty()) << zwilling->objectName().toStdString();
        if (tagVon(a) > 0) {
            EXPECT_EQ(tagVon(zwilling), tagVon(a)) << a->objectName().toStdString();
        }
        ++gepruefte;
    }
    EXPECT_GT(gepruefte, 200);
    // The standard menu's submenu of the settings carries a prefix of its own.
    EXPECT_NE(f.MainMenu2().untermenue(QStringLiteral("Me_Standardeinstellungen1")), nullptr);
}

TEST_F(Menues, ItemsStartWithTheirDesignedCaptionsMarksAndStates) {
    struct Fall {
        const char* name;
        const char* text;
        int tag;
        bool sichtbar;
        bool haken;
    };
    const Fall faelle[] = {
        {"M2_Punktewertungen1", "Übersicht", kTagBecken, true, false},
        {"M2_EndzeitenOffset1", "Lauf-Offset", kTagFreiwasser, true, false},
        {"M2_MeldungenTauschenF1", "Meldungen veschieben", 0, false, false},
        {"M2_LivetimingDatenbertragung1", "Datenübertragung", 0, false, false},
        {"M2_automPrfung3", "doppelte Staffelteilnehmer", 0, true, true},
        {"M2_Ansicht1024", " normal", 0, true, true},
        {"M2_aktuell1", "Standard", 0, true, true},
        {"M2_classic1", "Classic", 0, true, false},
        {"M2_FTP1", "&FTP", 0, false, false},
        {"M2_normaleDMS1", "DSV Tabelle  (veraltet)", 0, true, false},
        {"classic1", "Classic", 0, true, true},
        {"aktuell1", "Standard", 0, true, false},
        {"automPrfung1", "autom. Prüfung", 0, true, true},
        {"Druckauftrgesammeln1", "Druckaufträge sammeln", 0, true, false},
        {"Meldeergebnis_Freiwasser1", "Meldeergebnis", 0, false, false},
        {"Init1", "&Init", 0, false, false},  // named top items wait for the menu state
        {"WSVStandard1", "DS&V-Standard", 0, false, false},
    };
    for (const Fall& fall : faelle) {
        QAction* a = p(fall.name);
        EXPECT_EQ(a->text(), QString::fromUtf8(fall.text)) << fall.name;
        EXPECT_EQ(tagVon(a), fall.tag) << fall.name;
        EXPECT_EQ(a->isVisible(), fall.sichtbar) << fall.name;
        EXPECT_EQ(a->isChecked(), fall.haken) << fall.name;
    }
    // The classic menu is shown until the settings choose.
    EXPECT_EQ(f.aktuellesMenue(), f.MainMenu1().leiste());
    EXPECT_EQ(f.SpeedMenu(7)->objectName(), QStringLiteral("SpeedMenu07"));
    EXPECT_EQ(f.SpeedMenu(7)->property("Tag").toInt(), 304);
    EXPECT_TRUE(f.SpeedMenu(21)->isCheckable());
    EXPECT_FALSE(f.SpeedMenu(20)->isCheckable());
}

TEST_F(Menues, MenuChoiceSwitchesTheMenuAndTicksBothTwins) {
    f.aktuell1Click(p("aktuell1"));
    EXPECT_EQ(f.aktuellesMenue(), f.MainMenu2().leiste());
    p("M2_classic1")->trigger();
    EXPECT_EQ(f.aktuellesMenue(), f.MainMenu1().leiste());
    for (const char* n : {"classic1", "M2_classic1"}) EXPECT_TRUE(p(n)->isChecked()) << n;
    for (const char* n : {"aktuell1", "M2_aktuell1"}) EXPECT_FALSE(p(n)->isChecked()) << n;
    p("aktuell1")->trigger();
    EXPECT_EQ(f.aktuellesMenue(), f.MainMenu2().leiste());
    for (const char* n : {"aktuell1", "M2_aktuell1"}) EXPECT_TRUE(p(n)->isChecked()) << n;
    // Any other sender changes nothing.
    f.aktuell1Click(p("Info1"));
    EXPECT_EQ(f.aktuellesMenue(), f.MainMenu2().leiste());
}

TEST_F(Menues, WithoutMeetOnlyFileViewAndHelpAreShown) {
    f.UpdateMenuState();
    EXPECT_EQ(sichtbareOberpunkte(f.MainMenu1()),
              (QStringList{QStringLiteral("Datei1"), QStringLiteral("Ansicht1"), QStringLiteral("Hilfe1")}));
    EXPECT_EQ(sichtbareOberpunkte(f.MainMenu2()),
              (QStringList{QStringLiteral("M2_Datei1"), QStringLiteral("M2_Ansicht1"), QStringLiteral("M2_Hilfe1")}));
    EXPECT_FALSE(vis("SpeedSchalter1"));
    EXPECT_FALSE(vis("Trennung_SpeedSchalter"));
    EXPECT_EQ(f.meet().puffer().wk.Datum.text(), QStringLiteral("xx.xx.xxxx"));
    // Only the meet choice is on the dashboard.
    EXPECT_TRUE(knopf(1));
    for (int nr = 2; nr <= kAnzahlSpeedButtons; ++nr) EXPECT_FALSE(knopf(nr)) << nr;
    EXPECT_TRUE(en("Veranstaltung1"));
    EXPECT_TRUE(en("M2_Veranstaltung1"));
    EXPECT_TRUE(en("M2_Info1"));
    // The standard menu's automatic checks lie in a hidden menu of the first.
    EXPECT_FALSE(en("M2_automPrfung1"));
}

TEST_F(Menues, CommandsThatDoNotExistYetAreDisabledWithTheirNote) {
    oeffne();
    // Commands without their routine (taken away here: the printouts list behind the
    // item, the announcer screen behind its button).
    f.registriereBefehl(QStringLiteral("ENMListe1Click"), {});
    f.registriereBefehl(QStringLiteral("SprecherPresse1Click"), {});
    f.UpdateMenuState();
    ASSERT_TRUE(vis("Eingabe1"));
    // The withdrawals list waits for its writer.
    EXPECT_TRUE(vis("AbmeldungsListe1"));
    EXPECT_FALSE(en("AbmeldungsListe1"));
    EXPECT_EQ(p("AbmeldungsListe1")->toolTip(), QStringLiteral("Diese Funktion steht noch nicht zur Verfügung."));
    EXPECT_TRUE(knopf(9));
    EXPECT_FALSE(f.SpeedMenu(9)->isEnabled());
    EXPECT_TRUE(f.SpeedMenu(9)->toolTip().endsWith(kNochNichtVerfuegbar));
    // What exists works from both menus.
    for (const char* n : {"Info1", "M2_Info1", "Veranstaltung1", "M2_bearbeiten1", "Ansicht800", "M2_Ansicht800",
                          "automPrfung2", "Meldungen1", "M2_Meldungen1"})
        EXPECT_TRUE(en(n)) << n;
    EXPECT_TRUE(f.SpeedMenu(3)->isEnabled());
    EXPECT_NE(p("Info1")->toolTip(), kNochNichtVerfuegbar);
    // A command registered later is enabled by the next menu state.
    f.registriereBefehl(QStringLiteral("ENMListe1Click"), [](QObject*) {});
    f.registriereBefehl(QStringLiteral("SprecherPresse1Click"), [](QObject*) {});
    f.UpdateMenuState();
    EXPECT_TRUE(en("AbmeldungsListe1"));
    EXPECT_TRUE(f.SpeedMenu(9)->isEnabled());
}

TEST_F(Menues, OpenWaterMeetsSwapTheirItemsAndButtons) {
    alleBefehleVerfuegbar();
    b.freiwasser(true);
    oeffne();
    f.UpdateMenuState();
    for (const auto& [name, soll] : std::vector<std::pair<const char*, bool>>{
             {"Nachmeldungen1", false}, {"erreichteZeiten1", false}, {"erreichteZeiten2", true}, {"Startnummern1", true},
             {"Meldeergebnis2", false}, {"Meldeergebnis_Freiwasser1", true}, {"EndzeitenOffset1", true}, {"Lauf1", false},
             {"Laufanzeige1", false}, {"M2_Nachmeldungen1", false}, {"M2_EndzeitenOffset1", true},
             {"M2_Meldeergebnis_Freiwasser1", true}, {"M2_MeldungenTauschenF1", true}, {"M2_ExportMeldeergebnis1", false},
             {"Zeitplanerstellen1", true}, {"M2_Zeitplanerstellen1", true}, {"Pkt1000Zeiten1", false}})
        EXPECT_EQ(vis(name), soll) << name;
    EXPECT_EQ(p("M2_erreichteZeiten2")->text(), QStringLiteral("erreichte Zeiten"));
    // The dashboard: the stopwatch in place of the start cards, start numbers for the team line-up.
    EXPECT_TRUE(knopf(6));
    EXPECT_EQ(f.SpeedMenu(6)->property("Hinweis").toString(), QStringLiteral(" Stoppuhr "));
    EXPECT_EQ(f.SpeedMenu(5)->property("Hinweis").toString(), QStringLiteral(" Ausdruck der Meldungsliste "));
    EXPECT_EQ(f.SpeedMenu(29)->property("Hinweis").toString(), QStringLiteral(" Eingabe der Startnummern "));
    EXPECT_FALSE(knopf(11));
}

TEST_F(Menues, MenuStateOfPoolMeetsWorkstationsAndPrinters) {
    alleBefehleVerfuegbar();
    oeffne();
    f.UpdateMenuState();
    EXPECT_EQ(sichtbareOberpunkte(f.MainMenu1()),
              (QStringList{"Datei1", "Init1", "Eingabe1", "Sortieren1", "Ausdruck1", "Korrektur1", "Tools1", "ExportImport1",
                           "WSVStandard1", "Urkunden1", "Medaillen1", "Prfungen1", "Livetiming1", "Ansicht1", "Hilfe1"}));
    EXPECT_EQ(sichtbareOberpunkte(f.MainMenu2()),
              (QStringList{"M2_Datei1", "M2_Init1", "M2_Eingabe1", "M2_Sortieren1", "M2_Ausdruck1", "M2_ExportImport1",
                           "M2_Urkunden1", "M2_Medaillen1", "M2_Tools1", "M2_Ansicht1", "M2_Hilfe1"}));
    for (const auto& [name, soll] : std::vector<std::pair<const char*, bool>>{
             {"Nachmeldungen1", true}, {"erreichteZeiten2", false}, {"Startnummern1", false}, {"Meldeergebnis2", true},
             {"EndzeitenOffset1", false}, {"Lauf1", true}, {"DSVForm1041", false}, {"SpeedSchalter1", true},
             {"M2_Nachmeldungen1", true}, {"M2_EndzeitenOffset1", false}, {"M2_ExportMeldeergebnis1", true},
             {"Netzwerk1", true}, {"InternetUpdate1", true}, {"NewsEinstellungen1", false}, {"TestProtokoll1", false},
             {"M2_TestProtokoll1", false}, {"FTP1", false}})
        EXPECT_EQ(vis(name), soll) << name;
    EXPECT_FALSE(en("TestprotokollLoeschen1"));
    EXPECT_TRUE(en("M2_Meldungen1"));
    // Every button of the dashboard has its command here.
    for (int nr = 1; nr <= kAnzahlSpeedButtons; ++nr) EXPECT_TRUE(knopf(nr)) << nr;

    // Without a printer every printing and export item goes.
    f.befehlshaken().druckerVorhanden = [] { return false; };
    f.UpdateMenuState();
    for (const char* n : {"Ausdruck1", "ExportImport1", "WSVStandard1", "Urkunden1", "Medaillen1", "Sondertexte1",
                          "ZipDateientpacken1", "WindowsExplorer1", "Livetiming1"})
        EXPECT_FALSE(vis(n)) << n;
    EXPECT_TRUE(vis("Eingabe1"));
    EXPECT_FALSE(en("M2_Meldungsliste2"));
    EXPECT_FALSE(knopf(7));
    EXPECT_FALSE(knopf(18));

    // A press workstation loses the set-up and the entry commands, keeps the information.
    f.befehlshaken().druckerVorhanden = [] { return true; };
    f.ctx().netzwerkPresse = true;
    f.UpdateMenuState();
    for (const auto& [name, soll] : std::vector<std::pair<const char*, bool>>{
             {"Init1", false}, {"Eingabe1", false}, {"Info2", true}, {"N8", false}, {"Netzwerk1", false},
             {"Einstellungen1", false}, {"N1", false}, {"Nachrichten1", true}, {"Tools1", false}})
        EXPECT_EQ(vis(name), soll) << name;

    // Without full access every message is shown.
    f.ctx().netzwerkPresse = false;
    f.ctx().fullAccess = false;
    setMeldungsStufe(2);
    f.UpdateMenuState();
    EXPECT_EQ(meldungsStufe(), 0);
    // The rules keep commands of full access hidden whatever the meet kind.
    EXPECT_FALSE(vis("ZwischenEndlauf1"));
    EXPECT_FALSE(vis("automatischeZeiten1"));
    EXPECT_FALSE(en("M2_automatischeZeiten1"));
    EXPECT_FALSE(vis("InternetUpdate1"));
    EXPECT_FALSE(vis("Init1"));
    EXPECT_TRUE(vis("Eingabe1"));
}

TEST_F(Menues, EmptyMeetHidesWhatNeedsEvents) {
    alleBefehleVerfuegbar();
    b.meet().wkTitelDatei().truncate(1);
    oeffne();
    f.UpdateMenuState();
    for (const char* n : {"Eingabe1", "Sortieren1", "Ausdruck1", "Tools1", "Korrektur1", "Meldegeld1", "Wettkaempfeloeschen1",
                          "ExportImport1", "M2_Eingabe1", "M2_Tools1"})
        EXPECT_FALSE(vis(n)) << n;
    for (const char* n : {"Init1", "Wettkampf1", "M2_Init1", "SpeedSchalter1"}) EXPECT_TRUE(vis(n)) << n;
}

TEST_F(Menues, TeamCompetitionsEnableByTheirNumberOfEvents) {
    alleBefehleVerfuegbar();
    struct Fall {
        int n;
        QString datum;
        bool meldungen, abmeldungen, rangliste, punktetabellen, form104;
        QString text104, text111;
        bool form111;
    };
    const Fall faelle[] = {
        {24, "12.05.2024", true, true, false, true, true, "DSV-Form 105", "DSV-Form 106", false},
        {25, "12.05.2002", false, true, true, false, false, "DSV-Form 105", "DSV-Form 111", true},
        {25, "12.05.2004", false, true, true, false, false, "DSV-Form 105", "DSV-Form 106", true},
        {72, "12.05.2024", false, false, false, false, true, "DSV-Form 104", "DSV-Form 106", false},
        {68, "12.05.2024", false, false, false, false, true, "DSV-Form 105", "DSV-Form 106", false},
    };
    for (const Fall& fall : faelle) {
        mannschaft(fall.n, fall.datum);
        oeffne();
        f.UpdateMenuState();
        const std::string was = std::to_string(fall.n) + " " + fall.datum.toStdString();
        EXPECT_EQ(en("Meldungen1"), fall.meldungen) << was;
        EXPECT_EQ(en("Abmeldungen1"), fall.abmeldungen) << was;
        EXPECT_EQ(en("Rangliste1"), fall.rangliste) << was;
        EXPECT_EQ(en("Punktetabellen1"), fall.punktetabellen) << was;
        EXPECT_TRUE(vis("DSVForm1041")) << was;
        EXPECT_EQ(en("DSVForm1041"), fall.form104) << was;
        EXPECT_EQ(en("DSVForm1111"), fall.form111) << was;
        EXPECT_EQ(p("DSVForm1041")->text(), fall.text104) << was;
        EXPECT_EQ(p("DSVForm1111")->text(), fall.text111) << was;
        EXPECT_EQ(p("M2_DSVForm1041")->text(), fall.text104) << was;
        EXPECT_FALSE(en("ZwischenEndlauf1")) << was;
        // A command that disables the window leaves the menus' own enabling alone.
        f.fensterAktiv(false);
        f.fensterAktiv(true);
        EXPECT_FALSE(en("ZwischenEndlauf1")) << was;
        // The standard menu's items below a disabled item of the first are disabled.
        EXPECT_FALSE(en("M2_TeilnehmerZwischenEndlauf1")) << was;
        EXPECT_EQ(knopf(3), fall.meldungen) << was;
    }
}

TEST_F(Menues, SecondMenuFollowsReachabilityOfTheFirst) {
    alleBefehleVerfuegbar();
    oeffne();
    f.UpdateMenuState();
    EXPECT_TRUE(en("M2_TeilnehmerZwischenEndlauf1"));
    EXPECT_TRUE(en("M2_laufweise1"));
    // A hidden parent in the first menu disables the twin in the second.
    f.befehlshaken().druckerVorhanden = [] { return false; };
    f.UpdateMenuState();
    EXPECT_TRUE(p("Rangliste1")->isVisible() == false);
    EXPECT_FALSE(en("M2_Rangliste1"));
    EXPECT_FALSE(en("M2_ExportErgebnisse1"));
    // "bearbeiten" has no twin: it follows "importieren".
    EXPECT_EQ(en("M2_bearbeiten1"), en("M2_Importieren1"));
    EXPECT_FALSE(en("M2_bearbeiten1"));
}

TEST_F(Menues, RegisteredCommandHoldsItsMarkerOnlyWhileItsDialogIsOpen) {
    oeffne();
    QStringList waehrenddessen;
    int pruefungen = 0;
    f.befehlshaken().pruefung.pruefeStartanzahl = [&](Meet&) {
        ++pruefungen;
        // The data check runs before the marker goes.
        EXPECT_EQ(clientDateien().size(), 1);
    };
    bool wirft = false;
    f.registriereBefehl(QStringLiteral("Meldungen1Click"), [&](QObject*) {
        Befehlsart art;
        art.sperre = Sperrmodus::Registriert;
        art.fensterAus = true;
        art.datenpruefung = true;
        f.fuehreAus(art, [&] {
            waehrenddessen = clientDateien();
            EXPECT_FALSE(f.centralWidget()->isEnabled());
            if (wirft) throw MeetIoError(QStringLiteral("/x/Meldung.001"), QStringLiteral("Lesefehler"));
        });
    });
    f.UpdateMenuState();
    ASSERT_TRUE(en("Meldungen1"));

    p("Meldungen1")->trigger();
    EXPECT_EQ(waehrenddessen, QStringList{QStringLiteral("Client.001")});
    EXPECT_TRUE(clientDateien().isEmpty());
    EXPECT_EQ(pruefungen, 1);
    EXPECT_TRUE(msgs.shown.empty());

    // A failing dialog: marker gone, data check run, window enabled, then the message.
    wirft = true;
    waehrenddessen.clear();
    p("M2_Meldungen1")->trigger();
    EXPECT_EQ(waehrenddessen.size(), 1);
    EXPECT_TRUE(clientDateien().isEmpty());
    EXPECT_EQ(pruefungen, 2);
    EXPECT_TRUE(f.centralWidget()->isEnabled());
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, MeetIoError(QStringLiteral("/x/Meldung.001"), QStringLiteral("Lesefehler")).meldung());
    EXPECT_EQ(msgs.shown[0].art, 'E');

    // While another workstation holds the meet lock the command does not run.
    QFile sperre(b.meetFolder() + QStringLiteral("TEMP/CLSPERRE"));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    waehrenddessen.clear();
    msgs.shown.clear();
    p("Meldungen1")->trigger();
    EXPECT_TRUE(waehrenddessen.isEmpty());
    EXPECT_EQ(pruefungen, 2);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.startsWith(QStringLiteral("Anwendung ist derzeit gesperrt !")));
    EXPECT_TRUE(f.centralWidget()->isEnabled());
}

TEST_F(Menues, ExclusiveCommandIsRefusedWhileAnotherWorkstationIsRegistered) {
    oeffne();
    bool lief = false;
    bool sperreGesehen = false;
    f.registriereBefehl(QStringLiteral("Abschnitt1Click"), [&](QObject*) {
        Befehlsart art;
        art.sperre = Sperrmodus::Exklusiv;
        f.fuehreAus(art, [&] {
            lief = true;
            sperreGesehen = QFileInfo::exists(b.meetFolder() + QStringLiteral("TEMP/CLSPERRE"));
        });
    });
    f.befehl(QStringLiteral("Abschnitt1Click"), p("Abschnitt1"));
    EXPECT_TRUE(lief);
    EXPECT_TRUE(sperreGesehen);
    EXPECT_FALSE(QFileInfo::exists(b.meetFolder() + QStringLiteral("TEMP/CLSPERRE")));

    QFile client(b.meetFolder() + QStringLiteral("TEMP/Client.007"));
    ASSERT_TRUE(client.open(QIODevice::WriteOnly));
    client.close();
    lief = false;
    f.befehl(QStringLiteral("Abschnitt1Click"), p("Abschnitt1"));
    EXPECT_FALSE(lief);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.startsWith(QStringLiteral("Es sind derzeit noch andere Anwender aktiv !")));
    EXPECT_FALSE(QFileInfo::exists(b.meetFolder() + QStringLiteral("TEMP/CLSPERRE")));
    EXPECT_EQ(clientDateien(), QStringList{QStringLiteral("Client.007")});
}

TEST_F(Menues, PrinterChoiceRegistersOnlyWithAMeet) {
    QStringList waehrenddessen;
    f.befehlshaken().druckerAuswahl = [&](QWidget*) {
        waehrenddessen = clientDateien();
        return true;
    };
    f.DruckerAuswahl1Click();
    EXPECT_TRUE(waehrenddessen.isEmpty());
    oeffne();
    f.befehlshaken().druckerAuswahl = [&](QWidget*) -> bool {
        waehrenddessen = clientDateien();
        throw std::runtime_error("Druckertreiber fehlt");
    };
    f.DruckerAuswahl1Click();
    EXPECT_EQ(waehrenddessen.size(), 1);
    EXPECT_TRUE(clientDateien().isEmpty());
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.contains(QStringLiteral("Druckertreiber fehlt")));
}

TEST_F(Menues, AutomaticCheckSwitchesShowTheirWarningsAndRunTheirCheck) {
    oeffne();
    QStringList gelaufen;
    f.befehlshaken().pruefung.checkDuplicateRelaySwimmers = [&](Meet&) {
        gelaufen << QStringLiteral("doppelt:") + (f.automPruefung(3) ? "an" : "aus");
    };
    f.befehlshaken().pruefung.pruefeStartanzahl = [&](Meet&) { gelaufen << QStringLiteral("start"); };
    f.befehlshaken().pruefung.checkRelayEntryKinds = [&](Meet&) { gelaufen << QStringLiteral("art"); };
    f.UpdateAutoCheckWarnings();
    EXPECT_TRUE(f.WarnungDoppelteStaffelteilnehmer->isHidden());

    p("automPrfung3")->trigger();
    EXPECT_FALSE(p("automPrfung3")->isChecked());
    EXPECT_FALSE(p("M2_automPrfung3")->isChecked());
    EXPECT_FALSE(f.WarnungDoppelteStaffelteilnehmer->isHidden());
    EXPECT_FALSE(f.LabelDoppelteStaffelteilnehmer->isHidden());
    EXPECT_EQ(f.LabelDoppelteStaffelteilnehmer->text(), QStringLiteral("2x"));
    EXPECT_TRUE(f.WarnungIDKontrolle->isHidden());
    EXPECT_EQ(gelaufen, QStringList{QStringLiteral("doppelt:aus")});

    // From the standard menu: on again, picture gone, check at once.
    p("M2_automPrfung3")->trigger();
    EXPECT_TRUE(p("automPrfung3")->isChecked());
    EXPECT_TRUE(p("M2_automPrfung3")->isChecked());
    EXPECT_TRUE(f.WarnungDoppelteStaffelteilnehmer->isHidden());
    p("automPrfung2")->trigger();
    EXPECT_EQ(gelaufen, (QStringList{"doppelt:aus", "doppelt:an", "start", "art"}));

    // A check that the user switches off through "Ignorieren" goes the same way.
    f.setzeAutomPruefung(1, false);
    EXPECT_FALSE(f.WarnungIDKontrolle->isHidden());
    EXPECT_FALSE(p("M2_automPrfung1")->isChecked());
}

TEST_F(Menues, CollectingPrintJobsAsksForThePrinterAndLocksItems) {
    alleBefehleVerfuegbar();
    oeffne();
    f.UpdateMenuState();
    bool bestaetigt = false;
    f.befehlshaken().druckerAuswahl = [&](QWidget*) { return bestaetigt; };

    // The printer choice cancelled: collection stays off.
    f.Druckauftrgesammeln1Click();
    EXPECT_FALSE(f.druckauftraegeSammeln());
    EXPECT_TRUE(msgs.shown.empty());

    bestaetigt = true;
    f.SpeedMenu(21)->click();
    EXPECT_TRUE(f.druckauftraegeSammeln());
    EXPECT_TRUE(p("M2_Druckauftrgesammeln1")->isChecked());
    EXPECT_TRUE(f.SpeedMenu(21)->isChecked());
    EXPECT_FALSE(f.LabelSammeln->isHidden());
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Ab sofort werden alle Druckaufträge\nzu einem Auftrag zusammengefasst\n"
                                                 "und erst bei Deaktivierung ausgedruckt."));
    // While collecting, the meet choice and its button are locked.
    EXPECT_FALSE(en("Veranstaltung1"));
    EXPECT_FALSE(en("M2_Veranstaltung1"));
    EXPECT_FALSE(knopf(1));
    EXPECT_FALSE(en("Abschnitt1"));

    // Ending without a collected job prints nothing.
    msgs.shown.clear();
    int gedruckt = 0;
    f.befehlshaken().gesammeltenDruckauftragBeenden = [&] { ++gedruckt; };
    f.Druckauftrgesammeln1Click();
    EXPECT_FALSE(f.druckauftraegeSammeln());
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Es wurden keine Druckaufträge gesammelt."));
    EXPECT_EQ(gedruckt, 0);
    EXPECT_TRUE(knopf(1));
    EXPECT_TRUE(f.LabelSammeln->isHidden());

    // With a collected job it is printed.
    f.Druckauftrgesammeln1Click();
    f.befehlshaken().gesammelterDruckauftrag = [] { return true; };
    msgs.shown.clear();
    f.Druckauftrgesammeln1Click();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Der gesammelte Druckauftrag wird jetzt gedruckt."));
    EXPECT_EQ(gedruckt, 1);
}

TEST_F(Menues, BackgroundUploadNeedsUploadSettings) {
    f.automftpStart1Click();
    EXPECT_FALSE(p("automftpStart1")->isChecked());
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Es liegen keine ftp-Daten vor !"));
    EXPECT_EQ(msgs.shown[0].art, 'E');
    setzeTag(p("automftpStart1"), 1);
    f.automftpStart1Click();
    EXPECT_TRUE(p("automftpStart1")->isChecked());
    EXPECT_TRUE(p("M2_automftpStart1")->isChecked());
}

TEST_F(Menues, UploadHandOverSkipsEmptyListsAndTellsTheBackgroundSwitch) {
    std::vector<FtpUebergabe> uebergaben;
    f.befehlshaken().ftpUpload = {};
    f.StartFtpUpload({QStringLiteral("a.htm")}, false, false, 0);  // no upload part: nothing
    EXPECT_FALSE(f.befehlVerfuegbar(QStringLiteral("ftpDaten1Click")));
    f.befehlshaken().ftpUpload = [&](const FtpUebergabe& u) { uebergaben.push_back(u); };
    EXPECT_TRUE(f.befehlVerfuegbar(QStringLiteral("ftpDaten1Click")));
    f.StartFtpUpload({}, false, false, 0);
    EXPECT_TRUE(uebergaben.empty());
    setzeTag(p("automftpStart1"), 1);
    f.automftpStart1Click();
    f.StartFtpUpload({QStringLiteral("a.htm"), QStringLiteral("b.htm")}, false, true, 1);
    ASSERT_EQ(uebergaben.size(), 1u);
    EXPECT_EQ(uebergaben[0].dateien.size(), 2);
    EXPECT_TRUE(uebergaben[0].hintergrund);
    EXPECT_TRUE(uebergaben[0].okMeldungPflicht);
    EXPECT_EQ(uebergaben[0].verlauf, 1);
    // "ftp-Daten" opens the settings with the meet's upload lines.
    f.fensterwerte.ftpdaten[0] = QStringLiteral("ftp.example.org");
    f.ftpDaten1Click();
    ASSERT_EQ(uebergaben.size(), 2u);
    EXPECT_TRUE(uebergaben[1].nurDaten);
    EXPECT_EQ(uebergaben[1].dateien.value(0), QStringLiteral("ftp.example.org"));
}

TEST_F(Menues, AnonymousModeFollowsItsButton) {
    alleBefehleVerfuegbar();
    oeffne();
    f.UpdateMenuState();
    ASSERT_TRUE(knopf(27));
    f.SpeedMenu(27)->click();
    EXPECT_FALSE(f.LabelAnonym->isHidden());
    EXPECT_TRUE(f.anonymModus());
    EXPECT_TRUE(sitzungsschalter().anonymModus);
    EXPECT_TRUE(f.SpeedMenu(27)->isChecked());
    f.SpeedMenu(27)->click();
    EXPECT_FALSE(f.anonymModus());
    EXPECT_FALSE(sitzungsschalter().anonymModus);
    EXPECT_TRUE(f.centralWidget()->isEnabled());
}

TEST_F(Menues, ButtonsRunTheirCommandWithTheirMenuItem) {
    alleBefehleVerfuegbar();
    QObject* gesendet = nullptr;
    QString gerufen;
    for (const char* h : {"Rangliste1Click", "SprecherPresse1Click", "UrkundenausWettkmpfen1Click", "StartKarten1Click",
                          "MannschaftsAufstellung1Click", "Startnummern1Click"})
        f.registriereBefehl(QString::fromUtf8(h), [&, h](QObject* s) {
            gesendet = s;
            gerufen = QString::fromUtf8(h);
            // Buttons that name an item run with the window disabled.
            EXPECT_EQ(f.centralWidget()->isEnabled(), s == f.SpeedMenu(12));
        });
    oeffne();
    f.UpdateMenuState();
    struct Fall {
        int nr;
        const char* handler;
        const char* sender;  // empty: the button
    };
    for (const Fall& fall : {Fall{13, "Rangliste1Click", "UrkundenausderRangliste1"},
                             Fall{23, "Rangliste1Click", "MedaillenausderRangliste1"},
                             Fall{10, "SprecherPresse1Click", "InfoDesk1"}, Fall{12, "UrkundenausWettkmpfen1Click", ""},
                             Fall{24, "StartKarten1Click", "ZielrichterZettel1"},
                             Fall{29, "MannschaftsAufstellung1Click", "MannschaftsAufstellung1"}}) {
        gesendet = nullptr;
        f.SpeedMenu(fall.nr)->click();
        EXPECT_EQ(gerufen, QString::fromUtf8(fall.handler)) << fall.nr;
        QObject* soll = *fall.sender ? static_cast<QObject*>(p(fall.sender)) : f.SpeedMenu(fall.nr);
        EXPECT_EQ(gesendet, soll) << fall.nr;
    }
    EXPECT_TRUE(f.centralWidget()->isEnabled());
    // In open-water meets the team button enters start numbers.
    b.freiwasser(true);
    oeffne();
    f.UpdateMenuState();
    f.SpeedMenu(29)->click();
    EXPECT_EQ(gerufen, QStringLiteral("Startnummern1Click"));
    EXPECT_EQ(gesendet, p("Startnummern1"));
}

TEST_F(Menues, MenuStateDeletesLeftoverTestProtocols) {
    oeffne();
    for (const char* n : {"TestProt.005", "TESTPROT.200", "TestProt.txt"}) {
        QFile t(b.meetFolder() + QLatin1String(n));
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    }
    f.UpdateMenuState();
    EXPECT_FALSE(QFileInfo::exists(b.meetFolder() + QStringLiteral("TestProt.005")));
    EXPECT_FALSE(QFileInfo::exists(b.meetFolder() + QStringLiteral("TESTPROT.200")));
    EXPECT_TRUE(QFileInfo::exists(b.meetFolder() + QStringLiteral("TestProt.txt")));
}

TEST_F(Menues, FolderAndManualCommandsOpenTheirFolders) {
    alleBefehleVerfuegbar();
    f.registriereBefehl(QStringLiteral("ExportVerzeichnis1Click"), [this](QObject* s) { f.ExportVerzeichnis1Click(s); });
    f.registriereBefehl(QStringLiteral("ImportVerzeichnis1Click"), [this](QObject* s) { f.ExportVerzeichnis1Click(s); });
    f.registriereBefehl(QStringLiteral("DokumentenVerzeichnis1Click"), [this](QObject* s) { f.DokumentenVerzeichnis1Click(s); });
    oeffne();
    f.UpdateMenuState();
    QStringList geoeffnet;
    setzeUrlOeffner([&](const QUrl& u) {
        geoeffnet << u.toLocalFile();
        return true;
    });
    QDir().mkpath(b.meetFolder() + QStringLiteral("Dokumente"));
    f.SpeedMenu(19)->click();
    f.SpeedMenu(18)->click();
    f.SpeedMenu(25)->click();
    EXPECT_EQ(geoeffnet, (QStringList{b.meetFolder() + "Export", b.meetFolder() + "Import", b.meetFolder() + "Dokumente"}));
    EXPECT_TRUE(msgs.shown.empty());

    // Another export folder of the meet options wins; a missing folder is reported.
    auto opt = f.meet().optDatei();
    VeranstaltungOptSatz o = opt.read(0);
    o.alternExportPfad.set(QStringLiteral("  ") + b.dataFolder() + QStringLiteral("Ausgaben  "));
    opt.write(0, o);
    geoeffnet.clear();
    p("M2_ExportVerzeichnis1")->trigger();
    p("FormularVerzeichnis1")->trigger();
    EXPECT_TRUE(geoeffnet.isEmpty());
    ASSERT_EQ(msgs.shown.size(), 2u);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Der Explorer konnte nicht gestartet werden !"));
    QDir().mkpath(b.dataFolder() + QStringLiteral("Ausgaben"));
    p("ExportVerzeichnis1")->trigger();
    EXPECT_EQ(geoeffnet, QStringList{b.dataFolder() + QStringLiteral("Ausgaben")});

    // The manual is not part of this installation.
    msgs.shown.clear();
    f.Handbuch1Click();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Das Handbuch konnte nicht geöffnet werden !"));
    setzeUrlOeffner({});
}

TEST_F(Menues, DashboardSetupRegistersAndLaysTheDashboardOutAgain) {
    oeffne();
    EXPECT_TRUE(bool(f.befehlshaken().dashboardDialog));  // the set-up dialog is installed
    f.befehlshaken().dashboardDialog = {};
    f.UpdateMenuState();
    EXPECT_FALSE(en("SpeedSchalter1"));  // without a dialog the item is disabled
    EXPECT_FALSE(f.PopupMenu1->actions().value(0)->isEnabled());
    QStringList waehrenddessen;
    f.befehlshaken().dashboardDialog = [&](QWidget*) {
        waehrenddessen = clientDateien();
        SpeedInitSatz s;
        s.Profilname.setPadded(QStringLiteral("Standard"));
        for (Bool8& x : s.SpeedButton) x = true;
        s.SpeedButton[6] = false;
        RecordFile<SpeedInitSatz>(speedButtonIniPfad(f.ctx())).replaceAll({s});
        throw MeetIoError(QStringLiteral("SpeedButton.ini"), QStringLiteral("Schreibfehler"));
    };
    f.UpdateMenuState();
    ASSERT_TRUE(en("SpeedSchalter1"));
    ASSERT_TRUE(en("M2_SpeedSchalter1"));
    EXPECT_TRUE(f.PopupMenu1->actions().value(0)->isEnabled());
    EXPECT_EQ(f.SpeedMenu(1)->property("Kontextmenue").toString(), QStringLiteral("PopupMenu1"));
    p("M2_SpeedSchalter1")->trigger();
    EXPECT_EQ(waehrenddessen.size(), 1);
    EXPECT_TRUE(clientDateien().isEmpty());
    // The edited profile counts at once, also after the error.
    EXPECT_TRUE(f.SpeedMenu(7)->isHidden());
    EXPECT_FALSE(f.SpeedMenu(1)->isHidden());
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.contains(QStringLiteral("Schreibfehler")));
    f.meet().close();
    f.UpdateMenuState();
    EXPECT_EQ(f.SpeedMenu(1)->property("Kontextmenue").toString(), QStringLiteral("PopupLeerMenu"));
}

TEST_F(Menues, EventSetupRefusedByTheMeetLockWritesNothing) {
    // An open-water meet (the split check rewrites its files) with a winner title
    // that a category of event 1 names; the set-up frees it, so the clean-up clears it.
    b.freiwasser(true);
    Siegertitelsatz titel;
    titel.set(QStringLiteral("Sieger"));
    b.meet().siegerDatei().write(1, titel);
    const auto siegertitelVonWk1 = [&](int nr) {
        auto wkDatei = b.meet().wkTitelDatei();
        WkTitelSatz w = wkDatei.read(1);
        w.Wertung[0].KonservenNr = 0;
        w.Wertung[0].SiegertitelNr = uint8_t(nr);
        wkDatei.write(1, w);
    };
    siegertitelVonWk1(1);
    oeffne();
    f.UpdateMenuState();
    QFile sperre(b.meetFolder() + QStringLiteral("TEMP/CLSPERRE"));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    const auto dateien = [&] {
        QMap<QString, QByteArray> m;
        QDirIterator it(b.meetFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile d(it.next());
            m[it.filePath()] = d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray("?");
        }
        return m;
    };
    const auto vorher = dateien();
    int idPruefungen = 0;
    f.befehlshaken().pruefung.pruefeVereinsUndSchwimmerIDs = [&](Meet&) { ++idPruefungen; };
    ASSERT_TRUE(en("Wettkampf1"));
    f.SpeedMenu(2)->click();
    EXPECT_EQ(idPruefungen, 1);
    ASSERT_FALSE(msgs.shown.empty());
    EXPECT_TRUE(msgs.shown[0].text.startsWith(QStringLiteral("Anwendung ist derzeit gesperrt !")));
    EXPECT_TRUE(f.centralWidget()->isEnabled());
    EXPECT_TRUE(dateien() == vorher);

    // With the lock free both run.
    ASSERT_TRUE(QFile::remove(b.meetFolder() + QStringLiteral("TEMP/CLSPERRE")));
    test::bedieneModal<TWettkampfEinrichten>(
        [&](TWettkampfEinrichten* d) {
            siegertitelVonWk1(0);
            d->reject();
        },
        [&] { f.SpeedMenu(2)->click(); });
    EXPECT_EQ(idPruefungen, 2);
    EXPECT_EQ(b.meet().siegerDatei().read(1).text(), QString());
    EXPECT_EQ(b.meet().zZeitenDatei().read(1).Strecke[30], 100);
    EXPECT_FALSE(QFileInfo::exists(b.meetFolder() + QStringLiteral("TEMP/CLSPERRE")));
}

TEST_F(Menues, EventCommandsReachTheEventDialogs) {
    oeffne();
    f.UpdateMenuState();
    for (const char* n : {"Wettkampf1", "Wettkaempfeloeschen1", "Druckbegrenzung1", "Siegertitelbersicht1", "ENMBetraege1",
                          "Wertungsextrasbersicht1", "Wertungskonserven1", "M2_Wettkaempfeloeschen1", "M2_Druckbegrenzung1"})
        EXPECT_TRUE(en(n)) << n;
    // Deleting events: "Abbruch" at the warning takes no lock and deletes nothing.
    msgs.answer(mrAbbruch);
    p("M2_Wettkaempfeloeschen1")->trigger();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.startsWith(QStringLiteral("Sie dürfen diese Funktion nur dann nutzen,")));
    EXPECT_EQ(f.meet().anzahlWettkaempfe(), 2);
    EXPECT_TRUE(f.centralWidget()->isEnabled());
    // The overviews are refused while another workstation is registered.
    QFile client(b.meetFolder() + QStringLiteral("TEMP/Client.004"));
    ASSERT_TRUE(client.open(QIODevice::WriteOnly));
    client.close();
    msgs.shown.clear();
    for (const char* n : {"Druckbegrenzung1", "Wertungskonserven1"}) p(n)->trigger();
    ASSERT_EQ(msgs.shown.size(), 2u);
    for (const Meldung& m : msgs.shown) EXPECT_TRUE(m.text.startsWith(QStringLiteral("Es sind derzeit noch andere Anwender aktiv !")));
    EXPECT_EQ(clientDateien(), QStringList{QStringLiteral("Client.004")});
}

// ---------------------------------------------------------------- dashboard

class Dashboard : public Menues {
protected:
    Dashboard() {
        alleBefehleVerfuegbar();
        oeffne();
        EnsureStandardDashboardProfile(f.ctx());
    }
    // Adds a profile that hides the given buttons and makes it the meet's.
    void profil(const QString& name, std::initializer_list<int> aus) {
        SpeedInitSatz s;
        s.Profilname.setPadded(name);
        for (Bool8& x : s.SpeedButton) x = true;
        for (int nr : aus) s.SpeedButton[size_t(nr - 1)] = false;
        RecordFile<SpeedInitSatz>(speedButtonIniPfad(f.ctx())).append(s);
        waehle(name);
    }
    void waehle(const QString& name) {
        auto opt = f.meet().optDatei();
        VeranstaltungOptSatz o = opt.read(0);
        o.SpeedMenuProfil.setPadded(name);
        opt.write(0, o);
    }
    QPoint ort(int nr) { return f.SpeedMenu(nr)->pos(); }
    int schritt() { return f.SpeedPos(2)->x() - f.SpeedPos(1)->x(); }
};

TEST_F(Dashboard, ButtonsSitOnTheirGrid) {
    f.UpdateMenuState();
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_GT(schritt(), 0);
    for (const SpeedButtonDef& d : speedButtonDefs()) {
        EXPECT_EQ(ort(d.nr).x(), f.SpeedPos(d.tag % 100)->x()) << d.nr;
        EXPECT_EQ(ort(d.nr).y(), f.SpeedPos(d.tag / 100)->x()) << d.nr;
    }
    // The red marker lies centred behind its toggle button.
    EXPECT_EQ(f.LabelSammeln->geometry().center(), f.SpeedMenu(21)->geometry().center());
}

TEST_F(Dashboard, HiddenButtonsCloseTheirGapsInTheRow) {
    f.UpdateMenuState();
    const QPoint b02 = ort(2), b34 = ort(34), b21 = ort(21), b33 = ort(33), b07 = ort(7);
    const QPoint marke = f.LabelSammeln->pos();
    profil(QStringLiteral("Ohne Auswahl"), {1, 8});
    f.UpdateMenuState();
    EXPECT_TRUE(f.SpeedMenu(1)->isHidden());
    EXPECT_EQ(ort(2), b02 - QPoint(schritt(), 0));
    EXPECT_EQ(ort(34), b34 - QPoint(schritt(), 0));
    EXPECT_EQ(ort(21), b21 - QPoint(schritt(), 0));
    EXPECT_EQ(f.LabelSammeln->pos(), marke - QPoint(schritt(), 0));
    EXPECT_EQ(ort(33), b33 - QPoint(schritt(), 0));
    EXPECT_EQ(ort(7), b07);
}

TEST_F(Dashboard, EmptyRowsFromRowFourOnMoveTheRowsBelowUp) {
    f.UpdateMenuState();
    const QPoint b12 = ort(12), b20 = ort(20), b27 = ort(27), b05 = ort(5);
    const QPoint marke27 = f.LabelAnonym->pos();
    profil(QStringLiteral("Ohne Info"), {9, 10, 11, 36});
    f.UpdateMenuState();
    EXPECT_EQ(ort(12), b12 - QPoint(0, schritt()));
    EXPECT_EQ(ort(20), b20 - QPoint(0, schritt()));
    EXPECT_EQ(ort(27), b27 - QPoint(0, schritt()));
    EXPECT_EQ(f.LabelAnonym->pos(), marke27 - QPoint(0, schritt()));
    // Rows 4 and 5 empty: two steps.
    profil(QStringLiteral("Ohne Info und Urkunden"), {9, 10, 11, 36, 12, 13, 22, 23});
    f.UpdateMenuState();
    EXPECT_EQ(ort(20), b20 - QPoint(0, 2 * schritt()));
    // An empty row 2 keeps row 3 in place.
    profil(QStringLiteral("Ohne Eingabe"), {3, 31, 32, 29, 30, 35, 4});
    f.UpdateMenuState();
    EXPECT_EQ(ort(5), b05);
    EXPECT_EQ(ort(12), b12);
    // Repeated layouts give the same picture.
    f.UpdateMenuState();
    EXPECT_EQ(ort(5), b05);
}

TEST_F(Dashboard, UnknownProfileIsReportedOnceAndReplacedByStandard) {
    profil(QStringLiteral("Letztes"), {2});
    waehle(QStringLiteral("Gelöscht"));
    // Straight to the layout, the last profile of the file counts.
    f.LayoutDashboard();
    EXPECT_TRUE(f.SpeedMenu(2)->isHidden());
    // The menu state first puts the meet onto "Standard".
    f.UpdateMenuState();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text,
              QStringLiteral("Das Anzeige-Profil\n\"Gelöscht\"\nwurde nicht gefunden\n\nund auf   \"Standard\"   geändert."));
    EXPECT_EQ(f.meet().optDatei().read(0).SpeedMenuProfil.text(), QStringLiteral("Standard").leftJustified(70, ' '));
    EXPECT_FALSE(f.SpeedMenu(2)->isHidden());
    f.UpdateMenuState();
    EXPECT_EQ(msgs.shown.size(), 1u);
}

TEST_F(Dashboard, StandardProfileIsCreatedOnce) {
    const QString ini = speedButtonIniPfad(f.ctx());
    QFile::remove(ini);
    EnsureStandardDashboardProfile(f.ctx());
    EnsureStandardDashboardProfile(f.ctx());
    const auto profile = RecordFile<SpeedInitSatz>(ini).readAll();
    ASSERT_EQ(profile.size(), 1u);
    EXPECT_EQ(QFileInfo(ini).size(), 91);
    EXPECT_EQ(profile[0].Profilname.text(), QStringLiteral("Standard").leftJustified(40, ' '));
    for (const Bool8& x : profile[0].SpeedButton) EXPECT_TRUE(x);
}

// ---------------------------------------------------------------- helpers

TEST(Hauptfensterhelfer, EventShortCodes) {
    struct Fall {
        QString name;
        char geschlecht;
        QString code;
    };
    for (const Fall& fall : {Fall{"100 m Brust", 'W', "100 BW"}, Fall{" 4x50 m Lagen", 'X', "4x50 LX"},
                             Fall{"200 m Brust / Lagen", 'm', "200 BM"}, Fall{"50 m Lagen mit Brust", 'M', "50 BM"},
                             Fall{"Mannschaftswertung", 'W', "0 XW"}, Fall{"1500 m Schmetterling", 'D', "1500 SD"},
                             Fall{"100 m Rücken", 'M', "100 RM"}, Fall{"12345678 m Kraul", 'W', "12345678 F"}})
        EXPECT_EQ(eventShortCode(fall.name, fall.geschlecht), fall.code) << fall.name.toStdString();
}

TEST(Hauptfensterhelfer, EventShortCodeReadsTheEventAndNamesTheLast) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.addEvent({.name = QStringLiteral("100 m Brust")});
    b.addEvent({.name = QStringLiteral("4x50 m Lagen"), .geschlecht = 'X', .staffelteilnehmer = 4});
    int letzter = 0;
    EXPECT_EQ(BuildEventShortCode(b.meet(), 2, &letzter), QStringLiteral("4x50 LX"));
    EXPECT_EQ(letzter, 2);
    EXPECT_THROW(BuildEventShortCode(b.meet(), 3), MeetIoError);
}

TEST(Hauptfensterhelfer, PointsTableLines) {
    struct Fall {
        QString zeile;
        QString fehler;
    };
    for (const Fall& fall : {Fall{"1990;2000;w;;250;<1:10,00;", ""}, Fall{"1990;2000;D;;250;<1:10,00;", " >Geschlecht< "},
                             Fall{"19x0;2000;W;;250;", " >alt< "}, Fall{"1990;20o0;W;;250;", " >jung< "},
                             Fall{"1990;2000;M;;viel;", " >Punkte< "}, Fall{"1990;2000;X;3;250;1:10,00;1:1O,00", " >Zeitformat< "},
                             Fall{"alt;jung;geschlecht;handicap;punkte;zeit1;", ""}, Fall{"", ""}, Fall{" ", ""},
                             Fall{"\t1990;", ""}, Fall{"1990;2000;W;;250", ""}}) {
        QString fehler = QStringLiteral("?");
        EXPECT_EQ(CheckPointsTableLine(fall.zeile, fehler), fall.fehler.isEmpty()) << fall.zeile.toStdString();
        EXPECT_EQ(fehler, fall.fehler) << fall.zeile.toStdString();
    }
}

TEST(Hauptfensterhelfer, UnusedWinnerTitlesAreEmptied) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const int wk = b.addEvent({});
    auto sieger = b.meet().siegerDatei();
    std::vector<Siegertitelsatz> titel(4);
    titel[0].set(QStringLiteral("- ohne Siegertitel -"));
    titel[1].set(QStringLiteral("Bezirksmeister"));
    titel[2].set(QStringLiteral("Stadtmeister"));
    titel[3].set(QStringLiteral(" "));
    sieger.replaceAll(titel);
    auto wkDatei = b.meet().wkTitelDatei();
    WkTitelSatz w = wkDatei.read(wk);
    w.Wertung[0].KonservenNr = 0;
    w.Wertung[0].SiegertitelNr = 2;
    w.Wertung[1].KonservenNr = -1;  // not in use: names title 1 in vain
    w.Wertung[1].SiegertitelNr = 1;
    wkDatei.write(wk, w);
    // Before the set-up category 2 named title 1 too; title 3 was typed into the list
    // and given to no category yet.
    std::vector<bool> vorher = benutzteSiegertitel(b.meet());
    EXPECT_FALSE(vorher[1]);
    vorher[1] = true;
    titel[3].set(QStringLiteral("Landesmeister"));
    sieger.replaceAll(titel);
    ClearUnusedWinnerTitles(b.meet(), vorher);
    const auto nachher = sieger.readAll();
    EXPECT_EQ(nachher[0].text(), QStringLiteral("- ohne Siegertitel -"));
    EXPECT_EQ(nachher[1].text(), QString());
    EXPECT_EQ(nachher[1].c[0], uint8_t('B'));  // the bytes behind the text stay
    EXPECT_EQ(nachher[2].text(), QStringLiteral("Stadtmeister"));
    EXPECT_EQ(nachher[3].text(), QStringLiteral("Landesmeister"));
}

} // namespace
} // namespace wellar

// ---------------------------------------------------------------- with the start-up

namespace wellar {
namespace {

// Runs `schritt` on the meet list once it lists the meets (after its own activation),
// and closes it after two seconds at the latest so that a fault cannot hang the test.
void wennListeDa(TAuswahlVeranstaltung& dlg, std::function<void()> schritt) {
    auto* uhr = new QTimer(&dlg);
    auto versuche = std::make_shared<int>(0);
    QObject::connect(uhr, &QTimer::timeout, &dlg, [&dlg, uhr, versuche, schritt] {
        if (dlg.LBox->count() == 0 && ++*versuche < 200) return;
        uhr->stop();
        if (*versuche >= 200) dlg.reject();
        else schritt();
    });
    uhr->start(10);
}

class Gestartet : public ::testing::Test {
protected:
    ScriptedMessages msgs;
    QTemporaryDir home;
    std::unique_ptr<TForm1> f;

    Gestartet() {
        StartOptionen opt;
        opt.programmOrdner = home.path() + QStringLiteral("/wellar");
        test::updatePruefungHeuteErledigt(opt.programmOrdner);
        opt.wartezeitProzent = 0;
        opt.bildschirm = QSize(1366, 768);
        f = std::make_unique<TForm1>(opt);
        f->befehlshaken().druckerVorhanden = [] { return true; };
        EXPECT_EQ(f->FormActivate(), TForm1::Startergebnis::Fertig);
    }
    QAction* p(const char* name) { return f->menuItem(QString::fromUtf8(name)); }
};

TEST_F(Gestartet, StartShowsTheStandardMenuWithTheDashboardPictures) {
    // No picture is missing from the view-size folders.
    for (const Meldung& m : msgs.shown) EXPECT_FALSE(m.text.contains(QStringLiteral("Bilder"))) << m.text.toStdString();
    EXPECT_EQ(f->aktuellesMenue(), f->MainMenu2().leiste());
    EXPECT_TRUE(p("M2_aktuell1")->isChecked());
    EXPECT_TRUE(p("Ansicht1")->isVisible());
    EXPECT_FALSE(p("Init1")->isVisible());
    EXPECT_FALSE(f->SpeedMenu(1)->isHidden());
    EXPECT_FALSE(f->SpeedMenu(1)->icon().isNull());
    EXPECT_EQ(f->SpeedMenu(1)->size(), QSize(37 * 1024 / 640, 37 * 1024 / 640));
    EXPECT_EQ(f->SpeedMenu(1)->pos(), QPoint(f->SpeedPos(1)->x(), f->SpeedPos(1)->x()));
}

TEST_F(Gestartet, ViewSizeCommandsScaleTheWindowAndMarkBothMenus) {
    struct Fall {
        const char* punkt;
        int schrift;
        QSize fenster;
    };
    for (const Fall& fall : {Fall{"M2_Ansicht640", 8, {853, 480}}, Fall{"Ansicht1024", 12, {1365, 768}},
                             Fall{"M2_Ansicht1600", 20, {2133, 1200}}}) {
        p(fall.punkt)->trigger();
        EXPECT_EQ(f->font().pointSize(), fall.schrift) << fall.punkt;
        // The view's size, as far as the screen (1366 x 768 here) holds it with its frame.
        EXPECT_EQ(f->size(), fall.fenster.boundedTo(QSize(1366, 768).shrunkBy(ui::rahmenVon(f.get())))) << fall.punkt;
        for (const Ansichtsgroesse& a : ansichtsgroessen()) {
            const bool soll = a.breite == ui::viewWidth();
            EXPECT_EQ(f->menuItem(a.name)->isChecked(), soll) << a.name.toStdString();
            EXPECT_EQ(f->menuItem(QStringLiteral("M2_") + a.name)->isChecked(), soll) << a.name.toStdString();
        }
        // The warning images line up from the right edge, each 7/6 of a picture apart.
        const int w = f->WarnungStartanzahl->width();
        EXPECT_EQ(f->WarnungStaffelnamen->x(), f->width() - f->WarnungStaffelnamen->width() - f->SpeedMenu(1)->x());
        EXPECT_EQ(f->WarnungDoppelteStaffelteilnehmer->x(),
                  f->WarnungStaffelnamen->x() - int(std::nearbyint(w * 7.0 / 6.0)));
        EXPECT_EQ(f->LabelStartanzahl->geometry(), f->WarnungStartanzahl->geometry());
        EXPECT_EQ(f->WarnungIDKontrolle->toolTip(), QStringLiteral("\"autom. ID-Kontrolle\"\nist deaktiviert"));
        EXPECT_EQ(f->SpeedMenu(5)->width(), 37 * ui::viewWidth() / 640);
    }
}

TEST_F(Gestartet, ChoosingAMeetOpensItAndShowsItsMenus) {
    MeetBuilder b{"SOMMER"};
    b.title(QStringLiteral("Sommerpokal"));
    b.addEvent({});
    f->ctx().dataFolder = b.dataFolder();
    int tipps = 0;
    f->befehlshaken().tippDesTages = [&] { ++tipps; };
    f->befehlshaken().auswahlVorbereiten = [&](TAuswahlVeranstaltung& dlg) {
        // The list's "neu" creates meets through the meet data dialog.
        EXPECT_TRUE(bool(dlg.SchalterNeuHandler));
        wennListeDa(dlg, [&dlg, &b] {
            dlg.MarkiereVeranstaltung(b.meetFolder());
            dlg.SchalterOKClick();
        });
    };
    f->SpeedMenu(1)->click();
    EXPECT_EQ(tipps, 1);
    ASSERT_TRUE(f->meet().isOpen());
    EXPECT_EQ(QDir(f->meet().folder()).canonicalPath(), QDir(b.meetFolder()).canonicalPath());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("ZUV-Wellar:   Sommerpokal"));
    EXPECT_TRUE(QFileInfo::exists(speedButtonIniPfad(f->ctx())));
    EXPECT_TRUE(p("Eingabe1")->isVisible());
    EXPECT_TRUE(p("SpeedSchalter1")->isVisible());
    EXPECT_TRUE(p("M2_Eingabe1")->isVisible());
    EXPECT_TRUE(f->centralWidget()->isEnabled());
    EXPECT_TRUE(f->menuWidget()->isEnabled());

    // "bearbeiten" of the standard menu goes without the tip of the day.
    f->befehlshaken().auswahlVorbereiten = [](TAuswahlVeranstaltung& dlg) {
        EXPECT_TRUE(dlg.nurBearbeiten);
        wennListeDa(dlg, [&dlg] { dlg.SchalterAbbruchClick(); });
    };
    ASSERT_TRUE(p("M2_bearbeiten1")->isEnabled());
    // The list opens the meet data dialog of the current meet at once.
    bool bearbeitet = false;
    QTimer zu;
    zu.setInterval(5);
    QObject::connect(&zu, &QTimer::timeout, [&bearbeitet] {
        if (auto* d = qobject_cast<meet::TNeueVeranstaltung*>(QApplication::activeModalWidget())) {
            bearbeitet = true;
            d->reject();
        }
    });
    zu.start();
    p("M2_bearbeiten1")->trigger();
    zu.stop();
    EXPECT_TRUE(bearbeitet);
    EXPECT_EQ(tipps, 1);
    EXPECT_TRUE(f->meet().isOpen());
}

TEST_F(Gestartet, BackupAtTheMeetSwitchOpensTheBackupOfTheMeetLeft) {
    MeetBuilder b{"SOMMER"};
    b.addEvent({});
    // A second meet beside it.
    MeetBuilder zweites{"WINTER"};
    zweites.addEvent({});
    QDirIterator it(zweites.meetFolder(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString quelle = it.next();
        const QString ziel = b.ctx().veranFolder() + QStringLiteral("WINTER/") + QDir(zweites.meetFolder()).relativeFilePath(quelle);
        QDir().mkpath(QFileInfo(ziel).path());
        ASSERT_TRUE(QFile::copy(quelle, ziel));
    }
    for (const char* sub : {"TEMP", "Import", "Export", "Omega"}) QDir().mkpath(b.ctx().veranFolder() + "WINTER/" + sub);
    f->ctx().dataFolder = b.dataFolder();
    QString waehle = b.meetFolder();
    f->befehlshaken().auswahlVorbereiten = [&](TAuswahlVeranstaltung& dlg) {
        wennListeDa(dlg, [&dlg, &waehle] {
            dlg.MarkiereVeranstaltung(waehle);
            dlg.SchalterOKClick();
        });
    };
    f->SpeedMenu(1)->click();
    ASSERT_TRUE(f->meet().isOpen());
    ASSERT_TRUE(f->ctx().fullAccess);

    // "Ja" to the backup of the meet left: the backup dialog shows that meet.
    msgs.shown.clear();
    msgs.answer(mrJa);
    waehle = b.ctx().veranFolder() + QStringLiteral("WINTER/");
    QString dialog, quelle;
    QTimer uhr;
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget(); w && w->objectName() == QStringLiteral("TDatensicherung")) {
            dialog = w->objectName();
            quelle = w->findChild<QLabel*>(QStringLiteral("Label1"))->text();
            w->close();
        }
    });
    uhr.start(10);
    f->SpeedMenu(1)->click();
    EXPECT_EQ(QDir(f->meet().folder()).canonicalPath(), QDir(waehle).canonicalPath());
    ASSERT_TRUE(msgs.anyContains(QStringLiteral("Daten sichern ?")));
    EXPECT_EQ(dialog, QStringLiteral("TDatensicherung"));
    // The folder as it is written on disk.
    EXPECT_TRUE(quelle.endsWith(QStringLiteral("/VERAN/SOMMER"))) << quelle.toStdString();
}

} // namespace
} // namespace wellar
