// What the club dialog's archive buttons and deletion options do; src/app installs
// these into the dialog's hooks.
#pragma once

#include "tvereindlg.h"

namespace wellar {

// " Vereinsangaben archivieren ", " … aus dem Archiv holen ", " … im Archiv löschen ".
void fuehreVereinsarchivAktionAus(TVereinDlg& d, VereinsarchivAktion aktion);

// The checked deletion action with its question, event choice and progress.
VereinLoeschErgebnis fuehreVereinLoeschAktionAus(TVereinDlg& d, const VereinLoeschWahl& wahl);

// Lets the user choose the club that takes the names of club `verein` and moves
// them; false (nothing changed) on "Abbruch" or an unreadable choice.
bool VerschiebeAktive(Meet& meet, QWidget* eltern, int verein);

} // namespace wellar
