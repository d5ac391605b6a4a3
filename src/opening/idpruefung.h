// The check of club codes and swimmer IDs of "Kontrolle" (ID-Kontrolle): the
// automatic check with its repairs, the duplicate ID check, and the complaint list
// on paper or as the HTML file ID_Error.htm.
#pragma once

#include <QString>

#include <optional>

namespace wellar {

class Druckauftraege;
class Meet;
struct Pruefzustand;

// A text that reads as a whole number: blanks in front, a sign, digits, nothing after.
std::optional<qint64> ganzeZahl(const QString& text);

// The automatic check: year coverage, duplicates, club codes (repairing what needs no
// answer), then the swimmer IDs; the first finding is asked about.
void PruefeVereinsUndSchwimmerIDs(Meet& meet, Pruefzustand& z);
// One ID held by two swimmers. True when the user chose the printed list.
bool PruefeDoppelteSchwimmerIDs(Meet& meet, Pruefzustand& z);
// The complaint list; `perClub` prints the club section and then one job per club.
// Short numeric IDs are filled up with zeros in the swimmer file while it prints.
void PrintIdCheckComplaints(Meet& meet, Pruefzustand& z, bool perClub);
// The same complaints as ID_Error.htm in the export folder.
void WriteIdCheckComplaintsHtml(Meet& meet, Pruefzustand& z);

// Begins a job of the list and prints its title; `y` is the first row's position.
// False after "Druckauftrag wurde abgebrochen !".
bool StartIdComplaintsPrint(Druckauftraege& a, const QString& jobtitel, const QString& titel, int& y);

} // namespace wellar
