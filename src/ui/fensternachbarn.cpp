#include "fensternachbarn.h"

#include <QStringList>

#include <algorithm>

namespace wellar::ui {

namespace {

// The largest 16:9 frame in `raum`, against its top (or bottom) and left (or right).
QRect sechzehnNeuntel(const QRect& raum, bool rechts, bool unten) {
    if (raum.width() <= 0 || raum.height() <= 0) return {};
    int b = raum.width();
    int h = b * 9 / 16;
    if (h > raum.height()) {
        h = raum.height();
        b = h * 16 / 9;
    }
    const int x = rechts ? raum.right() + 1 - b : raum.left();
    const int y = unten ? raum.bottom() + 1 - h : raum.top();
    return QRect(x, y, b, h);
}

} // namespace

QRect rahmenDaneben(const QRect& bereich, const QRect& belegt) {
    const QRect besetzt = belegt.intersected(bereich);
    if (besetzt.isEmpty()) return sechzehnNeuntel(bereich, true, false);
    const QRect raeume[] = {
        sechzehnNeuntel(QRect(QPoint(besetzt.right() + 1, bereich.top()), bereich.bottomRight()), true, false),
        sechzehnNeuntel(QRect(bereich.topLeft(), QPoint(besetzt.left() - 1, bereich.bottom())), false, false),
        sechzehnNeuntel(QRect(QPoint(bereich.left(), besetzt.bottom() + 1), bereich.bottomRight()), true, true),
        sechzehnNeuntel(QRect(bereich.topLeft(), QPoint(bereich.right(), besetzt.top() - 1)), true, false),
    };
    QRect best;
    for (const QRect& r : raeume)
        if (r.isValid() && (!best.isValid() || r.width() > best.width())) best = r;
    return best;
}

QString rahmenAlsText(const QRect& r) {
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

std::optional<QRect> rahmenAusText(const QString& text) {
    const QStringList teile = text.split(QLatin1Char(','));
    if (teile.size() != 4) return std::nullopt;
    int z[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        z[i] = teile[i].trimmed().toInt(&ok);
        if (!ok) return std::nullopt;
    }
    if (z[2] <= 0 || z[3] <= 0) return std::nullopt;
    return QRect(z[0], z[1], z[2], z[3]);
}

} // namespace wellar::ui
