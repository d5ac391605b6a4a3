// The writers of the ranking files and profiles, which the ranking dialog calls:
// text and HTML files, the stored ranking data file, the merge data file for
// certificates, medals, finalists, entry times and club standings, and the named
// profiles and profile groups. Each stays empty until its writer is installed;
// the dialog then says that the function is not available.
#pragma once

#include "ranglistengruppen.h"

#include <QList>

#include <functional>

namespace wellar {

class TRanglistenDlg;

// Outcome of a file output: written, nothing to write (the caller removes the
// target and says so), or a failure that the writer has already shown.
enum class Dateiergebnis { Geschrieben, KeinDatensatz, Fehler };

// One file output of a computed ranking.
struct RanglistenDateiAuftrag {
    Meet* meet = nullptr;
    const RanglistenOptionen* optionen = nullptr;
    const RanglistenAusgabe* ausgabe = nullptr;
    const Rangliste* rangliste = nullptr;
    QString datei;             // the target file
    char zeichensatz = 'A';    // 'A', '4', '8', 'H'
    // Merge data files.
    bool UrkundenExport = false, MedaillenExport = false, Endlaufteilnehmer = false, MeldezeitExport = false,
         Vereinsergebnis = false;
    bool corelDraw = false;
    bool textqualifizierer = false;
    bool nachVereinen = false;     // CheckVerein
    bool namen = false;            // CheckNamen
    bool alleNamen = false;        // CheckAlleNamen
    int urkundenzahl = 1;          // 1, n (2) or n + 1 (3) certificates per relay record
    bool vornameSeparat = false;
    bool anzahlEintraege = false;  // CheckEintraege
    bool alleEintraege = false;    // CheckAlleEintraege
    bool sgSchluessel = false;
    // The clubs chosen in the club selection, in the order of its list; records of
    // other clubs are not written. Empty: every club.
    QList<int> vereine;
    // Ceremony data ("R#" entries) are written for the listed lines.
    bool siegerehrung = false;
    // The ranking data file: the store runs within a profile group run; the first
    // store of that run (cleared by the store).
    bool gruppenlauf = false;
    bool* gruppenStart = nullptr;
    // Progress 50..100 and the cancel test of the progress display.
    std::function<void(int)> fortschritt;
    std::function<bool()> abgebrochen;
    // HTML page: background and banner colours, banner shown.
    QString htmlHintergrund, htmlBanner;
    bool werbebanner = false;
};

struct RanglistenSchreiber {
    // ExportiereRanglisteTXT / ExportiereRanglisteHTML.
    std::function<Dateiergebnis(const RanglistenDateiAuftrag&)> textDatei;
    std::function<Dateiergebnis(const RanglistenDateiAuftrag&)> htmlDatei;
    // StoreRankingDataFile.
    std::function<void(const RanglistenDateiAuftrag&)> datenDatei;
    // SchreibeRanglistUrkunden.
    std::function<Dateiergebnis(const RanglistenDateiAuftrag&)> mergeDatei;
    // The print planning for ranking profile groups; "Profilgruppe planen" stays
    // disabled while it is missing.
    std::function<void(TRanglistenDlg&)> profilgruppePlanen;
    // The certificate and medal label printing for a merge file just written.
    std::function<void(const QString& datei, bool medaillen)> urkundenDruck;
    // The victory ceremony list's writer (StoreCeremonyPlaces); the switch
    // " Steuerdatei für Siegerehrungen" is hidden while it is missing.
    std::function<void(const SiegerehrungEintrag&)> storeCeremonyPlaces;
    // The upload of written HTML files (the main window's StartFtpUpload).
    std::function<void(const QStringList& dateien)> ftpUpload;
};

RanglistenSchreiber& ranglistenSchreiber();

// The note after an HTML file of `bytes` bytes: k = bytes div 1024 + 1, a warning
// from 250000 bytes on.
QString htmlGroessenHinweis(qint64 bytes);

} // namespace wellar
