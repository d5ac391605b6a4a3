// Sending the results: the checks before the dialog, the rules between its
// controls, the file names, and the export of the Wettkampf- or
// Vereinsergebnisliste in DSV 2 to 7 or LENEX (.LEF or .LXF).
#pragma once

#include "dsvklassisch.h"

#include <QList>
#include <QSet>

#include <functional>

namespace wellar {

class LenexFrager;

// The settings of the dialog as its controls leave them.
struct ErgebnisExportOptionen {
    char DateiArt = 'W';           // 'W' Wettkampfergebnisliste, 'V' Vereinsergebnisliste
    bool lenex = false;            // RadioLenex
    int formatItem = 5;            // ComboFormat: 0..5 = formats 2..7
    int lenexItem = 3;             // ComboFormatLenex: Lenex 2 LEF, 2 LXF, 3 LEF, 3 LXF
    int zeichensatzItem = 0;       // ANSI, 437, 850
    int lenexIdItem = 0;           // "  DSV, LEN, FINA", "  DBS", "  IPC"
    bool lenexIdSichtbar = false;  // disabled-sports meet while the event list is chosen
    bool sgSchluessel = false;
    bool kampfgericht = true;
    bool vereinsadressen = false;
    int bahnlaenge = 2;            // ComboBahnlaenge item
    bool handzeit = false;         // RadioHandzeit
    QSet<int> wettkaempfe;         // chosen events (record numbers)
    QList<int> vereine;            // chosen clubs in list order (record numbers)

    int DSVFormat() const { return formatItem + 2; }
    char ZeichenSatz() const { return zeichensatzItem == 1 ? '4' : zeichensatzItem == 2 ? '8' : 'A'; }
    int lenexVersion() const { return lenexItem < 2 ? 2 : 3; }
    bool lxf() const { return lenexItem == 1 || lenexItem == 3; }
};

// What the format rules leave the other controls.
struct ErgebnisSteuerung {
    bool zeichensatzSichtbar = false, zeichensatzAktiv = false;
    bool halbautomatikAktiv = true;
    bool kampfgerichtAktiv = true;
    bool lenexIdAktiv = false;
};

// ComboFormatChange / ComboFormatLenexChange / ComboZeichensatzChange: the warning
// for an older format, the character set, timing and judges rules.
ErgebnisSteuerung FormatGewaehlt(ErgebnisExportOptionen& o, bool dbsVeranstaltung, bool warnen = true);
void ZeichensatzGewaehlt(ErgebnisExportOptionen& o);

// Split settings of every event usable (Z-Zeiten.dat grown to one record per event
// first); otherwise the error naming the events (" 3, 7").
bool PruefeZwischenzeitFehler(Meet& meet);
QString ZwischenzeitFehlerListe(Meet& meet);
// Every section of a chosen event has its start time; otherwise the error.
bool PruefeAbschnittszeiten(const Meet& meet, const QSet<int>& wettkaempfe);
// A swim-off entry file with a swimmer still waiting to be incorporated.
bool hatOffeneNachschwimmer(const Meet& meet);
// Files of other workstations in TEMP (client markers and the meet lock).
bool andereArbeitsplaetzeAktiv(const Meet& meet);
// Makes sure all swim-offs are incorporated before results leave the meet:
// `einarbeiten` lets the user incorporate them (false: cancelled). Waits for other
// workstations only as long as the user asks ("Nochmal"). False when the export
// must not run.
bool PruefeNachschwimmer(Meet& meet, const std::function<bool()>& einarbeiten);

// Final name of a list (without folder); `verein` for the Vereinsergebnisliste, whose
// club part tells clubs of the same name apart (DsvVereinsteil).
QString ErgebnisDateiname(const Meet& meet, const ErgebnisExportOptionen& o, int verein = 0);

// The export of OK: writes every file beside its final name and renames it into
// place, reports the end. `ordner`: the export folder (DSV 6/7); the other formats
// go to the meet's Export folder. Returns true when files were written.
bool ExportiereErgebnisse(Meet& meet, const ErgebnisExportOptionen& o, const QString& ordner, LenexFrager& frager, Exportlauf& lauf);

} // namespace wellar
