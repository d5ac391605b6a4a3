// The program's one writer of spreadsheet files: one sheet "Tabelle 1" of text
// cells, the first rows bold on a solid yellow fill.
//
// Lists hand their cells to XlsxTabelle row by row (Unicode, nothing to parse).
// CsvNachExcel turns a semicolon text file of the Windows character set into such
// a workbook, for exports that write their rows as text first.
//
// The workbook is written beside the target and renamed over it, so a failed save
// leaves an older file of that name as it was; the failure is reported.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace wellar {

// Longest text of one cell; longer fields are cut.
inline constexpr int kXlsxZellenLaenge = 255;
inline const QString kXlsxBlatt = QStringLiteral("Tabelle 1");

class XlsxTabelle {
public:
    // The first `kopfzeilen` rows get the header format.
    explicit XlsxTabelle(int kopfzeilen = 1) : kopfzeilen_(kopfzeilen) {}

    // Appends one row; cell j goes to column j. Every cell is a text cell.
    void zeile(const QStringList& zellen);
    int anzahlZeilen() const { return int(zeilen_.size()); }

    // Writes the workbook to `pfad` (replacing a file of that name). False with a
    // German reason when it could not be written; an older file then stays.
    bool speichere(const QString& pfad, QString* fehler = nullptr) const;

private:
    int kopfzeilen_;
    std::vector<QStringList> zeilen_;
};

// Cells of one line of a semicolon text file: "a;;b" -> a, "", b; a ';' at the end
// adds no cell; ";" -> one empty cell; no quoting (a '"' is an ordinary character).
QStringList XlsxZellenAusZeile(const QString& zeile);

// Reads `textPfad` (Windows-1252, one row per line) and writes the workbook
// `xlsxPfad` with `kopfzeilen` header rows. With `loescheText` the text file is
// deleted once the workbook is saved (waiting a few seconds at most until it is
// gone). Throws MeetIoError when the text file cannot be read. False with a German
// reason when the workbook could not be saved (the text file then stays) or the
// text file could not be deleted.
bool CsvNachExcel(const QString& textPfad, const QString& xlsxPfad, bool loescheText, int kopfzeilen,
                  QString* fehler = nullptr);

} // namespace wellar
