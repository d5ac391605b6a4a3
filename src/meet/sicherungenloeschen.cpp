#include "sicherungenloeschen.h"

#include "paths.h"
#include "sicherung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace wellar {

namespace {

bool zahlIn(const QString& text, int von, int bis) {
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n >= von && n <= bis;
}

} // namespace

QString sicherungsGruppe(const QString& dateiname, bool* gestempelt) {
    const QString basis = dateiname.section(QLatin1Char('.'), 0, 0);
    const int n = basis.size();
    bool stempel = n > 14 && basis[n - 14] == QLatin1Char('-') && basis[n - 7] == QLatin1Char('-');
    if (stempel) {
        const QString s = basis.right(14);  // "-yymmdd-hhmmss"
        stempel = zahlIn(s.mid(3, 2), 1, 12) && zahlIn(s.mid(5, 2), 1, 31) && zahlIn(s.mid(8, 2), 0, 23) &&
                  zahlIn(s.mid(10, 2), 0, 59) && zahlIn(s.mid(12, 2), 0, 59);
    }
    if (gestempelt) *gestempelt = stempel;
    return stempel ? basis.left(n - 14) : basis;
}

QList<Sicherungsdatei> sammleSicherungen(const QString& ordner, const QDate& heute) {
    QList<Sicherungsdatei> liste;
    const QDir d(ordner);
    for (const QFileInfo& fi : d.entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
        liste << Sicherungsdatei{fi.fileName(), false, dateiAlter(fi.filePath(), heute)};
    std::sort(liste.begin(), liste.end(), [](const Sicherungsdatei& a, const Sicherungsdatei& b) {
        const int c = a.name.compare(b.name, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.name < b.name;
    });
    for (int i = 1; i < liste.size(); ++i) {
        bool s1 = false, s2 = false;
        const QString g1 = sicherungsGruppe(liste[i - 1].name, &s1);
        const QString g2 = sicherungsGruppe(liste[i].name, &s2);
        if (g1 != g2 || s1 != s2) liste[i - 1].neueste = true;
    }
    if (!liste.isEmpty()) liste.last().neueste = true;
    return liste;
}

QStringList alteSicherungen(const QList<Sicherungsdatei>& dateien, int tage, bool neuesteIgnorieren) {
    QStringList namen;
    for (const Sicherungsdatei& d : dateien)
        if (d.alter > tage && !(neuesteIgnorieren && d.neueste)) namen << d.name;
    return namen;
}

QStringList loescheSicherungen(const QString& ordner, const QStringList& namen) {
    QStringList geblieben;
    for (const QString& n : namen)
        if (!QFile::remove(joinPath(ordner, n))) geblieben << n;
    return geblieben;
}

QString sicherungsordnerSatz(const QString& ordner) {
    QString pfad = ordner;
    while (pfad.endsWith(QLatin1Char('/')) && pfad.size() > 1) pfad.chop(1);
    if (pfad.count(QLatin1Char('/')) > 3) {
        const QStringList teile = pfad.split(QLatin1Char('/'));
        const int zweiter = pfad.indexOf(QLatin1Char('/'), pfad.indexOf(QLatin1Char('/')) + 1);
        pfad = pfad.left(zweiter) + QStringLiteral("/.../") + teile[teile.size() - 2] + QLatin1Char('/') + teile.last();
    }
    QString satz = QStringLiteral("Im Verzeichnis   \" ") + pfad + QStringLiteral(" \"");
    satz.replace(QLatin1Char('/'), QStringLiteral(" / "));
    return satz;
}

QString sicherungenOrdner(const ProgramContext& ctx) { return resolvePath(joinPath(ctx.dataFolder, kSicherungsordner)); }

} // namespace wellar
