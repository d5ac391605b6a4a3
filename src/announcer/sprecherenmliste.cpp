#include "sprecherenmliste.h"
#include "gruppenjahrgang.h"
#include "jahrgangsueberschrift.h"

#include "sprecherdaten.h"

#include "begriffe.h"
#include "satzzugriff.h"
#include "eintraege.h"
#include "personen.h"
#include "pflichtzeiten.h"
#include "texte.h"
#include "zeiten.h"
#include "lists/sonderlisten.h"

#include <algorithm>
#include <tuple>

namespace wellar {

std::vector<SprecherEnmZeile> SprecherEnmZeilen(Meet& meet, int vonWk, int bisWk) {
    SprecherDaten d(meet);
    std::vector<SprecherEnmZeile> zeilen;
    const auto term = [&](const QString& s) { return d.term(s); };
    const int anzahl = meet.anzahlWettkaempfe();
    for (int e = std::max(1, vonWk); e <= std::min(bisWk, anzahl); ++e) {
        d.ladeWk(e);
        for (size_t i = 1; i < d.meldungen.size(); ++i) {
            const Meldesatz& m = d.meldungen[i];
            const Namensatz& n = d.name(m.Name);
            const Vereinssatz& v = d.verein(n.Verein);
            for (int c = 1; c <= kMaxWertungen; ++c) {
                const WkWertung& w = d.wk.wertung(c);
                if (w.KonservenNr < 0 || m.Wertung[size_t(c - 1)].ENM == 0) continue;
                SprecherEnmZeile z;
                z.verein = TrimBlanks(v.Langname.text()).left(40);
                z.sgSchluessel = v.SGSchluessel.text();
                z.name = FormatPersonName(meet, n, false).left(40);
                z.jahrgang = n.Jahrgang.text();
                z.geschlecht = QString(QChar(char16_t(uint8_t(char(n.Geschlecht))))).left(1);
                z.wk = e;
                z.kategorie = c;
                z.marke = IsStatusShown(meet, char(m.Status), m.Wertung[size_t(c - 1)].Nachweis, n.Abmeldung);
                switch (char(m.Status)) {
                case 'A': z.ergebnis = FormatTimeForOutput(m.Endzeit.text(), meet.zeitform(), true); break;
                case 'D': z.ergebnis = term(QStringLiteral("disqu.")); break;
                case 'F': z.ergebnis = term(QStringLiteral("Aufgabe")); break;
                case 'N': z.ergebnis = term(QStringLiteral("n.a.Start")); break;
                case 'U': z.ergebnis = term(QStringLiteral("Zeitüberschr.")); break;
                case 'Z': z.ergebnis = term(QStringLiteral("abgem.")); break;
                case 'k': z.ergebnis = term(QStringLiteral("außer Konk.")); break;
                default: break;
                }
                if (d.wk.trenneHandicaps > 0 && w.HandicapTrennung) {
                    const int klasse = d.handicapKlasse(n, d.wk.trenneHandicaps);
                    const int f = w.HandicapBeschraenkung;
                    if (!((f > 0 && klasse + 1 != f) || (f < 0 && klasse + 1 == -f))) z.handicap = d.klasse(klasse);
                }
                zeilen.push_back(z);
            }
        }
    }
    const auto schluessel = [](const SprecherEnmZeile& z) {
        return std::make_tuple(z.marke == 1 ? 1 : 0, z.verein + z.sgSchluessel, z.name, z.wk, -z.kategorie);
    };
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [&](const SprecherEnmZeile& a, const SprecherEnmZeile& b) { return schluessel(a) < schluessel(b); });
    return zeilen;
}

void SprecherENMListe(Ansager& a) {
    Druckkit& kit = a.kit;
    AnnouncerOptions& o = a.opt;
    a.beginne();
    const std::vector<SprecherEnmZeile> zeilen = SprecherEnmZeilen(a.meet, o.PresseVonWkNr, o.PresseBisWkNr);
    const bool offiziell = kit.titel().OffizielleVeranstaltung;
    const QString wort = offiziell ? QStringLiteral("Pflichtzeit") : QStringLiteral("Richtzeit");
    Druckflaeche* f = kit.PrintHandle();
    if (f) f->setzeFuellung(std::nullopt);
    int rahmenOben = a.y();
    a.y() = int16_t(a.y() + 45);
    kit.SetFontSizeLarge();
    kit.SetFontBoldOn();
    a.mitte(1200, a.y(), offiziell ? QStringLiteral("ENM-Liste") : QStringLiteral("Richtzeit-Überschreitungen"));
    a.y() = int16_t(a.y() + 100);
    kit.SetFontSizeNormal();
    kit.SetFontBoldOff();
    kit.SetFontHeight(50);
    a.mitte(1200, a.y() - 15,
            QStringLiteral("( ") + a.term(QStringLiteral("Wettkampf")) + QLatin1Char(' ') + kit.GetEventNumberText(o.PresseVonWkNr) +
                QStringLiteral(" - ") + kit.GetEventNumberText(o.PresseBisWkNr) + QStringLiteral(" )"));
    kit.SetFontHeight(45);
    a.rechts(2250, a.y() - 15, a.term(QStringLiteral("Ergebnis")));
    a.rechts(2050, a.y() - 15, a.term(wort));
    kit.PrintLine(100, a.y() + 50, 2300, a.y() + 50);
    a.y() = int16_t(a.y() + 100);

    const auto wertung = a.meet.wertungDatei();
    const std::vector<Wertungskonservensatz> konserven =
        wertung.exists() ? wertung.readAll() : std::vector<Wertungskonservensatz>();
    const std::vector<WkTitelSatz> wks = a.meet.wkTitelDatei().readAll();
    const bool englisch = kit.titel().AusdruckInEnglisch;
    const auto term = [&](const QString& s) { return TranslateTerm(s, englisch); };
    int gruppe = 0;
    const int letzte = int(zeilen.size());
    for (int i = 1; i <= letzte; ++i) {
        const SprecherEnmZeile& z = zeilen[size_t(i - 1)];
        if (a.y() > 3000 || (i == letzte - 2 && a.y() + 180 > 3000)) {
            kit.PrintRoundRectangle(100, rahmenOben, 2300, 3075, 50);
            a.SaveAnnouncerPage();
            kit.SetFontBoldOff();
            if (kit.PrintHandle()) kit.PrintHandle()->setzeFuellung(std::nullopt);
            rahmenOben = 30;
            a.y() = 75;
        }
        if (z.marke != gruppe) {
            a.y() = int16_t(a.y() + 45);
            kit.SetFontBoldOn();
            kit.PrintText(150, a.y(), QStringLiteral("mit Nachweis der ") + wort + QLatin1Char(':'));
            kit.SetFontBoldOff();
            a.y() = int16_t(a.y() + 45);
            gruppe = z.marke;
        }
        const int y = a.y();
        kit.SetFontHeight(40);
        if (gruppe) kit.SetFontStrikeOutOn();
        kit.PrintTextFitted(150, y, 735, z.verein);
        if (o.SGSchluessel) a.rechtsAufWeiss(735, y, QLatin1Char(' ') + z.sgSchluessel);
        kit.PrintTextFitted(765, y, 1205, z.name);
        kit.PrintTextFitted(1215, y, 1370, term(QStringLiteral("WK")) + QLatin1Char(' ') + kit.GetEventNumberText(z.wk));
        const WkTitelSatz& wk = satzAus(wks, z.wk, a.meet.wkTitelDatei().path());
        const QString name = TrimBlanks(wk.Name.text());
        a.rechts(1510, y, GetStrokeCode(name));
        const WkWertung& w = wk.wertung(z.kategorie);
        QString label;
        if (w.KonservenNr >= 0) {
            const Wertungskonservensatz& k = satzAus(konserven, w.KonservenNr, wertung.path());
            QString alt = k.alt.text(), jung = k.jung.text();
            if (alt == QStringLiteral("u.ä.")) alt = QStringLiteral("1890");
            if (jung == QStringLiteral("u.j.")) jung = QStringLiteral("2110");
            const QString jg = term(QStringLiteral("Jg.")) + QLatin1Char(' ');
            if (k.Einzelwertung) label = einzeljahrgangUeberschrift(gruppenJahrgang(z.jahrgang), term);
            else if (!k.Serientitel) label = TrimBlanks(k.Gruppentitel.text());
            else if (alt == QStringLiteral("1890") && jung == QStringLiteral("2110")) label = term(QStringLiteral("alle Jahrgänge"));
            else if (alt == QStringLiteral("1890")) label = jg + jung + QLatin1Char(' ') + term(QStringLiteral("u.ä."));
            else if (jung == QStringLiteral("2110")) label = jg + alt + QLatin1Char(' ') + term(QStringLiteral("u.j."));
            else label = jg + alt + QLatin1Char('-') + jung;
        }
        kit.PrintTextFitted(1545, y, 1895, label);
        a.rechts(2250, y, z.ergebnis);
        const QString pz = w.ENMZeit.text();
        if (!pz.startsWith(QStringLiteral("File "))) {
            a.rechts(2050, y, FormatTimeForOutput(pz, a.meet.zeitform(), true));
        } else {
            FilterQualifyingTimesBySwimmer(a.meet, wk.WkNrAlpha.text(), pz, z.jahrgang, z.geschlecht, z.handicap);
            // A time looked up from a file is never struck out.
            a.SchriftWiederherstellen();
            kit.SetFontHeight(40);
            if (a.meet.listePflichtzeiten.isEmpty()) a.rechts(2050, y, QStringLiteral("--- keine ---"));
            else a.rechts(2050, y, GetQualifyingTimeField(a.meet, 0, 4));
            a.SchriftWiederherstellen();
            kit.SetFontHeight(40);
        }
        kit.SetFontStrikeOutOff();
        kit.SetFontHeight(45);
        a.y() = int16_t(a.y() + 45);
    }
    a.y() = int16_t(a.y() + 45);
    kit.PrintRoundRectangle(100, rahmenOben, 2300, a.y(), 50);
}

} // namespace wellar
