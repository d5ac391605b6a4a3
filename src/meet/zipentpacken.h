// Unpacking a ZIP or LXF file into the folder in which it lies.
#pragma once

#include "platform/ziparchiv.h"

#include <QString>

namespace wellar {

// The file name holds ".ZIP" or ".LXF".
bool istZipOderLxf(const QString& datei);

// A path or name prepared for a centred, wrapping label: separators spaced out, and
// in a long text without blanks every hyphen too.
QString BlancsEinfuegen(const QString& Uebergabe);

// Extracts the file into its own folder (with folder names, overwriting), through
// the checked extraction. False with the reason.
bool entpackeInEigenenOrdner(const QString& datei, const zip::Fortschritt& fortschritt, QString* fehler);

} // namespace wellar
