// The event form of the set-up: the texts the user sees and edits, and the rules
// that turn them into an event record and back.
#pragma once

#include "meet.h"

#include <QStringList>

#include <vector>

namespace wellar {

// Choice lists of the event page.
const QStringList& geschlechtWorte();    // "männlich", "weiblich", "mixed"
const QStringList& bahnenListe();        // " 1" .. "20", n up to 10 also "n, doppelt"
const QStringList& ausuebungListe();     // 0 "ganze Lage" .. 6 "sonstiges"
const QStringList& bestenlisteListe();   // 0..4, then the last item = 9
const QStringList& schwimmstilListe();   // 0 Freistil .. 5 sonstige

// Index in bestenlisteListe of a stored value (9 = last item); -1 for any other
// value (shown as "?").
int bestenlisteIndex(int wert);
int bestenlisteWert(int index);
QString bahnenText(int bahnen, bool doppelt);

struct EventForm {
    QString wkNrAlpha;
    int abschnitt = 1;
    QString name;
    QString datum;                // "dd.mm.yyyy", or "yyyy-mm-dd" with the ISO setting
    QString geschlecht;           // one of geschlechtWorte()
    QString bahnen;               // one of bahnenListe()
    QString aeltester, juengster; // year, "u.ä.", "u.j."
    QString minimalZeit, maximalZeit;
    int vorlaufVonWk = 0;
    int staffelteilnehmer = 0;
    int zwischenzeiten = 0;
    int ausuebung = 0;
    int bestenliste = 0;          // list index, -1 = unknown stored value
    bool benutzeHandicap = false;
    int trenneHandicaps = 1;      // 1..16 while benutzeHandicap
    bool sortiertNachPunkten = false;
    bool endzeitIstDezimal = false;
    bool anschlussRangliste = false;
    QString ranglistenProfil;
    int schwimmstilDSV = 0;
};

EventForm formularAusSatz(const WkTitelSatz& wk, bool isoDatum, bool freiwasser);

// Writes the form into `wk` (other bytes stay) with WkNr = nr. Returns an empty
// text, or the German message that refuses the form (the record is then unchanged).
QString satzAusFormular(const EventForm& f, int nr, bool isoDatum, bool freiwasser, WkTitelSatz& wk);

// Checks of a record against the other events of the meet (`alle`, index = event
// number, entry 0 the template): unique number, existing heats event, at most 30
// splits, at least one category, no single-year scoring in relays. Empty when fine.
QString pruefeWettkampf(const std::vector<WkTitelSatz>& alle, int nr, const WkTitelSatz& wk,
                        const std::vector<Wertungskonservensatz>& konserven);

// Time text of a field of 8 characters from what the user typed ("1:05,3",
// "10530", " 1:05,30"); open-water meets use the hour form "h:mm:ss,hh", stored
// with the hour letter. Empty result for an invalid time.
QString zeitFeldText(const QString& eingabe, bool freiwasser);
// The stored time as the form shows it.
QString zeitAnzeige(const QString& gespeichert, bool freiwasser);

} // namespace wellar
