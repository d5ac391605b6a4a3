#include "programmstart.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace wellar {

namespace {
Programmstarter& starter() {
    static Programmstarter s;
    return s;
}
} // namespace

bool starteProgramm(const QString& programm, const QStringList& argumente, const QString& ordner) {
    if (starter()) return starter()(programm, argumente, ordner);
    return QProcess::startDetached(programm, argumente, ordner);
}

void setzeProgrammstarter(Programmstarter s) { starter() = std::move(s); }

QString begleitprogramm(const QString& name) { return QDir(QCoreApplication::applicationDirPath()).filePath(name); }

} // namespace wellar
