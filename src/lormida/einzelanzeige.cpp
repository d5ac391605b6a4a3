#include "einzelanzeige.h"
#include "platform/systemgrund.h"

#include "ehrungsanzeigekanal.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

namespace wellar::lormida {

namespace {
constexpr int kWarteMs = 1000;
} // namespace

Einzelanzeige::Einzelanzeige(const QString& meetOrdner, QObject* parent) : QObject(parent), name_(socketName(meetOrdner)) {}

QString Einzelanzeige::socketName(const QString& meetOrdner) { return ui::ehrungsanzeigeKanal(meetOrdner); }

bool Einzelanzeige::uebernehme() {
    {
        QLocalSocket s;
        s.connectToServer(name_);
        if (s.waitForConnected(kWarteMs)) {
            s.write(ui::kAnzeigeNachVorn);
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
        qWarning("Lormida: %s", qUtf8Printable(systemgrundDeutsch(server_->errorString())));
        return true;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* c = server_->nextPendingConnection()) {
            connect(c, &QLocalSocket::readyRead, this, [this, c] {
                const QByteArray anfrage = c->readAll();
                c->disconnectFromServer();
                if (anfrage.contains(ui::kAnzeigeBeenden)) emit beenden();
                else if (anfrage.contains(ui::kAnzeigeNachVorn)) emit nachVorn();
            });
            connect(c, &QLocalSocket::disconnected, c, &QObject::deleteLater);
        }
    });
    return true;
}

void verbinde(Einzelanzeige& kanal, QWidget& anzeige) {
    QObject::connect(&kanal, &Einzelanzeige::nachVorn, &anzeige, [&anzeige] {
        if (anzeige.isMinimized()) anzeige.setWindowState(anzeige.windowState() & ~Qt::WindowMinimized);
        anzeige.raise();
        anzeige.activateWindow();
    });
    QObject::connect(&kanal, &Einzelanzeige::beenden, &anzeige, &QWidget::close);
}

} // namespace wellar::lormida
