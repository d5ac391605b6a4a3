#include "kartentexte.h"

#include "hinweis.h"
#include "personen.h"
#include "recordfile.h"
#include "staffelbeine.h"
#include "texte.h"
#include "wettkampftitel.h"

#include <cmath>

namespace wellar {

namespace {

bool hatSchwimmer(const Startkarte& k) { return k.person && int(k.person->SatzNr) != 0; }

bool istStaffel(const Startkarte& k) { return k.wettkampf && int(k.wettkampf->Staffelteilnehmer) >= 1; }

// The relay's name or the swimmer's name in the dialog's order.
QString personText(const Druckkit& kit, const Kartenlauf& lauf, const Startkarte& k) {
    if (istStaffel(k)) return k.person->Familienname.trimmed();
    return FormatPersonName(kit.meet(), *k.person, lauf.optionen.vornameVorne);
}

QString vereinText(const Kartenlauf& lauf, const Startkarte& k) {
    if (!k.verein) return QString();
    QString t = k.verein->Langname.trimmed();
    if (lauf.optionen.sgSchluessel) t += QLatin1Char(' ') + k.verein->SGSchluessel.text();
    return t;
}

// The members of a relay entry as (name record) in leg order; `hoechstens` legs.
std::vector<Namensatz> staffelMitglieder(const Meet& meet, const Startkarte& k, int hoechstens) {
    std::vector<Namensatz> m;
    if (!istStaffel(k) || int(k.meldung.Name) <= 0) return m;
    // A relay without members named yet (StaffelAbNr 0) has no legs.
    const auto beine = liesStaffelbeine(staffeldatei(meet, k.wk), k.meldung, int(k.wettkampf->Staffelteilnehmer));
    for (size_t i = 0; i < beine.size() && int(i) < hoechstens; ++i) m.push_back(meet.namenDatei().read(int(beine[i].Name)));
    return m;
}

// The column of heat and lane: heats, semi-finals or finals.
int laufSpalte(const Kartenlauf& lauf, int vorlauf, int zwischenlauf, int endlauf) {
    return lauf.optionen.laufArt == 0 ? vorlauf : lauf.optionen.laufArt == 1 ? zwischenlauf : endlauf;
}

int mm(double wert) { return int(std::lround(wert * kEinheitenProMm)); }

} // namespace

QString TitelMitAusuebung(const WkTitelSatz& wk, bool trimmen) {
    QString t = wk.Name.text().left(70);
    if (trimmen) t = TrimBlanks(t);
    t += ausuebungsZusatz(uint8_t(wk.Ausuebung));
    return t.left(70);
}

QString DistanzText(const QString& titel) {
    const qsizetype p = titel.indexOf(QStringLiteral(" m "));
    if (p < 0) return QString();
    QString d = TrimBlanks(titel.left(p));
    d.replace(QStringLiteral(" x"), QStringLiteral("x"));
    d.replace(QStringLiteral("x "), QStringLiteral("x"));
    return d;
}

Kreuzfeld DistanzFeld(const QString& titel, bool dsv2014) {
    struct Eintrag {
        const char* text;
        Kreuzfeld dsv, neu;
    };
    static const Eintrag tabelle[] = {
        {"50", {1, 1}, {1, 1}},       {"100", {1, 2}, {1, 2}},     {"200", {1, 3}, {1, 3}},
        {"400", {1, 4}, {1, 4}},      {"800", {2, 1}, {1, 5}},     {"1500", {2, 2}, {1, 6}},
        {"4x50", {2, 3}, {3, 1}},     {"4x100", {3, 1}, {3, 2}},   {"4x200", {3, 2}, {3, 3}},
        {"10x100", {3, 3}, {3, 4}},
    };
    const QString d = DistanzText(titel);
    for (const Eintrag& e : tabelle)
        if (d == QLatin1String(e.text)) return dsv2014 ? e.neu : e.dsv;
    return dsv2014 ? Kreuzfeld{2, 1, true} : Kreuzfeld{3, 4, true};
}

int LagenReihe(const QString& titel, bool dsv2014) {
    int r = 0;
    if (titel.contains(QStringLiteral("Brust"))) r = 1;
    if (titel.contains(QStringLiteral("Schmetter"))) r = 2;
    if (titel.contains(QStringLiteral("Rücken"))) r = 3;
    if (titel.contains(QStringLiteral("Freistil"))) r = 4;
    // The calibration's test card crosses freestyle on the DSV forms.
    if (!dsv2014 && titel.contains(QStringLiteral("25 m Wettkampftitel"))) r = 4;
    if (titel.contains(QStringLiteral("Lagen"))) r = 5;
    if (r == 0 && dsv2014) r = 6;
    return r;
}

void StandardKartenfueller::DruckeEigeneKarte(Druckkit& kit, const Kartenlauf& lauf, const Startkarte& k) {
    const auto& f = lauf.felder.feld[size_t(lauf.KarteAufSeite)];
    const QString titel = k.wettkampf ? TitelMitAusuebung(*k.wettkampf, true) : QString();
    kit.PrintTextFitted(f[0].xLinks, f[0].y, f[0].xRechts,
                        (QStringLiteral("WK ") + k.wkText.left(4) + QStringLiteral("     ") + titel).left(82));
    if (hatSchwimmer(k)) {
        kit.PrintTextFitted(f[1].xLinks, f[1].y, f[1].xRechts, personText(kit, lauf, k));
        kit.PrintTextFitted(f[2].xLinks, f[2].y, f[2].xRechts, k.person->Jahrgang.text());
        if (k.verein) {
            kit.PrintTextFitted(f[3].xLinks, f[3].y, f[3].xRechts, k.verein->Langname.text());
            if (lauf.optionen.sgSchluessel) {
                // The key covers the end of a long club name.
                const QString sg = QLatin1Char(' ') + k.verein->SGSchluessel.text();
                if (Druckflaeche* fl = kit.PrintHandle()) {
                    const QColor stift = fl->stiftfarbe();
                    const int breite = fl->stiftbreite();
                    const auto fuellung = fl->fuellung();
                    const int w = int(fl->textBreite(sg) / kit.PrintScaleX) + 1;
                    fl->setzeStift(Qt::white, 0);
                    fl->setzeFuellung(QColor(Qt::white));
                    kit.PrintRectangle(f[3].xRechts - w, f[3].y, f[3].xRechts, f[3].y + kit.PrintFont().hoehe / kit.PrintScaleY);
                    fl->setzeStift(stift, breite);
                    fl->setzeFuellung(fuellung);
                }
                kit.SetTextAlign(Textausrichtung::Rechts);
                kit.PrintText(f[3].xRechts, f[3].y, sg);
                kit.SetTextAlign(Textausrichtung::Links);
            }
        }
        kit.PrintTextFitted(f[4].xLinks, f[4].y, f[4].xRechts, k.meldung.Meldezeit.text());
    }
    const Kartenfeld& b = f[5];
    kit.PrintTextFitted(b.xLinks, b.y, b.xRechts, QStringLiteral("WK: ") + k.wkText.left(4));
    kit.PrintTextFitted(b.xLinks + 300, b.y, b.xRechts + 300, QStringLiteral("Lauf: ") + k.laufText.left(4));
    kit.PrintTextFitted(b.xLinks + 600, b.y, b.xRechts + 600, QStringLiteral("Bahn: ") + k.bahnText.left(4));
}

void StandardKartenfueller::DruckeDSVKarte(Druckkit& kit, const Kartenlauf& lauf, const Startkarte& k) {
    const Kartenfeld& o = lauf.felder.ursprung(lauf.KarteAufSeite);
    const int X = o.xLinks, Y = o.y;
    const QString& code = lauf.felder.Kartenformular;
    const bool blanko = code == QLatin1String("DB") || code == QLatin1String("DA");
    if (blanko) ZeichneDSVKartenformular(kit, lauf.felder, lauf.KarteAufSeite);
    if (hatSchwimmer(k)) {
        kit.PrintTextFitted(X + 500, Y + 180, X + 2200, vereinText(lauf, k));
        kit.PrintTextFitted(X + 500, Y + 290, X + 1400, personText(kit, lauf, k));
        kit.PrintTextFitted(X + 1665, Y + 290, X + 1900, k.person->Jahrgang.text());
        kit.PrintTextFitted(X + 1325, Y + 385, X + 1685, k.meldung.Meldezeit.text());
    }
    kit.SetFontHeight(80);
    kit.PrintTextFitted(X + 2050, Y + 370, X + 2270, k.wkText.left(4));
    const int c = X + laufSpalte(lauf, 1380, 1730, 2080);
    kit.PrintText(c, Y + 520, k.laufText.left(4));
    kit.PrintText(c, Y + 615, k.bahnText.left(4));
    kit.SetFontHeight(50);

    const QString titel = k.wettkampf ? TitelMitAusuebung(*k.wettkampf, false) : QString();
    if (!blanko) {
        const Kreuzfeld d = DistanzFeld(titel, false);
        const int x = X + 200 + 204 * d.spalte, y = Y + 352 + 50 * d.reihe;
        kit.PrintText(x, y + 3, QStringLiteral("X"));
        if (d.anderer) {
            kit.SetFontHeight(45);
            kit.PrintTextFitted(x + 48, y + 5, x + 228, DistanzText(titel) + QStringLiteral(" m "));
            kit.SetFontHeight(50);
        }
        if (const int r = LagenReihe(titel, false)) kit.PrintText(X + 404, Y + 605 + 50 * r, QStringLiteral("X"));
        kit.PrintTextFitted(X + 420, Y + 930, X + 1070, TrimBlanks(titel));
        return;
    }
    kit.PrintTextFitted(X + 200, Y + 385, X + 1000, TrimBlanks(titel));
    const std::vector<Namensatz> m = staffelMitglieder(kit.meet(), k, 10);
    if (m.empty()) return;
    const int teilnehmer = int(k.wettkampf->Staffelteilnehmer);
    const int schritt = teilnehmer >= 6 ? 45 : 90;
    const int erste = teilnehmer <= 8 ? Y + 540 : Y + 495;
    for (size_t i = 0; i < m.size(); ++i)
        kit.PrintTextFitted(X + 200, erste + int(i) * schritt, X + 1000,
                            m[i].Familienname.trimmed() + QStringLiteral(", ") + m[i].Vorname.trimmed());
}

void StandardKartenfueller::DruckeDSV2014Karte(Druckkit& kit, const Kartenlauf& lauf, const Startkarte& k) {
    // This card prints 3 mm lower than everything else; the setting comes back after it.
    uint8_t& oben = kit.meet().ctx().standard.StdDruckposition;
    const uint8_t vorher = oben;
    struct Zurueck {
        uint8_t& ziel;
        uint8_t wert;
        ~Zurueck() { ziel = wert; }
    } zurueck{oben, vorher};
    oben = 3;

    const Kartenfeld& o = lauf.felder.ursprung(lauf.KarteAufSeite);
    const int X = o.xLinks, Y = o.y;
    if (Druckflaeche* fl = kit.PrintHandle(); fl && !lauf.felder.bild.isNull()) {
        // The picture's corner is converted like the texts, so it stays under
        // them at any printer resolution.
        const QRect ziel(kit.PageToDeviceX(X), kit.PageToDeviceY(Y - mm(2)),
                         int(std::lround(mm(200) * kit.PrintScaleX)), int(std::lround(mm(287) * kit.PrintScaleY)));
        fl->bild(lauf.felder.bild, ziel);
    }
    kit.SetFontHeight(50);
    kit.SetFontBoldOn();
    if (hatSchwimmer(k)) {
        kit.PrintTextFitted(X + 670, Y + 540, X + 2120, vereinText(lauf, k));
        kit.PrintTextFitted(X + 620, Y + 700, X + 1270, personText(kit, lauf, k));
        if (k.wettkampf) kit.PrintText(X + 1420, Y + 700, QString(QChar(char16_t(uint8_t(char(k.wettkampf->Geschlecht))))));
        kit.PrintTextFitted(X + 1770, Y + 700, X + 1920, k.person->Jahrgang.text());
        kit.PrintText(X + 620, Y + 1270, k.meldung.Meldezeit.text());
    }
    kit.PrintText(X + 1430, Y + 1270, k.wkText.left(4));
    kit.SetFontHeight(80);
    const int c = X + laufSpalte(lauf, 700, 1240, 1780);
    kit.PrintText(c, Y + 1410, k.laufText.left(4));
    kit.PrintText(c, Y + 1520, k.bahnText.left(4));
    kit.SetFontHeight(50);

    const QString titel = k.wettkampf ? TitelMitAusuebung(*k.wettkampf, false) : QString();
    const Kreuzfeld d = DistanzFeld(titel, true);
    const int x = X + 280 + 450 * (d.spalte - 1), y = Y + 890 + 55 * (d.reihe - 1);
    kit.PrintText(x, y, QStringLiteral("X"));
    if (d.anderer) {
        kit.SetFontHeight(45);
        kit.PrintTextFitted(x + 90, y + 5, x + 325, TrimBlanks(DistanzText(titel)) + QStringLiteral(" m"));
        kit.SetFontHeight(50);
    }
    const int r = LagenReihe(titel, true);
    const int lx = X + 1630, ly = Y + 890 + 55 * (r - 1);
    kit.PrintText(lx, ly, QStringLiteral("X"));
    if (r == 6) {
        const qsizetype p = titel.indexOf(QStringLiteral(" m "));
        kit.SetFontHeight(45);
        kit.PrintTextFitted(lx + 95, ly + 5, lx + 500, TrimBlanks(p < 0 ? titel : titel.mid(p + 3)));
        kit.SetFontHeight(50);
    }
    kit.SetFontBoldOff();
    kit.SetFontSizeNormal();

    const std::vector<Namensatz> m = staffelMitglieder(kit.meet(), k, 15);
    const QString punkte(20, QLatin1Char('.'));
    for (size_t i = 0; i < m.size(); ++i) {
        const Namensatz& n = m[i];
        // Members not yet named are written with points; they stay off the card.
        if (n.Familienname.text() == punkte || n.Vorname.text() == punkte || n.Jahrgang.text() == QLatin1String("....") ||
            char(n.Geschlecht) == '.')
            continue;
        kit.PrintTextFitted(X + 1180, Y + 2243 + int(i) * 55, X + 1800,
                            n.Familienname.trimmed() + QStringLiteral(", ") + n.Vorname.trimmed());
        kit.PrintText(X + 1840, Y + 2245 + int(i) * 55, n.Jahrgang.trimmed());
    }
}

void StandardKartenfueller::DruckeDSVLeerkarten(Druckauftraege& auftraege, const Kartenlauf& lauf) {
    // The job keeps the title of the printout before it.
    if (!auftraege.BeginPrintJob(false)) {
        ZeigeMeldung(Druckauftraege::kAbgebrochen, 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
        return;
    }
    Druckkit& kit = auftraege.kit();
    kit.ResetPrintFont();
    if (lauf.felder.Kartenformular.startsWith(QLatin1Char('D'))) kit.SetFontHeight(50);
    for (int p = 0; p < 3; ++p) ZeichneDSVKartenformular(kit, lauf.felder, p);
    auftraege.EndPrintJob();
}

Kartenfueller& standardKartenfueller() {
    static StandardKartenfueller f;
    return f;
}

} // namespace wellar
