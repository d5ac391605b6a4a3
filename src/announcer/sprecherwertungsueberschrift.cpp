#include "sprecherwertungsueberschrift.h"
#include "jahrgangsueberschrift.h"

#include "pflichtzeiten.h"
#include "texte.h"
#include "wertungsgeschlecht.h"
#include "zeiten.h"

namespace wellar {

namespace {

const QString kLeerZeit = QStringLiteral("__:__,__");
constexpr int kLabelX[3] = {664, 1294, 1924};
constexpr int kZeitX[3] = {844, 1474, 2104};

// One row of a qualifying-time list in the next of three columns.
void SprecherPflichtzeitZeile(SprecherErgebnisZustand& s, int zeile, int& spalte) {
    Druckkit& kit = s.kit;
    Meet& meet = s.d.meet;
    const auto term = [&](const QString& t) { return s.d.term(t); };
    if (spalte == 3) {
        s.y() = int16_t(s.y() + 45);
        spalte = 0;
    }
    const QString von = GetQualifyingTimeField(meet, zeile, 1).left(4);
    const QString bis = GetQualifyingTimeField(meet, zeile, 2).left(4);
    const QString g = GetQualifyingTimeField(meet, zeile, 3).trimmed();
    const QString zeit = GetQualifyingTimeField(meet, zeile, 4).left(20);
    const QString alle = term(QStringLiteral("alle Jahrgänge"));
    const bool vonOffen = von == QStringLiteral("u.ä.");
    const bool bisOffen = bis == QStringLiteral("u.j.");
    QString label;
    if (vonOffen && bisOffen) label = alle;
    else if (vonOffen) label = bis + QLatin1Char(' ') + term(QStringLiteral("u.ä."));
    else if (bisOffen) label = von + QLatin1Char(' ') + term(QStringLiteral("u.j."));
    else if (von == bis) label = von;
    else label = von + QLatin1Char('-') + bis;
    const QString name = GetQualifyingTimeField(meet, zeile, 5).trimmed();
    if (!name.isEmpty()) label = label == alle ? name : label + QStringLiteral(", ") + name;
    if (s.d.wk.Staffelteilnehmer == 0 && char(s.d.wk.Geschlecht) == 'X' && g != QStringLiteral("X")) {
        if (label == alle) {
            if (g == QStringLiteral("D")) label = term(QStringLiteral("divers"));
            else if (g == QStringLiteral("M")) label = term(QStringLiteral("männl."));
            else if (g == QStringLiteral("W")) label = term(QStringLiteral("weibl."));
        } else {
            label += QStringLiteral(", ") + (g == QStringLiteral("W") && s.d.englisch ? QStringLiteral("f") : g.toLower());
        }
    }
    label += QLatin1Char(':');
    kit.SetPrintColor(QStringLiteral("rot"));
    if (zeit.size() > 8) kit.SetFontHeight(40);
    kit.SetTextAlign(Textausrichtung::Rechts);
    kit.PrintText(kLabelX[spalte], s.y(), label);
    kit.PrintText(kZeitX[spalte], s.y(), zeit);
    kit.SetTextAlign(Textausrichtung::Links);
    ++spalte;
    kit.SetFontHeight(45);
}

} // namespace

bool SprecherWertungsUeberschrift(SprecherErgebnisZustand& s, bool echterAusdruck, int aktuelleWertung,
                                  int* PlanLineY) {
    Druckkit& kit = s.kit;
    const WkTitelSatz& wk = s.d.wk;
    const Wertungskonservensatz& kon = s.konserve;
    const auto term = [&](const QString& t) { return s.d.term(t); };
    const bool klassenTrennung = wk.trenneHandicaps != 0 && aktuelleWertung >= 1 &&
                                 aktuelleWertung <= kMaxWertungen && wk.wertung(aktuelleWertung).HandicapTrennung;

    const int klasse = klassenTrennung ? s.HandicapClassTo : -1;
    bool besetzt = false;
    for (int j = Jahrgangsbelegung::kErstesJahr; j <= Jahrgangsbelegung::kLetztesJahr && !besetzt; ++j) {
        const QString jt = QString::number(j);
        besetzt = s.belegt.IstJahrgangBelegt(j, klasse) != 0 && s.YearFrom <= jt && jt <= s.YearTo;
    }
    if (!besetzt) return false;

    bool mitTitel = true;
    QString titel;
    const bool offenAlt = s.YearFrom <= QStringLiteral("1890");
    const bool offenJung = s.YearTo >= QStringLiteral("2110");
    if (kon.Einzelwertung) {
        titel = einzeljahrgangUeberschrift(s.YearFrom, term);
    } else if (kon.Serientitel) {
        const QString jg = term(QStringLiteral("Jahrgänge")) + QLatin1Char(' ');
        if (offenAlt && offenJung) mitTitel = false;
        else if (offenAlt) titel = jg + s.YearTo + QLatin1Char(' ') + term(QStringLiteral("u.ä."));
        else if (offenJung) titel = jg + s.YearFrom + QLatin1Char(' ') + term(QStringLiteral("u.j."));
        else titel = jg + s.YearFrom + QLatin1Char('-') + s.YearTo;
    } else {
        titel = kon.Gruppentitel.text();
    }
    // A women's or men's group of a mixed event names its gender, also where its years
    // alone give no heading.
    if (const char g = s.ResultsCategory >= 1 && s.ResultsCategory <= kMaxWertungen ? wertungsGeschlecht(wk.wertung(s.ResultsCategory)) : 0) {
        titel = titelMitGeschlecht(titel, g, term);
        mitTitel = true;
    }
    QString filter;
    if (klassenTrennung && s.HandicapClassTo > 0) {
        if (!titel.isEmpty()) titel += QStringLiteral("  ");
        filter = s.d.klasse(s.HandicapClassTo);
        titel += filter;
        mitTitel = true;
    }

    // A category without a qualifying time shows none (the event file stays as it is).
    QString zeit = s.ResultsCategory >= 1 && s.ResultsCategory <= kMaxWertungen
                       ? wk.wertung(s.ResultsCategory).ENMZeit.text()
                       : QString();
    if (s.d.freiwasser ? FormatTimeForOutput(zeit, Zeitform::Stunden, true) == QStringLiteral(" 0:00:00,00")
                       : zeit == QStringLiteral(" 0:00,00"))
        zeit = kLeerZeit;
    const bool zeitZeile = kon.ENM && zeit != kLeerZeit;

    if (!echterAusdruck) {
        if (PlanLineY) *PlanLineY += zeitZeile || mitTitel ? 70 : 35;
        return true;
    }

    if (mitTitel) {
        kit.SetFontHeight(60);
        kit.SetFontBoldOn();
        kit.SetTextAlign(Textausrichtung::Links);
        kit.PrintText(100, s.y(), titel);
        kit.SetFontBoldOff();
        kit.SetFontHeight(45);
    }
    if (zeitZeile) {
        const bool offiziell = s.d.titel.OffizielleVeranstaltung;
        kit.SetPrintColor(QStringLiteral("rot"));
        s.y() = int16_t(s.y() + 13);
        kit.SetFontUnderlineOn();
        kit.SetTextAlign(Textausrichtung::Rechts);
        const QString w = term(offiziell ? QStringLiteral("Pflichtzeit") : QStringLiteral("Richtzeit"));
        if (!zeit.startsWith(QStringLiteral("File "))) {
            kit.PrintText(1725, s.y(),
                          QStringLiteral("( ") + w + QStringLiteral(": ") +
                              FormatTimeForOutput(zeit, s.d.meet.zeitform(), true) + QStringLiteral(" )"));
        } else {
            Meet& meet = s.d.meet;
            FilterQualifyingTimesByYear(meet, wk.WkNrAlpha.text(), zeit, s.YearFrom, s.YearTo, filter);
            const int zeilen = int(meet.listePflichtzeiten.size());
            s.a.seiten.seiteEinrichten(kit);
            kit.ResetPrintFont();
            if (zeilen == 0) {
                kit.PrintText(1725, s.y(),
                              QStringLiteral("( ") + w + QStringLiteral(": ") + term(QStringLiteral("--- keine ---")) +
                                  QStringLiteral(" )"));
            } else if (zeilen == 1) {
                kit.PrintText(1725, s.y(),
                              QStringLiteral("( ") + w + QStringLiteral(": ") + GetQualifyingTimeField(meet, 0, 4).left(20) +
                                  QStringLiteral(" )"));
            } else {
                kit.SetTextAlign(Textausrichtung::Links);
                kit.SetFontUnderlineOff();
                s.y() = int16_t(s.y() + 57);
                kit.SetFontBoldOn();
                kit.PrintText(100, s.y(),
                              term(offiziell ? QStringLiteral("Pflichtzeiten") : QStringLiteral("Richtzeiten")) +
                                  QLatin1Char(':'));
                kit.SetFontBoldOff();
                int spalte = 0;
                for (int r = 0; r < zeilen; ++r) {
                    s.a.seiten.seiteEinrichten(kit);
                    kit.ResetPrintFont();
                    SprecherPflichtzeitZeile(s, r, spalte);
                }
            }
        }
        kit.SetTextAlign(Textausrichtung::Links);
        kit.SetFontUnderlineOff();
        kit.SetPrintColor(QStringLiteral("schwarz"));
        s.y() = int16_t(s.y() + 57);
    } else {
        s.y() = int16_t(s.y() + (mitTitel ? 70 : 35));
    }
    s.a.seiten.seiteEinrichten(kit);
    return true;
}

} // namespace wellar
