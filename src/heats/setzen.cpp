#include "setzen.h"

#include "hinweis.h"
#include "satzbenennung.h"
#include "satzvergabe.h"
#include "satzzugriff.h"
#include "wktitel.h"

#include <algorithm>
#include <set>

namespace wellar {

int jahrIndex(const QString& jahrgang) {
    bool ok = false;
    const int y = jahrgang.trimmed().toInt(&ok);
    return ok && y >= 1900 && y <= 2101 ? y - 1900 : kJgOhne;
}

int jahrIndexKategorie(const QString& jahrgang) {
    const QString t = jahrgang.trimmed();
    if (t == QStringLiteral("u.ä.")) return kJgUndAelter;
    if (t == QStringLiteral("u.j.")) return kJgUndJuenger;
    return std::clamp(jahrIndex(t), kJgUndAelter, kJgUndJuenger);
}

namespace {

// Round(C / 2) with halves to the even neighbour.
int halbGerade(int c) {
    const int h = c / 2;
    if (c % 2 == 0) return h;
    return h % 2 == 0 ? h : h + 1;
}

// Circle seeding covers the last three heats, the last two above 400 m single
// distances. A distance that is no number counts as a short one.
int kreisLaeufe(const WkTitelSatz& wk) {
    const QString name = wk.Name.text();
    const int pos = name.indexOf(QLatin1String(" m "));
    QString strecke = pos < 0 ? QString() : name.left(pos).trimmed().toUpper();
    if (strecke.isEmpty()) strecke = QStringLiteral("0");
    if (strecke.contains(QLatin1Char('X'))) return 3;
    bool ok = false;
    const int m = strecke.toInt(&ok);
    return ok && m >= 400 ? 2 : 3;
}

} // namespace

Setzlauf::Setzlauf(Meet& meet, const SetzOptionen& opt, SetzFragen& fragen)
    : meet_(meet), opt_(opt), fragen_(fragen), spinAK_(opt.SpinAKNichtDoppelt),
      spinAbsND_(opt.SpinAbsolutNichtDoppelt) {
    namen_ = meet_.namenDatei().readAll();
    alleWk_ = meet_.wkTitelDatei().readAll();
}

char Setzlauf::automatischeArt(int event) const {
    if (uint16_t(alleWk_[size_t(event)].VorlaufVonWk) != 0) return 'V';
    for (size_t i = 1; i < alleWk_.size(); ++i)
        if (uint16_t(alleWk_[i].VorlaufVonWk) == event) return 'A';
    return 'E';
}

void Setzlauf::LegeZwischenDateiAn() {
    zwischen_.clear();
    const auto liste = meet_.meldlistDatei();
    if (!liste.exists()) return;
    const std::vector<IndexSatz> folge = liste.readAll();
    const Satzliste<Meldesatz> meldungen(meet_.meldungDatei());
    const size_t slot = uint8_t(wk_.trenneHandicaps);
    const QString namenPfad = meet_.namenDatei().path();  // once, not per entry
    zwischen_.reserve(folge.size());
    for (size_t k = 1; k < folge.size(); ++k) {
        const size_t nr = uint16_t(folge[k]);
        // A list entry may point to an entry deleted since the list was sorted (its
        // record is empty); one beyond the entry file is the file error.
        if (nr == 0) continue;
        const Meldesatz& m = meldungen.satz(qint64(nr));
        if (uint16_t(m.Name) == 0 || char(m.Status) == 'Z') continue;
        ZwischenDat z;
        z.Aktiver = uint16_t(nr);
        const Namensatz& n = satzAus(namen_, uint16_t(m.Name), namenPfad);
        z.Jahrgang = uint8_t(jahrIndex(n.Jahrgang.text()));
        z.Handicap = slot < n.Handicap.size() ? uint8_t(n.Handicap[slot]) : 0;
        zwischen_.push_back(z);
    }
}

QStringList Setzlauf::ohneLauf() const {
    const std::set<uint16_t> gesetzt(vor_.werte().begin(), vor_.werte().end());
    QStringList namen;
    const Satzliste<Meldesatz> meldungen(meet_.meldungDatei());
    const QString namenPfad = meet_.namenDatei().path();
    int anzahl = 0;
    for (const ZwischenDat& z : zwischen_) {
        if (gesetzt.count(z.Aktiver)) continue;
        // A long list would not fit the message: the first ten and how many more.
        if (++anzahl > 10) continue;
        const Namensatz& n = satzAus(namen_, uint16_t(meldungen.satz(qint64(z.Aktiver)).Name), namenPfad);
        namen << benennePerson(n) + QStringLiteral(" (") + n.Jahrgang.text().trimmed() + QLatin1Char(')');
    }
    if (anzahl > 10) namen << QStringLiteral("… und %1 weitere").arg(anzahl - 10);
    return namen;
}

void Setzlauf::KorrigiereJg() {
    const int S = opt_.SpinAbsolut;
    const int R = int(zwischen_.size()) + 1;
    int first = R - S * plaetzeProLauf(wk_);
    if (opt_.CheckAbsolutNichtDoppelt) first += std::min(spinAbsND_, S) * int(uint8_t(wk_.Bahnen));
    first = std::max(first, 1);
    for (int i = first; i < R; ++i) zwischen_[size_t(i - 1)].Jahrgang = kJgAbsolut;
}

void Setzlauf::SetzeEndlaeufe(int vonJg, int bisJg) {
    for (int i = 0; i < kJgAnzahl; ++i) flags[size_t(i)] = i >= vonJg && i <= bisJg && zaehler[size_t(i)] != 0;
}

int Setzlauf::AnzahlEffektiveMeldungen(int vonJg, int bisJg) const {
    int s = 0;
    for (int i = std::max(vonJg, 0); i <= std::min(bisJg, kJgAnzahl - 1); ++i) s += zaehler[size_t(i)];
    return s;
}

int Setzlauf::restlicheJahrgaenge() const { return AnzahlEffektiveMeldungen(0, 200) + zaehler[kJgOhne]; }

void Setzlauf::SchreibeEndlaeufe(int ND, int aktHandicap) {
    const int P = vor_.plaetze();
    int G = 0;
    for (int i = 0; i < kJgAnzahl; ++i)
        if (flags[size_t(i)]) {
            G += zaehler[size_t(i)];
            zaehler[size_t(i)] = 0;
        }
    if (G == 0 || P < kMinPlaetzeProLauf || P > kMaxPlaetzeProLauf) {
        flags.fill(false);
        return;
    }
    const bool doppelt = wk_.Doppelbelegung;
    const int ersterLauf = vor_.anzahlLaeufe() + 1;
    const int H = (G - 1) / P + 1;
    int E1 = H * P - G;
    int E2 = 0;
    if (H > 1 && !opt_.CheckLauf2GanzFuellen) {
        if ((opt_.CheckLauf2Fuellen || H < ND + 2) && P >= 5 && G >= 6) {
            const int mindestens = ND >= H && doppelt ? 6 : 3;
            while (P - E1 < mindestens && E1 > 0) {
                --E1;
                ++E2;
            }
        } else {
            E2 = E1 / 2;
            E1 -= E2;
        }
    }

    size_t pos = 0;
    auto naechster = [&]() -> int {
        while (pos < zwischen_.size()) {
            const ZwischenDat& z = zwischen_[pos++];
            if (flags[z.Jahrgang] && (aktHandicap < 0 || z.Handicap == aktHandicap)) return z.Aktiver;
        }
        return -1;
    };

    const std::vector<int>& folge = bahnfolge(P);
    const std::vector<int>& folgeEinzeln = bahnfolge(P / 2);
    for (int k = 1; k <= H; ++k) {
        const int C = k == 1 ? P - E1 : k == 2 ? P - E2 : P;
        std::vector<uint16_t> lauf(size_t(P), 0);
        if (k <= H - ND) {
            for (int j = 1; j <= C; ++j) {
                const int a = naechster();
                if (a < 0) break;
                lauf[size_t(folge[size_t(C - j)] - 1)] = uint16_t(a);
            }
        } else {
            // One swimmer per lane, on the first place of the lane; a single one
            // goes to the middle lane.
            int R = halbGerade(C);
            if (C >= 1 && R == 0) R = 1;
            R = std::min(R, int(folgeEinzeln.size()));
            for (int j = 1; j <= R; ++j) {
                const int a = naechster();
                if (a < 0) break;
                lauf[size_t(2 * folgeEinzeln[size_t(R - j)] - 2)] = uint16_t(a);
            }
        }
        vor_.haengeLaufAn(std::move(lauf));
    }
    // Whatever the rounding left unread still gets a heat of its own.
    std::vector<uint16_t> rest;
    for (int a = naechster(); a >= 0; a = naechster()) rest.push_back(uint16_t(a));
    for (size_t i = 0; i < rest.size(); i += size_t(P)) {
        const int C = int(std::min(rest.size() - i, size_t(P)));
        std::vector<uint16_t> lauf(size_t(P), 0);
        for (int j = 1; j <= C; ++j) lauf[size_t(folge[size_t(C - j)] - 1)] = rest[i + size_t(j - 1)];
        vor_.haengeLaufAn(std::move(lauf));
    }

    if (P == 4 && H > 2) vierBahnenRegel(ersterLauf, H, ND);
    if (laufArt_ == 'V') kreisSetzen(ersterLauf, H, ND);
    flags.fill(false);
}

void Setzlauf::vierBahnenRegel(int ersterLauf, int H, int ND) {
    // The moves fill place 1.1 and empty place 1.4 of a group's first three
    // heats: only valid where those are doubly occupied (or normal) heats and
    // both places are empty; anywhere else they would lose an entry or put a
    // second swimmer into a singly occupied lane.
    if (H - ND < 3) return;
    if (vor_.platz(ersterLauf, 1) != 0 || vor_.platz(ersterLauf, 4) != 0) return;
    int leer = 0;
    for (int h = 0; h < 3; ++h)
        for (int p = 1; p <= 4; ++p)
            if (vor_.platz(ersterLauf + h, p) == 0) ++leer;
    if (leer != 3) return;
    if (Abfrage_4_Bahnen_Problem) {
        auf_3_Laeufe_verteilen = fragen_.leereBahnImDrittenLauf();
        Abfrage_4_Bahnen_Problem = false;
    }
    if (!auf_3_Laeufe_verteilen) return;
    auto zug = [&](int hz, int pz, int hq, int pq) {
        vor_.setzePlatz(ersterLauf + hz - 1, pz, vor_.platz(ersterLauf + hq - 1, pq));
    };
    zug(1, 1, 1, 3);
    zug(1, 3, 1, 2);
    zug(1, 2, 2, 1);
    zug(2, 1, 2, 3);
    zug(2, 3, 2, 2);
    zug(2, 2, 3, 4);
    zug(3, 4, 1, 4);
}

void Setzlauf::kreisSetzen(int ersterLauf, int H, int ND) {
    const int P = vor_.plaetze();
    const int c = kreisLaeufe(wk_);
    const int letzter = ersterLauf + H - 1;
    int B = c < H ? ersterLauf + H - c : ersterLauf;
    // With singly occupied heats only those are circle-seeded: a doubly occupied
    // heat does not fit onto the first places of the lanes.
    if (ND > 0) B = std::max(B, letzter - ND + 1);
    if (B > letzter) return;
    const std::vector<int>& folge = bahnfolge(P);
    std::vector<int> folgeEinzeln;
    for (int l : bahnfolge(P / 2)) folgeEinzeln.push_back(2 * l - 1);
    const std::vector<int>& ordnung = ND > 0 ? folgeEinzeln : folge;

    std::vector<uint16_t> rang;
    int leer = 0;
    for (int h = letzter; h >= B; --h)
        for (int p : ordnung) {
            const uint16_t v = vor_.platz(h, p);
            if (v != 0)
                rang.push_back(v);
            else
                ++leer;
        }
    rang.insert(rang.end(), size_t(leer), 0);
    for (int h = B; h <= letzter; ++h)
        for (int p = 1; p <= P; ++p) vor_.setzePlatz(h, p, 0);
    size_t i = 0;
    for (int p : ordnung)
        for (int h = letzter; h >= B; --h) vor_.setzePlatz(h, p, i < rang.size() ? rang[i++] : 0);
}

void Setzlauf::seedeJahrgaenge(const std::vector<int>& jahrIndizes, int aktHandicap) {
    flags.fill(false);
    int m = 0;
    int niedrigster = -1;
    for (int j : jahrIndizes) {
        if (j < 0 || j >= kJgAnzahl || flags[size_t(j)]) continue;
        flags[size_t(j)] = true;
        m += zaehler[size_t(j)];
        if (niedrigster < 0 || j < niedrigster) niedrigster = j;
    }
    int nd = 0;
    if (opt_.CheckAKNichtDoppelt && wk_.Doppelbelegung) {
        nd = spinAK_;
        if (niedrigster >= 0)
            zaehler[size_t(niedrigster)] += uint16_t(std::min(nd * int(uint8_t(wk_.Bahnen)), m));
    }
    SchreibeEndlaeufe(nd, aktHandicap);
}

void Setzlauf::zaehle(int handicap) {
    zaehler.fill(0);
    for (const ZwischenDat& z : zwischen_)
        if (handicap < 0 || z.Handicap == handicap) ++zaehler[z.Jahrgang];
}

void Setzlauf::reserviere(int x, int nd, int a, int b) {
    if (nd > 0) zaehler[size_t(x)] += uint16_t(std::min(nd * int(uint8_t(wk_.Bahnen)), AnzahlEffektiveMeldungen(a, b)));
}

void Setzlauf::seedeGruppe(int a, int b, int nd, int reserveIn, int handicap) {
    reserviere(reserveIn, nd, a, b);
    SetzeEndlaeufe(a, b);
    SchreibeEndlaeufe(nd, handicap);
}

bool Setzlauf::gruppenNachModus(int h, int ndAk, int ndAbs) {
    switch (opt_.jgModus) {
    case JgModus::AlleJg:
        seedeGruppe(0, kJgOhne, ndAbs, kJgAbsolut, h);
        return true;
    case JgModus::JgEinzeln:
        seedeGruppe(kJgOhne, kJgOhne, ndAk, kJgOhne, h);
        if (opt_.jungAlt)
            for (int y = kJgUndJuenger; y >= 0; --y) seedeGruppe(y, y, ndAk, y, h);
        else
            for (int y = 0; y <= kJgUndJuenger; ++y) seedeGruppe(y, y, ndAk, y, h);
        break;
    case JgModus::JgGruppen:
        while (restlicheJahrgaenge() >= 1)
            if (!fragen_.waehleJahrgangsgruppen(*this, h)) return false;
        break;
    case JgModus::WieProtokoll: {
        const Satzliste<Wertungskonservensatz> konserven(meet_.wertungDatei());
        for (int w = 1; w <= kMaxWertungen; ++w) {
            const int kn = int16_t(wk_.wertung(w).KonservenNr);
            if (kn < 0) continue;
            const Wertungskonservensatz& k = konserven.satz(kn);
            const int a = jahrIndexKategorie(k.alt.text());
            const int b = jahrIndexKategorie(k.jung.text());
            seedeGruppe(kJgOhne, kJgOhne, ndAk, kJgOhne, h);
            if (k.Einzelwertung) {
                bool jungZuerst = true;
                if (a != b)
                    jungZuerst = ZeigeMeldung(QStringLiteral("WK %1\n%2. Wertung\n\nSollen die jüngsten Jahrgänge zuerst schwimmen ?")
                                                  .arg(GetEventNumberText(meet_, event_))
                                                  .arg(w),
                                              2, 1, skJa, skNein, 0, 0, 'C', 3, mrJa, true) == mrJa;
                if (jungZuerst)
                    for (int y = b; y >= a; --y) seedeGruppe(y, y, ndAk, y, h);
                else
                    for (int y = a; y <= b; ++y) seedeGruppe(y, y, ndAk, y, h);
            } else {
                seedeGruppe(a, b, ndAk, a, h);
            }
        }
        break;
    }
    }
    seedeGruppe(kJgAbsolut, kJgAbsolut, ndAbs, kJgAbsolut, h);
    return true;
}

void Setzlauf::bereiteWkVor(int event, char laufArt, int handicap) {
    event_ = event;
    meet_.AssignEventFiles(event);
    wk_ = alleWk_.at(size_t(event));
    laufArt_ = laufArt;
    LegeZwischenDateiAn();
    if (opt_.CheckAbsolut) KorrigiereJg();
    vor_ = Startliste(plaetzeProLauf(wk_), laufArt == 'A' ? kModusABFinale : kModusNormal);
    handicaptrennung_ = opt_.CheckTrenneHandicaps;
    zaehle(handicap);
}

SetzErgebnis Setzlauf::lauf(int von, int bis, const std::function<void(int, int)>& fortschritt) {
    // The start lists are rebuilt whole from what the run reads: under the exclusive
    // meet lock, which the seeding command holds.
    SetzErgebnis ergebnis = SetzErgebnis::Abbruch;
    mitMeetsperre(meet_, [&](const Schreibrecht& recht) { ergebnis = lauf(recht, von, bis, fortschritt); });
    return ergebnis;
}

SetzErgebnis Setzlauf::lauf(const Schreibrecht& recht, int von, int bis, const std::function<void(int, int)>& fortschritt) {
    Abfrage_4_Bahnen_Problem = true;
    auf_3_Laeufe_verteilen = false;
    bis = std::min(bis, int(alleWk_.size()) - 1);
    // Seeded by the protocol's categories, a category whose template lies beyond
    // Wertung.Dat would leave its swimmers out of the heats: the file's error before
    // any start list is rewritten.
    if (opt_.jgModus == JgModus::WieProtokoll && !opt_.CheckLoeschen) {
        const Satzliste<Wertungskonservensatz> konserven(meet_.wertungDatei());
        for (int e = std::max(von, 1); e <= bis; ++e)
            for (int w = 1; w <= kMaxWertungen; ++w)
                if (const int kn = int16_t(alleWk_[size_t(e)].wertung(w).KonservenNr); kn >= 0) konserven.satz(kn);
    }
    for (int e = von; e <= bis; ++e) {
        if (fortschritt) fortschritt(e - von, bis - von + 1);
        spinAK_ = opt_.SpinAKNichtDoppelt;
        spinAbsND_ = opt_.SpinAbsolutNichtDoppelt;
        const char art = opt_.laufArt == 'U' ? automatischeArt(e) : opt_.laufArt;
        if (art == 'V') {
            spinAK_ = std::max(spinAK_, 3);
            spinAbsND_ = std::max(spinAbsND_, 3);
        }
        if (opt_.CheckLoeschen) {
            meet_.AssignEventFiles(e);
            loescheStartliste(recht, meet_, e);
            continue;
        }
        const int P = plaetzeProLauf(alleWk_[size_t(e)]);
        if (P < kMinPlaetzeProLauf || P > kMaxPlaetzeProLauf) {
            ZeigeMeldung(QStringLiteral("WK %1 hat %2 Plätze je Lauf;\ngesetzt werden können 2 bis 20.\n\n"
                                        "Das Meldeergebnis dieses WK bleibt unverändert.")
                             .arg(GetEventNumberText(meet_, e).trimmed())
                             .arg(P),
                         1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
            continue;
        }
        bereiteWkVor(e, art, -1);
        const bool doppelt = wk_.Doppelbelegung;
        const int ndAk = opt_.CheckAKNichtDoppelt && doppelt ? spinAK_ : 0;
        const int ndAbs = opt_.CheckAbsolutNichtDoppelt && doppelt ? spinAbsND_ : 0;
        const int erste = handicaptrennung_ ? 0 : -1;
        const int letzte = handicaptrennung_ ? kHandicapKlassen - 1 : -1;
        for (int h = erste; h <= letzte; ++h) {
            zaehle(h);
            // A class without entries has nothing to seed and nothing to ask.
            if (AnzahlEffektiveMeldungen(0, kJgAnzahl - 1) == 0) continue;
            if (!gruppenNachModus(h, ndAk, ndAbs)) {
                ZeigeMeldung(QStringLiteral("\nDas Meldeergebnis wurde ab WK %1\n\n n i c h t  angelegt.")
                                 .arg(GetEventNumberText(meet_, e)),
                             1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
                if (e > von) Loesche_MEPixelDatei(meet_, von, e - 1);
                return SetzErgebnis::Abbruch;
            }
        }
        // Every entry of the work file must stand in a heat. A year that lies in no
        // category of the protocol, or a handicap class that no separated pass takes,
        // would leave a swimmer out of the start list without a word: the event keeps
        // its start list and the swimmers are named.
        if (const QStringList ohne = ohneLauf(); !ohne.isEmpty()) {
            ZeigeMeldung(QStringLiteral("WK %1: diese Meldungen kämen in keinen Lauf\n"
                                        "(Jahrgang in keiner Wertung oder Handicap-Klasse in keinem Durchgang):\n\n%2\n\n"
                                        "Das Meldeergebnis dieses WK bleibt unverändert.")
                             .arg(GetEventNumberText(meet_, e).trimmed(), ohne.join(QLatin1Char('\n'))),
                         1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
            continue;
        }
        vor_.schreiben(recht, meet_, e);
    }
    if (fortschritt) fortschritt(bis - von + 1, bis - von + 1);
    Loesche_MEPixelDatei(meet_, von, bis);
    return SetzErgebnis::Erfolg;
}

void Loesche_MEPixelDatei(const Meet& meet, int von, int bis) {
    const auto f = meet.mePixelDatei();
    if (!f.exists()) return;
    entferneSaetze(
        f, [&](const MEPixelSatz& r, qint64) { return uint16_t(r.WkNr) >= von && uint16_t(r.WkNr) <= bis; },
        [](Satzaenderung<MEPixelSatz>& r, size_t n) { r.feld(&MEPixelSatz::SatzNr) = uint16_t(n); });
}

bool AktiveWKDoppeltBelegt(const Meet& meet, int von, int bis) {
    const auto f = meet.wkTitelDatei();
    const int n = int(f.count());
    for (int e = std::max(von, 1); e <= bis && e < n; ++e)
        if (f.read(e).Doppelbelegung) return true;
    return false;
}

int ersterWkMitLaeufen(const Meet& meet, int von, int bis) {
    const auto f = meet.wkTitelDatei();
    const int n = int(f.count());
    for (int e = std::max(von, 1); e <= bis && e < n; ++e) {
        const int P = plaetzeProLauf(f.read(e));
        if (P > 0 && Startliste::lesen(meet, e, P).anzahlLaeufe() > 0) return e;
    }
    return 0;
}

} // namespace wellar
