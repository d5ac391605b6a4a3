#include "laufsperre.h"

#include "sperren.h"

#include <QFile>
#include <QFileInfo>

namespace wellar {

QString sperrdateiname(int event, int heat) {
    return QStringLiteral("W") + dreistellig(event) + QStringLiteral("L") + dreistellig(heat);
}

Laufsperre::~Laufsperre() {
    try {
        gibFrei();
    } catch (...) {
        // A destructor cannot report; callers that care call gibFrei() themselves.
    }
}

QString Laufsperre::pfad(const QString& endung) const {
    return resolvePath(joinPath(ordner_, name_ + QLatin1Char('.') + endung));
}

bool Laufsperre::nimm(const QString& name, const QByteArray& stf) {
    const QString temp = meet_.diskPath(dateien::Temp);
    if (!QFileInfo(temp).isDir()) throw MeetIoError(temp, QStringLiteral("Ordner nicht gefunden"));
    const QString stfPfad = joinPath(temp, name + QStringLiteral(".STF"));
    // A lock written by another workstation may differ in case.
    if (QFileInfo::exists(resolvePath(stfPfad))) return false;
    if (!createExclusively(stfPfad, stf)) {
        if (QFileInfo::exists(stfPfad)) return false;
        throw MeetIoError(stfPfad, QStringLiteral("Datei kann nicht angelegt werden"));
    }
    ordner_ = temp;
    name_ = name;
    return true;
}

bool Laufsperre::nimmLauf(int event, int heat, const QByteArray& stf) {
    gibFrei();
    return nimm(sperrdateiname(event, heat), stf);
}

bool Laufsperre::nimmFrei(const QByteArray& stf) {
    gibFrei();
    for (int n = 1; n <= 999; ++n)
        if (nimm(QStringLiteral("W000L") + dreistellig(n), stf)) return true;
    return false;
}

void Laufsperre::gibFrei() {
    if (name_.isEmpty()) return;
    const QString oad = pfad(QStringLiteral("OAD"));
    QFile::remove(pfad(QStringLiteral("OPT")));
    QFile::remove(pfad(QStringLiteral("STF")));
    name_.clear();
    if (QFileInfo::exists(oad) && !QFile::remove(oad))
        throw MeetIoError(oad, QStringLiteral("Datei kann nicht gelöscht werden"));
}

} // namespace wellar
