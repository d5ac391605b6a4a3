// The numbers of entries per club ("Zahl der Meldungen"): distinct swimmers,
// individual starts, relays and entry fees over a range of events, or per meet
// section with the judges each club provides. The table is collected afresh in
// memory for every output (nothing shared in TEMP), sorted, joint teams merged and
// empty rows dropped; the printout, the text file and the HTML page read it.
#pragma once

#include "meet.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace wellar {

// Count indexes of one table cell.
enum Meldezahl : int {
    AktiveD = 0,
    AktiveM,
    AktiveW,
    StartsD,
    StartsM,
    StartsW,
    Staffelstarts,
    StartsSonstige,
    Kampfrichter,   // per section only
    kMeldezahlen
};
using Meldezahlen = std::array<int, kMeldezahlen>;

struct MeldezahlZeile {
    QString Anzeigename;
    int SatzNr = 0;
    QString Langname;
    QString Verband;
    QString Vereinsort;
    QString SGSchluessel;
    QString Vereinsdatei;  // Vereinsdateiname: the name of the club's participant page
    // Index 0: the whole range; 1..99: the sections.
    std::vector<Meldezahlen> zahlen = std::vector<Meldezahlen>(100, Meldezahlen{});
    double Meldegeld = 0;
    double MeldegeldFaktor = 0;
    std::array<QString, 5> Bemerkung;
    QString SortierSchluessel;
    // The eight counts (no judges) of index i summed up.
    int summe(int i) const;
};

struct MeldezahlOptionen {
    bool proAbschnitt = false;     // 'z': sections von..bis, else events von..bis
    int von = 1;
    int bis = 1;
    std::vector<bool> WkWahl;      // index = event; empty = all chosen
    bool CheckKurzeVereinsnamen = false;
    bool CheckVorlaufBeachten = true;
    bool CheckAbmeldungen = false;
    bool CheckSortLSV = false;
    bool CheckLSVKuerzel = false;
    bool CheckOrt = false;
    bool CheckSGSchluessel = false;
    bool CheckKampfrichter = false;
    // Judges from the panel (true) or from the contingent file Kari_Anzahl.dat.
    bool kariAusKampfgericht = true;
    // Progress 0..50 after each event.
    std::function<void(int)> fortschritt;
};

// Collects the table: one row per club record (row 0 the template club, never
// listed; what club number 0 counts is listed as "ohne Verein"), counted, sorted,
// joint teams merged (unless CheckSGSchluessel) and rows without counts removed. Throws MeetIoError on unreadable meet files and
// on names or clubs outside their files.
std::vector<MeldezahlZeile> MeldezahlenSammeln(const Meet& meet, const MeldezahlOptionen& o);

// The steps by themselves (MeldezahlenSammeln runs them in this order).
std::vector<MeldezahlZeile> DatenSammeln(const Meet& meet, const MeldezahlOptionen& o);
// Row 0 (the template club) holds what was counted for club number 0; with counts it
// moves to a listed row "ohne Verein" (SatzNr 0) and row 0 is left empty. DatenSammeln
// ends with it.
void OhneVereinAlsZeile(std::vector<MeldezahlZeile>& zeilen);
void DatenSortieren(std::vector<MeldezahlZeile>& zeilen, const MeldezahlOptionen& o);
void DatenSGzusammen(std::vector<MeldezahlZeile>& zeilen);
void DatenLoeschenLeererDatensaetze(std::vector<MeldezahlZeile>& zeilen, bool proAbschnitt);

// The 205 nations: code, English and German name, in table order.
struct Nation {
    QString code;
    QString englisch;
    QString deutsch;
};
const std::vector<Nation>& Nationentabelle();
// Display text of an association: "DSV - Bayern [02]" -> "DSV - Bayern", a text
// holding "( SUI )" -> "Schweiz" ("Switzerland" with English printouts).
QString VerbandsAnzeigename(const QString& verband, bool englisch);
// The association column: "LSV 17" (or the short name with `kuerzel`), else the
// nation code; empty for an unknown association.
QString VerbandsSpalte(const QString& verband, bool kuerzel);

// Amount as the count lists write it: "1234,50", "0,00"; amounts of ten million
// and more in full ("12345678,90").
QString Meldegeldtext(double betrag);

// Sections per block and the number of blocks of the per-section outputs: c
// columns per section, n sections chosen, `spalten` columns in all (15).
int AbschnitteProBlock(int c, int n);
int AnzahlBloecke(int p, int n);

// What the text and HTML outputs need besides the table.
struct MeldezahlAusgabe {
    MeldezahlOptionen daten;
    bool CheckAktive = true;
    bool CheckMeldungen = true;
    bool CheckMeldegeld = false;
    bool CheckLSVUeberschrift = false;   // visible, enabled and checked
    bool CheckVereinsBem = false;
    bool allgemein = false;              // " allgem. Informationen"
    bool links = false;                  // " Links zu Teilnehmerlisten" (HTML)
    char zeichensatz = 'A';              // 'A', '4', '8'
    QString ETeilnehmer;                 // relative path of the participant pages
    QString hintergrund = QStringLiteral("$00FFFFFF");
    bool banner = false;
    QString bannerFarbe = QStringLiteral("$00FFFFFF");
    QString vonText, bisText;            // the range boxes' texts (sections)
};

// The text file; false with a German reason (the target then stays as it was).
bool ExportZahlDerMeldungenTXT(const Meet& meet, const MeldezahlAusgabe& a, const QString& datei,
                               QString* fehler = nullptr);
// The HTML page, written beside `datei` and renamed onto it; false with a reason.
bool ExportZahlDerMeldungenHTML(const Meet& meet, const MeldezahlAusgabe& a, const QString& datei,
                                QString* fehler = nullptr);
// The note after an HTML page: folder, name and size, a warning from 250 000 bytes.
void MeldeHtmlGroesse(const QString& datei);

// Page name of the HTML counts: "MeldZahl.htm" for the whole range, else
// "MeldZahl_" + first + "_" + last + ".htm" with the alphanumeric numbers, made
// safe for a file name.
QString MeldzahlSeitenname(const Meet& meet, bool ganzerBereich, int von, int bis, const QString& endung);

} // namespace wellar

namespace wellar {

class Druckauftraege;
class Druckkit;

// The printouts' own choices.
struct MeldezahlDruck {
    MeldezahlAusgabe a;
    int AbSeite = 1;
    QString Datum;                                  // the dialog's date text
    bool CheckVereinsMarkierung = false;
    std::function<bool(int satzNr)> markiert;       // the club is highlighted
    QString jobTitel = QStringLiteral("Anzahl_Meldungen");
    // The meet information block at the top (" allgem. Informationen"); empty: none.
    std::function<void(Druckkit&)> PrintMeetInfoBlock;
};

// One copy of the whole-range (a.daten.proAbschnitt false) or per-section printout.
void AusdruckZahlDerMeldungen(Druckauftraege& auftraege, const MeldezahlDruck& d, int kopie, int kopien);

} // namespace wellar
