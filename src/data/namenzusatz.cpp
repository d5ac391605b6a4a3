#include "namenzusatz.h"

#include "beschaedigtersatz.h"
#include "meet.h"
#include "personen.h"
#include "satzvergabe.h"

#include <algorithm>

namespace wellar {

namespace {

// Three nationality places in every record.
void ergaenzeNationenplaetze(decltype(Namen2Satz::Nationen)& t) {
    // Most records have their places: seen on the bytes, without making a text.
    const int l = t.length();
    if (l > 0 && t.c[0] != ' ' && t.c[l - 1] != ' ' && std::count(t.c, t.c + l, uint8_t(';')) >= 3) return;
    QString n = t.trimmed();
    const int semikolons = int(n.count(QLatin1Char(';')));
    if (semikolons < 3) n += QString(3 - semikolons, QLatin1Char(';'));
    if (t.text() != n) t.set(n);
}

} // namespace

Namen2Satz mitNationenplaetzen(Namen2Satz r) {
    ergaenzeNationenplaetze(r.Nationen);
    return r;
}

std::vector<NamenzusatzVerlust> NamenzusatzVerluste(const Meet& meet) {
    // A Namen2.dat once filled holds 5000 records; one with fewer lost its last ones.
    // A file of its record 0 alone is one just made (the data upgrade makes it so), which
    // is filled from that record. A Trainer.dat missing while swimmers name their coach
    // was lost.
    std::vector<NamenzusatzVerlust> v;
    const auto namen2 = meet.namen2Datei();
    qint64 saetze = 0;
    if (namen2.exists() && (saetze = namen2.wholeRecordsOnDisk()) < 5000 && saetze != 1)
        v.push_back({namen2.path(), QStringLiteral("Namen2.dat hält nur %1 von 5000 Sätzen; die fehlenden werden leer ergänzt.").arg(saetze),
                     QStringLiteral("Die Datei ist beschädigt: sie hält nur %1 von 5000 Sätzen").arg(saetze)});
    const auto trainer = meet.trainerDatei();
    if (!trainer.exists() && namen2.exists()) {
        bool trainerGenannt = false;
        try {
            for (const Namen2Satz& n : namen2.readAll()) trainerGenannt = trainerGenannt || (int(n.TrainerNr) > 0 && !nurBytesFF(n));
        } catch (const MeetIoError&) {
            trainerGenannt = true;  // a damaged Namen2.dat does not tell
        }
        if (trainerGenannt)
            v.push_back({trainer.path(), QStringLiteral("Trainer.dat fehlt, obwohl Schwimmer ihren Trainer nennen; sie wird leer angelegt."),
                         QStringLiteral("Die Datei fehlt, obwohl Schwimmer ihren Trainer nennen")});
    }
    return v;
}

void ErgaenzeNamenzusatzdateien(const Meet& meet) {
    const auto f = meet.namen2Datei();
    // Made whole in one step: no station sees a new file short of its records (which
    // would be a loss).
    f.createIfMissing(std::vector<Namen2Satz>(5000, mitNationenplaetzen(namen2Vorlage())));
    // Up to 5000 records, copies of record 0, added under the file's lock.
    Namen2Satz vorlage = f.read(0);
    ergaenzeNationenplaetze(vorlage.Nationen);
    // Filled at an earlier opening, as a rule: then neither its lock nor a read of it.
    if (f.wholeRecordsOnDisk() < 5000) fuelleAuf(f, 5000, [&](qint64) { return vorlage; });
    // Only the records that lack places are written, each in its place: never the whole
    // file over the persons other stations write meanwhile. A record of bytes FF is
    // damage the opening names: made partly blank it would no longer show as such.
    aendereSaetze(f, [&](Satzaenderung<Namen2Satz>& s, qint64) {
        if (!nurBytesFF(s.jetzt())) ergaenzeNationenplaetze(s.feld(&Namen2Satz::Nationen));
    });

    const auto trainer = meet.trainerDatei();
    if (!trainer.exists()) trainer.createIfMissing(trainerVorlage());
}

void PrepareExtraNameFiles(const Meet& meet) {
    // Refilled or made anew here, a lost part would show nowhere: only the opening's
    // question completes it.
    const auto verluste = NamenzusatzVerluste(meet);
    if (!verluste.empty()) throw MeetIoError(verluste.front().pfad, verluste.front().fehler);
    ErgaenzeNamenzusatzdateien(meet);
}

} // namespace wellar
