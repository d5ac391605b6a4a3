#include "druckauftrag.h"
#include "druckername.h"

#include "hinweis.h"
#include "paths.h"
#include "texte.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace wellar {

QPrinter& aktuellerDrucker() {
    // Lives as long as the program; it is never destroyed after the application.
    static QPrinter* drucker = [] {
        auto* p = new QPrinter(QPrinter::HighResolution);
        if (!druckerInstalliert()) p->setOutputFormat(QPrinter::PdfFormat);
        return p;
    }();
    return *drucker;
}

QString druckernameOderPdf() {
    QPrinter& p = aktuellerDrucker();
    if (p.outputFormat() == QPrinter::PdfFormat || p.printerName().isEmpty()) return QStringLiteral("PDF");
    return p.printerName();
}

bool druckerInstalliert() { return !QPrinterInfo::availablePrinters().isEmpty(); }

Druckauftraege::Druckauftraege(Meet& meet) : meet_(&meet), kit_(meet) {}

Druckauftraege::~Druckauftraege() {
    if (flaeche_) flaeche_->verwerfeDokument();
}

Druckfortschritt* Druckauftraege::aktuellerFortschritt() const { return fortschritt ? fortschritt() : nullptr; }

std::unique_ptr<Druckflaeche> Druckauftraege::neueFlaeche(const QString& titel) {
    if (flaecheErzeugen) return flaecheErzeugen(titel);
    QPrinter& drucker = aktuellerDrucker();
    if (drucker.outputFormat() == QPrinter::PdfFormat) {
        const QString ordner = meet_->isOpen() ? meet_->diskPath(QStringLiteral("Export")) : meet_->ctx().dataFolder;
        const QString name = ReplaceUmlauts(titel.isEmpty() ? QStringLiteral("Ausdruck") : titel) + QStringLiteral(".pdf");
        const QString datei = pdfFrage ? pdfFrage->frage(joinPath(ordner, name)) : QString();
        if (datei.isEmpty()) return nullptr;
        return std::make_unique<PdfFlaeche>(datei, drucker.resolution(), drucker.pageLayout());
    }
    return std::make_unique<DruckerFlaeche>(drucker);
}

bool Druckauftraege::starteDokument(const QString& titel) {
    if (flaeche_) {
        // A printout that ended by an error left its document open: it is not sent.
        flaeche_->verwerfeDokument();
        flaeche_.reset();
        kit_.loeseFlaeche();
    }
    std::unique_ptr<Druckflaeche> f = neueFlaeche(titel);
    if (!f) return false;
    if (!f->beginneDokument(titel)) {
        if (!f->fehler().isEmpty()) zeigeFehler(f->fehler());
        return false;
    }
    flaeche_ = std::move(f);
    kit_.setzeFlaeche(flaeche_.get());
    return true;
}

bool Druckauftraege::BeginPrintJob(bool MitRahmen) {
    const bool sammle = sammeln && sammeln();
    if (sammle && gesammelt_ && flaeche_) {
        // The collected document goes on; the page counter keeps its value.
        kit_.setzeFlaeche(flaeche_.get());
        kit_.PageNumber = int16_t(kit_.PageNumber - 1);
        if (MitRahmen) {
            kit_.StartNewPage();
        } else {
            flaeche_->neueSeite();
            kit_.PageNumber = int16_t(kit_.PageNumber + 1);
        }
        return true;
    }
    if (!starteDokument(Jobtitel)) return false;
    gesammelt_ = sammle;
    return true;
}

bool Druckauftraege::EndPrintJob() {
    if (sammeln && sammeln() && gesammelt_) return true;
    if (!flaeche_) return true;  // nothing open: a cancel threw it away
    const bool ok = flaeche_->beendeDokument();
    if (!ok) zeigeFehler(flaeche_->fehler().isEmpty() ? QStringLiteral("Der Druckauftrag konnte nicht abgeschlossen werden.")
                                                      : flaeche_->fehler());
    flaeche_.reset();
    kit_.loeseFlaeche();
    gesammelt_ = false;
    return ok;
}

void Druckauftraege::CancelCollectedPrintJobs() {
    // Everything collected so far is thrown away; no empty document follows.
    if (flaeche_) flaeche_->verwerfeDokument();
    flaeche_.reset();
    kit_.loeseFlaeche();
    gesammelt_ = false;
    if (sammelnBeendet) sammelnBeendet();
}

void Druckauftraege::gesammeltenDruckauftragBeenden() {
    if (gesammelt_ && flaeche_) {
        if (!flaeche_->beendeDokument())
            zeigeFehler(flaeche_->fehler().isEmpty() ? QStringLiteral("Der Druckauftrag konnte nicht abgeschlossen werden.")
                                                     : flaeche_->fehler());
        flaeche_.reset();
        kit_.loeseFlaeche();
    }
    gesammelt_ = false;
}

bool Druckauftraege::beginneAusdruck(const QString& titel, int ersteSeite, bool mitRahmen) {
    kit_.Druckabbruch = false;
    abgebrochen_ = false;
    Jobtitel = titel;
    const bool sammle = sammeln && sammeln();
    if (sammle && gesammelt_ && flaeche_) {
        kit_.setzeFlaeche(flaeche_.get());
        flaeche_->neueSeite();
    } else {
        if (!starteDokument(titel)) {
            ZeigeMeldung(kAbgebrochen, 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
            return false;
        }
        gesammelt_ = sammle;
    }
    kit_.PageNumber = int16_t(ersteSeite);
    if (Druckfortschritt* f = aktuellerFortschritt()) f->zeige([this] { kit_.Druckabbruch = true; });
    if (mitRahmen) kit_.PrintPageHeader();
    kit_.CurrentLineY = 120;
    kit_.HeadingLineY = 0;
    return true;
}

bool Druckauftraege::abgebrochen() {
    if (abgebrochen_) return true;
    kit_.verarbeiteNachrichten();
    if (!kit_.Druckabbruch) return false;
    abgebrochen_ = true;
    CancelCollectedPrintJobs();
    if (Druckfortschritt* f = aktuellerFortschritt()) f->schliesse();
    ZeigeMeldung(kAbgebrochen, 1, 1, skOK, 0, 0, 0, 'W', 2, mrOK, false);
    return true;
}

bool Druckauftraege::beendeAusdruck() {
    if (abgebrochen_) return false;
    const bool ok = EndPrintJob();
    if (Druckfortschritt* f = aktuellerFortschritt()) f->schliesse();
    return ok;
}

bool Druckauftraege::ZeigePapierwechsel(int art) {
    if (papierUnterdrueckt_ || !papierhinweis) return false;
    bool unterdruecken = false;
    const bool wechsel = papierhinweis->zeige(art, unterdruecken);
    papierUnterdrueckt_ = unterdruecken;
    return wechsel;
}

} // namespace wellar
