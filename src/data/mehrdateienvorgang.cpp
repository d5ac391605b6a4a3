#include "mehrdateienvorgang.h"
#include "hinweis.h"
#include "lesepuffer.h"
#include "meet.h"
#include "satzvergabe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wellar {

namespace {

const QString kNotiz = QStringLiteral("~Vorgang.jnl");
// Suffix of the copies. It matches no clean-up pattern of the opening ("*.???-tmp")
// and no name of a meet file, so a copy is never taken for data or deleted unread.
const QString kKopie = QStringLiteral("~neu");
// Files of older versions' renumbering moved aside.
const QString kBeiseite = QStringLiteral("~alt");

// The note: a head line whose last character is the state, the name of the operation,
// one line per file, and an end line (a note without it was cut while being written,
// before any copy existed).
const QByteArray kKopf = QByteArrayLiteral("Wellar-Vorgang 1 ");
constexpr char kVorbereitet = 'V';
constexpr char kFestgelegt = 'F';
const QByteArray kEnde = QByteArrayLiteral("ENDE");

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

bool gleicheDatei(const QString& a, const QString& b) {
    struct stat sa {}, sb {};
    return ::stat(pfadBytes(a).constData(), &sa) == 0 && ::stat(pfadBytes(b).constData(), &sb) == 0 &&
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

// A new file holding `inhalt`, synced; never over an existing one.
void schreibeNeueDatei(const QString& pfad, const QByteArray& inhalt) {
    const int fd = ::open(pfadBytes(pfad).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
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

QByteArray leseDatei(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) vorgangsfehler(pfad, QStringLiteral("Die Datei kann nicht gelesen werden"));
    return f.readAll();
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

struct Notiz {
    char stand = 0;
    bool vollstaendig = false;
    QString bezeichnung;
    QStringList ziele;  // relative to the meet folder
    QStringList weg;
};

QByteArray notizText(char stand, const QString& bezeichnung, const QStringList& ziele, const QStringList& weg) {
    QByteArray b = kKopf + stand + '\n';
    b += "B\t" + bezeichnung.toUtf8() + '\n';
    for (const QString& z : ziele) b += "E\t" + z.toUtf8() + '\n';
    for (const QString& w : weg) b += "W\t" + w.toUtf8() + '\n';
    b += kEnde + '\n';
    return b;
}

Notiz leseNotiz(const QByteArray& b) {
    Notiz n;
    const QList<QByteArray> zeilen = b.split('\n');
    if (zeilen.isEmpty() || !zeilen[0].startsWith(kKopf) || zeilen[0].size() != kKopf.size() + 1) return n;
    n.stand = zeilen[0].at(kKopf.size());
    for (qsizetype i = 1; i < zeilen.size(); ++i) {
        const QByteArray& z = zeilen[i];
        if (z == kEnde) {
            n.vollstaendig = true;
            break;
        }
        const QString wert = QString::fromUtf8(z.mid(2));
        if (z.startsWith("B\t")) n.bezeichnung = wert;
        else if (z.startsWith("E\t")) n.ziele << wert;
        else if (z.startsWith("W\t")) n.weg << wert;
    }
    return n;
}

// The note's lock: held by the station whose operation runs, from the note's creation
// to its removal (a kill ends it with the process).
class Notizsperre {
public:
    ~Notizsperre() { gibFrei(); }
    // The note of `pfad` locked, when it exists and no running operation holds it.
    Vorgangsstand nimm(const QString& pfad) {
        for (int versuch = 0; versuch < 10; ++versuch) {
            fd_ = ::open(pfadBytes(pfad).constData(), O_RDWR | O_CLOEXEC);
            if (fd_ < 0) {
                if (errno == ENOENT) return Vorgangsstand::Keiner;
                vorgangsfehler(pfad, QStringLiteral("Die Vorgangsnotiz kann nicht geöffnet werden"));
            }
            if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
                gibFrei();
                return Vorgangsstand::Laeuft;
            }
            // The note may have gone (its operation ended) between the open and the lock.
            struct stat offen {}, jetzt {};
            if (::fstat(fd_, &offen) == 0 && ::stat(pfadBytes(pfad).constData(), &jetzt) == 0 &&
                offen.st_dev == jetzt.st_dev && offen.st_ino == jetzt.st_ino)
                return Vorgangsstand::Unterbrochen;
            gibFrei();
        }
        return Vorgangsstand::Laeuft;
    }
    // A new note, locked before its first byte; false when one exists.
    bool lege(const QString& pfad) {
        fd_ = ::open(pfadBytes(pfad).constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0644);
        if (fd_ < 0) return false;
        // Blocking: a station that looks at the note holds its lock for a moment only.
        if (::flock(fd_, LOCK_EX) != 0) {
            const int fehlerNr = errno;
            ::unlink(pfadBytes(pfad).constData());
            gibFrei();
            errno = fehlerNr;
            return false;
        }
        return true;
    }
    int fd() const { return fd_; }
    void gibFrei() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

int& schrittZaehler() {
    static int n = 0;
    return n;
}

void naechsterSchritt() {
    ++schrittZaehler();
    if (mehrdateienSchrittHaken()) mehrdateienSchrittHaken()(schrittZaehler());
}

QString notizPfad(const QString& ordner) { return QDir(ordner).filePath(kNotiz); }

} // namespace

std::function<void(int)>& mehrdateienSchrittHaken() {
    static std::function<void(int)> haken;
    return haken;
}

Mehrdateienvorgang::Mehrdateienvorgang(const Meet& meet, const Schreibrecht& recht, const QString& bezeichnung)
    : recht_(recht), ordner_(QDir(meet.folder()).absolutePath()), bezeichnung_(bezeichnung) {
    bezeichnung_.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

Mehrdateienvorgang::~Mehrdateienvorgang() { gibSperrenFrei(); }

void Mehrdateienvorgang::gibSperrenFrei() {
    // The copies' locks first: a station that found a new file waits on them, one that
    // waited on an old file finds it replaced once it has the lock and goes to the new.
    while (!sperren_.empty()) sperren_.pop_back();
}

QByteArray Mehrdateienvorgang::sperreUndLies(const RawRecordFile& datei) {
    const QString ziel = pfad(QDir(ordner_).relativeFilePath(datei.path()));
    if (!datei.exists()) return QByteArray();
    sperren_.push_back(std::make_unique<Satzsperre>(datei));
    gesperrt_[ziel] = datei.recordSize();
    QByteArray jetzt;
    // Read from the disk under the lock just taken, which the nested one shares.
    unterSatzsperre(datei, [&](const QByteArray& bytes) { jetzt = bytes; });
    return jetzt;
}

QString Mehrdateienvorgang::pfad(const QString& name) const {
    if (name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\t')) || !isInsideFolder(ordner_, name))
        throw MeetIoError(name, QStringLiteral("Dieser Dateiname gehört nicht in den Veranstaltungsordner"));
    const QString p = resolvePath(QDir(ordner_).filePath(name));
    // A right handed out for one folder (a new meet's, a work copy's) writes nothing else.
    if (!recht_.erlaubt(p)) throw MeetIoError(p, QStringLiteral("Kein Schreibrecht für diese Datei"));
    return p;
}

void Mehrdateienvorgang::schreibe(const QString& name, const QByteArray& inhalt) {
    const QString ziel = pfad(name);
    if (!ziele_.count(ziel)) reihenfolge_.push_back(ziel);
    ziele_[ziel] = Ziel{inhalt, QString()};
}

void Mehrdateienvorgang::uebernimm(const QString& name, const QString& von) {
    const QString ziel = pfad(name), quelle = pfad(von);
    if (ziel == quelle) return;
    if (!ziele_.count(ziel)) reihenfolge_.push_back(ziel);
    ziele_[ziel] = Ziel{QByteArray(), quelle};
}

void Mehrdateienvorgang::entferne(const QString& name) { weg_.insert(pfad(name)); }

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
    QStringList ziele, weg;
    for (const QString& ziel : reihenfolge_) {
        const Ziel& z = ziele_.at(ziel);
        if (weg_.count(ziel)) throw std::logic_error("Mehrdateienvorgang: eine Datei zugleich ersetzt und entfernt");
        if (eintragArt(ziel) == Eintrag::Anderes)
            throw MeetIoError(ziel, QStringLiteral("An der Stelle der Datei steht ein Ordner oder eine Verknüpfung"));
        if (eintragArt(ziel + kKopie) != Eintrag::Fehlt)
            throw MeetIoError(ziel + kKopie, QStringLiteral("Datei besteht bereits"));
        if (!z.von.isEmpty() && eintragArt(z.von) != Eintrag::Datei)
            throw MeetIoError(z.von, QStringLiteral("Die Datei fehlt"));
        ziele << dir.relativeFilePath(ziel);
    }
    // A link is a move: its source must take another content or go. One that stays
    // gets a copy, or a write to one name would change the other.
    for (auto& [ziel, z] : ziele_)
        if (!z.von.isEmpty() && !ziele_.count(z.von) && !weg_.count(z.von)) z = Ziel{leseDatei(z.von), QString()};
    for (const QString& w : weg_) {
        if (eintragArt(w) == Eintrag::Anderes)
            throw MeetIoError(w, QStringLiteral("An der Stelle der Datei steht ein Ordner oder eine Verknüpfung"));
        weg << dir.relativeFilePath(w);
    }

    schrittZaehler() = 0;
    // 1. The note, locked from its first byte to its removal.
    naechsterSchritt();
    Notizsperre sperre;
    if (!sperre.lege(notiz)) vorgangsfehler(notiz, QStringLiteral("Die Vorgangsnotiz kann nicht angelegt werden"));
    std::vector<QString> kopien;
    bool festgelegt = false;
    try {
        if (!schreibeAlles(sperre.fd(), notizText(kVorbereitet, bezeichnung_, ziele, weg)) || ::fsync(sperre.fd()) != 0)
            vorgangsfehler(notiz, QStringLiteral("Die Vorgangsnotiz kann nicht geschrieben werden"));
        synchronisiereOrdner(ordner_);
        // 2. The copies beside their files; the files themselves are untouched.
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
        // 3. Every new content exists whole: from here on the operation is completed.
        naechsterSchritt();
        const char f = kFestgelegt;
        if (!schreibeAlles(sperre.fd(), QByteArray(1, f), off_t(kKopf.size())) || ::fsync(sperre.fd()) != 0)
            vorgangsfehler(notiz, QStringLiteral("Die Vorgangsnotiz kann nicht geschrieben werden"));
        festgelegt = true;
    } catch (...) {
        // Taken back: the note stays "prepared" until the copies are gone, so a kill
        // meanwhile still takes it back.
        if (!festgelegt) {
            schreibeAlles(sperre.fd(), QByteArray(1, kVorbereitet), off_t(kKopf.size()));
            ::fsync(sperre.fd());
            for (const QString& k : kopien) ::unlink(pfadBytes(k).constData());
            ::unlink(pfadBytes(notiz).constData());
        }
        throw;
    }
    // 4. The copies over their files, the files that go removed. A failure leaves the
    // note; the lock ends with `sperre`, and the next taking of the meet lock completes it.
    for (const QString& ziel : reihenfolge_) {
        naechsterSchritt();
        setzeKopieEin(ziel);
    }
    for (const QString& w : weg_) {
        naechsterSchritt();
        entferneEintrag(w);
    }
    synchronisiereOrdner(ordner_);
    // 5. Done.
    naechsterSchritt();
    if (::unlink(pfadBytes(notiz).constData()) != 0)
        vorgangsfehler(notiz, QStringLiteral("Die Vorgangsnotiz kann nicht gelöscht werden"));
}

Vorgangsstand vorgangsstand(const QString& meetOrdner) {
    Notizsperre sperre;
    return sperre.nimm(notizPfad(meetOrdner));
}

QString vorgangsbezeichnung(const QString& meetOrdner) {
    QFile f(notizPfad(meetOrdner));
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return leseNotiz(f.readAll()).bezeichnung;
}

QString Vorgangsabschluss::text() const {
    const QString name = bezeichnung.isEmpty() ? QStringLiteral("ein Vorgang über mehrere Dateien") : bezeichnung;
    return QStringLiteral("Der Vorgang\n\n\"%1\"\n\nwurde unterbrochen (das Programm wurde beendet, bevor er fertig war).\n\n")
               .arg(name) +
           (abgeschlossen ? QStringLiteral("Er wurde jetzt abgeschlossen: die Veranstaltung ist im neuen Stand.")
                          : QStringLiteral("Er wurde jetzt rückgängig gemacht: die Veranstaltung ist im Stand davor."));
}

QStringList vorgangsreste(const QString& meetOrdner) {
    const QDir dir(meetOrdner);
    if (QFileInfo::exists(notizPfad(dir.absolutePath()))) return {};
    return dir.entryList({QLatin1Char('*') + kKopie, QLatin1Char('*') + kBeiseite}, QDir::Files | QDir::Hidden | QDir::System,
                         QDir::Name);
}

bool istVorgangsdatei(const QString& relName) {
    QString n = relName;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (n.startsWith(QLatin1String("./"))) n.remove(0, 2);
    return n.compare(kNotiz, Qt::CaseInsensitive) == 0 || n.endsWith(kKopie, Qt::CaseInsensitive);
}

Vorgangsabschluss vollendeUnterbrochenenVorgang(const QString& meetOrdner, const Schreibrecht&) {
    Vorgangsabschluss a;
    const QString ordner = QDir(meetOrdner).absolutePath();
    const QString notiz = notizPfad(ordner);
    Notizsperre sperre;
    a.vorher = sperre.nimm(notiz);
    if (a.vorher != Vorgangsstand::Unterbrochen) return a;

    const Notiz n = leseNotiz(leseDatei(notiz));
    a.bezeichnung = n.bezeichnung;
    const QDir dir(ordner);
    const auto hier = [&](const QString& name) {
        if (!isInsideFolder(ordner, name)) throw MeetIoError(notiz, QStringLiteral("Die Vorgangsnotiz nennt eine Datei außerhalb der Veranstaltung"));
        return dir.filePath(name);
    };
    // Each step may have run before (this completion can be cut off itself).
    schrittZaehler() = 0;
    if (!n.vollstaendig) {
        // Cut while it was written: no copy had been made, no file touched.
    } else if (n.stand == kVorbereitet) {
        // Not every copy may be whole yet, and the files are as they were: the copies go.
        for (const QString& z : n.ziele) {
            naechsterSchritt();
            entferneEintrag(hier(z) + kKopie);
        }
    } else if (n.stand == kFestgelegt) {
        // Every new content was whole before the mark, and some files may already hold
        // theirs: going on is the only way to a whole state.
        for (const QString& z : n.ziele) {
            naechsterSchritt();
            setzeKopieEin(hier(z));
        }
        for (const QString& w : n.weg) {
            naechsterSchritt();
            entferneEintrag(hier(w));
        }
        a.abgeschlossen = true;
    } else {
        throw MeetIoError(notiz, QStringLiteral("Die Vorgangsnotiz ist unlesbar; bitte die Veranstaltung aus einer "
                                                "Datensicherung zurückholen."));
    }
    synchronisiereOrdner(ordner);
    naechsterSchritt();
    entferneEintrag(notiz);
    return a;
}

} // namespace wellar
