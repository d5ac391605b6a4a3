#include "korrektursatz.h"

namespace wellar {

Korrektursatz korrektursatzAus(const Meldesatz& m, const Meldetextsatz& text) {
    Korrektursatz k{};
    k.SatzNr = m.SatzNr;
    k.Name = m.Name;
    k.Status = m.Status;
    k.TextAngaben = int16_t(uint16_t(m.TextAngaben));
    k.Text = text;
    k.StaffelAbNr = m.StaffelAbNr;
    k.DisquStaffelSchwimmer = m.DisquStaffelSchwimmer;
    k.ZZeit = m.ZZeit;
    k.Endzeit = m.Endzeit;
    k.ZE = m.ZE;
    k.Rekord = m.Rekord;
    k.weitereRekorde = m.weitereRekorde;
    k.RekordSt = m.RekordSt;
    k.weitereRekordeSt = m.weitereRekordeSt;
    k.Wertung = m.Wertung;
    k.RanglistenZeitReal = m.RanglistenZeitReal;
    return k;
}

void uebernimmKorrektur(Meldesatz& m, const Korrektursatz& k) {
    m.Name = k.Name;
    m.Status = k.Status;
    m.StaffelAbNr = k.StaffelAbNr;
    m.DisquStaffelSchwimmer = k.DisquStaffelSchwimmer;
    m.ZZeit = k.ZZeit;
    m.Endzeit = k.Endzeit;
    m.ZE = k.ZE;
    m.Rekord = k.Rekord;
    m.weitereRekorde = k.weitereRekorde;
    m.RekordSt = k.RekordSt;
    m.weitereRekordeSt = k.weitereRekordeSt;
    m.Wertung = k.Wertung;
    m.RanglistenZeitReal = k.RanglistenZeitReal;
}

} // namespace wellar
