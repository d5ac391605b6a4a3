#include "druckauftrag.h"
#include "druckername.h"

#include "hinweis.h"
#include "paths.h"
#include "texte.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace wellar {

namespace {

// The collected document in collect mode. A printout joins the collection only when
// it ends: until then its pages are kept here and drawn onto the document by
// `uebernehme`; a printout that fails on the way (a file error) never ends, and the
// next printout or the end of the collection drops its pages, so it adds nothing and
// the collection goes on as it was. Measuring asks the document's surface at once.
class Sammelflaeche : public Druckflaeche {
public:
    explicit Sammelflaeche(std::unique_ptr<Druckflaeche> echt) : z_(std::move(echt)) { seite_ = z_->seite(); }
    double dpiX() const override { return z_->dpiX(); }
    double dpiY() const override { return z_->dpiY(); }
    bool beginneDokument(const QString& titel) override { return z_->beginneDokument(titel); }
    void neueSeite() override {
        if (!puffern_) {
            z_->neueSeite();
            seite_ = z_->seite();
            return;
        }
        // Nothing collected yet: the document's open first page takes this printout.
        if (!inhalt_ && schritte_.empty()) return;
        ++seite_;
        schritte_.push_back([](Druckflaeche& z) { z.neueSeite(); });
    }
    bool beendeDokument() override {
        schritte_.clear();
        const bool ok = z_->beendeDokument();
        fehler_ = z_->fehler();
        return ok;
    }
    void verwerfeDokument() override {
        schritte_.clear();
        z_->verwerfeDokument();
    }
    bool dokumentOffen() const override { return z_->dokumentOffen(); }
    int textBreite(const QString& t) override {
        stand()(*z_);
        return z_->textBreite(t);
    }
    int durchschnittsBreite() override {
        stand()(*z_);
        return z_->durchschnittsBreite();
    }
    void text(int x, int y, const QString& t, Textausrichtung a, const std::optional<QRect>& clip) override {
        zeichne([=](Druckflaeche& z) { z.text(x, y, t, a, clip); });
    }
    void linie(int x1, int y1, int x2, int y2) override {
        zeichne([=](Druckflaeche& z) { z.linie(x1, y1, x2, y2); });
    }
    void rechteck(const QRect& r) override {
        zeichne([=](Druckflaeche& z) { z.rechteck(r); });
    }
    void rundRechteck(const QRect& r, int ew, int eh) override {
        zeichne([=](Druckflaeche& z) { z.rundRechteck(r, ew, eh); });
    }
    void bild(const QImage& b, const QRect& r) override {
        zeichne([=](Druckflaeche& z) { z.bild(b, r); });
    }

    // A printout begins: its pages are kept until it ends.
    void beginne(const Druckkit& kit) {
        puffern_ = true;
        seitennummer_ = kit.PageNumber;
        letzteSeite_ = kit.LastPrintedPageNumber;
    }
    // The printout ended: its pages go onto the document.
    void uebernehme() {
        if (!puffern_) return;
        for (const auto& s : schritte_) s(*z_);
        if (!schritte_.empty()) inhalt_ = true;
        schritte_.clear();
        puffern_ = false;
        seite_ = z_->seite();
    }
    // The printout never ended: its pages are dropped, and the page numbers go on as if
    // it had never run.
    void verwerfe(Druckkit& kit) {
        if (!puffern_) return;
        schritte_.clear();
        puffern_ = false;
        seite_ = z_->seite();
        kit.PageNumber = int16_t(seitennummer_);
        kit.LastPrintedPageNumber = int16_t(letzteSeite_);
    }

private:
    std::function<void(Druckflaeche&)> stand() const {
        return [s = schrift_, t = textfarbe_, sf = stiftfarbe_, sb = stiftbreite_, f = fuellung_](Druckflaeche& z) {
            z.setzeSchrift(s);
            z.setzeTextfarbe(t);
            z.setzeStift(sf, sb);
            z.setzeFuellung(f);
        };
    }
    void zeichne(std::function<void(Druckflaeche&)> schritt) {
        auto mitStand = [s = stand(), schritt = std::move(schritt)](Druckflaeche& z) {
            s(z);
            schritt(z);
        };
        if (puffern_) schritte_.push_back(std::move(mitStand));
        else mitStand(*z_);
    }

    std::unique_ptr<Druckflaeche> z_;
    std::vector<std::function<void(Druckflaeche&)>> schritte_;
    bool puffern_ = false;
    bool inhalt_ = false;
    int seitennummer_ = 0;
    int letzteSeite_ = 0;
};

// Collect mode: the new document is wrapped, so each printout joins it only when it ends.
void sammleIn(std::unique_ptr<Druckflaeche>& flaeche, Druckkit& kit) {
    auto s = std::make_unique<Sammelflaeche>(std::move(flaeche));
    s->beginne(kit);
    flaeche = std::move(s);
    kit.setzeFlaeche(flaeche.get());
}

} // namespace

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
    auto* sammlung = dynamic_cast<Sammelflaeche*>(flaeche_.get());
    // A printout that never ended (a file error) adds nothing to the collection.
    if (sammlung) sammlung->verwerfe(kit_);
    if (sammle && gesammelt_ && flaeche_) {
        // The collected document goes on; the page counter keeps its value.
        kit_.setzeFlaeche(flaeche_.get());
        if (sammlung) sammlung->beginne(kit_);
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
    if (sammle) sammleIn(flaeche_, kit_);
    return true;
}

bool Druckauftraege::EndPrintJob() {
    if (sammeln && sammeln() && gesammelt_) {
        // The printout is complete: now it joins the collection.
        if (auto* sammlung = dynamic_cast<Sammelflaeche*>(flaeche_.get())) sammlung->uebernehme();
        return true;
    }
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
    // A printout still open when the collection ends never finished: it adds nothing.
    if (auto* sammlung = dynamic_cast<Sammelflaeche*>(flaeche_.get())) sammlung->verwerfe(kit_);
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
    auto* sammlung = dynamic_cast<Sammelflaeche*>(flaeche_.get());
    // A printout that never ended (a file error) adds nothing to the collection.
    if (sammlung) sammlung->verwerfe(kit_);
    if (sammle && gesammelt_ && flaeche_) {
        kit_.setzeFlaeche(flaeche_.get());
        if (sammlung) sammlung->beginne(kit_);
        flaeche_->neueSeite();
    } else {
        if (!starteDokument(titel)) {
            ZeigeMeldung(kAbgebrochen, 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
            return false;
        }
        gesammelt_ = sammle;
        if (sammle) sammleIn(flaeche_, kit_);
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
