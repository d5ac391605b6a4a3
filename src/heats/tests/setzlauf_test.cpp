#include "heats/meldungsliste.h"
#include "heats/setzen.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <gtest/gtest.h>

#include <map>

using namespace wellar;
using test::MeetBuilder;
using test::ScriptedMessages;

namespace {

struct Fragen : SetzFragen {
    std::vector<std::vector<int>> gruppen;
    bool leereBahnImDrittenLauf() override { return true; }
    bool waehleJahrgangsgruppen(Setzlauf& lauf, int h) override {
        while (lauf.restlicheJahrgaenge() > 0) {
            if (gruppen.empty()) return false;
            lauf.seedeJahrgaenge(gruppen.front(), h);
            gruppen.erase(gruppen.begin());
        }
        return true;
    }
};

struct Eintrag {
    QString jahr;
    QString zeit;
};

// Event with entries in the given order; the entry list is sorted as the office does.
struct Veranstaltung {
    MeetBuilder b;
    ScriptedMessages msgs;
    int club = 0;
    std::map<int, QString> jahrVon;  // entry -> year
    std::map<int, QString> zeitVon;  // entry -> entry time
    Veranstaltung() { club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD")); }
    int wk(test::EventSpec spec, const std::vector<Eintrag>& ms) {
        const int nr = b.addEvent(spec);
        for (const Eintrag& m : ms) {
            const int p = b.addSwimmer(club, QStringLiteral("N"), QStringLiteral("V"), m.jahr, 'W');
            const int e = b.addEntry(nr, p, m.zeit);
            jahrVon[e] = m.jahr;
            zeitVon[e] = m.zeit;
        }
        return nr;
    }
    void sortiere(int von, int bis) { ASSERT_TRUE(SortiereMeldungsliste(b.meet(), von, bis, 'M', {}, nullptr)); }
    // Years of the heats in order, one entry per occupied place.
    std::vector<QString> jahrgaengeNachLauf(int nr) {
        const int P = plaetzeProLauf(b.meet().wkTitelDatei().read(nr));
        const Startliste s = Startliste::lesen(b.meet(), nr, P);
        std::vector<QString> out;
        for (int h = 1; h <= s.anzahlLaeufe(); ++h) {
            QStringList jahre;
            for (int p = 1; p <= P; ++p)
                if (s.platz(h, p)) jahre << jahrVon[s.platz(h, p)];
            jahre.removeDuplicates();
            out.push_back(jahre.join(QLatin1Char('+')));
        }
        return out;
    }
};

std::vector<Eintrag> jahrgaenge(const std::vector<std::pair<QString, int>>& anzahl) {
    std::vector<Eintrag> out;
    int t = 10;
    for (const auto& [jahr, n] : anzahl)
        for (int i = 0; i < n; ++i) out.push_back({jahr, QStringLiteral(" 1:%1,00").arg(t++)});
    return out;
}

} // namespace

TEST(Setzlauf, JahrIndex) {
    EXPECT_EQ(jahrIndex(QStringLiteral("2010")), 110);
    EXPECT_EQ(jahrIndex(QStringLiteral("1900")), 0);
    EXPECT_EQ(jahrIndex(QStringLiteral("1899")), kJgOhne);
    EXPECT_EQ(jahrIndex(QStringLiteral("2102")), kJgOhne);
    EXPECT_EQ(jahrIndex(QStringLiteral("")), kJgOhne);
    EXPECT_EQ(jahrIndexKategorie(QStringLiteral("u.ä.")), kJgUndAelter);
    EXPECT_EQ(jahrIndexKategorie(QStringLiteral("u.j.")), kJgUndJuenger);
    EXPECT_EQ(jahrIndexKategorie(QStringLiteral("2008")), 108);
}

TEST(Setzlauf, JedenJahrgangEinzelnJungZuerstAbsolutZuletzt) {
    Veranstaltung v;
    const int wk = v.wk({.bahnen = 4},
                        jahrgaenge({{QStringLiteral("2010"), 4}, {QStringLiteral(""), 2}, {QStringLiteral("2012"), 3},
                                    {QStringLiteral("2011"), 4}}));
    v.sortiere(wk, wk);
    Fragen fragen;
    SetzOptionen opt;
    opt.laufArt = 'E';
    opt.jgModus = JgModus::JgEinzeln;
    ASSERT_EQ(Setzlauf(v.b.meet(), opt, fragen).lauf(wk, wk), SetzErgebnis::Erfolg);
    EXPECT_EQ(v.jahrgaengeNachLauf(wk), (std::vector<QString>{QStringLiteral(""), QStringLiteral("2012"),
                                                                 QStringLiteral("2011"), QStringLiteral("2010")}));

    // The absolutely fastest (one heat of 4) go last, whatever their years.
    ASSERT_EQ(Setzlauf(v.b.meet(), SetzOptionen{.laufArt = 'E', .CheckLoeschen = true}, fragen).lauf(wk, wk),
              SetzErgebnis::Erfolg);
    opt.CheckAbsolut = true;
    opt.SpinAbsolut = 1;
    opt.jungAlt = false;
    ASSERT_EQ(Setzlauf(v.b.meet(), opt, fragen).lauf(wk, wk), SetzErgebnis::Erfolg);
    // The 2010 entries (1:10..1:13) are the four fastest of the event.
    EXPECT_EQ(v.jahrgaengeNachLauf(wk), (std::vector<QString>{QStringLiteral(""), QStringLiteral("2011"),
                                                                 QStringLiteral("2012"), QStringLiteral("2010")}));
}

TEST(Setzlauf, AbsolutSchnellsteBildenDenLetztenLauf) {
    Veranstaltung v;
    std::vector<Eintrag> ms;
    for (int i = 0; i < 20; ++i)
        ms.push_back({QString::number(2008 + i % 4), QStringLiteral(" 1:%1,00").arg(10 + (i * 7) % 20)});
    const int wk = v.wk({.bahnen = 8}, ms);
    v.sortiere(wk, wk);
    Fragen fragen;
    SetzOptionen opt;
    opt.laufArt = 'E';
    opt.jgModus = JgModus::JgEinzeln;
    opt.CheckAbsolut = true;
    opt.SpinAbsolut = 1;
    ASSERT_EQ(Setzlauf(v.b.meet(), opt, fragen).lauf(wk, wk), SetzErgebnis::Erfolg);
    const Startliste s = Startliste::lesen(v.b.meet(), wk, 8);
    QStringList letzte;
    for (int p = 1; p <= 8; ++p) letzte << v.zeitVon[s.platz(s.anzahlLaeufe(), p)];
    letzte.sort();
    QStringList acht;
    for (int i = 10; i < 18; ++i) acht << QStringLiteral(" 1:%1,00").arg(i);
    EXPECT_EQ(letzte, acht);
}

TEST(Setzlauf, WieImProtokollMitFrageNachDerReihenfolge) {
    for (int antwort : {mrNein, mrJa}) {
        Veranstaltung v;
        Wertungskonservensatz k;
        k.alt.set(QStringLiteral("2008"));
        k.jung.set(QStringLiteral("2011"));
        k.Einzelwertung = true;
        v.b.meet().wertungDatei().replaceAll({k});
        const int wk = v.wk({.bahnen = 4}, jahrgaenge({{QStringLiteral("2009"), 2}, {QStringLiteral("2011"), 2},
                                                      {QStringLiteral("2008"), 2}, {QStringLiteral("2010"), 2}}));
        v.sortiere(wk, wk);
        v.msgs.answer(antwort);
        Fragen fragen;
        SetzOptionen opt;
        opt.laufArt = 'E';
        opt.jgModus = JgModus::WieProtokoll;
        ASSERT_EQ(Setzlauf(v.b.meet(), opt, fragen).lauf(wk, wk), SetzErgebnis::Erfolg);
        EXPECT_TRUE(v.msgs.anyContains(QStringLiteral("1. Wertung\n\nSollen die jüngsten Jahrgänge zuerst schwimmen ?")));
        const std::vector<QString> nein = {QStringLiteral("2008"), QStringLiteral("2009"), QStringLiteral("2010"),
                                           QStringLiteral("2011")};
        std::vector<QString> ja(nein.rbegin(), nein.rend());
        EXPECT_EQ(v.jahrgaengeNachLauf(wk), antwort == mrJa ? ja : nein);
    }
}

// A swimmer whom no group of the run takes (her year in no category of the protocol, her
// handicap class in no separated pass) keeps the event's start list as it was and is
// named; the other events of the range are seeded.
TEST(Setzlauf, EineMeldungOhneLaufLaesstDasMeldeergebnisUnveraendertUndWirdGenannt) {
    struct Fall {
        const char* name;
        JgModus modus;
        bool handicaps;
    };
    for (const Fall& f : {Fall{"Jahrgang in keiner Wertung", JgModus::WieProtokoll, false},
                          Fall{"Handicap-Klasse ohne Durchgang", JgModus::AlleJg, true}}) {
        SCOPED_TRACE(f.name);
        Veranstaltung v;
        Wertungskonservensatz k;
        k.alt.set(QStringLiteral("2008"));
        k.jung.set(QStringLiteral("2011"));
        v.b.meet().wertungDatei().replaceAll({k});
        const int vorher = v.wk({.bahnen = 4}, jahrgaenge({{QStringLiteral("2009"), 3}}));
        const int wk = v.wk({.bahnen = 4}, jahrgaenge({{QStringLiteral("2009"), 3}}));
        const int gast = v.b.addSwimmer(v.club, QStringLiteral("Berg"), QStringLiteral("Anna"),
                                        f.handicaps ? QStringLiteral("2009") : QStringLiteral("2005"), 'W');
        if (f.handicaps) {
            auto namen = v.b.meet().namenDatei();
            Namensatz n = namen.read(gast);
            n.Handicap[0] = 80;
            namen.write(gast, n);
        }
        v.b.addEntry(wk, gast, QStringLiteral(" 1:20,00"));
        v.sortiere(vorher, wk);
        v.b.setLane(wk, 1, 4, 1);  // the start list the event keeps
        auto startliste = [&] {
            std::vector<int> out;
            for (const IndexSatz& r : v.b.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, wk).readAll()) out.push_back(int(r));
            return out;
        };
        const std::vector<int> alt = startliste();
        Fragen fragen;
        SetzOptionen opt;
        opt.laufArt = 'E';
        opt.jgModus = f.modus;
        opt.CheckTrenneHandicaps = f.handicaps;
        for (int e : {vorher, wk}) v.b.changeEvent(e, [&](WkTitelSatz& t) {
            t.wertung(1).KonservenNr = 0;
            for (int w = 2; w <= kMaxWertungen; ++w) t.wertung(w).KonservenNr = -1;
        });
        ASSERT_EQ(Setzlauf(v.b.meet(), opt, fragen).lauf(vorher, wk), SetzErgebnis::Erfolg);
        EXPECT_EQ(startliste(), alt);
        EXPECT_TRUE(v.msgs.anyContains(QStringLiteral("Anna Berg")));
        EXPECT_TRUE(v.msgs.anyContains(QStringLiteral("Das Meldeergebnis dieses WK bleibt unverändert.")));
        EXPECT_EQ(v.jahrgaengeNachLauf(vorher), std::vector<QString>{QStringLiteral("2009")});
    }
}

TEST(Setzlauf, AutomatischeArtLoeschenUndAlleAbgemeldet) {
    Veranstaltung v;
    const auto acht = jahrgaenge({{QStringLiteral("2010"), 8}});
    const int vorlauf = v.wk({.name = QStringLiteral(" 100 m Freistil"), .bahnen = 4, .vorlaufVonWk = 2}, acht);
    const int finale = v.wk({.bahnen = 4}, jahrgaenge({{QStringLiteral("2010"), 2}}));
    const int abgemeldet = v.wk({.bahnen = 4}, jahrgaenge({{QStringLiteral("2010"), 3}}));
    for (int e = 1; e <= 3; ++e) v.b.setResult(abgemeldet, e, 'Z');
    v.sortiere(vorlauf, abgemeldet);
    MEPixelSatz px;
    auto pixel = v.b.meet().mePixelDatei();
    std::vector<MEPixelSatz> pxs;
    for (int wk : {0, 1, 5, 2}) {
        px.WkNr = uint16_t(wk);
        pxs.push_back(px);
    }
    pixel.replaceAll(pxs);

    Fragen fragen;
    ASSERT_EQ(Setzlauf(v.b.meet(), SetzOptionen{}, fragen).lauf(vorlauf, abgemeldet), SetzErgebnis::Erfolg);
    EXPECT_EQ(v.b.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, vorlauf).count(), 9);
    EXPECT_EQ(v.b.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, finale).read(0), kModusABFinale);
    EXPECT_EQ(v.b.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, abgemeldet).count(), 1);
    const auto rest = pixel.readAll();
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(int(rest[1].WkNr), 5);
    EXPECT_EQ(int(rest[1].SatzNr), 1);
    EXPECT_EQ(ersterWkMitLaeufen(v.b.meet(), vorlauf, abgemeldet), vorlauf);

    ASSERT_EQ(Setzlauf(v.b.meet(), SetzOptionen{.CheckLoeschen = true}, fragen).lauf(vorlauf, abgemeldet),
              SetzErgebnis::Erfolg);
    for (int wk : {vorlauf, finale, abgemeldet})
        EXPECT_EQ(v.b.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, wk).count(), 1);
    EXPECT_EQ(ersterWkMitLaeufen(v.b.meet(), vorlauf, abgemeldet), 0);
}

TEST(Setzlauf, JahrgangsgruppenAbbruchBehaeltAlteStartlisten) {
    Veranstaltung v;
    const auto ms = jahrgaenge({{QStringLiteral("2010"), 3}, {QStringLiteral("2012"), 2}, {QStringLiteral("2011"), 3}});
    const int w1 = v.wk({.bahnen = 4}, ms);
    const int w2 = v.wk({.bahnen = 4}, ms);
    v.sortiere(w1, w2);
    v.b.setLane(w2, 1, 4, 1);
    Fragen fragen;
    fragen.gruppen = {{110, 112}, {111}, {110}};  // w1: two groups; w2: one group, then cancel
    SetzOptionen opt;
    opt.laufArt = 'E';
    opt.jgModus = JgModus::JgGruppen;
    EXPECT_EQ(Setzlauf(v.b.meet(), opt, fragen).lauf(w1, w2), SetzErgebnis::Abbruch);
    EXPECT_EQ(v.jahrgaengeNachLauf(w1), (std::vector<QString>{QStringLiteral("2012"), QStringLiteral("2010"),
                                                                QStringLiteral("2011")}));
    EXPECT_EQ(v.b.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, w2).count(), 5);  // as before the run
    EXPECT_TRUE(v.msgs.anyContains(QStringLiteral("\nDas Meldeergebnis wurde ab WK    2\n\n n i c h t  angelegt.")));
}

TEST(Setzlauf, HandicapKlassenGetrennt) {
    Veranstaltung v;
    const int wk = v.wk({.bahnen = 6}, jahrgaenge({{QStringLiteral("2010"), 4}}));
    auto namen = v.b.meet().namenDatei();
    for (int p : {2, 4}) {
        Namensatz n = namen.read(p);
        n.Handicap[0] = 5;
        namen.write(p, n);
    }
    v.sortiere(wk, wk);
    Fragen fragen;
    SetzOptionen opt;
    opt.laufArt = 'E';
    opt.CheckTrenneHandicaps = true;
    ASSERT_EQ(Setzlauf(v.b.meet(), opt, fragen).lauf(wk, wk), SetzErgebnis::Erfolg);
    const Startliste s = Startliste::lesen(v.b.meet(), wk, 6);
    ASSERT_EQ(s.anzahlLaeufe(), 2);
    auto klasse = [&](int h) {
        std::set<int> k;
        for (int p = 1; p <= 6; ++p)
            if (s.platz(h, p)) k.insert(int(namen.read(v.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, wk).read(s.platz(h, p)).Name).Handicap[0]));
        return k;
    };
    EXPECT_EQ(klasse(1), std::set<int>{0});
    EXPECT_EQ(klasse(2), std::set<int>{5});
}

TEST(Setzlauf, VonDerMeldungBisZurStartliste) {
    Veranstaltung v;
    std::vector<Eintrag> ms;
    for (int i = 0; i < 13; ++i) ms.push_back({QStringLiteral("2010"), QStringLiteral(" 1:%1,00").arg(30 - i * 2, 2, 10, QLatin1Char('0'))});
    ms[5].zeit = QStringLiteral(" 0:00,00");
    const int wk = v.wk({.bahnen = 8}, ms);
    v.sortiere(wk, wk);
    Fragen fragen;
    SetzOptionen opt;
    opt.laufArt = 'E';
    ASSERT_EQ(Setzlauf(v.b.meet(), opt, fragen).lauf(wk, wk), SetzErgebnis::Erfolg);
    const auto recs = v.b.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, wk).readAll();
    ASSERT_EQ(recs.size(), 17u);
    // Heat 1: the entry without time is the slowest; the 6 slowest on places 2..7.
    EXPECT_EQ(int(recs[1]), 0);
    EXPECT_EQ(int(recs[8]), 0);
    EXPECT_EQ(int(recs[7]), 6);
    // Heat 2: the fastest (last entry, 1:06,00) in the middle lane 4.
    EXPECT_EQ(int(recs[8 + 4]), 13);
    EXPECT_EQ(int(recs[16]), 0);
}
