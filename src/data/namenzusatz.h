// The extra person data beside Namen.DAT: Namen2.dat (one record per person, at least
// 5000) and the coaches of Trainer.dat. Made where missing, completed where they lack
// nationality places; a file that lost records is never refilled in silence.
#pragma once

#include "records.h"

#include <QString>

#include <vector>

namespace wellar {

class Meet;

// What the extra person files lost: a Namen2.dat short of its 5000 records (other than
// one of its record 0 alone, just made), a Trainer.dat missing while persons name their
// coach.
struct NamenzusatzVerlust {
    QString pfad;    // the file
    QString frage;   // as the opening's question names it
    QString fehler;  // as the file's error names it
};
std::vector<NamenzusatzVerlust> NamenzusatzVerluste(const Meet& meet);

// Namen2.dat made where missing and filled up to 5000 records with copies of its
// record 0, three nationality places in every record, Trainer.dat made where missing.
// Over a loss (NamenzusatzVerluste) only after the user said yes: the opening asks.
void ErgaenzeNamenzusatzdateien(const Meet& meet);

// The same for every run outside the opening: a loss is the standard file error naming
// the file (MeetIoError), nothing written; files merely missing are made.
void PrepareExtraNameFiles(const Meet& meet);

// A record of Namen2.dat with its three nationality places, as that makes them.
Namen2Satz mitNationenplaetzen(Namen2Satz r);

} // namespace wellar
