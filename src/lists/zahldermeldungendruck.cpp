#include "zahldermeldungen.h"

#include "listendruckhilfe.h"
#include "print/druckauftrag.h"

#include "personen.h"
#include "texte.h"
#include "wktitel.h"

#include <cmath>

namespace wellar {

namespace {

const QColor kBand(176, 255, 255);
const QColor kSilber(192, 192, 192);
const QColor kHellgrau(224, 224, 224);
const QColor kGelb(255, 255, 0);

struct Druck {
    Druckauftraege& auftraege;
    Druckkit& kit;
    const MeldezahlDruck& d;
    const MeldezahlAusgabe& a;
    std::vector<MeldezahlZeile> zeilen;
    bool divers = false;
    bool staffeln = false;
    int y = 120;
    int oben = 120;
    QString datum;

    QString T(const char* s) const { return kit.term(QString::fromUtf8(s)); }
    void setzeDatum() { kit.meet().puffer().wk.Datum.set(datum); }
    void rechts(int x, int yy, int n) {
        kit.SetTextAlign(Textausrichtung::Rechts);
        kit.PrintNumber(x, yy, n);
        kit.SetTextAlign(Textausrichtung::Links);
    }
    void rechtsText(int x, int yy, const QString& t) {
        kit.SetTextAlign(Textausrichtung::Rechts);
        kit.PrintText(x, yy, t);
        kit.SetTextAlign(Textausrichtung::Links);
    }
    void rahmenUndNeueSeite() {
        kit.PrintRoundRectangle(80, oben, 2320, kit.AdjustBottomY(3075), 50);
        setzeDatum();
        kit.StartNewPage();
        y = 120;
    }
    void band(const QString& bereich) {
        oben = y;
        fuelleFlaeche(kit, 80, y + 150, 2320, y + 195, kBand);
        if (Druckflaeche* f = kit.PrintHandle()) {
            f->setzeFuellung(kBand);
            f->setzeStift(kBand, 0);
            f->rundRechteck(QRect(kit.PageToDeviceX(80), kit.PageToDeviceY(y), kit.PageToDeviceX(2320) - kit.PageToDeviceX(80),
                                  kit.PageToDeviceY(y + 195) - kit.PageToDeviceY(y)),
                            kit.PageToDeviceX(50) - kit.PageToDeviceX(0), kit.PageToDeviceY(50) - kit.PageToDeviceY(0));
            f->setzeFuellung(std::nullopt);
            f->setzeStift(Qt::black, std::max(1, int(std::lround(3 * kit.PrintScaleX))));
        }
        y += 45;
        kit.SetFontSizeLarge();
        kit.SetFontBoldOn();
        kit.SetTextAlign(Textausrichtung::Mitte);
        kit.PrintText(1200, y, T("Zahl der Meldungen"));
        y += 100;
        kit.SetFontSizeNormal();
        kit.SetFontBoldOff();
        kit.SetFontHeight(50);
        kit.PrintText(1200, y - 15, bereich.left(40 + 4));
        kit.SetTextAlign(Textausrichtung::Links);
        kit.SetFontHeight(45);
        kit.PrintLine(80, y + 50, 2320, y + 50);
    }

    QString bereichText() const {
        if (a.daten.proAbschnitt)
            return QStringLiteral("( ") + T("Abschnitt") + u' ' + TrimBlanks(a.vonText) + QStringLiteral(" - ") +
                   TrimBlanks(a.bisText) + QStringLiteral(" )");
        return QStringLiteral("( ") + T("Wettkampf") + u' ' + GetEventNumberText(kit.meet(), a.daten.von) +
               QStringLiteral(" - ") + GetEventNumberText(kit.meet(), a.daten.bis) + QStringLiteral(" )");
    }

    void kopfGesamt() {
        band(bereichText());
        y += 100;
        const bool klein = divers && (a.CheckAktive || a.CheckMeldungen);
        kit.SetFontHeight(klein ? 40 : 50);
        if (a.CheckAktive) {
            rechtsText(divers ? 1105 : 1145, y, T("weibl."));
            rechtsText(divers ? 1240 : 1325, y, T("männl."));
            if (divers) rechtsText(1375, y, T("diverse"));
        }
        if (a.CheckMeldungen) {
            rechtsText(divers ? 1555 : 1580, y, T("weibl."));
            rechtsText(divers ? 1690 : 1760, y, T("männl."));
            if (divers) rechtsText(1825, y, T("diverse"));
        }
        if (a.CheckMeldegeld) rechtsText(2270, y, T("Meldegeld"));
        const int y2 = y + 45;
        rechtsText(a.CheckAktive ? (divers ? 1249 : 1250) : 1325, y2, T("Aktive"));
        rechtsText(a.CheckMeldungen ? (divers ? 1744 : 1730) : 1760, y2, T("Einzelstarts"));
        if (staffeln) rechtsText(2015, y2, T("Staffeln"));
        if (a.CheckMeldegeld) rechtsText(2270, y2, QStringLiteral("(Euro)"));
        kit.PrintLine(995, y2 + 50, 2320, y2 + 50);
        kit.SetFontHeight(45);
        y += 100;
    }

    bool markiert(const MeldezahlZeile& z) const { return d.CheckVereinsMarkierung && d.markiert && d.markiert(z.SatzNr); }

    // Row start shared by both tables: association gap and heading, mark, number,
    // name, association column, SG key.
    void zeilenAnfang(const MeldezahlZeile& z, const QString& vorher, bool ersteZeile) {
        if (a.daten.CheckSortLSV && !ersteZeile && z.Verband.left(40) != vorher) y += 45;
    }
    void zeilenRest(size_t r, const MeldezahlZeile& z, QString& vorher, int markBis) {
        if (a.CheckLSVUeberschrift && z.Verband.left(40) != vorher) {
            kit.SetFontBoldOn();
            kit.SetFontUnderlineOn();
            kit.PrintText(200, y, VerbandsAnzeigename(z.Verband, kit.titel().AusdruckInEnglisch));
            kit.SetFontBoldOff();
            kit.SetFontUnderlineOff();
            y += 45;
        }
        vorher = z.Verband.left(40);
        if (markiert(z)) fuelleFlaeche(kit, 100, y, markBis, y + 45, kGelb);
        rechtsText(180, y, QString::number(r) + u'.');
        kit.PrintTextFitted(200, y, 800, z.Anzeigename);
        kit.PrintText(825, y, VerbandsSpalte(z.Verband, a.daten.CheckLSVKuerzel));
        if (a.daten.CheckSGSchluessel) textAufGrund(kit, 800, y, u' ' + z.SGSchluessel, markiert(z) ? kGelb : Qt::white);
    }

    void bemerkungen(const MeldezahlZeile& z) {
        if (!a.CheckVereinsBem) return;
        for (const QString& b : z.Bemerkung) {
            if (!(b > QLatin1String(" "))) continue;
            y += 45;
            if (kit.AdjustBottomY(3000) < y) {
                rahmenUndNeueSeite();
                oben = 120;
                y = 165;
            }
            kit.SetFontSizeSmall();
            kit.PrintTextFitted(400, y, 2250, b);
            kit.EndFontSizeSmall();
        }
    }

    void zahlenGesamt(const Meldezahlen& c, double geld) {
        if (a.CheckAktive) {
            rechts(divers ? 1085 : 1125, y, c[AktiveW]);
            rechts(divers ? 1220 : 1305, y, c[AktiveM]);
            if (divers) rechts(1355, y, c[AktiveD]);
        } else {
            rechts(1305, y, c[AktiveW] + c[AktiveM] + c[AktiveD]);
        }
        if (a.CheckMeldungen) {
            rechts(divers ? 1535 : 1560, y, c[StartsW]);
            rechts(divers ? 1670 : 1740, y, c[StartsM]);
            if (divers) rechts(1805, y, c[StartsD]);
        } else {
            rechts(1740, y, c[StartsW] + c[StartsM] + c[StartsD] + c[StartsSonstige]);
        }
        if (staffeln) rechts(1995, y, c[Staffelstarts]);
        if (a.CheckMeldegeld) rechtsText(2270, y, Meldegeldtext(geld));
    }

    void gesamt() {
        kopfGesamt();
        Meldezahlen summe{};
        double geld = 0;
        QString vorher = QStringLiteral("#####");
        bool ersteZeile = true;
        const size_t n = zeilen.size();
        for (size_t r = 1; r < n; ++r) {
            if (auftraege.abgebrochen()) return;
            const MeldezahlZeile& z = zeilen[r];
            zeilenAnfang(z, vorher, ersteZeile);
            // The last three rows go to the next page together with the sums.
            if (kit.AdjustBottomY(3000) < y || (r + 3 == n && kit.AdjustBottomY(3000) < y + 325)) {
                rahmenUndNeueSeite();
                ersteZeile = true;
                kopfGesamt();
            }
            zeilenRest(r, z, vorher, 2300);
            zahlenGesamt(z.zahlen[0], z.Meldegeld);
            bemerkungen(z);
            for (int i = 0; i < kMeldezahlen; ++i) summe[size_t(i)] += z.zahlen[0][size_t(i)];
            geld += z.Meldegeld;
            ersteZeile = false;
            y += 45;
            if (Druckfortschritt* f = auftraege.aktuellerFortschritt()) f->setzePosition(50 + int(r * 50 / (n - 1)));
        }
        kit.PrintLine(995, y + 50, 2320, y + 50);
        y += 100;
        zahlenGesamt(summe, geld);
        y += 90;
        kit.PrintRoundRectangle(80, oben, 2320, y, 50);
    }

    // ---- per section ----
    int n = 0, w = 1, cw = 1, bloecke = 1;
    std::vector<int> abschnitte(int b) const {
        std::vector<int> out;
        for (int L = 1; L <= w; ++L) {
            const int m = a.daten.von + (b - 1) * w + L - 1;
            if (m <= a.daten.bis) out.push_back(m);
        }
        return out;
    }
    bool schattieren() const { return a.daten.bis != a.daten.von; }

    void kopfAbschnitte(int b, bool mitBand) {
        oben = y;
        if (mitBand) {
            band(bereichText());
            y += 50;
        }
        y += 50;
        bool flag = true;
        const auto ab = abschnitte(b);
        for (size_t L = 0; L < ab.size(); ++L) {
            const int sx = int(L) * n * cw + 1010;
            if (schattieren()) fuelleFlaeche(kit, sx, y - 15, sx + n * cw, y + 350, flag ? kSilber : kHellgrau);
            flag = !flag;
            kit.SetFontBoldOn();
            kit.SetTextAlign(Textausrichtung::Mitte);
            kit.PrintText(sx + n * cw / 2, y, T("Abschnitt") + u' ' + QString::number(ab[L]));
            kit.SetTextAlign(Textausrichtung::Links);
            kit.SetFontBoldOff();
            kit.SetFontSizeSmall();
            kit.SetFontAngle(90);
            int k = 1;
            const auto kopf = [&](const QString& l1, const QString& l2) {
                if (!l1.isEmpty()) kit.PrintText(sx + k * cw - 80, y + 260, l1);
                kit.PrintText(sx + k * cw - 50, y + 260, l2);
                ++k;
            };
            if (a.CheckAktive) {
                kopf(T("weibl."), T("Aktive"));
                kopf(T("männl."), T("Aktive"));
                if (divers) kopf(T("diverse"), T("Aktive"));
            } else {
                kopf(QString(), T("Aktive"));
            }
            if (a.CheckMeldungen) {
                kopf(T("weibl."), T("Einzelstarts"));
                kopf(T("männl."), T("Einzelstarts"));
                if (divers) kopf(T("diverse"), T("Einzelstarts"));
            } else {
                kopf(QString(), T("Einzelstarts"));
            }
            if (staffeln) kopf(QString(), T("Staffeln"));
            if (a.daten.CheckKampfrichter) kopf(QString(), T("Kampfrichter"));
            kit.SetFontAngle(0);
            kit.SetFontSizeNormal();
        }
        y += 240;
        kit.PrintLine(995, y + 50, 2320, y + 50);
        kit.SetFontHeight(45);
        y += 100;
    }

    std::vector<int> werte(const Meldezahlen& c, bool mitKari) const {
        std::vector<int> v;
        if (a.CheckAktive) {
            v.push_back(c[AktiveW]);
            v.push_back(c[AktiveM]);
            if (divers) v.push_back(c[AktiveD]);
        } else {
            v.push_back(c[AktiveD] + c[AktiveM] + c[AktiveW]);
        }
        if (a.CheckMeldungen) {
            v.push_back(c[StartsW]);
            v.push_back(c[StartsM]);
            if (divers) v.push_back(c[StartsD]);
        } else {
            v.push_back(c[StartsD] + c[StartsM] + c[StartsW] + c[StartsSonstige]);
        }
        if (staffeln) v.push_back(c[Staffelstarts]);
        if (mitKari && a.daten.CheckKampfrichter) v.push_back(c[Kampfrichter]);
        return v;
    }

    void abschnittsTabelle() {
        n = 2 + (staffeln ? 1 : 0) + (a.CheckAktive ? (divers ? 2 : 1) : 0) + (a.CheckMeldungen ? (divers ? 2 : 1) : 0) +
            (a.daten.CheckKampfrichter ? 1 : 0);
        const int gewaehlt = a.daten.bis - a.daten.von + 1;
        w = std::max(1, 15 / n);
        if (gewaehlt < w) w = gewaehlt;
        cw = 1290 / (w * n);
        bloecke = int(std::floor((gewaehlt - 1 + 0.9) / w)) + 1;
        std::vector<Meldezahlen> summen(100, Meldezahlen{});
        const size_t anzahl = zeilen.size();
        for (int b = 1; b <= bloecke; ++b) {
            if (b == 1) kopfAbschnitte(b, true);
            else if (int(anzahl - 1) * 45 + y + 580 < kit.AdjustBottomY(3000)) kopfAbschnitte(b, false);
            else {
                setzeDatum();
                kit.StartNewPage();
                y = 120;
                kopfAbschnitte(b, true);
            }
            QString vorher = QStringLiteral("#####");
            bool ersteZeile = true;
            const auto ab = abschnitte(b);
            for (size_t r = 1; r < anzahl; ++r) {
                if (auftraege.abgebrochen()) return;
                const MeldezahlZeile& z = zeilen[r];
                zeilenAnfang(z, vorher, ersteZeile);
                if (kit.AdjustBottomY(3000) < y || (r + 3 == anzahl && kit.AdjustBottomY(3000) < y + 325)) {
                    rahmenUndNeueSeite();
                    ersteZeile = true;
                    kopfAbschnitte(b, true);
                }
                zeilenRest(r, z, vorher, 1000);
                kit.SetFontSizeSmall();
                int K = 1;
                bool flag = true;
                for (size_t L = 0; L < ab.size(); ++L) {
                    const std::vector<int> v = werte(z.zahlen[size_t(ab[L])], true);
                    for (int wert : v) {
                        const int x1 = (K - 1) * cw + 1010;
                        if (markiert(z)) fuelleFlaeche(kit, x1, y, x1 + cw, y + 45, kGelb);
                        else if (schattieren()) fuelleFlaeche(kit, x1, y, x1 + cw, y + 45, flag ? kSilber : kHellgrau);
                        rechts(K * cw + 995, y, wert);
                        ++K;
                    }
                    flag = !flag;
                    for (int i = 0; i < Kampfrichter; ++i)
                        summen[size_t(ab[L])][size_t(i)] += z.zahlen[size_t(ab[L])][size_t(i)];
                }
                kit.EndFontSizeSmall();
                if (b == 1) bemerkungen(z);
                ersteZeile = false;
                y += 45;
            }
            y += 100;
            kit.SetFontSizeSmall();
            int K = 1;
            bool flag = true;
            for (size_t L = 0; L < ab.size(); ++L) {
                const int sx = int(L) * n * cw + 1010;
                if (schattieren()) fuelleFlaeche(kit, sx, y - 105, sx + n * cw, y + 50, flag ? kSilber : kHellgrau);
                flag = !flag;
                for (int wert : werte(summen[size_t(ab[L])], false)) rechts(K++ * cw + 995, y - 10, wert);
                if (a.daten.CheckKampfrichter) ++K;
            }
            kit.EndFontSizeSmall();
            kit.PrintLine(995, y - 50, 2320, y - 50);
            y += 90;
            kit.PrintRoundRectangle(80, oben, 2320, y, 50);
            y += 45;
            if (Druckfortschritt* f = auftraege.aktuellerFortschritt()) f->setzePosition(60 + 40 * (b / bloecke));
        }
    }
};

} // namespace

void AusdruckZahlDerMeldungen(Druckauftraege& auftraege, const MeldezahlDruck& d, int kopie, int kopien) {
    Druckkit& kit = auftraege.kit();
    Meet& meet = kit.meet();
    if (Druckfortschritt* f = auftraege.aktuellerFortschritt())
        f->setzeKopie(kopie, kopien);
    Druck p{auftraege, kit, d, d.a, {}, false, false, 120, 120, d.Datum};
    if (meet.ctx().standard.StdDatumEuropa && p.datum.size() >= 10)
        p.datum = p.datum.mid(8, 2) + u'.' + p.datum.mid(5, 2) + u'.' + p.datum.left(4);
    const auto wks = meet.wkTitelDatei().readAll();
    const int letzter = d.a.daten.proAbschnitt ? int(wks.size()) - 1 : d.a.daten.bis;
    if (letzter >= 1 && letzter < int(wks.size())) meet.puffer().wk = wks[size_t(letzter)];
    p.setzeDatum();
    if (!auftraege.beginneAusdruck(d.jobTitel, d.AbSeite)) return;
    Druckfortschritt* f = auftraege.aktuellerFortschritt();
    if (f) {
        f->setzeBereich(0, 100);
        f->setzePosition(0);
    }
    p.y = 120;
    if (d.a.allgemein && d.PrintMeetInfoBlock) {
        kit.CurrentLineY = int16_t(p.y);
        d.PrintMeetInfoBlock(kit);
        p.y = kit.CurrentLineY;
    }
    p.divers = HasDiverseSwimmers(meet);
    for (size_t i = 1; i < wks.size(); ++i) p.staffeln = p.staffeln || int(wks[i].Staffelteilnehmer) > 0;
    MeldezahlOptionen o = d.a.daten;
    o.fortschritt = [f](int wert) {
        if (f) f->setzePosition(wert);
    };
    p.zeilen = DatenSammeln(meet, o);
    if (auftraege.abgebrochen()) return;
    if (f) f->setzePosition(50);
    DatenSortieren(p.zeilen, o);
    if (auftraege.abgebrochen()) return;
    if (!o.CheckSGSchluessel) DatenSGzusammen(p.zeilen);
    if (auftraege.abgebrochen()) return;
    DatenLoeschenLeererDatensaetze(p.zeilen, o.proAbschnitt);
    if (auftraege.abgebrochen()) return;
    if (o.proAbschnitt) {
        if (f) f->setzePosition(60);
        p.abschnittsTabelle();
    } else {
        p.gesamt();
    }
    if (auftraege.abgebrochen()) return;
    if (f) f->setzePosition(100);
    auftraege.beendeAusdruck();
}

} // namespace wellar
