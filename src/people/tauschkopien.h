// Working copies of the per-event files while heats are rearranged by hand.
//
// For every event the rearranging shows, its six per-event files are copied into the
// meet's TEMP folder and the meet's per-event bindings point at the copies, so every
// read and write of the rearranging (AddEntry included) lands there. Saving the heat
// shown writes it into the copies, which is also where an entry moves into another
// event; OK writes the copies back, Abbruch erases them. The command holds the meet's
// exclusive lock, so the copies keep fixed names.
#pragma once

#include "recordfile.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace wellar {

class Meet;

// Key at the end of every heat line: "Wk" + event (3 wide) + "Nr" + entry (5 wide).
QString tauschSchluessel(int wk, int nr);
// Event and entry number of a key (characters 3-5 and 8-12, blanks allowed).
bool leseTauschSchluessel(const QString& schluessel, int& wk, int& nr);

class Tauschkopien {
public:
    // `recht`: the meet lock's (the command holds it); the write-back replaces the
    // indexes whole.
    Tauschkopien(Meet& meet, const Schreibrecht& recht);
    // Copies left over by an error are erased: they never outlive the rearranging.
    ~Tauschkopien();
    Tauschkopien(const Tauschkopien&) = delete;
    Tauschkopien& operator=(const Tauschkopien&) = delete;

    // Event whose copies the bindings name; between operations the event shown.
    int TauschWK = 0;
    // Slot of the first place of the heat shown.
    int LaufAnfang = 0;
    // Events with copies ("007"), in the order they were first shown.
    QStringList ListeWkNr;

    // Points the six per-event bindings at the copies of `wk`.
    void SetzeTauschWK(int wk);
    // Makes sure the copies of TauschWK exist (an event shown again keeps its copies
    // with every change) and binds them; TauschWK becomes the current event.
    void TempDateienAnlegen();
    // Writes the copies of every listed event back, all events in one operation over
    // several files (a kill leaves every moved entry in its old or its new event): an
    // entry, leg or text record only where the rearranging changed it, over the record
    // as it was copied (other programs write single records of those files meanwhile:
    // what they wrote stays, also when it lands during the write-back, which holds the
    // files' record locks); legs and texts moved in go behind records appended
    // meanwhile; the indexes where the rearranging changed them. Where another program
    // changed a record the rearranging changed too (the time of a moved entry), nothing
    // is written, the user is told which, and every copy starts again from the meet
    // files: false. Each event loses its victory ceremony records and its results
    // protocol counts as out of date.
    bool TempDateienZurueckschreiben();
    // Erases the copies of every listed event and empties the list.
    void TempDateienLoeschen();

    // Places per heat of TauschWK (lanes, doubled with double occupancy); reads its
    // event record into the shared event buffer.
    int EffektiveBahnenT();

    // Writes the heat shown into the copies: line i's key gives the entry of slot
    // LaufAnfang + i. An entry of another event moves into TauschWK first; its key is
    // then rewritten to the new entry. Returns false, with the source entry intact and
    // the lines from that one on unwritten, when AddEntry refuses the move.
    bool LaufDefinitivSpeichern(QStringList& schluessel);

    // The seeding copy of TauschWK: an empty heat after heat `laufIndex` (0-based),
    // or heat `laufIndex` removed. The copy is replaced whole.
    void LaufEinfuegenNach(int laufIndex);
    void LaufEntfernen(int laufIndex);

private:
    void kopiereEvent(int wk);
    void bewegeEintrag(int quelle, int nr, int& neu, bool& ok);

    Meet& meet_;
    const Schreibrecht recht_;
    // Per copy (its path): the meet file's records as copied or as last written back,
    // what the write-back goes over.
    QHash<QString, QByteArray> gelesen_;
};

} // namespace wellar
