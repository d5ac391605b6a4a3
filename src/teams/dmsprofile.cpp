#include "dmsprofile.h"

#include "events/wettkampfdateien.h"
#include "rankings/ranglistenprofil.h"

#include "satzvergabe.h"

#include <cstring>

namespace wellar::teams {

namespace {

const char* const kSuffixe[3] = {" - mixed", " - weiblich", " - männlich"};
const char* const kMerkmal[3] = {"mixed", "weibl.", "männl."};

void markiereEreignis(Meet& meet, int n, const QString& profil, bool nurWennFrei) {
    const auto datei = meet.wkTitelDatei();
    aendereSatz(datei, n, [&](Satzaenderung<WkTitelSatz>& wk) {
        if (nurWennFrei && wk.jetzt().AnschlussRangliste) return;
        wk.feld(&WkTitelSatz::AnschlussRangliste) = true;
        wk.feld(&WkTitelSatz::RanglistenProfil).set(profil.left(40).leftJustified(40, QLatin1Char(' ')));
    });
}

void AddTeamProfileGroup(Meet& meet, int letztesEreignis, const QString& letzterName) {
    RawRecordFile gruppen(meet.path(kRangProfilgruppenDat), kProfilgruppenSatz);
    gruppen.createIfMissingRaw(profilgruppenVorlage());
    DruckePlanenSatz g = recordFromBytes<DruckePlanenSatz>(gruppen.readRaw(0));

    QString basis = letzterName.left(30);
    while (basis.contains(QLatin1Char('-'))) basis.chop(1);
    basis = basis.trimmed();

    int e = 0;
    for (const char* s : kSuffixe) {
        const QString name = basis + QString::fromUtf8(s);
        if (!RankingProfileExists(meet, name)) continue;
        EinzelAuftragSatz& eintrag = g.EinzelAuftrag[size_t(e++)];
        eintrag.Art = 1;
        eintrag.Text1.set(name.left(70).leftJustified(70, QLatin1Char(' ')));
    }
    g.Bezeichnung.set(basis);
    // Numbered and written in one step under the lock: another station may add a group.
    belegeSatzRaw(gruppen, {}, [&](qint64 nr) {
        g.SatzNr = int16_t(nr);
        return recordBytes(g);
    });
    markiereEreignis(meet, letztesEreignis, QStringLiteral("[ ") + basis + QStringLiteral(" ]"), false);
}

} // namespace

bool RankingProfileExists(const Meet& meet, const QString& name) {
    RawRecordFile profile(meet.path(kRangProfDat), kRangProfSatz);
    if (!profile.exists()) return false;
    const QString gesucht = name.left(40).trimmed().toUpper();
    const QByteArray alle = profile.readRangeRaw(0, profile.count());
    for (qsizetype ab = 0; ab + kRangProfSatz <= alle.size(); ab += kRangProfSatz) {
        const int len = std::min<int>(uint8_t(alle[ab]), 40);
        if (fromCp1252(alle.constData() + ab + 1, len).trimmed().toUpper() == gesucht) return true;
    }
    return false;
}

void CreateTeamRankingProfiles(Meet& meet, const DmsOptionen& o) {
    const int m = dmsjBlocklaenge(o);
    if (m == 0) return;

    RawRecordFile rangWert(meet.path(dateien::RangWertDat), 2);
    std::vector<int16_t> vorlagen(99, -1);
    if (rangWert.exists()) {
        const QByteArray b = rangWert.readRangeRaw(0, std::min<qint64>(rangWert.count(), 99));
        for (qsizetype i = 0; i + 1 < b.size(); i += 2)
            vorlagen[size_t(i / 2)] = int16_t(uint8_t(b[i]) | (uint8_t(b[i + 1]) << 8));
    }

    RanglistenProfilSatz p{};
    p.VonWk = 0;
    for (auto& w : p.WkWahl) w = true;
    p.VonPlatz = 1;
    p.BisPlatz = 100;
    p.Addition = 1;
    p.Starts = 1;
    p.Minimum = 1;
    for (auto& w : p.WertungBeruecksichtigen) w = true;
    // 99 template numbers from offset 303: the first 20 in WertungArray, the rest in
    // the reserved bytes behind it.
    QByteArray nummern;
    for (int16_t v : vorlagen) {
        nummern.append(char(v & 0xff));
        nummern.append(char((v >> 8) & 0xff));
    }

    bool vorhanden[3] = {false, false, false};
    for (int item : o.altersklasse) {
        if (item <= 0 || item >= altersklassenEintraege().size()) continue;
        const QString text = altersklassenEintraege()[item];
        for (int g = 0; g < 3; ++g)
            if (text.contains(QString::fromUtf8(kMerkmal[g]))) vorhanden[g] = true;
    }

    RawRecordFile profile(meet.path(kRangProfDat), kRangProfSatz);
    profile.createIfMissing();

    QString letzterName = QStringLiteral("Titel fehlt");
    for (int b = 1; b <= 5; ++b) {
        const QString lage = o.lage[size_t(b - 1)].trimmed();
        for (int g = 0; g < 3; ++g) {
            if (!vorhanden[g]) continue;
            const QString suffix = QString::fromUtf8(kSuffixe[g]);
            const QString name = (b < 5 ? QStringLiteral("nach ") + lage + suffix : QStringLiteral("Endergebnis") + suffix).left(40);
            const QString kopf =
                (b < 5 ? QStringLiteral("Stand nach ") + lage + suffix : QStringLiteral("Endergebnis") + suffix).left(35);
            p.Profilname.set(name);
            p.Ueberschrift.set(kopf);
            p.BisWk = int16_t(b * m - 1);
            p.Geschlecht = uint8_t(2 - g);
            QByteArray satz = recordBytes(p);
            std::memcpy(satz.data() + 303, nummern.constData(), size_t(nummern.size()));
            profile.appendRaw(satz);
            letzterName = name;
            markiereEreignis(meet, b * m, name, true);
        }
        AddTeamProfileGroup(meet, b * m, letzterName);
    }
}

} // namespace wellar::teams
