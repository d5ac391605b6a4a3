#include "druckkit.h"

#include "hinweis.h"
#include "paths.h"
#include "standard.h"
#include "texte.h"
#include "zeiten.h"
#include "zwischenstrecken.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <cfenv>
#include <cmath>

namespace wellar {

int16_t rundeGerade(double wert) {
    // nearbyint follows the current rounding mode, which is to-nearest-even.
    return int16_t(int32_t(std::nearbyint(wert)));
}

Quetschung quetsche(const QString& text, int boxBreite, const std::function<int(const QString&)>& breite) {
    QString s = text;
    while (!s.isEmpty()) {
        const int w = breite(s);
        const int luecken = int(s.size()) - 1;
        for (int zehntel = 1; zehntel <= 41; ++zehntel) {
            // trunc(r x gaps) with r in tenths, counted without rounding drift.
            if (w - (zehntel * luecken) / 10 <= boxBreite) return {s, zehntel};
        }
        s.chop(1);
    }
    return {};
}

Druckkit::Druckkit(Meet& meet) : meet_(&meet) {}

void Druckkit::setzeFlaeche(Druckflaeche* flaeche) {
    flaeche_ = flaeche;
    if (flaeche_) {
        PrintScaleX = flaeche_->dpiX() / 300.0;
        PrintScaleY = flaeche_->dpiY() / 300.0;
    }
    ladeVeranstaltung();
    ausrichtung_ = Textausrichtung::Links;
    farbe_ = Qt::black;
    if (flaeche_) {
        flaeche_->setzeTextfarbe(farbe_);
        flaeche_->setzeStift(farbe_, 0);
    }
    ResetPrintFont();
}

void Druckkit::ladeVeranstaltung() {
    titel_ = VeranstaltungTitSatz();
    runden_ = Runden();
    wkNummern_.clear();
    if (!meet_->isOpen()) return;
    const auto datei = meet_->titelDatei();
    if (datei.exists() && datei.count() > 0) titel_ = meet_->titelSatz();
    DistanzProStaffelteilnehmer = meet_->optionen().DistanzProStaffelteilnehmer;
    // One pass over the events serves every heading of the printout.
    const auto wkDatei = meet_->wkTitelDatei();
    if (wkDatei.exists()) {
        const std::vector<WkTitelSatz> wks = wkDatei.readAll();
        runden_ = Runden(wks);
        for (const WkTitelSatz& wk : wks) wkNummern_.push_back(wk.WkNrAlpha.text());
    }
}

// ---------------------------------------------------------------- settings

int Druckkit::TopOffsetMm() const { return meet_->ctx().standard.StdDruckposition; }
int Druckkit::BannerDropMm() const { return meet_->ctx().standard.StdUntererRand; }
int Druckkit::untererBlattrand() const { return meet_->untererBlattrand; }

// ---------------------------------------------------------------- geometry

int16_t Druckkit::PageToDeviceX(int x) const {
    if (AnnouncerPageMode) return rundeGerade((x - 80) * PrintScaleX);
    return rundeGerade(x * PrintScaleX);
}

int16_t Druckkit::PageToDeviceY(int y) const {
    if (AnnouncerPageMode) return rundeGerade(y * PrintScaleY);
    return rundeGerade((y + TopOffsetMm() * kEinheitenProMm) * PrintScaleY);
}

int16_t Druckkit::PageToDeviceHeight(int h) const { return rundeGerade(h * PrintScaleY); }

int16_t Druckkit::AdjustBottomY(int y) const {
    return int16_t(y - rundeGerade((untererBlattrand() - BannerDropMm()) * kEinheitenProMm));
}

int16_t Druckkit::TimestampX(int x) const {
    const int mm = meet_->optionenSatz().PosZeitstempel;
    return int16_t(x - rundeGerade(mm * kEinheitenProMm));
}

// ---------------------------------------------------------------- font and colour

void Druckkit::waehleSchrift() {
    if (flaeche_) flaeche_->setzeSchrift(schrift_);
}

void Druckkit::ResetPrintFont() {
    schrift_ = Druckschrift();
    schrift_.hoehe = PageToDeviceHeight(45);
    waehleSchrift();
}

void Druckkit::SetFontHeight(int h) {
    schrift_.hoehe = PageToDeviceHeight(h);
    waehleSchrift();
}

void Druckkit::SetFontSizeLarge() { SetFontHeight(80); }
void Druckkit::SetFontSizeNormal() { SetFontHeight(45); }
void Druckkit::SetFontSizeSmall() { SetFontHeight(40); }
void Druckkit::SetFontSizeSmaller() { SetFontHeight(35); }

void Druckkit::SetFontBoldOn() { schrift_.gewicht = 700; waehleSchrift(); }
void Druckkit::SetFontBoldOff() { schrift_.gewicht = 400; waehleSchrift(); }
void Druckkit::SetFontItalicOn() { schrift_.kursiv = true; waehleSchrift(); }
void Druckkit::SetFontItalicOff() { schrift_.kursiv = false; waehleSchrift(); }
void Druckkit::SetFontUnderlineOn() { schrift_.unterstrichen = true; waehleSchrift(); }
void Druckkit::SetFontUnderlineOff() { schrift_.unterstrichen = false; waehleSchrift(); }
void Druckkit::SetFontStrikeOutOn() { schrift_.durchgestrichen = true; waehleSchrift(); }
void Druckkit::SetFontStrikeOutOff() { schrift_.durchgestrichen = false; waehleSchrift(); }
void Druckkit::SetFontAngle(int grad) { schrift_.winkel = grad * 10; waehleSchrift(); }

void Druckkit::SetPrintColor(const QString& name) {
    static const std::pair<const char*, QColor> kFarben[] = {
        {"schwarz", QColor(0, 0, 0)},   {"rot", QColor(255, 0, 0)},     {"blau", QColor(0, 0, 191)},
        {"gold", QColor(179, 122, 7)},  {"lila", QColor(255, 0, 255)},
    };
    QString n = name.left(10);
    if (!titel_.Farbdrucker) n = QStringLiteral("schwarz");
    for (const auto& [wort, farbe] : kFarben) {
        if (n != QLatin1String(wort)) continue;
        farbe_ = farbe;
        if (flaeche_) {
            flaeche_->setzeTextfarbe(farbe);
            flaeche_->setzeStift(farbe, flaeche_->stiftbreite());
        }
        ResetPrintFont();
        return;
    }
    ZeigeMeldung(QStringLiteral("Schriftfarbe \"%1\"\nnicht bekannt !").arg(n), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false);
}

// ---------------------------------------------------------------- texts

void Druckkit::textAn(int devX, int devY, const QString& text, const std::optional<QRect>& clip) {
    if (flaeche_) flaeche_->text(devX, devY, text, ausrichtung_, clip);
}

void Druckkit::PrintText(int x, int y, const QString& text) { textAn(PageToDeviceX(x), PageToDeviceY(y), text); }

void Druckkit::PrintTabbedText(int x, int y, const QString& text) {
    if (!flaeche_) return;
    const int raster = 8 * flaeche_->durchschnittsBreite();
    const int devY = PageToDeviceY(y);
    int devX = PageToDeviceX(x);
    const QStringList teile = text.split(QLatin1Char('\t'));
    for (int i = 0; i < teile.size(); ++i) {
        // The tab grid starts at the page's left edge, not at x.
        if (i > 0) devX = (devX / raster + 1) * raster;
        textAn(devX, devY, teile[i]);
        devX += flaeche_->textBreite(teile[i]);
    }
}

void Druckkit::PrintTextFitted(int xLeft, int y, int xRight, const QString& text) {
    if (!flaeche_) return;
    const int links = PageToDeviceX(xLeft);
    const int oben = PageToDeviceY(y);
    const int rechts = PageToDeviceX(xRight);
    const int unten = oben + schrift_.hoehe;
    const int box = rechts - links;
    if (flaeche_->textBreite(text) <= box) {
        textAn(links, oben, text, QRect(QPoint(links, oben), QPoint(rechts, unten)));
        return;
    }
    const Quetschung q = quetsche(text, box, [this](const QString& s) { return flaeche_->textBreite(s); });
    const double r = q.zehntel / 10.0;
    for (int i = 1; i <= q.text.size(); ++i) {
        const int vorher = flaeche_->textBreite(q.text.left(i - 1));
        const int x = xLeft + int(std::trunc((vorher - r * (i - 1)) / PrintScaleX));
        PrintText(x, y, q.text.mid(i - 1, 1));
    }
}

void Druckkit::PrintTextVertical(int x, int yBottom, int yTop, const QString& text) {
    const int dx = PageToDeviceX(x);
    const int unten = PageToDeviceY(yBottom);
    textAn(dx, unten, text, QRect(QPoint(dx, PageToDeviceY(yTop)), QPoint(dx + schrift_.hoehe, unten)));
}

void Druckkit::PrintNumber(int x, int y, int n) { PrintText(x, y, QString::number(int16_t(n))); }

void Druckkit::PrintLine(int x1, int y1, int x2, int y2) {
    if (flaeche_) flaeche_->linie(PageToDeviceX(x1), PageToDeviceY(y1), PageToDeviceX(x2), PageToDeviceY(y2));
}

void Druckkit::PrintRectangle(int x1, int y1, int x2, int y2) {
    if (flaeche_)
        flaeche_->rechteck(QRect(QPoint(PageToDeviceX(x1), PageToDeviceY(y1)), QPoint(PageToDeviceX(x2), PageToDeviceY(y2))));
}

void Druckkit::PrintRoundRectangle(int x1, int y1, int x2, int y2, int ecke) {
    if (flaeche_)
        flaeche_->rundRechteck(QRect(QPoint(PageToDeviceX(x1), PageToDeviceY(y1)), QPoint(PageToDeviceX(x2), PageToDeviceY(y2))),
                               PageToDeviceX(ecke), PageToDeviceHeight(ecke));
}

void Druckkit::PrintSplitTime(int x, int y, const QString& zeit, bool klein) {
    if (zeit == QLatin1String(" 0:00,00")) return;
    if (klein) SetFontSizeSmall();
    PrintText(x, y, zeit);
    if (klein) EndFontSizeSmall();
}

void Druckkit::PrintSplitDifference(int x, int y, const QString& frueher, const QString& spaeter) {
    const bool freiwasser = titel_.Freiwasser;
    const QString leer = freiwasser ? QStringLiteral("@0000,00") : QStringLiteral(" 0:00,00");
    if (frueher == leer || spaeter == leer) return;
    SetFontHeight(35);
    SetFontItalicOn();
    const Zeitform form = zeitform(freiwasser);
    const double a = TimeTextToSeconds(FormatTimeForOutput(frueher, form, false), form);
    const double b = TimeTextToSeconds(FormatTimeForOutput(spaeter, form, false), form);
    PrintText(x, y + 45, QStringLiteral("(") + TrimBlanks(SecondsToTimeText(b - a, form)) + QStringLiteral(")"));
    EndFontSizeSmall();
    SetFontItalicOff();
}

void Druckkit::PrintSplitDistances(int erste, int letzte, int staffelPos, int zwischenzeiten, bool buendig) {
    const auto datei = meet_->zZeitenDatei();
    const Zwischenzeitensatz z = datei.read(meet_->aktuellerWk());
    // A distance not set up is the file's error, never "-1 m".
    auto strecke = [&](int i) { return i >= 1 && i <= 31 ? gesetzteStrecke(z, i, datei.path(), meet_->aktuellerWk()) : 0; };
    SetFontHeight(35);
    SetFontItalicOn();
    for (int i = erste; i <= letzte; ++i) {
        int k = 0;
        int meter = 0;
        if (staffelPos == 0) {
            k = buendig ? letzte - i : letzte - i + 1;
            meter = strecke(i);
        } else {
            k = letzte - i;
            // The member's last time ends its leg, whatever row it stands in.
            const bool ende = i == zwischenzeiten + 1;
            if (DistanzProStaffelteilnehmer) meter = ende ? strecke(31) : strecke(i);
            else meter = ende ? staffelPos * strecke(31) : (staffelPos - 1) * strecke(31) + strecke(i);
        }
        PrintText(1725 - 175 * k, CurrentLineY + 5, QString::number(meter) + QStringLiteral(" m"));
    }
    EndFontSizeSmall();
    SetFontItalicOff();
    CurrentLineY = int16_t(CurrentLineY + 35);
}

// ---------------------------------------------------------------- pages

void Druckkit::PrintPageHeader() {
    if (!flaeche_) return;
    flaeche_->setzeStift(Qt::black, PageToDeviceX(3));
    SetPrintColor(QStringLiteral("blau"));
    SetFontHeight(50);
    SetFontBoldOn();
    PrintRoundRectangle(80, 10, 2320, 80, 30);
    PrintRoundRectangle(80, AdjustBottomY(3115), 2320, AdjustBottomY(3180), 30);

    SetTextAlign(Textausrichtung::Links);
    PrintTextFitted(100, 20, 1450, eigeneKopftexte ? eigeneKopftexte->name : titel_.Veranstaltungsname.text());
    PrintTextFitted(1500, 20, 2050, eigeneKopftexte ? eigeneKopftexte->ort : titel_.Ort.text());

    SetTextAlign(Textausrichtung::Rechts);
    const QString datum = eigeneKopftexte ? eigeneKopftexte->datum : meet_->puffer().wk.Datum.text();
    PrintText(2300, 20, meet_->ctx().standard.StdDatumEuropa ? DateToIsoText(datum) : datum);

    SetTextAlign(Textausrichtung::Mitte);
    PrintNumber(1200, AdjustBottomY(3125), PageNumber);
    LastPrintedPageNumber = PageNumber;

    SetTextAlign(Textausrichtung::Links);
    PrintPageFooter(PageNumber);
    SetFontBoldOff();
    SetFontHeight(45);

    PrintLine(1475, 10, 1475, 80);
    PrintLine(2055, 10, 2055, 80);
    PrintLine(1120, AdjustBottomY(3115), 1120, AdjustBottomY(3180));
    PrintLine(1280, AdjustBottomY(3115), 1280, AdjustBottomY(3180));
    SetPrintColor(QStringLiteral("schwarz"));
    PrintPageBanner();
}

void Druckkit::PrintPageFooter(int seite) {
    QString links = kFussLinks;
    QString rechts = kFussRechts;
    if (meet_->isOpen() && !(KorrekturModus && KorrekturModus())) {
        const Werbezeilensatz w = meet_->werbeDatei().read(0);
        // Negative numbers and 0 count as even.
        const bool ungerade = seite > 0 && seite % 2 == 1;
        links = ungerade ? w.ungerade_links.text() : w.gerade_links.text();
        rechts = ungerade ? w.ungerade_rechts.text() : w.gerade_rechts.text();
    }
    // A footer text longer than its half of the frame is pressed together to fit, as
    // the header's texts are, not cut off; one too long even for that is printed
    // smaller, down to the size of a normal line.
    const auto drucke = [this](int von, int bis, const QString& text, Textausrichtung ausrichtung) {
        const int box = PageToDeviceX(bis) - PageToDeviceX(von);
        const auto breite = [this](const QString& t) { return flaeche_->textBreite(t); };
        for (int hoehe = 45; flaeche_ && hoehe >= 35 && quetsche(text, box, breite).text.size() < text.size(); hoehe -= 5)
            SetFontHeight(hoehe);
        const int y = PageToDeviceY(AdjustBottomY(3125));
        if (flaeche_ && breite(text) > box) {
            SetTextAlign(Textausrichtung::Links);
            PrintTextFitted(von, AdjustBottomY(3125), bis, text);
        } else {
            SetTextAlign(ausrichtung);
            textAn(PageToDeviceX(ausrichtung == Textausrichtung::Links ? von : bis), y, text,
                   QRect(QPoint(PageToDeviceX(von), y), QPoint(PageToDeviceX(bis), y + schrift_.hoehe)));
        }
        SetFontHeight(50);
    };
    drucke(100, 1100, links, Textausrichtung::Links);
    drucke(1300, 2300, rechts, Textausrichtung::Rechts);
    SetTextAlign(Textausrichtung::Links);
}

void Druckkit::PrintPageBanner() {
    if (!meet_->isOpen() || !flaeche_) return;
    const QString werbungDat = meet_->diskPath(QStringLiteral("Werbung.Dat"));
    QFile datei(werbungDat);
    if (!datei.exists()) {
        if (!datei.open(QIODevice::WriteOnly) || datei.write("\r\n") != 2) throw MeetIoError(werbungDat, datei.errorString());
        datei.close();
    }
    if (!datei.open(QIODevice::ReadOnly)) throw MeetIoError(werbungDat, datei.errorString());
    QByteArray zeile = datei.readLine(4096);
    datei.close();
    while (zeile.endsWith('\n') || zeile.endsWith('\r')) zeile.chop(1);
    const QString name = fromCp1252(zeile.left(255));
    const QString gross = name.toUpper();
    if (TrimBlanks(name).isEmpty() ||
        !(gross.contains(QLatin1String(".BMP")) || gross.contains(QLatin1String(".JPG")) || gross.contains(QLatin1String(".GIF"))))
        return;
    const QString ordner = resolvePath(joinPath(meet_->ctx().dataFolder, QStringLiteral("Werbung")));
    const QString pfad = resolvePath(joinPath(ordner, name));
    // The name comes from a meet file: it must not lead out of the banner folder.
    if (!isInsideFolder(ordner, pfad) || !QFile::exists(pfad)) return;
    const QImage bild(pfad);
    if (bild.isNull()) return;
    const int w = bild.width();
    const int h = bild.height();
    const int links = PageToDeviceX(1200 - w / 2);
    const int oben = PageToDeviceY(3200 - h + rundeGerade(BannerDropMm() * kEinheitenProMm));
    flaeche_->bild(bild, QRect(QPoint(links, oben), QPoint(links + rundeGerade(w * PrintScaleX), oben + PageToDeviceHeight(h))));
    verarbeiteNachrichten();
}

void Druckkit::StartNewPage() {
    if (flaeche_) flaeche_->neueSeite();
    PageNumber = int16_t(PageNumber + 1);
    PrintPageHeader();
}

void Druckkit::BlankPageFromHeading() {
    if (!flaeche_) return;
    flaeche_->setzeFuellung(QColor(Qt::white));
    flaeche_->setzeStift(Qt::white, flaeche_->stiftbreite());
    PrintRectangle(50, HeadingLineY, 2400, 3400);
    flaeche_->setzeFuellung(std::nullopt);
    flaeche_->setzeStift(Qt::black, PageToDeviceX(3));
    PrintPageHeader();
}

void Druckkit::verarbeiteNachrichten() const {
    if (nachrichten) nachrichten();
    else if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

} // namespace wellar
