#include "dmsbogenzeichnung.h"

#include "print/druckkit.h"

#include <QImage>
#include <QPainter>

#include <array>

namespace wellar::teams {

namespace {

const QColor kBlau(0, 0, 191);

void stift(Druckkit& k, int breite, const QColor& farbe = Qt::black) {
    if (Druckflaeche* f = k.PrintHandle()) f->setzeStift(farbe, std::max<int>(1, k.PageToDeviceX(breite)));
}
void pixelstift(Druckkit& k, const QColor& farbe = Qt::black) {
    if (Druckflaeche* f = k.PrintHandle()) f->setzeStift(farbe, 1);
}
void fuellung(Druckkit& k, std::optional<QColor> c) {
    if (Druckflaeche* f = k.PrintHandle()) f->setzeFuellung(c);
}

// A dotted line along y at height x.
void punktlinie(Druckkit& k, int x, int y1, int y2) {
    for (int y = std::min(y1, y2); y < std::max(y1, y2); y += 20) k.PrintLine(x, y, x, std::min(y + 8, std::max(y1, y2)));
}

void blockmarke(Druckkit& k, int x0, const QColor& farbe) {
    static const int r[17][4] = {{0, 9, 2961, 3170},   {0, 89, 3161, 3170},  {0, 89, 2961, 2970},  {79, 89, 3101, 3170},
                                 {79, 89, 2961, 3070}, {20, 29, 3101, 3150}, {20, 69, 3141, 3150}, {60, 69, 3101, 3150},
                                 {20, 89, 3081, 3090}, {20, 29, 3041, 3090}, {60, 69, 3041, 3090}, {20, 69, 3041, 3050},
                                 {20, 29, 2981, 3030}, {40, 49, 2981, 3030}, {60, 69, 2981, 3030}, {20, 49, 3021, 3030},
                                 {40, 69, 2981, 2990}};
    pixelstift(k, farbe);
    fuellung(k, farbe);
    for (const auto& q : r) k.PrintRectangle(x0 + q[0], q[2], x0 + q[1], q[3]);
    fuellung(k, std::nullopt);
}

// Our own neutral emblem: a blue disc with three white waves.
const QImage& emblem(bool blau2020) {
    static const auto male = [](const QColor& farbe) {
        QImage img(100, 224, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(farbe);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRect(8, 70, 84, 84));
        p.setPen(QPen(Qt::white, 5));
        for (int i = 0; i < 3; ++i) p.drawLine(22, 95 + 17 * i, 78, 95 + 17 * i);
        return img;
    };
    static const QImage a = male(QColor(0, 70, 140)), b = male(kBlau);
    return blau2020 ? b : a;
}

void emblemZweimal(Druckkit& k, int y1, int y2, bool blau2020) {
    Druckflaeche* f = k.PrintHandle();
    if (!f) return;
    for (int y : {y1, y2}) {
        const QRect ziel(QPoint(k.PageToDeviceX(120), k.PageToDeviceY(y)), QPoint(k.PageToDeviceX(220), k.PageToDeviceY(y + 224)));
        f->bild(emblem(blau2020), ziel);
    }
}

void setzeSchrift(Druckkit& k, int hoehe, bool fett) {
    k.SetFontHeight(hoehe);
    if (fett) k.SetFontBoldOn();
    else k.SetFontBoldOff();
    k.SetFontAngle(90);
}

void zeichne104(Druckkit& k, const BogenKopf& kopf, bool fortsetzung) {
    k.SetFontAngle(90);
    blockmarke(k, 2245, Qt::black);
    stift(k, 10);
    fuellung(k, std::nullopt);
    k.PrintRoundRectangle(110, 70, 2350, 3220, 50);
    k.SetTextAlign(Textausrichtung::Mitte);
    setzeSchrift(k, 80, true);
    k.PrintText(130, 1645, QStringLiteral("Deutscher Schwimm-Verband e.V."));
    setzeSchrift(k, 45, false);
    k.SetTextAlign(Textausrichtung::Links);
    emblemZweimal(k, 2722, 344, false);
    stift(k, 10);
    for (int x : {230, 370, 430, 2230}) k.PrintLine(x, 3220, x, 75);
    k.PrintLine(370, 276, 2350, 276);
    stift(k, 3);
    for (int i = 0; i <= 13; ++i) k.PrintLine(550 + 120 * i, 3220, 550 + 120 * i, 70);
    pixelstift(k);
    for (int i = 0; i <= 14; ++i) punktlinie(k, 490 + 120 * i, 2480, 280);
    stift(k, 3);
    for (int y : {2640, 2480}) k.PrintLine(370, y, 2230, y);
    for (int i = 0; i <= 11; ++i) k.PrintLine(370, 2320 - 170 * i, 2350, 2320 - 170 * i);
    k.SetTextAlign(Textausrichtung::Mitte);
    k.PrintText(380, 2930, QStringLiteral("Name, Vorname"));
    k.PrintText(380, 2560, QStringLiteral("Jahrg."));
    for (const BogenSpalte& s : bogenSpalten(BogenLayout::F104, kopf.mannschaftSex == 'W')) k.PrintText(380, s.kopfY, s.kopf);
    k.PrintText(380, 173, QStringLiteral("Punkte"));
    for (int i = 0; i <= 14; ++i) {
        k.PrintText(440 + 120 * i, 2400, QStringLiteral("Zeit"));
        k.PrintText(500 + 120 * i, 2400, QStringLiteral("Punkte"));
    }
    k.PrintText(2267, 2480, QStringLiteral("Gesamt-Punkte:"));
    setzeSchrift(k, 55, true);
    k.SetTextAlign(Textausrichtung::Rechts);
    k.PrintText(245, 120, kopf.mannschaftSex == 'M' ? QStringLiteral("Männer") : QStringLiteral("Frauen"));
    if (fortsetzung) k.PrintText(300, 120, QStringLiteral("(Fortsetzung)"));
    k.SetTextAlign(Textausrichtung::Links);
    k.PrintText(245, 3170, QStringLiteral("DMS ") + kopf.dmsJahr);
    k.PrintText(245, 2720, kopf.liga);
    k.PrintTextVertical(245, 1870, 370, kopf.verein);
    k.PrintText(300, 2720, kopf.vorkampf ? QStringLiteral("Vorkampf") : QStringLiteral("Endkampf"));
    k.PrintText(300, 1870, kopf.datum);
}

void zeichne105(Druckkit& k, BogenLayout l, const BogenKopf& kopf, bool fortsetzung) {
    const bool z20 = l == BogenLayout::F105_2020;
    const QColor linie = z20 ? kBlau : QColor(Qt::black);
    if (z20) k.SetPrintColor(QStringLiteral("blau"));
    k.SetFontAngle(90);
    blockmarke(k, 2025, z20 ? kBlau : QColor(Qt::black));
    stift(k, 10, linie);
    fuellung(k, std::nullopt);
    k.PrintRoundRectangle(340, 70, 470, 3220, 50);
    k.PrintRoundRectangle(500, 70, 2130, 3220, 50);
    k.SetTextAlign(Textausrichtung::Mitte);
    setzeSchrift(k, 80, true);
    k.PrintText(130, 1645, QStringLiteral("Deutscher Schwimm-Verband e.V."));
    setzeSchrift(k, 70, true);
    k.PrintText(240, 1645,
                QStringLiteral("Deutscher Mannschaftswettbewerb Schwimmen ") + kopf.dmsJahr + QStringLiteral("   (DMS-") + kopf.dmsJahr +
                    QStringLiteral(")") + QStringLiteral("     \u2014     Ergebnisbogen"));
    setzeSchrift(k, 45, false);
    k.SetTextAlign(Textausrichtung::Links);
    emblemZweimal(k, 2670, 396, z20);
    stift(k, 10, linie);
    for (int x : {570, 2010}) k.PrintLine(x, 3220, x, 75);
    const int punkteLinie = z20 ? 246 : 276;
    k.PrintLine(500, punkteLinie, 2130, punkteLinie);
    stift(k, 3, linie);
    const std::vector<int> teiler = z20 ? std::vector<int>{2790, 2010, 1030} : std::vector<int>{2750, 1970, 1190, 820};
    for (int y : teiler) k.PrintLine(340, y, 470, y);
    if (!z20) k.PrintLine(400, 2750, 400, 70);
    const std::array<int, 4> labelY = z20 ? std::array<int, 4>{2780, 2000, 1020, 650} : std::array<int, 4>{2740, 1960, 1180, 810};
    const char* labels[4] = {"DMS-Liga:", "Verein:", "Durchgang am:", "in:"};
    for (int i = 0; i < 4; ++i) k.PrintText(350, labelY[i], QString::fromLatin1(labels[i]));
    for (int i = 0; i <= 10; ++i) k.PrintLine(690 + 120 * i, 3220, 690 + 120 * i, 70);
    pixelstift(k, linie);
    for (int i = 0; i <= 11; ++i) punktlinie(k, 630 + 120 * i, z20 ? 2590 : 2490, z20 ? 250 : 280);
    stift(k, 3, linie);
    k.PrintLine(500, z20 ? 2790 : 2740, 2010, z20 ? 2790 : 2740);
    const int basis = z20 ? 2590 : 2490;
    const int schritt = l == BogenLayout::F105_2014 ? 170 : 130;
    const int anzahl = l == BogenLayout::F105_2014 ? 12 : z20 ? 17 : 16;
    for (int i = 0; i <= anzahl; ++i) k.PrintLine(500, basis - schritt * i, 2130, basis - schritt * i);
    k.SetTextAlign(Textausrichtung::Mitte);
    k.PrintText(520, 2980, QStringLiteral("Name, Vorname"));
    setzeSchrift(k, 35, false);
    if (z20) k.PrintText(520, 2690, QStringLiteral("Jg. / Reg.-Nr."));
    else k.PrintText(520, 2615, QStringLiteral("Jahrg. / Reg.-Nr."));
    for (const BogenSpalte& s : bogenSpalten(l, kopf.mannschaftSex == 'W')) k.PrintText(520, s.kopfY, s.kopf);
    setzeSchrift(k, 45, false);
    k.PrintText(520, z20 ? 158 : 173, QStringLiteral("Punkte"));
    k.PrintText(2047, z20 ? 2750 : 2650, QStringLiteral("Gesamt-Punkte:"));
    if (z20) k.SetPrintColor(QStringLiteral("schwarz"));
    setzeSchrift(k, 45, false);
    k.SetTextAlign(Textausrichtung::Mitte);
    k.PrintText(350, 2270, kopf.vorkampf ? QStringLiteral("(Vorkampf)") : QStringLiteral("(Endkampf)"));
    setzeSchrift(k, 55, true);
    k.PrintText(350, 2985, kopf.mannschaftSex == 'M' ? QStringLiteral("Männer") : QStringLiteral("Frauen"));
    if (fortsetzung) k.PrintText(l == BogenLayout::F105_2014 ? 360 : z20 ? 400 : 410, 2985, QStringLiteral("(Fortsetzung)"));
    k.SetTextAlign(Textausrichtung::Links);
    if (z20) {
        k.PrintTextVertical(400, 2780, 2020, kopf.liga);
        k.PrintTextVertical(400, 2000, 1040, kopf.verein);
    } else {
        k.PrintTextVertical(410, 2740, 1980, kopf.liga);
        k.PrintTextVertical(410, 1960, 1200, kopf.verein);
    }
    setzeSchrift(k, 45, false);
    k.PrintText(350, 1490, kopf.verband);
    k.PrintText(410, z20 ? 1020 : 1180, kopf.datum);
    k.PrintTextVertical(410, z20 ? 650 : 810, 80, kopf.ort);
    if (!z20) {
        k.SetTextAlign(Textausrichtung::Mitte);
        k.PrintText(2250, 2770, kopf.ortDatum);
    }
    if (z20) k.SetPrintColor(QStringLiteral("blau"));
    setzeSchrift(k, 40, false);
    const QString punkte(80, QLatin1Char('.'));
    k.SetTextAlign(Textausrichtung::Mitte);
    k.PrintText(2270, 2770, punkte);
    k.PrintText(2310, 2770, QStringLiteral("Ort / Datum"));
    k.SetTextAlign(Textausrichtung::Links);
    k.PrintText(2270, 2070, punkte);
    k.PrintText(2270, 970, punkte);
    k.PrintText(2310, 2070, QStringLiteral("Stempel / Unterschrift:        meldender Verein"));
    k.PrintText(2310, 970, QStringLiteral("Unterschrift:        Schiedsrichter / Protokollführer"));
    setzeSchrift(k, 45, false);
    if (z20) {
        k.SetPrintColor(QStringLiteral("schwarz"));
        k.SetTextAlign(Textausrichtung::Mitte);
        k.SetFontAngle(90);
        k.PrintText(2250, 2770, kopf.ortDatum);
    }
}

} // namespace

BogenKopf bogenKopf(const Meet& meet, BogenLayout l, int verein, char sex, const QString& dmsJahr, const QString& liga,
                    bool sgSchluessel, bool vorkampf, bool iso) {
    BogenKopf kopf;
    kopf.mannschaftSex = sex;
    kopf.dmsJahr = dmsJahr;
    kopf.liga = liga;
    kopf.vorkampf = vorkampf;
    const Vereinssatz v = meet.vereineDatei().read(verein);
    kopf.verein = v.Langname.text() + (sgSchluessel ? v.SGSchluessel.text() : QString());
    kopf.verband = verbandstext(v.Verband.text());
    const auto wk = meet.wkTitelDatei();
    const int wkMax = int(wk.count()) - 1;
    const QString erster = wk.read(1).Datum.text(), letzter = wk.read(wkMax).Datum.text();
    kopf.ort = meet.titelSatz().Ort.text();
    kopf.datum = l == BogenLayout::F104 ? datumstext104(erster, letzter, iso, kopf.ort) : datumstext105(erster, letzter, iso);
    kopf.ortDatum = ortstext(kopf.ort, letzter, iso);
    return kopf;
}

void SetzeDSVFormular(Druckkit& k, BogenLayout l, const BogenKopf& kopf, bool fortsetzung) {
    if (l == BogenLayout::Keins) return;
    if (l == BogenLayout::F104) zeichne104(k, kopf, fortsetzung);
    else zeichne105(k, l, kopf, fortsetzung);
    k.SetFontHeight(45);
    k.SetFontBoldOff();
    k.SetFontAngle(0);
    k.SetTextAlign(Textausrichtung::Links);
    stift(k, 3);
    fuellung(k, QColor(Qt::white));
}

BogenMasse bogenMasse(BogenLayout l) {
    switch (l) {
    case BogenLayout::F104: return {390, 2070, 2267, 45, 80, 2560, 0, 2650, 2230, 2350, 2310, 1195};
    case BogenLayout::F105:
    case BogenLayout::F105_2014: return {530, 1850, 2047, 35, 50, 2615, 2615, 2750, 2010, 2130, 2480, 1280};
    case BogenLayout::F105_2020: return {530, 1850, 2047, 35, 50, 2690, 2690, 2800, 2010, 2130, 2590, 1370};
    case BogenLayout::Keins: break;
    }
    return {};
}

} // namespace wellar::teams
