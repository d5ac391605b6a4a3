// The DSV steps of an import run: the readers of the file kind in their order,
// then the error list.
#pragma once

#include "dsvdatei.h"
#include "importfrager.h"
#include "meet.h"

#include <functional>

namespace wellar {

struct DsvLaufErgebnis {
    bool abgebrochen = false;
    bool staffeln = false;  // relay entries were taken
    int verein = 0;         // the club the run took
};

struct DsvLaufOptionen {
    bool platzhalter = false;
    bool nurStaffelteilnehmer = false;
};

DsvLaufErgebnis fuehreDsvLeserAus(Meet& meet, ImportFrager& frager, const DsvDatei& datei, char variante,
                                  DsvLaufOptionen optionen);

// Prints (on request) and deletes the error list after a run. The default prints
// on the current printer (or into a PDF file in the meet's Export folder when no
// printer is installed); tests install their own.
std::function<void(Meet&)>& fehlerlistenDruck();

} // namespace wellar
