#include "mehrdateienvorgang.h"
#include "hinweis.h"
#include "lesepuffer.h"
#include "meet.h"
#include "satzvergabe.h"
#include "tuerrecht.h"
#include "vorgangsblick.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wellar {

namespace {

using vorgangsnotiz::Inhalt;
using vorgangsnotiz::kKopie;
const QString& kNotiz = vorgangsnotiz::kName;
using vorgangsnotiz::Notiz;

// Files of older versions' renumbering moved aside.
const QString kBeiseite = QStringLiteral("~alt");
// A note is written under a name of its own first and appears whole under its name.
const QString kEntwurfAnfang = QStringLiteral("~Vorgang-");
const QString kEntwurfEnde = QStringLiteral(".tmp");
// A draft a kill left behind is removed once it is this old (a younger one may be a
// running station's, locked a moment later).
constexpr qint64 kEntwurfAlterMs = 10 * 60 * 1000;

QByteArray pfadBytes(const QString& p) { return QFile::encodeName(p); }

QString systemText() { return QString::fromLocal8Bit(std::strerror(errno)); }

[[noreturn]] void vorgangsfehler(const QString& pfad, const QString& text) {
    throw MeetIoError(pfad, text + QStringLiteral(" (") + systemText() + QLatin1Char(')'));
}

enum class Eintrag { Fehlt, Datei, Anderes };

Eintrag eintragArt(const QString& pfad) {
    struct stat st {};
    if (::lstat(pfadBytes(pfad).constData(), &st) != 0) return errno == ENOENT ? Eintrag::Fehlt : Eintrag::Anderes;
    return S_ISREG(st.st_mode) ? Eintrag::Datei : Eintrag::Anderes;
}

bool istOrdner(const QString& pfad) {
    struct stat st {};
    return ::lstat(pfadBytes(pfad).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool gleicheDatei(const QString& a, const QString& b) {
    struct stat sa {}, sb {};
    return ::lstat(pfadBytes(a).constData(), &sa) == 0 && ::lstat(pfadBytes(b).constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Renames, links and removals are durable once their folder is synced.
void synchronisiereOrdner(const QString& ordner) {
    const int fd = ::open(pfadBytes(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool schreibeAlles(int fd, const QByteArray& b, off_t ab = 0) {
    qint64 fertig = 0;
    while (fertig < b.size()) {
        const ssize_t w = ::pwrite(fd, b.constData() + fertig, size_t(b.size() - fertig), ab + off_t(fertig));
        if (w <= 0) {
            if (w < 0 && errno == EINTR) continue;
            return false;
        }
        fertig += w;
    }
    return true;
}

// Everything the open file holds.
bool liesAlles(int fd, QByteArray& b) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    b.resize(qsizetype(st.st_size));
    qint64 fertig = 0;
    while (fertig < b.size()) {
        const ssize_t r = ::pread(fd, b.data() + fertig, size_t(b.size() - fertig), off_t(fertig));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return false;
        if (r == 0) {
            b.resize(qsizetype(fertig));
            break;
        }
        fertig += r;
    }
    return true;
}

// A new file holding `inhalt`, synced; never over an existing one, never through a link.
void schreibeNeueDatei(const QString& pfad, const QByteArray& inhalt) {
    const int fd = ::open(pfadBytes(pfad).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) vorgangsfehler(pfad, QStringLiteral("Die Kopie kann nicht angelegt werden"));
    const bool ok = schreibeAlles(fd, inhalt) && ::fsync(fd) == 0;
    const int fehlerNr = errno;
    ::close(fd);
    if (!ok) {
        ::unlink(pfadBytes(pfad).constData());
        errno = fehlerNr;
        vorgangsfehler(pfad, QStringLiteral("Die Kopie kann nicht geschrieben werden"));
    }
}

// What a plain file holds; nullopt where it is missing. A symbolic link or anything but
// a plain file is the standard file error: no operation reads through one.
std::optional<QByteArray> liesEintrag(const QString& pfad) {
    const int fd = ::open(pfadBytes(pfad).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        if (errno == ELOOP) throw MeetIoError(pfad, QStringLiteral("An der Stelle der Datei steht eine Verknüpfung"));
        vorgangsfehler(pfad, QStringLiteral("Die Datei kann nicht gelesen werden"));
    }
    struct stat st {};
    QByteArray b;
    const bool datei = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const bool gelesen = datei && liesAlles(fd, b);
    const int fehlerNr = errno;
    ::close(fd);
    if (!datei) throw MeetIoError(pfad, QStringLiteral("An der Stelle der Datei steht ein Ordner oder eine Verknüpfung"));
    errno = fehlerNr;
    if (!gelesen) vorgangsfehler(pfad, QStringLiteral("Die Datei kann nicht gelesen werden"));
    return b;
}

QByteArray leseDatei(const QString& pfad) {
    const std::optional<QByteArray> b = liesEintrag(pfad);
    if (!b) throw MeetIoError(pfad, QStringLiteral("Die Datei fehlt"));
    return *b;
}

// Length and checksum of what lies at `pfad`; nullopt for anything but a plain file or
// no file (a link, a folder, a file that cannot be read).
std::optional<Inhalt> inhaltAufPlatte(const QString& pfad) {
    try {
        const std::optional<QByteArray> b = liesEintrag(pfad);
        return b ? vorgangsnotiz::inhaltVon(*b) : vorgangsnotiz::fehlend();
    } catch (const MeetIoError&) {
        return std::nullopt;
    }
}

// What a file holds now, at a second name: a hard link, or a copy where the file
// system has none.
void verknuepfe(const QString& von, const QString& nach) {
    if (::link(pfadBytes(von).constData(), pfadBytes(nach).constData()) == 0) return;
    switch (errno) {
    case EPERM:
    case EXDEV:
    case EMLINK:
    case ENOSYS:
    case EOPNOTSUPP:
        schreibeNeueDatei(nach, leseDatei(von));
        return;
    default:
        vorgangsfehler(nach, QStringLiteral("Die Kopie kann nicht angelegt werden"));
    }
}

void entferneEintrag(const QString& pfad) {
    if (::unlink(pfadBytes(pfad).constData()) != 0 && errno != ENOENT)
        vorgangsfehler(pfad, QStringLiteral("Die Datei kann nicht gelöscht werden"));
    Lesepuffer::vergiss(pfad);
}

// The copy becomes the file. A copy that is the file itself (two links of one file:
// rename then does nothing) goes too.
void setzeKopieEin(const QString& ziel) {
    const QString kopie = ziel + kKopie;
    if (eintragArt(kopie) == Eintrag::Fehlt) return;  // done before
    if (::rename(pfadBytes(kopie).constData(), pfadBytes(ziel).constData()) != 0)
        vorgangsfehler(ziel, QStringLiteral("Die Datei kann nicht ersetzt werden"));
    if (eintragArt(kopie) != Eintrag::Fehlt && gleicheDatei(kopie, ziel)) entferneEintrag(kopie);
    Lesepuffer::vergiss(ziel);
}

QString notizPfad(const QString& ordner) { return QDir(ordner).filePath(kNotiz); }

// The note's lock: held by the station whose operation runs, from the note's creation
// to its removal (a kill ends it with the process), and by a station completing it.
class Notizsperre {
public:
    ~Notizsperre() { gibFrei(); }
    // The note of `pfad` locked, when it exists and no running operation holds it.
    Vorgangsstand nimm(const QString& pfad) {
        for (int versuch = 0; versuch < 10; ++versuch) {
            fd_ = ::open(pfadBytes(pfad).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
            if (fd_ < 0) {
                if (errno == ENOENT) return Vorgangsstand::Keiner;
                // A link in the note's place is no note of this program: damage, named
                // by the one who completes it.
                if (errno == ELOOP) {
                    verknuepfung_ = true;
                    return Vorgangsstand::Unterbrochen;
                }
                vorgangsfehler(pfad, QStringLiteral("Die Vorgangsnotiz kann nicht geöffnet werden"));
            }
            if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
                gibFrei();
                return Vorgangsstand::Laeuft;
            }
            // The note may have gone (its operation ended) between the open and the lock.
            struct stat offen {}, jetzt {};
            if (::fstat(fd_, &offen) == 0 && ::lstat(pfadBytes(pfad).constData(), &jetzt) == 0 &&
                offen.st_dev == jetzt.st_dev && offen.st_ino == jetzt.st_ino)
                return Vorgangsstand::Unterbrochen;
            gibFrei();
        }
        return Vorgangsstand::Laeuft;
    }
    // A new note holding `inhalt`, locked before it appears: written under a name of its
    // own and linked to its name, so that no station ever sees a part of it. False (with
    // errno) when a note exists.
    bool lege(const QString& ordner, const QByteArray& inhalt) {
        const QString notiz = notizPfad(ordner);
        QString entwurf;
        for (int n = 0; fd_ < 0 && n < 100; ++n) {
            entwurf = QDir(ordner).filePath(kEntwurfAnfang + QString::number(qint64(::getpid())) + QLatin1Char('-') +
                                            QString::number(n) + kEntwurfEnde);
            fd_ = ::open(pfadBytes(entwurf).constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0644);
            if (fd_ < 0 && errno != EEXIST) return false;
        }
        if (fd_ < 0) return false;
        const auto weg = [&] {
            const int fehlerNr = errno;
            ::unlink(pfadBytes(entwurf).constData());
            gibFrei();
            errno = fehlerNr;
            return false;
        };
        if (::flock(fd_, LOCK_EX) != 0 || !schreibeAlles(fd_, inhalt) || ::fsync(fd_) != 0) return weg();
        if (::link(pfadBytes(entwurf).constData(), pfadBytes(notiz).constData()) != 0) {
            if (errno == EEXIST) return weg();
            // A file system without links: renamed, where no note lies (the meet lock
            // keeps a second operation out meanwhile).
            if (eintragArt(notiz) != Eintrag::Fehlt) {
                errno = EEXIST;
                return weg();
            }
            if (::rename(pfadBytes(entwurf).constData(), pfadBytes(notiz).constData()) != 0) return weg();
        }
        ::unlink(pfadBytes(entwurf).constData());
        synchronisiereOrdner(ordner);
        return true;
    }
    int fd() const { return fd_; }
    bool verknuepfung() const { return verknuepfung_; }
    void gibFrei() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
    bool verknuepfung_ = false;
};

// Drafts of notes that a kill left before they appeared: they name nothing that happened.
void raeumeEntwuerfeAuf(const QString& ordner) {
    const QDir dir(ordner);
    const QStringList entwuerfe =
        dir.entryList({kEntwurfAnfang + QLatin1Char('*') + kEntwurfEnde}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& e : entwuerfe) {
        const QString pfad = dir.filePath(e);
        const QFileInfo info(pfad);
        if (info.isSymLink() || info.lastModified().msecsTo(QDateTime::currentDateTime()) < kEntwurfAlterMs) continue;
        const int fd = ::open(pfadBytes(pfad).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(pfadBytes(pfad).constData());
        ::close(fd);
    }
}

int& schrittZaehler() {
    static int n = 0;
    return n;
}

void naechsterSchritt() {
    ++schrittZaehler();
    if (mehrdateienSchrittHaken()) mehrdateienSchrittHaken()(schrittZaehler());
}

// ------------------------------------------------------------ what lies where

// Where a file of a settled note stands.
enum class Lage {
    Offen,        // as planned on, its copy whole beside it: to be put in place (removed)
    Erledigt,     // holds its new content (is removed) already
    Gleich,       // both (a new content equal to the old): nothing to do either way
    Geaendert,    // changed since it was planned on, or no plain file there
    KopieFehlt,   // as planned on, its copy missing or not whole
    Unklar,       // neither as planned nor new, and no whole copy: nobody can tell
};

struct Dateilage {
    QString name;
    Lage lage;
};

std::vector<Dateilage> lageDerDateien(const QString& ordner, const Notiz& n) {
    const QDir dir(ordner);
    std::vector<Dateilage> l;
    for (const vorgangsnotiz::Ziel& z : n.ziele) {
        const QString ziel = dir.filePath(z.name);
        const std::optional<Inhalt> kopie = inhaltAufPlatte(ziel + kKopie);
        const std::optional<Inhalt> jetzt = inhaltAufPlatte(ziel);
        Lage lage = Lage::Unklar;
        if (n.version == 1) {
            // Names only: a plain copy is put in place; without one the file has its new content.
            if (!kopie || !jetzt) lage = Lage::Unklar;
            else lage = kopie->fehlt() ? Lage::Erledigt : Lage::Offen;
        } else {
            const bool alt = jetzt && *jetzt == z.alt;
            const bool neu = jetzt && *jetzt == z.neu;
            const bool kopieGanz = kopie && *kopie == z.neu;
            const bool keineKopie = kopie && kopie->fehlt();
            if (!jetzt) lage = Lage::Geaendert;
            else if (neu && alt && (kopieGanz || keineKopie)) lage = Lage::Gleich;
            else if (neu && (kopieGanz || keineKopie)) lage = Lage::Erledigt;
            else if (alt && kopieGanz) lage = Lage::Offen;
            else if (alt) lage = Lage::KopieFehlt;
            else if (kopieGanz) lage = Lage::Geaendert;
            else lage = Lage::Unklar;
        }
        l.push_back({z.name, lage});
    }
    for (const vorgangsnotiz::Weg& w : n.weg) {
        const std::optional<Inhalt> jetzt = inhaltAufPlatte(dir.filePath(w.name));
        Lage lage = Lage::Geaendert;
        if (!jetzt) lage = Lage::Geaendert;
        else if (jetzt->fehlt()) lage = n.version == 2 && w.alt.fehlt() ? Lage::Gleich : Lage::Erledigt;
        else if (n.version == 1 || *jetzt == w.alt) lage = Lage::Offen;
        l.push_back({w.name, lage});
    }
    return l;
}

bool vollendbar(const std::vector<Dateilage>& l) {
    return std::all_of(l.begin(), l.end(),
                       [](const Dateilage& d) { return d.lage == Lage::Offen || d.lage == Lage::Erledigt || d.lage == Lage::Gleich; });
}

// Taken back only while no file holds its new content: then every file is as it was
// (or as another station changed it since), whole.
bool zuruecknehmbar(const std::vector<Dateilage>& l) {
    return std::none_of(l.begin(), l.end(), [](const Dateilage& d) { return d.lage == Lage::Erledigt || d.lage == Lage::Unklar; });
}

QStringList namenIn(const std::vector<Dateilage>& l, std::initializer_list<Lage> lagen) {
    QStringList n;
    for (const Dateilage& d : l)
        if (std::find(lagen.begin(), lagen.end(), d.lage) != lagen.end()) n << d.name;
    return n;
}

// The copies that lie in the folder, whoever made them.
QStringList kopienImOrdner(const QString& ordner) {
    return QDir(ordner).entryList({QLatin1Char('*') + kKopie}, QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

QString bezeichnungOderVorgang(const QString& b) {
    return b.isEmpty() ? QStringLiteral("ein Vorgang über mehrere Dateien") : b;
}

// The damage named with what lies where; nothing has changed.
[[noreturn]] void schaden(const QString& ordner, const QString& grund, const Notiz& n, const std::vector<Dateilage>& l) {
    QString text = grund + QStringLiteral("\n\nDer Vorgang ") +
                   (n.bezeichnung.isEmpty() ? QString() : QLatin1Char('"') + n.bezeichnung + QStringLiteral("\" ")) +
                   QStringLiteral("kann weder abgeschlossen noch rückgängig gemacht werden; es wurde nichts geändert.");
    const auto zeile = [&](const QString& titel, const QStringList& namen) {
        if (!namen.isEmpty()) text += QStringLiteral("\n\n") + titel + QStringLiteral(":\n") + namen.join(QStringLiteral(", "));
    };
    zeile(QStringLiteral("Schon im neuen Stand"), namenIn(l, {Lage::Erledigt}));
    zeile(QStringLiteral("Noch im alten Stand"), namenIn(l, {Lage::Offen}));
    zeile(QStringLiteral("Seit dem Beginn des Vorgangs geändert"), namenIn(l, {Lage::Geaendert}));
    zeile(QStringLiteral("Kopie fehlt oder ist nicht vollständig"), namenIn(l, {Lage::KopieFehlt}));
    zeile(QStringLiteral("Weder im alten noch im neuen Stand"), namenIn(l, {Lage::Unklar}));
    const QStringList kopien = kopienImOrdner(ordner);
    zeile(QStringLiteral("Kopien neben den Dateien"), kopien);
    text += QStringLiteral("\n\nBitte prüfen Sie die Veranstaltung und holen Sie sie gegebenenfalls aus einer Datensicherung "
                           "zurück.");
    throw Vorgangsschaden(notizPfad(ordner), text, n.bezeichnung, QStringList{kNotiz} + kopien);
}

// A note that fails its check: the files it seems to name, with where they stand as far
// as it can tell.
[[noreturn]] void beschaedigteNotiz(const QString& ordner, const QString& grund, const Notiz& gelesen) {
    Notiz n = gelesen;
    std::vector<Dateilage> l;
    // Only names that could be read and lie in the folder are looked at.
    n.ziele.erase(std::remove_if(n.ziele.begin(), n.ziele.end(),
                                 [](const vorgangsnotiz::Ziel& z) { return !vorgangsnotiz::gueltigerName(z.name); }),
                  n.ziele.end());
    n.weg.erase(std::remove_if(n.weg.begin(), n.weg.end(),
                               [](const vorgangsnotiz::Weg& w) { return !vorgangsnotiz::gueltigerName(w.name); }),
                n.weg.end());
    if (n.version == 2) l = lageDerDateien(ordner, n);
    else
        for (const auto& z : n.ziele) l.push_back({z.name, Lage::Unklar});
    schaden(ordner, QStringLiteral("Die Vorgangsnotiz ist beschädigt: ") + grund + QLatin1Char('.'), n, l);
}

// Takes an operation back: its copies go, the note last. The files were not touched.
void nimmZurueck(const QString& ordner, const QString& notiz, const Notiz& n) {
    const QDir dir(ordner);
    for (const vorgangsnotiz::Ziel& z : n.ziele) {
        naechsterSchritt();
        const QString kopie = dir.filePath(z.name) + kKopie;
        // A link is removed as a link; a folder in a copy's place is no copy of ours.
        if (eintragArt(kopie) != Eintrag::Fehlt && !istOrdner(kopie)) entferneEintrag(kopie);
    }
    synchronisiereOrdner(ordner);
    naechsterSchritt();
    entferneEintrag(notiz);
}

// Brings the files of a settled note to its new state, or back to the old one where only
// that is whole; the note goes. Throws a Vorgangsschaden, changing nothing, where
// neither is.
Vorgangsabschluss schliesseAb(const QString& ordner, const QString& notiz, const Notiz& n) {
    Vorgangsabschluss a;
    a.vorher = Vorgangsstand::Unterbrochen;
    a.bezeichnung = n.bezeichnung;
    const std::vector<Dateilage> l = lageDerDateien(ordner, n);
    if (!vollendbar(l)) {
        if (!zuruecknehmbar(l))
            schaden(ordner, QStringLiteral("Die Dateien des unterbrochenen Vorgangs sind weder im alten noch im neuen Stand."), n, l);
        // Every file is as it was planned on, or changed by another station since: the
        // old state, whole, with those changes.
        a.geaendert = namenIn(l, {Lage::Geaendert, Lage::KopieFehlt});
        nimmZurueck(ordner, notiz, n);
        return a;
    }
    const QDir dir(ordner);
    for (const vorgangsnotiz::Ziel& z : n.ziele) {
        naechsterSchritt();
        setzeKopieEin(dir.filePath(z.name));
    }
    for (const vorgangsnotiz::Weg& w : n.weg) {
        naechsterSchritt();
        entferneEintrag(dir.filePath(w.name));
    }
    synchronisiereOrdner(ordner);
    naechsterSchritt();
    if (::unlink(pfadBytes(notiz).constData()) != 0)
        vorgangsfehler(notiz, QStringLiteral("Die Vorgangsnotiz kann nicht gelöscht werden"));
    a.abgeschlossen = true;
    return a;
}

} // namespace

std::function<void(int)>& mehrdateienSchrittHaken() {
    static std::function<void(int)> haken;
    return haken;
}

Vorgangsschaden::Vorgangsschaden(const QString& notiz, const QString& detail, const QString& bezeichnung,
                                 const QStringList& dateien)
    : MeetIoError(notiz, detail), bezeichnung_(bezeichnung), dateien_(dateien) {}

Mehrdateienvorgang::Mehrdateienvorgang(const Meet& meet, const Schreibrecht& recht, const QString& bezeichnung)
    : recht_(recht), ordner_(QDir(meet.folder()).absolutePath()), bezeichnung_(bezeichnung) {
    bezeichnung_.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

Mehrdateienvorgang::Mehrdateienvorgang(const Meet& meet, UnterSatzsperren, const QString& bezeichnung)
    : Mehrdateienvorgang(meet, Schreibrechtquelle::tuer(), bezeichnung) {
    nurGesperrte_ = true;
}

Mehrdateienvorgang::~Mehrdateienvorgang() { gibSperrenFrei(); }

void fuehreUnterSatzsperrenAus(const Meet& meet, const QString& bezeichnung,
                               const std::function<void(Mehrdateienvorgang& vorgang)>& plane) {
    Mehrdateienvorgang vorgang(meet, Mehrdateienvorgang::UnterSatzsperren{}, bezeichnung);
    plane(vorgang);
    vorgang.fuehreAus();
}

void Mehrdateienvorgang::pruefeGesperrt(const QString& p) const {
    if (nurGesperrte_ && !unterSperreGelesen_.count(p))
        throw std::logic_error("Mehrdateienvorgang ohne Meetsperre: eine Datei nicht unter ihrer Satzsperre gelesen");
}

void Mehrdateienvorgang::gibSperrenFrei() {
    // The copies' locks first: a station that found a new file waits on them, one that
    // waited on an old file finds it replaced once it has the lock and goes to the new.
    while (!sperren_.empty()) sperren_.pop_back();
}

void Mehrdateienvorgang::merkeStand(const QString& p) {
    if (geplant_.count(p)) return;
    // A folder or a link is no plain file: fuehreAus names it before anything is written.
    geplant_[p] = inhaltAufPlatte(p).value_or(vorgangsnotiz::fehlend());
}

QByteArray Mehrdateienvorgang::sperreUndLies(const RawRecordFile& datei) {
    const QString ziel = pfad(QDir(ordner_).relativeFilePath(datei.path()));
    unterSperreGelesen_.insert(ziel);
    if (!datei.exists()) {
        merkeStand(ziel);
        return QByteArray();
    }
    sperren_.push_back(std::make_unique<Satzsperre>(datei));
    gesperrt_[ziel] = datei.recordSize();
    QByteArray jetzt;
    // Read from the disk under the lock just taken, which the nested one shares.
    unterSatzsperre(datei, [&](const QByteArray& bytes) { jetzt = bytes; });
    if (!geplant_.count(ziel)) geplant_[ziel] = vorgangsnotiz::inhaltVon(jetzt);
    return jetzt;
}

QString Mehrdateienvorgang::pfad(const QString& name) const {
    // One plain name inside the meet folder: no way through a sub-folder or a link out of
    // it (a link in the file's place is refused before the first write).
    if (!vorgangsnotiz::gueltigerName(name))
        throw MeetIoError(QDir(ordner_).filePath(name), QStringLiteral("Dieser Dateiname gehört nicht in den Veranstaltungsordner"));
    const QString p = resolvePath(QDir(ordner_).filePath(name));
    if (!vorgangsnotiz::gueltigerName(QFileInfo(p).fileName()))
        throw MeetIoError(p, QStringLiteral("Dieser Dateiname gehört nicht in den Veranstaltungsordner"));
    // A right handed out for one folder (a new meet's, a work copy's) writes nothing else.
    if (!recht_.erlaubt(p)) throw MeetIoError(p, QStringLiteral("Kein Schreibrecht für diese Datei"));
    return p;
}

void Mehrdateienvorgang::schreibe(const QString& name, const QByteArray& inhalt) {
    const QString ziel = pfad(name);
    pruefeGesperrt(ziel);
    merkeStand(ziel);
    if (!ziele_.count(ziel)) reihenfolge_.push_back(ziel);
    ziele_[ziel] = Ziel{inhalt, QString()};
}

void Mehrdateienvorgang::uebernimm(const QString& name, const QString& von) {
    const QString ziel = pfad(name), quelle = pfad(von);
    if (ziel == quelle) return;
    pruefeGesperrt(ziel);
    pruefeGesperrt(quelle);
    merkeStand(ziel);
    merkeStand(quelle);
    if (!ziele_.count(ziel)) reihenfolge_.push_back(ziel);
    ziele_[ziel] = Ziel{QByteArray(), quelle};
}

void Mehrdateienvorgang::entferne(const QString& name) {
    const QString w = pfad(name);
    pruefeGesperrt(w);
    merkeStand(w);
    weg_.insert(w);
}

void Mehrdateienvorgang::fuehreAus() {
    // The record locks end with the operation, on every way out.
    struct Freigabe {
        Mehrdateienvorgang& v;
        ~Freigabe() { v.gibSperrenFrei(); }
    } freigabe{*this};
    if (leer()) return;
    const QString notiz = notizPfad(ordner_);
    // An operation a kill interrupted is finished first: this one is planned on what
    // its files hold now.
    const Vorgangsabschluss frueher = vollendeUnterbrochenenVorgang(ordner_, recht_);
    if (frueher.vorher == Vorgangsstand::Laeuft)
        throw MeetIoError(notiz, QStringLiteral("An dieser Veranstaltung läuft noch ein anderer Vorgang (") +
                                     vorgangsbezeichnung(ordner_) + QStringLiteral("); bitte später noch einmal versuchen."));
    if (frueher.vorher == Vorgangsstand::Unterbrochen) zeigeWarnung(frueher.text());

    // Everything checked before the first write.
    const QDir dir(ordner_);
    for (const QString& ziel : reihenfolge_) {
        const Ziel& z = ziele_.at(ziel);
        if (weg_.count(ziel)) throw std::logic_error("Mehrdateienvorgang: eine Datei zugleich ersetzt und entfernt");
        if (eintragArt(ziel) == Eintrag::Anderes)
            throw MeetIoError(ziel, QStringLiteral("An der Stelle der Datei steht ein Ordner oder eine Verknüpfung"));
        if (eintragArt(ziel + kKopie) != Eintrag::Fehlt)
            throw MeetIoError(ziel + kKopie, QStringLiteral("Datei besteht bereits"));
        if (!z.von.isEmpty() && eintragArt(z.von) != Eintrag::Datei)
            throw MeetIoError(z.von, QStringLiteral("Die Datei fehlt"));
    }
    for (const QString& w : weg_)
        if (eintragArt(w) == Eintrag::Anderes)
            throw MeetIoError(w, QStringLiteral("An der Stelle der Datei steht ein Ordner oder eine Verknüpfung"));
    // A link is a move: its source must take another content or go. One that stays
    // gets a copy, or a write to one name would change the other.
    for (auto& [ziel, z] : ziele_)
        if (!z.von.isEmpty() && !ziele_.count(z.von) && !weg_.count(z.von)) z = Ziel{leseDatei(z.von), QString()};

    // The note: every file with what it held when planned on, and each new content.
    Notiz n;
    n.bezeichnung = bezeichnung_;
    for (const QString& ziel : reihenfolge_) {
        const Ziel& z = ziele_.at(ziel);
        // A linked copy is its source as planned on: the source is named itself and
        // looked at like every other file below.
        const Inhalt neu = z.von.isEmpty() ? vorgangsnotiz::inhaltVon(z.inhalt) : geplant_.at(z.von);
        n.ziele.push_back({dir.relativeFilePath(ziel), geplant_.at(ziel), neu});
    }
    for (const QString& w : weg_) n.weg.push_back({dir.relativeFilePath(w), geplant_.at(w)});

    raeumeEntwuerfeAuf(ordner_);
    schrittZaehler() = 0;
    // 1. The note, locked from before it appears to its removal.
    naechsterSchritt();
    Notizsperre sperre;
    if (!sperre.lege(ordner_, vorgangsnotiz::text(n)))
        vorgangsfehler(notiz, QStringLiteral("Die Vorgangsnotiz kann nicht angelegt werden"));
    const EigeneVorgangsnotiz eigen(ordner_);
    std::vector<QString> kopien;
    bool festgelegt = false;
    try {
        // 2. Every file once more under its record lock: a station that took the lock
        // before the note existed has written and let go; every later one looks for the
        // note first and waits. A file that changed since it was planned on stops the
        // operation here, before anything changed.
        QStringList geaendert;
        const auto pruefe = [&](const QString& datei, const Inhalt& geplant) {
            std::optional<Inhalt> jetzt;
            if (!geplant.fehlt() && eintragArt(datei) == Eintrag::Datei) {
                const Satzsperre lock(RawRecordFile(datei, 1));
                QByteArray b;
                if (liesAlles(lock.fd(), b)) jetzt = vorgangsnotiz::inhaltVon(b);
            } else {
                jetzt = inhaltAufPlatte(datei);
            }
            if (!jetzt || !(*jetzt == geplant)) geaendert << dir.relativeFilePath(datei);
        };
        for (const QString& ziel : reihenfolge_) pruefe(ziel, geplant_.at(ziel));
        for (const QString& w : weg_) pruefe(w, geplant_.at(w));
        if (!geaendert.isEmpty())
            throw MeetIoError(dir.filePath(geaendert.front()),
                              QStringLiteral("Inzwischen an einem anderen Arbeitsplatz geändert: %1. Der Vorgang \"%2\" wurde "
                                             "nicht ausgeführt; bitte noch einmal versuchen.")
                                  .arg(geaendert.join(QStringLiteral(", ")), bezeichnung_));
        // 3. The copies beside their files; the files themselves are untouched.
        for (const QString& ziel : reihenfolge_) {
            const Ziel& z = ziele_.at(ziel);
            naechsterSchritt();
            if (z.von.isEmpty()) schreibeNeueDatei(ziel + kKopie, z.inhalt);
            else verknuepfe(z.von, ziel + kKopie);
            kopien.push_back(ziel + kKopie);
            // Locked before it takes the name: a station that opens the new file waits
            // until every file of the operation is in place.
            if (const auto g = gesperrt_.find(ziel); g != gesperrt_.end())
                sperren_.push_back(std::make_unique<Satzsperre>(RawRecordFile(ziel + kKopie, g->second)));
        }
        synchronisiereOrdner(ordner_);
        // 4. Every new content exists whole: from here on the operation is completed.
        naechsterSchritt();
        const char f = vorgangsnotiz::kFestgelegt;
        if (!schreibeAlles(sperre.fd(), QByteArray(1, f), off_t(vorgangsnotiz::standStelle(n))) || ::fsync(sperre.fd()) != 0)
            vorgangsfehler(notiz, QStringLiteral("Die Vorgangsnotiz kann nicht geschrieben werden"));
        festgelegt = true;
    } catch (...) {
        // Taken back: the note stays "prepared" until the copies are gone, so a kill
        // meanwhile still takes it back.
        if (!festgelegt) {
            schreibeAlles(sperre.fd(), QByteArray(1, vorgangsnotiz::kVorbereitet), off_t(vorgangsnotiz::standStelle(n)));
            ::fsync(sperre.fd());
            for (const QString& k : kopien) ::unlink(pfadBytes(k).constData());
            ::unlink(pfadBytes(notiz).constData());
        }
        throw;
    }
    // 5. and 6. As any station completes a settled note: each copy checked, put in place,
    // the files that go removed, the note removed. A failure leaves the note; the lock
    // ends with `sperre`, and the next station completes it.
    const Vorgangsabschluss a = schliesseAb(ordner_, notiz, n);
    if (!a.abgeschlossen)
        throw MeetIoError(notiz, QStringLiteral("Nicht vollständig oder inzwischen geändert: %1. Der Vorgang \"%2\" wurde nicht "
                                                "ausgeführt; bitte noch einmal versuchen.")
                                     .arg(a.geaendert.join(QStringLiteral(", ")), bezeichnung_));
}

Vorgangsstand vorgangsstand(const QString& meetOrdner) {
    Notizsperre sperre;
    return sperre.nimm(notizPfad(meetOrdner));
}

QString vorgangsbezeichnung(const QString& meetOrdner) {
    try {
        const std::optional<QByteArray> b = liesEintrag(notizPfad(meetOrdner));
        return b ? vorgangsnotiz::lies(*b).notiz.bezeichnung : QString();
    } catch (const MeetIoError&) {
        return QString();
    }
}

QString Vorgangsabschluss::text() const {
    const QString name = bezeichnungOderVorgang(bezeichnung);
    const QString anfang =
        QStringLiteral("Der Vorgang\n\n\"%1\"\n\nwurde unterbrochen (das Programm wurde beendet, bevor er fertig war).\n\n").arg(name);
    if (abgeschlossen) return anfang + QStringLiteral("Er wurde jetzt abgeschlossen: die Veranstaltung ist im neuen Stand.");
    if (geaendert.isEmpty())
        return anfang + QStringLiteral("Er wurde jetzt rückgängig gemacht: die Veranstaltung ist im Stand davor.");
    return anfang +
           QStringLiteral("Er wurde jetzt rückgängig gemacht, weil diese Dateien seit seinem Beginn geändert wurden oder ihre "
                          "Kopien nicht vollständig waren:\n\n") +
           geaendert.join(u'\n') +
           QStringLiteral("\n\nDie Veranstaltung ist im Stand davor, mit diesen Änderungen. Bitte führen Sie den Vorgang "
                          "noch einmal aus.");
}

bool istVorgangsdatei(const QString& dateiname) {
    QString n = dateiname;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (n.startsWith(QLatin1String("./"))) n.remove(0, 2);
    return n.compare(kNotiz, Qt::CaseInsensitive) == 0 || n.endsWith(kKopie, Qt::CaseInsensitive) ||
           (n.startsWith(kEntwurfAnfang, Qt::CaseInsensitive) && n.endsWith(kEntwurfEnde, Qt::CaseInsensitive));
}

QStringList vorgangsreste(const QString& meetOrdner) {
    const QDir dir(meetOrdner);
    if (QFileInfo::exists(notizPfad(dir.absolutePath())) || QFileInfo(notizPfad(dir.absolutePath())).isSymLink()) return {};
    return dir.entryList({QLatin1Char('*') + kKopie, QLatin1Char('*') + kBeiseite}, QDir::Files | QDir::Hidden | QDir::System,
                         QDir::Name);
}

Vorgangsabschluss vollendeUnterbrochenenVorgang(const QString& meetOrdner, const Schreibrecht&) {
    Vorgangsabschluss a;
    const QString ordner = QDir(meetOrdner).absolutePath();
    const QString notiz = notizPfad(ordner);
    Notizsperre sperre;
    a.vorher = sperre.nimm(notiz);
    if (a.vorher != Vorgangsstand::Unterbrochen) return a;
    // A kill may have left a draft of a note too (looked for only here and where an
    // operation begins: every taking of the meet lock asks for the note).
    raeumeEntwuerfeAuf(ordner);
    const EigeneVorgangsnotiz eigen(ordner);
    if (sperre.verknuepfung()) beschaedigteNotiz(ordner, QStringLiteral("an ihrer Stelle steht eine Verknüpfung"), Notiz{});
    QByteArray bytes;
    if (!liesAlles(sperre.fd(), bytes)) vorgangsfehler(notiz, QStringLiteral("Die Vorgangsnotiz kann nicht gelesen werden"));
    const vorgangsnotiz::Gelesen g = vorgangsnotiz::lies(bytes);
    a.bezeichnung = g.notiz.bezeichnung;
    // A note appears whole (written beside it first): one that fails its check was damaged
    // after, and its copies and files may be in any state. It is named, never guessed at.
    if (!g.ganz) beschaedigteNotiz(ordner, g.fehler, g.notiz);
    // Each step may have run before (this completion can be cut off itself).
    schrittZaehler() = 0;
    if (g.notiz.stand == vorgangsnotiz::kVorbereitet) {
        // Not every copy may be whole yet, and the files are as they were: the copies go.
        nimmZurueck(ordner, notiz, g.notiz);
        return a;
    }
    // Every new content was whole before the mark, and some files may already hold
    // theirs: going on is the way to a whole state, as far as every file is as planned.
    return schliesseAb(ordner, notiz, g.notiz);
}

void verwirfBeschaedigtenVorgang(const QString& meetOrdner, const Schreibrecht& recht, const QStringList& dateien) {
    const QString ordner = QDir(meetOrdner).absolutePath();
    const QString notiz = notizPfad(ordner);
    Notizsperre sperre;
    if (sperre.nimm(notiz) == Vorgangsstand::Laeuft)
        throw MeetIoError(notiz, QStringLiteral("An dieser Veranstaltung läuft ein Vorgang über mehrere Dateien; es wurde nichts "
                                                "gelöscht."));
    const QDir dir(ordner);
    // The copies first, the note last: a station meanwhile still finds the damage named.
    QStringList reihe;
    for (const QString& d : dateien)
        if (d != kNotiz && d.endsWith(kKopie) && vorgangsnotiz::gueltigerName(d.chopped(kKopie.size()))) reihe << d;
    if (dateien.contains(kNotiz)) reihe << kNotiz;
    for (const QString& d : reihe) {
        const QString p = dir.filePath(d);
        if (!recht.erlaubt(p)) throw MeetIoError(p, QStringLiteral("Kein Schreibrecht für diese Datei"));
        if (eintragArt(p) == Eintrag::Fehlt || istOrdner(p)) continue;
        entferneEintrag(p);
    }
    synchronisiereOrdner(ordner);
}

} // namespace wellar
