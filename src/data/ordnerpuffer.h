// Case-insensitive lookups in long runs over a meet folder.
#pragma once

#include <QString>
#include <QStringList>

namespace wellar {

// While one lives on this thread, a name missing in its exact spelling is matched
// against one listing per folder instead of a fresh listing on every miss; the
// listing is taken again as soon as the folder changes (inode, change and
// modification time). Meant for long runs that ask for many optional files, such as
// an export over all events. Guards nest; the outermost one holds the listings.
class Ordnerpuffer {
public:
    Ordnerpuffer();
    ~Ordnerpuffer();
    Ordnerpuffer(const Ordnerpuffer&) = delete;
    Ordnerpuffer& operator=(const Ordnerpuffer&) = delete;

    struct Daten;

private:
    Daten* eigene_ = nullptr; // set on the outermost guard only
};

// The names of the files in `folder` (hidden ones too, no folders), in name order. With
// an Ordnerpuffer active they come from its listing of the folder, taken again once the
// folder changed: a run that lists the meet folder for several clean-ups reads it once.
QStringList dateienImOrdner(const QString& folder);

// resolvePath for a path known to be missing in its own spelling (an open just failed):
// only another spelling is looked for.
QString andereSchreibweise(const QString& path);

} // namespace wellar
