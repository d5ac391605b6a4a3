// Coordination of the workstations of one meet folder through files in TEMP:
// the meet lock CLSPERRE, the client markers Client.NNN and the special-text locks.
//
// Every marker is created exclusively, so two workstations racing for the meet
// lock or for one client number never both win. A workstation first creates its
// own file and then looks for the others' files, backing off when it finds one.
#pragma once

#include "meet.h"

namespace wellar {

// Takes the meet lock; true when taken (or when no meet is open).
bool SperreAnwendung(Meet& meet);
// True when some workstation holds the meet lock (and says so).
bool PruefeSperre(const Meet& meet);
void GibSperreFrei(Meet& meet);
// Creates this workstation's client marker. False (marker removed again, message
// shown) when the meet lock turned up meanwhile.
bool MeldeClientAn(Meet& meet);
void MeldeClientAb(Meet& meet);
// True when another workstation edits the special texts (and says so).
bool CheckSpecialTextsFree(const Meet& meet);
void DeleteSectionEndFile(const QString& folder);

// Number of this workstation's client marker, 0 while none.
int clientNummer(const Meet& meet);

// Creates `path` only when it does not exist yet; true when this call created it.
bool createExclusively(const QString& path, const QByteArray& content = QByteArray());

} // namespace wellar
