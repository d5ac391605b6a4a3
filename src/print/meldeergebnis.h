// The start list ("Meldeergebnis"): the options its dialog collects, the questions
// its outputs ask in the middle of a run, and the outputs themselves — the printout,
// the text export and the time plan calculation. The exporters of other subsystems
// (HTML pages, timing systems, LENEX) read the same options.
#pragma once

#include "druckauftrag.h"
#include "startuhr.h"

#include "meet.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace wellar {

class MeldeergebnisFragen;

struct MeldeergebnisOptionen {
    // ---- what is made ----
    bool AusgabeAufDrucker = true;      // printout; else a file export
    bool nurZeitplan = false;           // time plan mode ("Zeitplan erstellen")
    bool ExportLaufergebnisse = false;  // heat results instead of the start list

    // ---- range ----
    int vonWk = 1;                      // first and last event number
    int bisWk = 1;
    int abNr = 1;                       // start heat of the first event
    std::vector<bool> WkWahl;           // per event number; missing = chosen
    bool gewaehlt(int wk) const { return wk < 0 || size_t(wk) >= WkWahl.size() || WkWahl[size_t(wk)]; }
    int AbSeite = 1;
    int Kopien = 1;
    char prZS = 'A';                    // 'A', '4', '8', 'H'

    // ---- output options ----
    bool DruckAltersklasse = false;
    bool CheckVorname = false;
    bool CheckSGSchluessel = false;
    bool CheckNationalitaet = false;
    bool CheckVerband = false;
    bool CheckCupSchluessel = false;
    bool CheckKurzeVereinsnamen = false;
    bool CheckNamenzusatz = false;
    bool CheckStaffelteilnehmer = false;
    bool CheckMeldezeiten = true;
    bool Laufanzahl = false;
    bool CheckHandicaps = false;
    int SpinHandicap = 0;               // "Not-Handicap:" 0..16
    bool CheckVereinsMarkierung = false;
    bool CheckTrainer = false;
    bool CheckNichtAnonymisieren = false;
    bool CheckAbmeldungen = false;
    bool CheckNurPlatzhalter = false;
    bool CheckRekorde = false;
    bool CheckPflichtzeiten = false;
    bool CheckWkFolge = false;
    bool CheckSondertexte = false;
    bool Check_kein_leerer_Lauf = false;
    bool CheckExceptions = false;
    bool Seitenumbruch = true;          // page break inside a heat allowed (also while hidden)

    // ---- start clock ----
    bool CheckUhrzeit = false;
    bool CheckUhrzeitWieZuletzt = false;
    bool ZeitEinzeln = false;           // "jeden WK einzeln" instead of "fortlaufend"
    QString EditAnfang = QStringLiteral(" 800");  // hhmm
    int EditLauf = 30;                  // pause between heats, seconds
    int EditWK = 60;                    // pause between events, seconds

    // ---- HTML pages and exporters ----
    bool CheckHTMLeinzelneWK = false;
    bool CheckVerlinken = false;
    bool CheckFTP = false;
    QColor hintergrund = Qt::white;
    QString zielOrdner;                 // target folder of the timing and LENEX exports
    QString hintergrundFarbe;           // page colours as the settings store them ("$00BBGGRR")
    bool banner = false;
    QString bannerFarbe;
    // The questions of the start clock during an export (the dialog; none: no clock questions).
    MeldeergebnisFragen* fragen = nullptr;
    // The event numbers as the range lists show them (link targets of linked pages).
    QStringList wkTexte;

    // ---- timing system files ----
    bool RadioAnzeigetafel = false;     // OMEGA scoreboard files, else ARES / Quantum lists
    bool RadioQuantum = false;          // LSTCOMP.TXT instead of LSTCONC.TXT
    bool CheckBahnNummern = true;       // lane numbers in the .NAM files
    QString omegaOrdner1, omegaOrdner2;
    bool CheckZielverzeichnis2 = false;
    QString Omega_Edit_w = QStringLiteral("weiblich"), Omega_Edit_m = QStringLiteral("männlich"),
            Omega_Edit_x = QStringLiteral("mixed");
    QString Omega_Abk_w = QStringLiteral("w"), Omega_Abk_m = QStringLiteral("m"), Omega_Abk_x = QStringLiteral("x");
    bool CheckRTDateiLoeschen = true;   // ProTime: delete the old result file
    // Time-entry module: the chosen items of the lane or club list, the version and
    // the import server; the files go to "zuv-Zeiteingabe" in zielOrdner.
    QStringList vereinslisteGewaehlt;
    bool RadioVereine = false;
    QString EditImportServer = QStringLiteral("\\\\");

    // ---- marked clubs (printout) ----
    std::vector<int> markierteVereine;  // club record numbers
    bool VereinAusgewaehlt(int verein) const;
    // Club after which the print job is named ("Me_<club>"); 0 = "Meldeergebnis".
    int jobVerein = 0;
};

// The modal questions of a run; the dialog answers them, tests script them.
class MeldeergebnisFragen {
public:
    virtual ~MeldeergebnisFragen() = default;
    // "Wettkampf ohne Lauf" in its clock variant: the number of heats (0 to 99) to
    // time for the event, -1 on cancel.
    virtual int AskPlannedHeatCount(const QString& wkNrAlpha, bool zeitplan) = 0;
    // "Startzeit eingeben" for the next event (new and previous section); sets the
    // clock on OK; false on cancel (the clock stays).
    virtual bool Startzeit(int abschnitt, int altAbschnitt, Startuhr& uhr) = 0;
};

// The outputs of other subsystems that the run calls (installed at program start;
// an empty one means the kind is not available yet).
struct MeldeergebnisExporte {
    using Exporter = std::function<void(Meet& meet, const MeldeergebnisOptionen& opt, Startuhr& uhr, const QString& ziel,
                                        QStringList& ftpListe)>;
    // HTML page of the range (ziel: the file); false when it failed (the error was shown).
    std::function<bool(Meet& meet, const MeldeergebnisOptionen& opt, Startuhr& uhr, const QString& ziel, QStringList& ftpListe)>
        html;
    Exporter omega;
    Exporter proTime;
    Exporter zeiteingabe;
    Exporter dolphin;
    // LENEX start list: version "2" or "3", zipped (.LXF), ANSI instead of UTF-8.
    std::function<void(Meet& meet, const MeldeergebnisOptionen& opt, const QString& version, bool lxf, bool ansi,
                       bool uhrzeit, const QString& ordner)>
        lenex;
};
MeldeergebnisExporte& meldeergebnisExporte();

// ---- outputs ----

// One copy of the printed start list: the range, every heat with one line per lane,
// records and qualifying times blocks, withdrawals, special texts, event sequence
// and the start clock. False when it did not start or was cancelled.
bool DruckeMeldeergebnis(Druckauftraege& auftraege, Meet& meet, const MeldeergebnisOptionen& opt,
                         MeldeergebnisFragen& fragen, int kopieNr, int kopienZahl);

// The start list as a tab-separated text file (CR LF, code page by opt.prZS). The
// file is replaced only when the export ends well; a cancel leaves the old one and
// says "Der Export wurde abgebrochen !". `abbrechen` is polled between lines.
// True when the file was written.
bool ExportMeldeergebnis_TXT(Meet& meet, const MeldeergebnisOptionen& opt, MeldeergebnisFragen& fragen,
                             const QString& datei, Druckfortschritt* fortschritt = nullptr);

// The time plan of the range into ME-Start.Dat ("Zeitplan berechnen"): the text walk
// without a file. After a cancel the plan of the range is deleted. True when the
// plan was made.
bool BerechneZeitplan(Meet& meet, const MeldeergebnisOptionen& opt, MeldeergebnisFragen& fragen);

// ---- time plan mode ----

// A record of ME-Start.Dat without a plan: start and end at midnight, a 30 s heat
// pause (what "Zeitplan löschen" leaves and the records a grown file gets).
ME_Start_Satz LeererZeitplansatz();
// Writes the plan record of event `wk` in place; the records before it that the file
// lacks are added empty first, under its lock (other stations plan other events).
void SchreibeZeitplansatz(const Meet& meet, int wk, const ME_Start_Satz& satz);
// "Zeitplan löschen": start and end at midnight and a 30 s heat pause for the events
// vonWk to bisWk; the others stay.
void LoescheZeitplan(const Meet& meet, int vonWk, int bisWk);
// The first section whose first event starts at another time than the section's
// begin ("hh:mm"); true when all agree. Changes nothing.
bool PruefeAbschnittszeiten(const Meet& meet);
inline const QString kAbschnittszeitenWarnung =
    QStringLiteral("Bitte passen Sie die Abschnittszeiten\nan den aktuellen Zeitplan an !\n\n[ Veranstaltungs-Abschnitte ]");
// The plan display: one line per section head, rule and event (tab-separated);
// `legende` tells whether an event carries a mark. `kuerzen` shortens an event
// title to the column (the dialog measures it).
QStringList ZeitplanZeilen(Meet& meet, bool& legende, const std::function<QString(const QString&)>& kuerzen = {});
// The first heat choice of an event: "  1", "  2", … or the final letters "  C",
// "  B", "  A"; one item "  1" (or "  A") without heats. A last heat cut short is the
// file's error.
QStringList LaufAuswahl(const Meet& meet, int wk);
// The begin of the event's section as "hhmm" when the event opens a section with a
// begin; empty otherwise. `relativ` tells a begin after the previous section.
QString AbschnittBeginnzeit(const Meet& meet, int wk, bool& relativ);

// The lanes of the time entry files: " Bahn 1" … as shown (from 0 when the meet
// numbers its lanes so), " Bahn 1a", " Bahn 1b" for events with double occupancy;
// each once, sorted as the list shows them.
QStringList SetzeVereinsliste_Bahnen(const Meet& meet);

} // namespace wellar
