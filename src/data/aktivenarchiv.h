// Swimmer archives: files of 71-byte records in the data folder's ARCHIV folder that
// keep a club's swimmers beyond one meet.
//
// Record 0 is the template and never changes; a record equal to it (SatzNr 0) is
// free. Name records of a meet point at an archive entry through their club's
// `Archiv` and their own `ArchivNr`, so entries keep their numbers; removing entries
// clears those links in every meet of the data folder.
#pragma once

#include "context.h"
#include "recordfile.h"
#include "records.h"

#include <QStringList>

#include <vector>

namespace wellar {

using Aktivenarchivsatz = Namenarchivsatz;

// Entries one archive holds at most (record numbers 1 to 65,535).
inline constexpr int kMaxArchiveintraege = 0xFFFF;

class Aktivenarchiv {
public:
    // The archive `name` of the data folder; an invalid name (empty, a deleted club's
    // points, a path leading outside ARCHIV) gives an archive that is not `gueltig`.
    Aktivenarchiv(const ProgramContext& ctx, const QString& name);
    // The archive a club record names.
    static Aktivenarchiv vonVerein(const ProgramContext& ctx, const Vereinssatz& club);

    const QString& name() const { return name_; }
    bool gueltig() const { return !pfad_.isEmpty(); }
    // Path of the file (through clubArchivePath); empty when not `gueltig`.
    const QString& pfad() const { return pfad_; }
    bool exists() const;

    // Writes a new file holding only the template record 0.
    void anlegen() const;
    // Live entries in record order (records from 1 whose SatzNr is not 0).
    std::vector<Aktivenarchivsatz> eintraege() const;
    // Record n as stored.
    Aktivenarchivsatz lies(int n) const;
    // Writes `neu` back at its own number, only over the entry as it was read
    // (`gelesen`) under the archive's lock: false when another station changed the
    // same field or put another swimmer there meanwhile (nothing written). Afterwards
    // `gelesen` holds the entry as the archive holds it now.
    bool aendere(Aktivenarchivsatz& gelesen, Aktivenarchivsatz neu) const;
    // Stores a new entry in the first free record from 1 on, else at the end; returns
    // its number (also set in the stored SatzNr).
    int fuegeHinzu(Aktivenarchivsatz eintrag) const;
#if defined(WELLAR_TESTZUGANG) || defined(WELLAR_MEETDATA_INTERN)
    // Frees entry n (copy of record 0) whatever it holds and clears the links to it in
    // every meet: the test programs' other station. Above src/data an entry is freed only
    // over the entry as shown (the form below).
    void loesche(int n) const;
#endif
    // The same for the entry shown, read as `gelesen` from record n: freed under the
    // archive's lock only while it is exactly as read, since another station may have
    // freed it and put another swimmer there. False when it was not (nothing freed, no
    // link cleared).
    bool loesche(int n, const Aktivenarchivsatz& gelesen) const;
    // Replaces the whole content by these entries (numbered from 1), keeping record 0,
    // and clears every link to the archive. Entry numbers have 16 bits: at most
    // kMaxArchiveintraege entries are taken; returns how many were.
    int ersetzeInhalt(const std::vector<Aktivenarchivsatz>& neu) const;

    // Sets ArchivNr 0 in every name of every meet whose club uses this archive and
    // whose ArchivNr is `nr` (any number when `nr` is 0). Returns the names changed.
    int entferneVerweise(int nr) const;

private:
    RecordFile<Aktivenarchivsatz> datei() const;
    void pruefe() const;

    const ProgramContext* ctx_;
    QString name_;
    QString pfad_;
};

// Names of the swimmer archives of the data folder, sorted: every plain file of ARCHIV
// except the judges and club archives.
QStringList listeAktivenarchive(const ProgramContext& ctx);

// True when a club record of any meet of the data folder names the archive.
bool aktivenarchivInGebrauch(const ProgramContext& ctx, const QString& name);

// Erases the archive file unless a club of some meet names it; false (nothing erased)
// while it is in use. Throws MeetIoError when the erase fails.
bool loescheAktivenarchiv(const ProgramContext& ctx, const QString& name);

// The meet folders of VERAN that hold a club file (and, with `mitNamen`, a name
// file), in any spelling; '/'-terminated.
QStringList veranstaltungsordnerMitVereinen(const ProgramContext& ctx, bool mitNamen);

} // namespace wellar
