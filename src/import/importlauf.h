// The run of one import after the user pressed OK: the club's declaration, the
// empty-meet rule of an announcement, the reader of the file kind, and the closing
// steps (file moved to "erledigt", messages, the relay age file removed).
#pragma once

#include "dsvdatei.h"
#include "importfrager.h"
#include "lenexdokument.h"
#include "meet.h"

namespace wellar {

struct ImportAuftrag {
    char variante = 'M';           // 'M' entries, 'E' results, 'W' announcement
    QString datei;                 // the file as the user chose it (an archive itself)
    QString verein;                // the club the file names, for the declaration question
    bool erledigtVerschieben = true;
    const LenexDokument* lenex = nullptr;  // the file read at the choice; null: not LENEX
    const DsvDatei* dsv = nullptr;         // a DSV file read at the choice
    bool platzhalter = false;              // "Platzhalter des Vereins überschreiben"
    bool nurStaffelteilnehmer = false;     // "ausschließlich Staffelteilnehmer-Platzhalter überschreiben"
};

struct ImportErgebnis {
    bool abgebrochen = false;
    bool gelesen = false;          // a reader ran (the menu command then checks the data)
    bool schliessen = false;       // the dialog closes (announcement runs)
    bool staffeln = false;         // relay entries were taken
    int verein = 0;                // the club the run took last
    QString importOrdner;          // the folder of the file, for the next choice
};

ImportErgebnis fuehreImportAus(Meet& meet, ImportFrager& frager, const ImportAuftrag& auftrag);

// Moves the file into the folder "erledigt" beside it (an older copy there is
// replaced). False after the error message.
bool verschiebeNachErledigt(const QString& datei);

} // namespace wellar
