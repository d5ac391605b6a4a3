#include "druckflaeche.h"
#include "platform/systemgrund.h"

#include <QDir>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cmath>

namespace wellar {

namespace {

QStringList familien(const QString& name) {
    // Liberation Sans has the metrics of Arial.
    if (name.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
    return {name};
}

// Pixel size per unit of cell height: em / (ascent + descent) of the family.
double zellenfaktor(const QString& name) {
    static QHash<QString, double> faktoren;
    const auto it = faktoren.constFind(name);
    if (it != faktoren.constEnd()) return *it;
    QFont f;
    f.setFamilies(familien(name));
    f.setPixelSize(1000);
    f.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF m(f);
    const double zelle = m.ascent() + m.descent();
    const double faktor = zelle > 0 ? 1000.0 / zelle : 1.0;
    faktoren.insert(name, faktor);
    return faktor;
}

} // namespace

QFont qtSchrift(const Druckschrift& s) {
    QFont f;
    f.setFamilies(familien(s.name));
    f.setPixelSize(std::max(1, int(std::lround(s.hoehe * zellenfaktor(s.name)))));
    f.setWeight(s.gewicht >= 700 ? QFont::Bold : QFont::Normal);
    f.setItalic(s.kursiv);
    f.setUnderline(s.unterstrichen);
    f.setStrikeOut(s.durchgestrichen);
    // Widths must add up letter by letter, as on a printer canvas.
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// ---------------------------------------------------------------- MalFlaeche

int MalFlaeche::textBreite(const QString& text) {
    const QFontMetricsF m(qtSchrift(schrift_), geraet());
    return int(std::lround(m.horizontalAdvance(text)));
}

int MalFlaeche::durchschnittsBreite() {
    const QFontMetricsF m(qtSchrift(schrift_), geraet());
    return std::max(1, int(std::lround(m.averageCharWidth())));
}

void MalFlaeche::text(int x, int y, const QString& text, Textausrichtung ausrichtung, const std::optional<QRect>& clip) {
    QPainter* p = maler();
    if (!p || text.isEmpty()) return;
    const QFont f = qtSchrift(schrift_);
    const QFontMetricsF m(f, geraet());
    const double breite = m.horizontalAdvance(text);
    const double dx = ausrichtung == Textausrichtung::Links ? 0 : ausrichtung == Textausrichtung::Rechts ? -breite : -breite / 2;
    p->save();
    if (clip) p->setClipRect(*clip);
    p->setFont(f);
    p->setPen(textfarbe_);
    p->translate(x, y);
    if (schrift_.winkel != 0) p->rotate(-schrift_.winkel / 10.0);
    p->drawText(QPointF(dx, m.ascent()), text);
    p->restore();
}

void MalFlaeche::stiftUndPinsel(QPainter& p) const {
    QPen stift(stiftfarbe_);
    stift.setWidth(stiftbreite_);
    p.setPen(stift);
    p.setBrush(fuellung_ ? QBrush(*fuellung_) : QBrush(Qt::NoBrush));
}

void MalFlaeche::linie(int x1, int y1, int x2, int y2) {
    QPainter* p = maler();
    if (!p) return;
    p->save();
    stiftUndPinsel(*p);
    p->drawLine(x1, y1, x2, y2);
    p->restore();
}

void MalFlaeche::rechteck(const QRect& r) {
    QPainter* p = maler();
    if (!p) return;
    p->save();
    stiftUndPinsel(*p);
    p->drawRect(QRectF(r.left(), r.top(), r.right() - r.left(), r.bottom() - r.top()));
    p->restore();
}

void MalFlaeche::rundRechteck(const QRect& r, int ew, int eh) {
    QPainter* p = maler();
    if (!p) return;
    p->save();
    stiftUndPinsel(*p);
    p->drawRoundedRect(QRectF(r.left(), r.top(), r.right() - r.left(), r.bottom() - r.top()), ew / 2.0, eh / 2.0);
    p->restore();
}

void MalFlaeche::bild(const QImage& bild, const QRect& ziel) {
    QPainter* p = maler();
    if (!p) return;
    p->drawImage(QRectF(ziel.left(), ziel.top(), ziel.right() - ziel.left(), ziel.bottom() - ziel.top()), bild);
}

// ---------------------------------------------------------------- PdfFlaeche

PdfFlaeche::PdfFlaeche(const QString& datei, int dpi, std::optional<QPageLayout> layout)
    : datei_(datei), dpi_(dpi), layout_(std::move(layout)) {}

PdfFlaeche::~PdfFlaeche() { raeumeAuf(); }

std::unique_ptr<QIODevice> PdfFlaeche::oeffneZiel() {
    auto f = std::make_unique<QSaveFile>(datei_);
    if (!f->open(QIODevice::WriteOnly)) {
        fehler_ = QStringLiteral("Die Datei\n%1\nkann nicht geschrieben werden.\n%2").arg(datei_, systemgrundDeutsch(f->errorString()));
        return nullptr;
    }
    return f;
}

bool PdfFlaeche::uebergebe(QIODevice& ziel) {
    auto& f = static_cast<QSaveFile&>(ziel);
    if (f.commit()) return true;
    fehler_ = QStringLiteral("Die Datei\n%1\nkonnte nicht geschrieben werden.\n%2").arg(datei_, systemgrundDeutsch(f.errorString()));
    return false;
}

bool PdfFlaeche::beginneDokument(const QString& titel) {
    raeumeAuf();
    fehler_.clear();
    titel_ = titel;
    ziel_ = oeffneZiel();
    if (!ziel_) return false;
    schreiber_ = std::make_unique<QPdfWriter>(ziel_.get());
    schreiber_->setResolution(dpi_);
    schreiber_->setTitle(titel);
    schreiber_->setCreator(QStringLiteral("Wellar"));
    if (layout_) schreiber_->setPageLayout(*layout_);
    else schreiber_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    maler_ = std::make_unique<QPainter>();
    if (!maler_->begin(schreiber_.get())) {
        fehler_ = QStringLiteral("Der Druckauftrag konnte nicht begonnen werden.");
        raeumeAuf();
        return false;
    }
    seite_ = 1;
    return true;
}

void PdfFlaeche::neueSeite() {
    if (!schreiber_) return;
    schreiber_->newPage();
    ++seite_;
}

bool PdfFlaeche::beendeDokument() {
    if (!maler_) return false;
    maler_->end();
    maler_.reset();
    schreiber_.reset();
    const bool ok = uebergebe(*ziel_);
    raeumeAuf();
    return ok;
}

void PdfFlaeche::verwerfeDokument() {
    // The painter writes the file only at its end; the save file without commit
    // leaves the target untouched and removes its work copy.
    if (maler_) maler_->end();
    raeumeAuf();
}

void PdfFlaeche::raeumeAuf() {
    maler_.reset();
    schreiber_.reset();
    if (auto* s = qobject_cast<QSaveFile*>(ziel_.get())) s->cancelWriting();
    ziel_.reset();
    seite_ = 0;
}

bool PdfFlaeche::dokumentOffen() const { return bool(maler_); }
QPainter* PdfFlaeche::maler() { return maler_.get(); }
QPaintDevice* PdfFlaeche::geraet() { return schreiber_.get(); }

// ---------------------------------------------------------------- DruckerFlaeche

bool sendeMitLp(const QString& pdf, const QString& drucker, const QString& titel, int kopien, QString* fehler) {
    QProcess lp;
    lp.start(QStringLiteral("lp"), {QStringLiteral("-d"), drucker, QStringLiteral("-t"), titel, QStringLiteral("-n"),
                                    QString::number(std::max(1, kopien)), QStringLiteral("--"), pdf});
    const bool fertig = lp.waitForStarted(5000) && lp.waitForFinished(60000);
    if (fertig && lp.exitStatus() == QProcess::NormalExit && lp.exitCode() == 0) return true;
    if (fehler) {
        const QString grund = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        *fehler = QStringLiteral("Der Druckauftrag konnte nicht an den Drucker\n%1\ngesendet werden.%2")
                      .arg(drucker, grund.isEmpty() ? QString() : QStringLiteral("\n\n") + grund);
    }
    if (lp.state() != QProcess::NotRunning) lp.kill();
    return false;
}

DruckerFlaeche::DruckerFlaeche(QPrinter& drucker, Druckversand versand)
    : PdfFlaeche(QString(), drucker.resolution(), drucker.pageLayout()), druckername_(drucker.printerName()),
      kopien_(drucker.copyCount()), versand_(std::move(versand)) {}

DruckerFlaeche::~DruckerFlaeche() = default;

std::unique_ptr<QIODevice> DruckerFlaeche::oeffneZiel() {
    auto f = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/wellar-druck-XXXXXX.pdf"));
    if (!f->open()) {
        fehler_ = QStringLiteral("Die Druckdatei kann nicht angelegt werden.\n%1").arg(systemgrundDeutsch(f->errorString()));
        return nullptr;
    }
    return f;
}

bool DruckerFlaeche::uebergebe(QIODevice& ziel) {
    auto& f = static_cast<QTemporaryFile&>(ziel);
    f.flush();
    if (!versand_) return true;
    return versand_(f.fileName(), druckername_, titel_, kopien_, &fehler_);
}

// ---------------------------------------------------------------- BildFlaeche

BildFlaeche::BildFlaeche(QImage& bild) : bild_(&bild) {}
BildFlaeche::~BildFlaeche() = default;

double BildFlaeche::dpiX() const { return bild_->dotsPerMeterX() * 0.0254; }
double BildFlaeche::dpiY() const { return bild_->dotsPerMeterY() * 0.0254; }

bool BildFlaeche::beginneDokument(const QString&) {
    maler_ = std::make_unique<QPainter>();
    if (!maler_->begin(bild_)) {
        maler_.reset();
        return false;
    }
    seite_ = 1;
    return true;
}

bool BildFlaeche::beendeDokument() {
    if (maler_) maler_->end();
    maler_.reset();
    seite_ = 0;
    return true;
}

void BildFlaeche::verwerfeDokument() { beendeDokument(); }
QPaintDevice* BildFlaeche::geraet() { return bild_; }

// ---------------------------------------------------------------- Aufzeichnungsflaeche

Aufzeichnungsflaeche::Aufzeichnungsflaeche(int dpi) : dpi_(dpi), messbild_(4, 4, QImage::Format_RGB32) {
    const int proMeter = int(std::lround(dpi / 0.0254));
    messbild_.setDotsPerMeterX(proMeter);
    messbild_.setDotsPerMeterY(proMeter);
}

Aufzeichnungsflaeche::~Aufzeichnungsflaeche() = default;

bool Aufzeichnungsflaeche::beginneDokument(const QString& titel) {
    titel_ = titel;
    offen_ = true;
    seite_ = std::max(seite_, 0) + 1;
    return true;
}

void Aufzeichnungsflaeche::neueSeite() { ++seite_; }

bool Aufzeichnungsflaeche::beendeDokument() {
    offen_ = false;
    ++beendet_;
    return true;
}

void Aufzeichnungsflaeche::verwerfeDokument() {
    offen_ = false;
    ++verworfen_;
}

void Aufzeichnungsflaeche::schriftGeaendert() {}

int Aufzeichnungsflaeche::textBreite(const QString& text) {
    const QFontMetricsF m(qtSchrift(schrift_), &messbild_);
    return int(std::lround(m.horizontalAdvance(text)));
}

int Aufzeichnungsflaeche::durchschnittsBreite() {
    const QFontMetricsF m(qtSchrift(schrift_), &messbild_);
    return std::max(1, int(std::lround(m.averageCharWidth())));
}

void Aufzeichnungsflaeche::text(int x, int y, const QString& text, Textausrichtung ausrichtung,
                                const std::optional<QRect>& clip) {
    if (text.isEmpty()) return;
    Aufzeichnungselement e;
    e.art = Aufzeichnungselement::Art::Text;
    e.seite = seite_;
    e.x = seitenX(x);
    e.y = seitenX(y);
    e.text = text;
    e.ausrichtung = ausrichtung;
    e.schrift = schrift_;
    e.schrift.hoehe = int(std::lround(seitenX(schrift_.hoehe)));
    e.farbe = textfarbe_;
    if (clip) e.clip = QRectF(seitenX(clip->left()), seitenX(clip->top()), seitenX(clip->right() - clip->left()),
                              seitenX(clip->bottom() - clip->top()));
    elemente_.push_back(e);
}

Aufzeichnungselement Aufzeichnungsflaeche::form(Aufzeichnungselement::Art art, const QRect& r) {
    Aufzeichnungselement e;
    e.art = art;
    e.seite = seite_;
    e.x = seitenX(r.left());
    e.y = seitenX(r.top());
    e.x2 = seitenX(r.right());
    e.y2 = seitenX(r.bottom());
    e.farbe = stiftfarbe_;
    e.fuellung = fuellung_;
    return e;
}

void Aufzeichnungsflaeche::linie(int x1, int y1, int x2, int y2) {
    Aufzeichnungselement e = form(Aufzeichnungselement::Art::Linie, QRect(QPoint(x1, y1), QPoint(x2, y2)));
    e.fuellung.reset();
    elemente_.push_back(e);
}

void Aufzeichnungsflaeche::rechteck(const QRect& r) {
    const Aufzeichnungselement e = form(Aufzeichnungselement::Art::Rechteck, r);
    // A white filled box hides what lies under it.
    if (e.fuellung && *e.fuellung == QColor(Qt::white)) {
        for (Aufzeichnungselement& alt : elemente_) {
            if (alt.seite != e.seite || alt.art != Aufzeichnungselement::Art::Text) continue;
            if (alt.x >= e.x && alt.x <= e.x2 && alt.y >= e.y && alt.y <= e.y2) alt.uebermalt = true;
        }
    }
    elemente_.push_back(e);
}

void Aufzeichnungsflaeche::rundRechteck(const QRect& r, int, int) {
    elemente_.push_back(form(Aufzeichnungselement::Art::RundRechteck, r));
}

void Aufzeichnungsflaeche::bild(const QImage& bild, const QRect& ziel) {
    Aufzeichnungselement e = form(Aufzeichnungselement::Art::Bild, ziel);
    e.text = QStringLiteral("%1x%2").arg(bild.width()).arg(bild.height());
    elemente_.push_back(e);
}

std::vector<Aufzeichnungselement> Aufzeichnungsflaeche::texte(int seite, bool auchUebermalte) const {
    std::vector<Aufzeichnungselement> out;
    for (const auto& e : elemente_)
        if (e.seite == seite && e.art == Aufzeichnungselement::Art::Text && (auchUebermalte || !e.uebermalt))
            out.push_back(e);
    return out;
}

QString Aufzeichnungsflaeche::zeile(int seite, double y) const {
    std::vector<Aufzeichnungselement> t;
    for (const auto& e : texte(seite))
        if (std::abs(e.y - y) <= 2) t.push_back(e);
    std::stable_sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    QString s;
    for (const auto& e : t) s += e.text;
    return s;
}

QString Aufzeichnungsflaeche::seitenText(int seite) const {
    QStringList teile;
    for (const auto& e : texte(seite)) teile << e.text;
    return teile.join(QLatin1Char(' '));
}

} // namespace wellar
