// Printer calibration: per printer and per kind of special paper, the horizontal
// and vertical shift of everything printed. Each workstation keeps its own files in
// the program folder's VERAN (typed files of StartkartenInitSatz despite ".INI").
//
// Every caller names the kind it prints; there is no shared binding to rebind.
#pragma once

#include "fields.h"

#include <QString>
#include <QStringList>

#include <cstddef>

namespace wellar {

// One record of the calibration files: one printer's shift of everything printed on one kind of paper. Record 0 of a new
// file holds fifty blanks as printer and matches no printer.
struct StartkartenInitSatz {
    I16 SatzNr;         //  0 the record's own number
    PStr<50> Drucker;   //  2 printer (CUPS queue) name
    I16 Horizontal;     // 53 positive moves the print to the right
    I16 Vertikal;       // 55 added to every y: the shown value with the opposite sign
};
static_assert(sizeof(StartkartenInitSatz) == 57);
static_assert(offsetof(StartkartenInitSatz, Drucker) == 2);
static_assert(offsetof(StartkartenInitSatz, Horizontal) == 53);
static_assert(offsetof(StartkartenInitSatz, Vertikal) == 55);

enum class Kalibrierart {
    Startkarten,   // VERAN/STARTKAR.INI, 1/300 inch
    Zielrichter,   // VERAN/KARIFORM.INI, 1/300 inch (finish-judge slips)
    Urkunden,      // VERAN/URKUNDEN.INI, millimetres
    Medaillen,     // VERAN/MEDAILLE.INI, millimetres
    QrEtiketten,   // the judges' QR labels: the medal file, millimetres
};

// The file of a kind relative to the program folder ("VERAN/STARTKAR.INI").
QString kalibrierDateiname(Kalibrierart art);
// The four files, in the order the start-up creates them.
const QStringList& kalibrierDateien();
// The full path of a kind's file, found case-insensitively.
QString kalibrierDatei(const QString& programmOrdner, Kalibrierart art);

// Certificates, medals and QR labels keep whole millimetres; cards and slips 1/300 inch.
bool kalibriertInMillimetern(Kalibrierart art);

// The range of the shown values (millimetres) and the calibration dialog's caption.
struct Kalibrierbereich {
    int hMin, hMax, vMin, vMax;
};
Kalibrierbereich kalibrierBereich(Kalibrierart art);
QString kalibrierTitel(Kalibrierart art);

// The record of a new file: number 0, fifty blanks, no shift. It matches no printer.
StartkartenInitSatz leererKalibrierSatz();
// Creates each missing file of the four with its one blank record.
void legeKalibrierDateienAn(const QString& programmOrdner);

// The name a printer is stored and compared under: blanks (and control characters)
// removed at both ends, at most 50 characters.
QString kalibrierSchluessel(const QString& drucker);

// The record of one printer, or none (satzNr -1).
struct KalibrierEintrag {
    int satzNr = -1;
    StartkartenInitSatz satz = leererKalibrierSatz();
    bool gefunden() const { return satzNr >= 0; }
    // The stored shifts: page units for cards and slips, millimetres otherwise.
    int horizontal() const { return gefunden() ? int(satz.Horizontal) : 0; }
    int vertikal() const { return gefunden() ? int(satz.Vertikal) : 0; }
};

// The first record whose trimmed printer name equals the printer's key. A missing
// file finds nothing.
KalibrierEintrag findeKalibrierung(const QString& datei, const QString& drucker);
KalibrierEintrag findeKalibrierung(const QString& programmOrdner, Kalibrierart art, const QString& drucker);

// The values shown in the dialog (millimetres, vertical positive = up).
struct Kalibrierwerte {
    int horizontal = 0;
    int vertikal = 0;
    bool operator==(const Kalibrierwerte&) const = default;
};
Kalibrierwerte kalibrierAnzeige(Kalibrierart art, const StartkartenInitSatz& satz);
// The stored shifts of shown values: truncated page units for cards and slips.
void setzeKalibrierWerte(Kalibrierart art, const Kalibrierwerte& werte, StartkartenInitSatz& satz);
// The page-unit shift of shown millimetres (cards and slips; the test prints).
int kalibrierEinheiten(int mm);

// Writes the values for the printer: into its record when `k` was found, else as a
// new record at the end (the file is created first when it went missing). `k`
// afterwards holds the written record. Throws MeetIoError.
void speichereKalibrierung(const QString& datei, Kalibrierart art, const QString& drucker,
                           const Kalibrierwerte& werte, KalibrierEintrag& k);

} // namespace wellar
