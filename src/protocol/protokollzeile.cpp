// The printed result line, the relay members, the swim-off printout and the
// section end of the protocol print driver.
#include "protokolldruck.h"
#include "satzvergabe.h"

#include "eintraege.h"
#include "hinweis.h"
#include "personen.h"
#include "satzrueckschrieb.h"
#include "texte.h"
#include "verbandscode.h"

#include <algorithm>
#include <cmath>

namespace wellar {

namespace {
bool leer(const QString& t) { return TrimBlanks(t).isEmpty(); }
const QString kKeineZeit = QStringLiteral("  :  ,  ");
} // namespace

ProtokollGruppe Protokolldruck::gruppe() const {
    return ergebnisgruppe(wd_.titel, std::clamp(WertungNr, 1, kMaxWertungen), GruppeJgAlt, GruppeJgJung, HandicapVon, HandicapBis);
}

bool Protokolldruck::DruckeProtokollzeile(int PosInProtokoll, const Meldesatz& m, int prDruckAbNr, int prDruckBisNr) {
    const Namensatz& nm = md_.name(m.Name);
    Zeilenauswahl a;
    a.wertungNr = std::clamp(WertungNr, 1, kMaxWertungen);
    a.gruppe = gruppe();
    a.nachschwimmerModus = NachschwimmerModus;
    a.protokollPos = PosInProtokoll;
    a.abProtokollPos = AbProtokollPos;
    a.abNr = prDruckAbNr;
    a.bisNr = prDruckBisNr;
    if (!ZeileWirdGezeigt(m, nm, wd_.titel, a)) return false;

    Druckkit& k = kit();
    const Vereinssatz& v = md_.verein(nm.Verein);
    const WkTitelSatz& wk = wd_.titel;
    const bool staffel = wk.Staffelteilnehmer > 0;
    const bool mixed = char(wk.Geschlecht) == 'X';
    const char s = m.Status;
    const int p = m.Wertung[size_t(a.wertungNr - 1)].Platz;

    if (s != LetzterStatus && LetzterStatus != '#') plusY(45);
    LetzterStatus = s == 'D' ? 'A' : s;
    if (staffel ? Y() > k.AdjustBottomY(3100) - staffelHoehe_.druckhoehe : Y() > LetzteDruckZeile) {
        neueSeiteEinfach();
        SetzeLetzteDruckZeile(true, false, PosInProtokoll, 'A', 0, a.wertungNr);
        k.PrintEventHeadingContinued(Y());
        plusY(100);
    }

    // Place; ties show it once.
    k.SetTextAlign(Textausrichtung::Links);
    if ((s == 'A' || s == 'B') && !NachschwimmerModus && p != LetzterPlatz) {
        LetzterPlatz = p;
        if (opt_->CheckPlatzierungen) {
            k.SetTextAlign(Textausrichtung::Rechts);
            k.PrintText(170, Y(), p ? QString::number(p) + QLatin1Char('.') : QStringLiteral("---."));
            k.SetTextAlign(Textausrichtung::Links);
            const int titel = wk.wertung(a.wertungNr).SiegertitelNr;
            if (titel != 0 && p == 1) {
                k.SetFontUnderlineOn();
                k.PrintText(200, Y(), term(QStringLiteral("und somit")) + QStringLiteral(" \"") + TrimBlanks(md_.titelText(titel)) +
                                          QLatin1Char('"'));
                k.SetFontUnderlineOff();
                plusY(45);
            }
        }
    }

    // Name block.
    const QString jahr = nm.Jahrgang.text();
    const bool handicapZeigen = opt_->CheckHandicaps || mixed;
    const QString handicap = handicapZeigen ? BestimmeHandicap(md_, nm, wk.trenneHandicaps, opt_->CheckHandicaps,
                                                               opt_->SpinHandicap, mixed)
                                            : QString();
    if (staffel) {
        k.SetFontUnderlineOn();
        k.PrintTextFitted(200, Y(), 875, GetNameAddition(nm) + TrimBlanks(nm.Familienname.text()));
        k.SetFontUnderlineOff();
        if (opt_->CheckStaffelalter) textAufWeiss(875, Y(), QLatin1Char(' ') + GetRelayAgeSumText(meet(), m));
    } else if (AusgabeDerAltersklasse) {
        k.PrintTextFitted(200, Y(), 775, FormatPersonName(meet(), nm, opt_->CheckVorname));
        if (handicapZeigen) textAufWeiss(780, Y(), handicap);
        k.PrintText(800, Y(), QStringLiteral("("));
        k.SetTextAlign(Textausrichtung::Mitte);
        k.PrintText(860, Y(), jahr);
        k.PrintText(915, Y(), QStringLiteral("/"));
        k.PrintText(990, Y(), Altersklasse(jahr));
        k.SetTextAlign(Textausrichtung::Rechts);
        k.PrintText(1060, Y(), QStringLiteral(")"));
        k.SetTextAlign(Textausrichtung::Links);
    } else {
        k.PrintTextFitted(200, Y(), 875, FormatPersonName(meet(), nm, opt_->CheckVorname));
        if (handicapZeigen) textAufWeiss(900, Y(), handicap);
        k.SetTextAlign(Textausrichtung::Rechts);
        k.PrintText(1060, Y(), QLatin1Char('(') + jahr + QLatin1Char(')'));
        k.SetTextAlign(Textausrichtung::Links);
    }
    SetzeAngabenSeitenstart();

    // Club block.
    k.SetTextAlign(Textausrichtung::Links);
    k.PrintTextFitted(1100, Y(), 1700, TrimBlanks(opt_->CheckKurzeVereinsnamen ? v.Bezeichnung.text() : v.Langname.text()));
    if (opt_->CheckSGSchluessel || opt_->CheckNationalitaet || opt_->CheckVerband)
        textAufWeiss(1700, Y(), QLatin1Char(' ') + (opt_->CheckSGSchluessel
                                                       ? v.SGSchluessel.text()
                                                       : GetNationOrAssociation(v.Verband.text(), opt_->CheckVerband)));

    // Result by status.
    const QString endzeit = zeitAusgabe(m.Endzeit.text());
    if (mitErgebnis(s) && !staffel) DruckeSplitzeilen(m, endzeit);
    auto statusText = [&](const QString& wort, bool klein) {
        k.SetTextAlign(Textausrichtung::Links);
        if (klein) k.SetFontSizeSmall();
        k.SetFontBoldOn();
        k.PrintText(1750, Y(), wort);
        k.SetFontBoldOff();
        if (klein) k.SetFontSizeNormal();
    };
    switch (s) {
    case 'A':
    case 'k':
        k.SetTextAlign(Textausrichtung::Rechts);
        k.PrintSplitTime(1900, Y(), endzeit, ZeitMitStunden);
        k.SetTextAlign(Textausrichtung::Links);
        break;
    case 'B': statusText(term(StatusWort(s)), true); break;
    case 'F':
    case 'U':
    case 'Z': statusText(term(StatusWort(s)), false); break;
    case 'N':
        if (wd_.testProtokoll) {
            LetzterPlatz = LetzterPlatz + 1;
            k.SetTextAlign(Textausrichtung::Rechts);
            k.PrintText(170, Y(), QString::number(LetzterPlatz) + QLatin1Char('.'));
            statusText(QStringLiteral("- T e s t -"), false);
        } else {
            statusText(term(StatusWort(s)), false);
        }
        break;
    default: break;
    }

    // Records, points, compulsory-time note.
    k.SetTextAlign(Textausrichtung::Links);
    const bool rekord = !leer(m.Rekord.text());
    const bool weitere = !leer(m.weitereRekorde.text());
    if (rekord) {
        k.SetPrintColor(QStringLiteral("gold"));
        k.SetFontBoldOn();
        k.SetFontUnderlineOn();
        k.PrintText(1910, Y(), TrimBlanks(m.Rekord.text()));
        if (weitere) {
            k.SetTextAlign(Textausrichtung::Rechts);
            k.PrintText(2010, Y() + 45, TrimBlanks(m.weitereRekorde.text()));
            k.SetTextAlign(Textausrichtung::Links);
        }
        k.SetPrintColor(QStringLiteral("schwarz"));
    }
    const MeldeWertung& mw = m.Wertung[size_t(a.wertungNr - 1)];
    if (PunkteZeigen(konserve_, wk.wertung(a.wertungNr), s, mw.Punkte)) {
        k.SetTextAlign(Textausrichtung::Rechts);
        k.PrintText(2160, Y(), PunkteText(mw.Punkte));
        k.SetTextAlign(Textausrichtung::Links);
    }
    if (mw.ENM) {
        k.SetPrintColor(QStringLiteral("rot"));
        if (ENMGestrichen(meet(), opt_->CheckENMstreichen, s, mw.Nachweis, nm.Abmeldung)) k.SetFontStrikeOutOn();
        k.PrintText(2210, Y(), QLatin1Char(' ') + term(ENMVermerkWort(md_.titel.OffizielleVeranstaltung)) + QLatin1Char(' '));
        k.SetPrintColor(QStringLiteral("schwarz"));
        k.SetFontStrikeOutOff();
    }
    if (s == 'k') {
        k.SetFontUnderlineOn();
        k.SetFontItalicOn();
        k.PrintText(2000, Y(), term(StatusWort('k')));
        k.SetFontUnderlineOff();
        k.SetFontItalicOff();
    }

    plusY(45);
    if (rekord && weitere) plusY(45);
    if (opt_->CheckLapZeiten && !wk.EndzeitIstDezimal && mitErgebnis(s) && wk.Zwischenzeiten > 1 && !staffel) plusY(45);
    k.SetTextAlign(Textausrichtung::Links);
    return true;
}

void Protokolldruck::DruckeSplitzeilen(const Meldesatz& m, const QString& /*zeitText*/) {
    const int n = wd_.titel.Zwischenzeiten;
    const std::vector<int> zeilen = SplitsProZeile(n);
    if (zeilen.empty()) return;
    Druckkit& k = kit();
    const bool lap = opt_->CheckLapZeiten && !wd_.titel.EndzeitIstDezimal;
    auto zz = [&m](int i) { return m.ZZeit[size_t(i - 1)].text(); };
    plusY(45);
    int erste = 1;
    for (size_t r = 0; r < zeilen.size(); ++r) {
        const bool letzte = r + 1 == zeilen.size();
        const int a = erste;
        const int b = erste + zeilen[r] - 1;
        const int rechts = letzte ? 1550 : 1725;
        if (m.Status == 'D') plusY(45);
        else k.PrintSplitDistances(a, b, 0, n, !letzte);
        k.SetTextAlign(Textausrichtung::Rechts);
        for (int j = a; j <= b; ++j) k.PrintSplitTime(rechts - 175 * (b - j), Y(), zeitAusgabe(zz(j)), ZeitMitStunden);
        if (lap) {
            for (int j = std::max(a, 2); j <= b; ++j) k.PrintSplitDifference(rechts - 175 * (b - j), Y(), zz(j - 1), zz(j));
            if (letzte) k.PrintSplitDifference(1725, n == 1 ? Y() - 37 : Y(), zz(n), m.Endzeit.text());
        }
        k.SetTextAlign(Textausrichtung::Links);
        if (!letzte) {
            if (lap) plusY(45);
            plusY(45);
        }
        erste = b + 1;
    }
}

void Protokolldruck::DruckeStaffelteilnehmer(const Staffelsatz& bein, int prStartPos) {
    Druckkit& k = kit();
    Staffelsatz st = bein;
    const Namensatz& nm = md_.name(st.Name);
    SetzeAngabenSeitenstart();
    const bool mixed = char(wd_.titel.Geschlecht) == 'X';
    const QString jahr = nm.Jahrgang.text();
    const QString name = FormatPersonName(meet(), nm, opt_->CheckVorname);
    const bool handicapZeigen = opt_->CheckHandicaps || mixed;
    const QString handicap =
        handicapZeigen ? BestimmeHandicap(md_, nm, wd_.titel.trenneHandicaps, opt_->CheckHandicaps, opt_->SpinHandicap, mixed)
                       : QString();
    k.SetTextAlign(Textausrichtung::Links);
    if (AusgabeDerAltersklasse) {
        k.PrintTextFitted(250, Y(), 825, name);
        if (handicapZeigen) textAufWeiss(830, Y(), handicap);
        k.PrintText(850, Y(), QStringLiteral("("));
        k.SetTextAlign(Textausrichtung::Mitte);
        k.PrintText(910, Y(), jahr);
        k.PrintText(965, Y(), QStringLiteral("/"));
        k.PrintText(1040, Y(), Altersklasse(jahr));
        k.SetTextAlign(Textausrichtung::Rechts);
        k.PrintText(1110, Y(), QStringLiteral(")"));
    } else {
        k.PrintTextFitted(250, Y(), 925, name);
        if (handicapZeigen) textAufWeiss(950, Y(), handicap);
        k.SetTextAlign(Textausrichtung::Rechts);
        k.PrintText(1110, Y(), QLatin1Char('(') + jahr + QLatin1Char(')'));
    }
    for (auto& zeit : st.Zeiten)
        if (zeit.text() == kKeineZeit) zeit.set(QStringLiteral(" 0:00,00"));
    auto zeiten = [&st](int i) { return st.Zeiten[size_t(std::clamp(i, 1, 31) - 1)].text(); };
    const int z = wd_.titel.Zwischenzeiten;
    const int n = z + 1;
    const bool lap = opt_->CheckLapZeiten && !wd_.titel.EndzeitIstDezimal;
    if (z > 1) plusY(45);
    k.SetTextAlign(Textausrichtung::Rechts);
    QString ende = zeiten(n);
    if (n == 1) {
        // Without splits shown (the ceremony) a member's line shows its hand-over
        // time, also when the relay has stored splits.
        ende = zeiten(zwischenzeitenGespeichert_ + 1);
        k.PrintSplitTime(1725, Y(), zeitAusgabe(ende), ZeitMitStunden);
        if (lap) k.PrintSplitDifference(1550, Y() - 37, EndzeitVorgaenger, ende);
    } else {
        const std::vector<int> zeilen = StaffelZeitenProZeile(z);
        int erste = 1;
        for (size_t r = 0; r < zeilen.size(); ++r) {
            const bool letzte = r + 1 == zeilen.size();
            const int a = erste;
            const int b = erste + zeilen[r] - 1;
            k.PrintSplitDistances(a, b, prStartPos, z, true);
            k.SetTextAlign(Textausrichtung::Rechts);
            for (int j = a; j <= b; ++j) k.PrintSplitTime(1725 - 175 * (b - j), Y(), zeiten(j), ZeitMitStunden);
            if (lap) {
                for (int j = a; j <= b; ++j)
                    k.PrintSplitDifference(1725 - 175 * (b - j), Y(), j == 1 ? EndzeitVorgaenger : zeiten(j - 1), zeiten(j));
                if (!letzte) plusY(45);
            }
            if (!letzte) plusY(45);
            erste = b + 1;
        }
    }
    EndzeitVorgaenger = ende.left(8);
    k.SetTextAlign(Textausrichtung::Links);
    plusY(45);
    if (lap && z > 0) plusY(45);
}

// ---------------------------------------------------------------- swim-offs

void Protokolldruck::PruefeNachschwimmer() {
    Druckkit& k = kit();
    if (NachschwimmerBereichZeigen) {
        nachschwimmerWks.clear();
        if (!fragen_->nachschwimmerBereich(wd_.wk, nachschwimmerWks)) k.Druckabbruch = true;
        NachschwimmerBereichZeigen = false;
    }
    if (k.Druckabbruch || nachschwimmerWks.empty()) return;
    NachschwimmerModus = true;
    AbProtokollPos = -1;
    plusY(90);
    const auto vereine = meet().vereineDatei();
    for (const int wk : nachschwimmerWks) {
        if (wk < 1 || wk > letzterWk_) continue;
        ladeWk(wk, true);
        const bool staffel = wd_.titel.Staffelteilnehmer > 0;
        EndzeitVorgaenger = QStringLiteral(" 0:00,00");
        konserve_ = md_.konserve(wd_.titel.wertung(1).KonservenNr);
        WertungJgAlt = offeneGrenze(konserve_.alt.text());
        WertungJgJung = offeneGrenze(konserve_.jung.text());
        GruppeJgJung = WertungJgJung;
        GruppeJgAlt = konserve_.Einzelwertung ? WertungJgJung : WertungJgAlt;
        HandicapVon = 0;
        HandicapBis = 75;
        SetzeLetzteDruckZeile(true, true, 1, 'A', 0, 0);
        if (LetzteDruckZeile < Y()) {
            neueSeiteEinfach();
            SetzeLetzteDruckZeile(true, true, 1, 'A', 0, 0);
        }
        k.PrintEventHeading(Y());
        plusY(100);
        for (int w = 1; w <= kMaxWertungen; ++w) {
            const WkWertung& ww = wd_.titel.wertung(w);
            if (ww.KonservenNr < 0 || ww.ProtokollUnterdruecken) continue;
            WertungNr = w;
            LetzterPlatz = 0;
            konserve_ = md_.konserve(ww.KonservenNr);
            WertungJgAlt = offeneGrenze(konserve_.alt.text());
            WertungJgJung = offeneGrenze(konserve_.jung.text());
            GruppeJgJung = WertungJgJung;
            GruppeJgAlt = konserve_.Einzelwertung ? WertungJgJung : WertungJgAlt;
            const bool getrennt = wd_.titel.trenneHandicaps != 0 && ww.HandicapTrennung;
            int runden = 0;
            do {
                HandicapVon = 0;
                HandicapBis = getrennt ? 0 : 75;
                while (getrennt ? HandicapBis < kHandicapKlassenJeByte : HandicapBis <= 75) {
                    LetzterPlatz = 0;
                    SetzeLetzteDruckZeile(false, true, 1, 'A', 0, 0);
                    if (LetzteDruckZeile < Y()) {
                        neueSeiteEinfach();
                        SetzeLetzteDruckZeile(true, true, 1, 'A', 0, 0);
                        k.PrintEventHeadingContinued(Y());
                        plusY(100);
                    }
                    if (SchreibeWertungsUeberschrift(true, w)) {
                        LetzterStatus = '#';
                        for (int s = 1; s < int(wd_.meldungen.size()); ++s) {
                            const Meldesatz m = wd_.eintrag(s);
                            EndzeitVorgaenger = QStringLiteral(" 0:00,00");
                            if (LetzteDruckZeile < Y()) {
                                neueSeiteEinfach();
                                SetzeLetzteDruckZeile(true, false, s, 'A', 0, 0);
                                k.PrintEventHeadingContinued(Y());
                                plusY(100);
                            }
                            if (k.Druckabbruch || !m.Nachschwimmer || !DruckeProtokollzeile(s, m, 1, 32767)) continue;
                            if (staffel && mitErgebnis(m.Status)) {
                                const std::vector<Staffelsatz> beine = wd_.beine.von(m);
                                for (int t = 1; t <= int(beine.size()); ++t) {
                                    if (LetzteDruckZeile < Y()) {
                                        neueSeiteEinfach();
                                        SetzeLetzteDruckZeile(true, false, s, 'S', t, 0);
                                        k.PrintEventHeadingContinued(Y());
                                        plusY(100);
                                    }
                                    DruckeStaffelteilnehmer(beine[size_t(t - 1)], t);
                                    if (t == 1) DruckeStaffelRekord(m);
                                }
                            }
                            if (m.Status == 'A') {
                                // The swim-off's points count for its club in this copy only.
                                const int nr = md_.name(m.Name).Verein;
                                const char g = wd_.titel.Geschlecht;
                                if (nr > 0) (void)vereine.read(nr); // a club beyond Vereine.Dat throws, naming it
                                if (nr > 0 && (g == 'M' || g == 'W' || g == 'X')) {
                                    auto& punkte = nachschwimmerPunkte[nr];
                                    punkte[g == 'M' ? 0 : g == 'W' ? 1 : 2] += double(m.Wertung[size_t(w - 1)].Punkte);
                                }
                            }
                            if (m.Status == 'D') DruckeDisqualifiziert();
                            if (LetzteDruckZeile < Y()) {
                                neueSeiteEinfach();
                                SetzeLetzteDruckZeile(true, false, s, 'T', 0, 0);
                                k.PrintEventHeadingContinued(Y());
                                plusY(100);
                            }
                            if (m.TextAngaben) DruckeTextInMeldung(m);
                        }
                        plusY(45);
                    }
                    ++HandicapVon;
                    ++HandicapBis;
                }
                GruppeJgJung = QString::number(GruppeJgJung.toInt() - 1);
                GruppeJgAlt = QString::number(GruppeJgAlt.toInt() - 1);
            } while (!(GruppeJgAlt < WertungJgAlt) && ++runden < 400);
        }
        plusY(90);
    }
    NachschwimmerModus = false;
}

// ---------------------------------------------------------------- section end

void Protokolldruck::DruckeTextAbschnittsende(bool Ende) {
    if (opt_->CheckVorab || !opt_->RadioBisEnde) return;
    const int S = wd_.titel.Abschnitt;
    if (!Ende) {
        // The next event record decides, not the event numbered one higher.
        const int naechster = wd_.wk + 1;
        if (naechster <= letzterWk_ && int(meet().wkTitelDatei().read(naechster).Abschnitt) == S) return;
    }
    AbschnittEndeSatz gelesen = leseAbschnittEnde(meet(), S);
    AbschnittEndeSatz satz = gelesen;
    const bool unterdruecken = fragen_->abschnittsende(satz, S, Ende);
    // Over the record as read: what another station saved while the dialog was open stays.
    if (!schreibeAbschnittEnde(meet(), S, gelesen, satz))
        zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: Angaben zum Ende von Abschnitt %1").arg(S)));
    if (unterdruecken) return;

    Druckkit& k = kit();
    QStringList zeilen;
    int breite = 0;
    for (const auto& z : satz.Zeile) {
        if (leer(z.text())) continue;
        zeilen << z.text();
        if (Druckflaeche* f = k.PrintHandle())
            breite = std::max(breite, int(std::lround(f->textBreite(z.text()) / k.PrintScaleX)));
    }
    const int c = int(zeilen.size());
    const int p = c > 0 ? c + 1 : 0;
    if (k.AdjustBottomY(2520 - 45 * p) < Y()) {
        k.StartNewPage();
        DruckeZeitstempel();
        setzeY(120);
    }
    const int y0 = Y();
    const bool unterschriften = satz.Schiris > 0;
    const int H = unterschriften && satz.Einspruch ? 580 : unterschriften ? 400 : satz.Einspruch ? 360 : 180;
    k.PrintRoundRectangle(100, y0, 2300, y0 + H + 45 * p, 50);
    if (satz.Einspruch) {
        k.SetTextAlign(Textausrichtung::Mitte);
        k.SetFontBoldOn();
        k.PrintText(1200, y0 + 45, term(QStringLiteral("Für die Wettkampf-Nummer(n)")));
        k.PrintText(1200, y0 + 90, satz.TextEinspruch.text());
        k.PrintText(1200, y0 + 135, term(QStringLiteral("stehen noch Einsprüche zur endgültigen Entscheidung an.")));
        k.SetFontBoldOff();
        setzeY(y0 + 180);
    }
    k.SetTextAlign(Textausrichtung::Links);
    if (c > 0) {
        plusY(45);
        for (const QString& z : zeilen) {
            k.PrintTabbedText(1200 - int(std::lround(breite / 2.0)), Y(), z);
            plusY(45);
        }
    }
    const int y1 = Y();
    k.PrintText(650, y1 + 45,
                Ende ? term(QStringLiteral("Ende der Veranstaltung")) + QLatin1Char(':')
                     : term(QStringLiteral("Ende des")) + QLatin1Char(' ') + QString::number(S) + QStringLiteral(". ") +
                           term(QStringLiteral("Veranstaltungs-Abschnittes")) + QLatin1Char(':'));
    k.PrintText(650, y1 + 90, term(QStringLiteral("Ende des Protokolls")) + QLatin1Char(':'));
    k.SetTextAlign(Textausrichtung::Rechts);
    const QString ende = Ende ? satz.ZeitVeranstaltung.text() : satz.ZeitAbschnitt.text();
    k.PrintText(1750, y1 + 45, (ende + QLatin1Char(' ')).left(6) + term(QStringLiteral("Uhr")));
    k.PrintText(1750, y1 + 90, (satz.ZeitProtokoll.text() + QLatin1Char(' ')).left(6) + term(QStringLiteral("Uhr")));

    struct Spalte {
        int x;
        QString name;
        bool schiri;
    };
    auto S1 = [&](int i) { return satz.Schiri[size_t(i)].text(); };
    auto P1 = [&](int i) { return satz.PKF[size_t(i)].text(); };
    std::vector<Spalte> spalten;
    switch (int(satz.Schiris)) {
    case 1: spalten = {{920, S1(0), true}, {1480, P1(0), false}}; break;
    case 2: spalten = {{360, S1(0), true}, {920, S1(1), true}, {2040, P1(0), false}}; break;
    case 3: spalten = {{360, S1(0), true}, {920, S1(1), true}, {1480, S1(2), true}, {2040, P1(0), false}}; break;
    case 4: spalten = {{360, S1(0), true}, {1480, P1(0), false}, {2040, P1(1), false}}; break;
    case 5: spalten = {{360, S1(0), true}, {920, S1(1), true}, {1480, P1(0), false}, {2040, P1(1), false}}; break;
    case 6: spalten = {{360, S1(0), true}, {920, P1(0), false}, {1480, P1(1), false}, {2040, P1(2), false}}; break;
    default: break;
    }
    k.SetTextAlign(Textausrichtung::Mitte);
    for (const Spalte& sp : spalten) {
        if (satz.Linie) {
            k.PrintLine(sp.x - 200, y1 + 260, sp.x + 200, y1 + 260);
            k.PrintText(sp.x, y1 + 265, sp.name);
        } else {
            k.PrintText(sp.x, y1 + 265, term(QStringLiteral("gez.")) + QLatin1Char(' ') + sp.name);
        }
        k.PrintText(sp.x, y1 + 310,
                    QLatin1Char('(') + term(sp.schiri ? QStringLiteral("Schiedsrichter") : QStringLiteral("Protokollführer")) +
                        QLatin1Char(')'));
    }
    k.SetTextAlign(Textausrichtung::Links);
}

} // namespace wellar
