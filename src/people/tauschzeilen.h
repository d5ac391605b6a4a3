// The lines of the heat view and the clipboard of "Meldungen verschieben", and the
// sort of a heat by entry time. Lines are tab-separated; the last field is the entry
// key (tauschkopien.h).
#pragma once

#include <QString>
#include <QStringList>

namespace wellar {

// Entry time on the clipboard for an entry without one; sorts after every real time.
inline const QString kKlemmbrettOhneZeit = QStringLiteral("99:59,99");

// Age code of a swimmer of year `jahrgang` in the year of `wkDatum` ("dd.mm.yyyy"):
// "F", "E" ... "A", "Jun", the five-year band "20" ... "85", "90"; empty outside.
QString altersCode(const QString& jahrgang, const QString& wkDatum);
// `Jahrgang` + "/" + age code, or the year alone without a code.
QString jahrgangMitAltersCode(const QString& jahrgang, const QString& wkDatum);

// TAB, label, ":", TAB, family name, TAB, first name, TAB, year, TAB, club, TAB, time, TAB, key.
QString belegteZeile(const QString& bahn, const QString& familienname, const QString& vorname,
                     const QString& jahrgang, const QString& verein, const QString& zeit, const QString& schluessel);
// TAB, label, ":", TAB, five more TABs, key.
QString leereZeile(const QString& bahn, const QString& schluessel);
// The character after the first ":" and tab is another tab.
bool istLeererPlatz(const QString& zeile);
// A heat line with no four tabs in a row (a relay team without first name and year
// still counts as occupied).
bool istBelegt(const QString& zeile);
// The lane label of a heat line (without ":").
QString bahnVonZeile(const QString& zeile);

// Clipboard line of an occupied heat line (entry time " 0:00,00" becomes "99:59,99").
QString klemmbrettZeile(const QString& laufZeile);
// Heat line for lane `bahn` from a clipboard line ("99:59,99" back to " 0:00,00").
QString laufZeileAusKlemmbrett(const QString& bahn, const QString& klemmbrettZeile);

// Line position (1-based) of rank k in a heat of n lines: the fastest in the middle,
// then alternately right and left of it (n = 8: 4, 5, 3, 6, 2, 7, 1, 8).
int platzNachRang(int n, int k);
// Sorts the heat lines by entry time: timed entries fastest in the middle, then the
// entries without time, empty places on the outer lines; labels stay in place.
QStringList sortiereLauf(const QStringList& zeilen);

// Clipboard sorts: by entry time (ascending or not), by year text.
QStringList sortiereNachMeldezeit(const QStringList& zeilen, bool aufsteigend);
QStringList sortiereNachJahrgang(const QStringList& zeilen, bool aufsteigend);

} // namespace wellar
