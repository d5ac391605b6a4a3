// The one pattern by which every command of the main window runs: its multi-user
// lock, its dialogs, the data check and the release of everything on every way out.
//
//   registered   the workstation's client marker Client.NNN while the dialogs are open
//                (refused while another workstation holds the meet lock)
//   exclusive    the meet lock CLSPERRE (refused while another workstation is registered)
//   free         no lock test and no marker
// Any of them may run with the main window disabled. A file error inside a command
// reaches the user as the standard error message only after the dialogs have gone,
// the data check has run, the marker or lock has been removed and the window is
// enabled again.
#pragma once

#include "dialoghelfer.h"

#include <QString>

#include <exception>
#include <functional>

namespace wellar {

class Meet;

enum class Sperrmodus { Frei, Registriert, Exklusiv };

struct Befehlsart {
    Sperrmodus sperre = Sperrmodus::Frei;
    // The main window takes no input while the command runs.
    bool fensterAus = false;
    // After the dialogs, also after an error, and before the lock goes: the data check.
    bool datenpruefung = false;
    // Variant "data check and start numbers".
    bool startnummern = false;
};

// What the command frame needs of the main window.
struct Befehlsumgebung {
    Meet* meet = nullptr;
    // Enables (true) or disables (false) the main window's input.
    std::function<void(bool)> fensterAktiv;
    // The data check of the main window (argument: with the start numbers).
    std::function<void(bool)> datenpruefung;
};

enum class Befehlsausgang {
    Abgelehnt,  // the lock was refused; nothing ran
    Fertig,     // ran to its end
    Fehler,     // ran, an error was reported
};

// Runs a command: the lock of its kind, `dialoge` (create, Scalieren, parameters, modal
// display, release), the data check, the release of the lock, then `danach` (the
// after-steps that follow the release, skipped after an error).
Befehlsausgang fuehreBefehlAus(const Befehlsumgebung& umgebung, const Befehlsart& art,
                               const std::function<void()>& dialoge, const std::function<void()>& danach = {});

// Shows an error that ended a command: the standard text of a file error, or a
// general one.
void zeigeBefehlsfehler(std::exception_ptr fehler);

// Runs `f` and turns a thrown error into the standard message; true when no error.
bool mitFehlermeldung(const std::function<void()>& f);


} // namespace wellar
