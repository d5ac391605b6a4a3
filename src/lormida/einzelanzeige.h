// One ceremony display per meet folder. The first start listens on a local socket
// named by the folder; a second start for the same folder asks it to come to the
// front and ends. The ceremony control asks it to end when the control ends.
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QWidget;

namespace wellar::lormida {

class Einzelanzeige : public QObject {
    Q_OBJECT
public:
    explicit Einzelanzeige(const QString& meetOrdner, QObject* parent = nullptr);

    // True when this is the display of the folder (it listens from now on); false
    // after the running display was asked to come to the front.
    bool uebernehme();

    static QString socketName(const QString& meetOrdner);

signals:
    // A second start asked for this display.
    void nachVorn();
    // The ceremony control ended.
    void beenden();

private:
    QString name_;
    QLocalServer* server_ = nullptr;
};

// The display `anzeige` follows the requests of its channel: to the front, or closed.
void verbinde(Einzelanzeige& kanal, QWidget& anzeige);

} // namespace wellar::lormida
