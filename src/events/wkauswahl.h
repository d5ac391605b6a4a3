// The event choice that many commands share: what a caller hands to the dialog
// "Wettkampf-Auswahl" and gets back, the lines it lists, the events it cannot
// offer, the swim-off rule of its restore mode and the files of its ENM request.
#pragma once

#include "meet.h"
#include "wettkampf.h"

#include <QDate>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace wellar {

// One flag per event number 1..200; entry 0 is unused.
using WkFlags = std::array<bool, kMaxWettkaempfe + 1>;

enum class WkAuswahlModus {
    // The ranking's "WK einzeln": the caller's range, preselected from its flags;
    // OK writes the listed events' choice back.
    Rangliste,
    // Events to delete (OpenEventDeletion).
    WkLoeschen,
    // Club action: events whose entries of a club are deleted (`Platzhalter`
    // false) or given the placeholder name (`Platzhalter` true).
    Loeschen,
    // Request of compulsory-time proofs: dates, pool-length switch, LENEX version.
    ENMAnfrage,
    // Entry times taken over from the ranking file.
    MeldezeitAusRangliste,
    // Swim-offs to incorporate (`NachEin`) or to restore.
    Nachschwimmer,
    // A plain holder of lines for the timing filter; never shown.
    AutomatikEndzeit,
    // The caller's own choice flags over its range.
    eigene_WkWahl,
    // Page-break marks of the start list, the protocol and the entry list.
    Seitenumbruch_MErgebnis,
    Seitenumbruch_Protokoll,
    Seitenumbruch_MListe,
    // Certificates, medals and the entry program package: every event listed,
    // extended selection, OK only closes.
    Urkunden,
    // The announcer's ranking: the set-up's range and flags.
    Pressebildschirm,
};

struct WkAuswahlEingabe {
    WkAuswahlModus modus = WkAuswahlModus::Rangliste;
    // Range shown, as positions of the main window's event list (position p is
    // event p + 1); -1 for the first or the last event. Used by the modes that
    // edit flags (Rangliste, eigene_WkWahl, Seitenumbruch_*, Pressebildschirm).
    int vonWK = -1;
    int bisWK = -1;
    // Preselection by event number, in every mode that lists all events or a range.
    WkFlags WkWahl{};
    // Swim-off mode: the events listed (event numbers, in list order).
    std::vector<int> wettkaempfe;
    bool Platzhalter = false;       // Loeschen
    bool Protokollausdruck = false; // Nachschwimmer: called from the protocol printout
    bool NachEin = false;           // Nachschwimmer: incorporating rather than restoring
    bool Meldeprogramm = false;     // Urkunden: the entry program package's choice
    // Both kinds of event start ticked in the filter; false leaves "Staffel-WK" off.
    bool Einzel_und_Staffel = true;
    // Replaces the two notice lines of the mode.
    std::optional<QStringList> memo;
};

struct WkAuswahlErgebnis {
    // The caller's flags with the listed events' choice written in.
    WkFlags WkWahl{};
    // The chosen events in list order.
    std::vector<int> wettkaempfe;
    // Number of listed lines.
    int zeilen = 0;
};

// Modes that list a caller's range and hand the choice back as flags per event.
bool bereichsModus(WkAuswahlModus m);

// The two notice lines a mode shows unless the caller gives its own.
QStringList standardMemo(const WkAuswahlEingabe& e);

// The events a mode lists, in list order: a range, the caller's swim-off events
// or every event of the meet (at most 200).
std::vector<int> gelisteteWettkaempfe(const WkAuswahlEingabe& e, int anzahlWettkaempfe);

// The line of an event: its alphanumeric number right-aligned in four places, a
// tab, the title, a tab, the gender word and the kind of event.
QString wkAuswahlZeile(const WkTitelSatz& wk);

// Why an event cannot be offered for entries: an alphanumeric number, a final or
// intermediate heat fed by another event, a result that is not a time. Empty when
// it can. `alle` holds the meet's event records (index = event number).
QString wkSperrgrund(const std::vector<WkTitelSatz>& alle, int n);

// ----------------------------------------------------------------- swim-offs

// True when the swim-off file of event n holds a pending swim-off (a record from
// 1 on whose Name is not 0).
bool hatOffeneNachschwimmer(const Meet& meet, int n);
// True when an event 1..200 outside `abschnitt` has a pending swim-off.
bool offeneNachschwimmerAndererAbschnitte(const Meet& meet, int abschnitt);

// ------------------------------------------------------------ ENM request

// Texts of the LENEX version box of the request.
const QStringList& lenexVersionen();
// The version text ("2" or "3") and the ZIP choice of a box text.
QString lenexVersionText(const QString& eintrag);
bool lenexZip(const QString& eintrag);

// What the request export receives from the event choice.
struct EnmAnfrage {
    std::vector<int> wettkaempfe; // chosen event numbers, ascending
    QString vonDatumText;         // as typed
    QString bisDatumText;
    QDate vonDatum;
    QDate bisDatum;
    bool CheckBahnlaenge = false; // "auch Zeiten der 50-m-Bahn zulassen" ticked
    QString LenexVersion;         // "2" or "3"
    bool zip = false;
};

// Progress of the export for the dialog's gauge: position and maximum.
using Fortschritt = std::function<void(int position, int maximum)>;
// The LENEX request export; true when the file was written.
using EnmAnfrageExport = std::function<bool(Meet& meet, const EnmAnfrage& anfrage, const Fortschritt& fortschritt)>;
// Installed by the exports; without one the request reports that it is missing.
void setzeEnmAnfrageExport(EnmAnfrageExport exporter);
const EnmAnfrageExport& enmAnfrageExport();

inline const QString kZeitraumEnm = QStringLiteral("Zeitraum.ENM");

// Writes Zeitraum.ENM into the meet folder: the from-date and the until-date as
// typed, then "ja" or "nein" for the pool-length switch. Throws MeetIoError.
void schreibeZeitraumEnm(const Meet& meet, const QString& von, const QString& bis, bool bahnlaenge);
// Lines 1 and 2 of Zeitraum.ENM; false when the file is missing or short.
bool liesZeitraumEnm(const Meet& meet, QString& von, QString& bis);

// A date as typed in the request's date fields ("dd.mm.yyyy", or "yyyy-mm-dd"
// with the ISO setting); invalid when it names no day.
QDate datumAusEingabe(const QString& text, bool iso);

// ------------------------------------------------------------ page breaks

// Page-break bits of WkTitelSatz::Seitenumbruch.
constexpr uint8_t kUmbruchMListe = 1;
constexpr uint8_t kUmbruchMErgebnis = 2;
constexpr uint8_t kUmbruchProtokoll = 4;
// The flag of every event whose Seitenumbruch has `bit` set.
WkFlags seitenumbruchMarken(const Meet& meet, uint8_t bit);
// Sets or clears `bit` of every event by its flag; the other bits stay.
void schreibeSeitenumbruchMarken(const Meet& meet, uint8_t bit, const WkFlags& marken);

} // namespace wellar
