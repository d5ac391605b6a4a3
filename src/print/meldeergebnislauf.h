// The walk that the start list outputs share: the event's files read once, names
// and clubs once per run, the start clock rules, the age-class choice, the labels
// and the entries of the records and qualifying times blocks.
#pragma once

#include "meldeergebnis.h"
#include "rekorde.h"
#include "staffelbeine.h"

#include <optional>
#include <set>

namespace wellar {

// One entry of the records or qualifying times block: label and time.
struct BlockEintrag {
    QString label;
    QString zeit;
};

class MeldeergebnisLauf {
public:
    MeldeergebnisLauf(Meet& meet, const MeldeergebnisOptionen& opt, MeldeergebnisFragen& fragen);
    virtual ~MeldeergebnisLauf() = default;

    Startuhr uhr;

    // ---- event ----
    // Binds event wk, reads its record (also into the shared buffer), Meldeerg.
    // and Meldung.; sets lanes, heat count and lettered heats.
    void ladeWk(int wk);
    const WkTitelSatz& wk() const { return wk_; }
    int wkNr() const { return wkNr_; }
    int bahnen() const { return bahnen_; }
    int laufzahlDatei() const;
    // Entry number in slot (heat - 1) * lanes + lane; 0 for an empty or missing slot.
    int eintrag(int slot) const;
    // The entry; the empty template (record 0) for 0. Numbers beyond their file (a
    // file cut short, a stale link) throw MeetIoError naming the file.
    const Meldesatz& meldung(int nr) const;
    const Namensatz& name(int nr) const;
    const Vereinssatz& verein(int nr) const;
    // Member `leg` (1-based) of a relay entry; no one for a relay without members
    // (StaffelAbNr 0). A leg beyond Staffel.NNN throws MeetIoError naming it.
    const Namensatz& staffelmitglied(const Meldesatz& m, int leg);
    const Namen2Satz* namen2(int nr);
    QString schadenKlasse(int nr);

    // ---- labels ----
    // The heat is left out: "leere Läufe nicht ausgeben" and no lane holds an entry.
    bool Leeren_Lauf_unterdruecken(int lauf) const;
    // Withdrawn entries of the event that stand in no lane, in entry order.
    std::vector<int> SammleAbmeldungen() const;
    QString Altersklasse1(const QString& jahrgang) const;
    // " (class)" of the swimmer in the event's handicap category (else "Not-Handicap").
    QString BestimmeHandicap(const Namensatz& n);
    // The heat label "Lauf 3" / "Lauf A", with ':' as the options say.
    QString laufLabel(int lauf) const;
    // The lane label "1", "1a" as shown.
    QString bahnText(int bahn) const;
    QString term(const QString& deutsch) const;
    // A lane's duration for the clock: its entry time, or the event's maximum time.
    double dauer(const Meldesatz& m) const;
    QString zeitText(const Meldesatz& m) const;  // entry time as printed, "__:__,__" for none

    // ---- blocks ----
    std::vector<BlockEintrag> rekordEintraege() const;
    // `druck`: a file row takes the group title of a category with the same years.
    std::vector<BlockEintrag> pflichtEintraege(bool druck);

    // ---- run steps ----
    // Age classes for the lines of the current event.
    void altersklasseEntscheiden();
    // Clock at the event's start ("wie zuletzt": from ME-Start.Dat).
    void uhrWkBeginn();
    // Clock after the event: Endzeit, and the record written unless "wie zuletzt".
    void uhrWkEnde();
    // Between events: the start question or the event pause. `druck`: a cancel
    // stops the printout.
    void uhrNaechsterWk(bool hatteLaeufe, bool druck);

protected:
    Meet& meet_;
    const MeldeergebnisOptionen& opt_;
    MeldeergebnisFragen& fragen_;
    VeranstaltungTitSatz titel_;
    bool englisch_ = false;

    std::vector<Namensatz> namen_;
    std::vector<Vereinssatz> vereine_;
    std::optional<std::vector<Namen2Satz>> namen2_;
    std::optional<std::vector<Klassensatz>> schaden_;
    std::vector<ME_Start_Satz> meStart_;
    // The clock times of event `wk` in ME-Start.Dat (created with a record for every
    // event): beyond the file it is the file's error, never a plan of " 0:00".
    const ME_Start_Satz& planSatz(int wk) const;

    int wkNr_ = 0;
    WkTitelSatz wk_;
    std::vector<IndexSatz> meldeerg_;
    std::vector<Meldesatz> meldungen_;
    const Staffelbeine& beine();
    std::optional<Staffelbeine> beine_;  // the loaded event's legs, read on first use
    Meldesatz leer_;
    Namensatz leerName_;
    Vereinssatz leerVerein_;

    int bahnen_ = 1;
    int laufzahl_ = 0;
    bool buchstaben_ = false;
    bool uhrAn_ = false;
    // "Uhrzeit wie zuletzt" over an event the time plan holds no times for: the clock
    // goes on, but no start time is shown, never " 0:00" from an empty plan row.
    bool ohnePlan_ = false;
    bool uhrZeigen() const { return uhrAn_ && !ohnePlan_; }
    QString uhrAnzeige() const { return uhrZeigen() ? uhr.anzeige() : QString(); }
    double pauseLauf_ = 0;
    double pauseWk_ = 0;
    double langsamste_ = 0;
    int zeilenzaehler_ = 0;
    bool AusgabeDerAltersklasse_ = false;
    bool alleWk_ = false;
    bool alleMasters_ = false;
    ME_Start_Satz plan_;
    QString tag_;
    int abschnitt_ = 0;
    bool abbruch_ = false;
    // The record files, read and reported once for the whole run.
    mutable Rekordpruefung rekordpruefung_;
};

// A records file time: leading '0's until its colon stands at position 3 or later,
// then a leading '0' shown as a blank (" 1:02,34"); a time without colon unchanged.
QString rekordzeitText(const QString& zeit);

} // namespace wellar
