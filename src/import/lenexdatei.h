// The LENEX file the user chose, read into its element tree: a .lef file as it is,
// a .lxf or .zip archive unpacked first into a private temporary folder (only its
// top-level .lef files, names checked, size capped). The chosen file itself is
// only read.
#pragma once

#include "importfrager.h"
#include "lenexdokument.h"

namespace wellar {

// True for the extensions the LENEX import takes, in any case.
bool istLenexEndung(const QString& pfad);

// Throws LenexFehler with a German message when the file cannot be taken; the
// user's cancel of the archive pick gives an empty document (no MEET).
LenexDokument ladeLenexDatei(const QString& pfad, ImportFrager& frager);

} // namespace wellar
