// The meet's four list files of linked table files (Handicap.pkt, Sonstige.pkt,
// RekFiles.dat, ENM-Zeiten.dat) as slots, apart from their dialog: reading and
// writing the slots, checking a chosen file and creating a new empty table file.
#pragma once

#include "meet.h"

#include <QString>

#include <vector>

namespace wellar {

// One kind of list file: 'P' handicap points, 'S' other points, 'R' records,
// 'E' compulsory times.
struct Tabellenart {
    char version;
    QString listendatei;
    int slotAnzahl;
    QString titel;
    QString ordner;      // sub-folder of new tables, "Punktetabellen"
    QString stamm;       // base name of new tables, "Handicap_Punkte"
    QString ersteZeile;  // heading line of a new table
    QString hilfe;
};
// Null for an unknown kind.
const Tabellenart* tabellenart(char version);

// The extension kinds that matter in RekFiles.dat.
enum class Rekordtyp { Sonstige, Lenex, Text };
Rekordtyp rekordtyp(const QString& pfad);

// One slot: the stored path (or "--- nicht ausgewählt ---") and, for record files,
// the abbreviation of a LENEX file or the handicap slot (1 to 16) of a CSV/TXT file.
struct Tabellenslot {
    QString gespeichert = kNichtAusgewaehlt;
    QString abkuerzung;
    int handicap = 1;
    bool leer() const { return gespeichert == kNichtAusgewaehlt || gespeichert.isEmpty(); }
};

// Reads the first 5 (10 for 'R') records; missing records are empty slots. Throws
// MeetIoError.
std::vector<Tabellenslot> leseTabellenslots(const Meet& meet, char version);
// The slots' records as read, their texts (an empty one for a record the file lacks):
// what schreibeTabellenslots writes over.
std::vector<QString> leseTabellenslotSaetze(const Meet& meet, char version);
// Writes every slot from record 0 on (the prefix of record files included), each cut
// to 200 characters, over the slot's record as read (`gelesen`, leseTabellenslotSaetze):
// a slot the user left keeps what another station chose there meanwhile; one another
// station changed too is not written, and its new text is returned. Records after them
// stay. Throws MeetIoError.
QStringList schreibeTabellenslots(const Meet& meet, char version, const std::vector<QString>& gelesen,
                                  const std::vector<Tabellenslot>& slotListe);
// The record text of a slot as written to the list file.
QString slotSatz(char version, const Tabellenslot& slot);

// Display form of a stored path: the working path with " / " between folders; the
// placeholder unchanged.
QString anzeigeTabellenpfad(const Meet& meet, const QString& gespeichert);
// True when the slot is empty or its file exists inside the meet folder.
bool DateiVorhanden(const Meet& meet, const QString& gespeichert);
// True when the slot's file exists inside the meet folder and ends in .txt or .csv.
bool bearbeitbar(const Meet& meet, const QString& gespeichert);

// Checks a file chosen for a slot: outside the meet folder "Sie können nur Dateien im
// Bereich…", a zipped LENEX file ".LXF" refused, each with an error message. Returns
// the stored path, or empty when refused.
QString pruefeGewaehlteDatei(const Meet& meet, const QString& gewaehlt);

// Creates the next free table file of the kind (NNN from 001) with its heading line
// and three empty lines, and shows "Anlage der \"leeren\" Datei…". Returns its path,
// empty when none could be created (reported).
QString legeNeueTabelleAn(const Meet& meet, char version);

} // namespace wellar
