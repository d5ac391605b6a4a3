#include "heats/meldungsliste.h"
#include "heats/setzen.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace wellar;
using test::MeetBuilder;
using test::ScriptedMessages;

namespace {

struct Fragen : SetzFragen {
    bool antwort = true;
    int gefragt = 0;
    std::vector<std::vector<int>> gruppen;  // year indexes per OK; runs out = cancel
    bool leereBahnImDrittenLauf() override {
        ++gefragt;
        return antwort;
    }
    bool waehleJahrgangsgruppen(Setzlauf& lauf, int h) override {
        while (lauf.restlicheJahrgaenge() > 0) {
            if (gruppen.empty()) return false;
            lauf.seedeJahrgaenge(gruppen.front(), h);
            gruppen.erase(gruppen.begin());
        }
        return true;
    }
};

// An event whose entry list holds n entries from the slowest (rank n) to the
// fastest (rank 1); years come from `jahr(rank)`.
struct Wk {
    int nr = 0;
    std::vector<int> nachRang;  // entry of rank r at index r
};

Wk baue(MeetBuilder& b, test::EventSpec spec, int n, const std::function<QString(int)>& jahr = {}) {
    static int club = 0;
    if (b.meet().vereineDatei().count() < 2) club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    Wk w;
    w.nr = b.addEvent(spec);
    w.nachRang.assign(size_t(n + 1), 0);
    std::vector<IndexSatz> liste{U16(0)};
    for (int r = n; r >= 1; --r) {
        const int p = b.addSwimmer(club, QStringLiteral("R%1").arg(r), QStringLiteral("X"),
                                   jahr ? jahr(r) : QStringLiteral("2010"), 'W');
        const int e = b.addEntry(w.nr, p, QStringLiteral(" 1:%1,00").arg(r, 2, 10, QLatin1Char('0')));
        w.nachRang[size_t(r)] = e;
        liste.push_back(U16(uint16_t(e)));
    }
    b.meet().eventFile<IndexSatz>(wkdateien::Meldlist, w.nr).replaceAll(liste);
    return w;
}

// Heats of the start list as ranks (0 = empty place).
std::vector<std::vector<int>> laeufe(Meet& meet, const Wk& w) {
    const WkTitelSatz wk = meet.wkTitelDatei().read(w.nr);
    const int P = plaetzeProLauf(wk);
    const Startliste s = Startliste::lesen(meet, w.nr, P);
    std::vector<std::vector<int>> out;
    for (int h = 1; h <= s.anzahlLaeufe(); ++h) {
        std::vector<int> lauf;
        for (int p = 1; p <= P; ++p) {
            const int e = s.platz(h, p);
            const auto it = std::find(w.nachRang.begin() + 1, w.nachRang.end(), e);
            lauf.push_back(e == 0 ? 0 : int(it - w.nachRang.begin()));
        }
        out.push_back(lauf);
    }
    return out;
}

std::vector<int> belegung(const std::vector<std::vector<int>>& ls) {
    std::vector<int> n;
    for (const auto& l : ls) n.push_back(int(std::count_if(l.begin(), l.end(), [](int r) { return r != 0; })));
    return n;
}

struct Fall {
    const char* name;
    int bahnen;
    bool doppelt;
    int meldungen;
    bool fuellen, ganz;
    std::vector<int> belegung;
};

} // namespace

TEST(Setzen, VerteilungDerLeerenPlaetze) {
    const std::vector<Fall> faelle = {
        {"13 auf 8", 8, false, 13, false, false, {6, 7}},
        {"13 auf 8 möglichst füllen", 8, false, 13, true, false, {5, 8}},
        {"13 auf 8 ganz füllen", 8, false, 13, false, true, {5, 8}},
        {"9 auf 8", 8, false, 9, false, false, {4, 5}},
        {"9 auf 8 möglichst füllen", 8, false, 9, true, false, {3, 6}},
        {"9 auf 8 ganz füllen", 8, false, 9, false, true, {1, 8}},
        {"6 auf 4 möglichst füllen wirkt nicht", 4, false, 6, true, false, {3, 3}},
        {"3 auf 8", 8, false, 3, false, false, {3}},
        {"0 Meldungen", 8, false, 0, false, false, {}},
    };
    for (const Fall& f : faelle) {
        MeetBuilder b;
        ScriptedMessages msgs;
        Fragen fragen;
        const Wk w = baue(b, {.bahnen = f.bahnen, .doppelt = f.doppelt}, f.meldungen);
        SetzOptionen opt;
        opt.laufArt = 'E';
        opt.CheckLauf2Fuellen = f.fuellen;
        opt.CheckLauf2GanzFuellen = f.ganz;
        ASSERT_EQ(Setzlauf(b.meet(), opt, fragen).lauf(w.nr, w.nr), SetzErgebnis::Erfolg) << f.name;
        EXPECT_EQ(belegung(laeufe(b.meet(), w)), f.belegung) << f.name;
        EXPECT_EQ(b.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, w.nr).read(0), 0) << f.name;
    }
}

TEST(Setzen, BahnenInDerBahnfolge) {
    MeetBuilder b;
    ScriptedMessages msgs;
    Fragen fragen;
    const Wk w = baue(b, {.bahnen = 8}, 13);
    const Wk drei = baue(b, {.bahnen = 8}, 3);
    SetzOptionen opt;
    opt.laufArt = 'E';
    ASSERT_EQ(Setzlauf(b.meet(), opt, fragen).lauf(w.nr, drei.nr), SetzErgebnis::Erfolg);
    const std::vector<std::vector<int>> erwartet = {{0, 12, 10, 8, 9, 11, 13, 0}, {7, 5, 3, 1, 2, 4, 6, 0}};
    EXPECT_EQ(laeufe(b.meet(), w), erwartet);
    EXPECT_EQ(laeufe(b.meet(), drei), (std::vector<std::vector<int>>{{0, 0, 3, 1, 2, 0, 0, 0}}));
}

TEST(Setzen, VierBahnenRegelEinmalProLauf) {
    for (bool antwort : {true, false}) {
        MeetBuilder b;
        ScriptedMessages msgs;
        Fragen fragen;
        fragen.antwort = antwort;
        const Wk w1 = baue(b, {.bahnen = 4}, 9);
        const Wk w2 = baue(b, {.bahnen = 4}, 9);
        SetzOptionen opt;
        opt.laufArt = 'E';
        ASSERT_EQ(Setzlauf(b.meet(), opt, fragen).lauf(w1.nr, w2.nr), SetzErgebnis::Erfolg);
        EXPECT_EQ(fragen.gefragt, 1);
        for (const Wk& w : {w1, w2}) {
            const auto ls = laeufe(b.meet(), w);
            EXPECT_EQ(belegung(ls), antwort ? (std::vector<int>{3, 3, 3}) : (std::vector<int>{2, 3, 4}));
            if (antwort) {
                EXPECT_EQ(ls[2][3], 0);
            }
            // Nobody lost or doubled.
            std::vector<int> alle;
            for (const auto& l : ls)
                for (int r : l)
                    if (r) alle.push_back(r);
            std::sort(alle.begin(), alle.end());
            EXPECT_EQ(alle, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        }
    }
}

TEST(Setzen, KreisSetzenDerVorlaeufe) {
    struct K {
        QString name;
        int ersterKreislauf;
    };
    for (const K& k : {K{QStringLiteral(" 100 m Freistil"), 3}, K{QStringLiteral(" 400 m Freistil"), 4},
                       K{QStringLiteral(" 4 x 100 m Freistil"), 3}, K{QStringLiteral(" lang m Freistil"), 3}}) {
        MeetBuilder b;
        ScriptedMessages msgs;
        Fragen fragen;
        const Wk w = baue(b, {.name = k.name, .bahnen = 8}, 40);
        SetzOptionen opt;
        opt.laufArt = 'V';
        ASSERT_EQ(Setzlauf(b.meet(), opt, fragen).lauf(w.nr, w.nr), SetzErgebnis::Erfolg) << k.name.toStdString();
        const auto ls = laeufe(b.meet(), w);
        ASSERT_EQ(ls.size(), 5u);
        const int kreise = 6 - k.ersterKreislauf;
        // Fastest on place 4 of the last heat, the next ones on place 4 of the heats before.
        for (int i = 0; i < kreise; ++i) EXPECT_EQ(ls[size_t(4 - i)][3], i + 1) << k.name.toStdString();
        EXPECT_EQ(ls[4][4], kreise + 1);
        // The heat before the circles keeps its own fastest in the middle.
        EXPECT_EQ(ls[size_t(k.ersterKreislauf - 2)][3], 8 * (6 - k.ersterKreislauf) + 1);
        EXPECT_TRUE(msgs.shown.empty() || !msgs.anyContains(QStringLiteral("Fehler")));
    }
}

TEST(Setzen, DoppelbelegungSchnellsterLaufEinfach) {
    MeetBuilder b;
    ScriptedMessages msgs;
    Fragen fragen;
    const Wk w = baue(b, {.bahnen = 4, .doppelt = true}, 12);
    SetzOptionen opt;
    opt.laufArt = 'E';
    opt.CheckAbsolutNichtDoppelt = true;
    opt.SpinAbsolutNichtDoppelt = 1;
    ASSERT_EQ(Setzlauf(b.meet(), opt, fragen).lauf(w.nr, w.nr), SetzErgebnis::Erfolg);
    const auto ls = laeufe(b.meet(), w);
    ASSERT_EQ(ls.size(), 2u);
    EXPECT_EQ(belegung(ls), (std::vector<int>{8, 4}));
    EXPECT_EQ(ls[1], (std::vector<int>{3, 0, 1, 0, 2, 0, 4, 0}));
}

TEST(Setzen, EinzelnerSchwimmerImEinfachBelegtenLauf) {
    MeetBuilder b;
    ScriptedMessages msgs;
    Fragen fragen;
    const Wk w = baue(b, {.bahnen = 4, .doppelt = true}, 1);
    Setzlauf s(b.meet(), SetzOptionen{}, fragen);
    s.bereiteWkVor(w.nr, 'E');
    s.SetzeEndlaeufe(0, kJgOhne);
    s.SchreibeEndlaeufe(1, -1);
    ASSERT_EQ(s.vor().anzahlLaeufe(), 1);
    EXPECT_EQ(s.vor().platz(1, 3), w.nachRang[1]);
}

TEST(Setzen, UnpassendeBahnzahlWirdAbgewiesen) {
    MeetBuilder b;
    ScriptedMessages msgs;
    Fragen fragen;
    const Wk breit = baue(b, {.bahnen = 11, .doppelt = true}, 5);
    const Wk gut = baue(b, {.bahnen = 6}, 5);
    b.setLane(breit.nr, 1, 22, breit.nachRang[1]);
    SetzOptionen opt;
    opt.laufArt = 'E';
    ASSERT_EQ(Setzlauf(b.meet(), opt, fragen).lauf(breit.nr, gut.nr), SetzErgebnis::Erfolg);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("22 Plätze je Lauf")));
    EXPECT_EQ(b.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, breit.nr).count(), 23);
    EXPECT_EQ(belegung(laeufe(b.meet(), gut)), (std::vector<int>{5}));
}

// Two lanes with double occupancy give four places per heat, but with singly
// occupied fastest heats the four-lane moves would overwrite a seeded swimmer.
TEST(Setzen, VierBahnenRegelNichtBeiEinfachBelegtenLaeufen) {
    MeetBuilder b;
    ScriptedMessages msgs;
    Fragen fragen;
    const Wk w = baue(b, {.bahnen = 2, .doppelt = true}, 9);
    SetzOptionen opt;
    opt.laufArt = 'E';
    opt.CheckAbsolut = true;
    opt.CheckAbsolutNichtDoppelt = true;
    opt.SpinAbsolutNichtDoppelt = 1;
    ASSERT_EQ(Setzlauf(b.meet(), opt, fragen).lauf(w.nr, w.nr), SetzErgebnis::Erfolg);
    std::vector<int> alle;
    for (const auto& l : laeufe(b.meet(), w))
        for (int r : l)
            if (r) alle.push_back(r);
    std::sort(alle.begin(), alle.end());
    EXPECT_EQ(alle, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// Every entry lands on exactly one place, whatever the lane count, occupancy,
// kind of heats, fill option, singly occupied heats and number of entries.
TEST(Setzen, JedeMeldungGenauEinmalGesetzt) {
    constexpr int kMaxMeldungen = 45;
    struct Variante {
        bool absolut = false, akNd = false, absNd = false;
        JgModus modus = JgModus::AlleJg;
    };
    const std::vector<Variante> varianten = {
        {}, {.absolut = true, .absNd = true}, {.akNd = true, .modus = JgModus::JgEinzeln},
        {.absolut = true, .akNd = true, .absNd = true, .modus = JgModus::JgEinzeln}};
    for (int bahnen = 2; bahnen <= 10; ++bahnen)
        for (bool doppelt : {false, true}) {
            MeetBuilder b;
            ScriptedMessages msgs;
            Fragen fragen;
            std::vector<Wk> wks;
            for (int n = 0; n <= kMaxMeldungen; ++n)
                wks.push_back(baue(b, {.bahnen = bahnen, .doppelt = doppelt}, n,
                                   [](int r) { return r % 3 ? QStringLiteral("2010") : QStringLiteral("2011"); }));
            // Kinds and fill options in full; the groupings and singly occupied
            // heats take turns, so that every one meets every lane count.
            int wechsel = bahnen + (doppelt ? 1 : 0);
            for (char art : {'E', 'V', 'A'})
                for (int fuellen = 0; fuellen < 3; ++fuellen) {
                    const Variante& v = varianten[size_t(wechsel++) % varianten.size()];
                    {
                        SetzOptionen opt;
                        opt.laufArt = art;
                        opt.jgModus = v.modus;
                        opt.CheckLauf2Fuellen = fuellen == 1;
                        opt.CheckLauf2GanzFuellen = fuellen == 2;
                        opt.CheckAbsolut = v.absolut;
                        opt.CheckAKNichtDoppelt = v.akNd;
                        opt.CheckAbsolutNichtDoppelt = v.absNd;
                        ASSERT_EQ(Setzlauf(b.meet(), opt, fragen).lauf(wks.front().nr, wks.back().nr),
                                  SetzErgebnis::Erfolg);
                        for (int n = 0; n <= kMaxMeldungen; ++n) {
                            std::vector<int> gesetzt;
                            for (const auto& l : laeufe(b.meet(), wks[size_t(n)]))
                                for (int r : l)
                                    if (r) gesetzt.push_back(r);
                            std::sort(gesetzt.begin(), gesetzt.end());
                            std::vector<int> erwartet(static_cast<size_t>(n));
                            std::iota(erwartet.begin(), erwartet.end(), 1);
                            ASSERT_EQ(gesetzt, erwartet) << bahnen << " Bahnen, doppelt " << doppelt << ", Art " << art
                                                         << ", füllen " << fuellen << ", Absolut " << v.absolut
                                                         << ", AK-ND " << v.akNd << ", Abs-ND " << v.absNd;
                        }
                    }
                }
        }
}
