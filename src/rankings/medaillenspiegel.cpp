#include "medaillenspiegel.h"

#include "begriffe.h"
#include "ergebnisgruppe.h"
#include "meetverweise.h"
#include "personen.h"
#include "satztabelle.h"
#include "satzzugriff.h"
#include "vereinsdateiname.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace wellar {

int MedaillenSatz::summe() const { return std::accumulate(Anzahl.begin(), Anzahl.end(), 0); }

QString Wertungsbezeichnung(const Wertungskonservensatz& k, bool uebersetzung, bool englisch) {
    auto t = [&](const QString& s) { return uebersetzung ? TranslateTerm(s, englisch) : s; };
    QString label;
    if (!k.Serientitel) {
        label = QLatin1Char(' ') + k.Gruppentitel.text();
    } else {
        const QString alt = k.alt.text(), jung = k.jung.text();
        const bool oa = alt == QStringLiteral("u.ä."), oj = jung == QStringLiteral("u.j.");
        if (oa && oj) label = QLatin1Char(' ') + t(QStringLiteral("alle Jahrgänge"));
        else if (oa) label = QLatin1Char(' ') + jung + QLatin1Char(' ') + t(QStringLiteral("u.ä."));
        else if (oj) label = QLatin1Char(' ') + alt + QLatin1Char(' ') + t(QStringLiteral("u.j."));
        else label = QLatin1Char(' ') + alt + QLatin1Char('-') + jung;
        label += QStringLiteral("\t( ") + t(k.Einzelwertung ? QStringLiteral("einzeln") : QStringLiteral("Gruppe")) +
                 QStringLiteral(" )");
    }
    return label.left(uebersetzung ? 70 : 40);
}

QString MedaillenJahrgangsSchluessel(const QString& jahrgang) {
    bool ok = false;
    const int j = jahrgang.trimmed().toInt(&ok);
    if (!ok || j < 1900) return QStringLiteral(" 2102");
    return QLatin1Char(' ') + QString::number(j);
}

QStringList MedaillenJahrgaenge(const Meet& meet, const std::vector<bool>& wkWahl, const QSet<QString>& labels, bool englisch) {
    QStringList jahre;
    if (labels.isEmpty()) return jahre;
    const auto wks = meet.wkTitelDatei().readAll();
    const auto wd = meet.wertungDatei();
    const std::vector<Wertungskonservensatz> konserven = wd.exists() ? wd.readAll() : std::vector<Wertungskonservensatz>{};
    std::vector<Namensatz> namen;
    bool namenGelesen = false;
    std::set<QString> gelistet;
    const int letzteWk = std::min(int(wkWahl.size()), int(wks.size())) - 1;
    for (int e = 1; e <= letzteWk; ++e) {
        if (!wkWahl[size_t(e)]) continue;
        const WkTitelSatz& wk = wks[size_t(e)];
        std::vector<Meldesatz> meldungen;
        bool gelesen = false;
        for (int s = 1; s <= kMaxWertungen; ++s) {
            const int kn = wk.wertung(s).KonservenNr;
            if (kn < 0 || kn >= int(konserven.size())) continue;
            const Wertungskonservensatz& k = konserven[size_t(kn)];
            if (!k.Einzelwertung || !labels.contains(Wertungsbezeichnung(k, false, englisch))) continue;
            if (!gelesen) {
                gelesen = true;
                if (!namenGelesen) {
                    namenGelesen = true;
                    if (meet.namenDatei().exists()) namen = meet.namenDatei().readAll();
                }
                const auto datei = meet.eventFile<Meldesatz>(wkdateien::Meldung, e);
                if (datei.exists()) meldungen = datei.readAll();
            }
            // The count asks the category's group for each row: the years it holds are the
            // ones a medal can be counted under.
            const Ergebnisgruppe gruppe = ergebnisgruppe(wk, s, k);
            std::set<QString> markiert;
            for (size_t r = 1; r < meldungen.size(); ++r) {
                if (uint8_t(char(meldungen[r].Status)) < 32) continue;
                const int n = meldungen[r].Name;
                if (n < 0 || n >= int(namen.size())) continue;
                const Namensatz& p = namen[size_t(n)];
                if (gruppe.enthaelt(p)) markiert.insert(MedaillenJahrgangsSchluessel(p.Jahrgang.text()));
            }
            for (const QString& j : markiert)
                if (gelistet.insert(j).second) jahre << j;
        }
    }
    return jahre;
}

bool PlatzDruck(const std::vector<MedaillenSatz>& zeilen, int k) {
    if (k <= 0) return true;
    return zeilen[size_t(k)].Anzahl != zeilen[size_t(k - 1)].Anzahl;
}

Medaillenspiegel BerechneMedaillenspiegel(const Meet& meet, const MedaillenOptionen& o, bool mitHandicapOptionen,
                                          MedaillenFortschritt* fortschritt) {
    Medaillenspiegel erg;
    auto abbruch = [&] {
        if (fortschritt && fortschritt->abgebrochen()) {
            erg.abgebrochen = true;
            erg.zeilen.clear();
            return true;
        }
        return false;
    };

    const auto namen = meet.namenDatei().readAll();
    const auto vereine = meet.vereineDatei().readAll();
    auto vereinsZeile = [&](const Vereinssatz& v, qint64) {
        MedaillenSatz s;
        s.Name = v.Langname.text().left(50);
        s.SGSchluessel = v.SGSchluessel.text();
        s.Vereinsdatei = Vereinsdateiname(v);
        return s;
    };
    auto personenZeile = [&](const Namensatz& p, qint64) {
        MedaillenSatz s;
        const int vnr = p.Verein;
        const Vereinssatz& v = satzAus(vereine, vnr, meet.vereineDatei().path());
        const QString staffel = (o.staffelMitNamenszusatz ? GetNameAddition(p) : QString()) + p.Familienname.text();
        s.Name = (char(p.Geschlecht) == 'S' ? staffel : FormatPersonName(meet, p, false)).left(50);
        s.SGSchluessel = v.SGSchluessel.text();
        s.Verein = v.Langname.text().left(40);
        return s;
    };
    std::vector<MedaillenSatz> z;
    if (o.vereine)
        for (size_t n = 0; n < vereine.size(); ++n) z.push_back(vereinsZeile(vereine[n], qint64(n)));
    else
        for (size_t n = 0; n < namen.size(); ++n) z.push_back(personenZeile(namen[n], qint64(n)));
    if (abbruch()) return erg;

    const auto wks = meet.wkTitelDatei().readAll();
    const auto konserven = meet.wertungDatei().readAll();
    auto konserve = [&](int kn) -> const Wertungskonservensatz* {
        // A template beyond Wertung.Dat is the file's error, never a category's medals lost.
        return kn >= 0 ? &satzAus(konserven, kn, meet.wertungDatei().path()) : nullptr;
    };
    // The swimmers of a following event, read once per event.
    std::map<int, std::set<int>> folgeNamen;
    auto gemeldeteIn = [&](int f) -> const std::set<int>& {
        auto it = folgeNamen.find(f);
        if (it != folgeNamen.end()) return it->second;
        std::set<int> s;
        const auto datei = meet.eventFile<Meldesatz>(wkdateien::Meldung, f);
        if (datei.exists())
            for (const Meldesatz& m : datei.readAll()) s.insert(int(m.Name));
        return folgeNamen.emplace(f, std::move(s)).first->second;
    };
    // Whether the following event has a category like this template's.
    auto folgeHatGleicheWertung = [&](int f, const Wertungskonservensatz& k) {
        if (f <= 0) return false;
        const WkTitelSatz& fw = satzAus(wks, f, meet.wkTitelDatei().path());
        for (int i = 1; i <= kMaxWertungen; ++i) {
            const Wertungskonservensatz* fk = konserve(fw.wertung(i).KonservenNr);
            if (fk && fk->alt.text() == k.alt.text() && fk->jung.text() == k.jung.text() &&
                (o.folgeNurJahrgaenge || bool(fk->Einzelwertung) == bool(k.Einzelwertung)))
                return true;
        }
        return false;
    };

    Verweispruefung verweise(meet);
    verweise.pruefeWettkaempfe();
    const int maxPlatz = o.plaetze();
    const int letzteWk = std::min(int(o.wkWahl.size()), int(wks.size())) - 1;
    for (int e = 1; e <= letzteWk; ++e) {
        if (!o.wkWahl[size_t(e)]) continue;
        const WkTitelSatz& wk = wks[size_t(e)];
        // A damaged event record or a link beyond its file (template, following event),
        // and an entry lost from the end of Meldung.NNN (named still by the heats and the
        // protocol), are the file's error, never a medal lost.
        verweise.pruefe(dateien::WkTitelDat, 0, e, wk);
        verweise.pruefeVerweiseAuf(wkdateien::Meldung, e);
        const int folge = wk.VorlaufVonWk;
        const auto datei = meet.eventFile<Meldesatz>(wkdateien::Meldung, e);
        const auto meldungen = datei.exists() ? datei.readAll() : std::vector<Meldesatz>{};
        // Per slot: label chosen, per-year, and the like category in the following event.
        struct Slot { bool zaehlt = false; bool einzeln = false; bool folgeGleich = false; Ergebnisgruppe gruppe; };
        std::array<Slot, kMaxWertungen + 1> info{};
        for (int i = 1; i <= kMaxWertungen; ++i) {
            const WkWertung& w = wk.wertung(i);
            const Wertungskonservensatz* k = konserve(w.KonservenNr);
            if (!k) continue;
            if (mitHandicapOptionen) {
                const bool hc = wk.trenneHandicaps > 0 && w.HandicapTrennung;
                if (o.keineHandicaps && hc) continue;
                if (o.nurHandicaps && !hc) continue;
            }
            if (!o.wertungen.contains(Wertungsbezeichnung(*k, false, false))) continue;
            info[size_t(i)] = {true, bool(k->Einzelwertung), folge > 0 && folgeHatGleicheWertung(folge, *k), ergebnisgruppe(wk, i, *k)};
        }
        for (size_t r = 1; r < meldungen.size(); ++r) {
            const Meldesatz& m = meldungen[r];
            if (uint8_t(char(m.Status)) < 32) continue;
            // A person or club beyond its file is the file error, never a medal lost.
            const int nr = m.Name;
            const Namensatz& p = satzAus(namen, nr, meet.namenDatei().path());
            // A swimmer or club another station added during the run gets its line.
            const int ziel = o.vereine ? int(p.Verein) : nr;
            MedaillenSatz& zeile = o.vereine ? wachsendeTabelle<Vereinssatz>(z, ziel, meet.vereineDatei().path(), vereinsZeile)
                                             : wachsendeTabelle<Namensatz>(z, ziel, meet.namenDatei().path(), personenZeile);
            const QString jahr = MedaillenJahrgangsSchluessel(p.Jahrgang.text());
            for (int i = 1; i <= kMaxWertungen; ++i) {
                const Slot& s = info[size_t(i)];
                if (!s.zaehlt) continue;
                const int platz = uint16_t(m.Wertung[size_t(i - 1)].Platz);
                if (platz < 1 || platz > maxPlatz) continue;
                // A place counts in the groups the row belongs to, never one left from
                // before its category changed (a women's group holds no man's medal).
                if (!s.gruppe.enthaelt(p)) continue;
                if (s.einzeln && !o.jahrgaenge.contains(jahr)) continue;
                if (s.folgeGleich && gemeldeteIn(folge).count(nr)) continue;
                ++zeile.Anzahl[size_t(platz - 1)];
            }
        }
        if (fortschritt) fortschritt->eventGezaehlt();
        if (abbruch()) return erg;
    }

    // Clubs of equal long name are summed into the last of them.
    if (o.vereine && !o.sgSchluessel) {
        std::map<QString, size_t> letzter;
        for (size_t s = 0; s < z.size(); ++s) letzter[z[s].Name] = s;
        for (size_t s = 0; s < z.size(); ++s) {
            const size_t t = letzter[z[s].Name];
            if (t == s) continue;
            for (int i = 0; i < kMedaillenPlaetze; ++i) z[t].Anzahl[size_t(i)] += z[s].Anzahl[size_t(i)];
            z[s].Anzahl.fill(0);
        }
    }
    for (auto& s : z)
        if (s.summe() > 0) erg.zeilen.push_back(std::move(s));
    // Ties keep the file order.
    std::stable_sort(erg.zeilen.begin(), erg.zeilen.end(),
                     [](const MedaillenSatz& a, const MedaillenSatz& b) { return a.Anzahl > b.Anzahl; });
    if (abbruch()) return erg;
    return erg;
}

} // namespace wellar
