#include "programmordner.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>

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

bool verknuepfeBegleitprogramm(const QString& programmOrdner, const QString& quelle, const QString& name,
                               QString* fehler) {
    const QFileInfo q(quelle);
    if (!q.isFile()) return true;
    const QString ziel = programmOrdner + QLatin1Char('/') + name;
    const QFileInfo z(ziel);
    const QString soll = q.canonicalFilePath();
    if (z.isSymLink()) {
        if (QFileInfo(z.symLinkTarget()).canonicalFilePath() == soll) return true;
    } else if (z.exists()) {
        return true;
    }
    // Made beside the target and renamed over it: the old link is replaced in one step.
    const QString teil = ziel + QStringLiteral(".teil");
    QFile::remove(teil);
    if (!QFile::link(soll, teil) || std::rename(QFile::encodeName(teil).constData(), QFile::encodeName(ziel).constData()) != 0) {
        QFile::remove(teil);
        if (fehler) *fehler = QStringLiteral("%1 kann nicht in den Programmordner gelegt werden.").arg(name);
        return false;
    }
    return true;
}

} // namespace wellar::start
