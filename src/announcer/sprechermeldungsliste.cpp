#include "sprechermeldungsliste.h"

#include "sprecherbloecke.h"
#include "sprecherdaten.h"

#include "personen.h"
#include "satzzugriff.h"
#include "texte.h"
#include "zeiten.h"

#include "lists/akgruppen.h"
#include "lists/meldungslistenlauf.h"

#include <algorithm>
#include <map>

namespace wellar {

namespace {

const QString kKeineZeit = QStringLiteral(" 0:00,00");
constexpr double kOhneZeit = 99 * 3600 + 59 * 60 + 59.99;

int jahrOffset(const QString& jahrgang) { return Meldungslistenlauf::jahrOffset(jahrgang); }

class Meldungsliste {
public:
    explicit Meldungsliste(Ansager& a) : a_(a), kit_(a.kit), o_(a.opt), d_(a.meet) {}
    void zeichne();

private:
    bool ow() const { return d_.freiwasser; }
    bool owStartliste() const { return o_.FreiwasserMeldeergebnis; }
    bool laufeinteilung() const { return o_.CheckLaufeinteilung; }
    const Meldesatz& an(int pos) const { return d_.meldung((*liste_)[size_t(pos)]); }
    int groesse() const { return int(liste_->size()); }
    void planen(int start);
    void fortsetzung(int yNeu, int planStart, int abstand = 100);
    void gruppe(int lo, int hi, int klasse, bool jahrtitel, const QString& titel);
    bool gruppeErstellen(int lo, int hi, int klasse);
    void ordnen();
    void gruppenTitel(int lo, int hi, bool jahrtitel, const QString& titel, int klasse);
    void zeilen();
    double zeitSekunden(const QString& meldezeit) const;
    void grenzenLaden();
    void grenzenKuerzen();
    bool neuerLauf(const QString& meldezeit);
    bool gleichstand(int i) const;
    void zeile(int i, int nr);
    void laufKopf(int yy);
    QString startNr(int nr, int bein) { return d_.startNummer(d_.wkNr, nr, bein); }
    QString schluessel(int nr) { return SprecherStartnummerSchluessel(startNr(nr, 0)); }

    Ansager& a_;
    Druckkit& kit_;
    AnnouncerOptions& o_;
    SprecherDaten d_;
    std::vector<int> meldlist_;
    std::vector<int> gruppe_;
    const std::vector<int>* liste_ = &meldlist_;
    std::array<bool, 202> jahre_{};
    int x0_ = 200, xs_ = 2300;
    int laufNr_ = 0;
    int imLauf_ = 0;
    QString letzteZeit_ = QStringLiteral("#####");
    std::vector<double> grenzen_;
};

void Meldungsliste::planen(int start) {
    const bool vomAnfang = start == 0;
    if (vomAnfang) start = 1;
    int anzahl = 0;
    for (int p = start; p < groesse(); ++p)
        if (uint8_t(an(p).Status) >= 32) ++anzahl;
    a_.AnnouncerBreakMark = SprecherUmbruchMarke(a_.y(), vomAnfang, start, anzahl);
}

void Meldungsliste::fortsetzung(int yNeu, int planStart, int abstand) {
    a_.SaveAnnouncerPage();
    a_.y() = int16_t(yNeu);
    if (planStart >= 0 && yNeu == 30) planen(planStart);
    kit_.PrintEventHeadingContinued(a_.y());
    a_.y() = int16_t(a_.y() + abstand);
    if (planStart >= 0 && yNeu != 30) planen(planStart);
}

double Meldungsliste::zeitSekunden(const QString& meldezeit) const {
    const double s = TimeTextToSeconds(FormatTimeForOutput(meldezeit, d_.meet.zeitform(), true), d_.meet.zeitform());
    return s <= 0 ? kOhneZeit : s;
}

void Meldungsliste::grenzenLaden() {
    grenzen_.clear();
    if (!(laufeinteilung() && !o_.RadioMaxMeldungen)) return;
    for (const QString& z : o_.Zeit) {
        if (z.trimmed().isEmpty() || z == QStringLiteral(" 0:00:00,00")) continue;
        // Limits of any width are compared as times.
        grenzen_.push_back(TimeTextToSeconds(z, z.size() > 8 ? Zeitform::Stunden : d_.meet.zeitform()));
    }
}

void Meldungsliste::grenzenKuerzen() {
    if (d_.meldungen.size() <= 1 || groesse() < 2) return;
    const double t = zeitSekunden(an(o_.GruppeNummerierung == 0 ? 1 : groesse() - 1).Meldezeit.text());
    if (o_.GruppeNummerierung == 0)
        while (!grenzen_.empty() && t < grenzen_.front()) grenzen_.erase(grenzen_.begin());
    else
        while (!grenzen_.empty() && t >= grenzen_.front()) grenzen_.erase(grenzen_.begin());
}

bool Meldungsliste::neuerLauf(const QString& meldezeit) {
    if (o_.RadioMaxMeldungen || grenzen_.empty()) return false;
    const double t = zeitSekunden(meldezeit);
    const auto gilt = [&] { return o_.GruppeNummerierung == 0 ? t < grenzen_.front() : t >= grenzen_.front(); };
    if (!gilt()) return false;
    grenzen_.erase(grenzen_.begin());
    while (!grenzen_.empty() && gilt()) grenzen_.erase(grenzen_.begin());
    return true;
}

bool Meldungsliste::gleichstand(int i) const {
    const int p = o_.NumerierungMeldungslisteNormal ? i : groesse() - i;
    if (p > 1 && an(p - 1).Meldezeit.text() == letzteZeit_) return true;
    return p < groesse() - 1 && an(p + 1).Meldezeit.text() == letzteZeit_;
}

bool Meldungsliste::gruppeErstellen(int lo, int hi, int klasse) {
    gruppe_.assign(1, meldlist_.empty() ? 0 : meldlist_[0]);
    int k = 0;
    if (klasse >= 0) {
        k = d_.wk.trenneHandicaps;
        if (k == 0 && o_.SpinHandicapME > 0) k = o_.SpinHandicapME;
    }
    for (size_t p = 1; p < meldlist_.size(); ++p) {
        const Meldesatz& m = d_.meldung(meldlist_[p]);
        const char st = char(m.Status);
        if ((o_.CheckAbmeldungenSeparat && st == 'Z') || uint8_t(m.Status) < 32) continue;
        const Namensatz& n = d_.name(m.Name);
        const int jahr = jahrOffset(n.Jahrgang.text());
        if (jahr < lo || jahr > hi) continue;
        if (klasse >= 0 && d_.handicapKlasse(n, k) != klasse) continue;
        gruppe_.push_back(meldlist_[p]);
    }
    if (gruppe_.size() < 2) return false;
    ordnen();
    return true;
}

void Meldungsliste::ordnen() {
    auto& g = gruppe_;
    if (g.size() <= 2) return;
    const auto welle = [&](int nr) { return int(d_.meldung(nr).FreiwasserLaufNr); };
    if (owStartliste()) {
        if (o_.SortiertNachStartNummer) {
            for (size_t i = 2; i < g.size(); ++i)
                for (size_t p = i; p >= 2; --p) {
                    const int fw = welle(g[p - 1]), sw = welle(g[p]);
                    const bool tausch = o_.GruppeNummerierung == 0
                                            ? (fw > sw || (fw == sw && schluessel(g[p]) < schluessel(g[p - 1])))
                                            : (fw < sw || (fw == sw && schluessel(g[p]) < schluessel(g[p - 1])));
                    if (!tausch) break;
                    std::swap(g[p - 1], g[p]);
                }
            return;
        }
        // By wave, then the slowest first (item 0; untimed entries first of all) or
        // the fastest first, stored reversed (item 1).
        struct Posten { int welle; double zeit; QString text; int nr; };
        std::vector<Posten> posten;
        for (size_t p = 1; p < g.size(); ++p) {
            const Meldesatz& m = d_.meldung(g[p]);
            QString t = FormatTimeForOutput(m.Meldezeit.text(), d_.meet.zeitform(), true);
            double s = TimeTextToSeconds(t, d_.meet.zeitform());
            if (t == QStringLiteral(" 0:00:00,00") || s <= 0) {
                t = QStringLiteral("99:59:59,99");
                s = kOhneZeit;
            }
            posten.push_back({welle(g[p]), s, t, g[p]});
        }
        std::stable_sort(posten.begin(), posten.end(), [&](const Posten& x, const Posten& y) {
            if (x.welle != y.welle) return x.welle < y.welle;
            if (o_.GruppeNummerierung == 0) return x.zeit > y.zeit;
            return x.text < y.text;
        });
        g.assign(1, 0);
        for (const Posten& p : posten) g.push_back(p.nr);
        if (o_.GruppeNummerierung == 1) std::reverse(g.begin() + 1, g.end());
        return;
    }
    if (!o_.SortiertNachStartNummer || d_.wk.Staffelteilnehmer != 0) return;
    const auto key = [&](int nr) { return schluessel(nr); };
    if (!laufeinteilung()) {
        SprecherStartnummernInBloecken(g, 32767, key);
    } else if (o_.RadioMaxMeldungen) {
        SprecherStartnummernInBloecken(g, o_.SpinPersonenProLauf, key);
    } else {
        // The heats the drawing will form from the entry-time limits.
        const std::vector<int>* alt = liste_;
        liste_ = &g;
        grenzenLaden();
        grenzenKuerzen();
        std::vector<int> neu(1, 0);
        std::vector<std::pair<QString, int>> schluesselListe;
        const auto ausschreiben = [&] {
            std::stable_sort(schluesselListe.begin(), schluesselListe.end());
            for (const auto& s : schluesselListe) neu.push_back(s.second);
            schluesselListe.clear();
        };
        for (size_t p = 1; p < g.size(); ++p) {
            if (neuerLauf(d_.meldung(g[p]).Meldezeit.text())) ausschreiben();
            schluesselListe.push_back({key(g[p]) + QLatin1Char('#') + QString::number(g[p]), g[p]});
        }
        ausschreiben();
        liste_ = alt;
        g = neu;
    }
}

void Meldungsliste::gruppenTitel(int lo, int hi, bool jahrtitel, const QString& titel, int klasse) {
    const QString von = QString::number(lo + 1900);
    const QString bis = QString::number(hi + 1900);
    QString label;
    if (von != bis && jahrtitel) {
        const QString jg = d_.term(QStringLiteral("Jahrgänge")) + QLatin1Char(' ');
        if (von == QStringLiteral("1900") && bis == QStringLiteral("2101")) label = d_.term(QStringLiteral("alle Jahrgänge"));
        else if (von == QStringLiteral("1900")) label = jg + bis + QLatin1Char(' ') + d_.term(QStringLiteral("u.ä."));
        else if (bis == QStringLiteral("2101")) label = jg + von + QLatin1Char(' ') + d_.term(QStringLiteral("u.j."));
        else label = jg + von + QLatin1Char('-') + bis;
    } else if (jahrtitel) {
        label = d_.term(QStringLiteral("Jahrgang")) + QLatin1Char(' ') + (von == QStringLiteral("2101") ? QStringLiteral("????") : von);
    } else {
        label = titel;
    }
    if (klasse > 0) label += (label.isEmpty() ? QString() : QStringLiteral("  ")) + d_.klasse(klasse);
    if (a_.y() > kit_.AdjustBottomY(2900)) fortsetzung(120, 0);
    a_.SchriftWiederherstellen();
    kit_.SetFontBoldOn();
    kit_.SetFontHeight(60);
    kit_.PrintText(100, a_.y(), label);
    kit_.SetFontBoldOff();
    kit_.SetFontHeight(45);
    a_.y() = int16_t(a_.y() + 13);
    kit_.SetFontUnderlineOn();
    a_.rechts(x0_ + 1800, a_.y(), d_.term(QStringLiteral("Meldezeit")));
    if (ow()) {
        if (laufeinteilung()) {
            a_.rechts(xs_, a_.y() + 57, d_.term(QStringLiteral("Start-Nr.")));
        } else {
            a_.y() = int16_t(a_.y() + 57);
            a_.rechts(xs_, a_.y(), d_.term(QStringLiteral("Start-Nr.")));
        }
    }
    kit_.SetFontUnderlineOff();
    a_.y() = int16_t(a_.y() + 57);
}

void Meldungsliste::laufKopf(int yy) {
    kit_.SetFontBoldOn();
    kit_.SetFontUnderlineOn();
    kit_.PrintText(100, yy, d_.term(QStringLiteral("Lauf")) + QLatin1Char(' ') + QString::number(laufNr_));
    kit_.SetFontUnderlineOff();
    kit_.SetFontBoldOff();
}

void Meldungsliste::zeilen() {
    planen(1);
    grenzenLaden();
    grenzenKuerzen();
    a_.SchriftWiederherstellen();
    const bool einteilung = laufeinteilung() || owStartliste();
    const auto term = [this](const QString& s) { return d_.term(s); };
    if (einteilung) {
        ++laufNr_;
        laufKopf(a_.y());
        a_.y() = int16_t(a_.y() + 45);
    }
    imLauf_ = 0;
    letzteZeit_ = QStringLiteral("#####");
    const int n = groesse();
    for (int i = 1; i < n; ++i) {
        const int pos = o_.NumerierungMeldungslisteNormal ? i : n - i;
        if (a_.AnnouncerBreakMark < i || a_.y() > (owStartliste() ? 2810 : 2900)) fortsetzung(30, i);
        const int nr = (*liste_)[size_t(pos)];
        const Meldesatz& m = d_.meldung(nr);
        if (owStartliste() && m.FreiwasserLaufNr == 0) continue;
        ++imLauf_;
        bool neu = false;
        if (einteilung) {
            if (owStartliste()) neu = int(m.FreiwasserLaufNr) != laufNr_;
            else neu = (o_.RadioMaxMeldungen && o_.SpinPersonenProLauf < imLauf_) || neuerLauf(m.Meldezeit.text());
        }
        if (neu) {
            if (a_.y() > kit_.AdjustBottomY(2900) - 180) fortsetzung(120, i);
            if (ow()) {
                a_.y() = int16_t(a_.y() + 45);
                kit_.PrintText(100, a_.y(), Anzahlzeile(imLauf_ - 1, term));
                a_.y() = int16_t(a_.y() + 45);
            }
            ++laufNr_;
            imLauf_ = 1;
            laufKopf(a_.y() + 45);
            a_.y() = int16_t(a_.y() + 90);
        }
        a_.SchriftWiederherstellen();
        zeile(i, nr);
        if (o_.CheckTrennung && o_.SpinTrennung == i && i < n - 1) {
            kit_.SetFontBoldOn();
            kit_.PrintText(100, a_.y(), o_.EditTrennung);
            kit_.SetFontBoldOff();
            a_.y() = int16_t(a_.y() + 45);
        }
    }
    if (ow()) {
        if (a_.y() > kit_.AdjustBottomY(3055) - 90) fortsetzung(120, -1);
        a_.y() = int16_t(a_.y() + 45);
        kit_.PrintText(100, a_.y(), Anzahlzeile(imLauf_, term));
        a_.y() = int16_t(a_.y() + 45);
    }
    a_.y() = int16_t(a_.y() + 45);
}

void Meldungsliste::zeile(int i, int nr) {
    const Meldesatz& m = d_.meldung(nr);
    const Namensatz& n = d_.name(m.Name);
    const Vereinssatz& v = d_.verein(n.Verein);
    const int y = a_.y();
    const int x0 = x0_;
    const bool nurJahrgang = o_.PresseNurJahrgang;
    if (m.Meldezeit.text() != letzteZeit_ && !o_.SortiertNachStartNummer)
        a_.rechts(170, y, QString::number(i) + QLatin1Char('.'));
    letzteZeit_ = m.Meldezeit.text();
    const QString klammer = d_.klammerText(n, o_.CupSchluessel, o_.Handicaps, o_.NotHandicap);
    const QString klammerText = klammer.isEmpty() ? QString() : QStringLiteral(" (") + klammer + QLatin1Char(')');
    const bool staffel = d_.wk.Staffelteilnehmer >= 1;
    if (staffel) {
        QString t = GetNameAddition(n) + n.Familienname.text();
        if (!nurJahrgang) {
            const QString w = d_.wertungsLabel(n.Jahrgang.text(), char(n.Geschlecht));
            if (!w.isEmpty()) t += QLatin1Char(' ') + w;
        }
        kit_.PrintTextFitted(x0, y, x0 + 575, t);
        a_.rechtsAufWeiss(x0 + 675, y, klammerText);
    } else {
        kit_.PrintTextFitted(x0, y, x0 + 575, FormatPersonName(d_.meet, n, o_.VornameNachVorne));
        a_.rechtsAufWeiss(x0 + 575, y, klammerText);
        const QString jg = n.Jahrgang.text();
        if (nurJahrgang) {
            kit_.PrintText(x0 + 685, y, QStringLiteral("("));
            a_.rechts(x0 + 825, y, QStringLiteral(")"));
            a_.mitte(x0 + 755, y, jg);
        } else {
            kit_.PrintText(x0 + 605, y, QStringLiteral("("));
            a_.rechts(x0 + 895, y, QStringLiteral(")"));
            a_.mitte(x0 + 675, y, jg);
            a_.mitte(x0 + 735, y, QStringLiteral("/"));
            a_.mitte(x0 + 815, y, d_.altersklasse(jg));
        }
    }
    kit_.PrintTextFitted(x0 + 925, y, x0 + 1525, o_.CheckKurzeVereinsnamenME ? v.Bezeichnung.text() : v.Langname.text());
    if (o_.ComboSGSchluessel > 0) {
        const QString marke = d_.vereinsMarke(v, o_.ComboSGSchluessel);
        a_.seiten.seiteEinrichten(kit_);
        kit_.ResetPrintFont();
        a_.rechtsAufWeiss(x0 + 1525, y, QLatin1Char(' ') + marke);
    }
    const QString mz = m.Meldezeit.text();
    QString zeit = FormatTimeForOutput(mz, d_.meet.zeitform(), true);
    if (ow() && mz == QStringLiteral("@0000,00")) zeit = QStringLiteral("__:__:__,__");
    if (!ow() && mz == kKeineZeit) zeit = QStringLiteral("__:__,__");
    a_.rechts(x0 + 1800, y, zeit);
    if (ow() && char(m.Status) != 'Z') {
        QString nrText;
        if (staffel && o_.CheckStaffelteilnehmerMe) nrText = startNr(nr, 0);
        else if (staffel) nrText = StaffelStartnummerOhneBein(startNr(nr, 1));
        else nrText = startNr(nr, 0);
        if (!(staffel && nrText.startsWith(QStringLiteral("--- fehlt ---")))) a_.rechts(xs_, y, nrText);
    }
    a_.SchriftWiederherstellen();
    if (char(m.Status) == 'Z') {
        a_.rechts(xs_, y, d_.term(QStringLiteral("abgemeldet")));
    } else if (o_.CheckTrennung && gleichstand(i)) {
        if (ow()) a_.rechts(x0 + 1860, y, QStringLiteral("<<"));
        else a_.rechts(x0 + 2100, y, QStringLiteral("<<<          "));
    }
    if (o_.CheckStaffelteilnehmerMe && staffel) {
        const int art = d_.handicapArt(o_.NotHandicap);
        const std::vector<Staffelsatz> beine = d_.beine(m);
        for (int k = 1; k <= int(beine.size()); ++k) {
            a_.y() = int16_t(a_.y() + 45);
            if (a_.y() > kit_.AdjustBottomY(2900)) fortsetzung(120, 0);
            const int yy = a_.y();
            const Namensatz& t = d_.name(beine[size_t(k - 1)].Name);
            kit_.PrintTextFitted(x0, yy, x0 + 575, FormatPersonName(d_.meet, t, o_.VornameNachVorne));
            const QString hc = o_.CheckHandicapsME && art > 0 && d_.handicapKlasse(t, art) > 0
                                   ? d_.klasse(d_.handicapKlasse(t, art)) : QString();
            const QString jg = t.Jahrgang.text();
            if (o_.CheckAltersklasseMe) {
                a_.rechtsAufWeiss(x0 + 930, yy, hc);
                kit_.PrintText(x0 + 605, yy, QStringLiteral("("));
                a_.rechts(x0 + 895, yy, QStringLiteral(")"));
                a_.mitte(x0 + 675, yy, jg);
                a_.mitte(x0 + 735, yy, QStringLiteral("/"));
                a_.mitte(x0 + 815, yy, d_.altersklasse(jg));
            } else {
                a_.rechtsAufWeiss(x0 + 1050, yy, hc);
                kit_.PrintText(x0 + 685, yy, QStringLiteral("("));
                a_.rechts(x0 + 825, yy, QStringLiteral(")"));
                a_.mitte(x0 + 755, yy, jg);
            }
            if (char(m.Status) != 'Z') a_.rechts(xs_, yy, startNr(nr, k));
        }
    }
    a_.y() = int16_t(a_.y() + 45);
}

void Meldungsliste::gruppe(int lo, int hi, int klasse, bool jahrtitel, const QString& titel) {
    if (!gruppeErstellen(lo, hi, klasse)) return;
    liste_ = &gruppe_;
    if (o_.GruppeJahrgaenge == 0) {
        a_.y() = int16_t(a_.y() + 13);
        if (klasse > 0) {
            kit_.SetFontBoldOn();
            kit_.SetFontHeight(60);
            kit_.PrintText(100, a_.y() - 13, d_.klasse(klasse));
            kit_.SetFontBoldOff();
            kit_.SetFontHeight(45);
        }
        kit_.SetFontUnderlineOn();
        a_.rechts(x0_ + 1800, a_.y(), d_.term(QStringLiteral("Meldezeit")));
        if (ow()) a_.rechts(xs_, a_.y(), d_.term(QStringLiteral("Start-Nr.")));
        kit_.SetFontUnderlineOff();
        a_.y() = int16_t(a_.y() + 57);
    } else {
        gruppenTitel(lo, hi, jahrtitel, titel, klasse);
    }
    zeilen();
    liste_ = &meldlist_;
}

void Meldungsliste::zeichne() {
    a_.beginne();
    d_.ladeWk(o_.PresseVonWkNr);
    if (ow()) {
        x0_ = 500;
        xs_ = 435;
    }
    laufNr_ = 0;
    letzteZeit_ = QStringLiteral("#####");
    const auto ml = d_.meet.meldlistDatei();
    for (const IndexSatz& s : ml.exists() ? ml.readAll() : std::vector<IndexSatz>()) meldlist_.push_back(int(s));
    liste_ = &meldlist_;

    planen(0);
    if (a_.AnnouncerBreakMark == 0) {
        a_.SaveAnnouncerPage();
        a_.y() = 30;
        planen(0);
    }
    kit_.PrintEventHeading(a_.y());
    a_.y() = int16_t(a_.y() + 120);
    if (o_.CheckRekordeME) {
        SprecherZellenBlock(a_, d_.term(QStringLiteral("Rekorde")), QStringLiteral("gold"),
                            SprecherRekordZellen(d_.meet, d_.wk, d_.wkNr), true);
        planen(0);
    }
    if (o_.Pflichtzeiten) {
        const QString kopf = d_.titel.OffizielleVeranstaltung ? QStringLiteral("Pflichtzeiten") : QStringLiteral("Richtzeiten");
        SprecherZellenBlock(a_, d_.term(kopf), QStringLiteral("rot"), SprecherPflichtzeitZellen(d_.meet, d_.wk, d_.englisch), true);
    }
    if (o_.CheckUhrzeitME) {
        const auto ms = d_.meet.meStartDatei();
        const QString st = ms.exists() && ms.count() > d_.wkNr ? ms.read(d_.wkNr).Startzeit.text() : QString();
        const auto zwei = [](const QString& s) { return QStringLiteral("%1").arg(s.trimmed().toInt(), 2, 10, QLatin1Char('0')); };
        kit_.SetFontBoldOn();
        a_.rechts(2300, a_.y(), d_.term(QStringLiteral("Beginn")) + QLatin1Char(' ') + d_.term(QStringLiteral("circa")) +
                                    QLatin1Char(' ') + zwei(st.mid(0, 2)) + QLatin1Char(':') + zwei(st.mid(3, 2)));
        kit_.SetFontBoldOff();
        a_.y() = int16_t(a_.y() + 90);
    }
    a_.SchriftWiederherstellen();
    if (meldlist_.size() < 2) {
        kit_.PrintTextFitted(200, a_.y(), 950, d_.term(QStringLiteral("--- keine Meldungen ---")));
        a_.y() = int16_t(a_.y() + 45);
        return;
    }
    jahre_.fill(false);
    for (size_t p = 1; p < meldlist_.size(); ++p) {
        const int j = jahrOffset(d_.name(d_.meldung(meldlist_[p]).Name).Jahrgang.text());
        if (j >= 0 && j <= 201) jahre_[size_t(j)] = true;
    }
    const auto belegt = [&](int lo, int hi) {
        for (int j = std::max(lo, 0); j <= std::min(hi, 201); ++j)
            if (jahre_[size_t(j)]) return true;
        return false;
    };
    const int klasseVon = o_.CheckHandicapTrennungME ? 0 : -1;
    const int klasseBis = o_.CheckHandicapTrennungME ? kHandicapKlassenJeByte - 1 : -1;
    const auto jedeKlasse = [&](int lo, int hi, bool jahrtitel, const QString& titel) {
        for (int k = klasseVon; k <= klasseBis; ++k) gruppe(lo, hi, k, jahrtitel, titel);
    };
    const auto akGruppe = [&](const QString& alt, const QString& jung, bool einzeln, bool serientitel, const QString& titel) {
        if (alt.isEmpty() || jung.isEmpty()) return;
        bool ok = false;
        int lo = alt.toInt(&ok);
        if (!ok) lo = 1900;
        int hi = jung.toInt(&ok);
        if (!ok) hi = 2101;
        lo -= 1900;
        hi -= 1900;
        if (!einzeln) {
            if (belegt(lo, hi)) jedeKlasse(lo, hi, serientitel, titel);
        } else {
            for (int j = hi; j >= lo; --j)
                if (j >= 0 && j <= 201 && jahre_[size_t(j)]) jedeKlasse(j, j, serientitel, titel);
        }
    };
    switch (o_.GruppeJahrgaenge) {
    case 0: jedeKlasse(0, 201, true, QString()); break;
    case 1:
        for (int j = 200; j >= 0; --j)
            if (jahre_[size_t(j)]) jedeKlasse(j, j, true, QString());
        if (jahre_[201]) jedeKlasse(201, 201, true, QString());
        break;
    case 2:
        for (int j = 0; j <= 201; ++j)
            if (jahre_[size_t(j)]) jedeKlasse(j, j, true, QString());
        break;
    case 3: {
        AkGruppenModell ak;
        ak.LiesGespeicherteAngaben(d_.meet, d_.wkNr);
        for (int g = 1; g <= kAnzahlAkGruppen; ++g) {
            const AkAngaben w = ak.SammleAngaben(g);
            akGruppe(w.AK_Alt, w.AK_Jung, w.AK_Einzelwertung, w.AK_Serientitel, w.AK_Gruppentitel);
        }
        break;
    }
    case 4: {
        const auto wertung = d_.meet.wertungDatei();
        const std::vector<Wertungskonservensatz> konserven =
            wertung.exists() ? wertung.readAll() : std::vector<Wertungskonservensatz>();
        for (int k = 1; k <= kMaxWertungen; ++k) {
            const int nr = d_.wk.wertung(k).KonservenNr;
            if (nr < 0) continue;
            const Wertungskonservensatz& w = satzAus(konserven, nr, wertung.path());
            akGruppe(w.alt.text().trimmed(), w.jung.text().trimmed(), w.Einzelwertung, w.Serientitel,
                     w.Gruppentitel.text().left(40));
        }
        break;
    }
    default: break;
    }
    if (o_.CheckAbmeldungenSeparat) {
        const int n = int(meldlist_.size());
        for (int r = 0; r < n; ++r) {
            const int pos = o_.NumerierungMeldungslisteNormal ? r : n - 1 - r;
            if (pos == 0) continue;
            const int nr = meldlist_[size_t(pos)];
            const Meldesatz& m = d_.meldung(nr);
            if (char(m.Status) != 'Z') continue;
            if (a_.y() > 2900) fortsetzung(30, r);
            letzteZeit_ = m.Meldezeit.text();
            zeile(r, nr);
        }
    }
}

} // namespace

int16_t SprecherUmbruchMarke(int y, bool vomAnfang, int start, int anzahl) {
    const int frei = ((vomAnfang ? 2910 : 3010) - y) / 45;
    if (frei >= anzahl) return 32767;
    if (frei < 4) return 0;
    if (anzahl - frei > 3) return int16_t(start + frei - 1);
    if (anzahl > 7) return int16_t(start + anzahl - 5);
    return 0;
}

void SprecherStartnummernInBloecken(std::vector<int>& liste, int n, const std::function<QString(int)>& schluessel) {
    const int groesse = int(liste.size());
    if (groesse <= 2 || n < 1) return;
    std::vector<QString> keys(liste.size());
    for (int p = 1; p < groesse; ++p) keys[size_t(p)] = schluessel(liste[size_t(p)]);
    int letzte = 0;
    while (letzte < groesse - 1) {
        const int erste = letzte + 1;
        letzte = int(std::min<qint64>(qint64(letzte) + n, groesse - 1));
        for (int i = erste + 1; i <= letzte; ++i)
            for (int p = i; p >= erste + 1 && keys[size_t(p)] < keys[size_t(p - 1)]; --p) {
                std::swap(keys[size_t(p)], keys[size_t(p - 1)]);
                std::swap(liste[size_t(p)], liste[size_t(p - 1)]);
            }
    }
}

QString SprecherStartnummerSchluessel(const QString& startnummer) {
    QString k = startnummer.trimmed();
    while (k.size() < 20) k.prepend(QLatin1Char('0'));
    return k;
}

void SprecherMeldungsliste(Ansager& a) {
    Meldungsliste m(a);
    m.zeichne();
}

} // namespace wellar
