#include "sperren.h"
#include "ordnersperre.h"
#include "lesepuffer.h"

#include "hinweis.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QFileInfo>

namespace wellar {

namespace {

const QString kAndereAktiv = QStringLiteral(
    "Es sind derzeit noch andere Anwender aktiv !\n(evtl. auch nur alte temporäre Dateien vorhanden)\n\n"
    "Ausführung nicht möglich !");

void verarbeiteNachrichten() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

QString tempOrdner(const Meet& meet) {
    const QString t = meet.diskPath(dateien::Temp);
    if (!QFileInfo(t).isDir()) throw MeetIoError(t, QStringLiteral("Ordner nicht gefunden"));
    return t;
}

// Regular, visible files of TEMP.
QStringList tempDateien(const QString& temp) {
    return QDir(temp).entryList(QDir::Files | QDir::NoDotAndDotDot);
}

bool isClSperre(const QString& name) { return name.compare(QStringLiteral("CLSPERRE"), Qt::CaseInsensitive) == 0; }

// The meet folders whose lock this program holds.
QSet<QString>& eigeneSperren() {
    static QSet<QString> ordner;
    return ordner;
}

} // namespace

bool createExclusively(const QString& path, const QByteArray& content) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    if (!content.isEmpty() && f.write(content) != content.size()) {
        f.close();
        QFile::remove(path);
        return false;
    }
    return true;
}

bool SperreAnwendung(Meet& meet) {
    verarbeiteNachrichten();
    if (!meet.isOpen()) return true;
    const QString temp = tempOrdner(meet);
    const QStringList vorher = tempDateien(temp);
    bool genommen = false;
    // An existing CLSPERRE (any spelling) counts as another workstation's file.
    if (vorher.isEmpty()) {
        const QString sperre = joinPath(temp, QStringLiteral("CLSPERRE"));
        if (createExclusively(sperre, QByteArray(1, char(1)))) {
            // Someone may have registered between the look and the create.
            const QStringList danach = tempDateien(temp);
            genommen = std::all_of(danach.begin(), danach.end(), isClSperre);
            if (!genommen) QFile::remove(sperre);
        }
    }
    if (genommen) eigeneSperren().insert(meet.folder());
    if (!genommen) ZeigeMeldung(kAndereAktiv, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
    verarbeiteNachrichten();
    return genommen;
}

bool PruefeSperre(const Meet& meet) {
    if (!meet.isOpen()) return false;
    const bool gesperrt = QFileInfo::exists(meet.diskPath(dateien::ClSperre));
    if (gesperrt)
        ZeigeMeldung(QStringLiteral("Anwendung ist derzeit gesperrt !\n( Hauptrechner ist bei kritischem Programmteil ! )"), 1,
                     1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
    return gesperrt;
}

void GibSperreFrei(Meet& meet) {
    verarbeiteNachrichten();
    if (!meet.isOpen()) return;
    const QString sperre = meet.diskPath(dateien::ClSperre);
    if (QFileInfo::exists(sperre) && !QFile::remove(sperre))
        throw MeetIoError(sperre, QStringLiteral("Sperre kann nicht entfernt werden"));
    eigeneSperren().remove(meet.folder());
    verarbeiteNachrichten();
}

bool haeltMeetsperre(const Meet& meet) {
    return meet.isOpen() && eigeneSperren().contains(meet.folder()) && QFileInfo::exists(meet.diskPath(dateien::ClSperre));
}

bool unterMeetsperre(Meet& meet, const std::function<void()>& schreiben) {
    if (!meet.isOpen() || haeltMeetsperre(meet)) {
        schreiben();
        return true;
    }
    const QString temp = tempOrdner(meet);
    const QString eigener = QFileInfo(meet.clientMarker).fileName();
    const auto nurEigene = [&](const QStringList& dateien) {
        return std::all_of(dateien.begin(), dateien.end(), [&](const QString& n) {
            return isClSperre(n) || (!eigener.isEmpty() && n.compare(eigener, Qt::CaseInsensitive) == 0);
        });
    };
    const QStringList vorher = tempDateien(temp);
    if (!nurEigene(vorher) || std::any_of(vorher.begin(), vorher.end(), isClSperre)) return false;
    const QString sperre = joinPath(temp, QStringLiteral("CLSPERRE"));
    if (!createExclusively(sperre, QByteArray(1, char(1)))) return false;
    struct Frei {
        QString pfad;
        ~Frei() { QFile::remove(pfad); }
    } frei{sperre};
    // Someone may have registered between the look and the create.
    if (!nurEigene(tempDateien(temp))) return false;
    // What is read under this short lock is read afresh, also inside a cached run.
    Lesepufferpause frisch;
    schreiben();
    return true;
}

bool MeldeClientAn(Meet& meet) {
    verarbeiteNachrichten();
    if (!meet.isOpen()) return true;
    const QString temp = tempOrdner(meet);
    const QStringList vorhanden = tempDateien(temp);
    QString marker;
    for (int n = 1; n <= 999 && marker.isEmpty(); ++n) {
        const QString name = QStringLiteral("Client.") + dreistellig(n);
        if (vorhanden.contains(name, Qt::CaseInsensitive)) continue;
        const QString pfad = joinPath(temp, name);
        if (createExclusively(pfad)) marker = pfad;
    }
    if (marker.isEmpty()) throw MeetIoError(temp, QStringLiteral("keine freie Client-Nummer"));
    meet.clientMarker = marker;
    // A meet lock taken meanwhile wins: give the marker back.
    if (QFileInfo::exists(meet.diskPath(dateien::ClSperre))) {
        MeldeClientAb(meet);
        PruefeSperre(meet);
        return false;
    }
    verarbeiteNachrichten();
    return true;
}

void MeldeClientAb(Meet& meet) {
    const QString marker = meet.clientMarker;
    meet.clientMarker.clear();
    meet.ctx().anonymAusgabe = false;
    verarbeiteNachrichten();
    // A marker removed by someone else (for example by "Temp. Dateien löschen") is
    // no reason to fail: the command has already ended. One that stays would block
    // every critical command of every workstation, so the user learns where it is.
    if (!marker.isEmpty() && !QFile::remove(marker) && QFileInfo::exists(marker))
        throw MeetIoError(marker, QStringLiteral("Anmeldung dieses Arbeitsplatzes kann nicht gelöscht werden; "
                                                 "bis sie entfernt ist, sind andere Anwender aktiv"));
}

Meetsperre::~Meetsperre() {
    if (!gehalten_) return;
    try {
        GibSperreFrei(meet_);
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
}

bool Meetsperre::nimm(bool still) {
    if (still) {
        MeldungsStufeGuard ohneMeldungen(100);
        gehalten_ = SperreAnwendung(meet_);
    } else {
        gehalten_ = !PruefeSperre(meet_) && SperreAnwendung(meet_);
    }
    return gehalten_;
}

Ordnersperre::Ordnersperre(const ProgramContext& ctx, const QString& ordner) : ctx_(ctx), meet_(ctx_) {
    meet_.setFolder(ordner);
}

Ordnersperre::~Ordnersperre() = default;

bool Ordnersperre::nimm() {
    const QString eigen = QFileInfo(meet_.folder()).canonicalFilePath();
    for (const QString& o : eigeneSperren()) {
        if (!eigen.isEmpty() && QFileInfo(o).canonicalFilePath() == eigen &&
            QFileInfo::exists(resolvePath(joinPath(o, dateien::ClSperre))))
            return true;
    }
    // A meet folder without TEMP gets one: the lock has to lie somewhere.
    if (!QFileInfo(meet_.diskPath(dateien::Temp)).isDir()) QDir().mkpath(meet_.path(dateien::Temp));
    sperre_ = std::make_unique<Meetsperre>(meet_);
    return sperre_->nimm();
}

void Ordnersperre::verschoben(const QString& neuerOrdner) {
    if (!sperre_ || !sperre_->gehalten()) return;
    eigeneSperren().remove(meet_.folder());
    meet_.setFolder(neuerOrdner);
    eigeneSperren().insert(meet_.folder());
}

int clientNummer(const Meet& meet) {
    if (meet.clientMarker.isEmpty()) return 0;
    return meet.clientMarker.right(3).toInt();
}

bool sondertextSperreFremd(const Meet& meet, int eigenerClient) {
    const QString temp = tempOrdner(meet);
    int nummer = -1;
    bool da = false;
    QStringList dateien = tempDateien(temp);
    for (const QString& n : dateien) {
        if (n.compare(QStringLiteral("SDSPERRE"), Qt::CaseInsensitive) != 0) continue;
        da = true;
        QFile f(joinPath(temp, n));
        if (f.open(QIODevice::ReadOnly)) {
            bool ok = false;
            const int z = QString::fromLatin1(f.readAll()).trimmed().toInt(&ok);
            if (ok) nummer = z;
        }
    }
    // A lock whose station has signed off is a leftover, not a lock.
    if (!da || nummer <= 0 || nummer == eigenerClient) return false;
    return dateien.contains(QStringLiteral("Client.") + dreistellig(nummer), Qt::CaseInsensitive);
}

bool CheckSpecialTextsFree(const Meet& meet) {
    const bool gesperrt = sondertextSperreFremd(meet, clientNummer(meet));
    if (gesperrt)
        ZeigeMeldung(QStringLiteral("Die Sondertexte werden von einem anderen Anwender bearbeitet !\n\nSondertexte sind derzeit gesperrt."),
                     1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
    return gesperrt;
}

void DeleteSectionEndFile(const QString& folder) {
    const QString pfad = resolvePath(joinPath(withSlash(folder), QStringLiteral("ABSCHNIT.END")));
    if (QFileInfo(pfad).isFile() && !QFile::remove(pfad))
        throw MeetIoError(pfad, QStringLiteral("Datei kann nicht gelöscht werden"));
}

} // namespace wellar
