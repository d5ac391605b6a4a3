// The record an entry travels in to the correction dialog and back: <name>.OAD
// in the meet's TEMP folder, one record at position 0. Every field means what the
// entry field of the same name means.
#pragma once

#include "records.h"

#include <cstddef>

namespace wellar {

struct Korrektursatz {
    U16 SatzNr;                                 //    0 entry record in the bound entry file
    U16 Name;                                   //    2 Namen.DAT record
    Ch8 Status;                                 //    4
    I16 TextAngaben;                            //    5 0 none, > 0 Meldtext record, -1 append one
    Meldetextsatz Text;                         //    7 Zeile1..Zeile5
    U16 StaffelAbNr;                            //  462
    U8 DisquStaffelSchwimmer;                   //  464
    Arr<ZeitText, 30> ZZeit;                    //  465
    ZeitText Endzeit;                           //  735
    U8 ZE;                                      //  744
    PStr<4> Rekord;                             //  745
    PStr<70> weitereRekorde;                    //  750
    PStr<4> RekordSt;                           //  821
    PStr<70> weitereRekordeSt;                  //  826
    Arr<MeldeWertung, kMaxWertungen> Wertung;   //  897
    Real48 RanglistenZeitReal;                  // 1887
};
static_assert(sizeof(Korrektursatz) == 1893);
static_assert(offsetof(Korrektursatz, Status) == 4);
static_assert(offsetof(Korrektursatz, TextAngaben) == 5);
static_assert(offsetof(Korrektursatz, Text) == 7);
static_assert(offsetof(Korrektursatz, StaffelAbNr) == 462);
static_assert(offsetof(Korrektursatz, DisquStaffelSchwimmer) == 464);
static_assert(offsetof(Korrektursatz, ZZeit) == 465);
static_assert(offsetof(Korrektursatz, Endzeit) == 735);
static_assert(offsetof(Korrektursatz, ZE) == 744);
static_assert(offsetof(Korrektursatz, Rekord) == 745);
static_assert(offsetof(Korrektursatz, weitereRekorde) == 750);
static_assert(offsetof(Korrektursatz, RekordSt) == 821);
static_assert(offsetof(Korrektursatz, weitereRekordeSt) == 826);
static_assert(offsetof(Korrektursatz, Wertung) == 897);
static_assert(offsetof(Korrektursatz, RanglistenZeitReal) == 1887);

// The hand-over record of an entry and its special text.
Korrektursatz korrektursatzAus(const Meldesatz& m, const Meldetextsatz& text);
// Takes the corrected fields back into the entry (not TextAngaben: the caller
// decides the text record).
void uebernimmKorrektur(Meldesatz& m, const Korrektursatz& k);

} // namespace wellar
