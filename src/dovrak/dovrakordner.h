// Dovrak's own folder (Einstellungen.ini, log2.txt): <program folder>/Tools/Dovrak.
#pragma once

#include <QString>

namespace wellar::dovrak {

// The folder in use; set once at start (tests point it at a temporary folder).
QString dovrakOrdner();
void setzeDovrakOrdner(const QString& ordner);

} // namespace wellar::dovrak
