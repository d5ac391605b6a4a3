#include "einstellungen.h"

#include "sulvanodateien.h"

#include "fields.h"
#include "inidatei.h"
#include "paths.h"
#include "programmpfad.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace wellar::sulvano {

namespace {
const QString kLesen = QStringLiteral("LiveTicker");
const QString kSchreiben = QStringLiteral("Liveticker");
} // namespace

QString sulvanoOrdner() { return start::werkzeugOrdner(start::standardProgrammOrdner(), QStringLiteral("Sulvano")); }

SulvanoEinstellungen leseEinstellungen(const QString& datei) {
    IniDatei ini;
    ini.lesen(datei);
    return {ini.text(kLesen, QStringLiteral("veranstpfad")), ini.text(kLesen, QStringLiteral("server")),
            ini.text(kLesen, QStringLiteral("db")),          ini.text(kLesen, QStringLiteral("username")),
            ini.text(kLesen, QStringLiteral("password")),    ini.text(kLesen, QStringLiteral("prefix"))};
}

bool schreibeEinstellungen(const QString& datei, const SulvanoEinstellungen& e, QString* fehler) {
    IniDatei ini;
    ini.lesen(datei);
    ini.setzeText(kSchreiben, QStringLiteral("veranstpfad"), e.veranstpfad);
    ini.setzeText(kSchreiben, QStringLiteral("server"), e.server);
    ini.setzeText(kSchreiben, QStringLiteral("db"), e.db);
    ini.setzeText(kSchreiben, QStringLiteral("username"), e.username);
    ini.setzeText(kSchreiben, QStringLiteral("password"), e.password);
    ini.setzeText(kSchreiben, QStringLiteral("prefix"), e.prefix);
    return ini.schreiben(datei, fehler, true);
}

std::optional<QString> leseLastFile(const QString& ordner, QString* fehler) { return leseSulvanoLastFile(ordner, fehler); }

bool schreibeLastFile(const QString& ordner, const QString& name, QString* fehler) {
    return schreibeSulvanoLastFile(ordner, name, fehler);
}

QStringList iniDateien(const QString& ordner) {
    QStringList out;
    const QDir d(ordner);
    for (const QFileInfo& fi : d.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        const QString n = fi.fileName();
        if (n.startsWith(QLatin1Char('.')) || !n.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive)) continue;
        out << n;
    }
    return out;
}

int waehleKonfig(const QStringList& liste, const QString& gewuenscht) {
    if (liste.isEmpty()) return -1;
    for (int i = 0; i < liste.size(); ++i)
        if (liste[i].compare(gewuenscht, Qt::CaseInsensitive) == 0) return i;
    return 0;
}

bool konfigNameGueltig(const QString& name) {
    const QString n = name.trimmed();
    return !n.isEmpty() && !n.contains(QLatin1Char('/')) && !n.contains(QLatin1Char('\\')) && n != QStringLiteral(".") &&
           n != QStringLiteral("..");
}

Startparameter leseParameter(const QStringList& argumente) {
    Startparameter p;
    if (!argumente.isEmpty()) p.name = argumente.at(0);
    p.connect = argumente.size() > 1 && argumente.at(1) == QStringLiteral("connect");
    return p;
}

} // namespace wellar::sulvano
