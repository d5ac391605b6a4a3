#include "ranglistendruck.h"

#include "print/druckauftrag.h"

#include "begriffe.h"
#include "texte.h"

#include <cmath>

namespace wellar {

namespace {

const QColor kHellgruen(176, 255, 176);

class Druck {
public:
    Druck(Druckauftraege& a, const RanglistenOptionen& o, const RanglistenDruck& d, const Rangliste& r)
        : a_(a), k_(a.kit()), o_(o), d_(d), r_(r), gruppen_(k_.meet(), o, d.ausgabe, r) {}

    bool lauf(int kopie, int kopien);

private:
    int y() const { return k_.CurrentLineY; }
    void setzeY(int v) { k_.CurrentLineY = int16_t(v); }
    void plusY(int v) { setzeY(y() + v); }
    void schwarzOhneFuellung() {
        k_.PrintHandle()->setzeStift(Qt::black, k_.PageToDeviceX(3));
        k_.PrintHandle()->setzeFuellung(std::nullopt);
    }
    void seitenumbruch(int lfdNr);
    void SetzeUntererRand(int lfdNr, bool start);
    void text(int x, int yy, const QString& t, Textausrichtung aus) {
        k_.SetTextAlign(aus);
        k_.PrintText(x, yy, t);
    }
    void gruppenschrift(const QString& t) {
        k_.SetFontHeight(60);
        k_.SetFontBoldOn();
        text(150, y(), t, Textausrichtung::Links);
        k_.SetFontBoldOff();
        k_.SetFontSizeNormal();
        plusY(70);
    }
    int ergebnisse(const Listensatz& s) const {
        int n = 0;
        for (const auto& e : s.Einzelergebnis)
            if (e.text() != kAchtLeer) ++n;
        return n;
    }
    void zeile(int record, const Listensatz& s, int platz);
    QString summe(const Listensatz& s) const {
        if (o_.PunkteAddition) return QString::number(double(std::llround(double(s.Real))), 'f', 0);
        return TrimBlanks(SecondsToTimeText(s.Real, k_.meet().zeitform()));
    }

    Druckauftraege& a_;
    Druckkit& k_;
    const RanglistenOptionen& o_;
    const RanglistenDruck& d_;
    const Rangliste& r_;
    RanglistenGruppen gruppen_;
    int obererRahmenRand_ = 120;
    int untererRand_ = 0;
    bool abgebrochen_ = false;
};

void Druck::seitenumbruch(int lfdNr) {
    schwarzOhneFuellung();
    k_.PrintRoundRectangle(100, obererRahmenRand_, 2300, k_.AdjustBottomY(3075), 50);
    k_.StartNewPage();
    schwarzOhneFuellung();
    k_.ResetPrintFont();
    obererRahmenRand_ = 120;
    setzeY(165);
    SetzeUntererRand(lfdNr, false);
}

void Druck::SetzeUntererRand(int lfdNr, bool start) {
    untererRand_ = k_.AdjustBottomY(3000);
    const int y0 = y() + (start ? 70 : 0);
    int n = 0, p = 0, q = 0;
    bool erster = true;
    double vorher = 0;
    for (size_t i = 1; i < r_.saetze.size(); ++i) {
        const Listensatz& s = r_.saetze[i];
        if (!gruppen_.imJahrgang(s)) continue;
        ++p;
        if (int(i) < lfdNr) continue;
        if (erster || double(s.Real) != vorher) q = p;
        erster = false;
        vorher = s.Real;
        if (q >= d_.ausgabe.prAbPos && q <= d_.ausgabe.prBisPos) ++n;
    }
    if (y0 + 45 * n > 3000) {
        const int unten = k_.AdjustBottomY(3000);
        if (n < 8) untererRand_ = y() - 10;
        else if (unten < y0 + 180) untererRand_ = y() - 10;
        else if (unten > y0 + 45 * (n - 4)) untererRand_ = y0 + 45 * (n - 4);
    }
}

void Druck::zeile(int record, const Listensatz& s, int platz) {
    const bool best1 = !d_.CheckEintraege && d_.CheckBeste && d_.Beste == 1;
    const int n = d_.CheckAlleEintraege ? ergebnisse(s) : 0;
    if (d_.CheckAlleEintraege && untererRand_ < y() + 40 * n) {
        if (n < 6 || untererRand_ < y() + 120) seitenumbruch(record);
        else if (y() + 40 * (n - 4) <= untererRand_) untererRand_ -= 160;
    }
    if (platz > 0) text(250, y(), QString::number(platz) + QStringLiteral("."), Textausrichtung::Rechts);
    k_.SetTextAlign(Textausrichtung::Links);
    k_.PrintTextFitted(300, y(), 825, s.Name.text());
    if (char(s.Geschlecht) != 'S')
        text(850, y(), QStringLiteral("(") + s.Jahrgang.text() + QStringLiteral(")"), Textausrichtung::Links);
    k_.SetTextAlign(Textausrichtung::Links);
    k_.PrintTextFitted(1000, y(), best1 ? 1600 : 1800, s.Verein.text());
    if (d_.CheckSGSchluessel) {
        // The key covers the end of a long club name.
        const int xr = best1 ? 1600 : 1800;
        Druckflaeche* f = k_.PrintHandle();
        const int breite = int(std::ceil(f->textBreite(s.Schluessel.text()) / k_.PrintScaleX));
        f->setzeFuellung(QColor(Qt::white));
        f->setzeStift(Qt::white, 0);
        k_.PrintRectangle(xr - breite, y(), xr, y() + 45);
        schwarzOhneFuellung();
        text(xr, y(), s.Schluessel.text(), Textausrichtung::Rechts);
    }
    text(best1 ? 1800 : 2000, y(), summe(s), Textausrichtung::Rechts);
    if (d_.CheckEintraege)
        text(2275, y(), QString::number(int(s.AnzahlEintraege)) + QStringLiteral(" ") + k_.term(QStringLiteral("Einträge")),
             Textausrichtung::Rechts);
    if (best1) {
        k_.SetTextAlign(Textausrichtung::Links);
        k_.PrintTextFitted(1850, y(), 2275, s.Einzelstrecke[0].trimmed());
    }
    plusY(45);
    if (!d_.CheckAlleEintraege) return;
    k_.SetFontSizeSmall();
    for (int i = 0; i < kRangSlots; ++i) {
        if (s.Einzelergebnis[size_t(i)].text() == kAchtLeer) continue;
        plusY(-5);
        if (y() > untererRand_) {
            seitenumbruch(record + 1);
            k_.SetFontSizeSmall();
        }
        k_.SetTextAlign(Textausrichtung::Links);
        k_.PrintTextFitted(600, y(), 1100, s.Einzelstrecke[size_t(i)].trimmed());
        if (o_.PunkteAddition) {
            text(1400, y(), k_.term(s.EinzelAngabe[size_t(i)].trimmed()), Textausrichtung::Rechts);
            text(1550, y(), s.Einzelergebnis[size_t(i)].trimmed(), Textausrichtung::Rechts);
        } else {
            text(1400, y(), s.Einzelergebnis[size_t(i)].trimmed(), Textausrichtung::Rechts);
        }
        plusY(45);
    }
    k_.SetFontSizeNormal();
}

bool Druck::lauf(int kopie, int kopien) {
    Meet& meet = k_.meet();
    meet.puffer().titel = meet.titelSatz();
    const auto wkDatei = meet.wkTitelDatei();
    if (o_.prBisWK > 0 && o_.prBisWK < wkDatei.count()) meet.puffer().wk = wkDatei.read(o_.prBisWK);
    if (Druckfortschritt* f = a_.aktuellerFortschritt()) {
        f->setzeKopie(kopie, kopien);
        f->setzePosition(50);
    }
    if (!a_.beginneAusdruck(TrimBlanks(d_.ausgabe.ueberschrift), d_.AbSeite)) return false;
    if (Druckfortschritt* f = a_.aktuellerFortschritt()) {
        f->setzeKopie(kopie, kopien);
        f->setzePosition(50);
    }
    k_.ResetPrintFont();
    setzeY(120);
    untererRand_ = k_.AdjustBottomY(3000);
    obererRahmenRand_ = 120;

    Druckflaeche* f = k_.PrintHandle();
    f->setzeFuellung(kHellgruen);
    f->setzeStift(kHellgruen, 0);
    k_.PrintRectangle(100, 270, 2300, 365);
    k_.PrintRoundRectangle(100, 120, 2300, 365, 50);
    schwarzOhneFuellung();

    setzeY(165);
    k_.SetFontSizeLarge();
    k_.SetFontBoldOn();
    text(1200, y(), TrimBlanks(d_.ausgabe.ueberschrift), Textausrichtung::Mitte);
    setzeY(265);
    k_.SetFontSizeNormal();
    k_.SetFontBoldOff();
    k_.SetFontSizeSmall();
    const Auswahlhinweise h = auswahlhinweise(meet, o_, d_.ausgabe);
    auto hinweis = [&](const QString& t, int x, int yy, Textausrichtung aus) {
        if (!t.isEmpty()) text(x, yy, t, aus);
    };
    if (d_.ausgabe.DatenAusDatensatzDatei) {
        hinweis(h.platz, 1200, y() - 10, Textausrichtung::Mitte);
        plusY(50);
    } else {
        hinweis(h.wettkampf, 1200, y() - 10, Textausrichtung::Mitte);
        hinweis(h.beste, 150, y() - 10, Textausrichtung::Links);
        hinweis(h.minimum, 2250, o_.Vorlauf ? y() - 10 : y() + 40, Textausrichtung::Rechts);
        plusY(50);
        hinweis(h.platz, 1200, y() - 10, Textausrichtung::Mitte);
        hinweis(h.vorlauf, 2250, y() - 10, Textausrichtung::Rechts);
        hinweis(h.art, 150, y() - 10, Textausrichtung::Links);
    }
    k_.SetFontSizeNormal();
    k_.PrintLine(100, y() + 50, 2300, y() + 50);
    plusY(100);

    RanglistenDarstellung dar;
    auto abbruchTest = [this] {
        if (a_.abgebrochen()) {
            abgebrochen_ = true;
            return false;
        }
        return true;
    };
    dar.vorSlot = [abbruchTest](int) { return abbruchTest(); };
    dar.vorDatensatz = [this, abbruchTest](int record) {
        if (!abbruchTest()) return false;
        if (y() > untererRand_) seitenumbruch(record);
        return true;
    };
    dar.ueberschrift = [this](const QString& t) {
        if (y() > untererRand_ - 160) seitenumbruch(int(r_.saetze.size()));
        gruppenschrift(t);
    };
    dar.klassenUeberschrift = [this](const QString& t) { gruppenschrift(t); };
    dar.zeile = [this](int record, const Listensatz& s, int platz, int) { zeile(record, s, platz); };
    dar.gruppenEnde = [this] { plusY(45); };
    dar.nachSlot = [this](int slot) {
        if (Druckfortschritt* fs = a_.aktuellerFortschritt()) fs->setzePosition(50 + slot * 50 / kRangSlots);
        k_.verarbeiteNachrichten();
    };
    if (!gruppen_.lauf(dar) || abgebrochen_) return false;
    schwarzOhneFuellung();
    k_.PrintRoundRectangle(100, obererRahmenRand_, 2300, y(), 50);
    return a_.beendeAusdruck();
}

} // namespace

bool DruckeRangliste(Druckauftraege& auftraege, const RanglistenOptionen& o, const RanglistenDruck& d, const Rangliste& r,
                     int KopieNr, int Kopienzahl) {
    Druck druck(auftraege, o, d, r);
    return druck.lauf(KopieNr, Kopienzahl);
}

} // namespace wellar
