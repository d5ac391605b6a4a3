// The times entry by heats or lanes without widgets: choosing an event, taking
// the heat's lock and loading its lanes into lane records, the list rows and the
// finish order, the checks of the lane actions and saving the heat into the
// event's files. TLaufUebersicht shows it.
#pragma once

#include "entries/korrektursatz.h"
#include "laufsperre.h"
#include "zeiten.h"
#include "meet.h"

#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace wellar {

// One lane of the loaded heat; the same record travels to the entry correction.
using Angabensatz = Korrektursatz;

inline const QString kStornoZeit = QStringLiteral("-0:00,00");

// Status column of a lane row.
QString statusText(char status, const QString& endzeit, int ze);


// Title lines of an event.
struct Wettkampfkopf {
    QString titel, geschlecht, jahrgaenge, laeufe;
};
Wettkampfkopf wettkampfkopf(const WkTitelSatz& wk, int anzahlLaeufe);

// Finish order of the first 20 rows: labels of rows with a time in the order of
// their final times and marks, equal keys joined by "/".
struct EinlaufZeile {
    QString label;  // "4", "3a"
    char status = ' ';
    QString endzeit;
    int ze = 0;
};
QString einlaufText(const std::vector<EinlaufZeile>& zeilen);

// Result of the check of the typed times of a lane.
enum class Zuweisung { Gespeichert, Storno, Abgelehnt };

class Laufuebersicht {
public:
    Laufuebersicht(Meet& meet, bool bahnweise);
    Laufuebersicht(const Laufuebersicht&) = delete;
    Laufuebersicht& operator=(const Laufuebersicht&) = delete;

    Meet& meet() { return meet_; }
    bool bahnweise() const { return bahnweise_; }

    // Loads event `wk` (record number = position): title lines and the items of
    // the heat (lane) list. Releases the lock of the heat loaded so far.
    void ladeWettkampf(int wk);
    int wk() const { return wk_; }
    const WkTitelSatz& wkSatz() const { return wkSatz_; }
    const Wettkampfkopf& kopf() const { return kopf_; }
    const QStringList& laufItems() const { return laufItems_; }
    int anzahlLaeufe() const { return anzahlLaeufe_; }
    int plaetze() const { return plaetze_; }

    // Loads heat (lane mode: lane place) `pos` of the loaded event under its lock.
    // False when the heat is locked by another workstation: nothing is loaded
    // then. Reloading the heat held keeps its lock.
    bool ladeLauf(int pos);
    // Whether heat `pos` of event `wk` is locked elsewhere (navigation skips it).
    bool gesperrt(int wk, int pos) const;
    int lauf() const { return lauf_; }
    bool geladen() const { return lauf_ > 0; }
    // Drops the loaded heat and erases its work files.
    void gibFrei();

    const QString& arbeitsname() const { return sperre_.name(); }
    int anzahlStaffelteilnehmer() const { return staffel_; }
    // Path of a work file of the loaded heat ("STF", "OAD", "OPT").
    QString arbeitsdatei(const QString& endung) const { return sperre_.pfad(endung); }

    // The lane records, row i <-> record i.
    std::vector<Angabensatz>& angaben() { return angaben_; }
    const std::vector<Angabensatz>& angaben() const { return angaben_; }
    int zeilenZahl() const { return int(angaben_.size()); }
    const QString& label(int r) const { return labels_.at(size_t(r)); }
    // The list row of lane r as shown; `neuLesen` re-reads name and club first and
    // takes a withdrawal from the whole meet into the status.
    QString zeilenText(int r, bool neuLesen = false);
    QString einlauf() const;

    // "z&uweisen": checks the typed final time, splits and mark and stores them in
    // lane r (messages through ZeigeMeldung). `fokus` names the field for the user
    // after a refusal.
    Zuweisung zuweisen(int r, const QString& endzeit, const std::array<QString, 30>& zzeit, const QString& ze,
                       QString& fokus);
    // The checks of a swimmer chosen for lane r; true when accepted.
    bool pruefeNamenwechsel(const Namensatz& person) const;
    void setzeName(int r, int person);
    // "löschen": times of every lane that is swum, not swum, disqualified, gave up
    // or did not start, also in the relay legs of the lock file.
    void loescheZeiten();

    // Writes the lanes changed since the heat was loaded (or last saved) into the
    // event's files; throws MeetIoError. Every record is written in place; the lock
    // file stays, so a save cut short can be repeated. Lanes nobody touched are not
    // written: times a takeover wrote into them meanwhile stay. Of a changed lane only
    // the fields changed here go into its entry as it is now; where another station
    // changed the same field meanwhile, or the place holds another swimmer, the lane
    // is not written and stays unsaved, and the user is told which lanes (swimmer and
    // typed time) were not saved.
    void speichern();
    // Called after each record the save writes (tests cut the save short here).
    std::function<void()> nachSchreiben;

private:
    void leseName(int nr, Namensatz& n, Vereinssatz& v);
    // Row r as it stands: its lane record and its legs in the lock file.
    QByteArray zeilenStand(int r, const RecordFile<Staffelsatz>& stf) const;
    // Row r as the message of a refused save names it: lane (heat), swimmer, time or status.
    // Row r named for a refusal: lane or heat, swimmer and what was not saved (by
    // default the row's result).
    QString zeileNichtGespeichert(int r, const QString& was = QString());
    void geschrieben() {
        if (nachSchreiben) nachSchreiben();
    }

    Meet& meet_;
    bool bahnweise_;
    Laufsperre sperre_;
    int wk_ = 0, lauf_ = 0, staffel_ = 0, plaetze_ = 0, anzahlLaeufe_ = 0;
    uint16_t modus_ = 0;
    WkTitelSatz wkSatz_{};
    Wettkampfkopf kopf_;
    QStringList laufItems_;
    std::vector<Angabensatz> angaben_;
    QStringList labels_;
    std::vector<int> startplatz_;  // start-list record of each row
    // Rows whose new entry still needs its start-list place (a save cut short
    // between the two writes completes it when repeated).
    std::vector<bool> ohnePlatz_;
    // Each row as last loaded or saved (zeilenStand); a row equal to it is not written.
    std::vector<QByteArray> gespeichert_;
    // The entry of each row as last read or stored: saving writes only over it, so a
    // status, time or proof another station saved meanwhile is not undone.
    std::vector<Meldesatz> gelesen_;
    // The legs of each row's entry as last read or stored (the empty legs shown for an
    // entry without legs): its legs are written only over them.
    std::vector<std::vector<Staffelsatz>> beineGelesen_;
};

} // namespace wellar
