#pragma once

#include <QFile>
#include <QString>

inline QString testdatei(const QString& name) { return QStringLiteral(IMPORT_TESTDATEN "/") + name; }

inline QByteArray testbytes(const QString& name) {
    QFile f(testdatei(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}
