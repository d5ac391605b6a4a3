// Record sizes and field offsets of the older meet file layouts the upgrades read.
// Offsets are byte offsets within a record; a "string of n" is a length byte and n
// characters.
#pragma once

namespace wellar::meet::alt {

// Meet title VERANST.TIT: 614 bytes before step 5114, 912 since.
inline constexpr int kTitel614 = 614;
inline constexpr int kTitel912 = 912;

// Event titles WkTitel.Dat: bytes 0-95 the same in every layout, then 20 (99 from
// 5605) scoring-category entries of the given size, then the tail.
struct WkLayout {
    int groesse;
    int eintrag;
    int anzahl;
    int schwanz;  // offset of the tail
};
inline constexpr WkLayout kWk1380{1380, 64, 20, 1376};
inline constexpr WkLayout kWk1540{1540, 72, 20, 1536};
inline constexpr WkLayout kWk1980{1980, 93, 20, 1956};
inline constexpr WkLayout kWk2258{2258, 93, 20, 1956};
inline constexpr WkLayout kWk2398{2398, 100, 20, 2096};
inline constexpr WkLayout kWk3718{3718, 166, 20, 3416};
inline constexpr WkLayout kWk16832{16832, 166, 99, 16530};
static_assert(96 + 20 * 64 + 4 == 1380 && 96 + 20 * 72 + 4 == 1540 && 96 + 20 * 93 + 24 == 1980);
static_assert(96 + 20 * 93 + 302 == 2258 && 96 + 20 * 100 + 302 == 2398 && 96 + 20 * 166 + 302 == 3718);
static_assert(96 + 99 * 166 + 302 == 16832);
inline constexpr int kWkAbschnitt = 7;
inline constexpr int kWkName = 8;      // string of 40
inline constexpr int kWkDatum = 49;    // string of 10

// Entries Meldung.NNN: the common head up to `Rekord` (365, string of 4).
inline constexpr int kMeldung370 = 370, kMeldung421 = 421, kMeldung492 = 492, kMeldung568 = 568;
inline constexpr int kMeldung1358 = 1358, kMeldung1493 = 1493;
inline constexpr int kMeldungReserve = 51;  // keinMeldegeld .. ReserveReal5
inline constexpr int kMeldungSchwanz = 205; // Nachschwimmer .. ReserveReal5

// Names Namen.dat: Handicap from 97, then Freifeld and Namenzusatz.
struct NamenLayout {
    int groesse;
    int klassen;   // handicap classes at 98 ..
    int freifeld;  // string of 5
    int zusatz;    // string of 10
};
inline constexpr NamenLayout kNamen120{120, 5, 103, 109};
inline constexpr NamenLayout kNamen123{123, 8, 106, 112};
inline constexpr NamenLayout kNamen131{131, 16, 114, 120};
static_assert(kNamen120.zusatz + 11 == 120 && kNamen123.zusatz + 11 == 123 && kNamen131.zusatz + 11 == 131);

// Clubs Vereine.dat.
inline constexpr int kVerein2074 = 2074, kVerein2094 = 2094, kVerein2106 = 2106, kVerein2146 = 2146;
inline constexpr int kVerein2202 = 2202;

// Other files.
inline constexpr int kAbschnitt = 52;                     // Abschnitt.Dat
inline constexpr int kAbschnEnde61 = 61, kAbschnEnde186 = 186, kAbschnEnde248 = 248, kAbschnEnde703 = 703;
inline constexpr int kUrkEintrag107 = 107, kUrkEintrag109 = 109, kUrkEintrag365 = 365;
inline constexpr int kOpt2 = 2, kOpt6 = 6, kOpt471 = 471, kOpt887 = 887, kOpt1177 = 1177;
inline constexpr int kPlan333 = 333, kPlan3883 = 3883, kPlan18383 = 18383;
inline constexpr int kRang343 = 343, kRang4343 = 4343, kRang4364 = 4364, kRang20322 = 20322;
inline constexpr int kSieger41 = 41, kSieger61 = 61;
inline constexpr int kPfad91 = 91, kPfad201 = 201;
inline constexpr int kZZeiten32 = 32, kZZeiten62 = 62;
inline constexpr int kStartLimit = 15;
inline constexpr int kWertung40 = 40, kWertung50 = 50;
inline constexpr int kNamen2_45 = 45, kNamen2_532 = 532;
inline constexpr int kKari697 = 697, kKari928 = 928;
inline constexpr int kSieger649 = 649, kSieger910 = 910;
inline constexpr int kMedaille167 = 167, kMedaille199 = 199;
inline constexpr int kSpiegel12737 = 12737, kSpiegel12749 = 12749;
inline constexpr int kPflicht200 = 200, kPflicht990 = 990;
inline constexpr int kStaffel148 = 148, kStaffel283 = 283;
inline constexpr int kKariPos = 31;
inline constexpr int kWerbe = 204;
static_assert(51 + 30 * 107 == 3261 && 51 + 30 * 109 == 3321 && 51 + 30 * 365 == 11001 && 51 + 50 * 365 == 18301);
static_assert(33 + 50 * 6 == kPlan333 && 33 + 50 * 77 == kPlan3883 && 33 + 50 * 367 == kPlan18383);

} // namespace wellar::meet::alt
