// Small text conversions shared by the whole program: blank handling, the
// character modes of text and HTML exports, DOS code pages of import files, file
// name keys, sort keys without accents, path display and colour names.
//
// Texts are QStrings holding Windows-1252 characters (as PStr::text() gives them).
// None of these routines reads a file, shows a message or keeps state.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace wellar {

// Lines of a text file's bytes: split at LF, a CR before it dropped, no line after
// a final LF.
QList<QByteArray> dateiZeilen(const QByteArray& bytes);

// A line of a disqualification text without the announcement time that was left
// unfilled ("(Uhrzeit der Bekanntgabe: __:__ Uhr)", "(Time of announcement: __:__ h)"):
// an export leaves out what nobody filled in. A filled time stays.
QString OhneLeereBekanntgabezeit(const QString& zeile);

// Only the blank (code 32) counts as a blank here; tabs stay.
// The first `gezeigt` lines of a message's list, one a line, and "... und N weitere"
// for the rest.
QString ErsteZeilen(const QStringList& zeilen, int gezeigt);

QString TrimBlanks(const QString& text);
QString RemoveAllBlanks(const QString& text);
// The trimmed text with blanks in front up to `width` characters; never cut.
QString PadLeft(const QString& text, int width);

// Character mode of an export: 'A' Windows-1252 unchanged, '4' DOS code page 437,
// '8' DOS code page 850, 'H' HTML character entities; any other mode acts as 'A'.
//
// For '4' and '8' the result is a string whose Windows-1252 bytes (toCp1252) are
// the DOS bytes to write, so every export writes its lines the same way. In mode
// 'H' the whole text is escaped: the result is never cut, so no entity is broken.
QString WandleInHTML(char modus, const QString& text);

// DOS-coded text to Windows-1252: mode '4' reads code page 437, any other mode 850.
QString ConvertDosToAnsi(char modus, const QByteArray& dosText);
// The same for a line that was read as Windows-1252 (its bytes are the DOS bytes).
QString ConvertDosToAnsi(char modus, const QString& dosText);

// File name or key from a name: umlauts spelt out, everything other than ASCII
// letters, digits and '_' becomes '_' ("SG Köln-Süd 1.0" -> "SG_Koeln_Sued_1_0").
QString ReplaceUmlauts(const QString& text);
// Sort key without accents (callers compare the results in capitals).
QString TransliterateToAscii(const QString& text);
// Sets every path separator between blanks so a message can wrap a long path.
QString SpaceOutBackslashes(const QString& path);
// "clRed" -> "$000000FF" for the sixteen basic colour names; other texts unchanged.
QString ColorNameToHex(const QString& farbe);

} // namespace wellar
