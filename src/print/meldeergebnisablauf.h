// The steps of a start list run around its outputs: the files it prepares, the
// copies and club passes of a printout, and the time plan kept in memory while the
// time plan dialog is open.
#pragma once

#include "meldeergebnis.h"

#include <QByteArray>

#include <QStringList>

#include <map>
#include <memory>
#include <utility>

namespace wellar {

// Before every output: MeldGeld.DAT grown to the events; with the clock on (and not
// "wie zuletzt") the pauses stored in VERANST.OPT (the event pause unless every
// event is asked).
void MeldeergebnisVorbereiten(const Meet& meet, const MeldeergebnisOptionen& opt);

// The printouts of one run: `Kopien` copies; with `proVerein` one printout per
// chosen club (in list order) marking only that club and named after it. Stops at a
// cancel. Returns the number of printouts made.
int DruckeMeldeergebnisKopien(Druckauftraege& auftraege, Meet& meet, const MeldeergebnisOptionen& opt,
                              MeldeergebnisFragen& fragen, bool proVerein);

// The time plan dialog's own writes to ME-Start.Dat while it is open: when it does not
// end with "OK" (on every way out) each row it wrote goes back to what it held before,
// only while it still holds what the dialog wrote there. A row another station saved
// meanwhile stays as it is now, and the user is told which events kept it.
//
// Before a row is written, what it held and what goes there are noted in a work file of
// the station in the meet's TEMP folder (locked while the dialog is open): a station
// killed while the dialog is open leaves that note, and the next opening of the meet
// puts the rows back (NimmVerlasseneZeitplaeneZurueck).
class Arbeitsvermerk;

class ZeitplanSicherung {
public:
    explicit ZeitplanSicherung(const Meet& meet);
    ~ZeitplanSicherung();
    ZeitplanSicherung(const ZeitplanSicherung&) = delete;
    ZeitplanSicherung& operator=(const ZeitplanSicherung&) = delete;
    // The dialog ended with "OK": the plan stays.
    void behalten();

    // A row the dialog wrote: `vorher` as it stood, `geschrieben` what was written.
    void vermerke(int wk, const ME_Start_Satz& vorher, const ME_Start_Satz& geschrieben);
    const RecordFile<ME_Start_Satz>& datei() const { return datei_; }

private:
    const Meet& meet_;
    RecordFile<ME_Start_Satz> datei_;
    std::map<int, std::pair<ME_Start_Satz, ME_Start_Satz>> zeilen_;
    bool behalten_ = false;
    std::unique_ptr<Arbeitsvermerk> vermerk_;
};

// Every row of ME-Start.Dat written while a time plan dialog of that meet is open goes
// through here, so that its cancel can undo it.
// Called before the row is written: a note that cannot be written is the standard file
// error, and the row stays as it is.
void vermerkeZeitplansatz(const Meet& meet, int wk, const ME_Start_Satz& vorher, const ME_Start_Satz& geschrieben);

// The notes of time plan dialogs whose station ended while they were open (a kill): each
// row such a dialog wrote goes back to what it held before, only while it still holds
// what the dialog wrote; then the note goes. Notes of dialogs still open stay. Returns
// the events whose rows went back; rows changed since by another station stay and are
// named in `geblieben`. A file error is the standard one (MeetIoError), the note stays.
QStringList NimmVerlasseneZeitplaeneZurueck(const Meet& meet, QStringList* geblieben = nullptr);

} // namespace wellar
