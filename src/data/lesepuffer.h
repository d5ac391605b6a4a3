// Whole-file reads of record files for one long run over a meet.
#pragma once

#include <QString>

namespace wellar {

// While one lives on this thread, a record file is read from disk once: its first
// access loads the whole file, later reads, counts and existence checks are answered
// from memory. Every write through a record file goes to disk as before and then into
// the copy in memory; a file replaced through writeFileAtomically is loaded anew.
//
// Other workstations' changes made while it lives are not seen, with one exception: a
// record number met beyond a copy (read by number, or named by a record that the link
// check looks at) may be a record another station added since the copy was taken, named
// by a record copied after it. The file is then copied anew where it changed on the disk
// (erneuere), and every later read of the run sees the new copy: one state for the run,
// never a file error for a record that exists. So a guard spans one operation that holds
// its lock (or reads only), never a lock release: code that takes a short lock of its own
// inside such a run reads under a Lesepufferpause.
// Every event the application delivers on this thread meanwhile (the run waiting in
// processEvents) drops all copies, so code run from the event loop reads the disk.
// Guards nest; the outermost one holds the copies.
class Lesevorrat;

class Lesepuffer {
public:
    Lesepuffer();
    // Takes up the copies of a run made of steps (see Lesevorrat); nested in another
    // guard it is that guard's copies that count, as for any nested guard.
    explicit Lesepuffer(Lesevorrat& vorrat);
    ~Lesepuffer();
    Lesepuffer(const Lesepuffer&) = delete;
    Lesepuffer& operator=(const Lesepuffer&) = delete;

    // True while a guard is active on this thread (and not paused).
    static bool aktiv();
    // Forgets the copy of `path` (a file changed other than through a record file).
    static void vergiss(const QString& path);
    // Forgets the copy of `path` where the file on the disk is no longer as copied
    // (another station appended to it, created or removed it); true then, and the next
    // read copies it anew. For a number met beyond the copy; without an active guard,
    // or for a file read directly, false.
    static bool erneuere(const QString& path);

    struct Daten;

private:
    Daten* eigene_ = nullptr;      // set on the outermost guard only
    Daten* aufgenommen_ = nullptr; // a run's copies this outermost guard took up
};

// The copies of one run whose steps the event loop interrupts: an export over many
// clubs shows its progress and lets the user cancel between two clubs. Each step
// reads under a Lesepuffer made with the run's Lesevorrat, and so every file once
// for the whole run, as the run's first step found it; between the steps no guard
// is active and whatever the event loop runs reads the disk. An event delivered
// within a step (a question) drops the copies as in any guard.
class Lesevorrat {
public:
    Lesevorrat();
    ~Lesevorrat();
    Lesevorrat(const Lesevorrat&) = delete;
    Lesevorrat& operator=(const Lesevorrat&) = delete;

private:
    friend class Lesepuffer;
    Lesepuffer::Daten* d_;
};

// Within its lifetime record files are read from disk again, and each write drops
// the file's copy: for data guarded by a lock that is taken and released inside a
// run (the ceremony file, for example).
class Lesepufferpause {
public:
    Lesepufferpause();
    ~Lesepufferpause();
    Lesepufferpause(const Lesepufferpause&) = delete;
    Lesepufferpause& operator=(const Lesepufferpause&) = delete;

private:
    Lesepuffer::Daten* d_;
};

} // namespace wellar
