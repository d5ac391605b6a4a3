// The steps of a start list run around its outputs: the files it prepares, the
// copies and club passes of a printout, and the time plan kept in memory while the
// time plan dialog is open.
#pragma once

#include "meldeergebnis.h"

#include <QByteArray>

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

// ME-Start.Dat as it was when the time plan dialog opened; put back (atomically)
// when the dialog does not end with "OK", on every way out.
class ZeitplanSicherung {
public:
    explicit ZeitplanSicherung(const Meet& meet);
    ~ZeitplanSicherung();
    ZeitplanSicherung(const ZeitplanSicherung&) = delete;
    ZeitplanSicherung& operator=(const ZeitplanSicherung&) = delete;
    // The dialog ended with "OK": the plan stays.
    void behalten() { behalten_ = true; }

private:
    QString pfad_;
    QByteArray inhalt_;
    bool vorhanden_ = false;
    bool behalten_ = false;
};

} // namespace wellar
