// The run of the points standing dialog apart from its controls: group letters,
// headings, proposed file names and the four file outputs around the standing
// routines (text, HTML page, certificate data for word processors and layout
// programs), each written beside its target and put in place when complete.
#pragma once

#include "points/punktestandausgabe.h"

#include <QString>

namespace wellar {

class Druckauftraege;

// Item k of the gender group combo: 'A' + k, lower case when sorted by groups.
char gruppenBuchstabe(int index, bool nachGruppen);

// The heading of the printout and the document: a typed heading for chosen events
// and rankings; for "WK 1 bis WK" the translated "Ergebnis nach Wettkampf" and the
// last event's alphanumeric number.
QString punktestandTitel(const Meet& meet, int bereich, const QString& ueberschrift, const QString& letztesAlpha);

// The proposed file name ('/' and '\' of a heading become '-', so a heading never
// names a folder).
QString punktestandVorschlag(bool urkunden, bool html, int bereich, const QString& ueberschrift,
                             const QString& letztesAlpha);

// The note after an HTML file: kB = round(bytes / 1024) + 1; a warning from 250000
// bytes on. `warnung` tells which kind of message it is.
QString punktestandGroesse(qint64 bytes, bool* warnung = nullptr);

// The outputs; false with a German reason in `fehler` (the old file stays).
bool schreibePunktestandText(const Meet& meet, const QString& pfad, char zeichensatz, const PunktestandAusgabe& a,
                             QString* fehler);
bool schreibePunktestandHtml(const Meet& meet, const QString& pfad, const PunktestandAusgabe& a,
                             const QString& hintergrund, bool banner, const QString& bannerFarbe, qint64* bytes,
                             QString* fehler);
bool schreibePunktestandUrkunden(const Meet& meet, const QString& pfad, char zeichensatz, const PunktestandAusgabe& a,
                                 bool medaillen, bool textqualifier, bool corelDraw, QString* fehler);

// Print mode: copies 1..kopien; the first page is `startSeite`, further copies
// number on. False when a job did not start or was cancelled.
bool druckePunktestand(Druckauftraege& auftraege, Meet& meet, const PunktestandAusgabe& a, const QString& titel,
                       int startSeite, int kopien);

} // namespace wellar
