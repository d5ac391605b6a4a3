// Creating a meet: the meet data dialog is pre-filled from the standard settings,
// the user completes it (the dialog creates the folder and writes ftp.ini and
// StartLimits.DAT), then the complete file set of the new meet is written.
#pragma once

#include "veranstaltungsdaten.h"

#include <QString>

namespace wellar {
struct ProgramContext;
}

namespace wellar::meet {

inline constexpr double kDatenversion = 51002.0;

// What the meet data dialog starts with in mode new.
struct NeuVorbelegung {
    VeranstaltungDialogSatz satz;
    VeranstaltungOptWerte opt; // e-mail, account holder, clock and heat-2 boxes
    bool anzahlDerLaeufe = false;
};

// Pre-fills from the loaded settings (ctx.standard) and the data folder's
// VERAN/Standard.da3. Throws MeetIoError when Standard.da3 cannot be read.
NeuVorbelegung vorbelegungNeueVeranstaltung(const ProgramContext& ctx);

// Writes the files of the new meet in the folder `satz.Ordner` inside VERAN (which
// the dialog created): title, options, protocol marks, sections, event template,
// scoring templates, placeholder club and swimmer, the organiser club from the data
// folder's Standard.dat / Standard.da3 with its swimmer archive and judge, points
// tables, footer lines, sub-folders and certificate templates.
// Throws MeetIoError on a failed file step; the files written so far stay.
void schreibeNeueVeranstaltung(const ProgramContext& ctx, const VeranstaltungDialogSatz& satz,
                               const VeranstaltungOptWerte& opt);

// What the command needs around the file work: the dialog, the meet list and the
// team competition set-up. The meet list dialog implements the list hooks.
class AnlegenUmgebung {
public:
    virtual ~AnlegenUmgebung() = default;
    // Shows the meet data dialog in mode new with the pre-filled values; true after
    // a confirmed OK (the folder exists then), with the entered values back in `v`.
    virtual bool zeigeDialog(NeuVorbelegung& v) = 0;
    // Adds the list line of the new meet; false when the list refuses it.
    virtual bool listenzeileHinzufuegen(const QString& zeile) { (void)zeile; return true; }
    // Removes that line again (cancelled team competition set-up).
    virtual void listenzeileEntfernen() {}
    // Team competition set-up of the new meet (`meetFolder` with trailing '/');
    // true when its events were set up.
    virtual bool dmsEinrichten(const QString& meetFolder);
    // Selects the meet of `ordner` in the list and rebuilds it.
    virtual void markiereVeranstaltung(const QString& ordner) { (void)ordner; }
    virtual void warteCursor(bool an) { (void)an; }
};

// The list line of a meet: name (45), date text, folder, separated by tabs.
QString listenzeile(const QString& name, const QString& datum, const QString& ordner);

// The "&neu" command of the meet list. Returns the folder name of the new meet, or
// an empty string when nothing was created.
QString SchalterNeuClick(ProgramContext& ctx, AnlegenUmgebung& umgebung);

} // namespace wellar::meet
