// The LENEX file the user chose (.lef; packed entries are taken out of their archive
// first, see meldearchiv.h), read into its element tree. The file itself is only read.
#pragma once

#include "lenexdokument.h"

namespace wellar {

// True for the extension the LENEX import reads, in any case.
bool istLenexEndung(const QString& pfad);

// Throws LenexFehler with a German message when the file cannot be taken.
LenexDokument ladeLenexDatei(const QString& pfad);

} // namespace wellar
