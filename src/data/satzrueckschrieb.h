// A whole record read earlier (by a dialog, a list, a run) written back: the one door
// for every such write in record files that other stations change too. Under the
// file's lock the record is written only while the file still holds what was read;
// otherwise the fields the user changed are applied to the record as it is now, or,
// where another station changed the same field or the record is another one now,
// nothing is written and the caller tells the user. Nothing another station saved
// meanwhile is overwritten.
#pragma once

#include "recordfile.h"
#include "satzvergabe.h"

#include <cstddef>
#include <vector>

namespace wellar {

// Bytes [ab, ab + laenge) of a record: one field, changed and compared as a whole.
struct Feldbereich {
    qint64 ab = 0;
    qint64 laenge = 0;
};

// The fields of a record type for the write-back: `felder` (bytes not named form
// fields of their own, each gap one), and `kennung`, the fields that say which record
// it is (an entry's swimmer): where the file holds another value there now, the record
// is another one and the change is not applied.
struct Satzaufbau {
    std::vector<Feldbereich> felder;
    std::vector<Feldbereich> kennung;
};

#define WELLAR_FELD(R, f) ::wellar::Feldbereich{qint64(offsetof(R, f)), qint64(sizeof(R::f))}

// The elements of an array field as fields of their own (the section flags of a judge).
void fuegeElementeHinzu(std::vector<Feldbereich>& felder, qint64 ab, qint64 elementGroesse, qint64 anzahl);

enum class Rueckschrieb {
    Geschrieben, // the record was unchanged since it was read: written as given
    Uebertragen, // changed meanwhile: the user's fields applied to it as it is now
    Abgewiesen,  // the same field changed meanwhile, or another record stands there: nothing written
};

struct RueckschriebRoh {
    Rueckschrieb art = Rueckschrieb::Abgewiesen;
    QByteArray jetzt; // the record as the file holds it afterwards
};

// The raw form: `gelesen` and `neu` are whole records of `datei`. A number beyond the
// file is the standard file error naming it.
RueckschriebRoh schreibeUeberGelesenesRaw(const RawRecordFile& datei, qint64 nr, const QByteArray& gelesen,
                                          const QByteArray& neu, const Satzaufbau& aufbau);

// The door's rule alone, nothing written: the user's change (`gelesen` to `neu`)
// applied to `jetzt`, the record as the file holds it now; `jetzt` of the result is
// what the door writes (unchanged when refused). For records written together with
// others in one step, all or none.
RueckschriebRoh fuehreUeberGelesenesZusammen(const QByteArray& jetzt, const QByteArray& gelesen, const QByteArray& neu,
                                            const Satzaufbau& aufbau);

// Writes `neu` over record `nr`, read as `gelesen`. Written (or applied), `gelesen` and
// `neu` both hold the record as the file holds it now. Refused, both stay as they were:
// a caller that calls again with them is refused again, never writes its stale fields
// over the change that refused it. A caller that lets the user decide anew shows the
// record as it is now, which `jetzt` (when given) receives in either case.
template <typename R>
Rueckschrieb schreibeUeberGelesenes(const RecordFile<R>& datei, qint64 nr, R& gelesen, R& neu, const Satzaufbau& aufbau,
                                    R* jetzt = nullptr) {
    const RueckschriebRoh r = schreibeUeberGelesenesRaw(datei, nr, recordBytes(gelesen), recordBytes(neu), aufbau);
    const R stand = recordFromBytes<R>(r.jetzt);
    if (r.art != Rueckschrieb::Abgewiesen) gelesen = neu = stand;
    if (jetzt) *jetzt = stand;
    return r.art;
}

// A record that is one field (an index slot, a path line, an amount, a title line) over
// its value as read: written while the file holds `gelesen` (or `neu` already), refused
// (Abgewiesen, nothing written) where another station wrote another value meanwhile. An
// index slot read as free is taken only while it is free.
template <typename R>
Rueckschrieb schreibeWertUeberGelesenen(const RecordFile<R>& datei, qint64 nr, R gelesen, R neu) {
    return schreibeUeberGelesenes(datei, nr, gelesen, neu, Satzaufbau{});
}

// A record that is one text (a class name, a title line, a remark line): `neu` written
// over record `nr` while its text is still `gelesen` (or already `neu`'s), compared as
// text, so bytes after the text's length do not count; refused (Abgewiesen, nothing
// written) where another station wrote another text meanwhile.
Rueckschrieb schreibeTextUeberGelesenenRaw(const RawRecordFile& datei, qint64 nr, const QString& gelesen, const QByteArray& neu);

template <int N>
Rueckschrieb schreibeTextUeberGelesenen(const RecordFile<PStr<N>>& datei, qint64 nr, const QString& gelesen, const PStr<N>& neu) {
    return schreibeTextUeberGelesenenRaw(datei, nr, gelesen, recordBytes(neu));
}

// The record that says which one a record is, where the record holds nothing that
// does: a person's second record (Namen2.dat) belongs to the person of the same
// number, a time-plan row to its event. Record `nr` of `datei`, read as `gelesen`,
// compared on `kennung`.
struct Eigner {
    RawRecordFile datei;
    qint64 nr = 0;
    QByteArray gelesen;
    std::vector<Feldbereich> kennung;
};

// True while `jetzt` (the owner as the file holds it now) is still the owner read.
bool eignerGleich(const Eigner& eigner, const QByteArray& jetzt);

// The door for such a record: the owner's record lock is taken first and held through
// the write; where the owner is another one now (deleted, replaced, moved), nothing is
// written (Abgewiesen), whatever the record itself holds.
RueckschriebRoh schreibeUeberGelesenesRaw(const Eigner& eigner, const RawRecordFile& datei, qint64 nr,
                                          const QByteArray& gelesen, const QByteArray& neu, const Satzaufbau& aufbau);

template <typename R>
Rueckschrieb schreibeUeberGelesenes(const Eigner& eigner, const RecordFile<R>& datei, qint64 nr, R& gelesen, R& neu,
                                    const Satzaufbau& aufbau, R* jetzt = nullptr) {
    const RueckschriebRoh r = schreibeUeberGelesenesRaw(eigner, datei, nr, recordBytes(gelesen), recordBytes(neu), aufbau);
    const R stand = recordFromBytes<R>(r.jetzt);
    if (r.art != Rueckschrieb::Abgewiesen) gelesen = neu = stand;
    if (jetzt) *jetzt = stand;
    return r.art;
}

// Records that another station's deletion renumbers (print plans, profile groups): the
// record read as `gelesen` from record `nr` is found again in `alle` (the file's bytes
// as they are now) by what it is, its bytes outside the fields `ohne` (its own number):
// at `nr` while it stands there, else the first such record from `ab` on. -1 when it
// was changed or deleted meanwhile.
qint64 findeGelesenenRaw(const QByteArray& alle, qint64 groesse, qint64 nr, const QByteArray& gelesen,
                         const std::vector<Feldbereich>& ohne, qint64 ab);

// Deletes the record read as `gelesen` where it stands now, renumbering the following
// ones (`nummeriere(s, n)`, a Satzaenderung), all under the file's lock. False when it was changed or
// deleted meanwhile: then nothing is deleted, never another record.
template <typename R, typename N>
bool entferneGelesenen(const RecordFile<R>& datei, qint64 nr, const R& gelesen, const std::vector<Feldbereich>& ohne,
                       qint64 ab, N nummeriere) {
    bool entfernt = false;
    unterSatzsperre(datei, [&](const QByteArray& alle) {
        const qint64 ziel = findeGelesenenRaw(alle, qint64(sizeof(R)), nr, recordBytes(gelesen), ohne, ab);
        if (ziel < 0) return;
        // The lock is shared with the outer one: the file is the one just searched.
        entfernt = entferneSaetze(datei, [&](const R&, qint64 i) { return i == ziel; }, nummeriere);
    });
    return entfernt;
}

// Writes `neu` where the record read as `gelesen` stands now (`nummeriere(s, n)`, a
// Satzaenderung of `neu`, gives it that number), under the file's lock. Returns its number, or -1 when it was changed
// or deleted meanwhile (nothing written).
qint64 schreibeUeberGelesenenAmOrtRaw(const RawRecordFile& datei, qint64 nr, const QByteArray& gelesen,
                                      const std::function<QByteArray(qint64 ziel)>& neu,
                                      const std::vector<Feldbereich>& ohne, qint64 ab);

template <typename R, typename N>
qint64 schreibeUeberGelesenenAmOrt(const RecordFile<R>& datei, qint64 nr, const R& gelesen, R neu,
                                   const std::vector<Feldbereich>& ohne, qint64 ab, N nummeriere) {
    return schreibeUeberGelesenenAmOrtRaw(datei, nr, recordBytes(gelesen), [&](qint64 ziel) {
        Satzaenderung<R> s(neu);
        nummeriere(s, ziel);
        return recordBytes(neu);
    }, ohne, ab);
}

// What the user reads when a write-back was refused. `welche` names what was not
// written in the user's words (swimmer and event, club, judge, profile or plan name),
// one line "Nicht gespeichert: ..." or a head line and one line per record: a refusal
// that names nothing leaves the user guessing which of the changes is missing.
QString textSatzInzwischenGeaendert(const QString& welche);
// What the user reads when a profile to be overwritten no longer carries its name.
QString textProfilInzwischenGeloescht(const QString& name);

// The field tables of the records written back through this door.
const Satzaufbau& aufbauMeldesatz();
const Satzaufbau& aufbauKampfrichtersatz();
// A judge emptied in place (a club deleted): only while exactly as read, like an
// emptied entry: a section flag or remark saved meanwhile must not stay in a blank record.
const Satzaufbau& aufbauGeleerterKampfrichter();
const Satzaufbau& aufbauNamensatz();
// A person's second record: who it belongs to is the person of the same number, so it
// is written only with that person as its owner (eignerPerson).
const Satzaufbau& aufbauNamen2Satz();
Eigner eignerPerson(const RawRecordFile& namen, qint64 nr, const QByteArray& person);
const Satzaufbau& aufbauVereinssatz();
// Leg records: a leg holds only its swimmer, who may be changed; which entry it belongs
// to is the entry's (its team and StaffelAbNr), checked by the leg doors of staffelbeine.h.
const Satzaufbau& aufbauStaffelsatz();
// An entry emptied (the template written over it): written only while it is exactly
// as read, since any field another station saved meanwhile would be emptied unseen.
const Satzaufbau& aufbauGeleerteMeldung();
// An entry of a club's swimmer archive (shared by every meet of the data folder).
const Satzaufbau& aufbauNamenarchivsatz();
// A planned event of ME-Start.Dat. Which event a row is lies in WkTitel.Dat: a row is
// written only with its event as the owner (eignerWettkampf).
const Satzaufbau& aufbauZeitplansatz();
// The fields that say which event an event record is (its name, gender, age band and
// relay size; not its number, which a renumbering changes with the row).
const std::vector<Feldbereich>& kennungWettkampf();
Eigner eignerWettkampf(const RawRecordFile& wkTitel, qint64 wk, const QByteArray& wettkampf);
// A person deleted in place (a free record or the club's placeholder written over it):
// only while it is exactly as read, like an emptied entry.
const Satzaufbau& aufbauGeloeschterName();
// A club of the club archive (shared by every meet of the data folder).
const Satzaufbau& aufbauVereinsarchivsatz();
// A section of Abschnitt.Dat (its dates and times).
const Satzaufbau& aufbauAbschnittsatz();
// The four footer texts of Werbe.Dat, each a field.
const Satzaufbau& aufbauWerbezeilensatz();
// The year groups of one event in Meldlist.AK, each group a field.
const Satzaufbau& aufbauAkGruppensatz();
// The split distances of one event in ZZeiten.dat, each distance a field.
const Satzaufbau& aufbauZwischenzeitensatz();
// An event of WkTitel.Dat written back by its scoring categories, each a field (the
// bytes before and after them one field each): the overviews of two stations editing
// different categories of one event both stay. Which event it is: kennungWettkampf.
const Satzaufbau& aufbauWettkampfWertungen();
// A remark of Meldtext.NNN: its five lines, each a field of its own.
const Satzaufbau& aufbauMeldetextsatz();
// A section's end record of AbschEnd (its times, referees and texts, each a field):
// the record number is the section, so no field names it.
const Satzaufbau& aufbauAbschnittEndeSatz();
// A meet's title record (VERANST.TIT, the meet data dialog): each field its own, so a
// field no control shows (the live-timing number) keeps what another station saved.
const Satzaufbau& aufbauTitelsatz();
// The fields of a meet's options (VERANST.OPT) that the meet data dialog shows; every
// other byte stays as the file holds it.
const Satzaufbau& aufbauOptionensatz();

} // namespace wellar
