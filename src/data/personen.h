// Persons, clubs, officials and start numbers: name formatting, anonymisation,
// handicap classes, official position codes and the placeholder records.
#pragma once

#include "meet.h"
#include "namenzusatz.h"

namespace wellar {

QString GetNameAddition(const Namensatz& person);
bool IsNameAnonymised(const Meet& meet, const Namensatz& person);
// "Anna Berg" or "Berg, Anna" with the name addition in front, or the anonymised
// text when the anonymise-output switch is on and the person asked for it.
QString FormatPersonName(const Meet& meet, const Namensatz& person, bool firstNameFirst);
bool HasDiverseSwimmers(const Meet& meet);
QString GetHandicapClassName(const Meet& meet, int klasse, bool use);
// Handicap classes 0 .. 75 of Schaden.Kla as stored (30 characters each); a missing
// record is first written as "???" padded to 30 characters.
inline constexpr int kAnzahlHandicapKlassen = 76;
QStringList LiesHandicapKlassen(const Meet& meet);
// Start number of an entry followed by two blanks (or "&nbsp;&nbsp;"), or "--- fehlt ---".
QString GetStartNumberText(const Meet& meet, int event, int entry, int leg, bool html);
// Code of an official position ("SCH", "ZN", "ZBV", ...); English codes on request.
QString GetJudgePositionCode(const Meet& meet, int position, bool english);

// Record 0 of Namen2.dat and of Trainer.dat as a new meet's files hold them.
Namen2Satz namen2Vorlage();
Trainersatz trainerVorlage();


// Record of the coach `name` (compared trimmed, as stored) in `datei`: found from
// record 1 on, or written into the first free record or at the end, in one step
// under the record lock, so a coach another workstation enters meanwhile keeps its
// record. An empty name is record 0, no coach. `stand`, when given, receives the
// file as it was under the lock, with the new coach in place.
int belegeTrainer(const RecordFile<Trainersatz>& datei, const QString& name, std::vector<Trainersatz>* stand = nullptr);

// Namen2.dat holds the parallel records 0 .. 4999, so Namen.DAT may hold 5000 records.
inline constexpr int kMaxPersonensaetze = 5000;
// True when Namen.DAT can take one more person. Otherwise shows "Keine weiteren
// Aktiven möglich !" and returns false. Every routine that appends a person asks first.
bool NeuePersonMoeglich(const Meet& meet);
bool NameRecordExists(const Meet& meet, const Namenarchivsatz& archiv, int club);
// `number`: archive record on entry, the new person's record on return. Refuses with
// the person-limit message and returns false (nothing written) when the meet is full.
bool AddNameFromArchive(Meet& meet, int& number, const QString& clubText);
void ConvertJudgesArchive(const Meet& meet);
void EnsureClubJudgeRecord(const Meet& meet, int club);

// A club as club lists show it: Bezeichnung directly followed by SGSchluessel, at
// most 24 characters.
QString clubListText(const Vereinssatz& club);
// A club record whose Archiv begins with eight points is deleted (free).
bool isDeletedClub(const Vereinssatz& club);

// Path of a club's swimmer archive in ARCHIV; empty when the club has none or the
// name would lead outside the archive folder.
QString clubArchivePath(const ProgramContext& ctx, const Vereinssatz& club);
QString clubArchivePath(const ProgramContext& ctx, const QString& archivName);
// Record 0 of a new swimmer archive.
Namenarchivsatz archivVorlage();

} // namespace wellar
