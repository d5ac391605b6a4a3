// Small helpers of the event tests.
#pragma once

#include "meet.h"
#include "meetbuilder.h"

#include <QFile>

namespace wellar::test {

inline QByteArray dateiBytes(const Meet& meet, const QString& name) {
    QFile f(meet.diskPath(name));
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

inline void schreibeBytes(const Meet& meet, const QString& name, const QByteArray& b) {
    QFile f(meet.path(name));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(b);
}

inline bool gibtEs(const Meet& meet, const QString& name) { return QFile::exists(meet.diskPath(name)); }

} // namespace wellar::test
