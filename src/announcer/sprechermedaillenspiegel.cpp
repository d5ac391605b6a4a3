#include "sprechermedaillenspiegel.h"

#include "texte.h"

#include <algorithm>

namespace wellar {

MedaillenOptionen SprecherMedaillenOptionen(const AnnouncerOptions& o) {
    MedaillenOptionen m;
    m.vereine = o.GruppeVersionItemIndex != 1;
    m.wkWahl.assign(o.WKListe.size() + 1, false);
    for (size_t i = 0; i < o.WKListe.size(); ++i) m.wkWahl[i + 1] = o.WKListe[i];
    for (qsizetype i = 0; i < o.Wertungsliste.size(); ++i)
        if (size_t(i) < o.WertungslisteAuswahl.size() && o.WertungslisteAuswahl[size_t(i)]) m.wertungen.insert(o.Wertungsliste[i]);
    for (qsizetype i = 0; i < o.Jahrgaenge.size(); ++i)
        if (size_t(i) < o.JahrgaengeAuswahl.size() && o.JahrgaengeAuswahl[size_t(i)]) m.jahrgaenge.insert(o.Jahrgaenge[i]);
    m.sgSchluessel = o.SGSchluessel;
    m.keineHandicaps = o.CheckKeineHandicaps;
    m.nurHandicaps = o.CheckNurHandicaps;
    m.bisPlatzAn = o.CheckBisPlatz;
    m.bisPlatz = o.SpinBisPlatz;
    m.folgeNurJahrgaenge = true;
    m.staffelMitNamenszusatz = true;
    return m;
}

namespace {

class Medaillenseiten {
public:
    explicit Medaillenseiten(Ansager& a) : a_(a), kit_(a.kit), o_(a.opt) {}
    void zeichne();

private:
    int16_t& y() { return a_.y(); }
    void wertungen();
    void wettkaempfe();
    void spaltenkoepfe();
    void neueSeite();

    Ansager& a_;
    Druckkit& kit_;
    const AnnouncerOptions& o_;
    bool vereine_ = true;
    int plaetze_ = 10;
    int rahmenOben_ = 30;
};

// The selected categories in the output language: the text after the last chr(15),
// tabs as blanks.
void Medaillenseiten::wertungen() {
    QStringList gewaehlt;
    for (qsizetype i = 0; i < o_.Wertungsliste.size(); ++i) {
        if (size_t(i) >= o_.WertungslisteAuswahl.size() || !o_.WertungslisteAuswahl[size_t(i)]) continue;
        QString t = i < o_.WertungslisteSprache.size() ? o_.WertungslisteSprache[i] : o_.Wertungsliste[i];
        const qsizetype trenner = t.lastIndexOf(QChar(15));
        if (trenner >= 0) t = t.mid(trenner + 1);
        gewaehlt << TrimBlanks(t.left(70).replace(QLatin1Char('\t'), QLatin1Char(' ')));
    }
    const int n = int(gewaehlt.size());
    if (n >= int(o_.Wertungsliste.size())) return;
    kit_.SetFontBoldOn();
    a_.mitte(1200, y(), a_.term(n == 1 ? QStringLiteral("in der Wertung") : QStringLiteral("in den Wertungen")));
    kit_.SetFontBoldOff();
    y() = int16_t(y() + 50);
    if (n <= 5) {
        for (const QString& t : gewaehlt) {
            a_.mitte(1200, y(), t);
            y() = int16_t(y() + 50);
        }
        y() = int16_t(y() - 50);
    } else {
        // Three columns; the first two take the larger share.
        const int k = n / 3;
        const int r1 = n % 3 == 0 ? k : k + 1;
        const int r2 = n % 3 == 2 ? k + 1 : k;
        const int oben = y();
        const int xs[3] = {500, 1200, 1900};
        int spalte = 0, inSpalte = 0;
        for (const QString& t : gewaehlt) {
            a_.mitte(xs[spalte], y(), t);
            y() = int16_t(y() + 50);
            ++inSpalte;
            if ((spalte == 0 && inSpalte == r1) || (spalte == 1 && inSpalte == r2)) {
                ++spalte;
                inSpalte = 0;
                y() = int16_t(oben);
            }
        }
    }
    y() = int16_t(y() + 50);
    if (n % 3 != 0) y() = int16_t(y() + 50);
}

// Runs of consecutive chosen events, ten to a line: "1-3   5   7-8".
void Medaillenseiten::wettkaempfe() {
    const int gewaehlt = int(std::count(o_.WKListe.begin(), o_.WKListe.end(), true));
    kit_.SetFontBoldOn();
    a_.mitte(1200, y(),
             a_.term(gewaehlt == 1 ? QStringLiteral("in der Wettkampf-Nummer") : QStringLiteral("in den Wettkampf-Nummern")));
    kit_.SetFontBoldOff();
    y() = int16_t(y() + 50);
    QStringList laeufe;
    const int n = int(o_.WKListe.size());
    for (int i = 0; i < n; ++i) {
        if (!o_.WKListe[size_t(i)]) continue;
        int j = i;
        while (j + 1 < n && o_.WKListe[size_t(j + 1)]) ++j;
        const QString erste = kit_.GetEventNumberText(i + 1).trimmed();
        laeufe << (j > i ? erste + QLatin1Char('-') + kit_.GetEventNumberText(j + 1).trimmed() : erste);
        i = j;
    }
    for (qsizetype a = 0; a < laeufe.size(); a += 10) {
        a_.mitte(1200, y(), laeufe.mid(a, 10).join(QStringLiteral("   ")));
        y() = int16_t(y() + 45);
    }
}

void Medaillenseiten::spaltenkoepfe() {
    kit_.SetFontHeight(50);
    const int x0 = vereine_ ? 950 : 1650;
    for (int i = 1; i <= plaetze_; ++i) a_.rechts(x0 + 140 * (i - 1), y(), QString::number(i) + QLatin1Char('.'));
    kit_.PrintLine(vereine_ ? 850 : 1550, y() + 50, 2250, y() + 50);
    kit_.SetFontHeight(45);
    y() = int16_t(y() + 100);
}

void Medaillenseiten::neueSeite() {
    kit_.PrintRoundRectangle(150, rahmenOben_, 2250, 2975, 50);
    a_.SaveAnnouncerPage();
    if (kit_.PrintHandle()) kit_.PrintHandle()->setzeFuellung(std::nullopt);
    rahmenOben_ = 30;
    y() = 75;
    spaltenkoepfe();
}

void Medaillenseiten::zeichne() {
    const bool version = o_.GruppeVersionItemIndex == 0 || o_.GruppeVersionItemIndex == 1;
    const bool wkGewaehlt = std::find(o_.WKListe.begin(), o_.WKListe.end(), true) != o_.WKListe.end();
    const MedaillenOptionen mo = SprecherMedaillenOptionen(o_);
    vereine_ = mo.vereine;
    plaetze_ = mo.plaetze();
    // Another version, or no event chosen, counts nothing.
    const std::vector<MedaillenSatz> zeilen =
        version && wkGewaehlt ? BerechneMedaillenspiegel(a_.meet, mo, true).zeilen : std::vector<MedaillenSatz>{};

    a_.beginne();
    if (kit_.PrintHandle()) kit_.PrintHandle()->setzeFuellung(std::nullopt);
    rahmenOben_ = y();
    y() = int16_t(y() + 45);
    kit_.SetFontSizeLarge();
    kit_.SetFontBoldOn();
    a_.mitte(1200, y(), a_.term(QStringLiteral("Medaillenspiegel")));
    kit_.SetFontSizeNormal();
    kit_.SetFontBoldOff();
    y() = int16_t(y() + 100);
    if (wkGewaehlt) {
        wertungen();
        wettkaempfe();
        y() = int16_t(y() + 25);
        kit_.PrintLine(150, y(), 2250, y());
        y() = int16_t(y() + 50);
        spaltenkoepfe();
    }

    const int nameBis = vereine_ ? 870 : 1500;
    const int anzahl = int(zeilen.size());
    for (int q = 0; q < anzahl; ++q) {
        // The last three rows stay together.
        if (y() > 2900 || (q == anzahl - 3 && y() + 180 > 2900)) neueSeite();
        if (PlatzDruck(zeilen, q)) {
            if (o_.CheckBisPlatz && q >= o_.SpinBisPlatz) {
                y() = int16_t(y() + 45);
                break;
            }
            a_.rechts(250, y(), QString::number(q + 1) + QLatin1Char('.'));
        }
        const MedaillenSatz& z = zeilen[size_t(q)];
        kit_.PrintTextFitted(270, y(), 870, z.Name);
        if (!vereine_) kit_.PrintTextFitted(900, y(), 1500, z.Verein);
        if (o_.SGSchluessel) a_.rechtsAufWeiss(nameBis, y(), QLatin1Char(' ') + z.SGSchluessel);
        const int x0 = vereine_ ? 950 : 1650;
        for (int i = 0; i < plaetze_; ++i) {
            const int c = z.Anzahl[size_t(i)];
            a_.rechts(x0 + 140 * i, y(), c == 0 ? QStringLiteral("-") : QString::number(c));
        }
        y() = int16_t(y() + 45);
    }
    y() = int16_t(y() + 45);
    kit_.PrintRoundRectangle(150, rahmenOben_, 2250, y(), 50);
}

} // namespace

void SprecherMedaillenspiegel(Ansager& a) {
    Medaillenseiten m(a);
    m.zeichne();
}

} // namespace wellar
