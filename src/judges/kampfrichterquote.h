// How many officials each club owes for a range of sections: free panel lines,
// lines already held per club, entries per club, the thresholds table with the
// per-club bounds, placing club placeholders into the free lines and storing the
// numbers in Kari_Anzahl.dat for the entry-count printout.
#pragma once

#include "meet.h"

#include <QString>

#include <map>
#include <vector>

namespace wellar {

inline constexpr int kMaxQuotenAbschnitte = 99;
inline constexpr int kMaxQuotenVereine = 1000;

struct QuotenDaten {
    int abschnitte = 0;                   // S
    std::vector<int> frei;                // [s], s = 1 .. S
    std::vector<std::map<int, int>> gehalten;  // [s]: club -> lines held
};

// Creates missing section files and counts free and held lines of lines 1 .. N.
// Sections above 99 or clubs above 1000 are refused with a German reason (the
// stored layout holds no more).
bool DatenErheben(const Meet& meet, int N, QuotenDaten& d, QString* fehler);
// Entries per club of the events whose section lies in von .. bis.
std::map<int, int> MeldungenProVerein(const Meet& meet, int von, int bis);

struct QuotenRegel {
    std::vector<int> schwellen;  // thresholds in force (row 1 and the ticked rows)
    bool anrechnen = true;       // lines already held count
};
// Judges owed by a club: thresholds reached, bounded by min and max, at least
// the held lines with `anrechnen`. `zuSetzen` receives the placeholders to enter.
int Schuld(const QuotenRegel& r, int eintraege, int minimum, int maximum, int gehalten, int& zuSetzen);

// Spacing of k placeholders over F free lines: (F - 1) / k, a half to the even number.
int Schrittweite(int frei, int k);
// Which of the free lines (their line numbers, ascending) get the k placeholders.
std::vector<int> VerteilePlatzhalter(const std::vector<int>& freieZeilen, int k);

// Enters the placeholders (clubs owing more first, then by club number) into the
// sections von .. bis. Returns, per club and section that got fewer than it owes
// (no free line left, or taken by another station meanwhile), a line naming both.
QStringList PlatzhalterEintragen(const Meet& meet, int N, int von, int bis, const std::map<int, int>& zuSetzen);
// Warns with those lines; nothing when there are none.
void meldePlatzhalterOhneZeile(const QStringList& ohneZeile);
// Writes zuSetzen + held lines into Kari_Anzahl.dat (1001 records of 99 bytes),
// only the bytes of the sections von .. bis.
void AnzahlMerken(const Meet& meet, int von, int bis, const std::map<int, int>& anzahl);

} // namespace wellar
