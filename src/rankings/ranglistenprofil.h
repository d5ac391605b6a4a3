// Ranking profiles: every choice of the ranking dialog under a name, one record
// of the meet's RangProf.Dat each; storing the dialog's settings, putting a profile
// back into the dialog, loading one by name and running a profile group.
#pragma once

#include "fields.h"
#include "records.h"

#include <QString>

#include <optional>

class QWidget;

namespace wellar {

class Meet;
class TRanglistenDlg;

struct RanglistenProfilSatz {
    PStr<40> Profilname;                        //     0
    I16 VonWk;                                  //    41 list position of the first event
    I16 BisWk;                                  //    43
    Arr<Bool8, 200> WkWahl;                     //    45 event n at index n - 1
    Bool8 VorlaufBeachten;                      //   245
    I16 VonPlatz;                               //   246
    I16 BisPlatz;                               //   248
    U8 Addition;                                //   250 0 points, 1 times; + 128 reversed order
    U8 Geschlecht;                              //   251 ComboGeschlecht position
    U8 Starts;                                  //   252 ComboStaffel position
    U8 Beste;                                   //   253 0 = " nur die besten" off
    U8 Minimum;                                 //   254
    Bool8 AnzahlDerEintraege;                   //   255
    Bool8 AlleEintraege;                        //   256
    Bool8 SGSchluessel;                         //   257
    Bool8 NurSpezielleVereine;                  //   258
    Bool8 NachVereinenSortiert;                 //   259
    Bool8 VornameSeparat;                       //   260
    Bool8 AlleNamen;                            //   261
    Arr<U8, 5> Schluessel;                      //   262
    PStr<35> Ueberschrift;                      //   267
    Arr<I16, 20> WertungArray;                  //   303
    Bytes<158> Reserviert;                      //   343 never read
    Arr<Bool8, 200 * 99> WertungBeruecksichtigen;  // 501 event i, category j at 99 (i - 1) + (j - 1)
    U8 HandicapKlasse;                          // 20301 0 = " Handicap" off
    Bool8 NachEintraegenSteigend;               // 20302
    Bool8 NachEintraegenSinkend;                // 20303
    Bool8 NurAngetretene;                       // 20304
    Bytes<7> ReserveBytes;                      // 20305
    Arr<I16, 5> ReserveZahlen;                  // 20312
};
static_assert(sizeof(RanglistenProfilSatz) == satzlaengen::RanglistenProfil);
static_assert(offsetof(RanglistenProfilSatz, WkWahl) == 45);
static_assert(offsetof(RanglistenProfilSatz, Addition) == 250);
static_assert(offsetof(RanglistenProfilSatz, Schluessel) == 262);
static_assert(offsetof(RanglistenProfilSatz, Ueberschrift) == 267);
static_assert(offsetof(RanglistenProfilSatz, WertungArray) == 303);
static_assert(offsetof(RanglistenProfilSatz, WertungBeruecksichtigen) == 501);
static_assert(offsetof(RanglistenProfilSatz, HandicapKlasse) == 20301);
static_assert(offsetof(RanglistenProfilSatz, ReserveZahlen) == 20312);

// The dialog's settings as a profile record named `name` (cut to 40 characters).
RanglistenProfilSatz RanglistenProfilAusDialog(const TRanglistenDlg& d, const QString& name);

// SaveRankingProfile: asks for a name (overwrite or new) and stores the settings.
void SaveRankingProfile(TRanglistenDlg& d);
// ApplyRankingProfile: sets the controls from a profile in the order of the record,
// each control's own reaction included; shows the closing warning.
void ApplyRankingProfile(TRanglistenDlg& d, const RanglistenProfilSatz& p);
// LoadRankingProfile: the user chooses a profile, which is applied; false when cancelled.
bool LoadRankingProfile(TRanglistenDlg& d);
// LoadRankingProfileByName: the first profile whose trimmed name equals the trimmed
// `name` (letter case counts) is applied with the dialog's follow-up steps. "- kein
// Profil -" loads nothing and says nothing; an unknown name is reported. True when
// a profile was applied.
bool LoadRankingProfileByName(TRanglistenDlg& d, const QString& name);
// RunRankingProfileGroup: every group whose name equals `gruppe` exactly runs its
// profiles in order through the dialog's OK. An entry whose profile is missing is
// reported and skipped; "- kein Profil -" runs with the settings the dialog holds.
void RunRankingProfileGroup(TRanglistenDlg& d, const QString& gruppe);

// For the announcer set-up: the profile dialog in its announcer use (nothing can be
// deleted); the chosen ranking profile, nothing when cancelled.
std::optional<RanglistenProfilSatz> waehleRanglistenProfilFuerSprecher(Meet& meet, QWidget* parent);

inline const QString kKeinProfil = QStringLiteral("- kein Profil -");

} // namespace wellar
