#include "listenordnung.h"

#include <algorithm>

namespace wellar {

namespace {

QChar gefaltet(QChar c) {
    switch (c.unicode()) {
    case u'ä': case u'Ä': return QLatin1Char('a');
    case u'ö': case u'Ö': return QLatin1Char('o');
    case u'ü': case u'Ü': return QLatin1Char('u');
    case u'ß': return QLatin1Char('s');
    default: return c.toLower();
    }
}

int gewicht(QChar c) {
    if (c == QLatin1Char('\t')) return 0;
    if (c == QLatin1Char('~')) return 1;
    return 2 + gefaltet(c).unicode();
}

} // namespace

bool listenTextKleiner(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int x = gewicht(a[i]), y = gewicht(b[i]);
        if (x != y) return x < y;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

} // namespace wellar
