// Small routines of the main window that several parts of the program use: the
// planned-job parameters and the clean-up of unused winner titles.
#pragma once

#include <vector>

#include "print/druckauftrag.h"  // aktuellerDrucker(), druckerInstalliert()
#include "zeiten.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace wellar {

class Meet;

// What StartFtpUpload hands to the upload dialog.
struct FtpUebergabe {
    QStringList dateien;          // files to upload
    bool nurDaten = false;        // only edit the upload settings
    bool okMeldungPflicht = false;// a note is due after the upload
    int verlauf = 0;              // handed through
    bool hintergrund = false;     // "ftp im Hintergrund": upload at once when the settings are complete
    std::function<void(int position, int anzahl)> verlaufAnzeige;  // the caller's own gauge
};

// Which winner titles the scoring categories in use name (index = title number).
std::vector<bool> benutzteSiegertitel(const Meet& meet);
// Empties the winner titles of Sieger.tit that a scoring category named before the
// set-up (`vorher`, from benutzteSiegertitel) and none names now (record 0 is never
// touched; the bytes behind the text stay). A title typed into the list and not yet
// given to a category stays.
void ClearUnusedWinnerTitles(Meet& meet, const std::vector<bool>& vorher);

} // namespace wellar
