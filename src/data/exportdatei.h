// One text or HTML export file: lines in Windows-1252, a DOS code page or HTML
// entities, each ended by CR LF.
//
// The lines are written beside the target; the target is replaced only when the
// export closes successfully (schliesse). An export that fails or is abandoned
// leaves the old file as it was, and a failed write is reported, never taken for
// success.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QSaveFile;

namespace wellar {

// A routine that writes one line into an open export (the line writers of the
// list dialogs: trim, convert, write).
using Zeilenschreiber = std::function<void(const QString& zeile)>;

class ExportDatei {
public:
    // `modus`: 'A' Windows-1252, '4' DOS 437, '8' DOS 850, 'H' HTML entities
    // (WandleInHTML); any other letter acts as 'A'.
    ExportDatei(const QString& pfad, char modus);
    ~ExportDatei();
    ExportDatei(const ExportDatei&) = delete;
    ExportDatei& operator=(const ExportDatei&) = delete;

    // Opens the work copy; false with a German reason.
    bool oeffne(QString* fehler = nullptr);
    bool offen() const;
    const QString& pfad() const { return pfad_; }
    char modus() const { return modus_; }

    // One line: leading and trailing blanks removed, converted by the mode.
    void SchreibeInDatei(const QString& text);
    // One line as it stands (HTML tags), Windows-1252.
    void schreibeRoh(const QString& zeile);
    // Bytes as they stand (the old content of a file that is continued).
    void schreibeBytes(const QByteArray& bytes);
    // SchreibeInDatei as a line writer.
    Zeilenschreiber zeilenschreiber();

    // Set by the head of every HTML page; the special texts' HTML export warns about
    // tabs once and clears it.
    bool TabWarningPending = false;
    void beginneHtmlSeite() { TabWarningPending = true; }

    // Replaces the target with the written lines; false with a German reason when
    // a write or the replacement failed (the target then stays as it was).
    bool schliesse(QString* fehler = nullptr);
    // Gives the export up: the target stays as it was.
    void verwerfe();

private:
    QString pfad_;
    char modus_;
    std::unique_ptr<QSaveFile> datei_;
};

} // namespace wellar
