#include "datenretour.h"

#include "paths.h"
#include "sicherung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>

#include <cstdio>

namespace wellar {

namespace {

bool benenneUm(const QString& von, const QString& nach) {
    return std::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) == 0;
}

// A new folder beside the data folder's content, for work that is swapped in later.
QString neuerArbeitsordner(const ProgramContext& ctx, const QString& art) {
    for (int i = 0; i < 1000; ++i) {
        const QString pfad = joinPath(ctx.dataFolder, QStringLiteral(".%1-%2-%3")
                                                           .arg(art)
                                                           .arg(QCoreApplication::applicationPid())
                                                           .arg(i));
        if (!QFileInfo::exists(pfad) && QDir().mkdir(pfad)) return pfad;
    }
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

    const QString arbeit = neuerArbeitsordner(ctx, QStringLiteral("retour"));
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
        if (!CopyFolder(ziel, arbeit)) {
            DeleteFolder(arbeit);
            return melde(QStringLiteral("Der Ordner\n%1\nkonnte nicht kopiert werden.").arg(ziel));
        }
    }
    zip::EntpackOptionen o;
    o.auslassen = istSperrOderMarkerdatei;
    o.fortschritt = fortschritt;
    QString grund;
    if (!zip::entpacke(archiv, arbeit, o, &grund)) {
        DeleteFolder(arbeit);
        return melde(grund);
    }

    // The swap: the old folder steps aside, the new one takes its name.
    QString alt;
    if (vorhanden) {
        alt = neuerArbeitsordner(ctx, QStringLiteral("retour-alt"));
        if (alt.isEmpty() || !QDir().rmdir(alt) || !benenneUm(ziel, alt)) {
            DeleteFolder(arbeit);
            return melde(QStringLiteral("Der Ordner\n%1\nkann nicht ersetzt werden.").arg(ziel));
        }
    }
    if (!benenneUm(arbeit, ziel)) {
        if (vorhanden) benenneUm(alt, ziel);
        DeleteFolder(arbeit);
        return melde(QStringLiteral("Der Ordner\n%1\nkann nicht ersetzt werden.").arg(ziel));
    }
    if (vorhanden) DeleteFolder(alt);
    return true;
}

} // namespace wellar
