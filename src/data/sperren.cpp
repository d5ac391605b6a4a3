#include "sperren.h"
#include "dateianlage.h"
#include "mehrdateienvorgang.h"
#include "ordnersperre.h"
#include "sperrdateien.h"
#include "lesepuffer.h"

#include "hinweis.h"
#include "tuerrecht.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QFileInfo>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wellar {

namespace {

const QString kAndereAktiv = QStringLiteral(
    "Es sind derzeit noch andere Anwender aktiv !\n(evtl. auch nur alte temporäre Dateien vorhanden)\n\n"
    "Ausführung nicht möglich !");

// The process that owns the application's window-system connection. A forked copy
// (several stations simulated in one test run) inherits that connection but not the
// threads that guard it: it must not process its events, or it waits forever.
const pid_t kEreignisProzess = getpid();

void verarbeiteNachrichten() {
    if (QCoreApplication::instance() && getpid() == kEreignisProzess) QCoreApplication::processEvents();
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

bool isClSperre(const QString& name) { return name.compare(sperrdateien::Meetsperre, Qt::CaseInsensitive) == 0; }

// The meet folders whose lock this program holds.
QSet<QString>& eigeneSperren() {
    static QSet<QString> ordner;
    return ordner;
}

// True when the folder open as `fd` holds an entry `name` (any letter case).
bool hatEintrag(int fd, const char* name) {
    const int kopie = ::dup(fd);
    if (kopie < 0) return false;
    DIR* d = ::fdopendir(kopie);
    if (!d) {
        ::close(kopie);
        return false;
    }
    ::rewinddir(d);
    bool da = false;
    while (const dirent* e = ::readdir(d))
        if (::strcasecmp(e->d_name, name) == 0) da = true;
    ::closedir(d);
    return da;
}

// True while `pfad` still names the folder open as `fd`.
bool nochDort(int fd, const QString& pfad) {
    struct stat offen {}, jetzt {};
    return ::fstat(fd, &offen) == 0 && ::stat(QFile::encodeName(pfad).constData(), &jetzt) == 0 &&
           offen.st_dev == jetzt.st_dev && offen.st_ino == jetzt.st_ino;
}

const QString kGesperrt = QStringLiteral("Anwendung ist derzeit gesperrt !\n( Hauptrechner ist bei kritischem Programmteil ! )");

// The meet lock CLSPERRE in `temp`: a new file, or a hard link to `kennung` where
// one is given, so that a run cut off later can tell its own lock from another's.
bool legeSperre(const QString& sperre, const QString& kennung) {
    if (!kennung.isEmpty()) {
        if (::link(QFile::encodeName(kennung).constData(), QFile::encodeName(sperre).constData()) == 0) return true;
        if (errno == EEXIST || errno == ENOENT) return false;
        // No hard links on this file system: an ordinary lock.
    }
    return createExclusively(sperre, QByteArray(1, char(1)));
}

bool sperreAnwenden(Meet& meet, const QString& kennung) {
    verarbeiteNachrichten();
    if (!meet.isOpen()) return true;
    const QString temp = tempOrdner(meet);
    const QStringList vorher = tempDateien(temp);
    bool genommen = false;
    // An existing CLSPERRE (any spelling) counts as another workstation's file.
    if (vorher.isEmpty()) {
        const QString sperre = joinPath(temp, sperrdateien::Meetsperre);
        if (legeSperre(sperre, kennung)) {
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

// What a kill left half done, finished by whoever takes the meet lock: an operation over
// several files is completed or taken back (unless it still runs), and the work files of
// files that stations were making when they were ended go (dateianlage.h).
Vorgangsabschluss vollendeLiegengebliebenes(const QString& ordner) {
    const Vorgangsabschluss a = vollendeUnterbrochenenVorgang(ordner, Schreibrechtquelle::tuer());
    if (a.vorher != Vorgangsstand::Laeuft) raeumeAnlagerestenAuf(ordner);
    return a;
}

// Whoever takes the meet lock first finishes what a kill left half done: an operation
// over several files (mehrdateienvorgang.h) is completed or taken back, and named,
// before anything reads the meet. One that still runs (its station lost the lock to
// "Temp. Dateien löschen") must not be finished under its feet: the lock just taken
// goes again, as against any other station at work.
bool vollendeUnterbrocheneArbeit(Meet& meet, bool still) {
    Vorgangsabschluss a;
    try {
        a = vollendeLiegengebliebenes(meet.folder());
    } catch (...) {
        GibSperreFrei(meet);
        throw;
    }
    if (a.vorher == Vorgangsstand::Laeuft) {
        GibSperreFrei(meet);
        if (!still) ZeigeMeldung(kAndereAktiv, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return false;
    }
    if (a.vorher == Vorgangsstand::Unterbrochen) zeigeWarnung(a.text());
    return true;
}

} // namespace

std::function<void()>& nachClientMarkerHaken() {
    static std::function<void()> haken;
    return haken;
}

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
    if (!sperreAnwenden(meet, QString())) return false;
    return !meet.isOpen() || vollendeUnterbrocheneArbeit(meet, false);
}

bool PruefeSperre(const Meet& meet) {
    if (!meet.isOpen()) return false;
    const bool gesperrt = QFileInfo::exists(meet.diskPath(dateien::ClSperre));
    if (gesperrt)
        ZeigeMeldung(kGesperrt, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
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
    const QString sperre = joinPath(temp, sperrdateien::Meetsperre);
    if (!createExclusively(sperre, QByteArray(1, char(1)))) return false;
    struct Frei {
        QString pfad;
        ~Frei() { QFile::remove(pfad); }
    } frei{sperre};
    // Someone may have registered between the look and the create.
    if (!nurEigene(tempDateien(temp))) return false;
    const Vorgangsabschluss unterbrochen = vollendeLiegengebliebenes(meet.folder());
    if (unterbrochen.vorher == Vorgangsstand::Laeuft) return false;
    if (unterbrochen.vorher == Vorgangsstand::Unterbrochen) zeigeWarnung(unterbrochen.text());
    // What is read under this short lock is read afresh, also inside a cached run.
    Lesepufferpause frisch;
    schreiben();
    return true;
}

bool unterMeetsperre(Meet& meet, const std::function<void(const Schreibrecht& recht)>& schreiben) {
    return unterMeetsperre(meet, [&] { schreiben(Schreibrechtquelle::ganzeDatei()); });
}

std::optional<Schreibrecht> schreibrechtDerMeetsperre(const Meet& meet) {
    if (!haeltMeetsperre(meet)) return std::nullopt;
    return Schreibrechtquelle::ganzeDatei();
}

bool MeldeClientAn(Meet& meet) {
    verarbeiteNachrichten();
    if (!meet.isOpen()) return true;
    const QString temp = tempOrdner(meet);
    // TEMP is held open: the marker, the look for the lock and the step back all
    // happen in the same folder, also when a move or a delete renames the meet
    // meanwhile (it takes the lock before it renames).
    const int fd = ::open(QFile::encodeName(temp).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw MeetIoError(temp, QStringLiteral("Ordner nicht gefunden"));
    struct Zu {
        int fd;
        ~Zu() { ::close(fd); }
    } zu{fd};
    const QStringList vorhanden = tempDateien(temp);
    QString name;
    for (int n = 1; n <= 999 && name.isEmpty(); ++n) {
        const QString kandidat = sperrdateien::clientmarker(n);
        if (vorhanden.contains(kandidat, Qt::CaseInsensitive)) continue;
        const int f = ::openat(fd, QFile::encodeName(kandidat).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (f < 0) continue;
        ::close(f);
        name = kandidat;
    }
    if (name.isEmpty()) throw MeetIoError(temp, QStringLiteral("keine freie Client-Nummer"));
    if (nachClientMarkerHaken()) nachClientMarkerHaken()();
    // A meet lock taken meanwhile wins; so does a move or delete that has taken the
    // folder away under its lock (the marker then lies in the folder's new place).
    if (hatEintrag(fd, QFile::encodeName(sperrdateien::Meetsperre).constData()) || !nochDort(fd, temp)) {
        ::unlinkat(fd, QFile::encodeName(name).constData(), 0);
        ZeigeMeldung(kGesperrt, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return false;
    }
    meet.clientMarker = joinPath(temp, name);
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
        {
            MeldungsStufeGuard ohneMeldungen(100);
            gehalten_ = sperreAnwenden(meet_, QString());
        }
        // What the lock finishes is named all the same. The lock went again where that
        // failed (vollendeUnterbrocheneArbeit gives it back).
        if (gehalten_ && meet_.isOpen()) {
            gehalten_ = false;
            gehalten_ = vollendeUnterbrocheneArbeit(meet_, true);
        }
    } else {
        gehalten_ = !PruefeSperre(meet_) && SperreAnwendung(meet_);
    }
    return gehalten_;
}

Schreibrecht Meetsperre::recht() const {
    if (!gehalten_) throw std::logic_error("Schreibrecht ohne gehaltene Meetsperre");
    return Schreibrechtquelle::ganzeDatei();
}

Ordnersperre::Ordnersperre(const ProgramContext& ctx, const QString& ordner) : ctx_(ctx), meet_(ctx_) {
    meet_.setFolder(ordner);
}

Ordnersperre::~Ordnersperre() {
    if (!gehalten_) return;
    try {
        GibSperreFrei(meet_);
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
}

bool Ordnersperre::schonEigen() const {
    const QString eigen = QFileInfo(meet_.folder()).canonicalFilePath();
    for (const QString& o : eigeneSperren()) {
        if (!eigen.isEmpty() && QFileInfo(o).canonicalFilePath() == eigen &&
            QFileInfo::exists(resolvePath(joinPath(o, dateien::ClSperre))))
            return true;
    }
    return false;
}

Schreibrecht Ordnersperre::recht() const {
    if (!gehalten_ && !schonEigen()) throw std::logic_error("Schreibrecht ohne gehaltene Ordnersperre");
    return Schreibrechtquelle::ganzeDatei();
}

bool Ordnersperre::nimm(const QString& kennung, Vorgangsnotiz notiz) {
    if (!schonEigen()) {
        // A meet folder without TEMP gets one: the lock has to lie somewhere. Only
        // TEMP is made: a folder deleted or moved meanwhile is not made again.
        if (!QFileInfo(meet_.diskPath(dateien::Temp)).isDir()) QDir().mkdir(meet_.path(dateien::Temp));
        gehalten_ = !PruefeSperre(meet_) && sperreAnwenden(meet_, kennung);
        if (!gehalten_) return false;
    }
    if (notiz == Vorgangsnotiz::Mitnehmen) return true;
    // What works in the folder works on a whole state: an operation over several files
    // that a kill (or an error after its new state was fixed) left half done is
    // completed or taken back first, and named; also under a lock this program holds.
    // One that still runs (its station lost the lock to "Temp. Dateien löschen") is a
    // station at work.
    const auto gibZurueck = [&] {
        if (!gehalten_) return;
        gehalten_ = false;
        GibSperreFrei(meet_);
    };
    Vorgangsabschluss a;
    try {
        a = vollendeLiegengebliebenes(meet_.folder());
    } catch (...) {
        gibZurueck();
        throw;
    }
    if (a.vorher == Vorgangsstand::Laeuft) {
        gibZurueck();
        ZeigeMeldung(kAndereAktiv, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return false;
    }
    if (a.vorher == Vorgangsstand::Unterbrochen) zeigeWarnung(a.text());
    return true;
}

void Ordnersperre::verschoben(const QString& neuerOrdner) {
    if (!gehalten_) return;
    eigeneSperren().remove(meet_.folder());
    meet_.setFolder(neuerOrdner);
    eigeneSperren().insert(meet_.folder());
}

void vollendeVorgangVorDemLeeren(const Meet& meet) {
    if (!meet.isOpen()) return;
    const Vorgangsabschluss a = vollendeLiegengebliebenes(meet.folder());
    if (a.vorher == Vorgangsstand::Unterbrochen) zeigeWarnung(a.text());
}

bool beantworteVorgangsschaden(Meet& meet, Vorgangsausweg weg, Vorgangsabschluss& ergebnis) {
    if (PruefeSperre(meet) || !sperreAnwenden(meet, QString())) return false;
    struct Frei {
        Meet& meet;
        ~Frei() {
            try {
                GibSperreFrei(meet);
            } catch (const MeetIoError& e) {
                zeigeFehler(e.meldung());
            }
        }
    } frei{meet};
    ergebnis = beantworteVorgangsschaden(meet.folder(), Schreibrechtquelle::ganzeDatei(), weg);
    return true;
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
        if (n.compare(sperrdateien::Sondertexte, Qt::CaseInsensitive) != 0) continue;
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
    return dateien.contains(sperrdateien::clientmarker(nummer), Qt::CaseInsensitive);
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
