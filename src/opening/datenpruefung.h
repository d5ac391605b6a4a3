// The data check of a meet at opening: repairs of known inconsistencies in the meet
// files and the checks that report what only the user can mend.
//
// Repairs write only under the meet lock (CLSPERRE). When another workstation uses
// the meet, the lock cannot be taken: the repairs are left for the next opening and
// only the reporting checks run, so nothing is written beside another workstation.
#pragma once

#include "meet.h"

#include <QString>

#include <functional>
#include <optional>

namespace wellar {

// Checks of other parts of the program that the data check calls in its order.
// A check that is not set is left out.
struct DatenpruefungHooks {
    // Split distances of the events (writes only in open-water meets).
    std::function<void(Meet&)> testeZwischenzeitenDatei;
    // Linked compulsory-time, points and record files; re-points stale links only
    // with the second argument (the meet lock is held).
    std::function<void(Meet&, bool umleiten)> checkLinkedTableFiles;
    std::function<void(Meet&)> pruefeStartanzahl;
    std::function<void(Meet&)> updateSpecialScoringIndicator;
    std::function<void(Meet&)> pruefeVereinsUndSchwimmerIDs;
    std::function<void(Meet&)> checkPointsFactors;
    // Empties the meet's TEMP folder after the user's consent; `anzeigen` gives a
    // note when there is nothing to delete.
    std::function<void(Meet&, bool anzeigen)> deleteTempFiles;
    std::function<void(Meet&)> checkRelayTeamNames;
    std::function<void(Meet&)> checkDuplicateRelaySwimmers;
    std::function<void(Meet&)> fillMissingMedalProfiles;
    std::function<void(Meet&)> checkRelayEntryKinds;
    // Start numbers whose entry no longer exists (open-water meets).
    std::function<void(Meet&)> pruneStartNumberFile;
    // The command "Wettkampf einrichten"; false when it could not be opened (for
    // example because another workstation is registered).
    std::function<bool(Meet&)> wettkampfEinrichten;
};

// ---- the data check as a whole ----

// The data check of an opening (after a choice, not after a cancelled one). Takes
// the meet lock for the repairs and releases it on every way out. Returns whether
// the repairs ran. `schadenGemeldet`: the damage check named damage just before; a
// check of the hooks that ends with a file error then ends only itself, not the
// opening (its damage was named, and the meet must open for the correction).
bool Datenpruefung(Meet& meet, const DatenpruefungHooks& hooks, bool schadenGemeldet = false);

// The checks after the opening's dialogs are gone: the start numbers (under the
// meet lock) and the year-group scoring of relay events.
void PruefungenNachDemOeffnen(Meet& meet, const DatenpruefungHooks& hooks);

// The note shown when the repairs are left out because the meet is in use.
QString reparaturenUebersprungenText();

// ---- single steps, in the order of the data check ----

// Record 0 of Vereine.Dat gets twenty blanks as its name.
void LeereVereinsvorlagenName(Meet& meet, const Schreibrecht& recht);
// Replaces default footer lines of Werbe.Dat that older versions wrote: a web-address
// line becomes empty, the line naming Windows versions names Linux.
void ErneuereWerbezeile(Meet& meet, const Schreibrecht& recht);
// ME-Start.Dat with 201 records when missing or empty.
void LegeStartzeitenDateiAn(Meet& meet);
// Z-Zeiten.dat with at least 201 records (split distances -1 in the new ones).
void ErgaenzeZwischenzeitenDatei(Meet& meet);
// Sieger.tit with the record "- ohne Siegertitel -" when missing or empty.
void LegeSiegertitelDateiAn(Meet& meet);
// Club names and long names trimmed; empty ones filled with blanks.
void TrimmeVereinsnamen(Meet& meet, const Schreibrecht& recht);
// Missing per-event files created; record 0 of every Meldung. reset.
void PruefeWettkampfdateien(Meet& meet, const Schreibrecht& recht);
// Event dates: separators and the blank before a one-digit day or month repaired
// (with `recht`); a date that is still no valid date is reported, never guessed.
void PruefeWettkampfDaten(Meet& meet, const std::optional<Schreibrecht>& recht);

void RepairClubLinks(Meet& meet, const Schreibrecht& recht);
// Number of the club named `name` (trimmed, 30 characters), created in the first
// deleted club record or at the end when there is none.
int FindOrCreateClub(Meet& meet, const QString& name);

// ---- checks and repairs at opening ----

void CheckSectionTimes(Meet& meet);
// Reports missing place and contact data; with `schreiben` also repairs scoring
// categories not in use and rewrites the club template record 0.
void CheckMeetContactData(Meet& meet, const std::optional<Schreibrecht>& recht);
void CheckEventNumberCollisions(Meet& meet);
// Repeats the event set-up until no relay event uses a year-group template. Ends
// after the message when the set-up cannot be opened.
void CheckRelayYearScoring(Meet& meet, const std::function<bool(Meet&)>& wettkampfEinrichten);
void CheckEnmLimitsAgainstFiles(Meet& meet, const Schreibrecht& recht);
void DeleteEmptySpecialTexts(Meet& meet);
void ClearOrphanRelayMembers(Meet& meet, const Schreibrecht& recht);
void SetPointsBaseDefaults(Meet& meet, const Schreibrecht& recht);
void RenumberJudgesArchive(Meet& meet);
void DeleteTmpWorkFiles(Meet& meet);
// Normal form of the minimum and maximum times; reports times without ':'. Writes
// only with `schreiben`.
void NormalizeEventTimeLimits(Meet& meet, const std::optional<Schreibrecht>& recht);
// Deletes per-event files beyond the last event after a "Ja" to the question that names
// them; files of such an event that hold entries
// are moved into the meet's folder "Verwaiste Wettkampfdateien" after a "Ja": copied
// there first, then taken out of the meet in one operation over several files (with the
// meet lock's right), so a kill never leaves some of them moved and the rest behind.
void DeleteOrphanEventFiles(Meet& meet, const Schreibrecht& recht);
// Swim-off files with fewer than two records and per-event files beyond the last event
// that hold no entries: named, and deleted after a "Ja".
void DeleteEmptySwimOffFiles(Meet& meet);
// Namen2.dat and Trainer.dat made and filled as every meet has them; where that would
// cover a loss (records missing at the end, a coaches' file that swimmers name) only
// after a "Ja" to the question that names it.
void BereiteNamenzusatzdateienVor(Meet& meet);

// A time limit in its normal form ("5:12,34" -> " 5:12,34"); `ok` false when it
// holds no ':' (then it comes back unchanged).
QString normalisiereZeitgrenze(const QString& zeit, bool* ok = nullptr);

} // namespace wellar
