#include "sprecherrangliste.h"

#include "ergebnisgruppe.h"
#include "personen.h"
#include "satztabelle.h"
#include "sprecherdaten.h"
#include "meetverweise.h"
#include "satzzugriff.h"
#include "texte.h"
#include "wettkampftitel.h"
#include "zeiten.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <map>

namespace wellar {

namespace {

const QString kAcht = QString(8, QLatin1Char(' '));
const QString kVierzig = QString(40, QLatin1Char(' '));

QString statusWort(char status) {
    switch (status) {
    case 'D': return QStringLiteral("disqu.");
    case 'F': return QStringLiteral("Aufgabe");
    case 'U': return QStringLiteral("Zeit übe");  // "Zeit überschritten" in eight places
    default: return QString();
    }
}

// Points as the lines show them: no decimals, right-aligned in eight places.
QString punkteText(double p) {
    return QString::number(double(std::llround(p)), 'f', 0).rightJustified(8, QLatin1Char(' '));
}

class Sammler {
public:
    Sammler(const AnnouncerOptions& o, Zeitform form) : o_(o), form_(form) {}

    int beste() const { return std::clamp(o_.Beste, 1, kSprecherRangSlots); }

    void setze(SprecherRanglistenSatz& s, int slot, const QString& titel, const QString& wert, int platz, const QString& zusatz) {
        const size_t k = size_t(slot - 1);
        s.Titel[k] = titel.left(40);
        s.Wert[k] = wert.left(8);
        s.Platz[k] = platz;
        s.Zusatz[k] = zusatz.left(8);
    }

    static void tausche(SprecherRanglistenSatz& s, size_t a, size_t b) {
        std::swap(s.Punkte[a], s.Punkte[b]);
        std::swap(s.Titel[a], s.Titel[b]);
        std::swap(s.Wert[a], s.Wert[b]);
        std::swap(s.Platz[a], s.Platz[b]);
        std::swap(s.Zusatz[a], s.Zusatz[b]);
    }

    double sekunden(const QString& zeit) const { return TimeTextToSeconds(FormatTimeForOutput(zeit, form_, false), form_); }

    // Best N in a points addition: a better result takes slot 20 and moves up.
    void InsertBestPoints(SprecherRanglistenSatz& s, double pkt, int platz, const QString& titel, const QString& zeit) {
        const size_t z = kSprecherRangSlots - 1;
        if (pkt > s.Punkte[z] || (o_.CheckAlleEintraege && s.Titel[z].trimmed().isEmpty())) {
            s.Punkte[z] = pkt;
            setze(s, kSprecherRangSlots, titel, punkteText(pkt), platz, zeit);
        }
        for (size_t p = 1; p < size_t(kSprecherRangSlots); ++p)
            for (size_t q = p; q >= 1; --q)
                if (s.Punkte[q] >= s.Punkte[q - 1] && !s.Titel[q].trimmed().isEmpty()) tausche(s, q, q - 1);
        double summe = 0;
        for (int i = 0; i < beste(); ++i) summe += s.Punkte[size_t(i)];
        s.Summe = summe;
    }

    // Best N in a time addition: the slots ordered by time text, blanks last.
    void ordneZeiten(SprecherRanglistenSatz& s) {
        const QString aaaa = QStringLiteral("AAAAAAAA");
        for (auto& w : s.Wert)
            if (w == kAcht) w = aaaa;
        for (size_t p = 1; p < size_t(kSprecherRangSlots); ++p)
            for (size_t q = p; q >= 1; --q)
                if (s.Wert[q] < s.Wert[q - 1]) tausche(s, q, q - 1);
        for (auto& w : s.Wert)
            if (w == aaaa) w = kAcht;
        double summe = 0;
        for (int i = 0; i < beste(); ++i)
            if (s.Wert[size_t(i)] != kAcht) summe += sekunden(s.Wert[size_t(i)]);
        s.Summe = summe;
    }

    void CollectRankingResult(SprecherRanglistenSatz& s, const WkTitelSatz& wk, const Meldesatz& m,
                              const std::array<bool, kMaxWertungen + 1>& beachtet, const QString& titel) {
        const char st = char(m.Status);
        const QString zeit = m.Endzeit.text();
        const bool statusErgebnis = (st == 'D' || st == 'F' || st == 'U') && !o_.CheckNurStatusA;
        auto gilt = [&](int j) {
            return wk.wertung(j).KonservenNr >= 0 && beachtet[size_t(j)] && m.Wertung[size_t(j - 1)].Platz > 0;
        };
        auto statusSlot = [&] {
            ++s.Anzahl;
            if (s.Anzahl <= kSprecherRangSlots) {
                const size_t k = size_t(s.Anzahl - 1);
                s.Titel[k] = titel.left(40);
                s.Platz[k] = 0;
                s.Zusatz[k] = statusWort(st);
            }
        };
        if (o_.PresseAlsPunkte) {
            if (st == 'A') {
                for (int j = 1; j <= kMaxWertungen; ++j) {
                    if (!gilt(j)) continue;
                    const double pkt = m.Wertung[size_t(j - 1)].Punkte;
                    const int platz = m.Wertung[size_t(j - 1)].Platz;
                    if (o_.CheckBeste) {
                        InsertBestPoints(s, pkt, platz, titel, zeit);
                        ++s.Anzahl;
                    } else {
                        s.Summe += pkt;
                        ++s.Anzahl;
                        if (s.Anzahl <= kSprecherRangSlots) setze(s, s.Anzahl, titel, punkteText(pkt), platz, zeit);
                    }
                }
            } else if (statusErgebnis) {
                statusSlot();
                if (s.Anzahl <= kSprecherRangSlots) s.Wert[size_t(s.Anzahl - 1)] = QString();
            }
            return;
        }
        // Time addition: one time per event, in its first applying category.
        int j = 1;
        while (j <= kMaxWertungen && !gilt(j)) ++j;
        const bool hatWertung = j <= kMaxWertungen;
        if (!o_.CheckBeste) {
            if (st == 'A' && hatWertung) {
                s.Summe += sekunden(zeit);
                ++s.Anzahl;
                if (s.Anzahl <= kSprecherRangSlots)
                    setze(s, s.Anzahl, titel, zeit, m.Wertung[size_t(j - 1)].Platz, punkteText(m.Wertung[size_t(j - 1)].Punkte));
            } else if (statusErgebnis) {
                statusSlot();
            }
            return;
        }
        const size_t z = kSprecherRangSlots - 1;
        auto zaehle = [&] {
            if (o_.CheckAlleEintraege || s.Anzahl < beste()) ++s.Anzahl;
        };
        if (st == 'A' && hatWertung) {
            zaehle();
            if (s.Wert[z] == kAcht || s.Wert[z] > zeit)
                setze(s, kSprecherRangSlots, titel, zeit, m.Wertung[size_t(j - 1)].Platz, punkteText(m.Wertung[size_t(j - 1)].Punkte));
        } else if (statusErgebnis) {
            zaehle();
            if (s.Wert[z] == kAcht) setze(s, kSprecherRangSlots, titel, QStringLiteral("--------"), 0, statusWort(st));
        }
        ordneZeiten(s);
    }

private:
    const AnnouncerOptions& o_;
    Zeitform form_;
};

bool wkGewaehlt(const AnnouncerOptions& o, int k) { return k >= 1 && k < int(o.WkWahl.size()) && o.WkWahl[size_t(k)]; }

} // namespace

SprecherWertungsWahl& sprecherWertungsWahl() {
    static SprecherWertungsWahl wahl;
    return wahl;
}

SprecherRanglistenDaten SprecherRanglisteVorbereiten(Meet& meet, const AnnouncerOptions& o) {
    SprecherRanglistenDaten erg;
    const VeranstaltungTitSatz titel = meet.titelSatz();
    const Zeitform form = zeitform(titel.Freiwasser);
    std::vector<Namensatz> namen = meet.namenDatei().readAll();
    const auto vereine = meet.vereineDatei().readAll();
    const auto wks = meet.wkTitelDatei().readAll();
    const auto wd = meet.wertungDatei();
    const Satzliste<Wertungskonservensatz> konserven =
        wd.exists() ? Satzliste<Wertungskonservensatz>(wd) : Satzliste<Wertungskonservensatz>({}, wd.path());
    const Runden runden(wks);
    const Titelangaben angaben = titelangaben(titel);
    Sammler sammler(o, form);

    // One line per name record; record 0 belongs to nobody and is never ranked.
    std::vector<SprecherRanglistenSatz> r;
    r.reserve(namen.size());
    const int hNr = std::clamp(o.SpinHandicapsRL, 1, 16);
    auto zeile = [&](const Namensatz& p, size_t n) {
        SprecherRanglistenSatz s;
        s.NamensNr = int(n);
        const int vnr = p.Verein;
        const Vereinssatz& v = satzAus(vereine, vnr, meet.vereineDatei().path());
        s.Vereinsname = v.Langname.text().trimmed().left(40);
        s.SGSchluessel = v.SGSchluessel.text();
        QString name = FormatPersonName(meet, p, false).trimmed();
        if (name.endsWith(QLatin1Char(','))) name.chop(1);
        s.Anzeigename = name.left(40);
        s.Jahrgang = p.Jahrgang.text();
        // Every class is ranked under its own heading, never among the swimmers without
        // one; a class Schaden.Kla does not hold is that file's error at its heading.
        s.Klasse = o.CheckHandicapsRL ? int(p.Handicap[size_t(hNr)]) : 0;
        s.Geschlecht = char(p.Geschlecht);
        s.Titel.fill(kVierzig);
        s.Wert.fill(kAcht);
        s.Zusatz.fill(kAcht);
        return s;
    };
    for (size_t n = 0; n < namen.size(); ++n) r.push_back(zeile(namen[n], n));

    auto wkPasst = [&](const WkTitelSatz& wk) {
        if (o.PresseSummenSex != 'A' && o.PresseSummenSex != char(wk.Geschlecht)) return false;
        return wk.Staffelteilnehmer > 0 ? o.Staffelstarts : o.Einzelstarts;
    };
    const int bis = std::min(o.PresseBisWkNr, int(wks.size()) - 1);
    Verweispruefung verweise(meet);
    verweise.pruefeWettkaempfe();
    for (int i = std::max(1, o.PresseVonWkNr); i <= bis; ++i) {
        if (!wkGewaehlt(o, i)) continue;
        const WkTitelSatz& wk = wks[size_t(i)];
        // A template beyond Wertung.Dat is the file's error, never a category left out.
        verweise.pruefe(dateien::WkTitelDat, 0, i, wk);
        if (!wkPasst(wk)) continue;
        std::array<bool, kMaxWertungen + 1> beachtet;
        std::copy(o.WertungBeruecksichtigen[size_t(i)].begin(), o.WertungBeruecksichtigen[size_t(i)].end(), beachtet.begin());
        if (o.PresseAlsPunkte) {
            // The question cannot be cancelled; a line that is no number keeps its category.
            PruefeUeberschneidungen(wk, wk.WkNrAlpha.text().trimmed(), konserven, beachtet,
                                    [](const Ueberschneidung& u) -> std::optional<std::vector<bool>> {
                                        const SprecherWertungsWahl& wahl = sprecherWertungsWahl();
                                        return wahl ? wahl(u) : SprecherWertungenImDialog(u);
                                    });
        }
        const auto datei = meet.eventFile<Meldesatz>(wkdateien::Meldung, i);
        const std::vector<Meldesatz> ms = datei.exists() ? datei.readAll() : std::vector<Meldesatz>{};
        // First swim-off entry of each swimmer (swim-off file included), and the
        // swimmers of the following event.
        const std::map<int, Meldesatz> nachschwimmer = ersteNachschwimmer(meet, i, ms);
        std::set<int> folgeNamen;
        const int folge = wk.VorlaufVonWk;
        const bool folgeRegel = folge > 0 && wkGewaehlt(o, folge) && o.PresseVorlauf;
        if (folgeRegel) {
            const auto f = meet.eventFile<Meldesatz>(wkdateien::Meldung, folge);
            if (f.exists())
                for (const Meldesatz& m : f.readAll()) folgeNamen.insert(int(m.Name));
        }
        const QString wkTitel = BuildEventTitle(wk.Name.text(), wk.Bestenliste, wk.Ausuebung, i, true, angaben, runden).left(40);

        for (size_t q = 1; q < ms.size(); ++q) {
            const Meldesatz& m = ms[q];
            const int nr = m.Name;
            if (nr <= 0) continue;  // empty slot
            // A swimmer another station added since the names were read is ranked too.
            SprecherRanglistenSatz& s = wachsendeTabelle<Namensatz>(r, nr, meet.namenDatei().path(), [&](const Namensatz& p, qint64 n) {
                namen.push_back(p);
                return zeile(p, size_t(n));
            });
            if (s.Summe < 0) continue;
            if (o.PresseSummenSex == 'M' || o.PresseSummenSex == 'W') {
                const bool team = wk.Staffelteilnehmer > 0 && char(wk.Geschlecht) == o.PresseSummenSex;
                if (!team && s.Geschlecht != o.PresseSummenSex) continue;
            }
            bool schluesselOk = true;
            for (size_t k = 0; k < 5; ++k) {
                const bool gesetzt = namen[size_t(nr)].RangCup[k];
                if ((o.Schluessel[k] == 1 && !gesetzt) || (o.Schluessel[k] == 2 && gesetzt)) schluesselOk = false;
            }
            if (!schluesselOk) continue;
            if (folgeRegel && folgeNamen.count(nr)) continue;

            // A place counts in the categories whose group holds the swimmer.
            std::array<bool, kMaxWertungen + 1> eigene = beachtet;
            nurGruppenMit(wk, namen[size_t(nr)], [&](int kn) -> const Wertungskonservensatz& { return konserven.satz(kn); }, eigene);
            if (!m.Nachschwimmer) sammler.CollectRankingResult(s, wk, m, eigene, wkTitel);
            const Meldesatz* aktuell = &m;
            if (char(m.Status) != 'A') {
                const auto it = nachschwimmer.find(nr);
                if (it != nachschwimmer.end()) {
                    aktuell = &it->second;
                    if (char(aktuell->Status) == 'A') sammler.CollectRankingResult(s, wk, *aktuell, eigene, wkTitel);
                }
            }
            if (!o.PresseAlsPunkte && !o.CheckBeste && !o.CheckNurStatusA) {
                const char st = char(aktuell->Status);
                if (st != 'A' && st != 'k') s.Summe = -1;
            }
        }
    }

    if (!o.PresseAlsPunkte && o.CheckBeste) {
        for (size_t n = 1; n < r.size(); ++n) {
            SprecherRanglistenSatz& s = r[n];
            double summe = 0;
            for (int k = 0; k < sammler.beste() && summe >= 0; ++k) {
                const double t = sammler.sekunden(s.Wert[size_t(k)]);
                summe = t > 0 ? summe + t : -1;
            }
            s.Summe = summe;
        }
    }
    for (size_t n = 1; n < r.size(); ++n)
        if (r[n].Summe > 0 && r[n].Anzahl < o.Minimum) r[n].Summe = 0;

    for (size_t n = 1; n < r.size(); ++n)
        if (r[n].Summe > 0) erg.zeilen.push_back(std::move(r[n]));
    for (const SprecherRanglistenSatz& s : erg.zeilen) erg.klassen[size_t(s.Klasse)] = true;

    // Stable: equal keys keep the order of Namen.DAT.
    const bool punkte = o.PresseAlsPunkte, umgekehrt = o.CheckUmgekehrteReihenfolge;
    const int eintraege = o.CheckNachEintraegenSinkend ? -1 : (o.CheckNachEintraegenSteigend ? 1 : 0);
    std::stable_sort(erg.zeilen.begin(), erg.zeilen.end(), [&](const SprecherRanglistenSatz& a, const SprecherRanglistenSatz& b) {
        if (eintraege != 0 && a.Anzahl != b.Anzahl) return eintraege > 0 ? a.Anzahl < b.Anzahl : a.Anzahl > b.Anzahl;
        const bool hoeherZuerst = punkte != umgekehrt;
        return hoeherZuerst ? a.Summe > b.Summe : a.Summe < b.Summe;
    });
    return erg;
}

// ---------------------------------------------------------------- pages

namespace {

class Ranglistenseiten {
public:
    Ranglistenseiten(Ansager& a, SprecherRanglistenDaten& r) : a_(a), kit_(a.kit), o_(a.opt), z_(r.zeilen), klassen_(r.klassen) {}
    void zeichne();

private:
    QString t(const QString& s) const { return a_.term(s); }
    int16_t& y() { return a_.y(); }
    void kopf();
    bool imJahr(const SprecherRanglistenSatz& s) const {
        Ergebnisgruppe g;
        g.jgAlt = von_;
        g.jgJung = bis_;
        return g.nimmtJahrgang(s.Jahrgang.trimmed());
    }
    // The places of the group's lines (any class), by line.
    void gruppenPlaetze();
    bool PrintRankingGroupHeading(const Wertungskonservensatz& k);
    void umbruch(size_t naechste);
    void AdjustRankingPageBottom(size_t ab);
    QString GetRankingClassHeading(int c);
    bool HasRankingClassInGroup(int c) const;
    bool imBereich(int platz) const { return platz >= o_.PresseVonPos && platz <= o_.PresseBisPos; }
    void zeile(size_t r, int gezeigt);

    Ansager& a_;
    Druckkit& kit_;
    const AnnouncerOptions& o_;
    SprecherKlassennamen klassennamen_{a_.meet};
    const std::vector<SprecherRanglistenSatz>& z_;
    const std::array<bool, kSprecherRangKlassen>& klassen_;
    int rahmenOben_ = 30;
    int seitenEnde_ = 2900;
    QString von_, bis_;
    QString ueberschrift_;
    std::vector<int> platz_;  // place in the group per line, 0 outside the years
};

void Ranglistenseiten::kopf() {
    const int yy0 = y();
    kit_.SetFontSizeLarge();
    kit_.SetFontBoldOn();
    a_.mitte(1200, yy0, o_.RanglistTitel);
    y() = int16_t(y() + 100);
    kit_.SetFontSizeSmall();
    kit_.SetFontBoldOff();
    int yy = y();
    QString wk = QStringLiteral("( ") + t(QStringLiteral("Wettkampf")) + QLatin1Char(' ') + kit_.GetEventNumberText(o_.PresseVonWkNr).trimmed() +
                 QStringLiteral(" - ") + kit_.GetEventNumberText(o_.PresseBisWkNr).trimmed() + QStringLiteral(" )");
    if (o_.WkEinzeln) wk.insert(1, QLatin1Char(' ') + t(QStringLiteral("einzelne WK aus")));
    a_.mitte(1200, yy - 10, wk);
    if (o_.CheckBeste)
        kit_.PrintText(150, yy - 10, QStringLiteral("( ") + t(QStringLiteral("begrenzt auf die besten")) + QLatin1Char(' ') +
                                         QString::number(o_.Beste) + QLatin1Char(' ') + t(QStringLiteral("Einträge")) + QStringLiteral(" )"));
    if (o_.Minimum > 1)
        a_.rechts(2250, o_.PresseVorlauf ? yy - 10 : yy + 40,
                  QStringLiteral("( ") + t(QStringLiteral("nur mit mind.")) + QLatin1Char(' ') + QString::number(o_.Minimum) +
                      QLatin1Char(' ') + t(QStringLiteral("Einträgen")) + QStringLiteral(" )"));
    y() = int16_t(y() + 50);
    yy = y();
    if (o_.PresseVonPos > 1 || o_.PresseBisPos < 32767)
        a_.mitte(1200, yy - 10, QStringLiteral("( ") + t(QStringLiteral("Platz")) + QLatin1Char(' ') + QString::number(o_.PresseVonPos) +
                                    QStringLiteral(" - ") + QString::number(o_.PresseBisPos) + QStringLiteral(" )"));
    if (o_.PresseVorlauf) a_.rechts(2250, yy - 10, QStringLiteral("( ") + t(QStringLiteral("mit Vorlauf-Beachtung")) + QStringLiteral(" )"));
    QString auswahl;
    const bool einzel = o_.Einzelstarts, staffel = o_.Staffelstarts;
    const QString art = einzel && staffel ? QStringLiteral("Wettkämpfe") : einzel ? QStringLiteral("Einzelstarts") : QStringLiteral("Staffeln");
    switch (o_.PresseSummenSex) {
    case 'M': auswahl = QStringLiteral("nur männl. ") + art; break;
    case 'W': auswahl = QStringLiteral("nur weibl. ") + art; break;
    case 'X': auswahl = QStringLiteral("nur mixed ") + art; break;
    default:
        if (einzel != staffel) auswahl = QStringLiteral("nur ") + art;
        break;
    }
    if (!auswahl.isEmpty()) kit_.PrintText(150, yy - 10, QStringLiteral("( ") + t(auswahl) + QStringLiteral(" )"));
    kit_.SetFontSizeNormal();
    kit_.PrintLine(100, yy + 50, 2300, yy + 50);
    y() = int16_t(y() + 100);
}

void Ranglistenseiten::gruppenPlaetze() {
    platz_.assign(z_.size(), 0);
    int laufend = 1, gezeigt = 1;
    double vorher = 0;
    for (size_t r = 0; r < z_.size(); ++r) {
        if (!imJahr(z_[r])) continue;
        if (z_[r].Summe != vorher) gezeigt = laufend;
        platz_[r] = gezeigt;
        vorher = z_[r].Summe;
        ++laufend;
    }
}

bool Ranglistenseiten::PrintRankingGroupHeading(const Wertungskonservensatz& k) {
    int letzter = 0;
    for (int p : platz_) letzter = std::max(letzter, p);
    const bool zeigen = letzter >= o_.PresseVonPos;
    if (k.Einzelwertung) {
        ueberschrift_ = t(QStringLiteral("Jahrgang")) + QLatin1Char(' ') + von_;
    } else if (k.Serientitel) {
        const bool offenAlt = von_ == QStringLiteral("1890"), offenJung = bis_ == QStringLiteral("2110");
        if (offenAlt && offenJung) ueberschrift_ = t(QStringLiteral("alle Jahrgänge"));
        else if (offenAlt) ueberschrift_ = t(QStringLiteral("Jahrgänge")) + QLatin1Char(' ') + bis_ + QLatin1Char(' ') + t(QStringLiteral("u.ä."));
        else if (offenJung) ueberschrift_ = t(QStringLiteral("Jahrgänge")) + QLatin1Char(' ') + von_ + QLatin1Char(' ') + t(QStringLiteral("u.j."));
        else ueberschrift_ = t(QStringLiteral("Jahrgänge")) + QLatin1Char(' ') + von_ + QLatin1Char('-') + bis_;
    } else {
        ueberschrift_ = k.Gruppentitel.text();
    }
    if (!o_.CheckHandicapsRL && zeigen) {
        if (y() > seitenEnde_ - 160) umbruch(z_.size());
        kit_.SetFontBoldOn();
        kit_.SetFontHeight(60);
        kit_.PrintText(150, y(), ueberschrift_);
        kit_.SetFontBoldOff();
        kit_.SetFontHeight(45);
        y() = int16_t(y() + 70);
    }
    return zeigen;
}

void Ranglistenseiten::umbruch(size_t naechste) {
    kit_.PrintRoundRectangle(100, rahmenOben_, 2300, 2975, 50);
    a_.SaveAnnouncerPage();
    if (kit_.PrintHandle()) kit_.PrintHandle()->setzeFuellung(std::nullopt);
    rahmenOben_ = 30;
    y() = 75;
    AdjustRankingPageBottom(naechste);
    kit_.SetFontBoldOff();
}

// The last lines of a group go to the next page together instead of a short rest.
void Ranglistenseiten::AdjustRankingPageBottom(size_t ab) {
    seitenEnde_ = 2900;
    int m = 0;
    for (size_t r = ab; r < z_.size(); ++r)
        if (platz_[r] > 0 && imBereich(platz_[r])) ++m;
    if (75 + 45 * m > 2900 && 75 + 45 * (m - 4) < 2900) seitenEnde_ = 75 + 45 * (m - 4);
}

QString Ranglistenseiten::GetRankingClassHeading(int c) {
    // Record 0 names the swimmers without a class ("ohne"): no heading of its own.
    const QString k = klassennamen_.name(c);
    return k == QStringLiteral("ohne") ? QString() : k;
}

bool Ranglistenseiten::HasRankingClassInGroup(int c) const {
    if (c < 0 || c >= kSprecherRangKlassen || !klassen_[size_t(c)]) return false;
    return std::any_of(z_.begin(), z_.end(), [&](const SprecherRanglistenSatz& s) { return s.Klasse == c && imJahr(s); });
}

void Ranglistenseiten::zeile(size_t r, int gezeigt) {
    const SprecherRanglistenSatz& s = z_[r];
    const int yy = y();
    kit_.PrintTextFitted(300, yy, 825, s.Anzeigename);
    if (s.Geschlecht != 'S') kit_.PrintText(850, yy, QLatin1Char('(') + s.Jahrgang + QLatin1Char(')'));
    kit_.PrintTextFitted(1000, yy, 1600, s.Vereinsname);
    if (o_.SGSchluessel) a_.rechtsAufWeiss(1600, yy, s.SGSchluessel);
    const QString summe = o_.PresseAlsPunkte ? QString::number(double(std::llround(s.Summe)), 'f', 0)
                                             : SecondsToTimeText(s.Summe, zeitform(kit_.titel().Freiwasser)).trimmed();
    a_.rechts(1800, yy, summe);
    if (o_.Eintraege) a_.rechts(2275, yy, QString::number(s.Anzahl) + QLatin1Char(' ') + t(QStringLiteral("Einträge")));
    else if (o_.CheckBeste && o_.Beste == 1) kit_.PrintTextFitted(1850, yy, 2275, s.Titel[0].trimmed());
    y() = int16_t(y() + 45);
    (void)gezeigt;
    if (!o_.CheckAlleEintraege) return;
    kit_.SetFontSizeSmall();
    for (int k = 0; k < kSprecherRangSlots; ++k) {
        if (s.Wert[size_t(k)] == kAcht) continue;
        y() = int16_t(y() - 5);
        if (y() > seitenEnde_) {
            umbruch(r + 1);
            kit_.SetFontSizeSmall();
        }
        const int sy = y();
        kit_.PrintTextFitted(600, sy, 1100, s.Titel[size_t(k)].trimmed());
        if (o_.PresseAlsPunkte) {
            a_.rechts(1300, sy, t(s.Zusatz[size_t(k)].trimmed()));
            a_.rechts(1500, sy, s.Wert[size_t(k)].trimmed());
        } else {
            a_.rechts(1300, sy, s.Wert[size_t(k)].trimmed());
        }
        y() = int16_t(y() + 45);
    }
    kit_.SetFontSizeNormal();
}

void Ranglistenseiten::zeichne() {
    a_.beginne();
    if (kit_.PrintHandle()) kit_.PrintHandle()->setzeFuellung(std::nullopt);
    rahmenOben_ = 30;
    seitenEnde_ = 2900;
    y() = int16_t(y() + 45);
    kopf();

    const auto wd = a_.meet.wertungDatei();
    const Satzliste<Wertungskonservensatz> konserven =
        wd.exists() ? Satzliste<Wertungskonservensatz>(wd) : Satzliste<Wertungskonservensatz>({}, wd.path());
    for (int g = 0; g < int(o_.WertungArray.size()); ++g) {
        const int kn = o_.WertungArray[size_t(g)];
        if (kn < 0) continue;
        // A chosen group whose template lies beyond Wertung.Dat is the file's error,
        // never a ranking printed without it.
        const Wertungskonservensatz& k = konserven.satz(kn);
        const QString alt = k.alt.text() == QStringLiteral("u.ä.") ? QStringLiteral("1890") : k.alt.text().trimmed();
        const QString jung = k.jung.text() == QStringLiteral("u.j.") ? QStringLiteral("2110") : k.jung.text().trimmed();
        std::vector<std::pair<QString, QString>> durchgaenge;
        if (k.Einzelwertung) {
            // Year by year from the young end; a bound that is no year gives no group.
            bool okA = false, okJ = false;
            const int a = alt.toInt(&okA), j = jung.toInt(&okJ);
            if (okA && okJ)
                for (int jahr = std::min(j, 2110); jahr >= std::max(a, 1890); --jahr) durchgaenge.push_back({QString::number(jahr), QString::number(jahr)});
        } else {
            durchgaenge.push_back({alt, jung});
        }
        for (const auto& [von, bis] : durchgaenge) {
            von_ = von;
            bis_ = bis;
            gruppenPlaetze();
            if (!PrintRankingGroupHeading(k)) continue;
            const int letzteKlasse = o_.CheckHandicapsRL ? kSprecherRangKlassen - 1 : 0;
            for (int c = 0; c <= letzteKlasse; ++c) {
                if (!HasRankingClassInGroup(c)) continue;
                if (o_.CheckHandicapsRL) {
                    const QString kl = GetRankingClassHeading(c);
                    kit_.SetFontBoldOn();
                    kit_.SetFontHeight(60);
                    const bool ohneGruppe = ueberschrift_.isEmpty() || ueberschrift_ == QStringLiteral(" ");
                    kit_.PrintText(150, y(), ohneGruppe ? kl : kl.isEmpty() ? ueberschrift_ : ueberschrift_ + QStringLiteral("  ") + kl);
                    kit_.SetFontBoldOff();
                    kit_.SetFontHeight(45);
                    y() = int16_t(y() + 70);
                }
                int laufend = 1, gezeigt = 1;
                double vorher = 0;
                for (size_t r = 0; r < z_.size(); ++r) {
                    if (y() > seitenEnde_) umbruch(r);
                    const SprecherRanglistenSatz& s = z_[r];
                    if ((o_.CheckHandicapsRL && s.Klasse != c) || !imJahr(s)) continue;
                    if (o_.CheckAlleEintraege) {
                        const int n = int(std::count_if(s.Wert.begin(), s.Wert.end(), [](const QString& w) { return w != kAcht; }));
                        if (y() + 40 * n > seitenEnde_) {
                            if (n < 6 || y() + 120 > seitenEnde_) umbruch(r);
                            else if (y() + 40 * (n - 4) <= seitenEnde_) seitenEnde_ -= 160;
                        }
                    }
                    if (s.Summe != vorher) {
                        gezeigt = laufend;
                        if (imBereich(gezeigt)) a_.rechts(250, y(), QString::number(gezeigt) + QLatin1Char('.'));
                    }
                    if (imBereich(gezeigt)) zeile(r, gezeigt);
                    vorher = s.Summe;
                    ++laufend;
                }
                y() = int16_t(y() + 45);
            }
        }
    }
    kit_.PrintRoundRectangle(100, rahmenOben_, 2300, y(), 50);
}

} // namespace

void SprecherRangliste(Ansager& a) {
    SprecherRanglistenDaten r = SprecherRanglisteVorbereiten(a.meet, a.opt);
    Ranglistenseiten seiten(a, r);
    seiten.zeichne();
}

} // namespace wellar
