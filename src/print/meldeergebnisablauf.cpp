#include "meldeergebnisablauf.h"
#include "satzvergabe.h"

#include "hinweis.h"
#include "meldgeld.h"
#include "paths.h"
#include "satzbenennung.h"
#include "satzrueckschrieb.h"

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

} // namespace

ZeitplanSicherung::ZeitplanSicherung(const Meet& meet) : meet_(meet), datei_(meet.meStartDatei()) {
    offeneSicherungen().push_back(this);
}

void ZeitplanSicherung::vermerke(int wk, const ME_Start_Satz& vorher, const ME_Start_Satz& geschrieben) {
    const auto [it, neu] = zeilen_.try_emplace(wk, vorher, geschrieben);
    if (!neu) it->second.second = geschrieben;  // what stood before the dialog's first write stays
}

ZeitplanSicherung::~ZeitplanSicherung() {
    auto& offen = offeneSicherungen();
    offen.erase(std::remove(offen.begin(), offen.end(), this), offen.end());
    if (behalten_) return;
    // Whole rows: a row is the dialog's only while it is exactly as the dialog wrote it.
    static const Satzaufbau ganzeZeile{{{0, qint64(sizeof(ME_Start_Satz))}}, {}};
    QStringList geblieben;
    try {
        for (auto& [wk, zeile] : zeilen_) {
            auto& [vorher, geschrieben] = zeile;
            if (recordBytes(vorher) == recordBytes(geschrieben)) continue;
            ME_Start_Satz gelesen = geschrieben;
            ME_Start_Satz zurueck = vorher;
            if (schreibeUeberGelesenes(datei_, wk, gelesen, zurueck, ganzeZeile) == Rueckschrieb::Abgewiesen)
                geblieben << benenneWkNummer(meet_, wk);
        }
    } catch (const MeetIoError& e) {
        zeigeFehler(QStringLiteral("Der bisherige Zeitplan konnte nicht wiederhergestellt werden.\n\n") + e.meldung());
        return;
    }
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

} // namespace wellar
