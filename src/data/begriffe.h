// The German/English term table: a meet that prints in English passes every fixed
// German term of its printouts and exports through TranslateTerm. Names, titles and
// other typed data stay as they are (event titles have their own English form,
// wettkampftitel.h).
#pragma once

#include <QString>

namespace wellar {

class Meet;

// The English term of `text` when `englisch` is on; otherwise, or when the table
// does not hold the term (same length, characters and case), the text unchanged.
// Two rows are prefixes ("Zeitnehmer  Bahn ", "Wenderichter  Bahn "): the rest of
// the text (a lane number) follows the English prefix unchanged. The first
// matching row wins.
QString TranslateTerm(const QString& text, bool englisch);
// The same with the meet's switch " Ausdruck in englischer Sprache", read from
// VERANST.TIT on every call (no meet open: German).
QString TranslateTerm(const Meet& meet, const QString& text);

// Number of rows of the table.
int anzahlBegriffe();

} // namespace wellar
