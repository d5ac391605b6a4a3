// Messages to other workstations through the outside messaging program Tromsel:
// its Send.exe is started with the recipients and the text as two arguments and
// is not waited for.
#pragma once

#include <QString>

namespace wellar::dovrak {

// The text as sent; an automatic message carries Dovrak's signature.
QString tromselText(const QString& text, bool automatisch);
// Starts <TromselPath>/Send.exe in Dovrak's folder. A failed start is logged only
// (the message is then lost); the answer says whether it started.
bool SendTromselMessage(const QString& empfaenger, const QString& text, bool automatisch);

} // namespace wellar::dovrak
