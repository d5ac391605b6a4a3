// The pool length as the meet's printouts and exports write it before "Meter".
#pragma once

#include <QString>

namespace wellar {

// "16 2/3 ", "20 ", "25 ", "33 1/3 " or "50 " for the pool-length codes; empty for
// any other code.
inline QString BahnlaengeText(int code) {
    switch (code) {
    case 16: return QStringLiteral("16 2/3 ");
    case 20: return QStringLiteral("20 ");
    case 25: return QStringLiteral("25 ");
    case 33: return QStringLiteral("33 1/3 ");
    case 50: return QStringLiteral("50 ");
    default: return QString();
    }
}

} // namespace wellar
