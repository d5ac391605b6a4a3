// The victory ceremony list Siegerehrung.dat of a meet: one 910-byte record per
// ceremony (event category, ranking or points standing) with up to four placed
// entries. Record 0 is the blank template used to clear records.
#pragma once

#include "meet.h"
#include "sperrdateien.h"

#include <functional>
#include <vector>

namespace wellar {

struct SiegerehrungSatz {
    PStr<50> Schluessel1;          //   0 "W#0012#" + WkNrAlpha, "R#...", "P#..."
    PStr<50> Schluessel2;          //  51
    PStr<50> Schluessel3;          // 102
    Arr<U8, 4> Platz;              // 153
    Arr<PStr<50>, 4> Name;         // 157
    Arr<PStr<50>, 4> Verein;       // 361
    Arr<PStr<20>, 4> Leistung;     // 565
    Bool8 geehrt;                  // 649
    Bytes<260> Reserve;            // 650
};
static_assert(sizeof(SiegerehrungSatz) == 910);
static_assert(offsetof(SiegerehrungSatz, Platz) == 153);
static_assert(offsetof(SiegerehrungSatz, Verein) == 361);
static_assert(offsetof(SiegerehrungSatz, Leistung) == 565);
static_assert(offsetof(SiegerehrungSatz, geehrt) == 649);

// One place of one ceremony as the results routines hand it to the list.
struct SiegerehrungEintrag {
    QString Schluessel1;  // capacity 50
    QString Schluessel2;
    QString Schluessel3;
    int Platz = 0;
    QString Name;         // capacity 50
    QString Verein;       // capacity 50
    QString Leistung;     // capacity 20
};

inline const QString kSiegerehrungDat = dateien::SiegerehrungDat;

// The blank record 0: keys, names and clubs 50 blanks, results 15 blanks.
SiegerehrungSatz leereSiegerehrung();

RecordFile<SiegerehrungSatz> siegerehrungDatei(const Meet& meet);

// First key of an event's ceremonies: "W#" + four-digit event number + "#" + WkNrAlpha.
QString siegerehrungsSchluessel(int event, const QString& wkNrAlpha);

// Creates the file with its record 0 when it is missing or empty.
void EnsureCeremonyFile(const Meet& meet);

// Clears or deletes ceremonies by kind: 'A' deletes the file; 'W' clears every
// record of `event`; 'P' and 'R' clear the records whose three keys equal the given
// ones (trimmed); 'p', 'r', 'w' clear every record of that kind.
void RemoveCeremonyEntries(const Meet& meet, char kind, int event, const QString& key1 = QString(),
                           const QString& key2 = QString(), const QString& key3 = QString());

// The same clearing of one event's ceremonies in a whole list held in memory (record 0
// its template), for work that writes the list with other files in one operation.
void leereSiegerehrungenDesWettkampfs(std::vector<SiegerehrungSatz>& saetze, int event, const QString& wkNrAlpha);

// Enters one place (1 to 3) of one ceremony: into the record with the same three
// keys, else the first cleared record, else a new one at the end; the slots stay
// ordered by place. A first key holding a capital 'N' is never stored.
void StoreCeremonyPlaces(const Meet& meet, const SiegerehrungEintrag& entry);

// Clears the ceremonies whose first key equals the entry's exactly and whose third
// key equals it after trimming.
void ClearCeremonyEntry(const Meet& meet, const SiegerehrungEintrag& entry);

// Sets or clears `geehrt` of record `nr` while that record still holds the
// ceremony with these keys (compared trimmed); false when the record was cleared
// or reused for another ceremony meanwhile (nothing is written then).
bool SetzeCeremonyGeehrt(const Meet& meet, qint64 nr, const QString& key1, const QString& key2,
                         const QString& key3, bool geehrt);

// Every writer of the list (the functions above) runs under a short lock in the meet's
// TEMP folder, so two workstations never take the same slot or record.
inline const QString kSiegerehrungSperre = QStringLiteral("TEMP/") + sperrdateien::Siegerehrung;

#ifdef WELLAR_TESTZUGANG
// Test programs only: `waehrend` runs while the list's lock is held (the lock file
// stands in TEMP), with no right to write the list.
void mitSiegerehrungsSperreFuerTests(const Meet& meet, const std::function<void()>& waehrend);
#endif

} // namespace wellar
