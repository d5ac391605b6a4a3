// The print job frame: every printout begins, collects, cancels and ends its
// printer document here, shows its progress and takes the user's cancel.
//
// While "Druckaufträge sammeln" is ticked, consecutive printouts continue one
// document, which reaches the printer only when the collection is switched off. A
// cancelled printout throws its document away: nothing reaches the printer or the
// PDF file. A printer without CUPS queue writes PDF files; their names are asked
// through PdfDateiFrage.
//
// The pattern of a printout:
//
//   if (!auftraege.beginneAusdruck(QStringLiteral("Protokoll"), ersteSeite)) return;
//   for (...) {
//       ... draw through auftraege.kit() ...
//       if (auftraege.abgebrochen()) return;
//   }
//   auftraege.beendeAusdruck();
#pragma once

#include "druckkit.h"

#include <QString>

#include <functional>
#include <memory>

class QPrinter;

namespace wellar {

// The printer that printouts use; the printer choice sets it. Without a CUPS
// printer it writes PDF files.
QPrinter& aktuellerDrucker();
// A CUPS printer is installed.
bool druckerInstalliert();

// Progress of a printout and its cancel button (the dialog "Drucken").
class Druckfortschritt {
public:
    virtual ~Druckfortschritt() = default;
    // Shown beside the work, not modally; `abbrechen` runs when the user cancels.
    virtual void zeige(const std::function<void()>& abbrechen) = 0;
    virtual void setzeBereich(int minimum, int maximum) = 0;
    virtual void setzePosition(int position) = 0;
    // The line under the bar ("Kopie 1 von 2", "Wettkampf 7").
    virtual void setzeKopien(const QString& text) = 0;
    // "( Kopie 1 von 2 )"
    void setzeKopie(int kopie, int kopien) { setzeKopien(QStringLiteral("( Kopie %1 von %2 )").arg(kopie).arg(kopien)); }
    virtual void schliesse() = 0;
};

// Asks for the file name of a PDF printout; empty when the user cancelled.
class PdfDateiFrage {
public:
    virtual ~PdfDateiFrage() = default;
    virtual QString frage(const QString& vorschlag) = 0;
};

// Shows the paper change prompt of kind 1 to 5; `unterdruecken` receives the tick
// "Diese Art der Meldung nicht mehr anzeigen". True when the user chose to change
// printer or tray.
class Papierhinweis {
public:
    virtual ~Papierhinweis() = default;
    virtual bool zeige(int art, bool& unterdruecken) = 0;
};

class Druckauftraege {
public:
    explicit Druckauftraege(Meet& meet);
    ~Druckauftraege();

    Druckkit& kit() { return kit_; }

    // ---- what the main window installs ----

    // "Druckaufträge sammeln" is ticked.
    std::function<bool()> sammeln;
    // A cancel ended the collection: untick the menu item, refresh the menus.
    std::function<void()> sammelnBeendet;
    // The progress dialog of the moment (it is made anew with the view size).
    std::function<Druckfortschritt*()> fortschritt;
    PdfDateiFrage* pdfFrage = nullptr;
    Papierhinweis* papierhinweis = nullptr;
    // Makes the surface of a new document; default: the current printer, or a PDF
    // file named through pdfFrage. nullptr = cancelled.
    std::function<std::unique_ptr<Druckflaeche>(const QString& titel)> flaecheErzeugen;

    // ---- the frame ----

    // Title of the next document (the printout's name, "Protokoll").
    QString Jobtitel;

    // Begins the document, or in collect mode continues the collected one on a new
    // page (with the page frame when `MitRahmen`; the page counter keeps its value).
    // False when nothing can be printed (the reason was shown when there is one).
    bool BeginPrintJob(bool MitRahmen);
    // Ends the document (outside collect mode): the printer or the file gets it.
    // False when that failed; the error was shown.
    bool EndPrintJob();
    // Throws the open document away and ends the collect mode.
    void CancelCollectedPrintJobs();
    // A collected document is open.
    bool gesammelterDruckauftrag() const { return gesammelt_ && flaeche_; }
    // Switching the collection off: the collected document goes to the printer.
    void gesammeltenDruckauftragBeenden();

    // A printout from start to end: clears Druckabbruch, begins (or continues) the
    // document titled `titel`, sets page number, progress, frame, CurrentLineY 120.
    // False (after "Druckauftrag wurde abgebrochen !") when the job cannot start.
    bool beginneAusdruck(const QString& titel, int ersteSeite, bool mitRahmen = true);
    // Between lines: lets the window work; true once the user cancelled (the
    // document is thrown away and the message shown).
    bool abgebrochen();
    // After the last page: ends the document and closes the progress.
    bool beendeAusdruck();
    Druckfortschritt* aktuellerFortschritt() const;

    // ---- paper change ----

    // The paper change prompt of kind 1 (plain paper) to 5 (finish judge forms);
    // nothing while suppressed for the rest of the run.
    bool ZeigePapierwechsel(int art);
    bool papierwechselUnterdrueckt() const { return papierUnterdrueckt_; }

    // The text of a job that cannot start or was cancelled.
    static inline const QString kAbgebrochen = QStringLiteral("Druckauftrag wurde abgebrochen !");

private:
    std::unique_ptr<Druckflaeche> neueFlaeche(const QString& titel);
    bool starteDokument(const QString& titel);

    Meet* meet_;
    Druckkit kit_;
    std::unique_ptr<Druckflaeche> flaeche_;
    bool gesammelt_ = false;
    bool abgebrochen_ = false;
    bool papierUnterdrueckt_ = false;
};

} // namespace wellar
