#include "ansagerseiten.h"

#include "meetverweise.h"
#include "sprecherenmliste.h"
#include "sprechermedaillenspiegel.h"
#include "sprechermeldezahlen.h"
#include "sprechermeldungsliste.h"
#include "sprecherrangliste.h"
#include "sprecherprotokoll.h"
#include "sprecherpunktestand.h"
#include "sprecherstartliste.h"
#include "sprecherteilnehmerliste.h"
#include "sprecherwettkampffolge.h"

#include "hinweis.h"
#include "meet.h"

#include <QCoreApplication>
#include <QFile>
#include <QCursor>
#include <QGuiApplication>
#include <QImageWriter>

#include <cmath>

namespace wellar {

namespace {

// The page image keeps the units of paper pages: 1/300 inch on paper becomes
// 1/370 inch on the screen, scaled with the view.
constexpr double kAnsagerDpi = 96.0;
constexpr int kBildBreite = 586;
constexpr int kBildHoehe = 785;
constexpr int kMaxSeitendateien = 9999;

void nachrichten() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

} // namespace

// ---------------------------------------------------------------- store

void AnnouncerPageStore::SchriftWiederherstellen(Druckkit& kit) {
    seiteEinrichten(kit);
    kit.SetPrintColor(QStringLiteral("schwarz"));
    kit.ResetPrintFont();
    nachrichten();
}

AnnouncerBildSeiten::AnnouncerBildSeiten(const QString& programmOrdner, int ansichtBreite)
    : ordner_(programmOrdner), breite_(ansichtBreite > 0 ? ansichtBreite : 640) {
    bild_ = QImage(kBildBreite * breite_ / 640, kBildHoehe * breite_ / 640, QImage::Format_RGB32);
    const int proMeter = int(std::lround(kAnsagerDpi / 0.0254));
    bild_.setDotsPerMeterX(proMeter);
    bild_.setDotsPerMeterY(proMeter);
    bild_.fill(Qt::white);
    flaeche_ = std::make_unique<BildFlaeche>(bild_);
}

AnnouncerBildSeiten::~AnnouncerBildSeiten() {
    if (flaeche_->dokumentOffen()) flaeche_->beendeDokument();
}

// The image's resolution is 96 dpi by definition (its stored dots per metre round).
double AnnouncerBildSeiten::skalaX() const { return kAnsagerDpi / 370.0 * breite_ / 640.0; }
double AnnouncerBildSeiten::skalaY() const { return kAnsagerDpi / 370.0 * breite_ / 640.0; }

void AnnouncerBildSeiten::seiteEinrichten(Druckkit& kit) {
    if (!flaeche_->dokumentOffen()) flaeche_->beginneDokument(QStringLiteral("Sprecher"));
    if (kit.PrintHandle() != flaeche_.get()) kit.setzeFlaeche(flaeche_.get());
    kit.AnnouncerPageMode = true;
    kit.PrintScaleX = skalaX();
    kit.PrintScaleY = skalaY();
}

void AnnouncerBildSeiten::ClearAnnouncerPage() {
    const bool offen = flaeche_->dokumentOffen();
    if (offen) flaeche_->beendeDokument();
    bild_.fill(Qt::white);
    if (offen) flaeche_->beginneDokument(QStringLiteral("Sprecher"));
    flaeche_->setzeFuellung(std::nullopt);
    flaeche_->setzeStift(Qt::black, 0);
    nachrichten();
    if (neuZeichnen) neuZeichnen();
}

void AnnouncerBildSeiten::SaveAnnouncerPage() {
    const bool offen = flaeche_->dokumentOffen();
    if (offen) flaeche_->beendeDokument();
    if (neuZeichnen) neuZeichnen();
    nachrichten();
    // The first free number, claimed by creating the file exclusively: stations that
    // share one program folder never take the same page file.
    const QString basis = ordner_.endsWith(QLatin1Char('/')) ? ordner_ : ordner_ + QLatin1Char('/');
    QString name;
    QFile datei;
    for (int n = 1; n <= kMaxSeitendateien; ++n) {
        name = basis + QStringLiteral("ZUV_%1.bmp").arg(n, 4, 10, QLatin1Char('0'));
        if (QFile::exists(name)) continue;
        datei.setFileName(name);
        if (datei.open(QIODevice::WriteOnly | QIODevice::NewOnly)) break;
        name.clear();
    }
    if (!datei.isOpen()) throw MeetIoError(basis + QStringLiteral("ZUV_nnnn.bmp"), QStringLiteral("keine freie Seitendatei"));
    QImageWriter schreiber(&datei, "BMP");
    const bool ok = schreiber.write(bild_);
    datei.close();
    if (!ok) {
        QFile::remove(name);
        throw MeetIoError(name, schreiber.errorString());
    }
    dateien_.append(name);
    bild_.fill(Qt::white);
    if (offen) flaeche_->beginneDokument(QStringLiteral("Sprecher"));
    flaeche_->setzeFuellung(std::nullopt);
    flaeche_->setzeStift(Qt::black, 0);
}

void AnnouncerBildSeiten::LoescheAlteSeiten() {
    ClearAnnouncerPage();
    while (!dateien_.isEmpty()) QFile::remove(dateien_.takeFirst());
}

// ---------------------------------------------------------------- recording

// Hands everything on to the recording with the page's left edge (page x 80) put
// back, so positions read as on paper.
class AnnouncerAufzeichnung::Verschiebung : public Druckflaeche {
public:
    explicit Verschiebung(Aufzeichnungsflaeche& z) : z_(z) {}
    double dpiX() const override { return z_.dpiX(); }
    double dpiY() const override { return z_.dpiY(); }
    bool beginneDokument(const QString& t) override { return z_.beginneDokument(t); }
    void neueSeite() override { z_.neueSeite(); }
    bool beendeDokument() override { return z_.beendeDokument(); }
    void verwerfeDokument() override { z_.verwerfeDokument(); }
    bool dokumentOffen() const override { return z_.dokumentOffen(); }
    int textBreite(const QString& t) override { sync(); return z_.textBreite(t); }
    int durchschnittsBreite() override { sync(); return z_.durchschnittsBreite(); }
    void text(int x, int y, const QString& t, Textausrichtung a, const std::optional<QRect>& clip) override {
        sync();
        z_.text(x + kRand, y, t, a, clip ? std::optional<QRect>(clip->translated(kRand, 0)) : std::nullopt);
    }
    void linie(int x1, int y1, int x2, int y2) override { sync(); z_.linie(x1 + kRand, y1, x2 + kRand, y2); }
    void rechteck(const QRect& r) override { sync(); z_.rechteck(r.translated(kRand, 0)); }
    void rundRechteck(const QRect& r, int ew, int eh) override { sync(); z_.rundRechteck(r.translated(kRand, 0), ew, eh); }
    void bild(const QImage& b, const QRect& r) override { sync(); z_.bild(b, r.translated(kRand, 0)); }

private:
    static constexpr int kRand = 80;
    void sync() {
        z_.setzeSchrift(schrift_);
        z_.setzeTextfarbe(textfarbe_);
        z_.setzeStift(stiftfarbe_, stiftbreite_);
        z_.setzeFuellung(fuellung_);
    }
    Aufzeichnungsflaeche& z_;
};

AnnouncerAufzeichnung::AnnouncerAufzeichnung()
    : aufzeichnung_(std::make_unique<Aufzeichnungsflaeche>(300)), flaeche_(std::make_unique<Verschiebung>(*aufzeichnung_)) {}

AnnouncerAufzeichnung::~AnnouncerAufzeichnung() = default;

void AnnouncerAufzeichnung::seiteEinrichten(Druckkit& kit) {
    if (!aufzeichnung_->dokumentOffen() && aufzeichnung_->seiten() == 0) flaeche_->beginneDokument(QStringLiteral("Sprecher"));
    if (kit.PrintHandle() != flaeche_.get()) kit.setzeFlaeche(flaeche_.get());
    kit.AnnouncerPageMode = true;
    kit.PrintScaleX = 1.0;
    kit.PrintScaleY = 1.0;
}

void AnnouncerAufzeichnung::ClearAnnouncerPage() {
    flaeche_->setzeFuellung(std::nullopt);
    flaeche_->setzeStift(Qt::black, 0);
    if (neuZeichnen) neuZeichnen();
}

void AnnouncerAufzeichnung::SaveAnnouncerPage() {
    ++gespeichert_;
    flaeche_->neueSeite();
    ClearAnnouncerPage();
}

void AnnouncerAufzeichnung::LoescheAlteSeiten() {
    // A recording keeps what was drawn; the next list starts on a fresh page.
    if (gespeichert_ > 0 && aufzeichnung_->seiten() <= gespeichert_) flaeche_->neueSeite();
    gespeichert_ = 0;
}

// ---------------------------------------------------------------- builder state

void Ansager::beginne() {
    seiten.seiteEinrichten(kit);
    kit.ladeVeranstaltung();
    seiten.seiteEinrichten(kit);
    kit.SetPrintColor(QStringLiteral("schwarz"));
    kit.ResetPrintFont();
    kit.SetTextAlign(Textausrichtung::Links);
    seiten.ClearAnnouncerPage();
    kit.CurrentLineY = 30;
    AnnouncerBreakMark = 3000;
}

void Ansager::rechts(int x, int yy, const QString& text) {
    kit.SetTextAlign(Textausrichtung::Rechts);
    kit.PrintText(x, yy, text);
    kit.SetTextAlign(Textausrichtung::Links);
}

void Ansager::mitte(int x, int yy, const QString& text) {
    kit.SetTextAlign(Textausrichtung::Mitte);
    kit.PrintText(x, yy, text);
    kit.SetTextAlign(Textausrichtung::Links);
}

void Ansager::rechtsAufWeiss(int x, int yy, const QString& text) {
    Druckflaeche* f = kit.PrintHandle();
    if (!f || text.isEmpty()) return;
    // The field hides what stands beneath it (the end of a long name).
    const int breite = f->textBreite(text);
    const QColor stift = f->stiftfarbe();
    const int stiftbreite = f->stiftbreite();
    const auto fuellung = f->fuellung();
    const int rechtsX = kit.PageToDeviceX(x);
    const int oben = kit.PageToDeviceY(yy);
    f->setzeStift(Qt::white, 0);
    f->setzeFuellung(QColor(Qt::white));
    f->rechteck(QRect(QPoint(rechtsX - breite, oben), QPoint(rechtsX, oben + kit.PrintFont().hoehe - 1)));
    f->setzeStift(stift, stiftbreite);
    f->setzeFuellung(fuellung);
    rechts(x, yy, text);
}

// ---------------------------------------------------------------- runner

std::map<char, AnnouncerBuilder>& announcerBuilders() {
    static std::map<char, AnnouncerBuilder> tabelle = {
        {'M', SprecherMeldungsliste},
        {'S', SprecherMeldeergebnis},
        {'E', SprecherENMListe},
        {'Z', SprecherZahlDerMeldungen},
        {'R', SprecherRangliste},
        {'P', SprecherProtokoll},
        {'U', SprecherPunktestand},
        {'D', SprecherMedaillenspiegel},
        {'T', SprecherTeilnehmerliste},
        {'W', [](Ansager& a) { DrawAnnouncerEventSequence(a, a.opt.PresseVonWkNr, a.opt.PresseBisWkNr, a.opt.UhrzeitAusgabe); }},
    };
    return tabelle;
}

namespace {

// Announcer mode, the kit's surface and the wait cursor are put back on every way
// out, so a later paper printout is neither shifted nor drawn onto the page image.
class AnsagerModusWaechter {
public:
    explicit AnsagerModusWaechter(Druckkit& kit)
        : kit_(kit), sx_(kit.PrintScaleX), sy_(kit.PrintScaleY), zeile_(kit.CurrentLineY),
          cursor_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (cursor_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~AnsagerModusWaechter() {
        if (cursor_) QGuiApplication::restoreOverrideCursor();
        // Every printout makes its own surface the kit's at its start.
        kit_.AnnouncerPageMode = false;
        kit_.loeseFlaeche();
        kit_.PrintScaleX = sx_;
        kit_.PrintScaleY = sy_;
        kit_.CurrentLineY = zeile_;
    }

private:
    Druckkit& kit_;
    double sx_, sy_;
    int16_t zeile_;
    bool cursor_;
};

} // namespace

int ListeSchreiben(Meet& meet, Druckkit& kit, AnnouncerPageStore& seiten, AnnouncerOptions& opt, AnnouncerFragen* fragen) {
    const auto it = announcerBuilders().find(opt.Liste);
    if (it == announcerBuilders().end() || !it->second) {
        zeigeHinweis(QStringLiteral("Diese Funktion steht noch nicht zur Verfügung."));
        return seiten.seitenzahl();
    }
    // The events every list runs over: sections, heats-of events and templates within
    // their files, none lost from the end of WkTitel.Dat.
    Verweispruefung(meet).pruefeWettkaempfe();
    {
        AnsagerModusWaechter waechter(kit);
        Ansager a{meet, kit, seiten, opt, fragen};
        seiten.seiteEinrichten(kit);
        it->second(a);
        kit.AnnouncerPageMode = false;
        // The last page, also when it holds only headings.
        seiten.SaveAnnouncerPage();
    }
    return seiten.seitenzahl();
}

} // namespace wellar
