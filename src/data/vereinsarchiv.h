// The club archive ARCHIV/Vereinsnamen.ARC of the data folder: federation clubs kept
// across meets, found by their club ID. Record 0 is the blank template; writers pad
// every field to 70 characters, readers trim. The club dialog, the import's club
// dialog and the archive manager all go through this class.
#pragma once

#include "records.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace wellar {

struct ProgramContext;

// One entry of the club archive, fields without surrounding blanks.
struct Vereinsarchivdaten {
    QString bezeichnung, langname, vereinsort, kennzahl, archiv, verband;
};

class Vereinsarchiv {
public:
    // Replaces a whole file; false with a reason when the old file must stay.
    using Ersetzer = std::function<bool(const QString& pfad, const QByteArray& inhalt, QString* fehler)>;

    explicit Vereinsarchiv(const ProgramContext& ctx);
    explicit Vereinsarchiv(const QString& pfad);

    QString pfad() const { return pfad_; }
    bool vorhanden() const;

    // Every record, index = record number (record 0 included), fields trimmed.
    std::vector<Vereinsarchivdaten> liesAlle() const;
    // First record from 1 whose trimmed club ID equals the trimmed `vereinsID`; 0 when
    // none (also when the file is missing).
    int suche(const QString& vereinsID) const;
    Vereinsarchivdaten lies(int nr) const;
    // Record `nr` as stored, for a later write over it.
    Vereinsarchivsatz liesSatz(int nr) const;
    static Vereinsarchivdaten alsDaten(const Vereinsarchivsatz& s);
    // Writes record `nr` in place, fields trimmed and padded, reserves blank.
    void schreibe(int nr, const Vereinsarchivdaten& d) const;
    // Writes `d` over record `nr` as it was read (`gelesen`), under the archive's lock:
    // unchanged meanwhile, it is written whole (trimmed and padded); changed, only the
    // fields the user changed go over it as it is now. False when another station
    // changed the same field, put another club there or removed it (nothing written).
    // Afterwards `gelesen` holds the record as the archive holds it now.
    bool schreibeUeberGelesenes(int nr, Vereinsarchivsatz& gelesen, const Vereinsarchivdaten& d) const;
    // Appends a new record (creating the file with its template when missing);
    // returns its number.
    int haengeAn(const Vereinsarchivdaten& d) const;
    // Removes record `nr`; the records behind it move down. The file is replaced as
    // a whole: on failure the old archive stays and `fehler` says why.
    bool loesche(int nr, QString* fehler = nullptr) const;

    // A club chosen earlier is found again under the archive's lock by what it is:
    // another station's deletion moves the records behind it down.
    enum class Ergebnis { Angehaengt, Ueberschrieben, Vorhanden, Geloescht, NichtGefunden, Fehlgeschlagen };
    // The club appended, or, with `ueberschreiben`, written over the first entry of its
    // club ID as the archive holds it now (without it such an entry stays: Vorhanden).
    Ergebnis archiviere(const Vereinsarchivdaten& d, bool ueberschreiben) const;
    // Removes the first entry of the club ID as the archive holds it now.
    Ergebnis loescheKennzahl(const QString& vereinsID, QString* fehler = nullptr) const;
    // Removes the entry read as `gelesen` from record `nr`, where it stands now; one
    // changed or removed meanwhile stays (NichtGefunden).
    Ergebnis loescheGelesenen(int nr, const Vereinsarchivsatz& gelesen, QString* fehler = nullptr) const;

    // For tests: how the whole file is replaced.
    void setzeErsetzer(Ersetzer e) { ersetzer_ = std::move(e); }

    static Vereinsarchivsatz leererSatz();

private:
    // `finde` gets the file's bytes under the lock and names the record to remove, or -1.
    Ergebnis loescheGefundenen(const std::function<qint64(const QByteArray& alle)>& finde, QString* fehler) const;
    void legeAn() const;

    QString pfad_;
    Ersetzer ersetzer_;
};

// The club dialogs' three archive buttons, with their questions and notes.
// Stores the club; an entry of the same ID is overwritten after a question. False
// when nothing was written.
bool archiviereVerein(const ProgramContext& ctx, const Vereinsarchivdaten& d);
// The entry of a club ID; empty after the note that none was found.
std::optional<Vereinsarchivdaten> liesVereinAusArchiv(const ProgramContext& ctx, const QString& vereinsID);
// Deletes the entry of a club ID after a question; true when it was deleted. A
// failed replacement is shown and leaves the archive as it was.
bool loescheVereinImArchiv(const ProgramContext& ctx, const QString& vereinsID);
// Deletes the entry read as `gelesen` from record `nr` after the same question, with
// the same notes; one changed or deleted meanwhile is said and stays.
bool loescheVereinsarchivsatz(const ProgramContext& ctx, int nr, const Vereinsarchivsatz& gelesen);

} // namespace wellar
