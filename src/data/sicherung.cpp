#include "sicherung.h"

#include "hinweis.h"
#include "mehrdateienvorgang.h"
#include "ordnerarbeit.h"
#include "sperren.h"
#include "tuerrecht.h"
#include "vorgangsblick.h"
#include "vorgangsnotiz.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <QSet>

#include <cerrno>
#include <cstdio>
#include <map>
#include <memory>

#include <sys/stat.h>

namespace wellar {

namespace {

const QString kTempSicherungFehler = QStringLiteral("Fehler beim Erstellen der temp. Datensicherung !");

// The lock is held only for choosing the slot and renaming; a lock file older than
// this was left by a workstation that died meanwhile.
constexpr qint64 kSperreVeraltetMs = 60 * 1000;
constexpr qint64 kSperreWartenMs = 5 * 1000;

bool benenneUm(const QString& von, const QString& nach) {
    return std::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) == 0;
}

// The lock file of one meet's slots for the lifetime of the object.
class SlotSperre {
public:
    explicit SlotSperre(const QString& pfad) : pfad_(pfad) {}
    ~SlotSperre() {
        if (gehalten_) QFile::remove(pfad_);
    }
    SlotSperre(const SlotSperre&) = delete;
    SlotSperre& operator=(const SlotSperre&) = delete;

    bool nimm() {
        QElapsedTimer uhr;
        uhr.start();
        while (!(gehalten_ = createExclusively(pfad_))) {
            const QDateTime seit = QFileInfo(pfad_).lastModified();
            if (seit.isValid() && seit.msecsTo(QDateTime::currentDateTime()) > kSperreVeraltetMs) {
                QFile::remove(pfad_);
                continue;
            }
            if (uhr.elapsed() > kSperreWartenMs) return false;
            QThread::msleep(50);
        }
        return true;
    }

private:
    QString pfad_;
    bool gehalten_ = false;
};

QString sicherungsOrdner(const ProgramContext& ctx) { return joinPath(ctx.dataFolder, kSicherungsordner); }

QString tempSicherungsOrdner(const ProgramContext& ctx) {
    return resolvePath(joinPath(sicherungsOrdner(ctx), kTempSicherungsordner));
}

QString legeAn(const QString& pfad) {
    const QString da = ensureFolder(pfad);
    if (da.isEmpty()) throw MeetIoError(pfad, QStringLiteral("Ordner kann nicht angelegt werden"));
    return da;
}

// Chooses the next slot, moves the slots down when all are taken and renames the
// finished archive into its slot. Runs under the slot lock. Empty, or why it failed.
QString belegeSlot(const ProgramContext& ctx, const QString& meetName, const QString& fertig) {
    const auto umbenannt = [](const QString& von, const QString& nach) {
        if (benenneUm(von, nach)) return QString();
        return QStringLiteral("Die Datei\n%1\nkann nicht in\n%2\numbenannt werden (%3).").arg(von, nach, zip::systemFehlertext(errno));
    };
    int hoechster = 0;
    for (int i = 1; i <= kTempSicherungSlots; ++i)
        if (QFileInfo::exists(tempSicherungsPfad(ctx, meetName, i))) hoechster = i;
    int naechster = hoechster + 1;
    if (naechster > kTempSicherungSlots) {
        const QString erster = tempSicherungsPfad(ctx, meetName, 1);
        if (QFileInfo::exists(erster) && ::remove(QFile::encodeName(erster).constData()) != 0)
            return QStringLiteral("Die älteste Sicherung\n%1\nkann nicht gelöscht werden (%2).").arg(erster, zip::systemFehlertext(errno));
        for (int i = 2; i <= kTempSicherungSlots; ++i) {
            const QString von = tempSicherungsPfad(ctx, meetName, i);
            if (!QFileInfo::exists(von)) continue;
            const QString fehler = umbenannt(von, tempSicherungsPfad(ctx, meetName, i - 1));
            if (!fehler.isEmpty()) return fehler;
        }
        naechster = kTempSicherungSlots;
    }
    return umbenannt(fertig, tempSicherungsPfad(ctx, meetName, naechster));
}

// How long a backup waits for an operation over several files that runs at another
// station (such an operation takes seconds).
constexpr qint64 kVorgangWartenMs = 10 * 1000;
// Packing runs again when the folder changed under it; this often at most.
constexpr int kPackversuche = 5;

// The folder's own entries as they stand: a file made, renamed or removed in it changes
// them (an operation over several files always does: its note comes and goes), a
// record written in place does not.
struct Ordnerstand {
    timespec geaendert{};
    bool da = false;
    bool operator==(const Ordnerstand& o) const {
        return da == o.da && geaendert.tv_sec == o.geaendert.tv_sec && geaendert.tv_nsec == o.geaendert.tv_nsec;
    }
};

Ordnerstand ordnerstand(const QString& ordner) {
    Ordnerstand s;
    struct stat st {};
    if (::stat(QFile::encodeName(ordner).constData(), &st) == 0) {
        s.da = true;
        s.geaendert = st.st_mtim;
    }
    return s;
}

// The meet folder without an operation over several files, as a backup must read it:
// one a kill left half done is completed or taken back first, as every station that
// writes does it (vorgangsblick.h), whoever works in the meet; one that runs is waited
// for, a few seconds at most. Empty when the folder holds none, else why it does (a
// damaged note: its damage).
QString ohneVorgang(Meet& meet) {
    const QString ordner = meet.folder();
    QElapsedTimer uhr;
    uhr.start();
    for (;;) {
        Vorgangsabschluss a;
        try {
            a = vollendeUnterbrochenenVorgang(ordner, Schreibrechtquelle::tuer());
        } catch (const MeetIoError& e) {
            return e.meldung();
        }
        if (a.vorher == Vorgangsstand::Keiner) return QString();
        if (a.vorher == Vorgangsstand::Unterbrochen) {
            zeigeWarnung(a.text());
            continue;
        }
        // It runs: waited for as a writer waits (announced, so that its station knows).
        const qint64 rest = kVorgangWartenMs - uhr.elapsed();
        if (rest > 0 && warteAufVorgang(joinPath(ordner, vorgangsnotiz::kName), rest)) continue;
        return QStringLiteral("An der Veranstaltung läuft noch der Vorgang \"%1\"; bitte später noch einmal sichern.")
            .arg(vorgangsbezeichnung(ordner));
    }
}

} // namespace

bool gehoertInKeineSicherung(const QString& relName) { return istSitzungsdatei(relName) || istVorgangsdatei(relName); }

QString meetOrdnerName(const QString& meetFolder) {
    QString f = meetFolder;
    f.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (f.endsWith(QLatin1Char('/'))) f.chop(1);
    return f.mid(f.lastIndexOf(QLatin1Char('/')) + 1);
}

QString FormatSlotNumber(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

QString tempSicherungsPfad(const ProgramContext& ctx, const QString& meetName, int slot) {
    return joinPath(tempSicherungsOrdner(ctx), meetName + QStringLiteral("_[") + FormatSlotNumber(slot) + QStringLiteral("].zip"));
}

bool ErstelleTempSicherung(Meet& meet, bool doIt, bool withSubFolders, const zip::Fortschritt& fortschritt) {
    if (!doIt || !meet.isOpen()) return true;
    const ProgramContext& ctx = meet.ctx();
    legeAn(sicherungsOrdner(ctx));
    const QString ordner = legeAn(joinPath(sicherungsOrdner(ctx), kTempSicherungsordner));
    const QString meetName = meetOrdnerName(meet.folder());

    // Written under a name of its own, so that slots only ever hold whole archives.
    // The run's note, locked while it runs, tells the housekeeping of every
    // workstation that the work files of this name are still in use.
    Arbeitsvermerk vermerk;
    QString neu;
    for (int i = 0; i < 1000 && neu.isEmpty(); ++i) {
        const QString basis = QStringLiteral("%1_[neu].%2-%3").arg(meetName).arg(QCoreApplication::applicationPid()).arg(i);
        if (vermerk.lege(joinPath(ordner, QLatin1Char('.') + basis + kTempSicherungVermerk)))
            neu = joinPath(ordner, QLatin1Char('.') + basis + kTempSicherungTeil);
    }
    if (neu.isEmpty()) {
        ZeigeMeldung(kTempSicherungFehler + QStringLiteral("\n\nIm Ordner\n%1\nkann keine Arbeitsdatei angelegt werden.").arg(ordner),
                     1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return false;
    }
    zip::PackOptionen o;
    o.mitUnterordnern = withSubFolders;
    o.auslassen = gehoertInKeineSicherung;
    o.sofortLesen = [](const QString& rel) { return rel.startsWith(QLatin1String("TEMP/"), Qt::CaseInsensitive); };
    o.fortschritt = fortschritt;
    // A whole state of the meet, never one of an operation over several files half
    // done: none in the folder before packing, none that came and went meanwhile (the
    // folder's entries unchanged), and no file gone from under the packing; otherwise
    // packed again.
    QString grund;
    bool ok = false;
    for (int versuch = 0; versuch < kPackversuche && !ok; ++versuch) {
        QFile::remove(neu);
        grund = ohneVorgang(meet);
        if (!grund.isEmpty()) break;
        const Ordnerstand vorher = ordnerstand(meet.folder());
        bool quelleGeaendert = false;
        if (!zip::packeOrdner(meet.folder(), neu, o, &grund, &quelleGeaendert)) {
            if (quelleGeaendert) continue;
            break;
        }
        ok = vorgangsstand(meet.folder()) == Vorgangsstand::Keiner && ordnerstand(meet.folder()) == vorher;
        grund = ok ? QString() : QStringLiteral("Die Veranstaltung wurde während der Sicherung an einem anderen Arbeitsplatz geändert.");
    }
    if (ok) {
        const QString sperrdatei = joinPath(ordner, meetName + QStringLiteral(".sperre"));
        SlotSperre sperre(sperrdatei);
        if (!sperre.nimm()) {
            ok = false;
            grund = QStringLiteral("Die Sicherungen der Veranstaltung werden gerade an einem anderen Arbeitsplatz "
                                   "umbenannt (Sperrdatei\n%1).")
                        .arg(sperrdatei);
        } else {
            grund = belegeSlot(ctx, meetName, neu);
            ok = grund.isEmpty();
        }
    }
    if (!ok) {
        QFile::remove(neu);
        ZeigeMeldung(grund.isEmpty() ? kTempSicherungFehler : kTempSicherungFehler + QStringLiteral("\n\n") + grund, 1, 1, skOK,
                     0, 0, 0, 'E', 3, mrOK, true);
    }
    return ok;
}

void PruneTempBackups(const ProgramContext& ctx, const QDate& heute) {
    const QString alt = resolvePath(joinPath(ctx.dataFolder, kTempSicherungsordner));
    if (QFileInfo(alt).isDir()) DeleteFolder(alt);
    legeAn(sicherungsOrdner(ctx));
    const QString ordner = legeAn(joinPath(sicherungsOrdner(ctx), kTempSicherungsordner));
    for (const QFileInfo& fi : QDir(ordner).entryInfoList(QDir::Files)) {
        if (!fi.fileName().endsWith(QLatin1String(".zip"), Qt::CaseInsensitive)) continue;
        if (dateiAlter(fi.filePath(), heute) > 7) QFile::remove(fi.filePath());
    }
    raeumeTeilsicherungenAuf(ordner);
}

void raeumeTeilsicherungenAuf(const QString& ordner) {
    // Work files of a rotating backup: ".<meet>_[neu].<pid>-<n>.part" and the
    // archiver's temporary files beside it, all named after that run.
    const auto lauf = [](const QString& name) {
        QString n = name;
        while (n.startsWith(QLatin1Char('.'))) n.remove(0, 1);
        const qsizetype teil = n.indexOf(kTempSicherungTeil);
        return teil > 0 ? n.left(teil) : QString();
    };
    const QDir d(ordner);
    std::map<QString, std::unique_ptr<Arbeitsvermerk>> beendet;
    QSet<QString> laufend;
    const auto istBeendet = [&](const QString& basis) {
        if (laufend.contains(basis)) return false;
        if (beendet.count(basis)) return true;
        const QString vermerk = d.filePath(QLatin1Char('.') + basis + kTempSicherungVermerk);
        auto v = std::make_unique<Arbeitsvermerk>();
        // No note: a run of an older version, cut off (a run makes its note first).
        if (QFileInfo::exists(vermerk) && !v->uebernimm(vermerk)) {
            laufend.insert(basis);
            return false;
        }
        beendet[basis] = std::move(v);
        return true;
    };
    for (const QString& n : d.entryList(QDir::Files | QDir::Hidden)) {
        const QString basis = lauf(n);
        if (!basis.isEmpty() && istBeendet(basis)) QFile::remove(d.filePath(n));
    }
    // Notes of runs that ended without their files (or whose files went above).
    for (const QString& n : d.entryList({QStringLiteral(".*") + kTempSicherungVermerk}, QDir::Files | QDir::Hidden)) {
        const QString basis = n.mid(1).chopped(kTempSicherungVermerk.size());
        if (istBeendet(basis)) beendet[basis]->entferne();
    }
}

int dateiAlter(const QString& pfad, const QDate& heute) {
    const QDate d = QFileInfo(pfad).lastModified().date();
    return int(qAbs(d.daysTo(heute))) + 1;
}

QString GetFileDateText(const QString& pfad) {
    const QFileInfo fi(pfad);
    if (!fi.exists()) return QString();
    return fi.lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

qint64 GetFileSize(const QString& pfad) {
    const QFileInfo fi(resolvePath(pfad));
    return fi.isFile() ? fi.size() : -1;
}

bool CopyFolder(const QString& quelle, const QString& ziel) {
    const QDir q(quelle);
    if (!q.exists() || !QDir().mkpath(ziel)) return false;
    bool ok = true;
    QDirIterator it(q.absolutePath(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QFileInfo fi = it.fileInfo();
        const QString nach = joinPath(ziel, q.relativeFilePath(pfad));
        if (fi.isDir()) {
            ok = QDir().mkpath(nach) && ok;
            continue;
        }
        // Copied beside the target and renamed over it: a failed copy keeps the old file.
        const QString tmp = nach + QStringLiteral(".kopie~");
        QFile::remove(tmp);
        if (!QDir().mkpath(QFileInfo(nach).absolutePath()) || !QFile::copy(pfad, tmp) || !benenneUm(tmp, nach)) {
            QFile::remove(tmp);
            ok = false;
        }
    }
    return ok;
}

bool DeleteFolder(const QString& pfad) {
    QDir d(pfad);
    return d.removeRecursively() && !d.exists();
}

} // namespace wellar
