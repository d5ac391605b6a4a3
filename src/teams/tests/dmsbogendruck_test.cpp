#include "teams/dmsbogendruck.h"

#include "print/druckauftrag.h"
#include "print/druckflaeche.h"
#include "print/druckkit.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::teams;

namespace {

// A 52-event programme (layout 105 of 2014): events 1..52, odd women.
struct BogenDruckMeet {
    wellar::test::MeetBuilder b;
    int nord = 0, sued = 0;
    Meet& meet() { return b.meet(); }
    BogenDruckMeet() {
        for (int n = 1; n <= 52; ++n) b.addEvent({.geschlecht = n % 2 ? 'W' : 'M', .bahnen = 8});
        nord = b.addClub(QStringLiteral("SC Nord"), QStringLiteral("NORD"));
        sued = b.addClub(QStringLiteral("SV Süd"), QStringLiteral("SUED"));
        b.setClubDetails(nord, QStringLiteral("DSV - Hessen [07]"), QStringLiteral("Sportclub Nord"));
        b.setClubDetails(sued, QStringLiteral("DSV - Bayern [02]"), QStringLiteral("Schwimmverein Süd"));
    }
    int schwimmer(const QString& name, int club = 0) {
        return b.addSwimmer(club ? club : nord, name, QStringLiteral("Eva"), QStringLiteral("2005"), 'W');
    }
    // A fresh club, so that the cases share one programme.
    void neuerVerein() {
        static int n = 0;
        ++n;
        nord = b.addClub(QStringLiteral("Club %1").arg(n), QStringLiteral("CLUB%1").arg(n));
        b.setClubDetails(nord, QStringLiteral("DSV - Hessen [07]"), QStringLiteral("Sportclub Nord"));
    }
    void start(int wk, int person, char status, double punkte, const QString& zeit = QStringLiteral(" 1:05,00")) {
        const int e = b.addEntry(wk, person);
        b.setPlacing(wk, e, 1, status, zeit, 1, punkte);
    }
};

// The 52 events are made once for all cases; each case takes clubs of its own.
BogenDruckMeet& gemeinsam() {
    static BogenDruckMeet m;
    m.neuerVerein();
    return m;
}

Aufzeichnungsflaeche druckeNord(BogenDruckMeet& m, bool aufgabeWieDisqu = true) {
    Aufzeichnungsflaeche f;
    Druckkit k(m.meet());
    f.beginneDokument(QStringLiteral("DSV-Form"));
    k.setzeFlaeche(&f);
    BogenOptionen o;
    o.verein = m.nord;
    o.mannschaftSex = 'W';
    o.dmsJahr = QStringLiteral("2024");
    o.liga = QStringLiteral("Landesliga");
    o.aufgabeWieDisqu = aufgabeWieDisqu;
    druckeBogensatz(k, m.meet(), BogenLayout::F105_2014, o);
    f.beendeDokument();
    return f;
}

} // namespace

TEST(DmsBogenDruck, RowsTotalsAndTheTeamTotal) {
    BogenDruckMeet& m = gemeinsam();
    const int anna = m.schwimmer(QStringLiteral("Alt"));
    const int berta = m.schwimmer(QStringLiteral("Berg"));
    m.start(1, anna, 'A', 512.4);  // 200 F, column 1
    m.start(3, anna, 'A', 300.0);  // 100 B, column 2
    m.start(5, berta, 'D', 0.0);   // 200 R, column 3
    m.start(2, anna, 'A', 999.0);  // a men's event: not on the women's sheet
    const auto starts = sammleStarts(m.meet(), m.nord, 'W', 52);
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[0].familienname, QStringLiteral("Alt"));
    EXPECT_EQ(starts[1].wk, 3);

    const Aufzeichnungsflaeche f = druckeNord(m);
    EXPECT_EQ(f.seiten(), 1);
    const QString t = f.seitenText(1);
    EXPECT_TRUE(t.contains(QStringLiteral("Alt")));
    EXPECT_TRUE(t.contains(QStringLiteral("512")));
    EXPECT_TRUE(t.contains(QStringLiteral("disqu.")));
    EXPECT_FALSE(t.contains(QStringLiteral("999")));
    EXPECT_FALSE(t.contains(kRegelfehler));
    // The swimmer's total in her row, the team total in the totals row.
    EXPECT_TRUE(f.zeile(1, 90).contains(QStringLiteral("812")));
    const auto texte = f.texte(1);
    const bool teamSumme = std::any_of(texte.begin(), texte.end(), [](const Aufzeichnungselement& e) {
        return std::abs(e.x - 2047) < 2 && std::abs(e.y - 90) < 2 && e.text == QStringLiteral("812");
    });
    EXPECT_TRUE(teamSumme);
}

// A start whose entry number lies beyond Meldung. is the file error naming the file,
// never an empty start on the sheet.
TEST(DmsBogenDruck, EntryBeyondMeldungIsTheFileError) {
    BogenDruckMeet& m = gemeinsam();
    const int anna = m.schwimmer(QStringLiteral("Alt"));
    m.start(1, anna, 'A', 512.4);
    const auto meldungen = m.meet().eventFile<Meldesatz>(wkdateien::Meldung, 1);
    const qint64 letzte = meldungen.count() - 1;
    Meldesatz e = meldungen.read(letzte);
    e.SatzNr = 900;
    meldungen.write(letzte, e);
    try {
        druckeNord(m);
        ADD_FAILURE() << "kein Dateifehler";
    } catch (const MeetIoError& err) {
        EXPECT_TRUE(err.path().endsWith(QStringLiteral("Meldung.001"))) << err.meldung().toStdString();
    }
    e.SatzNr = uint16_t(letzte);
    meldungen.write(letzte, e);
}

TEST(DmsBogenDruck, StartRulesReplaceTheTotals) {
    struct Fall {
        const char* was;
        std::function<void(BogenDruckMeet&)> starts;
        bool fehler;
    };
    const Fall faelle[] = {
        {"two scoring starts in one column", [](BogenDruckMeet& m) {
             const int a = m.schwimmer(QStringLiteral("Alt"));
             m.start(1, a, 'A', 100);
             m.start(27, a, 'A', 100);
         }, true},
        {"four starts are allowed in 52 events", [](BogenDruckMeet& m) {
             const int a = m.schwimmer(QStringLiteral("Alt"));
             for (int wk : {1, 3, 5, 7}) m.start(wk, a, 'A', 100);
         }, false},
        {"five starts are too many in 52 events", [](BogenDruckMeet& m) {
             const int a = m.schwimmer(QStringLiteral("Alt"));
             for (int wk : {1, 3, 5, 7, 9}) m.start(wk, a, 'A', 100);
         }, true},
        {"three team starts in one column", [](BogenDruckMeet& m) {
             for (const char* n : {"Alt", "Berg", "Cram"}) m.start(1, m.schwimmer(QString::fromLatin1(n)), 'A', 100);
         }, true},
        {"a disqualification is no team start", [](BogenDruckMeet& m) {
             m.start(1, m.schwimmer(QStringLiteral("Alt")), 'A', 100);
             m.start(1, m.schwimmer(QStringLiteral("Berg")), 'A', 100);
             m.start(1, m.schwimmer(QStringLiteral("Cram")), 'D', 0);
         }, false},
    };
    for (const Fall& f : faelle) {
        BogenDruckMeet& m = gemeinsam();
        f.starts(m);
        const QString t = druckeNord(m).seitenText(1);
        EXPECT_EQ(t.contains(kRegelfehler), f.fehler) << f.was;
    }
}

TEST(DmsBogenDruck, SecondStartInAColumnTakesASecondRow) {
    BogenDruckMeet& m = gemeinsam();
    const int a = m.schwimmer(QStringLiteral("Alt"));
    m.start(1, a, 'A', 100, QStringLiteral(" 2:01,00"));
    m.start(27, a, 'D', 0, QStringLiteral(" 2:02,00"));
    const Aufzeichnungsflaeche f = druckeNord(m);
    // Rows at x 530 (first start) and 650 (the second): times at x + 50.
    const auto texte = f.texte(1);
    const auto bei = [&](const QString& text) {
        for (const auto& e : texte)
            if (e.text == text) return int(std::lround(e.x));
        return -1;
    };
    EXPECT_EQ(bei(QStringLiteral("2:01,00")), 580);
    EXPECT_EQ(bei(QStringLiteral("2:02,00")), 700);
    // The total moves to the second row.
    bool summe = false;
    for (const auto& e : texte)
        if (e.text == QStringLiteral("100") && std::abs(e.y - 90) < 2 && std::lround(e.x) == 730) summe = true;
    EXPECT_TRUE(summe);
}

TEST(DmsBogenDruck, PageBreakWithContinuation) {
    BogenDruckMeet& m = gemeinsam();
    for (int i = 0; i < 14; ++i) m.start(1 + 2 * (i % 13), m.schwimmer(QStringLiteral("Name%1").arg(i, 2, 10, QLatin1Char('0'))), 'A', 10);
    const Aufzeichnungsflaeche f = druckeNord(m);
    ASSERT_EQ(f.seiten(), 2);
    EXPECT_TRUE(f.seitenText(1).contains(QStringLiteral("siehe Folgeseite")));
    EXPECT_FALSE(f.seitenText(1).contains(QStringLiteral("(Fortsetzung)")));
    EXPECT_TRUE(f.seitenText(2).contains(QStringLiteral("(Fortsetzung)")));
    EXPECT_TRUE(f.seitenText(2).contains(QStringLiteral("Name12")));
}

TEST(DmsBogenDruck, OneJobPerClubAndCopy) {
    BogenDruckMeet& m = gemeinsam();
    wellar::test::ScriptedMessages msg;
    m.start(1, m.schwimmer(QStringLiteral("Alt")), 'A', 10);
    m.start(1, m.schwimmer(QStringLiteral("Ost"), m.sued), 'A', 10);
    Aufzeichnungsflaeche flaeche;
    QStringList titel;
    Druckauftraege a(m.meet());
    a.kit().nachrichten = [] {};
    a.flaecheErzeugen = [&](const QString& t) {
        titel << t;
        return std::make_unique<Weiterleitung>(flaeche);
    };
    BogenOptionen o;
    o.mannschaftSex = 'W';
    int hoechster = 0, gesamt = 0;
    ASSERT_TRUE(DruckeDmsBoegen(a, m.meet(), {m.nord, m.sued}, 3, o, [&](int, int, int s, int g) {
        hoechster = std::max(hoechster, s);
        gesamt = g;
    }));
    ASSERT_EQ(titel.size(), 6);
    EXPECT_EQ(titel[0], QStringLiteral("DSV-Form 105 - Sportclub Nord"));
    EXPECT_EQ(titel[3], QStringLiteral("DSV-Form 105 - Schwimmverein Sued"));
    EXPECT_EQ(gesamt, 12);
    EXPECT_EQ(hoechster, 12);
}
