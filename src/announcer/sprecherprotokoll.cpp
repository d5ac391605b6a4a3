#include "sprecherprotokoll.h"

#include "satzzugriff.h"
#include "sprecherbloecke.h"
#include "sprecherergebnishilfen.h"
#include "sprecherumbruchplan.h"
#include "sprecherwertungsueberschrift.h"
#include "sprecherzwischenzeiten.h"

#include "eintraege.h"
#include "hinweis.h"
#include "personen.h"
#include "punkte.h"
#include "rekorde.h"
#include "texte.h"
#include "ergebnisgruppe.h"
#include "zeiten.h"

#include "points/punktestandausgabe.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cmath>

namespace wellar {

namespace {

bool geschwommen(char st) {
    return st == 'A' || st == 'B' || st == 'D' || st == 'F' || st == 'U' || st == 'k';
}

bool ueber(const QString& t) { return TrimBlanks(t) > QStringLiteral(" ") && !TrimBlanks(t).isEmpty(); }

const QString kPunktearten = QStringLiteral("12345DFLMNOPQabcdeghijk");

class Ergebnisliste {
public:
    explicit Ergebnisliste(Ansager& a) : s_(a), kit_(a.kit), o_(a.opt) {}
    void zeichne();

private:
    Meet& meet() { return s_.d.meet; }
    int16_t& y() { return s_.y(); }
    QString term(const QString& t) const { return s_.d.term(t); }
    void rechts(int x, int yy, const QString& t) { s_.a.rechts(x, yy, t); }
    void links(int x, int yy, const QString& t) {
        kit_.SetTextAlign(Textausrichtung::Links);
        kit_.PrintText(x, yy, t);
    }

    void DetectLongTimes();
    void rekordblock();
    void kategorie(int c);
    void MarkPresentHandicapClasses(int c);
    void MarkPresentBirthYears();
    bool AnyBirthYearPresent();
    void klassen(int c);
    void eintrag(int i, int c);
    bool SprecherProtokollzeilen(int i, Meldesatz m, int c);
    // A new page: the page is kept, planning starts anew below the continued heading.
    void neueSeite(bool WKStart, bool GruppenStart, int StartRecord, char pos, int staffelPos, int c, bool markeZuruecksetzen = true);
    int RelayHeadingLimit() const {
        return kit_.AdjustBottomY(3100) - 45 - 4 * s_.RelayLegStep - 100;
    }
    void punktestand(int c);

    SprecherErgebnisZustand s_;
    Druckkit& kit_;
    AnnouncerOptions& o_;
    std::vector<Wertungskonservensatz> konserven_;
    std::array<bool, kHandicapKlassenJeByte> klassenMarken_{};
    std::array<bool, Jahrgangsbelegung::kLetztesJahr - Jahrgangsbelegung::kErstesJahr + 1> jahrMarken_{};
    // The line just below the continued heading of a fresh page: a page on which
    // nothing has been drawn since is not broken again.
    int frischeSeiteY_ = -1;
    int16_t frischeSeite_ = -1;
};

void Ergebnisliste::neueSeite(bool WKStart, bool GruppenStart, int StartRecord, char pos, int staffelPos, int c,
                              bool markeZuruecksetzen) {
    if (frischeSeite_ == s_.ResultsPageCount && y() == frischeSeiteY_) return;
    s_.a.SaveAnnouncerPage();
    ++s_.ResultsPageCount;
    y() = 30;
    if (markeZuruecksetzen) s_.ResultsStatusMark = '#';
    SprecherLetzteDruckZeile(s_, WKStart, GruppenStart, StartRecord, pos, staffelPos, c);
    kit_.PrintEventHeadingContinued(y());
    y() = int16_t(y() + 100);
    frischeSeite_ = s_.ResultsPageCount;
    frischeSeiteY_ = y();
}

void Ergebnisliste::DetectLongTimes() {
    s_.SmallTimeFont = s_.d.freiwasser;
    for (size_t r = 1; r < s_.d.meldungen.size() && !s_.SmallTimeFont; ++r)
        s_.SmallTimeFont = s_.d.meldungen[r].Endzeit.text().left(2) > QStringLiteral("59");
}

void Ergebnisliste::rekordblock() {
    kit_.SetPrintColor(QStringLiteral("gold"));
    kit_.SetFontBoldOn();
    links(100, y(), term(QStringLiteral("Rekorde")) + QLatin1Char(':'));
    kit_.SetFontBoldOff();
    static constexpr int kLabelX[3] = {860, 1490, 2120};
    static constexpr int kZeitX[3] = {1040, 1670, 2300};
    const int jahr = s_.d.wk.Datum.text().mid(6, 4).trimmed().toInt();
    const auto termF = [&](const QString& t) { return term(t); };
    int spalte = 0;
    bool gezeichnet = false;
    // The records as the records check lists them, kept in memory. An event date
    // the check cannot read is reported; the list goes on without records.
    std::vector<RekordZeile> rekorde;
    try {
        rekorde = rekordListe(meet(), s_.d.wk, s_.d.wkNr);
    } catch (const Umwandlungsfehler& f) {
        zeigeFehler(f.meldung());
    }
    for (const RekordZeile& r : rekorde) {
        const QString zeile = r.alsText().trimmed();
        if (zeile.isEmpty()) continue;
        if (spalte == 3) {
            y() = int16_t(y() + 45);
            spalte = 0;
        }
        const SprecherZelle z = SprecherRekordZelle(zeile, jahr, termF);
        kit_.SetPrintColor(QStringLiteral("gold"));
        if (z.zeit.size() > 8) kit_.SetFontHeight(40);
        rechts(kLabelX[spalte], y(), z.label.left(30));
        rechts(kZeitX[spalte], y(), z.zeit);
        ++spalte;
        kit_.SetFontHeight(45);
        gezeichnet = true;
    }
    if (!gezeichnet) rechts(860, y(), term(QStringLiteral("--- keine ---")));
    y() = int16_t(y() + 45);
    kit_.SetPrintColor(QStringLiteral("schwarz"));
    y() = int16_t(y() + 45);
}

void Ergebnisliste::MarkPresentHandicapClasses(int c) {
    klassenMarken_.fill(false);
    const WkWertung& w = s_.d.wk.wertung(c);
    if (s_.d.wk.trenneHandicaps == 0 || !w.HandicapTrennung) return;
    for (size_t i = 1; i < s_.reihenfolge.size(); ++i) {
        const Meldesatz& m = s_.d.meldung(s_.reihenfolge[i]);
        if (m.Name == 0) continue;
        const int k = s_.klasse(s_.d.name(m.Name));
        if (k < 0 || k >= kHandicapKlassenJeByte || !handicapKlasseZugelassen(w, k)) continue;
        klassenMarken_[size_t(k)] = true;
    }
}

void Ergebnisliste::MarkPresentBirthYears() {
    jahrMarken_.fill(false);
    // Years only of those the category takes: a women's group of a mixed event with
    // no woman yet shows no page.
    const Ergebnisgruppe ganz = ergebnisgruppe(s_.d.wk, s_.ResultsCategory, s_.konserve);
    for (size_t r = 1; r < s_.d.meldungen.size(); ++r) {
        const Meldesatz& m = s_.d.meldungen[r];
        if (m.Name == 0) continue;
        const Namensatz& n = s_.d.name(m.Name);
        if (!ganz.enthaelt(n)) continue;
        const int j = SprecherErgebnisZustand::jahrNummer(n.Jahrgang.text());
        if (j >= Jahrgangsbelegung::kErstesJahr && j <= Jahrgangsbelegung::kLetztesJahr)
            jahrMarken_[size_t(j - Jahrgangsbelegung::kErstesJahr)] = true;
    }
}

bool Ergebnisliste::AnyBirthYearPresent() {
    bool okV = false, okB = false;
    const int von = s_.YearFrom.toInt(&okV);
    const int bis = s_.YearTo.toInt(&okB);
    const auto drin = [](int j) { return j >= Jahrgangsbelegung::kErstesJahr && j <= Jahrgangsbelegung::kLetztesJahr; };
    if (!okV || !okB || !drin(von) || !drin(bis)) {
        zeigeFehler(QStringLiteral("Fehler\nbei der Bestimmung\nder vorhandenen Jahrgänge"));
        return true;
    }
    for (int j = von; j <= bis; ++j)
        if (jahrMarken_[size_t(j - Jahrgangsbelegung::kErstesJahr)]) return true;
    return false;
}

void Ergebnisliste::zeichne() {
    s_.belegt.leeren();
    s_.a.beginne();
    s_.ResultsPageCount = 0;
    s_.d.ladeWk(o_.PresseVonWkNr);
    SprecherSucheTestProtokoll(s_);
    DetectLongTimes();
    s_.LinesPerEntry = int16_t(LinesPerEntry(s_.z(), s_.staffel() ? s_.lapsGezeigt() : o_.PresseLAPZeiten, s_.staffel()));
    const auto wertung = meet().wertungDatei();
    if (wertung.exists()) konserven_ = wertung.readAll();
    const auto texte = meet().meldtextDatei();
    if (texte.exists()) s_.meldtexte = texte.readAll();
    const auto sieger = meet().siegerDatei();
    s_.siegertitel = sieger.exists() ? Satzliste<Siegertitelsatz>(sieger) : Satzliste<Siegertitelsatz>({}, sieger.path());
    if (s_.staffel()) SetRelayLegHeights(s_.z(), s_.lapsGezeigt(), s_.RelayLegStep, s_.RelayLegHeight);

    kit_.PrintEventHeading(y());
    y() = int16_t(y() + 100);
    s_.ResultsStatusMark = '#';
    if (o_.CheckRekordePr) rekordblock();

    for (size_t r = 1; r < s_.d.meldungen.size(); ++r) {
        const Meldesatz& m = s_.d.meldungen[r];
        if (m.Name == 0) continue;
        const Namensatz& p = s_.d.name(m.Name);
        const int j = SprecherErgebnisZustand::jahrNummer(p.Jahrgang.text());
        s_.belegt.SetzeJahrgangBelegt(j, -1, 1);
        s_.belegt.SetzeJahrgangBelegt(j, s_.klasse(p), 1);
    }

    for (int c = 1; c <= kMaxWertungen; ++c) {
        if (kit_.Druckabbruch) break;
        kategorie(c);
    }
}

void Ergebnisliste::kategorie(int c) {
    const WkWertung& w = s_.d.wk.wertung(c);
    if (w.KonservenNr < 0 || w.ProtokollUnterdruecken) return;
    s_.ResultsCategory = c;
    s_.konserve = satzAus(konserven_, w.KonservenNr, meet().wertungDatei().path());
    s_.LastPlacePrinted = 0;
    const QString alt = s_.konserve.alt.text();
    const QString jung = s_.konserve.jung.text();
    s_.YearOldest = gruppenGrenze(alt);
    s_.YearYoungest = gruppenGrenze(jung);
    s_.YearTo = s_.YearYoungest;
    s_.YearFrom = s_.konserve.Einzelwertung ? s_.YearYoungest : s_.YearOldest;
    MarkPresentHandicapClasses(c);
    MarkPresentBirthYears();
    // One pass per year (youngest first) or one over the whole range; years that
    // are no numbers give a single pass.
    for (;;) {
        if (AnyBirthYearPresent()) klassen(c);
        bool okV = false, okB = false, okA = false;
        const int von = s_.YearFrom.toInt(&okV);
        const int bis = s_.YearTo.toInt(&okB);
        const int aeltester = s_.YearOldest.toInt(&okA);
        if (!okV || !okB || !okA) break;
        s_.YearTo = QString::number(bis - 1);
        s_.YearFrom = QString::number(von - 1);
        if (von - 1 < aeltester) break;
    }
    if (s_.konserve.ErgebnisDruck) punktestand(c);
}

void Ergebnisliste::punktestand(int c) {
    (void)c;
    PunktestandAusgabe p;
    p.bereich = s_.d.wkNr;
    p.art = char(s_.konserve.ErgebnisAusWK);
    p.punkte = s_.konserve.ErgebnisAlsPunkte;
    p.sgZeigen = o_.SGSchluessel;
    p.ueberschrift = QStringLiteral("Ergebnis nach Wettkampf");
    // A screen stores no ceremony places.
    p.siegerehrung = false;
    AnsagerSeite seite;
    seite.seiteSpeichern = [this] {
        s_.a.SaveAnnouncerPage();
        ++s_.ResultsPageCount;
    };
    PrintPointsStanding(kit_, p, QString(), &seite);
    s_.a.seiten.seiteEinrichten(kit_);
    kit_.ResetPrintFont();
    kit_.SetTextAlign(Textausrichtung::Links);
}

void Ergebnisliste::klassen(int c) {
    const bool getrennt = s_.d.wk.trenneHandicaps != 0 && s_.d.wk.wertung(c).HandicapTrennung;
    s_.HandicapClassFrom = 0;
    s_.HandicapClassTo = getrennt ? 0 : 75;
    while (getrennt ? s_.HandicapClassTo < kHandicapKlassenJeByte : s_.HandicapClassTo <= 75) {
        if (getrennt) {
            while (s_.HandicapClassFrom < kHandicapKlassenJeByte && !klassenMarken_[size_t(s_.HandicapClassFrom)]) {
                ++s_.HandicapClassFrom;
                ++s_.HandicapClassTo;
            }
            if (s_.HandicapClassFrom >= kHandicapKlassenJeByte) break;
        }
        s_.LastPlacePrinted = 0;
        SprecherLetzteDruckZeile(s_, false, true, 1, 'A', 0, c);
        if ((!s_.staffel() && y() > s_.a.AnnouncerBreakMark) || (s_.staffel() && RelayHeadingLimit() < y()))
            neueSeite(true, true, 1, 'A', 0, c);
        if (SprecherWertungsUeberschrift(s_, true, c)) {
            s_.ResultsStatusMark = 'A';
            for (int i = 1; i < int(s_.reihenfolge.size()); ++i) {
                if (kit_.Druckabbruch) return;
                eintrag(i, c);
            }
            y() = int16_t(y() + 45);
        }
        ++s_.HandicapClassFrom;
        ++s_.HandicapClassTo;
    }
}

void Ergebnisliste::eintrag(int i, int c) {
    Meldesatz m = s_.d.meldung(s_.reihenfolge[size_t(i)]);
    // An entry of another group draws nothing, so it breaks no page either (else a
    // group ending near the page end could leave an empty last page).
    if (m.Name == 0 || !s_.SprecherInWertungsgruppe(m.Name)) return;
    if (s_.TestProtocolActive) m.Status = 'N';
    const char st = char(m.Status);
    s_.PreviousLegTime = s_.nullzeit();
    const int unten = kit_.AdjustBottomY(3100);
    if ((!s_.staffel() && s_.a.AnnouncerBreakMark - 45 * s_.LinesPerEntry < y()) ||
        (s_.staffel() && unten - s_.RelayLegHeight < y()))
        neueSeite(true, false, i, 'A', 0, c);
    if (!SprecherProtokollzeilen(i, m, c)) return;
    if (s_.staffel() && geschwommen(st)) {
        s_.RelayBreakLegs = PlanRelayPageBreaks(y(), s_.RelayLegHeight, s_.d.wk.Staffelteilnehmer, unten);
        const std::vector<Staffelsatz> beine = s_.d.beine(m);
        for (int k = 1; k <= int(beine.size()); ++k) {
            if (std::find(s_.RelayBreakLegs.begin(), s_.RelayBreakLegs.end(), k) != s_.RelayBreakLegs.end())
                neueSeite(true, false, i, 'S', k, c);
            SprecherStaffelteilnehmer(s_, beine[size_t(k - 1)], k, s_.z());
            if (k == 1 && ueber(m.RekordSt.text())) {
                y() = int16_t(y() - 45);
                kit_.SetPrintColor(QStringLiteral("gold"));
                kit_.SetFontBoldOn();
                kit_.SetFontUnderlineOn();
                links(1910, y(), TrimBlanks(m.RekordSt.text()));
                if (ueber(m.weitereRekordeSt.text())) {
                    y() = int16_t(y() + 45);
                    rechts(2010, y(), TrimBlanks(m.weitereRekordeSt.text()));
                }
                kit_.SetPrintColor(QStringLiteral("schwarz"));
                kit_.SetFontUnderlineOff();
                kit_.SetFontBoldOff();
                y() = int16_t(y() + 45);
            }
        }
    }
    if (st == 'D') {
        // The label goes on the free line below the name line; what follows starts
        // below the whole entry.
        const int danach = y();
        y() = int16_t(y() - 45 * (s_.LinesPerEntry - 1));
        kit_.SetFontBoldOn();
        kit_.SetFontUnderlineOn();
        links(300, y(), term(QStringLiteral("DISQUALIFIZIERT")) + QLatin1Char(':'));
        y() = int16_t(std::max(danach, y() + 45));
        kit_.SetFontBoldOff();
        kit_.SetFontUnderlineOff();
    }
    if (y() > s_.a.AnnouncerBreakMark) neueSeite(true, false, i, 'T', 0, c);
    if (m.TextAngaben > 0) SprecherTextInMeldung(s_, m);
}

bool Ergebnisliste::SprecherProtokollzeilen(int i, Meldesatz m, int c) {
    if (m.Name == 0 || !s_.SprecherInWertungsgruppe(m.Name)) return false;
    const Namensatz& p = s_.d.name(m.Name);
    const Vereinssatz& v = s_.d.verein(p.Verein);
    const QString jahrgang = p.Jahrgang.text();
    const char st = char(m.Status);
    const bool staffel = s_.staffel();
    const int z = s_.z();

    if (st != s_.ResultsStatusMark && s_.ResultsStatusMark != '#') y() = int16_t(y() + 45);
    s_.ResultsStatusMark = st == 'D' ? 'A' : st;

    if ((!staffel && y() > s_.a.AnnouncerBreakMark) ||
        (staffel && kit_.AdjustBottomY(3100) - s_.RelayLegHeight < y()))
        neueSeite(true, false, i, 'A', 0, c, false);

    const MeldeWertung& mw = m.Wertung[size_t(c - 1)];
    const WkWertung& ww = s_.d.wk.wertung(c);
    if ((st == 'A' || st == 'B') && int(mw.Platz) != s_.LastPlacePrinted) {
        s_.LastPlacePrinted = mw.Platz;
        if (mw.Platz == 1) SprecherSiegerMarkierung(s_);
        if (o_.CheckPlatzierungen) {
            rechts(170, y(), mw.Platz == 0 ? QStringLiteral("---.") : QString::number(mw.Platz) + QLatin1Char('.'));
            const int nr = ww.SiegertitelNr;
            // Without Sieger.tit (an optional file) no title is printed; a title beyond
            // it is the file's error, never a line left out.
            if (nr > 0 && mw.Platz == 1 && (!s_.siegertitel.saetze().empty() || meet().siegerDatei().exists())) {
                const QString titel = s_.siegertitel.satz(nr).text();
                kit_.SetFontUnderlineOn();
                links(200, y(), term(QStringLiteral("und somit")) + QStringLiteral(" \"") + TrimBlanks(titel) +
                                    QLatin1Char('"'));
                kit_.SetFontUnderlineOff();
                y() = int16_t(y() + 45);
            }
        }
    }

    kit_.SetTextAlign(Textausrichtung::Links);
    if (staffel) {
        kit_.SetFontUnderlineOn();
        kit_.PrintTextFitted(200, y(), 875, GetNameAddition(p) + p.Familienname.text());
        kit_.SetFontUnderlineOff();
        if (o_.Staffelalter) s_.a.rechtsAufWeiss(875, y(), QLatin1Char(' ') + GetRelayAgeSumText(meet(), m));
    } else if (o_.PresseNurJahrgang) {
        kit_.PrintTextFitted(200, y(), 875, FormatPersonName(meet(), p, o_.VornameNachVorne));
        rechts(1060, y(), QStringLiteral("(") + jahrgang + QStringLiteral(")"));
    } else {
        kit_.PrintTextFitted(200, y(), 775, FormatPersonName(meet(), p, o_.VornameNachVorne));
        links(800, y(), QStringLiteral("("));
        rechts(1060, y(), QStringLiteral(")"));
        s_.a.mitte(860, y(), jahrgang);
        s_.a.mitte(915, y(), QStringLiteral("/"));
        s_.a.mitte(990, y(), SprecherAltersklasse(s_.d, jahrgang));
    }
    kit_.SetTextAlign(Textausrichtung::Links);
    kit_.PrintTextFitted(1100, y(), 1700, o_.CheckKurzeVereinsnamenPro ? v.Bezeichnung.text() : v.Langname.text());
    if (o_.ComboSGSchluessel >= 1) {
        const QString marke = s_.d.vereinsMarke(v, o_.ComboSGSchluessel).left(30);
        s_.a.seiten.seiteEinrichten(kit_);
        kit_.ResetPrintFont();
        s_.a.rechtsAufWeiss(1700, y(), QLatin1Char(' ') + marke);
    }

    if (geschwommen(st)) {
        if (!staffel && z > 0) {
            y() = int16_t(y() + 45);
            SprecherZwischenzeitenZeilen(s_, m, st);
        }
        switch (st) {
        case 'B':
            kit_.SetFontHeight(40);
            kit_.SetFontBoldOn();
            links(1750, y(), term(QStringLiteral("Abbr. d. WK-Leitung")));
            kit_.SetFontBoldOff();
            kit_.SetFontHeight(45);
            break;
        case 'F':
        case 'U':
            kit_.SetFontBoldOn();
            links(1750, y(), term(st == 'F' ? QStringLiteral("aufgegeben") : QStringLiteral("Zeit überschritten")));
            kit_.SetFontBoldOff();
            break;
        case 'A':
        case 'k':
            kit_.SetTextAlign(Textausrichtung::Rechts);
            kit_.PrintSplitTime(1900, y(), FormatTimeForOutput(m.Endzeit.text(), meet().zeitform(), true), s_.SmallTimeFont);
            break;
        default: break;
        }
    } else if (st == 'N') {
        if (s_.TestProtocolActive) {
            ++s_.LastPlacePrinted;
            rechts(170, y(), QString::number(s_.LastPlacePrinted) + QLatin1Char('.'));
            links(1750, y(), QStringLiteral("- T e s t -"));
        } else {
            kit_.SetFontBoldOn();
            links(1750, y(), term(QStringLiteral("nicht am Start")));
            kit_.SetFontBoldOff();
        }
    } else if (st == 'Z') {
        kit_.SetFontBoldOn();
        links(1750, y(), term(QStringLiteral("abgemeldet")));
        kit_.SetFontBoldOff();
    }
    kit_.SetTextAlign(Textausrichtung::Links);

    const bool rekord = ueber(m.Rekord.text());
    const bool weitere = ueber(m.weitereRekorde.text());
    if (rekord) {
        kit_.SetPrintColor(QStringLiteral("gold"));
        kit_.SetFontBoldOn();
        kit_.SetFontUnderlineOn();
        links(1910, y(), TrimBlanks(m.Rekord.text()));
        if (weitere) rechts(2010, y() + 45, TrimBlanks(m.weitereRekorde.text()));
        kit_.SetPrintColor(QStringLiteral("schwarz"));
        kit_.SetFontUnderlineOff();
        kit_.SetFontBoldOff();
    }

    const double punkte = mw.Punkte;
    const char art = char(ww.Punktewertung);
    if (s_.konserve.PunkteDruck && art != 0 && kPunktearten.contains(QLatin1Char(art)) && st == 'A' && punkte != 0)
        rechts(2160, y(), QString::number(std::lround(punkte)).rightJustified(5));

    if (mw.ENM != 0) {
        kit_.SetPrintColor(QStringLiteral("rot"));
        if (o_.ENMstreichen && IsStatusShown(meet(), st, mw.Nachweis, p.Abmeldung) != 0) kit_.SetFontStrikeOutOn();
        links(2210, y(), QLatin1Char(' ') +
                             term(s_.d.titel.OffizielleVeranstaltung ? QStringLiteral("ENM") : QStringLiteral("RZÜ")) +
                             QLatin1Char(' '));
        kit_.SetPrintColor(QStringLiteral("schwarz"));
        kit_.SetFontStrikeOutOff();
    }
    if (st == 'k') {
        kit_.SetFontUnderlineOn();
        kit_.SetFontItalicOn();
        links(2000, y(), term(QStringLiteral("außer Konkurrenz")));
        kit_.SetFontUnderlineOff();
        kit_.SetFontItalicOff();
    }

    if (rekord && weitere) y() = int16_t(y() + 45);
    y() = int16_t(y() + 45);
    if (o_.PresseLAPZeiten && !s_.d.wk.EndzeitIstDezimal && geschwommen(st) && z > 0 && !staffel)
        y() = int16_t(y() + 45);
    return true;
}

} // namespace

std::array<int, 5> PlanRelayPageBreaks(int y, int H, int n, int B) {
    std::array<int, 5> br{200, 200, 200, 200, 200};
    if (H <= 0) return br;
    const int first = (B - y) / H + 1;
    if (first > n) return br;
    br[0] = first;
    int R = n - first + 1;
    const int proSeite = (B - 220) / H;
    for (int idx = 1; idx < 5 && B < R * H + 220; ++idx) {
        const int vorher = idx >= 2 ? br[size_t(idx - 2)] : 1;
        while (R * H < 180 && br[size_t(idx - 1)] > vorher) {
            --br[size_t(idx - 1)];
            R = n - br[size_t(idx - 1)] + 1;
        }
        br[size_t(idx)] = br[size_t(idx - 1)] + proSeite;
        R = n - br[size_t(idx)] + 1;
    }
    return br;
}

void SprecherProtokoll(Ansager& a) {
    Ergebnisliste liste(a);
    liste.zeichne();
}

} // namespace wellar
