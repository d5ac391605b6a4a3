// The list of new records of an event range (printed, as a text file or an HTML
// page) and the record application file for the federation's record forms.
#pragma once

#include "meet.h"

#include <QSet>
#include <QString>

#include <vector>

namespace wellar {

class Druckauftraege;

struct RekordlistenZeile {
    QString verein;      // long name, trimmed, at most 40 characters
    QString sg;
    QString verband;     // association text, trimmed
    QString ort;         // club town
    QString name;
    int wk = 0;
    QString wkAlpha, wkTitel;
    QString zeit;        // stored time text
    QString marke;       // record mark
    QString weitere;     // further marks
};

struct RekordOptionen {
    int von = 1, bis = 1;
    bool sortLSV = false, sortOrt = false, sortWk = false;
    bool sgSchluessel = false;
    QString Datum;
    int AbSeite = 1;
    char zeichensatz = 'A';
    // HTML page
    QString hintergrund, bannerFarbe;
    bool banner = false;
};

// One line per record mark of the swimmer or relay team, and one per record of the
// first relay swimmer (time at the end of the first leg).
std::vector<RekordlistenZeile> sammleRekorde(const Meet& meet, int von, int bis);
void sortiereRekorde(std::vector<RekordlistenZeile>& z, const RekordOptionen& o);

void PrintRecordList(Druckauftraege& auftraege, const RekordOptionen& o, int kopie, int kopien);
// The text file; false with a German reason.
bool ExportRecordListText(const Meet& meet, const RekordOptionen& o, const QString& datei, QString* fehler = nullptr);
// The HTML page; false with a German reason.
bool ExportRecordListHtml(const Meet& meet, const RekordOptionen& o, const QString& datei, QString* fehler = nullptr);
// "Rekord-Liste.htm", or "Rekord-Liste_" + first + "_" + last + ".htm" for part of the events.
QString rekordSeitenname(const Meet& meet, bool ganzerBereich, int von, int bis);

struct RekordAnmeldungOptionen {
    int von = 1, bis = 1;
    int format = 0;                 // 0 " DSV (Jahrgangs-)Rekorde", 1 " DSV Masters-Rekorde"
    QStringList marken;             // the chosen record marks (case is ignored)
    bool zeitmessungSichtbar = false; // automatic timing: the timing system is named
    QString zeitmessung;
};

// "AK 45" for 1975 at an event of 2024; "Jug. C", "Junior", ...; "AK >> fehlt <<"
// when the age cannot be computed or lies outside 0..130.
QString GetMastersAgeClass(const QString& jahrgang, const QString& wkDatum);
// The semicolon file for the record forms (20 fields per line); false with a reason.
bool ExportRecordApplications(const Meet& meet, const RekordAnmeldungOptionen& o, const QString& datei,
                              QString* fehler = nullptr);
// The program's folder of form templates (Tools/Formulare, found case-insensitively).
QString formularOrdner(const Meet& meet);

} // namespace wellar
