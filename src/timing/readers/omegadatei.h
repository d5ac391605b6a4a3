// Result files of OMEGA TimeHandling, OmniSport 1000 and the Dovrak module: one
// semicolon line per recorded time of a lane, each with the distance at which the
// time was taken, after one header line.
//
//   event;round;heat;lap;lane;idStatus;rank;time;result;mod;btime;bresult;bmod;dtime;dresult;dmod
//   13;0;0;50;4;0;1;31250;"0:31,25";"";0;"";"";0;"";"";
//
// HEAT counts from 0, LAP is the distance in metres, TIME and BTIME are thousandths.
#pragma once

#include "timing/autozeit.h"
#include "timing/bahnzeiten.h"

#include <optional>

namespace wellar {

inline const QString kOmegaKopf =
    QStringLiteral("EVENT;ROUND;HEAT;LAP;LANE;IDSTATUS;RANK;TIME;RESULT;MOD;BTIME;BRESULT;BMOD;DTIME;DRESULT;DMOD");

// Whether a first line is the header (blanks removed, upper case; a tab is not removed).
bool istOmegaKopf(const QString& ersteZeile);

// The header error of the takeover dialog for the device.
QString omegaKopfFehler(const QString& anlage);

// RESULT as quoted in the file ("\"1:02.34\"", "\"100.00\"", "\"1:05.3\"") -> time of
// the meet files (" 1:02,34", " 1:40,00", " 1:05,30"); " 0:00,00" when the text
// holds no time (empty, a status such as DSQ, longer than 99:59,99); nothing when
// it ends in a digit but is no time ("1:75.00").
std::optional<QString> omegaZeit(const QString& result);

// Whether RESULT is a time longer than 99:59,99 ("1:45:00.00"), which no time of
// the meet files holds.
bool omegaZeitZuLang(const QString& result);

// Bound of the number columns (HEAT, LAP, LANE), either sign.
constexpr int kOmegaHoechsteZahl = 32767;

// The line splitter (blanks already removed). `doppelbelegung` is the item of the
// double-occupancy choice while it is shown, else -1. Throws Zeilenfehler when HEAT,
// LAP or LANE is not a whole number in its range or RESULT is no time. A time longer
// than 99:59,99 gives no time and stands in `zuLangeZeit`.
Ergebniszeile ZerlegeOmegaZeile(const Dateizeile& zeile, int doppelbelegung);

// The lines of one event: the header and the lines of the chosen event value.
// A file of several events takes the target's lines; when none is the target the
// user picks one. Nothing when the file holds no event data (after the message)
// or the choice was cancelled.
std::optional<Arbeitskopie> FiltereOmegaWettkampf(const Arbeitskopie& kopie, const QString& zielWk,
                                                  WkNummerWahl& wahl);

// Pre-check, clearing and import of a working copy; the closing note or
// "wurde abgebrochen".
void UebernimmOmegaZeiten(Autozeitlauf& lauf, const Arbeitskopie& kopie);

// The device steps of " OMEGA TimeHandling", " OmniSport 1000" and " ZUV Dovrak-Modul".
class OmegaLeser : public Zeitleser {
public:
    void uebernimm(Autozeitlauf& lauf) override;
};

} // namespace wellar
