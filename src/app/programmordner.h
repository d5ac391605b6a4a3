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

// Puts the companion program `quelle` (built beside Wellar) into the program folder
// as `name`, where the commands that start it look for it: a symbolic link, renewed
// when it leads elsewhere (an older build). A file of that name that is no link is
// the user's own and stays. False (with the reason) when the link cannot be made;
// true when the program is in place or there is none to link.
bool verknuepfeBegleitprogramm(const QString& programmOrdner, const QString& quelle, const QString& name,
                               QString* fehler = nullptr);

} // namespace wellar::start
