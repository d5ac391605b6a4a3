// Where the program folder lies; shared by Wellar and the helper programs, which
// keep their own files in its Tools folder.
#pragma once

#include <QString>

namespace wellar::start {

// $WELLAR_HOME when set, else ~/.local/share/wellar; without a trailing '/'.
QString standardProgrammOrdner();

// Folder of a helper program's own files: <program folder>/Tools/<name>.
QString werkzeugOrdner(const QString& programmOrdner, const QString& name);

} // namespace wellar::start
