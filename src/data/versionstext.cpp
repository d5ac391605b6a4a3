#include "versionstext.h"

namespace wellar {

QString FormatVersionText(int n) {
    QString t = QString::number(n).left(20);
    if (t.size() < 5) t.insert(1, QLatin1Char('0'));
    if (t.size() < 6) t.prepend(QLatin1Char('0'));
    t.insert(2, QLatin1Char('.'));
    t.insert(5, QLatin1Char('.'));
    if (t.size() > 3 && t.at(3) == QLatin1Char('0')) {
        t.remove(3, 1);
        t.append(QLatin1Char(' '));
    }
    if (t.startsWith(QLatin1Char('0'))) {
        t.remove(0, 1);
        t.append(QLatin1Char(' '));
    }
    return t;
}

} // namespace wellar
