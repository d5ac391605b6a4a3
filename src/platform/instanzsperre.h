// Marks a running program on this machine for the current user, so that a second
// start can notice the first one.
//
// Every running instance holds a shared flock on one lock file; the kernel drops it
// when the process ends, also after a crash. A start tests, under a short exclusive
// gate lock, whether anybody else holds the lock file: that is the case exactly while
// another instance of the same name runs. The instance keeps its own shared lock for
// its whole life, even when it was started as a second instance.
#pragma once

#include <QString>

namespace wellar {

class Instanzsperre {
public:
    // `name` names the program ("zuv-wellar"); `ordner` is the folder of the lock
    // files, empty for the user's runtime folder (see standardOrdner()).
    explicit Instanzsperre(const QString& name, const QString& ordner = QString());
    ~Instanzsperre();
    Instanzsperre(const Instanzsperre&) = delete;
    Instanzsperre& operator=(const Instanzsperre&) = delete;

    // Takes this instance's mark. Returns true when another instance of the same
    // name already held one. A failure of the lock files counts as "no other
    // instance": the program then starts as if it were alone.
    bool belegeUndPruefe();

    // Path of the lock file.
    QString sperrDatei() const;

    // $XDG_RUNTIME_DIR/wellar when set, else <temp>/wellar-<uid>.
    static QString standardOrdner();

    // Whether an instance of `name` runs (holds its mark), without taking a mark.
    static bool laeuft(const QString& name, const QString& ordner = QString());

private:
    QString name_;
    QString ordner_;
    int fd_ = -1;
};

// Whether the program of a program file runs: false when the file does not exist,
// else whether an instance of the program named by the file's base name (lower
// case, without extension: "Kestrov.exe" -> "kestrov") holds its mark. Linux has no
// mandatory file locks, so the running program is seen through its mark instead.
bool IsFileLocked(const QString& programmDatei, const QString& ordner = QString());

} // namespace wellar
