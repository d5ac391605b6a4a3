#include "ranglistenberechnung.h"
#include "meetverweise.h"

#include "ergebnisgruppe.h"
#include "hinweis.h"
#include "meldungsbestand.h"
#include "personen.h"
#include "satztabelle.h"
#include "satzvergabe.h"
#include "satzzugriff.h"
#include "staffelbeine.h"
#include "texte.h"
#include "vereinsdateiname.h"
#include "wertungsgeschlecht.h"
#include "wettkampftitel.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace wellar {

RanglistenOptionen::RanglistenOptionen() {
    for (auto& wk : WertungBeruecksichtigen) wk.fill(true);
    WertungArray.fill(int16_t(-1));
}

double rangSekunden(const QString& zeit, Zeitform form) {
    return TimeTextToSeconds(FormatTimeForOutput(zeit, form, false), form);
}

void schreibeRangWert(const Meet& meet, const std::array<int16_t, kRangSlots>& liste) {
    std::vector<RangWertSatz> saetze;
    for (int16_t w : liste) {
        if (w < 0) continue;
        RangWertSatz s;
        const I16 v(w);
        std::memcpy(s.b, v.b, 2);
        saetze.push_back(s);
    }
    // The dialog's scoring list stays for the next ranking of any station: the last one
    // chosen wins, written whole under the file's lock (never into a half-written file).
    const auto datei = meet.file<RangWertSatz>(dateien::RangWertDat);
    datei.createIfMissing();
    baueDateiNeu(datei, [&](const std::vector<RangWertSatz>&) -> std::optional<std::vector<RangWertSatz>> { return saetze; });
}

std::array<int16_t, kRangSlots> leseRangWert(const Meet& meet) {
    std::array<int16_t, kRangSlots> liste;
    liste.fill(int16_t(-1));
    const auto f = meet.file<RangWertSatz>(dateien::RangWertDat);
    if (!f.exists()) return liste;
    const auto saetze = f.readAll();
    for (size_t i = 0; i < saetze.size() && i < liste.size(); ++i) {
        I16 v;
        std::memcpy(v.b, saetze[i].b, 2);
        liste[i] = v;
    }
    return liste;
}

namespace {

// Points as the lists show them: no decimals, right-aligned in eight places.
QString punkteText(double p) {
    return QString::number(double(std::llround(p)), 'f', 0).rightJustified(8, QLatin1Char(' '));
}

QString statusWort(char status) {
    switch (status) {
    case 'D': return QStringLiteral("disqu.");
    case 'F': return QStringLiteral("Aufgabe");
    case 'U': return QStringLiteral("Zeitüber");
    default: return QString();
    }
}

QString jahrgangsText(const Wertungskonservensatz& k, const QString& sep) {
    const QString alt = k.alt.text(), jung = k.jung.text();
    const bool oa = alt == QStringLiteral("u.ä."), oj = jung == QStringLiteral("u.j.");
    if (oa && oj) return QStringLiteral("alle Jahrgänge");
    if (oa) return jung + QStringLiteral(" u.ä.");
    if (oj) return alt + QStringLiteral(" u.j.");
    return alt + sep + jung;
}

struct Lauf {
    const Meet& meet;
    const RanglistenOptionen& o;
    Zeitform form;
    std::vector<Listensatz>& r;

    void setzeSlot(Listensatz& s, int i, const QString& titel, const QString& ergebnis, int platz, const QString& angabe) {
        const size_t k = size_t(i - 1);
        setzeRangText(s.Einzelstrecke[k], titel);
        setzeRangText(s.Einzelergebnis[k], ergebnis);
        s.EinzelPlatz[k] = int16_t(platz);
        setzeRangText(s.EinzelAngabe[k], angabe);
    }

    static void tausche(Listensatz& s, size_t a, size_t b) {
        std::swap(s.Ergebnis[a], s.Ergebnis[b]);
        std::swap(s.Einzelstrecke[a], s.Einzelstrecke[b]);
        std::swap(s.Einzelergebnis[a], s.Einzelergebnis[b]);
        std::swap(s.EinzelPlatz[a], s.EinzelPlatz[b]);
        std::swap(s.EinzelAngabe[a], s.EinzelAngabe[b]);
        std::swap(s.ErgebnisWeinzel[a], s.ErgebnisWeinzel[b]);
        std::swap(s.ErgebnisMeinzel[a], s.ErgebnisMeinzel[b]);
        std::swap(s.ErgebnisXeinzel[a], s.ErgebnisXeinzel[b]);
    }

    static void addiereSumme(Listensatz& s, char geschlecht, double v) {
        if (geschlecht == 'M') s.SummeM = s.SummeM + v;
        else if (geschlecht == 'W') s.SummeW = s.SummeW + v;
        else if (geschlecht == 'X') s.SummeX = s.SummeX + v;
    }

    static void setzeGeschlechtswert(Listensatz& s, size_t k, char geschlecht, double v) {
        s.ErgebnisWeinzel[k] = geschlecht == 'W' ? v : 0.0;
        s.ErgebnisMeinzel[k] = geschlecht == 'M' ? v : 0.0;
        s.ErgebnisXeinzel[k] = geschlecht == 'X' ? v : 0.0;
    }

    int beste() const { return std::clamp(o.Beste, 1, kRangSlots); }

    void besteNPunkte(Listensatz& s, char g, double pkt, int platz, const QString& titel, const QString& zeit) {
        const size_t z = kRangSlots - 1;
        if (pkt > double(s.Ergebnis[z]) || (o.CheckAlleEintraege && s.Einzelstrecke[z].trimmed().isEmpty())) {
            s.Ergebnis[z] = pkt;
            setzeGeschlechtswert(s, z, g, pkt);
            setzeSlot(s, kRangSlots, titel, punkteText(pkt), platz, zeit);
        }
        // Equal points move the newer result up.
        for (size_t p = 1; p < kRangSlots; ++p)
            for (size_t q = p; q >= 1; --q)
                if (double(s.Ergebnis[q]) >= double(s.Ergebnis[q - 1]) && !s.Einzelstrecke[q].trimmed().isEmpty())
                    tausche(s, q, q - 1);
        double summe = 0, w = 0, m = 0, x = 0;
        for (int i = 0; i < beste(); ++i) {
            summe += s.Ergebnis[size_t(i)];
            w += s.ErgebnisWeinzel[size_t(i)];
            m += s.ErgebnisMeinzel[size_t(i)];
            x += s.ErgebnisXeinzel[size_t(i)];
        }
        s.Real = summe;
        s.SummeW = w;
        s.SummeM = m;
        s.SummeX = x;
    }

    void sortiereZeitslots(Listensatz& s) {
        const QString aaaa = QStringLiteral("AAAAAAAA");
        for (auto& e : s.Einzelergebnis)
            if (e.text() == kAchtLeer) setzeRangText(e, aaaa);
        for (size_t p = 1; p < kRangSlots; ++p)
            for (size_t q = p; q >= 1; --q)
                if (s.Einzelergebnis[q].text() < s.Einzelergebnis[q - 1].text()) tausche(s, q, q - 1);
        for (auto& e : s.Einzelergebnis)
            if (e.text() == aaaa) setzeRangText(e, kAchtLeer);
        double summe = 0, w = 0, m = 0, x = 0;
        for (int i = 0; i < beste(); ++i) {
            const QString e = s.Einzelergebnis[size_t(i)].text();
            if (e == kAchtLeer || e == QStringLiteral("--------")) continue;
            summe += rangSekunden(e, form);
            w += s.ErgebnisWeinzel[size_t(i)];
            m += s.ErgebnisMeinzel[size_t(i)];
            x += s.ErgebnisXeinzel[size_t(i)];
        }
        s.Real = summe;
        s.SummeW = w;
        s.SummeM = m;
        s.SummeX = x;
    }

    void werteMeldungAus(Listensatz& s, const WkTitelSatz& wk, const Meldesatz& m, const std::array<bool, kMaxWertungen + 1>& beachtet,
                         const QString& titel) {
        const char st = char(m.Status);
        const char g = char(wk.Geschlecht);
        const QString zeit = m.Endzeit.text();
        const bool swum = st == 'A';
        const bool dfu = st == 'D' || st == 'F' || st == 'U';
        auto qualifiziert = [&](int j) {
            return wk.wertung(j).KonservenNr >= 0 && beachtet[size_t(j)] && m.Wertung[size_t(j - 1)].Platz > 0;
        };
        if (o.PunkteAddition) {
            if (swum) {
                for (int j = 1; j <= kMaxWertungen; ++j) {
                    if (!qualifiziert(j)) continue;
                    const double pkt = m.Wertung[size_t(j - 1)].Punkte;
                    const int platz = m.Wertung[size_t(j - 1)].Platz;
                    if (o.CheckBeste) {
                        besteNPunkte(s, g, pkt, platz, titel, zeit);
                        s.AnzahlEintraege = uint16_t(s.AnzahlEintraege + 1);
                    } else {
                        s.Real = s.Real + pkt;
                        addiereSumme(s, g, pkt);
                        s.AnzahlEintraege = uint16_t(s.AnzahlEintraege + 1);
                        if (s.AnzahlEintraege <= kRangSlots)
                            setzeSlot(s, s.AnzahlEintraege, titel, punkteText(pkt), platz, zeit);
                    }
                }
            } else if (dfu && !o.CheckNurStatusA) {
                s.AnzahlEintraege = uint16_t(s.AnzahlEintraege + 1);
                if (s.AnzahlEintraege <= kRangSlots) setzeSlot(s, s.AnzahlEintraege, titel, QString(), 0, statusWort(st));
            }
            return;
        }
        // Time addition: the time counts once per event, in its first category.
        int j = 1;
        while (j <= kMaxWertungen && !qualifiziert(j)) ++j;
        const bool hatWertung = j <= kMaxWertungen;
        if (!o.CheckBeste) {
            if (swum && hatWertung) {
                const double sek = rangSekunden(zeit, form);
                s.Real = s.Real + sek;
                addiereSumme(s, g, sek);
                s.AnzahlEintraege = uint16_t(s.AnzahlEintraege + 1);
                if (s.AnzahlEintraege <= kRangSlots)
                    setzeSlot(s, s.AnzahlEintraege, titel, zeit, m.Wertung[size_t(j - 1)].Platz,
                              punkteText(m.Wertung[size_t(j - 1)].Punkte));
            } else if (dfu && !o.CheckNurStatusA) {
                s.AnzahlEintraege = uint16_t(s.AnzahlEintraege + 1);
                if (s.AnzahlEintraege <= kRangSlots) {
                    const size_t k = size_t(s.AnzahlEintraege - 1);
                    setzeRangText(s.Einzelstrecke[k], titel);
                    s.EinzelPlatz[k] = int16_t(0);
                    setzeRangText(s.EinzelAngabe[k], statusWort(st));
                }
            }
            return;
        }
        const size_t z = kRangSlots - 1;
        auto zaehle = [&] {
            if (o.CheckAlleEintraege || s.AnzahlEintraege < beste()) s.AnzahlEintraege = uint16_t(s.AnzahlEintraege + 1);
        };
        if (swum && hatWertung) {
            zaehle();
            const QString letztes = s.Einzelergebnis[z].text();
            if (letztes == kAchtLeer || letztes > zeit) {
                setzeSlot(s, kRangSlots, titel, zeit, m.Wertung[size_t(j - 1)].Platz, punkteText(m.Wertung[size_t(j - 1)].Punkte));
                setzeGeschlechtswert(s, z, g, rangSekunden(zeit, form));
            }
        } else if (dfu && !o.CheckNurStatusA) {
            zaehle();
            if (s.Einzelergebnis[z].text() == kAchtLeer)
                setzeSlot(s, kRangSlots, titel, QStringLiteral("--------"), 0, statusWort(st));
        }
        sortiereZeitslots(s);
    }
};

} // namespace

std::map<int, Meldesatz> ersteNachschwimmer(const Meet& meet, int wk, const std::vector<Meldesatz>& meldungen) {
    std::map<int, Meldesatz> erste;
    for (size_t e = 1; e < meldungen.size(); ++e)
        if (meldungen[e].Nachschwimmer) erste.emplace(int(meldungen[e].Name), meldungen[e]);
    const auto datei = meldungsdatei(meet, wk, true);
    if (datei.exists()) {
        const std::vector<Meldesatz> n = datei.readAll();
        for (size_t e = 1; e < n.size(); ++e)
            if (n[e].Name != 0) erste.emplace(int(n[e].Name), n[e]);
    }
    return erste;
}

UeberschneidungsErgebnis PruefeUeberschneidungen(
    const WkTitelSatz& wk, const QString& wkNummer, const Satzliste<Wertungskonservensatz>& konserven,
    std::array<bool, kMaxWertungen + 1>& beachtet,
    const std::function<std::optional<std::vector<bool>>(const Ueberschneidung&)>& frage) {
    // Categories that can score one row twice: their years meet and their genders allow
    // the same person (a women's and a men's group of the same years do not).
    std::vector<std::pair<int, Ergebnisgruppe>> kandidaten;
    for (int j = 1; j <= kMaxWertungen; ++j) {
        const int kn = wk.wertung(j).KonservenNr;
        if (!beachtet[size_t(j)] || kn < 0) continue;
        const auto& kv = konserven.satz(kn);
        if (!kv.PunkteDruck) {
            beachtet[size_t(j)] = false;
            continue;
        }
        kandidaten.emplace_back(j, ergebnisgruppe(wk, j, kv));
    }
    const auto doppelt = [&](size_t i) {
        for (size_t l = 0; l < kandidaten.size(); ++l)
            if (l != i && gruppenUeberschneidenSich(kandidaten[i].second, kandidaten[l].second)) return true;
        return false;
    };
    Ueberschneidung u;
    for (size_t i = 0; i < kandidaten.size(); ++i) {
        if (!doppelt(i)) continue;
        const int j = kandidaten[i].first;
        const auto& kv = konserven.satz(wk.wertung(j).KonservenNr);
        u.wertungen << jahrgangsText(kv, QStringLiteral("-")) + QLatin1Char('\t') +
                           (kv.Einzelwertung ? QStringLiteral("einzeln") : QStringLiteral("Gruppe")) + QLatin1Char('\t') +
                           titelMitGeschlecht(kv.Serientitel ? QString() : kv.Gruppentitel.text(), kandidaten[i].second.geschlecht) +
                           QLatin1Char('\t') + QString::number(j);
    }
    if (u.wertungen.isEmpty()) return UeberschneidungsErgebnis::Ok;
    u.titel = QStringLiteral("Im Wettkampf ") + wkNummer + QStringLiteral(" überschneiden sich\n") +
              QStringLiteral("die Jahrgangsgrenzen !\n\nWelche Wertungen sollen berücksichtigt werden ?");
    const auto wahl = frage(u);
    if (!wahl) return UeberschneidungsErgebnis::Abgebrochen;
    UeberschneidungsErgebnis erg = UeberschneidungsErgebnis::Ok;
    for (int i = 0; i < int(u.wertungen.size()); ++i) {
        if (size_t(i) < wahl->size() && (*wahl)[size_t(i)]) continue;
        bool ok = false;
        const int j = u.wertungen[i].section(QLatin1Char('\t'), 3).trimmed().toInt(&ok);
        if (!ok || j < 1 || j > kMaxWertungen) {
            ZeigeMeldung(QStringLiteral("Eine abgewählte Wertung konnte nicht numerisch interpretiert werden !"), 1, 1, skOK, 0, 0,
                         0, 'E', 3, mrOK, true);
            erg = UeberschneidungsErgebnis::NichtNumerisch;
            continue;
        }
        beachtet[size_t(j)] = false;
    }
    return erg;
}

Rangliste BereiteRangliste(const Meet& meet, const RanglistenOptionen& o, RanglistenRueckfragen& fragen, bool vornameZuerst) {
    Rangliste erg;
    schreibeRangWert(meet, o.WertungArray);

    const VeranstaltungTitSatz titel = meet.titelSatz();
    const Zeitform form = zeitform(titel.Freiwasser);
    auto& r = erg.saetze;

    auto filtereUndSortiere = [&] {
        std::vector<Listensatz> gefiltert;
        gefiltert.reserve(r.size());
        if (!r.empty()) gefiltert.push_back(r[0]);
        for (size_t i = 1; i < r.size(); ++i)
            if (double(r[i].Real) > 0) gefiltert.push_back(r[i]);
        r.swap(gefiltert);
        if (fragen.abgebrochen()) return false;
        for (size_t i = 1; i < r.size(); ++i) {
            const int h = r[i].Handicap;
            if (h >= 0 && h < kRangHandicapKlassen) erg.BenutzteHandicaps[size_t(h)] = true;
        }
        if (fragen.abgebrochen()) return false;
        if (!o.DateiAusgabe) fragen.fortschritt(50);
        const bool punkte = o.PunkteAddition;
        const bool umgekehrt = o.UmgekehrteReihenfolge;
        auto nachSumme = [punkte, umgekehrt](const Listensatz& a, const Listensatz& b) {
            const double x = a.Real, y = b.Real;
            const bool vorn = punkte ? x > y : x < y;
            const bool hinten = punkte ? x < y : x > y;
            return umgekehrt ? hinten : vorn;
        };
        const int eintraege = o.NachEintraegenSinkend ? -1 : (o.NachEintraegenSteigend ? 1 : 0);
        if (r.size() > 2)
            std::stable_sort(r.begin() + 1, r.end(), [&](const Listensatz& a, const Listensatz& b) {
                const int na = a.AnzahlEintraege, nb = b.AnzahlEintraege;
                if (eintraege != 0 && na != nb) return eintraege > 0 ? na < nb : na > nb;
                return nachSumme(a, b);
            });
        return true;
    };

    auto abbruch = [&] {
        erg.abgebrochen = true;
        erg.saetze.clear();
        return erg;
    };

    if (o.DatenAusDatensatzDatei) {
        const auto sto = meet.file<Listensatz>(kRanglistSto);
        const auto alle = sto.readAll();
        r.push_back(alle.empty() ? frischerListensatz() : alle[0]);
        for (size_t i = 1; i < alle.size(); ++i)
            if (alle[i].AnzahlEintraege >= o.Minimum) r.push_back(alle[i]);
        if (!filtereUndSortiere()) return abbruch();
        return erg;
    }

    // Start records: one per Namen.DAT record, each file read once.
    std::vector<Namensatz> namen = meet.namenDatei().readAll();
    const auto namen2Datei = meet.namen2Datei();
    const std::vector<Namen2Satz> namen2 = namen2Datei.exists() ? namen2Datei.readAll() : std::vector<Namen2Satz>{};
    const Satzliste<Vereinssatz> vereine(meet.vereineDatei());
    r.reserve(namen.size());
    const int hNr = std::clamp(o.SpinHandicaps, 1, 16);
    auto startSatz = [&](const Namensatz& p, size_t n) {
        Listensatz s = frischerListensatz();
        const int vnr = p.Verein;
        const Vereinssatz& v = vereine.satz(vnr);
        s.VereinNr = uint16_t(vnr);
        setzeRangText(s.Verein, o.MedaillenExport ? v.Bezeichnung.trimmed() : v.Langname.trimmed());
        setzeRangText(s.Vereinsdateiname, Vereinsdateiname(v));
        setzeRangText(s.Schluessel, v.SGSchluessel.text());
        setzeRangText(s.Vorname, p.Vorname.trimmed());
        setzeRangText(s.Familienname, o.Endlaufteilnehmer ? QStringLiteral("#%1").arg(qulonglong(n), 8, 10, QLatin1Char('0'))
                                                          : p.Familienname.trimmed());
        setzeRangText(s.Namenzusatz, p.Namenzusatz.trimmed());
        QString name = FormatPersonName(meet, p, vornameZuerst).trimmed();
        if (name.endsWith(QLatin1Char(','))) name.chop(1);
        setzeRangText(s.Name, name);
        setzeRangText(s.Jahrgang, p.Jahrgang.text());
        int h = o.CheckHandicaps ? int(p.Handicap[size_t(hNr)]) : 0;
        if (h >= kRangHandicapKlassen) h = 0;  // no such class: listed without one
        s.Handicap = uint8_t(h);
        s.Geschlecht = char(p.Geschlecht);
        const double vorher = n < namen2.size() ? double(namen2[n].PunkteVorWk1) : 0.0;
        s.Real = vorher;
        s.StartVorWk1 = vorher;
        return s;
    };
    for (size_t n = 0; n < namen.size(); ++n) r.push_back(startSatz(namen[n], n));
    if (fragen.abgebrochen()) return abbruch();

    const auto wks = meet.wkTitelDatei().readAll();
    const Satzliste<Wertungskonservensatz> konserven(meet.wertungDatei());
    const Runden runden(wks);
    const Titelangaben angaben = titelangaben(titel);
    Lauf lauf{meet, o, form, r};

    auto wkGewaehlt = [&](int k) { return k >= 1 && k <= kRangMaxWk && o.WkWahl[size_t(k)]; };
    auto wkPasst = [&](const WkTitelSatz& wk) {
        if (o.Geschlechtwahl != 'A' && o.Geschlechtwahl != char(wk.Geschlecht)) return false;
        return wk.Staffelteilnehmer > 0 ? o.Staffelstarts : o.Einzelstarts;
    };
    // Swimmers entered in a final, one set per final.
    std::map<int, std::set<int>> endlaufNamen;
    auto endlauf = [&](int h) -> const std::set<int>& {
        auto it = endlaufNamen.find(h);
        if (it != endlaufNamen.end()) return it->second;
        std::set<int> namenH;
        const auto f = meet.eventFile<Meldesatz>(wkdateien::Meldung, h);
        if (f.exists()) {
            const auto ms = f.readAll();
            for (size_t e = 1; e < ms.size(); ++e) namenH.insert(int(ms[e].Name));
        }
        return endlaufNamen.emplace(h, std::move(namenH)).first->second;
    };

    const int von = std::max(1, o.prVonWk);
    const int bis = std::min({o.prBisWK, kRangMaxWk, int(wks.size()) - 1});
    Verweispruefung verweise(meet);
    verweise.pruefeWettkaempfe();
    for (int k = von; k <= bis; ++k) {
        if (!wkGewaehlt(k)) continue;
        const WkTitelSatz& wk = wks[size_t(k)];
        // A template beyond Wertung.Dat is the file's error, never a relay left out.
        verweise.pruefe(dateien::WkTitelDat, 0, k, wk);
        // So is an entry lost from the end of Meldung.NNN (named still by heats and protocol).
        verweise.pruefeVerweiseAuf(wkdateien::Meldung, k);
        if (o.Vereinsergebnis) erg.weitesteWkNr = k;
        if (!wkPasst(wk)) continue;
        std::array<bool, kMaxWertungen + 1> beachtet = o.WertungBeruecksichtigen[size_t(k)];

        if (o.PunkteAddition) {
            const auto e = PruefeUeberschneidungen(wk, wk.WkNrAlpha.text(), konserven, beachtet,
                                                   [&](const Ueberschneidung& u) { return fragen.waehleWertungen(u); });
            if (e != UeberschneidungsErgebnis::Ok) return abbruch();
        }

        const auto meldungen = meet.eventFile<Meldesatz>(wkdateien::Meldung, k);
        const std::vector<Meldesatz> ms = meldungen.exists() ? meldungen.readAll() : std::vector<Meldesatz>{};
        // The members of the relay teams, for their certificates.
        const Staffelbeine beine = o.nurStaffeln() && wk.Staffelteilnehmer > 1 ? Staffelbeine(meet, k, int(wk.Staffelteilnehmer))
                                                                              : Staffelbeine();
        // First swim-off entry of every swimmer: the event's entries, then its swim-off
        // entries (MeldungN.), where swim-offs are entered.
        const std::map<int, Meldesatz> nachschwimmer = ersteNachschwimmer(meet, k, ms);
        const int h = wk.VorlaufVonWk;
        const bool heatsRegel = h > 0 && h < int(wks.size()) && wkGewaehlt(h) && o.Vorlauf && wkPasst(wks[size_t(h)]);
        const QString wkTitel = BuildEventTitle(wk.Name.text(), wk.Bestenliste, wk.Ausuebung, k, true, angaben, runden).left(40);

        for (size_t e = 1; e < ms.size(); ++e) {
            const Meldesatz& m = ms[e];
            const int nr = m.Name;
            // An empty slot has nobody to rank; a name beyond Namen.DAT is the file error.
            if (nr <= 0) continue;
            // A swimmer another station added since the names were read is ranked too.
            Listensatz& s = wachsendeTabelle<Namensatz>(r, nr, meet.namenDatei().path(), [&](const Namensatz& p, qint64 n) {
                namen.push_back(p);
                return startSatz(p, size_t(n));
            });
            if (double(s.Real) < 0) continue;
            const char pg = char(s.Geschlecht);
            if (o.Geschlechtwahl == 'M' || o.Geschlechtwahl == 'W') {
                const bool staffelFrei = wk.Staffelteilnehmer > 0 && char(wk.Geschlecht) == o.Geschlechtwahl;
                if (!staffelFrei && pg != o.Geschlechtwahl) continue;
            }
            bool keyOk = true;
            for (int j = 0; j < 5; ++j) {
                const bool gesetzt = namen[size_t(nr)].RangCup[size_t(j)];
                if ((o.Schluessel[size_t(j)] == 1 && !gesetzt) || (o.Schluessel[size_t(j)] == 2 && gesetzt)) keyOk = false;
            }
            if (!keyOk) continue;
            if (heatsRegel && endlauf(h).count(nr)) continue;

            // A place counts in the categories whose group holds the swimmer.
            std::array<bool, kMaxWertungen + 1> eigene = beachtet;
            nurGruppenMit(wk, namen[size_t(nr)], [&](int kn) -> const Wertungskonservensatz& { return konserven.satz(kn); }, eigene);
            if (!m.Nachschwimmer) {
                lauf.werteMeldungAus(s, wk, m, eigene, wkTitel);
                // A team without members has none (never another team's legs).
                for (const Staffelsatz& bein : beine.von(m)) {
                    const int16_t mitglied = int16_t(bein.Name);
                    auto& t = s.Teilnehmer;
                    if (std::any_of(t.begin(), t.end(), [&](const I16& x) { return int16_t(x) == mitglied; })) continue;
                    auto frei = std::find_if(t.begin(), t.end(), [](const I16& x) { return int16_t(x) == -1; });
                    if (frei != t.end()) *frei = mitglied;
                }
            }
            const Meldesatz* aktuell = &m;
            if (char(m.Status) != 'A') {
                auto it = nachschwimmer.find(nr);
                if (it != nachschwimmer.end()) {
                    aktuell = &it->second;
                    if (char(aktuell->Status) == 'A') lauf.werteMeldungAus(s, wk, *aktuell, eigene, wkTitel);
                }
            }
            if (!o.PunkteAddition && !o.CheckBeste && !o.CheckNurStatusA) {
                const char st = char(aktuell->Status);
                if (st != 'A' && st != 'k') s.Real = -1.0;
            }
        }
        fragen.fortschritt(int((k - von + 1) * 50 / std::max(1, bis - von + 1)));
        if (fragen.abgebrochen()) return abbruch();
    }
    if (fragen.abgebrochen()) return abbruch();

    if (!o.PunkteAddition && o.CheckBeste) {
        for (size_t i = 1; i < r.size(); ++i) {
            Listensatz& s = r[i];
            double summe = 0;
            for (int k = 0; k < lauf.beste() && summe >= 0; ++k) {
                const double t = rangSekunden(s.Einzelergebnis[size_t(k)].text(), form);
                if (t > 0) summe += t;
                else summe = -1;
            }
            s.Real = summe;
        }
    }
    for (size_t i = 1; i < r.size(); ++i)
        if (double(r[i].Real) > 0 && r[i].AnzahlEintraege < o.Minimum) r[i].Real = 0.0;

    if (!filtereUndSortiere()) return abbruch();
    return erg;
}

} // namespace wellar
