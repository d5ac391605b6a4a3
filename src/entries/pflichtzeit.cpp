#include "pflichtzeit.h"

#include "personen.h"
#include "pflichtzeiten.h"
#include "satzzugriff.h"
#include "texte.h"

namespace wellar {

QString wertungsBezeichnung(const Wertungskonservensatz& t) {
    if (t.Einzelwertung) return QStringLiteral("einzelner Jg.");
    if (!t.Serientitel) return t.Gruppentitel.text();
    const QString alt = t.alt.text() == QStringLiteral("u.ä.") ? QStringLiteral("1890") : t.alt.text();
    const QString jung = t.jung.text() == QStringLiteral("u.j.") ? QStringLiteral("2110") : t.jung.text();
    const bool a = alt == QStringLiteral("1890"), j = jung == QStringLiteral("2110");
    if (a && j) return QStringLiteral("alle Jg.");
    if (a) return jung + QStringLiteral(" u.ä.");
    if (j) return alt + QStringLiteral(" u.j.");
    return alt + QLatin1Char('-') + jung;
}

QString pflichtzeitEndzeit(const Meldesatz& m) {
    switch (char(m.Status)) {
    case 'A':
    case 'D':
    case 'k': return TrimBlanks(m.Endzeit.text());
    case 'F': return QStringLiteral("aufgegeben");
    case 'N': return QStringLiteral("nicht am Start");
    case 'U': return QStringLiteral("Zeit überschritten");
    case 'Z': return QStringLiteral("abgemeldet");
    default: return QString();
    }
}

std::vector<PflichtzeitZeile> pflichtzeitZeilen(Meet& meet, const WkTitelSatz& wk, const Meldesatz& m,
                                                const Namensatz& person) {
    std::vector<PflichtzeitZeile> zeilen;
    const auto datei = meet.wertungDatei();
    const std::vector<Wertungskonservensatz> konserven = datei.exists() ? datei.readAll() : std::vector<Wertungskonservensatz>{};
    for (int c = 1; c <= kMaxWertungen; ++c) {
        const WkWertung& w = wk.wertung(c);
        if (w.KonservenNr < 0) continue;
        // A template beyond Wertung.Dat is the file's error, never a category without its name.
        const Wertungskonservensatz& t = satzAus(konserven, w.KonservenNr, datei.path());
        QString zeit = w.ENMZeit.text();
        if (zeit.startsWith(QStringLiteral("File "))) {
            const int th = wk.trenneHandicaps;
            const QString klasse = th > 0 && th <= 16 && w.HandicapTrennung
                                       ? GetHandicapClassName(meet, int(person.Handicap[size_t(th)]), true)
                                       : QString();
            FilterQualifyingTimesBySwimmer(meet, wk.WkNrAlpha.text(), w.ENMZeit.text(), person.Jahrgang.text(),
                                           QString(QChar::fromLatin1(char(person.Geschlecht))), klasse);
            zeit = meet.listePflichtzeiten.isEmpty() ? QStringLiteral("--- keine ---") : GetQualifyingTimeField(meet, 0, 4);
        }
        const MeldeWertung& e = m.Wertung[size_t(c - 1)];
        auto jn = [](bool b) { return b ? QStringLiteral("ja") : QStringLiteral("nein"); };
        zeilen.push_back({c, wertungsBezeichnung(t) + u'\t' + zeit + u'\t' + jn(e.ENM != 0) + u'\t' + jn(e.Nachweis != 0)});
    }
    return zeilen;
}

} // namespace wellar
