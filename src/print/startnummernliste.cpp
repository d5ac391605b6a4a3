#include "startnummernliste.h"

#include "hinweis.h"
#include "texte.h"

#include <algorithm>

namespace wellar {

namespace {

const QColor kHellcyan(176, 255, 255);

const QString& spalte(const Startnummernzeile& z, int s) {
    switch (s) {
    case SpalteName: return z.name;
    case SpalteVerein: return z.verein;
    case SpalteWk: return z.wk;
    case SpaltePos: return z.pos;
    default: return z.nr;
    }
}

// Character codes as the rows hold them, not the locale.
int vergleiche(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive); }

class Liste {
public:
    Liste(Druckauftraege& a, const Startnummernlistenkopf& kopf) : a_(a), k_(a.kit()), kopf_(kopf) {}

    bool drucke(const std::vector<Startnummernzeile>& rows) {
        Meet& meet = k_.meet();
        // The page frame prints the date of the current event record.
        meet.puffer().wk.Datum.set(kopf_.datum.left(10));
        if (!a_.beginneAusdruck(kopf_.ueberschrift1, kopf_.vonSeite, true)) return false;
        k_.ResetPrintFont();
        y_ = 120;
        kopf();
        int g = 0;
        for (const Startnummernzeile& z : rows) {
            if (++g > 3) {
                y_ += 25;
                g = 1;
            }
            if (y_ > k_.AdjustBottomY(3000)) {
                rahmen(k_.AdjustBottomY(3000) + 45);
                k_.StartNewPage();
                y_ = 120;
                kopf();
                g = 1;
            }
            k_.SetFontSizeNormal();
            k_.SetFontBoldOff();
            k_.SetTextAlign(Textausrichtung::Links);
            k_.PrintTextFitted(150, y_, 850, z.name.left(70));
            k_.PrintTextFitted(900, y_, 1550, TrimBlanks(z.verein.left(70)));
            k_.PrintText(1600, y_, TrimBlanks(z.wk));
            k_.PrintText(1800, y_, TrimBlanks(z.pos));
            k_.PrintText(2050, y_, TrimBlanks(z.nr));
            y_ += 45;
        }
        rahmen(y_ + 45);
        if (a_.abgebrochen()) return false;
        return a_.beendeAusdruck();
    }

private:
    void stift(const QColor& farbe, int breite, std::optional<QColor> fuellung) {
        if (Druckflaeche* f = k_.PrintHandle()) {
            f->setzeStift(farbe, breite);
            f->setzeFuellung(fuellung);
        }
    }
    void rahmen(int unten) {
        stift(Qt::black, k_.PageToDeviceX(3), std::nullopt);
        k_.PrintRoundRectangle(100, oben_ + 30, 2300, unten, 50);
    }
    void kopf() {
        const bool zwei = kopf_.ueberschrift2 > QStringLiteral(" ");
        const int H = zwei ? 380 : 300;
        oben_ = y_;
        stift(Qt::black, k_.PageToDeviceX(3), kHellcyan);
        k_.PrintRoundRectangle(100, oben_ + 30, 2300, oben_ + 160, 50);
        stift(kHellcyan, 0, kHellcyan);
        k_.PrintRectangle(100, oben_ + 100, 2300, oben_ + H);
        stift(Qt::black, k_.PageToDeviceX(3), std::nullopt);
        k_.PrintLine(100, oben_ + H, 2300, oben_ + H);
        y_ += 50;
        k_.SetFontSizeLarge();
        k_.SetFontBoldOn();
        k_.SetTextAlign(Textausrichtung::Mitte);
        k_.PrintText(1200, y_ + 50, kopf_.ueberschrift1);
        if (zwei) {
            y_ += 80;
            k_.PrintText(1200, y_ + 50, kopf_.ueberschrift2);
        }
        y_ += 180;
        k_.SetFontSizeNormal();
        k_.SetTextAlign(Textausrichtung::Links);
        k_.SetFontBoldOn();
        k_.PrintTextFitted(150, y_, 850, QStringLiteral("Name, Vorname"));
        k_.PrintTextFitted(900, y_, 1550, QStringLiteral("Verein"));
        k_.PrintText(1600, y_, QStringLiteral("WK-Nr."));
        k_.PrintText(1800, y_, QStringLiteral("Pos."));
        k_.PrintText(2050, y_, QStringLiteral("Start-Nr."));
        k_.SetFontBoldOff();
        y_ += 110;
    }

    Druckauftraege& a_;
    Druckkit& k_;
    Startnummernlistenkopf kopf_;
    int y_ = 120;
    int oben_ = 120;
};

} // namespace

std::vector<Startnummernzeile> SetzeEinzellisten(const QStringList& zeilen) {
    std::vector<Startnummernzeile> rows;
    rows.reserve(size_t(zeilen.size()));
    for (const QString& z : zeilen) {
        const QStringList f = z.split(QLatin1Char('\t'));
        Startnummernzeile r;
        r.name = f.value(0);
        if (f.value(1) > QStringLiteral(" ")) r.name += QStringLiteral(", ") + f.value(1);
        r.verein = f.value(2);
        r.wk = f.value(3);
        r.pos = f.value(4);
        r.nr = f.value(5);
        rows.push_back(r);
    }
    return rows;
}

Startnummernsortierung sortierungFuer(char listeSortiertNach) {
    Startnummernsortierung s;
    switch (QChar(char16_t(uint8_t(listeSortiertNach))).toUpper().toLatin1()) {
    case 'V': s.prio = {SpalteVerein, SpalteName, SpalteWk, SpaltePos, SpalteNr}; break;
    case 'W': s.prio = {SpalteWk, SpalteName, SpalteVerein, SpaltePos, SpalteNr}; break;
    case 'S': s.prio = {SpalteNr, SpalteName, SpalteVerein, SpalteWk, SpaltePos}; break;
    default: s.prio = {SpalteName, SpalteVerein, SpalteWk, SpaltePos, SpalteNr}; break;
    }
    s.absteigend[0] = QChar(char16_t(uint8_t(listeSortiertNach))).isLower();
    return s;
}

bool istVorsortiert(char listeSortiertNach, const Startnummernsortierung& s) {
    const Startnummernsortierung d = sortierungFuer(listeSortiertNach);
    return s.prio == d.prio && s.absteigend[0] == d.absteigend[0] &&
           std::none_of(s.absteigend.begin() + 1, s.absteigend.end(), [](bool b) { return b; });
}

bool prioritaetenGueltig(const Startnummernsortierung& s) {
    std::array<int, 5> p = s.prio;
    std::sort(p.begin(), p.end());
    return std::adjacent_find(p.begin(), p.end()) == p.end();
}

void SortiereZeilen(std::vector<Startnummernzeile>& rows, const Startnummernsortierung& s) {
    std::stable_sort(rows.begin(), rows.end(), [&s](const Startnummernzeile& a, const Startnummernzeile& b) {
        for (int k = 0; k < 5; ++k) {
            const int c = vergleiche(spalte(a, s.prio[size_t(k)]), spalte(b, s.prio[size_t(k)]));
            if (c != 0) return s.absteigend[size_t(k)] ? c > 0 : c < 0;
        }
        return false;
    });
}

QString datumAusIso(const QString& iso) {
    if (iso.size() >= 10 && iso[4] == QLatin1Char('-') && iso[7] == QLatin1Char('-'))
        return iso.mid(8, 2) + QLatin1Char('.') + iso.mid(5, 2) + QLatin1Char('.') + iso.left(4);
    return iso;
}

bool DruckeStartnummernliste(Druckauftraege& auftraege, const std::vector<Startnummernzeile>& rows,
                             const Startnummernlistenkopf& kopf) {
    Liste l(auftraege, kopf);
    return l.drucke(rows);
}

} // namespace wellar
