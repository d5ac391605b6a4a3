// The organiser's entry address and deadline that the clubs receive with the event
// order and the entry program: record 0 of M_Verein_2.dat in the data folder (the
// current address; records 1 onward are saved profiles) and Meldeschluss.dat in
// the meet folder. Also the field rules of the entry program dialog, as functions
// so that they can be checked without the dialog.
#pragma once

#include "meet.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace wellar {

// What the dialog holds of the entry address; "???" marks a missing value.
struct Meldeanschrift {
    QString Verein, Partner, Strasse, PLZ, Ort, Land, Telefon, Fax, eMail;
};

// The dialog's deadline and announcement texts (also the main window's labels).
struct MeldeschlussTexte {
    QString Meldeschluss = QStringLiteral("01.01.2023");
    QString MeldeUhrzeit = QStringLiteral("00:00");
    QString Ausschreibung = QStringLiteral("???");
    QString Besonderes = QStringLiteral("???");
};

TransferVereinssatz leererTransferVereinssatz();

// Everything the writers of the event order and the package take from the dialog.
struct MeldeprogrammAngaben {
    Meldeanschrift anschrift;
    // Record 0 of M_Verein_2.dat as the dialog showed it (a new file holds the empty one).
    TransferVereinssatz anschriftGelesen = leererTransferVereinssatz();
    MeldeschlussTexte schluss;
    std::vector<bool> auswahl;  // index = event number; index 0 unused
    bool gewaehlt(int wk) const { return wk > 0 && size_t(wk) < auswahl.size() && auswahl[size_t(wk)]; }
};

// ---------------------------------------------------------------- M_Verein_2.dat

RecordFile<TransferVereinssatz> transferVereinsDatei(const ProgramContext& ctx);
// Record 0 of a new file: "???" in the club, association and nine address fields,
// "----" as code.
TransferVereinssatz leererTransferVereinssatz();
// Creates the file with that record when it is missing.
void legeTransferVereinsDateiAn(const ProgramContext& ctx);
// Record 0, the file created first when missing.
TransferVereinssatz LiesMeldeanschrift(const ProgramContext& ctx);

// A country "???" becomes empty; an empty fax or e-mail becomes "???".
void normalisiereMeldeanschrift(Meldeanschrift& a);
// The record of an address (already normalised): texts trimmed, `Verband` "???",
// `Vorname` empty.
TransferVereinssatz transferVereinssatzAus(const Meldeanschrift& a, int satzNr);
// `satz` with the address fields of `a` (already normalised), as transferVereinssatzAus
// sets them; its other fields (the code) stay.
TransferVereinssatz mitMeldeanschrift(TransferVereinssatz satz, const Meldeanschrift& a);
// Normalises `a` and writes the address fields that differ from `gelesen` (record 0 as
// the dialog showed it) over record 0 as it is now; other records (the profiles) and
// what another station saved in the other fields stay. False, with nothing written,
// where another station changed a field changed here too (the caller shows
// textMeldeanschriftNichtGespeichert()). Afterwards `gelesen` holds record 0 as stored.
bool SpeichereMeldeanschrift(const ProgramContext& ctx, TransferVereinssatz& gelesen, Meldeanschrift& a);
// The door of that write for a record built by another rule (the DSV 6/7 definition
// list): `neu` over record 0, field by field against `gelesen`, as above.
bool SchreibeMeldeanschriftSatz(const ProgramContext& ctx, TransferVereinssatz& gelesen, TransferVereinssatz neu);
QString textMeldeanschriftNichtGespeichert();
Meldeanschrift meldeanschriftAus(const TransferVereinssatz& t);

// Profiles: the trimmed names of records 1 onward that are in use.
QStringList meldeadressenProfile(const ProgramContext& ctx);
// Saves the address under `name` (trimmed, 40): `neu` takes the first free slot
// from 1 on, otherwise the record whose name equals `name` is overwritten; either
// way a new record at the end when none fits. Returns the record number.
int SpeichereProfil(const ProgramContext& ctx, const QString& name, bool neu, const Meldeanschrift& a);
// The address of the first profile whose name equals `name`; none when no record matches.
std::optional<Meldeanschrift> LadeProfil(const ProgramContext& ctx, const QString& name);
// Frees the profile's slot (SatzNr 0). False when no record matches.
bool LoescheProfil(const ProgramContext& ctx, const QString& name);

// ---------------------------------------------------------------- Meldeschluss.dat

// The stored texts, or the defaults when the meet has none.
MeldeschlussTexte LiesMeldeschluss(const Meet& meet);
// Writes the texts of `t` that differ from `gelesen` (what the dialog showed) over the
// record as it is now, under the file's lock; a missing file is created with `gelesen`
// first. What another station saved in the other texts stays. False, with nothing
// written, when another station changed one of the same texts. Afterwards `gelesen`
// holds the texts as the file holds them now.
bool SchreibeMeldeschluss(const Meet& meet, MeldeschlussTexte& gelesen, const MeldeschlussTexte& t);

// ---------------------------------------------------------------- dialog rules

// What an address field shows when nothing is given.
inline const QString kMeldeanschriftLeer = QStringLiteral("???");

// OK needs a club, an e-mail address and a country.
bool MeldeprogrammOkErlaubt(const Meldeanschrift& a);
// Prefix offered for phone and fax of a country entry: "+43" for Austria, "+" for
// a country without a code of its own (Yugoslavia) or an unknown entry.
QString meldeVorwahl(const QString& land);
// Leaving the e-mail field: trimmed, empty gives "???"; `fehler` when the list has
// a faulty address (the message is shown).
QString eMailVerlassen(const QString& text, bool* fehler);
// "hh:mm" with 0..23 and 0..59; shows the error otherwise.
bool pruefeMeldeUhrzeit(const QString& text);
// Leaving the internet address: "???" for empty, "http://" put in front unless it
// begins with "http://" or "https://" in any case; `fehler` (with the message) when
// it has no '.'.
QString ausschreibungVerlassen(const QString& text, bool* fehler);
// The deadline "dd.mm.yyyy" lies before `heute` (a two-digit year counts as 20yy).
bool meldeschlussVergangen(const QString& datum, const QDate& heute);
// Country list entry shown for a stored text: itself; Germany for no country ("???" or
// empty); -1 for a country the list lacks, which the dialog shows as it stands so that
// OK without a change keeps it.
int meldeLandIndex(const QString& gespeichert);
// Starting choice of events: all, less those whose heats other events hold.
std::vector<bool> anfangsAuswahl(const std::vector<WkTitelSatz>& wks);
// The target folder as the label shows it.
QString verzeichnisAnzeige(const QString& ordner);

} // namespace wellar
