#include "meldeergebnisablauf.h"
#include "satzvergabe.h"

#include "hinweis.h"
#include "meldgeld.h"
#include "paths.h"

#include <QFile>

namespace wellar {

void MeldeergebnisVorbereiten(const Meet& meet, const MeldeergebnisOptionen& opt) {
    ErweitereMeldGeld(meet);
    if (!opt.CheckUhrzeit || opt.CheckUhrzeitWieZuletzt) return;
    const auto datei = meet.optDatei();
    aendereSatz(datei, 0, [&](VeranstaltungOptSatz& o) {
        o.UhrzeitInterLauf = int16_t(opt.EditLauf);
        if (!opt.ZeitEinzeln) o.UhrzeitInterWK = int16_t(opt.EditWK);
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

ZeitplanSicherung::ZeitplanSicherung(const Meet& meet) : pfad_(meet.diskPath(dateien::MEStartDat)) {
    QFile f(pfad_);
    vorhanden_ = f.open(QIODevice::ReadOnly);
    if (vorhanden_) inhalt_ = f.readAll();
}

ZeitplanSicherung::~ZeitplanSicherung() {
    if (behalten_ || !vorhanden_) return;
    QString fehler;
    if (!writeFileAtomically(pfad_, inhalt_, &fehler))
        zeigeFehler(QStringLiteral("Der bisherige Zeitplan konnte nicht wiederhergestellt werden.\n\n") + fehler);
}

} // namespace wellar
