#include "ehrungsanzeigekanal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace wellar::ui {

QString ehrungsanzeigeKanal(const QString& meetOrdner) {
    QString ordner = QFileInfo(meetOrdner).canonicalFilePath();
    if (ordner.isEmpty()) ordner = QDir::cleanPath(QFileInfo(meetOrdner).absoluteFilePath());
    // Folder names are compared without regard to case, as everywhere in the meet files.
    const QByteArray h = QCryptographicHash::hash(ordner.toLower().toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("wellar-lormida-%1-%2").arg(::getuid()).arg(QString::fromLatin1(h));
}

} // namespace wellar::ui
