// The channel between the ceremony control and its display (Lormida): a local
// socket named by the meet folder, on which a second start of the display asks the
// first to come to the front and the control, when it ends, asks it to end.
#pragma once

#include <QByteArray>
#include <QString>

namespace wellar::ui {

// The socket name of the display of `meetOrdner` for the current user.
QString ehrungsanzeigeKanal(const QString& meetOrdner);

// The requests on the channel, one line each.
inline const QByteArray kAnzeigeNachVorn = QByteArrayLiteral("nach-vorn\n");
inline const QByteArray kAnzeigeBeenden = QByteArrayLiteral("beenden\n");

} // namespace wellar::ui
