#include "medaillendruck.h"

#include "print/druckauftrag.h"

#include "begriffe.h"
#include "texte.h"

namespace wellar {

namespace {

const QColor kBand(255, 176, 255);

class Druck : public MedaillenFortschritt {
public:
    Druck(Druckauftraege& a, const MedaillenAusgabe& m) : a_(a), k_(a.kit()), m_(m), o_(m.optionen) {}
    bool lauf(int abSeite, int kopie, int kopien);

    void eventGezaehlt() override {
        if (Druckfortschritt* f = a_.aktuellerFortschritt()) f->setzePosition(++gezaehlt_);
        k_.verarbeiteNachrichten();
    }
    bool abgebrochen() override {
        if (!abgebrochen_ && a_.abgebrochen()) abgebrochen_ = true;
        return abgebrochen_;
    }

private:
    int y() const { return k_.CurrentLineY; }
    void setzeY(int v) { k_.CurrentLineY = int16_t(v); }
    void plusY(int v) { setzeY(y() + v); }
    void band(int hoehe) {
        Druckflaeche* f = k_.PrintHandle();
        f->setzeFuellung(kBand);
        f->setzeStift(kBand, 0);
        k_.PrintRectangle(150, y(), 2250, y() + hoehe);
        f->setzeStift(Qt::black, k_.PageToDeviceX(3));
        f->setzeFuellung(std::nullopt);
    }
    void text(int x, int yy, const QString& t, Textausrichtung aus) {
        k_.SetTextAlign(aus);
        k_.PrintText(x, yy, t);
    }
    void platzKoepfe() {
        k_.SetFontHeight(50);
        for (int i = 1; i <= o_.plaetze(); ++i) text(spalteX(i), y(), QString::number(i) + QLatin1Char('.'), Textausrichtung::Rechts);
        k_.PrintLine(o_.vereine ? 850 : 1550, y() + 50, 2250, y() + 50);
        k_.SetFontHeight(45);
        k_.SetTextAlign(Textausrichtung::Links);
        plusY(100);
    }
    int spalteX(int i) const { return (o_.vereine ? 810 : 1510) + 140 * i; }

    Druckauftraege& a_;
    Druckkit& k_;
    const MedaillenAusgabe& m_;
    const MedaillenOptionen& o_;
    int gezaehlt_ = 0;
    bool abgebrochen_ = false;
};

bool Druck::lauf(int abSeite, int kopie, int kopien) {
    const Meet& meet = k_.meet();
    const bool englisch = meet.titelSatz().AusdruckInEnglisch;
    auto T = [&](const QString& t) { return TranslateTerm(t, englisch); };
    if (!a_.beginneAusdruck(QStringLiteral("Medaillenspiegel"), abSeite)) return false;
    int wkAnzahl = 0;
    for (bool b : o_.wkWahl) wkAnzahl += b;
    if (Druckfortschritt* f = a_.aktuellerFortschritt()) {
        f->setzeKopie(kopie, kopien);
        f->setzeBereich(0, wkAnzahl);
        f->setzePosition(0);
    }
    k_.ResetPrintFont();
    setzeY(120);
    int boxOben = 120;

    const Medaillenspiegel m = BerechneMedaillenspiegel(meet, o_, true, this);
    if (abgebrochen_ || m.abgebrochen) return false;

    Druckflaeche* f = k_.PrintHandle();
    f->setzeFuellung(kBand);
    f->setzeStift(kBand, 0);
    k_.PrintRectangle(150, boxOben + 50, 2250, boxOben + 180);
    k_.PrintRoundRectangle(150, boxOben, 2250, boxOben + 180, 50);
    if (m_.ueberschrift2Vorhanden()) k_.PrintRectangle(150, boxOben + 180, 2250, boxOben + 280);
    f->setzeStift(Qt::black, k_.PageToDeviceX(3));
    f->setzeFuellung(std::nullopt);

    plusY(45);
    k_.SetFontSizeLarge();
    k_.SetFontBoldOn();
    text(1200, y(), TrimBlanks(m_.ueberschrift1), Textausrichtung::Mitte);
    if (m_.ueberschrift2Vorhanden()) {
        plusY(80);
        text(1200, y(), TrimBlanks(m_.ueberschrift2), Textausrichtung::Mitte);
    }
    plusY(135);
    k_.SetFontSizeNormal();
    k_.SetFontBoldOff();

    const QStringList labels = m_.gewaehlteWertungen(true);
    if (!labels.isEmpty()) {
        k_.SetFontBoldOn();
        band(50);
        text(1200, y(), T(labels.size() == 1 ? QStringLiteral("in der Wertung") : QStringLiteral("in den Wertungen")),
             Textausrichtung::Mitte);
        k_.SetFontBoldOff();
        plusY(50);
        if (labels.size() <= 5) {
            for (const QString& l : labels) {
                band(50);
                text(1200, y(), l, Textausrichtung::Mitte);
                plusY(50);
            }
            plusY(-50);
        } else {
            const auto n = wertungsSpalten(int(labels.size()));
            const int start = y();
            int i = 0;
            const int xs[3] = {500, 1200, 1900};
            for (int c = 0; c < 3; ++c) {
                setzeY(start);
                for (int r = 0; r < n[size_t(c)]; ++r, ++i) {
                    if (c == 0) {
                        band(50);
                        plusY(50);
                        band(50);
                        plusY(-50);
                    }
                    text(xs[c], y(), labels[i], Textausrichtung::Mitte);
                    plusY(50);
                }
            }
            setzeY(start + 50 * n[2]);
        }
        plusY(50);
        if (labels.size() % 3 != 0) {
            band(50);
            plusY(50);
        }
    }
    k_.SetFontBoldOn();
    band(50);
    text(1200, y(), T(wkAnzahl == 1 ? QStringLiteral("in der Wettkampf-Nummer") : QStringLiteral("in den Wettkampf-Nummern")),
         Textausrichtung::Mitte);
    k_.SetFontBoldOff();
    plusY(50);
    for (const QString& z : wettkampfZeilen(meet, o_.wkWahl, 70)) {
        band(45);
        text(1200, y(), z, Textausrichtung::Mitte);
        plusY(45);
    }
    band(25);
    plusY(25);
    k_.PrintLine(150, y(), 2250, y());
    plusY(50);
    platzKoepfe();

    const int anzahl = int(m.zeilen.size());
    for (int k = 0; k < anzahl; ++k) {
        if (abgebrochen()) return false;
        const int unten = k_.AdjustBottomY(3000);
        if (unten < y() || (k == anzahl - 3 && unten < y() + 180)) {
            k_.PrintRoundRectangle(150, boxOben, 2250, k_.AdjustBottomY(3075), 50);
            k_.StartNewPage();
            boxOben = 120;
            setzeY(165);
            platzKoepfe();
        }
        const MedaillenSatz& s = m.zeilen[size_t(k)];
        if (PlatzDruck(m.zeilen, k)) {
            if (o_.bisPlatzAn && !o_.vereine && k >= o_.bisPlatz) {
                plusY(45);
                break;
            }
            text(250, y(), QString::number(k + 1) + QLatin1Char('.'), Textausrichtung::Rechts);
        }
        k_.SetTextAlign(Textausrichtung::Links);
        k_.PrintTextFitted(270, y(), 870, TrimBlanks(s.Name));
        if (!o_.vereine) {
            k_.SetTextAlign(Textausrichtung::Links);
            k_.PrintTextFitted(900, y(), 1500, TrimBlanks(s.Verein));
        }
        if (o_.sgSchluessel)
            text(o_.vereine ? 870 : 1500, y(), QLatin1Char(' ') + s.SGSchluessel.trimmed(), Textausrichtung::Rechts);
        for (int i = 1; i <= o_.plaetze(); ++i) {
            const int n = s.Anzahl[size_t(i - 1)];
            k_.SetTextAlign(Textausrichtung::Rechts);
            if (n == 0) k_.PrintText(spalteX(i), y(), QStringLiteral("-"));
            else k_.PrintNumber(spalteX(i), y(), n);
        }
        plusY(45);
    }
    plusY(45);
    k_.PrintRoundRectangle(150, boxOben, 2250, y(), 50);
    if (Druckfortschritt* pf = a_.aktuellerFortschritt()) pf->setzePosition(wkAnzahl);
    return a_.beendeAusdruck();
}

} // namespace

bool Ausdruck(Druckauftraege& auftraege, const MedaillenAusgabe& a, int AbSeite, int KopieNr, int Kopienzahl) {
    Druck d(auftraege, a);
    return d.lauf(AbSeite, KopieNr, Kopienzahl);
}

} // namespace wellar
