#include "datenretour.h"

#include "ordnerarbeit.h"
#include "paths.h"
#include "sicherung.h"
#include "ordnersperre.h"
#include "sperren.h"
#include "sperrdateien.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace wellar {

namespace {

const QString kVermerkEndung = QStringLiteral(".ziel");

bool benenneUm(const QString& von, const QString& nach) {
    return std::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) == 0;
}

// A new work folder beside the data folder's content, for work that is swapped in
// later. Its note (locked by `vermerk` while the work runs) is made first and
// holds `inhalt` before the folder exists: a work folder without a note belongs to
// no running restore.
QString neuerArbeitsordner(const ProgramContext& ctx, Arbeitsvermerk& vermerk,
                           const std::function<QByteArray(const QString& pfad)>& inhalt) {
    for (int i = 0; i < 1000; ++i) {
        const QString pfad = joinPath(ctx.dataFolder, QStringLiteral(".retour-%1-%2")
                                                           .arg(QCoreApplication::applicationPid())
                                                           .arg(i));
        if (QFileInfo::exists(pfad) || !vermerk.lege(pfad + kVermerkEndung)) continue;
        if (vermerk.schreibe(inhalt(pfad)) && QDir().mkdir(pfad)) return pfad;
        vermerk.entferne();
        if (QFileInfo::exists(pfad)) continue;
        return QString();
    }
    return QString();
}

// The TEMP folder of a meet folder (any letter case); empty when there is none.
QString tempIn(const QString& ordner) {
    for (const QString& n : QDir(ordner).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (n.compare(QStringLiteral("TEMP"), Qt::CaseInsensitive) == 0) return joinPath(ordner, n);
    return QString();
}

} // namespace

QStringList retourZielliste(const ProgramContext& ctx) {
    QStringList namen;
    const QDir veran(resolvePath(ctx.veranFolder()));
    for (const QString& n : veran.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) namen << n.toLower();
    namen.sort();
    namen << kBitteAngeben;
    return namen;
}

bool istRetourDatei(const QString& datei) {
    return datei.contains(QLatin1String(".ZIP"), Qt::CaseInsensitive) ||
           datei.contains(QLatin1String(".PIZ"), Qt::CaseInsensitive);
}

Namenspruefung pruefeRetourName(const QString& text, QString* name) {
    const QString n = text.trimmed().left(16).toUpper();
    if (name) *name = n;
    if (n.isEmpty()) return Namenspruefung::Leer;
    static const QRegularExpression erlaubt(QStringLiteral("^[A-Z0-9_-]+$"));
    if (n == QLatin1String("ORDNER") || !erlaubt.match(n).hasMatch()) return Namenspruefung::Ungueltig;
    return Namenspruefung::Ok;
}

QString retourZielordner(const ProgramContext& ctx, RetourZiel ziel, const QString& name) {
    QString pfad = ziel == RetourZiel::Archiv ? resolvePath(ctx.archivFolder()) : resolvePath(joinPath(ctx.veranFolder(), name));
    while (pfad.endsWith(QLatin1Char('/'))) pfad.chop(1);
    return pfad;
}

bool stelleSicherungWiederHer(const ProgramContext& ctx, const QString& archiv, const QString& zielordner,
                              const zip::Fortschritt& fortschritt, QString* fehler) {
    const auto melde = [&](const QString& t) {
        if (fehler) *fehler = t;
        return false;
    };
    QString ziel = resolvePath(zielordner);
    while (ziel.endsWith(QLatin1Char('/'))) ziel.chop(1);
    const bool vorhanden = QFileInfo(ziel).isDir();

    // Nobody may work in what is replaced: the target meet's lock, and over the
    // shared archives the lock of every meet (each may read and write them).
    std::vector<std::unique_ptr<Ordnersperre>> sperren;
    if (vorhanden) {
        QStringList ordner;
        const QString archivOrdner = QFileInfo(resolvePath(ctx.archivFolder())).canonicalFilePath();
        if (!archivOrdner.isEmpty() && QFileInfo(ziel).canonicalFilePath() == archivOrdner) {
            const QDir veran(resolvePath(ctx.veranFolder()));
            for (const QString& n : veran.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) ordner << veran.filePath(n);
        } else {
            ordner << ziel;
        }
        for (const QString& o : ordner) {
            sperren.push_back(std::make_unique<Ordnersperre>(ctx, o));
            if (!sperren.back()->nimm())
                return melde(QStringLiteral("In der Veranstaltung\n%1\nsind andere Anwender aktiv.").arg(o));
        }
    }

    // The note beside the work folder says where it goes and how far it got, so a
    // run cut off by a crash can be completed or rolled back at the next list build.
    const QDir daten(ctx.dataFolder);
    Arbeitsvermerk vermerk;
    const auto inhalt = [&](const QString& alt, bool entpackt) {
        return QFile::encodeName(daten.relativeFilePath(ziel)) + '\n' +
               (alt.isEmpty() ? QByteArray() : QFile::encodeName(daten.relativeFilePath(alt))) + '\n' +
               (entpackt ? QByteArrayLiteral("entpackt\n") : QByteArray());
    };
    const auto vermerke = [&](const QString& alt, bool entpackt) { return vermerk.schreibe(inhalt(alt, entpackt)); };
    const QString arbeit = neuerArbeitsordner(ctx, vermerk, [&](const QString&) { return inhalt({}, false); });
    if (arbeit.isEmpty()) return melde(QStringLiteral("Im Datenordner\n%1\nkann kein Arbeitsordner angelegt werden.").arg(ctx.dataFolder));

    // The work folder starts private; it gets the rights the target has (or a new
    // folder would get).
    mode_t modus = 0;
    struct stat st {};
    if (vorhanden && ::stat(QFile::encodeName(ziel).constData(), &st) == 0) {
        modus = st.st_mode & 07777;
    } else {
        const mode_t maske = ::umask(0);
        ::umask(maske);
        modus = 0777 & ~maske;
    }
    ::chmod(QFile::encodeName(arbeit).constData(), modus);
    if (vorhanden) {
        // TEMP starts empty: the markers and work files of the stations in the old
        // folder belong to it. Only the meet lock this restore holds goes along.
        const QString temp = tempIn(ziel);
        const bool gesperrt = !temp.isEmpty() && QFileInfo::exists(resolvePath(joinPath(temp, sperrdateien::Meetsperre)));
        bool ok = kopiereOrdnerbaum(ziel, arbeit, {QStringLiteral("TEMP")});
        if (ok && gesperrt) ok = createExclusively(joinPath(tempIn(arbeit), sperrdateien::Meetsperre), QByteArray(1, char(1)));
        if (!ok) {
            DeleteFolder(arbeit);
            return melde(QStringLiteral("Der Ordner\n%1\nkonnte nicht kopiert werden.").arg(ziel));
        }
    }
    zip::EntpackOptionen o;
    // Neither a session's files nor an operation's note and copies: a backup taken while
    // one lay in the folder must not bring it back, to be completed over what it restores.
    o.auslassen = gehoertInKeineSicherung;
    o.fortschritt = fortschritt;
    QString grund;
    if (!zip::entpacke(archiv, arbeit, o, &grund)) {
        DeleteFolder(arbeit);
        return melde(grund);
    }

    // The swap: the old folder steps aside, the new one takes its name.
    QString alt;
    if (vorhanden) {
        // The name of the old version is in the note before the folder takes it.
        alt = arbeit + QStringLiteral("-alt");
        if (!vermerke(alt, true) || umbenennenOhneErsetzen(ziel, alt) != Umbenennung::Ok) {
            vermerke({}, false);
            DeleteFolder(arbeit);
            return melde(QStringLiteral("Der Ordner\n%1\nkann nicht ersetzt werden.").arg(ziel));
        }
    }
    if (!vorhanden && !vermerke({}, true)) {
        DeleteFolder(arbeit);
        return melde(QStringLiteral("Der Ordner\n%1\nkann nicht angelegt werden.").arg(ziel));
    }
    if (!benenneUm(arbeit, ziel)) {
        if (vorhanden) benenneUm(alt, ziel);
        DeleteFolder(arbeit);
        return melde(QStringLiteral("Der Ordner\n%1\nkann nicht ersetzt werden.").arg(ziel));
    }
    if (vorhanden) DeleteFolder(alt);
    return true;
}

QStringList raeumeRetourResteAuf(const ProgramContext& ctx) {
    QStringList offen;
    const QDir daten(ctx.dataFolder);
    QStringList erledigt;
    for (const QString& n : daten.entryList({QStringLiteral(".retour-*") + kVermerkEndung}, QDir::Files | QDir::Hidden)) {
        Arbeitsvermerk v;
        // A restore that is still running (here or at another workstation) holds its note.
        if (!v.uebernimm(daten.filePath(n))) {
            erledigt << n << n.chopped(kVermerkEndung.size());
            QFile f(daten.filePath(n));
            if (f.open(QIODevice::ReadOnly)) erledigt << QFileInfo(QFile::decodeName(f.readAll().split('\n').value(1))).fileName();
            continue;
        }
        const QList<QByteArray> zeilen = v.inhalt().split('\n');
        const QString arbeit = daten.filePath(n.chopped(kVermerkEndung.size()));
        const QString ziel = daten.filePath(QFile::decodeName(zeilen.value(0)));
        const QString alt = zeilen.value(1).isEmpty() ? QString() : daten.filePath(QFile::decodeName(zeilen.value(1)));
        const bool entpackt = zeilen.value(2) == "entpackt";
        const bool arbeitDa = QFileInfo(arbeit).isDir(), altDa = !alt.isEmpty() && QFileInfo(alt).isDir();
        if (zeilen.value(0).isEmpty()) {
            // Cut off before the note was filled: nothing was copied or unpacked yet.
            if (!arbeitDa || DeleteFolder(arbeit)) {
                v.entferne();
                erledigt << n << n.chopped(kVermerkEndung.size());
            }
            continue;
        }
        // Both versions beside a target that exists again: nothing says which is right.
        bool ok = !(arbeitDa && altDa && QFileInfo::exists(ziel));
        if (ok && !QFileInfo::exists(ziel)) {
            // Cut off between the renames, or before the new folder got its name: the
            // unpacked copy is complete and goes in; without it the old one goes back.
            if (arbeitDa && entpackt) ok = benenneUm(arbeit, ziel);
            else if (altDa) ok = benenneUm(alt, ziel);
        }
        if (ok && QFileInfo(ziel).isDir()) {
            // The target is whole again: what is left over is either version too many.
            if (QFileInfo(arbeit).isDir()) ok = DeleteFolder(arbeit);
            if (ok && altDa && QFileInfo(alt).isDir()) ok = DeleteFolder(alt);
        } else if (ok && !entpackt && arbeitDa) {
            ok = DeleteFolder(arbeit);  // an unfinished restore into a new folder
        }
        if (ok) {
            v.entferne();
            erledigt << n << n.chopped(kVermerkEndung.size());
            if (!alt.isEmpty()) erledigt << QFileInfo(alt).fileName();
        }
    }
    // What no note explains: an empty folder was made by a restore cut off before
    // its note existed (a running one has its note before its folder) and goes; any
    // other entry is not touched and its path is reported.
    for (const QString& n : daten.entryList({QStringLiteral(".retour-*")}, QDir::AllEntries | QDir::Hidden |
                                                                             QDir::NoDotAndDotDot)) {
        if (erledigt.contains(n)) continue;
        const QString pfad = daten.filePath(n);
        if (QFileInfo(pfad).isDir() && !QFileInfo::exists(pfad + kVermerkEndung) && QDir().rmdir(pfad)) continue;
        offen << pfad;
    }
    return offen;
}

} // namespace wellar
