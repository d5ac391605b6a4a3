#include "announcer/sprecherstartliste.h"

#include "testhilfen.h"

#include "heats/setzen.h"
#include "fremdaenderungen.h"
#include "kindprozesse.h"
#include "paths.h"
#include "scriptedmessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace wellar;
using namespace wellar::test;

namespace {

// An event of `bahnen` lanes and `laeufe` heats with one swimmer in lane 1 of each
// heat (entry time " 1:05,30" in heat 1, " 0:58,00" in the others).
struct Startfeld {
    MeetBuilder b;
    int wk = 0;
    int verein = 0;
    std::vector<int> eintraege;
    Startfeld(int bahnen, int laeufe, bool doppelt = false) {
        verein = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("SV Nord"));
        wk = b.addEvent({.alpha = QStringLiteral("1"), .bahnen = bahnen, .doppelt = doppelt});
        for (int h = 1; h <= laeufe; ++h) {
            const int p = b.addSwimmer(verein, QStringLiteral("Schwimmer%1").arg(h), QStringLiteral("Eva"), QStringLiteral("2010"), 'W');
            const int e = b.addEntry(wk, p, h == 1 ? QStringLiteral(" 1:05,30") : QStringLiteral(" 0:58,00"));
            eintraege.push_back(e);
            const int plaetze = bahnen * (doppelt ? 2 : 1);
            for (int k = 1; k <= plaetze; ++k) b.setLane(wk, h, k, k == 1 ? e : 0);
        }
    }
    AnnouncerOptions opt() const {
        AnnouncerOptions o;
        o.Liste = 'S';
        o.PresseVonWkNr = wk;
        o.PresseBisWkNr = wk;
        return o;
    }
};

} // namespace

TEST(AnsagerStartliste, SeitenplanAlsTabelle) {
    struct Fall {
        int y, erster, saetze, bahnen, zeilen;
        bool umbruch;
        int marke, laeufe;
    };
    const Fall faelle[] = {
        {300, 1, 1 + 6 * 8, 8, 8, true, 32767, 6},   // 6 heats fit (53 lines of 57)
        {300, 1, 1 + 7 * 8, 8, 8, true, 48, 7},      // heat 7 goes to page 2
        {30, 49, 1 + 7 * 8, 8, 8, true, 32767, 1},   // page 2 planned from slot 49
        {2800, 1, 1 + 2 * 8, 8, 8, true, 0, 2},      // fewer free lines than one heat
        {120, 1, 1 + 6 * 10, 10, 10, true, 50 + 6, 6},  // 10 lanes: 6 lines of the next heat stay
        {120, 1, 1 + 6 * 10, 10, 10, false, 50, 6},     // without a break inside a heat
        {300, 1, 1 + 6 * 10, 10, 10, true, 50, 6},      // fewer than 4 lines left: none
        {300, 1, 1 + 5 * 8, 0, 8, true, 32767, 0},   // no lanes: no heats, no division by zero
    };
    for (const Fall& f : faelle) {
        int h = -1;
        EXPECT_EQ(SprecherLaufUmbruchPlanen(f.y, f.erster, f.saetze, f.bahnen, f.zeilen, f.umbruch, &h), f.marke)
            << f.y << " " << f.saetze << " " << f.bahnen;
        EXPECT_EQ(h, f.laeufe);
    }
}

TEST(AnsagerStartliste, LaufAufSeiteZweiUndLaufpositionen) {
    Startfeld s(8, 7);
    AnnouncerOptions o = s.opt();
    AnsagerLauf lauf(s.b.meet());
    EXPECT_EQ(lauf.zeichne(s.b.meet(), o), 2);
    const auto l1 = lauf.finde(QStringLiteral("Lauf 1:"), 1);
    ASSERT_TRUE(l1);
    EXPECT_EQ(l1->y, 150);
    EXPECT_EQ(lauf.finde(QStringLiteral("Lauf 2:"), 1)->y, 150 + 9 * 45);
    const auto l7 = lauf.finde(QStringLiteral("Lauf 7:"), 2);
    ASSERT_TRUE(l7);
    EXPECT_EQ(l7->y, 150);
    EXPECT_EQ(lauf.finde(QStringLiteral("Bahn 1:"), 1)->x, 275);
    EXPECT_TRUE(lauf.seite(2).startsWith(QStringLiteral("noch Wettkampf    1")));

    // One record per heat; a highlight set by the screen survives the next build.
    auto px = s.b.meet().mePixelDatei();
    std::vector<MEPixelSatz> r = px.readAll();
    ASSERT_EQ(r.size(), 8u);
    EXPECT_EQ(int(r[7].LaufNr), 7);
    EXPECT_EQ(int(r[7].SeitenPos), 1);
    EXPECT_EQ(int(r[7].ZeilenPos), 150);
    EXPECT_EQ(int(r[2].ZeilenPos), 150 + 9 * 45);
    r[2].Markiert = true;
    r[2].Farbe = 2;
    px.write(2, r[2]);

    AnsagerLauf zweiter(s.b.meet());
    zweiter.zeichne(s.b.meet(), o);
    r = px.readAll();
    ASSERT_EQ(r.size(), 8u);
    EXPECT_TRUE(bool(r[2].Markiert));
    EXPECT_EQ(int(r[2].Farbe), 2);
    bool balken = false;
    for (const auto& e : zweiter.a().elemente())
        if (e.art == Aufzeichnungselement::Art::Rechteck && e.fuellung == QColor(0, 255, 255) && e.x == 90) balken = true;
    EXPECT_TRUE(balken);

    // The info desk rewrites no positions and shows no highlight.
    r[7].ZeilenPos = 999;
    px.write(7, r[7]);
    o.InfoDesk = true;
    AnsagerLauf info(s.b.meet());
    info.zeichne(s.b.meet(), o);
    EXPECT_EQ(int(px.read(7).ZeilenPos), 999);
    for (const auto& e : info.a().elemente()) EXPECT_NE(e.fuellung, std::optional<QColor>(QColor(0, 255, 255)));
}

TEST(AnsagerStartliste, UhrUndEndzeit) {
    Startfeld s(6, 2);
    // The second heat's slowest time too.
    s.b.changeEntry(s.wk, s.eintraege[1], [](Meldesatz& m) { m.Meldezeit.set(QStringLiteral(" 1:05,30")); });
    AnnouncerOptions o = s.opt();
    o.UhrzeitAusgabe = true;
    o.UhrzeitStd = 8;
    o.InterLauf = 30;
    o.MEStart.Startzeit.set(QStringLiteral(" 8: 0: 0.00"));
    o.MEStart.PauseLauf = 30;
    AnsagerLauf lauf(s.b.meet());
    lauf.zeichne(s.b.meet(), o);
    const auto c1 = lauf.finde(QStringLiteral(" 8:00"));
    const auto c2 = lauf.finde(QStringLiteral(" 8:01"));
    ASSERT_TRUE(c1 && c2);
    EXPECT_EQ(c1->y, 150 + 45);
    EXPECT_EQ(lauf.finde(QStringLiteral("circa"))->y, 150);
    EXPECT_EQ(lauf.finde(QStringLiteral("circa"))->x, 2300);
    EXPECT_EQ(o.AnzahlLaeufeUhrzeit, 2);
    EXPECT_EQ(o.MEStart.Endzeit.text(), QStringLiteral(" 8: 3:10.60"));
    const ME_Start_Satz r = s.b.meet().meStartDatei().read(s.wk);
    EXPECT_EQ(r.Startzeit.text(), QStringLiteral(" 8: 0: 0.00"));
    EXPECT_EQ(int(r.PauseLauf), 30);
    EXPECT_EQ(r.Endzeit.text(), QStringLiteral(" 8: 3:10.60"));

    // "wie zuletzt" continues the stored plan and stores nothing.
    AnnouncerOptions w = s.opt();
    w.UhrzeitAusgabe = true;
    w.UhrzeitWieZuletzt = true;
    w.UhrzeitStd = 9;
    w.MEStart.Endzeit.set(QStringLiteral("x"));
    AnsagerLauf zweiter(s.b.meet());
    zweiter.zeichne(s.b.meet(), w);
    EXPECT_EQ(s.b.meet().meStartDatei().read(s.wk).Endzeit.text(), QStringLiteral(" 8: 3:10.60"));
}

TEST(AnsagerStartliste, UhrLaeuftUeberMitternacht) {
    AnnouncerOptions o;
    o.UhrzeitStd = 23;
    o.UhrzeitMin = 50;
    SprecherUhrAddieren(o, 20 * 60);
    EXPECT_EQ(o.UhrzeitStd, 0);
    EXPECT_EQ(o.UhrzeitMin, 10);
    EXPECT_DOUBLE_EQ(o.UhrzeitSek, 0);
}

TEST(AnsagerStartliste, WettkampfOhneLaeufe) {
    MeetBuilder b;
    const int wk = b.addEvent({.alpha = QStringLiteral("3")});
    b.changeEvent(wk, [](WkTitelSatz& w) { w.maximalZeit.set(QStringLiteral(" 2:00,00")); });
    for (int antwort : {-1, 2}) {
        AnnouncerOptions o;
        o.Liste = 'S';
        o.PresseVonWkNr = wk;
        o.UhrzeitAusgabe = true;
        o.UhrzeitStd = 10;
        o.InterLauf = 30;
        FesteLaufzahl fragen;
        fragen.antwort = antwort;
        AnsagerLauf lauf(b.meet());
        EXPECT_EQ(lauf.zeichne(b.meet(), o, &fragen), 1);
        EXPECT_EQ(fragen.gefragt, 1);
        EXPECT_TRUE(lauf.finde(QStringLiteral("--- keine Meldungen ---")));
        EXPECT_EQ(o.AnzahlLaeufeUhrzeit, antwort);
        EXPECT_EQ(o.UhrzeitMin, antwort < 0 ? 0 : 5);  // 2 × (2:00 + 30 s)
    }
}

TEST(AnsagerStartliste, SondertextMinutenUndKeineZahl) {
    MeetBuilder b;
    const int wk = b.addEvent({.alpha = QStringLiteral("1")});
    const auto schreibe = [&](char art, const QString& erste) {
        const RecordFile<PStr<255>> f = b.meet().file<PStr<255>>(QStringLiteral("sdst") +
                                                                 (art == 'V' ? QStringLiteral("vor.") : QStringLiteral("anf.")) +
                                                                 dreistellig(wk));
        PStr<255> z;
        z.set(erste);
        f.replaceAll({z});
    };
    schreibe('V', QString(QChar(11)) + QStringLiteral("12"));
    schreibe('A', QString(QChar(11)) + QStringLiteral("zwölf"));
    EXPECT_EQ(SondertextMinuten(b.meet(), 'V', wk), 12);
    EXPECT_EQ(SondertextMinuten(b.meet(), 'A', wk), 0);
    EXPECT_EQ(SondertextMinuten(b.meet(), 'N', wk), 0);
}

TEST(AnsagerStartliste, DoppelbelegungUndFinalbuchstaben) {
    Startfeld s(8, 3, true);
    // Record 0 of the heat index marks finals named by letters.
    s.b.meet().AssignEventFiles(s.wk);
    s.b.meet().meldeergDatei().write(0, U16(1));
    AnnouncerOptions o = s.opt();
    o.LaufAnzahl = true;
    AnsagerLauf lauf(s.b.meet());
    lauf.zeichne(s.b.meet(), o);
    EXPECT_TRUE(lauf.finde(QStringLiteral("Lauf C:")));
    EXPECT_TRUE(lauf.finde(QStringLiteral("Lauf B:")));
    EXPECT_TRUE(lauf.finde(QStringLiteral("Lauf A:")));
    EXPECT_EQ(lauf.zaehle(QStringLiteral("Bahn 1a:")), 3);
    EXPECT_EQ(lauf.zaehle(QStringLiteral("Bahn 8b:")), 3);
    EXPECT_EQ(lauf.zaehle(QStringLiteral(" von 3:")), 0);  // finals carry no heat count
}

TEST(AnsagerStartliste, LaufanzahlUndZehnBahnen) {
    Startfeld s(10, 12);
    AnnouncerOptions o = s.opt();
    o.LaufAnzahl = true;
    AnsagerLauf lauf(s.b.meet());
    lauf.zeichne(s.b.meet(), o);
    const auto l3 = lauf.finde(QStringLiteral("Lauf 3"));
    ASSERT_TRUE(l3);
    const auto von = lauf.finde(QStringLiteral(" von 12:"));
    ASSERT_TRUE(von);
    EXPECT_EQ(von->y, lauf.finde(QStringLiteral("Lauf 1"))->y + 45);
    EXPECT_TRUE(von->schrift.kursiv);
    EXPECT_EQ(von->schrift.hoehe, 40);
    const auto bahn = lauf.finde(QStringLiteral("Bahn"));
    ASSERT_TRUE(bahn);
    EXPECT_EQ(bahn->x, 275);
    const auto nr = lauf.finde(QStringLiteral("10:"));
    ASSERT_TRUE(nr);
    EXPECT_EQ(nr->x, 450);
    EXPECT_EQ(nr->ausrichtung, Textausrichtung::Rechts);
}

TEST(AnsagerStartliste, StaffelAbmeldungUndMitgliederUmbruch) {
    MeetBuilder b;
    const int v = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("SV Nord"));
    const int wk = b.addEvent({.alpha = QStringLiteral("5"), .name = QStringLiteral(" 8x50 m Freistil"), .bahnen = 10,
                               .staffelteilnehmer = 8});
    std::vector<int> teams;
    for (int t = 0; t < 8; ++t) {
        const int team = b.addSwimmer(v, QStringLiteral("SV Nord %1").arg(t + 1), QString(), QStringLiteral("2000"), 'S');
        const int e = b.addEntry(wk, team, QStringLiteral(" 4:00,00"));
        for (int leg = 1; leg <= 8; ++leg)
            b.relayMember(wk, e, leg, b.addSwimmer(v, QStringLiteral("Mitglied%1").arg(leg), QStringLiteral("Ina"), QStringLiteral("2009"), 'W'));
        teams.push_back(e);
    }
    // Lanes 1 to 3 empty, 4 to 10 occupied: lane 10 starts at y 2715.
    for (int k = 1; k <= 10; ++k) b.setLane(wk, 1, k, k <= 3 ? 0 : teams[size_t(k - 4)]);
    b.changeEntry(wk, teams[0], [](Meldesatz& m) { m.Status = 'Z'; });
    // Withdrawn without a lane.
    b.changeEntry(wk, teams[7], [](Meldesatz& m) { m.Status = 'Z'; });
    AnnouncerOptions o;
    o.Liste = 'S';
    o.PresseVonWkNr = wk;
    o.CheckStaffelteilnehmer = true;
    o.CheckAbmeldungenST = true;
    AnsagerLauf lauf(b.meet());
    ASSERT_EQ(lauf.kit.AdjustBottomY(3100), 3100);
    lauf.zeichne(b.meet(), o);
    ASSERT_EQ(lauf.seitenzahl, 2);
    // Members 1 to 4 of the last lane on page 1, member 5 at y 130 on page 2.
    EXPECT_TRUE(lauf.finde(QStringLiteral("SV Nord 7"), 1));
    const auto m5 = lauf.finde(QStringLiteral("Mitglied5, Ina"), 2);
    ASSERT_TRUE(m5);
    EXPECT_EQ(m5->y, 130);
    // Struck out in its lane, not in the list of withdrawn entries without lane.
    const auto z = lauf.finde(QStringLiteral("SV Nord 1"));
    ASSERT_TRUE(z);
    EXPECT_TRUE(z->schrift.durchgestrichen);
    const auto ohne = lauf.finde(QStringLiteral("SV Nord 8"));
    ASSERT_TRUE(ohne);
    EXPECT_FALSE(ohne->schrift.durchgestrichen);
    const auto abgemeldet = lauf.finde(QStringLiteral("abgemeldet"));
    ASSERT_TRUE(abgemeldet);
    EXPECT_EQ(abgemeldet->y, ohne->y);
    EXPECT_EQ(abgemeldet->x, 2175);
}

// A record by number beyond its file (a lane's entry, the entry's swimmer, the
// swimmer's club) is the file error naming the file, never an empty line on the page.
TEST(AnsagerStartliste, SatzHinterDemDateiendeIstDerDateifehler) {
    struct Fall {
        const char* name;
        std::function<void(Startfeld&)> schaden;
        const char* datei;
    };
    const Fall faelle[] = {
        {"Bahn mit einer Meldung hinter Meldung.", [](Startfeld& f) { f.b.setLane(f.wk, 1, 2, 40); }, "Meldung.001"},
        {"Meldung eines Schwimmers hinter Namen.DAT",
         [](Startfeld& f) { f.b.changeEntry(f.wk, f.eintraege[0], [](Meldesatz& m) { m.Name = 400; }); }, "Namen.DAT"},
        {"Schwimmer eines Vereins hinter Vereine.Dat",
         [](Startfeld& f) {
             const int p = f.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, f.wk).read(f.eintraege[0]).Name;
             Namensatz n = f.b.meet().namenDatei().read(p);
             n.Verein = 77;
             f.b.meet().namenDatei().write(p, n);
         },
         "Vereine.Dat"},
    };
    for (const Fall& c : faelle) {
        Startfeld f(6, 1);
        c.schaden(f);
        AnnouncerOptions o = f.opt();
        AnsagerLauf lauf(f.b.meet());
        try {
            lauf.zeichne(f.b.meet(), o);
            ADD_FAILURE() << c.name << ": kein Dateifehler";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(QString::fromLatin1(c.datei))) << c.name << ": " << e.meldung().toStdString();
        }
    }
}

// Four stations drawing the start lists of a meet at once: each heat gets one
// position record of its own, numbered as it lies in the file, and no station writes
// its positions over another's.
TEST(AnsagerStartliste, LaufpositionenVierStationenZugleich) {
    MeetBuilder b;
    const int v = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("SV Nord"));
    constexpr int kWk = 12, kLaeufe = 8;
    for (int e = 1; e <= kWk; ++e) {
        const int wk = b.addEvent({.alpha = QString::number(e), .bahnen = 4});
        for (int h = 1; h <= kLaeufe; ++h) {
            const int p = b.addSwimmer(v, QStringLiteral("S%1-%2").arg(e).arg(h), QStringLiteral("Eva"), QStringLiteral("2010"), 'W');
            const int eintrag = b.addEntry(wk, p, QStringLiteral(" 1:05,30"));
            for (int k = 1; k <= 4; ++k) b.setLane(wk, h, k, k == 1 ? eintrag : 0);
        }
    }
    // A few rounds, each from an empty position file: the stations meet at every event.
    for (int runde = 1; runde <= 4; ++runde) {
        b.meet().mePixelDatei().createWith(MEPixelSatz{});
        const auto codes = inKindprozessen(4, [&] {
            for (int e = 1; e <= kWk; ++e) {  // every station draws every event, in the same order
                AnnouncerOptions o;
                o.Liste = 'S';
                o.PresseVonWkNr = o.PresseBisWkNr = e;
                AnsagerLauf lauf(b.meet());
                lauf.zeichne(b.meet(), o);
            }
            return 0;
        });
        for (int c : codes) ASSERT_EQ(c, 0);
        const std::vector<MEPixelSatz> alle = b.meet().mePixelDatei().readAll();
        ASSERT_EQ(alle.size(), size_t(kWk * kLaeufe + 1)) << "Runde " << runde;
        std::set<std::pair<int, int>> laeufe;
        for (size_t r = 1; r < alle.size(); ++r) {
            ASSERT_EQ(int(alle[r].SatzNr), int(r)) << "Runde " << runde;
            ASSERT_GT(int(alle[r].ZeilenPos), 0) << "Runde " << runde << ", Satz " << r;  // its position was written
            laeufe.insert({int(alle[r].WkNr), int(alle[r].LaufNr)});
        }
        ASSERT_EQ(laeufe.size(), size_t(kWk * kLaeufe)) << "Runde " << runde;
    }
}

// Another station seeds event 1 again while this one draws the start list of event 2:
// the position records of event 1 leave the file and those of event 2 move up. Each
// heat's positions go into the record that holds that heat now, its mark kept.
TEST(AnsagerStartliste, LaufpositionenLandenImSatzDesLaufsWennEinAndererPlatzSetzt) {
    ohneAnzeigeverbindung();
    ScriptedMessages msgs;
    MeetBuilder b;
    const int v = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("SV Nord"));
    constexpr int kLaeufe = 3;
    for (int e = 1; e <= 2; ++e) {
        const int wk = b.addEvent({.alpha = QString::number(e), .bahnen = 4});
        for (int h = 1; h <= kLaeufe; ++h) {
            const int p = b.addSwimmer(v, QStringLiteral("S%1-%2").arg(e).arg(h), QStringLiteral("Eva"), QStringLiteral("2010"), 'W');
            const int eintrag = b.addEntry(wk, p, QStringLiteral(" 1:05,30"));
            for (int k = 1; k <= 4; ++k) b.setLane(wk, h, k, k == 1 ? eintrag : 0);
        }
    }
    const auto px = b.meet().mePixelDatei();
    const auto zeichne = [&](int wk) {
        AnnouncerOptions o;
        o.Liste = 'S';
        o.PresseVonWkNr = o.PresseBisWkNr = wk;
        AnsagerLauf lauf(b.meet());
        lauf.zeichne(b.meet(), o);
    };
    zeichne(1);
    zeichne(2);
    std::vector<MEPixelSatz> r = px.readAll();
    ASSERT_EQ(r.size(), size_t(2 * kLaeufe + 1));
    std::vector<int> zeilen;
    for (size_t i = kLaeufe + 1; i < r.size(); ++i) zeilen.push_back(int(r[i].ZeilenPos));
    // A mark the screen set on heat 2 of event 2; the positions wiped to see them written.
    aendereFremd(px, kLaeufe + 2, [](MEPixelSatz& s) {
        s.Markiert = true;
        s.Farbe = 2;
    });
    for (int i = kLaeufe + 1; i <= 2 * kLaeufe; ++i) aendereFremd(px, i, [](MEPixelSatz& s) { s.ZeilenPos = 0; });

    startlisteLaufsaetzeHaken() = [&] {
        EXPECT_EQ(inKindprozessen(1, [&] {
                      Loesche_MEPixelDatei(b.meet(), 1, 1);
                      return 0;
                  }),
                  std::vector<int>{0});
    };
    EXPECT_NO_THROW(zeichne(2));
    startlisteLaufsaetzeHaken() = nullptr;
    EXPECT_TRUE(msgs.shown.empty()) << msgs.shown.front().text.toStdString();
    r = px.readAll();
    ASSERT_EQ(r.size(), size_t(kLaeufe + 1));
    for (int h = 1; h <= kLaeufe; ++h) {
        SCOPED_TRACE(h);
        EXPECT_EQ(int(r[size_t(h)].WkNr), 2);
        EXPECT_EQ(int(r[size_t(h)].LaufNr), h);
        EXPECT_EQ(int(r[size_t(h)].ZeilenPos), zeilen[size_t(h - 1)]);
        EXPECT_EQ(bool(r[size_t(h)].Markiert), h == 2);
    }
}
