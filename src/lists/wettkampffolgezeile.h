// The values of one line of the event order ("Wettkampffolge"): number, distance,
// title, gender, years, heats and the estimated clock times of an event. Every
// output of the event order (printout, text, CSV and HTML files, announcer pages)
// takes them from here, so all show the same; only how they are joined differs.
#pragma once

#include "print/druckkit.h"

#include "meet.h"
#include "records.h"
#include "wettkampftitel.h"

#include <QString>

#include <vector>

namespace wellar {

// The distance before the first " m " of an event name and the title from there
// on (" m " included); without " m " the distance is empty and the title the whole
// name: " 100 m Freistil" -> " 100", " m Freistil".
struct WettkampfNamensteile {
    QString strecke;
    QString titel;
};
WettkampfNamensteile TeileWettkampfName(const QString& name);

// The years of an event: "2008" + trenner + "2010", "2008 u.j.", "2010 u.ä." or
// "alle Jahrgänge" (terms in the meet's language). The printout and the announcer
// pages join with "-", the files with " - ".
QString BuildEventYearsText(const WkTitelSatz& wk, const QString& trenner, bool englisch);

// The estimated clock times of an event: the planned start plus the pause (minutes)
// of the start list's special text before the event, and the planned end.
struct WettkampfZeiten {
    QString start;   // " 9:35": hours with a blank before one digit, minutes two digits
    QString ende;    // first five characters of the planned end
    // The time plan holds times for the event (else start and end are empty and the
    // outputs show no clock time).
    bool geplant = true;
};
// `s` as read from ME-Start.Dat; a blank fourth character of the start and end
// time counts as '0'. Reads the event's start list text before the event.
WettkampfZeiten BuildEventTimeRange(const Meet& meet, int wk, const ME_Start_Satz& s);

// A start or end time as read: a blank first minute digit becomes '0'.
QString WkZeitGelesen(const QString& zeit);

// The lines of an event order special text: 'A' before section `nummer`
// ("SDWKABSCHN.002"), 'V' before and 'N' after event `nummer` ("SDWKVOR.007",
// "SDWKNACH.007"). Number records (character 11) are skipped, trailing CR and LF
// removed, an empty record is one blank. Empty when the file does not exist.
std::vector<QString> WkFolgeSondertext(const Meet& meet, char art, int nummer);

// Everything one event line shows.
struct WettkampffolgeZeile {
    int wk = 0;
    bool englisch = false;
    bool freiwasser = false;
    QString nummer;        // WkNrAlpha
    QString strecke;
    QString titel;         // the title part with its additions (BuildEventTitle)
    QString titelGanz;     // the whole name with its additions, trimmed (text and CSV files)
    QString geschlecht;    // "männlich", "weiblich", "mixed"; empty for another letter
    QString jahreRoh[2];   // AeltesterJg, JuengsterJg
    int laeufe = 0;        // seeded heats
    QString maxText;       // GetMaxHeatsText when no heat is seeded in a pool meet
    WettkampfZeiten zeiten;

    QString jahre(const QString& trenner) const;
    // A heats column is shown (not for an open-water event without seeded heats).
    bool zeigtLaeufe() const { return laeufe > 0 || !maxText.isEmpty(); }
    // "3 ", or the maximum text ("max. 2 ", "0 ").
    QString laufZahl() const;
    // "Lauf " for one heat (also "max. 1 "), else "Läufe"; empty without a column.
    QString laufWort() const;
    // One heat (seeded or at most one): the word is the singular.
    bool einLauf() const;
};

// The reading side of every event order output: the meet title record, WkTitel.Dat
// and (with clock times) ME-Start.Dat, each read once.
class WettkampffolgeLeser {
public:
    WettkampffolgeLeser(Meet& meet, bool mitZeiten);

    Meet& meet() const { return *meet_; }
    const VeranstaltungTitSatz& titel() const { return titel_; }
    bool englisch() const { return titel_.AusdruckInEnglisch; }
    bool freiwasser() const { return titel_.Freiwasser; }
    QString t(const QString& deutsch) const;
    int anzahl() const { return int(wks_.size()) - 1; }
    // Event i (1..anzahl); an empty record beyond the file.
    const WkTitelSatz& wk(int i) const;
    const std::vector<WkTitelSatz>& alle() const { return wks_; }
    QString GetEventNumberText(int i) const;
    // The section the range starts counting from: the section of `von`, one less
    // when `bis` lies in another section (so the first event prints its heading).
    int startAbschnitt(int von, int bis) const;
    // The event's date as lists show it (yyyy-mm-dd with the ISO date setting).
    QString datumText(int i) const;
    // Event i becomes current (its files bound, its record in the buffer) and its
    // line is collected. A missing ME-Start.Dat record with clock times throws.
    WettkampffolgeZeile zeile(int i);

private:
    Meet* meet_;
    bool mitZeiten_;
    VeranstaltungTitSatz titel_;
    std::vector<WkTitelSatz> wks_;
    std::vector<ME_Start_Satz> starts_;
    Runden runden_;
    WkTitelSatz leer_{};
};

// Draws an event line at y with the kit (printer or announcer page): "WK" at 200,
// the number right at 360 (400 in English), the distance right at 600, the title
// within 600..1150, gender at 1160, years at 1400, heats at 1750 and, with clock
// times, " 9:35-10:30 Uhr" right at 2210. Leaves the left alignment.
void DruckeWettkampffolgeZeile(Druckkit& kit, int y, const WettkampffolgeZeile& z, bool mitZeiten);

} // namespace wellar
