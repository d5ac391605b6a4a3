#include "geldbetrag.h"

#include <cmath>

namespace wellar {

Geldbetrag Geldbetrag::ausReal(double wert) {
    if (!std::isfinite(wert)) return {};
    return Geldbetrag(int64_t(std::llround(wert * 100.0)));
}

std::optional<Geldbetrag> Geldbetrag::ausText(const QString& text) {
    QString t = text.trimmed();
    bool negativ = false;
    if (t.startsWith(QLatin1Char('-'))) {
        negativ = true;
        t = t.mid(1).trimmed();
    } else if (t.startsWith(QLatin1Char('+'))) {
        t = t.mid(1).trimmed();
    }
    if (t.isEmpty()) return std::nullopt;
    const int trenn = std::max(t.indexOf(QLatin1Char(',')), t.indexOf(QLatin1Char('.')));
    const QString ganz = trenn < 0 ? t : t.left(trenn);
    const QString bruch = trenn < 0 ? QString() : t.mid(trenn + 1);
    if (bruch.size() > 2 || (ganz.isEmpty() && bruch.isEmpty()) || ganz.size() > 15) return std::nullopt;
    for (const QChar c : ganz + bruch)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    const int64_t euro = ganz.isEmpty() ? 0 : ganz.toLongLong();
    const int64_t cent = bruch.isEmpty() ? 0 : (bruch.size() == 1 ? bruch.toLongLong() * 10 : bruch.toLongLong());
    const int64_t summe = euro * 100 + cent;
    return Geldbetrag(negativ ? -summe : summe);
}

QString Geldbetrag::text() const {
    const int64_t betrag = cent_ < 0 ? -cent_ : cent_;
    return QStringLiteral("%1%2,%3")
        .arg(cent_ < 0 ? QStringLiteral("-") : QString())
        .arg(betrag / 100)
        .arg(int(betrag % 100), 2, 10, QLatin1Char('0'));
}

} // namespace wellar
