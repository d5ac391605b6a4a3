// Reads past damage that the opening has named.
//
// Every read of a record file hands its caller only checked records: a record of bytes
// FF (or of zeros where the meet's table of record files says so), a file cut inside a
// record and a file the meet needs that is missing or empty end with the standard file
// error naming file and record (lesepruefung.h). The opening alone reads on past such
// damage: its damage report names every damage first, and its repairs and checks then
// leave what they cannot read as it lies, for the next report to name again.
#pragma once

namespace wellar {

// While one lives on this thread, record files are read as they lie on the disk, without
// the checks above. Only the opening (its target defines WELLAR_OEFFNUNG) and the test
// programs' fixtures may make one; src/data's own damage finding reads through
// lesepruefung.h. Scopes nest.
class Schadensduldung {
public:
    ~Schadensduldung();
    Schadensduldung(const Schadensduldung&) = delete;
    Schadensduldung& operator=(const Schadensduldung&) = delete;

    // True while a scope lives on this thread.
    static bool aktiv();

#if !defined(WELLAR_OEFFNUNG) && !defined(WELLAR_TESTZUGANG)
private:
#endif
    Schadensduldung();

private:
    friend struct Duldungsquelle;
};

} // namespace wellar
