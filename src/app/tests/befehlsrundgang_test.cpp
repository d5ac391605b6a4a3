// The walk through every command: each visible, enabled item of both main menus,
// every dashboard button and the popup item of a pool meet and an open-water meet
// is triggered once, on the screen of a laptop (1366 x 768). Every modal dialog is
// cancelled as it appears, every question gets its preset answer ("Beenden" is
// answered "Abbruch"), programs and pages are recorded instead of started. Each
// command must reach its function (the first dialog, message, program or page of its
// row), hold the lock of its row while that first thing shows, leave no lock or
// marker behind and give the window back. Every dialog must lie inside the screen's
// available area, also when it grows while open, with its OK/Abbruch/Ende/Hilfe
// buttons in view and outside any scroll area.
#include "updatefrei.h"
#include "hauptfenster.h"
#include "rundganghilfen.h"

#include "awards/tsiegerehrung_regie.h"
#include "siegerehrung.h"
#include "bildschirmpassung.h"
#include "dialoghelfer.h"
#include "fensternachbarn.h"
#include "hinweis.h"
#include "judges/kampfgerichtdateien.h"
#include "linuxliste.h"
#include "print/druckauftrag.h"
#include "print/druckflaeche.h"
#include "print/druckplanung.h"
#include "protocol/protokollexportteil.h"
#include "werkzeugordner.h"
#include "events/wkfolge.h"
#include "opening/datenpruefung.h"
#include "einzelanzeige.h"
#include "entries/teingabemeldungen.h"
#include "entries/tkorrekturmeldung.h"
#include "heats/tsortieren_st.h"
#include "hinweisdialog.h"
#include "tablistbox.h"
#include "times/tlaufuebersicht.h"
#include "tlormida.h"
#include "fields.h"
#include "recordfile.h"
#include "meetbuilder.h"
#include "platform/programmstart.h"
#include "scaling.h"
#include "speedbuttons.h"
#include "widgettest.h"
#include "warten.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace wellar {
namespace {

using test::klassenname;

// A button that ends a dialog or opens its help.
bool istSchlussknopf(const QAbstractButton* b) {
    static const QStringList namen{QStringLiteral("SchalterOK"), QStringLiteral("OKBtn"), QStringLiteral("OkBtn"),
                                   QStringLiteral("SchalterAbbruch"), QStringLiteral("CancelBtn"), QStringLiteral("SchalterEnde"),
                                   QStringLiteral("HelpBtn")};
    static const QStringList texte{QStringLiteral("OK"), QStringLiteral("Abbruch"), QStringLiteral("Ende"), QStringLiteral("Hilfe")};
    return namen.contains(b->objectName()) || texte.contains(QString(b->text()).remove(u'&').trimmed());
}

// How a dialog misses the laptop screen: its frame (title bar included, through the
// window's own frame margins) beyond the available area, an end or help button in a
// scroll area or outside the dialog, a scroll area although the screen has room.
QStringList passungsfehler(const QDialog* d) {
    QStringList fehler = test::rolltOhneNot(d, ui::groessterInhalt());
    const QRect bereich = d->screen()->availableGeometry();
    const QRect rahmen = d->geometry().marginsAdded(ui::rahmenVon(d));
    if (!bereich.contains(rahmen))
        fehler << QStringLiteral("Rahmen %1,%2 %3x%4 außerhalb")
                      .arg(rahmen.x())
                      .arg(rahmen.y())
                      .arg(rahmen.width())
                      .arg(rahmen.height());
    for (const QAbstractButton* b : d->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(d) || b->window() != d || !istSchlussknopf(b)) continue;
        const QString name = QString(b->text()).remove(u'&');
        for (const QWidget* w = b->parentWidget(); w && w != d; w = w->parentWidget())
            if (qobject_cast<const QScrollArea*>(w)) {
                fehler << QStringLiteral("\"%1\" rollt mit").arg(name);
                break;
            }
        const QRect ort(b->mapTo(d, QPoint(0, 0)), b->size());
        if (!d->rect().contains(ort))
            fehler << QStringLiteral("\"%1\" bei %2,%3 %4x%5 nicht im Dialog %6x%7")
                          .arg(name)
                          .arg(ort.x())
                          .arg(ort.y())
                          .arg(ort.width())
                          .arg(ort.height())
                          .arg(d->width())
                          .arg(d->height());
    }
    return fehler;
}

// How the ceremony preview misses its frame: the title spans the frame as on the
// display (from 10 to 470 of its 480 units), at the scale the frame has in the view.
QString vorschaufehler(const TSiegerehrung_Regie* s) {
    const QLabel* titel = s->VorschauLabel[0][0];
    const int breite = s->Vorschau->width(), rechts = titel->geometry().right();
    if (rechts < breite * 9 / 10 || rechts > breite)
        return QStringLiteral("Vorschau %1 breit, Titel bis %2").arg(breite).arg(rechts);
    return QString();
}

// What a command showed first, and which lock files TEMP held at that moment.
struct Beobachtung {
    QString erstes;  // "TKlasse", "»Text…", "Programm:name", "Seite:pfad", or empty
    QString sperre;  // "R" client marker, "X" meet lock, "-" none
};

// One row per item of the classic menu: the lock file TEMP holds while the first
// thing shows ("R" client marker, "X" meet lock, "-" none; empty when nothing shows),
// and that first thing: a dialog class, "»" and the start of a message, the program
// started or the page opened; where an open-water meet differs, its own first thing.
// Twins of the standard menu and the dashboard buttons reach the same rows.
struct Zeile {
    const char* punkt;
    const char* sperre;
    const char* erstes;
    const char* erstesFreiwasser = nullptr;
};

const Zeile kZeilen[] = {
        {"Veranstaltung1", "-", "TAuswahlVeranstaltung"},
        {"Datenordner1", "-", "TAuswahlDatenpfad"},
        {"Passworte1", "-", "TPasswortDlg"},
        {"DatensicherungErstellen1", "X", "TDatensicherung"},
        {"DatensicherungZurueck1", "X", "TDatenRetour"},
        {"DatensicherungLoeschen1", "X", "TDatensicherung_loeschen"},
        {"Einstellungen1", "-", "»Bitte prüfen Sie die"},
        {"InternetUpdate1", "-", "TonlineUpdate"},
        {"Beenden1", "-", "»Bitte erstellen Sie eine Sicherheitskopie des Verzeichnisses"},
        {"Abschnitt1", "X", "TVeranstaltungsAbschnitte"},
        {"Wettkampf1", "X", "TWettkampfEinrichten"},
        {"Wettkmpfeverschieben1", "-", "»Sie dürfen diese Funktion nur dann nutzen,"},
        {"Wettkaempfeloeschen1", "-", "»Sie dürfen diese Funktion nur dann nutzen,"},
        {"Wertungskonserven1", "X", "TWertungsauswahl"},
        {"Punktewertungen1", "X", "TPunkteUebersicht"},
        {"Druckbegrenzung1", "X", "TDruckbegrenzung"},
        {"Siegertitelbersicht1", "X", "TDruckbegrenzung"},
        {"Wertungsextrasbersicht1", "X", "TDruckbegrenzung"},
        {"altersbezogen1", "X", "TAuswahlPunktetabelle"},
        {"platzbezogen1", "X", "TPunktetabellen"},
        {"Handicap1", "-", "THandicapPunktetabellen"},
        {"sonstige1", "-", "THandicapPunktetabellen"},
        {"ENMAngaben1", "X", "»Bitte beachten Sie die Hilfe"},
        {"ENMTabellen1", "-", "THandicapPunktetabellen"},
        {"ENMBetraege1", "X", "TDruckbegrenzung"},
        {"Rekorde1", "-", "THandicapPunktetabellen"},
        {"Meldegeld1", "R", "TMeldegeldDialog"},
        {"Futexte1", "R", "TFussTexte"},
        {"Werbegrafik1", "R", "TDateiAuswahl"},
        {"tempDateienLoeschen1", "-", "»Keine temporären Dateien gefunden !"},
        {"Meldungen1", "R", "TEingabeMeldungen"},
        {"gesamteVeranstaltung1", "R", "TAuswahlAktiver"},
        {"einzelneStrecken1", "R", "TEingabeAbmeldungen"},
        {"Nachmeldungen1", "R", "TEingabeNachmeldungen"},
        {"MannschaftsAufstellung1", "R", "TEingabeMannschaft"},
        {"StaffelTeilnehmer1", "R", "TEingabeAbmeldungen"},
        {"laufweise1", "R", "TLaufUebersicht"},
        {"bahnweise1", "R", "TLaufUebersicht"},
        {"automatischeZeiten1", "R", "TautomatischeEndzeit"},
        {"TeilnehmerZwischenEndlauf1", "R", "TTeilnehmerEndlauf"},
        {"TeilnehmerZwischenEndlauf2", "R", "TRanglistenDlg"},
        {"Streichungen1", "R", "TEndlaufLoeschen"},
        {"Sondertexte1", "R", "TVerwaltungSondertext"},
        {"Meldungsliste1", "R", "TSortieren_Me_Pro"},
        {"Meldeergebnis1", "X", "»Das Sortieren des Meldeergebnisses setzt eine"},
        {"Protokoll1", "R", "TSortieren_Me_Pro"},
        {"Meldungsliste2", "R", "TAusdruckMeldungsliste"},
        {"Meldeergebnis2", "R", "TAusdruckMeldeergebnis"},
        {"StartKarten1", "R", "TPapierhinweis"},
        {"Starterliste1", "R", "TAusdruckStartkarten"},
        {"ZielrichterZettel1", "R", "TPapierhinweis"},
        {"Protokoll3", "R", "TAusdruckProtokoll"},
        {"Siegerehrung1", "R", "TAusdruckProtokoll"},
        {"Rangliste1", "R", "TRanglistenDlg"},
        {"Punktestand1", "R", "TAusdruckPunkteStand"},
        {"Medaillenspiegel1", "R", "TAusdruckMedaillenspiegel"},
        {"ENMListe1", "R", "TAusdruckVerschiedene"},
        {"ENMNachweise1", "R", "TAusdruckVerschiedene"},
        {"Rekordliste1", "R", "TAusdruckVerschiedene"},
        {"Rekordanmeldungen1", "R", "TAusdruckVerschiedene"},
        {"Teilnehmerliste1", "R", "TAusdruckTeilnehmerliste"},
        {"MeldeBesttigung1", "R", "TAusdruckTeilnehmerliste"},
        {"AbmeldungsListe1", "R", "TAusdruckVerschiedene"},
        {"komplett1", "R", "TAusdruckVerschiedene"},
        {"proAbschnitt1", "R", "TAusdruckVerschiedene"},
        {"Wettkampffolge", "R", "TAusdruckVerschiedene"},
        {"Wertungsreihenfolge1", "R", "TAusdruckVerschiedene"},
        {"Kampfgericht1", "R", "TKampfgerichtDlg"},
        {"KampfrichterListe1", "R", "TAusdruckVerschiedene"},
        {"KampfrichterQRCodes1", "-", "TKari_QRCode"},
        {"MeldegeldQuittung1", "R", "TExportVereine"},
        {"Titelblatt1", "R", "TAusdruckGrafikseiten"},
        {"Grafikseite1", "R", "TAusdruckGrafikseiten"},
        {"Deckblatt1", "R", "TAusdruckGrafikseiten"},
        {"Leerseite1", "R", "TAusdruckLeerseiten"},
        {"Druckauftrgesammeln1", "-", "Druckerwahl"},
        {"Druckauftrgeplanen1", "R", "TDruckauftragPlanen"},
        {"PDFDruckertreiber1", "-", "»Bitte installieren Sie einen pdf-Druckertreber"},
        {"DruckerAuswahl1", "R", "Druckerwahl"},
        {"Schwimmer1", "R", "TAuswahlAktiver"},
        {"Vereine1", "R", "TVereinDlg"},
        {"Meldungen2", "R", "TEingabeAbmeldungen"},
        {"Kampfrichter1", "R", "TKampfrichterDlg"},
        {"Schwimmersuchen1", "R", "TSchwimmerSuchen"},
        {"lschen1", "X", "»Sollen die Namenzusätze gelöscht werden ?"},
        {"wiederherstellen2", "X", "»Sollen die Namenzusätze wieder hergestellt werden ?"},
        {"unbenutzteNamenlschen1", "X", "»Sollen   a l l e   unbenutzten Namen"},
        {"Bezeichnungen1", "R", "THandicaps"},
        {"Zuordnungen1", "-", "TZuordnungen"},
        {"Siegertitel1", "R", "THandicaps"},
        {"Vereinspauschale1", "X", "TMeldegeldPauschale"},
        {"HandicapUebersichtVerein", "R", "THandicapUebersicht"},
        {"HandicapUebersichtWK", "R", "THandicapUebersicht"},
        {"HandicapUebersichtML", "R", "THandicapUebersicht"},
        {"RanglistenschlsselbersichtVerein", "R", "THandicapUebersicht"},
        {"RanglistenschlsselbersichtWK", "R", "THandicapUebersicht"},
        {"anonymbersicht1", "R", "THandicapUebersicht"},
        {"Trainerbersicht1", "R", "THandicapUebersicht"},
        {"Laufeinfgen1", "X", "TLaufEinfuegen"},
        {"verschieben1", "X", "TDoppelbahnbelegung"},
        {"zusammenfassen1", "X", "TLaufKombinieren"},
        {"neusortieren1", "X", "TLaufKombinieren"},
        {"Lauflschen1", "X", "TLaufLoeschen"},
        {"loeschenleererLaeufe1", "X", "TLaufLoeschen"},
        {"Bahnenzahl_aendern1", "X", "TBahnzahl_erweitern"},
        {"Bahnzahlerweitern1", "X", "TBahnzahl_erweitern"},
        {"zeitversetzteDoppelbelegung1", "X", "TDoppelbahnbelegung"},
        {"Meldungsfeldkopieren1", "X", "TMeldungsfeldKopieren"},
        {"Meldungentauschen1", "X", "TTauschenVonMeldungen"},
        {"Zeitplanerstellen1", "R", "TAusdruckMeldeergebnis", "TVeranstaltungsAbschnitte"},
        {"MeldezeitenausderRangliste1", "R", "TRanglistenDlg"},
        {"AbweisungenEingeben1", "R", "TEingabeAbmeldungen"},
        {"AbweisungenLoeschen1", "X", "TAbweisungen_loeschen"},
        {"FehlerlisteBestenlistenRanking1", "R", "TAusdruckVerschiedene"},
        {"AbweisungenExportieren1", "R", "TAusdruckVerschiedene"},
        {"AbweisungenAbweisen1", "X", "TAbweisungen_loeschen"},
        {"EndzeitwieMeldezeit1", "X", "TSortieren_Me_Pro"},
        {"Endzeitenloeschen1", "X", "TSortieren_Me_Pro"},
        {"Sonderwertung1", "X", "»Keine Datensätze zur Sonderwertung gefunden !"},
        {"ENMVermerklschen1", "R", "TEingabeAbmeldungen"},
        {"ExportAnfragePflichtzeitnachweis1", "-", "TWkAuswahlDialog"},
        {"ImportAntwortPflichtzeitnachweis1", "-", "TLenexENMDatei"},
        {"NachschwimmerAnlegen1", "R", "TNachschwimmerAnlegen"},
        {"korrigieren1", "R", "TEingabeAbmeldungen"},
        {"NachschwimmerEinarbeiten1", "X", "»Keine Nachschwimmer gefunden!"},
        {"wiederherstellen1", "X", "»Keine Nachschwimmer gefunden!"},
        {"PunkteBerechnung1", "-", "TDSV_Punkte"},
        {"DisqualifikationsTexte1", "-", "TFormulierungen"},
        {"DisqualifikationENMausEndzeiten1", "-", "TDisqualifikation_aus_WK"},
        {"Laufanzeige1", "R", "»Bitte beachten Sie:"},
        {"Siegerehrung2", "-", "TSiegerehrung_Regie"},
        {"FINATabelle1", "X", "»Die 1.000-Punkte-Tabelle"},
        {"FINATabelle2", "X", "»Die 1.000-Punkte-Tabelle"},
        {"DMSMasters1", "X", "»Fehler beim Zugriff auf die Datei"},
        {"DMSMasters2", "X", "»Fehler beim Zugriff auf die Datei"},
        {"normaleDMS1", "X", "»Die 1.000-Punkte-Tabelle"},
        {"Namenarchivieren1", "R", "TNamenArchivieren"},
        {"Archivbearbeiten1", "R", "TAuswahlAktiver"},
        {"Kampfrichterarchivieren1", "R", "TNamenArchivieren"},
        {"Kampfrichterladen1", "R", "TNamenArchivieren"},
        {"Archivbearbeiten2", "R", "TAuswahlAktiver"},
        {"Vereine2", "R", "TAuswahlAktiver"},
        {"eMailanVereine1", "R", "TeMail_an_Vereine"},
        {"Adressensammeln1", "-", "TAuswahlVeranstaltung"},
        {"NewsVersand1", "-", "Programm:nuvoret"},
        {"ZipDateientpacken1", "R", "TZip_entpackenDlg"},
        {"Dovrak1", "-", "»Im ZUV-WELLAR-Unterverzeichnis"},
        {"eStartkarte1", "-", "»Im ZUV-WELLAR-Unterverzeichnis"},
        {"Halbautomatik1", "-", "»Im ZUV-WELLAR-Unterverzeichnis"},
        {"Stoppuhr1", "-", "»Im ZUV-WELLAR-Unterverzeichnis"},
        {"Meldungslisteexportieren1", "R", "TAusdruckMeldungsliste"},
        {"ExportMeldeergebnis1", "R", "TAusdruckMeldeergebnis"},
        {"Protokoll4", "R", "TAusdruckProtokoll"},
        {"ExportLaufErgebnisse1", "R", "TAusdruckMeldeergebnis"},
        {"ExportRangliste1", "R", "TRanglistenDlg"},
        {"Punktestandexportieren1", "R", "TAusdruckPunkteStand"},
        {"Medaillenspiegelexportieren1", "R", "TAusdruckMedaillenspiegel"},
        {"ENMListeexportieren1", "R", "TAusdruckVerschiedene"},
        {"ENMNachweislisteexportieren1", "R", "TAusdruckVerschiedene"},
        {"ExportRekordliste1", "R", "TAusdruckVerschiedene"},
        {"ExportTeilnehmerliste1", "R", "TAusdruckTeilnehmerliste"},
        {"MeldeBesttigung2", "R", "TAusdruckTeilnehmerliste"},
        {"Abmeldungsliste2", "R", "TAusdruckVerschiedene"},
        {"komplett2", "R", "TAusdruckVerschiedene"},
        {"proAbschnitt2", "R", "TAusdruckVerschiedene"},
        {"Wettkampffolgeexportieren1", "R", "TAusdruckVerschiedene"},
        {"MeldegeldVZweckexportieren1", "R", "TExportVereine"},
        {"exportieren1", "R", "TExportVereine"},
        {"importieren2", "R", "TAuswahlAktiver"},
        {"ExportVereinsadressen1", "R", "TExportVereine"},
        {"Kampfgerichtexportieren1", "R", "TKampfgerichtDlg"},
        {"KampfrichterListeexportieren1", "R", "TAusdruckVerschiedene"},
        {"Importieren1", "X", "TAuswahlVeranstaltung"},
        {"ExportVerzeichnis1", "-", "Seite:Export"},
        {"ImportVerzeichnis1", "-", "Seite:Import"},
        {"DokumentenVerzeichnis1", "-", "Seite:Dokumente"},
        {"FormularVerzeichnis1", "-", "Seite:Formulare"},
        {"Wettkampffolgeversenden1", "X", "TExportMeldeprogramm"},
        {"Wettkampffolgeimportieren1", "X", "TMeldungenImportieren"},
        {"MeldeprogrammVersenden1", "X", "TExportMeldeprogramm"},
        {"Meldungenversenden1", "X", "TExportMeldungen"},
        {"ImportMeldungen1", "R", "TMeldungenImportieren"},
        {"ExportErgebnisse1", "R", "»Fehler bei den Zwischenzeiten der lfd. Wk-Nr.:", "TExportWSV"},
        {"ImportErgebnisse1", "R", "TMeldungenImportieren"},
        {"Urkundenberechnen1", "R", "TBerechneUrkunden"},
        {"UrkundenausWettkmpfen1", "R", "TUrkundenAusWK"},
        {"UrkundenausderRangliste1", "R", "TRanglistenDlg"},
        {"UrkundenausdemPunktestand1", "R", "TAusdruckPunkteStand"},
        {"UrkundenDirekt1", "R", "TDateiAuswahl"},
        {"Formatvorlageimportieren1", "-", "TAuswahlVeranstaltung"},
        {"Medaillenberechnen1", "R", "TBerechneUrkunden"},
        {"MedaillenausWettkmpfen1", "R", "TUrkundenAusWK"},
        {"MedaillenausderRangliste1", "R", "TRanglistenDlg"},
        {"MedaillenAusDemPunktestand1", "R", "TAusdruckPunkteStand"},
        {"MedaillenDirekt1", "R", "TDateiAuswahl"},
        {"Formatvorlageimportieren2", "-", "TAuswahlVeranstaltung"},
        {"automPrfung1", "", ""},
        {"Ausdruck2", "-", "»Die Beanstandungsliste"},
        {"Vereinetrennen1", "-", "»Die Beanstandungsliste"},
        {"htmlAusgabe1", "-", "»Die Beanstandungsliste"},
        {"automPrfung2", "", ""},
        {"Ausdruck3", "-", "»In dieser Veranstaltung"},
        {"AusdruckunvollstndigerStaffeln1", "R", "TExportVereine"},
        {"automPrfung3", "", ""},
        {"Ausdruck4", "-", "»Keine Beanstandungen gefunden."},
        {"PrfungmixedStaffeln1", "R", "TExportVereine"},
        {"automPrfung4", "", ""},
        {"Ausdruck6", "-", "»Keine Beanstandungen gefunden."},
        {"Pflichtteilnehmer1", "X", "TDruckbegrenzung"},
        {"LivetimingZugangsdaten1", "-", "TLivetimingZugang"},
        {"LivetimingVeranstaltungeinrichten1", "-", "»Bitte stellen Sie eine Verbindung"},
        {"HomepageVorbereitung1", "-", "THomepageSammlung"},
        {"FTP_Upload1", "-", "Tftp_Dateien"},
        {"Ansicht640", "", ""},
        {"Ansicht800", "", ""},
        {"Ansicht1024", "", ""},
        {"Ansicht1200", "", ""},
        {"Ansicht1280", "", ""},
        {"Ansicht1600", "", ""},
        {"SpeedSchalter1", "R", "TInitSpeedSchalter"},
        {"aktuell1", "", ""},
        {"classic1", "", ""},
        {"Index1", "-", "Seite:Uebersicht.htm"},
        {"Handbuch1", "-", "Seite:Text-00.html"},
        {"Schnelleinstieg1", "-", "Seite:Schnelleinstieg.htm"},
        {"Info1", "-", "TAboutBox"},
        {"Startnummern1", "X", "TStartnummernDlg"},
        {"erreichteZeiten2", "R", "TEndzeitFreiwasser"},
        {"Meldeergebnis_Freiwasser1", "R", "TFreiwasser_Laufsetzung"},
        {"Meldeergebnis_Freiwasser2", "R", "TAusdruckMeldungsliste"},
        {"MeldungenTauschenF1", "X", "TTauschenVonMeldungen_Freiwasser"},
        {"EndzeitenOffset1", "X", "TLauf_Offset"},
        {"ExportMeldeergebnis_Freiwasser1", "R", "TAusdruckMeldungsliste"},
        // The announcer screen and the info desk.
        {"SprecherPresse1", "-", "TSprecherVorDlg"},
        {"InfoDesk1", "-", "TClientPasswort"},
};

// The classic-menu item whose row a dashboard button follows (pool meet, open water).
struct Knopfziel {
    int nr;
    const char* becken;
    const char* freiwasser;
};

const Knopfziel kKnoepfe[] = {
    {1, "Veranstaltung1", "Veranstaltung1"},       {2, "Wettkampf1", "Wettkampf1"},
    {3, "Meldungen1", "Meldungen1"},               {4, "laufweise1", "erreichteZeiten2"},
    {5, "Meldeergebnis2", "Meldungsliste2"},       {6, "StartKarten1", "Stoppuhr1"},
    {7, "Protokoll3", "Protokoll3"},               {8, "Rangliste1", "Rangliste1"},
    {9, "SprecherPresse1", "SprecherPresse1"},     {10, "InfoDesk1", "InfoDesk1"},
    {11, "Laufanzeige1", "Laufanzeige1"},          {12, "UrkundenausWettkmpfen1", "UrkundenausWettkmpfen1"},
    {13, "UrkundenausderRangliste1", "UrkundenausderRangliste1"}, {14, "ZipDateientpacken1", "ZipDateientpacken1"},
    {15, "ImportMeldungen1", "ImportMeldungen1"},   {16, "ExportErgebnisse1", "ExportErgebnisse1"},
    {17, "eMailanVereine1", "eMailanVereine1"},     {18, "ImportVerzeichnis1", "ImportVerzeichnis1"},
    {19, "ExportVerzeichnis1", "ExportVerzeichnis1"}, {20, "NewsVersand1", "NewsVersand1"},
    {21, "Druckauftrgesammeln1", "Druckauftrgesammeln1"}, {22, "MedaillenausWettkmpfen1", "MedaillenausWettkmpfen1"},
    {23, "MedaillenausderRangliste1", "MedaillenausderRangliste1"}, {24, "ZielrichterZettel1", "ZielrichterZettel1"},
    {25, "DokumentenVerzeichnis1", "DokumentenVerzeichnis1"}, {26, "Siegerehrung1", "Siegerehrung1"},
    {27, "", ""},                                   {28, "FormularVerzeichnis1", "FormularVerzeichnis1"},
    {29, "MannschaftsAufstellung1", "Startnummern1"}, {30, "StaffelTeilnehmer1", "StaffelTeilnehmer1"},
    {31, "gesamteVeranstaltung1", "gesamteVeranstaltung1"}, {32, "einzelneStrecken1", "einzelneStrecken1"},
    {33, "Druckauftrgeplanen1", "Druckauftrgeplanen1"}, {34, "Zeitplanerstellen1", "Zeitplanerstellen1"},
    {35, "Kampfgericht1", "Kampfgericht1"},         {36, "Siegerehrung2", "Siegerehrung2"},
    {37, "FTP_Upload1", "FTP_Upload1"},             {38, "Sonderwertung1", "Sonderwertung1"},
};

class Rundgang : public test::RundgangTest {
protected:
    Beobachtung aktuell;
    bool erfasst = false;
    QStringList meldungen;
    // Answers for the next messages (the preset answer once they are used up).
    std::deque<int> antworten;
    // Every dialog in the order it showed; `bedienen` may look at one before it is cancelled.
    QStringList dialoge;
    std::function<void(QDialog*)> bedienen;
    // The arguments of the last program started.
    QStringList gestartetMit;
    // Every dialog's frame size as it showed; the dialogs that miss the screen, with why.
    std::map<QString, QSize> groessen;
    QStringList zuGross;
    int kuerzelGeprueft = 0;  // bitmap buttons whose mnemonic was pressed
    // Watches a dialog while it is open: one that grows beyond the screen is noted.
    class Wachstum : public QObject {
    public:
        Wachstum(QDialog* d, QStringList& fehler) : QObject(d), fehler_(fehler) { d->installEventFilter(this); }
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() != QEvent::Resize && e->type() != QEvent::Move) return false;
            auto* d = static_cast<QDialog*>(o);
            if (!d->isVisible()) return false;
            // As it grows or moves, before anything puts it back.
            const QRect r(d->pos(), d->size().grownBy(ui::rahmenVon(d)));
            if (!d->screen()->availableGeometry().contains(r))
                fehler_ << QStringLiteral("%1 wächst auf %2x%3 bei %4,%5").arg(klassenname(d)).arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
            return false;
        }

    private:
        QStringList& fehler_;
    };

    void programmGestartet(const QString& programm, const QStringList& argumente) override {
        erfasse(QStringLiteral("Programm:") + QFileInfo(programm).fileName());
        gestartetMit = argumente;
    }
    void seiteGeoeffnet(const QUrl& u) override { erfasse(QStringLiteral("Seite:") + QFileInfo(u.toLocalFile()).fileName()); }

    // The last message, whole.
    Meldung letzteMeldung;

    int zeige(const Meldung& m) override {
        meldungen << m.text;
        letzteMeldung = m;
        erfasse(QStringLiteral("»") + m.text);
        // Closing the program is the one question the walk answers otherwise.
        if (m.text.endsWith(QLatin1String("Daten sichern ?"))) return mrAbbruch;
        if (!antworten.empty()) {
            const int a = antworten.front();
            antworten.pop_front();
            return a;
        }
        return m.vorgabe;
    }

    QString temp() const { return b->meetFolder() + QStringLiteral("TEMP"); }
    QStringList sperrdateien() const {
        return QDir(temp()).entryList({QStringLiteral("Client.*"), QStringLiteral("CLSPERRE*")}, QDir::Files);
    }

    void erfasse(const QString& was) {
        if (erfasst) return;
        erfasst = true;
        aktuell.erstes = was;
        const QStringList l = sperrdateien();
        const bool client = !l.filter(QStringLiteral("Client."), Qt::CaseInsensitive).isEmpty();
        const bool sperre = !l.filter(QStringLiteral("CLSPERRE"), Qt::CaseInsensitive).isEmpty();
        aktuell.sperre = sperre ? QStringLiteral("X") : client ? QStringLiteral("R") : QStringLiteral("-");
    }

    // `ergaenze` adds to the meet before the window opens it.
    void starte(bool freiwasser, const std::function<void(test::MeetBuilder&)>& ergaenze = {}) {
        // The screen of a laptop in the meet office.
        ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1366, 768));
        b = std::make_unique<test::MeetBuilder>(QStringLiteral("RUNDGANG"));
        b->freiwasser(freiwasser);
        const int nord = b->addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        const int sued = b->addClub(QStringLiteral("SC Süd"), QStringLiteral("SUED"));
        const int anna = b->addSwimmer(nord, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
        const int carla = b->addSwimmer(sued, QStringLiteral("Özdemir"), QStringLiteral("Carla"), QStringLiteral("2011"), 'W');
        const int dirk = b->addSwimmer(sued, QStringLiteral("Weiß"), QStringLiteral("Dirk"), QStringLiteral("2009"), 'M');
        const int wk1 = b->addEvent({.name = freiwasser ? QStringLiteral(" 5000 m Freiwasser") : QStringLiteral(" 100 m Freistil"),
                                     .geschlecht = 'W'});
        const int wk2 = b->addEvent({.name = freiwasser ? QStringLiteral(" 2500 m Freiwasser") : QStringLiteral(" 50 m Brust"),
                                     .geschlecht = 'M'});
        const int e1 = b->addEntry(wk1, anna, freiwasser ? QStringLiteral(" 1:05:30,00") : QStringLiteral(" 1:05,30"));
        const int e2 = b->addEntry(wk1, carla, freiwasser ? QStringLiteral(" 1:02:45,00") : QStringLiteral(" 1:02,45"));
        const int e3 = b->addEntry(wk2, dirk, freiwasser ? QStringLiteral(" 0:38:10,00") : QStringLiteral(" 0:38,10"));
        b->setLane(wk1, 1, 3, e1);
        b->setLane(wk1, 1, 4, e2);
        b->setLane(wk2, 1, 4, e3);
        // A ceremony to choose in the ceremony control.
        for (const auto& [platz, name] : {std::pair{1, "Anna Berg"}, std::pair{2, "Carla Özdemir"}, std::pair{3, "Eva Lang"}}) {
            SiegerehrungEintrag e;
            e.Schluessel1 = QStringLiteral("W#0001#   1");
            e.Schluessel2 = QStringLiteral("100 m Freistil");
            e.Schluessel3 = QStringLiteral("weiblich");
            e.Platz = platz;
            e.Name = QString::fromUtf8(name);
            e.Verein = QStringLiteral("SV Nord");
            e.Leistung = QStringLiteral(" 1:05,30");
            StoreCeremonyPlaces(b->meet(), e);
        }
        if (ergaenze) ergaenze(*b);

        starteFenster([this] { erfasse(QStringLiteral("Druckerwahl")); });
        meldungen.clear();
    }

    // Runs one trigger while a timer cancels every modal dialog.
    Beobachtung loese(const std::function<void()>& ausloesen, qint64& ms) {
        aktuell = {};
        erfasst = false;
        dialoge.clear();
        QTimer schliesser;
        schliesser.setInterval(2);
        bool imSchliesser = false;
        QObject::connect(&schliesser, &QTimer::timeout, [this, &imSchliesser] {
            // A wait inside (for a window, in `bedienen`) runs the timer again: the dialog
            // is served once.
            if (imSchliesser) return;
            imSchliesser = true;
            const struct Fertig {
                bool& b;
                ~Fertig() { b = false; }
            } fertig{imSchliesser};
            QWidget* w = QApplication::activeModalWidget();
            auto* d = qobject_cast<QDialog*>(w);
            if (!d) return;
            erfasse(klassenname(d));
            if (!d->property("rundgangZu").toBool()) {
                dialoge << klassenname(d);
                // On X the window system answers a dialog's resizes after it is shown, and
                // on a busy machine that takes a while: the dialog is judged once settled.
                const QPointer<QDialog> wache(d);
                static_cast<void>(QTest::qWaitFor([&wache] { return !wache || passungsfehler(wache).isEmpty(); }, wellar::test::kWartefristMs));
                if (!wache) return;
                const QSize g = d->frameGeometry().size();
                QSize& bisher = groessen[klassenname(d)];
                bisher = bisher.expandedTo(g);
                const QStringList fehler = passungsfehler(d);
                if (!fehler.isEmpty()) zuGross << klassenname(d) + QStringLiteral(": ") + fehler.join(QStringLiteral("; "));
                if (const QStringList k = test::kuerzelfehler(d, kuerzelGeprueft); !k.isEmpty())
                    zuGross << klassenname(d) + QStringLiteral(": ") + k.join(QStringLiteral("; "));
                if (!d->findChild<Wachstum*>()) new Wachstum(d, zuGross);
                // The ceremony control: a ceremony is chosen, as on meet day; the
                // control keeps its size.
                if (auto* s = qobject_cast<TSiegerehrung_Regie*>(d))
                    if (QWidget* liste = s->Listenbereich[0]->widget())
                        if (auto* eintrag = liste->findChild<QPushButton*>()) {
                            const QSize vorher = d->size();
                            eintrag->click();
                            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                            if (const QString v = vorschaufehler(s); !v.isEmpty()) zuGross << v;
                            if (d->size() != vorher)
                                zuGross << QStringLiteral("%1 wächst von %2x%3 auf %4x%5")
                                               .arg(klassenname(d))
                                               .arg(vorher.width())
                                               .arg(vorher.height())
                                               .arg(d->width())
                                               .arg(d->height());
                            // "Monitor starten" on this one screen: the display gets a
                            // room of its own beside the control, both on the screen.
                            // The user clicks it in the control on the screen, whose
                            // frame (or its lack) is known then.
                            gestartetMit.clear();
                            if (!QTest::qWaitForWindowExposed(d, wellar::test::kWartefristMs)) zuGross << klassenname(d) + QStringLiteral(" zeigt sich nicht");
                            s->Monitor_startenClick();
                            const auto anzeige = ui::rahmenAusText(gestartetMit.value(1));
                            const QRect regie = d->geometry().marginsAdded(ui::rahmenVon(d));
                            const QRect bereich = d->screen()->availableGeometry();
                            // Readable: at least half as wide as the screen, in every view size
                            // (the views larger than the screen included).
                            if (!anzeige || anzeige->intersects(regie) || !bereich.contains(*anzeige) || !bereich.contains(regie) ||
                                anzeige->width() < bereich.width() / 2)
                                zuGross << QStringLiteral("Siegerehrungs-Monitor in Ansicht %6 neben %1,%2 %3x%4: \"%5\"")
                                               .arg(regie.x())
                                               .arg(regie.y())
                                               .arg(regie.width())
                                               .arg(regie.height())
                                               .arg(gestartetMit.value(1))
                                               .arg(ui::viewWidth());
                        }
                if (bedienen) bedienen(d);
            }
            // Queued: a dialog that asks on closing opens its question outside this slot.
            QPointer<QDialog> p(d);
            const bool zweiterVersuch = d->property("rundgangZu").toBool();
            d->setProperty("rundgangZu", true);
            QMetaObject::invokeMethod(
                d,
                [p, zweiterVersuch] {
                    if (!p) return;
                    if (zweiterVersuch) p->done(QDialog::Rejected);
                    else p->reject();
                },
                Qt::QueuedConnection);
        });
        schliesser.start();
        QElapsedTimer uhr;
        uhr.start();
        ausloesen();
        ms = uhr.elapsed();
        schliesser.stop();
        return aktuell;
    }

    // Runs one command from its menu item; messages and dialogs of the run only.
    Beobachtung fuehre(const char* punkt) {
        meldungen.clear();
        dialoge.clear();
        QAction* a = f->menuItem(QString::fromLatin1(punkt));
        EXPECT_NE(a, nullptr) << punkt;
        const QAction* zwilling = f->MainMenu1().punkt(QString::fromLatin1(punkt));
        const QString handler = zwilling ? befehlVon(zwilling) : QString();
        qint64 ms = 0;
        return loese([&] { f->befehl(handler, a); }, ms);
    }

    static const Zeile* zeileVon(const QString& punkt) {
        for (const Zeile& z : kZeilen)
            if (punkt == QLatin1String(z.punkt)) return &z;
        return nullptr;
    }

    void pruefe(const QString& name, const QString& zeilenname, const QString& handler, const Beobachtung& be, bool freiwasser) {
        const std::string n = name.toStdString();
        const QString grund = nichtBaubarGrund(handler);
        if (!grund.isEmpty()) {
            EXPECT_TRUE(be.erstes.startsWith(QStringLiteral("»") + kUnterLinuxNichtVerfuegbar)) << n;
            return;
        }
        const Zeile* z = zeileVon(zeilenname);
        if (!z) {
            ADD_FAILURE() << "keine Zeile: " << n;
            return;
        }
        const QString erwartet = QString::fromUtf8(freiwasser && z->erstesFreiwasser ? z->erstesFreiwasser : z->erstes);
        // The announcer's dialogs may be preceded by a note of their own.
        const bool sprecher = zeilenname == QLatin1String("SprecherPresse1") || zeilenname == QLatin1String("InfoDesk1");
        if (erwartet.isEmpty()) EXPECT_EQ(be.erstes, QString()) << n;
        else EXPECT_TRUE(be.erstes.startsWith(erwartet) || (sprecher && dialoge.contains(erwartet))) << n << ": " << be.erstes.toStdString();
        EXPECT_EQ(be.sperre, QString::fromLatin1(z->sperre)) << n;
    }

    // Triggers every reachable item of one menu (and every dashboard button and the
    // popup item) and checks each against its row.
    void gehe(const Menuebaum& baum, bool knoepfe, bool freiwasser) {
        struct Ziel {
            QString name, zeile, handler;
            std::function<void()> ausloesen;
        };
        QList<Ziel> ziele;
        for (QAction* a : baum.alle()) {
            if (a->menu() || a->isSeparator()) continue;
            const QString name = a->objectName();
            QString zeile = name;
            if (name.startsWith(QLatin1String("M2_"))) zeile = name == QLatin1String("M2_bearbeiten1") ? QStringLiteral("Veranstaltung1")
                                                                                                     : zwillingsname(name);
            const QAction* zwilling = f->MainMenu1().punkt(zeile);
            const QString handler = zwilling ? befehlVon(zwilling) : QString();
            EXPECT_NE(a->toolTip(), kNochNichtVerfuegbar) << name.toStdString();
            if (!test::erreichbar(a)) continue;
            ziele.append({name, zeile, handler, [a] { a->trigger(); }});
        }
        if (knoepfe) {
            for (const Knopfziel& k : kKnoepfe) {
                QToolButton* knopf = f->SpeedMenu(k.nr);
                const QString zeile = QString::fromLatin1(freiwasser ? k.freiwasser : k.becken);
                const QAction* punkt = zeile.isEmpty() ? nullptr : f->MainMenu1().punkt(zeile);
                const QString handler = punkt ? befehlVon(punkt) : QString();
                EXPECT_FALSE(knopf->toolTip().endsWith(kNochNichtVerfuegbar)) << k.nr;
                if (knopf->isHidden() || !knopf->isEnabled()) continue;
                ziele.append({speedButtonName(k.nr), zeile, handler, [knopf] { knopf->click(); }});
            }
            QAction* popup = f->PopupMenu1->findChild<QAction*>(QStringLiteral("Schalterkonfigurieren1"));
            EXPECT_TRUE(popup && popup->isEnabled());
            if (popup)
                ziele.append({popup->objectName(), QStringLiteral("SpeedSchalter1"), QStringLiteral("SpeedSchalter1Click"),
                              [popup] { popup->trigger(); }});
        }
        for (const Ziel& z : ziele) {
            const std::string n = z.name.toStdString();
            qint64 ms = 0;
            const Beobachtung be = loese(z.ausloesen, ms);
            if (qEnvironmentVariableIsSet("RUNDGANG_ZEIGEN")) {
                std::printf("%-45s %s %-40s %lld ms\n", z.name.toUtf8().constData(), be.sperre.toUtf8().constData(),
                            QString(be.erstes).replace(QLatin1Char('\n'), QLatin1Char('|')).toUtf8().constData(),
                            static_cast<long long>(ms));
                std::fflush(stdout);
            }
            EXPECT_LT(ms, 10000) << n;
            EXPECT_TRUE(zuGross.isEmpty()) << n << ": " << zuGross.join(QStringLiteral(", ")).toStdString();
            zuGross.clear();
            if (z.zeile.isEmpty()) EXPECT_EQ(be.erstes, QString()) << n;  // the anonymous mode
            else pruefe(z.name, z.zeile, z.handler, be, freiwasser);
            EXPECT_TRUE(sperrdateien().isEmpty()) << n << " " << sperrdateien().join(',').toStdString();
            EXPECT_TRUE(f->menuWidget()->isEnabled() && f->centralWidget()->isEnabled()) << n;
            // A lock left behind would refuse every later command: the next starts clean.
            QDir(temp()).removeRecursively();
            QDir().mkpath(temp());
        }
        EXPECT_GT(ziele.size(), 150);
        std::printf("Kürzel von %d Knöpfen gedrückt\n", kuerzelGeprueft);
        EXPECT_GT(kuerzelGeprueft, 150);
        if (qEnvironmentVariableIsSet("RUNDGANG_ZEIGEN"))
            for (const auto& [k, g] : groessen) std::printf("%-40s %dx%d\n", k.toUtf8().constData(), g.width(), g.height());
    }
};

TEST_F(Rundgang, PoolMeetClassicMenu) {
    starte(false);
    gehe(f->MainMenu1(), false, false);
}

TEST_F(Rundgang, PoolMeetStandardMenuAndDashboard) {
    starte(false);
    f->befehl(QStringLiteral("aktuell1Click"), f->menuItem(QStringLiteral("aktuell1")));
    gehe(f->MainMenu2(), true, false);
}

TEST_F(Rundgang, OpenWaterMeetClassicMenu) {
    starte(true);
    gehe(f->MainMenu1(), false, true);
}

TEST_F(Rundgang, OpenWaterMeetStandardMenuAndDashboard) {
    starte(true);
    f->befehl(QStringLiteral("aktuell1Click"), f->menuItem(QStringLiteral("aktuell1")));
    gehe(f->MainMenu2(), true, true);
}

} // namespace
} // namespace wellar

namespace wellar {
namespace {

// Single rows of the command tables, with the cases that decide them.
class Befehlszeilen : public Rundgang {
protected:
    void SetUp() override {
        Rundgang::SetUp();
        starte(false);
    }
    void mannschaft(int wettkaempfe) {
        auto titel = f->meet().titelDatei();
        VeranstaltungTitSatz t = titel.read(0);
        t.DMSVeranstaltung = true;
        titel.write(0, t);
        const auto wk = f->meet().wkTitelDatei();
        std::vector<WkTitelSatz> alle{wk.read(0)};
        for (int i = 1; i <= wettkaempfe; ++i) alle.push_back(wk.read(1));
        wk.replaceAll(alle);
    }
};

TEST_F(Befehlszeilen, SwimOffsNotWorkedInBlockTheTeamFormsAndTheProtocolExport) {
    struct Fall {
        const char* punkt;
        const char* dialog;
    };
    for (const Fall& fall : {Fall{"DSVForm1041", "TDMS_104Dlg"}, Fall{"DSVForm1111", "TDMS_111Dlg"},
                             Fall{"Protokoll4", "TAusdruckProtokoll"}}) {
        // A swim-off file of any event blocks the form.
        QFile datei(f->meet().folder() + QStringLiteral("MeldungN.002"));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.close();
        Beobachtung be = fuehre(fall.punkt);
        EXPECT_EQ(be.erstes, QStringLiteral("»") + kNachschwimmerNichtEingearbeitet) << fall.punkt;
        EXPECT_EQ(be.sperre, QStringLiteral("R")) << fall.punkt;
        EXPECT_TRUE(dialoge.isEmpty()) << fall.punkt;
        EXPECT_TRUE(sperrdateien().isEmpty()) << fall.punkt;
        ASSERT_TRUE(QFile::remove(datei.fileName()));
        be = fuehre(fall.punkt);
        EXPECT_EQ(be.erstes, QString::fromLatin1(fall.dialog)) << fall.punkt;
    }
}

TEST_F(Befehlszeilen, MastersTeamMeetOfExactly24EventsPrintsTheParticipantList) {
    for (const int n : {23, 24, 25}) {
        mannschaft(n);
        const Beobachtung be = fuehre("DSVForm1041");
        if (n == 24) {
            ASSERT_FALSE(meldungen.isEmpty());
            EXPECT_EQ(meldungen.first(), QStringLiteral("Beim DMS der Masters\nwählen Sie bitte den\n\nAusdruck der Teilnehmerliste\n\n"
                                                        "in der Version\n\"Endzeit, Punkte, Vereinsangaben\" mit \"Punkteaddition\""));
            EXPECT_EQ(dialoge.value(0), QStringLiteral("TAusdruckTeilnehmerliste"));
        } else {
            EXPECT_EQ(be.erstes, QStringLiteral("TDMS_104Dlg")) << n;
        }
    }
}

TEST_F(Befehlszeilen, StartListSortAsksForACurrentEntryListOutsideTeamMeets) {
    // "Nein": nothing opens, but the meet lock was taken and is given back.
    antworten = {mrNein};
    Beobachtung be = fuehre("Meldeergebnis1");
    EXPECT_TRUE(be.erstes.startsWith(QStringLiteral("»Das Sortieren des Meldeergebnisses setzt eine")));
    EXPECT_EQ(be.sperre, QStringLiteral("X"));
    EXPECT_TRUE(dialoge.isEmpty());
    EXPECT_TRUE(sperrdateien().isEmpty());
    be = fuehre("Meldeergebnis1");
    EXPECT_EQ(dialoge, QStringList{QStringLiteral("TSortieren_ST")});
    // A team meet sorts at once.
    mannschaft(2);
    be = fuehre("Meldeergebnis1");
    EXPECT_EQ(be.erstes, QStringLiteral("TSortieren_ST"));
    EXPECT_EQ(be.sperre, QStringLiteral("X"));
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(Befehlszeilen, MovingEventsAsksFirstAndRefreshesTheEventList) {
    antworten = {mrAbbruch};
    Beobachtung be = fuehre("Wettkmpfeverschieben1");
    EXPECT_EQ(be.sperre, QStringLiteral("-"));  // "Abbruch" takes no lock
    EXPECT_TRUE(dialoge.isEmpty());
    be = fuehre("Wettkmpfeverschieben1");
    EXPECT_EQ(dialoge, QStringList{QStringLiteral("TWk_Reihenfolge")});
    EXPECT_TRUE(sperrdateien().isEmpty());
}

TEST_F(Befehlszeilen, TestProtocolIsDeletedOnYesWithItsNoteAlsoWhenThereIsNone) {
    struct Fall {
        bool dateien;
        int antwort;
        bool geloescht;
    };
    QAction* loeschen = f->menuItem(QStringLiteral("TestprotokollLoeschen1"));
    for (const Fall& fall : {Fall{true, mrNein, false}, Fall{true, mrJa, true}, Fall{false, mrJa, true}}) {
        const QString eins = f->meet().folder() + QStringLiteral("TestProt.001");
        const QString zwei = f->meet().folder() + QStringLiteral("TestProt.200");
        for (const QString& pfad : {eins, zwei}) {
            QFile d(pfad);
            if (fall.dateien) {
                ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            }
        }
        loeschen->setEnabled(true);
        antworten = {fall.antwort};
        const Beobachtung be = fuehre("TestprotokollLoeschen1");
        EXPECT_EQ(be.erstes, QStringLiteral("»Möchten Sie das Testprotokoll löschen ?"));
        EXPECT_EQ(be.sperre, QStringLiteral("R"));
        EXPECT_EQ(meldungen.contains(QStringLiteral("Das Testprotokoll wurde gelöscht !")), fall.geloescht);
        EXPECT_EQ(QFile::exists(eins) || QFile::exists(zwei), fall.dateien && !fall.geloescht);
        EXPECT_EQ(loeschen->isEnabled(), !fall.geloescht);
        QFile::remove(eins);
        QFile::remove(zwei);
    }
    // Creating a test protocol enables the item again.
    loeschen->setEnabled(false);
    fuehre("TestProtokollErstellen1");
    EXPECT_EQ(dialoge, QStringList{QStringLiteral("TSortieren_Me_Pro")});
    EXPECT_TRUE(loeschen->isEnabled());
}

TEST_F(Befehlszeilen, ToolFoldersShowTheirNoteThenTheFolder) {
    struct Fall {
        const char* punkt;
        const char* ordner;
        const char* zeile;
    };
    QStringList geoeffnet;
    setzeUrlOeffner([&](const QUrl& u) {
        geoeffnet << u.toLocalFile();
        return true;
    });
    const QString programm = f->ctx().programFolder;
    for (const Fall& fall : {Fall{"Halbautomatik1", "Tools/Halbautomatik", "\"Vexal.exe\""},
                             Fall{"eStartkarte1", "Tools/Zeiteingabe", "\"Quarnet.exe\""},
                             Fall{"Stoppuhr1", "Tools/Stoppuhr", "\"Dulmer.exe\""}, Fall{"Dovrak1", "Tools", "\"Dovrak.exe\""}}) {
        const QString ordner = programm + QLatin1Char('/') + QString::fromLatin1(fall.ordner);
        QDir(ordner).removeRecursively();
        geoeffnet.clear();
        if (QString::fromLatin1(fall.ordner) != QLatin1String("Tools")) {
            // A folder that is not there: the note, then the error.
            fuehre(fall.punkt);
            ASSERT_EQ(meldungen.size(), 2) << fall.punkt;
            EXPECT_TRUE(meldungen[0].contains(QString::fromLatin1(fall.zeile))) << fall.punkt;
            EXPECT_EQ(meldungen[1], QStringLiteral("Der Explorer konnte nicht gestartet werden !"));
            EXPECT_TRUE(geoeffnet.isEmpty());
        }
        ASSERT_TRUE(QDir().mkpath(ordner));
        fuehre(fall.punkt);
        EXPECT_EQ(meldungen.size(), 1) << fall.punkt;
        EXPECT_EQ(geoeffnet, QStringList{QDir(ordner).absolutePath()}) << fall.punkt;
    }
    setzeUrlOeffner({});
}

TEST_F(Befehlszeilen, KioskInstructionsShowTheFileAndPrintItPageByPage) {
    // Enough lines for a second page; a line longer than 255 characters is cut.
    QStringList zeilen;
    for (int i = 1; i <= 70; ++i) zeilen << QStringLiteral("Zeile %1 für den Kiosk").arg(i);
    zeilen << QString(300, QLatin1Char('x'));
    QFile datei(f->ctx().programFolder + QStringLiteral("/Kiosk.txt"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(toCp1252(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    datei.close();
    const QStringList gelesen = liesKioskAnleitung(f->ctx().programFolder);
    ASSERT_EQ(gelesen.size(), 71);
    EXPECT_EQ(gelesen[1], QStringLiteral("Zeile 2 für den Kiosk"));
    EXPECT_EQ(gelesen[70].size(), 255);

    bool gezeigt = false;
    bedienen = [&](QDialog* d) {
        auto* k = qobject_cast<TKioskAnleitung*>(d);
        if (!k) return;
        gezeigt = true;
        EXPECT_EQ(k->windowTitle(), QStringLiteral("Info-Kiosk"));
        EXPECT_TRUE(k->Memo->isReadOnly());
        EXPECT_EQ(k->Memo->toPlainText().split(QLatin1Char('\n')), gelesen);
    };
    const Beobachtung be = fuehre("einrichten1");
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(be.sperre, QStringLiteral("-"));

    // The printout: nothing after "Abbruch"; otherwise the title, every line at x 300
    // and a continuation title on the next page.
    Druckauftraege& druck = f->druckauftraege();
    // The job owns its surface only while it runs: it draws into a recording of the test.
    Aufzeichnungsflaeche aufzeichnung;
    int dokumente = 0;
    druck.flaecheErzeugen = [&](const QString&) {
        ++dokumente;
        return std::unique_ptr<Druckflaeche>(std::make_unique<Weiterleitung>(aufzeichnung));
    };
    antworten = {mrAbbruch};
    EXPECT_FALSE(DruckeKioskAnleitung(druck, gelesen, QStringLiteral("Drucker 1")));
    EXPECT_EQ(dokumente, 0);
    EXPECT_EQ(meldungen.last(), QStringLiteral("Die Anleitung\nwird auf dem Drucker\n\nDrucker 1\n\nausgegeben."));
    ASSERT_TRUE(DruckeKioskAnleitung(druck, gelesen, QStringLiteral("Drucker 1")));
    EXPECT_EQ(dokumente, 1);
    EXPECT_EQ(aufzeichnung.seiten(), 2);
    EXPECT_TRUE(aufzeichnung.seitenText(1).contains(QStringLiteral("Anleitung zum Info-Kiosk")));
    EXPECT_TRUE(aufzeichnung.seitenText(1).contains(QStringLiteral("Zeile 2 für den Kiosk")));
    EXPECT_TRUE(aufzeichnung.seitenText(2).contains(QStringLiteral("Anleitung zum Info-Kiosk     (Fortsetzung)")));
    EXPECT_TRUE(aufzeichnung.seitenText(2).contains(QStringLiteral("Zeile 70 für den Kiosk")));
    druck.flaecheErzeugen = {};
}

TEST_F(Befehlszeilen, JudgesPanelSizeAsksForEveryLongSectionUntilAnAnswerButYes) {
    const int zeilen = anzahlKampfgerichtZeilen(f->ctx());
    // Sections 1 to 3; the panel files name their last occupied row.
    for (int wk = 1; wk <= 2; ++wk) b->changeEvent(wk, [wk](WkTitelSatz& w) { w.Abschnitt = int16_t(wk == 1 ? 1 : 3); });
    const auto panel = [&](int abschnitt, int letzte) {
        std::vector<Kampfgerichtsatz> r(size_t(letzte + 3), Kampfgerichtsatz{});
        r[size_t(letzte)].Position = 1;
        f->meet().file<Kampfgerichtsatz>(kariDateiname(abschnitt)).replaceAll(r);
    };
    struct Fall {
        int laenge1, laenge2, laenge3;
        std::vector<int> antworten;
        int fragen;
        bool ergebnis;
    };
    const int n = zeilen;
    for (const Fall& fall : {Fall{n, n + 2, n, {mrJa}, 1, true}, Fall{n, n + 2, n, {mrAbbruch}, 1, false},
                             Fall{n + 1, n, n + 3, {mrJa, mrJa}, 2, true}, Fall{n + 1, n, n + 3, {mrAbbruch}, 1, false}}) {
        panel(1, fall.laenge1);
        panel(2, fall.laenge2);
        panel(3, fall.laenge3);
        meldungen.clear();
        antworten.assign(fall.antworten.begin(), fall.antworten.end());
        EXPECT_EQ(CheckJudgesPanelSize(f->meet(), 3), fall.ergebnis);
        ASSERT_EQ(meldungen.size(), fall.fragen);
        const int erste = fall.laenge1 > n ? 1 : 2;
        EXPECT_EQ(meldungen[0], QStringLiteral("Mindestens das Kampfgericht des Abschnittes %1\nenthält mehr Einträge (%2)\nals Ihre "
                                               "Standardeinstellungen (%3)\nvorsehen.\n\nVerkürztes Kampfgericht anzeigen ?")
                                    .arg(erste)
                                    .arg(erste == 1 ? fall.laenge1 : fall.laenge2)
                                    .arg(n));
    }
    // "Abbruch" keeps the panel closed: no dialog, no marker, the window usable.
    panel(2, n + 2);
    antworten = {mrAbbruch};
    const Beobachtung be = fuehre("Kampfgericht1");
    EXPECT_EQ(be.sperre, QStringLiteral("-"));
    EXPECT_TRUE(dialoge.isEmpty());
    EXPECT_TRUE(sperrdateien().isEmpty());
    EXPECT_TRUE(f->menuWidget()->isEnabled());
}

TEST_F(Befehlszeilen, GraphicPagesKeepTheirSettingsPerPageAndTheCoverStartsWithoutFrame) {
    const QString datei = f->meet().folder() + kDruckGrafikseitenDat;
    ASSERT_FALSE(QFile::exists(datei));
    // What the dialog found, and the frame switch it leaves for the next use.
    QList<int> gesehen;
    QStringList zusatz;
    bedienen = [&](QDialog*) {
        PlannedJobParamsSatz& p = sitzungsschalter().PlannedJobParams;
        gesehen << p.Wert1;
        zusatz << p.Text2.trimmed();
        p.Wert1 = 1;
        p.Text2 = QStringLiteral("Zusatz");
    };
    fuehre("Titelblatt1");
    const DruckePlanenSatz neu = RecordFile<DruckePlanenSatz>(datei).read(0);
    EXPECT_EQ(neu.Bezeichnung.text(), QStringLiteral("Grafik- / Titelseiten"));
    EXPECT_EQ(int(neu.EinzelAuftrag[0].Art), 15);
    EXPECT_EQ(int(neu.EinzelAuftrag[1].Art), 16);
    EXPECT_EQ(int(neu.EinzelAuftrag[2].Art), 0);
    fuehre("Titelblatt1");
    fuehre("Grafikseite1");
    fuehre("Deckblatt1");
    fuehre("Deckblatt1");
    // The title page finds its own first settings; the graphic page has its own entry;
    // the cover page always starts with 0, whatever it left.
    EXPECT_EQ(gesehen, (QList<int>{0, 1, 0, 0, 0}));
    EXPECT_EQ(zusatz, (QStringList{QString(), QStringLiteral("Zusatz"), QString(), QString(), QStringLiteral("Zusatz")}));
    const DruckePlanenSatz s = RecordFile<DruckePlanenSatz>(datei).read(0);
    EXPECT_EQ(int(s.EinzelAuftrag[2].Wert1), 1);
    EXPECT_EQ(s.EinzelAuftrag[1].Text2.text().trimmed(), QStringLiteral("Zusatz"));
    // The parameters are reset after each use.
    EXPECT_EQ(sitzungsschalter().PlannedJobParams.Wert1, 0);
    EXPECT_EQ(sitzungsschalter().PlannedJobParams.Text2, QString(70, QLatin1Char(' ')));
}

TEST_F(Befehlszeilen, CommandsOnTheLinuxListSayWhy) {
    // The list is empty: every command has its function.
    EXPECT_TRUE(nichtBaubareBefehle().isEmpty());
    EXPECT_EQ(nichtBaubarGrund(QStringLiteral("Meldungen1Click")), QString());
    zeigeNichtBaubar(QStringLiteral("Der Grund."));
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], QStringLiteral("Diese Funktion steht unter Linux nicht zur Verfügung.\n\nDer Grund."));
}

} // namespace
} // namespace wellar

namespace wellar {
namespace {

TEST_F(Befehlszeilen, F1OpensTheHelpOfTheWindowInFocusAsItsHelpButtonDoes) {
    QStringList seiten;
    setzeUrlOeffner([&](const QUrl& u) {
        seiten << QFileInfo(u.toLocalFile()).fileName();
        return true;
    });
    // F1 goes to the window's focus, whether or not the window system has activated
    // the window yet.
    const auto f1 = [](QWidget* fenster) { QTest::keyClick(fenster->focusWidget() ? fenster->focusWidget() : fenster, Qt::Key_F1); };
    test::zeigeOhneAktivierung(f.get());
    f1(f.get());
    EXPECT_EQ(seiten, QStringList{QStringLiteral("Uebersicht.htm")});
    bedienen = [&](QDialog* d) { f1(d); };
    struct Fall {
        const char* punkt;
        const char* seite;
    };
    for (const Fall& fall : {Fall{"laufweise1", "Eingabe_der_erreichten_Zeiten.htm"}, Fall{"Vereine1", "Vereinsdialog.htm"},
                             Fall{"Siegerehrung2", "Siegerehrung.htm"}}) {
        seiten.clear();
        fuehre(fall.punkt);
        EXPECT_EQ(seiten, QStringList{QString::fromLatin1(fall.seite)}) << fall.punkt;
    }
    bedienen = {};
}

} // namespace
} // namespace wellar


namespace wellar {
namespace {

// How the parts of a tab list's line miss their columns, laid out as the list draws
// them: a part starts at its own stop (the part before did not run over it) and ends
// a blank before the next one; the last part ends inside `raum`.
QStringList spaltenfehler(const TTabListBox* l, const QString& zeile, qreal raum) {
    const QList<qreal> stopps = l->tabStopsInPixeln();
    const QFontMetricsF fm(l->font());
    const qreal blank = fm.horizontalAdvance(u' ');
    const QStringList teile = zeile.split(u'\t');
    QStringList fehler;
    qreal x = 0;
    for (int i = 0; i < teile.size(); ++i) {
        if (i > 0) {
            const qreal eigener = stopps.value(i - 1);
            qreal start = x;
            for (qreal s : stopps)
                if (s > x) {
                    start = s;
                    break;
                }
            if (start != eigener) fehler << QStringLiteral("\"%1\" bei %2 statt %3").arg(teile[i]).arg(start).arg(eigener);
        }
        x = (i > 0 ? stopps.value(i - 1) : 0) + fm.horizontalAdvance(teile[i]);
        const bool letzter = i == teile.size() - 1;
        if (!letzter && !teile[i].isEmpty() && x + blank > stopps.value(i))
            fehler << QStringLiteral("\"%1\" bis %2, nächste Spalte bei %3").arg(teile[i]).arg(x).arg(stopps.value(i));
        if (letzter && x > raum) fehler << QStringLiteral("\"%1\" bis %2, Platz bis %3").arg(teile[i]).arg(x).arg(raum);
    }
    return fehler;
}

// The room for text in a line edit and in a combo box, as their styles draw it.
int textbreite(const QLineEdit* e) {
    QStyleOptionFrame o;
    o.initFrom(e);
    o.rect = e->rect();
    o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e).marginsRemoved(e->textMargins());
    return r.width() - 2 * 2 - 1;  // the line edit's own margins and the cursor
}
int textbreite(const QComboBox* c) {
    QStyleOptionComboBox o;
    o.initFrom(c);
    o.editable = c->isEditable();
    o.frame = c->hasFrame();
    return c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c).width() - 2;
}

// With RUNDGANG_BILDER set, what the user sees goes into a picture in /tmp.
void bild(QWidget* w, const char* name) {
    if (qEnvironmentVariableIsSet("RUNDGANG_BILDER")) w->grab().save(QStringLiteral("/tmp/rundgang_%1.png").arg(QLatin1String(name)));
}

// A relay team with the longest name its record holds.
const QString kStaffelname = QStringLiteral("SG Nordstadt-Wankelhausen");

// The heat list with a swimmer not at the start and one disqualified, both with the
// longest names and club their records hold, and a relay.
void ergaenzeLaufliste(test::MeetBuilder& b) {
    const int club = b.addClub(QStringLiteral("SV Wasserwacht Worms"), QStringLiteral("WORMS"));
    const int lang1 = b.addSwimmer(club, QStringLiteral("Müller-Wachtendonk-Wehner"), QStringLiteral("Marie-Luise Wilhelmine"),
                                   QStringLiteral("2012"), 'W');
    const int lang2 = b.addSwimmer(club, QStringLiteral("Hohenwarth-Meyerhoffmann"), QStringLiteral("Waltraud Maximiliane"),
                                   QStringLiteral("2008"), 'W');
    const int e1 = b.addEntry(1, lang1, QStringLiteral(" 1:10,00"));
    const int e2 = b.addEntry(1, lang2, QStringLiteral(" 1:11,00"));
    b.setLane(1, 1, 5, e1);
    b.setLane(1, 1, 2, e2);
    b.setLane(1, 1, 6, 0);  // the heat whole, up to its last lane
    b.setResult(1, 1, 'N', QStringLiteral(" 0:00,00"), 0);
    b.setResult(1, 2, 'D', QStringLiteral(" 0:00,00"), 0);
    b.setResult(1, e1, 'N', QStringLiteral(" 0:00,00"), 0);
    b.setResult(1, e2, 'D', QStringLiteral(" 0:00,00"), 0);
    const int staffel = b.addEvent({.name = QStringLiteral(" 4x50 m Freistil"), .geschlecht = 'X', .staffelteilnehmer = 4});
    const int team = b.addSwimmer(1, kStaffelname, QString(), QStringLiteral("1900"), 'S');
    const int e = b.addEntry(staffel, team, QStringLiteral(" 2:10,00"));
    b.setLane(staffel, 1, 4, e);
    b.setLane(staffel, 1, 6, 0);
}

// On the laptop the heat list shows every text whole in its column, under captions
// that do not run into each other; a relay shows no year of birth, and so do the
// options of the relay's lane.
TEST_F(Rundgang, TheHeatListShowsItsTextsWholeAndRelaysWithoutYear) {
    starte(false, ergaenzeLaufliste);
    // The event order, as opening the meet in the program sets it.
    SetzeListeWkFolge(f->meet());
    bool gesehen = false;
    bedienen = [&](QDialog* d) {
        auto* u = qobject_cast<TLaufUebersicht*>(d);
        if (!u) return;
        gesehen = true;
        TTabListBox* l = u->LaufUeberblick;
        const bool geladen = QTest::qWaitFor([&] { return l->count() > 0 && l->isVisible(); }, wellar::test::kWartefristMs);
        bild(u, "laufliste");
        ASSERT_TRUE(geladen) << meldungen.join(u'|').toStdString();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // A lane chosen: its time fields show beside the list, which keeps its room.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(2)).center());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        bild(u, "laufliste");
        // The text's room in a row, as the list's style draws it, and seen without scrolling.
        const int rand = l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1;
        QStringList status;
        for (int r = 0; r < l->count(); ++r) {
            const QString z = l->item(r)->text();
            status << z.section(u'\t', -1);
            const qreal raum = std::min(l->visualItemRect(l->item(r)).width(), l->viewport()->width()) - 2 * rand;
            const QStringList fehler = spaltenfehler(l, z, raum);
            EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'|').toStdString();
        }
        EXPECT_TRUE(status.contains(QStringLiteral("nicht am Start"))) << status.join(u'|').toStdString();
        EXPECT_TRUE(status.contains(QStringLiteral(" 0:00,00 disqu."))) << status.join(u'|').toStdString();
        // The captions over the columns, in the list's font.
        auto* kopf = static_cast<TTabKopfzeile*>(u->findChild<QLabel*>(QStringLiteral("Spalten")));
        ASSERT_TRUE(kopf);
        const qreal kopfraum = kopf->width() - kopf->spaltenX(0);
        const QStringList kopffehler = spaltenfehler(l, kopf->text(), kopfraum);
        EXPECT_TRUE(kopffehler.isEmpty()) << kopffehler.join(u'|').toStdString();
        EXPECT_EQ(kopf->text().split(u'\t'), (QStringList{QString(), QStringLiteral(" Bahn"), QStringLiteral(" Familienname"),
                                                          QStringLiteral(" Vorname"), QStringLiteral(" Jg"), QStringLiteral(" Verein"),
                                                          QStringLiteral(" Endzeit")}));

        // The relay's heat: its row names the team, no year.
        QTest::keyClick(u->WKNr, Qt::Key_End);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (int r = 0; r < l->count(); ++r)
                if (l->item(r)->text().contains(kStaffelname)) return true;
            return false;
        }, wellar::test::kWartefristMs));
        int staffelzeile = -1;
        for (int r = 0; r < l->count(); ++r)
            if (l->item(r)->text().contains(kStaffelname)) staffelzeile = r;
        ASSERT_GE(staffelzeile, 0);
        EXPECT_EQ(l->item(staffelzeile)->text().section(u'\t', 4, 4), QString()) << l->item(staffelzeile)->text().toStdString();
        l->setCurrentRow(staffelzeile);
        bool optionen = false;
        test::bedieneModal<TKorrekturMeldung>(
            [&](TKorrekturMeldung* k) {
                optionen = true;
                EXPECT_EQ(k->TJg->text(), QString());
                EXPECT_EQ(k->TFName->text().trimmed(), kStaffelname);
                k->reject();
            },
            [&] { QTest::mouseClick(u->SchalterOptionen, Qt::LeftButton); });
        EXPECT_TRUE(optionen);
    };
    fuehre("laufweise1");
    EXPECT_TRUE(gesehen);
    // The dialog with the wider columns still fits the screen without scrolling.
    EXPECT_TRUE(zuGross.isEmpty()) << zuGross.join(QStringLiteral(", ")).toStdString();
    zuGross.clear();
    bedienen = {};
}

// The entry dialog shows each gender whole and a relay's longest name.
TEST_F(Rundgang, TheEntryDialogShowsGendersAndRelayNamesWhole) {
    starte(false);
    bool gesehen = false;
    bedienen = [&](QDialog* d) {
        auto* e = qobject_cast<TEingabeMeldungen*>(d);
        if (!e) return;
        gesehen = true;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QFontMetrics fm(e->Geschlecht->font());
        for (int i = 0; i < e->Geschlecht->count(); ++i)
            EXPECT_LE(fm.horizontalAdvance(e->Geschlecht->itemText(i)), textbreite(e->Geschlecht))
                << e->Geschlecht->itemText(i).toStdString();
        ASSERT_EQ(kStaffelname.size(), e->Familienname->maxLength());
        EXPECT_LE(QFontMetrics(e->Familienname->font()).horizontalAdvance(kStaffelname), textbreite(e->Familienname));
    };
    fuehre("Meldungen1");
    EXPECT_TRUE(gesehen);
    bedienen = {};
}

// The seeding dialog shows every option at once, "Meldeergebnis löschen" included.
TEST_F(Rundgang, TheSeedingDialogShowsEveryOptionWithoutScrolling) {
    starte(false);
    bool gesehen = false;
    bedienen = [&](QDialog* d) {
        auto* s = qobject_cast<TSortieren_ST*>(d);
        if (!s) return;
        gesehen = true;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        bild(s, "sortieren");
        for (const QScrollArea* a : s->findChildren<QScrollArea*>())
            EXPECT_TRUE(a->verticalScrollBar()->maximum() == 0 && a->horizontalScrollBar()->maximum() == 0) << klassenname(a).toStdString();
        for (QWidget* w : std::initializer_list<QWidget*>{s->CheckLauf2GanzFuellen, s->CheckTrenneHandicaps, s->CheckLoeschen,
                                                          s->SchalterOK}) {
            EXPECT_TRUE(test::imFenster(w)) << w->objectName().toStdString();
            EXPECT_EQ(w->visibleRegion().boundingRect().size(), w->size()) << w->objectName().toStdString();
        }
    };
    antworten = {mrJa};  // the entry list is up to date
    fuehre("Meldeergebnis1");
    EXPECT_TRUE(gesehen);
    bedienen = {};
}

// A message that the screen has room for shows whole, without a scroll bar.
TEST_F(Rundgang, TheNoteOfMissingContactDataShowsWholeWithoutScrollBar) {
    starte(false);
    meldungen.clear();
    CheckMeetContactData(f->meet(), std::nullopt);
    ASSERT_EQ(meldungen.size(), 1);
    ASSERT_TRUE(meldungen[0].contains(QStringLiteral("Bitte ergänzen Sie die Angaben")));
    ASSERT_GE(meldungen[0].count(u'\n'), 9);  // long enough for the scroll bar of old
    bool gesehen = false;
    test::bedieneModal<ui::THinweis>(
        [&](ui::THinweis* h) {
            gesehen = true;
            QScrollBar* balken = h->Textfeld->verticalScrollBar();
            bild(h, "hinweis");
            EXPECT_EQ(balken->maximum(), 0);
            EXPECT_FALSE(balken->isVisibleTo(h));
            EXPECT_TRUE(h->screen()->availableGeometry().contains(h->geometry().marginsAdded(ui::rahmenVon(h))));
            EXPECT_TRUE(test::imFenster(h->Schalter2));
            h->done(2);
        },
        [&] {
            ui::HinweisAnzeige anzeige;
            anzeige.zeige(letzteMeldung);
        });
    EXPECT_TRUE(gesehen);
}

// "Monitor starten" on the laptop, in every view size: the display (run here as Lormida
// runs it) takes a readable half of the screen beside the compact control, stays above
// the other windows while the control is used, and ends with the control's "Ende".
TEST_F(Rundgang, TheCeremonyDisplayIsReadableBesideTheControlStaysInViewAndEndsWithIt) {
    starte(false);
    std::unique_ptr<lormida::Einzelanzeige> kanal;
    std::unique_ptr<lormida::TLormida> anzeige;
    setzeProgrammstarter([&](const QString& programm, const QStringList& argumente, const QString&) {
        erfasse(QStringLiteral("Programm:") + QFileInfo(programm).fileName());
        gestartetMit = argumente;
        if (anzeige) return true;
        kanal = std::make_unique<lormida::Einzelanzeige>(QFileInfo(argumente.value(0)).absolutePath());
        EXPECT_TRUE(kanal->uebernehme());
        anzeige = std::make_unique<lormida::TLormida>(argumente.value(0));
        lormida::verbinde(*kanal, *anzeige);
        anzeige->zeigeAnfangs(ui::rahmenAusText(argumente.value(1)));
        return true;
    });
    for (const int ansicht : {640, 800, 1024, 1200, 1280, 1600}) {
        SCOPED_TRACE(ansicht);
        f->Ansicht1Click(ansicht);
        anzeige.reset();
        kanal.reset();
        bool gesehen = false;
        bedienen = [&](QDialog* d) {
            auto* s = qobject_cast<TSiegerehrung_Regie*>(d);
            if (!s) return;
            gesehen = true;
            // The walk has chosen a ceremony and started the display.
            ASSERT_TRUE(anzeige);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(anzeige.get(), wellar::test::kWartefristMs));
            bild(s, "regie");
            const QRect bereich = s->screen()->availableGeometry();
            // Both windows have their frames once the window system has placed them.
            const auto rahmen = [](const QWidget* w) { return w->geometry().marginsAdded(ui::rahmenVon(w)); };
            const auto nebeneinander = [&] {
                return bereich.contains(rahmen(s)) && bereich.contains(rahmen(anzeige.get())) &&
                       !rahmen(s).intersects(rahmen(anzeige.get()));
            };
            EXPECT_TRUE(QTest::qWaitFor(nebeneinander, wellar::test::kWartefristMs)) << "Steuerung " << rahmen(s).width() << "x" << rahmen(s).height()
                                                       << ", Anzeige " << rahmen(anzeige.get()).x() << "," << rahmen(anzeige.get()).y();
            // Names, times and places readable: a 16:9 frame at least half the screen wide.
            const QRect a = rahmen(anzeige.get());
            EXPECT_GE(a.width(), bereich.width() / 2);
            // (16:9 up to the title bar a window manager may add to the frame it was given.)
            EXPECT_GE(a.height(), a.width() * 9 / 16 - 60) << gestartetMit.join(u' ').toStdString() << " " << anzeige->width() << "x"
                                                        << anzeige->height() << " " << ui::rahmenVon(anzeige.get()).top();
            // The control keeps every button in view.
            for (QAbstractButton* k : s->findChildren<QAbstractButton*>())
                if (k->isVisibleTo(s) && !test::imRollbereich(k)) {
                    EXPECT_TRUE(test::imFenster(k)) << k->text().toStdString();
                }
            // The compact preview is laid out at its own size.
            EXPECT_EQ(vorschaufehler(s), QString());
            // A click in the control: the display stays where it is, above the other windows
            // (a top-level of its own, not tied to the main window).
            const QRect vorher = anzeige->geometry();
            QTest::mouseClick(s->aktualisieren, Qt::LeftButton);
            QCoreApplication::processEvents();
            EXPECT_TRUE(anzeige->isVisible());
            EXPECT_FALSE(anzeige->isMinimized());
            EXPECT_EQ(anzeige->geometry(), vorher);
            EXPECT_TRUE(anzeige->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            EXPECT_TRUE(anzeige->isWindow() && !anzeige->parentWidget());
            EXPECT_EQ(anzeige->windowHandle()->transientParent(), nullptr);
            // "Ende" ends both.
            QTest::mouseClick(s->findChild<QPushButton*>(QStringLiteral("SchalterEnde")), Qt::LeftButton);
        };
        fuehre("Siegerehrung2");
        EXPECT_TRUE(gesehen);
        ASSERT_TRUE(anzeige);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !anzeige->isVisible(); }, wellar::test::kWartefristMs));
        EXPECT_TRUE(zuGross.isEmpty()) << zuGross.join(QStringLiteral(", ")).toStdString();
        zuGross.clear();
    }
    bedienen = {};
}

} // namespace
} // namespace wellar
