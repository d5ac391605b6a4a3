// The legs of relay entries: the records of the event's Staffel.NNN that an entry
// (regular or swim-off: both keep their legs in Staffel.NNN) names from its
// StaffelAbNr on, one per member; the number of members is the event's
// Staffelteilnehmer (WkTitelSatz).
//
// This is the only place that turns an entry into leg record numbers:
// - StaffelAbNr 0 means the entry has no legs yet (imports and the heat overview
//   enter relays without members). It has none: never record 0 (the template) and
//   never the records after it (another team's legs).
// - A leg beyond the end of Staffel.NNN is the standard file error (MeetIoError)
//   naming the file, never a blank leg.
// - Writes go to the file in one positioned write (an append for new legs) under
//   the file's record lock; each leg's SatzNr is set to the record it lands on.
//
// Which form to use:
// - one entry now and then: liesStaffelbeine / liesStaffelbein (one file access);
// - many entries of an event (lists, exports, checks): a Staffelbeine object, which
//   reads the event's Staffel.NNN once;
// - new legs for an entry that has none: legeStaffelbeineAn; gibStaffelbeineFrei to
//   clear the legs of a deleted entry;
// - changing legs that exist (takeovers, imports, dialogs, a rollback): over the legs
//   as read, schreibeStaffelbeineUeberGelesenes, or, with the entry they belong to,
//   schreibeStaffelmeldungUeberGelesenes: other stations change legs too;
// - legs written as given (schreibeStaffelbeine / schreibeStaffelbein) only with a
//   right to write the file as given: a station's own work copy, or a test's fixture.
#pragma once

#include "meet.h"
#include "satzrueckschrieb.h"

#include <functional>
#include <optional>
#include <vector>

namespace wellar {

// The event's leg file Staffel.NNN (whatever the meet's current binding is).
RecordFile<Staffelsatz> staffeldatei(const Meet& meet, int event);

// Empty legs as a new relay entry gets them: template records without SatzNr whose
// person is `name` (0: none; the club's relay placeholder for a new entry) and
// whose first time is the stored zero time (the hours form in open-water meets).
std::vector<Staffelsatz> leereStaffelbeine(int teilnehmer, int name, bool freiwasser);

// ------------------------------------------------------------------ reading

// The legs of `m` in order (leg 1 first), read in one access: none for StaffelAbNr 0
// or `teilnehmer` 0; a leg beyond the file throws MeetIoError naming it.
std::vector<Staffelsatz> liesStaffelbeine(const RecordFile<Staffelsatz>& datei, const Meldesatz& m, int teilnehmer);

// Leg k (1 .. teilnehmer) of `m`; none for StaffelAbNr 0 or k outside 1 .. teilnehmer;
// a leg beyond the file throws MeetIoError naming it.
std::optional<Staffelsatz> liesStaffelbein(const RecordFile<Staffelsatz>& datei, const Meldesatz& m, int teilnehmer,
                                           int k);

// The leg records of one event read once, for the legs of many of its entries.
// A missing Staffel.NNN holds no records (a leg asked for then throws); the file of
// an event without relay members is not read at all.
class Staffelbeine {
public:
    // No legs: every entry has none.
    Staffelbeine() = default;
    // Staffel.NNN of `event`; the number of members from its record in WkTitel.Dat.
    Staffelbeine(const Meet& meet, int event);
    // The same with the number of members the caller holds (its WkTitelSatz).
    Staffelbeine(const Meet& meet, int event, int teilnehmer);
    // Any leg file, the bound one for example (meet.staffelDatei()).
    Staffelbeine(const RecordFile<Staffelsatz>& datei, int teilnehmer);
    // Records the caller read whole from the file `pfad` (for the error message).
    Staffelbeine(std::vector<Staffelsatz> saetze, const QString& pfad, int teilnehmer);

    int teilnehmer() const { return teilnehmer_; }
    const QString& pfad() const { return pfad_; }
    // Every record of the file, template 0 included (for checks over all legs).
    const std::vector<Staffelsatz>& saetze() const { return saetze_; }

    // The legs of `m` in order: none for StaffelAbNr 0 (or an event without
    // members); a leg beyond the file throws MeetIoError naming it.
    std::vector<Staffelsatz> von(const Meldesatz& m) const;
    // Leg k (1 .. teilnehmer) of `m`, or null: StaffelAbNr 0 or k outside 1 .. teilnehmer.
    // A leg beyond the file throws MeetIoError naming it.
    const Staffelsatz* bein(const Meldesatz& m, int k) const;

    // For the checks at opening, which must not stop at a damaged entry: the legs of
    // `m` that lie within the file (those beyond it left out), in order.
    std::vector<Staffelsatz> vorhandeneVon(const Meldesatz& m) const;

    // For clean-ups and damage checks, which must not stop at a damaged entry: marks
    // in `benutzt` (one flag per record of the file, grown to the file's size) the
    // records that are legs of `m`; legs beyond the file are left out.
    void markiere(const Meldesatz& m, std::vector<char>& benutzt) const;

private:
    std::vector<Staffelsatz> saetze_;
    QString pfad_;
    int teilnehmer_ = 0;
};

// ------------------------------------------------------------------ writing

// Writes the legs of `m` (beine[0] is leg 1) as given over its leg records in one
// positioned write under the lock; the part reaching past the end of the file appends.
// Only in a file no other station writes (`recht`: a station's work copy); legs others
// change are written over the legs as read (schreibeStaffelbeineUeberGelesenes). An
// entry without legs (StaffelAbNr 0) throws MeetIoError: it needs legeStaffelbeineAn.
void schreibeStaffelbeine(const Satzschreibrecht& recht, const RecordFile<Staffelsatz>& datei, const Meldesatz& m,
                          std::vector<Staffelsatz> beine);

// Writes leg k (1 .. teilnehmer) of `m` as given in place under the lock, with a right as
// schreibeStaffelbeine. StaffelAbNr 0, k outside 1 .. teilnehmer or a leg beyond the file
// throw MeetIoError.
void schreibeStaffelbein(const Satzschreibrecht& recht, const RecordFile<Staffelsatz>& datei, const Meldesatz& m,
                         int teilnehmer, int k, Staffelsatz bein);

// Appends `beine` as the legs of `m`, which has none yet: the numbers are taken and the
// records written in one step under the lock, so two workstations never share them.
// Sets m.StaffelAbNr to the first (the caller writes the entry) and returns it; no
// legs given: nothing is written and 0 returned. An entry that has legs throws
// MeetIoError (use schreibeStaffelbeine).
qint64 legeStaffelbeineAn(const RecordFile<Staffelsatz>& datei, Meldesatz& m, std::vector<Staffelsatz> beine);

// Resets the `teilnehmer` legs of `m` to empty legs (leereStaffelbeine without a
// person) in place, as a deleted entry leaves them; an entry without legs has none.
void gibStaffelbeineFrei(const RecordFile<Staffelsatz>& datei, const Meldesatz& m, int teilnehmer, bool freiwasser);

// ------------------------------------------------------------------ write-back

// The legs of `m`, entry `n` of `meldungen` as the caller read it, written over what
// was read (`gelesen`, leg 1 first, as liesStaffelbeine gave them; `neu` as many), in
// one positioned write under the entry's and the leg file's locks, each leg through the
// write-back door (aufbauStaffelsatz): a leg another station changed meanwhile takes
// only the fields changed here, and where both changed the same field nothing is
// written. All legs or none, and none while the entry is no longer `m`'s team with
// these legs (deleted, its place taken by another team, given other legs): the legs
// hold nothing that says whose they are. Each leg's SatzNr is set to its record.
// Written, `gelesen` and `neu` hold the legs as stored; refused, both stay as they were.
// An entry without legs throws MeetIoError, as do legs beyond the file (naming it).
Rueckschrieb schreibeStaffelbeineUeberGelesenes(const RecordFile<Meldesatz>& meldungen, qint64 n,
                                               const RecordFile<Staffelsatz>& datei, const Meldesatz& m,
                                               std::vector<Staffelsatz>& gelesen, std::vector<Staffelsatz>& neu);

// A relay entry and its legs as read together.
struct Staffelmeldung {
    Meldesatz meldung{};
    std::vector<Staffelsatz> beine; // leg 1 first; none for an entry without legs
};

// Entry `n` of `meldungen` and its legs, read as `gelesen`, written back as one step
// under the entry file's lock and then the leg file's: the entry through the
// write-back door (aufbauMeldesatz), its legs as schreibeStaffelbeineUeberGelesenes,
// and the legs only while the entry still names those that were read (its StaffelAbNr
// unchanged). The event's protocol is marked out of date with them. Where the entry or
// a leg is refused, nothing is written (Abgewiesen); the caller tells the user.
// Afterwards `gelesen.meldung` holds the entry as the file holds it; unless refused,
// `gelesen` and `neu` both hold the entry and legs as stored.
// `beineGueltig` (may be empty) checks the legs as they would be written, under the
// leg file's lock: legs another station saved meanwhile included. False: nothing is
// written (Abgewiesen); the caller knows why from its check.
using StaffelbeinPruefung = std::function<bool(const std::vector<Staffelsatz>&)>;
Rueckschrieb schreibeStaffelmeldungUeberGelesenes(const Meet& meet, const RecordFile<Meldesatz>& meldungen, int event,
                                                 qint64 n, const RecordFile<Staffelsatz>& datei, Staffelmeldung& gelesen,
                                                 Staffelmeldung& neu, const StaffelbeinPruefung& beineGueltig = {});

// The same for a program that keeps the protocol's mark itself (the timing console
// bridge marks it where the file exists, before its writes): `markiere` (may be empty)
// runs with the write, under both locks, and not when refused.
Rueckschrieb schreibeStaffelmeldungUeberGelesenes(const RecordFile<Meldesatz>& meldungen, qint64 n,
                                                 const RecordFile<Staffelsatz>& datei, Staffelmeldung& gelesen,
                                                 Staffelmeldung& neu, const std::function<void()>& markiere,
                                                 const StaffelbeinPruefung& beineGueltig = {});

} // namespace wellar
