// One ceremony display per meet folder. The first start listens on a local socket
// named by the folder; a second start for the same folder asks it to come to the
// front and ends.
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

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

private:
    QString name_;
    QLocalServer* server_ = nullptr;
};

} // namespace wellar::lormida
