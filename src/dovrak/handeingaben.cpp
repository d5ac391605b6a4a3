#include "handeingaben.h"

namespace wellar::dovrak {

RennBereich leseRennEingabe(const QString& text, int gezeigt) {
    RennBereich r;
    if (text.isEmpty()) return r;
    int zeichen = 0;
    for (QChar c : text) {
        if (c == QLatin1Char('-') || c == QLatin1Char('+'))
            ++zeichen;
        else if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            r.fehler = kNurZiffern;
            return r;
        }
    }
    const QChar letztes = text.back();
    if (zeichen > 1 || letztes == QLatin1Char('-') || letztes == QLatin1Char('+')) {
        r.fehler = kNurZiffern;
        return r;
    }
    bool ok = false;
    if (zeichen == 0) {
        r.von = r.bis = text.toInt(&ok);
    } else if (text.front() == QLatin1Char('-') || text.front() == QLatin1Char('+')) {
        if (gezeigt < 0) {
            r.fehler = QStringLiteral("Es wird noch keine Race-Nummer angezeigt.");
            return r;
        }
        const int n = text.mid(1).toInt(&ok);
        r.von = r.bis = text.front() == QLatin1Char('-') ? gezeigt - n : gezeigt + n;
    } else {
        // Only '-' separates a range; "5+3" is no race number.
        const qsizetype pos = text.indexOf(QLatin1Char('-'));
        if (pos < 0) {
            r.fehler = kNurZiffern;
            return r;
        }
        bool ok2 = false;
        r.von = text.left(pos).toInt(&ok);
        r.bis = text.mid(pos + 1).toInt(&ok2);
        ok = ok && ok2;
        if (r.von > r.bis) std::swap(r.von, r.bis);
    }
    if (!ok || r.von < 0) {
        r.fehler = kNurZiffern;
        return r;
    }
    r.gueltig = true;
    return r;
}

QString exportNotizText(int wettkampf, int lauf) { return QStringLiteral("EXPORT#%1#%2").arg(wettkampf).arg(lauf); }

} // namespace wellar::dovrak
