// Main-window tests start the program with full access; a program folder whose
// update check is not due keeps the weekly update dialog out of their way.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QString>

namespace wellar::test {

inline void updatePruefungHeuteErledigt(const QString& programmOrdner) {
    QDir().mkpath(programmOrdner);
    QFile f(programmOrdner + QStringLiteral("/Update.dat"));
    if (f.open(QIODevice::WriteOnly)) f.write(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toLatin1() + "\r\n");
}

} // namespace wellar::test
