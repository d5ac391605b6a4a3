// Special texts ("Sondertexte"): free texts the meet office writes for the
// beginning of, before or after an event in the entry list, the start list and the
// results protocol. The kit prints them (Druckkit::PrintSpecialText); the routines
// here read them and write them into text and HTML exports.
//
// A special text file holds records of 256 bytes, one line each. A record that
// begins with the character 11 is a number record (the pause before an event in
// minutes): it is never printed or exported.
#pragma once

#include "exportdatei.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace wellar {

class Meet;

// The special-text manager for list 'M', 'S', 'P' or 'W', opened by the print
// dialogs' "Sondertexte" buttons with their printer name (the lists subsystem
// installs it at start). Unset: the buttons say the function is not available.
using SondertextManager = std::function<void(char liste, const QString& drucker, QWidget* parent)>;
SondertextManager& sondertextManager();

// "SD" + "ME"/"PR"/"ST" (list 'M', 'P', 'S') + "ANF."/"NACH."/"VOR." (position
// 'A', 'N', 'V') + the event in three digits, cut to 12 characters ("SDSTVOR.007").
QString SondertextDateiname(char liste, char position, int wk);

// One record of a special text.
struct Sondertextzeile {
    QString text;           // trailing CR and LF removed; an empty record is one blank
    bool zahl = false;      // a number record
    int wert = 0;           // its number
};

// The records of a special text; nullopt when the file does not exist. A number
// record whose rest is no whole number throws MeetIoError.
std::optional<std::vector<Sondertextzeile>> LiesSondertext(const Meet& meet, char liste, char position, int wk);

// Writes the special text into an open text export: an empty line, every text line
// through `schreiber` (the list's line writer; empty = the file's own), three empty
// lines. `nummer` receives the last number record (0 without file or record).
void ExportSpecialTextTxt(const Meet& meet, ExportDatei& datei, const Zeilenschreiber& schreiber, char liste,
                          char position, int wk, int& nummer);
// The same as a table row of an HTML export. Tabs become blanks; the first text of
// an HTML page that holds a tab warns about it (TabWarningPending).
void ExportSpecialTextHtml(const Meet& meet, ExportDatei& datei, const Zeilenschreiber& schreiber, char liste,
                           char position, int wk, int& nummer);

} // namespace wellar
