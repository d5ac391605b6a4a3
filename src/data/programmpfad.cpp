#include "programmpfad.h"

#include <QDir>

namespace wellar::start {

QString standardProgrammOrdner() {
    QString ordner = qEnvironmentVariable("WELLAR_HOME");
    if (ordner.isEmpty()) ordner = QDir::homePath() + QStringLiteral("/.local/share/wellar");
    ordner = QDir::cleanPath(QDir(ordner).absolutePath());
    return ordner;
}

QString werkzeugOrdner(const QString& programmOrdner, const QString& name) {
    return QDir::cleanPath(programmOrdner) + QStringLiteral("/Tools/") + name;
}

} // namespace wellar::start
