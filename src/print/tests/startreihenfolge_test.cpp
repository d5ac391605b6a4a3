#include "startreihenfolge.h"

#include "testhilfe.h"

using namespace wellar;
using namespace wellar::test;

namespace {

Zwischenzeitensatz strecken(std::initializer_list<int> splits, int ziel) {
    Zwischenzeitensatz z{};
    int i = 0;
    for (int s : splits) z.Strecke[size_t(i++)] = int16_t(s);
    z.Strecke[30] = int16_t(ziel);
    return z;
}

// A meet printing start order lists onto a recording surface.
struct Listenmeet {
    MeetBuilder b;
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege{b.meet()};
    ScriptedMessages meldungen;
    int verein = 0;

    explicit Listenmeet(int bahnlaenge = 25) {
        b.title(QStringLiteral("Listentest"));
        VeranstaltungTitSatz t = b.meet().titelDatei().read(0);
        t.Bahnlaenge = uint8_t(bahnlaenge);
        b.meet().titelDatei().write(0, t);
        b.reopen();
        auftraege.kit().nachrichten = [] {};
        auftraege.flaecheErzeugen = [this](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
        verein = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    }
    int wettkampf(EventSpec e, const Zwischenzeitensatz& z, int eintraege) {
        const int w = b.addEvent(e);
        b.meet().zZeitenDatei().write(w, z);
        const int plaetze = e.doppelt ? 2 * e.bahnen : e.bahnen;
        for (int i = 0; i < eintraege; ++i) {
            const int p = b.addSwimmer(verein, QStringLiteral("Name%1").arg(i + 1), QStringLiteral("Vera"),
                                       QStringLiteral("2010"), 'W');
            b.setLane(w, i / plaetze + 1, i % plaetze + 1, b.addEntry(w, p));
        }
        if (eintraege % plaetze) b.setLane(w, eintraege / plaetze + 1, plaetze, 0);
        return w;
    }
    StartreihenfolgeOptionen optionen(int von, int bis) {
        StartreihenfolgeOptionen o;
        o.karten.vonWk = von;
        o.karten.bisWk = bis;
        o.karten.sortBahnen = true;
        o.karten.leereBahnen = true;
        return o;
    }
    // Texts of all pages right-aligned at x.
    std::vector<Aufzeichnungselement> bei(double x) const {
        std::vector<Aufzeichnungselement> r;
        for (const auto& e : flaeche.elemente())
            if (e.art == Aufzeichnungselement::Art::Text && std::abs(e.x - x) < 1.5) r.push_back(e);
        return r;
    }
};

} // namespace

TEST(Startreihenfolge, BoxPatternsAndBlockLines) {
    struct Fall {
        int n;
        std::vector<int> einzel, staffel;
        int zeilenEinzel, zeilenStaffel;
    };
    const Fall faelle[] = {
        {0, {}, {}, 1, 1},
        {1, {2}, {}, 2, 1},
        {4, {5}, {5}, 2, 2},
        {5, {3, 3}, {3, 3}, 3, 3},
        {15, {5, 5, 3, 3}, {5, 5, 3, 3}, 5, 5},
        {16, {5, 4, 4, 4}, {5, 5, 4, 3}, 5, 5},
        {21, {5, 5, 4, 4, 4}, {5, 5, 5, 4, 3}, 6, 6},
        {26, {5, 5, 5, 4, 4, 4}, {5, 5, 5, 5, 4, 3}, 7, 7},
        {30, {5, 5, 5, 5, 5, 3, 3}, {5, 5, 5, 5, 5, 3, 3}, 8, 8},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Kastenmuster(f.n, false), f.einzel) << f.n;
        EXPECT_EQ(Kastenmuster(f.n, true), f.staffel) << f.n;
        EXPECT_EQ(BlockZeilen(f.n, false), f.zeilenEinzel) << f.n;
        EXPECT_EQ(BlockZeilen(f.n, true), f.zeilenStaffel) << f.n;
        int summe = 0;
        for (int c : Kastenmuster(f.n, false)) summe += c;
        if (f.n > 0) {
            EXPECT_EQ(summe, f.n + 1) << f.n;
        }
    }
    EXPECT_EQ(StaffelBlockZeilen(0), 2);
    EXPECT_EQ(StaffelBlockZeilen(1), 2);
    EXPECT_EQ(StaffelBlockZeilen(4), 4);
}

TEST(Startreihenfolge, DistanceAndLapBoardTexts) {
    std::initializer_list<int> achthundert = {50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750};
    const Zwischenzeitensatz z = strecken(achthundert, 800);
    EXPECT_EQ(StreckenText(z, 15, 1), QStringLiteral("50"));
    EXPECT_EQ(StreckenText(z, 15, 16), QStringLiteral("800"));
    EXPECT_EQ(WendetafelText(z, 15, 1, 50), QStringLiteral("[14] "));
    EXPECT_EQ(WendetafelText(z, 15, 15, 50), QStringLiteral("[00] "));
    EXPECT_EQ(WendetafelText(z, 15, 16, 50), QString());   // the finish
    EXPECT_EQ(WendetafelText(z, 15, 1, 0), QString());     // open water
    // 16 2/3 m and 33 1/3 m pools divide by 16 and 33.
    const Zwischenzeitensatz k = strecken({33, 67}, 100);
    EXPECT_EQ(WendetafelText(k, 2, 1, 33), QStringLiteral("[01] "));  // 67/33 = 2.03
    EXPECT_EQ(WendetafelText(strecken({16}, 100), 1, 1, 16), QStringLiteral("[04] "));  // 84/16 = 5.25
}

TEST(Startreihenfolge, OneListPerLaneInUseWithBoxesAndLabels) {
    Listenmeet lm;
    const int w = lm.wettkampf({.name = QStringLiteral(" 100 m Freistil"), .bahnen = 6, .zwischenzeiten = 3},
                               strecken({25, 50, 75}, 100), 8);
    // Lanes 1..6 are offered; only lane 3 is printed.
    for (int i = 0; i < 6; ++i) lm.meldungen.answer(i == 2 ? mrJa : mrNein);
    EXPECT_EQ(DruckeStartreihenfolge(lm.auftraege, lm.optionen(w, w)), 1);
    ASSERT_EQ(lm.meldungen.shown.size(), 6u);
    EXPECT_EQ(lm.meldungen.shown[2].text,
              QStringLiteral("Ausdruck der Start-Reihenfolge für\nBahn   3\n\nSoll diese Liste gedruckt werden ?"));
    EXPECT_EQ(lm.flaeche.titel(), QStringLiteral("Startreihenfolge    3"));
    const QString seite = lm.flaeche.seitenText(1);
    EXPECT_TRUE(seite.contains(QStringLiteral("Name3, Vera"))) << seite.toStdString();
    EXPECT_FALSE(seite.contains(QStringLiteral("Name4")));
    // Two heats: one block each, four boxes on one line, the last ending at 2320.
    for (const int x : {1195, 1570, 1945, 2320}) EXPECT_EQ(lm.bei(x).size(), 2u) << x;
    QStringList labels;
    for (const int x : {925, 1300, 1675, 2050})
        for (const auto& e : lm.bei(x))
            if (e.schrift.hoehe == 35 && !labels.contains(e.text)) labels << e.text;
    EXPECT_EQ(labels, (QStringList{"25:", "50:", "75:", "100:"}));
    EXPECT_TRUE(seite.contains(QStringLiteral("Bahn 3")));
}

// Split distances not set up (-1: a record of bytes FF) are the file's error, never a box
// labelled "-1:".
TEST(Startreihenfolge, DistancesNotSetUpAreTheFilesError) {
    Listenmeet lm;
    Zwischenzeitensatz z;
    for (auto& s : z.Strecke) s = int16_t(-1);
    const int w = lm.wettkampf({.name = QStringLiteral(" 100 m Freistil"), .bahnen = 6, .zwischenzeiten = 3}, z, 2);
    for (int i = 0; i < 6; ++i) lm.meldungen.answer(i == 0 ? mrJa : mrNein);
    try {
        DruckeStartreihenfolge(lm.auftraege, lm.optionen(w, w));
        ADD_FAILURE() << "kein Dateifehler";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.path().endsWith(dateien::ZZeitenDat)) << e.meldung().toStdString();
    }
    for (const auto& e : lm.flaeche.elemente()) EXPECT_NE(e.text, QStringLiteral("-1:"));
}

TEST(Startreihenfolge, LapBoardNumbersFrom800mAndNotInOpenWater) {
    for (const int bahnlaenge : {50, 0}) {
        Listenmeet lm(bahnlaenge);
        std::initializer_list<int> s = {50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750};
        const int w = lm.wettkampf({.name = QStringLiteral(" 800 m Freistil"), .bahnen = 1, .zwischenzeiten = 15},
                                   strecken(s, 800), 1);
        const int v = lm.wettkampf({.name = QStringLiteral(" 400 m Freistil"), .bahnen = 1, .zwischenzeiten = 7},
                                   strecken({50, 100, 150, 200, 250, 300, 350}, 400), 1);
        StartreihenfolgeOptionen o = lm.optionen(w, v);
        o.zeilenabstand = o.wendetafel = true;
        lm.meldungen.answer(mrJa);
        ASSERT_EQ(DruckeStartreihenfolge(lm.auftraege, o), 1);
        QStringList runden;
        for (const auto& e : lm.flaeche.elemente())
            if (e.text.startsWith(QLatin1Char('['))) runden << e.text;
        if (bahnlaenge == 0) {
            EXPECT_TRUE(runden.isEmpty());
            continue;
        }
        // 15 lap texts of the 800 m, none for the finish or the 400 m.
        ASSERT_EQ(runden.size(), 15);
        EXPECT_EQ(runden.first(), QStringLiteral("[14] "));
        EXPECT_EQ(runden.last(), QStringLiteral("[00] "));
        // Lines of 5, 5, 3, 3 boxes: the third line starts at 2320 - 2 * 375.
        // 800 m: lines 1, 2 (5 boxes), 3, 4 (3 boxes); 400 m: two lines of 4.
        EXPECT_EQ(lm.bei(1570).size(), 6u);
    }
}

TEST(Startreihenfolge, RelayMembersWithTwoBoxesAndLetteredFinal) {
    Listenmeet lm;
    const int w = lm.wettkampf({.name = QStringLiteral(" 4x50 m Freistil"), .bahnen = 2, .staffelteilnehmer = 4,
                                .zwischenzeiten = 1},
                               strecken({25}, 50), 3);
    {
        const auto me = lm.b.meet().eventFile<IndexSatz>(QStringLiteral("Meldeerg."), w);
        me.write(0, U16(1));  // lettered heats
    }
    for (int m = 1; m <= 4; ++m)
        lm.b.relayMember(w, 1, m, lm.b.addSwimmer(lm.verein, QStringLiteral("Mitglied%1").arg(m), QStringLiteral("X"),
                                                  QStringLiteral("2009"), 'W'));
    lm.meldungen.answer(mrJa);
    lm.meldungen.answer(mrNein);
    ASSERT_EQ(DruckeStartreihenfolge(lm.auftraege, lm.optionen(w, w)), 1);
    const QString seite = lm.flaeche.seitenText(1);
    EXPECT_TRUE(seite.contains(QStringLiteral("Mitglied4, X")));
    // Two heats of lane 1 × 4 members × boxes at 1945 and 2320.
    EXPECT_EQ(lm.bei(1945).size(), 8u);
    EXPECT_EQ(lm.bei(2320).size(), 8u);
    // Heat 2 of 2 is the final "A", heat 1 "B".
    EXPECT_TRUE(seite.contains(QStringLiteral("Lauf A")));
    EXPECT_TRUE(seite.contains(QStringLiteral("Lauf B")));
    // The first relay shades its own line and each member's line; the next is not shaded.
    int grau = 0;
    for (const auto& e : lm.flaeche.elemente())
        if (e.art == Aufzeichnungselement::Art::Rechteck && e.fuellung && *e.fuellung == QColor(216, 216, 216)) ++grau;
    EXPECT_EQ(grau, 5);
}

// A lane whose entry, swimmer, club or relay leg lies beyond its file ends the list
// with that file's error: no lane is left out or printed blank.
TEST(Startreihenfolge, RecordBeyondItsFileIsTheFilesError) {
    struct Fall {
        const char* name;
        const char* datei;
        std::function<void(MeetBuilder&, int wk)> beschaedige;
    };
    const auto person = [](MeetBuilder& b, int wk) { return int(b.meet().eventFile<Meldesatz>(wkdateien::Meldung, wk).read(2).Name); };
    const std::vector<Fall> faelle{
        {"entry", "Meldung.001", [](MeetBuilder& b, int wk) { b.setLane(wk, 1, 2, 4000); }},
        {"swimmer", "Namen.DAT", [](MeetBuilder& b, int wk) { b.changeEntry(wk, 2, [](Meldesatz& m) { m.Name = 4000; }); }},
        {"club", "Vereine.Dat",
         [&](MeetBuilder& b, int wk) {
             Namensatz n = b.meet().namenDatei().read(person(b, wk));
             n.Verein = 900;
             b.meet().namenDatei().write(person(b, wk), n);
         }},
        {"leg", "Staffel.001", [](MeetBuilder& b, int wk) { b.changeEntry(wk, 2, [](Meldesatz& m) { m.StaffelAbNr = 4000; }); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Listenmeet lm;
        const bool staffel = std::string(f.name) == "leg";
        const int w = lm.wettkampf({.name = QStringLiteral(" 4x50 m Freistil"), .bahnen = 2, .staffelteilnehmer = staffel ? 4 : 0},
                                   strecken({}, 50), 2);
        f.beschaedige(lm.b, w);
        // Lane 1 is passed over; lane 2 holds the damaged entry.
        lm.meldungen.answer(mrNein);
        lm.meldungen.answer(mrJa);
        try {
            DruckeStartreihenfolge(lm.auftraege, lm.optionen(w, w));
            ADD_FAILURE() << "start order without error";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(QString::fromUtf8(f.datei), Qt::CaseInsensitive)) << e.path().toStdString();
        }
        EXPECT_EQ(lm.flaeche.beendet(), 0);
    }
}
