// Remote control of the points standing between announcer screens of one meet: the
// controlling station publishes the last event it counts and its display switches in
// Punktestand_Steuerung.dat of the meet folder; every controlled station polls that
// file and rebuilds its own standing when the values differ from its own.
//
//   .neu  the controlling station's new state, written whole before it is published
//   .dat  the published state
//   .tmp  the published state while one controlled station reads it (its claim)
//
// Only file renames coordinate the stations: a reader claims the state by renaming
// .dat to .tmp (never over another station's claim) and puts it back; the writer
// publishes once no claim exists, or anyway after a few seconds. A claim that has not
// changed for a minute is a crashed station's and goes back.
#pragma once

#include "fields.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

namespace wellar {

struct PunktestandSteuerungSatz {
    I16 BisWkNr;        // 0
    Bool8 SGSchluessel; // 2
    Ch8 SummenSex;      // 3
    Bool8 AlsPunkte;    // 4
    Bool8 Gruppen;      // 5
    Bool8 PktDifferenz; // 6
};
static_assert(sizeof(PunktestandSteuerungSatz) == 7);

// The six values that cross between the stations.
struct Steuerwerte {
    int BisWkNr = 1;
    bool SGSchluessel = false;
    char SummenSex = 'A';
    bool AlsPunkte = true;
    bool Gruppen = false;
    bool PktDifferenz = true;
    bool operator==(const Steuerwerte&) const = default;

    QByteArray bytes() const;
    // False when the bytes are no valid state of a meet with `anzahlWk` events:
    // not 7 bytes, an event outside 1..anzahlWk, a letter outside A-N / a-n.
    static bool ausBytes(const QByteArray& b, int anzahlWk, Steuerwerte& w);
};

class PunktestandFernsteuerung {
public:
    // `meetOrdner` with or without a trailing separator.
    explicit PunktestandFernsteuerung(const QString& meetOrdner);

    QString neuDatei() const { return basis_ + QStringLiteral(".neu"); }
    QString datDatei() const { return basis_ + QStringLiteral(".dat"); }
    QString tmpDatei() const { return basis_ + QStringLiteral(".tmp"); }

    // ---- controlling station ----

    // Writes .neu whole and publishes it at once unless a reader holds its claim;
    // then the publication stays pending (see veroeffentlicheAusstehend). Throws
    // MeetIoError when .neu cannot be written.
    bool veroeffentliche(const Steuerwerte& w);
    // A pending publication: published when no claim exists any more, or anyway once
    // `wartezeitMs` have passed since veroeffentliche. True when nothing is pending
    // any more.
    bool veroeffentlicheAusstehend();
    bool ausstehend() const { return ausstehend_; }
    int wartezeitMs = 3000;

    // ---- controlled station ----

    enum class Abfrage {
        Nichts,     // no published state
        Belegt,     // another station reads it: next time
        Ungueltig,  // the state is no valid one (logged, put back)
        Gleich,     // the same values as this station's
        Neu,        // other values: `neu` holds them
    };
    // One poll: claim, read, put back (a newer .dat wins over the claim, which is
    // then deleted). Throws nothing: a file that vanished meanwhile counts as Nichts.
    Abfrage frageAb(const Steuerwerte& eigene, int anzahlWk, Steuerwerte& neu);
    // A claim older than this is a crashed station's.
    qint64 verwaistNachMs = 60000;

private:
    bool veroeffentlichen();
    void verwaisteZurueck();
    bool zurueck();

    QString basis_;
    bool ausstehend_ = false;
    QElapsedTimer seit_;
    QByteArray letzterFehler_;
};

} // namespace wellar
