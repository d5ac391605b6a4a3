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

private:
    QString name_;
    QString ordner_;
    int fd_ = -1;
};

} // namespace wellar
