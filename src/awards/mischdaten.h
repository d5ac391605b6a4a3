// The merge data of certificate and medal printing: a header line of field names
// and one ';'-separated record per line, merge fields "<<name>>" in template texts,
// the print conditions of template lines and the job names taken from records.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace wellar {

class Mischdaten {
public:
    // Field names of the header, blanks trimmed, in file order.
    QStringList felder;
    // The records as read (the record list shows them).
    QStringList zeilen;
    // Their values, one list per record, untrimmed.
    std::vector<QStringList> werte;

    int anzahl() const { return int(zeilen.size()); }
    // Index of a field name, compared without regard to case; -1 when unknown.
    int feldIndex(const QString& name) const;
    bool hatFeld(const QString& name) const { return feldIndex(name) >= 0; }
    // Value of field `feld` of record `satz`; empty for a negative field or a short record.
    QString wert(int satz, int feld) const;
    QString wert(int satz, const QString& name) const { return wert(satz, feldIndex(name)); }
    // `text` with every "<<name>>" replaced by the value of record `satz` (an unknown
    // name merges empty). Not cut.
    QString mische(int satz, const QString& text) const;
    // The names between "<<" and ">>" of `text` that are no field.
    QStringList unbekannteFelder(const QString& text) const;

    // Adds a record (the test print's widest values).
    void haengeAn(const QStringList& satzWerte);
    void entferneLetzten();

    // Adds the field "Vereinsdateiname" from the field `quellfeld`: its value with the
    // umlauts spelt out, as the new last field of every record.
    void leiteVereinsdateinameAb(int quellfeld);
};

// Splits one line at ';'; a value in double quotes is taken without them (a ';'
// inside does not split, "" stands for one quote). A trailing ';' ends the last value.
QStringList teileMischzeile(const QString& zeile);

// Reads a merge file (Windows-1252). Certificates (`leereAuslassen`) drop empty lines
// and lines that begin with a control character; medals keep every line. nullopt with
// a German reason when the file cannot be read, is empty or has no field names.
std::optional<Mischdaten> leseMischdaten(const QString& pfad, bool leereAuslassen, QString* fehler);

// The condition of a template line: first argument, operator code, second argument.
struct Druckbedingung {
    QString argument1;
    QString relation;   // "<>", ">", ">=", "=", "<=", "<", "in", "¬in"
    QString argument2;
};
// The eight relations in the order of the relation list, with their captions.
struct Relation {
    QString code;
    QString text;
};
const std::vector<Relation>& relationen();
// Splits a stored condition at its two tabs (the operator cut to 4 characters).
Druckbedingung teileBedingung(const QString& bedingungstext);
QString verbindeBedingung(const Druckbedingung& b);
// True when the line with condition `bedingungstext` is printed for record `satz`
// (an empty condition always holds; an unknown operator too).
bool PruefeBedingung(const QString& bedingungstext, const Mischdaten& daten, int satz);
// Only the letters a to z become capitals.
QString grossAZ(const QString& text);

// The participant part of a personalised job title.
QString BestimmeAktivenname(const Mischdaten& daten, int satz);
// The date stamp of a job title from the day number (days since 30.12.1899 with
// the time as fraction): its last digit and the first seven digits of the fraction.
QString Datumsstempel(double tagzahl);
QString Datumsstempel();

} // namespace wellar
