// Start data for OMEGA installations: the scoreboard files (STEUER.TXT,
// STEUER-2.TXT, steu_tab.asc and one .NAM file per heat) or the ARES / Quantum
// semicolon lists. Every file is written beside its target and put in place when
// complete; a failure is reported and no success note follows.
#pragma once

#include "meldeergebnis.h"

namespace wellar {

struct WkTitelSatz;
struct Zwischenzeitensatz;

// The dispatcher of the start list dialog: scoreboard or lists into folder 1 and,
// when asked, folder 2. False when a file could not be written.
bool ExportMeldeergebnisOMEGA(Meet& meet, const MeldeergebnisOptionen& opt);
// Ziel 1 or 2.
bool SchreibeOmegaSteuerdateien(Meet& meet, const MeldeergebnisOptionen& opt, int Ziel);
bool SchreibeAresListen(Meet& meet, const MeldeergebnisOptionen& opt, int Ziel);

// ---- pieces of the lines ----
// Pool lengths of a distance text ("4x100", "1500") for a pool length in metres
// (16, 20, 25, 33, 50; any other: the distance itself). Halves go to the even.
int OmegaBahnlaengen(const QString& distanz, int bahnlaenge);
// The three scoreboard lines of an event (STEUER.TXT, STEUER-2.TXT, steu_tab.asc).
QString OmegaSteuerZeile(const WkTitelSatz& wk, const QString& wkNr, const MeldeergebnisOptionen& opt);
QString OmegaSteuer2Zeile(const WkTitelSatz& wk, const QString& wkNr, const MeldeergebnisOptionen& opt);
QString OmegaSteuTabZeile(const WkTitelSatz& wk, int satzNr, int bahnlaenge);
// "<event><heat>.NAM"; `gekuerzt` tells that a long event number was cut.
QString OmegaNamDateiname(const QString& wkNr, int lauf, bool bahnNummern, bool* gekuerzt = nullptr);

QString AresLaengenEintrag(const WkTitelSatz& wk, const Zwischenzeitensatz& zz);
QString AresStilEintrag(const WkTitelSatz& wk);
// 'E', 'V', 'Z' or 'F' of event `wkNr`.
char AresRundenKennung(const Meet& meet, const WkTitelSatz& wk, int wkNr);
bool HatVorlaufWettkampf(const Meet& meet, int wkNr);

} // namespace wellar
