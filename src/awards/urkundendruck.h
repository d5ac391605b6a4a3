// Printing certificates by mail merge: every marked record of the merge data gives
// one certificate (or `kopien`), each line of the template whose condition holds is
// merged and printed at its place in millimetres, shifted by the printer's
// calibration, over an optional background stretched to the A4 sheet.
#pragma once

#include "urkundenkalibrierung.h"
#include "mischdaten.h"
#include "urkundenformate.h"

#include <QImage>
#include <QStringList>

#include <vector>

namespace wellar {

class Druckauftraege;
class Druckflaeche;
struct Druckschrift;

// A millimetre value as device coordinate: mm / 25.4 x dpi, halves to even.
int mmZuGeraet(double mm, double dpi);
// The print font of a font size in points at `dpi` (the cell height that gives
// that character size).
Druckschrift punktSchrift(const QString& name, int punkte, double dpi);

// The sample template of "Muster".
TUrkundenIniSatz musterVorlage();
// "Konfiguration sortieren": by vertical, then horizontal position; empty lines last
// with position 0.
void sortiereZeilen(TUrkundenIniSatz& vorlage);

// The first unknown merge field of the lines and conditions (empty: all known).
QString unbekanntesMischfeld(const TUrkundenIniSatz& vorlage, const Mischdaten& daten);
// Asks "Es sollen unbekannte Datenfelder verwendet werden." with the name; true
// when printing goes on.
bool frageUnbekanntesFeld(const QString& name);

// Draws one certificate of record `satz` on the open page of `f`.
void druckeUrkunde(Druckflaeche& f, const Mischdaten& daten, int satz, const TUrkundenIniSatz& vorlage, const QImage& hintergrund,
                   const Druckversatz& k);

struct UrkundenDruck {
    Mischdaten* daten = nullptr;
    std::vector<bool> markiert;        // one mark per record
    TUrkundenIniSatz vorlage{};
    QImage hintergrund;                // null: none
    Druckversatz kalibrierung;
    int kopien = 1;
    bool personalisiert = false;
    bool einzelnerVerein = false;      // " alle Datensätze eines einzelnen Vereins"
    bool alleVereine = false;          // " alle Vereine automatisch"
};

// The club file name of a record ("Vereinsdateiname", empty when missing).
QString BestimmeVereinsname(const Mischdaten& d, int satz);
// The entries of the club choice: one blank, then " " + every "Verein" value,
// sorted, without duplicates.
QStringList vereinsauswahl(const Mischdaten& d);
// Marks exactly the records whose blank + "Verein" equals `eintrag`.
std::vector<bool> markiereVerein(const Mischdaten& d, const QString& eintrag);

// The print of the marked records (with "alle Vereine automatisch" one pass per
// club entry). A document of collected print jobs that is open is ended first, so
// the certificates never land in it. Returns the certificates printed.
int druckeUrkunden(Druckauftraege& a, UrkundenDruck& u);

// The widest value of every field (measured by `breite`), each followed by ';'.
QStringList breitesteWerte(const Mischdaten& d, const std::function<int(const QString&)>& breite);

} // namespace wellar
