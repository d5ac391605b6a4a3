// Readers of a DSV 6/7 club entry list: sections, events (matched with the meet's),
// the club and its contact, coaches, swimmers with handicaps, individual entries,
// relay teams with entries and legs, officials. Each reader makes one pass over the
// working copy; what a line cannot give is noted in the import error list and, until
// the user answers "Ignorieren", shown as a dialog.
#pragma once

#include "dsvcodec.h"
#include "dsvdatei.h"
#include "importfrager.h"
#include "meet.h"
#include "personenabgleich.h"
#include "satzaenderung.h"

#include <QMultiHash>

#include <array>
#include <functional>
#include <optional>

namespace wellar {

// Entry-time form check of the entry readers (pool or open-water form).
bool PruefeMeldezeitFormat(const QString& zeit);
// What is wrong with a person's gender ("M", "W" or "D") and year (four digits) of a
// DSV 6/7 line: the head of the note, empty when both are right.
QString DsvPersonFehler(const QString& geschlecht, const QString& jahrgang);

class DsvImport {
public:
    struct Optionen {
        bool platzhalter = false;            // "Platzhalter des Vereins überschreiben"
        bool nurStaffelteilnehmer = false;   // "ausschließlich Staffelteilnehmer-Platzhalter überschreiben"
        NachDemLesen nachDemLesen = {};      // between reading and writing back a club, person, judge or leg
    };
    DsvImport(Meet& meet, ImportFrager& frager, const DsvDatei& datei, DsvKontext& kontext, char variante,
              Optionen optionen);

    // The entries run (every reader in order). False when it was cancelled.
    bool lauf();

    void LiesDSVAbschnitte();
    void PruefeDSVWettkaempfe();
    void LiesDSVVerein(const QString& name);
    void LiesDSVTrainer();
    void LiesDSVPersonen();
    void LiesDSVStaffeln();
    void LiesDSVKampfrichter();

    // Announcement (event definition list) into an empty meet.
    bool lauf_W();
    void LiesDSVVeranstaltung();
    void LiesDSVWettkaempfe();
    void LiesDSVWertungen();
    void LiesDSVPflichtzeiten();
    void LiesDSVMeldegelder();
    // Fills a scoring template from the fields of an age class ("JG" years or an
    // "AK" code); false (after the note) when the class is not understood.
    bool BestimmeWertungsgruppe(Wertungskonservensatz& k, const WkTitelSatz& wk, int art, int unten, int oben);
    // The same from the three texts of a class, without a note: false when not understood.
    static bool WertungsgruppeAusKlasse(Wertungskonservensatz& k, const WkTitelSatz& wk, const QString& art, const QString& unten,
                                        const QString& oben);
    int SucheWertungskonserve(const Wertungskonservensatz& k);

    bool ImportAbbruch = false;
    bool Staffelmeldungen_vorhanden = false;
    int verein() const { return verein_; }

    static inline const QString kOhne = QStringLiteral("-- ohne --");

protected:
    // One pass over the lines of a record kind (the line is split into the fields).
    void durchlaufe(const QString& kennwort, const std::function<void()>& zeile);
    // Note into the error list and, while `schalter` is on, the dialog with "OK"
    // and "Ignorieren" ("Ignorieren" turns the switch off).
    void melde(const QString& notiz, const QString& dialog, bool& schalter, char art, bool beep);
    // An error that leaves out a line or an entry: `fehler` (in the dialog broken as
    // `dialogFehler`), then what is ignored, `folge`.
    void ignoriere(const QString& fehler, const QString& dialogFehler, const QString& folge, bool& schalter);
    void ignoriere(const QString& fehler, const QString& folge, bool& schalter);
    // A key of the line that names nothing read before (`was`: "Wettkampf-Nr.", ...).
    void meldeUnbekannt(const QString& was, const QString& folge, bool& schalter);
    // The record that `liste` gives the key in field `feld`; without one the message and nothing.
    std::optional<int> identifiziere(const DsvSchluesselListe& liste, int feld, const QString& was, const QString& folge,
                                     bool& schalter);
    // The event that field 2 names (1 .. 200) and the user has not refused; without one
    // the message and nothing.
    std::optional<int> wettkampfDerZeile(const QString& folge);
    // A field that must be a whole number; otherwise a note naming the line.
    std::optional<int> zahl(int feld);
    // A club, person or judge whose record another station changed meanwhile in the
    // same field: the current line's data are not taken (note and dialog).
    void meldeNichtGespeichert();
    // A whole number within von .. bis (the range of the field it goes to); else the
    // line is reported and nothing.
    std::optional<int> zahl(int feld, int von, int bis);
    int HandicapKlasseNr(const QString& name);
    // The one swimmer of a club other than `such.Verein` with the DSV ID and name of
    // `such`; 0 for none (or when the ID names nobody or several).
    int gastAusAnderemVerein(const Namensatz& such);
    // The placeholder swimmer of club `club` (its record), for the placeholder entries
    // of event `wk` (whose files are bound); false for none or with the option off.
    // The entry itself is found and taken in one step by uebernehmePlatzhalter.
    bool SuchePlatzhalterMeldung(int wk, int club, int& platzhalter);
    bool istPlatzhalter(int person);
    // Entry time of field 3 checked against the event; the event is in `wk`.
    QString meldezeit(const WkTitelSatz& wk, const QString& name, bool formPruefen);
    void speichereMeldung(int e, int person, const QString& t, const QString& name, const QString& relayId);
    bool wkAbgelehnt(int e) const;

    Meet& meet_;
    ImportFrager& frager_;
    const DsvDatei& datei_;
    DsvKontext& k_;
    char variante_;
    Optionen opt_;
    PersonenAbgleich abgleich_;
    QString zeile_;  // the current line for the messages

    std::array<QString, 201> WKDatumInDatei, WKTitelInDatei;
    // The parts of each WETTKAMPF line, each from its own field: relay count "x"
    // and distance, stroke, kind of swimming, gender (empty when the file has none).
    struct WkFelder {
        QString strecke, stil, ausuebung, geschlecht;
    };
    std::array<WkFelder, 201> WKFelderInDatei;
    std::array<bool, 201> WKOK{};
    std::array<int, 201> WKAbschnittInDatei{};
    DsvSchluesselListe namen_, trainer_, staffeln_, karis_;
    int verein_ = 0;
    bool ueberschreiben_ = false;
    QStringList klassen_;        // Schaden.Kla, read once
    std::vector<Namensatz> platzhalterNamen_;
    std::vector<Wertungskonservensatz> konserven_;
    bool platzhalterGelesen_ = false;
    std::optional<QMultiHash<QString, Namensatz>> personenNachId_;  // persons of Namen.DAT by DSV ID
    // Progress by the lines read (runs that count otherwise turn it off).
    bool zeilenFortschritt_ = true;
    int zeilenGelesen_ = 0;
};

// Takes over an entry of the current event held by placeholder person `platzhalter`
// for `person` with entry time `meldezeit` (stored form), withdrawn ('Z') when
// `abgemeldet`: the entry found is written through the write-back door, so a
// placeholder another station took meanwhile is never written over; the next one is
// taken then. Returns the entry's number; 0 when no entry holds the placeholder; -1
// when another station changed the found placeholder entry otherwise meanwhile
// (nothing written). `nachDemFinden(nr)` runs between finding and writing (tests put
// another station there).
qint64 uebernehmePlatzhalter(const Meet& meet, int platzhalter, int person, const QString& meldezeit, bool abgemeldet,
                             const std::function<void(qint64)>& nachDemFinden = {});

// Relay entry `nr` of the current event, read as `gelesen` without legs, gets
// `teilnehmer` empty legs (swimmer `platzhalter`), appended, and the entry pointing to
// them written back, all under the entry file's lock and only over the entry as it is
// then: legs another station gave it meanwhile are kept (none appended), and so is
// whatever else it saved. Returns the entry as stored, or nothing when the place holds
// another entry now.
std::optional<Meldesatz> gibStaffelBeine(const Meet& meet, qint64 nr, const Meldesatz& gelesen, int teilnehmer,
                                         int platzhalter, bool freiwasser);

} // namespace wellar
