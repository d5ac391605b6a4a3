// File names of the per-event output files (one HTML page per event): the prefix
// ("Me_" for the start list, "Pro_" for heat results and protocols), the event's
// alphanumeric number and the extension, inside the chosen folder.
#pragma once

#include <QString>

namespace wellar {

// "Me_" + "4a" + ".htm" for event number text "  4a" (blanks dropped).
QString WkDateiname(const QString& praefix, const QString& wkNrAlpha, const QString& endung = QStringLiteral(".htm"));
// The full path of that file in `ordner`; empty when the event number would lead
// out of the folder (a '/', '\' or ".." in it) or leaves no name.
QString WkDateipfad(const QString& ordner, const QString& praefix, const QString& wkNrAlpha,
                    const QString& endung = QStringLiteral(".htm"));

// The closing message of a run of per-event pages: "Die Dateien wurden erfolgreich
// angelegt !" when every page was written; otherwise a warning that names the events
// whose number cannot be a file name (`ohneDatei`) and says that pages failed
// (`fehler`: their error was shown already). Nothing when `stumm` and all went well.
void zeigeWkSeitenErgebnis(const QStringList& ohneDatei, bool fehler, int stufe, bool stumm = false);

} // namespace wellar
