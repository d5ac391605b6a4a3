#include "laufwerkzeuge.h"
#include "mehrdateienvorgang.h"
#include "satzvergabe.h"

#include "laufzahl.h"
#include "meet.h"
#include "paths.h"
#include "wktitel.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

namespace wellar {

Belegung Belegung::lesen(const Meet& meet, int event) {
    Belegung b;
    const auto datei = meet.eventFile<Meldesatz>(wkdateien::Meldung, event);
    if (!datei.exists()) return b;
    const auto alle = datei.readAll();
    b.status_.reserve(alle.size());
    b.zeiten_.reserve(alle.size());
    for (const Meldesatz& m : alle) {
        b.status_.push_back(char(m.Status));
        b.zeiten_.push_back(m.Meldezeit.text());
    }
    return b;
}

bool Belegung::belegt(uint16_t entry) const {
    return entry < status_.size() && status_[entry] != kStatusLeer;
}

QString Belegung::meldezeit(uint16_t entry) const {
    return entry < zeiten_.size() ? zeiten_[entry] : QString();
}

Startliste leseStartlisteVon(const Meet& meet, int event) {
    const WkTitelSatz wk = meet.wkTitelDatei().read(event);
    return Startliste::lesen(meet, event, plaetzeProLauf(wk));
}

QStringList laufNamen(const Startliste& s) {
    QStringList namen;
    const int h = s.anzahlLaeufe();
    for (int p = 1; p <= h; ++p) namen << laufName(s.modus(), p, h);
    return namen;
}

// ---------------------------------------------------------------- deleting

bool laufIstLeer(const Startliste& s, const Belegung& b, int lauf) {
    for (int p = 1; p <= s.plaetze(); ++p)
        if (b.belegt(s.platz(lauf, p))) return false;
    return true;
}

namespace {

void ohneLauf(Startliste& s, int lauf) {
    auto& w = s.werte();
    const auto von = w.begin() + (lauf - 1) * s.plaetze();
    w.erase(von, von + s.plaetze());
}

} // namespace

void entferneLauf(const Schreibrecht& recht, const Meet& meet, int event, int lauf) {
    Startliste s = leseStartlisteVon(meet, event);
    if (lauf < 1 || lauf > s.anzahlLaeufe()) return;
    ohneLauf(s, lauf);
    s.schreiben(recht, meet, event);
}

int loescheLeereLaeufe(const Schreibrecht& recht, const Meet& meet, int vonWk, int bisWk) {
    int anzahl = 0;
    for (int wk = vonWk; wk <= bisWk; ++wk) {
        Startliste s = leseStartlisteVon(meet, wk);
        if (s.anzahlLaeufe() == 0) continue;
        const Belegung b = Belegung::lesen(meet, wk);
        int hier = 0;
        for (int h = s.anzahlLaeufe(); h >= 1; --h)
            if (laufIstLeer(s, b, h)) {
                ohneLauf(s, h);
                ++hier;
            }
        if (hier > 0) s.schreiben(recht, meet, wk);
        anzahl += hier;
    }
    return anzahl;
}

// ---------------------------------------------------------------- combining

int belegtePlaetzeImLauf(const Startliste& s, const Belegung& b, int lauf) {
    int n = 0;
    for (int p = 1; p <= s.plaetze(); ++p)
        if (b.belegt(s.platz(lauf, p))) ++n;
    return n;
}

bool meldezeitFehlt(const QString& zeit) {
    return zeit == QLatin1String(" _:__,__") || zeit == QLatin1String("__:__,__") ||
           zeit == QLatin1String(" 0:00,00") || zeit == QLatin1String("00:00,00");
}

namespace {

const QString kLangsamste = QStringLiteral("99:59,99");

} // namespace

bool laeufeZusammenfassen(const Schreibrecht& recht, const Meet& meet, int event, int a, int b, const Zusammenfassung& o) {
    Startliste s = leseStartlisteVon(meet, event);
    const int h = s.anzahlLaeufe();
    const int L = s.plaetze();
    if (a == b || a < 1 || b < 1 || a > h || b > h) return false;
    const Belegung bel = Belegung::lesen(meet, event);
    const int zusammen = belegtePlaetzeImLauf(s, bel, a) + belegtePlaetzeImLauf(s, bel, b);
    if (zusammen > L) return false;

    if (o.nebeneinander) {
        const int e = L - zusammen;
        const int start = L % 2 == 0 ? e / 2 : (e + 1) / 2;
        std::vector<uint16_t> neu;
        for (int lauf : {b, a})
            for (int p = 1; p <= L; ++p)
                if (bel.belegt(s.platz(lauf, p))) neu.push_back(s.platz(lauf, p));
        for (int p = 1; p <= L; ++p) {
            const int i = p - 1 - start;
            s.setzePlatz(b, p, i >= 0 && i < int(neu.size()) ? neu[size_t(i)] : 0);
            s.setzePlatz(a, p, 0);
        }
    } else {
        for (int p = 1; p <= L; ++p) {
            const uint16_t e = s.platz(a, p);
            if (!bel.belegt(e)) continue;
            // A place whose entry is empty counts as free as well; otherwise an entry
            // could find no place although the count said it fits.
            for (int q = 1; q <= L; ++q)
                if (!bel.belegt(s.platz(b, q))) {
                    s.setzePlatz(b, q, e);
                    s.setzePlatz(a, p, 0);
                    break;
                }
        }
        if (o.sortieren) {
            struct Slot {
                QString key;
                uint16_t entry;
            };
            std::vector<Slot> reihe;
            for (int p = 1; p <= kMaxPlaetzeProLauf; ++p) {
                if (p > L) {
                    reihe.push_back({kLangsamste, 0});
                    continue;
                }
                const uint16_t e = s.platz(b, p);
                const QString zeit = bel.meldezeit(e);
                reihe.push_back({!bel.belegt(e) || meldezeitFehlt(zeit) ? kLangsamste : zeit, e});
            }
            std::stable_sort(reihe.begin(), reihe.end(), [](const Slot& x, const Slot& y) { return x.key < y.key; });
            const auto& folge = bahnfolge(L);
            for (int j = 0; j < L && j < int(folge.size()); ++j) s.setzePlatz(b, folge[size_t(j)], reihe[size_t(j)].entry);
        }
    }
    if (o.quelleLoeschen) ohneLauf(s, a);
    s.schreiben(recht, meet, event);
    return true;
}

void laeufeNeuSortieren(const Schreibrecht& recht, const Meet& meet, int event, int a, int b) {
    Startliste s = leseStartlisteVon(meet, event);
    const int L = s.plaetze();
    if (a > b) std::swap(a, b);
    a = std::max(a, 1);
    b = std::min(b, s.anzahlLaeufe());
    if (a > b) return;
    const Belegung bel = Belegung::lesen(meet, event);
    QStringList zeilen;
    for (int h = a; h <= b; ++h)
        for (int p = 1; p <= L; ++p) {
            const uint16_t e = s.platz(h, p);
            if (!bel.belegt(e)) {
                zeilen << QStringLiteral("99:99,99\t0");
                continue;
            }
            const QString zeit = bel.meldezeit(e);
            zeilen << (meldezeitFehlt(zeit) ? kLangsamste : zeit) + QLatin1Char('\t') + QString::number(e);
        }
    std::sort(zeilen.begin(), zeilen.end());
    const auto& folge = bahnfolge(L);
    int n = 0;
    for (int h = b; h >= a; --h)
        for (int j = 0; j < L && j < int(folge.size()); ++j)
            s.setzePlatz(h, folge[size_t(j)], uint16_t(zeilen[n++].section(QLatin1Char('\t'), 1).toUInt()));
    s.schreiben(recht, meet, event);
}

// ---------------------------------------------------------------- lanes

namespace {

// The event records of an operation over several files that changes start lists with
// their events' lane counts: the start lists and WkTitel.Dat read under their record
// locks, held until the operation ends (a station that changes an event meanwhile
// waits and writes into the new file), the events read through the checks, and
// WkTitel.Dat planned whole with the events changed and every other record as the
// lock found it.
class TitelUnterSperre {
public:
    TitelUnterSperre(Mehrdateienvorgang& vorgang, const Meet& meet, const std::vector<int>& events)
        : vorgang_(vorgang), datei_(meet.wkTitelDatei()) {
        for (int wk : events) {
            const auto liste = meet.eventFile<IndexSatz>(wkdateien::Meldeerg, wk);
            if (liste.exists()) {
                vorgang_.sperreUndLies(liste);
                mitListe_.insert(wk);
            }
        }
        bytes_ = vorgang_.sperreUndLies(datei_);
        // Under the lock the file holds what was just read: the reads below see it, checked.
        for (int wk : events) saetze_[wk] = datei_.read(wk);
    }
    const WkTitelSatz& satz(int wk) const { return saetze_.at(wk); }
    bool hatStartliste(int wk) const { return mitListe_.count(wk) > 0; }
    void setze(int wk, const WkTitelSatz& t) {
        const qsizetype ab = qsizetype(wk) * qsizetype(sizeof(WkTitelSatz));
        if (wk < 1 || ab + qsizetype(sizeof(WkTitelSatz)) > bytes_.size())
            throw MeetIoError(datei_.path(), QStringLiteral("Lesen hinter dem Dateiende (Satz %1)").arg(wk));
        std::memcpy(bytes_.data() + ab, &t, sizeof(WkTitelSatz));
        saetze_[wk] = t;
    }
    void schreibe() { vorgang_.schreibe(dateien::WkTitelDat, bytes_); }

private:
    Mehrdateienvorgang& vorgang_;
    RecordFile<WkTitelSatz> datei_;
    QByteArray bytes_;
    std::map<int, WkTitelSatz> saetze_;
    std::set<int> mitListe_;
};

} // namespace

void fuegeLeereBahnenEin(const Schreibrecht& recht, const Meet& meet, const std::vector<int>& events, int x1, int x2) {
    if (events.empty()) return;
    // The start lists and the lane counts change in one operation over several files: a
    // kill, or another station that holds WkTitel.Dat's record lock meanwhile, never
    // leaves a list of P + 1 places per heat under an event that says P.
    Mehrdateienvorgang vorgang(meet, recht, QStringLiteral("leere Bahnen einfügen"));
    TitelUnterSperre titel(vorgang, meet, events);
    const int P = plaetzeProLauf(titel.satz(events.front()));
    for (int wk : events) {
        WkTitelSatz t = titel.satz(wk);
        Startliste alt = Startliste::lesen(meet, wk, P);
        const int h = alt.anzahlLaeufe();
        Startliste neu(P + (x1 >= 0 ? 1 : 0) + (x2 >= 0 ? 1 : 0), alt.modus());
        auto& w = neu.werte();
        for (int lauf = 1; lauf <= h; ++lauf) {
            if (x1 == 0) w.push_back(0);
            if (x2 == 0) w.push_back(0);
            for (int i = 1; i <= P; ++i) {
                w.push_back(alt.platz(lauf, i));
                if (x1 == i) w.push_back(0);
                if (x2 == i) w.push_back(0);
            }
        }
        // An event without a start list gains the lane only.
        if (titel.hatStartliste(wk)) vorgang.schreibe(Meet::eventFileName(wkdateien::Meldeerg, wk), neu.bytes());
        t.Bahnen = uint8_t(uint8_t(t.Bahnen) + 1);
        titel.setze(wk, t);
    }
    titel.schreibe();
    vorgang.fuehreAus();
}

bool hatKeineLaeufe(const Meet& meet, int event) {
    const WkTitelSatz wk = meet.wkTitelDatei().read(event);
    const int p = plaetzeProLauf(wk);
    const auto f = meet.eventFile<IndexSatz>(wkdateien::Meldeerg, event);
    if (!f.exists() || p < 1) return true;
    // A first heat cut short still seeds the event: the file's error, no new lane count.
    return ganzeLaeufe(f.readAll(), p, f.path()) == 0;
}

void setzeBahnenzahl(const Meet& meet, const std::vector<int>& events, int bahnen, bool doppelt) {
    for (int wk : events) {
        aendereSatz(meet.wkTitelDatei(), wk, [&](Satzaenderung<WkTitelSatz>& t) {
            t.feld(&WkTitelSatz::Bahnen) = uint8_t(bahnen);
            t.feld(&WkTitelSatz::Doppelbelegung) = doppelt;
        });
    }
}

QStringList bahnenzahlAuswahl() {
    QStringList items;
    for (int n = 2; n <= 20; ++n) {
        const QString t = QString::number(n).rightJustified(2, QLatin1Char(' '));
        items << t;
        if (n <= 10) items << t + QStringLiteral(", doppelt");
    }
    return items;
}

// ---------------------------------------------------------------- double occupancy

Einteilung doppelbelegungsAssistent(int alteLaeufe, bool ungeradeInA) {
    const int H = std::max(1, alteLaeufe);
    Einteilung e(size_t(H), {0, 0});
    const int spalteUngerade = ungeradeInA ? 0 : 1;
    const int spalteGerade = 1 - spalteUngerade;
    int k = 0;
    for (int b = 1; b <= H; ++b) {
        if (b % 2 == 1) {
            e[size_t(k)][size_t(spalteUngerade)] = b;
        } else {
            e[size_t(k)][size_t(spalteGerade)] = b;
            ++k;
        }
    }
    if (H % 2 == 1) {
        for (int r = H - 1; r >= 1; --r) e[size_t(r)][size_t(spalteGerade)] = e[size_t(r - 1)][size_t(spalteGerade)];
        e[0][size_t(spalteGerade)] = 0;
    }
    return e;
}

bool richteDoppelbelegungEin(const Schreibrecht& recht, const Meet& meet, int event, const Einteilung& einteilung) {
    // The start list and the switch to double occupancy in one operation over several
    // files, as the lanes above.
    Mehrdateienvorgang vorgang(meet, recht, QStringLiteral("zeitversetzte Doppelbelegung (lfd. WK-Nr. %1)").arg(event));
    TitelUnterSperre titel(vorgang, meet, {event});
    WkTitelSatz t = titel.satz(event);
    const int B = uint8_t(t.Bahnen);
    const Startliste alt = Startliste::lesen(meet, event, plaetzeProLauf(t));
    const int H = std::max(1, alt.anzahlLaeufe());
    size_t r = einteilung.size();
    while (r > 0 && einteilung[r - 1][0] == 0 && einteilung[r - 1][1] == 0) --r;
    for (size_t i = 0; i < r; ++i)
        for (int h : einteilung[i])
            if (h < 0 || h > H) return false;
    Startliste neu(2 * B, alt.modus());
    neu.werte().assign(r * size_t(2 * B), 0);
    for (size_t i = 0; i < r; ++i)
        for (int c = 0; c < 2; ++c) {
            const int h = einteilung[i][size_t(c)];
            if (h == 0) continue;
            for (int l = 1; l <= B; ++l) {
                const uint16_t e = h <= alt.anzahlLaeufe() ? alt.platz(h, l) : 0;
                neu.setzePlatz(int(i) + 1, doppelPlatz(l, c == 1), e);
            }
        }
    vorgang.schreibe(Meet::eventFileName(wkdateien::Meldeerg, event), neu.bytes());
    t.Doppelbelegung = true;
    titel.setze(event, t);
    titel.schreibe();
    vorgang.fuehreAus();
    return true;
}

bool verschiebeLaeufe(const Schreibrecht& recht, const Meet& meet, int event, const Einteilung& einteilung) {
    const Startliste alt = leseStartlisteVon(meet, event);
    const int H = alt.anzahlLaeufe();
    const int P = alt.plaetze();
    if (int(einteilung.size()) != H) return false;
    for (const auto& zeile : einteilung)
        if (zeile[0] < 1 || zeile[0] > H) return false;
    Startliste neu(P, alt.modus());
    for (const auto& zeile : einteilung) {
        std::vector<uint16_t> lauf;
        for (int i = 1; i <= P; ++i) lauf.push_back(alt.platz(zeile[0], i));
        neu.haengeLaufAn(lauf);
    }
    neu.schreiben(recht, meet, event);
    return true;
}

} // namespace wellar
