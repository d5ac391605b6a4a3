// Whether a file that another program writes has come to rest. Linux has no
// share modes, so "no other program holds it open" cannot be asked; a file
// whose size and modification time stay the same for a while is taken as done.
#pragma once

#include <QString>

namespace wellar {

// Waits until the file's size and modification time have stayed unchanged for
// `ruheMs`, at most `hoechstensMs` in all. True when it came to rest; false when
// it does not exist or still changes when the time is up.
bool WarteAufRuhendeDatei(const QString& pfad, int ruheMs = 500, int hoechstensMs = 3000);

} // namespace wellar
