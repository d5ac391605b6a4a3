// The club address, swimmer name and payment purpose files of TExportVereine:
// CorelDraw merge text, CSV or XLSX, the text kinds in a chosen code page.
#pragma once

#include "meet.h"

#include "meldegeld.h"

#include <QString>
#include <QStringList>

namespace wellar {

struct VereinsExportOptionen {
    char gruppe = 'V';     // 'V' clubs, 'S' swimmers, 'Z' payment purposes
    char dateiArt = 'T';   // 'C' CorelDraw, 'T' CSV, 'X' XLSX
    char prZS = 'A';       // 'A' Windows, '4' DOS 437, '8' DOS 850 (text kinds)
    bool sgSchluessel = false;
    bool nachOrt = false, nachVerband = false;
    // Open-water swimmer file: start numbers of the events vonWk..bisWk, optionally
    // only swimmers who have one.
    bool startnummern = false;
    bool nurMitStartnummern = false;
    int vonWk = 1, bisWk = 0;
    // The fee columns of the club file ('V'); none without.
    const MeldegeldSumme* meldegeld = nullptr;
};

// Header and rows of the chosen export (values trimmed, not yet quoted or converted).
struct VereinsExportTabelle {
    QStringList kopf;                // CSV/XLSX header cells ('S' and 'V')
    std::vector<QStringList> zeilen;
    bool datensatz = false;          // a record passed (the success message)
};
VereinsExportTabelle VereinsExportDaten(const Meet& meet, const VereinsExportOptionen& o);

// Writes the file (replacing it only when done) and shows the message: "Die Datei
// wurde erfolgreich angelegt !" or, without a record, the error and nothing written.
// A failed write is reported. True on success.
bool ExportVereinsadressen(const Meet& meet, const VereinsExportOptionen& o, const QString& datei);

} // namespace wellar
