#include "rotation.h"

#include "dmsinit.h"
#include "eintraege.h"
#include "hinweis.h"
#include "wktitel.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"
#include "satzzugriff.h"
#include "texte.h"

#include <algorithm>
#include <set>

namespace wellar::teams {

namespace {

int laneSlots(const WkTitelSatz& wk) { return wk.Bahnen * (wk.Doppelbelegung ? 2 : 1); }

// Class words of the youth teams in the order of their pseudo years 1900 to 1907.
const char* const kKlassenworte[8] = {"Jugend E", "Jugend D", "Jugend C", "Jugend B",
                                      "Jugend A", "Junioren", "Altersklasse 20", "offene Klasse"};

bool gleicherSatz(const Namensatz& a, const Namensatz& b) {
    return a.Verein == b.Verein && a.Familienname.text() == b.Familienname.text() && a.Vorname.text() == b.Vorname.text() &&
           a.Jahrgang.text() == b.Jahrgang.text() && a.Geschlecht == b.Geschlecht;
}

// The team an entry names, for the message about lanes left unchanged, which is
// gathered between the locked writes: a team or club beyond its file (damage the
// opening names) is shown by the team's number there, so the rotation is never left
// half written for a message.
QString mannschaftsName(const Meet& meet, int nr) {
    if (nr <= 0) return QString::number(nr);
    try {
        const Namensatz& n = satzNachgelesen<Namensatz>(nr, meet.namenDatei().path());
        QString text;
        if (n.Verein > 0) {
            const Vereinssatz& v = satzNachgelesen<Vereinssatz>(n.Verein, meet.vereineDatei().path());
            text = TrimBlanks(v.Bezeichnung.text() + v.SGSchluessel.text());
        }
        if (!n.Familienname.text().startsWith(QLatin1Char('.'))) text += QLatin1Char(' ') + TrimBlanks(n.Familienname.text());
        return TrimBlanks(text);
    } catch (const MeetIoError&) {
        return QString::number(nr);
    }
}

} // namespace

std::vector<int> genommeneWk(int von, int bis, int sprung) {
    std::vector<int> wk;
    for (int e = von; e <= bis; e += std::max(1, sprung)) wk.push_back(e);
    return wk;
}

bool istDmsJ(const Meet& meet) { return teamArt(meet.anzahlWettkaempfe()) == TeamArt::DMSJ; }

QStringList vereinsListe(const Meet& meet) {
    QStringList vereine;
    const auto alle = meet.vereineDatei().readAll();
    for (size_t v = 1; v < alle.size(); ++v) {
        if (alle[v].Archiv.text().startsWith(QStringLiteral("........"))) continue;
        vereine << (alle[v].Bezeichnung.text() + alle[v].SGSchluessel.text()).left(24);
    }
    vereine.sort();
    return QStringList{kGesperrt, kWieBisher, kLeerRotiert} + vereine;
}

QStringList positionsLabels(const Meet& meet, int vonWk, int lauf, int zusatzLaeufe) {
    const WkTitelSatz wk = meet.wkTitelDatei().read(vonWk);
    QStringList l;
    for (int h = 0; h <= zusatzLaeufe; ++h) {
        const QString prefix = zusatzLaeufe > 0 ? QStringLiteral("L %1  B ").arg(lauf + h) : QStringLiteral("Bahn ");
        for (int k = 1; k <= wk.Bahnen; ++k) {
            const QString bahn = prefix + QString::number(ToDisplayedLane(meet, k));
            if (wk.Doppelbelegung) l << bahn + QStringLiteral("a:") << bahn + QStringLiteral("b:");
            else l << bahn + QLatin1Char(':');
        }
    }
    return l.mid(0, kMaxPositionen);
}

bool bahnenGleich(const Meet& meet, const std::vector<int>& wk) {
    if (wk.empty()) return false;
    const auto datei = meet.wkTitelDatei();
    const WkTitelSatz erstes = datei.read(wk.front());
    for (int e : wk) {
        const WkTitelSatz w = datei.read(e);
        if (w.Bahnen != erstes.Bahnen || bool(w.Doppelbelegung) != bool(erstes.Doppelbelegung)) return false;
    }
    return true;
}

int maxZusatzLaeufe(const Meet& meet, const std::vector<int>& wk) {
    if (!bahnenGleich(meet, wk)) return 0;
    const int plaetze = laneSlots(meet.wkTitelDatei().read(wk.back()));
    return plaetze > 0 ? std::max(0, kMaxPositionen / plaetze - 1) : 0;
}

int maxLauf(const Meet& meet, const std::vector<int>& wk) {
    if (wk.empty()) return 1;
    qint64 kleinste = -1;
    for (int e : wk) {
        const auto f = meet.eventFile<IndexSatz>(wkdateien::Meldeerg, e);
        const qint64 n = f.exists() ? f.count() : 0;
        kleinste = kleinste < 0 ? n : std::min(kleinste, n);
    }
    const int plaetze = laneSlots(meet.wkTitelDatei().read(wk.front()));
    if (kleinste < 2 || plaetze <= 0) return 1;
    return int((kleinste - 1) / plaetze) + 1;
}

bool laufTeilweiseBelegt(const Meet& meet, const std::vector<int>& wk, int lauf) {
    if (wk.empty()) return false;
    const int plaetze = laneSlots(meet.wkTitelDatei().read(wk.front()));
    for (int e : wk) {
        const auto f = meet.eventFile<IndexSatz>(wkdateien::Meldeerg, e);
        if (f.exists() && f.count() > qint64(lauf - 1) * plaetze + 1) return true;
    }
    return false;
}

Namensatz mannschaftsSatz(int verein, bool dmsJ, const QString& titel, int mannschaftsNr) {
    Namensatz n = staffelPlatzhalter();
    n.Verein = uint16_t(verein);
    if (!dmsJ) return n;
    int klasse = 0;
    for (int k = 0; k < 8; ++k)
        if (titel.contains(QString::fromUtf8(kKlassenworte[k]))) klasse = k;
    QString name = QString::fromUtf8(kKlassenworte[klasse]);
    if (mannschaftsNr > 0) name += QStringLiteral(" (%1)").arg(mannschaftsNr);
    n.Familienname.set(name.left(20));
    n.Vorname.set(QString());
    n.Jahrgang.set(QString::number(1900 + klasse));
    n.Geschlecht = 'S';
    return n;
}

bool rotationSetzen(Meet& meet, const RotationsOptionen& o) {
    const int P = std::min<int>(int(o.positionen.size()), kMaxPositionen);
    const WkTitelSatz erstes = meet.wkTitelDatei().read(o.vonWk);
    const int lanes = laneSlots(erstes);
    const int base = (o.lauf - 1) * lanes;

    std::vector<bool> keep(size_t(P) + 1, false), locked(size_t(P) + 1, true);
    std::vector<int> team(size_t(P) + 1, 0);
    for (int q = 1; q <= P; ++q) {
        const QString& z = o.positionen[size_t(q - 1)].zuordnung;
        keep[size_t(q)] = z == kWieBisher;
        locked[size_t(q)] = z == kGesperrt || keep[size_t(q)];
    }

    // Team records first: an unknown club stops the run before anything is written.
    const auto vereine = meet.vereineDatei().readAll();
    const auto namenDatei = meet.namenDatei();
    std::vector<Namensatz> namen = namenDatei.readAll();
    std::vector<int> verein(size_t(P) + 1, 0);
    for (int q = 1; q <= P; ++q) {
        if (locked[size_t(q)]) continue;
        const Bahnzuordnung& b = o.positionen[size_t(q - 1)];
        if (b.zuordnung == kLeerRotiert) continue;
        // The last club of that text wins.
        for (size_t v = 1; v < vereine.size(); ++v)
            if (vereine[v].Bezeichnung.text() + vereine[v].SGSchluessel.text() == b.zuordnung) verein[size_t(q)] = int(v);
        if (verein[size_t(q)] == 0) {
            ZeigeMeldung(QStringLiteral("Die Vereinsbezeichnung\n\"") + b.zuordnung + QStringLiteral("\"\nwurde nicht gefunden !"), 1, 1,
                         skOK, 0, 0, 0, 'E', 3, mrOK, true);
            return false;
        }
    }
    for (int q = 1; q <= P; ++q) {
        if (locked[size_t(q)]) continue;
        const Bahnzuordnung& b = o.positionen[size_t(q - 1)];
        if (b.zuordnung == kLeerRotiert) continue;
        Namensatz satz = mannschaftsSatz(verein[size_t(q)], o.dmsJ, erstes.Name.text(), b.mannschaftsNr);
        int gefunden = 0;
        for (size_t n = 1; n < namen.size(); ++n)
            if (gleicherSatz(namen[n], satz)) gefunden = int(n);
        if (gefunden == 0) {
            gefunden = int(haengeSatzAn(namenDatei, [&](qint64 nr) {
                satz.SatzNr = uint16_t(nr);
                return satz;
            }));
            // Records others appended meanwhile are unknown here but keep their numbers.
            if (size_t(gefunden) >= namen.size()) namen.resize(size_t(gefunden) + 1);
            namen[size_t(gefunden)] = satz;
        }
        team[size_t(q)] = gefunden;
    }

    QStringList nichtGespeichert, mitErgebnis;
    const auto meldeNichtGeleert = [&] {
        if (!mitErgebnis.isEmpty())
            ZeigeMeldung(QStringLiteral("Diese Meldungen haben schon ein Ergebnis und bleiben auf ihrer Bahn:\n") +
                             mitErgebnis.join(u'\n'),
                         1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
        if (nichtGespeichert.isEmpty()) return;
        ZeigeMeldung(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert:\n") + nichtGespeichert.join(u'\n')), 1, 1,
                     skOK, 0, 0, 0, 'E', 3, mrOK, true);
    };
    for (int e : genommeneWk(o.vonWk, o.bisWk, o.sprung)) {
        meet.AssignEventFiles(e);
        const auto meldeerg = meet.meldeergDatei();
        const auto meldungen = meet.meldungDatei();
        meldeerg.createIfMissing(IndexSatz(0));
        // Empty lanes up to the heat's last one, under the lock (two stations never add them twice).
        fuelleAuf(meldeerg, base + P + 1, [](qint64) { return IndexSatz(0); });
        const std::vector<IndexSatz> plaetze = RecordFile<IndexSatz>::split(meldeerg.readRangeRaw(base + 1, P));
        const Meldesatz leer = meldungen.read(0);
        // A lane whose old entry another station changed meanwhile stays as it is in
        // this event: its entry is emptied only as it was read.
        std::vector<bool> bleibt(size_t(P) + 1, false), geschwommen(size_t(P) + 1, false);
        std::set<int> bleibendeTeams;
        for (int q = 1; q <= P; ++q) {
            const int alt = plaetze[size_t(q - 1)];
            if (keep[size_t(q)] || alt <= 0 || alt >= meldungen.count()) continue;
            // Read and emptied in one step under the entries' lock.
            const Satzsperre sperre(meldungen);
            Meldesatz gelesen = meldungen.read(alt);
            // An entry already swum (a time, a disqualification, a non-start) keeps its
            // lane: seeding anew never empties a result.
            if (QByteArrayLiteral("ABDFNUk").contains(char(gelesen.Status))) {
                bleibt[size_t(q)] = geschwommen[size_t(q)] = true;
                bleibendeTeams.insert(gelesen.Name);
                mitErgebnis << QStringLiteral("WK ") + TrimBlanks(GetEventNumberText(meet, e)) + QStringLiteral(": ") +
                                   mannschaftsName(meet, gelesen.Name);
                continue;
            }
            if (o.nachDemLesen) o.nachDemLesen(e, alt);
            Meldesatz neu = leer;
            const Meldesatz vorher = gelesen;
            if (schreibeUeberGelesenes(meldungen, alt, gelesen, neu, aufbauGeleerteMeldung(), &gelesen) !=
                Rueckschrieb::Abgewiesen)
                continue;
            bleibt[size_t(q)] = true;
            bleibendeTeams.insert(gelesen.Name);  // as it is now
            nichtGespeichert << QStringLiteral("WK ") + TrimBlanks(GetEventNumberText(meet, e)) + QStringLiteral(": ") +
                                    mannschaftsName(meet, vorher.Name);
        }
        // The team planned for a lane that kept its old entry gets no start in this
        // event (unless that entry is its own, or its old one stayed elsewhere): named too.
        for (int q = 1; q <= P; ++q) {
            const int t = team[size_t(q)];
            if (!bleibt[size_t(q)] || t <= 0 || bleibendeTeams.count(t)) continue;
            (geschwommen[size_t(q)] ? mitErgebnis : nichtGespeichert)
                << QStringLiteral("WK ") + TrimBlanks(GetEventNumberText(meet, e)) + QStringLiteral(": ") + mannschaftsName(meet, t) +
                       QStringLiteral(" (kein Start)");
        }
        for (int q = 1; q <= P; ++q) {
            if (keep[size_t(q)] || bleibt[size_t(q)]) continue;
            int eintrag = 0;
            // A team whose old entry stayed on another lane keeps that one entry.
            if (team[size_t(q)] > 0 && !bleibendeTeams.count(team[size_t(q)])) {
                eintrag = AddEntry(meet, true, e, team[size_t(q)], kNullZeit, false, false, false);
                if (eintrag < 1) {
                    ZeigeMeldung(QStringLiteral("Meldung konnte nicht angelegt werden !"), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
                    meldeNichtGeleert();
                    return false;
                }
            }
            // The lane alone, over the lane as read: late entries into free lanes write
            // other slots of it, and one written into this lane meanwhile stays (named).
            if (schreibeWertUeberGelesenen(meldeerg, base + q, plaetze[size_t(q - 1)], IndexSatz(uint16_t(eintrag))) ==
                Rueckschrieb::Abgewiesen)
                nichtGespeichert << QStringLiteral("WK ") + TrimBlanks(GetEventNumberText(meet, e)) + QStringLiteral(": ") +
                                        QStringLiteral("Bahn %1").arg(q);
        }

        // The free positions (taken by a team or rotating empty) move on together.
        std::vector<int> r;
        for (int q = 1; q <= P; ++q)
            if (!locked[size_t(q)]) r.push_back(team[size_t(q)]);
        if (!r.empty()) {
            if (o.richtung == Richtung::Steigend) std::rotate(r.rbegin(), r.rbegin() + 1, r.rend());
            else if (o.richtung == Richtung::Fallend) std::rotate(r.begin(), r.begin() + 1, r.end());
        }
        size_t k = 0;
        for (int q = 1; q <= P; ++q)
            if (!locked[size_t(q)]) team[size_t(q)] = r[k++];
    }
    meldeNichtGeleert();
    return true;
}

} // namespace wellar::teams
