#include "datensicherung.h"

#include "meet.h"
#include "sicherung.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QFileInfo>

#include <cstdio>

namespace wellar {

namespace {

// A path in the form in which two spellings of one folder compare equal.
QString vergleichsform(const QString& pfad) {
    const QFileInfo fi(resolvePath(pfad));
    const QString echt = fi.canonicalFilePath();
    return withSlash(echt.isEmpty() ? QDir::cleanPath(fi.absoluteFilePath()) : echt);
}

bool gleicherOrdner(const QString& a, const QString& b) {
    return vergleichsform(a).compare(vergleichsform(b), Qt::CaseInsensitive) == 0;
}

VeranstaltungOptSatz optionenVon(const Meet& meet) {
    if (meet.optDatei().exists() && meet.optDatei().count() > 0) return meet.optionenSatz();
    return standardOptionen();
}

QStringList dateienDirektIn(const QString& ordner) {
    QStringList pfade;
    const QDir d(ordner);
    for (const QFileInfo& fi : d.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name))
        if (!fi.isSymLink()) pfade << fi.absoluteFilePath();
    return pfade;
}

struct Sicherungsstand {
    QDateTime beginn;
    QString datei;
};

// The backups made in this run, by folder.
QHash<QString, Sicherungsstand>& sicherungenDiesesLaufs() {
    static QHash<QString, Sicherungsstand> stand;
    return stand;
}

} // namespace

QString SicherungsZeitstempel(const QDateTime& jetzt) {
    return QLatin1Char('-') + jetzt.toString(QStringLiteral("yyMMdd")) + QLatin1Char('-') +
           jetzt.toString(QStringLiteral("hhmmss"));
}

QString sicherungsEndung(bool piz) { return piz ? QStringLiteral(".piz") : QStringLiteral(".zip"); }

QString sicherungsDateiname(SicherungsQuelle quelle, const QString& meetFolder, bool piz, const QDateTime& jetzt) {
    const QString basis = quelle == SicherungsQuelle::Archiv ? QStringLiteral("Archiv") : meetOrdnerName(meetFolder);
    return basis + SicherungsZeitstempel(jetzt) + sicherungsEndung(piz);
}

bool hatSicherungsEndung(const QString& datei, bool piz) {
    return datei.contains(sicherungsEndung(piz), Qt::CaseInsensitive);
}

QString endungsFehler(bool piz) {
    return QStringLiteral("Der gewünschte Dateiname\nmuss die Erweiterung \"") + sicherungsEndung(piz).toUpper() +
           QStringLiteral("\" haben.");
}

QString sicherungsStartordner(const Meet& meet) {
    if (meet.isOpen()) {
        const QString eigen = optionenVon(meet).alternSicherungsPfad.trimmed();
        if (!eigen.isEmpty()) return eigen;
    }
    return joinPath(meet.ctx().programFolder, kSicherungsordner);
}

bool hatAbweichendeOrdner(const Meet& meet) {
    if (!meet.isOpen()) return false;
    const VeranstaltungOptSatz o = optionenVon(meet);
    return !o.alternImportPfad.trimmed().isEmpty() || !o.alternExportPfad.trimmed().isEmpty();
}

QString sicherungsQuellordner(const Meet& meet, SicherungsQuelle quelle) {
    if (quelle == SicherungsQuelle::Archiv) return resolvePath(meet.ctx().archivFolder());
    return meet.folder();
}

QString pruefeKopierziel(const Meet& meet, SicherungsQuelle quelle, const QString& ziel) {
    const ProgramContext& ctx = meet.ctx();
    QStringList haupt = {ctx.dataFolder, ctx.veranFolder(), ctx.archivFolder()};
    if (meet.isOpen()) haupt << meet.path(QStringLiteral("Import")) << meet.path(QStringLiteral("Export"));
    for (const QString& h : haupt)
        if (gleicherOrdner(ziel, h))
            return QStringLiteral("Das gewählte Zielverzeichnis ist ein\nHauptverzeichnis von ZUV-Wellar.\n\n"
                                  "Bitte geben Sie ein anderes Zielverzeichnis an!");
    if (quelle == SicherungsQuelle::Veranstaltung && meet.isOpen() && gleicherOrdner(ziel, meet.folder()))
        return QStringLiteral("Quell- und Zielverzeichnis stimmen überein.\n\nBitte geben Sie ein anderes Zielverzeichnis an!");
    return QString();
}

bool sichereAlsZip(const Meet& meet, SicherungsQuelle quelle, const QString& datei, const zip::Fortschritt& fortschritt,
                   QString* fehler) {
    if (quelle == SicherungsQuelle::Archiv)
        return zip::packeDateien(dateienDirektIn(sicherungsQuellordner(meet, quelle)), datei, fehler, fortschritt);
    zip::PackOptionen o;
    o.mitUnterordnern = true;
    o.auslassen = gehoertInKeineSicherung;
    o.fortschritt = fortschritt;
    return zip::packeOrdner(meet.folder(), datei, o, fehler);
}

bool kopiereOrdnerdateien(const QString& quelle, const QString& ziel, const NeuerDatentraeger& neuerDatentraeger,
                          QString* fehler, const zip::Fortschritt& fortschritt) {
    const auto melde = [&](const QString& t) {
        if (fehler) *fehler = t;
        return false;
    };
    if (!QFileInfo(ziel).isDir() && !QDir().mkdir(ziel))
        return melde(QStringLiteral("Der Ordner\n%1\nkann nicht angelegt werden.").arg(ziel));
    QStringList dateien;
    for (const QString& pfad : dateienDirektIn(quelle))
        if (!gehoertInKeineSicherung(QFileInfo(pfad).fileName())) dateien << pfad;
    int n = 0;
    for (const QString& pfad : dateien) {
        const QString nach = joinPath(ziel, QFileInfo(pfad).fileName());
        const QString tmp = nach + QStringLiteral(".kopie~");
        QFile ein(pfad);
        if (!ein.open(QIODevice::ReadOnly))
            return melde(QStringLiteral("Die Datei\n%1\nkann nicht gelesen werden.").arg(pfad));
        QFile aus(tmp);
        while (!aus.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            if (!neuerDatentraeger || !neuerDatentraeger(nach))
                return melde(QStringLiteral("Die Datei\n%1\nkonnte nicht erzeugt werden.").arg(nach));
        }
        bool ok = true;
        while (ok) {
            const QByteArray block = ein.read(64 * 1024);
            if (block.isEmpty()) {
                ok = ein.atEnd();
                break;
            }
            ok = aus.write(block) == block.size();
        }
        ok = ok && aus.flush();
        aus.close();
        ok = ok && aus.error() == QFileDevice::NoError;
        if (!ok || std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(nach).constData()) != 0) {
            QFile::remove(tmp);
            return melde(QStringLiteral("Die Datei\n%1\nkonnte nicht vollständig geschrieben werden.").arg(nach));
        }
        if (fortschritt) fortschritt(double(++n) / double(dateien.size()));
    }
    return true;
}

QString ordnerWieAufDatentraeger(const QString& ordner) {
    QString p = resolvePath(ordner);
    while (p.size() > 1 && p.endsWith(QLatin1Char('/'))) p.chop(1);
    return p;
}

void merkeSicherung(const QString& quellordner, const QDateTime& beginn, const QString& sicherungsdatei) {
    sicherungenDiesesLaufs().insert(vergleichsform(quellordner),
                                    {beginn, sicherungsdatei.isEmpty() ? QString() : vergleichsform(sicherungsdatei)});
}

bool sicherungAktuell(const QString& quellordner) {
    const QString ordner = vergleichsform(quellordner);
    const auto it = sicherungenDiesesLaufs().constFind(ordner);
    if (it == sicherungenDiesesLaufs().constEnd()) return false;
    const QString wurzel = resolvePath(quellordner);
    QDirIterator i(wurzel, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (i.hasNext()) {
        const QFileInfo fi = i.nextFileInfo();
        if (istSitzungsdatei(QDir(wurzel).relativeFilePath(fi.absoluteFilePath()))) continue;
        if (!it->datei.isEmpty() && vergleichsform(fi.absoluteFilePath()) == it->datei) continue;
        if (fi.lastModified() >= it->beginn) return false;
    }
    return true;
}

} // namespace wellar
