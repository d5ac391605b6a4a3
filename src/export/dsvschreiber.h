// Writers of DSV 6/7 lists: the event definition list of an announcement and a
// club's entry list, with the records the list kinds share (head, organisers,
// sections and events, scorings). Each writer takes what the export dialog chose
// as a parameter struct and returns whether it wrote, with the path. A list is
// written beside its target and renamed into place when complete; a writer writes
// no meet file.
#pragma once

#include "import/dsvcodec.h"
#include "meldedatei.h"
#include "meet.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace wellar {

struct DsvSchreibErgebnis {
    bool geschrieben = false;  // false: refused by the user or stopped by a data error
    bool uebersprungen = false; // the user kept an existing file of an earlier run
    QString grund;              // not written for a gap in the data (when the run collects them)
    QString pfad;
    // Relay legs the list leaves empty (another club's swimmer without a year), each
    // named with event, team, leg and swimmer.
    QStringList ohneBeine;
};

// The shared records. Events are numbered by their record; `auswahl(n)` tells
// whether event n takes part.
class DsvSchreiber {
public:
    DsvSchreiber(Meet& meet, DsvKontext& k, DsvListe& liste);
    // With the event titles and scoring templates a run has read already (WkTitel.Dat
    // is large: each list copying it again costs more than writing the list).
    DsvSchreiber(Meet& meet, DsvKontext& k, DsvListe& liste, std::shared_ptr<const std::vector<WkTitelSatz>> wks,
                 std::shared_ptr<const std::vector<Wertungskonservensatz>> konserven);

    void WriteDsvListHead(int art);
    void WriteDsvOrganisers();
    // D definition list, M entry list, T section times, A assignment field.
    void WriteDsvSectionsAndEvents(bool D, bool M, bool T, bool A, const std::function<bool(int)>& auswahl);
    void WriteDsvScorings(bool D, const std::function<bool(int)>& auswahl);
    void WriteDsvQualifyingTimes(const std::function<bool(int)>& auswahl);
    void WriteDsvEntryFees(const std::function<bool(int)>& auswahl);

    const std::vector<WkTitelSatz>& wks() const { return wks_; }
    // Where the event lines and scorings take an event's entries from: a run that
    // holds them already hands them in; unset, Meldung.NNN is read.
    std::function<const std::vector<Meldesatz>&(int)> meldungenVon;

private:
    QString streckeText(const WkTitelSatz& wk) const;
    std::pair<int, int> ScoringYearBounds(const WkTitelSatz& wk, const Wertungskonservensatz& k, bool offen) const;
    QString dmsKlassenteil(const WkTitelSatz& wk, const Wertungskonservensatz& k) const;

    Meet& meet_;
    DsvKontext& k_;
    DsvListe& l_;
    std::shared_ptr<const std::vector<WkTitelSatz>> wksDaten_;
    std::shared_ptr<const std::vector<Wertungskonservensatz>> konservenDaten_;
    const std::vector<WkTitelSatz>& wks_;
    const std::vector<Wertungskonservensatz>& konserven_;
};

// Collects the persons a DSV list would name without a year of birth (the format
// requires four digits); `pruefe` returns the year text as the line takes it.
class DsvJahrgangspruefung {
public:
    // The person has a year the lists can carry (four digits).
    static bool hatJahrgang(const Namensatz& n);
    QString pruefe(const Namensatz& n);
    // True when every person had a year; otherwise the error naming them ("Export
    // wird abgebrochen") and false: the list must not be finished.
    bool inOrdnung() const;
    // What is missing, for a run that reports all refused files at its end; empty
    // when every person had a year.
    QString grund() const;

private:
    QStringList fehlt_;
    QSet<QString> gesehen_;
};

// ---------------------------------------------------------------- definition list

struct DsvDefinitionslisteAngaben {
    QString ordner;  // the meet's export folder
    QString Verein, Partner, Strasse, PLZ, Ort, Land, Telefon, Fax, eMail, Ausschreibung, Besonderes;
    QString Meldeschluss, MeldeUhrzeit;  // "dd.mm.yyyy", "hh:mm"
    QSet<int> wettkaempfe;                // chosen events (record numbers)
    // Record 0 of M_Verein_2.dat as the dialog showed it; without it, as it is now.
    std::optional<TransferVereinssatz> anschriftGelesen;
};

// "2024-05-12-Koeln-Wk.DSV7"; updates record 0 of M_Verein_2.dat in the data
// folder first (the clubs' entry program reads the host's address there).
DsvSchreibErgebnis SchreibeWettkampfdefinitionsliste(Meet& meet, int version, DsvDefinitionslisteAngaben angaben);

// ---------------------------------------------------------------- club entry list

struct DsvMeldelisteAngaben {
    QString ordner;
    int verein = 0;
    bool ausEndzeiten = false;        // entry times from the final times ("  aus Endzeiten ")
    QList<int> kampfrichter;          // chosen Kari.dat records, in list order
    // The contact the user confirmed in the entry file dialog; without one the
    // club's own contact data.
    std::optional<Meldeadresse> kontakt;
    bool ohneUeberschreibfrage = false;  // rewriting the export's own scratch file
    // A draft for the entry file dialog's counts, written again with the confirmed
    // contact afterwards: the contact's required fields are checked then.
    bool entwurf = false;
    // What a run counts for the export's transfer dialog.
    int SummeKaris = 0, SummeAktive = 0, SummeEinzelmeldungen = 0, SummeStaffelmeldungen = 0;
    double SummeMeldegeldEinzel = 0, SummeMeldegeldStaffel = 0;
};

// Base name "2024-05-12-Koeln-SVMoewe-Me." + "DSVx".
DsvSchreibErgebnis SchreibeVereinsmeldeliste(Meet& meet, int version, DsvMeldelisteAngaben& angaben);

// Team numbers of the relay teams of a club (-1: all clubs), kept in memory:
// "1" from "1. Mannschaft", "-3" for a team named otherwise (its name follows as a
// comment).
QHash<int, QString> NummeriereStaffeln(const Meet& meet, int verein);

// Five-year masters group of a year in the meet's year ("45"; "" under 20; "100").
QString MastersAltersklasse(const Meet& meet, const QString& jahrgang);
// The same in two steps, for a list of many persons: the year the groups count from
// (of the first section's date; a section without a valid date is the file's error,
// never a year that makes juniors masters), read once, and the group of a person's
// year against it.
int MastersBezugsjahr(const Meet& meet);

// The date of section `abschnitt` (its record `a` of Abschnitt.Dat); a date that is
// none ("", "??.??.????", "31.02.2024") is the file's error naming the section.
QDate AbschnittsDatum(const Meet& meet, int abschnitt, const Abschnittsatz& a);
QString MastersAltersklasse(int bezugsjahr, const QString& jahrgang);

} // namespace wellar
