// A small ranking meet: one club, swimmers, events with one scoring template, and
// a recording surface the print job frame may own.
#pragma once

#include "ranglistenberechnung.h"

#include "print/druckflaeche.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <gtest/gtest.h>

namespace wellar::test {

struct KeineFragen : RanglistenRueckfragen {
    std::optional<std::vector<bool>> antwort = std::vector<bool>{};
    int gefragt = 0;
    Ueberschneidung letzte;
    int abbrechenNach = -1;  // cancel at the n-th test
    int tests = 0;
    std::optional<std::vector<bool>> waehleWertungen(const Ueberschneidung& u) override {
        ++gefragt;
        letzte = u;
        return antwort;
    }
    bool abgebrochen() override { return abbrechenNach >= 0 && ++tests > abbrechenNach; }
};

struct RangMeet {
    MeetBuilder b;
    int verein = 0;
    int konserve = 0;
    std::vector<int> wks;
    std::vector<int> personen;

    explicit RangMeet(int events = 3, int swimmers = 3, const std::function<void(Wertungskonservensatz&)>& vorlage = {}) {
        verein = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        b.setClubDetails(verein, QStringLiteral("DSV"), QStringLiteral("Schwimmverein Nord"));
        konserve = b.addTemplate([&](Wertungskonservensatz& k) {
            k.alt.set(QStringLiteral("u.ä."));
            k.jung.set(QStringLiteral("u.j."));
            k.Serientitel = true;
            k.PunkteDruck = true;
            if (vorlage) vorlage(k);
        });
        const char* namen[] = {"Berg", "Kurz", "Lang", "Mohn", "Nuss", "Ost"};
        for (int i = 0; i < swimmers; ++i)
            personen.push_back(b.addSwimmer(verein, QString::fromLatin1(namen[i % 6]), QStringLiteral("Anna"),
                                            QStringLiteral("%1").arg(2010 + i % 3), 'W'));
        for (int i = 0; i < events; ++i) {
            const int wk = b.addEvent({.name = QStringLiteral(" 100 m Freistil"), .geschlecht = 'W'});
            b.setCategory(wk, 1, konserve);
            wks.push_back(wk);
        }
    }
    Meet& meet() { return b.meet(); }
    // Entry of person p in event wk with a result in category 1.
    int ergebnis(int wk, int p, char status, const QString& zeit, int platz, double punkte) {
        const int e = b.addEntry(wk, p);
        b.setPlacing(wk, e, 1, status, zeit, platz, punkte);
        return e;
    }
    RanglistenOptionen optionen(bool punkte = true) const {
        RanglistenOptionen o;
        o.prVonWk = 1;
        o.prBisWK = int(wks.size());
        for (int wk : wks) o.WkWahl[size_t(wk)] = true;
        o.WertungArray[0] = int16_t(konserve);
        o.PunkteAddition = punkte;
        o.Geschlechtwahl = 'A';
        return o;
    }
    Rangliste rechne(const RanglistenOptionen& o) {
        KeineFragen f;
        return BereiteRangliste(meet(), o, f, false);
    }
};

// Replaces a writer slot for one test and puts the installed one back.
template <class F>
struct Tausch {
    F& slot;
    F alt;
    Tausch(F& s, F neu) : slot(s), alt(s) { slot = std::move(neu); }
    ~Tausch() { slot = alt; }
};
template <class F>
Tausch(F&, F) -> Tausch<F>;

// Family names of the ranked lines, in order.
inline QStringList reihenfolge(const Rangliste& r) {
    QStringList l;
    for (size_t i = 1; i < r.saetze.size(); ++i) l << r.saetze[i].Familienname.text();
    return l;
}

} // namespace wellar::test
