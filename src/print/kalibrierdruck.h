// The printer calibration's side in the print kit: the name a printer is calibrated
// under and the test prints of start cards, finish-judge slips and certificates.
#pragma once

#include "druckauftrag.h"
#include "kalibrierung.h"

#include <functional>

namespace wellar {

// The name the current printer is calibrated under: its CUPS queue, or "PDF" while
// printouts go to PDF files.
QString kalibrierDruckername();

// The frame of a test print titled `titel`: begins the job (refused: the cancel note
// at level 3), one page drawn by `zeichne`, cancel handling, end. `zeichne` gets the
// open surface and may test auftraege.abgebrochen(). False when nothing was printed.
bool Probedruck(Druckauftraege& auftraege, const QString& titel, const std::function<void(Druckflaeche&)>& zeichne);

// "Zielrichterformular-Probe": four sample slips shifted by the shown values.
bool ProbedruckZielrichter(Druckauftraege& auftraege, const Kalibrierwerte& werte);
// "Urkundendrucker-KalibrierEintrag": a line 105 mm from the left and one 65 mm from the
// top edge of the sheet, shifted by the shown millimetres, each with its note.
bool ProbedruckUrkunden(Druckauftraege& auftraege, const Kalibrierwerte& werte);

} // namespace wellar
