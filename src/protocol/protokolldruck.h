// The printed results protocol: the options the protocol dialog collects, the
// values that live for the program's run (last printed event, page restart data),
// and the print driver that lays out one copy of a range of events on the print
// kit: page breaks with look-ahead, section starts, headings, records, rating
// headings, result lines, relay members, swim-offs and the section end.
#pragma once

#include "protokollinhalt.h"

#include "print/druckauftrag.h"
#include "punktestand.h"
#include "rekorde.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <array>
#include <map>
#include <set>
#include <vector>

namespace wellar {

// The choices of the protocol dialog, by the names of its controls.
struct ProtokollOptionen {
    bool AusgabeAufDrucker = true;
    bool Siegerehrung = false;
    // Events chosen in the range (index = event number 1..200); beyond: chosen.
    std::vector<bool> WkWahl = std::vector<bool>(201, true);
    bool gewaehlt(int wk) const { return wk < 0 || wk >= int(WkWahl.size()) || WkWahl[size_t(wk)]; }

    // Start and end.
    int AbSeite = 1;
    bool AbSeiteSichtbar = true;
    int abNr = 1;
    QString abJahrgang;            // text of the start year ("ohne" or a year)
    QString bisJahrgang;           // text of the end year (preliminary printout)
    bool RadioBisEnde = true;
    int bisNr = 3;

    // Options.
    bool CheckAltersklasse = false;
    bool CheckVorname = false;
    bool CheckStaffelalter = false;
    bool CheckSGSchluessel = false;
    bool CheckKurzeVereinsnamen = false;
    bool CheckNationalitaet = false;
    bool CheckVerband = false;
    bool CheckRekorde = false;
    bool CheckNachschwimmer = false;
    bool CheckENMstreichen = true;
    bool CheckHandicaps = false;
    int SpinHandicap = 0;
    bool CheckSiegerehrungZwischenZeiten = false;
    bool CheckLapZeiten = false;
    bool CheckPlatzierungen = true;
    bool CheckWkFolge = false;
    bool CheckSondertexte = false;
    bool CheckZeitstempel = false;
    QString EditZeitstempel = QStringLiteral("00:00");
    bool CheckVorab = false;
    bool CheckKorrektur = false;
    bool CheckAutoSort = false;
    int Kopien = 1;
};

// Where the last page begun by a protocol printout starts.
struct AngabenSeitenstartSatz {
    int Wk = 0;
    int BisNr = 3;
    int SeitenNr = 0;
    int WertungNr = 1;
    int ProtokollPos = 1;
    int LetzterPlatz = 0;
    QString GruppeJgJung = QStringLiteral("####");
    bool BisEnde = true;
    bool BisPosition = false;
};

// Values of the results protocol that live for the program's run.
struct ProtokollLaufwerte {
    int ZuletztGedruckterProtokollWK = -1;   // list position (0-based); -1 none
    int ZuletztExportierterProtokollWK = -1;
    AngabenSeitenstartSatz AngabenSeitenstart;
    int VorgabeVonWK = 0;                    // preset range of the next dialog (event numbers)
    int VorgabeBisWK = 0;
};
ProtokollLaufwerte& protokollLaufwerte();
// Back to the start values (program start, another meet opened).
void protokollWerteZuruecksetzen();

// What the printout asks the user; the dialogs implement it, tests script it.
class ProtokollFragen {
public:
    virtual ~ProtokollFragen() = default;
    // The begin "hhmm" of a section whose start is relative; false = cancelled.
    virtual bool startzeit(int abschnitt, QString& hhmm) = 0;
    // The section end data of `abschnitt` (`ende`: end of the meet), edited in place;
    // true when the user chose to print nothing.
    virtual bool abschnittsende(AbschnittEndeSatz& satz, int abschnitt, bool ende) = 0;
    // The events whose swim-offs are printed, chosen among those up to `pruefEnde`
    // that have a swim-off file; false = cancelled.
    virtual bool nachschwimmerBereich(int pruefEnde, std::vector<int>& wks) = 0;
};

// Parts of other subsystems the protocol calls; each does nothing until installed,
// and the job says once that it is not available.
struct ProtokollHaken {
    // The points standing after an event (result-from event letter, as points, with
    // club keys, time stamp text, the points the copy's swim-offs add to their clubs).
    std::function<void(Druckkit&, int wk, char ausWk, bool alsPunkte, bool sgSchluessel, const QString& stempel,
                       const Vereinszuschlaege& zuschlaege)>
        punktestand;
    // The ranking after an event, with the event's ranking profile.
    std::function<void(int wk, const QString& profil)> anschlussRangliste;
    // Incorporates (true) or restores (false) the swim-offs of a section; false when
    // the user cancelled or nothing was moved.
    std::function<bool(int abschnitt, bool einarbeiten, bool fuerDrucker)> nachschwimmerVerschieben;
    // The protocol sort of events von..bis; false when it did not complete.
    std::function<bool(int von, int bis, bool& sichern, bool& unterordner)> sortieren;
    // The heat overview's print prompt opens the protocol dialog for one event.
    std::function<void(int wk)> protokollFuerWettkampf;
};
ProtokollHaken& protokollHaken();

// The names of the missing parts a job met, each said once at its end.
inline const QString kRanglisteFehlt = QStringLiteral("Die Rangliste nach einem Wettkampf");
inline const QString kPunktestandFehlt = QStringLiteral("Der Punktestand nach einem Wettkampf");
inline const QString kNachschwimmerFehlt = QStringLiteral("Das Einarbeiten und Wiederherstellen der Nachschwimmer");
inline const QString kSortierenFehlt = QStringLiteral("Das Sortieren des Protokolls");

// Section end file Abschnit.End: the default record and record `abschnitt`,
// created and grown by copies of record 0 as needed.
AbschnittEndeSatz abschnittEndeVorlage();
AbschnittEndeSatz leseAbschnittEnde(const Meet& meet, int abschnitt);
// Writes the section end record `satz` over record `abschnitt` as read (`gelesen`): the
// fields changed here go onto the record as it is now (Dovrak writes section clock
// times into it, other stations print too). False when another station changed one of
// those fields meanwhile: nothing written, `satz` stays as given. Written, `satz` holds
// the record as the file holds it now.
bool schreibeAbschnittEnde(const Meet& meet, int abschnitt, AbschnittEndeSatz& gelesen, AbschnittEndeSatz& satz);
// Names of the section's judges panel (Kari.NNN): referees (codes 1, 2, 3) and
// protocol keepers (code 9), in panel order; false when the panel file is missing.
bool kampfgerichtNamen(const Meet& meet, int abschnitt, QStringList& schiris, QStringList& pkf);

class Protokolldruck {
public:
    Protokolldruck(Druckauftraege& auftraege, const ProtokollOptionen& optionen, ProtokollFragen& fragen);

    // One copy of events prStartWk..prBisWK. prAbWertung and prAbJahrgang ("####":
    // none) apply to the first event and are reset once used; prBisNr 32767 = all.
    void Ausdruck(int prStartWk, int prBisWK, int& prAbWertung, QString& prAbJahrgang, int prBisNr, int KopieNr,
                  int Kopienzahl);

    // The copy was cancelled (by the user or because no document could begin).
    bool abgebrochen() const { return kit().Druckabbruch; }
    // Missing parts of other subsystems met during the copy.
    std::set<QString> fehlendeTeile;
    // Club points the swim-off printout of this copy added (club record -> men's,
    // women's, all events): they count in the copy's points standings and are never
    // written into Vereine.Dat, which other stations keep writing meanwhile.
    Vereinszuschlaege nachschwimmerPunkte;

    // ---- state shared with the job and the last-page restart ----
    int AusdruckBisWertung = 99;
    bool ErlaubeAngabenSeitenstart = false;
    bool NachschwimmerBereichZeigen = false;
    int DruckAbNr = 1;
    int AbProtokollPos = -1;
    // The swim-off events chosen for this job (the choice is asked once per job).
    std::vector<int> nachschwimmerWks;
    bool nachschwimmerGewaehlt = false;
    // Age-class answers of this job.
    Altersklassenwahl altersklassen;
    // The page start data saved when the dialog was initialised (restored on cancel).
    AngabenSeitenstartSatz AngabenSeitenstartAlt;

    // ---- pieces the renderers and tests use ----
    void DruckeZeitstempel();
    QString NehmeZeitstempel() const;
    int LetzteDruckZeile = 3065;
    int aktuelleZeile = 0;

private:
    Druckkit& kit() const { return auftraege_->kit(); }
    Meet& meet() const { return auftraege_->kit().meet(); }
    QString term(const QString& t) const { return kit().term(t); }
    // The print position y of the kit.
    int Y() const { return kit().CurrentLineY; }
    void setzeY(int y) { kit().CurrentLineY = int16_t(y); }
    void plusY(int d) { setzeY(Y() + d); }

    // Driver pieces.
    bool abbruchTest();
    void neueSeite(bool mitFortsetzung);
    void neueSeiteEinfach();
    void ladeWk(int n, bool nachschwimmer);
    void PruefeStundenformat();
    void Abschnittsbeginn(int n);
    void DruckeRekorde(int prAbWertung);
    void Wertungsschleife(int n, int prStartWk, int prBisWK, int& prAbWertung, QString& prAbJahrgang, int prBisNr,
                          int KopieNr);
    void Gruppe(int n, int prStartWk, int prAbWertung, int prBisNr);
    void Position(int pos, int prBisNr);
    // The category's years are no years (a damaged template): reported once, one group.
    bool jahrgaengeUngueltig_ = false;
    void DruckeTextInMeldung(const Meldesatz& m);
    void DruckeDisqualifiziert();
    void DruckeStaffelRekord(const Meldesatz& m);
    int StaffelMindestRaum() const;
    std::vector<int> BerechneStaffelUmbrueche() const;

    // Page handling and headings.
    void SetzeLetzteDruckZeile(bool WKStart, bool GruppenStart, int StartRecord, char PosInMeldung, int StaffelPos,
                               int aktWertung);
    bool SchreibeWertungsUeberschrift(bool echterAusdruck, int aktuelleWertung);
    // The entries of the current heading: its years, handicap classes and gender.
    ProtokollGruppe gruppe() const;
    bool gruppeHatSchwimmer() const;
    void SetzeAngabenSeitenstart();

    // Lines.
    bool DruckeProtokollzeile(int PosInProtokoll, const Meldesatz& m, int prDruckAbNr, int prDruckBisNr);
    void DruckeSplitzeilen(const Meldesatz& m, const QString& zeitText);
    void DruckeStaffelteilnehmer(const Staffelsatz& bein, int prStartPos);
    QString Altersklasse(const QString& jahrgang) const;
    void textAufWeiss(int x, int y, const QString& text);
    QString zeitAusgabe(const QString& zeit) const;

    // Swim-offs, ranking and section end.
    void PruefeNachschwimmer();
    void DruckeTextAbschnittsende(bool Ende);

    Druckauftraege* auftraege_;
    const ProtokollOptionen* opt_;
    ProtokollFragen* fragen_;

    ProtokollMeetDaten md_;
    ProtokollWkDaten wd_;
    Wertungskonservensatz konserve_;
    int StartWk = 0;
    int WertungNr = 1;
    int ProtokollPos = 1;
    int LetzterPlatz = 0;
    char LetzterStatus = '#';
    bool ZeitMitStunden = false;
    bool NachschwimmerModus = false;
    QString WertungJgAlt, WertungJgJung, GruppeJgAlt, GruppeJgJung;
    int HandicapVon = 0;
    int HandicapBis = 75;
    QString EndzeitVorgaenger;
    bool AusgabeDerAltersklasse = false;
    int zeilenProMeldung_ = 0;
    Staffelhoehen staffelHoehe_;
    int zwischenzeitenGespeichert_ = 0;
    int MeldesummeAkt = 0;
    int MeldesummeAbs = 0;
    QString seitenDatum_;
    int seitenAbschnitt_ = 0;
    int letzterWk_ = 0;
    bool dokumentAbgebrochen_ = false;
    // The record files, read and reported once for the whole run.
    Rekordpruefung rekordpruefung_;
};

} // namespace wellar
