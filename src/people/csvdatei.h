// CSV and text files of the CSV imports, read once: UTF-16 with its byte-order
// mark, UTF-8 (with or without BOM)
// when the bytes are valid UTF-8, else Windows-1252. Lines end at CR, LF or CR LF.
// Fields are separated by ';' (data lines also by TAB); a field in double quotes
// keeps ';', TAB, line breaks and "" (one quote) inside. A quote that is not closed
// by the end of the file refuses the file, naming the line where it opened.
#pragma once

#include <QString>
#include <QStringList>

namespace wellar {

struct CsvDatei {
    QStringList zeilen;             // the lines, without line ends
    bool gelesen = false;
    QString fehler;                 // why the file could not be read
    // Characters Windows-1252 cannot hold, with the number of the line (from 1).
    QStringList nichtDarstellbar;
};

CsvDatei liesCsvDatei(const QString& pfad);
CsvDatei csvAusBytes(const QByteArray& bytes);

// A field trimmed of blanks, one pair of enclosing quotes removed, at most 255.
QString csvFeld(const QString& roh);
// The field names of a header line: split at ';', ended by TAB; an empty last name
// is dropped.
QStringList csvKopfzeile(const QString& zeile);
// The fields of a data line: split at ';' and TAB; an empty last field is dropped.
QStringList csvDatenzeile(const QString& zeile);

} // namespace wellar
