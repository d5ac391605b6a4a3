// The printed entry list: page plan, groups, entry lines, blocks, withdrawals.
#include "meldungslistendruck.h"

#include "personen.h"
#include "texte.h"
#include "verbandscode.h"
#include "wertungslabel.h"
#include "wktitel.h"

#include "print/wettkampffolge.h"

#include <algorithm>

namespace wellar {

int LetzteDruckZeileME(int frei, int anzahl, int startRecord) {
    const int start = std::max(startRecord, 1);
    if (frei >= anzahl) return 32767;
    if (frei < 4) return 0;
    if (anzahl - frei > 3) return frei + start - 1;
    if (anzahl > 7) return anzahl - 4 + start - 1;
    return 0;
}

namespace {

class DruckMl : public Meldungslistenlauf {
public:
    DruckMl(Druckauftraege& a, Meet& meet, const MlAusgabeOptionen& opt, MeldungslistenFragen& fragen)
        : Meldungslistenlauf(meet, opt, fragen, MlAusgabe::Druck), a_(a), k_(a.kit()) {}

    bool lauf(int kopieNr, int kopienZahl);

private:
    int B(int v) const { return k_.AdjustBottomY(v); }
    int16_t& y() { return k_.CurrentLineY; }
    void neueSeite() {
        k_.StartNewPage();
        y() = 120;
    }
    void fortsetzung(int startRecord) {
        neueSeite();
        k_.PrintEventHeadingContinued(y());
        y() += 100;
        SetzeLetzteDruckZeileME(startRecord);
    }
    void SetzeLetzteDruckZeileME(int startRecord);
    void spalten(bool modus0);
    void gruppe(const MlGruppe& g);
    void DruckeMeldungslisteZeile(int pos, bool zeigePos, bool achtung, const Meldesatz& m, bool druckJg);
    void aufWeiss(int x, const QString& text);
    void jahrgang(const Namensatz& n, bool druckJg, int N);
    void block(const QString& kopf, const QString& farbe, const std::vector<BlockEintrag>& eintraege);
    void startzeit();
    void fortschritt(int schritte);
    bool abbruch() {
        if (abbruchAngefordert()) k_.Druckabbruch = true;
        if (k_.Druckabbruch && a_.abgebrochen()) {
            ende_ = true;
            return true;
        }
        return false;
    }

    Druckauftraege& a_;
    Druckkit& k_;
    int Position_Name = 200;
    int Position_Startnummer = 2300;
    int LetzteDruckZeile = 32767;
    const std::vector<int>* liste_ = nullptr;  // the bound list: the event's or a group's
    Druckfortschritt* fort_ = nullptr;
    int MeldesummeAkt = 0;
    bool ende_ = false;
};

void DruckMl::SetzeLetzteDruckZeileME(int startRecord) {
    int frei;
    if (startRecord == 0) {
        frei = (B(3100) - y() - 100) / 45;
        if (mlOpt().CheckRekorde) frei -= 3;
        if (mlOpt().CheckPflichtzeiten) frei -= 3;
    } else {
        frei = (B(3100) - y()) / 45;
    }
    int anzahl = 0;
    if (liste_)
        for (size_t r = size_t(std::max(startRecord, 1)); r <= liste_->size(); ++r)
            if (uint8_t(char(meldung((*liste_)[r - 1]).Status)) >= 32) ++anzahl;
    LetzteDruckZeile = LetzteDruckZeileME(frei, anzahl, startRecord);
}

void DruckMl::fortschritt(int schritte) {
    MeldesummeAkt += schritte;
    if (fort_) fort_->setzePosition(MeldesummeAkt);
    k_.verarbeiteNachrichten();
}

void DruckMl::aufWeiss(int x, const QString& text) {
    Druckflaeche* f = k_.PrintHandle();
    if (!f) return;
    const QColor stift = f->stiftfarbe();
    const int breite = f->stiftbreite();
    const auto fuellung = f->fuellung();
    const int w = int(f->textBreite(text) / k_.PrintScaleX) + 1;
    f->setzeStift(Qt::white, 0);
    f->setzeFuellung(Qt::white);
    k_.PrintRectangle(x - w, y(), x, y() + 44);
    f->setzeStift(stift, breite);
    f->setzeFuellung(fuellung);
    k_.SetTextAlign(Textausrichtung::Rechts);
    k_.PrintText(x, y(), text);
    k_.SetTextAlign(Textausrichtung::Links);
}

void DruckMl::jahrgang(const Namensatz& n, bool druckJg, int N) {
    const auto links = [&](int x, const QString& t) {
        k_.SetTextAlign(Textausrichtung::Links);
        k_.PrintText(x, y(), t);
    };
    const auto rechts = [&](int x, const QString& t) {
        k_.SetTextAlign(Textausrichtung::Rechts);
        k_.PrintText(x, y(), t);
    };
    const auto mitte = [&](int x, const QString& t) {
        k_.SetTextAlign(Textausrichtung::Mitte);
        k_.PrintText(x, y(), t);
    };
    if (druckJg) {
        links(N + 685, QStringLiteral("("));
        rechts(N + 825, QStringLiteral(")"));
        mitte(N + 755, n.Jahrgang.text());
    } else {
        links(N + 605, QStringLiteral("("));
        rechts(N + 895, QStringLiteral(")"));
        mitte(N + 675, n.Jahrgang.text());
        mitte(N + 735, QStringLiteral("/"));
        mitte(N + 815, Altersklasse1(n.Jahrgang.text()));
    }
    k_.SetTextAlign(Textausrichtung::Links);
}

void DruckMl::DruckeMeldungslisteZeile(int pos, bool zeigePos, bool achtung, const Meldesatz& m, bool druckJg) {
    const MlAusgabeOptionen& o = mlOpt();
    const Namensatz& n = name(m.Name);
    const Vereinssatz& v = verein(n.Verein);
    const int N = Position_Name;
    const bool staffelWk = wk_.Staffelteilnehmer >= 1;
    const bool zurueck = char(m.Status) == 'Z';
    if (zeigePos) {
        k_.SetTextAlign(Textausrichtung::Rechts);
        k_.PrintText(170, y(), QString::number(pos) + QLatin1Char('.'));
        k_.SetTextAlign(Textausrichtung::Links);
    }
    if (!staffelWk) {
        k_.PrintTextFitted(N, y(), N + 575, FormatPersonName(meet_, n, o.CheckVorname));
    } else {
        QString t = GetNameAddition(n) + n.Familienname.text();
        if (!druckJg) t += GetScoringLabelForYear(meet_, n.Jahrgang.text(), char(n.Geschlecht), wk_);
        k_.PrintTextFitted(N, y(), N + 575, t);
    }
    if (o.CheckHandicaps || o.CheckCupSchluessel) {
        const QString mk = marken(n);
        if (!mk.isEmpty()) aufWeiss(staffelWk ? N + 675 : N + 575, QStringLiteral(" (") + mk + QLatin1Char(')'));
    }
    if (!staffelWk) jahrgang(n, druckJg, N);
    k_.PrintTextFitted(N + 925, y(), N + 1525, o.CheckKurzeVereinsnamen ? v.Bezeichnung.text() : v.Langname.text());
    if (o.CheckSGSchluessel) aufWeiss(N + 1525, QLatin1Char(' ') + v.SGSchluessel.text());
    else if (o.CheckNationalitaet || o.CheckVerband)
        aufWeiss(N + 1525, QLatin1Char(' ') + GetNationOrAssociation(v.Verband.text(), o.CheckVerband));
    k_.SetTextAlign(Textausrichtung::Rechts);
    k_.PrintText(N + 1800, y(), zeitAnzeige(m));
    if (freiwasser() && !zurueck) {
        QString nr;
        if (staffelWk && !o.CheckStaffelteilnehmer) nr = startNr(m.SatzNr, 1);
        else nr = startNr(m.SatzNr, 0);
        if (staffelWk && nr == QStringLiteral("--- fehlt ---")) nr.clear();
        else if (staffelWk && !o.CheckStaffelteilnehmer) nr = StaffelStartnummerOhneBein(nr);
        k_.PrintText(Position_Startnummer, y(), nr);
    }
    if (zurueck) k_.PrintText(Position_Startnummer, y(), term(QStringLiteral("abgemeldet")));
    if (!zurueck && o.CheckTrennung && achtung)
        k_.PrintText(freiwasser() ? N + 1860 : N + 2100,
                     y(), freiwasser() ? QStringLiteral("<<") : QStringLiteral("<<<          "));
    k_.SetTextAlign(Textausrichtung::Links);

    if (o.CheckStaffelteilnehmer && staffelWk) {
        const std::vector<Staffelsatz> beine = mlBeine(m);
        for (int p = 1; p <= int(beine.size()); ++p) {
            y() += 45;
            if (y() > B(2900)) fortsetzung(0);
            const Namensatz& t = name(beine[size_t(p - 1)].Name);
            k_.PrintTextFitted(N, y(), N + 575, FormatPersonName(meet_, t, o.CheckVorname));
            if (o.CheckHandicaps) {
                const QString hc = BestimmeHandicap(t);
                if (!hc.isEmpty()) aufWeiss(ausgabeDerAltersklasse() ? N + 930 : N + 1050, hc);
            }
            jahrgang(t, !ausgabeDerAltersklasse(), N);
            if (!zurueck) {
                k_.SetTextAlign(Textausrichtung::Rechts);
                k_.PrintText(Position_Startnummer, y(), startNr(m.SatzNr, p));
                k_.SetTextAlign(Textausrichtung::Links);
            }
        }
    }
    y() += 45;
}

void DruckMl::spalten(bool modus0) {
    k_.SetFontUnderlineOn();
    k_.SetTextAlign(Textausrichtung::Rechts);
    k_.PrintText(Position_Name + 1800, y(), term(QStringLiteral("Meldezeit")));
    if (freiwasser()) {
        if (!modus0) y() += 57;
        k_.PrintText(Position_Startnummer, y(), term(QStringLiteral("Start-Nr.")));
    }
    k_.SetTextAlign(Textausrichtung::Links);
    k_.SetFontUnderlineOff();
    y() += 57;
}

void DruckMl::block(const QString& kopf, const QString& farbe, const std::vector<BlockEintrag>& eintraege) {
    k_.HeadingLineY = 0;
    k_.SetPrintColor(farbe);
    k_.SetFontBoldOn();
    k_.PrintText(100, y(), kopf);
    k_.SetFontBoldOff();
    static const int xs[3][2] = {{860, 1040}, {1490, 1670}, {2120, 2300}};
    int spalte = 0;
    for (const BlockEintrag& e : eintraege) {
        if (spalte == 3) {
            y() += 45;
            spalte = 0;
            if (y() > B(3100)) {
                fortsetzung(0);
                k_.SetPrintColor(farbe);
            }
        }
        k_.SetFontHeight(e.zeit.size() > 8 ? 40 : 45);
        k_.SetTextAlign(Textausrichtung::Rechts);
        k_.PrintText(xs[spalte][0], y(), e.label.left(40));
        k_.PrintText(xs[spalte][1], y(), e.zeit);
        k_.SetTextAlign(Textausrichtung::Links);
        k_.SetFontHeight(45);
        ++spalte;
    }
    if (eintraege.empty()) {
        k_.SetTextAlign(Textausrichtung::Rechts);
        k_.PrintText(860, y(), term(QStringLiteral("--- keine ---")));
        k_.SetTextAlign(Textausrichtung::Links);
    }
    y() += 90;
    SetzeLetzteDruckZeileME(0);
    k_.SetPrintColor(QStringLiteral("schwarz"));
}

void DruckMl::startzeit() {
    const ME_Start_Satz& r = planSatz(wkNr_);
    const QString s = r.Startzeit.text();
    const auto zwei = [](const QString& t) { return QStringLiteral("%1").arg(t.trimmed().toInt(), 2, 10, QLatin1Char('0')); };
    k_.SetFontBoldOn();
    k_.SetTextAlign(Textausrichtung::Rechts);
    k_.PrintText(2300, y(), term(QStringLiteral("Beginn")) + QLatin1Char(' ') + term(QStringLiteral("circa")) + QLatin1Char(' ') +
                                zwei(s.mid(0, 2)) + QLatin1Char(':') + zwei(s.mid(3, 2)));
    k_.SetTextAlign(Textausrichtung::Links);
    k_.SetFontBoldOff();
    y() += 90;
}

void DruckMl::gruppe(const MlGruppe& g) {
    liste_ = &g.liste;
    const bool modus0 = mlOpt().GruppeJahrgaenge == 0;
    if (modus0) {
        y() += 13;
        if (g.h > 0) {
            k_.SetFontBoldOn();
            k_.SetFontHeight(60);
            k_.PrintText(100, y() - 13, g.kopf);
            k_.SetFontHeight(45);
            k_.SetFontBoldOff();
        }
    } else {
        if (y() > B(2900)) {
            const bool kopf = k_.HeadingLineY > 0;
            if (kopf) k_.BlankPageFromHeading();
            neueSeite();
            if (kopf) k_.PrintEventHeading(y());
            else k_.PrintEventHeadingContinued(y());
            k_.HeadingLineY = 0;
            y() += 100;
            SetzeLetzteDruckZeileME(0);
        }
        k_.SetFontBoldOn();
        k_.SetFontHeight(60);
        k_.PrintText(100, y(), g.kopf);
        k_.SetFontHeight(45);
        k_.SetFontBoldOff();
        y() += 13;
    }
    spalten(modus0);

    SetzeLetzteDruckZeileME(1);
    const bool startliste = mlOpt().FreiwasserMeldeergebnis;
    const auto laufzeile = [&](int nr, int yy) {
        k_.SetFontBoldOn();
        k_.SetFontUnderlineOn();
        k_.PrintText(100, yy, term(QStringLiteral("Lauf")) + QLatin1Char(' ') + QString::number(nr));
        k_.SetFontUnderlineOff();
        k_.SetFontBoldOff();
    };
    fortschritt(g.uebersprungen);
    const size_t n = g.posten.size();
    for (size_t k = 0; k < n; ++k) {
        const MlPosten& p = g.posten[k];
        if (abbruch()) return;
        if (p.art == MlArt::Lauf && k == 0) {
            laufzeile(p.zahl, y());
            y() += 45;
            continue;
        }
        if (p.art == MlArt::Anzahl && k + 1 < n && g.posten[k + 1].art == MlArt::Lauf) {
            // A new heat begins.
            if (y() > B(3055) - 180) fortsetzung(g.posten[k + 2 < n ? k + 2 : k].position);
            if (freiwasser()) {
                y() += 45;
                k_.PrintText(100, y(), Anzahlzeile(p.zahl, [this](const QString& s) { return term(s); }));
                y() += 45;
            }
            laufzeile(g.posten[k + 1].zahl, y() + 45);
            y() += 90;
            ++k;
            continue;
        }
        if (p.art == MlArt::Anzahl) {
            if (y() > B(3055) - 90) fortsetzung(0);
            y() += 45;
            k_.PrintText(100, y(), Anzahlzeile(p.zahl, [this](const QString& s) { return term(s); }));
            y() += 45;
            continue;
        }
        if (p.art == MlArt::Trennung) {
            k_.SetFontBoldOn();
            k_.PrintText(100, y(), p.text);
            k_.SetFontBoldOff();
            y() += 45;
            continue;
        }
        if (LetzteDruckZeile < p.position || y() > B(startliste ? 2965 : 3055)) {
            const bool kopf = k_.HeadingLineY > 0;
            if (kopf) k_.BlankPageFromHeading();
            neueSeite();
            if (kopf) {
                k_.PrintEventHeading(y());
                y() += 120;
                int nummer = 0;
                k_.PrintSpecialText('M', 'A', wkNr_, nummer, true);
                y() += 13;
                spalten(modus0 && !startliste);
            } else {
                k_.PrintEventHeadingContinued(y());
                y() += 100;
            }
            k_.HeadingLineY = 0;
            SetzeLetzteDruckZeileME(p.position);
        }
        DruckeMeldungslisteZeile(p.position, p.zeigePosition, p.achtung, meldung(p.meldung), !ausgabeDerAltersklasse());
        k_.HeadingLineY = 0;
        fortschritt(1);
    }
    if (!k_.Druckabbruch) y() += 45;
}

bool DruckMl::lauf(int kopieNr, int kopienZahl) {
    const MlAusgabeOptionen& o = mlOpt();
    Position_Name = freiwasser() ? 500 : 200;
    Position_Startnummer = freiwasser() ? 435 : 2300;
    k_.HeadingLineY = 0;
    int startPos = std::max(o.abNr, 1);
    if (!a_.beginneAusdruck(o.FreiwasserMeldeergebnis ? QStringLiteral("Meldeergebnis") : QStringLiteral("Meldungsliste"), o.AbSeite))
        return false;
    fort_ = a_.aktuellerFortschritt();
    int summe = 0;
    for (int e = o.vonWk; e <= o.bisWk; ++e) {
        const auto d = meet_.eventFile<IndexSatz>(wkdateien::Meldlist, e);
        if (d.exists()) summe += int(std::max<qint64>(0, d.count() - 1));
    }
    if (fort_) {
        fort_->setzeKopie(kopieNr, kopienZahl);
        fort_->setzeBereich(0, summe);
        fort_->setzePosition(0);
    }
    const WkTitelSatz erster = meet_.wkTitelDatei().read(o.vonWk);
    QString tag = erster.Datum.text();
    int abschnitt = erster.Abschnitt;
    LetzteDruckZeile = 3000;
    for (int e = o.vonWk; e <= o.bisWk; ++e) {
        if (abbruch()) return false;
        if (e != o.vonWk) startPos = 1;
        if (!o.gewaehlt(e)) continue;
        ladeMeldungsliste(e);
        const int umbruch = wk_.Seitenumbruch;
        if (wk_.Datum.text() != tag || int(wk_.Abschnitt) != abschnitt) {
            neueSeite();
            tag = wk_.Datum.text();
            abschnitt = wk_.Abschnitt;
        } else if ((umbruch == 1 || umbruch == 3 || umbruch == 5 || umbruch == 7) && y() > 120) {
            neueSeite();
        }
        altersklasseEntscheiden();
        int nummer = 0;
        if (startPos == 1 && StartsNewSection(meet_, e)) {
            PrintEventSequence(k_, abschnittsfolge('M', wk_.Abschnitt, o));
            ladeWk(e);
        }
        if (startPos == 1) k_.PrintSpecialText('M', 'V', e, nummer, true);
        liste_ = &meldliste();
        SetzeLetzteDruckZeileME(0);
        if (LetzteDruckZeile == 0) {
            neueSeite();
            SetzeLetzteDruckZeileME(0);
        }
        if (e == o.vonWk && startPos > 1) {
            k_.PrintEventHeadingContinued(y());
            y() += 100;
        } else {
            k_.PrintEventHeading(y());
            y() += 100;
            k_.PrintSpecialText('M', 'A', e, nummer, true);
        }
        if (o.CheckRekorde) block(term(QStringLiteral("Rekorde")) + QLatin1Char(':'), QStringLiteral("gold"), rekordEintraege());
        if (o.CheckPflichtzeiten)
            block(term(titel_.OffizielleVeranstaltung ? QStringLiteral("Pflichtzeiten") : QStringLiteral("Richtzeiten")) +
                      QLatin1Char(':'),
                  QStringLiteral("rot"), pflichtEintraege(true));
        if (o.CheckUhrzeit) startzeit();
        const MlWettkampf w = gruppiere(startPos);
        if (w.keineMeldungen) {
            k_.PrintTextFitted(200, y(), 950, term(QStringLiteral("--- keine Meldungen ---")));
            y() += 45;
        } else {
            for (const MlGruppe& g : w.gruppen) {
                gruppe(g);
                if (ende_) return false;
            }
            liste_ = &meldliste();
            for (const MlPosten& p : w.abmeldungen) {
                if (abbruch()) return false;
                if (y() > B(3055) - 90) {
                    neueSeite();
                    k_.PrintEventHeadingContinued(y());
                    y() += 100;
                }
                DruckeMeldungslisteZeile(p.position, false, false, meldung(p.meldung), !ausgabeDerAltersklasse());
            }
        }
        if (!k_.Druckabbruch && !abbruchAngefordert()) {
            y() += 45;
            k_.PrintSpecialText('M', 'N', e, nummer, true);
        }
    }
    if (abbruch()) return false;
    if (fort_) fort_->setzePosition(summe);
    return a_.beendeAusdruck();
}

} // namespace

bool AusdruckMeldungsliste(Druckauftraege& auftraege, Meet& meet, const MlAusgabeOptionen& opt,
                           MeldungslistenFragen& fragen, int kopieNr, int kopienZahl) {
    DruckMl d(auftraege, meet, opt, fragen);
    return d.lauf(kopieNr, kopienZahl);
}

} // namespace wellar
