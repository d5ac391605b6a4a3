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
    QImage grau = einzel;
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            const QRgb c = grau.pixel(x, y);
            if (QColor(c) == kGrund) continue;
            const int g = 128 + qGray(c) / 3;
            grau.setPixel(x, y, qRgb(g, g, g));
        }
    QImage bild(2 * s, s, QImage::Format_RGB32);
    bild.fill(kGrund);
    QPainter p(&bild);
    p.drawImage(0, 0, einzel);
    p.drawImage(s, 0, grau);
    return bild;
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

bool speichere(const QImage& bild, const QString& pfad) {
    bool ok;
    if (pfad.endsWith(QStringLiteral(".gif"))) ok = schreibeGif(bild, pfad);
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

        for (int nr = 1; nr <= 14; ++nr) {
            const bool png = nr == 2 || nr == 11 || nr == 12;
            ok &= speichere(tippBild(ansicht, nr),
                            ordner + QStringLiteral("T%1.%2").arg(nr).arg(png ? QStringLiteral("png") : QStringLiteral("gif")));
        }
        ok &= speichere(warnSchild(ansicht), ordner + QStringLiteral("gefahrstelle.gif"));
    }
    return ok ? 0 : 1;
}
