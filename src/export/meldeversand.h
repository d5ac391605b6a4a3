// What the entry file dialog shows, checks and keeps: the entry address of the
// meet (Meld_Adr.Dat or the host), the entering club, the fee summary, the rules
// for its OK button and the declarations a club signs.
#pragma once

#include "meldedatei.h"
#include "meet.h"
#include "satzrueckschrieb.h"

#include <array>
#include <cstddef>

namespace wellar {

// Meld_Adr.Dat: the entry address of a club's entries export and its remarks;
// only record 0 is used, remark lines 8 to 10 stay empty.
struct MeldeadressSatz {
    PStr<40> Bezeichnung;        //   0
    PStr<40> Partner;            //  41
    PStr<40> Strasse;            //  82
    PStr<40> PLZ;                // 123
    PStr<40> Ort;                // 164
    PStr<40> Land;               // 205
    PStr<40> Telefon;            // 246
    PStr<40> Fax;                // 287
    PStr<40> eMail;              // 328
    Arr<PStr<90>, 10> Bemerkung; // 369 line k at index k - 1
};
static_assert(sizeof(MeldeadressSatz) == satzlaengen::Meldeadresse);
static_assert(offsetof(MeldeadressSatz, eMail) == 328);
static_assert(offsetof(MeldeadressSatz, Bemerkung) == 369);

// The declarations of the entry form (captions of the dialog's check boxes).
extern const std::array<QString, 5> kVersicherungen;
extern const QString kVersicherung2;  // "Alle gemeldeten Aktiven und Mannschaften "

// The 50 European countries of the address country lists ("Albanien   ( ALB )" ..
// "Zypern   ( CYP )", "Deutschland   ( GER )" at position 8).
const QStringList& europaLaender();
inline constexpr int kDeutschlandIndex = 8;

// Capacity of every address field of Meld_Adr.Dat (e-mail included).
inline constexpr int kMeldeadresseLaenge = 40;

// The entry address: Meld_Adr.Dat when it exists (with remark lines 1 to 7), else
// the meet host's data. Missing values show as "???" only where the file lacks them.
void LadeMeldeadresse(const Meet& meet, Meldedateidaten& d);
// The entering club's block and "Verband   ID: Kennzahl".
void FuelleMeldendenVerein(const Meet& meet, int verein, Meldedateidaten& d);
// Flat fee of MeldGeld.DAT plus both sums.
void BerechneSummeMeldegeld(const Meet& meet, Meldedateidaten& d);
// The three lines under "Die Meldedatei wird erstellt für" ("Meldegeld:   " + "     44,50" + " Euro").
QStringList MemoAngabenZeilen(const Meldedateidaten& d);
// Remarks: at most seven lines of 90 characters.
QStringList BegrenzeBemerkungen(const QStringList& zeilen);

// A contact value that says nothing: empty, "???" marks, or the dots an import
// puts into the contact fields of a club it created.
bool KontaktangabeFehlt(const QString& t);

// The 33 conditions of the OK button.
struct TransferEingaben {
    Meldeadresse A, M;
    bool landAGewaehlt = false, landMGewaehlt = false;
    std::array<bool, 5> versicherungen{};
};
bool TransferOkMoeglich(const TransferEingaben& e);
// What the entering club's data lacks for the entry file (its read-only block in the
// entry file dialog): "Ansprechpartner", "Telefon", ...; empty when nothing is missing.
// `mitEMail`: the file's format requires the contact's e-mail (DSV 6 and 7).
QStringList FehlendeVereinsangaben(const Meet& meet, int verein, bool mitEMail = false);

// The fields of Meld_Adr.Dat for the write-back door: each address field and each
// remark line its own.
const Satzaufbau& aufbauMeldeadressSatz();

// Stores the entry address and remark lines 1 to 7 as record 0 of Meld_Adr.Dat: the
// fields the user changed, over the record as it was loaded (MeldeAdresseGelesen), so
// what another station saved meanwhile in the other fields stays. A meet without the
// file gets it with this record. False with the message naming what was not saved when
// another station changed the same field meanwhile (then nothing is written).
bool SpeichereMeldeadresse(const Meet& meet, const Meldedateidaten& d, QString* fehler = nullptr);

} // namespace wellar
