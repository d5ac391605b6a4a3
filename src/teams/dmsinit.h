// The fixed event programmes of team competitions (DMS, the youth form DMS-J and
// DMS-Masters), written into a newly created meet: every event with its scoring
// category and split distances, the empty per-event files, the section dates, the
// start limit (DMS), the class templates and ranking profiles (DMS-J) and the
// masters age points table.
#pragma once

#include "meet.h"

#include <QString>
#include <QStringList>

#include <array>

namespace wellar::teams {

enum class DmsForm { DMS = 0, DMSJ = 1, Masters = 2 };

// The structures of the DMS programme (radio items of " &Struktur ").
const QStringList& dmsStrukturen();
// Lane entries of " &Bahnen ": 3, 3 doubled, 4, … 10 doubled, 11, … 20.
QStringList bahnenEintraege();
// The 25 items of an age class row: " -- keine Auswahl --", then per class (offen,
// AK 20, Junioren, Jugend A … Jugend E) female, male and mixed.
const QStringList& altersklassenEintraege();
// The five stroke words in their default order.
const QStringList& lagenWorte();

// Every choice of the set-up dialog.
struct DmsOptionen {
    DmsForm form = DmsForm::DMS;
    int bahnen = 8;
    bool doppelt = false;
    // DMS: structure 0 to 5; club result 0 " nach jeder Wk-Nr.", 1 " am Abschnittsende".
    int struktur = 5;
    int vereinsergebnis = 0;
    // DMS and masters: dates of sections 1 to 3 ("dd.mm.yyyy").
    std::array<QString, 3> datum{QStringLiteral("01.01.2023"), QStringLiteral("01.01.2023"), QStringLiteral("01.01.2023")};
    // DMS-J: per stroke row its stroke word, section and date; a row in the same
    // section as the row before takes that row's date.
    std::array<QString, 5> lage{QStringLiteral("Freistil"), QStringLiteral("Brust"), QStringLiteral("Rücken"),
                                QStringLiteral("Schmetterling"), QStringLiteral("Lagen")};
    std::array<int, 5> lageAbschnitt{1, 2, 3, 4, 5};
    std::array<QString, 5> lageDatum{QStringLiteral("01.01.2023"), QStringLiteral("01.01.2023"), QStringLiteral("01.01.2023"),
                                     QStringLiteral("01.01.2023"), QStringLiteral("01.01.2023")};
    // DMS-J: item (0 to 24) of the 24 age class rows; Jugend E relays: 0 4x25 m Lagen, 1 4x50 m.
    std::array<int, 24> altersklasse{24, 19, 20, 16, 17, 13, 14, 10, 11};
    int jugendE = 1;
};

// A typed date: "yyyy-mm-dd" with the ISO setting becomes "dd.mm.yyyy".
QString datumAusEingabe(const QString& text, bool iso);

// The dates of the DMS-J rows as stored: a row whose section equals the one before
// takes that row's date.
std::array<QString, 5> dmsjDaten(const DmsOptionen& o);

// Number of age class rows chosen (item above 0).
int dmsjBlocklaenge(const DmsOptionen& o);

// The 1000-point table of a DMS structure: the DSV table up to structure 2, the
// 25-m FINA table for structure 5, for 3 and 4 the table of the pool length (after
// a message for 16 2/3, 20 and 33 1/3 m; other lengths take the 25-m table).
QString dmsPunkteTabelle(const Meet& meet, int struktur);

// Writes the programme into the open meet (its folder bound), whole records over its
// files: with the right of the meet lock its caller holds. Every file the run reads is
// read before the first write, so a missing table ends it with MeetIoError and nothing
// written. Shows the run's messages; false when it refused (DMS-J without any age class).
bool DmsInitialisieren(Meet& meet, const DmsOptionen& o, const Schreibrecht& recht);

// The team competition kind that a programme of `anzahlWk` events stands for: the
// DMS programmes have 24 (masters), 52, 64, 68, 72 or 78 events; a multiple of 5
// other than those is a DMS-J programme.
enum class TeamArt { Keine, DMS, DMSJ };
TeamArt teamArt(int anzahlWk);

} // namespace wellar::teams
