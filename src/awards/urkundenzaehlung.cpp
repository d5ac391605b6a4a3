#include "urkundenzaehlung.h"
#include "meetverweise.h"

#include "ergebnisgruppe.h"
#include "meet.h"
#include "satzzugriff.h"
#include "texte.h"
#include "print/druckauftrag.h"

#include <algorithm>

namespace wellar {

QString urkundenWertungslabel(const Wertungskonservensatz& k) {
    QString s;
    if (k.Serientitel) {
        const QString alt = k.alt.text(), jung = k.jung.text();
        const bool offenAlt = alt == QStringLiteral("u.ä."), offenJung = jung == QLatin1String("u.j.");
        if (offenAlt && offenJung) s = QStringLiteral(" alle Jahrgänge");
        else if (offenAlt) s = QLatin1Char(' ') + jung + QStringLiteral(" u.ä.");
        else if (offenJung) s = QLatin1Char(' ') + alt + QStringLiteral(" u.j.");
        else s = QLatin1Char(' ') + alt + QLatin1Char('-') + jung;
        s += QLatin1Char('\t') + (k.Einzelwertung ? QStringLiteral("( einzeln )") : QStringLiteral("( Gruppe )"));
    } else {
        s = QLatin1Char(' ') + k.Gruppentitel.text();
    }
    return s.left(40);
}

QStringList urkundenWertungslabels(const Meet& meet, const std::vector<int>& wettkaempfe) {
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    const std::vector<Wertungskonservensatz> kon = meet.wertungDatei().readAll();
    QStringList out;
    // A chosen event or a template beyond its file is the file's error, never a category left out.
    Verweispruefung verweise(meet);
    verweise.pruefeWettkaempfe();
    for (const int nr : wettkaempfe) {
        if (nr < 1) continue;
        const WkTitelSatz& wk = satzAus(wks, nr, meet.wkTitelDatei().path());
        verweise.pruefe(dateien::WkTitelDat, 0, nr, wk);
        for (int k = 1; k <= kMaxWertungen; ++k) {
            const int t = wk.wertung(k).KonservenNr;
            if (t < 0) continue;
            const QString l = urkundenWertungslabel(satzAus(kon, t, meet.wertungDatei().path()));
            if (!out.contains(l)) out << l;
        }
    }
    std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return out;
}

std::array<int, 10> BerechneUrkunden(const Meet& meet, const UrkundenZaehlung& z) {
    std::array<int, 10> plaetze{};
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    const std::vector<Wertungskonservensatz> kon = meet.wertungDatei().readAll();
    const std::vector<Namensatz> namen = meet.namenDatei().readAll();

    Verweispruefung verweise(meet);
    verweise.pruefeWettkaempfe();
    for (const int nr : z.wettkaempfe) {
        if (nr < 1) continue;
        const WkTitelSatz& wk = satzAus(wks, nr, meet.wkTitelDatei().path());
        // A damaged event record, a template beyond Wertung.Dat and an entry lost from the
        // end of Meldung.NNN (named still by heats, protocol or list) are the file's error,
        // never certificates left uncounted.
        verweise.pruefe(dateien::WkTitelDat, 0, nr, wk);
        verweise.pruefeVerweiseAuf(wkdateien::Meldung, nr);
        const RecordFile<Meldesatz> meld = meet.eventFile<Meldesatz>(wkdateien::Meldung, nr);
        const std::vector<Meldesatz> meldungen = meld.exists() ? meld.readAll() : std::vector<Meldesatz>{};
        std::vector<const Namensatz*> starter;
        for (size_t e = 1; e < meldungen.size(); ++e) {
            if (char(meldungen[e].Status) == kStatusLeer) continue;
            // A person beyond Namen.DAT is the file error, never a count of nobody.
            starter.push_back(&satzAus(namen, int(meldungen[e].Name), meet.namenDatei().path()));
        }
        const int schema = int(wk.trenneHandicaps);
        const int staffel = int(wk.Staffelteilnehmer);
        const int proPlatz = staffel > 0 ? (z.fuerStaffel ? 1 : 0) + (z.fuerTeilnehmer ? staffel : 0) : 1;
        const auto gruppe = [&](int n) {
            for (int p = 1; p <= 10 && n >= p; ++p) plaetze[size_t(p - 1)] += proPlatz;
        };
        for (int k = 1; k <= kMaxWertungen; ++k) {
            const WkWertung& w = wk.wertung(k);
            if (w.KonservenNr < 0) continue;
            const Wertungskonservensatz& t = satzAus(kon, int(w.KonservenNr), meet.wertungDatei().path());
            if (!z.wertungen.count(urkundenWertungslabel(t))) continue;
            const bool mitHandicaps = trenntHandicapKlassen(wk, k);
            // The starters each group holds, as the placing scores them: a women's or
            // men's group of a mixed event counts its own gender only.
            for (const Ergebnisgruppe& g : jahrgangsgruppen(wk, k, t)) {
                // Every class a name byte can hold is a group of its own, as the placing scores it.
                std::array<int, kHandicapKlassenJeByte> klassen{};
                int alle = 0;
                for (const Namensatz* n : starter) {
                    if (!g.enthaelt(*n)) continue;
                    ++alle;
                    const int klasse = handicapKlasse(*n, schema);
                    if (klasse >= 0 && klasse < kHandicapKlassenJeByte) ++klassen[size_t(klasse)];
                }
                if (mitHandicaps)
                    for (const int n : klassen) gruppe(n);
                else
                    gruppe(alle);
            }
        }
    }
    return plaetze;
}

bool DruckeUrkundenzahl(Druckauftraege& a, const UrkundenZaehlung& z, const std::array<int, 10>& plaetze, bool alleWertungen,
                        bool medaillen) {
    Druckkit& k = a.kit();
    const int16_t letzteSeite = k.LastPrintedPageNumber;
    const bool ok = a.beginneAusdruck(medaillen ? QStringLiteral("Anzahl Medaillen") : QStringLiteral("Anzahl Urkunden"), 1);
    if (!ok) return false;
    const auto text = [&](int x, int y, const QString& t, Textausrichtung al) {
        k.SetTextAlign(al);
        k.PrintText(x, y, t);
        k.SetTextAlign(Textausrichtung::Links);
    };
    k.SetFontSizeLarge();
    k.SetFontBoldOn();
    text(1200, 220, QStringLiteral("erwartete Platzierungen"), Textausrichtung::Mitte);
    k.SetFontSizeNormal();
    k.SetFontBoldOff();
    int y = 325;
    if (!alleWertungen) {
        QStringList labels;
        for (const QString& l : z.wertungen) labels << TrimBlanks(QString(l).replace(QLatin1Char('\t'), QLatin1Char(' ')));
        std::sort(labels.begin(), labels.end(), [](const QString& x, const QString& w) { return x.compare(w, Qt::CaseInsensitive) < 0; });
        const int n = int(labels.size());
        k.SetFontBoldOn();
        text(1200, y, n == 1 ? QStringLiteral("in der Wertung") : QStringLiteral("in den Wertungen"), Textausrichtung::Mitte);
        k.SetFontBoldOff();
        y += 50;
        if (n > 5) {
            const int f = n / 3;
            const int s1 = f + (n % 3 >= 1 ? 1 : 0);
            const int s2 = f + (n % 3 == 2 ? 1 : 0);
            const int spalten[3] = {500, 1200, 1900};
            int zeile = 0, spalte = 0, grenze = s1;
            for (int i = 0; i < n; ++i) {
                if (i == grenze) {
                    ++spalte;
                    zeile = 0;
                    grenze = spalte == 1 ? s1 + s2 : n;
                }
                text(spalten[spalte], y + zeile * 50, labels[i], Textausrichtung::Mitte);
                ++zeile;
            }
            y += s1 * 50;
        } else {
            for (const QString& l : labels) {
                text(1200, y, l, Textausrichtung::Mitte);
                y += 50;
            }
            y -= 50;
        }
        y += 50;
        if (n % 3 != 0) y += 50;
    }
    k.SetFontBoldOn();
    text(1200, y, z.wettkaempfe.size() == 1 ? QStringLiteral("in der Wettkampf-Nummer") : QStringLiteral("in den Wettkampf-Nummern"),
         Textausrichtung::Mitte);
    k.SetFontBoldOff();
    y += 50;
    // Runs of consecutive events as "first-last", joined by three blanks, ten to a line.
    QStringList laeufe;
    for (size_t i = 0; i < z.wettkaempfe.size();) {
        size_t j = i;
        while (j + 1 < z.wettkaempfe.size() && z.wettkaempfe[j + 1] == z.wettkaempfe[j] + 1) ++j;
        QString t = TrimBlanks(k.GetEventNumberText(z.wettkaempfe[i]));
        if (j > i) t += QLatin1Char('-') + TrimBlanks(k.GetEventNumberText(z.wettkaempfe[j]));
        laeufe << t;
        i = j + 1;
    }
    for (int i = 0; i < laeufe.size(); i += 10) {
        text(1200, y, laeufe.mid(i, 10).join(QStringLiteral("   ")), Textausrichtung::Mitte);
        y += 45;
    }
    y += 25;
    k.PrintLine(150, y, 2250, y);
    y += 45;
    for (int p = 0; p < 5; ++p) {
        text(710, y + p * 50, QStringLiteral("%1. Plätze:").arg(p + 1), Textausrichtung::Rechts);
        text(910, y + p * 50, QString::number(plaetze[size_t(p)]), Textausrichtung::Rechts);
        text(1650, y + p * 50, QStringLiteral("%1. Plätze:").arg(p + 6), Textausrichtung::Rechts);
        text(1850, y + p * 50, QString::number(plaetze[size_t(p + 5)]), Textausrichtung::Rechts);
    }
    y += 5 * 50;
    k.PrintHandle()->setzeFuellung(std::nullopt);
    k.PrintRoundRectangle(150, 200, 2250, y + 30, 50);
    const bool ende = a.beendeAusdruck();
    k.LastPrintedPageNumber = letzteSeite;
    return ende;
}

} // namespace wellar
