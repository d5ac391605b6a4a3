// Dovrak's small text, time and list helpers: fixed-width numbers, millisecond
// times and the time texts of the meet files, blank handling, quoting.
//
// The time texts cut the hundredths from the milliseconds (12:34,329 gives
// "12:34,32"); the rounding helpers of zeiten.h are not meant here.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTime>

#include <cstdint>

namespace wellar::dovrak {

// 7 with width 3 gives "007"; a longer number stays whole.
QString ZeroPad(qint64 zahl, int breite);
// Empty stays empty; with `blankNachZiffer` a final digit gets a blank behind it;
// then '0' in front up to the width: ("7",4,true) "007 ", ("12a",4,true) "012a".
QString PadEventNumber(const QString& text, int breite, bool blankNachZiffer);
// Cut to the width, then blanks in front.
QString AlignRight(const QString& text, int breite);
// Cut to the width, then blanks behind.
QString PadWithBlanks(const QString& text, int breite);
// Cut to the width, then NUL characters behind.
QString PadWithNul(const QString& text, int breite);

// "m:ss,hh" with the hundredths cut: 65430 "1:05,43", 600000 "10:00,00".
QString MsToTimeText(uint32_t ms);
// The meet files' 8-character time field: " 0:00,00" for 0.
QString TimeText8(uint32_t ms);
// Console texts "mm:ss.zzz": minutes at 1-2, seconds at 4-5, milliseconds at 7-9.
uint32_t TimeTextToMs(const QString& text);
// "hh:mm".
QString ClockText(const QTime& zeit);

// Blanks (code 32 only) off both ends.
QString StripBlanks(const QString& text);
// Every run of blanks becomes one blank.
QString CollapseBlanks(const QString& text);
// A double quote becomes backslash + double quote.
QString EscapeQuotes(const QString& text);
// ü ä ö ß of the DOS code pages become the Windows-1252 letters.
QByteArray DosUmlautsToAnsi(const QByteArray& bytes);

// Sorts list[von..bis] by character codes.
void SortNumberList(QStringList& liste, int von, int bis);

} // namespace wellar::dovrak
