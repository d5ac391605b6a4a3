// Editing one of the meet's table files (records, handicap points, other points,
// qualifying times) in the grid editor through a working copy in TEMP.
#pragma once

#include "meet.h"

class QWidget;

namespace wellar {

class TRekordDatei_Bearbeiten;

// How the grid editor is shown; tests replace it. Returns true on "&OK".
using TabelleneditorAnzeige = std::function<bool(TRekordDatei_Bearbeiten&)>;

// Edits the file of a stored link of kind 'P', 'S', 'R' or 'E': the link must lead
// into the current meet folder; the file is copied to a working copy carrying the
// workstation's client number, edited, and copied back only after "&OK". A failed
// copy is reported; a working copy that could not be copied back is kept.
// Returns true when the table file was replaced.
bool BearbeiteTabellendatei(Meet& meet, char art, const QString& gespeicherterPfad, QWidget* eltern,
                            const TabelleneditorAnzeige& anzeige = {});

} // namespace wellar
