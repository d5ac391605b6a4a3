// The entry list of an event (Meldlist.nnn: record 0 = 0, then the entry numbers
// from the slowest entry time to the fastest) and the entry clean-ups that the
// sort dialog offers before the sort.
#pragma once

#include "meet.h"
#include "sperrdateien.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <set>

namespace wellar {

// Named after the check boxes of the sort dialog.
struct MeldungslistenOptionen {
    bool Abmeldungen_G = false;
    bool Abmeldungen_E = false;
    bool Endzeiten = false;
    bool CheckStaffelteilnehmer = false;
    bool NaStZurueck = false;
    bool MeldungenOhneMeldeergebnisLoeschen = false;
    bool PlatzhalterMeldungenLoeschen = false;
    bool AbmeldungAusMeldeergebnis = false;
    bool Pflichtzeit = false;
};

// The club choice that some clean-ups ask for. The dialog shows the lines (club
// text, tab, club number) with the four memo lines, all clubs preselected, and
// returns the chosen club numbers; none when it is not closed with OK.
class VereinsWahl {
public:
    virtual ~VereinsWahl() = default;
    virtual std::set<int> waehleVereine(const QStringList& zeilen, const QStringList& memo) = 0;
};

// Random number 0..19 that orders the entries without an entry time among themselves.
using Zufallsquelle = std::function<int()>;
Zufallsquelle standardZufall();

// Work-file and lock name of the entry-list sort in the meet folder.
inline const QString kSortMeSperre = QStringLiteral("TEMP/") + sperrdateien::SortierungMeldeliste;

// Sort key of an entry time: no time sorts before every time, in random order.
QString meldezeitSchluessel(const QString& meldezeit, bool freiwasser, const Zufallsquelle& zufall);

// Sorts the entry lists of events von..bis with the per-entry clean-ups. Mode 'M'
// rewrites Meldlist., 'L' only cleans up. False (with the message) when another
// workstation sorts right now; nothing is changed then.
bool SortiereMeldungsliste(Meet& meet, int von, int bis, char modus, const MeldungslistenOptionen& opt,
                           VereinsWahl* wahl, const Zufallsquelle& zufall = standardZufall());

// The other clean-ups; each returns its count and shows its count message.
int MeldungenOhneMeldeergebnisEintragLoeschen(Meet& meet, int von, int bis);
int LoeschePlatzhalterMeldungen(Meet& meet, int von, int bis, VereinsWahl& wahl);
int MeldeergebnisOhneAbmeldungen(Meet& meet, int von, int bis);
void LoeschePflichtzeitenNachweise(Meet& meet, int von, int bis);
// False when an entry another station changed meanwhile kept its state (the user was
// told); the count messages count only what was changed.
bool SetzeEndzeitenWieMeldezeiten(Meet& meet, int von, int bis);

// True when the name is made of something other than dots.
bool HatEchtenNamen(const Namensatz& n);

// What the OK of the sort dialog runs for modes 'L', 'M' and 'E', in its order.
void FuehreMeldungslistenAktionAus(Meet& meet, int von, int bis, char modus, const MeldungslistenOptionen& opt,
                                   VereinsWahl* wahl, const Zufallsquelle& zufall = standardZufall());

} // namespace wellar
