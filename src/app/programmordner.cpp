#include "programmordner.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace wellar::start {

QString findeRessourcenOrdner() {
    QStringList kandidaten;
    const QString env = qEnvironmentVariable("WELLAR_RESOURCES");
    if (!env.isEmpty()) kandidaten << env;
    if (QCoreApplication::instance()) {
        const QString prog = QCoreApplication::applicationDirPath();
        kandidaten << prog + QStringLiteral("/resources") << prog + QStringLiteral("/../share/wellar/resources");
    }
#ifdef WELLAR_RESOURCES_DIR
    kandidaten << QStringLiteral(WELLAR_RESOURCES_DIR);
#endif
    for (const QString& k : kandidaten)
        if (QFileInfo(k).isDir()) return QDir::cleanPath(QDir(k).absolutePath());
    return QString();
}

QStringList fuelleProgrammOrdner(const QString& programmOrdner, const QString& ressourcen) {
    QStringList fehler;
    if (ressourcen.isEmpty() || !QFileInfo(ressourcen).isDir()) return fehler;
    const QDir quelle(ressourcen);
    QDirIterator it(ressourcen, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString datei = it.next();
        const QString relativ = quelle.relativeFilePath(datei);
        const QString ziel = programmOrdner + QLatin1Char('/') + relativ;
        if (QFileInfo::exists(ziel)) continue;
        QDir().mkpath(QFileInfo(ziel).absolutePath());
        // Copy beside the target and rename, so an interrupted start leaves no half file.
        const QString teil = ziel + QStringLiteral(".teil");
        QFile::remove(teil);
        if (!QFile::copy(datei, teil) || !QFile::rename(teil, ziel)) {
            QFile::remove(teil);
            fehler << relativ;
            continue;
        }
        QFile(ziel).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    return fehler;
}

} // namespace wellar::start
