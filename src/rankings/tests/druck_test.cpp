#include "ranglistendruck.h"
#include "testmeet.h"

#include "print/druckauftrag.h"

using namespace wellar;
using namespace wellar::test;

namespace {

struct Druck {
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege;
    explicit Druck(Meet& m) : auftraege(m) {
        auftraege.kit().nachrichten = [] {};
        auftraege.flaecheErzeugen = [this](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
    }
    std::vector<std::pair<int, double>> finde(const QString& text) const {
        std::vector<std::pair<int, double>> r;
        for (const auto& e : flaeche.elemente())
            if (e.art == Aufzeichnungselement::Art::Text && !e.uebermalt && e.text == text) r.push_back({e.seite, e.y});
        return r;
    }
};

// n swimmers of one year with falling totals; `ergebnisse` single results each.
Rangliste liste(int n, int ergebnisse = 0) {
    Rangliste r;
    r.saetze.push_back(frischerListensatz());
    for (int i = 1; i <= n; ++i) {
        Listensatz s = frischerListensatz();
        setzeRangText(s.Name, QStringLiteral("Name%1").arg(i));
        setzeRangText(s.Jahrgang, QStringLiteral("2010"));
        setzeRangText(s.Verein, QStringLiteral("SV Nord"));
        s.Geschlecht = 'W';
        s.Real = 1000.0 - i;
        for (int k = 0; k < ergebnisse; ++k) {
            setzeRangText(s.Einzelstrecke[size_t(k)], QStringLiteral("WK%1-%2").arg(i).arg(k + 1));
            setzeRangText(s.Einzelergebnis[size_t(k)], QStringLiteral("      10"));
        }
        s.AnzahlEintraege = uint16_t(ergebnisse);
        r.saetze.push_back(s);
    }
    return r;
}

} // namespace

TEST(RanglistenDruck, TitelblockUndZeilen) {
    ScriptedMessages msgs;
    RangMeet m(5, 1);
    Druck d(m.meet());
    RanglistenOptionen o = m.optionen();
    RanglistenDruck rd;
    rd.ausgabe.prAbPos = 3;
    rd.ausgabe.prBisPos = 10;
    rd.AbSeite = 7;
    Rangliste r = liste(4);
    r.saetze[4].Real = double(r.saetze[3].Real);  // a tie: no place number
    ASSERT_TRUE(DruckeRangliste(d.auftraege, o, rd, r, 1, 1));
    EXPECT_EQ(d.flaeche.beendet(), 1);
    EXPECT_EQ(d.finde(QStringLiteral("Rangliste")), (std::vector<std::pair<int, double>>{{1, 165}}));
    EXPECT_EQ(d.finde(QStringLiteral("( Wettkampf 1 - 5 )")), (std::vector<std::pair<int, double>>{{1, 255}}));
    EXPECT_EQ(d.finde(QStringLiteral("( Platz 3 - 10 )")), (std::vector<std::pair<int, double>>{{1, 305}}));
    EXPECT_EQ(d.finde(QStringLiteral("alle Jahrgänge")), (std::vector<std::pair<int, double>>{{1, 415}}));
    // Places 1 and 2 are counted, not printed; the tie shares place 3.
    EXPECT_TRUE(d.finde(QStringLiteral("Name2")).empty());
    EXPECT_EQ(d.finde(QStringLiteral("3.")), (std::vector<std::pair<int, double>>{{1, 485}}));
    EXPECT_EQ(d.finde(QStringLiteral("Name4")).size(), 1u);
    EXPECT_TRUE(d.finde(QStringLiteral("4.")).empty());
    EXPECT_EQ(d.finde(QStringLiteral("(2010)")).size(), 2u);
    EXPECT_EQ(d.finde(QStringLiteral("997")).size(), 2u);  // the tie shows its total too
    bool linie = false;
    for (const auto& e : d.flaeche.elemente())
        linie = linie || (e.art == Aufzeichnungselement::Art::Linie && e.y == 365 && e.x == 100 && e.x2 == 2300);
    EXPECT_TRUE(linie);
    // The page frame carries the first page number.
    EXPECT_TRUE(d.flaeche.seitenText(1).contains(QStringLiteral("7")));
}

TEST(RanglistenDruck, KopienUndGruppenende) {
    ScriptedMessages msgs;
    RangMeet m(1, 1);
    const RanglistenOptionen o = m.optionen();
    RanglistenDruck rd;
    rd.AbSeite = 3;
    int aufSeite1 = 0;
    {
        Druck d(m.meet());
        const Rangliste r = liste(70);
        ASSERT_TRUE(DruckeRangliste(d.auftraege, o, rd, r, 1, 2));
        ASSERT_EQ(d.flaeche.seiten(), 2);
        ASSERT_TRUE(DruckeRangliste(d.auftraege, o, rd, r, 2, 2));
        EXPECT_EQ(d.flaeche.beendet(), 2);
        EXPECT_EQ(d.flaeche.seiten(), 4);
        // Every copy starts at the same page number.
        EXPECT_EQ(d.auftraege.kit().LastPrintedPageNumber, 4);
        for (int i = 1; i <= 70; ++i)
            if (d.finde(QStringLiteral("Name%1").arg(i)).front().first == 1) aufSeite1 = i;
    }
    // 64 lines left after a page break, all but four of which would fit: the page
    // ends early and the last three go on together.
    Druck d(m.meet());
    const int n = aufSeite1 + 64;
    ASSERT_TRUE(DruckeRangliste(d.auftraege, o, rd, liste(n), 1, 1));
    EXPECT_EQ(d.flaeche.seiten(), 3);
    EXPECT_EQ(d.finde(QStringLiteral("Name%1").arg(n - 3)).front().first, 2);
    EXPECT_EQ(d.finde(QStringLiteral("Name%1").arg(n - 2)).front().first, 3);
}

TEST(RanglistenDruck, ErgebnisseBleibenZusammen) {
    ScriptedMessages msgs;
    RangMeet m(1, 1);
    const RanglistenOptionen o = m.optionen();
    for (const int ergebnisse : {5, 10}) {
        SCOPED_TRACE(ergebnisse);
        Druck d(m.meet());
        const int unten = d.auftraege.kit().AdjustBottomY(3000);
        // Line 1 with b results, a lines without, then the line under test at y:
        // 530 + 40 b + 45 a. Five results: 100..150 units left; ten: 290..310.
        const int lo = ergebnisse == 5 ? 100 : 290, hi = ergebnisse == 5 ? 150 : 310;
        int a = -1, b = 0;
        for (int bb = 0; bb <= 8 && a < 0; ++bb)
            for (int aa = 0; aa < 80 && a < 0; ++aa) {
                const int rest = unten - (530 + 40 * bb + 45 * aa);
                if (rest >= lo && rest <= hi) a = aa, b = bb;
            }
        ASSERT_GE(a, 0);
        Rangliste r = liste(a + 2, ergebnisse);
        for (int i = 1; i <= a + 1; ++i)
            for (int k = 0; k < kRangSlots; ++k)
                if (i > 1 || k >= b) setzeRangText(r.saetze[size_t(i)].Einzelergebnis[size_t(k)], kAchtLeer);
        RanglistenDruck rd;
        rd.CheckAlleEintraege = true;
        ASSERT_TRUE(DruckeRangliste(d.auftraege, o, rd, r, 1, 1));
        const int letzte = a + 2;
        auto seite = [&](const QString& t) {
            const auto f = d.finde(t);
            return f.empty() ? 0 : f.front().first;
        };
        if (ergebnisse == 5) {
            EXPECT_EQ(seite(QStringLiteral("Name%1").arg(letzte)), 2);
            EXPECT_EQ(seite(QStringLiteral("WK%1-1").arg(letzte)), 2);
        } else {
            EXPECT_EQ(seite(QStringLiteral("Name%1").arg(letzte)), 1);
            EXPECT_EQ(seite(QStringLiteral("WK%1-3").arg(letzte)), 1);
            EXPECT_EQ(seite(QStringLiteral("WK%1-4").arg(letzte)), 2);
        }
    }
}

TEST(RanglistenDruck, AbbruchVerwirftDenAuftrag) {
    ScriptedMessages msgs;
    RangMeet m(1, 1);
    Druck d(m.meet());
    d.auftraege.kit().nachrichten = [&d] { d.auftraege.kit().Druckabbruch = true; };
    EXPECT_FALSE(DruckeRangliste(d.auftraege, m.optionen(), RanglistenDruck{}, liste(3), 1, 1));
    EXPECT_EQ(d.flaeche.verworfen(), 1);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Druckauftrag wurde abgebrochen !")));
}
