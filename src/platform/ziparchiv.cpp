#include "ziparchiv.h"
#include "systemgrund.h"
#include "schreibweise.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <zip.h>

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdio>
#include <list>
#include <memory>
#include <vector>

namespace wellar::zip {

// The C library's texts are English.
QString systemFehlertext(int nr) {
    switch (nr) {
    case ENOENT: return QStringLiteral("Datei oder Ordner nicht vorhanden");
    case EACCES:
    case EPERM: return QStringLiteral("keine Berechtigung");
    case ENOSPC: return QStringLiteral("kein Platz mehr auf dem Datenträger");
#ifdef EDQUOT
    case EDQUOT: return QStringLiteral("Speicherkontingent überschritten");
#endif
    case EIO: return QStringLiteral("Ein-/Ausgabefehler des Datenträgers");
    case EROFS: return QStringLiteral("der Datenträger ist schreibgeschützt");
    case EISDIR: return QStringLiteral("ist ein Ordner");
    case ENOTDIR: return QStringLiteral("ein Teil des Pfades ist kein Ordner");
    case EEXIST: return QStringLiteral("bereits vorhanden");
    case ENOTEMPTY: return QStringLiteral("der Ordner ist nicht leer");
    case EBUSY: return QStringLiteral("wird gerade benutzt");
    case EMFILE:
    case ENFILE: return QStringLiteral("zu viele offene Dateien");
    case ENAMETOOLONG: return QStringLiteral("Dateiname zu lang");
    case ENOMEM: return QStringLiteral("nicht genug Arbeitsspeicher");
    case EFBIG: return QStringLiteral("Datei zu groß");
    default: return QStringLiteral("Systemfehler %1").arg(nr);
    }
}

namespace {

// libzip's reasons are English: every code it can give in German, with the system's
// reason where the code has one.
QString zipFehlertext(const zip_error_t* e) {
    const int code = zip_error_code_zip(e);
    QString text;
    switch (code) {
    case ZIP_ER_OK: text = QStringLiteral("kein Fehler"); break;
    case ZIP_ER_MULTIDISK: text = QStringLiteral("auf mehrere Datenträger verteilte Archive werden nicht unterstützt"); break;
    case ZIP_ER_RENAME: text = QStringLiteral("die Zwischendatei konnte nicht umbenannt werden"); break;
    case ZIP_ER_CLOSE: text = QStringLiteral("das Archiv konnte nicht geschlossen werden"); break;
    case ZIP_ER_SEEK: text = QStringLiteral("Fehler beim Positionieren in der Datei"); break;
    case ZIP_ER_READ: text = QStringLiteral("Lesefehler"); break;
    case ZIP_ER_WRITE: text = QStringLiteral("Schreibfehler"); break;
    case ZIP_ER_CRC: text = QStringLiteral("Prüfsummenfehler, der Inhalt ist beschädigt"); break;
    case ZIP_ER_ZIPCLOSED: text = QStringLiteral("das Archiv wurde bereits geschlossen"); break;
    case ZIP_ER_NOENT: text = QStringLiteral("die Datei ist nicht vorhanden"); break;
    case ZIP_ER_EXISTS: text = QStringLiteral("die Datei ist bereits vorhanden"); break;
    case ZIP_ER_OPEN: text = QStringLiteral("die Datei kann nicht geöffnet werden"); break;
    case ZIP_ER_TMPOPEN: text = QStringLiteral("die Zwischendatei kann nicht angelegt werden"); break;
    case ZIP_ER_ZLIB: text = QStringLiteral("Fehler beim Entpacken der Daten"); break;
    case ZIP_ER_MEMORY: text = QStringLiteral("nicht genug Arbeitsspeicher"); break;
    case ZIP_ER_CHANGED: text = QStringLiteral("der Eintrag wurde geändert"); break;
    case ZIP_ER_COMPNOTSUPP: text = QStringLiteral("das Packverfahren wird nicht unterstützt"); break;
    case ZIP_ER_EOF: text = QStringLiteral("die Datei endet vorzeitig"); break;
    case ZIP_ER_INVAL: text = QStringLiteral("ungültige Angabe"); break;
    case ZIP_ER_NOZIP: text = QStringLiteral("keine ZIP-Datei oder unvollständig"); break;
    case ZIP_ER_INTERNAL: text = QStringLiteral("interner Fehler der ZIP-Bibliothek"); break;
    case ZIP_ER_INCONS: text = QStringLiteral("das Archiv ist in sich widersprüchlich"); break;
    case ZIP_ER_REMOVE: text = QStringLiteral("die Datei kann nicht gelöscht werden"); break;
    case ZIP_ER_DELETED: text = QStringLiteral("der Eintrag wurde gelöscht"); break;
    case ZIP_ER_ENCRNOTSUPP: text = QStringLiteral("das Verschlüsselungsverfahren wird nicht unterstützt"); break;
    case ZIP_ER_RDONLY: text = QStringLiteral("das Archiv ist schreibgeschützt"); break;
    case ZIP_ER_NOPASSWD: text = QStringLiteral("kein Kennwort angegeben"); break;
    case ZIP_ER_WRONGPASSWD: text = QStringLiteral("falsches Kennwort"); break;
    case ZIP_ER_OPNOTSUPP: text = QStringLiteral("der Vorgang wird nicht unterstützt"); break;
    case ZIP_ER_INUSE: text = QStringLiteral("noch in Gebrauch"); break;
    case ZIP_ER_TELL: text = QStringLiteral("Fehler beim Bestimmen der Position in der Datei"); break;
    case ZIP_ER_COMPRESSED_DATA: text = QStringLiteral("die gepackten Daten sind ungültig"); break;
    case ZIP_ER_CANCELLED: text = QStringLiteral("der Vorgang wurde abgebrochen"); break;
#ifdef ZIP_ER_DATA_LENGTH
    case ZIP_ER_DATA_LENGTH: text = QStringLiteral("unerwartete Länge der Daten"); break;
#endif
#ifdef ZIP_ER_NOT_ALLOWED
    case ZIP_ER_NOT_ALLOWED: text = QStringLiteral("nicht erlaubt"); break;
#endif
#ifdef ZIP_ER_TRUNCATED_ZIP
    case ZIP_ER_TRUNCATED_ZIP: text = QStringLiteral("die Datei ist vermutlich abgeschnitten oder beschädigt"); break;
#endif
    default: text = QStringLiteral("ZIP-Fehler %1").arg(code); break;
    }
    if (zip_error_system_type(e) == ZIP_ET_SYS && zip_error_code_system(e) != 0)
        text += QStringLiteral(": ") + systemFehlertext(zip_error_code_system(e));
    return text;
}

QString archivFehler(zip_t* za) { return zipFehlertext(zip_get_error(za)); }

void setze(QString* ziel, const QString& text) {
    if (ziel) *ziel = text;
}

zip_t* oeffne(const QString& pfad, int flags, QString* fehler) {
    int code = 0;
    zip_t* za = zip_open(QFile::encodeName(pfad).constData(), flags, &code);
    if (!za) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        setze(fehler, QStringLiteral("Die Datei\n%1\nist kein lesbares ZIP-Archiv (%2).").arg(pfad, zipFehlertext(&e)));
        zip_error_fini(&e);
    }
    return za;
}

void gibUeblicheRechte(const QString& pfad);

void fortschrittRufen(zip_t*, double anteil, void* ud) {
    const auto* f = static_cast<const Fortschritt*>(ud);
    if (f && *f) (*f)(anteil);
}

// Writes an archive beside `ziel` and renames it over `ziel` when it is complete.
class NeuesArchiv {
public:
    explicit NeuesArchiv(const QString& ziel) : ziel_(ziel) {}
    ~NeuesArchiv() {
        if (za_) zip_discard(za_);
        if (!tmp_.isEmpty()) QFile::remove(tmp_);
    }

    bool oeffne(QString* fehler) {
        const QFileInfo fi(ziel_);
        QTemporaryFile platz(fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".XXXXXX.part"));
        platz.setAutoRemove(false);
        if (!platz.open()) {
            setze(fehler, QStringLiteral("Die Datei\n%1\nkann nicht angelegt werden (%2).").arg(ziel_, systemgrundDeutsch(platz.errorString())));
            return false;
        }
        tmp_ = platz.fileName();
        platz.close();
        za_ = zip::oeffne(tmp_, ZIP_CREATE | ZIP_TRUNCATE, fehler);
        return za_ != nullptr;
    }

    zip_t* za() const { return za_; }
    const QString& tmp() const { return tmp_; }

    bool schliesse(const Fortschritt& fortschritt, QString* fehler) {
        if (fortschritt) zip_register_progress_callback_with_state(za_, 0.01, fortschrittRufen, nullptr,
                                                                    const_cast<Fortschritt*>(&fortschritt));
        if (zip_close(za_) != 0) {
            setze(fehler, QStringLiteral("Die Datei\n%1\nkonnte nicht geschrieben werden (%2).").arg(ziel_, archivFehler(za_)));
            return false;  // the destructor discards it
        }
        za_ = nullptr;
        if (std::rename(QFile::encodeName(tmp_).constData(), QFile::encodeName(ziel_).constData()) != 0) {
            setze(fehler, QStringLiteral("Die Datei\n%1\nkonnte nicht an ihren Platz umbenannt werden.").arg(ziel_));
            return false;
        }
        gibUeblicheRechte(ziel_);
        tmp_.clear();
        return true;
    }

private:
    QString ziel_;
    QString tmp_;
    zip_t* za_ = nullptr;
};

bool fuegeDateiHinzu(zip_t* za, const QString& pfad, const QString& name, QString* fehler) {
    zip_source_t* q = zip_source_file(za, QFile::encodeName(pfad).constData(), 0, -1);
    if (!q || zip_file_add(za, name.toUtf8().constData(), q, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
        if (q) zip_source_free(q);
        setze(fehler, QStringLiteral("Die Datei\n%1\nkann nicht gesichert werden (%2).").arg(pfad, archivFehler(za)));
        return false;
    }
    return true;
}

bool fuegePufferHinzu(zip_t* za, const QByteArray& daten, const QString& name, const QDateTime& zeit, QString* fehler) {
    zip_source_t* q = zip_source_buffer(za, daten.constData(), zip_uint64_t(daten.size()), 0);
    const zip_int64_t i = q ? zip_file_add(za, name.toUtf8().constData(), q, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
    if (i < 0) {
        if (q) zip_source_free(q);
        setze(fehler, QStringLiteral("Die Datei\n%1\nkann nicht gesichert werden (%2).").arg(name, archivFehler(za)));
        return false;
    }
    zip_file_set_mtime(za, zip_uint64_t(i), time_t(zeit.toSecsSinceEpoch()), 0);
    return true;
}

// What a file listed for an archive was when it was listed: libzip reads it only when
// the archive is closed.
struct Quellstand {
    QString pfad;
    struct stat st {};
};

// The first listed file that vanished or was replaced by another file since it was
// listed, with the reason naming it; empty when all stand as listed. (A record written
// in place does not fail the packing: it is read as it then is.)
QString geaenderteQuelle(const std::vector<Quellstand>& quellen) {
    for (const Quellstand& q : quellen) {
        struct stat jetzt {};
        if (::stat(QFile::encodeName(q.pfad).constData(), &jetzt) != 0)
            return QStringLiteral("Die Datei\n%1\nwurde während der Sicherung entfernt (%2).").arg(q.pfad, systemFehlertext(errno));
        if (jetzt.st_dev != q.st.st_dev || jetzt.st_ino != q.st.st_ino)
            return QStringLiteral("Die Datei\n%1\nwurde während der Sicherung ersetzt.").arg(q.pfad);
    }
    return QString();
}

bool istSymlink(zip_t* za, zip_uint64_t i) {
    zip_uint8_t opsys = 0;
    zip_uint32_t attr = 0;
    if (zip_file_get_external_attributes(za, i, 0, &opsys, &attr) != 0) return false;
    return opsys == ZIP_OPSYS_UNIX && ((attr >> 16) & S_IFMT) == S_IFLNK;
}

// A folder's path with its trailing '/'.
QString mitStrich(const QString& ordner) { return ordner.endsWith(QLatin1Char('/')) ? ordner : ordner + QLatin1Char('/'); }

// `name` in `ordner`: in the spelling it lies there under where that differs in case.
QString imOrdner(const QString& ordner, const QString& name) {
    const QString pfad = mitStrich(ordner) + name;
    if (QFileInfo::exists(pfad)) return pfad;
    const QString da = schreibweiseImOrdner(ordner, name);
    return da.isEmpty() ? pfad : mitStrich(ordner) + da;
}

// The folder `basis` + `rel`, each part found case-insensitively and made where
// missing. Empty when it cannot be made or leads out of `basis` (a link in the way).
QString ordnerAnlegen(const QString& basis, const QString& rel) {
    QString pfad = mitStrich(basis);
    for (const QString& teil : rel.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QString kandidat = imOrdner(pfad, teil);
        const QFileInfo fi(kandidat);
        if (fi.isSymLink()) return QString();
        if (!fi.exists()) {
            if (!QDir().mkdir(kandidat)) return QString();
        } else if (!fi.isDir()) {
            return QString();
        }
        pfad = mitStrich(kandidat);
    }
    const QString echt = QFileInfo(pfad).canonicalFilePath();
    if (echt.isEmpty() || !mitStrich(echt).startsWith(mitStrich(basis))) return QString();
    return pfad;
}

// Permissions a new file gets from the process's umask (the temporary files start
// private).
void gibUeblicheRechte(const QString& pfad) {
    const mode_t maske = ::umask(0);
    ::umask(maske);
    ::chmod(QFile::encodeName(pfad).constData(), 0666 & ~maske);
}

} // namespace

bool packeOrdner(const QString& ordner, const QString& ziel, const PackOptionen& optionen, QString* fehler,
                 bool* quelleGeaendert) {
    if (quelleGeaendert) *quelleGeaendert = false;
    const QDir quelle(ordner);
    if (!quelle.exists()) {
        setze(fehler, QStringLiteral("Der Ordner\n%1\nist nicht vorhanden.").arg(ordner));
        return false;
    }
    NeuesArchiv archiv(ziel);
    if (!archiv.oeffne(fehler)) return false;

    QStringList dateien;
    QDirIterator it(quelle.absolutePath(), QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    optionen.mitUnterordnern ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) dateien << it.next();
    dateien.sort();

    const QString zielEcht = QFileInfo(ziel).absoluteFilePath();
    const QString tmpEcht = QFileInfo(archiv.tmp()).absoluteFilePath();
    std::list<QByteArray> puffer;  // must live until the archive is closed
    std::vector<Quellstand> quellen;
    // A failure while a file listed has gone or changed is that file's, not the archive's.
    const auto gescheitert = [&] {
        const QString geaendert = geaenderteQuelle(quellen);
        if (!geaendert.isEmpty()) {
            setze(fehler, geaendert);
            if (quelleGeaendert) *quelleGeaendert = true;
        }
        return false;
    };
    int anzahl = 0;
    for (const QString& pfad : dateien) {
        const QString abs = QFileInfo(pfad).absoluteFilePath();
        if (abs == zielEcht || abs == tmpEcht) continue;
        const QString rel = quelle.relativeFilePath(pfad);
        if (optionen.auslassen && optionen.auslassen(rel)) continue;
        if (optionen.sofortLesen && optionen.sofortLesen(rel)) {
            QFile f(pfad);
            if (!f.open(QIODevice::ReadOnly)) continue;  // gone meanwhile
            puffer.push_back(f.readAll());
            if (!fuegePufferHinzu(archiv.za(), puffer.back(), rel, QFileInfo(f).lastModified(), fehler)) return false;
        } else {
            Quellstand q{pfad, {}};
            if (::stat(QFile::encodeName(pfad).constData(), &q.st) != 0) {
                quellen.push_back(q);
                return gescheitert();
            }
            quellen.push_back(q);
            if (!fuegeDateiHinzu(archiv.za(), pfad, rel, fehler)) return gescheitert();
        }
        ++anzahl;
    }
    if (anzahl == 0) {
        setze(fehler, QStringLiteral("Der Ordner\n%1\nenthält keine Dateien.").arg(ordner));
        return false;
    }
    return archiv.schliesse(optionen.fortschritt, fehler) || gescheitert();
}

bool packeDateien(const QStringList& dateien, const QString& ziel, QString* fehler, const Fortschritt& fortschritt) {
    if (dateien.isEmpty()) {
        setze(fehler, QStringLiteral("Es sind keine Dateien zu sichern."));
        return false;
    }
    NeuesArchiv archiv(ziel);
    if (!archiv.oeffne(fehler)) return false;
    for (const QString& pfad : dateien)
        if (!fuegeDateiHinzu(archiv.za(), pfad, QFileInfo(pfad).fileName(), fehler)) return false;
    return archiv.schliesse(fortschritt, fehler);
}

bool listeEintraege(const QString& archiv, QList<Eintrag>& eintraege, QString* fehler) {
    eintraege.clear();
    zip_t* za = oeffne(archiv, ZIP_RDONLY, fehler);
    if (!za) return false;
    const zip_int64_t n = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za, zip_uint64_t(i), ZIP_FL_ENC_GUESS, &st) != 0) {
            setze(fehler, QStringLiteral("Das ZIP-Archiv\n%1\nist beschädigt (%2).").arg(archiv, archivFehler(za)));
            zip_discard(za);
            return false;
        }
        Eintrag e;
        e.name = QString::fromUtf8(st.name);
        e.name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        e.groesse = (st.valid & ZIP_STAT_SIZE) ? qint64(st.size) : 0;
        e.ordner = e.name.endsWith(QLatin1Char('/'));
        e.symlink = istSymlink(za, zip_uint64_t(i));
        eintraege << e;
    }
    zip_discard(za);
    return true;
}

QString sichererName(const QString& eintragsname) {
    QString n = eintragsname;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (n.isEmpty() || n.startsWith(QLatin1Char('/')) || n.contains(QChar(0))) return QString();
    if (n.size() >= 2 && n[1] == QLatin1Char(':') && n[0].isLetter()) return QString();
    QStringList teile;
    for (const QString& t : n.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (t == QLatin1String("..")) return QString();
        if (t == QLatin1String(".")) continue;
        teile << t;
    }
    return teile.join(QLatin1Char('/'));
}

bool entpacke(const QString& archiv, const QString& zielordner, const EntpackOptionen& optionen, QString* fehler,
              QStringList* geschrieben) {
    if (geschrieben) geschrieben->clear();
    const QString zielEcht = QFileInfo(zielordner).canonicalFilePath();
    if (zielEcht.isEmpty() || !QFileInfo(zielEcht).isDir()) {
        setze(fehler, QStringLiteral("Der Zielordner\n%1\nist nicht vorhanden.").arg(zielordner));
        return false;
    }
    zip_t* za = oeffne(archiv, ZIP_RDONLY, fehler);
    if (!za) return false;
    std::unique_ptr<zip_t, void (*)(zip_t*)> schliesser(za, zip_discard);

    // Every entry is checked before anything is written.
    struct Plan {
        zip_uint64_t index;
        QString name;
        bool ordner;
        qint64 groesse;
        QDateTime zeit;
    };
    QList<Plan> plan;
    qint64 gesamt = 0;
    const zip_int64_t n = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za, zip_uint64_t(i), ZIP_FL_ENC_GUESS, &st) != 0) {
            setze(fehler, QStringLiteral("Das ZIP-Archiv\n%1\nist beschädigt (%2).").arg(archiv, archivFehler(za)));
            return false;
        }
        QString roh = QString::fromUtf8(st.name);
        roh.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString name = sichererName(roh);
        const bool ordner = roh.endsWith(QLatin1Char('/'));
        // A folder entry "./" stands for the target itself.
        const bool wurzel = ordner && QDir::cleanPath(roh) == QLatin1String(".");
        if (name.isEmpty() && !wurzel) {
            setze(fehler, QStringLiteral("Das ZIP-Archiv\n%1\nenthält den unzulässigen Namen\n\"%2\".\n\nEs wurde nichts entpackt.")
                              .arg(archiv, roh));
            return false;
        }
        if (istSymlink(za, zip_uint64_t(i))) {
            setze(fehler, QStringLiteral("Das ZIP-Archiv\n%1\nenthält die Verknüpfung\n\"%2\".\n\nEs wurde nichts entpackt.")
                              .arg(archiv, roh));
            return false;
        }
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
            setze(fehler, QStringLiteral("Das ZIP-Archiv\n%1\nist verschlüsselt.\n\nEs wurde nichts entpackt.").arg(archiv));
            return false;
        }
        const qint64 groesse = (st.valid & ZIP_STAT_SIZE) ? qint64(st.size) : 0;
        gesamt += groesse;
        if (gesamt > optionen.maxGesamtgroesse) {
            setze(fehler, QStringLiteral("Das ZIP-Archiv\n%1\nist entpackt zu groß.\n\nEs wurde nichts entpackt.").arg(archiv));
            return false;
        }
        if (name.isEmpty()) continue;  // the root folder itself
        if (!ordner && optionen.auslassen && optionen.auslassen(name)) continue;
        plan << Plan{zip_uint64_t(i), name, ordner, groesse,
                     (st.valid & ZIP_STAT_MTIME) ? QDateTime::fromSecsSinceEpoch(st.mtime) : QDateTime()};
    }

    qint64 fertig = 0;
    QByteArray block(64 * 1024, Qt::Uninitialized);
    for (const Plan& p : plan) {
        if (p.ordner) {
            if (ordnerAnlegen(zielEcht, p.name).isEmpty()) {
                setze(fehler, QStringLiteral("Der Ordner\n%1\nkann nicht angelegt werden.").arg(mitStrich(zielordner) + p.name));
                return false;
            }
            continue;
        }
        const int schnitt = p.name.lastIndexOf(QLatin1Char('/'));
        const QString ordner = ordnerAnlegen(zielEcht, schnitt < 0 ? QString() : p.name.left(schnitt));
        if (ordner.isEmpty()) {
            setze(fehler, QStringLiteral("Der Ordner für\n%1\nkann nicht angelegt werden.").arg(mitStrich(zielordner) + p.name));
            return false;
        }
        const QString datei = imOrdner(ordner, p.name.mid(schnitt + 1));
        const QFileInfo fi(datei);
        if (fi.isSymLink() || fi.isDir()) {
            setze(fehler, QStringLiteral("Die Datei\n%1\nkann nicht überschrieben werden.").arg(datei));
            return false;
        }
        zip_file_t* zf = zip_fopen_index(za, p.index, 0);
        if (!zf) {
            setze(fehler, QStringLiteral("Das ZIP-Archiv\n%1\nist beschädigt (%2).").arg(archiv, archivFehler(za)));
            return false;
        }
        std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> zu(zf, zip_fclose);
        QSaveFile aus(datei);
        if (!aus.open(QIODevice::WriteOnly)) {
            setze(fehler, QStringLiteral("Die Datei\n%1\nkann nicht geschrieben werden (%2).").arg(datei, systemgrundDeutsch(aus.errorString())));
            return false;
        }
        qint64 dieseDatei = 0;
        for (;;) {
            const zip_int64_t gelesen = zip_fread(zf, block.data(), zip_uint64_t(block.size()));
            if (gelesen < 0) {
                aus.cancelWriting();
                setze(fehler, QStringLiteral("Das ZIP-Archiv\n%1\nist beschädigt (%2).")
                                  .arg(archiv, zipFehlertext(zip_file_get_error(zf))));
                return false;
            }
            if (gelesen == 0) break;
            dieseDatei += gelesen;
            fertig += gelesen;
            // The stored sizes may lie; the cap holds for what really comes out.
            if (fertig > optionen.maxGesamtgroesse) {
                aus.cancelWriting();
                setze(fehler, QStringLiteral("Das ZIP-Archiv\n%1\nist entpackt zu groß.").arg(archiv));
                return false;
            }
            if (aus.write(block.constData(), gelesen) != gelesen) {
                aus.cancelWriting();
                setze(fehler, QStringLiteral("Die Datei\n%1\nkann nicht geschrieben werden (%2).").arg(datei, systemgrundDeutsch(aus.errorString())));
                return false;
            }
        }
        if (!aus.commit()) {
            setze(fehler, QStringLiteral("Die Datei\n%1\nkann nicht geschrieben werden (%2).").arg(datei, systemgrundDeutsch(aus.errorString())));
            return false;
        }
        if (p.zeit.isValid()) {
            QFile gesetzt(datei);
            if (gesetzt.open(QIODevice::ReadWrite)) gesetzt.setFileTime(p.zeit, QFileDevice::FileModificationTime);
        }
        if (geschrieben) *geschrieben << p.name;
        if (optionen.fortschritt && gesamt > 0) optionen.fortschritt(double(fertig) / double(gesamt));
    }
    return true;
}

} // namespace wellar::zip
