// Coordination of the workstations of one meet folder through files in TEMP:
// the meet lock CLSPERRE, the client markers Client.NNN and the special-text locks.
//
// Every marker is created exclusively, so two workstations racing for the meet
// lock or for one client number never both win. A workstation first creates its
// own file and then looks for the others' files, backing off when it finds one.
#pragma once

#include "meet.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace wellar {

enum class Vorgangsausweg;
struct Vorgangsabschluss;

// Takes the meet lock; true when taken (or when no meet is open).
bool SperreAnwendung(Meet& meet);
// True when some workstation holds the meet lock (and says so).
bool PruefeSperre(const Meet& meet);
void GibSperreFrei(Meet& meet);
// Creates this workstation's client marker. False (marker removed again, message
// shown) when the meet lock turned up meanwhile.
bool MeldeClientAn(Meet& meet);
// Deletes it; throws MeetIoError naming the marker when it cannot be removed.
void MeldeClientAb(Meet& meet);
// True when another workstation edits the special texts (and says so): the lock
// file SDSPERRE in TEMP names a client number other than this station's whose
// marker Client.NNN still exists.
bool CheckSpecialTextsFree(const Meet& meet);
// The same test without a message, for a given own client number.
bool sondertextSperreFremd(const Meet& meet, int eigenerClient);
void DeleteSectionEndFile(const QString& folder);

// True while this program holds the meet lock of `meet` (taken through
// SperreAnwendung, not yet given free).
bool haeltMeetsperre(const Meet& meet);
// Runs `schreiben` under the meet lock: the one this program holds, or one taken
// for the write alone, where this workstation's own client marker does not count
// against it. False, without a message and without running it, while another
// workstation works on the meet.
bool unterMeetsperre(Meet& meet, const std::function<void()>& schreiben);
// The same, `schreiben` getting the right to write whole records and files that the
// lock gives while it is held.
bool unterMeetsperre(Meet& meet, const std::function<void(const Schreibrecht& recht)>& schreiben);
// The right to write whole records and files while this program holds the meet lock
// of `meet` (taken through SperreAnwendung or a Meetsperre); none without it.
std::optional<Schreibrecht> schreibrechtDerMeetsperre(const Meet& meet);

// "Temp. Dateien löschen" removes the locks a stopped station left: the operation over
// several files (mehrdateienvorgang.h) it left half done is completed or taken back
// first, under the lock it left, and named, so that no station registers in a folder
// of mixed old and new files. One still running is its station's. A step that fails
// is the standard file error (and nothing may be removed then).
void vollendeVorgangVorDemLeeren(const Meet& meet);

// After the user chose a way a Vorgangsschaden offered: takes the meet lock without
// completing the operation over several files first, and completes it or takes it back
// (beantworteVorgangsschaden, mehrdateienvorgang.h), what was done in `ergebnis`. False,
// with the lock routines' message, while another workstation works on the meet.
bool beantworteVorgangsschaden(Meet& meet, Vorgangsausweg weg, Vorgangsabschluss& ergebnis);

// Number of this workstation's client marker, 0 while none.
int clientNummer(const Meet& meet);

// The meet lock for the lifetime of the object. `nimm()` takes it as a critical
// command does (refused, with the lock routines' messages, while another
// workstation holds it or works on the meet); `still` takes it without any message.
// The destructor releases a held lock on every way out and reports a failed release.
class Meetsperre {
public:
    explicit Meetsperre(Meet& meet) : meet_(meet) {}
    ~Meetsperre();
    Meetsperre(const Meetsperre&) = delete;
    Meetsperre& operator=(const Meetsperre&) = delete;

    bool nimm(bool still = false);
    bool gehalten() const { return gehalten_; }
    // The right to write whole records and files that the held lock gives; without the
    // lock held a program error (std::logic_error).
    Schreibrecht recht() const;

private:
    Meet& meet_;
    bool gehalten_ = false;
};

// Creates `path` only when it does not exist yet; true when this call created it.
bool createExclusively(const QString& path, const QByteArray& content = QByteArray());

} // namespace wellar
