// The logic of the special-text editor and copy dialog, and the test print of one
// text: what the windows decide, without the windows.
#pragma once

#include "sondertextdateien.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace wellar {

class Druckauftraege;

// The lines of `text` as a box of `breite` pixels in `font` shows them: every
// paragraph wrapped at word boundaries (or anywhere when a word is too long).
QStringList umbrocheneZeilen(const QString& text, const QFont& font, int breite);

// The records of a text: for the start list first the pause record, then the lines
// cut to 250 characters. `zuLang` receives the indexes of the cut lines.
QStringList sondertextSaetze(char art, int pause, QStringList& zeilen, std::vector<int>* zuLang = nullptr);

// Writes the editor's text. A new text (`datei` "SD?X####.NEU") gets its name from
// the place; when that place holds a text already, the error message is shown and
// false returned (the name stays, so the user can choose another place). Lines
// longer than 250 characters are reported and cut in `zeilen`.
bool speichereSondertext(SondertextVerwaltung& v, QString& datei, char position, int nummer, int pause,
                         QStringList& zeilen);

// The copy dialog's choice.
struct Kopierziel {
    char art = 0;           // target list; 0 = none chosen yet
    char position = 0;      // 'S', 'V', 'A', 'N'; 0 = none
    int nummer = 0;         // event or section number; 0 = none chosen
};
// The red warnings for several texts: "zu Beginn" into the event order (3) or
// "vor Abschnitt" out of it (4); 0 none. `zeilen`: the selected list lines.
int kopierWarnung(char zielArt, const QStringList& zeilen);
// Whether OK of the copy dialog is enabled.
bool kopierzielErlaubt(const QString& quelle, const Kopierziel& ziel, bool mehrere, char aktuelleArt,
                       const QStringList& zeilen);

// Text of the test print heading ("Sondertext im Protokoll vor Wettkampf    3",
// "Sondertext in der Wettkampffolge vor Abschnitt 2").
QString probedruckTitel(const Meet& meet, const QString& datei);
// Prints the work copy `datei` as a test page; the page counter of later printouts
// stays as it was. Refused (message) while print jobs are collected.
void druckeSondertextProbe(Druckauftraege& auftraege, const SondertextVerwaltung& v, const QString& datei);

} // namespace wellar
