#include "sprecherpunktestand.h"

#include "points/punktestandausgabe.h"

namespace wellar {

void SprecherPunktestand(Ansager& a) {
    AnnouncerOptions& o = a.opt;
    Meet& meet = a.meet;
    a.kit.PageNumber = 1;
    a.beginne();
    // The farthest event counted is the current event while the standing is drawn.
    const auto wk = meet.wkTitelDatei();
    if (o.weitesteWKNr >= 1 && o.weitesteWKNr < wk.count()) meet.puffer().wk = wk.read(o.weitesteWKNr);

    PunktestandAusgabe p;
    p.bereich = o.Pkt_1_bis_WK;
    p.art = o.PresseSummenSex;
    p.punkte = o.PresseAlsPunkte;
    p.sgZeigen = o.SGSchluessel;
    p.ueberschrift = o.EditUeberschriftPkt.left(35);
    std::copy(o.BasisWKs.begin(), o.BasisWKs.end(), p.auswahl.begin());
    // A screen stores no ceremony places.
    p.siegerehrung = false;

    AnsagerSeite seite;
    if (o.PunktestandOptionen) {
        seite.skala = std::clamp(o.SpinProzent, 80, 130) / 100.0;
        seite.differenzZeigen = o.CheckPktDifferenz;
    }
    seite.seiteSpeichern = [&a] { a.SaveAnnouncerPage(); };
    PrintPointsStanding(a.kit, p, QString(), &seite);
}

} // namespace wellar
