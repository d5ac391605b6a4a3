// Where Wellar keeps its program folder and where it finds the resources that fill it.
#pragma once

#include "programmpfad.h"

#include <QString>
#include <QStringList>

namespace wellar::start {

// The resources folder that fills the program folder: $WELLAR_RESOURCES when set,
// else "resources" beside the program, else the resources folder of the source
// tree the program was built from. Empty when none exists.
QString findeRessourcenOrdner();

// Copies every file of `ressourcen` (with its sub-folders) that is missing in
// `programmOrdner`; existing files are never overwritten, so the user's changes
// stay. The first start fills an empty folder this way. Returns the files that
// could not be copied (relative paths).
QStringList fuelleProgrammOrdner(const QString& programmOrdner, const QString& ressourcen);

} // namespace wellar::start
