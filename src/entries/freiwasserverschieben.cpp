#include "freiwasserverschieben.h"

#include "meldungseingabe.h"
#include "texte.h"

#include "print/startnummern.h"
#include "wktitel.h"
#include "hinweis.h"
#include "meldungsbestand.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"
#include "satzzugriff.h"
#include "staffelbeine.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace wellar {

namespace {

using Nummernschluessel = std::tuple<int, int, int>;  // event, entry, relay position

std::map<Nummernschluessel, qint64> nummernIndex(const std::vector<Startnummernsatz>& alle) {
    std::map<Nummernschluessel, qint64> index;
    for (size_t i = 1; i < alle.size(); ++i)
        index.emplace(Nummernschluessel{int(alle[i].WK), int(alle[i].Satz), int(alle[i].Staffelpos)}, qint64(i));
    return index;
}

RecordFile<Startnummernsatz> startnummernDatei(const Meet& meet) {
    legeStartnummernDateiAn(meet);
    return meet.startNrDatei();
}

// The target file gets the source's record 0 as its template when it has none yet.
template <typename R>
void mitVorlage(const RecordFile<R>& ziel, const RecordFile<R>& quelle) {
    ziel.createIfMissing(quelle.exists() && quelle.count() > 0 ? quelle.read(0) : R{});
}

// "Family, first" of a name record, for the message about entries left where they
// were, shown after the move: a person beyond Namen.DAT (damage the opening names) is
// shown by its number there, and the move is never left half done for a message.
QString schwimmerText(const Meet& meet, int nr) {
    try {
        const Namensatz& n = satzNachgelesen<Namensatz>(nr, meet.namenDatei().path());
        return TrimBlanks(n.Familienname.text()) + QStringLiteral(", ") + TrimBlanks(n.Vorname.text());
    } catch (const MeetIoError&) {
        return QString::number(nr);
    }
}

} // namespace

std::vector<FwListenEintrag> FreiwasserMeldungsliste(const Meet& meet, int wk, char ListeSortiertNach) {
    const auto nummern = startnummernDatei(meet);
    std::vector<Startnummernsatz> alleNummern = nummern.readAll();
    std::map<Nummernschluessel, qint64> index = nummernIndex(alleNummern);
    const std::vector<Meldesatz> meldungen = meet.eventFile<Meldesatz>(wkdateien::Meldung, wk).readAll();
    const Satzliste<Namensatz> namen(meet.namenDatei());
    const Satzliste<Vereinssatz> vereine(meet.vereineDatei());
    const char art = char(QChar(QLatin1Char(ListeSortiertNach)).toUpper().toLatin1());
    struct Zeile {
        QString schluessel;
        FwListenEintrag eintrag;
    };
    std::vector<Zeile> zeilen;
    for (size_t r = 1; r < meldungen.size(); ++r) {
        const Meldesatz& m = meldungen[r];
        if (m.Name == 0) continue;
        const Namensatz& n = namen.satz(m.Name);
        const Vereinssatz& v = vereine.satz(n.Verein);
        const Nummernschluessel k{wk, int(m.SatzNr), 0};
        auto it = index.find(k);
        if (it == index.end()) {
            // Every listed entry gets its start-number record.
            Startnummernsatz s;
            s.Nr.set(QStringLiteral(" "));
            s.WK = int16_t(wk);
            s.Satz = int16_t(m.SatzNr);
            s.Staffelpos = 0;
            const qint64 nr = nummern.append(s);
            // Another workstation may have appended in between.
            if (size_t(nr) >= alleNummern.size()) alleNummern.resize(size_t(nr) + 1);
            alleNummern[size_t(nr)] = s;
            it = index.emplace(k, nr).first;
        }
        const QString nummer = alleNummern[size_t(it->second)].Nr.text();
        const QString vereinRoh = (v.Bezeichnung.text() + v.SGSchluessel.text()).left(24);
        FwListenEintrag e;
        e.satz = int(m.SatzNr);
        e.gelesen = m;
        e.text = TrimBlanks(n.Familienname.text()) + QLatin1Char('\t') + TrimBlanks(n.Vorname.text()) + QLatin1Char('\t') +
                 TrimBlanks(vereinRoh) + QLatin1Char('\t') + TrimBlanks(nummer) + QStringLiteral("\t#") + QString::number(e.satz);
        QString schluessel;
        if (art == 'V') schluessel = vereinRoh + QLatin1Char('~');
        else if (art == 'S') schluessel = StartnummerSortierschluessel(nummer) + QLatin1Char('~');
        zeilen.push_back({schluessel + e.text, e});
    }
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const Zeile& a, const Zeile& b) { return listenTextKleiner(a.schluessel, b.schluessel); });
    if (QChar(QLatin1Char(ListeSortiertNach)).isLower()) std::reverse(zeilen.begin(), zeilen.end());
    std::vector<FwListenEintrag> out;
    out.reserve(zeilen.size());
    for (const Zeile& z : zeilen) out.push_back(z.eintrag);
    return out;
}

bool ohneFehler(const Meet& meet, int quelle, int ziel, const std::vector<int>& saetze) {
    const auto q = meet.eventFile<Meldesatz>(wkdateien::Meldung, quelle);
    // Every entry of the target counts, its swim-off entries too.
    std::set<int> imZiel;
    for (const Meldungseintrag& m : meldungenDesWettkampfs(meet, ziel)) imZiel.insert(int(m.daten.Name));
    const qint64 anzahl = q.count();
    for (int n : saetze) {
        if (n <= 0 || n >= anzahl) continue;
        const int name = q.read(n).Name;
        if (name != 0 && imZiel.count(name)) return false;
    }
    return true;
}

std::vector<int> verschiebeFreiwasserMeldungen(const Meet& meet, int quelle, int ziel,
                                               const std::vector<FwListenEintrag>& gezeigt,
                                               const std::function<void(int)>& nachDemLesen) {
    std::vector<int> neu;
    if (quelle == ziel) return neu;
    const WkTitelSatz wkQ = meet.wkTitelDatei().read(quelle);
    const int beine = wkQ.Staffelteilnehmer;
    const auto mQ = meet.eventFile<Meldesatz>(wkdateien::Meldung, quelle);
    const auto mZ = meet.eventFile<Meldesatz>(wkdateien::Meldung, ziel);
    const auto sQ = meet.eventFile<Staffelsatz>(wkdateien::Staffel, quelle);
    const auto sZ = meet.eventFile<Staffelsatz>(wkdateien::Staffel, ziel);
    const auto tQ = meet.eventFile<Meldetextsatz>(wkdateien::Meldtext, quelle);
    const auto tZ = meet.eventFile<Meldetextsatz>(wkdateien::Meldtext, ziel);
    const Meldesatz leereMeldung = mQ.read(0);
    const qint64 anzahlQ = mQ.count();
    // Everything a move needs is read and checked before the first write: a remark
    // beyond Meldtext.NNN or legs beyond Staffel.NNN end the move with the file's
    // error while every file is still as it was.
    struct Umzug {
        int n = 0;
        Meldesatz gelesen{};
        std::optional<Meldetextsatz> text;
        std::vector<Staffelsatz> mitglieder;
    };
    std::vector<Umzug> umzuege;
    for (const FwListenEintrag& zeile : gezeigt) {
        const int n = zeile.satz;
        if (n <= 0 || n >= anzahlQ) continue;
        Umzug u;
        u.n = n;
        // The entry as the list showed it: the write below goes only over that, so a
        // record another station has given to someone else since is never moved.
        u.gelesen = zeile.gelesen;
        if (u.gelesen.Name == 0) continue;
        if (u.gelesen.TextAngaben != 0) u.text = satzNachgelesen<Meldetextsatz>(u.gelesen.TextAngaben, tQ.path());
        u.mitglieder = liesStaffelbeine(sQ, u.gelesen, beine);
        umzuege.push_back(std::move(u));
    }
    mitVorlage(mZ, mQ);
    const auto nummern = startnummernDatei(meet);
    const std::vector<Startnummernsatz> alleNummern = nummern.readAll();
    std::vector<std::pair<int, int>> umgezogen;  // old, new record
    QStringList nichtVerschoben;
    for (const Umzug& u : umzuege) {
        const int n = u.n;
        Meldesatz m = u.gelesen;
        if (nachDemLesen) nachDemLesen(n);
        // The source is emptied first, and only as it was read: an entry another
        // station changed meanwhile stays where it is, and nothing of it moves.
        {
            Meldesatz gelesen = m;
            Meldesatz leer = leereMeldung;
            leer.SatzNr = uint16_t(n);
            if (schreibeUeberGelesenes(mQ, n, gelesen, leer, aufbauGeleerteMeldung()) == Rueckschrieb::Abgewiesen) {
                nichtVerschoben << schwimmerText(meet, m.Name);
                continue;
            }
        }
        if (u.text) {
            mitVorlage(tZ, tQ);
            m.TextAngaben = uint16_t(tZ.append(*u.text));
        }
        // The legs move along: appended to the target in one step, emptied in the
        // source. A relay without member records has none to move.
        if (!u.mitglieder.empty()) {
            mitVorlage(sZ, sQ);
            const Meldesatz alt = m;
            m.StaffelAbNr = 0;
            legeStaffelbeineAn(sZ, m, u.mitglieder);
            gibStaffelbeineFrei(sQ, alt, beine, true);
        }
        // Places belong to the source's protocol: the target's protocol has none for
        // the moved entry until its next sort gives it one.
        for (MeldeWertung& w : m.Wertung) w.Platz = U16(0);
        const qint64 neuNr = haengeSatzAn(mZ, [&](qint64 satz) {
            m.SatzNr = uint16_t(satz);
            return m;
        });
        for (size_t i = 1; i < alleNummern.size(); ++i) {
            if (alleNummern[i].WK != quelle || alleNummern[i].Satz != n) continue;
            // Moved where it still names the entry, under the file's lock.
            aendereSatz(nummern, qint64(i), [&](Satzaenderung<Startnummernsatz>& s) {
                if (s.jetzt().WK != quelle || s.jetzt().Satz != n) return;
                s.feld(&Startnummernsatz::WK) = int16_t(ziel);
                s.feld(&Startnummernsatz::Satz) = int16_t(neuNr);
            });
        }
        umgezogen.emplace_back(n, int(neuNr));
        neu.push_back(int(neuNr));
    }
    // The emptied record must not stay in the source's lists: the next new entry would
    // take its free slot and appear at the old position.
    for (const QString& art : {wkdateien::Meldlist, wkdateien::Meldeerg, wkdateien::Protokol}) {
        const auto f = meet.eventFile<IndexSatz>(art, quelle);
        if (!f.exists()) continue;
        const std::vector<IndexSatz> liste = f.readAll();
        for (size_t i = 0; i < liste.size(); ++i) {
            const int v = int(liste[i]);
            if (v == 0) continue;
            for (const auto& [alt, _] : umgezogen)
                if (v == alt) {
                    schreibeWertUeberGelesenen(f, qint64(i), liste[i], IndexSatz(0));
                    break;
                }
        }
    }
    if (!umgezogen.empty()) {
        setzeProtokollSperre(meet, quelle, 1);
        setzeProtokollSperre(meet, ziel, 1);
    }
    if (!nichtVerschoben.isEmpty())
        zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht verschoben:\n") + nichtVerschoben.join(u'\n')));
    return neu;
}

QString FreiwasserWkTitel(const WkTitelSatz& wk) {
    static const char* const arten[] = {" (Beine)", " (Arme)", " (Start)", " (Wende)", " (Gleiten)", " (Extras)"};
    QString t = TrimBlanks(wk.Name.text());
    const int a = wk.Ausuebung;
    if (a >= 1 && a <= 6) t += QString::fromLatin1(arten[a - 1]);
    switch (char(wk.Geschlecht)) {
    case 'M': t += QStringLiteral(", männlich"); break;
    case 'W': t += QStringLiteral(", weiblich"); break;
    case 'X': t += QStringLiteral(", mixed"); break;
    default: break;
    }
    return t;
}

} // namespace wellar
