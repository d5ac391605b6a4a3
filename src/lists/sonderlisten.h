// Helpers shared by the small lists of the dialog "Ausdruck" (ENM lists, record
// list, rejected entries, withdrawals): stroke codes, amounts, file names, CSV
// values, the coloured heading bands and the page date.
#pragma once

#include "meet.h"

#include <QColor>
#include <QString>

namespace wellar {

class Druckkit;

// Distance and stroke letter of an event title: "100 m Freistil" -> "100 F". The
// distance is the title up to the first " m " ("0" when there is none); the letter
// F (Freistil, Kraul), B, R, S, L or X.
QString GetStrokeCode(const QString& titel);

// An amount in euro with two decimals and thousands points: 1234.5 -> "1.234,50".
QString FormatEnmAmount(double betrag);

// A file name built from club names or numbers: every character that is not '-',
// a digit, A..Z, a..z, '_' or a German umlaut becomes '_' (with `punkt` the '.' of
// the extension stays), so the name cannot leave its folder.
QString sichererDateiname(const QString& name, bool punkt);

// A value of a semicolon file, quoted when it holds ';', '"' or a line break.
QString listenCsvWert(const QString& wert);

// The export folder of the session (the folder last chosen in a save dialog), or
// the meet's Export folder; with a trailing '/'.
QString aktuellerExportOrdner(const Meet& meet);

// The page-frame date from the dialog's date field ("yyyy-mm-dd" under the ISO
// setting turned into "dd.mm.yyyy").
QString seitenDatum(const Meet& meet, const QString& datum);

// The coloured band of a list heading: a box x1..x2, y..y+195 with rounded top and
// square bottom corners; then a black pen 3 units wide and no fill.
void zeichneListenband(Druckkit& kit, int x1, int x2, int y, const QColor& farbe);
// Text colour of the printout's surface (the kit's own colours are named ones).
void setzeTextfarbe(Druckkit& kit, const QColor& farbe);
// A text right-aligned at x (alignment back to left afterwards).
void rechtsText(Druckkit& kit, int x, int y, const QString& text);

// The club of an item of the club list: the first record whose trimmed short name
// followed by its SG key equals the item; 0 when there is none.
int vereinZurAuswahl(const std::vector<Vereinssatz>& vereine, const QString& eintrag);
// The item of the club list for a club: trimmed short name + SG key as stored.
QString vereinsEintrag(const Vereinssatz& v);
// The clubs chosen for documents or files of their own (record numbers), looked up
// before the first one: a club beyond Vereine.Dat is the file's error, never a club
// left out.
std::vector<Vereinssatz> gewaehlteVereine(const Meet& meet, const std::vector<int>& nummern);

} // namespace wellar
