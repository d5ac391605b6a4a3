// The entry list walk: groups, order, numbering, separation and open-water waves,
// read as item sequences without any output.
#include "meldungslistenlauf.h"

#include "meldungslistentest.h"

#include "altersklasse.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::mltest;

namespace {

// "[heading] 1.Name 2.Name | Lauf 2 | >1< | --- ..." of one event.
QString folge(Meldungslistenlauf& lauf, int wk, int startPos = 1) {
    lauf.ladeMeldungsliste(wk);
    const MlWettkampf w = lauf.gruppiere(startPos);
    if (w.keineMeldungen) return QStringLiteral("keine");
    QStringList out;
    for (const MlGruppe& g : w.gruppen) {
        out << QLatin1Char('[') + g.kopf + QLatin1Char(']');
        for (const MlPosten& p : g.posten) {
            switch (p.art) {
            case MlArt::Lauf: out << QStringLiteral("Lauf %1").arg(p.zahl); break;
            case MlArt::Anzahl: out << QStringLiteral(">%1<").arg(p.zahl); break;
            case MlArt::Trennung: out << QStringLiteral("---"); break;
            case MlArt::Eintrag:
                out << (p.zeigePosition ? QString::number(p.position) + QLatin1Char('.') : QString()) +
                           lauf.name(lauf.meldung(p.meldung).Name).Familienname.text().trimmed() +
                           (p.achtung ? QStringLiteral("<") : QString());
                break;
            }
        }
    }
    for (const MlPosten& p : w.abmeldungen) out << QStringLiteral("Z:") + lauf.name(lauf.meldung(p.meldung).Name).Familienname.text().trimmed();
    return out.join(QLatin1Char(' '));
}

// Groups split by the handicap class of column 1, numbered from the top of the list.
MlAusgabeOptionen nachKlassen(const Jahrgangsmeet& m) {
    MlAusgabeOptionen o = m.optionen();
    o.GruppeNumerierung = 0;
    o.CheckHandicapTrennung = true;
    o.SpinHandicap = 1;
    return o;
}

} // namespace

TEST(MeldungslisteWalk, GroupingsAndNumbering) {
    test::ScriptedMessages msgs;
    Jahrgangsmeet m;
    struct Fall {
        int gruppierung;
        int numerierung;
        const char* erwartet;
    };
    // List order: Alt (2010, 1:10), Jung (2012, 1:20), Ohne ("u.ä.", 1:00), Uralt (1850, 1:05).
    // A year outside 1900 to 2101 is listed with the unknown years, never left out.
    const Fall faelle[] = {
        {0, 0, "[] 1.Alt 2.Jung 3.Ohne 4.Uralt"},
        {0, 1, "[] 1.Uralt 2.Ohne 3.Jung 4.Alt"},
        {1, 0, "[Jahrgang 2012] 1.Jung [Jahrgang 2010] 1.Alt [Jahrgang ????] 1.Ohne 2.Uralt"},
        {2, 0, "[Jahrgang 2010] 1.Alt [Jahrgang 2012] 1.Jung [Jahrgang ????] 1.Ohne 2.Uralt"},
    };
    for (const Fall& f : faelle) {
        MlAusgabeOptionen o = m.optionen();
        o.GruppeJahrgaenge = f.gruppierung;
        o.GruppeNumerierung = f.numerierung;
        GespeicherteJahrgangsgruppen fragen(m.meet());
        Meldungslistenlauf lauf(m.meet(), o, fragen, MlAusgabe::Text);
        EXPECT_EQ(folge(lauf, m.wk).toStdString(), f.erwartet) << f.gruppierung << "/" << f.numerierung;
    }
}

TEST(MeldungslisteWalk, YearGroupsAndCancel) {
    test::ScriptedMessages msgs;
    Jahrgangsmeet m;
    struct Skript : MeldungslistenFragen {
        int ergebnis = 1;
        int Jahrgangsgruppen(int, const QString&, std::array<AkAngaben, kAnzahlAkGruppen>& g) override {
            g = {};
            g[0] = {QStringLiteral("u.ä."), QStringLiteral("2010"), false, true, QString()};
            g[1] = {QStringLiteral("2011"), QStringLiteral("u.j."), true, false, QStringLiteral("Kinder")};
            return ergebnis;
        }
    } fragen;
    MlAusgabeOptionen o = m.optionen();
    o.GruppeJahrgaenge = 3;
    o.GruppeNumerierung = 0;
    {
        Meldungslistenlauf lauf(m.meet(), o, fragen, MlAusgabe::Text);
        // 1850 is no year of the list (1900 to 2101): an unknown year, like "u.ä." as a year of birth.
        EXPECT_EQ(folge(lauf, m.wk).toStdString(), "[Jahrgänge 2010 u.ä.] 1.Alt [Kinder] 1.Ohne 2.Uralt [Kinder] 1.Jung");
        EXPECT_FALSE(lauf.abbruchAngefordert());
    }
    fragen.ergebnis = 2;
    o.CheckAbmeldungenSeparat = true;
    m.b.changeEntry(m.wk, m.alt, [](Meldesatz& s) { s.Status = 'Z'; });
    Meldungslistenlauf lauf(m.meet(), o, fragen, MlAusgabe::Text);
    // Cancelled: no groups, the withdrawn entries still follow.
    EXPECT_EQ(folge(lauf, m.wk).toStdString(), "Z:Alt");
    EXPECT_TRUE(lauf.abbruchAngefordert());
}

TEST(MeldungslisteWalk, EqualTimesSeparationAndStartPosition) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = b.addEvent({.alpha = "1"});
    std::vector<int> liste;
    const char* namen[] = {"A", "B", "C", "D"};
    const char* zeiten[] = {" 1:10,00", " 1:05,00", " 1:05,00", " 1:00,00"};
    for (int i = 0; i < 4; ++i)
        liste.push_back(b.addEntry(wk, b.addSwimmer(club, QString::fromUtf8(namen[i]), QStringLiteral("X"), QStringLiteral("2010"), 'W'),
                                   QString::fromUtf8(zeiten[i])));
    schreibeMeldliste(b.meet(), wk, liste);
    MlAusgabeOptionen o;
    o.vonWk = o.bisWk = wk;
    o.GruppeNumerierung = 1;
    o.CheckTrennung = true;
    o.SpinTrennung = 2;
    GespeicherteJahrgangsgruppen fragen(b.meet());
    {
        Meldungslistenlauf lauf(b.meet(), o, fragen, MlAusgabe::Druck);
        // Read from the end, numbered from the top; the second equal time shows no number.
        EXPECT_EQ(folge(lauf, wk).toStdString(), "[] 1.D 2.C< --- B< 4.A");
        // Positions before the start are not written, so the first written line shows its number.
        EXPECT_EQ(folge(lauf, wk, 3).toStdString(), "[] 3.B< 4.A");
    }
    o.SpinTrennung = 4;  // the last position: no separation after it
    Meldungslistenlauf lauf(b.meet(), o, fragen, MlAusgabe::Druck);
    EXPECT_EQ(folge(lauf, wk).toStdString(), "[] 1.D 2.C< B< 4.A");
}

TEST(MeldungslisteWalk, HandicapSeparationAndGroupQuestions) {
    test::ScriptedMessages msgs;
    Jahrgangsmeet m;
    m.handicap(m.jung, 3, QStringLiteral("S3"));
    MlAusgabeOptionen o = nachKlassen(m);
    o.CheckAbfragen = true;
    GespeicherteJahrgangsgruppen fragen(m.meet());
    {
        // The text export puts no question.
        Meldungslistenlauf lauf(m.meet(), o, fragen, MlAusgabe::Text);
        EXPECT_EQ(folge(lauf, m.wk).toStdString(), "[] 1.Alt 2.Ohne 3.Uralt [S3] 1.Jung");
        EXPECT_TRUE(msgs.shown.empty());
    }
    msgs.answer(mrJa);
    msgs.answer(mrNein);
    {
        Meldungslistenlauf lauf(m.meet(), o, fragen, MlAusgabe::Druck);
        EXPECT_EQ(folge(lauf, m.wk).toStdString(), "[] 1.Alt 2.Ohne 3.Uralt");
    }
    ASSERT_EQ(msgs.shown.size(), 2u);
    EXPECT_EQ(msgs.shown[1].text, QStringLiteral("Soll in Wettkampf 1 die Gruppe\n\n\"S3\"\n\nausgegeben werden ?"));
    // A second copy reuses the answers without asking.
    Meldungslistenlauf zweite(m.meet(), o, fragen, MlAusgabe::Druck);
    EXPECT_EQ(folge(zweite, m.wk).toStdString(), "[] 1.Alt 2.Ohne 3.Uralt");
    EXPECT_EQ(msgs.shown.size(), 2u);
}

// A class above 75 (Schaden.Kla may hold up to 255) is listed under its own heading, not left out.
TEST(MeldungslisteWalk, HandicapClassAboveSeventyFiveHasItsGroup) {
    test::ScriptedMessages msgs;
    Jahrgangsmeet m;
    m.handicap(m.jung, 100, QStringLiteral("S100"));
    GespeicherteJahrgangsgruppen fragen(m.meet());
    Meldungslistenlauf lauf(m.meet(), nachKlassen(m), fragen, MlAusgabe::Text);
    EXPECT_EQ(folge(lauf, m.wk).toStdString(), "[] 1.Alt 2.Ohne 3.Uralt [S100] 1.Jung");
}

TEST(MeldungslisteWalk, OpenWaterWaves) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    b.freiwasser(true);
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = b.addEvent({.alpha = "1", .name = " 5 km Freiwasser"});
    struct E {
        const char* name;
        int welle;
    };
    const E es[] = {{"Elf", 11}, {"Zwei", 2}, {"Ohne", 0}, {"Zehn", 10}};
    std::vector<int> liste;
    for (const E& e : es) {
        const int nr = b.addEntry(wk, b.addSwimmer(club, QString::fromUtf8(e.name), QStringLiteral("X"), QStringLiteral("2000"), 'W'),
                                  QStringLiteral("@0000,00"));
        b.changeEntry(wk, nr, [&](Meldesatz& s) { s.FreiwasserLaufNr = uint8_t(e.welle); });
        liste.push_back(nr);
    }
    schreibeMeldliste(b.meet(), wk, liste);
    MlAusgabeOptionen o;
    o.vonWk = o.bisWk = wk;
    o.FreiwasserMeldeergebnis = true;
    for (int numerierung : {0, 1}) {
        o.GruppeNumerierung = numerierung;
        GespeicherteJahrgangsgruppen fragen(b.meet());
        Meldungslistenlauf lauf(b.meet(), o, fragen, MlAusgabe::Druck);
        // The entry without wave is left out but keeps its position; equal times show one number.
        EXPECT_EQ(folge(lauf, wk).toStdString(), "[] Lauf 2 2.Zwei >1< Lauf 10 Zehn >1< Lauf 11 Elf >1<") << numerierung;
    }
}

TEST(MeldungslisteWalk, OpenWaterTimeOrderWithinWave) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    b.freiwasser(true);
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = b.addEvent({.alpha = "1", .name = " 5 km Freiwasser"});
    struct E {
        const char* name;
        const char* zeit;
    };
    // Stored hour form; "@0000,00" is no time. 80 hours still sorts as a time.
    const E es[] = {{"Mitte", "@0100,00"}, {"Ohne", "@0000,00"}, {"Schnell", "@0050,00"}, {"Lang", "@8000,00"}};
    std::vector<int> liste;
    for (const E& e : es) {
        const int nr = b.addEntry(wk, b.addSwimmer(club, QString::fromUtf8(e.name), QStringLiteral("X"), QStringLiteral("2000"), 'W'),
                                  QString::fromUtf8(e.zeit));
        b.changeEntry(wk, nr, [&](Meldesatz& s) { s.FreiwasserLaufNr = 1; });
        liste.push_back(nr);
    }
    schreibeMeldliste(b.meet(), wk, liste);
    MlAusgabeOptionen o;
    o.vonWk = o.bisWk = wk;
    o.FreiwasserMeldeergebnis = true;
    GespeicherteJahrgangsgruppen fragen(b.meet());
    o.GruppeNumerierung = 0;
    {
        Meldungslistenlauf lauf(b.meet(), o, fragen, MlAusgabe::Text);
        EXPECT_EQ(folge(lauf, wk).toStdString(), "[] Lauf 1 1.Ohne 2.Lang 3.Mitte 4.Schnell >4<");
    }
    o.GruppeNumerierung = 1;
    Meldungslistenlauf lauf(b.meet(), o, fragen, MlAusgabe::Text);
    EXPECT_EQ(folge(lauf, wk).toStdString(), "[] Lauf 1 1.Schnell 2.Mitte 3.Lang 4.Ohne >4<");
}

TEST(MeldungslisteWalk, HeadingsAndAgeClass) {
    const auto term = [](const QString& s) { return s; };
    const auto klasse = [](int h) { return QStringLiteral("K%1").arg(h); };
    EXPECT_EQ(GroupHeadingText(0, 201, true, QString(), 0, term, klasse), QStringLiteral("alle Jahrgänge"));
    EXPECT_EQ(GroupHeadingText(0, 110, true, QString(), 0, term, klasse), QStringLiteral("Jahrgänge 2010 u.ä."));
    EXPECT_EQ(GroupHeadingText(111, 201, true, QString(), 2, term, klasse), QStringLiteral("Jahrgänge 2011 u.j.  K2"));
    EXPECT_EQ(GroupHeadingText(108, 110, true, QString(), 0, term, klasse), QStringLiteral("Jahrgänge 2008-2010"));
    EXPECT_EQ(GroupHeadingText(201, 201, true, QString(), 0, term, klasse), QStringLiteral("Jahrgang ????"));
    EXPECT_EQ(GroupHeadingText(100, 110, false, QString(), 3, term, klasse), QStringLiteral("K3"));
    EXPECT_EQ(Anzahlzeile(1, term), QStringLiteral(">>>>>  1 Eintrag  <<<<<"));
    EXPECT_EQ(Anzahlzeile(12, term), QStringLiteral(">>>>>  12 Einträge  <<<<<"));
    EXPECT_EQ(StaffelStartnummerOhneBein(QStringLiteral("123-1  ")), QStringLiteral("123  "));
    EXPECT_EQ(Altersklasse1(QStringLiteral("2008"), QStringLiteral("01.06.2025"), false), QStringLiteral("Jug. A"));
    EXPECT_EQ(Altersklasse1(QStringLiteral("1894"), QStringLiteral("01.06.2025"), false), QString());
}
