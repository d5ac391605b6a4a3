// The results protocol of a range of events: the order of the entries in
// Protokol.nnn (by status, final time or points, finish-judge mark and entry
// number), the places, points, ENM marks and club values of every scoring
// category, the record marks, and the non-starter lock for the rest of a section.
// Mode 'T' writes a test protocol (TestProt.nnn) by final time alone.
//
// The sort dialog, the heat overview's prompt, the remote sort request and the
// swim-off merge all run the same `Protokollsortierung::lauf`.
#pragma once

#include "meet.h"
#include "meetverweise.h"
#include "rekorde.h"
#include "siegerehrung.h"
#include "sperrdateien.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace wellar {

// Sort lock of the protocol sort; it exists while a run works on the meet.
inline const QString kSortProtSperre = QStringLiteral("TEMP/") + sperrdateien::SortierungProtokoll;
inline const QString kOffsetsDat = dateien::OffsetsDat;

// Switches that keep their state between sort runs until the program ends.
struct Protokollschalter {
    // The nationality list of new record marks is offered; the record-mark dialog
    // can switch it off for the rest of the run.
    bool RekordNationalitaetspruefung = true;
    // The "NEUER REKORD" hint; "Ignorieren" switches it off, opening a meet on.
    bool RekordHinweisAktiv = true;
    // Last states of "alte Rekordvermerke vorher löschen" and "mit Unterverzeichnissen".
    bool CheckRekordeLoeschen = false;
    bool Check_anschliessend_sichern = false;
};
Protokollschalter& protokollschalter();

// Parts of other subsystems that the run calls. Each does nothing while unset.
struct ProtokollSortierHaken {
    // The ceremony list: a place 1 to 3 of a category, and clearing a category
    // before it is placed anew.
    std::function<void(Meet&, const SiegerehrungEintrag&)> storeCeremonyPlaces;
    std::function<void(Meet&, const SiegerehrungEintrag&)> clearCeremonyEntry;
    // The year choice of "nur die Läufe 1 bis": offers the years of the first
    // event's swimmers and returns whether a year ("ohne" for a year that is no
    // number) was chosen. While unset the option is not offered.
    std::function<std::function<bool(const QString& jahr)>(Meet&, int ersterWk)> jahrgangsWahl;
    // The record-mark dialogs after a successful sort of events von..bis.
    std::function<void(Meet&, int von, int bis)> rekordvermerkeBearbeiten;
    // The swim-off menu item is enabled: only then swim-offs of earlier sections
    // that were not merged refuse the sort.
    std::function<bool()> nachschwimmerAktiv;
};
ProtokollSortierHaken& protokollSortierHaken();

// Named after the sort dialog's check boxes.
struct ProtokollSortierOptionen {
    char modus = 'P';                  // 'P' results protocol, 'T' test protocol
    bool Abmeldungen_E = false;        // withdrawals from single events become non-starts
    bool NaStSperren = false;
    bool CheckLauf = false;            // "nur die Läufe 1 bis" ("Vorab-Sortieren" in open water)
    int laufNr = 0;                    // with CheckLauf in pool meets: the last heat
    bool CheckRekordeLoeschen = false; // marks that the new check does not confirm go
    // Opened by another dialog: no closing note.
    bool automatisch = false;
    // Remote request: no dialog is shown and no result is deleted.
    bool unbeaufsichtigt = false;
};

// Status letter as it sorts in events whose final value is a decimal number
// (larger first): 255 minus the letter's code, so the letters keep their order.
inline uint8_t InvertiereStatus(uint8_t c) { return uint8_t(255 - c); }

// The 15-character sort key: status, the 8 characters of the final time (or the
// points key), the finish-judge mark (above 9 counts as 9), the entry number
// right-aligned in 5. Compared byte by byte.
QByteArray protokollSchluessel(uint8_t status, const QByteArray& zeitOderPunkte, int ze, int satzNr);
// 99999999 minus the highest points of the entry, rounded, right-aligned in 8.
QByteArray PunkteSortierschluessel(const Meldesatz& m);

// Creates Offsets.dat when missing and completes it to records 0..200 (heat offsets
// "00:00:00,00", WK_Nr = record number); existing records stay. Returns all records.
std::vector<Offset_Satz> ergaenzeOffsetsDatei(Meet& meet);
// Open-water meets: Offsets.dat is completed to records 0..200, and an event with
// heat offsets whose swum entries still lack their uncorrected time is named.
// True when the run may go on.
bool PruefeLaufOffsets(Meet& meet, int von, int bis);
// True (with the message) when swim-offs of a section before the range's last
// event have not been merged; the run is then refused.
bool NachschwimmerAlterAbschnitt(Meet& meet, int bis);
// Removes the print positions of events von..bis from PR-Pixel.Dat.
void Loesche_ProPixelDatei(Meet& meet, int von, int bis);
// Rewrites the protocols of events von..bis that still hold skipped places (0).
void KompaktiereProtokolle(Meet& meet, int von, int bis);

class Protokollsortierung {
public:
    Protokollsortierung(Meet& meet, int von, int bis, const ProtokollSortierOptionen& opt);

    // The run of the dialog's OK: the sort passes, the placings, the non-starter
    // lock, the record-mark dialogs and the messages. Returns SortierVorgangOK.
    bool lauf();

    // The run found another workstation's sort lock.
    bool sperreGefunden() const { return sperreGefunden_; }
    // Progress over the range: events done, events in all.
    std::function<void(int, int)> fortschritt;
    // Called when the placing has read an event's entries and before it writes them
    // (tests put another workstation's heat save there).
    std::function<void(int wk)> vorDemSchreiben;

    // The steps of the run (the lock must be held: lauf() takes it).
    bool SortiereProtokoll(bool prSortiertNachPunkten);
    void LegePlatzierungenFest(bool prSortiertNachPunkten);
    void SperreFallsNichtAmStart();

    int HandicapVon = 0;
    int HandicapBis = 75;

private:
    struct Pass;
    struct EventDaten;

    bool laufGesperrt();
    bool pruefeLaeufeOhneErgebnis(int e, const WkTitelSatz& wk);
    void normaleReihenfolge(int e, const WkTitelSatz& wk, bool punkte);
    void finalReihenfolge(int e, const WkTitelSatz& wk);
    bool JgOK(const Namensatz* n) const;
    void platziereWettkampf(int e, bool punkte);
    bool DruckeProtokollzeile(EventDaten& d, Pass& pass, int p, Meldesatz& m, bool punkte);
    bool GehoertZurWertung(const EventDaten& d, const Pass& pass, int nameNr) const;
    void rekordSchritt(EventDaten& d, Meldesatz& m);
    QString enmZeit(EventDaten& d, const WkWertung& w, const Namensatz& n, bool klasseTrennen);
    // Person nr (null for 0) and club vnr of the files read at the start; a number
    // beyond its file is the file error.
    const Namensatz* name(int nr) const;
    Vereinssatz& vereinSatz(size_t vnr);
    const Meldesatz& meldungAus(const EventDaten& d, size_t r) const;
    QString klassenName(int klasse) const;
    void meldeFortschritt(int e) const;
    // The entries of event e as the run has just read them: a change since the run
    // last read or wrote them came from another writer.
    void gelesen(int e, const QByteArray& meldungen);
    // Writes changed entry records of event e under the file's record lock, each only
    // where the file still holds what `basis` (the bytes they were computed from)
    // holds; any other change since `basis` leaves the event out of date. `danach`
    // runs under the same lock. Returns the file's bytes as left.
    QByteArray schreibeMeldungen(int e, const RecordFile<Meldesatz>& datei, const QByteArray& basis,
                                 const std::vector<std::pair<qint64, QByteArray>>& geaendert,
                                 const std::function<void()>& danach = {});
    // The club values of event e: only that field of each club record, written into
    // the record as it is now.
    void schreibeVereinswerte(int e, const std::vector<QByteArray>& vorher);

    Meet& meet_;
    int von_;
    int bis_;
    ProtokollSortierOptionen opt_;
    bool freiwasser_ = false;
    bool sperreGefunden_ = false;
    bool sperreGehalten_ = false;
    std::vector<Namensatz> namen_;
    // Each person the run places checked once as every output checks what it prints:
    // a handicap class beyond Schaden.Kla is Namen.DAT's damage, never a swimmer left
    // out of every class's group.
    std::unique_ptr<Verweispruefung> verweise_;
    mutable std::vector<char> namenGeprueft_;
    std::vector<Vereinssatz> vereine_;
    std::vector<Wertungskonservensatz> konserven_;
    std::vector<QString> klassen_;
    std::function<bool(const QString&)> jahrgangGewaehlt_;
    // Protocols written by this run, with skipped places (0) kept for the placing.
    std::map<int, std::vector<uint16_t>> protokolle_;
    // Record check result per event and entry (and of the first leg), so each swim
    // is checked and announced once per run.
    std::map<std::pair<int, int>, QString> rekorde_;
    std::map<std::pair<int, int>, QString> rekordeSt_;
    // The record files, read and reported once per run.
    Rekordpruefung rekordpruefung_;
    std::map<QString, QString> enmZeiten_;
    // Each event's entry file as the run last read or wrote it, and the events whose
    // entries another writer changed during the run: their protocol stays out of date.
    std::map<int, QByteArray> stand_;
    std::set<int> veraltet_;
    // Events whose 1000-point category lacks the base time for a swim it would score.
    std::set<int> ohneBasiszeit_;
    void meldeOhneBasiszeit();
};

// The whole protocol run for one event, as the swim-off merge calls it.
bool SortiereProtokollEinesWettkampfs(Meet& meet, int event, const ProtokollSortierOptionen& opt);

} // namespace wellar
