// The withdrawals list ("Abmeldungs-Liste"): every entry of an event range with
// status 'Z', printed or written as text, semicolon or workbook files, for the
// whole range or per club.
#pragma once

#include "meet.h"

#include <QString>

#include <vector>

namespace wellar {

class Druckauftraege;

struct AbmeldungsZeile {
    int vereinNr = 0;
    QString langname;   // trimmed, at most 40 characters (printout)
    QString kurzname;   // trimmed, at most 20 characters (files)
    QString sg;         // as stored
    QString name;       // "Berg, Anna"
    QString jahrgang, wkPass;
    int wk = 0;
    QString wkAlpha, wkTitel;
    bool global = false; // withdrawn from the whole meet
};

struct AbmeldungsOptionen {
    int von = 1, bis = 1;
    bool proVerein = false;
    bool sgSchluessel = false;
    bool sortWk = false;             // " sortiert nach WK-Nr."
    std::vector<int> vereine;        // chosen clubs (records), in list order
    QString Datum;
    int AbSeite = 1;
    char zeichensatz = 'A';
    int dateiArt = 0;                // 0 text, 1 CSV, 2 XLSX
};

// The withdrawn entries of events von..bis, in event and entry order.
std::vector<AbmeldungsZeile> sammleAbmeldungen(const Meet& meet, int von, int bis);
// Stable: (event,) club + SG key, name, event; the printout sorts by long name,
// the files by short name.
void sortiereAbmeldungen(std::vector<AbmeldungsZeile>& z, bool sortWk, bool langname);

void PrintWithdrawalList(Druckauftraege& auftraege, const AbmeldungsOptionen& o, int kopie, int kopien);
// "Abmeldungen-WK-1-20.txt" (".csv", ".xlsx") in `ordner`, or per club one text file
// per chosen club with withdrawals. False with a German reason when a file could
// not be written.
bool ExportWithdrawalList(const Meet& meet, const AbmeldungsOptionen& o, const QString& ordner,
                          QStringList* dateien = nullptr, QString* fehler = nullptr);

} // namespace wellar
