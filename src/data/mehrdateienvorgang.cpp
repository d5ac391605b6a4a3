#include "mehrdateienvorgang.h"
#include "hinweis.h"
#include "lesepuffer.h"
#include "meet.h"
#include "meetverweise.h"
#include "satzvergabe.h"
#include "platform/systemgrund.h"
#include "tuerrecht.h"
#include "vorgangsblick.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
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

QString systemText() { return systemgrund(errno); }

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
// system has none. A file that has a second name already (made beside the program, it
// may lie outside the meet) is copied: a copy shares its data with no file but its
// source, which the operation names.
void verknuepfe(const QString& von, const QString& nach) {
    struct stat st {};
    if (::lstat(pfadBytes(von).constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1) {
        if (::link(pfadBytes(von).constData(), pfadBytes(nach).constData()) == 0) return;
        switch (errno) {
        case EPERM:
        case EXDEV:
        case EMLINK:
        case ENOSYS:
        case EOPNOTSUPP:
            break;
        default:
            vorgangsfehler(nach, QStringLiteral("Die Kopie kann nicht angelegt werden"));
        }
    }
    schreibeNeueDatei(nach, leseDatei(von));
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
                // A link or a folder in the note's place is no note of this program:
                // damage, named by the one who completes it.
                if (errno == ELOOP || errno == EISDIR) {
                    verknuepfung_ = errno == ELOOP;
                    ordner_ = errno == EISDIR;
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
    // Something else than a note lies in its place: a link, or a folder.
    bool fremd() const { return verknuepfung_ || ordner_; }
    bool ordner() const { return ordner_; }
    void gibFrei() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
    bool verknuepfung_ = false;
    bool ordner_ = false;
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

// Where a file of a note stands.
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
    Lage lage = Lage::Unklar;
    bool weg = false;         // a file that goes
    bool datei = false;       // a plain file lies there, or nothing
    bool alt = false;         // it holds what it held when planned on
    bool kopieDa = false;     // a plain file lies at its copy's name: the file has not taken its new content
    bool kopieName = false;   // anything lies at its copy's name
    bool kopieNeu = false;    // that copy holds the new content, whole
    bool verknuepft = false;  // its copy is a link (symbolic, or sharing its data with a file the operation did not link)
};

using Knoten = std::pair<dev_t, ino_t>;

// Where the files a copy may share its data with lie on the disk: each name of a whole
// note and each copy's name, which the operation links; of a damaged note, which may not
// name them all, every file of the folder.
std::multiset<Knoten> knotenDerNotiz(const QDir& dir, const Notiz& n, bool ganzerOrdner) {
    std::multiset<Knoten> k;
    const auto merke = [&](const QString& pfad) {
        struct stat st {};
        if (::lstat(pfadBytes(pfad).constData(), &st) == 0 && S_ISREG(st.st_mode)) k.insert({st.st_dev, st.st_ino});
    };
    if (ganzerOrdner) {
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) merke(dir.filePath(name));
        return k;
    }
    for (const vorgangsnotiz::Ziel& z : n.ziele) {
        merke(dir.filePath(z.name));
        merke(dir.filePath(z.name) + kKopie);
    }
    for (const vorgangsnotiz::Weg& w : n.weg) merke(dir.filePath(w.name));
    return k;
}

struct Kopie {
    bool da = false;          // anything lies at its name
    bool datei = false;       // a plain file
    bool verknuepft = false;  // a symbolic link, or a plain file that has a name beyond the note's
    std::optional<QByteArray> bytes;
};

Kopie kopieBei(const QString& pfad, const std::function<const std::multiset<Knoten>&()>& knoten) {
    Kopie k;
    struct stat st {};
    if (::lstat(pfadBytes(pfad).constData(), &st) != 0) {
        k.da = errno != ENOENT;
        return k;
    }
    k.da = true;
    k.verknuepft = S_ISLNK(st.st_mode);
    if (!S_ISREG(st.st_mode)) return k;
    k.datei = true;
    // A hard link made beside the operation: a write to the file it becomes would
    // change a file outside the meet. The operation links a copy only to a file it names.
    k.verknuepft = st.st_nlink > 1 && knoten().count({st.st_dev, st.st_ino}) < st.st_nlink;
    try {
        k.bytes = liesEintrag(pfad);
    } catch (const MeetIoError&) {
    }
    return k;
}

// Each file the note names, as it lies. `geprueft`: the note passed its check. A copy is
// whole only as a whole record file of its kind too where the note has no checksum of
// it to confirm (a version-1 note) or is damaged (its checksums are only as good as
// their line).
std::vector<Dateilage> lageDerDateien(const QString& ordner, const Notiz& n, bool geprueft) {
    const QDir dir(ordner);
    const bool satzpruefung = !geprueft || n.version == 1;
    // Looked for only where a copy has a second name.
    std::optional<std::multiset<Knoten>> gefunden;
    const auto knoten = [&]() -> const std::multiset<Knoten>& {
        if (!gefunden) gefunden = knotenDerNotiz(dir, n, !geprueft);
        return *gefunden;
    };
    std::vector<Dateilage> l;
    for (const vorgangsnotiz::Ziel& z : n.ziele) {
        Dateilage d;
        d.name = z.name;
        const QString ziel = dir.filePath(z.name);
        const std::optional<Inhalt> jetzt = inhaltAufPlatte(ziel);
        const Kopie k = kopieBei(ziel + kKopie, knoten);
        d.datei = jetzt.has_value();
        d.kopieDa = k.datei;
        d.kopieName = k.da;
        d.verknuepft = k.verknuepft;
        const bool kopieGeprueft =
            k.bytes && !k.verknuepft && (!satzpruefung || satzdateiMangel(z.name, *k.bytes).isEmpty());
        const bool keineKopie = !k.da;
        if (n.version == 1) {
            // Names only: a whole copy is put in place; without one the file has its new content.
            d.kopieNeu = kopieGeprueft;
            if (!jetzt) d.lage = Lage::Geaendert;
            else if (keineKopie) d.lage = Lage::Erledigt;
            else d.lage = d.kopieNeu ? Lage::Offen : Lage::KopieFehlt;
        } else {
            d.alt = jetzt && *jetzt == z.alt;
            const bool neu = jetzt && *jetzt == z.neu;
            d.kopieNeu = kopieGeprueft && vorgangsnotiz::inhaltVon(*k.bytes) == z.neu;
            if (!jetzt) d.lage = Lage::Geaendert;
            else if (neu && d.alt && (d.kopieNeu || keineKopie)) d.lage = Lage::Gleich;
            else if (neu && (d.kopieNeu || keineKopie)) d.lage = Lage::Erledigt;
            else if (d.alt && d.kopieNeu) d.lage = Lage::Offen;
            else if (d.alt) d.lage = Lage::KopieFehlt;
            else if (d.kopieNeu) d.lage = Lage::Geaendert;
            else d.lage = Lage::Unklar;
        }
        l.push_back(d);
    }
    for (const vorgangsnotiz::Weg& w : n.weg) {
        Dateilage d;
        d.name = w.name;
        d.weg = true;
        const std::optional<Inhalt> jetzt = inhaltAufPlatte(dir.filePath(w.name));
        d.datei = jetzt.has_value();
        d.alt = jetzt && (n.version == 1 ? !jetzt->fehlt() : *jetzt == w.alt);
        if (!jetzt) d.lage = Lage::Geaendert;
        else if (jetzt->fehlt()) d.lage = n.version == 2 && w.alt.fehlt() ? Lage::Gleich : Lage::Erledigt;
        else d.lage = d.alt ? Lage::Offen : Lage::Geaendert;
        l.push_back(d);
    }
    return l;
}

// The copies of a settled version-1 note, which holds no checksum, as its order leaves
// them: they are put in place in that order, so those already put in place (gone) come
// before those that lie there.
bool kopienInReihe(const std::vector<Dateilage>& l) {
    bool kopieGesehen = false;
    for (const Dateilage& d : l) {
        if (d.weg) continue;
        if (d.kopieDa) kopieGesehen = true;
        else if (kopieGesehen) return false;
    }
    return true;
}

// Putting the copies in place ends in the new state: every file holds its new content
// or has a whole copy of it beside it. `mitVerlust`: a file changed since it was planned
// on counts too, where a whole copy replaces it (or it goes): its change is lost.
// `bestaetigt`: only what the files confirm counts (a damaged note): a file that goes and
// is missing may be named wrongly.
bool vollendbar(const std::vector<Dateilage>& l, bool mitVerlust, bool bestaetigt = false) {
    for (const Dateilage& d : l) {
        if (d.weg && bestaetigt && d.lage == Lage::Erledigt) return false;
        if (d.lage == Lage::Offen || d.lage == Lage::Erledigt || d.lage == Lage::Gleich) continue;
        if (mitVerlust && d.lage == Lage::Geaendert && d.datei && (d.weg || d.kopieNeu)) continue;
        return false;
    }
    return true;
}

// Taking back is whole only while the operation has replaced and removed no file: its
// copies are put in place in the order of the note, and the files that go are removed
// after them. A file whose copy still lies beside it was not replaced, nor any after it;
// before such a file, each must hold what it held when planned on. Where no copy lies
// beside any file, either none was made yet or every file took its new content: one
// that still holds its old content (unlike its new one), while none holds its new one
// and none was removed, shows the first (a station may have written another file before
// the operation looked at it under its lock).
bool nichtsErsetzt(const std::vector<Dateilage>& l) {
    bool keinesErsetzt = false, gilt = true;
    bool keineKopie = true, keinesNeu = true, einesAlt = false;
    for (const Dateilage& d : l) {
        if (d.weg) {
            if (d.lage == Lage::Erledigt) {
                keinesNeu = false;
                if (!keinesErsetzt) gilt = false;
            }
            continue;
        }
        keineKopie = keineKopie && !d.kopieName;
        keinesNeu = keinesNeu && d.lage != Lage::Erledigt;
        einesAlt = einesAlt || (d.alt && d.lage != Lage::Gleich);
        if (d.kopieDa) keinesErsetzt = true;
        if (!keinesErsetzt && !d.alt) gilt = false;
    }
    return gilt || (keineKopie && keinesNeu && einesAlt);
}

// The same for a damaged note, whose lines each name a file with checksums the file or
// its copy confirms or not, but whose order is not confirmed: a file has not taken its
// new content where it still holds its old one or where its copy still lies beside it,
// and the files that go are removed only once every copy is in place. Where only its
// first lines could be read, the files named after them are not known: they are put in
// place after the known ones, so one of those must still have its copy (its line
// confirmed by the file or the copy; a version-1 line holds no checksum to confirm).
bool nichtsErsetztLautZeilen(const vorgangsnotiz::Gelesen& g, const std::vector<Dateilage>& l) {
    const qsizetype bekannt = g.alleZeilen ? qsizetype(g.notiz.ziele.size()) : g.ersteZiele;
    bool kopieDa = false;
    for (qsizetype i = 0; i < bekannt; ++i) {
        const Dateilage& d = l[size_t(i)];
        const bool kopie = d.kopieDa && (g.alleZeilen || g.notiz.version == 1 || d.alt || d.kopieNeu);
        if (!d.alt && !kopie) return false;
        kopieDa = kopieDa || kopie;
    }
    if (!g.alleZeilen) return kopieDa;
    for (const Dateilage& d : l)
        if (d.weg && d.lage == Lage::Erledigt && !kopieDa) return false;
    return true;
}

QStringList namenIn(const std::vector<Dateilage>& l, std::initializer_list<Lage> lagen) {
    QStringList n;
    for (const Dateilage& d : l)
        if (std::find(lagen.begin(), lagen.end(), d.lage) != lagen.end()) n << d.name;
    return n;
}

QStringList verknuepfteKopien(const std::vector<Dateilage>& l) {
    QStringList n;
    for (const Dateilage& d : l)
        if (d.verknuepft) n << d.name + kKopie;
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

// What a user may choose where the files reach no whole state by themselves.
struct Auswege {
    bool abschliessen = false;
    QStringList verloren;  // changed since planned on: completing replaces their change
    bool zuruecknehmen = false;
};

// The damage named with what lies where, and the ways that still end in a whole meet;
// nothing has changed.
[[noreturn]] void schaden(const QString& ordner, const QString& grund, const Notiz& n, const std::vector<Dateilage>& l,
                          const Auswege& wege) {
    QString text = grund + QStringLiteral("\n\nDer Vorgang ") +
                   (n.bezeichnung.isEmpty() ? QString() : QLatin1Char('"') + n.bezeichnung + QStringLiteral("\" ")) +
                   QStringLiteral("wurde weder abgeschlossen noch rückgängig gemacht; es wurde nichts geändert.");
    const auto zeile = [&](const QString& titel, const QStringList& namen) {
        if (!namen.isEmpty()) text += QStringLiteral("\n\n") + titel + QStringLiteral(":\n") + namen.join(QStringLiteral(", "));
    };
    zeile(QStringLiteral("Schon im neuen Stand"), namenIn(l, {Lage::Erledigt}));
    zeile(QStringLiteral("Noch im alten Stand"), namenIn(l, {Lage::Offen}));
    zeile(QStringLiteral("Seit dem Beginn des Vorgangs geändert"), namenIn(l, {Lage::Geaendert}));
    zeile(QStringLiteral("Kopie fehlt oder ist nicht vollständig"), namenIn(l, {Lage::KopieFehlt}));
    zeile(QStringLiteral("Weder im alten noch im neuen Stand"), namenIn(l, {Lage::Unklar}));
    zeile(QStringLiteral("Kopie ist eine Verknüpfung (mit einer Datei, die nicht zum Vorgang gehört)"), verknuepfteKopien(l));
    const QStringList kopien = kopienImOrdner(ordner);
    zeile(QStringLiteral("Kopien neben den Dateien"), kopien);
    const QString befund = text;
    if (wege.abschliessen || wege.zuruecknehmen)
        text += QStringLiteral("\n\nBeim nächsten Öffnen der Veranstaltung fragt das Programm, wie es weitergehen soll.");
    else
        text += QStringLiteral("\n\nWelcher Stand der Dateien ganz ist, kann das Programm nicht entscheiden. Bitte holen Sie die "
                               "Veranstaltung aus einer Datensicherung zurück [ Datei / Datensicherung / zurückschreiben ].");
    throw Vorgangsschaden(notizPfad(ordner), text, befund, n.bezeichnung, QStringList{kNotiz} + kopien, wege.abschliessen,
                          wege.verloren, wege.zuruecknehmen);
}

// Takes an operation back: the copies go (those of the note, or where it is damaged
// every copy in the folder), the note last. The files were not touched.
void nimmZurueck(const QString& ordner, const QString& notiz, const QStringList& kopien) {
    const QDir dir(ordner);
    for (const QString& k : kopien) {
        naechsterSchritt();
        const QString kopie = dir.filePath(k);
        // A link is removed as a link; a folder in a copy's place is no copy of ours.
        if (eintragArt(kopie) != Eintrag::Fehlt && !istOrdner(kopie)) entferneEintrag(kopie);
    }
    synchronisiereOrdner(ordner);
    naechsterSchritt();
    entferneEintrag(notiz);
}

QStringList kopienDerNotiz(const Notiz& n) {
    QStringList k;
    for (const vorgangsnotiz::Ziel& z : n.ziele) k << z.name + kKopie;
    return k;
}

// Brings the files of a note to its new state: each copy in place, the files that go
// removed, the note last.
Vorgangsabschluss schliesseAb(const QString& ordner, const QString& notiz, const Notiz& n) {
    Vorgangsabschluss a;
    a.vorher = Vorgangsstand::Unterbrochen;
    a.bezeichnung = n.bezeichnung;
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

// What the note in the folder asks for, read under its lock: what happens by itself
// (a whole note whose files lead to one whole state), and else the damage with the ways
// a user may choose.
struct Befund {
    Notiz n;
    std::vector<Dateilage> l;
    bool ganz = false;
    enum class Von { Abschluss, Ruecknahme, Schaden } von = Von::Schaden;
    QString grund;
    Auswege wege;
};

Befund befundDerNotiz(const QString& ordner, const Notizsperre& sperre, const QByteArray& bytes) {
    Befund b;
    if (sperre.fremd()) {
        b.grund = QStringLiteral("Die Vorgangsnotiz ist beschädigt: an ihrer Stelle steht ") +
                  (sperre.ordner() ? QStringLiteral("ein Ordner.") : QStringLiteral("eine Verknüpfung."));
        return b;
    }
    const vorgangsnotiz::Gelesen g = vorgangsnotiz::lies(bytes);
    b.n = g.notiz;
    b.ganz = g.ganz;
    if (!g.ganz) {
        // A note appears whole (written beside it first): one that fails its check was
        // damaged after, and its copies and files may be in any state. Nothing happens by
        // itself; a way is offered only where the files themselves show it whole.
        b.grund = QStringLiteral("Die Vorgangsnotiz ist beschädigt: ") + g.fehler + QLatin1Char('.');
        const auto fremd = [](const QString& name) { return !vorgangsnotiz::gueltigerName(name); };
        b.n.ziele.erase(std::remove_if(b.n.ziele.begin(), b.n.ziele.end(), [&](const auto& z) { return fremd(z.name); }),
                        b.n.ziele.end());
        b.n.weg.erase(std::remove_if(b.n.weg.begin(), b.n.weg.end(), [&](const auto& w) { return fremd(w.name); }), b.n.weg.end());
        b.l = lageDerDateien(ordner, b.n, false);
        b.wege.zuruecknehmen = nichtsErsetztLautZeilen(g, b.l);
        b.wege.abschliessen = g.alleZeilen && vollendbar(b.l, true, true) && (b.n.version == 2 || kopienInReihe(b.l));
        if (b.wege.abschliessen) b.wege.verloren = namenIn(b.l, {Lage::Geaendert});
        return b;
    }
    b.l = lageDerDateien(ordner, b.n, true);
    // A version-1 note whose copies are out of its order was changed after: damage.
    const bool inReihe = b.n.version == 2 || b.n.stand != vorgangsnotiz::kFestgelegt || kopienInReihe(b.l);
    const bool nichts = inReihe && nichtsErsetzt(b.l);
    // The mark "settled" is one byte outside the note's checksum, written in place; the
    // files confirm it: every copy was whole before it, and a file that holds its new
    // content shows it was set (a note of this version holds every content's checksum).
    if (inReihe && vollendbar(b.l, false) && (b.n.stand == vorgangsnotiz::kFestgelegt || (b.n.version == 2 && !nichts))) {
        b.von = Befund::Von::Abschluss;
    } else if (nichts) {
        // Taken back only where no file has taken its new content: then every file is as
        // it was (or as another station changed it since), whole.
        b.von = Befund::Von::Ruecknahme;
    } else {
        b.grund = QStringLiteral("Die Dateien des unterbrochenen Vorgangs sind weder im alten noch im neuen Stand.");
        b.wege.abschliessen = inReihe && vollendbar(b.l, true);
        if (b.wege.abschliessen) b.wege.verloren = namenIn(b.l, {Lage::Geaendert});
    }
    return b;
}

// Does what a whole note asks for by itself; a Vorgangsschaden where it asks for none.
Vorgangsabschluss fuehreBefundAus(const QString& ordner, const QString& notiz, const Befund& b) {
    if (b.von == Befund::Von::Abschluss) return schliesseAb(ordner, notiz, b.n);
    if (b.von == Befund::Von::Schaden) schaden(ordner, b.grund, b.n, b.l, b.wege);
    Vorgangsabschluss a;
    a.vorher = Vorgangsstand::Unterbrochen;
    a.bezeichnung = b.n.bezeichnung;
    a.geaendert = namenIn(b.l, {Lage::Geaendert, Lage::Unklar});
    a.verknuepft = verknuepfteKopien(b.l);
    // Before the mark copies may be missing or half made: that is no news.
    if (b.n.stand != vorgangsnotiz::kVorbereitet)
        for (const Dateilage& d : b.l)
            if (d.lage == Lage::KopieFehlt && !d.verknuepft) a.unvollstaendig << d.name;
    nimmZurueck(ordner, notiz, kopienDerNotiz(b.n));
    return a;
}

} // namespace

std::function<void(int)>& mehrdateienSchrittHaken() {
    static std::function<void(int)> haken;
    return haken;
}

Vorgangsschaden::Vorgangsschaden(const QString& notiz, const QString& detail, const QString& befund, const QString& bezeichnung,
                                 const QStringList& dateien, bool abschliessbar, const QStringList& verloren, bool zuruecknehmbar)
    : MeetIoError(notiz, detail), befund_(befund), bezeichnung_(bezeichnung), dateien_(dateien), abschliessbar_(abschliessbar),
      verloren_(verloren), zuruecknehmbar_(zuruecknehmbar) {}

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
    QByteArray festgelegteNotiz = vorgangsnotiz::text(n);
    festgelegteNotiz[vorgangsnotiz::standStelle(n)] = vorgangsnotiz::kFestgelegt;
    const Vorgangsabschluss a = fuehreBefundAus(ordner_, notiz, befundDerNotiz(ordner_, sperre, festgelegteNotiz));
    if (!a.abgeschlossen)
        throw MeetIoError(notiz, a.gruende() + QStringLiteral("\n\nDer Vorgang \"%1\" wurde nicht ausgeführt; bitte noch einmal "
                                                             "versuchen.")
                                                  .arg(bezeichnung_));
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

QString Vorgangsabschluss::gruende() const {
    QString t;
    const auto teil = [&](const QString& warum, const QStringList& namen) {
        if (namen.isEmpty()) return;
        if (!t.isEmpty()) t += QStringLiteral("\n\n");
        t += warum + QStringLiteral(":\n\n") + namen.join(u'\n');
    };
    teil(QStringLiteral("Seit seinem Beginn geändert"), geaendert);
    teil(QStringLiteral("Kopie nicht vollständig"), unvollstaendig);
    teil(QStringLiteral("Kopie ist eine Verknüpfung (mit einer Datei, die nicht zum Vorgang gehört)"), verknuepft);
    return t;
}

QString Vorgangsabschluss::text() const {
    const QString name = bezeichnungOderVorgang(bezeichnung);
    const QString anfang =
        QStringLiteral("Der Vorgang\n\n\"%1\"\n\nwurde unterbrochen (das Programm wurde beendet, bevor er fertig war).\n\n").arg(name);
    if (abgeschlossen)
        return anfang + QStringLiteral("Er wurde jetzt abgeschlossen: die Veranstaltung ist im neuen Stand.") +
               (geaendert.isEmpty() ? QString()
                                    : QStringLiteral("\n\nWas seit seinem Beginn in diesen Dateien geändert worden war, wurde dabei "
                                                     "ersetzt:\n\n") +
                                          geaendert.join(u'\n'));
    const QString warum = gruende();
    if (warum.isEmpty()) return anfang + QStringLiteral("Er wurde jetzt rückgängig gemacht: die Veranstaltung ist im Stand davor.");
    return anfang + QStringLiteral("Er wurde jetzt rückgängig gemacht, denn so kann er nicht abgeschlossen werden.\n\n") + warum +
           (geaendert.isEmpty() ? QStringLiteral("\n\nDie Veranstaltung ist im Stand davor.")
                                : QStringLiteral("\n\nDie Veranstaltung ist im Stand davor, mit diesen Änderungen.")) +
           QStringLiteral(" Bitte führen Sie den Vorgang noch einmal aus.");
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

namespace {

// The note of the folder locked and looked at; nothing when there is none or its
// operation runs (`a.vorher` says which).
std::optional<Befund> befundUnterSperre(const QString& ordner, Notizsperre& sperre, Vorgangsabschluss& a) {
    const QString notiz = notizPfad(ordner);
    a.vorher = sperre.nimm(notiz);
    if (a.vorher != Vorgangsstand::Unterbrochen) return std::nullopt;
    // A kill may have left a draft of a note too (looked for only here and where an
    // operation begins: every taking of the meet lock asks for the note).
    raeumeEntwuerfeAuf(ordner);
    QByteArray bytes;
    if (!sperre.fremd() && !liesAlles(sperre.fd(), bytes))
        vorgangsfehler(notiz, QStringLiteral("Die Vorgangsnotiz kann nicht gelesen werden"));
    Befund b = befundDerNotiz(ordner, sperre, bytes);
    a.bezeichnung = b.n.bezeichnung;
    return b;
}

} // namespace

Vorgangsabschluss vollendeUnterbrochenenVorgang(const QString& meetOrdner, const Schreibrecht&) {
    Vorgangsabschluss a;
    const QString ordner = QDir(meetOrdner).absolutePath();
    Notizsperre sperre;
    const std::optional<Befund> b = befundUnterSperre(ordner, sperre, a);
    if (!b) return a;
    const EigeneVorgangsnotiz eigen(ordner);
    // Each step may have run before (this completion can be cut off itself).
    schrittZaehler() = 0;
    return fuehreBefundAus(ordner, notizPfad(ordner), *b);
}

Vorgangsabschluss beantworteVorgangsschaden(const QString& meetOrdner, const Schreibrecht& recht, Vorgangsausweg weg) {
    Vorgangsabschluss a;
    const QString ordner = QDir(meetOrdner).absolutePath();
    const QString notiz = notizPfad(ordner);
    Notizsperre sperre;
    const std::optional<Befund> b = befundUnterSperre(ordner, sperre, a);
    if (a.vorher == Vorgangsstand::Laeuft)
        throw MeetIoError(notiz, QStringLiteral("An dieser Veranstaltung läuft ein Vorgang über mehrere Dateien; es wurde nichts "
                                                "geändert."));
    if (!b) return a;
    if (!recht.erlaubt(notiz)) throw MeetIoError(notiz, QStringLiteral("Kein Schreibrecht für diese Datei"));
    const EigeneVorgangsnotiz eigen(ordner);
    schrittZaehler() = 0;
    // What it does by itself is done, whatever was asked: the files lead to one whole state.
    if (b->von != Befund::Von::Schaden) return fuehreBefundAus(ordner, notiz, *b);
    // The files are looked at anew: the way is taken only where it still ends whole.
    if (weg == Vorgangsausweg::Abschliessen && b->wege.abschliessen) {
        a = schliesseAb(ordner, notiz, b->n);
        a.geaendert = b->wege.verloren;
        return a;
    }
    if (weg == Vorgangsausweg::Zuruecknehmen && b->wege.zuruecknehmen) {
        // The copies that lie in the folder: a damaged note may not name them all.
        QStringList kopien = kopienImOrdner(ordner);
        for (const QString& k : kopienDerNotiz(b->n))
            if (!kopien.contains(k)) kopien << k;
        nimmZurueck(ordner, notiz, kopien);
        a.abgeschlossen = false;
        return a;
    }
    fuehreBefundAus(ordner, notiz, *b);  // the damage as it is now
    return a;
}

} // namespace wellar
