// The ENM list (fees owed for missed compulsory times, withdrawals, DQs) and the
// ENM proof list of an event range: collected into memory, sorted, printed or
// written as text, semicolon or workbook files.
#pragma once

#include "meet.h"

#include <QString>

#include <vector>

namespace wellar {

class Druckauftraege;

struct EnmZeile {
    int vereinNr = 0;
    QString verein;        // long name, trimmed, at most 40 characters
    QString kurzname;      // short name, trimmed
    QString sg;            // SG key as stored
    QString name;          // "Berg, Anna"
    QString jahrgang, geschlecht, wkPass;
    int wk = 0;
    QString wkAlpha, wkTitel;
    int wertung = 0;       // scoring category 1..99
    int nachweis = 0;      // 1: the proof counts (list) / always 1 (proof list)
    QString ergebnis;      // result text by status, at most 15 characters
    QString handicap;      // handicap class name or empty
    double betrag = 0;
    QString pflichtzeit;   // compulsory time text ("--- keine ---" without a row)
    QString labelDruck;    // category label with "Jg."
    QString labelDatei;    // ... with "Jahrgänge"
    QString schluessel() const { return verein + sg; }
    QString eintrag() const { return kurzname + sg; }   // item of the club list
};

struct EnmOptionen {
    int von = 1, bis = 1;
    bool nachweisliste = false;  // kind 'N'
    bool proVerein = false;
    bool betraege = false;
    bool summe = false;
    bool sgSchluessel = false;
    std::vector<int> vereine;    // chosen clubs (records), in list order
    QString Datum;               // page date as typed
    int AbSeite = 1;
    char zeichensatz = 'A';
    int dateiArt = 0;            // 0 text, 1 CSV, 2 XLSX
};

// The category label of a swimmer: "Jahrgang 2010", "Jg. 2008-2010", "alle
// Jahrgänge", ... (`datei`: "Jahrgänge" in place of "Jg."); at most 40 characters.
QString EnmWertungsLabel(const Wertungskonservensatz& k, const QString& jahrgang, bool datei, bool englisch);

// The lines of events von..bis: every entry and category in use with an ENM mark
// (list) or a proof (proof list). Reads the meet title record afresh.
std::vector<EnmZeile> CollectEnmLines(Meet& meet, int von, int bis, bool nachweisliste);
// Stable: (club first), proof flag, club + SG key, name, event, category descending.
void SortEnmLines(std::vector<EnmZeile>& zeilen, bool vereinZuerst);

// One printed copy (per club: one document per chosen club with lines, each
// numbered from the first page).
void PrintEnmList(Druckauftraege& auftraege, const EnmOptionen& o, int kopie, int kopien);

// Writes "ENM-WK-1-20.txt" (".csv", ".xlsx"; "ENM-Nachweis-WK-...") into `ordner`,
// or per club one text file each. Each file is written beside and renamed; false
// with a German reason when one could not be written.
bool ExportEnmList(Meet& meet, const EnmOptionen& o, const QString& ordner, QStringList* dateien = nullptr,
                   QString* fehler = nullptr);

} // namespace wellar
