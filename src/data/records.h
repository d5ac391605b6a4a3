// Record layouts of the meet files, byte for byte.
//
// Every struct is built from the alignment-1 field types of fields.h; sizes and
// offsets are checked at compile time because the other programs of the system
// read the same files.
#pragma once

#include "fields.h"
#include "paths.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace wellar {

// Text of a time field: " 0:00,00" (capacity 8).
using ZeitText = PStr<8>;
// Year of birth: "2010", "u.ä.", "u.j." (capacity 4).
using JahrText = PStr<4>;

// ---------------------------------------------------------------- WkTitel.Dat

// One scoring category of an event (element of WkTitelSatz::Wertung).
struct WkWertung {
    I16 KonservenNr;               //   0 template record of Wertung.Dat; negative = none (ends the list)
    U8 ENMPlatz;                   //   2
    ZeitText ENMZeit;              //   3 time text or "File n"
    Bool8 ENMErreichen;            //  12
    Bool8 ENMAbmeldung;            //  13
    Bool8 ENMglobaleAbmeldung;     //  14
    Bool8 ENMBegrenzung;           //  15
    JahrText ENMAlt;               //  16
    JahrText ENMJung;              //  21
    Ch8 Punktewertung;             //  26 points method letter; 'K' none
    Ch8 PktWertungZusatz;          //  27 handicap number as chr('0' + n)
    ZeitText PunkteM;              //  28
    ZeitText PunkteW;              //  37
    U8 BegrenzungVerein;           //  46
    U8 BegrenzungWertung;          //  47
    U8 DruckBisPlatz;              //  48
    JahrText DruckAlt;             //  49
    JahrText DruckJung;            //  54
    U8 SiegertitelNr;              //  59
    Bool8 ENMohnePlatz;            //  60
    Bool8 ENMohneENM;              //  61
    Bool8 ENMbeiDisqu;             //  62
    Bool8 ENMbeiNAST;              //  63
    F64 PunkteFaktor;              //  64
    Bool8 HandicapTrennung;        //  72
    Bool8 ENMbeiAufgabe;           //  73
    Bool8 ENMbeiUeberschreitung;   //  74
    Bool8 ProtokollUnterdruecken;  //  75
    Ch8 Geschlecht;                //  76 'W' or 'M': the category takes that gender only (wertungsgeschlecht.h)
    Bytes<9> Frei77;               //  77 no meaning, copied with the category
    I16 HandicapBeschraenkung;     //  86
    I16 maxAltersbezPunkte;        //  88
    Bytes<10> Frei90;              //  90
    Real48 BetragZeit;             // 100
    Real48 BetragAbmGlobal;        // 106
    Real48 BetragAbmEinzel;        // 112
    Real48 BetragNaSt;             // 118
    Real48 BetragDisqu;            // 124
    Real48 BetragAufgabe;          // 130
    Bytes<30> Frei136;             // 136
};
static_assert(sizeof(WkWertung) == 166);
static_assert(offsetof(WkWertung, ENMZeit) == 3);
static_assert(offsetof(WkWertung, Punktewertung) == 26);
static_assert(offsetof(WkWertung, SiegertitelNr) == 59);
static_assert(offsetof(WkWertung, PunkteFaktor) == 64);
static_assert(offsetof(WkWertung, ProtokollUnterdruecken) == 75);
static_assert(offsetof(WkWertung, Geschlecht) == 76);
static_assert(offsetof(WkWertung, HandicapBeschraenkung) == 86);
static_assert(offsetof(WkWertung, maxAltersbezPunkte) == 88);
static_assert(offsetof(WkWertung, BetragZeit) == 100);
static_assert(offsetof(WkWertung, BetragAufgabe) == 130);

constexpr int kMaxWertungen = 99;

struct WkTitelSatz {
    I16 WkNr;                         //     0
    PStr<4> WkNrAlpha;                //     2
    U8 Abschnitt;                     //     7
    PStr<40> Name;                    //     8
    PStr<10> Datum;                   //    49 "dd.mm.yyyy"
    Ch8 Geschlecht;                   //    60 'M', 'W', 'X'
    U8 Bahnen;                        //    61
    Bool8 Doppelbelegung;             //    62
    JahrText AeltesterJg;             //    63
    JahrText JuengsterJg;             //    68
    ZeitText minimalZeit;             //    73
    ZeitText maximalZeit;             //    82
    U16 VorlaufVonWk;                 //    91
    U8 Zwischenzeiten;                //    93
    U16 Staffelteilnehmer;            //    94
    Arr<WkWertung, kMaxWertungen> Wertung; // 96; category k at index k - 1
    U8 trenneHandicaps;               // 16530
    U8 Ausuebung;                     // 16531
    U8 Bestenliste;                   // 16532
    Bool8 SortiertNachPunkten;        // 16533
    Bool8 EndzeitIstDezimal;          // 16534
    Bool8 AnschlussRangliste;         // 16535
    PStr<40> RanglistenProfil;        // 16536
    Arr<PStr<40>, 5> ReserveString;   // 16577
    Arr<Bool8, 5> ReserveBoolean;     // 16782
    U8 Schwimmstil_DSV;               // 16787
    U8 Seitenumbruch;                 // 16788
    Arr<U8, 3> ReserveByte;           // 16789 (ReserveByte3 to ReserveByte5)
    Arr<I16, 5> ReserveInt;           // 16792
    Arr<Real48, 5> ReserveReal;       // 16802

    WkWertung& wertung(int k) { return Wertung[size_t(k - 1)]; }
    const WkWertung& wertung(int k) const { return Wertung[size_t(k - 1)]; }
    // Number of categories: up to the first one with a negative template number.
    int anzahlWertungen() const {
        int k = 0;
        while (k < kMaxWertungen && Wertung[size_t(k)].KonservenNr >= 0) ++k;
        return k;
    }
};
static_assert(sizeof(WkTitelSatz) == 16832);
static_assert(offsetof(WkTitelSatz, Abschnitt) == 7);
static_assert(offsetof(WkTitelSatz, Name) == 8);
static_assert(offsetof(WkTitelSatz, Datum) == 49);
static_assert(offsetof(WkTitelSatz, Geschlecht) == 60);
static_assert(offsetof(WkTitelSatz, AeltesterJg) == 63);
static_assert(offsetof(WkTitelSatz, minimalZeit) == 73);
static_assert(offsetof(WkTitelSatz, VorlaufVonWk) == 91);
static_assert(offsetof(WkTitelSatz, Zwischenzeiten) == 93);
static_assert(offsetof(WkTitelSatz, Staffelteilnehmer) == 94);
static_assert(offsetof(WkTitelSatz, Wertung) == 96);
static_assert(offsetof(WkTitelSatz, trenneHandicaps) == 16530);
static_assert(offsetof(WkTitelSatz, RanglistenProfil) == 16536);
static_assert(offsetof(WkTitelSatz, ReserveString) == 16577);
static_assert(offsetof(WkTitelSatz, ReserveBoolean) == 16782);
static_assert(offsetof(WkTitelSatz, Schwimmstil_DSV) == 16787);
static_assert(offsetof(WkTitelSatz, Seitenumbruch) == 16788);
static_assert(offsetof(WkTitelSatz, ReserveInt) == 16792);
static_assert(offsetof(WkTitelSatz, ReserveReal) == 16802);

// ------------------------------------------------------- per-event entry files

// Result of an entry in one scoring category.
struct MeldeWertung {
    U16 Platz;      // 0
    Real48 Punkte;  // 2
    U8 ENM;         // 8 non-zero: liable to ENM in this category
    U8 Nachweis;    // 9 1 = compulsory time proven
};
static_assert(sizeof(MeldeWertung) == 10);

// Status code of an empty entry (the template's status).
constexpr char kStatusLeer = char(31);

struct Meldesatz {
    U16 SatzNr;                        //    0
    U16 Name;                          //    2 Namen.DAT record; 0 = free slot
    ZeitText Meldezeit;                //    4
    ZeitText Endzeit;                  //   13
    U8 ZE;                             //   22
    Ch8 Status;                        //   23
    Arr<ZeitText, 30> ZZeit;           //   24 split time i at index i - 1
    U16 TextAngaben;                   //  294
    U16 StaffelAbNr;                   //  296
    Arr<MeldeWertung, kMaxWertungen> Wertung; // 298
    Bool8 Nachschwimmer;               // 1288
    Bool8 keinePunkte;                 // 1289
    PStr<4> Rekord;                    // 1290
    PStr<70> weitereRekorde;           // 1295
    PStr<4> RekordSt;                  // 1366
    PStr<70> weitereRekordeSt;         // 1371
    Bool8 keinMeldegeld;               // 1442
    Bool8 Pflichtteilnehmer;           // 1443
    Arr<Bool8, 4> ReserveBoolean;      // 1444 (ReserveBoolean2 to 5)
    U8 DisquStaffelSchwimmer;          // 1448
    U8 FreiwasserLaufNr;               // 1449
    Arr<U8, 3> ReserveByte;            // 1450 (ReserveByte3 to 5)
    Arr<I16, 5> ReserveInt;            // 1453
    Real48 RanglistenZeitReal;         // 1463
    Arr<Real48, 4> ReserveReal;        // 1469 (ReserveReal2 to 5)
};
static_assert(sizeof(Meldesatz) == 1493);
static_assert(offsetof(Meldesatz, Endzeit) == 13);
static_assert(offsetof(Meldesatz, ZE) == 22);
static_assert(offsetof(Meldesatz, Status) == 23);
static_assert(offsetof(Meldesatz, ZZeit) == 24);
static_assert(offsetof(Meldesatz, TextAngaben) == 294);
static_assert(offsetof(Meldesatz, StaffelAbNr) == 296);
static_assert(offsetof(Meldesatz, Wertung) == 298);
static_assert(offsetof(Meldesatz, Nachschwimmer) == 1288);
static_assert(offsetof(Meldesatz, Rekord) == 1290);
static_assert(offsetof(Meldesatz, weitereRekorde) == 1295);
static_assert(offsetof(Meldesatz, RekordSt) == 1366);
static_assert(offsetof(Meldesatz, weitereRekordeSt) == 1371);
static_assert(offsetof(Meldesatz, keinMeldegeld) == 1442);
static_assert(offsetof(Meldesatz, ReserveBoolean) == 1444);
static_assert(offsetof(Meldesatz, DisquStaffelSchwimmer) == 1448);
static_assert(offsetof(Meldesatz, ReserveByte) == 1450);
static_assert(offsetof(Meldesatz, ReserveInt) == 1453);
static_assert(offsetof(Meldesatz, RanglistenZeitReal) == 1463);
static_assert(offsetof(Meldesatz, ReserveReal) == 1469);

struct Staffelsatz {
    U16 SatzNr;              // 0
    U16 Name;                // 2
    Arr<ZeitText, 31> Zeiten;// 4 time i at index i - 1
};
static_assert(sizeof(Staffelsatz) == 283);

struct Meldetextsatz {
    Arr<PStr<90>, 5> Zeile;  // Zeile1 .. Zeile5 at 0, 91, 182, 273, 364
};
static_assert(sizeof(Meldetextsatz) == 455);

// Entry number in the index files Meldlist., Meldeerg., Protokol., TestProt.
using IndexSatz = U16;
static_assert(sizeof(IndexSatz) == 2);

// --------------------------------------------------------------- people files

// Every class a handicap byte of a person can name: a class Schaden.Kla holds beyond
// 75 gets its own group where an output separates classes, never none.
inline constexpr int kHandicapKlassenJeByte = 256;

struct Namensatz {
    U16 SatzNr;               //   0
    U16 Verein;               //   2
    PStr<25> Familienname;    //   4
    PStr<25> Vorname;         //  30
    PStr<25> WkPass;          //  56
    JahrText Jahrgang;        //  82
    Ch8 Geschlecht;           //  87 'M', 'W', 'D'; '.' relay placeholder
    U16 ArchivNr;             //  88
    Arr<Bool8, 5> RangCup;    //  90
    Bool8 Abmeldung;          //  95
    Bool8 keinePunkte;        //  96
    Arr<U8, 17> Handicap;     //  97 slots 0..16
    PStr<5> Freifeld;         // 114
    PStr<10> Namenzusatz;     // 120
};
static_assert(sizeof(Namensatz) == 131);
static_assert(offsetof(Namensatz, Jahrgang) == 82);
static_assert(offsetof(Namensatz, Geschlecht) == 87);
static_assert(offsetof(Namensatz, ArchivNr) == 88);
static_assert(offsetof(Namensatz, Abmeldung) == 95);
static_assert(offsetof(Namensatz, Handicap) == 97);
static_assert(offsetof(Namensatz, Freifeld) == 114);
static_assert(offsetof(Namensatz, Namenzusatz) == 120);

struct Namen2Satz {
    Real48 PunkteVorWk1;           //   0
    Arr<Real48, 5> Real2;          //   6
    I16 TrainerNr;                 //  36
    Arr<I16, 5> Int2;              //  38
    Bool8 Anonym;                  //  48
    Bytes<5> Byte2;                //  49
    PStr<25> WkPassDBS;            //  54
    PStr<25> WkPassIPC;            //  80
    PStr<70> Exceptions;           // 106
    PStr<70> Nationen;             // 177
    PStr<70> Verwendungszweck;     // 248
    Arr<PStr<70>, 3> String2;      // 319
};
static_assert(sizeof(Namen2Satz) == 532);
static_assert(offsetof(Namen2Satz, TrainerNr) == 36);
static_assert(offsetof(Namen2Satz, Anonym) == 48);
static_assert(offsetof(Namen2Satz, WkPassDBS) == 54);
static_assert(offsetof(Namen2Satz, Nationen) == 177);
static_assert(offsetof(Namen2Satz, Verwendungszweck) == 248);
static_assert(offsetof(Namen2Satz, String2) == 319);

// Trainer.dat: coach "family name, first name / group".
using Trainersatz = PStr<40>;
static_assert(sizeof(Trainersatz) == 41);

constexpr int kMaxEventsSpeicher = 200;

struct Vereinssatz {
    U16 SatzNr;                      //    0
    PStr<20> Bezeichnung;            //    2
    Real48 PunkteM;                  //   23
    Real48 PunkteW;                  //   29
    Real48 PunkteG;                  //   35
    PStr<20> Archiv;                 //   41
    PStr<30> Partner;                //   62
    PStr<30> Strasse;                //   93
    PStr<30> PLZ;                    //  124
    PStr<30> Ort;                    //  155
    PStr<30> Land;                   //  186
    PStr<30> Telefon;                //  217
    PStr<30> Fax;                    //  248
    PStr<100> eMail;                 //  279
    Arr<Real48, kMaxEventsSpeicher> Speicher; // 380 event n at index n - 1
    PStr<20> Vereinsort;             // 1580
    PStr<4> SGSchluessel;            // 1601
    Bool8 keinePunkte;               // 1606
    PStr<40> Verband;                // 1607
    Arr<PStr<80>, 5> Bemerkung;      // 1648
    PStr<30> SortierSchluessel;      // 2053
    Real48 Pauschale;                // 2084
    PStr<4> Kennzahl;                // 2090
    PStr<50> Langname;               // 2095
    Real48 Meldegeld_Prozent;        // 2146
    Bool8 Vormerkung_MeldeBest;      // 2152
    Arr<Bool8, 4> ReserveBoolean;    // 2153 (ReserveBoolean2 to 5)
    Arr<U8, 5> ReserveByte;          // 2157
    Arr<I16, 5> ReserveInt;          // 2162
    Arr<Real48, 5> ReserveReal;      // 2172
};
static_assert(sizeof(Vereinssatz) == 2202);
static_assert(offsetof(Vereinssatz, Archiv) == 41);
static_assert(offsetof(Vereinssatz, eMail) == 279);
static_assert(offsetof(Vereinssatz, Speicher) == 380);
static_assert(offsetof(Vereinssatz, Vereinsort) == 1580);
static_assert(offsetof(Vereinssatz, Verband) == 1607);
static_assert(offsetof(Vereinssatz, Bemerkung) == 1648);
static_assert(offsetof(Vereinssatz, SortierSchluessel) == 2053);
static_assert(offsetof(Vereinssatz, Pauschale) == 2084);
static_assert(offsetof(Vereinssatz, Kennzahl) == 2090);
static_assert(offsetof(Vereinssatz, Langname) == 2095);
static_assert(offsetof(Vereinssatz, Meldegeld_Prozent) == 2146);
static_assert(offsetof(Vereinssatz, Vormerkung_MeldeBest) == 2152);
static_assert(offsetof(Vereinssatz, ReserveByte) == 2157);
static_assert(offsetof(Vereinssatz, ReserveInt) == 2162);
static_assert(offsetof(Vereinssatz, ReserveReal) == 2172);

struct Kampfrichtersatz {
    PStr<30> Name;                  //   0
    I16 Verein;                     //  31
    U8 Gruppe;                      //  33
    Arr<Bool8, 256> Abschnitt;      //  34
    Arr<PStr<80>, 5> Bemerkung;     // 290
    I16 SatzNrArchiv;               // 695
    PStr<50> alternativVerein;      // 697
    Arr<Real48, 2> ReserveReal;     // 748
    Arr<I16, 2> ReserveInteger;     // 760
    Bool8 bearbeitet;               // 764
    Bool8 ReserveBoolean2;          // 765
    Arr<PStr<80>, 2> ReserveString; // 766
};
static_assert(sizeof(Kampfrichtersatz) == 928);
static_assert(offsetof(Kampfrichtersatz, Abschnitt) == 34);
static_assert(offsetof(Kampfrichtersatz, Bemerkung) == 290);
static_assert(offsetof(Kampfrichtersatz, SatzNrArchiv) == 695);
static_assert(offsetof(Kampfrichtersatz, alternativVerein) == 697);
static_assert(offsetof(Kampfrichtersatz, ReserveReal) == 748);
static_assert(offsetof(Kampfrichtersatz, ReserveInteger) == 760);
static_assert(offsetof(Kampfrichtersatz, bearbeitet) == 764);
static_assert(offsetof(Kampfrichtersatz, ReserveString) == 766);

// ARCHIV\Karis.ARC of older data folders: the first 697 bytes of Kampfrichtersatz.
struct KarisAltSatz {
    PStr<30> Name;
    I16 Verein;
    U8 Gruppe;
    Arr<Bool8, 256> Abschnitt;
    Arr<PStr<80>, 5> Bemerkung;
    I16 SatzNrArchiv;
};
static_assert(sizeof(KarisAltSatz) == 697);

// Swimmer archive of a club (ARCHIV\<name>).
struct Namenarchivsatz {
    U16 SatzNr;           //  0
    PStr<20> Familienname;//  2
    PStr<20> Vorname;     // 23
    PStr<20> IdNr;        // 44
    JahrText Jahrgang;    // 65
    Ch8 Geschlecht;       // 70
};
static_assert(sizeof(Namenarchivsatz) == 71);
static_assert(offsetof(Namenarchivsatz, Jahrgang) == 65);

// ARCHIV/Vereinsnamen.ARC of the data folder: clubs kept across meets, found by
// their club ID. Record 0 is the template.
struct Vereinsarchivsatz {
    PStr<70> Bezeichnung;        //   0
    PStr<70> Langname;           //  71
    PStr<70> Vereinsort;         // 142
    PStr<70> Kennzahl;           // 213
    PStr<70> Archiv;             // 284
    PStr<70> DSV_Verband;        // 355
    Arr<PStr<70>, 7> Reserve;    // 426 (Reserve1 to Reserve7)
};
static_assert(sizeof(Vereinsarchivsatz) == 923);
static_assert(offsetof(Vereinsarchivsatz, Kennzahl) == 213);
static_assert(offsetof(Vereinsarchivsatz, DSV_Verband) == 355);
static_assert(offsetof(Vereinsarchivsatz, Reserve) == 426);

struct Startnummernsatz {
    PStr<6> Nr;      //  0
    I16 WK;          //  7
    I16 Satz;        //  9
    I16 Staffelpos;  // 11
};
static_assert(sizeof(Startnummernsatz) == 13);

// Schaden.Kla (handicap class names) and KariPos.dat (extra official positions).
using Klassensatz = PStr<30>;
static_assert(sizeof(Klassensatz) == 31);

// ---------------------------------------------------------- meet-level records

struct VeranstaltungTitSatz {
    PStr<70> Veranstaltungsname;     //   0
    PStr<25> Ort;                    //  71
    Bool8 DMSVeranstaltung;          //  97
    Real48 Datenversion;             //  98
    PStr<40> Veranstalter;           // 104
    PStr<40> Ausrichter;             // 145
    PStr<40> AusrName;               // 186
    PStr<40> AusrStrasse;            // 227
    PStr<40> AusrPLZ;                // 268
    PStr<40> AusrOrt;                // 309
    PStr<40> AusrLand;               // 350
    PStr<40> AusrTelefon;            // 391
    PStr<40> AusrFax;                // 432
    PStr<40> ReserveString1;         // 473
    PStr<40> IBAN;                   // 514
    PStr<40> BIC;                    // 555
    PStr<40> BadName;                // 596
    PStr<40> BadStrasse;             // 637
    PStr<40> BadPLZ;                 // 678
    PStr<40> BadOrt;                 // 719
    PStr<40> BadLand;                // 760
    PStr<40> BadTelefon;             // 801
    U8 Bahnlaenge;                   // 842
    U8 Bahnen;                       // 843
    U8 Wassertemperatur;             // 844
    U8 Zeitnahme;                    // 845
    Bytes<5> Reserve846;             // 846
    Bool8 OffizielleVeranstaltung;   // 851
    U16 ENMMaske;                    // 852
    U8 IdNrAbAlter;                  // 854
    Bool8 Freiwasser;                // 855
    Bool8 AusdruckInEnglisch;        // 856
    I16 LivetimingNr;                // 857
    U8 Gleichmaessigkeit;            // 859
    Bytes<2> Reserve860;             // 860
    Bool8 Farbdrucker;               // 862
    Bool8 BahnenAbNull;              // 863
    Bool8 AnzahlDerLaeufe;           // 864
    Bool8 WkFolgeAbschnitt;          // 865
    Bool8 DBSVeranstaltung;          // 866
    U8 WkTitelAngaben;               // 867
    Bytes<44> Reserve868;            // 868
};
static_assert(sizeof(VeranstaltungTitSatz) == 912);
static_assert(offsetof(VeranstaltungTitSatz, Datenversion) == 98);
static_assert(offsetof(VeranstaltungTitSatz, ReserveString1) == 473);
static_assert(offsetof(VeranstaltungTitSatz, IBAN) == 514);
static_assert(offsetof(VeranstaltungTitSatz, BadTelefon) == 801);
static_assert(offsetof(VeranstaltungTitSatz, Bahnlaenge) == 842);
static_assert(offsetof(VeranstaltungTitSatz, OffizielleVeranstaltung) == 851);
static_assert(offsetof(VeranstaltungTitSatz, ENMMaske) == 852);
static_assert(offsetof(VeranstaltungTitSatz, Freiwasser) == 855);
static_assert(offsetof(VeranstaltungTitSatz, LivetimingNr) == 857);
static_assert(offsetof(VeranstaltungTitSatz, Gleichmaessigkeit) == 859);
static_assert(offsetof(VeranstaltungTitSatz, Farbdrucker) == 862);
static_assert(offsetof(VeranstaltungTitSatz, WkTitelAngaben) == 867);

struct VeranstaltungOptSatz {
    Ch8 negativeENMGrenze;              //    0
    U8 untererBlattrand;                //    1
    PStr<3> Reserve;                    //    2
    PStr<50> Kontoinhaber;              //    6
    I16 UhrzeitInterLauf;               //   57
    I16 UhrzeitInterWK;                 //   59
    PStr<70> relLinkTeilnehmer;         //   61
    PStr<70> relLinkMeldeergebnis;      //  132
    PStr<70> relLinkProtokoll;          //  203
    PStr<70> relLinkMeldezahl;          //  274
    PStr<70> relLinkKampfgericht;       //  345
    PStr<60> AusreMail;                 //  416
    PStr<70> Rueckmeldefrist;           //  477
    PStr<70> alternImportPfad;          //  548
    PStr<70> alternExportPfad;          //  619
    PStr<70> alternSicherungsPfad;      //  690
    Bool8 Uhrzeitausgabe;               //  761
    Bool8 Lauf2fuellen;                 //  762
    Bool8 DistanzProStaffelteilnehmer;  //  763
    Bool8 Zwischenzeiten_50m;           //  764
    Arr<Bool8, 2> ReserveBoolean;       //  765 (ReserveBoolean4, 5)
    PStr<70> HandicapZuordnungen;       //  767
    PStr<70> SpeedMenuProfil;           //  838
    PStr<70> relLinkUrkunden_TeilListe; //  909
    PStr<70> relLinkMeldungsliste;      //  980
    PStr<70> relLinkUrkunden_MedSpiegel;// 1051
    U8 PosZeitstempel;                  // 1122
    Arr<U8, 4> ReserveByte;             // 1123 (ReserveByte2 to 5)
    Arr<I16, 5> ReserveInt;             // 1127
    F64 Vereinspauschale_Abschnitt;     // 1137
    F64 Vereinspauschale_Person;        // 1145
    F64 Vereinspauschale_Staffel;       // 1153
    Arr<F64, 2> ReserveReal;            // 1161 (ReserveReal4, 5)
};
static_assert(sizeof(VeranstaltungOptSatz) == 1177);
static_assert(offsetof(VeranstaltungOptSatz, Kontoinhaber) == 6);
static_assert(offsetof(VeranstaltungOptSatz, UhrzeitInterLauf) == 57);
static_assert(offsetof(VeranstaltungOptSatz, relLinkTeilnehmer) == 61);
static_assert(offsetof(VeranstaltungOptSatz, AusreMail) == 416);
static_assert(offsetof(VeranstaltungOptSatz, Rueckmeldefrist) == 477);
static_assert(offsetof(VeranstaltungOptSatz, alternSicherungsPfad) == 690);
static_assert(offsetof(VeranstaltungOptSatz, Uhrzeitausgabe) == 761);
static_assert(offsetof(VeranstaltungOptSatz, HandicapZuordnungen) == 767);
static_assert(offsetof(VeranstaltungOptSatz, SpeedMenuProfil) == 838);
static_assert(offsetof(VeranstaltungOptSatz, relLinkUrkunden_MedSpiegel) == 1051);
static_assert(offsetof(VeranstaltungOptSatz, PosZeitstempel) == 1122);
static_assert(offsetof(VeranstaltungOptSatz, ReserveInt) == 1127);
static_assert(offsetof(VeranstaltungOptSatz, Vereinspauschale_Abschnitt) == 1137);
static_assert(offsetof(VeranstaltungOptSatz, ReserveReal) == 1161);

struct Abschnittsatz {
    U8 Nummer;             //  0
    PStr<10> Datum;        //  1
    PStr<5> Einlass;       // 12
    PStr<5> KariSitzung;   // 18
    PStr<5> Beginn;        // 24
    Bool8 NachEnde;        // 30
    U8 Frei31;             // 31
    I16 Frei32;            // 32
    Real48 Frei34;         // 34
    Ch8 Frei40;            // 40
    PStr<10> Frei41;       // 41
};
static_assert(sizeof(Abschnittsatz) == 52);
static_assert(offsetof(Abschnittsatz, NachEnde) == 30);
static_assert(offsetof(Abschnittsatz, Frei41) == 41);

// Abschnit.End: end times and officials of a section; record n = section n, record 0
// the template copied when the file grows.
struct AbschnittEndeSatz {
    U8 Schiris;                   //   0
    PStr<5> ZeitAbschnitt;        //   1 "hh:nn"
    PStr<5> ZeitVeranstaltung;    //   7
    PStr<5> ZeitProtokoll;        //  13
    Bool8 Einspruch;              //  19
    PStr<40> TextEinspruch;       //  20
    Bool8 Linie;                  //  61
    Arr<PStr<30>, 3> Schiri;      //  62 Schiri1 .. Schiri3
    Arr<PStr<30>, 3> PKF;         // 155 PKF1 .. PKF3
    Arr<PStr<90>, 5> Zeile;       // 248 Zeile1 .. Zeile5
};
static_assert(sizeof(AbschnittEndeSatz) == 703);
static_assert(offsetof(AbschnittEndeSatz, ZeitVeranstaltung) == 7);
static_assert(offsetof(AbschnittEndeSatz, ZeitProtokoll) == 13);
static_assert(offsetof(AbschnittEndeSatz, TextEinspruch) == 20);
static_assert(offsetof(AbschnittEndeSatz, Linie) == 61);
static_assert(offsetof(AbschnittEndeSatz, Schiri) == 62);
static_assert(offsetof(AbschnittEndeSatz, PKF) == 155);
static_assert(offsetof(AbschnittEndeSatz, Zeile) == 248);

// Kari.NNN: the judges panel of section NNN, one position per record (record 0 not
// used): position code (1, 2, 3 referees, 9 protocol keeper) and the Kari.dat record.
struct Kampfgerichtsatz {
    U8 Position;   // 0
    U16 KariNr;    // 1
};
static_assert(sizeof(Kampfgerichtsatz) == 3);
static_assert(offsetof(Kampfgerichtsatz, KariNr) == 1);

// KariBem.NNN: remarks of the judges panel of section NNN, one text line a record;
// record 5 names the body under which the section's officials without club go out.
using KariBemerkungssatz = PStr<90>;
static_assert(sizeof(KariBemerkungssatz) == 91);

struct Wertungskonservensatz {
    Bool8 Sperre;              //  0
    JahrText alt;              //  1
    JahrText jung;             //  6
    Bool8 Einzelwertung;       // 11
    Bool8 Serientitel;         // 12
    PStr<30> Gruppentitel;     // 13
    Bool8 ENM;                 // 44
    Bool8 PunkteDruck;         // 45
    Bool8 PunkteSpeichern;     // 46
    Bool8 ErgebnisDruck;       // 47
    Ch8 ErgebnisAusWK;         // 48
    Bool8 ErgebnisAlsPunkte;   // 49
};
static_assert(sizeof(Wertungskonservensatz) == 50);
static_assert(offsetof(Wertungskonservensatz, ENM) == 44);

struct Werbezeilensatz {
    PStr<50> gerade_links;     //   0
    PStr<50> gerade_rechts;    //  51
    PStr<50> ungerade_links;   // 102
    PStr<50> ungerade_rechts;  // 153
};
static_assert(sizeof(Werbezeilensatz) == 204);

// One medal-table profile of SpiegelProfile.dat: the dialog's choices by their texts.
struct SpiegelProfilSatz {
    PStr<40> Profilname;                //     0
    Arr<PStr<10>, 200> WkTexte;         //    41 event list item i at 30 + 11 i, else 4 blanks
    Arr<PStr<40>, 200> WertungsTexte;   //  2241
    Arr<PStr<10>, 200> JahrgangsTexte;  // 10441
    PStr<35> Ueberschrift1;             // 12641
    PStr<35> Ueberschrift2;             // 12677
    PStr<15> Version;                   // 12713
    Bool8 Maennlich;                    // 12729
    Bool8 Weiblich;                     // 12730
    Bool8 Mixed;                        // 12731
    Bool8 Einzel;                       // 12732
    Bool8 Staffel;                      // 12733
    Bool8 SGSchluessel;                 // 12734
    I16 BisPlatz;                       // 12735
    Bool8 KeineHandicaps;               // 12737
    Bool8 NurHandicaps;                 // 12738
    Arr<U8, 10> Reserve;                // 12739
};
static_assert(sizeof(SpiegelProfilSatz) == 12749);
static_assert(offsetof(SpiegelProfilSatz, WertungsTexte) == 2241);
static_assert(offsetof(SpiegelProfilSatz, JahrgangsTexte) == 10441);
static_assert(offsetof(SpiegelProfilSatz, BisPlatz) == 12735);
inline const QString kSpiegelProfileDat = dateien::SpiegelProfileDat;

struct ME_Start_Satz {
    PStr<11> Startzeit;  //  0
    U16 PauseLauf;       // 12
    PStr<11> Endzeit;    // 14
};
static_assert(sizeof(ME_Start_Satz) == 26);

struct Zwischenzeitensatz {
    Arr<I16, 31> Strecke; // split i at index i - 1; -1 = unknown
};
static_assert(sizeof(Zwischenzeitensatz) == 62);

struct MeldezeitGrenzenSatz {
    Arr<PStr<12>, 20> Grenze;
};
static_assert(sizeof(MeldezeitGrenzenSatz) == 260);

struct MEPixelSatz {
    U16 SatzNr;     //  0
    U16 WkNr;       //  2
    U16 LaufNr;     //  4
    U16 SeitenPos;  //  6
    U16 ZeilenPos;  //  8
    U16 Farbe;      // 10
    Bool8 Markiert; // 12
};
static_assert(sizeof(MEPixelSatz) == 13);

struct PRPixelSatz {
    U16 SatzNr;     //  0
    U16 WkNr;       //  2
    U16 SeitenPos;  //  4
    U16 ZeilenPos;  //  6
    U16 Farbe;      //  8
    Bool8 Markiert; // 10
};
static_assert(sizeof(PRPixelSatz) == 11);

// A 1000-point table (VERAN/1000_PKT, FINA1000.25, FINA1000.50): record 0 holds the
// reference times that earn 1000 points; field names are stroke, sex and distance.
#define WELLAR_PKT1000_FELDER(X)                                                                  \
    X(FM50) X(FM100) X(FM200) X(FM400) X(FM800) X(FM1500) X(FM4x50) X(FM4x100) X(FM4x200)         \
    X(FW50) X(FW100) X(FW200) X(FW400) X(FW800) X(FW1500) X(FW4x50) X(FW4x100) X(FW4x200)         \
    X(BM50) X(BM100) X(BM200) X(BW50) X(BW100) X(BW200)                                           \
    X(RM50) X(RM100) X(RM200) X(RW50) X(RW100) X(RW200)                                           \
    X(SM50) X(SM100) X(SM200) X(SW50) X(SW100) X(SW200)                                           \
    X(LM100) X(LM200) X(LM400) X(LM4x50) X(LM4x100) X(LW100) X(LW200) X(LW400) X(LW4x50) X(LW4x100) \
    X(FX4x50) X(FX4x100) X(LX4x50) X(LX4x100)                                                     \
    X(Res_01) X(Res_02) X(Res_03) X(Res_04) X(Res_05) X(Res_06) X(Res_07) X(Res_08) X(Res_09) X(Res_10)

#define WELLAR_ZEITFELD(name) ZeitText name;
#define WELLAR_ZEITFELD_ZEIGER(name) &Satz::name,
#define WELLAR_ZEITFELD_NAME(name) #name,

struct Pkt_1000_Satz {
    WELLAR_PKT1000_FELDER(WELLAR_ZEITFELD)

    static constexpr int kFelder = 60;
    // The 50 time fields; the ten reserved ones follow them.
    static constexpr int kZeitfelder = 50;
    ZeitText& zeit(int i) { return this->*zeiger()[i]; }
    const ZeitText& zeit(int i) const { return this->*zeiger()[i]; }
    static const char* name(int i) { return namen()[i]; }
    // Index of a field name ("FM50"), -1 when there is none.
    static int index(const char* feldname) {
        for (int i = 0; i < kFelder; ++i)
            if (std::strcmp(namen()[i], feldname) == 0) return i;
        return -1;
    }

private:
    using Satz = Pkt_1000_Satz;
    static const std::array<ZeitText Satz::*, kFelder>& zeiger() {
        static const std::array<ZeitText Satz::*, kFelder> z{WELLAR_PKT1000_FELDER(WELLAR_ZEITFELD_ZEIGER)};
        return z;
    }
    static const std::array<const char*, kFelder>& namen() {
        static const std::array<const char*, kFelder> n{WELLAR_PKT1000_FELDER(WELLAR_ZEITFELD_NAME)};
        return n;
    }
};
static_assert(sizeof(Pkt_1000_Satz) == 540);
static_assert(offsetof(Pkt_1000_Satz, FM50) == 0);
static_assert(offsetof(Pkt_1000_Satz, FW50) == 81);
static_assert(offsetof(Pkt_1000_Satz, BM50) == 162);
static_assert(offsetof(Pkt_1000_Satz, LM100) == 324);
static_assert(offsetof(Pkt_1000_Satz, FX4x50) == 414);
static_assert(offsetof(Pkt_1000_Satz, LX4x100) == 441);
static_assert(offsetof(Pkt_1000_Satz, Res_01) == 450);
static_assert(offsetof(Pkt_1000_Satz, Res_10) == 531);

// One age band of the age-related points tables PktAlter.001 to .005 and the
// masters tables: the 1000-point times of the 22 standard individual events for men
// and women. Record 0 is the table's template, never a band.
#define WELLAR_PKTALTER_FELDER(X)                                                                 \
    X(FM25) X(FM50) X(FM100) X(FM200) X(FM400) X(FM800) X(FM1500)                                 \
    X(FW25) X(FW50) X(FW100) X(FW200) X(FW400) X(FW800) X(FW1500)                                 \
    X(BM25) X(BM50) X(BM100) X(BM200) X(BW25) X(BW50) X(BW100) X(BW200)                           \
    X(RM25) X(RM50) X(RM100) X(RM200) X(RW25) X(RW50) X(RW100) X(RW200)                           \
    X(SM25) X(SM50) X(SM100) X(SM200) X(SW25) X(SW50) X(SW100) X(SW200)                           \
    X(LM100) X(LM200) X(LM400) X(LW100) X(LW200) X(LW400)

struct Pkt_Alter_Satz {
    I16 SatzNr; // 0 the record's own number (0 in record 0)
    U8 Jung;    // 2 youngest age of the band
    U8 Alt;     // 3 oldest age of the band (included)
    WELLAR_PKTALTER_FELDER(WELLAR_ZEITFELD)

    static constexpr int kFelder = 44;
    ZeitText& zeit(int i) { return this->*zeiger()[i]; }
    const ZeitText& zeit(int i) const { return this->*zeiger()[i]; }
    static const char* name(int i) { return namen()[i]; }
    static int index(const char* feldname) {
        for (int i = 0; i < kFelder; ++i)
            if (std::strcmp(namen()[i], feldname) == 0) return i;
        return -1;
    }

private:
    using Satz = Pkt_Alter_Satz;
    static const std::array<ZeitText Satz::*, kFelder>& zeiger() {
        static const std::array<ZeitText Satz::*, kFelder> z{WELLAR_PKTALTER_FELDER(WELLAR_ZEITFELD_ZEIGER)};
        return z;
    }
    static const std::array<const char*, kFelder>& namen() {
        static const std::array<const char*, kFelder> n{WELLAR_PKTALTER_FELDER(WELLAR_ZEITFELD_NAME)};
        return n;
    }
};
static_assert(sizeof(Pkt_Alter_Satz) == 400);
static_assert(offsetof(Pkt_Alter_Satz, FM25) == 4);
static_assert(offsetof(Pkt_Alter_Satz, BM25) == 130);
static_assert(offsetof(Pkt_Alter_Satz, LM100) == 346);
static_assert(offsetof(Pkt_Alter_Satz, LW400) == 391);

#undef WELLAR_ZEITFELD
#undef WELLAR_ZEITFELD_ZEIGER
#undef WELLAR_ZEITFELD_NAME

// PktTabel.DAT: record n (1 to 5) holds the points of places 1 to 100; record 0 is
// unused.
struct PunkteTabellenSatz {
    Arr<U16, 100> Punkte;
};
static_assert(sizeof(PunkteTabellenSatz) == 200);

// ENM-Zeiten.dat, Handicap.pkt, Sonstige.pkt, RekFiles.dat: one file path each.
using Pfadsatz = PStr<200>;
static_assert(sizeof(Pfadsatz) == 201);

// Sieger.tit: one winner title.
using Siegertitelsatz = PStr<60>;
static_assert(sizeof(Siegertitelsatz) == 61);

// MeldGeld.DAT: entry fee of event n.
using MeldegeldSatz = Real48;
static_assert(sizeof(MeldegeldSatz) == 6);

// RangWert.Dat (ranking scoring): its layout belongs to the ranking code; here
// only its size.
using RangWertSatz = Bytes<2>;

// VERAN/Zugang.sav: one workstation password with its scope. The password bytes
// stay blank in our files; the check values live in VERAN/Zugang.hash.
struct ZugangSatz {
    PStr<10> Passwort; //  0
    Bool8 Presse;      // 11 announcer, press and info desk only
    Bool8 SuperVisor;  // 12 all functions (main station)
    Bytes<3> Reserve;  // 13 written as zero
};
static_assert(sizeof(ZugangSatz) == 16);
static_assert(offsetof(ZugangSatz, Presse) == 11);
static_assert(offsetof(ZugangSatz, SuperVisor) == 12);

// ---------------------------------------------------------------- M_Verein_2.dat
// The club file of the clubs' entry program in the data folder; the event
// definition list writer overwrites its first record.
struct TransferVereinssatz {
    U16 SatzNr;              //   0
    PStr<40> Verein;         //   2
    PStr<3> Verband;         //  43
    PStr<40> Familienname;   //  47
    PStr<40> Vorname;        //  88
    PStr<40> Strasse;        // 129
    PStr<40> PLZ;            // 170
    PStr<40> Ort;            // 211
    PStr<40> Land;           // 252
    PStr<40> Telefon;        // 293
    PStr<40> Fax;            // 334
    PStr<60> eMail;          // 375
    PStr<4> Kennzahl;        // 436
};
static_assert(sizeof(TransferVereinssatz) == 441);
static_assert(offsetof(TransferVereinssatz, eMail) == 375);

// Meldeschluss.dat in the meet folder: the entry deadline and the announcement's
// address and notes, as the entry program dialog last confirmed them.
struct Meldeschlusssatz {
    PStr<20> Datum;          //   0 "dd.mm.yyyy"
    PStr<20> Uhrzeit;        //  21 "hh:mm"
    PStr<100> Ausschreibung; //  42
    PStr<100> Besonderes;    // 143
};
static_assert(sizeof(Meldeschlusssatz) == 244);
static_assert(offsetof(Meldeschlusssatz, Besonderes) == 143);

// Offsets.dat: start offsets of the heats of an open-water event; record n = event
// n, records 0..200. Each offset reads "00:00:00,00" when none is set.
struct Offset_Satz {
    I16 WK_Nr;                 //   0
    Arr<PStr<12>, 20> Offset;  //   2 heat k at index k - 1
};
static_assert(sizeof(Offset_Satz) == 262);

// ---------------------------------------------------------------- Meldlist.AK
// Year-of-birth groups of the entry lists: record n = event n, record 0 the
// template new records are copied from.
struct AK_Gruppe {
    PStr<4> alt;            //  0 oldest year as typed, "u.ä." open
    PStr<4> jung;           //  5 youngest year, "u.j." open
    Bool8 Einzelwertung;    // 10 each year listed by itself
    Bool8 Serientitel;      // 11 heading = the years, else Gruppentitel
    PStr<16> Gruppentitel;  // 12
};
static_assert(sizeof(AK_Gruppe) == 29);
static_assert(offsetof(AK_Gruppe, Einzelwertung) == 10);
static_assert(offsetof(AK_Gruppe, Gruppentitel) == 12);

struct AK_Dateisatz {
    I16 SatzNr;                 // 0
    Arr<AK_Gruppe, 20> Daten;   // 2 group k at index k - 1
};
static_assert(sizeof(AK_Dateisatz) == 582);
static_assert(offsetof(AK_Dateisatz, Daten) == 2);

// ------------------------------------------ Druckplanung.dat and the group files
// One planned print job (or one profile of a profile group). Free entries have
// Art 0; empty texts hold 70 blanks.
struct EinzelAuftragSatz {
    I16 Art;            //   0 kind of job 1..17; group: position + 1 of the profile
    I16 Wert1;          //   2
    I16 Wert2;          //   4
    I16 Wert3;          //   6
    I16 Wert4;          //   8
    I16 Wert5;          //  10
    PStr<70> Text1;     //  12 picture or profile name
    PStr<70> Text2;     //  83 title page: additional line 1
    PStr<70> Text3;     // 154 title page: additional line 2
    PStr<70> Text4;     // 225 title page: title line 1
    PStr<70> Text5;     // 296 title page: title line 2

    // A free entry: values 0, texts 70 blanks.
    void leeren() {
        *this = EinzelAuftragSatz{};
        for (PStr<70>* t : {&Text1, &Text2, &Text3, &Text4, &Text5}) t->setPadded(QString());
    }
};
static_assert(sizeof(EinzelAuftragSatz) == 367);
static_assert(offsetof(EinzelAuftragSatz, Text1) == 12);
static_assert(offsetof(EinzelAuftragSatz, Text2) == 83);
static_assert(offsetof(EinzelAuftragSatz, Text5) == 296);

constexpr int kEinzelAuftraege = 50;

// A print job plan, a profile group or the graphics page settings.
struct DruckePlanenSatz {
    I16 SatzNr;                                           // 0 the record's own number
    PStr<30> Bezeichnung;                                 // 2
    Arr<EinzelAuftragSatz, kEinzelAuftraege> EinzelAuftrag; // 33 entry k at index k - 1

    // A record named `name` with all 50 entries free (the template records).
    static DruckePlanenSatz leer(const QString& name) {
        DruckePlanenSatz s{};
        s.Bezeichnung.set(name);
        for (int i = 0; i < kEinzelAuftraege; ++i) s.EinzelAuftrag[i].leeren();
        return s;
    }
};
static_assert(sizeof(DruckePlanenSatz) == 18383);
static_assert(offsetof(DruckePlanenSatz, Bezeichnung) == 2);
static_assert(offsetof(DruckePlanenSatz, EinzelAuftrag) == 33);

// Record lengths of meet files whose layouts belong to the subsystems, each asserted
// beside its layout: the table of the meet's record files (meetverweise.h) holds them.
namespace satzlaengen {
constexpr int StartLimit = 15;            // StartLimits.DAT (meet/startlimits.h)
constexpr int Pflichtteilnehmer = 990;    // Pflichtteilnehmer.dat (events/druckbegrenzung.h)
constexpr int RanglistenProfil = 20322;   // RangProf.Dat (rankings/ranglistenprofil.h)
constexpr int Rangliste = 2187;           // Ranglist.STO (rankings/listensatz.h)
constexpr int RankingFehler = 171;        // Ranking.Err (entries/meldungsliste.h)
constexpr int Verwendungszweck = 96;      // Verwendungszweck.dat (lists/meldegeld.h)
constexpr int Meldeadresse = 1279;        // Meld_Adr.Dat (export/meldeversand.h)
constexpr int KampfrichterAnzahl = 99;    // Kari_Anzahl.dat: officials per section of a club
constexpr int Urkundenformat = 18301;     // Urkundenformate.dat (awards/urkundenformate.h)
constexpr int Medaillenformat = 199;      // Medaillenformate.dat (awards/urkundenformate.h)
} // namespace satzlaengen

} // namespace wellar
