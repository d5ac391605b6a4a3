// The display title of an event: the title as typed, followed by the words the meet
// switches on (round, execution variant, kind of event), with the stroke and the
// words in English when the meet prints in English.
//
// The rounds come from how events refer to each other (VorlaufVonWk); `Runden`
// reads WkTitel.Dat once, so a printout builds all its headings from one pass.
#pragma once

#include "records.h"

#include <QString>

#include <vector>

namespace wellar {

class Meet;

// What a meet shows in event titles: WkTitelAngaben (1 variant, 2 kind, 4 round)
// and its language.
struct Titelangaben {
    int wkTitelAngaben = 0;
    bool englisch = false;
};
Titelangaben titelangaben(const VeranstaltungTitSatz& titel);

class Runden {
public:
    Runden() = default;
    // All records of WkTitel.Dat, record 0 included.
    explicit Runden(const std::vector<WkTitelSatz>& wks);
    // Reads WkTitel.Dat of the open meet once.
    static Runden lade(const Meet& meet);

    // Another event is this event's preliminary round.
    bool HasPreliminaryEvent(int n) const;
    // "Vorlauf", "Zwischenlauf", "Finale" ("heats", "intermediate", "final"), or empty.
    QString GetRoundWord(int n, bool englisch) const;
    // Number of events read.
    int anzahl() const { return int(vorlaufVon_.size()) - 1; }

private:
    std::vector<int> vorlaufVon_;  // VorlaufVonWk per record
    std::vector<bool> hatVorlauf_; // per event
};

// The English stroke of a German stroke text ("Rücken" -> "Backstroke"), or the
// text unchanged (also when `englisch` is off).
QString TranslateStrokeName(const QString& text, bool englisch);

// The practice form behind an event title: " (Beine)" for Ausuebung 1 ... " (Extras)"
// for 6, empty for the whole stroke and any other value.
QString ausuebungsZusatz(int ausuebung);

// The title with its additions: `art` the event's Bestenliste (1 Masters ...
// 4 Para), `ausuebung` its Ausuebung (1 legs ... 6 extras), `wkNr` the event for
// the round word.
QString BuildEventTitle(const QString& titel, int art, int ausuebung, int wkNr, bool mitRunde, const Titelangaben& angaben,
                        const Runden& runden);
// The same for an event record of the open meet (reads the meet title and WkTitel.Dat).
QString BuildEventTitle(const Meet& meet, const WkTitelSatz& wk, bool mitRunde);

} // namespace wellar
