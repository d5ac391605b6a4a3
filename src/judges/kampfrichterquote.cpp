#include "kampfrichterquote.h"

#include "kampfgerichtdateien.h"
#include "hinweis.h"
#include "satzbenennung.h"
#include "texte.h"
#include "personen.h"
#include "satzvergabe.h"
#include "satzweise.h"
#include "satzzugriff.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace wellar {

namespace {

using Anzahlsatz = Arr<U8, 99>;
static_assert(sizeof(Anzahlsatz) == satzlaengen::KampfrichterAnzahl);

bool frei(const Kampfgerichtsatz& z) { return z.Position != 0 && z.KariNr == 0; }

} // namespace

bool DatenErheben(const Meet& meet, int N, QuotenDaten& d, QString* fehler) {
    const auto wks = meet.wkTitelDatei().readAll();
    int S = 0;
    for (size_t e = 1; e < wks.size(); ++e) S = std::max(S, int(wks[e].Abschnitt));
    if (S > kMaxQuotenAbschnitte) {
        if (fehler) *fehler = QStringLiteral("Die Kampfrichterzahl kann nur für die Abschnitte 1 bis 99 berechnet werden.");
        return false;
    }
    FehlendeDateienAnlegen(meet, S);
    const auto karis = meet.kariDatei().readAll();
    d = QuotenDaten{};
    d.abschnitte = S;
    d.frei.assign(size_t(S + 1), 0);
    d.gehalten.assign(size_t(S + 1), {});
    for (int s = 1; s <= S; ++s) {
        const auto r = meet.file<Kampfgerichtsatz>(kariDateiname(s)).readAll();
        for (int p = 1; p <= N && size_t(p) < r.size(); ++p) {
            if (frei(r[size_t(p)])) ++d.frei[size_t(s)];
            const int k = r[size_t(p)].KariNr;
            if (r[size_t(p)].Position == 0 || k <= 0 || size_t(k) >= karis.size()) continue;
            const int c = karis[size_t(k)].Verein;
            if (c <= 0) continue;
            if (c > kMaxQuotenVereine) {
                if (fehler) *fehler = QStringLiteral("Die Kampfrichterzahl kann nur für die Vereine 1 bis 1000 berechnet werden.");
                return false;
            }
            ++d.gehalten[size_t(s)][c];
        }
    }
    return true;
}

std::map<int, int> MeldungenProVerein(const Meet& meet, int von, int bis) {
    std::map<int, int> r;
    const auto wks = meet.wkTitelDatei().readAll();
    const Satzliste<Namensatz> namen(meet.namenDatei());
    for (size_t e = 1; e < wks.size(); ++e) {
        const int s = wks[e].Abschnitt;
        if (s < von || s > bis) continue;
        const auto f = meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), int(e));
        if (!f.exists()) continue;
        const auto m = f.readAll();
        for (size_t i = 1; i < m.size(); ++i) {
            const int n = m[i].Name;
            if (n <= 0) continue;
            const int c = namen.satz(n).Verein;
            if (c > 0) ++r[c];
        }
    }
    return r;
}

int Schuld(const QuotenRegel& r, int eintraege, int minimum, int maximum, int gehalten, int& zuSetzen) {
    int n = 0;
    for (int s : r.schwellen)
        if (s <= eintraege) ++n;
    n = std::max(std::min(n, maximum), minimum);
    if (r.anrechnen) n = std::max(n, gehalten);
    zuSetzen = r.anrechnen ? std::max(0, n - gehalten) : n;
    return n;
}

int Schrittweite(int frei, int k) {
    if (k <= 0) return 1;
    return std::max(1, int(std::nearbyint(double(frei - 1) / double(k))));
}

std::vector<int> VerteilePlatzhalter(const std::vector<int>& freieZeilen, int k) {
    std::vector<int> r;
    const int schritt = Schrittweite(int(freieZeilen.size()), k);
    int j = 0;
    std::vector<bool> genommen(freieZeilen.size(), false);
    for (size_t i = 0; i < freieZeilen.size() && int(r.size()) < k; ++i) {
        ++j;
        if (j > schritt) j = 1;
        if (j == 1) {
            r.push_back(freieZeilen[i]);
            genommen[i] = true;
        }
    }
    for (size_t i = 0; i < freieZeilen.size() && int(r.size()) < k; ++i)
        if (!genommen[i]) r.push_back(freieZeilen[i]);
    std::sort(r.begin(), r.end());
    return r;
}

QStringList PlatzhalterEintragen(const Meet& meet, int N, int von, int bis, const std::map<int, int>& zuSetzen) {
    QStringList ohneZeile;
    for (int k = 10; k >= 1; --k) {
        for (const auto& [c, n] : zuSetzen) {
            if (n != k) continue;
            EnsureClubJudgeRecord(meet, c);
            const auto karis = meet.kariDatei().readAll();
            int P = 0;
            for (size_t i = 1; i < karis.size() && !P; ++i)
                if (karis[i].Name.text() == kPlatzhalterName && karis[i].Verein == c && karis[i].Gruppe == 0) P = int(i);
            if (!P) continue;
            for (int s = von; s <= bis; ++s) {
                const auto f = meet.file<Kampfgerichtsatz>(kariDateiname(s));
                auto r = f.readAll();
                std::vector<int> freie;
                for (int p = 1; p <= N && size_t(p) < r.size(); ++p)
                    if (frei(r[size_t(p)])) freie.push_back(p);
                int gesetzt = 0;
                for (int p : VerteilePlatzhalter(freie, k)) {
                    r[size_t(p)].KariNr = unsigned(P);
                    // Placed where the line is still free, under the file's lock.
                    if (aendereSatz(f, p, [&](Satzaenderung<Kampfgerichtsatz>& jetzt) {
                            if (frei(jetzt.jetzt())) jetzt.feld(&Kampfgerichtsatz::KariNr) = unsigned(P);
                        }))
                        ++gesetzt;
                }
                // Fewer free lines than the club owes: said, never dropped without a word.
                if (gesetzt < k)
                    ohneZeile << benenneVerein(meet.vereineDatei().read(c)) +
                                     QStringLiteral(", Abschnitt %1: %2 von %3 Platzhaltern ohne freie Zeile").arg(s).arg(k - gesetzt).arg(k);
            }
        }
    }
    return ohneZeile;
}

void meldePlatzhalterOhneZeile(const QStringList& ohneZeile) {
    if (ohneZeile.isEmpty()) return;
    ZeigeMeldung(QStringLiteral("Nicht alle Platzhalter fanden eine freie Zeile im Kampfgericht:\n\n") + ErsteZeilen(ohneZeile, 10), 1,
                 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
}

void AnzahlMerken(const Meet& meet, int von, int bis, const std::map<int, int>& anzahl) {
    const auto f = meet.file<Anzahlsatz>(dateien::KariAnzahlDat);
    f.createIfMissing();
    fuelleAuf(f, kMaxQuotenVereine + 1, [](qint64) { return Anzahlsatz{}; });
    // Only the clubs' records whose sections change, each in its place: the other
    // sections, stored by another station meanwhile, stay.
    aendereSaetze(f, [&](Satzaenderung<Anzahlsatz>& z, qint64 c) {
        if (c < 1 || c > kMaxQuotenVereine) return;
        const auto it = anzahl.find(int(c));
        const int n = it == anzahl.end() ? 0 : it->second;
        for (int s = std::max(1, von); s <= std::min(99, bis); ++s) z.element(size_t(s - 1)) = unsigned(std::clamp(n, 0, 255));
    });
}

} // namespace wellar
