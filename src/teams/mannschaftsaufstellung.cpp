#include "mannschaftsaufstellung.h"
#include "satzrueckschrieb.h"

#include "aktivenarchiv.h"
#include "hinweis.h"
#include "laufzahl.h"
#include "personen.h"
#include "satzzugriff.h"
#include "texte.h"
#include "wktitel.h"
#include "wettkampftitel.h"

#include <algorithm>

namespace wellar::teams {

namespace {

const QString kPunkte20 = QString(20, QLatin1Char('.'));

bool passt(GeschlechtsFilter f, char g) {
    return f == GeschlechtsFilter::Alle || (f == GeschlechtsFilter::Maennlich && g == 'M') ||
           (f == GeschlechtsFilter::Weiblich && g == 'W');
}

} // namespace

QString AufstellungsZeile::zeile() const {
    const QChar t = QLatin1Char('\t');
    return t + wkAlpha + t + lauf + t + bahn + t + familienname + t + vorname + t + jahrgang + t +
           QString::number(wk).rightJustified(3, QLatin1Char(' ')) + t + QString::number(name) + t + QString::number(eintrag);
}

QString AufstellungsPerson::zeile() const {
    const QChar t = QLatin1Char('\t');
    return familienname + t + vorname + t + jahrgang + t + QChar::fromLatin1(art) + QString::number(nr);
}

std::vector<AufstellungsZeile> meldungenDesVereins(Meet& meet, int verein, int vonWk, int bisWk, GeschlechtsFilter filter) {
    std::vector<AufstellungsZeile> zeilen;
    const std::vector<Namensatz> namen = meet.namenDatei().readAll();
    const auto titel = meet.wkTitelDatei();
    for (int p = vonWk; p <= bisWk; ++p) {
        meet.AssignEventFiles(p);
        const WkTitelSatz wk = titel.read(p);
        if (!passt(filter, wk.Geschlecht)) continue;
        const int lanes = wk.Bahnen * (wk.Doppelbelegung ? 2 : 1);
        if (lanes <= 0 || !meet.meldeergDatei().exists()) continue;
        const std::vector<IndexSatz> plaetze = meet.meldeergDatei().readAll();
        const std::vector<Meldesatz> meldungen = meet.meldungDatei().readAll();
        if (plaetze.empty()) continue;
        // Letters count back from the last heat: a last heat cut short is the file's error.
        const int H = ganzeLaeufe(plaetze, lanes, meet.meldeergDatei().path());
        const bool buchstaben = int(plaetze[0]) == 1;
        for (size_t s = 1; s < plaetze.size(); ++s) {
            const int nr = plaetze[s];
            if (nr <= 0) continue;
            // A lane naming an entry beyond Meldung. or a person beyond Namen.DAT is that
            // file's error, never a lane left out of the club's line-up.
            const Meldesatz& meldung = satzAus(meldungen, nr, meet.meldungDatei().path());
            const int name = meldung.Name;
            if (name <= 0) continue;
            const Namensatz& person = satzAus(namen, name, meet.namenDatei().path());
            if (person.Verein != verein) continue;
            AufstellungsZeile z;
            z.wk = p;
            z.wkAlpha = GetEventNumberText(meet, p).rightJustified(4, QLatin1Char(' '));
            const int h = int(s - 1) / lanes + 1;
            z.lauf = buchstaben && H - h < 26 && H - h >= 0 ? QStringLiteral("  ") + QChar(65 + H - h)
                                                            : QString::number(h).rightJustified(3, QLatin1Char(' '));
            const int l = int(s) - (h - 1) * lanes;
            z.bahn = wk.Doppelbelegung
                         ? QString::number(ToDisplayedLane(meet, (l + 1) / 2)).rightJustified(3, QLatin1Char(' ')) +
                               (l % 2 ? QLatin1Char('a') : QLatin1Char('b'))
                         : QString::number(ToDisplayedLane(meet, l)).rightJustified(4, QLatin1Char(' '));
            z.eintrag = nr;
            z.name = name;
            z.gelesen = meldung;
            z.familienname = person.Familienname.text();
            z.vorname = person.Vorname.text();
            z.jahrgang = person.Jahrgang.text();
            zeilen.push_back(z);
        }
    }
    return zeilen;
}

std::vector<AufstellungsPerson> aktiveDesVereins(const Meet& meet, int verein, GeschlechtsFilter filter) {
    std::vector<AufstellungsPerson> l;
    const std::vector<Namensatz> namen = meet.namenDatei().readAll();
    for (size_t n = 1; n < namen.size(); ++n) {
        const Namensatz& s = namen[n];
        if (s.Verein != verein || !passt(filter, s.Geschlecht)) continue;
        l.push_back({s.Familienname.text(), s.Vorname.text(), s.Jahrgang.text(), 'N', int(n), s.Geschlecht});
    }
    const Vereinssatz club = meet.vereineDatei().read(verein);
    const Aktivenarchiv archiv = Aktivenarchiv::vonVerein(meet.ctx(), club);
    if (archiv.gueltig() && archiv.exists()) {
        for (const Aktivenarchivsatz& a : archiv.eintraege()) {
            if (!passt(filter, a.Geschlecht)) continue;
            if (NameRecordExists(meet, a, verein)) continue;
            l.push_back({a.Familienname.text(), a.Vorname.text(), a.Jahrgang.text(), 'A', int(a.SatzNr), a.Geschlecht});
        }
    }
    std::sort(l.begin(), l.end(), [](const AufstellungsPerson& a, const AufstellungsPerson& b) {
        return QString::localeAwareCompare(a.zeile(), b.zeile()) < 0;
    });
    return l;
}

Zuweisung pruefeZuweisung(const WkTitelSatz& wk, const Namensatz& person) {
    const bool staffel = wk.Staffelteilnehmer > 0;
    const char g = person.Geschlecht;
    if (staffel && g != 'S') return Zuweisung::EinzelZuStaffel;
    if (!staffel && g == 'S') return Zuweisung::StaffelZuEinzel;
    const bool platzhalter = person.Familienname.text() == kPunkte20;
    if (!staffel && wk.Geschlecht != 'X' && !platzhalter && g != char(wk.Geschlecht)) return Zuweisung::FalschesGeschlecht;
    if (!staffel && !platzhalter) {
        const QString alt = wk.AeltesterJg.text(), jung = wk.JuengsterJg.text(), jg = person.Jahrgang.text();
        if ((alt != QStringLiteral("u.ä.") && alt > jg) || (jung != QStringLiteral("u.j.") && jung < jg))
            return Zuweisung::FalscherJahrgang;
    }
    return Zuweisung::Ok;
}

QString zuweisungsMeldung(Zuweisung z) {
    switch (z) {
    case Zuweisung::EinzelZuStaffel: return QStringLiteral("Einzel-Meldung zu einem Staffel-Wettkampf !");
    case Zuweisung::StaffelZuEinzel: return QStringLiteral("Staffel-Meldung zu einem Einzel-Wettkampf !");
    case Zuweisung::FalschesGeschlecht: return QStringLiteral("Falsches Geschlecht !");
    case Zuweisung::FalscherJahrgang: return QStringLiteral("Falscher Jahrgang !\n\nDennoch akzeptieren ?");
    case Zuweisung::Ok: break;
    }
    return {};
}

bool weiseZu(Meet& meet, AufstellungsZeile& zeile, AufstellungsPerson person, const QString& vereinText) {
    if (person.art == 'A') {
        int nr = person.nr;
        if (!AddNameFromArchive(meet, nr, vereinText)) return false;
        person.art = 'N';
        person.nr = nr;
    }
    const Namensatz n = meet.namenDatei().read(person.nr);
    const WkTitelSatz wk = meet.wkTitelDatei().read(zeile.wk);
    const Zuweisung z = pruefeZuweisung(wk, n);
    if (z == Zuweisung::FalscherJahrgang) {
        if (ZeigeMeldung(zuweisungsMeldung(z), 2, 2, skJa, skNein, 0, 0, 'E', 3, mrJa, true) != mrJa) return false;
    } else if (z != Zuweisung::Ok) {
        ZeigeMeldung(zuweisungsMeldung(z), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return false;
    }
    zeile.familienname = n.Familienname.text();
    zeile.vorname = n.Vorname.text();
    zeile.jahrgang = n.Jahrgang.text();
    zeile.name = person.nr;
    zeile.zugewiesen = true;
    return true;
}

QString aufstellungsZeilenName(const AufstellungsZeile& z) {
    return QStringLiteral("WK ") + z.wkAlpha.trimmed() + QStringLiteral(", Lauf ") + z.lauf.trimmed() +
           QStringLiteral(", Bahn ") + z.bahn.trimmed() + QStringLiteral(": ") + TrimBlanks(z.familienname) +
           QStringLiteral(", ") + TrimBlanks(z.vorname);
}

QStringList speichereAufstellung(Meet& meet, const std::vector<AufstellungsZeile>& zeilen) {
    const auto namen = meet.namenDatei();
    QStringList abgewiesen;
    for (const AufstellungsZeile& z : zeilen) {
        // Every line is written over the entry as it was shown, assigned or not: a
        // withdrawn swimmer's entry gets 'Z'. A line that changes nothing is not written,
        // so what another station saved to it meanwhile stands without a refusal.
        meet.AssignEventFiles(z.wk);
        Meldesatz gelesen = z.gelesen, neu = z.gelesen;
        neu.Name = uint16_t(z.name);
        // An entry already swum (a time, a disqualification, a give-up ...) keeps the
        // status its result stands on: 'Z' would take the result out of every list. Not
        // swum (' ') and did not start ('N') are no result: they become 'Z', as the
        // swimmer's own withdrawal from the meet turns them.
        const bool mitErgebnis = QByteArrayLiteral("ABDFUk").contains(char(gelesen.Status));
        if (namen.read(z.name).Abmeldung && !mitErgebnis) neu.Status = 'Z';
        if (!z.zugewiesen && recordBytes(neu) == recordBytes(gelesen)) continue;
        if (schreibeUeberGelesenes(meet.meldungDatei(), z.eintrag, gelesen, neu, aufbauMeldesatz()) ==
            Rueckschrieb::Abgewiesen)
            abgewiesen << aufstellungsZeilenName(z);
    }
    return abgewiesen;
}

QString aufstellungsTitel(const WkTitelSatz& wk) {
    QString t = wk.Name.trimmed();
    t += ausuebungsZusatz(wk.Ausuebung);
    if (wk.Geschlecht == 'M') t += QStringLiteral("     männlich");
    else if (wk.Geschlecht == 'W') t += QStringLiteral("     weiblich");
    else if (wk.Geschlecht == 'X') t += QStringLiteral("     mixed");
    const QString alt = wk.AeltesterJg.text(), jung = wk.JuengsterJg.text();
    const bool altOffen = alt == QStringLiteral("u.ä."), jungOffen = jung == QStringLiteral("u.j.");
    if (!altOffen && !jungOffen) t += QStringLiteral("     ") + alt + QStringLiteral(" - ") + jung;
    else if (!altOffen) t += QStringLiteral("     ") + alt + QStringLiteral(" u.j.");
    else if (!jungOffen) t += QStringLiteral("     ") + jung + QStringLiteral(" u.ä.");
    else t += QStringLiteral("     alle Jahrgänge");
    return t;
}

} // namespace wellar::teams
