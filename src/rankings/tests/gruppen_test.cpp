#include "ranglistengruppen.h"
#include "testmeet.h"

using namespace wellar;
using namespace wellar::test;

namespace {

Rangliste liste(const std::vector<std::pair<double, QString>>& zeilen) {
    Rangliste r;
    r.saetze.push_back(frischerListensatz());
    int i = 0;
    for (const auto& [summe, jahr] : zeilen) {
        Listensatz s = frischerListensatz();
        setzeRangText(s.Familienname, QStringLiteral("N%1").arg(++i));
        setzeRangText(s.Jahrgang, jahr);
        s.Geschlecht = jahr.trimmed().isEmpty() ? 'S' : 'W';
        s.Real = summe;
        r.saetze.push_back(s);
    }
    return r;
}

struct Protokoll {
    QStringList kopf;
    QStringList zeilen;  // "name:place" (place 0 = no number)
};

Protokoll laufe(RangMeet& m, const Rangliste& r, RanglistenAusgabe a = {}) {
    RanglistenOptionen o = m.optionen();
    RanglistenGruppen g(m.meet(), o, a, r);
    Protokoll p;
    RanglistenDarstellung d;
    d.ueberschrift = [&](const QString& t) { p.kopf << t; };
    d.zeile = [&](int, const Listensatz& s, int platz, int) { p.zeilen << s.Familienname.text() + QStringLiteral(":%1").arg(platz); };
    EXPECT_TRUE(g.lauf(d));
    return p;
}

} // namespace

TEST(RanglistenGruppen, PlaetzeUndGleichstand) {
    ScriptedMessages msgs;
    RangMeet m(1, 1);
    const Rangliste r = liste({{100, "2010"}, {90, "2010"}, {90, "2011"}, {80, "2010"}});
    const Protokoll p = laufe(m, r);
    EXPECT_EQ(p.kopf, QStringList{QStringLiteral("alle Jahrgänge")});
    EXPECT_EQ(p.zeilen, (QStringList{"N1:1", "N2:2", "N3:0", "N4:4"}));
    // The ceremony list gets its file and no entries of its own.
    EXPECT_TRUE(siegerehrungDatei(m.meet()).exists());
}

TEST(RanglistenGruppen, JahrgaengeEinzelnUndAbPlatz) {
    ScriptedMessages msgs;
    RangMeet m(1, 1, [](Wertungskonservensatz& k) {
        k.alt.set(QStringLiteral("2009"));
        k.jung.set(QStringLiteral("2011"));
        k.Einzelwertung = true;
    });
    const Rangliste r = liste({{100, "2010"}, {95, "2011"}, {90, "2010"}, {85, "2011"}, {80, "2011"}, {70, "2009"}});
    Protokoll p = laufe(m, r);
    EXPECT_EQ(p.kopf, (QStringList{"Jahrgang 2011", "Jahrgang 2010", "Jahrgang 2009"}));
    EXPECT_EQ(p.zeilen, (QStringList{"N2:1", "N4:2", "N5:3", "N1:1", "N3:2", "N6:1"}));
    RanglistenAusgabe a;
    a.prAbPos = 3;
    p = laufe(m, r, a);
    EXPECT_EQ(p.kopf, QStringList{"Jahrgang 2011"});  // the groups ending at place 2 or 1 stay silent
    EXPECT_EQ(p.zeilen, QStringList{"N5:3"});
}

TEST(RanglistenGruppen, StaffelNurInOffenenGruppen) {
    ScriptedMessages msgs;
    for (const bool offen : {true, false}) {
        RangMeet m(1, 1, [offen](Wertungskonservensatz& k) {
            k.alt.set(QStringLiteral("2000"));
            k.jung.set(offen ? QStringLiteral("u.j.") : QStringLiteral("2012"));
        });
        const Protokoll p = laufe(m, liste({{100, "2010"}, {90, "    "}}));
        EXPECT_EQ(p.kopf, QStringList{offen ? QStringLiteral("Jahrgänge 2000 u.j.") : QStringLiteral("Jahrgänge 2000-2012")});
        EXPECT_EQ(p.zeilen.size(), offen ? 2 : 1);
    }
}

TEST(RanglistenGruppen, HinweiseUndNamen) {
    ScriptedMessages msgs;
    RangMeet m(5, 1);
    RanglistenOptionen o = m.optionen();
    o.CheckBeste = true;
    o.Beste = 3;
    o.Minimum = 2;
    o.Geschlechtwahl = 'W';
    o.Einzelstarts = false;
    o.Staffelstarts = true;
    RanglistenAusgabe a;
    a.prAbPos = 3;
    a.prBisPos = 10;
    a.einzelneWk = true;
    const Auswahlhinweise h = auswahlhinweise(m.meet(), o, a);
    EXPECT_EQ(h.platz, QStringLiteral("( Platz 3 - 10 )"));
    EXPECT_EQ(h.wettkampf, QStringLiteral("( einzelne WK aus Wettkampf 1 - 5 )"));
    EXPECT_EQ(h.beste, QStringLiteral("( begrenzt auf die besten 3 Einträge )"));
    EXPECT_EQ(h.minimum, QStringLiteral("( nur mit mind. 2 Einträgen )"));
    EXPECT_EQ(h.art, QStringLiteral("( nur weibl. Staffeln )"));
    EXPECT_TRUE(h.vorlauf.isEmpty());

    std::array<bool, kRangMaxWk + 1> wahl{};
    wahl[1] = wahl[2] = true;
    EXPECT_FALSE(CheckWkChecked(wahl, 1, 2));
    EXPECT_TRUE(CheckWkChecked(wahl, 1, 3));
    EXPECT_FALSE(CheckWkChecked(wahl, 3, 2));

    Listensatz s = frischerListensatz();
    setzeRangText(s.Familienname, QStringLiteral("Berg"));
    setzeRangText(s.Namenzusatz, QStringLiteral("von"));
    EXPECT_EQ(ErstelleKomplettname_RL(s), QStringLiteral("von Berg"));
    setzeRangText(s.Vorname, QStringLiteral("Anna"));
    EXPECT_EQ(ErstelleKomplettname_RL(s), QStringLiteral("von Berg, Anna"));
}

TEST(RanglistenGruppen, HandicapklassenUndSiegerehrung) {
    ScriptedMessages msgs;
    RangMeet m(1, 1);
    std::vector<Klassensatz> klassen(76);
    for (auto& k : klassen) k.setPadded(QStringLiteral("???"));
    klassen[0].setPadded(QStringLiteral("ohne"));
    klassen[3].setPadded(QStringLiteral("S3"));
    m.meet().schadenDatei().replaceAll(klassen);
    Rangliste r = liste({{100, "2010"}, {90, "2010"}, {80, "2011"}, {70, "2010"}});
    r.saetze[2].Handicap = 3;
    r.saetze[4].Handicap = 3;
    r.BenutzteHandicaps[0] = r.BenutzteHandicaps[3] = true;
    RanglistenOptionen o = m.optionen();
    o.CheckHandicaps = true;
    RanglistenAusgabe a;
    a.ueberschrift = QStringLiteral("  Vereinswertung ");
    a.siegerehrung = true;
    std::vector<SiegerehrungEintrag> gereicht;
    a.storeCeremonyPlaces = [&](const SiegerehrungEintrag& e) { gereicht.push_back(e); };
    RanglistenGruppen g(m.meet(), o, a, r);
    QStringList kopf, klassenKopf, zeilen;
    RanglistenDarstellung d;
    d.ueberschrift = [&](const QString& t) { kopf << t; };
    d.klassenUeberschrift = [&](const QString& t) { klassenKopf << t; };
    d.zeile = [&](int, const Listensatz& s, int platz, int) { zeilen << s.Familienname.text() + QStringLiteral(":%1").arg(platz); };
    ASSERT_TRUE(g.lauf(d));
    EXPECT_TRUE(kopf.isEmpty());  // with classes only the class headings are shown
    EXPECT_EQ(klassenKopf, (QStringList{"alle Jahrgänge  ", "alle Jahrgänge  S3"}));
    EXPECT_EQ(zeilen, (QStringList{"N1:1", "N3:2", "N2:1", "N4:2"}));
    ASSERT_EQ(gereicht.size(), 4u);
    EXPECT_EQ(gereicht[0].Schluessel1, QStringLiteral("R#Vereinswertung"));
    EXPECT_EQ(gereicht[2].Schluessel3, QStringLiteral("alle Jahrgänge  S3"));
    EXPECT_EQ(gereicht[1].Platz, 2);
    EXPECT_EQ(gereicht[1].Leistung, QStringLiteral("80 Punkte"));
}

// A year that is no number ranks in the group of the year 2101, whose heading says
// that the year is unknown instead of naming that year.
TEST(RanglistenGruppen, GruppeOhneJahrgangHeisstSo) {
    ScriptedMessages msgs;
    RangMeet m(1, 1, [](Wertungskonservensatz& k) {
        k.alt.set(QStringLiteral("2009"));
        k.jung.set(QStringLiteral("u.j."));
        k.Einzelwertung = true;
    });
    const Rangliste r = liste({{100, "2010"}, {95, "????"}});
    const Protokoll p = laufe(m, r);
    EXPECT_EQ(p.kopf, (QStringList{"Jahrgang unbekannt", "Jahrgang 2010"}));
    EXPECT_EQ(p.zeilen, (QStringList{"N2:1", "N1:1"}));
}
