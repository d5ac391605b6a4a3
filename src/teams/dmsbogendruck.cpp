#include "dmsbogendruck.h"

#include "print/druckauftrag.h"
#include "print/druckkit.h"

#include "satzzugriff.h"
#include "wktitel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

namespace wellar::teams {

namespace {

// Print job titles carry no umlauts.
QString ohneUmlaute(QString t) {
    static const std::pair<const char*, const char*> ersatz[] = {{"Ä", "Ae"}, {"Ö", "Oe"}, {"Ü", "Ue"}, {"ß", "ss"},
                                                                 {"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}};
    for (const auto& [von, nach] : ersatz) t.replace(QString::fromUtf8(von), QString::fromLatin1(nach));
    return t;
}

bool gezaehlt(char s) { return s == 'A' || s == 'D' || s == 'F'; }

void stift(Druckkit& k, int breite, const QColor& farbe = Qt::black) {
    if (Druckflaeche* f = k.PrintHandle()) f->setzeStift(farbe, std::max<int>(1, k.PageToDeviceX(breite)));
}
void fuellung(Druckkit& k, std::optional<QColor> c) {
    if (Druckflaeche* f = k.PrintHandle()) f->setzeFuellung(c);
}

// Byte-order comparison of the stored texts.
bool kleiner(const DmsStart& a, const DmsStart& b) {
    const auto t = [](const DmsStart& s) { return std::tuple(toCp1252(s.familienname), toCp1252(s.vorname), toCp1252(s.jahrgang)); };
    if (t(a) != t(b)) return t(a) < t(b);
    return a.wk < b.wk;
}

class Zeilendrucker {
public:
    Zeilendrucker(Druckkit& k, Meet& meet, BogenLayout l, const BogenOptionen& o, const BogenKopf& kopf)
        : k_(k), meet_(meet), l_(l), o_(o), kopf_(kopf), m_(bogenMasse(l)), spalten_(bogenSpalten(l, o.mannschaftSex == 'W')),
          wkMax_(meet.anzahlWettkaempfe()) {}

    bool drucke(const std::vector<DmsStart>& starts);

private:
    struct Schwimmer {
        std::array<double, 19> punkte{};
        double summe = 0;
        std::array<int, 19> anzahl{};
        int starts = 0;
    };

    // An entry beyond Meldung. is the file error, never an empty start on the sheet.
    const Meldesatz& eintrag(int wk, int nr) {
        auto it = meldungen_.find(wk);
        if (it == meldungen_.end()) it = meldungen_.emplace(wk, meet_.eventFile<Meldesatz>(wkdateien::Meldung, wk).readAll()).first;
        return satzAus(it->second, nr, meet_.eventFile<Meldesatz>(wkdateien::Meldung, wk).path());
    }
    void namen(const DmsStart& s, int x);
    void schliesseSchwimmer(int& x);
    void rahmen();
    void blankeBereich();
    void linienNachBlank();
    int zeilenbedarf(const std::vector<DmsStart>& starts, size_t ab);

    Druckkit& k_;
    Meet& meet_;
    BogenLayout l_;
    const BogenOptionen& o_;
    const BogenKopf& kopf_;
    BogenMasse m_;
    std::vector<BogenSpalte> spalten_;
    int wkMax_;
    std::map<int, std::vector<Meldesatz>> meldungen_;
    Schwimmer sw_;
    std::array<double, 19> teamPunkte_{};
    std::array<int, 19> teamStarts_{};
    bool regelfehler_ = false;
};

void Zeilendrucker::namen(const DmsStart& s, int x) {
    k_.SetFontAngle(90);
    k_.SetTextAlign(Textausrichtung::Links);
    k_.PrintText(x + 50, 3210, s.familienname);
    k_.SetTextAlign(Textausrichtung::Mitte);
    k_.PrintText(x + m_.jahrgangX, m_.jahrgangY, s.jahrgang);
    if (l_ != BogenLayout::F104) {
        k_.SetFontHeight(35);
        k_.SetFontAngle(90);
        k_.PrintText(x + 110, m_.passY, s.wkPass);
        k_.SetFontHeight(45);
        k_.SetFontAngle(90);
    }
    k_.SetTextAlign(Textausrichtung::Rechts);
    k_.PrintText(x + 110, m_.vornameY, s.vorname);
}

void Zeilendrucker::schliesseSchwimmer(int& x) {
    if (std::any_of(sw_.anzahl.begin(), sw_.anzahl.end(), [](int n) { return n > 1; })) x += 120;
    k_.SetTextAlign(Textausrichtung::Rechts);
    k_.PrintText(x + 80, 90, QString::number(std::lround(sw_.summe)));
    x += 120;
}

void Zeilendrucker::rahmen() {
    const bool z20 = l_ == BogenLayout::F105_2020;
    stift(k_, 10, z20 ? QColor(0, 0, 191) : QColor(Qt::black));
    fuellung(k_, std::nullopt);
    if (l_ == BogenLayout::F104) {
        k_.PrintRoundRectangle(110, 70, 2350, 3220, 50);
        k_.PrintLine(2230, 3220, 2230, 70);
    } else {
        k_.PrintRoundRectangle(500, 70, 2130, 3220, 50);
        k_.PrintLine(2010, 3220, 2010, 70);
    }
}

void Zeilendrucker::blankeBereich() {
    stift(k_, 3, Qt::white);
    fuellung(k_, QColor(Qt::white));
    k_.PrintRectangle(m_.blankVon, 70, m_.blankBis, m_.blankYBis);
    rahmen();
}

void Zeilendrucker::linienNachBlank() {
    const bool z20 = l_ == BogenLayout::F105_2020;
    const QColor farbe = z20 ? QColor(0, 0, 191) : QColor(Qt::black);
    stift(k_, 10, farbe);
    if (l_ == BogenLayout::F104) {
        for (int y : {70, 3220, 276}) k_.PrintLine(370, y, 2230, y);
        stift(k_, 3, farbe);
        for (int y : {2640, 2480}) k_.PrintLine(370, y, 2230, y);
        return;
    }
    for (int y : {70, 3220}) k_.PrintLine(530, y, 2010, y);
    k_.PrintLine(500, z20 ? 246 : 276, 2010, z20 ? 246 : 276);
    stift(k_, 3, farbe);
    if (l_ == BogenLayout::F105) k_.PrintLine(500, 2740, 2010, 2740);
    else if (l_ == BogenLayout::F105_2014) for (int y : {2740, 2490}) k_.PrintLine(500, y, 2010, y);
    else for (int y : {2790, 2590}) k_.PrintLine(500, y, 2010, y);
}

int Zeilendrucker::zeilenbedarf(const std::vector<DmsStart>& starts, size_t ab) {
    std::array<int, 19> n{};
    for (size_t i = ab; i < starts.size() && starts[i].name == starts[ab].name; ++i) {
        const int c = BestimmeSpalte(l_, wkMax_, starts[i].wk);
        if (c > 0 && c < 19 && gezaehlt(eintrag(starts[i].wk, starts[i].eintrag).Status)) ++n[size_t(c)];
    }
    const int groesste = *std::max_element(n.begin(), n.end());
    return groesste > 1 ? groesste : 0;
}

bool Zeilendrucker::drucke(const std::vector<DmsStart>& starts) {
    const int maxSchwimmer = maxStartsSchwimmer(wkMax_), maxTeam = maxTeamStartsSpalte(wkMax_);
    const int schrift = m_.schriftErgebnis;
    int x = m_.ersteZeile;
    bool mehrzeilig = false;
    k_.SetFontHeight(45);
    k_.SetFontAngle(90);
    for (size_t i = 0; i < starts.size(); ++i) {
        const DmsStart& r = starts[i];
        const bool neu = i == 0 || r.familienname != starts[i - 1].familienname || r.vorname != starts[i - 1].vorname ||
                         r.jahrgang != starts[i - 1].jahrgang;
        if (neu && i > 0) schliesseSchwimmer(x);
        if (neu) {
            const int bedarf = zeilenbedarf(starts, i);
            const int L = m_.letzteZeile;
            if (x == L - 360 && bedarf > 4) x += 480;
            else if (x == L - 240 && bedarf > 3) x += 360;
            else if (x == L - 120 && bedarf > 2) x += 240;
            else if (x == L && bedarf > 0) x += 120;
            if (x > L) {
                blankeBereich();
                k_.SetFontHeight(45);
                k_.SetFontBoldOff();
                k_.SetFontAngle(90);
                k_.SetTextAlign(Textausrichtung::Mitte);
                k_.PrintText(m_.summenZeile, m_.hinweisY,
                             l_ == BogenLayout::F105_2020 ? QStringLiteral(">>> >>>  siehe Folgeseite  <<< <<<")
                                                          : QStringLiteral("siehe Folgeseite"));
                if (Druckflaeche* f = k_.PrintHandle()) f->neueSeite();
                ++k_.PageNumber;
                SetzeDSVFormular(k_, l_, kopf_, true);
                k_.SetFontAngle(90);
                x = m_.ersteZeile;
            }
            k_.SetFontHeight(45);
            k_.SetFontAngle(90);
            namen(r, x);
            if (i > 0 && sw_.starts > maxSchwimmer) regelfehler_ = true;
            sw_ = Schwimmer{};
        }
        const int c = BestimmeSpalte(l_, wkMax_, r.wk);
        if (c < 1 || size_t(c) > spalten_.size()) continue;
        const int pos = spalten_[size_t(c - 1)].position;
        const Meldesatz& m = eintrag(r.wk, r.eintrag);
        const char status = m.Status;
        if (gezaehlt(status) && sw_.anzahl[size_t(c)] > 0) {
            const int n = sw_.anzahl[size_t(c)];
            stift(k_, 3, Qt::white);
            fuellung(k_, QColor(Qt::white));
            // 104: the name columns and the total column of the joined rows.
            const int nameVon = l_ == BogenLayout::F104 ? 2480 : l_ == BogenLayout::F105 ? 2615 : l_ == BogenLayout::F105_2014 ? 2490 : 2590;
            const int summeBis = l_ == BogenLayout::F105_2020 ? 246 : 276;
            k_.PrintRectangle(x + 50, nameVon, x + 50 + 120 * n, 3220);
            k_.PrintRectangle(x + 50, 70, x + 50 + 120 * n, summeBis);
            fuellung(k_, QColor(Qt::white));
            linienNachBlank();
            k_.SetFontHeight(45);
            k_.SetFontAngle(90);
            namen(r, x);
            x += 120 * n;
            mehrzeilig = true;
        }
        k_.SetFontHeight(schrift);
        k_.SetFontAngle(90);
        k_.SetTextAlign(Textausrichtung::Rechts);
        const auto zeit = [&] { k_.PrintText(x + 50, pos + 70, m.Endzeit.trimmed()); };
        if (status == 'A') {
            const double p = double(m.Wertung[0].Punkte);
            zeit();
            k_.PrintText(x + 110, pos + 70, QString::number(std::lround(p)));
            if (sw_.punkte[size_t(c)] > 0) regelfehler_ = true;
            sw_.punkte[size_t(c)] += p;
            sw_.summe += p;
            teamPunkte_[size_t(c)] += p;
            ++sw_.anzahl[size_t(c)];
            ++sw_.starts;
            ++teamStarts_[size_t(c)];
        } else if (status == 'D') {
            zeit();
            k_.PrintText(x + 110, pos + 70, QStringLiteral("disqu."));
            ++sw_.anzahl[size_t(c)];
            ++sw_.starts;
        } else if (status == 'F') {
            zeit();
            k_.PrintText(x + 110, pos + 70, QStringLiteral("Aufgabe"));
            ++sw_.anzahl[size_t(c)];
            ++sw_.starts;
            if (!o_.aufgabeWieDisqu) ++teamStarts_[size_t(c)];
        }
        if (teamStarts_[size_t(c)] > maxTeam) regelfehler_ = true;
        k_.SetFontHeight(45);
        k_.SetFontAngle(90);
        k_.SetTextAlign(Textausrichtung::Links);
        if (mehrzeilig) {
            x -= 120;
            mehrzeilig = false;
        }
    }
    k_.SetTextAlign(Textausrichtung::Rechts);
    if (!starts.empty()) {
        schliesseSchwimmer(x);
        if (sw_.starts > maxSchwimmer) regelfehler_ = true;
    }
    if (regelfehler_) {
        blankeBereich();
        if (l_ == BogenLayout::F105_2020) k_.SetPrintColor(QStringLiteral("rot"));
        k_.SetFontHeight(55);
        k_.SetFontBoldOn();
        k_.SetFontAngle(90);
        k_.SetTextAlign(Textausrichtung::Mitte);
        k_.PrintText(m_.summenZeile, l_ == BogenLayout::F105_2020 ? 1330 : m_.hinweisY, kRegelfehler);
        if (l_ == BogenLayout::F105_2020) k_.SetPrintColor(QStringLiteral("schwarz"));
        k_.SetFontBoldOff();
    } else {
        k_.SetFontHeight(schrift);
        k_.SetFontAngle(90);
        double gesamt = 0;
        for (size_t c = 1; c <= spalten_.size(); ++c) {
            k_.PrintText(m_.summenZeile, spalten_[c - 1].position + 70, QString::number(std::lround(teamPunkte_[c])));
            gesamt += teamPunkte_[c];
        }
        k_.PrintText(m_.summenZeile, 90, QString::number(std::lround(gesamt)));
    }
    k_.SetFontHeight(45);
    k_.SetFontAngle(0);
    k_.SetTextAlign(Textausrichtung::Links);
    return regelfehler_;
}

} // namespace

std::vector<DmsStart> sammleStarts(Meet& meet, int verein, char mannschaftSex, int wkMax) {
    std::vector<DmsStart> starts;
    const std::vector<Namensatz> namen = meet.namenDatei().readAll();
    for (int e = mannschaftSex == 'M' ? 2 : 1; e <= wkMax; e += 2) {
        const auto datei = meet.eventFile<Meldesatz>(wkdateien::Meldung, e);
        if (!datei.exists()) continue;
        const std::vector<Meldesatz> meldungen = datei.readAll();
        for (size_t i = 1; i < meldungen.size(); ++i) {
            const Meldesatz& m = meldungen[i];
            if (m.Name == 0 || !gezaehlt(m.Status)) continue;
            // A swimmer beyond Namen.DAT is the file's error, never a sheet without the start.
            const Namensatz& n = satzAus(namen, m.Name, meet.namenDatei().path());
            if (n.Verein != verein) continue;
            starts.push_back({n.Familienname.text().left(20), n.Vorname.text().left(20), n.Jahrgang.text(), n.WkPass.text().left(20),
                              e, int(m.SatzNr), int(m.Name)});
        }
    }
    std::stable_sort(starts.begin(), starts.end(), kleiner);
    return starts;
}

BogenLayout bogenLayoutDerVeranstaltung(const Meet& meet) {
    const int wkMax = meet.anzahlWettkaempfe();
    const int z49 = wkMax >= 49 ? int(meet.wkTitelDatei().read(49).Zwischenzeiten) : 0;
    return bogenLayout(wkMax, z49);
}

bool druckeBogensatz(Druckkit& k, Meet& meet, BogenLayout l, const BogenOptionen& o) {
    const BogenKopf kopf = bogenKopf(meet, l, o.verein, o.mannschaftSex, o.dmsJahr, o.liga, o.sgSchluessel, o.vorkampf, o.iso);
    k.ResetPrintFont();
    SetzeDSVFormular(k, l, kopf, false);
    const std::vector<DmsStart> starts = sammleStarts(meet, o.verein, o.mannschaftSex, meet.anzahlWettkaempfe());
    Zeilendrucker z(k, meet, l, o, kopf);
    return z.drucke(starts);
}

bool DruckeDmsBoegen(Druckauftraege& a, Meet& meet, const std::vector<int>& vereine, int kopien, BogenOptionen o,
                     const std::function<void(int, int, int, int)>& fortschritt) {
    const BogenLayout l = bogenLayoutDerVeranstaltung(meet);
    const int gesamt = int(vereine.size()) * kopien * 2;
    int schritt = 0;
    for (int verein : vereine) {
        const Vereinssatz v = meet.vereineDatei().read(verein);
        const QString titel = ohneUmlaute((l == BogenLayout::F104 ? QStringLiteral("DSV-Form 104 - ") : QStringLiteral("DSV-Form 105 - ")) +
                                             v.Langname.trimmed() + v.SGSchluessel.trimmed());
        for (int kopie = 1; kopie <= kopien; ++kopie) {
            if (fortschritt) fortschritt(kopie, kopien, schritt, gesamt);
            if (!a.beginneAusdruck(titel, 0, false)) continue;
            o.verein = verein;
            Druckkit& k = a.kit();
            k.PageNumber = 0;
            SetzeDSVFormular(k, l, bogenKopf(meet, l, verein, o.mannschaftSex, o.dmsJahr, o.liga, o.sgSchluessel, o.vorkampf, o.iso),
                             false);
            ++schritt;
            if (fortschritt) fortschritt(kopie, kopien, schritt, gesamt);
            if (a.abgebrochen()) return false;
            const std::vector<DmsStart> starts = sammleStarts(meet, verein, o.mannschaftSex, meet.anzahlWettkaempfe());
            const BogenKopf kopf = bogenKopf(meet, l, verein, o.mannschaftSex, o.dmsJahr, o.liga, o.sgSchluessel, o.vorkampf, o.iso);
            Zeilendrucker z(k, meet, l, o, kopf);
            z.drucke(starts);
            if (a.abgebrochen()) return false;
            ++schritt;
            if (fortschritt) fortschritt(kopie, kopien, schritt, gesamt);
            a.beendeAusdruck();
        }
    }
    return true;
}

} // namespace wellar::teams
