// Points of one swim in one scoring category of an event: place tables, the
// 1000-point formula with the category's reference time, age-band tables, handicap
// and other CSV tables, a straight line over the time, or the time itself; always
// times the category's points factor.
//
// The tables are read once and kept while their file does not change (path,
// modification time and size), so a sort that scores every swim reads each table
// once.
#pragma once

#include "meet.h"

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace wellar {

// A value in a table or record that should be a whole number and is not.
class Umwandlungsfehler : public std::runtime_error {
public:
    explicit Umwandlungsfehler(const QString& meldung);
    QString meldung() const { return meldung_; }

private:
    QString meldung_;
};

// The 22 standard titles of individual events, each with one leading blank, in the
// order of the age tables' columns (" 25 m Freistil" ... " 400 m Lagen").
const QStringList& standardEinzeltitel();

// Event key of the CSV tables: the title before its first " m ", trimmed ("0" when
// empty), and the stroke letter F, B, R, S, L or X (" 100 m Freistil" -> "100F").
QString punkteWkSchluessel(const QString& titel);

// The points of a swim in category `wertung` (1 to 99) of event `wk`.
//   platz      place (place tables only; 1 or 0 where no place applies)
//   zeit       the swim's time text (first 8 characters)
//   jahrgang   year of birth (4 digits)
//   geschlecht the swimmer's sex 'M', 'W' or 'D'
//   klasse     handicap class name of the swimmer for the event (empty for none)
// A table file that cannot be read throws MeetIoError; a year of birth, an event
// date or a table age that is not a whole number throws Umwandlungsfehler.
// A DSV/LEN or World Aquatics category without a base time scores nothing (0).
double ComputeAgePoints(const Meet& meet, const WkTitelSatz& wk, int platz, const QString& zeit,
                        const QString& jahrgang, char geschlecht, const QString& klasse, int wertung);

// True when category `wertung` of `wk` scores by the 1000-point formula ('D' or 'F')
// and holds no base time for a swimmer of sex `geschlecht`: the time reads as zero
// (empty, " 0:00,00", unreadable) or is "99:59,99", which the official lookup gives
// for an event the table has no row for. Any swim would score hundreds of millions.
bool basiszeitFehlt(const Meet& meet, const WkTitelSatz& wk, int wertung, char geschlecht);

// The three variants of the 1000-point formula, R = 10 x reference time in seconds,
// T the swim's time in seconds (above 0).
double punkteNaechsterPunkt(double R, double T);
double punkteAbgeschnitten(double R, double T);
double punkteGerundet(double R, double T);

// ---------------------------------------------------------------- table readers
// One reader per kind of table, shared by the scoring and the editors. A missing
// table, or one shorter than its record, throws MeetIoError naming the file: the
// program never scores from a missing or partial record.

// The 1000-point tables of the data folder (1000_PKT, FINA1000.*, MASTERS1000.*)
// are not shipped: a fresh data folder has none. Reading a missing one throws an
// error that names the table in German and says how to provide it.
// The table's German name ("WorldAquatics-Tabelle, 25-m-Bahn"); empty for other files.
QString punktetabellenName(const QString& pfad);
MeetIoError fehlendePunktetabelle(const QString& pfad);

// Record 0 of a 1000-point table (the path from AssignPointsTableFile).
Pkt_1000_Satz lese1000PunkteTabelle(const QString& pfad);
// Writes the times changed from `gelesen` (record 0 as the editor read it) to `neu`
// over record 0 as it is now, in place under the file's lock; every other byte of the
// file and every time another station saved meanwhile stay. False, with nothing
// written, when another station changed one of the same times meanwhile. A missing
// table is created with `gelesen` first (the table editor provides it).
bool schreibe1000PunkteTabelle(const QString& pfad, const Pkt_1000_Satz& gelesen, const Pkt_1000_Satz& neu);

// All records of an age-related table (record 0 is the template).
std::vector<Pkt_Alter_Satz> leseAltersTabelle(const QString& pfad);
// The meet's age table n (1 to 5) and the masters tables of the data folder.
QString altersTabellenPfad(const Meet& meet, int n);
QString mastersTabellenPfad(const ProgramContext& ctx, bool bahn50);

// Place table n (1 to 5) of PktTabel.DAT.
PunkteTabellenSatz lesePunkteTabelle(const Meet& meet, int n);

// Forgets the tables read so far (tests that rewrite a table within one second).
void vergissPunktetabellen();

} // namespace wellar
