#include "paths.h"
#include "platform/systemgrund.h"
#include "dateifehlertext.h"
#include "lesepuffer.h"
#include "ordnerpuffer.h"
#include "platform/schreibweise.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <time.h>

#include <QHash>

#include <algorithm>
#include <cstdint>

namespace wellar {

namespace {

// Of several spellings of one name the first in name order wins.
bool vorher(const QString& a, const QString& b) { return schreibweiseVorher(a, b); }

} // namespace

struct Ordnerpuffer::Daten {
    struct Liste {
        dev_t dev = 0;
        ino_t ino = 0;
        timespec mtime{};
        timespec ctime{};
        // A listing taken right after the folder's last change may miss a name added
        // in the same clock tick, which leaves the times unchanged; such a listing
        // answers only the lookup it was taken for (unsichererAbstandNs).
        bool sicher = false;
        QHash<QString, QString> namen; // case-folded name -> spelling on disk
        QStringList dateien;            // the files among them, in name order
    };
    QHash<QString, Liste> ordner;
};

namespace {

thread_local Ordnerpuffer::Daten* aktiverPuffer = nullptr;

bool gleich(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// How long after a folder's last change a name added in the same stamp could still
// come: on a local file system the kernel stamps with this machine's clock in steps
// of at most a tick (a few milliseconds); a network or unknown file system's server
// may stamp in coarser steps or with a clock of its own.
int64_t unsichererAbstandNs(const char* ordner) {
    struct statfs s {};
    if (::statfs(ordner, &s) == 0) {
        switch (static_cast<uint32_t>(s.f_type)) {
        case 0xEF53u:      // ext2, ext3, ext4
        case 0x01021994u:  // tmpfs
        case 0x58465342u:  // xfs
        case 0x9123683Eu:  // btrfs
        case 0x794C7630u:  // overlayfs
        case 0xF2F52010u:  // f2fs
            return 50'000'000;
        default: break;
        }
    }
    return 2'000'000'000;
}

// A file as a listing of the folder `ordnerFd` names it: regular, or a link to one; the
// file system tells the kind with the name, else it is asked.
bool istDatei(int ordnerFd, const dirent* e) {
    if (e->d_type == DT_REG) return true;
    if (e->d_type != DT_LNK && e->d_type != DT_UNKNOWN) return false;
    struct stat st {};
    return ::fstatat(ordnerFd, e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
}

// The guard's listing of `folder`, taken anew when the folder changed. False when the
// folder cannot be listed.
bool listeAusPuffer(Ordnerpuffer::Daten& d, const QString& folder, const Ordnerpuffer::Daten::Liste*& liste) {
    // One listing per folder, however its path ends.
    QString ort = folder.isEmpty() ? QStringLiteral(".") : folder;
    while (ort.size() > 1 && ort.endsWith(QLatin1Char('/'))) ort.chop(1);
    struct stat st {};
    if (::stat(QFile::encodeName(ort).constData(), &st) != 0) return false;
    auto it = d.ordner.find(ort);
    if (it == d.ordner.end() || !it->sicher || it->dev != st.st_dev || it->ino != st.st_ino ||
        !gleich(it->mtime, st.st_mtim) || !gleich(it->ctime, st.st_ctim)) {
        timespec jetzt{};
        clock_gettime(CLOCK_REALTIME, &jetzt);
        DIR* dir = opendir(QFile::encodeName(ort).constData());
        if (!dir) return false;
        Ordnerpuffer::Daten::Liste l;
        l.dev = st.st_dev;
        l.ino = st.st_ino;
        l.mtime = st.st_mtim;
        l.ctime = st.st_ctim;
        const auto ns = [](const timespec& t) { return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
        const int64_t juengste = std::max(ns(st.st_ctim), ns(st.st_mtim));
        // Inside a cached run the listing belongs to the run's snapshot of the folder
        // like the file contents; other workstations' later files are not seen anyway.
        // Otherwise it is kept once the folder's last change lies far enough back that
        // no later change can carry the same stamp.
        l.sicher = ns(jetzt) - juengste >= unsichererAbstandNs(QFile::encodeName(ort).constData()) || Lesepuffer::aktiv();
        while (const dirent* e = readdir(dir)) {
            const char* n = e->d_name;
            if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))) continue;
            const QString echt = QFile::decodeName(n);
            QString& platz = l.namen[echt.toCaseFolded()];
            if (platz.isEmpty() || vorher(echt, platz)) platz = echt;
            if (istDatei(dirfd(dir), e)) l.dateien << echt;
        }
        closedir(dir);
        std::sort(l.dateien.begin(), l.dateien.end(), vorher);
        it = d.ordner.insert(ort, std::move(l));
    }
    liste = &it.value();
    return true;
}

bool ausPuffer(Ordnerpuffer::Daten& d, const QString& folder, const QString& name, QString& treffer) {
    const Ordnerpuffer::Daten::Liste* l = nullptr;
    if (!listeAusPuffer(d, folder, l)) return false;
    treffer = l->namen.value(name.toCaseFolded());
    return true;
}

QString resolveIn(const QString& folder, const QString& name) {
    // Exact spelling first: cheap and the common case.
    const QString exact = folder.isEmpty() ? name : (folder.endsWith('/') ? folder + name : folder + '/' + name);
    if (QFileInfo::exists(exact)) return exact;
    if (aktiverPuffer) {
        QString e;
        if (!ausPuffer(*aktiverPuffer, folder, name, e)) return exact;
        if (e.isEmpty()) return exact;
        return folder.isEmpty() ? e : (folder.endsWith('/') ? folder + e : folder + '/' + e);
    }
    const QString e = schreibweiseImOrdner(folder, name);
    if (e.isEmpty()) return exact;
    return folder.isEmpty() ? e : (folder.endsWith('/') ? folder + e : folder + '/' + e);
}

} // namespace

Ordnerpuffer::Ordnerpuffer() {
    if (!aktiverPuffer) {
        eigene_ = new Daten;
        aktiverPuffer = eigene_;
    }
}

Ordnerpuffer::~Ordnerpuffer() {
    if (eigene_) {
        aktiverPuffer = nullptr;
        delete eigene_;
    }
}

namespace {

QString loeseAuf(const QString& path, bool geprueft) {
    if (path.isEmpty()) return path;
    QString p = path;
    p.replace('\\', '/');
    if (!geprueft && QFileInfo::exists(p)) return p;
    const bool absolute = p.startsWith('/');
    const bool trailing = p.endsWith('/') && p.size() > 1;
    if (aktiverPuffer && !trailing) {
        // A run asks for many files its folder lacks: where the folder itself exists in
        // this spelling, its listing answers at once.
        const qsizetype schnitt = p.lastIndexOf('/');
        const QString name = p.mid(schnitt + 1);
        if (schnitt > 0 && !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")) {
            const QString ordner = p.left(schnitt);
            QString e;
            if (ausPuffer(*aktiverPuffer, ordner, name, e)) return e.isEmpty() ? p : ordner + '/' + e;
        }
    }
    const QStringList parts = p.split('/', Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    for (const QString& part : parts) {
        if (part == QLatin1String(".") || part == QLatin1String("..")) {
            current = current.isEmpty() ? part : (current.endsWith('/') ? current + part : current + '/' + part);
            continue;
        }
        current = resolveIn(current, part);
    }
    if (trailing && !current.endsWith('/')) current += '/';
    return current;
}

} // namespace

QString resolvePath(const QString& path) { return loeseAuf(path, false); }

QString andereSchreibweise(const QString& path) { return loeseAuf(path, true); }

QStringList dateienImOrdner(const QString& folder) {
    if (aktiverPuffer) {
        const Ordnerpuffer::Daten::Liste* l = nullptr;
        if (listeAusPuffer(*aktiverPuffer, folder, l)) return l->dateien;
        return {};
    }
    // One pass over the raw entries: the kind comes with the name, no look-up per file.
    DIR* dir = opendir(QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder).constData());
    if (!dir) return {};
    QStringList namen;
    while (const dirent* e = readdir(dir)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))) continue;
        if (istDatei(dirfd(dir), e)) namen << QFile::decodeName(n);
    }
    closedir(dir);
    std::sort(namen.begin(), namen.end(), vorher);
    return namen;
}

QString joinPath(const QString& folder, const QString& name) {
    QString n = name;
    n.replace('\\', '/');
    while (n.startsWith('/')) n.remove(0, 1);
    if (folder.isEmpty()) return n;
    QString f = folder;
    f.replace('\\', '/');
    return f.endsWith('/') ? f + n : f + '/' + n;
}

QString withSlash(const QString& folder) {
    QString f = folder;
    f.replace('\\', '/');
    return f.endsWith('/') ? f : f + '/';
}

QString ensureFolder(const QString& path) {
    QString resolved = resolvePath(path);
    if (resolved.endsWith('/') && resolved.size() > 1) resolved.chop(1);
    if (QFileInfo(resolved).isDir()) return resolved;
    if (QDir().mkpath(resolved)) return resolved;
    return QString();
}

QString dateifehler(const QFileDevice& f) {
    QString satz;
    switch (f.error()) {
    case QFileDevice::ReadError: satz = QStringLiteral("Die Datei kann nicht gelesen werden"); break;
    case QFileDevice::WriteError: satz = QStringLiteral("Die Datei kann nicht geschrieben werden"); break;
    case QFileDevice::ResourceError: satz = QStringLiteral("Zu wenig Platz oder Speicher für die Datei"); break;
    case QFileDevice::OpenError:
        satz = QFileInfo::exists(f.fileName()) ? QStringLiteral("Die Datei kann nicht geöffnet werden")
                                                : QStringLiteral("Die Datei wurde nicht gefunden");
        break;
    case QFileDevice::AbortError: satz = QStringLiteral("Der Dateizugriff wurde abgebrochen"); break;
    case QFileDevice::TimeOutError: satz = QStringLiteral("Zeitüberschreitung beim Dateizugriff"); break;
    case QFileDevice::RemoveError: satz = QStringLiteral("Die Datei kann nicht gelöscht werden"); break;
    case QFileDevice::RenameError: satz = QStringLiteral("Die Datei kann nicht umbenannt werden"); break;
    case QFileDevice::PositionError: satz = QStringLiteral("Die Position in der Datei kann nicht gesetzt werden"); break;
    case QFileDevice::ResizeError: satz = QStringLiteral("Die Größe der Datei kann nicht geändert werden"); break;
    case QFileDevice::PermissionsError: satz = QStringLiteral("Die Zugriffsrechte der Datei können nicht gesetzt werden"); break;
    case QFileDevice::CopyError: satz = QStringLiteral("Die Datei kann nicht kopiert werden"); break;
    default: satz = QStringLiteral("Fehler beim Zugriff auf die Datei"); break;
    }
    const QString system = systemgrundDeutsch(f.errorString());
    return system.isEmpty() ? satz : satz + QStringLiteral(" (") + system + QLatin1Char(')');
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    Lesepuffer::vergiss(path);
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error) *error = dateifehler(f);
        return false;
    }
    if (f.write(bytes) != bytes.size()) {
        if (error) *error = dateifehler(f);
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        if (error) *error = dateifehler(f);
        return false;
    }
    return true;
}

bool isInsideFolder(const QString& folder, const QString& candidate) {
    const QString base = withSlash(QDir::cleanPath(QDir(folder).absolutePath()));
    QString c = candidate;
    c.replace('\\', '/');
    const QString full = QDir::cleanPath(QDir(folder).absoluteFilePath(c));
    return (full + QLatin1Char('/')).startsWith(base);
}

QString dreistellig(int n) {
    QString s = QString::number(n).rightJustified(3, ' ');
    for (int i = 0; i < 2 && i < s.size(); ++i)
        if (s[i] == ' ') s[i] = '0';
    return s;
}

QStringList nrdateien::sondertextArten() {
    QStringList arten;
    for (const char* liste : {"ME", "ST", "PR", "WK"})
        for (const char* stelle : {"VOR.", "ANF.", "NACH."})
            arten << QStringLiteral("SD") + QLatin1String(liste) + QLatin1String(stelle);
    return arten;
}

} // namespace wellar
