// The comment header of files in the DSV formats and the version text it shows.
#pragma once

#include <QDateTime>
#include <QString>

namespace wellar {

// The version number built into the programs (shown as 5.10.02).
inline constexpr int kProgrammVersion = 51002;

// 51002 -> "5.10.02 ", 5605 -> "5.6.05  " (always eight characters).
QString FormatVersionText(int version);

// Header line of kind 1 and 4 (frame), 2 (product and version), 3 (our line),
// 5 (empty) or 8 (creation time `jetzt`); 66 characters or empty.
QString BuildDsvHeaderLine(int art, const QDateTime& jetzt = QDateTime::currentDateTime());

// Umlauts and ß spelt out for texts that must be plain ASCII ("Größe Übung" ->
// "Groesse Uebung"); cut to 255 characters. Other characters stay (unlike the
// file-name key ReplaceUmlauts of texte.h).
void ReplaceUmlautsInPlace(QString& text);

} // namespace wellar
