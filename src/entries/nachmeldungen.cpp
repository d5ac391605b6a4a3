#include "nachmeldungen.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"

#include "eintraege.h"
#include "hinweis.h"
#include "laufsperre.h"
#include "laufzahl.h"
#include "meet.h"
#include "satzzugriff.h"
#include "siegerehrung.h"
#include "wktitel.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace wellar {

namespace {


int plaetze(const WkTitelSatz& wk) { return wk.Doppelbelegung ? 2 * int(wk.Bahnen) : int(wk.Bahnen); }

void fehler(const QString& text) { ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false); }

void veraendert(const Meet& meet, int event) {
    setzeProtokollSperre(meet, event, 1);
    RemoveCeremonyEntries(meet, 'W', event);
}

} // namespace

bool fuegeLeereLaeufeEin(Meet& meet, int event, int nachLauf, int anzahl) {
    meet.AssignEventFiles(event);
    const int l = plaetze(meet.wkTitelDatei().read(event));
    // The event's lanes taken lane by lane: refused while any heat or lane of the
    // event is held elsewhere, and no heat can be taken until the list is written.
    std::vector<std::unique_ptr<Laufsperre>> sperren;
    for (int pos = 1; pos <= std::max(l, 1); ++pos) {
        sperren.push_back(std::make_unique<Laufsperre>(meet));
        if (!sperren.back()->nimmUebersicht(event, pos, true)) {
            ZeigeMeldung(kLaufGesperrt, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
            return false;
        }
    }
    const auto seeding = meet.meldeergDatei();
    seeding.createIfMissing();
    // The list read afresh and grown in one step under the file's lock.
    baueDateiNeu(seeding, [&](std::vector<IndexSatz> werte) -> std::optional<std::vector<IndexSatz>> {
        if (werte.empty()) werte.push_back(U16(0));
        // Heats go in between whole heats: a last heat cut short is the file's error,
        // and the list stays as it is.
        ganzeLaeufe(werte, l, seeding.path());
        const size_t e = std::min(werte.size(), size_t(nachLauf * l) + 1);
        werte.insert(werte.begin() + qsizetype(e), size_t(anzahl * l), U16(0));
        return werte;
    });
    veraendert(meet, event);
    meet.AssignEventFiles(event);
    return true;
}

std::vector<LeererPlatz> leerePlaetze(Meet& meet, int event) {
    std::vector<LeererPlatz> out;
    meet.AssignEventFiles(event);
    const WkTitelSatz wk = meet.wkTitelDatei().read(event);
    const int l = plaetze(wk);
    const auto seeding = meet.meldeergDatei();
    if (l < 1 || !seeding.exists()) return out;
    const auto werte = seeding.readAll();
    if (werte.empty()) return out;
    const auto meldungen = meet.meldungDatei().readAll();
    const int laeufe = ganzeLaeufe(werte, l, seeding.path());
    const uint16_t modus = werte[0];
    for (int p = 1; p <= laeufe; ++p) {
        for (int q = 1; q <= l; ++q) {
            const int slot = l * (p - 1) + q;
            const size_t nr = werte[size_t(slot)];
            // A lane naming an entry beyond Meldung.NNN is the file's error, never a free lane
            // that a late entry would be written over.
            const bool leer = char(satzAus(meldungen, qint64(nr), meet.meldungDatei().path()).Status) == kStatusLeer;
            if (!leer) continue;
            LeererPlatz platz;
            platz.lauf = laufName(modus, p, laeufe).trimmed();
            if (wk.Doppelbelegung)
                platz.bahn = QString::number(ToDisplayedLane(meet, (q + 1) / 2)) + (q % 2 == 1 ? QLatin1Char('a') : QLatin1Char('b'));
            else
                platz.bahn = QString::number(ToDisplayedLane(meet, q));
            platz.slot = slot;
            platz.eintrag = werte[size_t(slot)];
            out.push_back(platz);
        }
    }
    return out;
}

QString leererPlatzZeile(const LeererPlatz& p) {
    return QStringLiteral("\t") + (QStringLiteral("Lauf ") + p.lauf).left(20) + QLatin1Char('\t') +
           (QStringLiteral("Bahn ") + p.bahn).left(20) + QLatin1Char('\t') + QString::number(p.slot);
}

bool pruefeNachmeldung(const WkTitelSatz& wk, const Namensatz& person) {
    const bool staffel = wk.Staffelteilnehmer != 0;
    const char g = person.Geschlecht;
    if (staffel && g != 'S') {
        fehler(QStringLiteral("Einzel-Meldung zu einem Staffel-Wettkampf !"));
        return false;
    }
    if (!staffel && g == 'S') {
        fehler(QStringLiteral("Staffel-Meldung zu einem Einzel-Wettkampf !"));
        return false;
    }
    const char wg = wk.Geschlecht;
    const bool frei = (staffel && g == 'S') || g == '.';
    if (!frei && ((wg == 'M' && g != 'M') || (wg == 'W' && g != 'W'))) {
        fehler(QStringLiteral("Falsches Geschlecht !"));
        return false;
    }
    if (!staffel) {
        const QString jg = person.Jahrgang;
        const QString alt = wk.AeltesterJg;
        const QString jung = wk.JuengsterJg;
        const bool zuAlt = alt != QStringLiteral("u.ä.") && alt > jg;
        const bool zuJung = jung != QStringLiteral("u.j.") && jung < jg;
        if ((zuAlt || zuJung) && ZeigeMeldung(QStringLiteral("Falscher Jahrgang !\n\nDennoch akzeptieren ?"), 2, 1, skJa,
                                              skNein, 0, 0, 'E', 3, mrJa, false) != mrJa)
            return false;
    }
    if (QString(person.Familienname) == QString(20, QLatin1Char('.'))) {
        fehler(QStringLiteral("Hier können keine Platzhalter eingesetzt werden !"));
        return false;
    }
    return true;
}

Nachmeldung trageNachmeldungEin(Meet& meet, int event, int person, const LeererPlatz& platz) {
    // The place was listed when the event was shown; another workstation may have
    // seeded it since.
    meet.AssignEventFiles(event);
    const auto seeding = meet.meldeergDatei();
    const int slot = platz.slot;
    const auto belegt = [] {
        fehler(QStringLiteral("Dieser Platz ist inzwischen belegt !\n\nDie Liste der leeren Bahnen wird neu eingelesen."));
        return Nachmeldung::PlatzBelegt;
    };
    // A start list cut inside its last heat takes no entry: the file's error.
    if (seeding.exists()) ganzeLaeufe(seeding.readAll(), plaetze(meet.wkTitelDatei().read(event)), seeding.path());
    bool frei = slot >= 1 && seeding.exists() && slot < seeding.count() && seeding.read(slot) == platz.eintrag;
    // An entry beyond Meldung.NNN is the file's error: nothing is written over that lane.
    if (frei) frei = char(meet.meldungDatei().read(uint16_t(platz.eintrag)).Status) == kStatusLeer;
    if (!frei) return belegt();
    const int nr = AddEntry(meet, false, event, person, QStringLiteral(" 0:00,00"), false, false, false);
    if (nr < 0) return Nachmeldung::Abgelehnt;
    // Into the place only while it still holds what was listed.
    if (schreibeWertUeberGelesenen(seeding, slot, platz.eintrag, IndexSatz(uint16_t(nr))) == Rueckschrieb::Abgewiesen) {
        veraendert(meet, event);
        return belegt();
    }
    veraendert(meet, event);
    return Nachmeldung::Eingetragen;
}

} // namespace wellar
