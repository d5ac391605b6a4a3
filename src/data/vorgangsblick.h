// How every station that writes or reads a meet's record files sees an operation over
// several files (mehrdateienvorgang.h), as a database's readers and writers look for a
// hot journal before they touch the database. The record layer (recordfile.cpp) asks
// here; nothing above it needs to.
//
// A writer looks under the record lock of its file, before its write: a note that a kill
// left behind is completed or taken back first (the file is then opened anew), one whose
// operation still runs and names the file is waited for (a few seconds at most, with the
// lock given up meanwhile), and a damaged one refuses the write with its damage named. So
// no write falls between an operation's plan and its completion, and none is lost to it.
//
// A reader reads the state the note stands for: while a settled operation puts its copies
// in place (or lies interrupted), a file it gives a new content is read from its copy and
// a file it removes is missing; before that, the files are read as they are. A run that
// reads several files thus never meets one file of the new state beside another of the
// old (an entry number of the new heats beyond the old entry file).
#pragma once

#include <QString>

namespace wellar {

enum class Vorgangsblick {
    Frei,      // no note, or none that concerns the file: write
    Erledigt,  // an interrupted operation was completed or taken back: open the file anew
    Warten,    // a running operation names the file: give up the lock and wait for it
};

// For a station that holds the record lock of the file at `dateiPfad` (its path on disk;
// the file may be missing). May complete an interrupted operation (with the doors'
// right); a Vorgangsschaden refuses the write.
Vorgangsblick blickeAufVorgang(const QString& dateiPfad);

// Waits, without any record lock held, until the running operation in the folder of
// `dateiPfad` has ended or was interrupted, `hoechstensMs` at most; false when it still
// runs then. A station waiting so announces itself (stationWartetAufVorgang).
bool warteAufVorgang(const QString& dateiPfad, qint64 hoechstensMs);

// The standard file error's detail for a write refused while an operation runs.
QString textVorgangLaeuft(const QString& dateiPfad);

// Whether a station waits for the running operation of `meetOrdner` now: a test that
// holds an operation knows the other station met it.
bool stationWartetAufVorgang(const QString& meetOrdner);

// The path to read for the file at `dateiPfad` (its path on disk, or as bound): the
// same path, its copy while a settled note gives it a new content, or a null string
// where the settled operation removes it.
QString vorgangsLesepfad(const QString& dateiPfad);

// While it lives, this thread's looks pass over the note of `meetOrdner`: the operation
// that holds it is this thread's own (it takes its files' locks and puts them in place).
class EigeneVorgangsnotiz {
public:
    explicit EigeneVorgangsnotiz(const QString& meetOrdner);
    ~EigeneVorgangsnotiz();
    EigeneVorgangsnotiz(const EigeneVorgangsnotiz&) = delete;
    EigeneVorgangsnotiz& operator=(const EigeneVorgangsnotiz&) = delete;

private:
    QString vorher_;
};

// The messages of completions that writers of this thread did under their record locks,
// shown once the thread holds no record lock in use (none waits for a user meanwhile).
void merkeVorgangsmeldung(const QString& text);
void zeigeAnstehendeVorgangsmeldungen();

} // namespace wellar
