#include "sprecherwettkampffolge.h"

#include "lists/wettkampffolgezeile.h"

namespace wellar {

namespace {

void rahmen(Druckkit& kit, int oben, int unten) {
    if (kit.PrintHandle()) kit.PrintHandle()->setzeFuellung(std::nullopt);
    kit.PrintRoundRectangle(120, oben, 2280, unten, 50);
}

} // namespace

void DrawAnnouncerEventSequence(Ansager& a, int von, int bis, bool mitUhrzeit) {
    Druckkit& kit = a.kit;
    a.beginne();
    WettkampffolgeLeser leser(a.meet, mitUhrzeit);
    a.AnnouncerBreakMark = 2950;
    if (kit.PrintHandle()) kit.PrintHandle()->setzeFuellung(std::nullopt);
    int oben = 30;
    a.y() = 75;
    kit.SetFontSizeLarge();
    kit.SetFontBoldOn();
    a.mitte(1200, a.y(), leser.t(QStringLiteral("Wettkampffolge")));
    kit.SetFontSizeNormal();
    kit.SetFontBoldOff();
    if (mitUhrzeit) {
        a.y() = int16_t(a.y() + 85);
        a.mitte(1200, a.y(), QStringLiteral("( ") + leser.t(QStringLiteral("Uhrzeiten ohne Gewähr")) + QStringLiteral(" )"));
        a.y() = int16_t(a.y() + 90);
    } else {
        a.y() = int16_t(a.y() + 120);
    }
    kit.PrintLine(120, a.y(), 2280, a.y());
    a.y() = int16_t(a.y() + 100);
    kit.SetTextAlign(Textausrichtung::Links);

    int abschnitt = leser.startAbschnitt(von, bis);
    for (int i = von; i <= bis; ++i) {
        if (a.y() > 2910 || (i == bis - 3 && a.y() > 2640)) {
            rahmen(kit, oben, 2985);
            a.SaveAnnouncerPage();
            kit.SetFontBoldOff();
            if (kit.PrintHandle()) kit.PrintHandle()->setzeFuellung(std::nullopt);
            oben = 30;
            a.y() = 75;
        }
        const WettkampffolgeZeile z = leser.zeile(i);
        const WkTitelSatz& wk = leser.wk(i);
        if (int(wk.Abschnitt) != abschnitt) {
            // No page check here: a section heading stays with its event.
            if (i != von) a.y() = int16_t(a.y() + 45);
            abschnitt = wk.Abschnitt;
            kit.SetFontBoldOn();
            kit.SetFontUnderlineOn();
            kit.PrintText(200, a.y(), QString::number(abschnitt) + QStringLiteral(". ") +
                                          leser.t(QStringLiteral("Veranstaltungs-Abschnitt")));
            kit.SetFontBoldOff();
            kit.SetFontUnderlineOff();
            kit.PrintText(1000, a.y(), leser.datumText(i));
            a.y() = int16_t(a.y() + 45);
        }
        DruckeWettkampffolgeZeile(kit, a.y(), z, mitUhrzeit);
        kit.SetTextAlign(Textausrichtung::Links);
        a.y() = int16_t(a.y() + 45);
    }
    a.y() = int16_t(a.y() + 45);
    rahmen(kit, oben, a.y());
}

} // namespace wellar
