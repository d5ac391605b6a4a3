// The menus of the main window and the dispatch of its commands: every menu item,
// dashboard button and popup item runs its command handler through the registry;
// handlers of commands whose dialogs do not exist yet are not registered, and their
// items stay disabled.
#include "hauptfenster.h"
#include "dateiaenderungen.h"
#include "kontrollbefehle.h"

#include "aboutbox.h"
#include "print/druckername.h"
#include "opening/meldepruefungen.h"
#include "pruefungsbefehle.h"
#include "opening/pruefzustand.h"
#include "meldungsbefehle.h"
#include "dialoghelfer.h"
#include "events/druckbegrenzung.h"
#include "events/einrichten.h"
#include "events/tdruckbegrenzung.h"
#include "events/twertungsauswahl.h"
#include "events/twettkampfeinrichten.h"
#include "events/twkauswahldialog.h"
#include "events/umnummerierung.h"
#include "events/wettkampf.h"
#include "events/wkauswahl.h"
#include "druckplanbefehle.h"
#include "exportbefehle.h"
#include "hinweis.h"
#include "importbefehle.h"
#include "meet/auswahlveranstaltung.h"
#include "meet/neueveranstaltung.h"
#include "personenbefehle.h"
#include "teilnehmerlistenbefehle.h"
#include "sondertextbefehle.h"
#include "ausdruckbefehle.h"
#include "meldungslistenbefehle.h"
#include "kampfgerichtbefehle.h"
#include "protokollbefehle.h"
#include "ranglistenbefehle.h"
#include "urkundenbefehle.h"
#include "siegerehrungsbefehle.h"
#include "sprecherbefehle.h"
#include "punktebefehle.h"
#include "setzbefehle.h"
#include "startlistenbefehle.h"
#include "teambefehle.h"
#include "sortierbefehle.h"
#include "laufbefehle.h"
#include "veranstaltungsimportbefehle.h"
#include "laufwerkzeugbefehle.h"
#include "meldeprogrammbefehle.h"
#include "archivbefehle.h"
#include "meldungswerkzeugbefehle.h"
#include "meet/upgradehinweisdruck.h"
#include "onlinebefehle.h"
#include "medaillenbefehle.h"
#include "print/tveranstaltungsabschnitte.h"
#include "print/tabortdlg.h"
#include "print/tpapierhinweis.h"
#include "vereinsbefehle.h"
#include "verwaltungsbefehle.h"
#include "werkzeugbefehle.h"
#include "werkzeugordner.h"
#include "linuxliste.h"
#include "zeitenbefehle.h"
#include "zeitmessungbefehle.h"
#include "zeitwerkzeugbefehle.h"
#include "scaling.h"
#include "speedbuttons.h"
#include "sperren.h"
#include "opening/oeffnungspruefungen.h"
#include "opening/sanduhr.h"
#include "events/wkfolge.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>

#include <memory>
#include <QPrinter>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <stdexcept>

namespace wellar {

namespace {

void hinweis(const QString& text) { ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false); }
void fehler(const QString& text) { ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false); }

// The three second-menu items that reach their twin's handler with themselves.
bool gehtSelbstZumZwilling(const QString& name) {
    return name == QLatin1String("M2_Meldeergebnis_Freiwasser1") || name == QLatin1String("M2_Meldeergebnis_Freiwasser2") ||
           name == QLatin1String("M2_ExportMeldeergebnis_Freiwasser1");
}

// Enables the main window again on every way out.
class FensterAus {
public:
    explicit FensterAus(TForm1& f) : f_(f) { f_.fensterAktiv(false); }
    ~FensterAus() { f_.fensterAktiv(true); }
    FensterAus(const FensterAus&) = delete;
    FensterAus& operator=(const FensterAus&) = delete;

private:
    TForm1& f_;
};

} // namespace

// ---------------------------------------------------------------- building

void TForm1::baueMenue() {
    // Both menus live in one header widget; the menu choice shows one of them.
    auto* kopf = new QWidget(this);
    kopf->setObjectName(QStringLiteral("Hauptmenues"));
    auto* lay = new QVBoxLayout(kopf);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    menue1_ = std::make_unique<Menuebaum>(hauptmenue1Punkte(), QStringLiteral("MainMenu1"), kopf, this);
    menue2_ = std::make_unique<Menuebaum>(hauptmenue2Punkte(), QStringLiteral("MainMenu2"), kopf, this);
    lay->addWidget(menue1_->leiste());
    lay->addWidget(menue2_->leiste());
    setMenuWidget(kopf);
    menue2_->leiste()->hide();

    // The named top items of the classic menu wait for the menu state.
    for (QAction* a : menue1_->oberpunkte())
        if (!a->objectName().isEmpty()) a->setVisible(false);
    Ansicht1 = menue1_->untermenue(QStringLiteral("Ansicht1"));

    for (const Menuebaum* baum : {menue1_.get(), menue2_.get()})
        for (QAction* a : baum->alle())
            if (!a->menu() && !a->isSeparator())
                connect(a, &QAction::triggered, this, [this, a] { menuePunktAusgeloest(a); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* konfigurieren = PopupMenu1->addAction(QStringLiteral("Dashboard konfigurieren"));
    konfigurieren->setObjectName(QStringLiteral("Schalterkonfigurieren1"));
    konfigurieren->setProperty(kBefehlEigenschaft, QStringLiteral("SpeedSchalter1Click"));
    connect(konfigurieren, &QAction::triggered, this, [this, konfigurieren] { befehl(QStringLiteral("SpeedSchalter1Click"), konfigurieren); });
    PopupLeerMenu = new QMenu(this);
    PopupLeerMenu->setObjectName(QStringLiteral("PopupLeerMenu"));
}

QMenuBar* TForm1::aktuellesMenue() const { return menue2_->leiste()->isHidden() ? menue1_->leiste() : menue2_->leiste(); }

QAction* TForm1::menuItem(const QString& name) const {
    if (QAction* a = menue1_->punkt(name)) return a;
    return menue2_->punkt(name);
}

QAction* TForm1::punkt(const char* name) const {
    QAction* a = menuItem(QString::fromUtf8(name));
    // A name missing from the tables is a fault of this program, not of the data.
    if (!a) throw std::logic_error(std::string("Menüpunkt fehlt: ") + name);
    return a;
}

// ---------------------------------------------------------------- dispatch

void TForm1::registriereBefehl(const QString& handler, Befehl b, std::function<bool()> verfuegbar) {
    befehle_.insert(handler, Eintrag{std::move(b), std::move(verfuegbar)});
}

bool TForm1::befehlVerfuegbar(const QString& handler) const {
    const auto it = befehle_.constFind(handler);
    if (it == befehle_.constEnd() || !it->befehl) return false;
    return !it->verfuegbar || it->verfuegbar();
}

void TForm1::befehl(const QString& handler, QObject* sender) {
    if (!befehlVerfuegbar(handler)) return;
    const Befehl b = befehle_.value(handler).befehl;  // a copy: the command may register others
    if (!mitFehlermeldung([&] { b(sender); })) ++befehlsfehler_;
}

void TForm1::menuePunktAusgeloest(QAction* a) {
    // The handlers own the check marks; undo the toggle of the click itself.
    if (a->isCheckable()) a->setChecked(!a->isChecked());
    const QString name = a->objectName();
    if (!name.startsWith(QLatin1String("M2_"))) {
        befehl(befehlVon(a), a);
        return;
    }
    // The standard menu forwards to the twin's handler with the twin as sender.
    if (name == QLatin1String("M2_bearbeiten1")) {
        befehl(QStringLiteral("Veranstaltung1Click"), a);
        return;
    }
    if (name == QLatin1String("M2_MeldungenTauschenF1")) {
        befehl(QStringLiteral("MeldungenTauschenF1Click"), punkt("Meldungentauschen1"));
        return;
    }
    QAction* zwilling = menue1_->punkt(zwillingsname(name));
    if (!zwilling) return;
    befehl(befehlVon(zwilling), gehtSelbstZumZwilling(name) ? static_cast<QObject*>(a) : zwilling);
}

QObject* TForm1::senderFuer(const QString& name) { return menuItem(name); }

void TForm1::speedButtonGeklickt(int nr) {
    QToolButton* b = SpeedMenu(nr);
    const QString handler = buttonBefehl_.value(nr - 1);
    const QString senderName = buttonSender_.value(nr - 1);
    QObject* sender = senderName.isEmpty() ? static_cast<QObject*>(b) : senderFuer(senderName);
    if (!senderName.isEmpty()) {
        // A button that names a menu item runs with the window disabled.
        FensterAus aus(*this);
        befehl(handler, sender);
    } else {
        befehl(handler, sender);
    }
    // The toggle buttons show their switch, whatever the command did.
    if (nr == 21) b->setChecked(druckauftraegeSammeln());
    if (nr == 27) b->setChecked(anonymModus());
    if (nr == 38) b->setChecked(!LabelSonderwertung->isHidden());
}

void TForm1::fensterAktiv(bool an) {
    // Only the window's own controls: dialogs that belong to it stay usable.
    if (menuWidget()) menuWidget()->setEnabled(an);
    if (centralWidget()) centralWidget()->setEnabled(an);
}

Befehlsausgang TForm1::fuehreAus(const Befehlsart& art, const std::function<void()>& dialoge,
                                 const std::function<void()>& danach) {
    Befehlsumgebung u;
    u.meet = &meet_;
    u.fensterAktiv = [this](bool an) { fensterAktiv(an); };
    u.datenpruefung = [this](bool startnummern) { Datenpruefung(startnummern); };
    const Befehlsausgang ausgang = fuehreBefehlAus(u, art, dialoge, danach);
    if (ausgang == Befehlsausgang::Fehler) ++befehlsfehler_;
    return ausgang;
}

// ---------------------------------------------------------------- own commands

void TForm1::registriereEigeneBefehle() {
    // The checks of the opening have no widget: they read the window's switches through
    // pruefzustand() and show the window's wait pointer.
    befehlshaken_.pruefung = PruefungenDerOeffnung([this] { return pruefzustand(); });
    setzeSanduhrdienst({[] { QApplication::setOverrideCursor(Qt::WaitCursor); }, [] { QApplication::restoreOverrideCursor(); }});
    registriereEinstellungsbefehle();
    registriereRanglistenBefehle(*this);
    registriereMeldungsBefehle(*this);
    registriereImportBefehle(*this);
    registriereBefehl(QStringLiteral("Veranstaltung1Click"), [this](QObject* s) { Veranstaltung1Click(s); });
    registriereBefehl(QStringLiteral("Beenden1Click"), [this](QObject*) { Beenden1Click(); });
    registriereBefehl(QStringLiteral("Ansicht1Click"), [this](QObject* s) { Ansicht1Click(s); });
    registriereBefehl(QStringLiteral("aktuell1Click"), [this](QObject* s) { aktuell1Click(s); });
    for (int n = 1; n <= 4; ++n)
        registriereBefehl(QStringLiteral("automPrfung%1Click").arg(n), [this, n](QObject*) { automPrfungClick(n); });
    registriereBefehl(QStringLiteral("Druckauftrgesammeln1Click"), [this](QObject*) { Druckauftrgesammeln1Click(); });
    registriereBefehl(QStringLiteral("automftpStart1Click"), [this](QObject*) { automftpStart1Click(); });
    registriereBefehl(QStringLiteral("SpeedMenu27Click"), [this](QObject*) { SpeedMenu27Click(); });
    registriereBefehl(QStringLiteral("SpeedSchalter1Click"), [this](QObject*) { OpenDashboardSetup(); },
                      [this] { return bool(befehlshaken_.dashboardDialog); });
    registriereBefehl(QStringLiteral("DruckerAuswahl1Click"), [this](QObject*) { DruckerAuswahl1Click(); });
    registriereBefehl(QStringLiteral("PDFDruckertreiber1Click"), [this](QObject*) { PDFDruckertreiber1Click(); });
    registriereBefehl(QStringLiteral("ftpDaten1Click"), [this](QObject*) { ftpDaten1Click(); },
                      [this] { return bool(befehlshaken_.ftpUpload); });
    registriereBefehl(QStringLiteral("Index1Click"), [](QObject*) { ShowHelpPage(QStringLiteral("Uebersicht")); });
    registriereBefehl(QStringLiteral("Schnelleinstieg1Click"), [](QObject*) { ShowHelpPage(QStringLiteral("Schnelleinstieg")); });
    registriereBefehl(QStringLiteral("Handbuch1Click"), [this](QObject*) { Handbuch1Click(); });
    registriereBefehl(QStringLiteral("Info1Click"), [this](QObject*) {
        fuehreAus(Befehlsart{}, [this] {
            TAboutBox box(this);
            box.Scalieren();
            box.exec();
        });
    });
    registriereBefehl(QStringLiteral("ExportVerzeichnis1Click"), [this](QObject* s) { ExportVerzeichnis1Click(s); });
    registriereBefehl(QStringLiteral("ImportVerzeichnis1Click"), [this](QObject* s) { ExportVerzeichnis1Click(s); });
    registriereBefehl(QStringLiteral("DokumentenVerzeichnis1Click"), [this](QObject* s) { DokumentenVerzeichnis1Click(s); });
    registriereBefehl(QStringLiteral("Wettkampf1Click"), [this](QObject*) { Wettkampf1Click(); });
    registriereBefehl(QStringLiteral("Wettkaempfeloeschen1Click"), [this](QObject*) {
        FensterAus aus(*this);
        // Deleted events change the event order and what the menus offer.
        if (OpenEventDeletion(meet_, this)) {
            SetzeListeWkFolge();
            EinstellungMenue();
        }
    });
    registriereBefehl(QStringLiteral("Wertungskonserven1Click"), [this](QObject*) {
        Befehlsart art;
        art.sperre = Sperrmodus::Exklusiv;
        fuehreAus(art, [this] {
            {
                TWertungsauswahl dialog(meet_, this);
                dialog.Scalieren();
                dialog.Auswahl = 'A';  // template upkeep: no choice, "Ende"
                dialog.exec();
            }
            if (befehlshaken_.pruefung.pruefeVereinsUndSchwimmerIDs) befehlshaken_.pruefung.pruefeVereinsUndSchwimmerIDs(meet_);
        });
    });
    // The category overviews take the meet lock themselves.
    const std::pair<const char*, UebersichtModus> uebersichten[] = {
        {"Druckbegrenzung1Click", UebersichtModus::Druckbegrenzung},
        {"Siegertitelbersicht1Click", UebersichtModus::SiegertitelUebersicht},
        {"ENMBetraege1Click", UebersichtModus::ENMBetraege},
        {"Wertungsextrasbersicht1Click", UebersichtModus::WertungsExtrasUebersicht},
        {"Pflichtteilnehmer1Click", UebersichtModus::PflichtteilnehmerUebersicht},
    };
    for (const auto& [handler, modus] : uebersichten)
        registriereBefehl(QString::fromUtf8(handler), [this, m = modus](QObject*) { OpenKategorieUebersicht(meet_, this, m); });
    registriereBefehl(
        QStringLiteral("ExportAnfragePflichtzeitnachweis1Click"),
        [this](QObject*) { ExportAnfragePflichtzeitnachweis(meet_, this); }, [] { return bool(enmAnfrageExport()); });
    // The message button starts the message program, or its settings while that is off.
    registriereBefehl(
        QStringLiteral("SpeedMenu20Click"),
        [this](QObject*) {
            if (punkt("NewsVersand1")->isEnabled()) befehl(QStringLiteral("NewsVersand1Click"), punkt("NewsVersand1"));
            else befehl(QStringLiteral("NewsEinstellungen1Click"), punkt("NewsEinstellungen1"));
        },
        [this] {
            return befehlVerfuegbar(QStringLiteral("NewsVersand1Click")) ||
                   befehlVerfuegbar(QStringLiteral("NewsEinstellungen1Click"));
        });

    registrierePersonenBefehle(*this);
    registriereVereinsBefehle(*this);
    registriereVerwaltungsBefehle(*this);
    registrierePunkteBefehle(*this);
    registriereSetzBefehle(*this);
    registriereTeamBefehle(*this);
    registriereProtokollBefehle(*this);
    registriereTeilnehmerlistenBefehle(*this);
    registriereSondertextBefehle(*this);
    registriereAusdruckBefehle(*this);
    registriereMeldungslistenBefehle(*this);
    registriereZeitenBefehle(*this);
    registriereZeitmessungBefehle(*this);
    registriereZeitwerkzeugBefehle(*this);
    registriereStartlistenBefehle(*this);
    registriereSortierBefehle(*this);
    registriereLaufBefehle(*this);
    registriereMeldungswerkzeugBefehle(*this);
    registriereVeranstaltungsimportBefehle(*this);
    registriereLaufwerkzeugBefehle(*this);
    registriereExportBefehle(*this);
    registriereUrkundenBefehle(*this);
    registriereMeldeprogrammBefehle(*this);
    registrierePruefungsBefehle(*this);
    registriereOnlineBefehle(*this);
    registriereWerkzeugBefehle(*this);
    registriereKampfgerichtBefehle(*this);
    registriereDruckplanBefehle(*this);
    registriereMedaillenBefehle(*this);
    registriereArchivBefehle(*this);
    registriereSiegerehrungsBefehle(*this);
    registriereSprecherBefehle(*this);
    registriereWerkzeugordnerBefehle(*this);

    // A printout always has somewhere to go: without a CUPS printer the current
    // printer writes PDF files, so print and export commands stay reachable.
    // Inserted, deleted or moved events change the event order of the open meet.
    setzeWkFolgeAktualisierung([](Meet& m) { wellar::SetzeListeWkFolge(m); });

    // The print job frame: collected jobs, the progress dialog, PDF names, paper prompts.
    druck_ = std::make_unique<Druckauftraege>(meet_);
    pdfFrage_ = std::make_unique<PdfDateiDialog>(this);
    papierhinweis_ = std::make_unique<PapierhinweisDialog>(this);
    druck_->pdfFrage = pdfFrage_.get();
    druck_->papierhinweis = papierhinweis_.get();
    druck_->fortschritt = [this]() -> Druckfortschritt* { return abortDlg_; };
    druck_->sammeln = [this] { return druckauftraegeSammeln(); };
    druck_->sammelnBeendet = [this] {
        punkt("Druckauftrgesammeln1")->setChecked(false);
        punkt("M2_Druckauftrgesammeln1")->setChecked(false);
        SpeedMenu(21)->setChecked(false);
        LabelSammeln->setVisible(false);
        UpdateMenuState();
    };
    druck_->kit().KorrekturModus = [this] { return Korrekturmodus; };
    befehlshaken_.gesammelterDruckauftrag = [this] { return druck_->gesammelterDruckauftrag(); };
    befehlshaken_.gesammeltenDruckauftragBeenden = [this] { druck_->gesammeltenDruckauftragBeenden(); };
    registriereBefehl(QStringLiteral("Abschnitt1Click"), [this](QObject*) {
        Befehlsart art;
        art.sperre = Sperrmodus::Exklusiv;
        fuehreAus(art, [this] { OpenMeetSections(meet_, this); });
    });
    TWettkampfEinrichten::setzeAbschnittsDialog([](Meet& m, QWidget* eltern) { OpenMeetSections(m, eltern); });

    befehlshaken_.druckerVorhanden = [] { return druckerInstalliert() || aktuellerDrucker().outputFormat() == QPrinter::PdfFormat; };
    befehlshaken_.druckerAuswahl = [](QWidget* eltern) {
        QPrintDialog dlg(&aktuellerDrucker(), eltern);
        return dlg.exec() == QDialog::Accepted;
    };
    // A refused set-up ends the repetition of the relay year check.
    befehlshaken_.pruefung.wettkampfEinrichten = [this](Meet& m) { return OpenEventSetup(m, this); };
    befehlshaken_.pruefung.updateSpecialScoringIndicator = [this](Meet& m) { UpdateSpecialScoringIndicator(m); };
    registriereKontrollBefehle(*this);
    // Last: a command on the Linux list says why, whatever registered it before.
    registriereNichtBaubareBefehle(*this);
}

Pruefzustand TForm1::pruefzustand() {
    Pruefzustand z;
    for (int n = 1; n <= 4; ++n) z.automPruefung[size_t(n)] = automPruefung(n);
    z.druckauftraegeSammeln = druckauftraegeSammeln();
    z.eingabeSichtbar = menuItem(QStringLiteral("Eingabe1"))->isVisible();
    const QAction* form = menuItem(QStringLiteral("DSVForm1041"));
    z.dsvFormularAktiv = form->isVisible() && form->isEnabled();
    z.druckername = druckernameOderPdf();
    z.exportOrdner = sitzungsschalter().exportOrdner;
    z.auftraege = &druckauftraege();
    z.setzeAutomPruefung = [this](int n, bool an) {
        QAction* a = menuItem(QStringLiteral("automPrfung%1").arg(n));
        a->setChecked(an);
        UpdateAutoCheckWarnings();
    };
    z.versendenFreigeben = [this](bool an) {
        for (const char* name : {"Meldungenversenden1", "ExportErgebnisse1"}) punkt(name)->setEnabled(an);
    };
    return z;
}

void TForm1::UpdateSpecialScoringIndicator(Meet& m) {
    const bool an = SonderwertungInKraft(m);
    for (const char* name : {"Sonderwertung1", "M2_Sonderwertung1"}) {
        punkt(name)->setCheckable(true);
        punkt(name)->setChecked(an);
    }
    LabelSonderwertung->setVisible(an);
}

void TForm1::Veranstaltung1Click(QObject* sender) {
    Befehlsart art;
    art.fensterAus = true;
    fuehreAus(art, [this, sender] {
        EnsureStandardDashboardProfile(ctx_);
        const bool bearbeiten = sender && sender == menuItem(QStringLiteral("M2_bearbeiten1"));
        if (!bearbeiten && befehlshaken_.tippDesTages) befehlshaken_.tippDesTages();

        OeffnenHooks h;
        h.zeigeAuswahl = [this](Meet& m, bool nurBearbeiten) {
            // The upgrades of old meet folders print their notes through the print frame.
            auto hinweise = std::make_shared<meet::UpgradeHinweisDruck>(*druck_);
            hinweise->druckerEinrichten = [this] {
                if (befehlshaken_.druckerAuswahl) befehlshaken_.druckerAuswahl(this);
            };
            return zeigeVeranstaltungsauswahl(m, this, nurBearbeiten, [this, hinweise](TAuswahlVeranstaltung& liste) {
                liste.upgradeHinweise = hinweise.get();
                ordnerBefehleAnhaengen(liste);
                if (befehlshaken_.auswahlVorbereiten) befehlshaken_.auswahlVorbereiten(liste);
            });
        };
        h.datensicherungErstellen = [this](Meet&) {
            // "Ja" to the backup question: say so while the backup is not built yet.
            if (befehlVerfuegbar(QStringLiteral("DatensicherungErstellen1Click")))
                befehl(QStringLiteral("DatensicherungErstellen1Click"), punkt("DatensicherungErstellen1"));
            else
                zeigeHinweis(kNochNichtVerfuegbar);
        };
        h.updateAutoCheckWarnings = [this] {
            if (fensterwerte.automatischePruefungenEin) {
                for (int n = 1; n <= 3; ++n) menuItem(QStringLiteral("automPrfung%1").arg(n))->setChecked(true);
                fensterwerte.automatischePruefungenEin = false;
            }
            UpdateAutoCheckWarnings();
        };
        h.einstellungMenue = [this](Meet&) { EinstellungMenue(); };
        h.zeigeDatenpruefung = [this](bool an) {
            LabelDatenpruefung->setVisible(an);
            if (an) LabelDatenpruefung->raise();
        };
        h.verarbeiteNachrichten = [] { QCoreApplication::processEvents(); };
        h.pruefung = befehlshaken_.pruefung;

        // What the opening got so far reaches the window also when it fails later.
        struct Uebernahme {
            TForm1& f;
            ~Uebernahme() {
                if (!f.fensterwerte.caption.isEmpty()) f.setWindowTitle(f.fensterwerte.caption);
                QAction* ftp = f.menuItem(QStringLiteral("automftpStart1"));
                ftp->setChecked(f.fensterwerte.automFtpStart);
                setzeTag(ftp, f.fensterwerte.automFtpStartTag);
                f.menuItem(QStringLiteral("M2_automftpStart1"))->setChecked(ftp->isChecked());
            }
        } uebernahme{*this};
        const QString vorher = meet_.folder();
        OpenMeet(meet_, fensterwerte, h, bearbeiten);
        if (meet_.folder() != vorher && haken_.protokollWerteZuruecksetzen) haken_.protokollWerteZuruecksetzen();
        if (befehlshaken_.pruneTempBackups) befehlshaken_.pruneTempBackups(meet_);
    });
}

void TForm1::ordnerBefehleAnhaengen(TAuswahlVeranstaltung& liste) {
    // "neu": the meet data dialog creates the meet; the list then shows and selects it.
    liste.SchalterNeuHandler = [this](TAuswahlVeranstaltung& l) {
        meet::TNeueVeranstaltung dialog(ctx_, &l);
        dialog.Scalieren();
        meet::DialogAnlegenUmgebung umgebung(dialog);
        setzeDmsEinrichtung(umgebung, ctx_, &l);
        umgebung.markiere = [this, &l](const QString& ordner) {
            l.ReorganisiereListe(l.SortiertNach);
            l.MarkiereVeranstaltung(ordner.isEmpty() ? QString() : ctx_.veranFolder() + ordner + QLatin1Char('/'));
        };
        meet::SchalterNeuClick(ctx_, umgebung);
    };
    haengeVerwaltungsbefehleAn(*this, liste);
}

void TForm1::aktuell1Click(QObject* sender) {
    const bool standard = sender == punkt("aktuell1");
    if (!standard && sender != punkt("classic1")) return;
    menue1_->leiste()->setVisible(!standard);
    menue2_->leiste()->setVisible(standard);
    for (const char* n : {"aktuell1", "M2_aktuell1"}) punkt(n)->setChecked(standard);
    for (const char* n : {"classic1", "M2_classic1"}) punkt(n)->setChecked(!standard);
    // Notes that lead the user somewhere name the way in the menu that is shown.
    sitzungsschalter().klassischesMenue = !standard;
}

bool TForm1::automPruefung(int n) const {
    const QAction* a = menuItem(QStringLiteral("automPrfung%1").arg(n));
    return a && a->isChecked();
}

void TForm1::setzeAutomPruefung(int n, bool an) {
    QAction* a = menuItem(QStringLiteral("automPrfung%1").arg(n));
    if (!a) return;
    a->setChecked(an);
    UpdateAutoCheckWarnings();
}

void TForm1::automPrfungClick(int n) {
    QAction* a = menuItem(QStringLiteral("automPrfung%1").arg(n));
    a->setChecked(!a->isChecked());
    menuItem(QStringLiteral("M2_automPrfung%1").arg(n))->setChecked(a->isChecked());
    UpdateAutoCheckWarnings();
    if (!meet_.isOpen()) return;
    // The check runs at once; it finds its switch off and reports nothing then.
    const DatenpruefungHooks& p = befehlshaken_.pruefung;
    const auto rufe = [this](const std::function<void(Meet&)>& f) {
        if (f) f(meet_);
    };
    switch (n) {
    case 1: rufe(p.pruefeVereinsUndSchwimmerIDs); break;
    case 2:
        rufe(p.pruefeStartanzahl);
        rufe(p.checkRelayEntryKinds);
        break;
    case 3: rufe(p.checkDuplicateRelaySwimmers); break;
    case 4: rufe(p.checkRelayTeamNames); break;
    }
}

bool TForm1::druckauftraegeSammeln() const {
    const QAction* a = menuItem(QStringLiteral("Druckauftrgesammeln1"));
    return a && a->isChecked();
}

void TForm1::Druckauftrgesammeln1Click() {
    FensterAus aus(*this);
    QAction* sammeln = punkt("Druckauftrgesammeln1");
    if (!sammeln->isChecked() && !(befehlshaken_.druckerAuswahl && befehlshaken_.druckerAuswahl(this))) return;
    sammeln->setChecked(!sammeln->isChecked());
    punkt("M2_Druckauftrgesammeln1")->setChecked(sammeln->isChecked());
    if (sammeln->isChecked()) {
        hinweis(QStringLiteral("Ab sofort werden alle Druckaufträge\nzu einem Auftrag zusammengefasst\nund erst bei Deaktivierung ausgedruckt."));
    } else if (befehlshaken_.gesammelterDruckauftrag && befehlshaken_.gesammelterDruckauftrag()) {
        hinweis(QStringLiteral("Der gesammelte Druckauftrag wird jetzt gedruckt."));
        if (befehlshaken_.gesammeltenDruckauftragBeenden) befehlshaken_.gesammeltenDruckauftragBeenden();
    } else {
        hinweis(QStringLiteral("Es wurden keine Druckaufträge gesammelt."));
    }
    UpdateMenuState();
    LabelSammeln->setVisible(!SpeedMenu(21)->isHidden() && sammeln->isChecked());
    SpeedMenu(21)->setChecked(sammeln->isChecked());
}

void TForm1::automftpStart1Click() {
    QAction* a = punkt("automftpStart1");
    if (tagVon(a) == 0) {
        fehler(QStringLiteral("Es liegen keine ftp-Daten vor !"));
        return;
    }
    a->setChecked(!a->isChecked());
    punkt("M2_automftpStart1")->setChecked(a->isChecked());
}

bool TForm1::anonymModus() const { return LabelAnonym && !LabelAnonym->isHidden(); }

void TForm1::SpeedMenu27Click() {
    FensterAus aus(*this);
    LabelAnonym->setVisible(!anonymModus());
    sitzungsschalter().anonymModus = anonymModus();
}

void TForm1::OpenDashboardSetup() {
    Befehlsart art;
    art.sperre = Sperrmodus::Registriert;
    fuehreAus(art, [this] {
        std::exception_ptr e;
        try {
            if (befehlshaken_.dashboardDialog) befehlshaken_.dashboardDialog(this);
        } catch (...) {
            e = std::current_exception();
        }
        // The dashboard follows the edited profiles also after an error.
        UpdateMenuState();
        if (e) std::rethrow_exception(e);
    });
}

void TForm1::DruckerAuswahl1Click() {
    // Without a meet no lock file is touched.
    Befehlsart art;
    art.sperre = meet_.isOpen() ? Sperrmodus::Registriert : Sperrmodus::Frei;
    fuehreAus(art, [this] {
        if (befehlshaken_.druckerAuswahl) befehlshaken_.druckerAuswahl(this);
    });
}

void TForm1::PDFDruckertreiber1Click() {
    hinweis(QStringLiteral("Bitte installieren Sie einen pdf-Druckertreber\nwie z.B. pdf-Creator, FinePrint oder pdf24.\n\n"
                           "\"Microsoft Print-to-pdf\" eignet sich   n i c h t,\nda die vorgegebenen Dateinamen nicht übernommen werden."));
}

void TForm1::ftpDaten1Click() { StartFtpUpload(fensterwerte.ftpdaten, true, false, 0); }

void TForm1::StartFtpUpload(const QStringList& dateien, bool nurDaten, bool okMeldungPflicht, int verlauf,
                            std::function<void(int, int)> verlaufAnzeige) {
    if (!befehlshaken_.ftpUpload) return;
    // Nothing written, nothing to upload.
    if (!nurDaten && dateien.isEmpty()) return;
    FtpUebergabe u;
    u.dateien = dateien;
    u.nurDaten = nurDaten;
    u.okMeldungPflicht = okMeldungPflicht;
    u.verlauf = verlauf;
    u.hintergrund = punkt("automftpStart1")->isChecked();
    u.verlaufAnzeige = std::move(verlaufAnzeige);
    befehlshaken_.ftpUpload(u);
}

void TForm1::Handbuch1Click() {
    const QString seite = resolvePath(joinPath(ctx_.programFolder, QStringLiteral("Handbuch/Text-00.html")));
    if (!QFileInfo(seite).isFile() || !oeffneUrl(QUrl::fromLocalFile(seite)))
        fehler(QStringLiteral("Das Handbuch konnte nicht geöffnet werden !"));
}

namespace {

void zeigeOrdner(const QString& ordner) {
    // The whole folder is shown; cutting it to a fixed length would open another one.
    if (!QFileInfo(ordner).isDir() || !oeffneUrl(QUrl::fromLocalFile(ordner)))
        fehler(QStringLiteral("Der Explorer konnte nicht gestartet werden !"));
}

} // namespace

void TForm1::ExportVerzeichnis1Click(QObject* sender) {
    if (!meet_.isOpen()) return;
    FensterAus aus(*this);
    const bool import = sender == punkt("ImportVerzeichnis1") || sender == SpeedMenu(18);
    const VeranstaltungOptSatz opt = meet_.optionenSatz();
    const QString alternativ = (import ? opt.alternImportPfad : opt.alternExportPfad).trimmed();
    zeigeOrdner(!alternativ.isEmpty() ? alternativ
                                      : resolvePath(meet_.path(import ? QStringLiteral("Import") : QStringLiteral("Export"))));
}

void TForm1::DokumentenVerzeichnis1Click(QObject* sender) {
    if (sender == punkt("FormularVerzeichnis1"))
        zeigeOrdner(resolvePath(joinPath(ctx_.programFolder, QStringLiteral("Tools/Formulare"))));
    else if (meet_.isOpen())
        zeigeOrdner(resolvePath(meet_.path(QStringLiteral("Dokumente"))));
}

void TForm1::Wettkampf1Click() {
    FensterAus aus(*this);
    // The two checks that write the meet's files run while the set-up still holds
    // the meet lock; a refused lock skips them.
    // The winner titles named before the set-up: only those it frees are emptied after it.
    std::vector<bool> siegertitel;
    mitFehlermeldung([&] {
        OpenEventSetup(
            meet_, this,
            [&](const Schreibrecht& recht) {
                mitFehlermeldung([&] { TesteZwischenzeitenDatei(meet_, recht); });
                mitFehlermeldung([&] { ClearUnusedWinnerTitles(meet_, siegertitel); });
            },
            [&] { mitFehlermeldung([&] { siegertitel = benutzteSiegertitel(meet_); }); });
    });
    // New events and changed event numbers belong into the event order.
    mitFehlermeldung([this] { SetzeListeWkFolge(); });
    // The checks after the set-up, each reported on its own.
    const DatenpruefungHooks& p = befehlshaken_.pruefung;
    mitFehlermeldung([this] { EinstellungMenue(); });
    if (p.pruefeVereinsUndSchwimmerIDs) mitFehlermeldung([&] { p.pruefeVereinsUndSchwimmerIDs(meet_); });
    mitFehlermeldung([&] { CheckRelayYearScoring(meet_, p.wettkampfEinrichten); });
    mitFehlermeldung([this] { CheckEventNumberCollisions(meet_); });
}

// ---------------------------------------------------------------- data check

void TForm1::Datenpruefung(bool startnummern) {
    if (!meet_.isOpen()) return;
    LabelDatenpruefung->setText(QStringLiteral(" - Datenprüfung - \nBitte warten!"));
    LabelDatenpruefung->show();
    LabelDatenpruefung->raise();
    QCoreApplication::processEvents();
    struct Verbergen {
        QLabel* l;
        ~Verbergen() {
            l->hide();
            QCoreApplication::processEvents();
        }
    } verbergen{LabelDatenpruefung};
    // The checks after a command are no part of it: each corrects records of its own file
    // (IDs, relay names, start numbers), and what a kill left the next check finds.
    const TeileEinzelnGanz einzeln(QStringLiteral("die Prüfungen nach einem Befehl berichtigen Satz für Satz (Kennzahlen, IDs, "
                                                  "Staffelnamen, Startnummern); einen nicht mehr berichtigten findet die nächste "
                                                  "Prüfung"));
    const DatenpruefungHooks& p = befehlshaken_.pruefung;
    for (const auto* pruefung : {&p.pruefeStartanzahl, &p.updateSpecialScoringIndicator, &p.pruefeVereinsUndSchwimmerIDs,
                                 &p.checkRelayTeamNames, &p.checkRelayEntryKinds})
        if (*pruefung) (*pruefung)(meet_);
    if (startnummern && p.pruneStartNumberFile) p.pruneStartNumberFile(meet_);
}

void TForm1::UpdateAutoCheckWarnings() {
    QLabel* const bilder[] = {WarnungIDKontrolle, WarnungStartanzahl, WarnungDoppelteStaffelteilnehmer, WarnungStaffelnamen};
    QLabel* const marken[] = {LabelIDKontrolle, LabelStartanzahl, LabelDoppelteStaffelteilnehmer, LabelStaffelnamen};
    for (int n = 1; n <= 4; ++n) {
        const bool an = automPruefung(n);
        bilder[n - 1]->setVisible(!an);
        marken[n - 1]->setVisible(!an);
        if (!an) marken[n - 1]->raise();
        menuItem(QStringLiteral("M2_automPrfung%1").arg(n))->setChecked(an);
    }
    QCoreApplication::processEvents();
}

} // namespace wellar
