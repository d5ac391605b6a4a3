// A DSV file chosen for an import: recognised by its extension, read once into
// its working copy (comments gone; classic files one field per line and in the
// ANSI code page), its list kind and format checked, and what the dialog shows
// of it (meet, place, club) taken out.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace wellar {

class ImportFrager;

enum class DsvEndung { Keine, Dsv7, Dsv6, Klassisch };
// By the extension in any case: .DSV7, .DSV6, .DSV / .TXT.
DsvEndung dsvEndung(const QString& pfad);

struct DsvDatei {
    char art = 'D';          // 'D' DSV 6/7, 'd' classic keyword file
    int format = 7;          // 7 or 6; classic 2 .. 5
    bool istDsv7() const { return art == 'D' && format == 7; }
    QStringList zeilen;      // the working copy, whole lines
    QString veranstaltung;   // "???" when the file names none
    QString ort;             // "in " + place
    QString verein;
    bool vereinsergebnisliste = false;  // results: a club result list (else an event result list)
};

// DSV 6/7 working copy of a file's text: trimmed lines without comments, empty
// lines dropped; Ctrl-Z and blanks at the end of the file are no line.
QStringList dsvArbeitskopie(const QString& text);
// Classic working copy: one field (with its ';') per line, comments and line breaks
// inside fields gone; the two notes of the announcement address and the special
// remark are shown. Converts DOS files, asking the code page once when needed.
// Also returns the format found in the first line (0 when none).
QStringList klassischeArbeitskopie(const QByteArray& bytes, ImportFrager& frager);

// The text of a DSV 6/7 file: UTF-8, or Windows-1252 when it is not valid UTF-8.
// `bom` tells whether a byte-order mark stood in front (it is not part of the text).
QString dsvText(const QByteArray& bytes, bool* bom = nullptr);

// Reads and checks the file for mode `variante` ('M', 'E', 'W'). Nothing (after
// the message) when it is refused.
std::optional<DsvDatei> ladeDsvDatei(const QString& pfad, char variante, ImportFrager& frager);

} // namespace wellar
