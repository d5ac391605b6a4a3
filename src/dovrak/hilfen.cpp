#include "hilfen.h"

#include <algorithm>

namespace wellar::dovrak {

QString ZeroPad(qint64 zahl, int breite) { return QString::number(zahl).rightJustified(breite, QLatin1Char('0')); }

QString PadEventNumber(const QString& text, int breite, bool blankNachZiffer) {
    if (text.isEmpty()) return text;
    QString t = text;
    if (blankNachZiffer && t.back().isDigit()) t += QLatin1Char(' ');
    return t.rightJustified(breite, QLatin1Char('0'));
}

QString AlignRight(const QString& text, int breite) { return text.left(breite).rightJustified(breite, QLatin1Char(' ')); }

QString PadWithBlanks(const QString& text, int breite) { return text.left(breite).leftJustified(breite, QLatin1Char(' ')); }

QString PadWithNul(const QString& text, int breite) { return text.left(breite).leftJustified(breite, QChar(0)); }

QString MsToTimeText(uint32_t ms) {
    QString t = ZeroPad(ms / 60000, 2) + QLatin1Char(':') + ZeroPad((ms % 60000) / 1000, 2) + QLatin1Char(',') +
                ZeroPad((ms % 1000) / 10, 2);
    if (t.startsWith(QLatin1Char('0'))) t.remove(0, 1);
    return t;
}

QString TimeText8(uint32_t ms) { return AlignRight(MsToTimeText(ms), 8); }

uint32_t TimeTextToMs(const QString& text) {
    if (text.isEmpty()) return 0;
    auto feld = [&](int von, int laenge) -> uint32_t {
        const uint v = text.mid(von, laenge).trimmed().toUInt();
        return v;
    };
    return feld(0, 2) * 60000 + feld(3, 2) * 1000 + feld(6, 3);
}

QString ClockText(const QTime& zeit) { return zeit.toString(QStringLiteral("HH:mm")); }

QString StripBlanks(const QString& text) {
    qsizetype a = 0, e = text.size();
    while (a < e && text[a] == QLatin1Char(' ')) ++a;
    while (e > a && text[e - 1] == QLatin1Char(' ')) --e;
    return text.mid(a, e - a);
}

QString CollapseBlanks(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!(c == QLatin1Char(' ') && out.endsWith(QLatin1Char(' ')))) out += c;
    return out;
}

QString EscapeQuotes(const QString& text) {
    QString t = text;
    return t.replace(QLatin1Char('"'), QStringLiteral("\\\""));
}

QByteArray DosUmlautsToAnsi(const QByteArray& bytes) {
    QByteArray out = bytes;
    for (char& c : out) {
        switch (uint8_t(c)) {
        case 129: c = char(252); break;
        case 132: c = char(228); break;
        case 148: c = char(246); break;
        case 225: c = char(223); break;
        default: break;
        }
    }
    return out;
}

void SortNumberList(QStringList& liste, int von, int bis) {
    von = std::max(von, 0);
    bis = std::min<int>(bis, int(liste.size()) - 1);
    if (von >= bis) return;
    std::sort(liste.begin() + von, liste.begin() + bis + 1,
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
}

} // namespace wellar::dovrak
