// The event order ("Wettkampffolge") of a range of events: the printout with the
// meet information block, the text and CSV files, the event definition list as an
// XLSX book, and the HTML page with its smartphone page. The dialog "Ausdruck"
// (kind 'A') collects the choices into WettkampffolgeOptionen and calls these once
// per copy or file; none of them reads a dialog's controls.
#pragma once

#include "tausdruckverschiedeneregeln.h"

#include <QString>
#include <QStringList>

#include <set>
#include <vector>

namespace wellar {

class Druckauftraege;
class Meet;

struct WettkampffolgeOptionen {
    int von = 1, bis = 1;
    // The range is the whole event list (the entry-count link names "MeldZahl.htm").
    bool ganzerBereich = true;
    // Selection per event number (index = event); events beyond it count as selected.
    std::vector<bool> WkWahl;
    int AbSeite = 1;
    QString Datum;                        // the dialog's date ("yyyy-mm-dd" with the ISO setting)
    bool mitZeiten = false;               // "Start-/Endzeiten der Wettkämpfe"
    bool allgemein = false;               // "allgem. Informationen"
    bool sondertexte = false;             // "Sondertexte"
    bool CheckAbschnittsAngaben = false;  // "Abschnitts-Informationen"
    char zeichensatz = 'A';               // 'A', '4', '8' for text and CSV files
    // HTML page.
    bool linkMeldungsliste = false;       // " Links zu Meldungslisten-Dateien"
    bool nurZwischenEndlauf = false;      // " nur Zwischen- / Endlauf"
    bool linkMeldeergebnis = false;       // " Links zu Meldeergebnis-Dateien"
    bool linkProtokoll = false;           // " Links zu Protokoll-Dateien"
    bool linkMeldezahl = false;           // the entry-count link
    bool linkKampfgericht = false;        // " Links zu Kampfgerichten"
    bool smartphone = false;              // " Smartphone-Ansicht zusätzlich"
    QString EMeldungsliste, EMeldeergebnis, EProtokoll, EMeldezahl, EKampfgericht;
    QString hintergrund, bannerFarbe;
    bool banner = false;

    bool gewaehlt(int wk) const { return wk < 0 || size_t(wk) >= WkWahl.size() || WkWahl[size_t(wk)]; }
};

// The options of a run of the dialog "Ausdruck" (kind 'A'); the link prefixes come
// from VERANST.OPT, where the dialog stores them before it runs a writer.
WettkampffolgeOptionen wettkampffolgeOptionen(const Meet& meet, const AusdruckOptionen& o);

// The printout, copy `kopie` of `kopien`, on the print job frame.
void PrintEventOrder(Druckauftraege& auftraege, const WettkampffolgeOptionen& o, int kopie, int kopien);

// The file forms of ExportEventOrderFile.
enum class WkFolgeDateiArt { Text, Csv, Xlsx };
// Writes the text or CSV file or the XLSX event definition list. False with a
// German reason when it could not be written (an older file then stays).
bool ExportEventOrderFile(Meet& meet, const WettkampffolgeOptionen& o, const QString& datei, WkFolgeDateiArt art,
                          QString* fehler = nullptr);

// The 18 cells of an event's row in the event definition list (XLSX).
QStringList WkDefinitionsZeile(int wk, const WkTitelSatz& satz);

// "Wk-Folge.htm" -> "Wk-Folge._SPh.htm": the name up to its last '.', then
// "_SPh.htm"; a name without '.' gets "._SPh.htm" appended.
QString GetSmartphoneFileName(const QString& name);
// Another event names `wk` as the event its preliminary leads to (an intermediate
// heat or final). `vorlaeufe` the VorlaufVonWk values of all events.
bool IsFollowUpEvent(const std::set<int>& vorlaeufe, int wk);

// The HTML page and, with the smartphone option, the smartphone page beside it.
// False with a German reason when a page could not be written. `seiten` receives
// the pages written (for the upload).
bool WriteEventOrderHtml(Meet& meet, const WettkampffolgeOptionen& o, const QString& datei, QStringList* seiten = nullptr,
                         QString* fehler = nullptr);

// Registers the printer and file writers of kind 'A' with the dialog "Ausdruck".
void registriereWettkampffolgeSchreiber();

} // namespace wellar
