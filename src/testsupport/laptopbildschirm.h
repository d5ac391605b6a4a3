// Widget tests run offscreen on the screen of a meet-office laptop: 1366 x 768 at
// 96 dpi, with window frames. The offscreen platform's own screen is 800 x 800.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

namespace wellar::test {

// Call before the QApplication is created. Another platform chosen from outside
// (a real display) stays as it is.
inline void laptopBildschirm() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen") return;
    const QString pfad = QDir::temp().filePath(QStringLiteral("wellar-laptopbildschirm-%1.json").arg(QCoreApplication::applicationPid()));
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return;
    }
    datei.write(R"({ "windowFrameMargins": true,
  "screens": [ { "name": "Laptop", "x": 0, "y": 0, "width": 1366, "height": 768,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] }
)");
    datei.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(pfad));
    // The file is read when the application starts; it goes when the program ends.
    static const struct Aufraeumen {
        QString pfad;
        ~Aufraeumen() { QFile::remove(pfad); }
    } aufraeumen{pfad};
}

} // namespace wellar::test
