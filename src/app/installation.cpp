#include "installation.h"

#include "paths.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

namespace wellar::start {

namespace {

bool ordnerVorhanden(const QString& pfad) { return QFileInfo(resolvePath(pfad)).isDir(); }
bool dateiVorhanden(const QString& pfad) { return QFileInfo(resolvePath(pfad)).isFile(); }

} // namespace

const QStringList& ansichtsOrdner() {
    static const QStringList o{QStringLiteral("640"),  QStringLiteral("800"),  QStringLiteral("1024"),
                               QStringLiteral("1200"), QStringLiteral("1280"), QStringLiteral("1600")};
    return o;
}

QString fehlenderAnsichtsOrdner(const QString& programmOrdner) {
    for (const QString& o : ansichtsOrdner()) {
        const QFileInfo info(joinPath(programmOrdner, o));
        // "Entered": the folder must exist and be readable.
        if (!info.isDir() || !info.isExecutable() || !info.isReadable()) return o;
    }
    return QString();
}

const std::vector<ErforderlicheDatei>& erforderlicheDateien() {
    // What this system installs into the program folder; the VERAN files follow.
    static const std::vector<ErforderlicheDatei> d{
        {QStringLiteral("Kiosk.txt"), QStringLiteral("Kiosk.txt  ")},
        {QStringLiteral("Hilfe/Schnelleinstieg.htm"), QStringLiteral("Hilfe/Schnelleinstieg.htm  ")},
        {QStringLiteral("VERAN/Zugang.sav"), QStringLiteral("zugang.sav  ")},
    };
    return d;
}

QString pruefeArbeitsverzeichnis(const QString& programmOrdner) {
    bool fehlt = false;
    QString liste;
    const bool veran = ordnerVorhanden(joinPath(programmOrdner, QStringLiteral("VERAN")));
    if (!veran) fehlt = true;
    for (const ErforderlicheDatei& d : erforderlicheDateien()) {
        // Without VERAN its files are not looked for: the folder alone fails the check.
        if (!veran && d.pfad.startsWith(QStringLiteral("VERAN/"))) continue;
        if (dateiVorhanden(joinPath(programmOrdner, d.pfad))) continue;
        fehlt = true;
        liste += d.listText;
    }
    if (!fehlt) return QString();
    return QStringLiteral("Arbeitsverzeichnis wurde nicht korrekt vorgefunden !\n\n( ") + programmOrdner +
           QStringLiteral(" )\n(  ") + liste.left(255) + QStringLiteral(" )");
}

bool istWurzelordner(const QString& programmOrdner) {
    const QString p = QDir::cleanPath(programmOrdner);
    return p.isEmpty() || p == QStringLiteral("/");
}

QString wurzelordnerMeldung() {
    return QStringLiteral("Wellar darf nicht im Root-Verzeichnis stehen\n( /wellar )\n\n"
                          "sondern muss in einem Ordner zu finden sein :\nz.B. / ... /wellar");
}

bool arialVorhanden() {
    const QStringList familien = QFontDatabase::families();
    for (const QString& f : familien)
        if (f.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0 ||
            f.compare(QStringLiteral("Liberation Sans"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace wellar::start
