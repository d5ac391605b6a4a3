// The values of an event order line and its printed form.
#include "lists/wettkampffolgezeile.h"

#include "print/druckflaeche.h"
#include "print/druckkit.h"

#include "meetbuilder.h"

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

void schreibeText(Meet& m, const QString& name, const QStringList& zeilen) {
    std::vector<PStr<255>> saetze;
    for (const QString& z : zeilen) {
        PStr<255> s;
        s.set(z);
        saetze.push_back(s);
    }
    m.file<PStr<255>>(name).replaceAll(saetze);
}

ME_Start_Satz plan(const char* start, const char* ende) {
    ME_Start_Satz s{};
    s.Startzeit.set(QString::fromLatin1(start));
    s.Endzeit.set(QString::fromLatin1(ende));
    return s;
}

} // namespace

TEST(WettkampffolgeZeile, NameYearsAndTimes) {
    EXPECT_EQ(TeileWettkampfName(" 100 m Freistil").strecke, " 100");
    EXPECT_EQ(TeileWettkampfName(" 100 m Freistil").titel, " m Freistil");
    EXPECT_EQ(TeileWettkampfName("Staffel-Spass").strecke, "");
    EXPECT_EQ(TeileWettkampfName("Staffel-Spass").titel, "Staffel-Spass");

    struct Fall {
        const char *alt, *jung, *trenner;
        bool englisch;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"2008", "2010", "-", false, "2008-2010"},
        {"2008", "2010", " - ", false, "2008 - 2010"},
        {"2008", "u.j.", "-", false, "2008 u.j."},
        {"u.ä.", "2010", " - ", false, "2010 u.ä."},
        {"u.ä.", "u.j.", "-", false, "alle Jahrgänge"},
        {"u.ä.", "u.j.", "-", true, "all age groups"},
        {"2008", "u.j.", "-", true, "2008 a.y."},
    };
    for (const Fall& f : faelle) {
        WkTitelSatz wk{};
        wk.AeltesterJg.set(QString::fromUtf8(f.alt));
        wk.JuengsterJg.set(QString::fromUtf8(f.jung));
        EXPECT_EQ(BuildEventYearsText(wk, QString::fromLatin1(f.trenner), f.englisch), QString::fromUtf8(f.erwartet))
            << f.alt << " " << f.jung;
    }

    MeetBuilder b;
    Meet& m = b.meet();
    const int wk = b.addEvent({});
    schreibeText(m, "SDSTVOR.001", {QString(QChar(11)) + "30", "Pause"});
    EXPECT_EQ(BuildEventTimeRange(m, wk, plan("09:05:00.00", "10:30:00.00")).start, " 9:35");
    EXPECT_EQ(BuildEventTimeRange(m, wk, plan("09:05:00.00", "10:30:00.00")).ende, "10:30");
    schreibeText(m, "SDSTVOR.001", {QString(QChar(11)) + "20"});
    EXPECT_EQ(BuildEventTimeRange(m, wk, plan("23:50:00.00", "00:40:00.00")).start, " 0:10");
    // A blank first minute digit counts as 0; no pause without the number line.
    schreibeText(m, "SDSTVOR.001", {"nur Text", QString(QChar(11)) + "20"});
    const WettkampfZeiten z = BuildEventTimeRange(m, wk, plan("14: 5:00.00", "15: 0:00.00"));
    EXPECT_EQ(z.start, "14:05");
    EXPECT_EQ(z.ende, "15:00");
}

TEST(WettkampffolgeZeile, HeatsTable) {
    MeetBuilder b;
    Meet& m = b.meet();
    const int club = b.addClub("SV Nord", "Nord");
    std::vector<int> leute;
    for (int i = 0; i < 9; ++i) leute.push_back(b.addSwimmer(club, QString("Name%1").arg(i), "A", "2010", 'W'));
    const auto mitMeldungen = [&](int bahnen, int anzahl, bool doppelt = false) {
        const int wk = b.addEvent({.bahnen = bahnen, .doppelt = doppelt});
        for (int i = 0; i < anzahl; ++i) b.addEntry(wk, leute[size_t(i)]);
        return wk;
    };
    const int neun = mitMeldungen(8, 9);
    const int acht = mitMeldungen(8, 8);
    const int keine = mitMeldungen(8, 0);
    const int ohneBahnen = mitMeldungen(0, 3);
    const int doppelt = mitMeldungen(4, 8, true);     // 8 lanes in effect: one heat
    const int reserviert = mitMeldungen(8, 9);
    b.changeEntry(reserviert, 9, [](Meldesatz& s) { s.Name = 0; }); // an empty reserved lane
    const int gesetzt = mitMeldungen(8, 9);
    b.setLane(gesetzt, 2, 8, 9);                      // 1 + 2 x 8 slots: two heats
    const int einer = mitMeldungen(6, 2);
    b.setLane(einer, 1, 6, 1);
    const int nullGesetzt = mitMeldungen(0, 2);
    b.setLane(nullGesetzt, 1, 1, 1);                   // slots, but no lanes

    struct Fall {
        int wk;
        int laeufe;
        const char* zahl;
        const char* wort;
    };
    const Fall faelle[] = {
        {neun, 0, "max. 2 ", "Läufe"}, {acht, 0, "max. 1 ", "Lauf "},       {keine, 0, "0 ", "Läufe"},
        {ohneBahnen, 0, "0 ", "Läufe"}, {doppelt, 0, "max. 1 ", "Lauf "},   {reserviert, 0, "max. 1 ", "Lauf "},
        {gesetzt, 2, "2 ", "Läufe"},   {einer, 1, "1 ", "Lauf "},          {nullGesetzt, 0, "max. 0 ", ""},
    };
    WettkampffolgeLeser leser(m, false);
    for (const Fall& f : faelle) {
        const WettkampffolgeZeile z = leser.zeile(f.wk);
        EXPECT_EQ(z.laeufe, f.laeufe) << f.wk;
        if (f.wk == nullGesetzt) {
            EXPECT_EQ(z.laufZahl(), "0 ");
            continue;
        }
        EXPECT_EQ(z.laufZahl(), QString::fromUtf8(f.zahl)) << f.wk;
        EXPECT_EQ(z.laufWort(), QString::fromUtf8(f.wort)) << f.wk;
        EXPECT_EQ(m.aktuellerWk(), f.wk);
    }

    // Open water: no heats column without seeded heats.
    b.freiwasser(true);
    WettkampffolgeLeser offen(m, false);
    EXPECT_FALSE(offen.zeile(neun).zeigtLaeufe());
    EXPECT_EQ(offen.zeile(gesetzt).laufZahl(), "2 ");
}

TEST(WettkampffolgeZeile, PrintedLinePositions) {
    MeetBuilder b;
    Meet& m = b.meet();
    const int wk = b.addEvent({.alpha = " 12", .name = " 100 m Freistil", .geschlecht = 'W', .bahnen = 8,
                               .aeltester = "2008", .juengster = "2010"});
    m.meStartDatei().replaceAll({ME_Start_Satz{}, plan("09:05:00.00", "10:30:00.00")});
    schreibeText(m, "SDSTVOR.001", {QString(QChar(11)) + "30"});
    WettkampffolgeLeser leser(m, true);
    const WettkampffolgeZeile z = leser.zeile(wk);

    Aufzeichnungsflaeche flaeche;
    ASSERT_TRUE(flaeche.beginneDokument("Test"));
    Druckkit kit(m);
    kit.setzeFlaeche(&flaeche);
    DruckeWettkampffolgeZeile(kit, 500, z, true);
    struct Erwartet {
        const char* text;
        int x;
        Textausrichtung a;
    };
    const Erwartet erwartet[] = {
        {"WK", 200, Textausrichtung::Links},         {"weiblich", 1160, Textausrichtung::Links},
        {"2008-2010", 1400, Textausrichtung::Links}, {"  12", 360, Textausrichtung::Rechts},
        {" 100", 600, Textausrichtung::Rechts},      {"0 ", 1750, Textausrichtung::Rechts},
        {"Läufe", 1750, Textausrichtung::Links},     {" 9:35-10:30 Uhr", 2210, Textausrichtung::Rechts},
    };
    const auto texte = flaeche.texte(1);
    for (const Erwartet& e : erwartet) {
        const auto it = std::find_if(texte.begin(), texte.end(),
                                     [&](const Aufzeichnungselement& t) { return t.text == QString::fromUtf8(e.text); });
        ASSERT_NE(it, texte.end()) << e.text;
        EXPECT_NEAR(it->x, e.x, 1) << e.text;
        EXPECT_NEAR(it->y, 500, 1) << e.text;
        EXPECT_EQ(it->ausrichtung, e.a) << e.text;
    }
    EXPECT_TRUE(flaeche.zeile(1, 500).contains("Freistil"));
    EXPECT_EQ(kit.textAlign(), Textausrichtung::Links);

    // A missing plan record with clock times is a file error, not an empty time.
    const int ohnePlan = b.addEvent({});
    m.meStartDatei().truncate(ohnePlan);
    WettkampffolgeLeser neu(m, true);
    EXPECT_THROW(neu.zeile(ohnePlan), MeetIoError);
}
