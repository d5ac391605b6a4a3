// The judges list ("Kampfrichter-Liste"): every official of Kari.dat entered for a
// section of a range, by club and name, printed or written as a text file for
// mail merge, a semicolon file or a workbook.
#pragma once

#include "meet.h"

#include <QString>

#include <vector>

namespace wellar {

class Druckauftraege;

struct KampfrichterOptionen {
    int vonAbschnitt = 1;
    int bisAbschnitt = 1;
    bool CheckSGSchluessel = false;
    QString EditOhneVerein;          // club text of judges without a club
    char zeichensatz = 'A';          // 'A', '4', '8'
    QString Datum;                   // page date "dd.mm.yyyy" (or ISO with the setting)
    int AbSeite = 1;
};

struct KampfrichterZeile {
    int satz = 0;                    // record of Kari.dat
    Kampfrichtersatz kari;
    Vereinssatz verein;              // record Verein (0 for judges without a club)
    QString vereinText;              // as every output shows it, without SG key
    bool langname = false;           // the club's long name is used (SG key may follow)
};

// The judges of the range (Gruppe > 0, a section flag set), by short club name
// (+ " (SG)") and name, ignoring case. Throws MeetIoError for a club outside
// Vereine.Dat.
std::vector<KampfrichterZeile> FuelleKariSortierListe(const Meet& meet, const KampfrichterOptionen& o);

// The text file: the number of fields per judge, the head block, then one
// backslash-framed field per line. False with a German reason.
bool ExportiereKampfrichterTXT(const Meet& meet, const KampfrichterOptionen& o, const QString& datei,
                               QString* fehler = nullptr);
// The semicolon file, or (`xlsx`) the workbook of the same cells. False with a reason.
bool ExportiereKampfrichterCSV(const Meet& meet, const KampfrichterOptionen& o, const QString& datei, bool xlsx,
                               QString* fehler = nullptr);
// One copy of the printout.
void DruckeKampfrichterliste(Druckauftraege& auftraege, const KampfrichterOptionen& o, int kopie, int kopien);

} // namespace wellar
