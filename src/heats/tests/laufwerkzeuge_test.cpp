#include "heats/laufwerkzeuge.h"

#include "meetbuilder.h"
#include "paths.h"

#include <gtest/gtest.h>

using namespace wellar;

namespace {

// An event of `bahnen` lanes with `n` entries; entry i has the entry time
// " 1:<10 + i>,00" unless `zeiten` gives one.
struct Lauffeld {
    test::MeetBuilder b;
    int wk = 0;
    std::vector<int> e;  // e[i] = entry number of swimmer i (from 0)

    Lauffeld(int bahnen, int n, bool doppelt = false, std::vector<QString> zeiten = {}) {
        const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        wk = b.addEvent({.bahnen = bahnen, .doppelt = doppelt});
        for (int i = 0; i < n; ++i) {
            const int p = b.addSwimmer(club, QStringLiteral("S%1").arg(i), QStringLiteral("V"), QStringLiteral("2010"), 'W');
            const QString t = i < int(zeiten.size()) ? zeiten[size_t(i)] : QStringLiteral(" 1:%1,00").arg(10 + i);
            e.push_back(b.addEntry(wk, p, t));
        }
    }
    Meet& meet() { return b.meet(); }
    void liste(const std::vector<std::vector<uint16_t>>& laeufe, uint16_t modus = kModusNormal) {
        const WkTitelSatz t = meet().wkTitelDatei().read(wk);
        Startliste s(plaetzeProLauf(t), modus);
        for (const auto& l : laeufe) s.haengeLaufAn(l);
        s.schreiben(Schreibrecht::fuerTests(), meet(), wk);
    }
    Startliste lesen() { return leseStartlisteVon(meet(), wk); }
    std::vector<uint16_t> lauf(int h) {
        Startliste s = lesen();
        std::vector<uint16_t> r;
        for (int p = 1; p <= s.plaetze(); ++p) r.push_back(s.platz(h, p));
        return r;
    }
    uint16_t n(int i) const { return uint16_t(e[size_t(i)]); }
};

} // namespace

TEST(Laufwerkzeuge, EinenLaufEntfernen) {
    Lauffeld f(8, 32);
    std::vector<std::vector<uint16_t>> laeufe(4);
    for (int h = 0; h < 4; ++h)
        for (int p = 0; p < 8; ++p) laeufe[size_t(h)].push_back(f.n(h * 8 + p));
    f.liste(laeufe, 7);
    entferneLauf(Schreibrecht::fuerTests(), f.meet(), f.wk, 2);
    const auto alle = f.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, f.wk).readAll();
    ASSERT_EQ(alle.size(), 25u);
    EXPECT_EQ(alle[0], 7);
    EXPECT_EQ(f.lauf(1), laeufe[0]);
    EXPECT_EQ(f.lauf(2), laeufe[2]);
    EXPECT_EQ(f.lauf(3), laeufe[3]);
}

TEST(Laufwerkzeuge, LeereLaeufeVonHintenLoeschen) {
    Lauffeld f(4, 3);
    // Heat 3 holds only a withdrawn entry: not empty. Heat 2 holds an empty entry record.
    f.b.setResult(f.wk, f.e[2], 'Z');
    f.b.changeEntry(f.wk, f.e[1], [](Meldesatz& m) { m.Status = kStatusLeer; });
    f.liste({{0, f.n(0), 0, 0}, {0, f.n(1), 0, 0}, {f.n(2), 0, 0, 0}, {0, 0, 0, 0}});
    const Startliste s = f.lesen();
    const Belegung bel = Belegung::lesen(f.meet(), f.wk);
    EXPECT_FALSE(laufIstLeer(s, bel, 1));
    EXPECT_TRUE(laufIstLeer(s, bel, 2));
    EXPECT_FALSE(laufIstLeer(s, bel, 3));
    EXPECT_EQ(loescheLeereLaeufe(Schreibrecht::fuerTests(), f.meet(), 1, f.wk), 2);
    EXPECT_EQ(f.lesen().anzahlLaeufe(), 2);
    EXPECT_EQ(f.lauf(2), (std::vector<uint16_t>{f.n(2), 0, 0, 0}));
    // Events without heats, and a reversed range, remove nothing.
    EXPECT_EQ(loescheLeereLaeufe(Schreibrecht::fuerTests(), f.meet(), 1, f.wk), 0);
    EXPECT_EQ(loescheLeereLaeufe(Schreibrecht::fuerTests(), f.meet(), f.wk, 0), 0);
}

TEST(Laufwerkzeuge, ZusammenfassenNebeneinander) {
    struct Fall {
        int bahnen;
        std::vector<uint16_t> ziel, quelle, erwartet;
    };
    // Entries 1..5 exist; places name entry numbers.
    const std::vector<Fall> faelle = {
        {8, {0, 0, 1, 2, 3, 0, 0, 0}, {0, 0, 0, 4, 5, 0, 0, 0}, {0, 1, 2, 3, 4, 5, 0, 0}},
        {7, {1, 0, 2, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 3, 4}, {0, 0, 1, 2, 3, 4, 0}},
    };
    for (const Fall& c : faelle) {
        Lauffeld f(c.bahnen, 5);
        f.liste({c.quelle, c.ziel});
        Zusammenfassung o;
        o.nebeneinander = true;
        ASSERT_TRUE(laeufeZusammenfassen(Schreibrecht::fuerTests(), f.meet(), f.wk, 1, 2, o));
        EXPECT_EQ(f.lauf(2), c.erwartet);
        EXPECT_EQ(f.lauf(1), std::vector<uint16_t>(size_t(c.bahnen), 0));
    }
}

TEST(Laufwerkzeuge, ZusammenfassenInFreiePlaetzeSortiertUndLoeschen) {
    Lauffeld f(8, 8, false, {QStringLiteral(" 1:30,00"), QStringLiteral(" 1:20,00"), QStringLiteral(" 0:00,00"),
                             QStringLiteral(" 1:25,00"), QStringLiteral(" 1:10,00"), QStringLiteral(" 1:40,00"),
                             QStringLiteral(" 1:50,00"), QStringLiteral(" 1:45,00")});
    // Target heat 2 with free places 1 and 8.
    f.liste({{f.n(0), 0, f.n(1), 0, 0, 0, 0, 0}, {0, f.n(2), f.n(3), f.n(4), f.n(5), f.n(6), f.n(7), 0}});
    ASSERT_TRUE(laeufeZusammenfassen(Schreibrecht::fuerTests(), f.meet(), f.wk, 1, 2, {}));
    EXPECT_EQ(f.lauf(2), (std::vector<uint16_t>{f.n(0), f.n(2), f.n(3), f.n(4), f.n(5), f.n(6), f.n(7), f.n(1)}));
    EXPECT_EQ(f.lauf(1), std::vector<uint16_t>(8, 0));
    // More entries than lanes, or the same heat: refused, nothing written.
    f.liste({{f.n(0), f.n(1), 0, 0, 0, 0, 0, 0}, {f.n(2), f.n(3), f.n(4), f.n(5), f.n(6), f.n(7), f.n(0), 0}});
    EXPECT_FALSE(laeufeZusammenfassen(Schreibrecht::fuerTests(), f.meet(), f.wk, 1, 2, {}));
    EXPECT_FALSE(laeufeZusammenfassen(Schreibrecht::fuerTests(), f.meet(), f.wk, 2, 2, {}));
    EXPECT_EQ(f.lauf(1)[0], f.n(0));

    // Sorted by entry time from the middle; the missing time counts as slowest.
    f.liste({{f.n(0), f.n(1), 0, 0, 0, 0, 0, 0}, {f.n(2), f.n(3), f.n(4), 0, 0, 0, 0, 0}, {f.n(5), 0, 0, 0, 0, 0, 0, 0}});
    Zusammenfassung o;
    o.sortieren = true;
    o.quelleLoeschen = true;
    ASSERT_TRUE(laeufeZusammenfassen(Schreibrecht::fuerTests(), f.meet(), f.wk, 1, 2, o));
    ASSERT_EQ(f.lesen().anzahlLaeufe(), 2);
    // Order: n4 1:10, n1 1:20, n3 1:25, n0 1:30, n2 (no time), then empty places.
    EXPECT_EQ(f.lauf(1), (std::vector<uint16_t>{0, f.n(2), f.n(3), f.n(4), f.n(1), f.n(0), 0, 0}));
    EXPECT_EQ(f.lauf(2), (std::vector<uint16_t>{f.n(5), 0, 0, 0, 0, 0, 0, 0}));
}

TEST(Laufwerkzeuge, NeuSortierenUeberDreiLaeufe) {
    Lauffeld f(8, 20);  // entry i has time 1:(10+i): e[0] fastest
    std::vector<std::vector<uint16_t>> laeufe(3);
    for (int i = 19; i >= 0; --i) laeufe[size_t(i % 3)].push_back(f.n(i));
    f.liste(laeufe);
    laeufeNeuSortieren(Schreibrecht::fuerTests(), f.meet(), f.wk, 1, 3);
    EXPECT_EQ(f.lauf(3), (std::vector<uint16_t>{f.n(6), f.n(4), f.n(2), f.n(0), f.n(1), f.n(3), f.n(5), f.n(7)}));
    EXPECT_EQ(f.lauf(1), (std::vector<uint16_t>{0, 0, f.n(18), f.n(16), f.n(17), f.n(19), 0, 0}));
}

TEST(Laufwerkzeuge, LeereBahnenEinfuegen) {
    {
        Lauffeld f(8, 8);
        f.liste({{f.n(0), f.n(1), f.n(2), f.n(3), f.n(4), f.n(5), f.n(6), f.n(7)}});
        fuegeLeereBahnenEin(Schreibrecht::fuerTests(), f.meet(), {f.wk}, 0, -1);
        EXPECT_EQ(f.meet().wkTitelDatei().read(f.wk).Bahnen, 9);
        const auto l = f.lauf(1);
        ASSERT_EQ(l.size(), 9u);
        EXPECT_EQ(l[0], 0);
        EXPECT_EQ(l[4], f.n(3));  // lane 4 became lane 5
    }
    {
        Lauffeld f(5, 10, true);
        std::vector<uint16_t> h;
        for (int i = 0; i < 10; ++i) h.push_back(f.n(i));
        f.liste({h, h});
        fuegeLeereBahnenEin(Schreibrecht::fuerTests(), f.meet(), {f.wk}, 0, 0);
        const WkTitelSatz t = f.meet().wkTitelDatei().read(f.wk);
        EXPECT_EQ(t.Bahnen, 6);
        const Startliste s = f.lesen();
        ASSERT_EQ(s.anzahlLaeufe(), 2);
        EXPECT_EQ(s.platz(2, 1), 0);
        EXPECT_EQ(s.platz(2, 2), 0);
        EXPECT_EQ(s.platz(2, 3), f.n(0));
        EXPECT_EQ(s.platz(2, 12), f.n(9));
    }
}

TEST(Laufwerkzeuge, BahnenzahlAendern) {
    Lauffeld f(8, 2);
    EXPECT_TRUE(hatKeineLaeufe(f.meet(), f.wk));
    setzeBahnenzahl(f.meet(), {f.wk}, 5, true);
    const WkTitelSatz t = f.meet().wkTitelDatei().read(f.wk);
    EXPECT_EQ(t.Bahnen, 5);
    EXPECT_TRUE(bool(t.Doppelbelegung));
    f.liste({{f.n(0)}});
    EXPECT_FALSE(hatKeineLaeufe(f.meet(), f.wk));
    const QStringList items = bahnenzahlAuswahl();
    EXPECT_EQ(items.size(), 28);  // 19 counts, 9 of them doubled as well
    EXPECT_EQ(items[0], QStringLiteral(" 2"));
    EXPECT_EQ(items[1], QStringLiteral(" 2, doppelt"));
    EXPECT_EQ(items.last(), QStringLiteral("20"));
}

TEST(Laufwerkzeuge, DoppelbelegungsAssistent) {
    // Preselected option: the slower heats go into part a.
    const Einteilung fuenf = doppelbelegungsAssistent(5, langsamereSindUngerade(5));
    EXPECT_EQ(fuenf, (Einteilung{{0, 1}, {2, 3}, {4, 5}, {0, 0}, {0, 0}}));
    const Einteilung vier = doppelbelegungsAssistent(4, langsamereSindUngerade(4));
    EXPECT_EQ(vier, (Einteilung{{1, 2}, {3, 4}, {0, 0}, {0, 0}}));
}

TEST(Laufwerkzeuge, DoppelbelegungEinrichten) {
    Lauffeld f(8, 40);
    std::vector<std::vector<uint16_t>> laeufe(5);
    for (int h = 0; h < 5; ++h)
        for (int p = 0; p < 8; ++p) laeufe[size_t(h)].push_back(f.n(h * 8 + p));
    f.liste(laeufe, 3);
    ASSERT_TRUE(richteDoppelbelegungEin(Schreibrecht::fuerTests(), f.meet(), f.wk, doppelbelegungsAssistent(5, false)));
    const auto alle = f.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, f.wk).readAll();
    ASSERT_EQ(alle.size(), 49u);
    EXPECT_EQ(alle[0], 3);
    EXPECT_TRUE(bool(f.meet().wkTitelDatei().read(f.wk).Doppelbelegung));
    const Startliste s = f.lesen();
    EXPECT_EQ(s.platz(1, doppelPlatz(1, false)), 0);
    EXPECT_EQ(s.platz(1, doppelPlatz(1, true)), laeufe[0][0]);
    EXPECT_EQ(s.platz(2, doppelPlatz(3, false)), laeufe[1][2]);
    EXPECT_EQ(s.platz(2, doppelPlatz(3, true)), laeufe[2][2]);
    EXPECT_EQ(s.platz(3, doppelPlatz(8, true)), laeufe[4][7]);

    // A heat number outside the event is refused before anything is written.
    Lauffeld g(8, 8);
    g.liste({{g.n(0)}});
    EXPECT_FALSE(richteDoppelbelegungEin(Schreibrecht::fuerTests(), g.meet(), g.wk, {{1, 7}}));
    EXPECT_FALSE(bool(g.meet().wkTitelDatei().read(g.wk).Doppelbelegung));
}

TEST(Laufwerkzeuge, LaeufeVerschieben) {
    Lauffeld f(4, 12, true);
    std::vector<std::vector<uint16_t>> laeufe = {{f.n(0), f.n(1)}, {f.n(2), 0, 0, 0, 0, 0, 0, f.n(3)}, {f.n(4)}};
    f.liste(laeufe, 1);
    ASSERT_TRUE(verschiebeLaeufe(Schreibrecht::fuerTests(), f.meet(), f.wk, {{1, 0}, {3, 0}, {2, 0}}));
    const auto alle = f.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, f.wk).readAll();
    EXPECT_EQ(alle[0], 1);
    EXPECT_EQ(f.lauf(2)[0], f.n(4));
    EXPECT_EQ(f.lauf(3)[7], f.n(3));  // all 2B places of a heat move
    EXPECT_FALSE(verschiebeLaeufe(Schreibrecht::fuerTests(), f.meet(), f.wk, {{1, 0}, {0, 3}, {2, 0}}));
}
