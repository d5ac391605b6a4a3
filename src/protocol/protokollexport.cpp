#include "protokollexport.h"

#include "begriffe.h"
#include "dialoghelfer.h"
#include "eintraege.h"
#include "hinweis.h"
#include "htmlrahmen.h"
#include "lesepuffer.h"
#include "ordnerpuffer.h"
#include "personen.h"
#include "pflichtzeiten.h"
#include "zwischenstrecken.h"
#include "rekorde.h"
#include "texte.h"
#include "verbandscode.h"
#include "wertungsgeschlecht.h"
#include "wettkampftitel.h"
#include "wktitel.h"

#include "print/sondertexte.h"
#include "print/wettkampffolge.h"
#include "print/wkdateiname.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <bitset>
#include <optional>

namespace wellar {

namespace {

bool leer(const QString& t) { return TrimBlanks(t).isEmpty(); }
const QString kKeineZeit = QStringLiteral("  :  ,  ");
const QString kNullzeit = QStringLiteral(" 0:00,00");
const QString kLeerzelle = QStringLiteral("<tr><td id=\"L09T\" colspan=\"8\">&nbsp;</td></tr>");
const QString kF125 = QStringLiteral("   <td id=\"L09T\" width=\"125\">&nbsp;</td>");
const QString kF50 = QStringLiteral("   <td id=\"L09T\" width=\" 50\">&nbsp;</td>");
const QString kF5 = QStringLiteral("   <td id=\"L09T\" width=\"  5\">&nbsp;</td>");

template <typename R>
std::vector<R> alleOderLeer(const RecordFile<R>& f) {
    if (!f.exists()) return {};
    return f.readAll();
}

} // namespace

ProtokollExportHaken& protokollExportHaken() {
    static ProtokollExportHaken h;
    return h;
}

std::vector<int> TextSplitZeilen(int n) {
    static const std::vector<int> tabelle[31] = {
        {},           {1},             {2},             {3},             {4},             {5},
        {3, 3},       {4, 3},          {4, 4},          {5, 4},          {5, 5},          {5, 3, 3},
        {5, 5, 2},    {5, 5, 3},       {5, 5, 4},       {5, 5, 5},       {5, 5, 3, 3},    {5, 5, 4, 3},
        {5, 5, 5, 3}, {5, 5, 5, 4},    {5, 5, 5, 5},    {5, 5, 5, 3, 3}, {5, 5, 5, 4, 3}, {5, 5, 5, 5, 3},
        {5, 5, 5, 5, 4}, {5, 5, 5, 5, 5}, {5, 5, 5, 5, 3, 3}, {5, 5, 5, 5, 4, 3}, {5, 5, 5, 5, 5, 3},
        {5, 5, 5, 5, 5, 4}, {5, 5, 5, 5, 5, 5}};
    return n >= 1 && n <= 30 ? tabelle[n] : std::vector<int>{};
}

std::vector<int> ExportStaffelZeilen(int n) {
    static const std::vector<int> tabelle[31] = {
        {1},             {2},             {3},             {4},             {5},
        {3, 3},          {4, 3},          {4, 4},          {5, 4},          {5, 5},
        {5, 3, 3},       {5, 5, 2},       {5, 5, 3},       {5, 5, 4},       {5, 5, 5},
        {6, 5, 5},       {6, 6, 5},       {6, 6, 6},       {6, 6, 4, 3},    {6, 6, 4, 4},
        {6, 6, 5, 4},    {6, 6, 5, 5},    {6, 6, 6, 5},    {6, 6, 6, 6},    {6, 6, 6, 4, 3},
        {6, 6, 6, 4, 4}, {6, 6, 6, 5, 4}, {6, 6, 6, 5, 5}, {6, 6, 6, 6, 5}, {6, 6, 6, 6, 6},
        {6, 6, 6, 6, 4, 3}};
    return n >= 0 && n <= 30 ? tabelle[n] : std::vector<int>{};
}

std::vector<int> HtmlSplitZeilen(int n) {
    std::vector<int> z;
    if (n < 1 || n > 30) return z;
    int r = n;
    while (r > 14) {
        z.push_back(7);
        r -= 7;
    }
    if (r > 7) {
        z.push_back((r + 1) / 2);
        z.push_back(r / 2);
    } else {
        z.push_back(r);
    }
    return z;
}

QString PflichtzeitLabel(const Meet& meet, int i, const WkTitelSatz& wk, bool englisch) {
    auto term = [englisch](const QString& t) { return TranslateTerm(t, englisch); };
    const QString alle = term(QStringLiteral("alle Jahrgänge"));
    const QString von = GetQualifyingTimeField(meet, i, 1);
    const QString bis = GetQualifyingTimeField(meet, i, 2);
    QString label;
    if (von == QStringLiteral("u.ä.") && bis == QStringLiteral("u.j.")) label = alle;
    else if (von == QStringLiteral("u.ä.")) label = bis + QLatin1Char(' ') + term(QStringLiteral("u.ä."));
    else if (bis == QStringLiteral("u.j.")) label = von + QLatin1Char(' ') + term(QStringLiteral("u.j."));
    else if (von == bis) label = von;
    else label = von + QLatin1Char('-') + bis;
    const QString name = TrimBlanks(GetQualifyingTimeField(meet, i, 5));
    if (!name.isEmpty()) label = label == alle ? name : label + QStringLiteral(", ") + name;
    const QString g = GetQualifyingTimeField(meet, i, 3);
    if (wk.Staffelteilnehmer == 0 && char(wk.Geschlecht) == 'X' && g != QStringLiteral("X")) {
        if (label == alle) {
            if (g == QStringLiteral("D")) label = term(QStringLiteral("divers"));
            else if (g == QStringLiteral("M")) label = term(QStringLiteral("männl."));
            else if (g == QStringLiteral("W")) label = term(QStringLiteral("weibl."));
        } else {
            label += QStringLiteral(", ") + (englisch && g == QStringLiteral("W") ? QStringLiteral("f") : g.toLower());
        }
    }
    return label;
}

// ---------------------------------------------------------------- one run

class Protokollexport::Lauf {
public:
    Lauf(Protokollexport& x, ExportDatei& d, bool html, int platzGrenze)
        : x_(x), meet(*x.meet_), o(*x.opt_), e(x.e_), d(d), html(html), platzGrenze(platzGrenze) {
        md = ProtokollMeetDaten::lade(meet);
        modus = d.modus();
    }

    Protokollexport& x_;
    Meet& meet;
    const ProtokollOptionen& o;
    const ProtokollExportEinstellungen& e;
    ExportDatei& d;
    bool html;
    int platzGrenze;
    char modus = 'A';

    ProtokollMeetDaten md;
    ProtokollWkDaten wd;
    Wertungskonservensatz konserve;
    int WertungNr = 1;
    int LetzterPlatz = 0;
    char LetzterStatus = '#';
    QString WertungJgAlt, WertungJgJung, GruppeJgAlt, GruppeJgJung;
    int HandicapVon = 0;
    int HandicapBis = 75;
    int ProtokollPos = 0;
    int spalten = 0;
    bool keine = true;
    bool AusgabeDerAltersklasse = false;
    QString SplitCellWidth = QStringLiteral("55");
    int gespeicherteZwischenzeiten = 0;
    Zwischenzeitensatz distanzen{};  // the event's split distances
    int summe = 0;
    int position = 0;
    QString teil;
    // The record files, read and reported once for the whole file.
    Rekordpruefung rekordpruefung;

    // ---- writing ----
    QString term(const QString& t) const { return TranslateTerm(t, md.englisch()); }
    // A data text as the mode converts it (HTML entities in a page).
    QString H(const QString& t) const { return WandleInHTML(modus, t); }
    // One whole line: trimmed and converted.
    void Z(const QString& zeile) { d.SchreibeInDatei(zeile.left(255)); }
    // Pieces of a line: converted, not trimmed; `ende` ends the line.
    void T(const QString& text) { teil += WandleInHTML(modus, text); }
    void ende() {
        d.schreibeRoh(teil);
        teil.clear();
    }
    void R(const QString& zeile) { d.schreibeRoh(zeile); }

    QString zeit(const QString& t) const { return FormatTimeForOutput(t, wellar::zeitform(md.freiwasser()), true); }
    // A final time that is missing stays empty, as in the printed protocol: never " 0:00,00".
    QString endzeit(const QString& t) const {
        if (t == kNullzeit || t == kKeineZeit) return QString();
        const QString z = zeit(t);
        return z == kNullzeit || z == QStringLiteral(" 0:00:00,00") ? QString() : z;
    }

    bool abbruch() {
        QCoreApplication::processEvents();
        return x_.abgebrochen_;
    }

    // ---- the run ----
    void vorbereiten(int von, int bis) {
        const int letzter = meet.anzahlWettkaempfe();
        summe = 0;
        for (int n = von; n <= bis && n <= letzter; ++n) {
            if (!o.gewaehlt(n)) continue;
            const WkTitelSatz wk = meet.wkTitelDatei().read(n);
            for (int w = 1; w <= kMaxWertungen; ++w) {
                const WkWertung& ww = wk.wertung(w);
                if (ww.KonservenNr < 0) continue;
                const Wertungskonservensatz& ks = md.konserve(ww.KonservenNr);
                summe += ks.Einzelwertung
                             ? std::max(1, offeneGrenze(ks.jung.text()).toInt() - offeneGrenze(ks.alt.text()).toInt() + 1)
                             : 1;
            }
        }
        if (x_.fortschritt) {
            x_.fortschritt->setzeBereich(0, std::max(1, summe));
            x_.fortschritt->setzePosition(0);
        }
    }

    bool events(int von, int bis) {
        const int letzter = meet.anzahlWettkaempfe();
        for (int n = von; n <= bis && n <= letzter; ++n) {
            if (!o.gewaehlt(n)) continue;
            if (abbruch()) return false;
            if (!einWk(n)) return false;
        }
        return true;
    }

    void ladeWk(int n) {
        meet.AssignEventFiles(n);
        wd = ProtokollWkDaten::lade(meet, md, n, false);
        gruppeGemerkt.reset();
        if (wd.testProtokoll) {
            // The export always writes the real protocol order.
            wd.protokoll = alleOderLeer(meet.eventFile<IndexSatz>(wkdateien::Protokol, n));
            wd.testProtokoll = false;
        }
        gespeicherteZwischenzeiten = wd.titel.Zwischenzeiten;
        const auto zz = meet.zZeitenDatei();
        distanzen = zz.exists() && zz.count() > n ? zz.read(n) : Zwischenzeitensatz{};
        meet.puffer().wk = wd.titel;
        SplitCellWidth = QStringLiteral("55");
        if (md.freiwasser()) SplitCellWidth = QStringLiteral("60");
        for (size_t i = 1; i < wd.meldungen.size() && SplitCellWidth == QStringLiteral("55"); ++i)
            if (wd.meldungen[i].Endzeit.text().left(2) > QStringLiteral("59")) SplitCellWidth = QStringLiteral("60");
    }

    QString geschlechtUndJahre(bool kodiert) const {
        const WkTitelSatz& wk = wd.titel;
        auto k = [&](const QString& t) { return kodiert ? H(t) : t; };
        QString s;
        switch (char(wk.Geschlecht)) {
        case 'M': s = QStringLiteral("( ") + k(term(QStringLiteral("männlich"))) + QStringLiteral(", "); break;
        case 'W': s = QStringLiteral("( ") + k(term(QStringLiteral("weiblich"))) + QStringLiteral(", "); break;
        case 'X': s = QStringLiteral("( ") + k(term(QStringLiteral("mixed"))) + QStringLiteral(", "); break;
        default: break;
        }
        const QString alt = wk.AeltesterJg.text();
        const QString jung = wk.JuengsterJg.text();
        const bool altOffen = alt == QStringLiteral("u.ä.");
        const bool jungOffen = jung == QStringLiteral("u.j.");
        if (!altOffen && !jungOffen) s += k(alt + QStringLiteral(" - ") + jung) + QStringLiteral(" )");
        else if (jungOffen && !altOffen) s += k(alt + QLatin1Char(' ') + term(QStringLiteral("u.j."))) + QStringLiteral(" )");
        else if (altOffen && !jungOffen) s += k(jung + QLatin1Char(' ') + term(QStringLiteral("u.ä."))) + QStringLiteral(" )");
        else s += k(term(QStringLiteral("alle Jahrgänge"))) + QStringLiteral(" )");
        return s;
    }

    bool einWk(int n) {
        ladeWk(n);
        AusgabeDerAltersklasse = EntscheideAltersklasse(
            o.CheckAltersklasse, x_.altersklassen, sitzungsschalter().Altersklassen_festgelegt, wd.titel.Bestenliste,
            [this](bool& zeigen, bool& alle, bool& masters) { AskShowAgeClasses(meet, zeigen, alle, masters); });
        if (StartsNewSection(meet, n)) {
            Wettkampffolge folge;
            folge.liste = 'P';
            folge.abschnitt = wd.titel.Abschnitt;
            folge.CheckWkFolge = o.CheckWkFolge;
            folge.CheckSondertexte = o.CheckSondertexte;
            if (html) ExportEventSequenceHtml(meet, d, {}, folge);
            else ExportEventSequenceTxt(meet, d, {}, folge);
            meet.AssignEventFiles(n);
            meet.puffer().wk = wd.titel;
        }
        int nummer = 0;
        auto sondertext = [&](char pos) {
            if (html) ExportSpecialTextHtml(meet, d, {}, 'P', pos, n, nummer);
            else ExportSpecialTextTxt(meet, d, {}, 'P', pos, n, nummer);
        };
        sondertext('V');
        const QString titel = BuildEventTitle(meet, wd.titel, true);
        if (html) {
            R(QStringLiteral("<tr>"));
            R(QStringLiteral(" <td colspan=\"8\">"));
            R(QString());
            R(QStringLiteral("<table align=\"left\" cellpadding=\"0\" cellspacing=\"0\" border=\"0\" style=\"color: #0000FF\">"));
            R(QStringLiteral("<tr>"));
            R(QStringLiteral(" <td id=\"L16B\" width=\"170\"><b>") + H(term(QStringLiteral("Wettkampf"))) + QLatin1Char(' ') +
              H(GetEventNumberText(meet, n)) + QStringLiteral("</b></td>"));
            R(QStringLiteral(" <td id=\"L11B\" width=\"250\"><b>") + H(TrimBlanks(titel)) + QStringLiteral("</b></td>"));
            R(QStringLiteral(" <td id=\"R11B\" width=\"305\"><b>") + geschlechtUndJahre(true) + QStringLiteral("</b></td>"));
            R(QStringLiteral("</tr>"));
            R(QStringLiteral("<tr>"));
            R(QStringLiteral(" <td colspan=\"3\"><hr noshade size=\"2\" color=\"#0000FF\"><br></td>"));
            R(QStringLiteral("</tr>"));
            R(QStringLiteral("</table>"));
            sondertext('A');
            R(QStringLiteral(" </td>"));
            R(QStringLiteral("</tr>"));
        } else {
            Z(term(QStringLiteral("Wettkampf")) + QLatin1Char(' ') + GetEventNumberText(meet, n) + QLatin1Char('\t') + titel +
              QStringLiteral("\t\t\t") + geschlechtUndJahre(false));
            R(QString());
            sondertext('A');
        }
        if (o.CheckRekorde) rekorde(n);
        for (WertungNr = 1; WertungNr <= kMaxWertungen; ++WertungNr)
            if (!wertung(n)) return false;
        if (html) {
            R(kLeerzelle);
            R(kLeerzelle);
        } else {
            R(QString());
            R(QString());
        }
        sondertext('N');
        return true;
    }

    // ---- records block ----
    void rekorde(int n) {
        const int jahr = wd.titel.Datum.text().mid(6, 4).toInt();
        spalten = 0;
        keine = true;
        if (html) {
            R(QStringLiteral("<tr>"));
            R(QStringLiteral(" <td colspan=8>"));
            R(QStringLiteral("  <table align=\"center\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\" style=\"color: #AC7A07\">"));
            R(QStringLiteral("  <tr>"));
            R(QStringLiteral("   <td id=\"L09T\" width=\" 90\"><b>") + H(term(QStringLiteral("Rekorde")) + QLatin1Char(':')) +
              QStringLiteral("</b></td>"));
        } else {
            T(term(QStringLiteral("Rekorde")) + QLatin1Char(':'));
        }
        for (const RekordZeile& r : rekordListe(meet, wd.titel, n, &rekordpruefung)) {
            const QString zeile = TrimBlanks(r.alsText());
            if (zeile.isEmpty()) continue;
            const Rekordeintrag re = RekordzeileAufbereiten(zeile, jahr, [this](const QString& t) { return term(t); });
            eintrag(re.label, re.zeit, 30);
        }
        if (html) {
            listenende(true);
        } else {
            if (keine) T(QLatin1Char('\t') + term(QStringLiteral("--- keine ---")));
            ende();
            R(QString());
        }
    }

    // One entry of the records block or the qualifying-time list.
    void eintrag(const QString& label, const QString& zeitText, int labelLaenge) {
        if (html) {
            if (spalten == 1 || spalten == 2) R(kF5);
            if (spalten == 3) {
                R(QStringLiteral("  </tr>"));
                R(QStringLiteral("  <tr>"));
                R(QStringLiteral("   <td id=\"L09T\">&nbsp;</td>"));
                spalten = 0;
            }
            R(QStringLiteral("   <td id=\"R09T\" width=\"125\">") + H(label) + QStringLiteral("</td>"));
            R(QStringLiteral("   <td id=\"R09T\" width=\" 50\">") + H(zeitText.left(20)) + QStringLiteral("</td>"));
        } else {
            if (spalten == 3) {
                ende();
                if (labelLaenge != 30) T(QStringLiteral("\t\t"));
                spalten = 0;
            }
            T(QLatin1Char('\t') + label.left(labelLaenge) + QLatin1Char('\t'));
            T(zeitText.left(20));
        }
        keine = false;
        ++spalten;
    }

    // Fills and closes the nested table of the records block or the qualifying times.
    void listenende(bool mitKeine) {
        if (keine && mitKeine) {
            R(QStringLiteral("   <td id=\"R09T\" width=\"125\">") + H(term(QStringLiteral("--- keine ---"))) + QStringLiteral("</td>"));
            for (const QString& f : {kF50, kF5, kF125, kF50, kF5, kF125, kF50}) R(f);
        } else if (spalten == 1) {
            for (const QString& f : {kF5, kF125, kF50, kF5, kF125, kF50}) R(f);
        } else if (spalten == 2) {
            for (const QString& f : {kF5, kF125, kF50}) R(f);
        }
        R(QStringLiteral("  </tr>"));
        R(QStringLiteral("  <tr><td id=\"L09T\" colspan=\"9\">&nbsp;</tr>"));
        R(QStringLiteral("  </table>"));
        R(QStringLiteral(" </td>"));
        R(QStringLiteral("</tr>"));
    }

    // ---- ratings ----
    bool wertung(int n) {
        const WkWertung& w = wd.titel.wertung(WertungNr);
        if (w.KonservenNr < 0 || w.ProtokollUnterdruecken) return true;
        konserve = md.konserve(w.KonservenNr);
        LetzterPlatz = 0;
        WertungJgAlt = offeneGrenze(konserve.alt.text());
        WertungJgJung = offeneGrenze(konserve.jung.text());
        GruppeJgJung = WertungJgJung;
        GruppeJgAlt = konserve.Einzelwertung ? WertungJgJung : WertungJgAlt;

        const bool getrennt = wd.titel.trenneHandicaps > 0 && w.HandicapTrennung;
        const std::bitset<kHandicapKlassenJeByte> klassen = vorhandeneHandicapKlassen(md, wd, w);
        int runden = 0;
        jahrgaengeUngueltig = false;
        do {
            if (wd.jahrgangVorhanden(GruppeJgJung, GruppeJgAlt, jahrgaengeUngueltig)) {
                HandicapVon = 0;
                HandicapBis = getrennt ? 0 : 75;
                do {
                    if (getrennt) {
                        while (HandicapBis < kHandicapKlassenJeByte && !klassen.test(size_t(HandicapBis))) {
                            ++HandicapVon;
                            ++HandicapBis;
                        }
                        if (HandicapBis >= kHandicapKlassenJeByte) break;
                    }
                    LetzterPlatz = 0;
                    if (ueberschrift()) {
                        LetzterStatus = '#';
                        for (ProtokollPos = 1; ProtokollPos < wd.positionen(); ++ProtokollPos) {
                            const Meldesatz m = wd.eintragAnPosition(ProtokollPos);
                            if (m.Name == 0) continue;
                            if (html ? zeileHtml(m) : zeileText(m)) zusaetze(m);
                        }
                        if (html) {
                            R(kLeerzelle);
                            R(QString());
                        } else {
                            R(QString());
                        }
                    }
                    ++HandicapVon;
                    ++HandicapBis;
                } while (getrennt && HandicapBis < kHandicapKlassenJeByte);
            }
            ++position;
            if (x_.fortschritt) x_.fortschritt->setzePosition(std::min(position, summe));
            if (abbruch()) return false;
            GruppeJgJung = QString::number(GruppeJgJung.toInt() - 1);
            GruppeJgAlt = QString::number(GruppeJgAlt.toInt() - 1);
        } while (!(GruppeJgAlt < WertungJgAlt) && ++runden < 400 && !jahrgaengeUngueltig);

        if (konserve.ErgebnisDruck) {
            const ProtokollExportHaken& haken = protokollExportHaken();
            if (html ? !haken.punktestandHtml : !haken.punktestandText) {
                x_.fehlendeTeile.insert(kPunktestandFehlt);
            } else if (html) {
                haken.punktestandHtml(meet, n, konserve.ErgebnisAusWK, konserve.ErgebnisAlsPunkte, o.CheckSGSchluessel, modus,
                                      [this](const QString& z) { R(z); });
            } else {
                haken.punktestandText(meet, n, konserve.ErgebnisAusWK, konserve.ErgebnisAlsPunkte, o.CheckSGSchluessel,
                                      [this](const QString& z) { Z(z); });
            }
            // The standing reads other events: bind this one again.
            meet.AssignEventFiles(n);
            meet.puffer().wk = wd.titel;
        }
        return true;
    }

    // The category's years are no years (a damaged template): reported once, one group.
    bool jahrgaengeUngueltig = false;

    // Asked at every line: made once per group of the event being written.
    const ProtokollGruppe& gruppe() const {
        const int slot = std::clamp(WertungNr, 1, kMaxWertungen);
        // The group's years are copies of the run's, sharing their text while unchanged.
        const auto gleich = [](const QString& a, const QString& b) {
            return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
        };
        if (!gruppeGemerkt || gruppeGemerkt->wertung != slot || !gleich(gruppeGemerkt->jgAlt, GruppeJgAlt) ||
            !gleich(gruppeGemerkt->jgJung, GruppeJgJung) || gruppeGemerkt->handicapVon != HandicapVon ||
            gruppeGemerkt->handicapBis != HandicapBis)
            gruppeGemerkt = ergebnisgruppe(wd.titel, slot, GruppeJgAlt, GruppeJgJung, HandicapVon, HandicapBis);
        return *gruppeGemerkt;
    }
    mutable std::optional<ProtokollGruppe> gruppeGemerkt;  // dropped with each event's data

    bool gruppeHatSchwimmer() const {
        const ProtokollGruppe g = gruppe();
        for (size_t i = 1; i < wd.meldungen.size(); ++i) {
            const Meldesatz& m = wd.meldungen[i];
            if (m.Name == 0) continue;
            if (!g.enthaelt(md.name(m.Name))) continue;
            if ((platzGrenze == 32767 && mitProtokollzeile(char(m.Status))) || m.Status == 'A') return true;
        }
        return false;
    }

    bool ueberschrift() {
        if (!gruppeHatSchwimmer()) return false;
        const Wertungstitel t = BestimmeWertungstitel(konserve, gruppe(), [this](const QString& s) { return term(s); });
        QString text = t.gezeigt ? t.text : QString();
        bool gezeigt = t.gezeigt;
        QString klassenname;
        const WkWertung& w = wd.titel.wertung(WertungNr);
        if (wd.titel.trenneHandicaps > 0 && w.HandicapTrennung && HandicapBis > 0) {
            klassenname = TrimBlanks(md.klasse(HandicapBis));
            if (!leer(text)) text += QStringLiteral("  ");
            text += klassenname;
            gezeigt = true;
        }
        text = text.left(100);
        QString pflicht = w.ENMZeit.text();
        if (pflicht == kNullzeit ||
            (md.freiwasser() && FormatTimeForOutput(pflicht, Zeitform::Stunden, true) == QStringLiteral(" 0:00:00,00")))
            pflicht = QStringLiteral("__:__,__");
        const bool offiziell = md.titel.OffizielleVeranstaltung;
        const QString W = term(offiziell ? QStringLiteral("Pflichtzeit") : QStringLiteral("Richtzeit"));
        const QString Wp = term(offiziell ? QStringLiteral("Pflichtzeiten") : QStringLiteral("Richtzeiten"));
        const bool mitPflicht = konserve.ENM && pflicht != QStringLiteral("__:__,__");
        QString pflichtText;
        bool liste = false;
        if (mitPflicht) {
            if (!pflicht.startsWith(QStringLiteral("File "))) {
                pflichtText = zeit(pflicht);
            } else {
                FilterQualifyingTimesByYear(meet, wd.titel.WkNrAlpha.text(), pflicht, GruppeJgAlt, GruppeJgJung, klassenname);
                const int zeilen = int(meet.listePflichtzeiten.size());
                if (zeilen == 0) pflichtText = term(QStringLiteral("--- keine ---"));
                else if (zeilen == 1) pflichtText = GetQualifyingTimeField(meet, 0, 4);
                else liste = true;
            }
        }
        auto pflichtliste = [&] {
            const int zeilen = int(meet.listePflichtzeiten.size());
            for (int i = 0; i < zeilen; ++i)
                eintrag((PflichtzeitLabel(meet, i, wd.titel, md.englisch()) + QLatin1Char(':')).left(100),
                        GetQualifyingTimeField(meet, i, 4), 100);
        };
        spalten = 0;
        keine = true;
        if (html) {
            R(QStringLiteral("<tr>"));
            if (gezeigt)
                R(QStringLiteral(" <td id=\"L11B\" colspan=\"4\"><b>") + H(QStringLiteral("  ") + text) + QStringLiteral("</b></td>"));
            if (liste) {
                R(QStringLiteral(" <td id=\"L09B\" colspan=\"4\">&nbsp;</td>"));
                R(QStringLiteral("</tr>"));
                R(QStringLiteral("<tr>"));
                R(QStringLiteral(" <td colspan=8>"));
                R(QStringLiteral("  <table align=\"center\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\" style=\"color: #FF0000\">"));
                R(QStringLiteral("  <tr>"));
                R(QStringLiteral("   <td id=\"L09T\" width=\" 90\"><b>") + H(Wp + QLatin1Char(':')) + QStringLiteral("</b></td>"));
                pflichtliste();
                listenende(false);
                return true;
            }
            if (mitPflicht)
                R(QStringLiteral(" <td id=\"L09B\" colspan=\"4\" style=\"color: #FF0000\"><u>") +
                  H(QStringLiteral("( ") + W + QStringLiteral(": ") + pflichtText + QStringLiteral(" )")) + QStringLiteral("</u></td>"));
            else
                R(QStringLiteral(" <td id=\"L09B\" colspan=\"4\">&nbsp;</td>"));
            R(QStringLiteral("</tr>"));
            return true;
        }
        if (mitPflicht && !liste) text += QStringLiteral("\t\t\t( ") + W + QStringLiteral(": ") + pflichtText + QStringLiteral(" )");
        if (liste) {
            if (!leer(text)) Z(text);
            T(Wp + QLatin1Char(':'));
            pflichtliste();
            if (keine) T(QLatin1Char('\t') + term(QStringLiteral("--- keine ---")));
            ende();
            R(QString());
            text.clear();
        }
        if (!leer(text)) Z(text);
        return true;
    }

    // ---- result lines ----
    bool gezeigt(const Meldesatz& m) const {
        Zeilenauswahl a;
        a.wertungNr = std::clamp(WertungNr, 1, kMaxWertungen);
        a.gruppe = gruppe();
        a.protokollPos = ProtokollPos;
        a.abNr = 1;
        a.bisNr = platzGrenze;
        return ZeileWirdGezeigt(m, md.name(m.Name), wd.titel, a);
    }

    QString handicapText(const Namensatz& nm, int laenge) const {
        const bool mixed = char(wd.titel.Geschlecht) == 'X';
        if (!o.CheckHandicaps && !mixed) return QString();
        const QString h = BestimmeHandicap(md, nm, wd.titel.trenneHandicaps, o.CheckHandicaps, o.SpinHandicap, mixed);
        return laenge > 0 ? h.left(laenge) : h;
    }

    QString jahrText(const Namensatz& nm, bool kurz) const {
        const QString j = nm.Jahrgang.text();
        if (!AusgabeDerAltersklasse) return j;
        const QString vorne = j + QStringLiteral(" / ");
        return (kurz ? vorne.left(7) : vorne) + AltersklassenText(wd.titel.Datum.text(), j, md.englisch());
    }

    QString vereinText(const Namensatz& nm) const {
        const Vereinssatz& v = md.verein(nm.Verein);
        QString t = TrimBlanks(o.CheckKurzeVereinsnamen ? v.Bezeichnung.text() : v.Langname.text());
        if (o.CheckSGSchluessel || o.CheckNationalitaet || o.CheckVerband)
            t += QLatin1Char(' ') + (o.CheckSGSchluessel ? v.SGSchluessel.text() : GetNationOrAssociation(v.Verband.text(), o.CheckVerband));
        return t;
    }

    QString relayAlter(const Meldesatz& m) const {
        const char s = m.Status;
        return s == 'A' || s == 'D' || s == 'k' ? GetRelayAgeSumText(meet, m) : QString();
    }

    bool zeileText(const Meldesatz& m) {
        if (!gezeigt(m)) return false;
        const Namensatz& nm = md.name(m.Name);
        const WkTitelSatz& wk = wd.titel;
        const bool staffel = wk.Staffelteilnehmer > 0;
        const char s = m.Status;
        const int k = std::clamp(WertungNr, 1, kMaxWertungen);
        const MeldeWertung& mw = m.Wertung[size_t(k - 1)];
        const int p = mw.Platz;
        if (s != LetzterStatus && LetzterStatus != '#') R(QString());
        LetzterStatus = s == 'D' ? 'A' : s;

        QString zeile = QStringLiteral("\t");
        if ((s == 'A' || s == 'B') && p != LetzterPlatz) {
            LetzterPlatz = p;
            if (o.CheckPlatzierungen) {
                zeile += p ? QString::number(p) + QLatin1Char('.') : QStringLiteral("---.");
                const int titel = wk.wertung(k).SiegertitelNr;
                if (titel != 0 && p == 1) {
                    Z(zeile + QLatin1Char('\t') + term(QStringLiteral("und somit")) + QStringLiteral(" \"") +
                      TrimBlanks(md.titelText(titel)) + QLatin1Char('"'));
                    zeile = QStringLiteral("\t");
                }
            }
        }
        QStringList f;
        if (staffel) {
            QString name = GetNameAddition(nm) + TrimBlanks(nm.Familienname.text());
            if (o.CheckStaffelalter) name += QLatin1Char(' ') + relayAlter(m);
            f << name << QString();
        } else {
            f << FormatPersonName(meet, nm, o.CheckVorname) + handicapText(nm, 0);
            f << QStringLiteral("( ") + jahrText(nm, false) + QStringLiteral(" )");
        }
        f << vereinText(nm);
        switch (s) {
        case 'A':
        case 'k': f << endzeit(m.Endzeit.text()); break;
        case 'B':
        case 'F':
        case 'N':
        case 'U':
        case 'Z': f << term(StatusWort(s)); break;
        case 'D': f << QString(); break;
        default: break;
        }
        f << TrimBlanks(m.Rekord.text());
        f << (PunkteZeigen(konserve, wk.wertung(k), s, mw.Punkte) ? PunkteText(mw.Punkte) : QString());
        f << (mw.ENM ? term(ENMVermerkWort(md.titel.OffizielleVeranstaltung)) : QString());
        f << (s == 'k' ? term(QStringLiteral("außer Konkurrenz")) : QString());
        zeile += QLatin1Char('\t') + f.join(QLatin1Char('\t'));
        while (zeile.endsWith(QLatin1Char('\t'))) zeile.chop(1);
        Z(zeile);

        if (s == 'A' && !leer(m.Rekord.text()) && !leer(m.weitereRekorde.text()))
            Z(QString(6, QLatin1Char('\t')) + TrimBlanks(m.weitereRekorde.text()));

        const int N = wk.Zwischenzeiten;
        if (mitErgebnis(s) && !staffel && !wk.EndzeitIstDezimal && N >= 1 && N <= 30) {
            int a = 1;
            for (const int anzahl : TextSplitZeilen(N)) {
                const int b = a + anzahl - 1;
                if (s != 'D') splitDistanzenText(a, b, 0);
                QStringList zeiten;
                for (int i = a; i <= b; ++i) {
                    const QString z = m.ZZeit[size_t(i - 1)].text();
                    zeiten << (z == kNullzeit || z == kKeineZeit ? QStringLiteral(" ") : zeit(z));
                }
                Z(QStringLiteral("\t\t\t") + zeiten.join(QStringLiteral("  ")));
                a = b + 1;
            }
        }
        return true;
    }

    int distanz(int s, int member) const {
        const Zwischenzeitensatz& z = distanzen;
        // A distance not set up is the file's error, never "-1 m".
        auto D = [&](int i) { return gesetzteStrecke(z, i, meet.zZeitenDatei().path(), wd.wk); };
        if (member == 0) return D(s);
        const int letzte = gespeicherteZwischenzeiten + 1;
        if (meet.optionen().DistanzProStaffelteilnehmer) return s == letzte ? D(31) : D(s);
        return s == letzte ? member * D(31) : (member - 1) * D(31) + D(s);
    }

    void splitDistanzenText(int a, int b, int member) {
        QString zeile = QStringLiteral("\t\t\t ");
        for (int s = a; s <= b; ++s) zeile += (QString::number(distanz(s, member)) + QStringLiteral(" m")).leftJustified(10);
        Z(zeile);
    }

    void splitDistanzenHtml(int a, int b, int member, int leerzellen) {
        for (int s = a; s <= b; ++s)
            R(QStringLiteral("   <td id=\"R07T\" width=\"") + SplitCellWidth + QStringLiteral("\">") + QString::number(distanz(s, member)) +
              QStringLiteral(" m&nbsp;&nbsp;</td>"));
        for (int i = 0; i < leerzellen; ++i) R(QStringLiteral("   <td id=\"R07T\">&nbsp;</td>"));
        R(QStringLiteral("  </tr>"));
        R(QStringLiteral("  <tr>"));
    }

    bool zeileHtml(const Meldesatz& m) {
        if (!gezeigt(m)) return false;
        const Namensatz& nm = md.name(m.Name);
        const WkTitelSatz& wk = wd.titel;
        const bool staffel = wk.Staffelteilnehmer > 0;
        const char s = m.Status;
        const int k = std::clamp(WertungNr, 1, kMaxWertungen);
        const MeldeWertung& mw = m.Wertung[size_t(k - 1)];
        const int p = mw.Platz;
        if (s != LetzterStatus && LetzterStatus != '#') R(kLeerzelle);
        LetzterStatus = s == 'D' ? 'A' : s;

        R(QStringLiteral("<tr>"));
        QString platz = QStringLiteral("&nbsp;");
        if ((s == 'A' || s == 'B') && p != LetzterPlatz) {
            LetzterPlatz = p;
            if (o.CheckPlatzierungen) {
                platz = p ? QString::number(p) + QStringLiteral(".&nbsp;") : QStringLiteral("---.&nbsp;");
                const int titel = wk.wertung(k).SiegertitelNr;
                if (titel != 0 && p == 1) {
                    R(QStringLiteral(" <td id=\"R09T\">") + platz + QStringLiteral("</td>"));
                    R(QStringLiteral(" <td id=\"L09T\" colspan=\"7\"><u>") +
                      H(term(QStringLiteral("und somit")) + QStringLiteral(" \"") + TrimBlanks(md.titelText(titel)) + QLatin1Char('"')) +
                      QStringLiteral("</u></td>"));
                    R(QStringLiteral("</tr>"));
                    R(QStringLiteral("<tr>"));
                    platz = QStringLiteral("&nbsp;");
                }
            }
        }
        R(QStringLiteral(" <td id=\"R09T\">") + platz + QStringLiteral("</td>"));
        if (staffel) {
            QString z = QStringLiteral(" <td id=\"L09T\"><u>") + H(GetNameAddition(nm) + TrimBlanks(nm.Familienname.text())) +
                        QStringLiteral("</u>");
            if (o.CheckStaffelalter) z += QLatin1Char(' ') + H(relayAlter(m));
            R(z + QStringLiteral("</td>"));
            R(QStringLiteral(" <td id=\"L09T\">&nbsp;</td>"));
        } else {
            R(QStringLiteral(" <td id=\"L09T\">") + H(FormatPersonName(meet, nm, o.CheckVorname) + handicapText(nm, 0)) +
              QStringLiteral("</td>"));
            R(QStringLiteral(" <td id=\"L09T\">( ") + H(jahrText(nm, true)) + QStringLiteral(" )</td>"));
        }
        R(QStringLiteral(" <td id=\"L09T\">") + H(vereinText(nm)) + QStringLiteral("</td>"));

        auto zeitZelle = [&] {
            QString t = endzeit(m.Endzeit.text());
            if (t.isEmpty()) t = QStringLiteral("&nbsp;");
            else if (t.size() > 8) t = (QStringLiteral("&nbsp;&nbsp;") + t).left(30);
            R(QStringLiteral(" <td id=\"R09T\">") + t + QStringLiteral("</td>"));
        };
        auto rekordZelle = [&](bool farbe) {
            if (leer(m.Rekord.text())) {
                R(QStringLiteral(" <td id=\"L09T\">&nbsp;</td>"));
                return;
            }
            R((farbe ? QStringLiteral(" <td id=\"L09T\" style=\"color: #AC7A07\"><b><u>") : QStringLiteral(" <td id=\"L09T\"><b><u>")) +
              H(TrimBlanks(m.Rekord.text())) + QStringLiteral("</u></b></td>"));
        };
        auto wortZelle = [&](const QString& wort) {
            R(QStringLiteral(" <td id=\"L09T\" colspan=\"3\"><b>") + H(term(wort)) + QStringLiteral("</b></td>"));
        };
        switch (s) {
        case 'A':
            zeitZelle();
            rekordZelle(true);
            if (PunkteZeigen(konserve, wk.wertung(k), s, mw.Punkte) && !leer(PunkteText(mw.Punkte)))
                R(QStringLiteral(" <td id=\"R09T\">") + PunkteText(mw.Punkte) + QStringLiteral("</td>"));
            else
                R(QStringLiteral(" <td id=\"L09T\">&nbsp;</td>"));
            break;
        case 'k':
            zeitZelle();
            rekordZelle(false);
            R(QStringLiteral(" <td colspan=\"2\" id=\"L09T\"><b>") + H(term(QStringLiteral("außer Konk."))) + QStringLiteral("</b></td>"));
            break;
        case 'B':
        case 'F':
        case 'N':
        case 'U':
        case 'Z': wortZelle(StatusWort(s)); break;
        case 'D': R(QStringLiteral(" <td id=\"R09T\" colspan=\"3\">&nbsp;</td>")); break;
        default: break;
        }
        if (s != 'k') {
            if (!mw.ENM) {
                R(QStringLiteral(" <td id=\"L09T\">&nbsp;</td>"));
            } else {
                const QString wort = H(term(ENMVermerkWort(md.titel.OffizielleVeranstaltung)));
                if (ENMGestrichen(meet, o.CheckENMstreichen, s, mw.Nachweis, nm.Abmeldung))
                    R(QStringLiteral(" <td id=\"L09T\" style=\"color: #FF0000\"><s>") + wort + QStringLiteral("</s></td>"));
                else
                    R(QStringLiteral(" <td id=\"L09T\" style=\"color: #FF0000\">") + wort + QStringLiteral("</td>"));
            }
        }
        R(QStringLiteral("</tr>"));
        if (s == 'A' && !leer(m.Rekord.text()) && !leer(m.weitereRekorde.text())) {
            R(QStringLiteral("<tr>"));
            R(QStringLiteral(" <td id=\"R09T\" colspan=\"6\" style=\"color: #AC7A07\"><b><u>") + H(TrimBlanks(m.weitereRekorde.text())) +
              QStringLiteral("</u></b></td>"));
            R(QStringLiteral(" <td id=\"L09T\" colspan=\"2\">&nbsp;</td>"));
            R(QStringLiteral("</tr>"));
        }
        const int N = wk.Zwischenzeiten;
        const bool splits = s == 'A' || s == 'B' || s == 'F' || s == 'U' || s == 'k';
        if (splits && !staffel && N >= 1 && !wk.EndzeitIstDezimal) {
            R(QStringLiteral("<tr>"));
            R(QStringLiteral(" <td id=\"L09T\">&nbsp;</td>"));
            R(QStringLiteral(" <td colspan=\"3\">"));
            R(QStringLiteral("  <table align=\"right\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\">"));
            R(QStringLiteral("  <tr>"));
            const std::vector<int> zeilen = HtmlSplitZeilen(N);
            int a = 1;
            for (size_t r = 0; r < zeilen.size(); ++r) {
                const int b = a + zeilen[r] - 1;
                const int leerzellen = zeilen[0] - zeilen[r];
                splitDistanzenHtml(a, b, 0, leerzellen);
                for (int i = a; i <= b; ++i) {
                    const QString z = m.ZZeit[size_t(i - 1)].text();
                    const QString t = z == kNullzeit || z == kKeineZeit ? QStringLiteral("&nbsp;") : zeit(z);
                    R(r == 0 ? QStringLiteral("   <td id=\"R09T\" width=\"") + SplitCellWidth + QStringLiteral("\">") + t + QStringLiteral("</td>")
                             : QStringLiteral("   <td id=\"R09T\">") + t + QStringLiteral("</td>"));
                }
                for (int i = 0; i < leerzellen; ++i) R(QStringLiteral("   <td id=\"R09T\">&nbsp;</td>"));
                if (r + 1 < zeilen.size()) {
                    R(QStringLiteral("  </tr>"));
                    R(QStringLiteral("  <tr>"));
                }
                a = b + 1;
            }
            R(QStringLiteral("  </tr>"));
            R(QStringLiteral("  </table>"));
            R(QStringLiteral(" </td>"));
            R(QStringLiteral(" <td id=\"L09T\" colspan=\"4\">&nbsp;</td>"));
            R(QStringLiteral("</tr>"));
        }
        return true;
    }

    // ---- additions of a written entry ----
    void zusaetze(const Meldesatz& m) {
        const int st = wd.titel.Staffelteilnehmer;
        // A relay entered without members (StaffelAbNr 0) has no legs.
        if (mitErgebnis(m.Status) && st > 0) {
            const std::vector<Staffelsatz> beine = wd.beine.von(m);
            for (int t = 1; t <= int(beine.size()); ++t) {
                if (html) staffelHtml(m, beine[size_t(t - 1)], t);
                else staffelText(m, beine[size_t(t - 1)], t);
            }
        }
        if (m.Status == 'D') {
            if (html) {
                R(QStringLiteral("<tr>"));
                R(QStringLiteral("<td id=\"L09T\">&nbsp;</td>"));
                R(QStringLiteral("<td id=\"L09T\" colspan=\"7\">") + QStringLiteral("&nbsp;").repeated(10) + QStringLiteral("<b><u>") +
                  H(term(QStringLiteral("DISQUALIFIZIERT"))) + QStringLiteral(":</u></b></td>"));
                R(QStringLiteral("</tr>"));
            } else {
                Z(QStringLiteral("\t\t") + term(QStringLiteral("DISQUALIFIZIERT")) + QLatin1Char(':'));
            }
        }
        const int nr = m.TextAngaben;
        if (nr > 0) {
            for (const auto& z : wd.text(nr).Zeile) {
                if (leer(z.text())) continue;
                if (html)
                    R(QStringLiteral("<tr><td id=\"L09T\">&nbsp;</td><td id=\"L09T\" colspan=\"7\">") + QStringLiteral("&nbsp;").repeated(10) +
                      H(z.text()) + QStringLiteral("</td></tr>"));
                else
                    Z(QStringLiteral("\t\t") + z.text());
            }
        }
    }

    // The times of a relay member: empty and zero times as " 0:00,00".
    struct Teilnehmer {
        Staffelsatz st;
        Namensatz nm;
        int N = 0;         // splits shown per member
        int einzelzeit = 1; // the time shown without splits
    };
    Teilnehmer teilnehmer(const Staffelsatz& bein) const {
        Teilnehmer t;
        t.st = bein;
        t.nm = md.name(t.st.Name);
        for (auto& z : t.st.Zeiten)
            if (z.text() == kKeineZeit) z.set(kNullzeit);
        // A decimal result shows no splits; the member's time is its hand-over time.
        t.N = wd.titel.EndzeitIstDezimal ? 0 : std::clamp(int(wd.titel.Zwischenzeiten), 0, 30);
        t.einzelzeit = wd.titel.EndzeitIstDezimal ? std::clamp(gespeicherteZwischenzeiten + 1, 1, 31) : 1;
        return t;
    }

    void rekordmarkeText(const Meldesatz& m) {
        if (leer(m.RekordSt.text())) return;
        T(QStringLiteral("\t\t") + TrimBlanks(m.RekordSt.text()));
        if (!leer(m.weitereRekordeSt.text())) {
            ende();
            T(QString(6, QLatin1Char('\t')) + TrimBlanks(m.weitereRekordeSt.text()));
        }
    }

    void staffelText(const Meldesatz& m, const Staffelsatz& bein, int pos) {
        const Teilnehmer t = teilnehmer(bein);
        auto zeitK = [&](int k) {
            const QString z = t.st.Zeiten[size_t(std::clamp(k, 1, 31) - 1)].text();
            return z == kNullzeit ? QStringLiteral(" ") : zeit(z);
        };
        QString zeile = QStringLiteral("\t\t") + FormatPersonName(meet, t.nm, o.CheckVorname) + handicapText(t.nm, 35) +
                        QStringLiteral("\t( ") + jahrText(t.nm, false) + QStringLiteral(" )");
        if (t.N == 0) zeile += QLatin1Char('\t') + zeitK(t.einzelzeit);
        T(TrimBlanks(zeile.left(255)));
        if (t.N == 0 && pos == 1) rekordmarkeText(m);
        ende();
        if (t.N == 0) return;
        const std::vector<int> zeilen = ExportStaffelZeilen(t.N);
        int a = 1;
        for (size_t r = 0; r < zeilen.size(); ++r) {
            const int b = a + zeilen[r] - 1;
            splitDistanzenText(a, b, pos);
            QStringList zeiten;
            for (int k = a; k <= b; ++k) zeiten << zeitK(k);
            const QString z = QStringLiteral("\t\t\t") + zeiten.join(QStringLiteral("  "));
            if (r + 1 < zeilen.size()) {
                Z(z);
            } else {
                T(TrimBlanks(z.left(255)));
                if (pos == 1) rekordmarkeText(m);
                ende();
            }
            a = b + 1;
        }
    }

    void staffelHtml(const Meldesatz& m, const Staffelsatz& bein, int pos) {
        const Teilnehmer t = teilnehmer(bein);
        auto zeitK = [&](int k) {
            const QString z = t.st.Zeiten[size_t(std::clamp(k, 1, 31) - 1)].text();
            return z == kNullzeit ? QStringLiteral("&nbsp;") : zeit(z);
        };
        const bool rekord = pos == 1 && !leer(m.RekordSt.text());
        auto rekordzeilen = [&] {
            R(QStringLiteral(" <td id=\"L09T\">&nbsp;</td>"));
            R(QStringLiteral(" <td id=\"L09B\" style=\"color: #AC7A07\"><b><u>") + H(TrimBlanks(m.RekordSt.text())) +
              QStringLiteral("</u></b></td>"));
            if (!leer(m.weitereRekordeSt.text())) {
                R(QStringLiteral(" <td id=\"R09T\" colspan=\"2\">&nbsp;</td>"));
                R(QStringLiteral("</tr>"));
                R(QStringLiteral("<tr>"));
                R(QStringLiteral(" <td id=\"R09T\" colspan=\"6\" style=\"color: #AC7A07\"><b><u>") +
                  H(TrimBlanks(m.weitereRekordeSt.text())) + QStringLiteral("</u></b></td>"));
            }
        };
        auto zelle = [&](int k, bool breit) {
            return breit ? QStringLiteral("   <td id=\"R09T\" width=\"") + SplitCellWidth + QStringLiteral("\">") + zeitK(k) + QStringLiteral("</td>")
                         : QStringLiteral("   <td id=\"R09T\">") + zeitK(k) + QStringLiteral("</td>");
        };
        R(QStringLiteral("<tr><td id=\"L09T\">&nbsp;</td>"));
        R(QStringLiteral(" <td id=\"L09T\">") + H(FormatPersonName(meet, t.nm, o.CheckVorname) + handicapText(t.nm, 35)) +
          QStringLiteral("</td>"));
        R(QStringLiteral(" <td id=\"L09T\">( ") + H(jahrText(t.nm, false)) + QStringLiteral(" )</td>"));
        if (t.N == 0) {
            R(QStringLiteral(" <td id=\"R09T\">") + zeitK(t.einzelzeit) + QStringLiteral("</td>"));
            if (rekord) {
                rekordzeilen();
                R(QStringLiteral(" <td id=\"R09T\" colspan=\"2\">&nbsp;</td>"));
            } else {
                R(QStringLiteral(" <td id=\"R09T\" colspan=\"4\">&nbsp;</td>"));
            }
        } else if (t.N == 1) {
            R(QStringLiteral(" <td id=\"R09T\">"));
            R(QStringLiteral("  <table align=\"right\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\">"));
            R(QStringLiteral("  <tr>"));
            splitDistanzenHtml(1, 2, pos, 0);
            R(zelle(1, true));
            R(zelle(2, true));
            R(QStringLiteral("  </tr>"));
            R(QStringLiteral("  </table>"));
            if (rekord) {
                R(QStringLiteral(" </td>"));
                rekordzeilen();
                R(QStringLiteral(" <td id=\"R09T\" colspan=\"2\">&nbsp;</td>"));
            } else {
                R(QString());
                R(QStringLiteral(" <td id=\"R09T\" colspan=\"4\">&nbsp;</td>"));
            }
        } else {
            R(QStringLiteral(" <td id=\"R09T\"></td>"));
            R(QStringLiteral("</tr>"));
            R(QStringLiteral("<tr>"));
            R(QStringLiteral(" <td id=\"L09T\">&nbsp;</td>"));
            R(QStringLiteral(" <td id=\"L09T\" colspan=\"3\">"));
            R(QStringLiteral("  <table align=\"right\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\">"));
            R(QStringLiteral("  <tr>"));
            const std::vector<int> zeilen = ExportStaffelZeilen(t.N);
            int a = 1;
            for (size_t r = 0; r < zeilen.size(); ++r) {
                const int b = a + zeilen[r] - 1;
                const int leerzellen = zeilen[0] - zeilen[r];
                splitDistanzenHtml(a, b, pos, leerzellen);
                for (int k = a; k <= b; ++k) R(zelle(k, r == 0));
                for (int i = 0; i < leerzellen; ++i) R(QStringLiteral("   <td id=\"R09T\">&nbsp;</td>"));
                if (r + 1 < zeilen.size()) {
                    R(QStringLiteral("  </tr>"));
                    R(QStringLiteral("  <tr>"));
                }
                a = b + 1;
            }
            R(QStringLiteral("  </tr>"));
            R(QStringLiteral("  </table>"));
            if (rekord) {
                R(QStringLiteral(" </td>"));
                rekordzeilen();
                R(QStringLiteral(" <td id=\"R09T\" colspan=\"2\">&nbsp; </td>"));
            } else {
                R(QString());
                R(QStringLiteral(" <td id=\"R09T\" colspan=\"4\">&nbsp; </td>"));
            }
        }
        R(QStringLiteral("</tr>"));
        R(QString());
    }

    // ---- the page frame of the HTML export ----
    void seitenanfang() {
        WriteHtmlHead(meet, d, e.hintergrund, e.banner, e.bannerFarbe);
        WriteHtmlMeetHeader(meet, d);
        if (o.CheckZeitstempel) {
            R(QString());
            R(QStringLiteral("<table cellpadding=\"0\" border=\"0\">"));
            R(QStringLiteral(" <tr>"));
            R(QStringLiteral("  <td id=\"L09T\" width=\"500\">&nbsp;</td>"));
            R(QStringLiteral("  <td id=\"C09M\" height=\"40\" width=\"140\" bgcolor=\"#FFFF00\"><b>") +
              H(term(QStringLiteral("veröffentlicht"))) + QStringLiteral(":<br>") + H(o.EditZeitstempel) + QLatin1Char(' ') +
              H(term(QStringLiteral("Uhr"))) + QStringLiteral("</b></td>"));
            R(QStringLiteral(" </tr>"));
            R(QStringLiteral("</table>"));
        }
        if (e.CheckVerlinken) navigation();
        R(QString());
        R(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\">"));
        R(QStringLiteral("<tr>"));
        const QStringList breiten = md.freiwasser()
                                        ? QStringList{QStringLiteral(" 30"), QStringLiteral("200"), QStringLiteral(" 90"), QStringLiteral("230"),
                                                      QStringLiteral("105"), QStringLiteral(" 10"), QStringLiteral(" 15"), QStringLiteral(" 40")}
                                        : QStringList{QStringLiteral(" 30"), QStringLiteral("200"), QStringLiteral(" 90"), QStringLiteral("230"),
                                                      QStringLiteral(" 55"), QStringLiteral(" 35"), QStringLiteral(" 40"), QStringLiteral(" 40")};
        for (const QString& b : breiten) R(QStringLiteral(" <td id=\"L09T\" width=\"") + b + QStringLiteral("\">&nbsp;</td>"));
        R(QStringLiteral("</tr>"));
    }

    void navigation() {
        const int p = e.listenPos;
        const QStringList& liste = e.wkListe;
        R(QString());
        R(QStringLiteral("<table width=\"725\" cellpadding=\"0\" border=\"0\">"));
        R(QStringLiteral(" <tr>"));
        R(QStringLiteral("  <td id=\"L11B\">&nbsp;<br>"));
        const QString wort = H(term(QStringLiteral("Wettkampf")));
        auto ziel = [](const QString& wk) { return UrlEncode(WkDateiname(QStringLiteral("Pro_"), wk)); };
        if (p > 0 && p - 1 < liste.size()) {
            const QString wk = TrimBlanks(liste[p - 1]);
            R(QStringLiteral("  <a href=\"") + ziel(wk) + QStringLiteral("\"><b><font size=\"+1\">&larr;</font> ") + wort +
              QLatin1Char(' ') + H(wk) + QStringLiteral("</b></a>"));
        } else {
            R(QStringLiteral("<!--  <a href=\"???\"><b><font size=\"+1\">&larr;</font> ???" "</b></a>-->&nbsp;"));
        }
        R(QStringLiteral("  </td>"));
        R(QStringLiteral("  <td id=\"R11B\">&nbsp;<br>"));
        if (p + 1 >= liste.size()) {
            R(QStringLiteral("<!--  <a href=\"???\"><b>??? <font size=\"+1\">&rarr;</font></b></a>-->&nbsp;"));
        } else {
            const QString wk = TrimBlanks(liste[p + 1]);
            R(QStringLiteral("  <a href=\"") + ziel(wk) + QStringLiteral("\"><b>") + wort + QLatin1Char(' ') + H(wk) +
              QStringLiteral(" <font size=\"+1\">&rarr;</font></b></a>"));
        }
        R(QStringLiteral("  </td>"));
        R(QStringLiteral(" </tr>"));
        R(QStringLiteral("</table>"));
    }

    void seitenende() {
        R(QStringLiteral("</table>"));
        R(QString());
        R(QStringLiteral("</BODY>"));
        R(QStringLiteral("</HTML>"));
    }
};

// ---------------------------------------------------------------- driver

void MeldeHtmlGroesse(qint64 groesse, bool einzeln) {
    const qint64 kb = groesse / 1024 + 1;
    if (groesse >= 250000)
        ZeigeMeldung(QStringLiteral("Die Datei wurde angelegt, ist aber sehr groß ( %1 kB ).\n\nEs ist besser, mehrere kleine Dateien zu erstellen.")
                         .arg(kb),
                     1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
    else if (!einzeln)
        ZeigeMeldung(QStringLiteral("Die Datei wurde erfolgreich angelegt ( %1 kB )!").arg(kb), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
}

Protokollexport::Protokollexport(Meet& meet, const ProtokollOptionen& optionen, const ProtokollExportEinstellungen& einstellungen)
    : meet_(&meet), opt_(&optionen), e_(einstellungen) {}

Protokollexport::~Protokollexport() = default;

Protokollexport::Ergebnis Protokollexport::ExportiereProtokollText(const QString& datei, int von, int bis, int platzGrenze) {
    return lauf(datei, von, bis, platzGrenze, false);
}

Protokollexport::Ergebnis Protokollexport::ExportiereProtokollHTML(const QString& datei, int von, int bis, int platzGrenze) {
    return lauf(datei, von, bis, platzGrenze, true);
}

Protokollexport::Ergebnis Protokollexport::lauf(const QString& pfad, int von, int bis, int platzGrenze, bool html) {
    // Every event asks for its optional files (special texts, test protocols), and
    // every line for swimmers, clubs and titles: each file is read once.
    Ordnerpuffer puffer;
    Lesepuffer lesen;
    fehler.clear();
    groesse = 0;
    abgebrochen_ = false;
    ExportDatei d(pfad, html ? 'H' : e_.ExportMode);
    if (!d.oeffne(&fehler)) {
        if (meldungenZeigen) ZeigeMeldung(fehler, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false);
        return Ergebnis::Fehler;
    }
    if (fortschritt) fortschritt->zeige([this] { abbrechen(); });
    struct Schliessen {
        Druckfortschritt* f;
        ~Schliessen() {
            if (f) f->schliesse();
        }
    } schliessen{fortschritt};

    bool fertig = false;
    try {
        Lauf l(*this, d, html, platzGrenze);
        l.vorbereiten(von, bis);
        if (html) l.seitenanfang();
        fertig = l.events(von, bis);
        if (fertig && html) l.seitenende();
    } catch (const MeetIoError& err) {
        d.verwerfe();
        fehler = err.meldung();
        if (meldungenZeigen) ZeigeMeldung(fehler, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false);
        return Ergebnis::Fehler;
    }
    if (!fertig) {
        d.verwerfe();
        if (meldungenZeigen) ZeigeMeldung(QStringLiteral("Der Export wurde abgebrochen !"), 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
        return Ergebnis::Abgebrochen;
    }
    if (!d.schliesse(&fehler)) {
        if (meldungenZeigen) ZeigeMeldung(fehler, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false);
        return Ergebnis::Fehler;
    }
    groesse = QFileInfo(pfad).size();
    if (!meldungenZeigen) return Ergebnis::Geschrieben;
    if (!html) {
        ZeigeMeldung(QStringLiteral("Die Datei wurde erfolgreich angelegt !"), 1, 1, skOK, 0, 0, 0, 'I', 2, mrOK, false);
        return Ergebnis::Geschrieben;
    }
    MeldeHtmlGroesse(groesse, e_.CheckHTMLeinzelneWK);
    return Ergebnis::Geschrieben;
}

} // namespace wellar
