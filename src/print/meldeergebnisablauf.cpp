#include "meldeergebnisablauf.h"
#include "satzvergabe.h"

#include "hinweis.h"
#include "meldgeld.h"
#include "paths.h"
#include "satzbenennung.h"
#include "ordnerarbeit.h"
#include "satzrueckschrieb.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace wellar {

void MeldeergebnisVorbereiten(const Meet& meet, const MeldeergebnisOptionen& opt) {
    ErweitereMeldGeld(meet);
    if (!opt.CheckUhrzeit || opt.CheckUhrzeitWieZuletzt) return;
    const auto datei = meet.optDatei();
    aendereSatz(datei, 0, [&](Satzaenderung<VeranstaltungOptSatz>& o) {
        o.feld(&VeranstaltungOptSatz::UhrzeitInterLauf) = int16_t(opt.EditLauf);
        if (!opt.ZeitEinzeln) o.feld(&VeranstaltungOptSatz::UhrzeitInterWK) = int16_t(opt.EditWK);
    });
}

int DruckeMeldeergebnisKopien(Druckauftraege& auftraege, Meet& meet, const MeldeergebnisOptionen& opt,
                              MeldeergebnisFragen& fragen, bool proVerein) {
    int gedruckt = 0;
    const int kopien = std::max(1, opt.Kopien);
    for (int c = 1; c <= kopien; ++c) {
        if (proVerein) {
            for (int verein : opt.markierteVereine) {
                MeldeergebnisOptionen einzeln = opt;
                einzeln.markierteVereine = {verein};
                einzeln.jobVerein = verein;
                if (!DruckeMeldeergebnis(auftraege, meet, einzeln, fragen, c, kopien)) return gedruckt;
                ++gedruckt;
            }
        } else {
            if (!DruckeMeldeergebnis(auftraege, meet, opt, fragen, c, kopien)) return gedruckt;
            ++gedruckt;
        }
    }
    return gedruckt;
}

namespace {

std::vector<ZeitplanSicherung*>& offeneSicherungen() {
    static std::vector<ZeitplanSicherung*> offen;
    return offen;
}

// The dialog's note in TEMP: "Zeitplan.<process>-<n>", a header, then one entry per row
// written (event number, the row before, the row written), each added before its row is
// written. A kill while an entry is added leaves a part of it, whose row was not written.
const QString kVermerkAnfang = QStringLiteral("Zeitplan.");
const QByteArray kVermerkKopf = QByteArrayLiteral("WELLAR-ZEITPLAN 1\n");
constexpr int kEintrag = 4 + 2 * int(sizeof(ME_Start_Satz));

using Zeilen = std::map<int, std::pair<ME_Start_Satz, ME_Start_Satz>>;

QByteArray eintrag(int wk, const ME_Start_Satz& vorher, const ME_Start_Satz& geschrieben) {
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i) b[i] = char((quint32(wk) >> (8 * i)) & 0xff);
    return b + recordBytes(vorher) + recordBytes(geschrieben);
}

// Whole rows: a row is the dialog's only while it is exactly as the dialog wrote it.
// `auchVorletzter`: the event whose row may still hold what the dialog wrote before its
// last entry (a kill between the note and the row), with that row.
QStringList stelleZeilenWiederHer(const Meet& meet, const RecordFile<ME_Start_Satz>& datei, const Zeilen& zeilen,
                                  const std::pair<int, ME_Start_Satz>* auchVorletzter = nullptr,
                                  QStringList* zurueck = nullptr) {
    static const Satzaufbau ganzeZeile{{{0, qint64(sizeof(ME_Start_Satz))}}, {}};
    QStringList geblieben;
    for (const auto& [wk, zeile] : zeilen) {
        const auto& [vorher, geschrieben] = zeile;
        std::vector<ME_Start_Satz> kandidaten{geschrieben};
        if (auchVorletzter && auchVorletzter->first == wk) kandidaten.push_back(auchVorletzter->second);
        // A row that holds what stood before has nothing of the dialog's (also where its
        // write never came: a kill between the note and the row, or a write that failed).
        if (datei.exists() && wk < datei.count() && recordBytes(datei.read(wk)) == recordBytes(vorher)) continue;
        bool fertig = false, versucht = false;
        for (const ME_Start_Satz& k : kandidaten) {
            if (recordBytes(k) == recordBytes(vorher)) continue;
            versucht = true;
            ME_Start_Satz gelesen = k;
            ME_Start_Satz rueck = vorher;
            if (schreibeUeberGelesenes(datei, wk, gelesen, rueck, ganzeZeile) != Rueckschrieb::Abgewiesen) {
                fertig = true;
                if (zurueck) *zurueck << benenneWkNummer(meet, wk);
                break;
            }
        }
        if (versucht && !fertig) geblieben << benenneWkNummer(meet, wk);
    }
    return geblieben;
}

} // namespace

ZeitplanSicherung::ZeitplanSicherung(const Meet& meet) : meet_(meet), datei_(meet.meStartDatei()) {
    offeneSicherungen().push_back(this);
}

void ZeitplanSicherung::vermerke(int wk, const ME_Start_Satz& vorher, const ME_Start_Satz& geschrieben) {
    if (!vermerk_) {
        const QString temp = ensureSubfolder(meet_.folder(), dateien::Temp);
        auto v = std::make_unique<Arbeitsvermerk>();
        bool gelegt = false;
        QString pfad;
        for (int n = 0; !temp.isEmpty() && !gelegt && n < 100; ++n) {
            pfad = joinPath(temp, kVermerkAnfang + QString::number(qint64(QCoreApplication::applicationPid())) +
                                      QLatin1Char('-') + QString::number(n));
            gelegt = v->lege(pfad, kVermerkKopf);
        }
        if (!gelegt)
            throw MeetIoError(pfad.isEmpty() ? joinPath(meet_.folder(), dateien::Temp) : pfad,
                              QStringLiteral("Der Zeitplan kann nicht vorgemerkt werden"));
        vermerk_ = std::move(v);
    }
    if (!vermerk_->haengeAn(eintrag(wk, vorher, geschrieben)))
        throw MeetIoError(datei_.path(), QStringLiteral("Der Zeitplan kann nicht vorgemerkt werden"));
    const auto [it, neu] = zeilen_.try_emplace(wk, vorher, geschrieben);
    if (!neu) it->second.second = geschrieben;  // what stood before the dialog's first write stays
}

void ZeitplanSicherung::behalten() {
    behalten_ = true;
    if (vermerk_) vermerk_->entferne();
}

ZeitplanSicherung::~ZeitplanSicherung() {
    auto& offen = offeneSicherungen();
    offen.erase(std::remove(offen.begin(), offen.end(), this), offen.end());
    if (behalten_) return;
    QStringList geblieben;
    try {
        geblieben = stelleZeilenWiederHer(meet_, datei_, zeilen_);
    } catch (const MeetIoError& e) {
        // The note stays: the next opening tries again.
        if (vermerk_) vermerk_->behalte();
        zeigeFehler(QStringLiteral("Der bisherige Zeitplan konnte nicht wiederhergestellt werden.\n\n") + e.meldung());
        return;
    }
    if (vermerk_) vermerk_->entferne();
    if (!geblieben.isEmpty())
        zeigeFehler(QStringLiteral("Der Zeitplan wurde inzwischen an einem anderen Arbeitsplatz geändert.\n\n"
                                   "Nicht wiederhergestellt:\n") +
                    geblieben.join(u'\n'));
}

void vermerkeZeitplansatz(const Meet& meet, int wk, const ME_Start_Satz& vorher, const ME_Start_Satz& geschrieben) {
    const QString pfad = meet.meStartDatei().path();
    for (ZeitplanSicherung* s : offeneSicherungen())
        if (s->datei().path() == pfad) s->vermerke(wk, vorher, geschrieben);
}

QStringList NimmVerlasseneZeitplaeneZurueck(const Meet& meet, QStringList* geblieben) {
    QStringList zurueck;
    const QDir temp(joinPath(meet.folder(), dateien::Temp));
    if (!temp.exists()) return zurueck;
    const auto datei = meet.meStartDatei();
    for (const QString& name : temp.entryList({kVermerkAnfang + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        Arbeitsvermerk v;
        if (!v.uebernimm(temp.filePath(name))) continue;  // its dialog is still open
        const QByteArray b = v.inhalt();
        if (!b.startsWith(kVermerkKopf)) {
            v.entferne();  // a note that a kill cut off before its first entry: no row was written
            continue;
        }
        Zeilen zeilen;
        std::pair<int, ME_Start_Satz> vorletzter{-1, {}};
        for (qsizetype pos = kVermerkKopf.size(); pos + kEintrag <= b.size(); pos += kEintrag) {
            int wk = 0;
            for (int i = 0; i < 4; ++i) wk |= int(quint32(quint8(b[pos + i])) << (8 * i));
            const ME_Start_Satz vorher = recordFromBytes<ME_Start_Satz>(b.mid(pos + 4, sizeof(ME_Start_Satz)));
            const ME_Start_Satz geschrieben =
                recordFromBytes<ME_Start_Satz>(b.mid(pos + 4 + sizeof(ME_Start_Satz), sizeof(ME_Start_Satz)));
            if (wk < 0) continue;
            const auto [it, neu] = zeilen.try_emplace(wk, vorher, geschrieben);
            vorletzter = {wk, neu ? vorher : it->second.second};
            if (!neu) it->second.second = geschrieben;
        }
        const QStringList rest = stelleZeilenWiederHer(meet, datei, zeilen, &vorletzter, &zurueck);
        if (geblieben) *geblieben << rest;
        v.entferne();
    }
    return zurueck;
}

} // namespace wellar
