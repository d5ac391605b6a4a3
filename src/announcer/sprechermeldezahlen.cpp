#include "sprechermeldezahlen.h"

#include "personen.h"

#include "lists/zahldermeldungen.h"

namespace wellar {

namespace {

class Zahlenseiten {
public:
    explicit Zahlenseiten(Ansager& a) : a_(a), kit_(a.kit), o_(a.opt) {}
    void zeichne();

private:
    void kopf();
    void zahlen(const ::wellar::Meldezahlen& z);

    Ansager& a_;
    Druckkit& kit_;
    AnnouncerOptions& o_;
    bool divers_ = false;
    bool staffeln_ = false;
    int rahmenOben_ = 30;
};

void Zahlenseiten::kopf() {
    a_.y() = 30;
    if (kit_.PrintHandle()) kit_.PrintHandle()->setzeFuellung(std::nullopt);
    rahmenOben_ = 30;
    a_.y() = int16_t(a_.y() + 45);
    kit_.SetFontSizeLarge();
    kit_.SetFontBoldOn();
    a_.mitte(1200, a_.y(), a_.term(QStringLiteral("Zahl der Meldungen")));
    a_.y() = int16_t(a_.y() + 100);
    kit_.SetFontSizeNormal();
    kit_.SetFontBoldOff();
    kit_.SetFontHeight(50);
    a_.mitte(1200, a_.y() - 15,
             QStringLiteral("( ") + a_.term(QStringLiteral("Wettkampf")) + QLatin1Char(' ') +
                 kit_.GetEventNumberText(o_.PresseVonWkNr) + QStringLiteral(" - ") + kit_.GetEventNumberText(o_.PresseBisWkNr) +
                 QStringLiteral(" )"));
    kit_.PrintLine(130, a_.y() + 50, 2270, a_.y() + 50);
    a_.y() = int16_t(a_.y() + 100);
    if (divers_ && (o_.CheckAktive || o_.CheckMeldungen)) kit_.SetFontHeight(40);
    const QString w = a_.term(QStringLiteral("weibl.")), m = a_.term(QStringLiteral("männl.")), d = a_.term(QStringLiteral("diverse"));
    const int y = a_.y();
    if (o_.CheckAktive) {
        if (divers_) {
            a_.rechts(1305, y, w);
            a_.rechts(1440, y, m);
            a_.rechts(1575, y, d);
        } else {
            a_.rechts(1345, y, w);
            a_.rechts(1530, y, m);
        }
    }
    if (o_.CheckMeldungen) {
        if (divers_) {
            a_.rechts(1755, y, w);
            a_.rechts(1890, y, m);
            a_.rechts(2025, y, d);
        } else {
            a_.rechts(1790, y, w);
            a_.rechts(1975, y, m);
        }
    }
    a_.y() = int16_t(a_.y() + 45);
    const int y2 = a_.y();
    a_.rechts(!o_.CheckAktive ? 1530 : divers_ ? 1449 : 1455, y2, a_.term(QStringLiteral("Aktive")));
    a_.rechts(!o_.CheckMeldungen ? 1975 : divers_ ? 1944 : 1945, y2, a_.term(QStringLiteral("Einzelstarts")));
    if (staffeln_) a_.rechts(2240, y2, a_.term(QStringLiteral("Staffeln")));
    kit_.PrintLine(1195, a_.y() + 50, 2270, a_.y() + 50);
    kit_.SetFontHeight(45);
    a_.y() = int16_t(a_.y() + 100);
}

void Zahlenseiten::zahlen(const ::wellar::Meldezahlen& z) {
    const int y = a_.y();
    const auto zahl = [&](int x, int n) { a_.rechts(x, y, QString::number(n)); };
    if (o_.CheckAktive) {
        if (divers_) {
            zahl(1285, z[AktiveW]);
            zahl(1420, z[AktiveM]);
            zahl(1555, z[AktiveD]);
        } else {
            zahl(1325, z[AktiveW]);
            zahl(1510, z[AktiveM]);
        }
    } else {
        zahl(1510, z[AktiveW] + z[AktiveM] + z[AktiveD]);
    }
    if (o_.CheckMeldungen) {
        if (divers_) {
            zahl(1735, z[StartsW]);
            zahl(1870, z[StartsM]);
            zahl(2005, z[StartsD]);
        } else {
            zahl(1770, z[StartsW]);
            zahl(1955, z[StartsM]);
        }
    } else {
        zahl(1955, z[StartsW] + z[StartsM] + z[StartsD] + z[StartsSonstige]);
    }
    if (staffeln_) zahl(2220, z[Staffelstarts]);
}

void Zahlenseiten::zeichne() {
    const std::vector<WkTitelSatz> wks = a_.meet.wkTitelDatei().readAll();
    for (size_t e = 1; e < wks.size() && !staffeln_; ++e) staffeln_ = wks[e].Staffelteilnehmer > 0;
    a_.beginne();
    divers_ = HasDiverseSwimmers(a_.meet);

    MeldezahlOptionen mo;
    mo.proAbschnitt = false;
    mo.von = o_.PresseVonWkNr;
    mo.bis = o_.PresseBisWkNr;
    mo.CheckKurzeVereinsnamen = o_.CheckKurzeVereinsnamenZahl;
    mo.CheckVorlaufBeachten = o_.CheckVorlaufBeachten;
    mo.CheckAbmeldungen = o_.CheckAbmeldungen;
    mo.CheckSortLSV = o_.NachVerbandSortiert;
    mo.CheckLSVKuerzel = o_.CheckLSVKuerzel;
    mo.CheckOrt = o_.NachOrtSortiert;
    mo.CheckSGSchluessel = o_.SGSchluessel;
    mo.CheckKampfrichter = false;
    const std::vector<MeldezahlZeile> tabelle = MeldezahlenSammeln(a_.meet, mo);

    kopf();
    ::wellar::Meldezahlen summe{};
    QString vorher = QStringLiteral("#####");
    bool ersteZeile = true;
    int nr = 0;
    std::vector<const MeldezahlZeile*> zeilen;
    // Row 0 is the template club, never listed (what club number 0 counts has a row of its own).
    for (size_t i = 1; i < tabelle.size(); ++i) zeilen.push_back(&tabelle[i]);
    const int letzte = int(zeilen.size());
    for (int s = 1; s <= letzte; ++s) {
        const MeldezahlZeile& z = *zeilen[size_t(s - 1)];
        if (o_.NachVerbandSortiert) {
            if (!ersteZeile && z.Verband != vorher) a_.y() = int16_t(a_.y() + 45);
            vorher = z.Verband;
        }
        if (a_.y() > 2900 || (s == letzte - 2 && a_.y() + 325 > 2900)) {
            kit_.PrintRoundRectangle(130, rahmenOben_, 2270, 2975, 50);
            a_.SaveAnnouncerPage();
            kit_.ResetPrintFont();
            ersteZeile = true;
            kopf();
        }
        const int y = a_.y();
        ++nr;
        a_.rechts(230, y, QString::number(nr) + QLatin1Char('.'));
        kit_.PrintTextFitted(250, y, 850, z.Anzeigename);
        kit_.PrintText(925, y, VerbandsSpalte(z.Verband, o_.CheckLSVKuerzel));
        if (o_.SGSchluessel) a_.rechtsAufWeiss(900, y, z.SGSchluessel);
        zahlen(z.zahlen[0]);
        for (int k = 0; k < kMeldezahlen; ++k) summe[size_t(k)] += z.zahlen[0][size_t(k)];
        a_.y() = int16_t(a_.y() + 45);
        ersteZeile = false;
    }
    kit_.PrintLine(1195, a_.y() + 50, 2270, a_.y() + 50);
    a_.y() = int16_t(a_.y() + 100);
    zahlen(summe);
    a_.y() = int16_t(a_.y() + 90);
    kit_.PrintRoundRectangle(130, rahmenOben_, 2270, a_.y(), 50);
}

} // namespace

void SprecherZahlDerMeldungen(Ansager& a) {
    Zahlenseiten m(a);
    m.zeichne();
}

} // namespace wellar
