// The ranking computation: adds up per swimmer or relay team the points or the
// times of the chosen events and scoring categories, and gives back the ranked
// records, sorted by total. Nothing is written but the scoring list RangWert.Dat:
// the records stay in memory until the output that reads them has finished, so
// two workstations ranking at once cannot overwrite each other's ranking.
#pragma once

#include "listensatz.h"

#include "meet.h"
#include "satzzugriff.h"

#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace wellar {

constexpr int kRangMaxWk = 200;

// The inputs of a run, as the ranking dialog collects them.
struct RanglistenOptionen {
    int prVonWk = 1;
    int prBisWK = 1;
    // Event n chosen (index 1..200).
    std::array<bool, kRangMaxWk + 1> WkWahl{};
    // Category j (1..99) of event n counts; all set by default.
    std::array<std::array<bool, kMaxWertungen + 1>, kRangMaxWk + 1> WertungBeruecksichtigen;
    // The scoring list: Wertung.Dat records, -1 = free.
    std::array<int16_t, kRangSlots> WertungArray;
    bool PunkteAddition = true;
    char Geschlechtwahl = 'A';          // 'M', 'W', 'X', 'A'
    bool Einzelstarts = true;
    bool Staffelstarts = false;
    // Keys 1..5 of the swimmer: 0 "nicht beachten", 1 "nur ja", 2 "nur nein".
    std::array<int, 5> Schluessel{};
    bool Vorlauf = false;
    bool CheckBeste = false;
    int Beste = 3;                      // 1..20
    bool CheckAlleEintraege = false;
    int Minimum = 1;                    // 1..20
    bool CheckNurStatusA = false;
    bool CheckHandicaps = false;
    int SpinHandicaps = 1;              // 1..16
    bool NachEintraegenSteigend = false;
    bool NachEintraegenSinkend = false;
    bool UmgekehrteReihenfolge = false;
    bool Endlaufteilnehmer = false;
    bool MedaillenExport = false;
    bool Vereinsergebnis = false;
    bool DateiAusgabe = false;
    // "Nutze Daten-Datei": rank the stored Ranglist.STO.
    bool DatenAusDatensatzDatei = false;

    RanglistenOptionen();
    // "nur Staffeln": relay members are collected.
    bool nurStaffeln() const { return Staffelstarts && !Einzelstarts; }
};

// One line of the year-overlap question: fields separated by tabs, the category
// number last.
struct Ueberschneidung {
    QString titel;
    QStringList wertungen;
};

// What the computation asks of the dialog that runs it.
class RanglistenRueckfragen {
public:
    virtual ~RanglistenRueckfragen() = default;
    // The categories of one event overlap in their years: which count? The
    // selection per line, or nothing when the user cancelled.
    virtual std::optional<std::vector<bool>> waehleWertungen(const Ueberschneidung& u) = 0;
    // Progress 0..50 of the computation; lets the window work.
    virtual void fortschritt(int /*position*/) {}
    // The user cancelled in the progress display.
    virtual bool abgebrochen() { return false; }
};

// The year-overlap check of one event's chosen categories in a points addition:
// categories whose template does not print points are deselected; when the years of
// the remaining ones overlap, `frage` gets one line per overlapping category and
// every line it leaves unselected is deselected. A deselected line without a
// category number is reported and deselects nothing. A template beyond Wertung.Dat
// is the file's error, never a category deselected.
enum class UeberschneidungsErgebnis { Ok, Abgebrochen, NichtNumerisch };
UeberschneidungsErgebnis PruefeUeberschneidungen(
    const WkTitelSatz& wk, const QString& wkNummer, const Satzliste<Wertungskonservensatz>& konserven,
    std::array<bool, kMaxWertungen + 1>& beachtet,
    const std::function<std::optional<std::vector<bool>>(const Ueberschneidung&)>& frage);

// The first swim-off entry of every swimmer of event `wk`, by Namen.DAT record: the
// flagged ones among its entries `meldungen` (Meldung.NNN as the caller read it),
// then those of its swim-off file MeldungN.NNN, where swim-offs are entered.
std::map<int, Meldesatz> ersteNachschwimmer(const Meet& meet, int wk, const std::vector<Meldesatz>& meldungen);

struct Rangliste {
    // Record 0 (the header, never listed) and the ranked lines in their order.
    std::vector<Listensatz> saetze;
    std::array<bool, kRangHandicapKlassen> BenutzteHandicaps{};
    // Club standings: the last event evaluated, 0 when none.
    int weitesteWkNr = 0;
    // The run was cancelled (progress display or overlap question): no ranking.
    bool abgebrochen = false;
    // Number of ranked lines.
    int zeilen() const { return saetze.empty() ? 0 : int(saetze.size()) - 1; }
};

// Runs the computation. `vornameZuerst`: the display names put the first name first.
Rangliste BereiteRangliste(const Meet& meet, const RanglistenOptionen& o, RanglistenRueckfragen& fragen,
                           bool vornameZuerst);

// The scoring list file: the list entries of 0 or more, in order (at most 20).
void schreibeRangWert(const Meet& meet, const std::array<int16_t, kRangSlots>& liste);
std::array<int16_t, kRangSlots> leseRangWert(const Meet& meet);

// Seconds of a stored time text as the ranking counts them.
double rangSekunden(const QString& zeit, Zeitform form);

} // namespace wellar
