// Small drawing helpers of the judges list and the entry counts printouts.
#pragma once

#include "print/druckkit.h"

#include <QColor>
#include <QRect>

namespace wellar {

// Fills the page-unit box x1..x2, y1..y2 with a colour, without outline; the
// surface's pen and fill stay as they were.
inline void fuelleFlaeche(Druckkit& kit, int x1, int y1, int x2, int y2, const QColor& farbe) {
    Druckflaeche* f = kit.PrintHandle();
    if (!f) return;
    const auto fuellung = f->fuellung();
    const QColor stift = f->stiftfarbe();
    const int breite = f->stiftbreite();
    f->setzeFuellung(farbe);
    f->setzeStift(farbe, 0);
    const int dx1 = kit.PageToDeviceX(x1), dy1 = kit.PageToDeviceY(y1);
    f->rechteck(QRect(dx1, dy1, kit.PageToDeviceX(x2) - dx1, kit.PageToDeviceY(y2) - dy1));
    f->setzeFuellung(fuellung);
    f->setzeStift(stift, breite);
}

// A text right-aligned at x on an opaque background (the SG key over the end of a
// long club name).
inline void textAufGrund(Druckkit& kit, int x, int y, const QString& text, const QColor& grund) {
    Druckflaeche* f = kit.PrintHandle();
    if (!f) return;
    const int b = f->textBreite(text);
    const auto fuellung = f->fuellung();
    const QColor stift = f->stiftfarbe();
    const int breite = f->stiftbreite();
    f->setzeFuellung(grund);
    f->setzeStift(grund, 0);
    f->rechteck(QRect(kit.PageToDeviceX(x) - b, kit.PageToDeviceY(y), b, kit.PageToDeviceHeight(45)));
    f->setzeFuellung(fuellung);
    f->setzeStift(stift, breite);
    const Textausrichtung alt = kit.textAlign();
    kit.SetTextAlign(Textausrichtung::Rechts);
    kit.PrintText(x, y, text);
    kit.SetTextAlign(alt);
}

} // namespace wellar
