#include "sulvanodateien.h"
#include "dateifehlertext.h"

#include "fields.h"
#include "paths.h"

#include <QFile>
#include <QSaveFile>

namespace wellar {

std::optional<QString> leseSulvanoLastFile(const QString& ordner, QString* fehler) {
    QFile f(resolvePath(joinPath(ordner, QStringLiteral("lastFile"))));
    if (!f.exists()) return std::nullopt;
    if (!f.open(QIODevice::ReadOnly)) {
        if (fehler) *fehler = dateifehler(f);
        return std::nullopt;
    }
    const QByteArray b = f.read(kLastFileGroesse);
    const int laenge = b.isEmpty() ? -1 : int(uint8_t(b.at(0)));
    if (laenge < 0 || b.size() < 1 + laenge) {
        if (fehler) *fehler = QStringLiteral("Die Datei \"lastFile\" ist unvollständig.");
        return std::nullopt;
    }
    return fromCp1252(b.mid(1, laenge));
}

bool schreibeSulvanoLastFile(const QString& ordner, const QString& name, QString* fehler) {
    const QByteArray text = toCp1252(name).left(255);
    QByteArray satz(kLastFileGroesse, '\0');
    satz[0] = char(uint8_t(text.size()));
    satz.replace(1, text.size(), text);
    return writeFileAtomically(resolvePath(joinPath(ordner, QStringLiteral("lastFile"))), satz, fehler);
}

bool schreibeDateiNurBesitzer(const QString& pfad, const QByteArray& bytes, QString* fehler) {
    QSaveFile f(resolvePath(pfad));
    if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        f.write(bytes) != bytes.size()) {
        if (fehler) *fehler = dateifehler(f);
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        if (fehler) *fehler = dateifehler(f);
        return false;
    }
    return true;
}

} // namespace wellar
