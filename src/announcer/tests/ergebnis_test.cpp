#include "announcer/sprecherergebnishilfen.h"
#include "announcer/sprecherergebnisstand.h"
#include "announcer/sprecherprotokoll.h"
#include "announcer/sprecherumbruchplan.h"
#include "announcer/sprecherwertungsueberschrift.h"
#include "announcer/sprecherzwischenzeiten.h"

#include "testhilfen.h"

#include "eintraege.h"
#include "paths.h"
#include "scriptedmessages.h"
#include "siegerehrung.h"
#include "wertungsgeschlecht.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

QString zeilenText(const std::vector<SplitZeile>& z) {
    QStringList t;
    for (const SplitZeile& r : z) t << (r.von == r.bis ? QString::number(r.von) : QStringLiteral("%1-%2").arg(r.von).arg(r.bis));
    return t.join(QStringLiteral(", "));
}

// One event with one scoring category; swimmers of one club; the results order is
// written by `protokoll`.
struct Ergebnis {
    MeetBuilder b;
    int wk = 0;
    int verein = 0;
    int konserve = 0;
    explicit Ergebnis(EventSpec spec = {}, const std::function<void(Wertungskonservensatz&)>& vorlage = {},
                      const std::function<void(WkWertung&)>& wertung = {}) {
        verein = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        b.setClubDetails(verein, QStringLiteral("DSV - Bayern [05]"), QStringLiteral("Schwimmverein Nord"));
        if (spec.alpha.isEmpty()) spec.alpha = QStringLiteral("1");
        wk = b.addEvent(spec);
        konserve = b.addTemplate([&](Wertungskonservensatz& k) {
            k.alt.set(QStringLiteral("u.ä."));
            k.jung.set(QStringLiteral("u.j."));
            k.Einzelwertung = false;
            k.Serientitel = true;
            k.ENM = false;
            k.PunkteDruck = false;
            k.ErgebnisDruck = false;
            if (vorlage) vorlage(k);
        });
        b.setCategory(wk, 1, konserve, [&](WkWertung& w) {
            w.ENMZeit.set(QStringLiteral(" 0:00,00"));
            w.Punktewertung = 'K';
            w.SiegertitelNr = 0;
            if (wertung) wertung(w);
        });
        Zwischenzeitensatz z{};
        for (int i = 0; i < 30; ++i) z.Strecke[size_t(i)] = int16_t(50 * (i + 1));
        z.Strecke[30] = 100;
        b.meet().zZeitenDatei().write(wk, z);
    }
    int schwimmer(const QString& name, const QString& jahrgang, char status, const QString& zeit, int platz,
                  const QStringList& splits = {}) {
        const int p = b.addSwimmer(verein, name, QStringLiteral("Eva"), jahrgang, 'W');
        const int e = b.addEntry(wk, p, QStringLiteral(" 1:00,00"));
        b.setResult(wk, e, status, zeit, splits);
        b.setPlacing(wk, e, 1, status, zeit, platz, 0);
        return e;
    }
    void protokoll(const std::vector<int>& eintraege, const QString& datei = wkdateien::Protokol) {
        std::vector<IndexSatz> r{U16(0)};
        for (int e : eintraege) r.push_back(U16(uint16_t(e)));
        b.meet().eventFile<IndexSatz>(datei, wk).replaceAll(r);
    }
    AnnouncerOptions opt() const {
        AnnouncerOptions o;
        o.Liste = 'P';
        o.PresseVonWkNr = wk;
        o.PresseBisWkNr = wk;
        return o;
    }
};

// The estimates of a group as "start/lines status" items.
QString schaetzText(SprecherErgebnisZustand& s, char pos, int start = 1, int bein = 0) {
    QStringList r;
    for (const ZeilenPrSatz& z : SprecherZeilenSchaetzen(s, 200, start, pos, bein, 1))
        r << QStringLiteral("%1/%2%3").arg(z.start).arg(z.zeilen).arg(QLatin1Char(z.status));
    return r.join(QLatin1Char(' '));
}

// A state for the steps that run inside a list, bound to the event.
struct Zustand {
    Ergebnis& e;
    AnsagerLauf lauf;
    AnnouncerOptions opt;
    Ansager a;
    SprecherErgebnisZustand s;
    explicit Zustand(Ergebnis& erg)
        : e(erg), lauf(erg.b.meet()), opt(erg.opt()), a{erg.b.meet(), lauf.kit, lauf.seiten, opt}, s(a) {
        a.beginne();
        s.d.ladeWk(erg.wk);
        SprecherSucheTestProtokoll(s);
        s.konserve = erg.b.meet().wertungDatei().read(erg.konserve);
        for (size_t r = 1; r < s.d.meldungen.size(); ++r) {
            const Namensatz& n = s.d.name(s.d.meldungen[r].Name);
            s.belegt.SetzeJahrgangBelegt(SprecherErgebnisZustand::jahrNummer(n.Jahrgang.text()), -1, 1);
            s.belegt.SetzeJahrgangBelegt(SprecherErgebnisZustand::jahrNummer(n.Jahrgang.text()), s.klasse(n), 1);
        }
        s.YearFrom = QStringLiteral("1890");
        s.YearTo = QStringLiteral("2110");
    }
};

} // namespace

// ---------------------------------------------------------------- run state tables

TEST(AnsagerErgebnis, ZeilenProEintragUndStaffelhoehen) {
    struct Fall {
        int z, einzelOhne, einzelMit, staffelOhne, staffelMit;
    };
    const Fall faelle[] = {{0, 1, 1, 1, 1},     {1, 3, 3, 2, 3},     {2, 3, 4, 3, 4},     {4, 3, 4, 3, 4},
                           {5, 3, 4, 5, 7},     {6, 3, 4, 5, 7},     {7, 5, 7, 5, 7},     {9, 5, 7, 5, 7},
                           {10, 5, 7, 7, 10},   {11, 5, 7, 7, 10},   {12, 7, 10, 7, 10},  {17, 7, 10, 7, 10},
                           {18, 9, 13, 9, 13},  {23, 9, 13, 9, 13},  {24, 11, 16, 11, 16}, {29, 11, 16, 11, 16},
                           {30, 13, 19, 13, 19}, {31, 0, 0, 0, 0}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(LinesPerEntry(f.z, false, false), f.einzelOhne) << f.z;
        EXPECT_EQ(LinesPerEntry(f.z, true, false), f.einzelMit) << f.z;
        EXPECT_EQ(LinesPerEntry(f.z, false, true), f.staffelOhne) << f.z;
        EXPECT_EQ(LinesPerEntry(f.z, true, true), f.staffelMit) << f.z;
    }
    struct Hoehe {
        int z;
        bool laps;
        int schritt, hoehe;
    };
    const Hoehe hoehen[] = {{0, false, 45, 45},  {0, true, 85, 45},   {4, false, 85, 85},  {5, true, 125, 250},
                            {10, true, 125, 375}, {18, false, 85, 340}, {29, false, 85, 425}, {30, true, 125, 750},
                            {31, false, 85, 7}};
    for (const Hoehe& h : hoehen) {
        int16_t schritt = 0, hoehe = 7;
        SetRelayLegHeights(h.z, h.laps, schritt, hoehe);
        EXPECT_EQ(schritt, h.schritt) << h.z;
        EXPECT_EQ(hoehe, h.hoehe) << h.z;
    }
}

TEST(AnsagerErgebnis, JahrgangsbelegungNurInDerTabelle) {
    Jahrgangsbelegung b;
    b.SetzeJahrgangBelegt(1890, -1, 1);
    b.SetzeJahrgangBelegt(2110, 75, 1);
    // Outside the table: nothing is written, nothing else changes.
    b.SetzeJahrgangBelegt(1889, -1, 1);
    b.SetzeJahrgangBelegt(2111, 0, 1);
    b.SetzeJahrgangBelegt(2000, 256, 1);
    b.SetzeJahrgangBelegt(2000, 255, 1);
    EXPECT_EQ(b.IstJahrgangBelegt(1890, -1), 1);
    EXPECT_EQ(b.IstJahrgangBelegt(2110, 75), 1);
    EXPECT_EQ(b.IstJahrgangBelegt(2110, 74), 0);
    EXPECT_EQ(b.IstJahrgangBelegt(1889, -1), 0);
    EXPECT_EQ(b.IstJahrgangBelegt(2000, 256), 0);
    EXPECT_EQ(b.IstJahrgangBelegt(2000, 255), 1);
    EXPECT_EQ(b.IstJahrgangBelegt(2000, -1), 0);
    b.leeren();
    EXPECT_EQ(b.IstJahrgangBelegt(1890, -1), 0);
}

// ---------------------------------------------------------------- row tables

TEST(AnsagerErgebnis, SplitZeilenJederAnzahl) {
    const char* einzel[] = {"1", "1-2", "1-3", "1-4", "1-5", "1-6", "1-4, 5-7", "1-5, 6-8", "1-5, 6-9", "1-6, 7-10",
                            "1-6, 7-11", "1-5, 6-9, 10-12", "1-5, 6-10, 11-13", "1-5, 6-10, 11-14",
                            "1-6, 7-11, 12-15", "1-6, 7-12, 13-16", "1-6, 7-12, 13-17", "1-5, 6-10, 11-15, 16-18",
                            "1-5, 6-10, 11-15, 16-19", "1-6, 7-12, 13-17, 18-20", "1-6, 7-12, 13-17, 18-21",
                            "1-6, 7-12, 13-18, 19-22", "1-6, 7-12, 13-18, 19-23", "1-5, 6-10, 11-15, 16-20, 21-24",
                            "1-6, 7-12, 13-18, 19-22, 23-25", "1-6, 7-12, 13-18, 19-23, 24-26",
                            "1-6, 7-12, 13-18, 19-23, 24-27", "1-6, 7-12, 13-18, 19-24, 25-28",
                            "1-6, 7-12, 13-18, 19-24, 25-29", "1-6, 7-12, 13-18, 19-23, 24-27, 28-30"};
    for (int z = 1; z <= 30; ++z) EXPECT_EQ(zeilenText(SprecherSplitZeilen(z)), QString::fromUtf8(einzel[z - 1])) << z;
    EXPECT_TRUE(SprecherSplitZeilen(0).empty());
    EXPECT_TRUE(SprecherSplitZeilen(31).empty());
    // Relay legs: rows of times (splits + 1 per leg).
    const char* staffel[] = {"2", "3", "4", "5", "3+3", "4+3", "4+4", "5+4", "5+5", "5+3+3", "4+4+4", "5+5+3",
                             "5+5+4", "5+5+5", "6+5+5", "6+6+5", "6+6+6", "5+5+5+4", "5+5+5+5", "6+5+5+5",
                             "6+6+5+5", "6+6+6+5", "6+6+6+6", "5+5+5+5+5", "6+5+5+5+5", "6+6+5+5+5", "6+6+6+5+5",
                             "6+6+6+6+5", "6+6+6+6+6", "6+5+5+5+5+5"};
    for (int s = 1; s <= 30; ++s) {
        QStringList breiten;
        int naechste = 1;
        for (const SplitZeile& r : SprecherStaffelZeilen(s)) {
            EXPECT_EQ(r.von, naechste) << s;
            breiten << QString::number(r.bis - r.von + 1);
            naechste = r.bis + 1;
        }
        EXPECT_EQ(naechste, s + 2) << s;
        EXPECT_EQ(breiten.join(QLatin1Char('+')), QString::fromUtf8(staffel[s - 1])) << s;
    }
}

// ---------------------------------------------------------------- break planning

TEST(AnsagerErgebnis, UmbruchWahlAlsTabelle) {
    struct Fall {
        const char* was;
        std::vector<ZeilenPrSatz> r;
        int printY, planY, marke;
    };
    const Fall faelle[] = {
        {"no entrant", {}, 500, 600, 2974},
        {"no entrant, heading ends below 2975", {}, 2900, 3000, 2849},
        {"all fits", {{130, 10, 'A'}, {580, 5, 'A'}}, 130, 130, 2974},
        {"7-line status group crossing moves whole", {{130, 60, 'A'}, {2875, 7, 'N'}}, 130, 130, 2873},
        {"first group on the page breaks at once", {{2700, 7, 'N'}, {3015, 1, 'N'}}, 2650, 2700, 2599},
        {"long entry split inside", {{130, 40, 'A'}, {1930, 30, 'A'}}, 130, 130, 2964},
        {"8-line entry split 4 + 4", {{130, 58, 'A'}, {2740, 8, 'A'}}, 130, 130, 2919},
        {"7-line entry moves whole", {{130, 58, 'A'}, {2740, 7, 'A'}}, 130, 130, 2739},
        {"group ends on the page", {{130, 50, 'A'}, {2430, 8, 'A'}, {3000, 2, 'N'}}, 130, 130, 2789},
        {"fewer than 4 lines of the group fit", {{130, 60, 'A'}, {2875, 1, 'N'}, {2920, 10, 'N'}}, 130, 130, 2873},
    };
    for (const Fall& f : faelle) EXPECT_EQ(SprecherUmbruchWaehlen(f.r, f.printY, f.planY), f.marke) << f.was;
}

TEST(AnsagerErgebnis, ZeilenSchaetzungNachPosition) {
    Ergebnis e({}, {}, [](WkWertung& w) { w.SiegertitelNr = 1; });
    const int a = e.schwimmer("Anna", "2010", 'A', " 1:01,00", 1);
    const int n = e.schwimmer("Nina", "2010", 'N', " 0:00,00", 0);
    const int z = e.schwimmer("Zoe", "2010", 'Z', " 0:00,00", 0);
    Meldetextsatz t{};
    t.Zeile[0].set(QStringLiteral("erste"));
    t.Zeile[2].set(QStringLiteral("dritte"));
    e.b.meet().eventFile<Meldetextsatz>(wkdateien::Meldtext, e.wk).replaceAll({Meldetextsatz{}, t});
    e.b.changeEntry(e.wk, n, [](Meldesatz& m) { m.TextAngaben = 1; });
    e.protokoll({a, n, z});
    Zustand st(e);
    st.s.meldtexte = e.b.meet().meldtextDatei().readAll();
    // Winner title line, the text lines, blank lines between the statuses.
    EXPECT_EQ(schaetzText(st.s, 'A'), QStringLiteral("200/2A 335/3N 515/1Z"));
    // After an entry only text lines count; before a leg nothing for N and Z.
    EXPECT_EQ(schaetzText(st.s, 'T'), QStringLiteral("200/0A 245/2N 380/0Z"));
    EXPECT_EQ(schaetzText(st.s, 'S'), QStringLiteral("200/0A 245/2N 380/0Z"));
    // A test protocol counts every entry as N.
    e.protokoll({a, n, z}, wkdateien::TestProt);
    Zustand test(e);
    test.s.meldtexte = st.s.meldtexte;
    EXPECT_EQ(schaetzText(test.s, 'A'), QStringLiteral("200/1N 245/3N 380/1N"));
}

TEST(AnsagerErgebnis, ZeilenSchaetzungStaffel) {
    Ergebnis e({.name = " 4x50 m Freistil", .staffelteilnehmer = 4});
    const int platzhalter = GetClubRelayNameRecord(e.b.meet(), e.verein);
    const int s1 = e.b.addEntry(e.wk, platzhalter);
    const int zweiter = GetClubRelayNameRecord(e.b.meet(), e.b.addClub(QStringLiteral("SC Süd"), QStringLiteral("SUED")));
    const int s2 = e.b.addEntry(e.wk, zweiter);
    e.b.setPlacing(e.wk, s1, 1, 'A', QStringLiteral(" 2:00,00"), 1, 0);
    e.b.setPlacing(e.wk, s2, 1, 'A', QStringLiteral(" 2:10,00"), 2, 0);
    e.protokoll({s1, s2});
    Zustand st(e);
    // Without splits a relay counts its legs and its name line.
    EXPECT_EQ(schaetzText(st.s, 'A'), QStringLiteral("200/5A 425/5A"));
    // Planned before a later leg the first entry counts what is left of it, never fewer than no lines.
    EXPECT_EQ(schaetzText(st.s, 'S', 1, 2), QStringLiteral("200/0A 200/5A"));
    EXPECT_EQ(schaetzText(st.s, 'S', 1, 3), QStringLiteral("200/0A 200/5A"));
}

TEST(AnsagerErgebnis, SchaetzungStartZeilenHoechstens4000) {
    Ergebnis e({.zwischenzeiten = 30});
    std::vector<int> alle;
    for (int i = 0; i < 12; ++i)
        alle.push_back(e.schwimmer(QStringLiteral("S%1").arg(i), "2010", 'A', " 9:00,00", i + 1));
    e.protokoll(alle);
    Zustand st(e);
    const std::vector<ZeilenPrSatz> r = SprecherZeilenSchaetzen(st.s, 130, 1, 'A', 0, 1);
    ASSERT_EQ(r.size(), 12u);
    for (const ZeilenPrSatz& s : r) EXPECT_LE(s.start, 4000);
    EXPECT_EQ(r.back().start, 4000);
    EXPECT_EQ(r[0].zeilen, 13);
}

// ---------------------------------------------------------------- heading

TEST(AnsagerErgebnis, UeberschriftTitelUndHoehe) {
    Ergebnis e({}, [](Wertungskonservensatz& k) { k.Gruppentitel.set(QStringLiteral("Offene Wertung")); });
    const int anna = e.schwimmer("Anna", "2011", 'A', " 1:01,00", 1);
    const int berta = e.schwimmer("Berta", "2005", 'A', " 1:02,00", 2);
    const int cora = e.schwimmer("Cora", "", 'A', " 1:03,00", 3);  // no year known
    // Placed entries stand in the protocol, as the placing run leaves them.
    e.protokoll({anna, berta, cora});
    Zustand st(e);
    SprecherErgebnisZustand& s = st.s;
    struct Fall {
        bool einzel, serie;
        const char* von;
        const char* bis;
        const char* titel;  // empty: no title drawn
        int hoehe;
    };
    const Fall faelle[] = {
        {true, false, "2011", "2011", "Jahrgang 2011", 70},
        {true, false, "2101", "2101", "Jahrgang unbekannt", 70},
        {false, true, "1890", "2005", "Jahrgänge 2005 u.ä.", 70},
        {false, true, "2005", "2110", "Jahrgänge 2005 u.j.", 70},
        {false, true, "2004", "2012", "Jahrgänge 2004-2012", 70},
        {false, true, "1890", "2110", "", 35},
        {false, false, "1890", "2110", "Offene Wertung", 70},
    };
    for (const Fall& f : faelle) {
        s.konserve.Einzelwertung = f.einzel;
        s.konserve.Serientitel = f.serie;
        s.YearFrom = QString::fromUtf8(f.von);
        s.YearTo = QString::fromUtf8(f.bis);
        int plan = 500;
        EXPECT_TRUE(SprecherWertungsUeberschrift(s, false, 1, &plan));
        EXPECT_EQ(plan, 500 + f.hoehe) << f.titel;
        const size_t vorher = st.lauf.a().elemente().size();
        s.y() = 500;
        EXPECT_TRUE(SprecherWertungsUeberschrift(s, true, 1));
        EXPECT_EQ(s.y(), 500 + f.hoehe) << f.titel;
        const auto& el = st.lauf.a().elemente();
        if (*f.titel) {
            ASSERT_EQ(el.size(), vorher + 1) << f.titel;
            EXPECT_EQ(el.back().text, QString::fromUtf8(f.titel));
            EXPECT_EQ(el.back().x, 100);
            EXPECT_EQ(el.back().schrift.gewicht, 700);
            EXPECT_EQ(el.back().schrift.hoehe, 60);
        } else {
            EXPECT_EQ(el.size(), vorher) << "open at both ends";
        }
    }
    // A year group without entrants: false, nothing drawn, nothing moved.
    s.konserve.Einzelwertung = true;
    s.YearFrom = s.YearTo = QStringLiteral("2008");
    const size_t vorher = st.lauf.a().elemente().size();
    s.y() = 700;
    int plan = 700;
    EXPECT_FALSE(SprecherWertungsUeberschrift(s, true, 1));
    EXPECT_FALSE(SprecherWertungsUeberschrift(s, false, 1, &plan));
    EXPECT_EQ(s.y(), 700);
    EXPECT_EQ(plan, 700);
    EXPECT_EQ(st.lauf.a().elemente().size(), vorher);
}

TEST(AnsagerErgebnis, UeberschriftPflichtzeitUndKlasse) {
    Ergebnis e({}, [](Wertungskonservensatz& k) { k.ENM = true; },
               [](WkWertung& w) {
                   w.ENMZeit.set(QStringLiteral(" 1:05,30"));
                   w.HandicapTrennung = true;
               });
    e.b.changeEvent(e.wk, [](WkTitelSatz& w) { w.trenneHandicaps = 2; });
    std::vector<Klassensatz> kl(4);
    kl[3].set(QStringLiteral("S3"));
    e.b.meet().schadenDatei().replaceAll(kl);
    const int p = e.b.addSwimmer(e.verein, "Klar", "Eva", "2010", 'W');
    Namensatz n = e.b.meet().namenDatei().read(p);
    n.Handicap[2] = 3;
    e.b.meet().namenDatei().write(p, n);
    e.b.addEntry(e.wk, p);
    e.protokoll({});
    Zustand st(e);
    SprecherErgebnisZustand& s = st.s;
    s.HandicapClassFrom = s.HandicapClassTo = 3;
    s.y() = 400;
    ASSERT_TRUE(SprecherWertungsUeberschrift(s, true, 1));
    EXPECT_TRUE(st.lauf.finde(QStringLiteral("S3")).has_value()) << st.lauf.seite(1).toStdString();
    const auto zeit = st.lauf.finde(QStringLiteral("( Richtzeit:  1:05,30 )"));
    ASSERT_TRUE(zeit.has_value()) << st.lauf.seite(1).toStdString();
    EXPECT_EQ(zeit->x, 1725);
    EXPECT_EQ(zeit->y, 413);
    EXPECT_EQ(zeit->ausrichtung, Textausrichtung::Rechts);
    EXPECT_TRUE(zeit->schrift.unterstrichen);
    EXPECT_EQ(s.y(), 400 + 13 + 57);
    // Class 2 has no entrant.
    s.HandicapClassFrom = s.HandicapClassTo = 2;
    EXPECT_FALSE(SprecherWertungsUeberschrift(s, true, 1));
    // A zero time counts as none: no time line.
    e.b.setCategory(e.wk, 1, e.konserve, [](WkWertung& w) { w.ENMZeit.set(QStringLiteral(" 0:00,00")); });
    s.d.ladeWk(e.wk);
    s.HandicapClassFrom = s.HandicapClassTo = 3;
    s.y() = 400;
    ASSERT_TRUE(SprecherWertungsUeberschrift(s, true, 1));
    EXPECT_EQ(s.y(), 470);
}

// ---------------------------------------------------------------- helpers

TEST(AnsagerErgebnis, AltersklasseUndTestProtokoll) {
    Ergebnis e({.alpha = "12", .datum = "12.05.2024"});
    Zustand st(e);
    const std::pair<const char*, const char*> faelle[] = {{"2017", "Jug. F"}, {"2006", "Junior"}, {"1894", "AK 125"},
                                                         {"1893", ""},        {"2025", ""},       {"u.ä.", ""}};
    for (const auto& [jahr, label] : faelle)
        EXPECT_EQ(SprecherAltersklasse(st.s.d, QString::fromUtf8(jahr)), QString::fromUtf8(label)) << jahr;
    EXPECT_FALSE(st.s.TestProtocolActive);
    // Found in any case of its name.
    QFile f(e.b.meet().path(QStringLiteral("TESTPROT.") + dreistellig(e.wk)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4, '\0'));
    f.close();
    SprecherSucheTestProtokoll(st.s);
    EXPECT_TRUE(st.s.TestProtocolActive);
    EXPECT_EQ(st.s.reihenfolge.size(), 2u);
}

// ---------------------------------------------------------------- results pages

namespace {

std::vector<Aufzeichnungselement> alleTexte(const AnsagerLauf& l, const QString& text) {
    std::vector<Aufzeichnungselement> r;
    for (const Aufzeichnungselement& e : l.a().elemente())
        if (e.art == Aufzeichnungselement::Art::Text && e.text == text) r.push_back(e);
    return r;
}

} // namespace

TEST(AnsagerErgebnisseiten, EinzelneJahrgaengeJuengsteZuerst) {
    Ergebnis e({}, [](Wertungskonservensatz& k) {
        k.alt.set(QStringLiteral("2010"));
        k.jung.set(QStringLiteral("2013"));
        k.Einzelwertung = true;
    });
    const int a = e.schwimmer("Alt", "2011", 'A', " 1:01,00", 1);
    const int b = e.schwimmer("Jung", "2013", 'A', " 1:02,00", 1);
    e.protokoll({a, b});
    AnsagerLauf lauf(e.b.meet());
    AnnouncerOptions o = e.opt();
    EXPECT_EQ(lauf.zeichne(e.b.meet(), o), 1);
    const auto j13 = lauf.finde(QStringLiteral("Jahrgang 2013"));
    const auto j11 = lauf.finde(QStringLiteral("Jahrgang 2011"));
    ASSERT_TRUE(j13 && j11) << lauf.seite(1).toStdString();
    EXPECT_LT(j13->y, j11->y);
    EXPECT_FALSE(lauf.finde(QStringLiteral("Jahrgang 2012")));
    EXPECT_FALSE(lauf.finde(QStringLiteral("Jahrgang 2010")));
    // Each group shows only its own swimmer, under its heading.
    const auto jung = lauf.finde(QStringLiteral("Jung, Eva"));
    const auto alt = lauf.finde(QStringLiteral("Alt, Eva"));
    ASSERT_TRUE(jung && alt);
    EXPECT_EQ(jung->y, j13->y + 70);
    EXPECT_EQ(alt->y, j11->y + 70);
    EXPECT_EQ(lauf.zaehle(QStringLiteral("Jung, Eva")), 1);
}

// A year of birth outside 1890 to 2110 counts as unknown (2101), as the placing takes it: the
// swimmer stands on the page, also as the only one of her group.
TEST(AnsagerErgebnisseiten, JahrgangAusserhalbDerTabelleZaehltAlsUnbekannt) {
    for (const bool einzeln : {false, true}) {
        Ergebnis e({}, [&](Wertungskonservensatz& k) { k.Einzelwertung = einzeln; });
        e.protokoll({e.schwimmer("Uralt", "1850", 'A', " 1:01,00", 1)});
        AnsagerLauf lauf(e.b.meet());
        AnnouncerOptions o = e.opt();
        lauf.zeichne(e.b.meet(), o);
        EXPECT_EQ(lauf.zaehle(QStringLiteral("Uralt, Eva")), 1) << einzeln;
    }
}

TEST(AnsagerErgebnisseiten, PlaetzeSiegertitelUndStatus) {
    Ergebnis e({}, {}, [](WkWertung& w) { w.SiegertitelNr = 1; });
    std::vector<Siegertitelsatz> titel(2);
    titel[1].set(QStringLiteral("Bezirksmeisterin"));
    e.b.meet().siegerDatei().replaceAll(titel);
    const int a = e.schwimmer("Erste", "2010", 'A', " 1:01,00", 1);
    const int b = e.schwimmer("Gleich", "2010", 'A', " 1:01,00", 1);
    const int c = e.schwimmer("Dritte", "2010", 'A', " 1:03,00", 3);
    const int d = e.schwimmer("Ohne", "2010", 'A', " 1:04,00", 0);
    const int u = e.schwimmer("Lang", "2010", 'U', " 0:00,00", 0);
    const int k = e.schwimmer("Gast", "2010", 'k', " 1:05,00", 0);
    const int n = e.schwimmer("Fehlt", "2010", 'N', " 0:00,00", 0);
    const int q = e.schwimmer("Raus", "2010", 'D', " 0:00,00", 0);
    Meldetextsatz t{};
    t.Zeile[0].set(QStringLiteral("Fehlstart"));
    t.Zeile[2].set(QStringLiteral("Kampfrichter 3"));
    e.b.meet().eventFile<Meldetextsatz>(wkdateien::Meldtext, e.wk).replaceAll({Meldetextsatz{}, t});
    e.b.changeEntry(e.wk, q, [](Meldesatz& m) { m.TextAngaben = 1; });
    e.protokoll({a, b, c, d, k, u, n, q});
    AnsagerLauf lauf(e.b.meet());
    AnnouncerOptions o = e.opt();
    o.PresseNurJahrgang = false;
    lauf.zeichne(e.b.meet(), o);
    const QString seite = lauf.seite(1);
    // Two on place 1: "1." and the title once; the name on the next line.
    ASSERT_EQ(alleTexte(lauf, QStringLiteral("1.")).size(), 1u) << seite.toStdString();
    const auto titelZeile = lauf.finde(QStringLiteral("und somit \"Bezirksmeisterin\""));
    ASSERT_TRUE(titelZeile);
    EXPECT_EQ(titelZeile->y, lauf.finde(QStringLiteral("1."))->y);
    EXPECT_TRUE(titelZeile->schrift.unterstrichen);
    const auto erste = lauf.finde(QStringLiteral("Erste, Eva"));
    ASSERT_TRUE(erste);
    EXPECT_EQ(erste->y, titelZeile->y + 45);
    EXPECT_EQ(lauf.zaehle(QStringLiteral("und somit \"Bezirksmeisterin\"")), 1);
    EXPECT_TRUE(lauf.finde(QStringLiteral("3.")));
    EXPECT_TRUE(lauf.finde(QStringLiteral("---.")));
    // Year and age class columns.
    EXPECT_EQ(lauf.finde(QStringLiteral("Jug. B"))->x, 990);
    EXPECT_EQ(lauf.finde(QStringLiteral("2010"))->x, 860);
    // Statuses.
    const auto lang = lauf.finde(QStringLiteral("Zeit überschritten"));
    ASSERT_TRUE(lang);
    EXPECT_EQ(lang->x, 1750);
    EXPECT_EQ(lang->schrift.gewicht, 700);
    const auto zeit = lauf.finde(QStringLiteral(" 1:05,00"));
    ASSERT_TRUE(zeit);
    EXPECT_EQ(zeit->x, 1900);
    EXPECT_EQ(zeit->ausrichtung, Textausrichtung::Rechts);
    const auto ak = lauf.finde(QStringLiteral("außer Konkurrenz"));
    ASSERT_TRUE(ak);
    EXPECT_EQ(ak->x, 2000);
    EXPECT_TRUE(ak->schrift.kursiv && ak->schrift.unterstrichen);
    EXPECT_TRUE(lauf.finde(QStringLiteral("nicht am Start")));
    // A disqualified entry: the label on the line below its name, then its texts.
    const auto raus = lauf.finde(QStringLiteral("Raus, Eva"));
    const auto disq = lauf.finde(QStringLiteral("DISQUALIFIZIERT:"));
    ASSERT_TRUE(raus && disq);
    EXPECT_EQ(disq->y, raus->y + 45);
    EXPECT_EQ(disq->x, 300);
    const auto t1 = lauf.finde(QStringLiteral("Fehlstart"));
    const auto t3 = lauf.finde(QStringLiteral("Kampfrichter 3"));
    ASSERT_TRUE(t1 && t3);
    EXPECT_EQ(t1->y, disq->y + 45);
    EXPECT_EQ(t3->y, t1->y + 45);
    EXPECT_TRUE(t1->schrift.kursiv);
    EXPECT_EQ(t1->x, 300);
    // A blank line wherever the status changes: k after A, U after k.
    EXPECT_EQ(lauf.finde(QStringLiteral("Lang, Eva"))->y, lauf.finde(QStringLiteral("Gast, Eva"))->y + 90);
}

TEST(AnsagerErgebnisseiten, SplitZeilenSieben) {
    for (const bool laps : {false, true}) {
        Ergebnis e({.zwischenzeiten = 7});
        QStringList splits;
        for (int i = 1; i <= 7; ++i) splits << QStringLiteral(" 0:%1,00").arg(10 * i, 2, 10, QLatin1Char('0'));
        const int a = e.schwimmer("Anna", "2010", 'A', " 1:20,00", 1, splits);
        e.protokoll({a});
        AnsagerLauf lauf(e.b.meet());
        AnnouncerOptions o = e.opt();
        o.PresseLAPZeiten = laps;
        lauf.zeichne(e.b.meet(), o);
        const auto name = lauf.finde(QStringLiteral("Anna, Eva"));
        ASSERT_TRUE(name);
        const int y0 = int(name->y);
        // Row 1: splits 1 to 4 ending at 1725, distances 5 above their times.
        const int zeile1 = y0 + 45 + 35;
        const int xs[] = {1200, 1375, 1550, 1725};
        for (int i = 1; i <= 4; ++i) {
            const auto t = lauf.finde(QStringLiteral(" 0:%1,00").arg(10 * i, 2, 10, QLatin1Char('0')));
            const auto m = lauf.finde(QStringLiteral("%1 m").arg(50 * i));
            ASSERT_TRUE(t && m) << i;
            EXPECT_EQ(t->x, xs[i - 1]) << i;
            EXPECT_EQ(t->y, zeile1) << i;
            EXPECT_EQ(m->x, xs[i - 1]) << i;
            EXPECT_EQ(m->y, y0 + 45 + 5) << i;
        }
        // Row 2: splits 5 to 7 ending at 1550, the final time at 1900 on their line.
        const int zeile2 = zeile1 + (laps ? 90 : 45) + 35;
        for (int i = 5; i <= 7; ++i) {
            const auto t = lauf.finde(QStringLiteral(" 0:%1,00").arg(10 * i, 2, 10, QLatin1Char('0')));
            ASSERT_TRUE(t) << i;
            EXPECT_EQ(t->x, 1200 + (i - 5) * 175) << i;
            EXPECT_EQ(t->y, zeile2) << i;
        }
        const auto ende = lauf.finde(QStringLiteral(" 1:20,00"));
        ASSERT_TRUE(ende);
        EXPECT_EQ(ende->x, 1900);
        EXPECT_EQ(ende->y, zeile2);
        if (laps) {
            // Laps under splits 2 to 7 (each 10 s) and from split 7 to the finish at 1725.
            EXPECT_EQ(lauf.zaehle(QStringLiteral("(0:10,00)")), 7);
            const auto letzte = lauf.finde(QStringLiteral("(0:10,00)"));
            EXPECT_EQ(letzte->y, zeile1 + 45);
            const auto schluss = lauf.finde(QStringLiteral("(0:10,00)"));
            EXPECT_TRUE(schluss);
            bool amEnde = false;
            for (const auto& el : alleTexte(lauf, QStringLiteral("(0:10,00)"))) amEnde |= el.x == 1725 && el.y == zeile2 + 45;
            EXPECT_TRUE(amEnde);
        } else {
            EXPECT_EQ(lauf.zaehle(QStringLiteral("(0:10,00)")), 0);
        }
    }
}

TEST(AnsagerErgebnisseiten, DisqualifiziertMitSplitsUeberschreibtNichts) {
    Ergebnis e({.zwischenzeiten = 7});
    QStringList splits;
    for (int i = 1; i <= 7; ++i) splits << (i == 3 ? QStringLiteral(" 0:00,00") : QStringLiteral(" 0:%1,00").arg(10 * i));
    const int d = e.schwimmer("Raus", "2010", 'D', " 1:20,00", 0, splits);
    const int a = e.schwimmer("Nach", "2010", 'A', " 1:21,00", 1);
    e.protokoll({d, a});
    AnsagerLauf lauf(e.b.meet());
    AnnouncerOptions o = e.opt();
    lauf.zeichne(e.b.meet(), o);
    const auto raus = lauf.finde(QStringLiteral("Raus, Eva"));
    const auto disq = lauf.finde(QStringLiteral("DISQUALIFIZIERT:"));
    ASSERT_TRUE(raus && disq);
    // The empty header line takes the label; no distances for 'D', split 3 left empty.
    EXPECT_EQ(disq->y, raus->y + 45);
    for (const auto& el : alleTexte(lauf, QStringLiteral("50 m"))) EXPECT_GT(el.y, raus->y + 5 * 45);
    EXPECT_EQ(lauf.finde(QStringLiteral(" 0:10,00"))->y, raus->y + 90);
    EXPECT_EQ(lauf.zaehle(QStringLiteral(" 0:00,00")), 0);
    // The next entry starts below all five lines of the disqualified one.
    EXPECT_GE(lauf.finde(QStringLiteral("Nach, Eva"))->y, raus->y + 5 * 45);
}

TEST(AnsagerErgebnisseiten, TestProtokollUndRekorde) {
    Ergebnis e({.alpha = "12"});
    const int a = e.schwimmer("Anna", "2010", 'A', " 1:01,00", 1);
    const int b = e.schwimmer("Berta", "2010", 'A', " 1:02,00", 2);
    e.protokoll({a, b});
    e.protokoll({b, a}, QStringLiteral("testprot."));
    AnsagerLauf lauf(e.b.meet());
    AnnouncerOptions o = e.opt();
    o.CheckRekordePr = true;
    lauf.zeichne(e.b.meet(), o);
    const auto rekorde = lauf.finde(QStringLiteral("Rekorde:"));
    const auto keine = lauf.finde(QStringLiteral("--- keine ---"));
    ASSERT_TRUE(rekorde && keine) << lauf.seite(1).toStdString();
    EXPECT_EQ(keine->x, 860);
    // In the test order, numbered, every entry a test entry.
    const auto berta = lauf.finde(QStringLiteral("Berta, Eva"));
    const auto anna = lauf.finde(QStringLiteral("Anna, Eva"));
    ASSERT_TRUE(berta && anna);
    EXPECT_LT(berta->y, anna->y);
    // Records block 90, open heading 35, a blank line before the first test entry.
    EXPECT_EQ(berta->y, rekorde->y + 90 + 35 + 45);
    EXPECT_EQ(lauf.zaehle(QStringLiteral("- T e s t -")), 2);
    EXPECT_EQ(lauf.finde(QStringLiteral("1."))->y, berta->y);
    EXPECT_EQ(lauf.finde(QStringLiteral("2."))->y, anna->y);
    EXPECT_FALSE(lauf.finde(QStringLiteral(" 1:01,00")));
}

TEST(AnsagerErgebnisseiten, StaffelMitZwoelfSplits) {
    Ergebnis e({.name = " 4x100 m Freistil", .geschlecht = 'X', .staffelteilnehmer = 2, .zwischenzeiten = 12});
    const int platzhalter = GetClubRelayNameRecord(e.b.meet(), e.verein);
    const int s = e.b.addEntry(e.wk, platzhalter, QStringLiteral(" 4:00,00"));
    e.b.setPlacing(e.wk, s, 1, 'A', QStringLiteral(" 3:50,00"), 1, 0);
    const int p1 = e.b.addSwimmer(e.verein, "Eins", "Eva", "2008", 'W');
    const int p2 = e.b.addSwimmer(e.verein, "Zwei", "Ida", "2009", 'W');
    for (int leg = 1; leg <= 2; ++leg) {
        const int nr = e.b.relayMember(e.wk, s, leg, leg == 1 ? p1 : p2);
        Staffelsatz st = e.b.meet().eventFile<Staffelsatz>(wkdateien::Staffel, e.wk).read(nr);
        for (int t = 1; t <= 31; ++t) st.Zeiten[size_t(t - 1)].set(QStringLiteral("  :  ,  "));
        // 13 times per leg, 10 s apart; leg 2 starts 10 s after leg 1's end.
        for (int t = 1; t <= 13; ++t)
            st.Zeiten[size_t(t - 1)].set(QStringLiteral(" %1:%2,00").arg(((leg - 1) * 130 + t * 10) / 60)
                                             .arg(((leg - 1) * 130 + t * 10) % 60, 2, 10, QLatin1Char('0')));
        e.b.meet().eventFile<Staffelsatz>(wkdateien::Staffel, e.wk).write(nr, st);
    }
    e.protokoll({s});
    AnsagerLauf lauf(e.b.meet());
    AnnouncerOptions o = e.opt();
    o.PresseLAPZeiten = true;
    o.Staffelalter = true;
    lauf.zeichne(e.b.meet(), o);
    const QString seite = lauf.seite(1);
    // The relay's name underlined, its age sum on white ending at 875.
    const auto alter = lauf.finde(QStringLiteral(" (31 Jahre)"));
    ASSERT_TRUE(alter) << seite.toStdString();
    EXPECT_EQ(alter->x, 875);
    EXPECT_EQ(alter->ausrichtung, Textausrichtung::Rechts);
    // The relay's final time on its name line; the members' lines below.
    const auto ende = lauf.finde(QStringLiteral(" 3:50,00"));
    ASSERT_TRUE(ende) << seite.toStdString();
    EXPECT_EQ(ende->x, 1900);
    const auto eins = lauf.finde(QStringLiteral("Eins, Eva"));
    const auto zwei = lauf.finde(QStringLiteral("Zwei, Ida"));
    ASSERT_TRUE(eins && zwei) << seite.toStdString();
    EXPECT_EQ(eins->y, ende->y + 45);
    EXPECT_EQ(eins->x, 250);
    // Rows 5 + 5 + 3: with laps 45 + 3 × 35 + 2 × 45 + 45, plus 2 × 45 + 45.
    EXPECT_EQ(zwei->y, eins->y + 45 + 105 + 90 + 45 + 90 + 45);
    // The lap from time 10 to time 11 stands at 1325, time 11 at 1375.
    const auto t11 = lauf.finde(QStringLiteral(" 1:50,00"));
    ASSERT_TRUE(t11);
    EXPECT_EQ(t11->x, 1375);
    bool bei1325 = false;
    for (const auto& el : alleTexte(lauf, QStringLiteral("(0:10,00)"))) bei1325 |= el.x == 1325 && el.y == t11->y + 45;
    EXPECT_TRUE(bei1325);
    // Leg 1 has no lap under its first time; leg 2's first lap counts from leg 1's end.
    EXPECT_EQ(lauf.zaehle(QStringLiteral("(0:10,00)")), 12 + 13);
    // The leg's end shows the distance of the whole leg.
    EXPECT_TRUE(lauf.finde(QStringLiteral("200 m")));
}

TEST(AnsagerErgebnisseiten, PunktestandNachDerKategorie) {
    Ergebnis e({}, [](Wertungskonservensatz& k) {
        k.ErgebnisDruck = true;
        k.ErgebnisAusWK = 'N';
        k.ErgebnisAlsPunkte = true;
    });
    Vereinssatz v = e.b.meet().vereineDatei().read(e.verein);
    v.Speicher[0] = 42;
    e.b.meet().vereineDatei().write(e.verein, v);
    const int a = e.schwimmer("Anna", "2010", 'A', " 1:01,00", 1);
    e.protokoll({a});
    // The points standing dialog's entry of the same standing.
    EnsureCeremonyFile(e.b.meet());
    SiegerehrungSatz alt = leereSiegerehrung();
    alt.Schluessel1.setPadded("P#Ergebnis nach Wettkampf 1");
    siegerehrungDatei(e.b.meet()).append(alt);
    const QByteArray vorher = [&] {
        QFile f(e.b.meet().diskPath(QStringLiteral("Siegerehrung.dat")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    AnsagerLauf lauf(e.b.meet());
    AnnouncerOptions o = e.opt();
    lauf.zeichne(e.b.meet(), o);
    const QString seite = lauf.seite(1);
    EXPECT_TRUE(seite.contains(QStringLiteral("Ergebnis nach Wettkampf"))) << seite.toStdString();
    const auto verein = lauf.finde(QStringLiteral("Schwimmverein Nord"));
    ASSERT_TRUE(verein);
    const auto anna = lauf.finde(QStringLiteral("Anna, Eva"));
    EXPECT_GT(lauf.a().zeile(1, verein->y).size(), 0);
    EXPECT_TRUE(lauf.finde(QStringLiteral("      42")));
    EXPECT_GT(lauf.finde(QStringLiteral("      42"))->y, anna->y);
    // A screen neither stores nor clears ceremony places.
    QFile f(e.b.meet().diskPath(QStringLiteral("Siegerehrung.dat")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vorher);
}

TEST(AnsagerErgebnisseiten, SiegerzeilenInPrPixelDat) {
    Ergebnis e;
    const int a = e.schwimmer("Anna", "2010", 'A', " 1:01,00", 1);
    const int b = e.schwimmer("Berta", "2010", 'A', " 1:02,00", 2);
    e.protokoll({a, b});
    e.b.meet().prPixelDatei().remove();
    for (int lauf = 0; lauf < 2; ++lauf) {
        AnsagerLauf l(e.b.meet());
        AnnouncerOptions o = e.opt();
        l.zeichne(e.b.meet(), o);
    }
    // Record 0 empty, one winner line: own number 1, event, page 0, its line.
    QFile f(e.b.meet().diskPath(QStringLiteral("PR-Pixel.Dat")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_EQ(bytes.size(), 22);
    EXPECT_EQ(bytes.left(11), QByteArray(11, '\0'));
    const auto wort = [&](int off) { return int(uint8_t(bytes[11 + off])) | int(uint8_t(bytes[12 + off])) << 8; };
    EXPECT_EQ(wort(0), 1);
    EXPECT_EQ(wort(2), e.wk);
    EXPECT_EQ(wort(4), 0);
    AnsagerLauf l(e.b.meet());
    AnnouncerOptions o = e.opt();
    l.zeichne(e.b.meet(), o);
    EXPECT_EQ(wort(6), int(l.finde(QStringLiteral("1."))->y));
    EXPECT_EQ(bytes[21], '\0');
    // Marked in colour 2: an aqua block of nine blanks at x 90.
    PRPixelSatz p = e.b.meet().prPixelDatei().read(1);
    p.Markiert = true;
    p.Farbe = 2;
    e.b.meet().prPixelDatei().write(1, p);
    AnsagerLauf markiert(e.b.meet());
    markiert.zeichne(e.b.meet(), o);
    bool block = false;
    for (const auto& el : markiert.a().elemente())
        block |= el.art == Aufzeichnungselement::Art::Rechteck && el.fuellung == QColor(0, 255, 255) && el.x == 90;
    EXPECT_TRUE(block);
    EXPECT_TRUE(markiert.finde(QStringLiteral("         ")));
    EXPECT_EQ(e.b.meet().prPixelDatei().count(), 2);
}

TEST(AnsagerErgebnisseiten, JahrgangsgrenzeAusserhalbMeldetFehler) {
    Ergebnis e({}, [](Wertungskonservensatz& k) {
        k.alt.set(QStringLiteral("1850"));
        k.jung.set(QStringLiteral("2010"));
    });
    const int a = e.schwimmer("Anna", "2005", 'A', " 1:01,00", 1);
    e.protokoll({a});
    ScriptedMessages meldungen;
    AnsagerLauf lauf(e.b.meet());
    AnnouncerOptions o = e.opt();
    lauf.zeichne(e.b.meet(), o);
    ASSERT_EQ(meldungen.shown.size(), 1u);
    EXPECT_EQ(meldungen.shown[0].text, QStringLiteral("Fehler\nbei der Bestimmung\nder vorhandenen Jahrgänge"));
    EXPECT_TRUE(lauf.finde(QStringLiteral("Anna, Eva")));
}

TEST(AnsagerErgebnisseiten, VieleEintraegeUeberMehrereSeiten) {
    Ergebnis e({.zwischenzeiten = 4});
    std::vector<int> alle;
    for (int i = 0; i < 30; ++i)
        alle.push_back(e.schwimmer(QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0')), "2010", 'A', " 1:01,00", i + 1,
                                   {" 0:15,00", " 0:30,00", " 0:45,00", " 0:55,00"}));
    for (int i = 0; i < 3; ++i) alle.push_back(e.schwimmer(QStringLiteral("N%1").arg(i), "2010", 'N', " 0:00,00", 0));
    e.protokoll(alle);
    AnsagerLauf lauf(e.b.meet());
    AnnouncerOptions o = e.opt();
    o.PresseLAPZeiten = true;
    const int seiten = lauf.zeichne(e.b.meet(), o);
    ASSERT_GE(seiten, 2);
    // Every entry once, none below the page end, the continued heading on page 2.
    for (int i = 0; i < 30; ++i) {
        const auto n = lauf.finde(QStringLiteral("S%1, Eva").arg(i, 2, 10, QLatin1Char('0')));
        ASSERT_TRUE(n) << i;
        EXPECT_LE(n->y + 3 * 45, 2975 + 45) << i;
    }
    for (const auto& el : lauf.a().elemente()) EXPECT_LE(el.y, 3100) << el.text.toStdString();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lauf.zaehle(QStringLiteral("N%1, Eva").arg(i)), 1);
    EXPECT_TRUE(lauf.seite(2).contains(QStringLiteral("noch"))) << lauf.seite(2).toStdString();
}

// ---------------------------------------------------------------- points standing page

namespace {

// Events 1 (women) and 2 (women); club i has 500 - i points in event 1 and i in event 2.
struct Stand {
    MeetBuilder b;
    explicit Stand(int vereine) {
        b.addEvent({.alpha = "1", .geschlecht = 'W'});
        b.addEvent({.alpha = "2", .geschlecht = 'W', .datum = "13.05.2024"});
        for (int i = 0; i < vereine; ++i) {
            const int nr = b.addClub(QStringLiteral("V%1").arg(i, 3, 10, QLatin1Char('0')));
            Vereinssatz v = b.meet().vereineDatei().read(nr);
            v.Langname.set(QStringLiteral("Verein %1").arg(i, 3, 10, QLatin1Char('0')));
            v.Speicher[0] = 500 - i;
            v.Speicher[1] = i;
            b.meet().vereineDatei().write(nr, v);
        }
    }
    AnnouncerOptions opt() const {
        AnnouncerOptions o;
        o.Liste = 'U';
        o.PresseVonWkNr = 1;
        o.PresseBisWkNr = 1;
        o.Pkt_1_bis_WK = 1;
        o.weitesteWKNr = 1;
        o.PresseSummenSex = 'A';
        o.PresseAlsPunkte = true;
        return o;
    }
};

} // namespace

TEST(AnsagerPunktestand, DreiSeitenUeberDieSeitenablage) {
    Stand st(100);
    AnsagerLauf lauf(st.b.meet());
    AnnouncerOptions o = st.opt();
    o.EditUeberschriftPkt = QStringLiteral("Punktestand nach dem ersten Wettkampf des Tages");
    lauf.kit.PageNumber = 7;
    EXPECT_EQ(lauf.zeichne(st.b.meet(), o), 3);
    EXPECT_EQ(lauf.kit.PageNumber, 1);
    // Every club once, in order, pages 1 to 3; the heading cut to 35 characters.
    int letzteSeite = 1;
    for (int i = 0; i < 100; ++i) {
        const auto v = lauf.finde(QStringLiteral("Verein %1").arg(i, 3, 10, QLatin1Char('0')));
        ASSERT_TRUE(v) << i;
        EXPECT_GE(v->seite, letzteSeite);
        EXPECT_LE(v->y, 3100);
        letzteSeite = v->seite;
    }
    EXPECT_EQ(letzteSeite, 3);
    EXPECT_TRUE(lauf.seite(1).contains(QStringLiteral("Punktestand nach dem ersten Wettkam")));
    EXPECT_FALSE(lauf.seite(1).contains(QStringLiteral("Punktestand nach dem ersten Wettkampf")));
    EXPECT_TRUE(lauf.finde(QStringLiteral("- 1")));
}

TEST(AnsagerPunktestand, SchriftgroesseDifferenzUndEinzelneWettkaempfe) {
    Stand st(3);
    AnsagerLauf lauf(st.b.meet());
    AnnouncerOptions o = st.opt();
    o.SpinProzent = 130;
    o.CheckPktDifferenz = false;
    // Only event 2 chosen: the standing counts it, its record is the current event.
    o.Pkt_1_bis_WK = -1;
    o.BasisWKs[1] = true;
    o.weitesteWKNr = 2;
    lauf.zeichne(st.b.meet(), o);
    const auto erster = lauf.finde(QStringLiteral("Verein 002"));
    ASSERT_TRUE(erster) << lauf.seite(1).toStdString();
    EXPECT_EQ(lauf.a().zeile(1, erster->y).left(1), QStringLiteral("1"));
    EXPECT_EQ(erster->schrift.hoehe, 78);
    EXPECT_FALSE(lauf.finde(QStringLiteral("- 1")));
    EXPECT_EQ(st.b.meet().puffer().wk.Datum.text(), QStringLiteral("13.05.2024"));
    // Without the panel: normal size, differences shown.
    AnsagerLauf ohne(st.b.meet());
    o.PunktestandOptionen = false;
    ohne.zeichne(st.b.meet(), o);
    EXPECT_EQ(ohne.finde(QStringLiteral("Verein 002"))->schrift.hoehe, 60);
    EXPECT_TRUE(ohne.finde(QStringLiteral("- 1")));
}

TEST(AnsagerErgebnisseiten, StaffelUmbruchVorBeinen) {
    struct Fall {
        int y, H, n, B;
        std::array<int, 5> beine;
    };
    const Fall faelle[] = {
        {2800, 125, 4, 3100, {3, 200, 200, 200, 200}},   // legs 3 and 4 go to the next page
        {2800, 750, 8, 3100, {1, 4, 7, 200, 200}},       // 3 legs a page after each break
        {130, 45, 4, 3100, {200, 200, 200, 200, 200}},   // all fit
        {2800, 0, 4, 3100, {200, 200, 200, 200, 200}},   // no height: no division, no break
    };
    for (const Fall& f : faelle) EXPECT_EQ(PlanRelayPageBreaks(f.y, f.H, f.n, f.B), f.beine) << f.y << " " << f.H;
}

TEST(AnsagerErgebnisseiten, KlassengruppenUndVersteckteKategorien) {
    Ergebnis e({}, {}, [](WkWertung& w) { w.HandicapTrennung = true; });
    e.b.changeEvent(e.wk, [](WkTitelSatz& w) { w.trenneHandicaps = 2; });
    std::vector<Klassensatz> kl(6);
    kl[3].set(QStringLiteral("S3"));
    kl[5].set(QStringLiteral("S5"));
    e.b.meet().schadenDatei().replaceAll(kl);
    const int versteckt = e.b.addTemplate([](Wertungskonservensatz& k) {
        k.alt.set(QStringLiteral("u.ä."));
        k.jung.set(QStringLiteral("u.j."));
        k.Serientitel = false;
        k.Gruppentitel.set(QStringLiteral("Versteckt"));
    });
    e.b.setCategory(e.wk, 2, versteckt, [](WkWertung& w) { w.ProtokollUnterdruecken = true; });
    const auto mitKlasse = [&](const QString& name, const QString& jahr, int klasse, int platz) {
        const int eintrag = e.schwimmer(name, jahr, 'A', " 1:00,00", platz);
        const int p = e.b.meet().meldungDatei().read(eintrag).Name;
        Namensatz n = e.b.meet().namenDatei().read(p);
        n.Handicap[2] = uint8_t(klasse);
        e.b.meet().namenDatei().write(p, n);
        return eintrag;
    };
    e.b.meet().AssignEventFiles(e.wk);
    const int a = mitKlasse("Fuenf", "2010", 5, 1);
    const int b = mitKlasse("Drei", "2010", 3, 1);
    const int c = mitKlasse("Ohnejahr", "abcd", 3, 2);
    e.protokoll({a, b, c});
    AnsagerLauf lauf(e.b.meet());
    AnnouncerOptions o = e.opt();
    lauf.zeichne(e.b.meet(), o);
    const QString seite = lauf.seite(1);
    const auto s3 = lauf.finde(QStringLiteral("S3"));
    const auto s5 = lauf.finde(QStringLiteral("S5"));
    ASSERT_TRUE(s3 && s5) << seite.toStdString();
    EXPECT_LT(s3->y, s5->y);
    EXPECT_EQ(lauf.finde(QStringLiteral("Drei, Eva"))->y, s3->y + 70);
    EXPECT_EQ(lauf.finde(QStringLiteral("Fuenf, Eva"))->y, s5->y + 70);
    // A year that is no number belongs to the open-ended group and shows as stored.
    const auto ohne = lauf.finde(QStringLiteral("Ohnejahr, Eva"));
    ASSERT_TRUE(ohne);
    EXPECT_EQ(lauf.a().zeile(1, ohne->y).contains(QStringLiteral("(abcd)")), true);
    EXPECT_FALSE(seite.contains(QStringLiteral("Versteckt")));
    EXPECT_EQ(lauf.zaehle(QStringLiteral("Drei, Eva")), 1);
}

// A class that Schaden.Kla holds beyond 75 has its own group; one the file does not
// hold ends the list with the file's error naming Namen.DAT's record, never a list
// without her.
TEST(AnsagerErgebnisseiten, KlasseUeber75ImEigenenAbschnittOderDateifehler) {
    for (const int saetze : {75, 81}) {
        SCOPED_TRACE(saetze);
        Ergebnis e({}, {}, [](WkWertung& w) { w.HandicapTrennung = true; });
        e.b.changeEvent(e.wk, [](WkTitelSatz& w) { w.trenneHandicaps = 2; });
        std::vector<Klassensatz> kl(static_cast<size_t>(saetze));
        kl[3].set(QStringLiteral("S3"));
        if (saetze > 80) kl[80].set(QStringLiteral("S80"));
        e.b.meet().schadenDatei().replaceAll(kl);
        e.b.meet().AssignEventFiles(e.wk);
        const int a = e.schwimmer(QStringLiteral("Drei"), QStringLiteral("2010"), 'A', QStringLiteral(" 1:00,00"), 1);
        const int b = e.schwimmer(QStringLiteral("Achtzig"), QStringLiteral("2010"), 'A', QStringLiteral(" 1:01,00"), 1);
        int personB = 0;
        for (const auto& [eintrag, klasse] : {std::pair{a, 3}, std::pair{b, 80}}) {
            const int p = e.b.meet().meldungDatei().read(eintrag).Name;
            Namensatz n = e.b.meet().namenDatei().read(p);
            n.Handicap[2] = uint8_t(klasse);
            e.b.meet().namenDatei().write(p, n);
            if (klasse == 80) personB = p;
        }
        e.protokoll({a, b});
        AnsagerLauf lauf(e.b.meet());
        AnnouncerOptions o = e.opt();
        if (saetze > 80) {
            lauf.zeichne(e.b.meet(), o);
            const auto s80 = lauf.finde(QStringLiteral("S80"));
            ASSERT_TRUE(s80) << lauf.seite(1).toStdString();
            EXPECT_EQ(lauf.finde(QStringLiteral("Achtzig, Eva"))->y, s80->y + 70);
            continue;
        }
        try {
            lauf.zeichne(e.b.meet(), o);
            ADD_FAILURE() << "Klasse 80 hinter Schaden.Kla ohne Dateifehler: " << lauf.seite(1).toStdString();
        } catch (const MeetIoError& err) {
            EXPECT_TRUE(err.path().endsWith(QStringLiteral("Schaden.Kla"), Qt::CaseInsensitive)) << err.path().toStdString();
            EXPECT_TRUE(err.detail().contains(QStringLiteral("genannt von Namen.DAT Satz %1, Handicap").arg(personB)))
                << err.detail().toStdString();
        }
    }
}

// A mixed event's women's and men's groups: each shows its own gender under a heading
// that names it, even where its years (all) would give none.
TEST(AnsagerErgebnisseiten, GeschlechtsgruppenEinesMixedWettkampfs) {
    EventSpec spec;
    spec.geschlecht = 'X';
    Ergebnis e(spec);
    e.b.changeEvent(e.wk, [](WkTitelSatz& w) {
        w.wertung(2) = w.wertung(1);
        setzeWertungsGeschlecht(w.wertung(1), 'W');
        setzeWertungsGeschlecht(w.wertung(2), 'M');
    });
    const int frau = e.schwimmer("Frau", "2010", 'A', " 1:01,00", 1);
    const int mann = e.b.addEntry(e.wk, e.b.addSwimmer(e.verein, QStringLiteral("Mann"), QStringLiteral("Max"), QStringLiteral("2010"), 'M'),
                                  QStringLiteral(" 1:00,00"));
    e.b.setResult(e.wk, mann, 'A', QStringLiteral(" 0:59,00"));
    e.b.setPlacing(e.wk, mann, 2, 'A', QStringLiteral(" 0:59,00"), 1, 0);
    e.protokoll({mann, frau});
    AnsagerLauf lauf(e.b.meet());
    AnnouncerOptions o = e.opt();
    lauf.zeichne(e.b.meet(), o);
    const QString seite = lauf.seite(1);
    EXPECT_EQ(lauf.zaehle(QStringLiteral("Frau, Eva")), 1) << seite.toStdString();
    EXPECT_EQ(lauf.zaehle(QStringLiteral("Mann, Max")), 1) << seite.toStdString();
    const auto w = lauf.finde(QStringLiteral("weiblich"));
    const auto m = lauf.finde(QStringLiteral("männlich"));
    ASSERT_TRUE(w && m) << seite.toStdString();
    EXPECT_EQ(lauf.finde(QStringLiteral("Frau, Eva"))->y, w->y + 70);
    EXPECT_EQ(lauf.finde(QStringLiteral("Mann, Max"))->y, m->y + 70);
}

TEST(AnsagerErgebnis, UeberschriftPflichtzeitenAusDatei) {
    Ergebnis e({}, [](Wertungskonservensatz& k) { k.ENM = true; },
               [](WkWertung& w) { w.ENMZeit.set(QStringLiteral("File 1")); });
    const int anna = e.schwimmer("Anna", "2005", 'A', " 1:01,00", 1);
    QDir().mkpath(e.b.meetFolder() + QStringLiteral("Pflichtzeiten"));
    QFile csv(e.b.meetFolder() + QStringLiteral("Pflichtzeiten/p.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    for (int j = 2001; j <= 2006; ++j) csv.write(QStringLiteral("1;W;%1;%1;1:0%2,00;\r\n").arg(j).arg(j - 2000).toLatin1());
    csv.write("1;W;2007;2007;1:05:30,00;\r\n");
    csv.close();
    std::vector<Pfadsatz> liste(5);
    liste[0].set(QStringLiteral(":\\VERAN\\TESTMEET\\Pflichtzeiten\\p.csv"));
    e.b.meet().enmZeitenDatei().replaceAll(liste);
    e.protokoll({anna});
    Zustand st(e);
    SprecherErgebnisZustand& s = st.s;
    const auto zeichne = [&](const char* von, const char* bis) {
        s.YearFrom = QString::fromUtf8(von);
        s.YearTo = QString::fromUtf8(bis);
        s.y() = 500;
        int plan = 500;
        // Measuring counts 70 however many rows follow.
        EXPECT_TRUE(SprecherWertungsUeberschrift(s, false, 1, &plan));
        EXPECT_EQ(plan, 570);
        return SprecherWertungsUeberschrift(s, true, 1);
    };
    // No row of the group: the meet's word with "--- keine ---", not underlined.
    s.belegt.SetzeJahrgangBelegt(1990, -1, 1);
    ASSERT_TRUE(zeichne("1990", "1990"));
    const auto keine = st.lauf.finde(QStringLiteral("( Richtzeit: --- keine --- )"));
    ASSERT_TRUE(keine) << st.lauf.seite(1).toStdString();
    EXPECT_EQ(keine->x, 1725);
    EXPECT_FALSE(keine->schrift.unterstrichen);
    EXPECT_EQ(s.y(), 570);
    // One row: inline.
    ASSERT_TRUE(zeichne("2005", "2005"));
    EXPECT_TRUE(st.lauf.finde(QStringLiteral("( Richtzeit:  1:05,00 )")));
    // Seven rows: a list, three a line (3, 3, 1), 57 below the time line, then 57 more.
    ASSERT_TRUE(zeichne("1890", "2110"));
    const auto kopf = st.lauf.finde(QStringLiteral("Richtzeiten:"));
    ASSERT_TRUE(kopf);
    EXPECT_EQ(kopf->y, 570);
    const int zeilen[] = {570, 570, 570, 615, 615, 615, 660};
    const int xs[] = {664, 1294, 1924, 664, 1294, 1924, 664};
    for (int j = 2001; j <= 2007; ++j) {
        const auto l = st.lauf.finde(QStringLiteral("%1:").arg(j));
        ASSERT_TRUE(l) << j;
        EXPECT_EQ(l->y, zeilen[j - 2001]) << j;
        EXPECT_EQ(l->x, xs[j - 2001]) << j;
    }
    const auto lang = st.lauf.finde(QStringLiteral(" 1:05:30,00"));
    ASSERT_TRUE(lang);
    EXPECT_EQ(lang->x, 844);
    EXPECT_EQ(lang->schrift.hoehe, 40);
    EXPECT_EQ(s.y(), 660 + 57);
}

TEST(AnsagerErgebnisseiten, RekordePunkteEnmUndVereinskennzeichen) {
    Ergebnis e({}, [](Wertungskonservensatz& k) { k.PunkteDruck = true; },
               [](WkWertung& w) { w.Punktewertung = '1'; });
    Vereinssatz v = e.b.meet().vereineDatei().read(e.verein);
    v.SGSchluessel.set(QStringLiteral("SGX"));
    e.b.meet().vereineDatei().write(e.verein, v);
    const int a = e.schwimmer("Anna", "2010", 'A', " 1:01,00", 1);
    const int b = e.schwimmer("Berta", "2010", 'A', " 1:02,00", 2);
    e.b.changeEntry(e.wk, a, [](Meldesatz& m) {
        m.Rekord.set(QStringLiteral("DR"));
        m.weitereRekorde.set(QStringLiteral("LR BR"));
        m.Wertung[0].Punkte = 512.4;
        m.Wertung[0].ENM = 1;
        m.Wertung[0].Nachweis = 1;
    });
    e.b.changeEntry(e.wk, b, [](Meldesatz& m) { m.Wertung[0].ENM = 1; });
    e.protokoll({a, b});
    AnsagerLauf lauf(e.b.meet());
    AnnouncerOptions o = e.opt();
    o.ENMstreichen = true;
    o.ComboSGSchluessel = 1;
    lauf.zeichne(e.b.meet(), o);
    const auto anna = lauf.finde(QStringLiteral("Anna, Eva"));
    ASSERT_TRUE(anna) << lauf.seite(1).toStdString();
    const auto dr = lauf.finde(QStringLiteral("DR"));
    ASSERT_TRUE(dr);
    EXPECT_EQ(dr->x, 1910);
    EXPECT_EQ(dr->y, anna->y);
    EXPECT_TRUE(dr->schrift.unterstrichen);
    EXPECT_EQ(dr->schrift.gewicht, 700);
    const auto weitere = lauf.finde(QStringLiteral("LR BR"));
    ASSERT_TRUE(weitere);
    EXPECT_EQ(weitere->x, 2010);
    EXPECT_EQ(weitere->y, anna->y + 45);
    // The second mark moves the next entry one line down.
    EXPECT_EQ(lauf.finde(QStringLiteral("Berta, Eva"))->y, anna->y + 90);
    const auto punkte = lauf.finde(QStringLiteral("  512"));
    ASSERT_TRUE(punkte);
    EXPECT_EQ(punkte->x, 2160);
    const auto rzu = alleTexte(lauf, QStringLiteral(" RZÜ "));
    ASSERT_EQ(rzu.size(), 2u);
    EXPECT_EQ(rzu[0].x, 2210);
    EXPECT_TRUE(rzu[0].schrift.durchgestrichen);  // proven
    EXPECT_FALSE(rzu[1].schrift.durchgestrichen);
    EXPECT_EQ(rzu[0].farbe, rzu[1].farbe);
    const auto sg = lauf.finde(QStringLiteral(" SGX"));
    ASSERT_TRUE(sg);
    EXPECT_EQ(sg->x, 1700);
    EXPECT_EQ(sg->ausrichtung, Textausrichtung::Rechts);
}

TEST(AnsagerErgebnisseiten, EinSplitMitRundeNebenDerZeit) {
    Ergebnis e({.zwischenzeiten = 1});
    const int a = e.schwimmer("Anna", "2010", 'A', " 1:00,00", 1, {" 0:30,00"});
    e.protokoll({a});
    AnsagerLauf lauf(e.b.meet());
    AnnouncerOptions o = e.opt();
    o.PresseLAPZeiten = true;
    lauf.zeichne(e.b.meet(), o);
    const auto split = lauf.finde(QStringLiteral(" 0:30,00"));
    const auto runde = lauf.finde(QStringLiteral("(0:30,00)"));
    ASSERT_TRUE(split && runde) << lauf.seite(1).toStdString();
    EXPECT_EQ(split->x, 1550);
    EXPECT_EQ(runde->x, 1725);
    EXPECT_EQ(runde->y, split->y - 37 + 45);
    EXPECT_EQ(lauf.finde(QStringLiteral(" 1:00,00"))->y, split->y);
}

TEST(AnsagerErgebnisseiten, LeererJahrgangDerVorlageEndetNachEinemDurchgang) {
    Ergebnis e({}, [](Wertungskonservensatz& k) {
        k.alt.set(QString());
        k.jung.set(QStringLiteral("2012"));
        k.Einzelwertung = false;
    });
    const int a = e.schwimmer("Anna", "2010", 'A', " 1:01,00", 1);
    e.protokoll({a});
    ScriptedMessages meldungen;
    AnsagerLauf lauf(e.b.meet());
    AnnouncerOptions o = e.opt();
    EXPECT_EQ(lauf.zeichne(e.b.meet(), o), 1);
    EXPECT_EQ(meldungen.shown.size(), 1u);
    EXPECT_EQ(lauf.zaehle(QStringLiteral("Anna, Eva")), 1);
}

TEST(AnsagerErgebnisseiten, RekordblockDreiJeZeile) {
    for (const bool jahrOk : {true, false}) {
        MeetBuilder* mb = nullptr;
        Ergebnis e({.datum = jahrOk ? QStringLiteral("01.06.2025") : QStringLiteral("01.06.20xx")});
        mb = &e.b;
        VeranstaltungTitSatz t = mb->meet().titelDatei().read(0);
        t.Bahnlaenge = 25;
        mb->meet().titelDatei().write(0, t);
        QDir().mkpath(mb->meetFolder() + QStringLiteral("Rekorde"));
        QFile csv(mb->meetFolder() + QStringLiteral("Rekorde/vr.csv"));
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        csv.write("Rekord;Bahn;min. Alter;max. Alter;Disziplin;Geschlecht;Zeit;Handicap\r\n"
                  "VR;25;20;24;100F;W;1:02,3;\r\n"
                  "OR;25;0;18;100F;W;1:01,00;\r\n"
                  "Bezirksrekord Langname;25;30;30;100F;W;1:03,00;\r\n"
                  "LR;25;0;0;100F;W;0:59,00;\r\n");
        csv.close();
        Pfadsatz slot;
        slot = QStringLiteral("1   :\\VERAN\\TESTMEET\\Rekorde\\vr.csv");
        mb->meet().rekFilesDatei().write(0, slot);
        const int a = e.schwimmer("Anna", "2000", 'A', " 1:01,00", 1);
        e.protokoll({a});
        ScriptedMessages meldungen;
        AnsagerLauf lauf(mb->meet());
        AnnouncerOptions o = e.opt();
        o.CheckRekordePr = true;
        lauf.zeichne(mb->meet(), o);
        const auto kopf = lauf.finde(QStringLiteral("Rekorde:"));
        ASSERT_TRUE(kopf) << lauf.seite(1).toStdString();
        if (!jahrOk) {
            // An event date the records check cannot read is reported; the list goes on.
            ASSERT_EQ(meldungen.shown.size(), 1u);
            EXPECT_TRUE(meldungen.shown[0].text.contains(QStringLiteral("01.06.20xx")));
            EXPECT_TRUE(lauf.finde(QStringLiteral("--- keine ---")));
            EXPECT_TRUE(lauf.finde(QStringLiteral("Anna, Eva")));
            continue;
        }
        std::vector<Aufzeichnungselement> zellen;
        for (const auto& el : lauf.a().texte(1))
            if (el.y >= kopf->y && el.y <= kopf->y + 45 && el.ausrichtung == Textausrichtung::Rechts) zellen.push_back(el);
        ASSERT_EQ(zellen.size(), 8u) << lauf.seite(1).toStdString();
        const int xs[] = {860, 1040, 1490, 1670, 2120, 2300, 860, 1040};
        for (size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(zellen[i].x, xs[i]) << i;
            EXPECT_EQ(zellen[i].y, kopf->y + (i < 6 ? 0 : 45)) << i;
            if (i % 2 == 0) {
                EXPECT_LE(zellen[i].text.size(), 30);
            }
        }
        EXPECT_TRUE(lauf.seite(1).contains(QStringLiteral("VR, 2001-2005:")));
        // Two lines of records, then the next block 90 below the second.
        EXPECT_EQ(lauf.finde(QStringLiteral("Anna, Eva"))->y, kopf->y + 45 + 90 + 35);
    }
}

TEST(AnsagerErgebnisseiten, KeineLeereSeiteNachDerLetztenGruppe) {
    // The last group drawn (2010) fills the page; entries of the other group follow
    // it in the results order.
    for (int anzahl = 54; anzahl <= 62; anzahl += 2) {
        Ergebnis e({}, [](Wertungskonservensatz& k) {
            k.alt.set(QStringLiteral("2010"));
            k.jung.set(QStringLiteral("2011"));
            k.Einzelwertung = true;
        });
        std::vector<int> order;
        for (int i = 0; i < anzahl; ++i)
            order.push_back(e.schwimmer(QStringLiteral("A%1").arg(i), "2010", 'A', " 1:00,00", i + 1));
        for (int i = 0; i < 3; ++i) order.push_back(e.schwimmer(QStringLiteral("B%1").arg(i), "2011", 'A', " 1:00,00", i + 1));
        e.protokoll(order);
        AnsagerLauf lauf(e.b.meet());
        AnnouncerOptions o = e.opt();
        const int seiten = lauf.zeichne(e.b.meet(), o);
        for (int s = 1; s <= seiten; ++s) EXPECT_TRUE(lauf.seite(s).contains(QStringLiteral(", Eva"))) << anzahl << " page " << s;
    }
}
