// What the meet list's folder commands do to a meet folder, without widgets: the
// split-time recount and the points check after an edit, copying, moving and
// deleting a meet folder, the partial deletion, the template import and the
// club e-mail collection. The selected meet is always a Meet object of its own;
// the main window's meet is never rebound.
#pragma once

#include "ordnerarbeit.h"
#include "recordfile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace wellar {
class Meet;
struct ProgramContext;
struct WkTitelSatz;
} // namespace wellar

namespace wellar::meet {

// ---------------------------------------------------------------- editing

// The number of split times of an event for the interval (50 m or 100 m).
int neueZwischenzeiten(const WkTitelSatz& wk, bool intervall50);
// Recounts every event of the meet: WkTitel.Dat read once and replaced once.
void zaehleZwischenzeitenNeu(const Meet& meet, bool intervall50);

// Which points methods the used categories of the meet's events take.
struct Punktenutzung {
    bool tausend = false;  // 'D' or 'F'
    bool alters = false;   // 'a' .. 'e'
};
Punktenutzung pruefePunktewertungen(const Meet& meet);

// ---------------------------------------------------------------- copy, move, delete

// Meet folder names as the list hands them over: not empty, no '/', not "." or "..".
bool istOrdnername(const QString& name);

enum class KopierErgebnis { Kopiert, ZielVorhanden, KopierenFehlgeschlagen, UmbenennenFehlgeschlagen };
// Copies the meet `quelle` to the new meet folder `ziel` of VERAN: into a hidden
// folder first (its TEMP left empty: no lock, marker or work file travels), then
// renamed in one step that never replaces. On failure nothing of the copy is left;
// the source is only read.
KopierErgebnis kopiereVeranstaltung(const ProgramContext& ctx, const QString& quelle, const QString& ziel,
                                    const DateiKopierer& kopierer = {});
// Hidden copies ".kopie-…" of VERAN that a crash left: each is incomplete and is
// removed unless its copy still runs (anywhere; a running copy holds its note,
// made before the folder). Returns the paths of those that could not be removed.
QStringList raeumeKopierResteAuf(const ProgramContext& ctx);
// Renames the meet folder under its meet lock; never replaces and never copies.
// False with `gesperrt` set (and the lock routines' message shown) while another
// workstation works in it; `gesperrtDann` runs once the lock is held.
bool verschiebeVeranstaltung(const ProgramContext& ctx, const QString& alt, const QString& neu, bool* gesperrt = nullptr,
                             const std::function<void()>& gesperrtDann = {});
// Deletes the meet folder `name` of VERAN (a symbolic link is removed itself):
// under its meet lock it is renamed to a hidden name in one step and only then
// taken apart. False when the name is no plain folder name or something is left
// (the next clean-up finishes it), with `gesperrt` set while another workstation
// works in it.
bool loescheVeranstaltungsordner(const ProgramContext& ctx, const QString& name, bool* gesperrt = nullptr);
// Moves and deletes that a crash cut off: a delete is finished, the lock of either
// is removed, unless the run still goes on. Returns the hidden folders that could
// not be removed.
QStringList raeumeOrdnerauftraegeAuf(const ProgramContext& ctx);
// Tests: called between the steps of a move ("gesperrt", "verschoben") or a delete
// ("gesperrt", "versteckt").
std::function<void(const QString& schritt)>& ordnerauftragHaken();

// Scopes of the partial deletion.
enum class LoeschUmfang { Startnummern, Meldungen, Namen, Vereine };
// Rewrites the files of the scope with their blank records (each replaced as a
// whole); with `ordnerLeeren` the sub-folders Import, Export, Omega and Dovrak go
// too, each failure reported through `ordnerFehler` with the folder's name. Only under
// the folder's meet lock (`recht`).
void loescheTeildaten(const Schreibrecht& recht, const ProgramContext& ctx, const QString& ordnerPfad, LoeschUmfang umfang,
                      bool ordnerLeeren,
                      const std::function<void(const QString& ordner)>& ordnerFehler = {});

// ---------------------------------------------------------------- templates

// Imports Urkundenformate.dat (`urkunden`) or Medaillenformate.dat of the meet
// folder `quelle` into the meet folder `ziel`, with the questions and notes of the
// import; a failed copy keeps the old file.
void holeFormatdatei(const QString& quelle, const QString& ziel, bool urkunden);

// ---------------------------------------------------------------- e-mail addresses

// "Langname <eMail>" of every club with "@" in its address, over the meet folders
// given, without duplicates and sorted, both ignoring letter case.
QStringList sammleMailZeilen(const std::vector<QString>& ordnerPfade);

// Where the collected addresses go: asks for a file (empty: cancelled).
using DateiWahl = std::function<QString(const QString& vorschlagsordner)>;
// Collects, asks for the file until it is accepted and writes it (Windows-1252,
// CR LF). True when written.
bool SammleMailAdressen(const ProgramContext& ctx, const std::vector<QString>& ordnerPfade, const DateiWahl& wahl);

} // namespace wellar::meet
