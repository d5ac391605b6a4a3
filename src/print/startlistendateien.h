// Small file steps the start list files for timing systems share.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace wellar {

// Makes the folder (with its parents); false after an error message.
bool LegeZielordnerAn(const QString& ordner);
// Writes the bytes beside `pfad` and renames them over it; false after an error
// message (the old file then stays).
bool SchreibeDateiErsetzend(const QString& pfad, const QByteArray& inhalt);
// Lines in Windows-1252, each ended by CR LF.
QByteArray AnsiZeilen(const QStringList& zeilen);
// A folder as the closing notes show it: a blank on each side of every separator.
QString OrdnerAnzeige(const QString& ordner);
// A field in double quotes, a quote inside doubled.
QString InAnfuehrung(const QString& text);

} // namespace wellar
