// Every record file of a meet and every field that names a record of another file,
// declared once. The opening's damage report, the data check and the outputs' check
// of what they print are built from these tables: a number beyond its file, a record
// of bytes FF and a file that is no whole number of records long are found the same
// way for every record file.
#pragma once

#include "meet.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace wellar {

// One record file kind of a meet.
struct Satzdatei {
    QString name;          // canonical name; per event: the kind word ("Meldung.")
    int satzlaenge = 0;
    bool proWettkampf = false;
    bool ffIstSchaden = true;  // false where a record of bytes FF is a legitimate value
    qint64 nullAb = -1;        // whole records of zero bytes from this record on are damage (-1: never)
    // What a meet needs of the file. `Daten`: it holds what nothing can make again (a
    // meet without it, or with it empty, cannot be opened); per event: the event's file
    // that its set-up makes with its record 0 (missing or empty while the event has its
    // other files, it lost what it held). `Vorgabe`: made with default records by the
    // opening (missing in a meet with events, it was lost: making it anew is a repair
    // that asks). `Wahl`: a file the meet may lack.
    enum class Bedarf { Wahl, Daten, Vorgabe };
    Bedarf bedarf = Bedarf::Wahl;
    // The records the file holds at least where it holds any: `mindestSaetze`, and with
    // `satzJeWettkampf` one more for each event (record n = event n). A file with fewer
    // lost its last records (a copy or a crash cut it short by whole records).
    qint64 mindestSaetze = 0;
    bool satzJeWettkampf = false;
    // A kind word whose files carry a number that is no event's ("Kari.001" the panel
    // of section 1, "PktAlter.003" a points table, a special text): its files are those
    // that lie in the folder, each a file the meet may lack.
    bool nummeriert = false;
    // Whether `name` is a kind word (per event or numbered otherwise).
    bool artwort() const { return proWettkampf || nummeriert; }
};
const std::vector<Satzdatei>& meetSatzdateien();
// The entry for `name` (a canonical name or a kind word); null when it is no record file.
const Satzdatei* meetSatzdatei(const QString& name);
// The entry of the file named `dateiname` in a meet folder (a canonical name, or a kind
// word and three digits, in any case); null for a file that is none of the table's.
const Satzdatei* satzdateiFuerName(const QString& dateiname);
// What keeps `bytes`, the content meant for file `dateiname` of a meet folder, from
// being a whole record file of its kind (no whole number of records, a record the table
// names damage, no record where the meet needs them); empty where it is whole. A file
// that is none of the table's cannot be checked, which is said.
QString satzdateiMangel(const QString& dateiname, const QByteArray& bytes);

// What a file that the meet needs (per the table) lacks as it lies on the disk:
// "die Datei fehlt", "die Datei ist leer (ihr fehlt der Satz 0)", or empty where it
// lacks nothing. A file the meet may lack that holds records at least once made lacks
// them emptied. A per-event file is asked for only while the event has any of its
// other files (an event set up without its files lacks nothing); a missing `Vorgabe`
// file only in a meet with events (a new meet lacks them until its first opening; an
// empty one no meet is made with).
QString fehlendeDatei(const Meet& meet, const Satzdatei& art, int wk);

// The number of records file `art` (not per event) holds at least where it holds any,
// as the table says; 0 where any number is whole. Events are counted as WkTitel.Dat
// lies on the disk.
qint64 mindestzahl(const Meet& meet, const Satzdatei& art);

// A field of records of `von` that names records of `nach`.
struct Verweis {
    QString von;    // canonical name or kind word (then `nach`, when a kind word, is the same event's file)
    QString feld;   // the field, as the record type names it
    QString nach;
    QString wer;    // the linking records in the damage report ("die Meldungen")
    QString was;    // the linked records ("Personen")
    // The numbers record `satz` of `von` names (none where the field is empty).
    std::function<void(const char* satz, std::vector<qint64>& nummern)> nummern;
    // A target file that does not exist makes the link unchecked (an optional file).
    bool nurWennZielDa = false;
    // Where set, every record of `nach` (from record 1 on) for which it holds is named by
    // some record of `von`: a protocol names every swum entry that holds a place. A record
    // left unnamed shows that `von` lost records at its end.
    std::function<bool(const char* zielSatz)> mussGenanntSein = {};
    QString genanntWerdenMuessen = {};  // those records in a message ("die geschwommenen Meldungen mit einem Platz")
};
const std::vector<Verweis>& meetVerweise();

// The records of `nach` that link `v` must name and that no record of `von` names;
// both given as their whole records (record 0 apart, which names nothing).
QList<qint64> ungenannteSaetze(const Verweis& v, const QByteArray& von, const QByteArray& nach);

// Path of file `name` of the meet; for a kind word, of event (or number) `wk`.
QString satzdateiPfad(const Meet& meet, const QString& name, int wk);

// The numbers of the files of numbered kind `art` that lie in `ordner` (kind word and
// three digits, in any case), in ascending order.
std::vector<int> nummernImOrdner(const QString& ordner, const Satzdatei& art);

// The per-event files beyond the last event of WkTitel.Dat, by event number, and the
// numbers whose Meldung.NNN holds entries (a blank record, one of zeros or bytes FF
// is none): WkTitel.Dat lost the records of those events at its end. A cut WkTitel.Dat
// (its own file error) does not tell where its events end: then there are none.
struct Wettkampfwaisen {
    std::map<int, QStringList> dateien;
    std::set<int> mitMeldungen;
};
Wettkampfwaisen verwaisteWettkampfdateien(const Meet& meet);
// The same for the meet in `ordner`.
Wettkampfwaisen verwaisteWettkampfdateien(const QString& ordner);

// The standard file errors of WkTitel.Dat (at `titelPfad`) without event `nr`, whose
// entries lie in the folder, and of file `pfad` that does not name the records
// `fehlend` of `ziel` that link `v` says it must name.
MeetIoError wettkampfFehlt(const QString& titelPfad, int nr);
MeetIoError ungenannteSaetzeFehlen(const QString& pfad, const Verweis& v, const QString& ziel, const QList<qint64>& fehlend);

// Whether number `n` names a record of `f`, whose whole records the caller counted as
// `anzahl` (within a read guard: of its copy). Beyond them it may name a record another
// station appended since, named by a record read after the count: where the file
// changed on the disk, the guard's copy is taken anew and `anzahl` counted again.
bool liegtInDatei(const RawRecordFile& f, qint64& anzahl, qint64 n);

// The standard file error for a damaged record: bytes FF (or zero bytes where the
// file's table entry says so) are damage, named with the file and the record.
void pruefeSatzUnbeschaedigt(const QString& pfad, const Satzdatei& art, qint64 nr, const char* satz);

// The check an output runs on the records it prints: record `nr` of file `von`
// (a kind word: of event `wk`) is no damaged record, and every number it names (per
// the table) lies within its file. A number beyond a file's count as first seen is
// looked up on the disk again (another station may have added the record since; a read
// guard's copy of the file is then taken anew, for the rest of the run); beyond the file
// it is the standard file error naming that file and the record.
class Verweispruefung {
public:
    explicit Verweispruefung(const Meet& meet) : meet_(meet) {}
    void pruefe(const QString& von, int wk, qint64 nr, const char* satz);
    template <typename R>
    void pruefe(const QString& von, int wk, qint64 nr, const R& satz) {
        pruefe(von, wk, nr, reinterpret_cast<const char*>(&satz));
    }
    // Number `n` of field `feld` of a record of `von` (event `wk`) lies within its file.
    void pruefeNummer(const QString& von, const QString& feld, int wk, qint64 nr, qint64 n);
    // File `von` (a kind word: of event `wk`) as it lies on the disk, whole: every record
    // checked as `pruefe` does, and every record its links must name named. A missing
    // or empty file that the meet needs (`fehlendeDatei`) is the file's error; another
    // missing file names nothing; a cut one is its own file error.
    void pruefeDatei(const QString& von, int wk);
    // The same over the bytes the caller read whole from the file (through its record
    // file, which checked each record as it read it): the file is not read again.
    void pruefeDatei(const QString& von, int wk, const QByteArray& gelesen);
    // File `name` (a kind word: of event `wk`) as the caller read it whole through its
    // record file: a link check that needs its records takes them from here rather than
    // reading the file again (a record named beyond them is looked up on the disk).
    void kenne(const QString& name, int wk, const QByteArray& gelesen);
    // File `nach` of event `wk` and every file of that event whose records name records
    // of `nach` (per the table), read whole: their records checked as `pruefe` does. An output that reads the
    // entries of an event runs it for Meldung.NNN: a file that lost whole records at its
    // end reads as a shorter file of whole records, and only the heats, protocol and
    // lists that still name the lost entries show it. (Whether those files name all
    // they must is asked by `pruefeDatei`, of an output that reads them.)
    void pruefeVerweiseAuf(const QString& nach, int wk);
    // The events as an output that runs over them reads them: every record of WkTitel.Dat
    // checked as `pruefe` does (its section, heats-of event, templates and titles lie
    // within their files and are no damaged records), and no event's entries lie beyond
    // WkTitel.Dat (the file lost its last events). Checked once per run.
    void pruefeWettkaempfe();
    // The number of whole records of file `name` (event `wk`) now; 0 when it is missing.
    qint64 anzahl(const QString& name, int wk);

private:
    // A file that records name: its count as last seen, its records as read whole for
    // the damage check of a record named, and the records found undamaged.
    struct Ziel {
        QString pfad;
        const Satzdatei* art = nullptr;
        qint64 anzahl = -1;
        QByteArray saetze;
        std::vector<char> geprueft;
    };
    // The links of one file of one event (or of the meet) to their target files.
    struct Plan {
        const Satzdatei* art = nullptr;
        QString pfad;
        struct Link {
            const Verweis* v;
            Ziel* ziel;  // null: an optional target file that does not exist
        };
        std::vector<Link> links;
    };
    Ziel& ziel(const QString& pfad, const Satzdatei& art);
    Plan& plan(const Satzdatei& art, int wk);
    void pruefeSaetze(const QString& von, int wk, bool vollstaendig, const QByteArray* gelesen);
    void pruefeSatz(const Plan& p, qint64 nr, const char* satz);
    void pruefeZiel(const Plan& p, const Verweis& v, Ziel& z, qint64 nr, qint64 n);
    bool innerhalb(Ziel& z, qint64 n);
    // Record `n` of file `z`, as read whole by this check.
    const char* zielsatz(Ziel& z, qint64 n);
    const Meet& meet_;
    std::map<QString, Ziel> ziele_;
    std::map<std::pair<const Satzdatei*, int>, Plan> plaene_;
    std::vector<qint64> nummern_;
    bool wettkaempfeGeprueft_ = false;
};

} // namespace wellar
