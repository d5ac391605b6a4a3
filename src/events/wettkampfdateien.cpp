#include "wettkampfdateien.h"

#include "eintraege.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"
#include "siegerehrung.h"
#include "sperren.h"

#include <QFileInfo>

namespace wellar {

void CreateEventFiles(Meet& meet, const Schreibrecht& recht) {
    const int n = meet.aktuellerWk();
    schreibeLeereWettkampfdateien(recht, meet, n);
    RemoveCeremonyEntries(meet, 'W', n);
}

void CreateEventFiles(Meet& meet) {
    // Files other stations enter into are written anew only while no other station
    // works on the meet: under the meet lock this program holds, or one taken for it.
    if (!unterMeetsperre(meet, [&](const Schreibrecht& recht) { CreateEventFiles(meet, recht); }))
        throw MeetIoError(meet.path(Meet::eventFileName(wkdateien::Meldung, meet.aktuellerWk())),
                          QStringLiteral("Ein anderer Arbeitsplatz arbeitet in der Veranstaltung; "
                                         "die Dateien des Wettkampfs werden nicht neu angelegt"));
}

void ExtendProtocolLockFile(Meet& meet) {
    const auto f = meet.prSperreDatei();
    f.createIfMissing(U8(0));
    fuelleAuf(f, meet.wkTitelDatei().count(), [](qint64) { return U8(1); });
}

namespace {

RecordFile<Zwischenzeitensatz> zwischenzeitenBis(const Meet& meet, int n) {
    const auto f = meet.zZeitenDatei();
    f.createIfMissing(Zwischenzeitensatz{});
    fuelleAuf(f, qint64(n) + 1, [](qint64) { return Zwischenzeitensatz{}; });
    return f;
}

} // namespace

Rueckschrieb schreibeZwischenzeiten(const Meet& meet, int n, Zwischenzeitensatz& gelesen, Zwischenzeitensatz& z) {
    return schreibeUeberGelesenes(zwischenzeitenBis(meet, n), n, gelesen, z, aufbauZwischenzeitensatz());
}

void setzeZwischenzeitenNeuerWettkampf(const Meet& meet, int n, const Zwischenzeitensatz& z) {
    aendereSatz(zwischenzeitenBis(meet, n), n, [&](Satzaenderung<Zwischenzeitensatz>& s) {
        for (size_t i = 0; i < z.Strecke.size(); ++i) s.feld(&Zwischenzeitensatz::Strecke)[i] = z.Strecke[i];
    });
}

QByteArray profilgruppenVorlage() {
    return recordBytes(DruckePlanenSatz::leer(QStringLiteral("## neue Gruppe ##")));
}

QStringList ranglistenProfilAuswahl(const Meet& meet) {
    RawRecordFile profile(meet.path(kRangProfDat), kRangProfSatz);
    profile.createIfMissing();
    RawRecordFile gruppen(meet.path(kRangProfilgruppenDat), kProfilgruppenSatz);
    gruppen.createIfMissingRaw(profilgruppenVorlage());

    QStringList liste{QString()};
    const QByteArray alle = profile.readRangeRaw(0, profile.count());
    for (qsizetype ab = 0; ab + kRangProfSatz <= alle.size(); ab += kRangProfSatz) {
        const int len = std::min<int>(uint8_t(alle[ab]), 40);
        liste << fromCp1252(alle.constData() + ab + 1, len).trimmed();
    }
    return liste;
}

} // namespace wellar
