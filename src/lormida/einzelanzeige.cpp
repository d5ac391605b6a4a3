#include "einzelanzeige.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace wellar::lormida {

namespace {
constexpr int kWarteMs = 1000;
const QByteArray kNachVorn = QByteArrayLiteral("nach-vorn\n");
} // namespace

Einzelanzeige::Einzelanzeige(const QString& meetOrdner, QObject* parent) : QObject(parent), name_(socketName(meetOrdner)) {}

QString Einzelanzeige::socketName(const QString& meetOrdner) {
    QString ordner = QFileInfo(meetOrdner).canonicalFilePath();
    if (ordner.isEmpty()) ordner = QDir::cleanPath(QFileInfo(meetOrdner).absoluteFilePath());
    // Folder names are compared without regard to case, as everywhere in the meet files.
    const QByteArray h = QCryptographicHash::hash(ordner.toLower().toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("wellar-lormida-%1-%2").arg(::getuid()).arg(QString::fromLatin1(h));
}

bool Einzelanzeige::uebernehme() {
    {
        QLocalSocket s;
        s.connectToServer(name_);
        if (s.waitForConnected(kWarteMs)) {
            s.write(kNachVorn);
            s.waitForBytesWritten(kWarteMs);
            s.disconnectFromServer();
            return false;
        }
    }
    // Nobody answers: a socket left by a display that ended abnormally is removed.
    QLocalServer::removeServer(name_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name_)) {
        // Without the socket the display still runs; only a second start is not noticed.
        qWarning("Lormida: %s", qUtf8Printable(server_->errorString()));
        return true;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* c = server_->nextPendingConnection()) {
            connect(c, &QLocalSocket::readyRead, this, [this, c] {
                if (c->readAll().contains("nach-vorn")) emit nachVorn();
                c->disconnectFromServer();
            });
            connect(c, &QLocalSocket::disconnected, c, &QObject::deleteLater);
        }
    });
    return true;
}

} // namespace wellar::lormida
