// What the victory ceremony control hands to the ceremony display program: the
// one-record file akt_Siegerehrung.dat (what stands where on the screen) and the
// five-line akt_Siegerehrung.ini (background, picture and the three text colours),
// both in the meet folder. The control writes them, the display only reads them.
#pragma once

#include "fields.h"

#include <QString>

#include <array>
#include <cstddef>

namespace wellar {

// The one record of akt_Siegerehrung.dat; element (block b, line l) of the arrays
// at index 3b + (l - 1). Block 0 is the title, blocks 1..4 the places (name, club,
// result). Positions, sizes and font sizes are layout values times 4.
struct AktSiegerehrungSatz {
    Arr<I16, 15> Oben;            //   0
    Arr<I16, 15> Links;           //  30
    Arr<I16, 15> Hoehe;           //  60
    Arr<I16, 15> Breite;          //  90
    Arr<I16, 15> Schriftgroesse;  // 120
    Arr<PStr<50>, 15> Texte;      // 150
    Arr<U8, 4> Platz;             // 915
};
static_assert(sizeof(AktSiegerehrungSatz) == 919);
static_assert(offsetof(AktSiegerehrungSatz, Texte) == 150);
static_assert(offsetof(AktSiegerehrungSatz, Platz) == 915);

inline const QString kAktSiegerehrungDat = QStringLiteral("akt_Siegerehrung.dat");
inline const QString kAktSiegerehrungIni = QStringLiteral("akt_Siegerehrung.ini");

// The labels of the five lines of akt_Siegerehrung.ini, 12 characters each.
inline constexpr std::array<const char*, 5> kAktSiegerehrungIniLabels{"Hintergrund ", "Bild        ", "Titelfarbe  ",
                                                                      "Textfarbe1  ", "Textfarbe2  "};

// The text of a colour: "%.3d" parts joined by ','; read back from characters
// 1-3, 5-7 and 9-11 (a part that is no number counts as 0).
QString farbeAlsText(int r, int g, int b);
std::array<int, 3> farbeAusText(const QString& s);

} // namespace wellar
