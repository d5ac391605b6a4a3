// The results protocol as a tab-separated text file (Windows-1252 or a DOS code
// page) and as HTML pages: the same content and order as the printout, without
// pages, swim-offs, section end or ranking. Each export writes beside its target
// and replaces it only when the whole file is written; a cancelled or failed export
// leaves the old file as it was.
#pragma once

#include "protokolldruck.h"

#include "exportdatei.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace wellar {

// What the export takes besides the protocol dialog's options.
struct ProtokollExportEinstellungen {
    // 'A' Windows-1252, '4' DOS 437, '8' DOS 850, 'H' HTML.
    char ExportMode = 'A';
    // HTML page: colours as the settings store them ("$00BBGGRR" or a colour name).
    QString hintergrund = QStringLiteral("$00FFFFFF");
    bool banner = false;                       // VarudEVAVidozed
    QString bannerFarbe = QStringLiteral("$0000FFFF");
    bool CheckHTMLeinzelneWK = false;          // visible and ticked: one page per event
    bool CheckVerlinken = false;               // the per-event pages link their neighbours
    // The event list of the range boxes (WkNrAlpha in list order) and the position
    // of the page's event in it, for the links.
    QStringList wkListe;
    int listenPos = 0;
};

// Parts of other subsystems the export calls; empty until installed (the job then
// says once that the part is not available).
struct ProtokollExportHaken {
    // The points standing after a rating (event, result-from letter, as points,
    // with club keys) through the export's line writer.
    std::function<void(const Meet&, int wk, char ausWk, bool alsPunkte, bool sg, const Zeilenschreiber& zeile)> punktestandText;
    // The same as rows of the page's table; `roh` writes a line as it stands.
    std::function<void(const Meet&, int wk, char ausWk, bool alsPunkte, bool sg, char modus, const Zeilenschreiber& roh)>
        punktestandHtml;
};
ProtokollExportHaken& protokollExportHaken();

class Protokollexport {
public:
    enum class Ergebnis { Geschrieben, Abgebrochen, Fehler };

    Protokollexport(Meet& meet, const ProtokollOptionen& optionen, const ProtokollExportEinstellungen& einstellungen);
    ~Protokollexport();

    // Progress beside the work (caption "Exportieren"); its cancel stops the export.
    Druckfortschritt* fortschritt = nullptr;
    // The closing messages (success, size warning, failure, cancel) are shown.
    bool meldungenZeigen = true;

    // The text file of events von..bis (those chosen in the options), places up to
    // `platzGrenze` (32767 = all).
    Ergebnis ExportiereProtokollText(const QString& datei, int von, int bis, int platzGrenze);
    // One HTML page of events von..bis.
    Ergebnis ExportiereProtokollHTML(const QString& datei, int von, int bis, int platzGrenze);

    // After a run: the reason of a failure, the size of a written file, the parts
    // of other subsystems that were missing.
    QString fehler;
    qint64 groesse = 0;
    std::set<QString> fehlendeTeile;
    // Age-class answers of the job (kept across the pages of one job).
    Altersklassenwahl altersklassen;

    // The user's cancel; also set by the progress display.
    void abbrechen() { abgebrochen_ = true; }

private:
    class Lauf;
    Meet* meet_;
    const ProtokollOptionen* opt_;
    ProtokollExportEinstellungen e_;
    bool abgebrochen_ = false;

    Ergebnis lauf(const QString& datei, int von, int bis, int platzGrenze, bool html);
};

// The closing message of an HTML page of `groesse` bytes: the size warning from
// 250000 bytes on, else (not for per-event pages) the success with its kB.
void MeldeHtmlGroesse(qint64 groesse, bool einzeln);

// Rows of split times: of an individual event in the text export (N splits), and
// of a relay member in the text and HTML exports (N splits per member, N + 1 times).
std::vector<int> TextSplitZeilen(int n);
std::vector<int> ExportStaffelZeilen(int n);
// Rows of an individual event's split table in the HTML export.
std::vector<int> HtmlSplitZeilen(int n);

// The label of qualifying-time row `zeile` of the last lookup ("2008-2010, Name, m"),
// without the closing ':'.
QString PflichtzeitLabel(const Meet& meet, int zeile, const WkTitelSatz& wk, bool englisch);

} // namespace wellar
