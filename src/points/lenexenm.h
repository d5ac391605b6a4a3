// The LENEX answer to a qualifying-time request: each MEETINFO with the date and
// time of an earlier swim, under the ATHLETE (or RELAY) and ENTRY whose ids the
// request export wrote (Namen.DAT record, event number, Meldung. record). Proofs of
// the chosen period set the proof mark of every ENM category whose rule the time
// meets; on request the entry time is overwritten and rejected entries are listed
// in Ranking.Err.
//
// The whole answer is read and checked against the meet before anything is
// written: a file that is no XML, or an id the meet does not have, writes nothing.
#pragma once

#include "meet.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace wellar {

struct LenexENMNachweis {
    int athleteId = 0;
    int eventId = 0;
    int entryId = 0;
    QString datum;   // YYYY-MM-DD as written
    QString zeit;    // the LENEX time "HH:MM:SS.hh"
    int ranking = 0;
    int requirements = 0;
};

struct LenexENMAntwort {
    QString meetName = QStringLiteral("???");
    std::vector<LenexENMNachweis> nachweise;
    // Empty when the file could be read; else a German message naming the line.
    QString fehler;
};

LenexENMAntwort liesLenexENMAntwort(const QByteArray& xml);

// A LENEX time in the stored form of the meet's time fields: "00:01:05.30" ->
// " 1:05,30" in pool meets, the hour-letter form in open water.
QString lenexENMZeit(const QString& lenexZeit, bool freiwasser);

struct LenexENMOptionen {
    int vonWk = 1, bisWk = 200;        // event numbers
    QString vonDatum, bisDatum;        // YYYY-MM-DD, both included
    bool meldezeitenUeberschreiben = false;
    bool meldungenAbweisen = false;
    int rankingGrenze = 1;
    bool alleRequirements = false;     // " alle Requirements" (else " Requirements = 2")
    QString fehlertext0, fehlertext1;
    // The user chose to delete the existing Ranking.Err: done with the writes, so
    // an aborted run keeps it.
    bool alteFehlerlisteLoeschen = false;
};

struct LenexENMErgebnis {
    bool abgebrochen = false;
    int angewendet = 0;        // proofs of the period within the event range
    int nachweiseGesetzt = 0;  // categories that received the proof mark
    int abweisungen = 0;       // texts appended to Ranking.Err
    int ohneZeit = 0;          // proofs without a valid time: nothing of them taken
    int ohnePflichtzeit = 0;   // proofs for a category whose qualifying-time file has no row for the swimmer
};

// Applies the proofs. `fortschritt` is told each MEETINFO (position, count). A
// mismatch with the meet shows its message, then the abort note, and writes
// nothing. Entries are written in place, each changed entry once.
LenexENMErgebnis wendeLenexENMAn(Meet& meet, const LenexENMAntwort& antwort, const LenexENMOptionen& opt,
                                 const std::function<void(int, int)>& fortschritt = {});

} // namespace wellar
