#include "siegerehrungsanzeige.h"

namespace wellar {

QString farbeAlsText(int r, int g, int b) {
    return QStringLiteral("%1,%2,%3")
        .arg(r & 0xff, 3, 10, QLatin1Char('0'))
        .arg(g & 0xff, 3, 10, QLatin1Char('0'))
        .arg(b & 0xff, 3, 10, QLatin1Char('0'));
}

std::array<int, 3> farbeAusText(const QString& s) {
    std::array<int, 3> rgb{};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int v = s.mid(4 * i, 3).toInt(&ok);
        rgb[size_t(i)] = ok ? v : 0;
    }
    return rgb;
}

} // namespace wellar
