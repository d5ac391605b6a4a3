#include "kalibrierdruck.h"
#include "druckername.h"

#include <QPrinter>

#include <cmath>

namespace wellar {

QString kalibrierDruckername() { return druckernameOderPdf(); }

bool Probedruck(Druckauftraege& auftraege, const QString& titel, const std::function<void(Druckflaeche&)>& zeichne) {
    Druckkit& kit = auftraege.kit();
    if (Druckfortschritt* f = auftraege.aktuellerFortschritt()) f->setzeKopien(QString());
    if (!auftraege.beginneAusdruck(titel, 1, false)) return false;
    Druckflaeche* flaeche = kit.PrintHandle();
    kit.ResetPrintFont();
    if (Druckfortschritt* f = auftraege.aktuellerFortschritt()) {
        f->setzeBereich(0, 100);
        f->setzePosition(0);
    }
    zeichne(*flaeche);
    if (auftraege.abgebrochen()) {
        kit.Druckabbruch = false;
        return false;
    }
    if (Druckfortschritt* f = auftraege.aktuellerFortschritt()) f->setzePosition(100);
    const bool ok = auftraege.beendeAusdruck();
    kit.Druckabbruch = false;
    return ok;
}

bool ProbedruckZielrichter(Druckauftraege& auftraege, const Kalibrierwerte& werte) {
    const int h = kalibrierEinheiten(werte.horizontal);
    const int v = -kalibrierEinheiten(werte.vertikal);
    return Probedruck(auftraege, QStringLiteral("Zielrichterformular-Probe"), [&](Druckflaeche& f) {
        Druckkit& kit = auftraege.kit();
        // Slips lie on their own paper: page units scaled straight, no top offset.
        const double sx = f.dpiX() / 300.0, sy = f.dpiY() / 300.0;
        const auto text = [&](int x, int y, const QString& t, Textausrichtung a) {
            f.text(int(std::lround(x * sx)), int(std::lround(y * sy)), t, a);
        };
        const auto schrift = [&](int hoehe, int gewicht, int winkel) {
            Druckschrift s = kit.PrintFont();
            s.hoehe = int(std::lround(hoehe * sy));
            s.gewicht = gewicht;
            s.winkel = winkel;
            f.setzeSchrift(s);
        };
        for (const int y : {v + 60, v + 1810})
            for (const int x : {h + 200, h + 1437}) {
                schrift(70, 400, 0);
                text(x + 550, y + 100, QStringLiteral("Testname"), Textausrichtung::Mitte);
                text(x + 550, y + 200, QStringLiteral("ZR"), Textausrichtung::Mitte);
                schrift(70, 700, 0);
                text(x + 330, y + 300, QStringLiteral("000"), Textausrichtung::Mitte);
                text(x + 750, y + 300, QStringLiteral("00"), Textausrichtung::Mitte);
                schrift(45, 400, 900);
                text(x - 70, y + 760, QStringLiteral("Testdisziplin"), Textausrichtung::Links);
            }
        schrift(70, 400, 0);
    });
}

bool ProbedruckUrkunden(Druckauftraege& auftraege, const Kalibrierwerte& werte) {
    const int h = werte.horizontal;
    const int v = -werte.vertikal;
    return Probedruck(auftraege, QStringLiteral("Urkundendrucker-KalibrierEintrag"), [&](Druckflaeche& f) {
        const auto x = [&](double mm) { return int(std::lround(mm * f.dpiX() / 25.4)); };
        const auto y = [&](double mm) { return int(std::lround(mm * f.dpiY() / 25.4)); };
        Druckschrift s;
        s.name = QStringLiteral("Arial");
        s.hoehe = int(std::lround(8.0 * f.dpiY() / 72.0));
        const auto schrift = [&](int gewicht, int winkel) {
            s.gewicht = gewicht;
            s.winkel = winkel;
            f.setzeSchrift(s);
        };
        f.setzeTextfarbe(Qt::black);
        f.setzeStift(Qt::black, 0);

        f.linie(x(h + 105), y(10), x(h + 105), y(110));
        schrift(400, 900);
        f.text(x(h + 106), y(60), QStringLiteral("OK, wenn diese Linie"), Textausrichtung::Mitte);
        schrift(700, 900);
        f.text(x(h + 109), y(60), QStringLiteral("genau 105 mm vom linken Blattrand"), Textausrichtung::Mitte);
        schrift(400, 900);
        f.text(x(h + 112), y(60), QStringLiteral("entfernt ist."), Textausrichtung::Mitte);

        f.linie(x(10), y(v + 65), x(90), y(v + 65));
        schrift(400, 0);
        f.text(x(50), y(v + 66), QStringLiteral("OK, wenn diese Linie"), Textausrichtung::Mitte);
        schrift(700, 0);
        f.text(x(50), y(v + 69), QStringLiteral("genau 65 mm vom oberen Blattrand"), Textausrichtung::Mitte);
        schrift(400, 0);
        f.text(x(50), y(v + 72), QStringLiteral("entfernt ist."), Textausrichtung::Mitte);
    });
}

} // namespace wellar
