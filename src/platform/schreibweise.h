// Names in a folder whatever their letter case. Folders travel between machines whose
// file systems ignore case: a file may lie as "WKTITEL.DAT" where a program asks for
// "WkTitel.Dat". The file layers above (paths.h, the archives) find names through here.
#pragma once

#include <QString>

namespace wellar {

// Of several spellings of one name the first in name order wins, as a sorted listing
// gives it.
bool schreibweiseVorher(const QString& a, const QString& b);

// The spelling under which `name` lies in `ordner` ('/'-separated; "" for the working
// folder), found in one pass over the folder's entries: the first case-insensitive match
// in name order; empty where there is none or the folder cannot be read.
QString schreibweiseImOrdner(const QString& ordner, const QString& name);

} // namespace wellar
