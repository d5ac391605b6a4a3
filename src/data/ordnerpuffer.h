// Case-insensitive lookups in long runs over a meet folder.
#pragma once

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

} // namespace wellar
