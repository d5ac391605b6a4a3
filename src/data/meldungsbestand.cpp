#include "meldungsbestand.h"

#include "hinweis.h"
#include "wktitel.h"
#include "satzbenennung.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace wellar {

namespace {

// The events to walk: the given ones, or every event.
std::vector<int> wettkaempfeOder(const Meet& meet, const std::vector<int>& wettkaempfe) {
    if (!wettkaempfe.empty()) return wettkaempfe;
    std::vector<int> alle;
    const int n = meet.anzahlWettkaempfe();
    for (int wk = 1; wk <= n; ++wk) alle.push_back(wk);
    return alle;
}

// Hands `f` the records of event `wk` (both files) that `passt`, each copied once from
// the file's bytes; `anzahl` is told first how many records a file holds (its record 0
// included) so a gatherer can make room ahead.
template <typename A, typename F>
void durchlaufe(const Meet& meet, int wk, const std::function<bool(const Meldesatz&)>& passt, A anzahl, F f) {
    for (const bool nachschwimmer : {false, true}) {
        const auto datei = meldungsdatei(meet, wk, nachschwimmer);
        // Every event has its Meldung.NNN (a missing one is the standard file error);
        // MeldungN.NNN exists only while the event has swim-offs.
        if (nachschwimmer && !datei.exists()) continue;
        const QByteArray roh = datei.readRangeRaw(0, datei.count());
        const size_t n = size_t(roh.size()) / sizeof(Meldesatz);
        anzahl(n);
        Meldesatz m;
        for (size_t i = 1; i < n; ++i) {
            std::memcpy(static_cast<void*>(&m), roh.constData() + i * sizeof(Meldesatz), sizeof(Meldesatz));
            if (passt(m)) f(nachschwimmer, qint64(i), m);
        }
    }
}

// Appends to `out` the records of event `wk` (both files) that `passt`. An entry is two
// records of 1493 bytes (as read and to change): each is built in its place in `out`,
// with room made ahead in steps that keep the growth over many events geometric.
void sammle(const Meet& meet, int wk, const std::function<bool(const Meldesatz&)>& passt, std::vector<Meldungseintrag>& out) {
    durchlaufe(
        meet, wk, passt,
        [&](size_t n) {
            if (n > 1 && out.capacity() < out.size() + n - 1) out.reserve(std::max(out.size() + n - 1, 2 * out.capacity()));
        },
        [&](bool nachschwimmer, qint64 satz, const Meldesatz& m) { out.emplace_back(wk, nachschwimmer, satz, m, m); });
}

std::function<bool(const Meldesatz&)> auswahl(Meldungssaetze saetze) {
    if (saetze == Meldungssaetze::Alle) return [](const Meldesatz&) { return true; };
    return [](const Meldesatz& m) { return m.Name != 0; };
}

} // namespace

RecordFile<Meldesatz> meldungsdatei(const Meet& meet, int wk, bool nachschwimmer) {
    return meet.eventFile<Meldesatz>(nachschwimmer ? wkdateien::MeldungN : wkdateien::Meldung, wk);
}

std::vector<Meldungseintrag> meldungenDesWettkampfs(const Meet& meet, int wk, Meldungssaetze saetze) {
    std::vector<Meldungseintrag> out;
    sammle(meet, wk, auswahl(saetze), out);
    return out;
}

void fuerMeldungenDesWettkampfs(const Meet& meet, int wk, Meldungssaetze saetze, const MeldungBesuch& f) {
    durchlaufe(meet, wk, auswahl(saetze), [](size_t) {}, f);
}

std::vector<Meldungseintrag> meldungenDerVeranstaltung(const Meet& meet, Meldungssaetze saetze) {
    std::vector<Meldungseintrag> out;
    const auto passt = auswahl(saetze);
    for (int wk : wettkaempfeOder(meet, {})) sammle(meet, wk, passt, out);
    return out;
}

std::vector<Meldungseintrag> meldungenDerPersonen(const Meet& meet, const std::set<int>& personen,
                                          const std::vector<int>& wettkaempfe) {
    std::vector<Meldungseintrag> out;
    if (personen.empty()) return out;
    const auto passt = [&](const Meldesatz& m) { return m.Name != 0 && personen.count(int(m.Name)) > 0; };
    for (int wk : wettkaempfeOder(meet, wettkaempfe)) sammle(meet, wk, passt, out);
    return out;
}

std::vector<Meldungseintrag> meldungenDerPerson(const Meet& meet, int person) {
    return meldungenDerPersonen(meet, std::set<int>{person});
}

std::vector<Meldungseintrag> meldungenDesVereins(const Meet& meet, int verein, const std::vector<int>& wettkaempfe) {
    std::vector<char> eigene;
    {
        const auto namen = meet.namenDatei().readAll();
        eigene.assign(namen.size(), 0);
        for (size_t i = 1; i < namen.size(); ++i) eigene[i] = namen[i].Verein == verein;
    }
    std::vector<Meldungseintrag> out;
    const auto passt = [&](const Meldesatz& m) { return size_t(m.Name) < eigene.size() && eigene[size_t(m.Name)]; };
    for (int wk : wettkaempfeOder(meet, wettkaempfe)) sammle(meet, wk, passt, out);
    return out;
}

Rueckschrieb schreibeMeldung(const Meet& meet, Meldungseintrag& m) {
    Meldesatz jetzt;
    const QString wer = benenneMeldung(meet, m.wk, m.gelesen);
    const Rueckschrieb r =
        schreibeUeberGelesenes(meldungsdatei(meet, m), m.satz, m.gelesen, m.daten, aufbauMeldesatz(), &jetzt);
    if (r == Rueckschrieb::Abgewiesen) {
        // The entry as it is now on both sides: another call writes only what is changed anew.
        m.gelesen = m.daten = jetzt;
        zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: ") + wer));
    }
    return r;
}

Rueckschrieb schreibeErgebnisUeberGelesenes(const Meet& meet, const RecordFile<Meldesatz>& meldungen, int event, qint64 n,
                                            Meldesatz& gelesen, Meldesatz& neu, const Satzaufbau& aufbau) {
    Satzsperre sperre(meldungen);
    const Rueckschrieb r = schreibeUeberGelesenes(meldungen, n, gelesen, neu, aufbau);
    if (r != Rueckschrieb::Abgewiesen) setzeProtokollSperre(meet, event, 1);
    return r;
}

} // namespace wellar
