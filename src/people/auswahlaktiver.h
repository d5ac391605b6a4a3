// Choosing a person of the open meet club by club, with the club's archived
// swimmers offered beside the meet's names, and the withdrawal of persons from the
// whole meet.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include "records.h"

#include <vector>

namespace wellar {

class Meet;

// Club list texts of the clubs that are not deleted and pass the club filter.
QStringList auswahlVereine(const Meet& meet);

enum class NamenModus { Auswahl, Pflege, Abmeldungen };

// A meet name as a list read it: what a later action on its line is written over.
struct GelesenePerson {
    int nr = 0;           // record in Namen.DAT
    Namensatz gelesen{};
};

struct NamenListe {
    int verein = 0;       // record of the club (0 when the text names none)
    QStringList zeilen;   // "family TAB first TAB year TAB gender TAB N17" / "... A5"
    std::vector<GelesenePerson> personen;  // the meet names of the lines, as read
};

// The names of the club with this list text: in the withdrawal use those not yet
// withdrawn; otherwise all names of the club, and (unless maintenance) the archive
// entries that the meet does not hold yet.
NamenListe auswahlNamen(const Meet& meet, const QString& vereinText, NamenModus modus);

// The list line of a meet name.
QString namenZeile(const Namensatz& n);

// Key of a list line: 'N' or 'A' and the number; false when the line has none.
bool zeilenSchluessel(const QString& zeile, QChar& art, int& nummer);

// The person of a chosen line: the meet name itself, or the archived swimmer taken
// over into the meet (appended, linked by ArchivNr). 0 when the person limit refuses.
int uebernimmAuswahl(Meet& meet, const QString& zeile, const QString& vereinText);

// Marks the persons withdrawn for the whole meet and withdraws their entries:
// ' ' silently, 'N' and started ones after a question. Ends with the note about
// sorting the entry list. Each person is written over the record as the list showed
// it (`personen`): one another station renamed or replaced since is left as it is,
// with its entries. An entry another station changed meanwhile keeps that change; its
// person is then not marked withdrawn (so it stays listed). Each such person and entry
// ("Anna Berg, WK 2") is named in one message instead of the note.
// `nachDemLesen(nr)` runs for each person after its entries are read, before anything
// of it is written: where tests put another station's write.
void meldeGesamtAb(Meet& meet, const std::vector<GelesenePerson>& personen,
                   const std::function<void(int)>& nachDemLesen = {});

} // namespace wellar
