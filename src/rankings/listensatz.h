// The ranking record: one per Namen.DAT record, the same layout in the stored
// ranking data file Ranglist.STO; and the scoring list file RangWert.Dat.
#pragma once

#include "records.h"

#include <QString>

namespace wellar {

constexpr int kRangSlots = 20;        // counted entries kept per line
constexpr int kRangTeilnehmer = 20;   // relay members kept per line
constexpr int kRangHandicapKlassen = 76;  // handicap classes 0..75

struct Listensatz {
    U16 VereinNr;                                   //    0
    PStr<40> Verein;                                //    2
    PStr<4> Schluessel;                             //   43
    PStr<40> Name;                                  //   48
    PStr<25> Vorname;                               //   89
    PStr<25> Familienname;                          //  115
    PStr<10> Namenzusatz;                           //  141
    JahrText Jahrgang;                              //  152
    U8 Handicap;                                    //  157
    Ch8 Geschlecht;                                 //  158 'S' = relay team
    Real48 Real;                                    //  159 the total; -1 = excluded
    Arr<Real48, kRangSlots> Ergebnis;               //  165 slot i at index i - 1
    Arr<PStr<40>, kRangSlots> Einzelstrecke;        //  285
    Arr<PStr<8>, kRangSlots> Einzelergebnis;        // 1105
    Arr<I16, kRangSlots> EinzelPlatz;               // 1285
    Arr<PStr<8>, kRangSlots> EinzelAngabe;          // 1325
    U16 AnzahlEintraege;                            // 1505
    Arr<I16, kRangTeilnehmer> Teilnehmer;           // 1507 -1 = free
    PStr<255> Vereinsdateiname;                     // 1547
    Real48 SummeW;                                  // 1803
    Real48 SummeM;                                  // 1809
    Real48 SummeX;                                  // 1815
    Arr<Real48, kRangSlots> ErgebnisWeinzel;        // 1821
    Arr<Real48, kRangSlots> ErgebnisMeinzel;        // 1941
    Arr<Real48, kRangSlots> ErgebnisXeinzel;        // 2061
    Real48 StartVorWk1;                             // 2181
};
static_assert(sizeof(Listensatz) == satzlaengen::Rangliste);
static_assert(offsetof(Listensatz, Verein) == 2);
static_assert(offsetof(Listensatz, Schluessel) == 43);
static_assert(offsetof(Listensatz, Name) == 48);
static_assert(offsetof(Listensatz, Familienname) == 115);
static_assert(offsetof(Listensatz, Jahrgang) == 152);
static_assert(offsetof(Listensatz, Handicap) == 157);
static_assert(offsetof(Listensatz, Real) == 159);
static_assert(offsetof(Listensatz, Ergebnis) == 165);
static_assert(offsetof(Listensatz, Einzelstrecke) == 285);
static_assert(offsetof(Listensatz, Einzelergebnis) == 1105);
static_assert(offsetof(Listensatz, EinzelPlatz) == 1285);
static_assert(offsetof(Listensatz, EinzelAngabe) == 1325);
static_assert(offsetof(Listensatz, AnzahlEintraege) == 1505);
static_assert(offsetof(Listensatz, Teilnehmer) == 1507);
static_assert(offsetof(Listensatz, Vereinsdateiname) == 1547);
static_assert(offsetof(Listensatz, SummeW) == 1803);
static_assert(offsetof(Listensatz, ErgebnisWeinzel) == 1821);
static_assert(offsetof(Listensatz, StartVorWk1) == 2181);

// A fresh record: texts empty over blank bytes, the results and details 8 blanks,
// the club file name 40 blanks, numbers 0, every relay member -1.
Listensatz frischerListensatz();

// Sets a text field to `text` (cut to capacity); the bytes behind it stay blanks,
// as the record files of the other workstations have them.
template <int N>
void setzeRangText(PStr<N>& feld, const QString& text) {
    QByteArray b = toCp1252(text).left(N);
    const int n = int(b.size());
    b.append(QByteArray(N - n, ' '));
    feld.setBytes(b);
    feld.len = uint8_t(n);
}

// The eight blanks of an empty result.
inline const QString kAchtLeer = QStringLiteral("        ");

// Stored ranking data file of the meet folder.
inline const QString kRanglistSto = dateien::RanglistSto;

} // namespace wellar
