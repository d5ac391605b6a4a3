// The meet lock of a meet folder as a whole (not the open meet).
#pragma once

#include "sperren.h"

#include <functional>

namespace wellar {

// Taken before the folder is restored over, deleted or moved, so no other
// workstation's write into it is lost. A lock this program already holds on the
// folder counts as taken. Released on every way out; a folder gone meanwhile has
// nothing left to release.
class Ordnersperre {
public:
    Ordnersperre(const ProgramContext& ctx, const QString& ordner);
    ~Ordnersperre();
    Ordnersperre(const Ordnersperre&) = delete;
    Ordnersperre& operator=(const Ordnersperre&) = delete;

    // What the lock does with an operation over several files (mehrdateienvorgang.h)
    // that a kill left in the folder: completes or takes it back (and says so) before
    // anything works on the folder's files, or leaves it to the folder (a folder moved
    // or deleted whole: its next lock there completes it).
    enum class Vorgangsnotiz { Vollenden, Mitnehmen };
    // False, with the lock routines' message, while another workstation holds the
    // lock or works on the meet (an operation over several files still running counts
    // as such). With `kennung` (an existing file on the same file system) the lock is
    // made a hard link to it, so that a run cut off later can tell its own lock from
    // any other. An interrupted operation that cannot be completed is the standard
    // file error, with the lock given back.
    bool nimm(const QString& kennung = QString(), Vorgangsnotiz notiz = Vorgangsnotiz::Vollenden);
    // The right to write whole records and files of the folder that the taken lock
    // gives; before nimm() succeeded a program error (std::logic_error).
    Schreibrecht recht() const;
    // The folder was renamed: the lock went with it.
    void verschoben(const QString& neuerOrdner);

private:
    // This program holds the folder's lock already (taken for the open meet, say).
    bool schonEigen() const;

    ProgramContext ctx_;
    Meet meet_;
    bool gehalten_ = false;
};

// Tests: called by MeldeClientAn between the creation of the marker and the look
// for the meet lock, where a move or delete of the folder may come in between.
std::function<void()>& nachClientMarkerHaken();

} // namespace wellar
