#include "kastenliste.h"

#include "sonderlisten.h"

#include "print/druckauftrag.h"

#include "texte.h"

namespace wellar {

Kastenliste::Kastenliste(Druckauftraege& a, const QString& datum, int links, int rechts, std::function<void()> kopf)
    : auftraege(a), kit(a.kit()), meet(a.kit().meet()), datum_(datum), links_(links), rechts_(rechts),
      kopf_(std::move(kopf)) {}

void Kastenliste::setzeDatum() { meet.puffer().wk.Datum.set(seitenDatum(meet, datum_)); }

bool Kastenliste::beginne(const QString& titel, int abSeite) {
    setzeDatum();
    if (!auftraege.beginneAusdruck(titel, abSeite)) return false;
    if (Druckfortschritt* f = auftraege.aktuellerFortschritt()) {
        f->setzeBereich(0, 100);
        f->setzePosition(50);
    }
    y = 120;
    kopf_();
    return true;
}

void Kastenliste::neueSeite() {
    kit.PrintRoundRectangle(links_, oben, rechts_, kit.AdjustBottomY(3075), 50);
    setzeDatum();
    kit.StartNewPage();
    y = 120;
    kopf_();
}

void Kastenliste::schliesseKasten() {
    y += 45;
    kit.PrintRoundRectangle(links_, oben, rechts_, y, 50);
}

bool Kastenliste::beende() {
    if (Druckfortschritt* f = auftraege.aktuellerFortschritt()) f->setzePosition(100);
    return auftraege.beendeAusdruck();
}

void Kastenliste::wettkampfBereich(int von, int bis) {
    kit.SetFontHeight(50);
    kit.PrintText(1200, y - 15,
                  QStringLiteral("( ") + kit.term(QStringLiteral("Wettkampf")) + u' ' + TrimBlanks(kit.GetEventNumberText(von)) +
                      QStringLiteral(" - ") + TrimBlanks(kit.GetEventNumberText(bis)) + QStringLiteral(" )"));
    kit.SetFontHeight(45);
}

} // namespace wellar
