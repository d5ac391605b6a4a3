// Results of another meet from a DSV 6/7 event or club result list: for each club
// of the file, its swimmers and relay teams found or added, their entries with
// status, final time, splits, the disqualification remark and relay legs stored.
// Places are not taken; the events' protocols are marked out of date.
#pragma once

#include "dsvmeldeimport.h"

#include <QSet>

#include <map>
#include <optional>
#include <set>

namespace wellar {

class DsvErgebnisImport : public DsvImport {
public:
    DsvErgebnisImport(Meet& meet, ImportFrager& frager, const DsvDatei& datei, DsvKontext& kontext,
                      Optionen optionen = {});

    // The whole run over every club of the file. False when the first steps were
    // cancelled or the user stopped the run between two clubs (a club cancelled in
    // its own steps does not stop the next one).
    bool lauf_E();

    QStringList SammleDSVVereine();
    // Result lines no step of the run can take (a club or meet ID the file defines
    // nowhere, a record kind of the other list kind), each named in the error list.
    void meldeNichtZuzuordnendeErgebnisse();
    // The person and relay steps of the current club (`LiesDSVVerein` ran before).
    void LiesDSVPersonenergebnisse(const QString& vereinsname);
    void LiesDSVStaffelergebnisse(const QString& vereinsname);

private:
    // Normalised lines; an equal line (case not counting) is kept once.
    struct Liste {
        QList<QStringList> zeilen;
        QSet<QString> gesehen;
        void add(const QStringList& z);
    };
    QStringList felder(const QList<int>& nummern) const;
    void UebernehmeDSVPersonenergebnisse(const Liste& ergebnisse, const Liste& zwischenzeiten);
    // The result written over the entry `gelesen` of the bound entry file (record `nr`)
    // only: another station's change to the same fields meanwhile goes to the error
    // list and the result is not taken over (false).
    bool schreibeErgebnisUeberGelesenes(int nr, Meldesatz& gelesen, Meldesatz& m);
    // The refused result of entry `nr` noted in the error list.
    // Notes a result not taken, naming the entry as read (its swimmer and event).
    void meldeAbgewiesen(int wk, const Meldesatz& gelesen);
    void UebernehmeDSVStaffelergebnisse(const Liste& ergebnisse, const Liste& zwischenzeiten, const Liste& personen);
    // The splits and members of the relay result line `f` of event `e` into its legs.
    void uebernimmStaffelbeine(const QStringList& f, int e, const WkTitelSatz& wk, const Liste& zwischenzeiten,
                               const Liste& personen, std::vector<Staffelsatz>& beine);
    Namensatz suchname(const QString& name, const QString& pass, const QString& geschlecht, const QString& jahrgang) const;
    void setzeStatus(Meldesatz& m, int e, const QString& grund, const QString& zeit, const QString& bemerkung);
    // A time of the file in stored form; false (noted in the error list) for one that
    // is malformed or too long: it is not stored.
    bool ergebniszeit(const QString& zeit, QString& gespeichert);
    // The person's nations, written only over the extra record as read; a refusal is
    // noted in the error list with the file's line.
    void setzeNationen(int person, const QString& a, const QString& b, const QString& c, const QStringList& zeile);
    int wkAngenommen(const QString& nummer) const;
    // Gives an event the split positions its results in the file need (50 m splits
    // of a 100 m event, ...) while none of its entries holds a split yet.
    void PasseZwischenzeitenAn();
    // The split of distance `strecke` (text of the file) in the event's split record:
    // its position k (1..30), or 0 after noting it as dropped.
    int zwischenzeitPosition(int e, const Zwischenzeitensatz& d, const QString& strecke);
    // One note per event naming the split distances no position took.
    void meldeVerworfeneZwischenzeiten();
    std::map<int, std::set<int>> verworfen_;  // event -> split distances dropped

    // The year a relay team of result line `f` carries in event `wk`: that of the
    // scoring group the file names for it, else of the group its members' total age or
    // years fall in, else of the event's only group. Empty when none fits; `passt`
    // tells whether the team, with that year, is ranked in a group of the event.
    QString staffelJahrgang(const WkTitelSatz& wk, const QStringList& f, const Liste& personen, bool& passt);
    // The age class (kind, lower, upper) of WERTUNG line `id` of the file's event
    // `wkNummer`; empty when the file has none.
    QStringList wertungsklasse(const QString& wkNummer, const QString& id);
    QString vereinsname_;
    // Per relay (meet ID ';' event number): the scoring IDs of its result lines.
    QHash<QString, QStringList> staffelWertungen_;
    // Per relay meet ID: the class of its STAFFEL line (club result list).
    QHash<QString, QStringList> staffelKlassen_;
    std::optional<QHash<QString, QStringList>> wertungslinien_;  // event ';' ID -> class
};

} // namespace wellar
