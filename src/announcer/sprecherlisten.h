// The selection lists and profiles of the announcer set-up: for the medal table the
// event list, the scoring labels of the chosen events and the single years found
// in their entries, with their filters, counters and stored profiles; for the
// ranking the meet's scoring list and the stored ranking profiles.
#pragma once

#include "sprechervorregeln.h"

#include "meet.h"
#include "satzzugriff.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace wellar {

struct RanglistenProfilSatz;

// The label of a scoring template: `sprache` 0 German, 1 the meet's output
// language; at most 70 characters.
QString Wertungsbezeichnung(const Wertungskonservensatz& k, int sprache, bool englisch);

// One line of a selection list.
struct AuswahlZeile {
    QString text;
    bool gewaehlt = false;
};
using AuswahlListe = std::vector<AuswahlZeile>;
int gewaehlteZeilen(const AuswahlListe& l);
// "( n ausgewählt )"
QString auswahlAnzeige(const AuswahlListe& l);

// The medal-table lists. The meet's events, templates and names are read once;
// the entries of an event once, when its years are first needed.
class SprecherMedaillenListen {
public:
    explicit SprecherMedaillenListen(const Meet& meet);

    AuswahlListe WKListe;        // line i stands for event i + 1
    AuswahlListe Wertungsliste;  // German labels, sorted
    QStringList WertungslisteSprache; // German label, chr(15), output-language label
    AuswahlListe Jahrgaenge;     // " 2010", sorted
    bool CheckMaennlich = true, CheckWeiblich = true, CheckMixed = true, CheckEinzel = true, CheckStaffel = true;

    // Choosing the medal table: the event lines, all chosen, and the lists built.
    void RadioMedaillenClick(const QStringList& wkZeilen);
    // The filters deselect events, the scorings of the chosen events are listed and
    // all chosen, then the years.
    void SetzeWertungsliste();
    void SetzeJahrgaenge();
    // "alle" (or a filter box) and "keine" of the three lists.
    void SchalterAlleWKClick();
    void SchalterKeineWKClick();
    void SchalterAlleWertungenClick();
    void SchalterKeineWertungenClick();
    void SchalterAlleJahrgaengeClick();
    void SchalterKeineJahrgaengeClick();
    // OKBtn: at least one scoring chosen.
    bool okErlaubt() const { return gewaehlteZeilen(Wertungsliste) > 0; }

private:
    const std::vector<Meldesatz>& meldungen(int wk);

    const Meet& meet_;
    bool englisch_ = false;
    std::vector<WkTitelSatz> wks_;
    // The lists offer what can be chosen: a template or swimmer beyond its file offers
    // nothing here, and the medal table itself ends with the file's error for it.
    Satzliste<Wertungskonservensatz> konserven_;
    Satzliste<Namensatz> namen_;
    std::map<int, std::vector<Meldesatz>> meldungen_;
};

// The version and options a medal-table profile sets beside the lists.
struct SpiegelProfilWerte {
    bool CheckSGSchluessel2 = false;
    bool CheckKeineHandicaps = false;
    bool CheckNurHandicaps = false;
    bool CheckBisPlatz = false;
    int SpinBisPlatz = 50;
    int GruppeVersion = -1;      // the line of the stored version; -1 none
};

// SpiegelProfilLadenClick after the choice: the filters, options, version, events,
// scorings and years of the profile; each one the lists no longer hold is reported
// ("… kann nicht ausgewählt werden !") and skipped. `versionen` are the lines of
// GruppeVersion; `gruppeVersion` is the current line, kept when the profile's is gone.
SpiegelProfilWerte SpiegelProfilAnwenden(SprecherMedaillenListen& l, const SpiegelProfilSatz& p,
                                         const QStringList& versionen, int gruppeVersion);
// The medal profile chosen at list position `index` under `name`, found by its name
// where it stands now; gone meanwhile, the user is told and there is none.
std::optional<SpiegelProfilSatz> liesSpiegelProfil(const Meet& meet, int index, const QString& name);

// The ranking choices a ranking profile sets (LoadAnnouncerRankingProfile).
struct SprecherRanglistenWahl {
    int vonWK = 0, bisWK = 0;    // list positions (event = position + 1)
    SprecherWkFlags WkWahl{};
    bool CheckVorlauf = false;
    int vonPlatz = 1, bisPlatz = 10;
    bool CheckNachEintraegenSteigend = false, CheckNachEintraegenSinkend = false;
    bool CheckNurStatusA = false;
    bool CheckUmgekehrteReihenfolge = false;
    int ComboAddition = 0, ComboGeschlecht = 0, ComboStaffel = 0;
    bool CheckBeste = false;
    int Beste = 3;
    int Minimum = 1;
    bool CheckEintraege = false, CheckAlleEintraege = false, CheckSGSchluessel = false;
    std::array<int, 5> ComboSchluessel{};
    QString EditUeberschrift;
    std::array<int16_t, 100> WertungArray{};   // entries 1..20 copied
    std::array<std::array<bool, 100>, 201> WertungBeruecksichtigen{};
    bool CheckHandicapsRL = false;
    int SpinHandicapsRL = 1;
};
// Copies a stored profile into the ranking choices (`w` keeps what the profile
// does not hold, e.g. WertungArray entries above 20).
void RanglistenProfilUebernehmen(const RanglistenProfilSatz& p, SprecherRanglistenWahl& w);

// The meet's ranking scoring list from RangWert.Dat: entries 1..99, -1 not filled.
std::array<int16_t, 100> ladeWertungArray(const Meet& meet);

} // namespace wellar
