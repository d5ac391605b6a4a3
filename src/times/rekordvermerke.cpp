#include "rekordvermerke.h"

#include "heats/startliste.h"

#include "hinweis.h"
#include "satzrueckschrieb.h"
#include "satzbenennung.h"
#include "satzzugriff.h"
#include "staffelbeine.h"
#include "texte.h"
#include "wktitel.h"

#include <algorithm>

namespace wellar {

namespace {

QString nameText(const Namensatz& n) {
    QString t = n.Familienname.trimmed();
    const QString vor = n.Vorname.trimmed();
    if (!vor.isEmpty()) t += QStringLiteral(", ") + vor;
    return t;
}

QStringList teile(const QString& feld) {
    QStringList out;
    for (const QString& t : feld.split(QLatin1Char(';'))) {
        const QString v = t.trimmed();
        if (!v.isEmpty()) out << v;
    }
    return out;
}

// Walks the places of the event's start list and hands each mark with its entry,
// its person and the heat to `zeile`.
template <typename F>
RekordvermerkListe sammle(Meet& meet, int wk, F zeile) {
    RekordvermerkListe l;
    meet.AssignEventFiles(wk);
    const int bahnen = GetLaneCount(meet);
    const Startliste liste = Startliste::lesen(meet, wk, std::max(1, bahnen));
    const int laeufe = bahnen > 0 ? liste.anzahlLaeufe() : 0;
    const auto mf = meet.meldungDatei();
    const std::vector<Meldesatz> meldungen = mf.exists() ? mf.readAll() : std::vector<Meldesatz>{};
    const Satzliste<Namensatz> namen(meet.namenDatei());
    std::optional<Staffelbeine> staffeln;
    static const Namensatz leer;
    auto person = [&](int nr) -> const Namensatz& { return nr > 0 ? namen.satz(nr) : leer; };
    const auto& werte = liste.werte();
    for (size_t i = 0; i < werte.size(); ++i) {
        const int nr = werte[i];
        if (nr <= 0) continue;
        const Meldesatz& m = satzAus(meldungen, nr, mf.path());
        const int h = bahnen > 0 ? int(i) / bahnen + 1 : 1;
        const QString lauf = (liste.modus() == kModusABFinale && laeufe - h >= 0 && laeufe - h < 26)
                                 ? QString(QChar(char16_t(65 + laeufe - h)))
                                 : QString::number(h);
        const Namensatz& schwimmer = person(uint16_t(m.Name));
        if (!m.Rekord.trimmed().isEmpty()) zeile(l, m, nr, schwimmer, uint16_t(m.Name), lauf, 'R', m.Rekord.trimmed());
        for (const QString& v : teile(m.weitereRekorde.text())) zeile(l, m, nr, schwimmer, uint16_t(m.Name), lauf, 'r', v);
        const QStringList st = teile(m.RekordSt.text()), weitereSt = teile(m.weitereRekordeSt.text());
        if (st.isEmpty() && weitereSt.isEmpty()) continue;
        if (!staffeln) staffeln.emplace(meet, wk);
        // The start swimmer: leg 1; a relay without member records has none.
        const Staffelsatz* erster = staffeln->bein(m, 1);
        const int startNr = erster ? int(uint16_t(erster->Name)) : 0;
        const Namensatz& starter = person(startNr);
        for (const QString& v : st) zeile(l, m, nr, starter, startNr, lauf, 'S', v);
        for (const QString& v : weitereSt) zeile(l, m, nr, starter, startNr, lauf, 's', v);
    }
    return l;
}

bool feld4Art(char art) { return art == 'R' || art == 'S'; }
bool feld70Art(char art) { return art == 'r' || art == 's'; }

PStr<4>* feld4(Meldesatz& m, char art) { return art == 'R' ? &m.Rekord : art == 'S' ? &m.RekordSt : nullptr; }
PStr<70>* feld70(Meldesatz& m, char art) {
    return art == 'r' ? &m.weitereRekorde : art == 's' ? &m.weitereRekordeSt : nullptr;
}

void ordnePaar(PStr<4>& haupt, PStr<70>& weitere) {
    QString t = (haupt.text() + QStringLiteral("; ") + weitere.text()).trimmed();
    while (t.startsWith(QLatin1Char(';'))) t = t.mid(1).trimmed();
    const int s = int(t.indexOf(QLatin1Char(';')));
    if (s >= 0) {
        haupt.setPadded(t.left(s).left(4));
        weitere.setPadded(t.mid(s + 1).trimmed().left(70));
    } else {
        haupt.setPadded(t.left(4));
        weitere.setPadded(QString());
    }
}

} // namespace

QString nationalitaetenText(const Meet& meet, int person) {
    const auto f = meet.namen2Datei();
    QString t;
    if (person > 0 && f.exists() && person < f.count()) t = f.read(person).Nationen.text();
    t.remove(QLatin1Char(' '));
    t.replace(QLatin1Char(';'), QStringLiteral("   "));
    t = t.trimmed().left(70);
    return t.isEmpty() ? QStringLiteral("???") : t;
}

RekordvermerkListe baueVermerkListe(Meet& meet, int wk) {
    const Zeitform form = zeitform(meet.titelSatz().Freiwasser);
    RekordvermerkListe l = sammle(meet, wk, [&](RekordvermerkListe& l, const Meldesatz& m, int nr, const Namensatz& p, int,
                                                const QString& lauf, char art, const QString& vermerk) {
        RekordvermerkZeile z;
        z.vermerk = vermerk;
        z.art = art;
        z.satzNr = nr;
        z.name = uint16_t(m.Name);
        z.zeile = QStringList{QString(), QStringLiteral("Lauf ") + lauf, FormatTimeForOutput(m.Endzeit.text(), form, true),
                              vermerk.left(20), nameText(p), p.Jahrgang.trimmed(),
                              QString(QLatin1Char(art)) + QString::number(nr)}
                      .join(QLatin1Char('\t'));
        l.zeilen.push_back(z);
        if (std::find(l.satzNrListe.begin(), l.satzNrListe.end(), nr) == l.satzNrListe.end()) l.satzNrListe.push_back(nr);
    });
    l.ueberschrift = QStringLiteral("In der Wk-Nr. ") + GetEventNumberText(meet, wk) +
                     QStringLiteral(" wurden mehrere Rekorde festgestellt,\ndie sich eventuell gegenseitig beeinflussen können:");
    return l;
}

RekordvermerkListe baueNationalitaetenListe(Meet& meet, int wk) {
    RekordvermerkListe l = sammle(meet, wk, [&](RekordvermerkListe& l, const Meldesatz& m, int nr, const Namensatz& p,
                                                int personNr, const QString&, char art, const QString& vermerk) {
        RekordvermerkZeile z;
        z.vermerk = vermerk;
        z.art = art;
        z.satzNr = nr;
        z.name = uint16_t(m.Name);
        z.zeile = QStringList{QString(), vermerk, nationalitaetenText(meet, personNr), nameText(p),
                              QString(QLatin1Char(art)) + QString::number(nr)}
                      .join(QLatin1Char('\t'));
        l.zeilen.push_back(z);
    });
    l.ueberschrift = QStringLiteral("Die in Wk-Nr. ") + GetEventNumberText(meet, wk) +
                     QStringLiteral(" festgestellten Rekorde\nkönnten von der Nationalität des Aktiven abhängig sein:");
    return l;
}

QString ohneVermerk(const QString& feld, const QString& vermerk) {
    QStringList rest;
    for (const QString& v : teile(feld))
        if (v != vermerk) rest << v;
    return rest.join(QStringLiteral("; "));
}

bool ordneRekordvermerke(Meldesatz& m) {
    if (m.Rekord.trimmed().isEmpty() && m.weitereRekorde.trimmed().isEmpty() && m.RekordSt.trimmed().isEmpty() &&
        m.weitereRekordeSt.trimmed().isEmpty())
        return false;
    ordnePaar(m.Rekord, m.weitereRekorde);
    ordnePaar(m.RekordSt, m.weitereRekordeSt);
    return true;
}

void loescheRekordvermerke(Meet& meet, int wk, const std::vector<RekordvermerkZeile>& gewaehlt,
                           const std::function<void(int)>& nachDemLesen) {
    meet.AssignEventFiles(wk);
    const auto f = meet.meldungDatei();
    const qint64 anzahl = f.exists() ? f.count() : 0;
    // The entries in list order, each with its chosen lines.
    std::vector<std::pair<int, std::vector<const RekordvermerkZeile*>>> eintraege;
    for (const RekordvermerkZeile& z : gewaehlt) {
        if (z.satzNr <= 0 || z.satzNr >= anzahl || (!feld4Art(z.art) && !feld70Art(z.art))) continue;
        auto it = std::find_if(eintraege.begin(), eintraege.end(), [&](const auto& e) { return e.first == z.satzNr; });
        if (it == eintraege.end()) it = eintraege.insert(eintraege.end(), {z.satzNr, {}});
        it->second.push_back(&z);
    }
    QStringList abgewiesen;
    for (const auto& [nr, zeilen] : eintraege) {
        Meldesatz gelesen = f.read(nr);
        if (nachDemLesen) nachDemLesen(nr);
        // The swimmer the list showed, named when the marks are not removed.
        const QString wer = benennePerson(meet, zeilen.front()->name);
        // The place holds another swimmer than the list showed: not this entry's marks.
        if (int(uint16_t(gelesen.Name)) != zeilen.front()->name) {
            abgewiesen << wer;
            continue;
        }
        Meldesatz m = gelesen;
        for (const RekordvermerkZeile* z : zeilen) {
            if (PStr<4>* k = feld4(m, z->art)) k->setPadded(ohneVermerk(k->text(), z->vermerk).left(4));
            else if (PStr<70>* l = feld70(m, z->art)) l->setPadded(ohneVermerk(l->text(), z->vermerk).left(70));
        }
        ordneRekordvermerke(m);
        // Only over the entry as read: a time or a mark another station saved
        // meanwhile stays; where it changed the same marks, nothing is written.
        if (schreibeUeberGelesenes(f, nr, gelesen, m, aufbauMeldesatz()) == Rueckschrieb::Abgewiesen) abgewiesen << wer;
    }
    if (!abgewiesen.isEmpty())
        zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Rekordvermerke nicht gelöscht bei ") +
                                                benenneWettkampf(meet, wk) + QStringLiteral(":\n") + abgewiesen.join(u'\n')));
}

} // namespace wellar
