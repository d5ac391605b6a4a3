#include "laufsperre.h"

#include "sperren.h"
#include "sperrdateien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

namespace wellar {

QString sperrdateiname(int event, int heat) {
    return QStringLiteral("W") + dreistellig(event) + QStringLiteral("L") + dreistellig(heat);
}

QString uebersichtsname(int event, int pos, bool bahnweise) {
    return QStringLiteral("W") + dreistellig(event) + (bahnweise ? QStringLiteral("B") : QStringLiteral("L")) +
           dreistellig(pos);
}

namespace {

const QString kStf = QStringLiteral("STF");

// A visible lock file of the other kind for the event; name filters ignore case.
bool andereArtBelegt(const QString& temp, int event, bool bahnweise) {
    const QString muster = QStringLiteral("W") + dreistellig(event) + (bahnweise ? QStringLiteral("L") : QStringLiteral("B")) +
                           QStringLiteral("*.STF");
    return !QDir(temp).entryList({muster}, QDir::Files | QDir::NoDotAndDotDot).isEmpty();
}

QString tempVon(const Meet& meet) {
    const QString temp = meet.diskPath(dateien::Temp);
    if (!QFileInfo(temp).isDir()) throw MeetIoError(temp, QStringLiteral("Ordner nicht gefunden"));
    return temp;
}

} // namespace

bool Laufsperre::uebersichtBelegt(const Meet& meet, int event, int pos, bool bahnweise) {
    const QString temp = tempVon(meet);
    return QFileInfo::exists(resolvePath(joinPath(temp, sperrdateien::laufdatei(uebersichtsname(event, pos, bahnweise), kStf)))) ||
           andereArtBelegt(temp, event, bahnweise);
}

bool Laufsperre::nimmUebersicht(int event, int pos, bool bahnweise, const QByteArray& stf) {
    gibFrei();
    const QString temp = tempVon(meet_);
    if (uebersichtBelegt(meet_, event, pos, bahnweise)) return false;
    const QString name = uebersichtsname(event, pos, bahnweise);
    const QString stfPfad = joinPath(temp, sperrdateien::laufdatei(name, kStf));
    for (int versuch = 0; versuch < 5; ++versuch) {
        if (!nimm(name, stf)) return false;
        if (!andereArtBelegt(temp, event, bahnweise)) return true;
        // The other kind turned up between our look and our create: back off.
        // Both sides may do so at once, so wait a little and look again.
        name_.clear();
        QFile::remove(stfPfad);
        QThread::msleep(quint32(QRandomGenerator::global()->bounded(5, 40)));
        if (uebersichtBelegt(meet_, event, pos, bahnweise)) return false;
    }
    return false;
}

Laufsperre::~Laufsperre() {
    try {
        gibFrei();
    } catch (...) {
        // A destructor cannot report; callers that care call gibFrei() themselves.
    }
}

QString Laufsperre::pfad(const QString& endung) const {
    return resolvePath(joinPath(ordner_, sperrdateien::laufdatei(name_, endung)));
}

bool Laufsperre::nimm(const QString& name, const QByteArray& stf) {
    const QString temp = meet_.diskPath(dateien::Temp);
    if (!QFileInfo(temp).isDir()) throw MeetIoError(temp, QStringLiteral("Ordner nicht gefunden"));
    const QString stfPfad = joinPath(temp, sperrdateien::laufdatei(name, kStf));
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
    return nimmUebersicht(event, heat, false, stf);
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
