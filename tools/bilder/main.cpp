// Draws the pictures of the six view-size folders: message pictures, button
// pictures (normal and disabled side by side), tip pictures and the warning sign.
//
//   wellar_bilder <resources folder>
#include "gifschreiber.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cmath>
#include <functional>
#include <vector>

namespace {

const int kAnsichten[] = {640, 800, 1024, 1200, 1280, 1600};
// Button faces: the bottom-left pixel keeps this colour, the classic mark of the
// transparent colour of a button picture.
const QColor kGrund(240, 240, 240);

int skaliert(int entwurf, int ansicht) { return entwurf * ansicht / 640; }

QFont schrift(double pixel, bool fett = true) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(std::max(1, int(std::lround(pixel))));
    f.setBold(fett);
    return f;
}

void zeichen(QPainter& p, const QRectF& r, const QString& text, const QColor& farbe, double groesse) {
    p.setPen(farbe);
    p.setFont(schrift(groesse));
    p.drawText(r, Qt::AlignCenter, text);
}

// Message pictures (74 x 81 in the 640 view).
QImage meldungsBild(int ansicht, const std::function<void(QPainter&, const QRectF&)>& malen) {
    QImage bild(skaliert(74, ansicht), skaliert(81, ansicht), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const double d = std::min(bild.width(), bild.height()) * 0.86;
    const QRectF r((bild.width() - d) / 2, (bild.height() - d) / 2, d, d);
    malen(p, r);
    return bild;
}

void kreisMitZeichen(QPainter& p, const QRectF& r, const QColor& farbe, const QString& text) {
    p.setPen(QPen(farbe.darker(140), r.width() * 0.04));
    p.setBrush(farbe);
    p.drawEllipse(r);
    zeichen(p, r, text, Qt::white, r.height() * 0.62);
}

void dreieckMitZeichen(QPainter& p, const QRectF& r) {
    QPainterPath pfad;
    pfad.moveTo(r.center().x(), r.top() + r.height() * 0.06);
    pfad.lineTo(r.right(), r.bottom() - r.height() * 0.08);
    pfad.lineTo(r.left(), r.bottom() - r.height() * 0.08);
    pfad.closeSubpath();
    p.setPen(QPen(QColor(60, 60, 60), std::max(1.0, r.width() * 0.05), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 210, 0));
    p.drawPath(pfad);
    zeichen(p, r.adjusted(0, r.height() * 0.2, 0, 0), QStringLiteral("!"), QColor(40, 40, 40), r.height() * 0.55);
}

// The picture beside a grey copy of itself (normal and disabled state). The
// background keeps its colour, which the buttons treat as transparent; `hell` lifts
// the grey.
QImage mitGrauerKopie(const QImage& einzel, int hell) {
    const int s = einzel.height();
    QImage grau = einzel;
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < einzel.width(); ++x) {
            const QRgb c = grau.pixel(x, y);
            if (QColor(c) == kGrund) continue;
            const int g = hell + qGray(c) / 3;
            grau.setPixel(x, y, qRgb(g, g, g));
        }
    QImage bild(2 * einzel.width(), s, QImage::Format_RGB32);
    bild.fill(kGrund);
    QPainter p(&bild);
    p.drawImage(0, 0, einzel);
    p.drawImage(einzel.width(), 0, grau);
    return bild;
}

// Button pictures: two squares side by side, normal and disabled.
QImage schalterBild(int ansicht, const std::function<void(QPainter&, double)>& malen) {
    const int s = skaliert(16, ansicht);
    QImage einzel(s, s, QImage::Format_RGB32);
    einzel.fill(kGrund);
    {
        QPainter p(&einzel);
        p.setRenderHint(QPainter::Antialiasing);
        malen(p, s);
    }
    return mitGrauerKopie(einzel, 128);
}

QPen stift(const QColor& c, double s, double anteil) {
    return QPen(c, std::max(1.5, s * anteil), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void haken(QPainter& p, double s, double dx = 0, double dy = 0, double m = 1.0) {
    QPainterPath pfad;
    pfad.moveTo(dx + s * 0.18 * m, dy + s * 0.52 * m);
    pfad.lineTo(dx + s * 0.42 * m, dy + s * 0.76 * m);
    pfad.lineTo(dx + s * 0.84 * m, dy + s * 0.24 * m);
    p.setPen(stift(QColor(0, 140, 0), s, 0.14 * m));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pfad);
}

void kreuz(QPainter& p, double s) {
    p.setPen(stift(QColor(200, 0, 0), s, 0.14));
    p.drawLine(QPointF(s * 0.22, s * 0.22), QPointF(s * 0.78, s * 0.78));
    p.drawLine(QPointF(s * 0.78, s * 0.22), QPointF(s * 0.22, s * 0.78));
}

void hilfe(QPainter& p, double s) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 200));
    p.drawEllipse(QRectF(s * 0.08, s * 0.08, s * 0.84, s * 0.84));
    zeichen(p, QRectF(0, 0, s, s), QStringLiteral("?"), Qt::white, s * 0.68);
}

void nein(QPainter& p, double s) {
    p.setPen(stift(QColor(200, 0, 0), s, 0.12));
    p.setBrush(Qt::NoBrush);
    const QRectF r(s * 0.16, s * 0.16, s * 0.68, s * 0.68);
    p.drawEllipse(r);
    p.drawLine(QPointF(s * 0.28, s * 0.72), QPointF(s * 0.72, s * 0.28));
}

void tuer(QPainter& p, double s) {
    p.setPen(stift(QColor(90, 60, 20), s, 0.06));
    p.setBrush(QColor(170, 110, 50));
    p.drawRect(QRectF(s * 0.25, s * 0.1, s * 0.5, s * 0.82));
    p.setBrush(QColor(240, 200, 0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(s * 0.6, s * 0.5, s * 0.09, s * 0.09));
}

void nochmal(QPainter& p, double s) {
    p.setPen(stift(QColor(0, 110, 170), s, 0.12));
    p.setBrush(Qt::NoBrush);
    const QRectF r(s * 0.2, s * 0.2, s * 0.6, s * 0.6);
    p.drawArc(r, 60 * 16, 270 * 16);
    QPainterPath spitze;
    spitze.moveTo(s * 0.62, s * 0.06);
    spitze.lineTo(s * 0.86, s * 0.26);
    spitze.lineTo(s * 0.58, s * 0.36);
    spitze.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 110, 170));
    p.drawPath(spitze);
}

void ignorieren(QPainter& p, double s) {
    p.setPen(stift(QColor(90, 90, 90), s, 0.11));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(s * 0.14, s * 0.5), QPointF(s * 0.8, s * 0.5));
    p.drawLine(QPointF(s * 0.58, s * 0.28), QPointF(s * 0.82, s * 0.5));
    p.drawLine(QPointF(s * 0.58, s * 0.72), QPointF(s * 0.82, s * 0.5));
}

void alle(QPainter& p, double s) {
    haken(p, s, 0, -s * 0.12, 0.8);
    haken(p, s, s * 0.18, s * 0.22, 0.8);
}

// An opened folder (load a profile).
void ordnerOffen(QPainter& p, double s) {
    p.setPen(stift(QColor(150, 110, 20), s, 0.05));
    p.setBrush(QColor(240, 200, 80));
    p.drawRect(QRectF(s * 0.12, s * 0.3, s * 0.62, s * 0.5));
    QPainterPath deckel;
    deckel.moveTo(s * 0.12, s * 0.8);
    deckel.lineTo(s * 0.28, s * 0.46);
    deckel.lineTo(s * 0.9, s * 0.46);
    deckel.lineTo(s * 0.74, s * 0.8);
    deckel.closeSubpath();
    p.setBrush(QColor(250, 225, 130));
    p.drawPath(deckel);
}

// Two opposite arrows (invert a choice).
void tausch(QPainter& p, double s) {
    p.setPen(stift(QColor(0, 110, 170), s, 0.1));
    p.drawLine(QPointF(s * 0.15, s * 0.35), QPointF(s * 0.8, s * 0.35));
    p.drawLine(QPointF(s * 0.62, s * 0.2), QPointF(s * 0.8, s * 0.35));
    p.drawLine(QPointF(s * 0.2, s * 0.65), QPointF(s * 0.85, s * 0.65));
    p.drawLine(QPointF(s * 0.2, s * 0.65), QPointF(s * 0.38, s * 0.8));
}

// A green start triangle (run a profile group).
void starten(QPainter& p, double s) {
    QPainterPath d;
    d.moveTo(s * 0.25, s * 0.15);
    d.lineTo(s * 0.82, s * 0.5);
    d.lineTo(s * 0.25, s * 0.85);
    d.closeSubpath();
    p.setPen(stift(QColor(0, 110, 40), s, 0.05));
    p.setBrush(QColor(40, 180, 70));
    p.drawPath(d);
}

// Tip pictures (100 x 100 in the 640 view): a light bulb with the tip's number.
QImage tippBild(int ansicht, int nr) {
    const int s = skaliert(100, ansicht);
    QImage bild(s, s, QImage::Format_RGB32);
    bild.fill(QColor(0, 255, 255));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(stift(QColor(120, 100, 0), s, 0.03));
    p.setBrush(QColor(255, 235, 90));
    p.drawEllipse(QRectF(s * 0.22, s * 0.08, s * 0.56, s * 0.56));
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(QRectF(s * 0.38, s * 0.62, s * 0.24, s * 0.18));
    p.drawLine(QPointF(s * 0.38, s * 0.68), QPointF(s * 0.62, s * 0.68));
    p.drawLine(QPointF(s * 0.38, s * 0.74), QPointF(s * 0.62, s * 0.74));
    zeichen(p, QRectF(s * 0.22, s * 0.1, s * 0.56, s * 0.5), QString::number(nr), QColor(120, 60, 0), s * 0.3);
    return bild;
}

QImage warnSchild(int ansicht) {
    const int s = skaliert(24, ansicht);
    QImage bild(s, s, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    dreieckMitZeichen(p, QRectF(0, 0, s, s));
    return bild;
}

// ---- dashboard pictures ----
//
// Each a rounded tile in the colour of its group with a white sign, 30 x 30 in the
// 640 view, normal and disabled side by side like the other button pictures.

struct Zeichner {
    QPainter& p;
    double s;
    QColor farbe = Qt::white;

    QPointF pt(double x, double y) const { return QPointF(x * s, y * s); }
    QRectF r(double x, double y, double w, double h) const { return QRectF(x * s, y * s, w * s, h * s); }
    void stift(double breite = 0.07) { p.setPen(QPen(farbe, std::max(1.0, s * breite), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); }
    void linie(double x1, double y1, double x2, double y2, double breite = 0.07) {
        stift(breite);
        p.drawLine(pt(x1, y1), pt(x2, y2));
    }
    void rahmen(double x, double y, double w, double h, double breite = 0.06) {
        stift(breite);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r(x, y, w, h));
    }
    void flaeche(double x, double y, double w, double h) {
        p.setPen(Qt::NoPen);
        p.setBrush(farbe);
        p.drawRect(r(x, y, w, h));
    }
    void kreis(double cx, double cy, double rad, bool voll = false, double breite = 0.07) {
        if (voll) {
            p.setPen(Qt::NoPen);
            p.setBrush(farbe);
        } else {
            stift(breite);
            p.setBrush(Qt::NoBrush);
        }
        p.drawEllipse(pt(cx, cy), rad * s, rad * s);
    }
    void text(double x, double y, double w, double h, const QString& t, double groesse) {
        p.setPen(farbe);
        p.setFont(schrift(groesse * s));
        p.drawText(r(x, y, w, h), Qt::AlignCenter, t);
    }
    void vieleck(std::initializer_list<QPointF> punkte, bool voll = true) {
        QPolygonF poly;
        for (const QPointF& q : punkte) poly << pt(q.x(), q.y());
        if (voll) {
            p.setPen(Qt::NoPen);
            p.setBrush(farbe);
        } else {
            stift();
            p.setBrush(Qt::NoBrush);
        }
        p.drawPolygon(poly);
    }
    // Sheet of paper with text lines.
    void blatt(double x, double y, double w, double h, int zeilen) {
        rahmen(x, y, w, h);
        for (int i = 0; i < zeilen; ++i) linie(x + w * 0.2, y + h * (0.25 + i * 0.18), x + w * 0.8, y + h * (0.25 + i * 0.18), 0.05);
    }
    void person(double cx, double cy, double m) {
        kreis(cx, cy - 0.16 * m, 0.09 * m, true);
        p.setPen(Qt::NoPen);
        p.setBrush(farbe);
        p.drawChord(r(cx - 0.17 * m, cy - 0.04 * m, 0.34 * m, 0.34 * m), 0, 180 * 16);
    }
    void ordner(double x, double y, double w, double h) {
        vieleck({{x, y + h * 0.15}, {x + w * 0.4, y + h * 0.15}, {x + w * 0.5, y + h * 0.3}, {x + w, y + h * 0.3}, {x + w, y + h}, {x, y + h}});
    }
    void medaille(double cx, double cy, double m) {
        vieleck({{cx - 0.14 * m, cy - 0.42 * m}, {cx - 0.02 * m, cy - 0.42 * m}, {cx + 0.06 * m, cy - 0.1 * m}, {cx - 0.06 * m, cy - 0.1 * m}});
        vieleck({{cx + 0.14 * m, cy - 0.42 * m}, {cx + 0.02 * m, cy - 0.42 * m}, {cx - 0.06 * m, cy - 0.1 * m}, {cx + 0.06 * m, cy - 0.1 * m}});
        kreis(cx, cy + 0.08 * m, 0.2 * m, true);
    }
    void urkunde(double x, double y, double w, double h) {
        rahmen(x, y, w, h);
        linie(x + w * 0.2, y + h * 0.3, x + w * 0.8, y + h * 0.3, 0.05);
        linie(x + w * 0.2, y + h * 0.48, x + w * 0.6, y + h * 0.48, 0.05);
        kreis(x + w * 0.72, y + h * 0.75, std::min(w, h) * 0.14, true);
    }
    void uhr(double cx, double cy, double rad) {
        kreis(cx, cy, rad);
        linie(cx, cy, cx, cy - rad * 0.65);
        linie(cx, cy, cx + rad * 0.5, cy + rad * 0.2);
    }
    void pfeil(double x1, double y1, double x2, double y2) {
        linie(x1, y1, x2, y2, 0.09);
        const double dx = x2 - x1, dy = y2 - y1, l = std::hypot(dx, dy), ux = dx / l, uy = dy / l;
        vieleck({{x2 + ux * 0.06, y2 + uy * 0.06}, {x2 - ux * 0.14 - uy * 0.12, y2 - uy * 0.14 + ux * 0.12},
                 {x2 - ux * 0.14 + uy * 0.12, y2 - uy * 0.14 - ux * 0.12}});
    }
    void stern(double cx, double cy, double rad) {
        QPolygonF poly;
        for (int i = 0; i < 10; ++i) {
            const double w = -M_PI / 2 + i * M_PI / 5, rr = (i % 2 ? 0.42 : 1.0) * rad;
            poly << pt(cx + rr * std::cos(w), cy + rr * std::sin(w));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(farbe);
        p.drawPolygon(poly);
    }
};

QImage dashboardBild(int ansicht, const QColor& kachel, const std::function<void(Zeichner&)>& malen) {
    const int s = skaliert(30, ansicht);
    QImage einzel(s, s, QImage::Format_RGB32);
    einzel.fill(kGrund);
    {
        QPainter p(&einzel);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kachel.darker(140), std::max(1.0, s * 0.03)));
        p.setBrush(kachel);
        p.drawRoundedRect(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92), s * 0.16, s * 0.16);
        Zeichner z{p, double(s)};
        malen(z);
    }
    return mitGrauerKopie(einzel, 150);
}

struct DashboardBild {
    const char* datei;
    QColor kachel;
    std::function<void(Zeichner&)> malen;
};

std::vector<DashboardBild> dashboardBilder() {
    const QColor veranstaltung(40, 90, 200), meldung(30, 140, 70), druck(220, 120, 20), info(130, 60, 170),
        urkunde(190, 150, 20), austausch(20, 140, 150), ordnerFarbe(150, 100, 50), sonst(100, 100, 110);
    const auto explorer = [](const QString& buchstabe) {
        return [buchstabe](Zeichner& z) {
            z.ordner(0.18, 0.22, 0.64, 0.56);
            z.farbe = QColor(150, 100, 50);
            z.text(0.18, 0.36, 0.64, 0.42, buchstabe, 0.34);
        };
    };
    return {
        {"auswahl.bmp", veranstaltung, [](Zeichner& z) { z.ordner(0.16, 0.2, 0.68, 0.6); }},
        {"settings.bmp", veranstaltung,
         [](Zeichner& z) {
             for (int i = 0; i < 8; ++i) {
                 const double w = i * M_PI / 4;
                 z.linie(0.5 + 0.22 * std::cos(w), 0.5 + 0.22 * std::sin(w), 0.5 + 0.32 * std::cos(w), 0.5 + 0.32 * std::sin(w), 0.1);
             }
             z.kreis(0.5, 0.5, 0.2, false, 0.1);
         }},
        {"meldungen.bmp", meldung,
         [](Zeichner& z) {
             z.blatt(0.2, 0.16, 0.46, 0.62, 3);
             z.linie(0.66, 0.56, 0.66, 0.84, 0.09);
             z.linie(0.52, 0.7, 0.8, 0.7, 0.09);
         }},
        {"endzeiten.bmp", meldung, [](Zeichner& z) { z.uhr(0.5, 0.52, 0.28); }},
        {"meldeergebnis.bmp", druck,
         [](Zeichner& z) {
             for (int i = 0; i < 4; ++i) z.linie(0.22, 0.26 + i * 0.16, 0.78, 0.26 + i * 0.16, 0.06);
             for (int i = 0; i < 4; ++i) z.kreis(0.3, 0.26 + i * 0.16, 0.035, true);
         }},
        {"startkarten.bmp", druck,
         [](Zeichner& z) {
             z.rahmen(0.16, 0.26, 0.5, 0.4);
             z.rahmen(0.32, 0.36, 0.5, 0.4);
             z.linie(0.4, 0.5, 0.72, 0.5, 0.05);
             z.linie(0.4, 0.62, 0.62, 0.62, 0.05);
         }},
        {"stoppuhr.bmp", druck,
         [](Zeichner& z) {
             z.uhr(0.5, 0.56, 0.26);
             z.linie(0.5, 0.18, 0.5, 0.28, 0.1);
             z.linie(0.42, 0.17, 0.58, 0.17, 0.08);
         }},
        {"protokoll.bmp", druck,
         [](Zeichner& z) {
             z.blatt(0.24, 0.14, 0.52, 0.72, 4);
         }},
        {"rangliste.bmp", druck,
         [](Zeichner& z) {
             z.flaeche(0.38, 0.34, 0.24, 0.46);
             z.flaeche(0.14, 0.5, 0.22, 0.3);
             z.flaeche(0.64, 0.58, 0.22, 0.22);
             z.farbe = QColor(220, 120, 20);
             z.text(0.38, 0.38, 0.24, 0.3, QStringLiteral("1"), 0.26);
         }},
        {"sprecher.bmp", info,
         [](Zeichner& z) {
             z.p.setPen(Qt::NoPen);
             z.p.setBrush(Qt::white);
             z.p.drawRoundedRect(z.r(0.4, 0.16, 0.2, 0.38), z.s * 0.1, z.s * 0.1);
             z.stift(0.06);
             z.p.setBrush(Qt::NoBrush);
             z.p.drawArc(z.r(0.3, 0.3, 0.4, 0.36), 180 * 16, 180 * 16);
             z.linie(0.5, 0.66, 0.5, 0.8);
             z.linie(0.38, 0.8, 0.62, 0.8);
         }},
        {"infodesk.bmp", info,
         [](Zeichner& z) {
             z.kreis(0.5, 0.5, 0.3, false, 0.07);
             z.text(0.2, 0.2, 0.6, 0.6, QStringLiteral("i"), 0.42);
         }},
        {"medaillen.bmp", info, [](Zeichner& z) { z.medaille(0.5, 0.56, 1.0); }},
        {"laufanzeige.bmp", info,
         [](Zeichner& z) {
             z.rahmen(0.14, 0.2, 0.72, 0.48);
             z.linie(0.24, 0.34, 0.76, 0.34, 0.05);
             z.linie(0.24, 0.46, 0.76, 0.46, 0.05);
             z.linie(0.24, 0.58, 0.6, 0.58, 0.05);
             z.linie(0.5, 0.68, 0.5, 0.8);
             z.linie(0.36, 0.8, 0.64, 0.8);
         }},
        {"urkunden_wk.bmp", urkunde, [](Zeichner& z) { z.urkunde(0.16, 0.22, 0.68, 0.56); }},
        {"urkunden_rang.bmp", urkunde,
         [](Zeichner& z) {
             z.urkunde(0.12, 0.14, 0.56, 0.46);
             z.flaeche(0.58, 0.62, 0.12, 0.2);
             z.flaeche(0.44, 0.7, 0.12, 0.12);
             z.flaeche(0.72, 0.74, 0.12, 0.08);
         }},
        {"entpacken.bmp", austausch,
         [](Zeichner& z) {
             z.rahmen(0.22, 0.18, 0.56, 0.64);
             for (int i = 0; i < 5; ++i) z.linie(0.46, 0.24 + i * 0.1, 0.54, 0.24 + i * 0.1, 0.05);
         }},
        {"import.bmp", austausch,
         [](Zeichner& z) {
             z.pfeil(0.5, 0.14, 0.5, 0.52);
             z.linie(0.2, 0.6, 0.2, 0.8);
             z.linie(0.2, 0.8, 0.8, 0.8);
             z.linie(0.8, 0.8, 0.8, 0.6);
         }},
        {"export.bmp", austausch,
         [](Zeichner& z) {
             z.pfeil(0.5, 0.6, 0.5, 0.2);
             z.linie(0.2, 0.6, 0.2, 0.8);
             z.linie(0.2, 0.8, 0.8, 0.8);
             z.linie(0.8, 0.8, 0.8, 0.6);
         }},
        {"email.bmp", austausch,
         [](Zeichner& z) {
             z.rahmen(0.16, 0.28, 0.68, 0.46);
             z.linie(0.16, 0.28, 0.5, 0.54, 0.06);
             z.linie(0.84, 0.28, 0.5, 0.54, 0.06);
         }},
        {"explorer_i.bmp", ordnerFarbe, explorer(QStringLiteral("I"))},
        {"explorer_e.bmp", ordnerFarbe, explorer(QStringLiteral("E"))},
        {"explorer_d.bmp", ordnerFarbe, explorer(QStringLiteral("D"))},
        {"explorer_f.bmp", ordnerFarbe, explorer(QStringLiteral("F"))},
        {"news.bmp", sonst,
         [](Zeichner& z) {
             z.p.setPen(Qt::NoPen);
             z.p.setBrush(Qt::white);
             z.p.drawRoundedRect(z.r(0.16, 0.2, 0.68, 0.44), z.s * 0.1, z.s * 0.1);
             z.vieleck({{0.3, 0.6}, {0.46, 0.6}, {0.26, 0.8}});
         }},
        {"sammeln.bmp", druck,
         [](Zeichner& z) {
             z.rahmen(0.3, 0.14, 0.44, 0.52);
             z.rahmen(0.24, 0.22, 0.44, 0.52);
             z.blatt(0.18, 0.3, 0.44, 0.52, 2);
         }},
        {"medaillen_wk.bmp", urkunde, [](Zeichner& z) { z.medaille(0.5, 0.56, 1.0); }},
        {"medaillen_rang.bmp", urkunde,
         [](Zeichner& z) {
             z.medaille(0.4, 0.46, 0.8);
             z.flaeche(0.62, 0.56, 0.12, 0.26);
             z.flaeche(0.74, 0.66, 0.1, 0.16);
         }},
        {"zielrichter.bmp", druck,
         [](Zeichner& z) {
             z.linie(0.26, 0.16, 0.26, 0.86, 0.07);
             for (int y = 0; y < 3; ++y)
                 for (int x = 0; x < 4; ++x)
                     if ((x + y) % 2 == 0) z.flaeche(0.3 + x * 0.12, 0.18 + y * 0.12, 0.12, 0.12);
             z.rahmen(0.3, 0.18, 0.48, 0.36, 0.04);
         }},
        {"siegerehrung.bmp", druck,
         [](Zeichner& z) {
             z.p.setPen(Qt::NoPen);
             z.p.setBrush(Qt::white);
             z.p.drawChord(z.r(0.28, 0.02, 0.44, 0.56), 180 * 16, 180 * 16);
             z.flaeche(0.46, 0.56, 0.08, 0.14);
             z.flaeche(0.34, 0.7, 0.32, 0.08);
             z.kreis(0.28, 0.4, 0.08, false, 0.05);
             z.kreis(0.72, 0.4, 0.08, false, 0.05);
         }},
        {"anonym.bmp", sonst,
         [](Zeichner& z) {
             z.person(0.5, 0.56, 1.2);
             z.farbe = QColor(100, 100, 110);
             z.text(0.36, 0.24, 0.28, 0.2, QStringLiteral("?"), 0.22);
         }},
        {"einzel.bmp", meldung, [](Zeichner& z) { z.person(0.5, 0.56, 1.3); }},
        {"start_nr.bmp", meldung,
         [](Zeichner& z) {
             z.rahmen(0.2, 0.24, 0.6, 0.5);
             z.text(0.2, 0.24, 0.6, 0.5, QStringLiteral("12"), 0.3);
         }},
        {"staffel.bmp", meldung,
         [](Zeichner& z) {
             z.person(0.32, 0.56, 0.9);
             z.person(0.68, 0.56, 0.9);
         }},
        {"abmeldung_global.bmp", meldung,
         [](Zeichner& z) {
             z.person(0.42, 0.58, 1.1);
             z.farbe = QColor(255, 80, 80);
             z.linie(0.62, 0.18, 0.84, 0.4, 0.1);
             z.linie(0.84, 0.18, 0.62, 0.4, 0.1);
         }},
        {"abmeldung_einzel.bmp", meldung,
         [](Zeichner& z) {
             for (int i = 0; i < 3; ++i) z.linie(0.18, 0.28 + i * 0.2, 0.56, 0.28 + i * 0.2, 0.06);
             z.farbe = QColor(255, 80, 80);
             z.linie(0.64, 0.4, 0.84, 0.6, 0.1);
             z.linie(0.84, 0.4, 0.64, 0.6, 0.1);
         }},
        {"planen.bmp", druck,
         [](Zeichner& z) {
             z.rahmen(0.18, 0.24, 0.64, 0.56);
             z.flaeche(0.18, 0.24, 0.64, 0.12);
             for (int y = 0; y < 2; ++y)
                 for (int x = 0; x < 3; ++x) z.flaeche(0.28 + x * 0.18, 0.46 + y * 0.16, 0.08, 0.08);
         }},
        {"zeitplan.bmp", veranstaltung,
         [](Zeichner& z) {
             z.uhr(0.42, 0.5, 0.24);
             for (int i = 0; i < 3; ++i) z.linie(0.7, 0.36 + i * 0.14, 0.84, 0.36 + i * 0.14, 0.05);
         }},
        {"pfeife.bmp", druck,
         [](Zeichner& z) {
             z.kreis(0.4, 0.58, 0.18, true);
             z.flaeche(0.4, 0.4, 0.42, 0.14);
             z.farbe = QColor(220, 120, 20);
             z.kreis(0.4, 0.58, 0.07, true);
         }},
        {"wolke.bmp", austausch,
         [](Zeichner& z) {
             z.kreis(0.36, 0.56, 0.16, true);
             z.kreis(0.54, 0.46, 0.2, true);
             z.kreis(0.7, 0.6, 0.13, true);
             z.flaeche(0.36, 0.56, 0.34, 0.17);
             z.farbe = QColor(20, 140, 150);
             z.pfeil(0.53, 0.7, 0.53, 0.42);
         }},
        {"sonderwertung.bmp", sonst, [](Zeichner& z) { z.stern(0.5, 0.52, 0.32); }},
    };
}

// ---- table editing buttons ----

// A small table of three rows and three columns; the new (green, "+") or the doomed
// (red, "-") row or column is filled.
void tabellenSchalter(QPainter& p, double s, bool zeile, bool einfuegen) {
    const QColor farbe = einfuegen ? QColor(0, 150, 0) : QColor(200, 0, 0);
    const double x0 = s * 0.06, y0 = s * 0.1, w = s * 0.62, h = s * 0.62;
    p.setPen(Qt::NoPen);
    p.setBrush(farbe.lighter(160));
    if (zeile) p.drawRect(QRectF(x0, y0 + h / 3, w, h / 3));
    else p.drawRect(QRectF(x0 + w / 3, y0, w / 3, h));
    p.setPen(QPen(QColor(60, 60, 70), std::max(1.0, s * 0.06)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(x0, y0, w, h));
    for (int i = 1; i < 3; ++i) {
        p.drawLine(QPointF(x0, y0 + h * i / 3), QPointF(x0 + w, y0 + h * i / 3));
        p.drawLine(QPointF(x0 + w * i / 3, y0), QPointF(x0 + w * i / 3, y0 + h));
    }
    // The sign at the bottom right.
    p.setPen(stift(farbe, s, 0.14));
    const QPointF m(s * 0.76, s * 0.76);
    p.drawLine(m - QPointF(s * 0.16, 0), m + QPointF(s * 0.16, 0));
    if (einfuegen) p.drawLine(m - QPointF(0, s * 0.16), m + QPointF(0, s * 0.16));
}

// A floppy disk: save.
void diskette(QPainter& p, double s) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 70, 160));
    QPainterPath koerper;
    koerper.moveTo(s * 0.12, s * 0.1);
    koerper.lineTo(s * 0.76, s * 0.1);
    koerper.lineTo(s * 0.9, s * 0.24);
    koerper.lineTo(s * 0.9, s * 0.9);
    koerper.lineTo(s * 0.12, s * 0.9);
    koerper.closeSubpath();
    p.drawPath(koerper);
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(QRectF(s * 0.3, s * 0.1, s * 0.4, s * 0.26));
    p.setBrush(QColor(40, 70, 160));
    p.drawRect(QRectF(s * 0.54, s * 0.14, s * 0.1, s * 0.18));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(s * 0.24, s * 0.52, s * 0.54, s * 0.32));
}

// A small cog wheel: settings of a slot.
void zahnrad(QPainter& p, double s) {
    const QPointF m(s * 0.5, s * 0.5);
    const QColor farbe(90, 90, 100);
    p.setPen(QPen(farbe, std::max(1.5, s * 0.16), Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 8; ++i) {
        const double w = i * 3.14159265358979 / 4;
        const QPointF r(std::cos(w), std::sin(w));
        p.drawLine(m + r * (s * 0.26), m + r * (s * 0.44));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    p.drawEllipse(m, s * 0.3, s * 0.3);
    p.setBrush(kGrund);
    p.drawEllipse(m, s * 0.12, s * 0.12);
}

// A sort arrow pointing down: the active sort of a list heading; "blind" the
// inactive one (a grey outline).
void sortPfeil(QPainter& p, double s, bool aktiv) {
    QPainterPath pfad;
    pfad.moveTo(s * 0.2, s * 0.3);
    pfad.lineTo(s * 0.8, s * 0.3);
    pfad.lineTo(s * 0.5, s * 0.78);
    pfad.closeSubpath();
    if (aktiv) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 90, 220));
    } else {
        p.setPen(QPen(QColor(160, 160, 165), std::max(1.0, s * 0.06)));
        p.setBrush(Qt::NoBrush);
    }
    p.drawPath(pfad);
}

// A funnel: filtering a list.
void trichter(QPainter& p, double s) {
    QPainterPath pfad;
    pfad.moveTo(s * 0.1, s * 0.14);
    pfad.lineTo(s * 0.9, s * 0.14);
    pfad.lineTo(s * 0.58, s * 0.52);
    pfad.lineTo(s * 0.58, s * 0.9);
    pfad.lineTo(s * 0.42, s * 0.78);
    pfad.lineTo(s * 0.42, s * 0.52);
    pfad.closeSubpath();
    p.setPen(QPen(QColor(40, 40, 45), std::max(1.0, s * 0.05)));
    p.setBrush(QColor(230, 180, 40));
    p.drawPath(pfad);
}

// A printer with a sheet: printing.
void drucker(QPainter& p, double s) {
    p.setPen(QPen(QColor(40, 40, 45), std::max(1.0, s * 0.05)));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(s * 0.28, s * 0.08, s * 0.44, s * 0.34));
    p.setBrush(QColor(90, 90, 100));
    p.drawRect(QRectF(s * 0.08, s * 0.4, s * 0.84, s * 0.34));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(s * 0.26, s * 0.64, s * 0.48, s * 0.28));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(51, 204, 102));
    p.drawEllipse(QPointF(s * 0.8, s * 0.5), s * 0.05, s * 0.05);
}

// A screen on its foot showing a page: the set-up's "&Zeigen" of the announcer screen.
void bildschirm(QPainter& p, double s) {
    p.setPen(QPen(QColor(40, 40, 45), std::max(1.0, s * 0.05)));
    p.setBrush(QColor(60, 60, 70));
    p.drawRoundedRect(QRectF(s * 0.06, s * 0.08, s * 0.88, s * 0.64), s * 0.05, s * 0.05);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(s * 0.14, s * 0.15, s * 0.72, s * 0.5));
    p.setPen(stift(QColor(30, 90, 220), s, 0.05));
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(s * 0.22, s * (0.27 + 0.12 * i)), QPointF(s * 0.78, s * (0.27 + 0.12 * i)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 70));
    p.drawRect(QRectF(s * 0.44, s * 0.72, s * 0.12, s * 0.12));
    p.drawRect(QRectF(s * 0.28, s * 0.84, s * 0.44, s * 0.08));
}

// ---- buttons of the heat rearranging ----

// A clipboard with its clip; `alle` shows a stack of three sheets on it.
void klemmbrett(QPainter& p, double s, bool alle) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 110, 60));
    p.drawRoundedRect(QRectF(s * 0.16, s * 0.1, s * 0.68, s * 0.84), s * 0.06, s * 0.06);
    p.setBrush(Qt::white);
    const int blaetter = alle ? 3 : 1;
    for (int i = blaetter - 1; i >= 0; --i)
        p.drawRect(QRectF(s * (0.24 + 0.04 * i), s * (0.22 - 0.03 * i), s * 0.48, s * 0.64));
    p.setPen(stift(QColor(30, 90, 220), s, 0.05));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(s * 0.3, s * (0.36 + 0.11 * i)), QPointF(s * 0.66, s * (0.36 + 0.11 * i)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 130));
    p.drawRoundedRect(QRectF(s * 0.36, s * 0.04, s * 0.28, s * 0.12), s * 0.03, s * 0.03);
}

// A starting block with a coloured top; `alle` shows three of them.
void startblock(QPainter& p, double s, const QColor& farbe, bool alle) {
    const int n = alle ? 3 : 1;
    const double breite = alle ? 0.26 : 0.56;
    for (int i = 0; i < n; ++i) {
        const double x = alle ? 0.06 + 0.31 * i : 0.22;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 110, 120));
        p.drawRect(QRectF(s * x, s * 0.46, s * breite, s * 0.44));
        p.setBrush(farbe);
        QPainterPath top;
        top.moveTo(s * x, s * 0.46);
        top.lineTo(s * (x + breite), s * 0.3);
        top.lineTo(s * (x + breite), s * 0.46);
        top.closeSubpath();
        p.drawPath(top);
    }
}

// A pointing arrow to the right or to the left.
void hand(QPainter& p, double s, bool rechts) {
    p.save();
    if (!rechts) {
        p.translate(s, 0);
        p.scale(-1, 1);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 220));
    QPainterPath pfeil;
    pfeil.moveTo(s * 0.1, s * 0.38);
    pfeil.lineTo(s * 0.52, s * 0.38);
    pfeil.lineTo(s * 0.52, s * 0.18);
    pfeil.lineTo(s * 0.9, s * 0.5);
    pfeil.lineTo(s * 0.52, s * 0.82);
    pfeil.lineTo(s * 0.52, s * 0.62);
    pfeil.lineTo(s * 0.1, s * 0.62);
    pfeil.closeSubpath();
    p.drawPath(pfeil);
    p.restore();
}

// Lane ropes of a heat with a green "+" (append) or a red "-" (delete).
void laufSchalter(QPainter& p, double s, bool einfuegen) {
    p.setPen(stift(QColor(30, 90, 220), s, 0.06));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(s * 0.08, s * (0.16 + 0.16 * i)), QPointF(s * 0.7, s * (0.16 + 0.16 * i)));
    const QColor farbe = einfuegen ? QColor(0, 150, 0) : QColor(200, 0, 0);
    p.setPen(stift(farbe, s, 0.14));
    const QPointF m(s * 0.76, s * 0.76);
    p.drawLine(m - QPointF(s * 0.16, 0), m + QPointF(s * 0.16, 0));
    if (einfuegen) p.drawLine(m - QPointF(0, s * 0.16), m + QPointF(0, s * 0.16));
}

// A sort arrow pointing up: the list sorted the other way round (as sortPfeil).
void sortPfeilHoch(QPainter& p, double s) {
    QPainterPath pfad;
    pfad.moveTo(s * 0.2, s * 0.7);
    pfad.lineTo(s * 0.8, s * 0.7);
    pfad.lineTo(s * 0.5, s * 0.22);
    pfad.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 220));
    p.drawPath(pfad);
}

// ---- paper change pictures ----
//
// A printer with the paper of the kind (1 plain, 2 certificates, 3 medal labels,
// 4 start cards, 5 finish judge forms) on top, 100 x 100 in the 640 view.
QImage papierBild(int ansicht, int art) {
    const int s = skaliert(100, ansicht);
    QImage bild(s, s, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    Zeichner z{p, double(s), QColor(30, 90, 220)};
    // The paper stands out of the printer.
    z.farbe = Qt::white;
    z.flaeche(0.28, 0.06, 0.44, 0.5);
    z.farbe = QColor(30, 90, 220);
    switch (art) {
    case 2: z.urkunde(0.28, 0.06, 0.44, 0.5); break;
    case 3:
        z.rahmen(0.28, 0.06, 0.44, 0.5);
        for (double x : {0.38, 0.62})
            for (double y : {0.18, 0.42}) z.kreis(x, y, 0.08);
        break;
    case 4:
        z.rahmen(0.28, 0.06, 0.44, 0.5);
        z.linie(0.28, 0.31, 0.72, 0.31, 0.04);
        z.text(0.28, 0.08, 0.44, 0.2, QStringLiteral("1"), 0.16);
        break;
    case 5:
        z.blatt(0.28, 0.06, 0.44, 0.5, 3);
        z.farbe = QColor(210, 20, 20);
        z.linie(0.36, 0.46, 0.64, 0.46, 0.05);
        z.farbe = QColor(30, 90, 220);
        break;
    default: z.blatt(0.28, 0.06, 0.44, 0.5, 3); break;
    }
    // The printer.
    z.farbe = QColor(90, 90, 100);
    z.flaeche(0.1, 0.5, 0.8, 0.32);
    z.farbe = QColor(40, 40, 45);
    z.flaeche(0.22, 0.58, 0.56, 0.05);
    z.farbe = QColor(51, 204, 102);
    z.kreis(0.8, 0.74, 0.035, true);
    return bild;
}

bool speichere(const QImage& bild, const QString& pfad) {
    bool ok;
    if (pfad.endsWith(QStringLiteral(".gif"))) ok = wellar::schreibeGif(bild, pfad);
    else if (pfad.endsWith(QStringLiteral(".bmp"))) ok = bild.convertToFormat(QImage::Format_RGB888).save(pfad, "BMP");
    else ok = bild.save(pfad, "PNG", 9);
    if (!ok) QTextStream(stderr) << "Kann nicht schreiben: " << pfad << "\n";
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "Aufruf: wellar_bilder <resources-Ordner>\n";
        return 2;
    }
    const QString ziel = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    for (const int ansicht : kAnsichten) {
        const QString ordner = ziel + QLatin1Char('/') + QString::number(ansicht) + QLatin1Char('/');
        QDir().mkpath(ordner);
        ok &= speichere(meldungsBild(ansicht, [](QPainter& p, const QRectF& r) {
                            kreisMitZeichen(p, r, QColor(51, 204, 102), QStringLiteral("?"));
                        }), ordner + QStringLiteral("frage.gif"));
        ok &= speichere(meldungsBild(ansicht, [](QPainter& p, const QRectF& r) {
                            kreisMitZeichen(p, r, QColor(210, 20, 20), QStringLiteral("X"));
                        }), ordner + QStringLiteral("fehler.gif"));
        ok &= speichere(meldungsBild(ansicht, [](QPainter& p, const QRectF& r) {
                            kreisMitZeichen(p, r, QColor(30, 90, 220), QStringLiteral("i"));
                        }), ordner + QStringLiteral("hinweis.gif"));
        ok &= speichere(meldungsBild(ansicht, [](QPainter& p, const QRectF& r) { dreieckMitZeichen(p, r); }),
                        ordner + QStringLiteral("warnung.gif"));

        ok &= speichere(schalterBild(ansicht, [](QPainter& p, double s) { haken(p, s); }), ordner + QStringLiteral("OK.bmp"));
        ok &= speichere(schalterBild(ansicht, kreuz), ordner + QStringLiteral("Cross.bmp"));
        ok &= speichere(schalterBild(ansicht, hilfe), ordner + QStringLiteral("Help.bmp"));
        ok &= speichere(schalterBild(ansicht, nein), ordner + QStringLiteral("No.bmp"));
        ok &= speichere(schalterBild(ansicht, tuer), ordner + QStringLiteral("Doorshut.bmp"));
        ok &= speichere(schalterBild(ansicht, nochmal), ordner + QStringLiteral("Retry.bmp"));
        ok &= speichere(schalterBild(ansicht, ignorieren), ordner + QStringLiteral("Ignore.bmp"));
        // Both spellings are in use; Linux tells them apart.
        ok &= speichere(schalterBild(ansicht, alle), ordner + QStringLiteral("All.bmp"));
        ok &= speichere(schalterBild(ansicht, alle), ordner + QStringLiteral("all.bmp"));
        // Profile and list buttons of the medal table, legend of the dashboard set-up.
        ok &= speichere(schalterBild(ansicht, ordnerOffen), ordner + QStringLiteral("open.bmp"));
        ok &= speichere(schalterBild(ansicht, tausch), ordner + QStringLiteral("swap.bmp"));
        ok &= speichere(schalterBild(ansicht, starten), ordner + QStringLiteral("start.bmp"));
        ok &= speichere(schalterBild(ansicht, nein), ordner + QStringLiteral("no_klein.bmp"));

        const struct {
            const char* datei;
            std::function<void(QPainter&, double)> malen;
        } verschieben[] = {
            {"klemmbr.bmp", [](QPainter& p, double s) { klemmbrett(p, s, false); }},
            {"klemmbr_all.bmp", [](QPainter& p, double s) { klemmbrett(p, s, true); }},
            {"st_block.bmp", [](QPainter& p, double s) { startblock(p, s, QColor(30, 90, 220), false); }},
            {"st_block_rot.bmp", [](QPainter& p, double s) { startblock(p, s, QColor(210, 20, 20), false); }},
            {"st_block_gelb.bmp", [](QPainter& p, double s) { startblock(p, s, QColor(240, 200, 0), false); }},
            {"st_block_all.bmp", [](QPainter& p, double s) { startblock(p, s, QColor(30, 90, 220), true); }},
            {"hand_ri.bmp", [](QPainter& p, double s) { hand(p, s, true); }},
            {"hand_le.bmp", [](QPainter& p, double s) { hand(p, s, false); }},
            {"Lauf_einfuegen.bmp", [](QPainter& p, double s) { laufSchalter(p, s, true); }},
            {"Lauf_loeschen.bmp", [](QPainter& p, double s) { laufSchalter(p, s, false); }},
            {"sort_up.bmp", sortPfeilHoch},
        };
        for (const auto& v : verschieben)
            ok &= speichere(schalterBild(ansicht, v.malen), ordner + QString::fromUtf8(v.datei));
        ok &= speichere(schalterBild(ansicht, diskette), ordner + QStringLiteral("disk.bmp"));
        ok &= speichere(schalterBild(ansicht, zahnrad), ordner + QStringLiteral("settings_k.bmp"));
        ok &= speichere(schalterBild(ansicht, [](QPainter& p, double s) { sortPfeil(p, s, true); }),
                        ordner + QStringLiteral("sort_down.bmp"));
        ok &= speichere(schalterBild(ansicht, [](QPainter& p, double s) { sortPfeil(p, s, false); }),
                        ordner + QStringLiteral("sort_blind.bmp"));
        ok &= speichere(schalterBild(ansicht, trichter), ordner + QStringLiteral("filter.bmp"));
        ok &= speichere(schalterBild(ansicht, drucker), ordner + QStringLiteral("printer.bmp"));
        ok &= speichere(schalterBild(ansicht, bildschirm), ordner + QStringLiteral("show.bmp"));
        const struct {
            const char* datei;
            bool zeile;
            bool einfuegen;
        } tabellen[] = {{"Zeile_einfuegen.bmp", true, true},
                        {"Zeile_loeschen.bmp", true, false},
                        {"Spalte_einfuegen.bmp", false, true},
                        {"Spalte_loeschen.bmp", false, false}};
        for (const auto& t : tabellen)
            ok &= speichere(schalterBild(ansicht, [&t](QPainter& p, double s) { tabellenSchalter(p, s, t.zeile, t.einfuegen); }),
                            ordner + QString::fromUtf8(t.datei));

        for (int nr = 1; nr <= 14; ++nr) {
            const bool png = nr == 2 || nr == 11 || nr == 12;
            ok &= speichere(tippBild(ansicht, nr),
                            ordner + QStringLiteral("T%1.%2").arg(nr).arg(png ? QStringLiteral("png") : QStringLiteral("gif")));
        }
        ok &= speichere(warnSchild(ansicht), ordner + QStringLiteral("gefahrstelle.gif"));
        const char* papiere[] = {"Normalpapier.png", "Urkundenpapier.png", "Medaillenpapier.png", "STK_Papier.png", "ZR_Papier.png"};
        for (int art = 1; art <= 5; ++art)
            ok &= speichere(papierBild(ansicht, art), ordner + QString::fromUtf8(papiere[art - 1]));
        for (const DashboardBild& d : dashboardBilder())
            ok &= speichere(dashboardBild(ansicht, d.kachel, d.malen), ordner + QString::fromUtf8(d.datei));
    }
    return ok ? 0 : 1;
}
