// The points methods of a scoring category as the editors show them: the list of
// methods with their stored letters, the one-line texts of a category's settings
// in the overview's grids and how such a text is read back into the fields, the
// presets of the youth multi-event disciplines and the official 1000-point time of
// an event.
#pragma once

#include "events/wertungseinstellungen.h"
#include "meet.h"

#include <QString>
#include <QStringList>

namespace wellar {

// The 26 method texts of the choice list (punkteMethoden of the category editor),
// in list order, and the letter stored for each position.
const QStringList& punktewertungsTexte();
char punktewertungsCode(int position);
// Position of a list text (case ignored), -1 when it is none of them.
int punktewertungsPosition(const QString& text);
// Position classes of the list.
inline bool istAltersMethode(int pos) { return pos >= 3 && pos <= 7; }
inline bool istTausenderMethode(int pos) { return pos == 1 || pos == 2; }
inline bool istHandicapMethode(int pos) { return (pos >= 13 && pos <= 17) || (pos >= 21 && pos <= 25); }
inline bool istLineareMethode(int pos) { return pos == 19 || pos == 20; }
constexpr int kPosKeine = 0, kPosDSV = 1, kPosWA = 2, kPosLinear = 19, kPosJugendmehrkampf = 20;

// An individual event for both sexes: two 1000-point times.
bool istMixedEinzel(const WkTitelSatz& wk);

// Text of a category where an event has none under the column.
inline const QString kKeineZelle = QStringLiteral(" --------- ");

// The four cell texts of a category.
QString methodenZelltext(const WkTitelSatz& wk, const WkWertung& w);
QString faktorZelltext(double faktor);
QString wertungsGrenzeZelltext(int n);
QString vereinsGrenzeZelltext(int n);

// The handicap number of a handicap or other table's text (" Handicap, Tabelle 1
// (12)"), 1 when it names none.
int handicapNrAusZelltext(const QString& text);
// The maximum of an age-related text; 1250 when it names no number.
int altersMaximumAusZelltext(const QString& text);
// The list text of a method cell text (age texts become " altersbezogen, ...",
// the handicap number goes); the cell text itself for the other forms.
QString listentextAusZelltext(const QString& text);

// Reads the four texts back into the category's fields, in the order method,
// factor, ranking cap, club cap. A factor text that is no number keeps the factor.
void liesMethodenZelltext(const QString& text, const WkTitelSatz& wk, WkWertung& w);
void liesFaktorZelltext(const QString& text, WkWertung& w);
int liesGrenzeZelltext(const QString& text);

// Slope or intercept as typed: an optional leading '-', digits, ',' and two
// decimals, at most 8 characters. On success `text` is padded to 8 characters.
bool pruefeDezimalfeld(QString& text);

// The text key under which the 1000-point tables know an event title
// ("100 m F Vorlauf" -> " 100 m Freistil").
QString offiziellerTitel(const QString& name);
// The official 1000-point time(s) of the event from table 'D' (DSV/LEN) or 'F'
// (WorldAquatics, 50 m table for a pool of 50 m or more, else 25 m). A title the
// tables do not know gives "99:59,99" (for 'X' in both). Another sex letter leaves
// both outputs as they are. A missing table throws MeetIoError.
void SucheOffizielle1000PktZeit(const Meet& meet, char methode, const WkTitelSatz& wk, QString& Rueckgabe1,
                                QString& Rueckgabe2);

// Label of a scoring category in the overviews: the years of a series template
// ("2008-2010", "2010 u.ä.", "2008 u.j.", "alle Jahrgänge"), else its group title.
QString kategorieLabel(const Wertungskonservensatz& k);
// Case-insensitive order of labels and list lines, the same on every workstation.
bool textVor(const QString& a, const QString& b);

} // namespace wellar
