// The frame every HTML page of the program shares: the page head with its style
// sheet of named cell styles (ids such as "L09T": alignment, point size, vertical
// alignment), the body tag, the optional banner, and the two standard tables about
// the meet. An export opens its ExportDatei, writes the head and one of the meet
// tables, then its own rows with these ids, and closes the page itself.
//
// Texts from the meet's data are trimmed and converted with the export's mode
// (WandleInHTML); fixed labels go through TranslateTerm.
#pragma once

#include <QByteArray>
#include <QString>

namespace wellar {

class ExportDatei;
class Meet;

// "RRGGBB" of a colour as the settings store it ("$00BBGGRR" or a basic colour
// name such as "clRed"); white for a text that names no colour.
QString HtmlFarbe(const QString& farbe);

// The page head, style sheet, body tag and (with `banner`) the banner. Arms the
// once-per-page tab warning of the special-text export.
void WriteHtmlHead(const Meet& meet, ExportDatei& datei, const QString& hintergrund, bool banner,
                   const QString& bannerFarbe);
// The short meet heading: name, place and dates.
void WriteHtmlMeetHeader(const Meet& meet, ExportDatei& datei);
// The full meet information table: organiser, host with address, venue, dates,
// timing and the program version.
void WriteHtmlMeetInfo(const Meet& meet, ExportDatei& datei);

// The meet's dates as the pages show them: first and last event's date, joined by
// "&nbsp;-&nbsp;" when they differ; ISO form when the settings ask for it.
QString HtmlVeranstaltungsdatum(const Meet& meet);

// The date of the program file as lists show it after the version ("???" when it
// cannot be read).
QString ProgrammDatum(const Meet& meet);

// Characters a link keeps as they are: digits, letters and ! ' ( ) * - . _ ~.
bool IsUrlSafeChar(unsigned char c);
// UTF-8 percent-encoding of a link target: "A B" -> "A%20B", "ä" -> "%C3%A4".
QString UrlEncode(const QString& text);
// An invisible plural letter ("e", in English meets "s") so singular and plural
// take the same width in a column.
QString AppendHiddenPluralLetter(const QString& text, bool englisch);
// A one-digit number ("5", " 5", "05") with an invisible leading zero.
QString HideLeadingZeroHtml(const QString& text);

} // namespace wellar
