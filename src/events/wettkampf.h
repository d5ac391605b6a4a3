// Event records and their scoring categories: blank records, the category list
// operations, the codecs of single category fields, the standard titles and the
// split distances of an event.
#pragma once

#include <vector>

#include "meet.h"
#include "satzzugriff.h"

#include <QStringList>

namespace wellar {

// The most events a meet can hold: the per-event tables of the club records, the
// ranking profiles and the split-distance files have room for 200.
constexpr int kMaxWettkaempfe = 200;
// Says that no further event fits into the meet.
void meldeWettkampfGrenze();

// ------------------------------------------------------------ blank records

// The blank scoring category: template -1, times " 0:00,00", years "u.ä."/"u.j.",
// points 'K', factor 1.0, handicap separation on, every other byte 0.
WkWertung leereWertung();

// A new event built from the meet's template record 0: number `nr`, alphanumeric
// number `nr`, every category blank except category 1 = template 0 when the
// template has no category. In an open-water meet the time limits get the hour form.
WkTitelSatz leererWettkampf(const WkTitelSatz& vorlage0, int nr, bool freiwasser);
// Year limits left empty (templates of older meets) open to all years: "u.ä." and
// "u.j."; an empty youngest year would refuse every swimmer's entry.
void oeffneLeereJahrgangsgrenzen(WkTitelSatz& wk);

// A stored time limit (minimalZeit, maximalZeit) of an open-water meet in the
// stored hour form. The template record holds its limits in the minute form
// (" 0:00,00"); such a limit has no hour letter and is read as minutes with 0
// hours (" 5:12,34" -> "@0512,34", 60 minutes and more carry into the hours). The
// short form "@SS,HH" that an earlier check made of a minute-form limit (its
// minutes taken for hours) is read back the same way. Every other text stays.
QString freiwasserZeitgrenze(const QString& gespeichert);

// ------------------------------------------------------ category list operations
//
// The used categories are kept packed from slot 1 without gaps: readers stop at the
// first slot with a negative template number. Every operation moves whole 166-byte
// slots, so bytes without meaning travel with their category.

// Appends a category behind the last used one; false when all 99 slots are used.
bool wertungAnhaengen(WkTitelSatz& wk, const WkWertung& w);
// Removes category k (1-based) and closes the gap; the freed last slot is blank.
void wertungEntfernen(WkTitelSatz& wk, int k);
// Moves category `von` to position `nach` (both 1-based, within the used ones).
void wertungVerschieben(WkTitelSatz& wk, int von, int nach);
// Takes over every category of another event, byte for byte.
void wertungenUebernehmen(WkTitelSatz& ziel, const WkTitelSatz& quelle);
// Closes gaps: used categories move up in their order, unused ones become blank.
void packeWertungen(WkTitelSatz& wk);
// Slot 1 unused: an event needs at least one category.
bool ersteWertungFehlt(const WkTitelSatz& wk);
// A relay event that scores by year: the number of its first category (counted as
// after packeWertungen) whose template has Einzelwertung; 0 when none or no relay.
// Every slot with a template counts, a slot behind a gap too: the event set-up and
// the check after it decide alike.
// A template beyond the file counts as none: the damage report names it.
int staffelJahrgangswertung(const WkTitelSatz& wk, const Satzliste<Wertungskonservensatz>& konserven);

// ------------------------------------------------------------ field codecs

// Handicap number 1..16 of the handicap and other points tables in the one
// character PktWertungZusatz: chr('0' + n); a blank for none. Every reader decodes
// with handicapNrAusZeichen, so the numbers 10 to 16 keep their meaning.
char handicapNrZeichen(int n);
// 1..16, or 0 for a blank or any character outside '1'..'0' + 16.
int handicapNrAusZeichen(char c);

// HandicapBeschraenkung (offset 86): 0 no restriction; +(class + 1) only that
// handicap class; -(class + 1) every class but that one. The class is the record
// number in Schaden.Kla, so class 0 ("ohne") can be chosen as well.
enum class HandicapFilterArt { Keine, Nur, Ausser };
int16_t handicapFilterWert(HandicapFilterArt art, int klasse);
HandicapFilterArt handicapFilterArt(int16_t wert);
int handicapFilterKlasse(int16_t wert);

// ENMZeit holds a time text or "File " + digit; its capacity is 8 characters.
// False (field unchanged) for a longer text.
bool setzeENMZeit(WkWertung& w, const QString& text);
QString enmDateiText(int datei);              // "File 3"
int enmDateiNr(const WkWertung& w);           // 1..5 for "File n", else 0

// ------------------------------------------------------------ standard titles

// The 41 standard titles of the title list, each with one leading blank: the 22
// individual events (positions 0..21) and the 19 relays.
const QStringList& standardWkTitel();
// Column 0..21 of the age tables for a title (exact text, case ignored), or -1.
int ageTableColumn(const QString& titel);

// ------------------------------------------------------------ split distances

// Distance text of an event title: the characters up to the blank before the first
// " m "; for relays what follows the first "x" ("4x50" gives "50"); trimmed. With
// `ohneBrueche` the first of "1/3", "1/6", "2/3", "1/2", "5/6" is deleted as well.
QString streckeAusTitel(const QString& name, bool staffel, bool ohneBrueche);
// The distance per swimmer in metres, or -1 when the title names none.
int streckeInMetern(const WkTitelSatz& wk);

// Splits every `intervall` metres below the distance (at most 30), entry 31 the
// distance per swimmer; entries of an unknown distance are -1 ("?").
Zwischenzeitensatz standardZwischenzeiten(const WkTitelSatz& wk, int intervall, int* anzahl = nullptr);
// A distance is undetermined ("?") when any entry is negative.
bool zwischenzeitenUnbestimmt(const Zwischenzeitensatz& z);
// The check of the split-distance file for one event: no negative entry, the
// positive entries 2..31 above the previous one, entry 31 = the title's distance.
// Events with a decimal result pass.
bool zwischenzeitenGueltig(const WkTitelSatz& wk, const Zwischenzeitensatz& z);

// Checks the split distances of every event and names the first faulty event;
// in open-water meets it resets them to the title's distance instead, both files
// written whole: with the right of the meet lock the caller holds.
void TesteZwischenzeitenDatei(Meet& meet, const Schreibrecht& recht);

// True when another event names `n` as the event its results feed.
bool hat_Vorlauf(const Meet& meet, int n);

} // namespace wellar
