// Copying the entry field of one event (entries, legs, list order, heats, protocol
// order, texts, swim-off entries) onto other events of the same kind.
#pragma once

#include "meet.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace wellar {

// The target filter of the dialog.
struct KopierFilter {
    bool maennlich = true, weiblich = true, mixed = true, einzel = true, staffel = true;
    bool nurAbschnitt = false;
    int abschnitt = 1;
    int quelle = 0;                   // the source event (never a target)
    int quelleStaffelteilnehmer = 0;  // relays must have as many swimmers
};

// Whether event `nr` (record `wk`) may stay selected as a target.
bool kopierZielErlaubt(const WkTitelSatz& wk, int nr, const KopierFilter& f);

// The filter boxes after a source is chosen: the genders and kinds the source does not
// have are off and disabled.
struct KopierFilterSperren {
    bool maennlich = true, weiblich = true, mixed = true, einzel = true, staffel = true;  // enabled
};
KopierFilterSperren kopierFilterFuerQuelle(const WkTitelSatz& quelle, KopierFilter& f);

// True when a target already holds entries (a record after record 0 in Meldung.) or
// swim-off entries (MeldungN.): the copy deletes them.
bool zielHatMeldungen(const Meet& meet, int wk);

struct KopierErgebnis {
    QStringList fehler;           // files that could not be written, with the reason
    QStringList ohneLaufeinteilung;  // targets with other places per heat: heats not taken
    bool ok() const { return fehler.isEmpty(); }
};

// Copies the source's per-event files onto each target (record numbers), all targets
// in one operation over several files (mehrdateienvorgang.h): every file is written
// beside and renamed over the old one, and a kill leaves every target's field old or
// new, whole. A target's swim-off file goes when the source has none; a target with
// another number of places per heat gets a heat file of record 0 only (unseeded).
// Every target is marked for a new protocol sort. A file that cannot be written is
// named in `fehler`, and then no target changes. The target files are replaced and
// removed whole: only with the right the exclusive meet lock gives.
KopierErgebnis kopiereMeldungsfeld(const Meet& meet, const Schreibrecht& recht, int quelle, const std::vector<int>& ziele);

// The closing note: "Das Meldungsfeld wurde kopiert." (plus the unseeded targets) or
// the error naming the files that failed.
void meldeKopierErgebnis(const KopierErgebnis& e);

} // namespace wellar
