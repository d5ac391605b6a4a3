// The walk that every listing of a ranking shares: the lines cut into groups by
// the scoring list's templates, by year of birth and, on request, by handicap
// class; a place per line (ties share the place of the first of them); a heading
// per group; the selection notes under the title; the hand-over of the listed
// lines to the victory ceremony list. The outputs render what the walk yields.
#pragma once

#include "ranglistenberechnung.h"

#include "siegerehrung.h"

#include <functional>

namespace wellar {

// What the outputs read of the dialog besides the ranking itself.
struct RanglistenAusgabe {
    int prAbPos = 1;
    int prBisPos = 32767;  // 32767 = no upper limit
    QString ueberschrift = QStringLiteral("Rangliste");
    // Ranked by the stored ranking data file (only the place note is shown).
    bool DatenAusDatensatzDatei = false;
    // Single events chosen out of the range shown (CheckWkChecked).
    bool einzelneWk = false;
    bool UrkundenExport = false;
    // Hand the places 1 to 3 of every listed group to the ceremony list.
    bool siegerehrung = false;
    // Writes one place into the ceremony list (that list's writer); until it is
    // installed the places are not stored, the old entries are cleared all the same.
    std::function<void(const SiegerehrungEintrag&)> storeCeremonyPlaces;
};

// The events out of the range vonPos..bisPos (list positions from 1) of which at
// least one is not chosen; false for an empty range.
bool CheckWkChecked(const std::array<bool, kRangMaxWk + 1>& WkWahl, int vonPos, int bisPos);

// Full name for certificates and the ceremony list: name addition, family name,
// ", ", first name; trimmed, at most 50 characters, without a trailing ",".
QString ErstelleKomplettname_RL(const Listensatz& s);

// The notes under the title; an empty text is not shown.
struct Auswahlhinweise {
    QString platz, wettkampf, beste, minimum, vorlauf, art;
};
Auswahlhinweise auswahlhinweise(const Meet& meet, const RanglistenOptionen& o, const RanglistenAusgabe& a);

// What an output does at each step of the walk.
struct RanglistenDarstellung {
    // Before a scoring slot (1..20) and before every record (slot, record): false
    // ends the walk (a cancelled printout).
    std::function<bool(int slot)> vorSlot;
    std::function<bool(int record)> vorDatensatz;
    // A group heading (years or group title), only without handicap classes.
    std::function<void(const QString&)> ueberschrift;
    // A class heading (with handicap classes).
    std::function<void(const QString&)> klassenUeberschrift;
    // A listed line: its record, the place shown (0: same place as the line
    // before) and the running place.
    std::function<void(int record, const Listensatz&, int platz, int laufPlatz)> zeile;
    std::function<void()> gruppenEnde;
    std::function<void(int slot)> nachSlot;
};

class RanglistenGruppen {
public:
    RanglistenGruppen(Meet& meet, const RanglistenOptionen& o, const RanglistenAusgabe& a, const Rangliste& r);

    // Walks every slot of the scoring list; false when an output ended it.
    bool lauf(const RanglistenDarstellung& d);

    // State of the group being walked.
    const QString& aktJgAlt() const { return aktJgAlt_; }
    const QString& aktJgJung() const { return aktJgJung_; }
    const QString& WertungsUeberschrift() const { return ueberschrift_; }
    const QString& RL_Handicap() const { return rlHandicap_; }
    bool imJahrgang(const Listensatz& s) const;

    // The group heading check: true when the current year group has a line whose
    // place reaches prAbPos; sets the heading text then.
    bool SchreibeWertungsUeberschrift();
    void Bestimme_RL_Handicap(int klasse);
    bool PruefeBenutzteHandicaps(int klasse) const;

    // The year groups of one template: beginneVorlage sets the first (youngest)
    // group, naechsterJahrgang moves one year down and is false past the oldest.
    void beginneVorlage(const Wertungskonservensatz& k);
    bool naechsterJahrgang();

    // First key of the ceremony records: "R#" + the trimmed heading.
    QString ceremonyKey1() const;

private:
    Meet& meet_;
    const RanglistenOptionen& o_;
    const RanglistenAusgabe& a_;
    const Rangliste& r_;
    bool englisch_ = false;
    std::vector<Wertungskonservensatz> konserven_;
    QStringList klassen_;
    Wertungskonservensatz k_;
    int runden_ = 0;
    QString grenzeAlt_, grenzeJung_, aktJgAlt_, aktJgJung_, ueberschrift_, rlHandicap_;
};

} // namespace wellar
