// The menu state of the main window: which items and dashboard buttons the user sees
// and may use, from the open meet, the workstation's access, the printer and the
// collection of print jobs; and the mirror that makes the second menu follow the first.
#include "hauptfenster.h"
#include "sortierbefehle.h"

#include "hinweis.h"
#include "speedbuttons.h"
#include "teams/dmsinit.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QLabel>
#include <QMenuBar>
#include <QSet>
#include <QToolButton>

namespace wellar {

void LoescheTestprotokolle(const Meet& meet) {
    // One look at the folder (any spelling) instead of one per event number.
    const QString ordner = resolvePath(meet.folder());
    QDir dir(ordner);
    dir.setNameFilters({QStringLiteral("TestProt.*")});
    dir.setFilter(QDir::Files);
    for (const QString& name : dir.entryList()) {
        bool zahl = false;
        const int n = name.mid(9).toInt(&zahl);
        if (name.size() != 12 || !zahl || n < 1 || n > 200) continue;
        const QString pfad = dir.filePath(name);
        if (!QFile::remove(pfad)) throw MeetIoError(pfad, QStringLiteral("Datei kann nicht gelöscht werden"));
    }
}


namespace {

// The items whose enabling the collection of print jobs takes away.
const char* const kSammelgesperrt[] = {
    "Veranstaltung1",       "InternetUpdate1",          "Wettkampf1",          "StartKarten1",
    "Starterliste1",        "ZielrichterZettel1",       "DruckerAuswahl1",     "UrkundenausWettkmpfen1",
    "UrkundenausderRangliste1", "UrkundenausdemPunktestand1", "UrkundenDirekt1", "Urkundenberechnen1",
    "Medaillenberechnen1",  "Meldungenversenden1",      "AusdruckunvollstndigerStaffeln1", "Ausdruck2",
};

// Marks an item whose command is missing, so that the next menu state starts it
// from its designed enabled state again.
constexpr char kNichtVerfuegbar[] = "NichtVerfuegbar";

// Tag 1: hidden in open-water meets; Tag 2: shown only there.
void zeigeNachTag(QAction* a, bool freiwasser) {
    const int tag = tagVon(a);
    if (tag > 0) a->setVisible(true);
    if ((freiwasser && tag == kTagBecken) || (!freiwasser && tag == kTagFreiwasser)) a->setVisible(false);
}

// The same for every item of levels 2 to 5 of a menu.
void zeigeNachTag(const Menuebaum& baum, bool freiwasser) {
    std::function<void(QMenu*, int)> gehe = [&](QMenu* m, int ebene) {
        for (QAction* a : m->actions()) {
            zeigeNachTag(a, freiwasser);
            if (a->menu() && ebene < 5) gehe(a->menu(), ebene + 1);
        }
    };
    for (QAction* oben : baum.oberpunkte())
        if (oben->menu() && !oben->objectName().isEmpty()) gehe(oben->menu(), 2);
}

} // namespace

void TForm1::EinstellungMenue() {
    UpdateMenuState();
    setzeAktiv(punkt("NewsVersand1"), true);
}

void TForm1::setzeAktiv(QAction* a, bool an) {
    const QString handler = befehlVon(a);
    a->setEnabled(an && (handler.isEmpty() || befehlVerfuegbar(handler)));
}

void TForm1::UpdateCollectJobsMenu() {
    const bool sammeln = punkt("Druckauftrgesammeln1")->isChecked();
    for (const char* n : kSammelgesperrt) punkt(n)->setEnabled(!sammeln);
    punkt("Abschnitt1")->setEnabled(punkt("Wettkampf1")->isEnabled());
}

void TForm1::loescheTestprotokolle() { LoescheTestprotokolle(meet_); }

void TForm1::UpdateMenuState() {
    // 1. The meet's last event and its title.
    Meet::Puffer& puffer = meet_.puffer();
    const bool offen = meet_.isOpen();
    int N = 0;
    bool T = false;
    int livetimingNr = 0;
    if (offen) {
        const auto wk = meet_.wkTitelDatei();
        const qint64 anzahl = wk.count();
        if (anzahl > 0) {
            N = int(anzahl - 1);
            puffer.wk = wk.read(anzahl - 1);
        }
        puffer.titel = meet_.titelSatz();
        T = puffer.titel.DMSVeranstaltung;
        livetimingNr = puffer.titel.LivetimingNr;
    } else {
        puffer.wk.Datum.set(QStringLiteral("xx.xx.xxxx"));
        puffer.titel.Freiwasser = false;
    }
    const bool W = offen && puffer.titel.Freiwasser;

    // Items that lacked their command last time start from their designed state;
    // whether their command exists now is decided at the end.
    for (const Menuebaum* baum : {menue1_.get(), menue2_.get()})
        for (QAction* a : baum->alle())
            if (a->property(kNichtVerfuegbar).toBool()) {
                a->setProperty(kNichtVerfuegbar, false);
                a->setEnabled(true);
            }
    // The meet kind's Tags of the first menu come before the rules, so that a rule
    // that hides an item for other reasons (no full access, no team competition)
    // keeps the last word.
    zeigeNachTag(*menue1_, W);

    // 2. Derived flags; a press workstation loses F, M, B and P.
    const bool Full = ctx_.fullAccess;
    const bool X = ctx_.netzwerkPresse;
    const bool M = offen && !X;
    const bool F = Full && !X;
    const bool B = F && M;
    const bool drucker = befehlshaken_.druckerVorhanden ? befehlshaken_.druckerVorhanden() : druckerInstalliert();
    const bool P = M && drucker;
    const bool B1 = B && N > 0;
    const bool P1 = P && N > 0;

    const auto sicht = [this](const char* n, bool v) { punkt(n)->setVisible(v); };
    const auto aktiv = [this](const char* n, bool v) { punkt(n)->setEnabled(v); };
    const auto vis = [this](const char* n) { return punkt(n)->isVisible(); };
    const auto en = [this](const char* n) { return punkt(n)->isEnabled(); };
    const auto visen = [&](const char* n) { return vis(n) && en(n); };
    const auto alle = [&](std::initializer_list<const char*> namen, bool v) {
        for (const char* n : namen) sicht(n, v);
    };
    const bool nichtFuenf = N % 5 != 0;

    // 3. Workstation.
    sicht("Netzwerk1", F);
    sicht("Datensicherung1", F);
    if (X) {
        sicht("N1", false);
        sicht("Einstellungen1", false);
    }
    if (!Full) setMeldungsStufe(0);

    // 4. Set-up.
    alle({"Init1", "Wettkampf1", "Abschnitt1", "N20", "Punktetabellen1", "Futexte1", "N2", "tempDateienLoeschen1"}, B);
    alle({"Meldegeld1", "Siegertitelbersicht1", "Wertungsextrasbersicht1", "Sonderwertung1"}, B1);
    aktiv("Wertungskonserven1", vis("Wertungskonserven1") && !T);
    sicht("NewsEinstellungen1", false);
    sicht("Nachrichten1", (M || X) && N > 0);

    // 5. Pool and open-water meets.
    for (const char* n : {"Wettkaempfeloeschen1", "ENM2", "Druckbegrenzung1"}) {
        sicht(n, B1);
        aktiv(n, vis(n) && !T);
    }
    sicht("Punktewertungen1", !W && B1);
    aktiv("Punktewertungen1", vis("Punktewertungen1"));
    sicht("N19", vis("ENM2"));
    sicht("Eingabe1", M && N > 0);
    alle({"Meldungen1", "Abmeldungen1", "N3", "StaffelTeilnehmer1", "HandicapUebersicht1"}, M);
    alle({"Startnummern1", "MeldungenTauschenF1", "M2_MeldungenTauschenF1"}, W && M);
    alle({"Nachmeldungen1", "erreichteZeiten1"}, !W && M);
    sicht("erreichteZeiten2", W && M);
    if (W) {
        punkt("erreichteZeiten2")->setText(QStringLiteral("erreichte Zeiten"));
        punkt("M2_erreichteZeiten2")->setText(punkt("erreichteZeiten2")->text());
    }
    sicht("automatischeZeiten1", !W && B1);
    sicht("MannschaftsAufstellung1", !W && M);
    aktiv("MannschaftsAufstellung1", vis("MannschaftsAufstellung1") && (!T || nichtFuenf));
    sicht("ZwischenEndlauf1", !W && B);
    sicht("Nachschwimmer1", !W && B1);
    aktiv("Nachschwimmer1", vis("Nachschwimmer1") && (!W || T));
    alle({"N26", "Sondertexte1"}, P1);
    sicht("Sortieren1", B1);
    alle({"Meldungsliste1", "Protokoll1"}, B);
    sicht("Meldeergebnis1", !W && B);
    sicht("Meldeergebnis_Freiwasser1", W && B1);
    alle({"Meldeergebnis_Freiwasser2", "ExportMeldeergebnis_Freiwasser1", "M2_Meldeergebnis_Freiwasser2",
          "M2_ExportMeldeergebnis_Freiwasser1", "M2_Meldeergebnis_Freiwasser1"},
         W && vis("Meldeergebnis_Freiwasser1"));
    sicht("TestProtokoll1", false);
    aktiv("TestprotokollLoeschen1", false);
    alle({"Ausdruck1", "Meldungsliste2", "Protokoll2", "N4", "Rekordliste1", "Teilnehmerliste1", "Rangliste1", "ENM3", "N5",
          "Wertungsreihenfolge1", "ZahlderMeldungen1", "Wettkampffolge", "Medaillenspiegel1", "N6"},
         P1);
    sicht("Punktestand1", P1);
    aktiv("Punktestand1", vis("Punktestand1") && (!T || nichtFuenf));
    alle({"Meldeergebnis2", "StartKarten1", "Starterliste1", "ZielrichterZettel1"}, !W && P1);
    if (!W) {
        sicht("DSVForm1041", B && T);
        aktiv("DSVForm1041", vis("DSVForm1041") && teams::teamArt(N) == teams::TeamArt::DMS);
        punkt("DSVForm1041")->setText(visen("DSVForm1041") && N == 72 ? QStringLiteral("DSV-Form 104")
                                                                        : QStringLiteral("DSV-Form 105"));
        sicht("DSVForm1111", B && T);
        aktiv("DSVForm1111", vis("DSVForm1111") && teams::teamArt(N) == teams::TeamArt::DMSJ);
        const QString jahr = puffer.wk.Datum.text().mid(6, 4);
        punkt("DSVForm1111")->setText(visen("DSVForm1111") && jahr < QStringLiteral("2003") ? QStringLiteral("DSV-Form 111")
                                                                                             : QStringLiteral("DSV-Form 106"));
    } else {
        sicht("DSVForm1041", false);
        punkt("DSVForm1041")->setText(QStringLiteral("DSV-Form 105"));
        sicht("DSVForm1111", false);
        punkt("DSVForm1111")->setText(QStringLiteral("DSV-Form 106"));
    }
    punkt("M2_DSVForm1041")->setText(punkt("DSVForm1041")->text());
    punkt("M2_DSVForm1111")->setText(punkt("DSVForm1111")->text());
    sicht("DMSStrich1", vis("DSVForm1041") || vis("DSVForm1111"));
    alle({"Leerseite1", "N7", "ZipDateientpacken1"}, P);
    sicht("N17", vis("ZipDateientpacken1"));
    alle({"Korrektur1", "Namenarchivieren1", "eMailanVereine1", "N9", "abzuweisendeMeldungen1",
          "MeldezeitenausderRangliste1", "Endzeiten1", "EndzeitwieMeldezeit1", "Endzeitenloeschen1",
          "Druckauftrgesammeln1", "Druckauftrgeplanen1", "Tools1"},
         B1);
    alle({"Schwimmer1", "Trainerbersicht1", "Vereine1", "Meldungen2"}, B);
    sicht("Kampfrichter1", vis("Vereine1"));
    if (W) alle({"MeldegeldQuittung1", "N37"}, vis("Vereine1"));
    alle({"Datei1", "Hilfe1", "Ansicht1", "PunkteBerechnung1"}, true);
    alle({"Lauf1", "Bahnenzahl_aendern1", "Bahnzahlerweitern1", "zeitversetzteDoppelbelegung1", "N28"}, !W && B1);
    sicht("Zeitplanerstellen1", W ? B1 : vis("Meldeergebnis2"));
    sicht("Meldungentauschen1", !W && B1);
    aktiv("Meldungentauschen1", vis("Meldungentauschen1") && (!T || nichtFuenf));
    sicht("Meldungsfeldkopieren1", !W && vis("Meldungentauschen1"));
    if (!W) aktiv("Meldungsfeldkopieren1", en("Meldungentauschen1"));
    sicht("EndzeitenOffset1", W && B1);
    sicht("ENM1", W || (M && N > 0));
    sicht("Namenzusaetze1", vis("EndzeitwieMeldezeit1"));
    sicht("Info2", (M || X) && N > 0);
    alle({"SprecherPresse1", "InfoDesk1"}, vis("Info2"));
    sicht("Laufanzeige1", !W && vis("Info2"));
    sicht("FTP1", false);
    sicht("N8", vis("Info2") && !X);
    // A menu column break has no counterpart here; the item itself follows the rule.
    sicht("Pkt1000Zeiten1", !W && F);
    sicht("Archiv1", (F || M) && N > 0);
    sicht("N45", vis("Archiv1"));
    sicht("Archivbearbeiten1", F);
    aktiv("Punktetabellen1", !T || N == 24);
    sicht("ExportLaufErgebnisse1", !W);
    if (offen) loescheTestprotokolle();

    // 6.
    sicht("Prfungen1", vis("Eingabe1"));

    // 7. Team competitions: which commands fit the number of events.
    for (const char* n : {"altersbezogen1", "Meldungen1", "Meldungsliste1", "Meldungsliste2", "MeldeprogrammVersenden1"})
        aktiv(n, !T || N == 24);
    for (const char* n : {"platzbezogen1", "ZwischenEndlauf1", "ENM3", "ENM1", "Lauf1"}) aktiv(n, !T);
    aktiv("Abmeldungen1", !T || N == 24 || N % 5 == 0);
    aktiv("Rangliste1", !T || N % 5 == 0);
    aktiv("ImportMeldungen1", true);

    // 8.
    sicht("Urkundenberechnen1", M && N > 0);
    sicht("Medaillenberechnen1", vis("Urkundenberechnen1"));
    if (W) sicht("ZwischenEndlauf1", false);
    aktiv("UrkundenausderRangliste1", visen("Rangliste1"));
    aktiv("ExportRangliste1", visen("Rangliste1"));

    // 9. Outputs need a printer.
    alle({"ExportImport1", "Wettkampffolgeversenden1", "N31", "MeldeprogrammVersenden1", "N30", "Meldungenversenden1",
          "ImportMeldungen1", "N51", "ExportErgebnisse1", "ImportErgebnisse1", "Urkunden1", "Medaillen1",
          "UrkundenausWettkmpfen1", "UrkundenausderRangliste1", "UrkundenausdemPunktestand1",
          "Meldungslisteexportieren1", "ExportProtokoll1", "N18", "ExportRangliste1", "ExportRekordliste1",
          "ExportTeilnehmerliste1", "N16", "Wettkampffolgeexportieren1", "ZahlderMeldungenExportieren1",
          "Medaillenspiegelexportieren1", "N21", "ExportSchwimmer1", "ExportVereinsadressen1", "N14",
          "Kampfgerichtexportieren1", "KampfrichterListeexportieren1", "N15", "Importieren1", "ZahlderMeldungen1",
          "Livetiming1"},
         P1);
    alle({"ExportMeldeergebnis1", "M2_ExportMeldeergebnis1"}, P1 && !W);
    alle({"WSVStandard1", "WindowsExplorer1"}, P);

    // 10.
    sicht("ENM4", vis("ENM3"));
    aktiv("ENM4", en("ENM3"));
    sicht("Punktestandexportieren1", vis("Punktestand1"));
    aktiv("Punktestandexportieren1", en("Punktestand1"));

    // 11. Live timing.
    const bool liveticker = QFileInfo::exists(resolvePath(joinPath(ctx_.programFolder, QStringLiteral("Liveticker.ini"))));
    const bool uebertragung = P && N > 0 && liveticker && livetimingNr > 0;
    aktiv("LivetimingDatenbertragung1", uebertragung);
    aktiv("LivetimingautomatischeAktualisierung1", uebertragung);
    sicht("LivetimingDatenbertragung2", uebertragung);

    // 12.
    UpdateCollectJobsMenu();

    // 13. Dashboard buttons, from the final state of the items.
    const auto bvis = [this](int nr) { return !SpeedMenu(nr)->isHidden(); };
    setzeButton(1, visen("Veranstaltung1"));
    setzeButton(2, visen("Wettkampf1"));
    setzeButton(3, vis("Eingabe1") && visen("Meldungen1"));
    setzeButton(4, vis("Eingabe1") && (visen("erreichteZeiten1") || visen("erreichteZeiten2")));
    setzeButton(5, W ? visen("Meldungsliste2") : visen("Meldeergebnis2"));
    setzeButton(6, W ? visen("Stoppuhr1") : visen("StartKarten1"));
    setzeButton(7, visen("Protokoll2"));
    setzeButton(8, visen("Rangliste1"));
    setzeButton(9, visen("SprecherPresse1"));
    setzeButton(10, bvis(9));
    setzeButton(36, bvis(9));
    setzeButton(11, vis("Laufanzeige1"));
    setzeButton(12, vis("ExportImport1") && visen("UrkundenausWettkmpfen1"));
    setzeButton(13, vis("ExportImport1") && visen("UrkundenausderRangliste1"));
    setzeButton(14, vis("Tools1") && visen("ZipDateientpacken1"));
    setzeButton(15, vis("ExportImport1") && visen("ImportMeldungen1"));
    setzeButton(16, vis("ExportImport1") && visen("ExportErgebnisse1"));
    setzeButton(17, vis("ExportImport1") && vis("eMailanVereine1"));
    for (int nr : {18, 19, 25, 28}) setzeButton(nr, vis("WindowsExplorer1"));
    setzeButton(20, visen("Nachrichten1"));
    setzeButton(21, vis("Druckauftrgesammeln1"));
    setzeButton(22, bvis(12));
    setzeButton(23, bvis(13));
    setzeButton(24, visen("ZielrichterZettel1"));
    setzeButton(26, bvis(7));
    setzeButton(27, bvis(5));
    setzeButton(29, vis("Eingabe1") && (W ? visen("Startnummern1") : visen("MannschaftsAufstellung1")));
    setzeButton(30, vis("Eingabe1") && visen("StaffelTeilnehmer1"));
    setzeButton(31, vis("Eingabe1") && visen("Abmeldungen1") && visen("gesamteVeranstaltung1"));
    setzeButton(32, vis("Eingabe1") && visen("Abmeldungen1") && visen("einzelneStrecken1"));
    setzeButton(33, vis("Ausdruck1") && visen("Druckauftrgeplanen1"));
    setzeButton(34, vis("Tools1") && visen("Zeitplanerstellen1"));
    setzeButton(35, vis("Ausdruck1") && visen("Kampfgericht1"));
    setzeButton(37, vis("Tools1") && vis("FTP_Upload1"));
    setzeButton(38, bvis(4));
    zieleButtonsNachVeranstaltungsart(W);

    // 14. The update check.
    alle({"InternetUpdate1", "N22"}, Full);
    if (befehlshaken_.naechsteUpdatePruefung) {
        const QString faellig = befehlshaken_.naechsteUpdatePruefung();
        if (!faellig.isEmpty())
            punkt("InternetUpdate1")->setText(QStringLiteral("Internet-Update   (autom.: ") + faellig + QStringLiteral(")"));
    }

    // 15.
    sitzungsschalter().PlannedJobParams.leeren();

    // 16. The dashboard set-up needs a meet.
    alle({"Trennung_SpeedSchalter", "SpeedSchalter1"}, offen);
    for (int nr : {1, 20})
        SpeedMenu(nr)->setProperty("Kontextmenue", vis("SpeedSchalter1") ? QStringLiteral("PopupMenu1")
                                                                          : QStringLiteral("PopupLeerMenu"));

    // 17.
    for (int n = 1; n <= 3; ++n)
        menuItem(QStringLiteral("M2_automPrfung%1").arg(n))->setChecked(automPruefung(n));

    // 18.
    SyncSecondMenu();

    // Commands of later parts of the program stay disabled until they exist.
    wendeVerfuegbarkeitAn();

    // 19.
    if (W) alle({"Zeitplanerstellen1", "M2_Zeitplanerstellen1"}, B1);

    // 20.
    if (vis("SpeedSchalter1")) {
        CheckMeetDashboardProfile(meet_);
        LayoutDashboard();
    }
    LabelSammeln->setVisible(bvis(21) && druckauftraegeSammeln());
}

void TForm1::wendeVerfuegbarkeitAn() {
    const auto markiere = [](QAction* a, bool da) {
        if (!da) {
            a->setEnabled(false);
            a->setProperty(kNichtVerfuegbar, true);
        }
        a->setToolTip(da ? QString() : kNochNichtVerfuegbar);
    };
    for (QAction* a : menue1_->alle()) {
        const QString handler = befehlVon(a);
        if (handler.isEmpty() || a->menu()) continue;
        markiere(a, befehlVerfuegbar(handler));
    }
    for (QAction* a : menue2_->alle()) {
        if (a->menu() || a->isSeparator()) continue;
        const QString name = a->objectName();
        QString handler;
        if (name == QLatin1String("M2_bearbeiten1")) handler = QStringLiteral("Veranstaltung1Click");
        else if (const QAction* z = menue1_->punkt(zwillingsname(name))) handler = befehlVon(z);
        if (!handler.isEmpty()) markiere(a, befehlVerfuegbar(handler));
    }
    if (QAction* popup = PopupMenu1->findChild<QAction*>(QStringLiteral("Schalterkonfigurieren1"), Qt::FindDirectChildrenOnly)) {
        const bool da = befehlVerfuegbar(QStringLiteral("SpeedSchalter1Click"));
        popup->setEnabled(da);
        popup->setToolTip(da ? QString() : kNochNichtVerfuegbar);
    }
    for (int nr = 1; nr <= kAnzahlSpeedButtons; ++nr) {
        QToolButton* b = SpeedMenu(nr);
        QString handler = buttonBefehl_.value(nr - 1);
        const bool da = befehlVerfuegbar(handler);
        b->setEnabled(da);
        const QString hinweis = b->property("Hinweis").toString();
        b->setToolTip(da ? hinweis : hinweis + QLatin1Char('\n') + kNochNichtVerfuegbar);
    }
}

void TForm1::SyncSecondMenu() {
    // The work list: the names of the reachable items of the first menu.
    QSet<QString> liste;
    const bool freiwasser = meet_.isOpen() && meet_.puffer().titel.Freiwasser;

    const auto pruefePunkt = [&](QAction* a, int durchgang, bool erreichbar) {
        if (a->isSeparator()) return;
        switch (durchgang) {
        case 1:
            if (erreichbar) liste.insert(a->objectName());
            break;
        case 2: a->setEnabled(liste.contains(zwillingsname(a->objectName()))); break;
        default: zeigeNachTag(a, freiwasser);
        }
    };
    std::function<void(QAction*, int, bool, int)> gehe = [&](QAction* a, int ebene, bool obenErreichbar, int durchgang) {
        const bool erreichbar = obenErreichbar && a->isVisible() && a->isEnabled();
        QMenu* unter = a->menu();
        const bool hatUnterpunkte = unter && !unter->actions().isEmpty();
        if (ebene >= 2) {
            if (durchgang <= 2) {
                if (!hatUnterpunkte) pruefePunkt(a, durchgang, erreichbar);
                else if (ebene == 5)
                    ZeigeMeldung(QStringLiteral("Auslesen   Menü ") + QString::number(durchgang) +
                                     QStringLiteral("\n\nfehlgeschlagen !"),
                                 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
            } else {
                pruefePunkt(a, durchgang, erreichbar);
            }
        }
        if (hatUnterpunkte && ebene < 5)
            for (QAction* u : unter->actions()) gehe(u, ebene + 1, erreichbar, durchgang);
    };
    const auto durchlaufe = [&](const Menuebaum& baum, int durchgang) {
        for (QAction* oben : baum.oberpunkte())
            if (!oben->objectName().isEmpty()) gehe(oben, 1, true, durchgang);
    };
    // The Tags of the first menu were applied before the menu state's rules.
    durchlaufe(*menue1_, 1);
    durchlaufe(*menue2_, 2);
    durchlaufe(*menue2_, 4);

    // Top menus.
    punkt("M2_Datei1")->setVisible(punkt("Datei1")->isVisible());
    punkt("M2_Init1")->setVisible(punkt("Init1")->isVisible());
    for (const char* n : {"M2_Eingabe1", "M2_Sortieren1", "M2_Ausdruck1", "M2_ExportImport1", "M2_Urkunden1", "M2_Medaillen1"})
        punkt(n)->setVisible(punkt("Eingabe1")->isVisible());
    punkt("M2_Tools1")->setVisible(punkt("Tools1")->isVisible());
    punkt("M2_TestProtokoll1")->setVisible(punkt("TestProtokoll1")->isVisible());
    punkt("M2_bearbeiten1")->setEnabled(punkt("M2_Importieren1")->isEnabled());
}

} // namespace wellar
