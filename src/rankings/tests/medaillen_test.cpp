#include "medaillenspiegel.h"

#include "meetbuilder.h"

#include <gtest/gtest.h>

#include <functional>

namespace wellar::test {
namespace {

using Zaehlung = std::array<int, kMedaillenPlaetze>;

// Three clubs (two of equal long name), four swimmers, two events with a group
// category "alle Jahrgänge" and a per-year category.
struct MedMeet {
    MeetBuilder b;
    int nord = 0, nord2 = 0, sued = 0;
    int anna = 0, berta = 0, carla = 0, dora = 0;
    int gruppe = 0, einzeln = 0;
    int wk1 = 0, wk2 = 0;
    MedMeet() {
        nord = b.addClub(QStringLiteral("SV Nord"));
        sued = b.addClub(QStringLiteral("SC Süd"));
        nord2 = b.addClub(QStringLiteral("SV Nord 2"));
        b.setClubDetails(nord, QStringLiteral("DSV"), QStringLiteral("SV Nord"));
        b.setClubDetails(sued, QStringLiteral("DSV"), QStringLiteral("SC Süd"));
        b.setClubDetails(nord2, QStringLiteral("DSV"), QStringLiteral("SV Nord"));
        setzeSg(nord, QStringLiteral("N1"));
        setzeSg(nord2, QStringLiteral("N2"));
        anna = b.addSwimmer(nord, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
        berta = b.addSwimmer(sued, QStringLiteral("Kurz"), QStringLiteral("Berta"), QStringLiteral("2011"), 'W');
        carla = b.addSwimmer(nord2, QStringLiteral("Lang"), QStringLiteral("Carla"), QStringLiteral("18xx"), 'W');
        dora = b.addSwimmer(sued, QStringLiteral("Mohn"), QStringLiteral("Dora"), QStringLiteral("2010"), 'W');
        gruppe = b.addTemplate([](Wertungskonservensatz& k) {
            k.alt.set(QStringLiteral("u.ä."));
            k.jung.set(QStringLiteral("u.j."));
            k.Serientitel = true;
        });
        // Per year from 2010 on: a swimmer without a valid year is scored in it too.
        einzeln = b.addTemplate([](Wertungskonservensatz& k) {
            k.alt.set(QStringLiteral("2010"));
            k.jung.set(QStringLiteral("u.j."));
            k.Serientitel = true;
            k.Einzelwertung = true;
        });
        wk1 = b.addEvent({.name = QStringLiteral(" 100 m Freistil"), .geschlecht = 'W'});
        wk2 = b.addEvent({.name = QStringLiteral(" 100 m Brust"), .geschlecht = 'W'});
        for (int wk : {wk1, wk2}) {
            b.setCategory(wk, 1, gruppe);
            b.setCategory(wk, 2, einzeln);
        }
    }
    void setzeSg(int club, const QString& sg) {
        const auto f = b.meet().vereineDatei();
        Vereinssatz v = f.read(club);
        v.SGSchluessel.set(sg);
        f.write(club, v);
    }
    int platz(int wk, int p, int slot, int pl, char status = 'A') {
        const int e = b.addEntry(wk, p);
        b.setPlacing(wk, e, slot, status, QStringLiteral(" 1:00,00"), pl, 0);
        return e;
    }
    MedaillenOptionen optionen(bool vereine) {
        MedaillenOptionen o;
        o.vereine = vereine;
        o.wkWahl = {false, true, true};
        o.wertungen = {QStringLiteral(" alle Jahrgänge\t( Gruppe )"), QStringLiteral(" 2010 u.j.\t( einzeln )")};
        o.jahrgaenge = {QStringLiteral(" 2010"), QStringLiteral(" 2011"), QStringLiteral(" 2102")};
        return o;
    }
};

Zaehlung z(std::initializer_list<int> werte) {
    Zaehlung a{};
    std::copy(werte.begin(), werte.end(), a.begin());
    return a;
}

TEST(Medaillenspiegel, Bezeichnungen) {
    struct Fall { const char* alt; const char* jung; bool serie; bool einzeln; QString erwartet; };
    const Fall faelle[] = {
        {"u.ä.", "u.j.", true, false, QStringLiteral(" alle Jahrgänge\t( Gruppe )")},
        {"u.ä.", "2000", true, true, QStringLiteral(" 2000 u.ä.\t( einzeln )")},
        {"2012", "u.j.", true, false, QStringLiteral(" 2012 u.j.\t( Gruppe )")},
        {"2010", "2011", true, true, QStringLiteral(" 2010-2011\t( einzeln )")},
        {"2010", "2011", false, true, QStringLiteral(" Jugend B")},
    };
    for (const Fall& f : faelle) {
        Wertungskonservensatz k{};
        k.alt.set(QString::fromUtf8(f.alt));
        k.jung.set(QString::fromUtf8(f.jung));
        k.Serientitel = f.serie;
        k.Einzelwertung = f.einzeln;
        k.Gruppentitel.set(QStringLiteral("Jugend B"));
        EXPECT_EQ(Wertungsbezeichnung(k, false, false), f.erwartet) << f.alt << f.jung;
    }
    Wertungskonservensatz k{};
    k.alt.set(QStringLiteral("u.ä."));
    k.jung.set(QStringLiteral("u.j."));
    k.Serientitel = true;
    EXPECT_NE(Wertungsbezeichnung(k, true, true), Wertungsbezeichnung(k, false, false));
    EXPECT_EQ(MedaillenJahrgangsSchluessel(QStringLiteral("2010")), QStringLiteral(" 2010"));
    for (const char* j : {"", "18xx", "1899", "abcd"})
        EXPECT_EQ(MedaillenJahrgangsSchluessel(QString::fromLatin1(j)), QStringLiteral(" 2102")) << j;
}

TEST(Medaillenspiegel, VereineZaehlenUndZusammenfassen) {
    MedMeet m;
    m.platz(m.wk1, m.anna, 1, 1);
    m.platz(m.wk1, m.carla, 1, 2);       // other "SV Nord" record
    m.platz(m.wk1, m.berta, 1, 10);
    m.platz(m.wk1, m.dora, 1, 11);       // beyond place 10
    m.platz(m.wk2, m.anna, 1, 3, ' ');   // blank status counts
    m.platz(m.wk2, m.berta, 1, 1, char(31)); // empty entry does not
    m.platz(m.wk2, m.dora, 2, 2);        // per-year, 2010 chosen
    m.platz(m.wk2, m.carla, 2, 1);       // per-year, no valid year: " 2102"

    auto o = m.optionen(true);
    auto r = BerechneMedaillenspiegel(m.b.meet(), o, true);
    ASSERT_EQ(r.zeilen.size(), 2u);
    EXPECT_EQ(r.zeilen[0].Name, QStringLiteral("SV Nord"));
    EXPECT_EQ(r.zeilen[0].Anzahl, z({2, 1, 1}));
    EXPECT_EQ(r.zeilen[1].Name, QStringLiteral("SC Süd"));
    EXPECT_EQ(r.zeilen[1].Anzahl, z({0, 1, 0, 0, 0, 0, 0, 0, 0, 1}));

    // With SG keys the two "SV Nord" records stay apart.
    o.sgSchluessel = true;
    r = BerechneMedaillenspiegel(m.b.meet(), o, true);
    ASSERT_EQ(r.zeilen.size(), 3u);
    EXPECT_EQ(r.zeilen[0].SGSchluessel, QStringLiteral("N2"));
    EXPECT_EQ(r.zeilen[0].Anzahl, z({1, 1}));
    EXPECT_EQ(r.zeilen[1].SGSchluessel, QStringLiteral("N1"));
    EXPECT_EQ(r.zeilen[1].Anzahl, z({1, 0, 1}));

    // Only the group label chosen; year 2102 unchosen.
    o = m.optionen(true);
    o.jahrgaenge.remove(QStringLiteral(" 2102"));
    r = BerechneMedaillenspiegel(m.b.meet(), o, false);
    EXPECT_EQ(r.zeilen[0].Anzahl, z({1, 1, 1}));
    o.wertungen = {QStringLiteral(" alle Jahrgänge\t( Gruppe )")};
    o.wkWahl = {false, false, true};
    r = BerechneMedaillenspiegel(m.b.meet(), o, false);
    ASSERT_EQ(r.zeilen.size(), 1u);
    EXPECT_EQ(r.zeilen[0].Anzahl, z({0, 0, 1}));
}

// A number beyond its file (an entry's swimmer, a swimmer's club) is the file error
// naming the file: never a medal dropped or counted for no club.
TEST(Medaillenspiegel, SatzHinterDemDateiendeIstDerDateifehler) {
    struct Fall {
        const char* name;
        bool vereine;
        std::function<void(MedMeet&, int)> schaden;
        const char* datei;
    };
    const auto fremderVerein = [](MedMeet& m, int) {
        Namensatz n = m.b.meet().namenDatei().read(m.anna);
        n.Verein = 77;
        m.b.meet().namenDatei().write(m.anna, n);
    };
    const Fall faelle[] = {
        {"Aktive: Meldung hinter Namen.DAT", false,
         [](MedMeet& m, int e) { m.b.changeEntry(m.wk1, e, [](Meldesatz& s) { s.Name = 400; }); }, "Namen.DAT"},
        {"Vereine: Schwimmer eines Vereins hinter Vereine.Dat", true, fremderVerein, "Vereine.Dat"},
        {"Aktive: Schwimmer eines Vereins hinter Vereine.Dat", false, fremderVerein, "Vereine.Dat"},
    };
    for (const Fall& c : faelle) {
        MedMeet m;
        c.schaden(m, m.platz(m.wk1, m.anna, 1, 1));
        try {
            BerechneMedaillenspiegel(m.b.meet(), m.optionen(c.vereine), true);
            ADD_FAILURE() << c.name << ": kein Dateifehler";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(QString::fromLatin1(c.datei))) << c.name << ": " << e.meldung().toStdString();
        }
    }
}

TEST(Medaillenspiegel, AktiveNurBisPlatzFuenf) {
    MedMeet m;
    m.platz(m.wk1, m.anna, 1, 5);
    m.platz(m.wk1, m.berta, 1, 6);
    m.platz(m.wk2, m.dora, 1, 1);
    const auto r = BerechneMedaillenspiegel(m.b.meet(), m.optionen(false), false);
    ASSERT_EQ(r.zeilen.size(), 2u);
    EXPECT_TRUE(r.zeilen[0].Name.startsWith(QStringLiteral("Mohn")));
    EXPECT_EQ(r.zeilen[0].Verein, QStringLiteral("SC Süd"));
    EXPECT_EQ(r.zeilen[1].Anzahl, z({0, 0, 0, 0, 1}));
}

TEST(Medaillenspiegel, VorlaufZaehltNurOhneMeldungImFolgewettkampf) {
    MedMeet m;
    m.b.changeEvent(m.wk1, [&](WkTitelSatz& w) { w.VorlaufVonWk = uint16_t(m.wk2); });
    m.platz(m.wk1, m.anna, 1, 1);
    m.platz(m.wk1, m.berta, 1, 2);
    m.platz(m.wk2, m.anna, 1, 4);  // Anna swims the final: her heats place is gone
    auto r = BerechneMedaillenspiegel(m.b.meet(), m.optionen(true), false);
    ASSERT_EQ(r.zeilen.size(), 2u);
    EXPECT_EQ(r.zeilen[0].Name, QStringLiteral("SC Süd"));
    EXPECT_EQ(r.zeilen[0].Anzahl, z({0, 1}));
    EXPECT_EQ(r.zeilen[1].Anzahl, z({0, 0, 0, 1}));

    // A following event without a like category keeps the heats medal.
    m.b.setCategory(m.wk2, 1, m.einzeln);
    m.b.setCategory(m.wk2, 2, m.einzeln);
    r = BerechneMedaillenspiegel(m.b.meet(), m.optionen(true), false);
    EXPECT_EQ(r.zeilen[0].Name, QStringLiteral("SV Nord"));
    EXPECT_EQ(r.zeilen[0].Anzahl, z({1, 0, 0, 1}));
}

TEST(Medaillenspiegel, HandicapOptionenNurImAusdruck) {
    MedMeet m;
    m.b.changeEvent(m.wk1, [](WkTitelSatz& w) { w.trenneHandicaps = 1; });
    m.b.setCategory(m.wk1, 1, m.gruppe, [](WkWertung& w) { w.HandicapTrennung = true; });
    m.platz(m.wk1, m.anna, 1, 1);
    m.platz(m.wk2, m.berta, 1, 1);
    auto o = m.optionen(true);
    o.nurHandicaps = true;
    auto r = BerechneMedaillenspiegel(m.b.meet(), o, true);
    ASSERT_EQ(r.zeilen.size(), 1u);
    EXPECT_EQ(r.zeilen[0].Name, QStringLiteral("SV Nord"));
    EXPECT_EQ(BerechneMedaillenspiegel(m.b.meet(), o, false).zeilen.size(), 2u);
    o.nurHandicaps = false;
    o.keineHandicaps = true;
    r = BerechneMedaillenspiegel(m.b.meet(), o, true);
    ASSERT_EQ(r.zeilen.size(), 1u);
    EXPECT_EQ(r.zeilen[0].Name, QStringLiteral("SC Süd"));
}

TEST(Medaillenspiegel, GleicheZeilenTeilenDenPlatz) {
    std::vector<MedaillenSatz> zeilen(4);
    zeilen[0].Anzahl = z({2});
    zeilen[1].Anzahl = z({1, 1});
    zeilen[2].Anzahl = z({1, 1});
    zeilen[3].Anzahl = z({1});
    const bool erwartet[] = {true, true, false, true};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(PlatzDruck(zeilen, k), erwartet[k]) << k;
}

} // namespace
} // namespace wellar::test
