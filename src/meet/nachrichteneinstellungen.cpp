#include "nachrichteneinstellungen.h"

#include "fields.h"
#include "recordfile.h"
#include "paths.h"

#include <QFile>
#include <QFileInfo>

namespace wellar::meet {

QString newsDatei(const QString& programmOrdner) {
    return resolvePath(joinPath(programmOrdner, QStringLiteral("News.dat")));
}

Nachrichteneinstellungen liesNachrichteneinstellungen(const QString& programmOrdner) {
    Nachrichteneinstellungen e;
    QFile f(newsDatei(programmOrdner));
    if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(f.fileName(), f.errorString());
    const QList<QByteArray> zeilen = f.readAll().split('\n');
    auto zeile = [&](int i) {
        if (i >= zeilen.size()) return QString();
        QByteArray z = zeilen[i];
        if (z.endsWith('\r')) z.chop(1);
        return fromCp1252(z);
    };
    e.programm = zeile(0);
    e.parameter = zeile(1);
    return e;
}

bool schreibeNachrichteneinstellungen(const QString& programmOrdner, const Nachrichteneinstellungen& e,
                                      QString* fehler) {
    const QByteArray inhalt = toCp1252(e.programm.left(255)) + "\r\n" + toCp1252(e.parameter.trimmed().left(255)) + "\r\n";
    return writeFileAtomically(newsDatei(programmOrdner), inhalt, fehler);
}

bool istProgramm(const QString& pfad) {
    const QFileInfo fi(pfad);
    return fi.isFile() && fi.isExecutable();
}

} // namespace wellar::meet
