#include "announcer/sprecherbloecke.h"
#include "announcer/sprecherdaten.h"
#include "announcer/sprecherenmliste.h"
#include "lists/sonderlisten.h"

#include "testhilfen.h"

#include <gtest/gtest.h>

#include <map>

using namespace wellar;
using namespace wellar::test;

namespace {

// Texts of page 1 standing at x (reference point), top to bottom.
QStringList spalte(const AnsagerLauf& lauf, double x) {
    std::multimap<double, QString> z;
    for (const auto& e : lauf.a().texte(1))
        if (e.x == x) z.insert({e.y, e.text});
    QStringList l;
    for (const auto& [y, t] : z) l << t;
    return l;
}

} // namespace

TEST(AnsagerBloecke, RekordzellenAlsTabelle) {
    const auto term = [](const QString& s) { return s; };
    struct Fall {
        const char* zeile;
        const char* label;
        const char* zeit;
    };
    const Fall faelle[] = {
        {"DR#0#12#  #1:02,34", "DR, 2012 u.j.:", " 1:02,34"},
        {"DR#20#0##0:58,10", "DR, 2004 u.ä.:", " 0:58,10"},
        {"LR#10#11#Frauen#12:01,00", "LR, 2013-2014: (Frauen)", "12:01,00"},
        {"JR#14#14##:55,00", "JR, 2010:", " 0:55,00"},
        {"OR#-1#-1##58,20", "OR:", "58,20"},  // no colon: taken as it stands
    };
    for (const Fall& f : faelle) {
        const SprecherZelle z = SprecherRekordZelle(QString::fromUtf8(f.zeile), 2024, term);
        EXPECT_EQ(z.label, QString::fromUtf8(f.label)) << f.zeile;
        EXPECT_EQ(z.zeit, QString::fromUtf8(f.zeit)) << f.zeile;
    }
}

TEST(AnsagerBloecke, VierZellenFuellenEineZeileUndEineZelle) {
    MeetBuilder b;
    b.addEvent({.alpha = QStringLiteral("1")});
    AnsagerLauf lauf(b.meet());
    AnnouncerOptions o;
    Ansager a{b.meet(), lauf.kit, lauf.seiten, o};
    a.beginne();
    a.y() = 300;
    std::vector<SprecherZelle> zellen(4, SprecherZelle{QStringLiteral("DR:"), QStringLiteral(" 1:00:00,00")});
    SprecherZellenBlock(a, QStringLiteral("Rekorde"), QStringLiteral("gold"), zellen, true);
    EXPECT_EQ(a.y(), 300 + 45 + 90);
    const auto texte = lauf.a().texte(1);
    ASSERT_EQ(texte.size(), 9u);
    EXPECT_EQ(texte[1].x, 664);
    EXPECT_EQ(texte[2].x, 844);
    EXPECT_EQ(texte[2].schrift.hoehe, 40);  // a time longer than 8 characters
    EXPECT_EQ(texte[7].x, 664);
    EXPECT_EQ(texte[7].y, 345);
}

TEST(AnsagerEnm, StreckenKuerzel) {
    const std::pair<const char*, const char*> faelle[] = {
        {" 100 m Freistil", "100 F"}, {"4x50 m Lagen", "4x50 L"}, {"200 m Rücken", "200 R"},
        {"50 m Kraul Beine", "50 F"}, {"100 m Brust", "100 B"}, {"Schmetterling", "0 S"}, {"1500 m Mixed", "1500 X"},
    };
    for (const auto& [t, k] : faelle) EXPECT_EQ(GetStrokeCode(QString::fromUtf8(t)), QString::fromUtf8(k)) << t;
}

TEST(AnsagerEnm, ReihenfolgeGruppenUndSeiten) {
    MeetBuilder b;
    const int nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("SV Nord"));
    const int sued = b.addClub(QStringLiteral("SV Sued"), QStringLiteral("SV Sued"));
    const int wk = b.addEvent({.alpha = QStringLiteral("1"), .name = QStringLiteral(" 100 m Freistil")});
    const int alle = b.addTemplate([](Wertungskonservensatz& k) {
        k.ENM = true;
        k.Serientitel = true;
        k.alt.set(QStringLiteral("u.ä."));
        k.jung.set(QStringLiteral("u.j."));
    });
    const int jugend = b.addTemplate([](Wertungskonservensatz& k) {
        k.ENM = true;
        k.Serientitel = false;
        k.Gruppentitel.set(QStringLiteral("Jugend"));
    });
    b.setCategory(wk, 1, alle, [](WkWertung& w) { w.ENMZeit.set(QStringLiteral(" 1:10,00")); });
    b.setCategory(wk, 2, jugend, [](WkWertung& w) { w.ENMZeit.set(QStringLiteral(" 1:20,00")); });
    const int sven = b.addEntry(wk, b.addSwimmer(sued, QStringLiteral("Sven"), QStringLiteral("Ute"), QStringLiteral("2010"), 'W'));
    const int nina = b.addEntry(wk, b.addSwimmer(nord, QStringLiteral("Nina"), QStringLiteral("Ute"), QStringLiteral("2010"), 'W'));
    const int otto = b.addEntry(wk, b.addSwimmer(nord, QStringLiteral("Otto"), QStringLiteral("Ute"), QStringLiteral("2010"), 'W'));
    b.changeEntry(wk, sven, [](Meldesatz& m) {
        m.Wertung[0].ENM = 1;
        m.Wertung[1].ENM = 1;
    });
    b.changeEntry(wk, nina, [](Meldesatz& m) { m.Wertung[0].ENM = 1; });
    b.setResult(wk, nina, 'A', QStringLiteral(" 1:12,00"));
    b.changeEntry(wk, otto, [](Meldesatz& m) { m.Wertung[0].ENM = 0; });  // not liable

    const std::vector<SprecherEnmZeile> z = SprecherEnmZeilen(b.meet(), 1, 1);
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0].name, QStringLiteral("Nina, Ute"));
    EXPECT_EQ(z[1].kategorie, 2);  // the higher category of one swimmer first
    EXPECT_EQ(z[2].kategorie, 1);
    EXPECT_EQ(z[0].ergebnis, QStringLiteral(" 1:12,00"));
    EXPECT_TRUE(z[1].ergebnis.isEmpty());

    AnnouncerOptions o;
    o.Liste = 'E';
    o.PresseVonWkNr = 1;
    o.PresseBisWkNr = 1;
    AnsagerLauf lauf(b.meet());
    EXPECT_EQ(lauf.zeichne(b.meet(), o), 1);
    EXPECT_TRUE(lauf.finde(QStringLiteral("Richtzeit-Überschreitungen")));
    EXPECT_TRUE(lauf.finde(QStringLiteral("Richtzeit")));
    EXPECT_EQ(spalte(lauf, 1510), (QStringList{QStringLiteral("100 F"), QStringLiteral("100 F"), QStringLiteral("100 F")}));
    EXPECT_EQ(spalte(lauf, 2050), (QStringList{QStringLiteral("Richtzeit"), QStringLiteral(" 1:10,00"),
                                               QStringLiteral(" 1:20,00"), QStringLiteral(" 1:10,00")}));
    const auto jg = lauf.finde(QStringLiteral("Jugend"));
    ASSERT_TRUE(jg);
    EXPECT_EQ(jg->schrift.hoehe, 40);

    // Official meets: the proven lines last, struck out under their heading.
    VeranstaltungTitSatz t = b.meet().titelDatei().read(0);
    t.OffizielleVeranstaltung = true;
    b.meet().titelDatei().write(0, t);
    b.changeEntry(wk, nina, [](Meldesatz& m) { m.Wertung[0].Nachweis = 1; });
    const std::vector<SprecherEnmZeile> z2 = SprecherEnmZeilen(b.meet(), 1, 1);
    ASSERT_EQ(z2.back().marke, 1);
    EXPECT_EQ(z2.back().name, QStringLiteral("Nina, Ute"));
    AnsagerLauf amtlich(b.meet());
    amtlich.zeichne(b.meet(), o);
    EXPECT_TRUE(amtlich.finde(QStringLiteral("ENM-Liste")));
    const auto kopf = amtlich.finde(QStringLiteral("mit Nachweis der Pflichtzeit:"));
    const auto nachweis = amtlich.finde(QStringLiteral("Nina, Ute"));
    ASSERT_TRUE(kopf && nachweis);
    EXPECT_EQ(nachweis->y, kopf->y + 45);
    EXPECT_TRUE(nachweis->schrift.durchgestrichen);
    EXPECT_FALSE(amtlich.finde(QStringLiteral("Sven, Ute"))->schrift.durchgestrichen);
}

TEST(AnsagerMeldezahlen, VereineSummenUndVerbandsmarke) {
    MeetBuilder b;
    const int nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("SV Nord"));
    const int sued = b.addClub(QStringLiteral("SV Sued"), QStringLiteral("SV Sued"));
    b.addClub(QStringLiteral("SV Leer"), QStringLiteral("SV Leer"));
    b.setClubDetails(nord, QStringLiteral("DSV - Bayern [02]"), QStringLiteral("SV Nord"));
    b.setClubDetails(sued, QStringLiteral("DSV - Bayern [02]"), QStringLiteral("SV Sued"));
    const int wk1 = b.addEvent({.alpha = QStringLiteral("1"), .geschlecht = 'X'});
    const int wk2 = b.addEvent({.alpha = QStringLiteral("2"), .geschlecht = 'X'});
    const int wk3 = b.addEvent({.alpha = QStringLiteral("3"), .name = QStringLiteral("2x50 m Freistil"), .geschlecht = 'X',
                                .staffelteilnehmer = 2});
    const int anna = b.addSwimmer(nord, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    const int berta = b.addSwimmer(nord, QStringLiteral("Kurz"), QStringLiteral("Berta"), QStringLiteral("2010"), 'W');
    const int dirk = b.addSwimmer(sued, QStringLiteral("Lang"), QStringLiteral("Dirk"), QStringLiteral("2009"), 'M');
    b.addEntry(wk1, anna);
    b.addEntry(wk2, anna);
    b.addEntry(wk2, dirk);
    const int team = b.addSwimmer(nord, QStringLiteral("SV Nord"), QString(), QStringLiteral("2000"), 'S');
    const int staffel = b.addEntry(wk3, team);
    b.relayMember(wk3, staffel, 1, anna);
    b.relayMember(wk3, staffel, 2, berta);

    AnnouncerOptions o;
    o.Liste = 'Z';
    o.PresseVonWkNr = 1;
    o.PresseBisWkNr = 3;
    AnsagerLauf lauf(b.meet());
    EXPECT_EQ(lauf.zeichne(b.meet(), o), 1);
    EXPECT_TRUE(lauf.finde(QStringLiteral("Zahl der Meldungen")));
    EXPECT_EQ(spalte(lauf, 230), (QStringList{QStringLiteral("1."), QStringLiteral("2.")}));
    EXPECT_EQ(spalte(lauf, 925), (QStringList{QStringLiteral("LSV 02"), QStringLiteral("LSV 02")}));
    // Actives, single starts, relays: per club, then the totals.
    EXPECT_EQ(spalte(lauf, 1510), (QStringList{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3")}));
    EXPECT_EQ(spalte(lauf, 1955), (QStringList{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3")}));
    EXPECT_EQ(spalte(lauf, 2220), (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_FALSE(lauf.finde(QStringLiteral("SV Leer")));
}

// A swimmer without club (club number 0) counts in a line of its own, named, and in the
// totals: never dropped with the template club's row.
TEST(AnsagerMeldezahlen, OhneVereinHatEineZeile) {
    MeetBuilder b;
    const int nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("SV Nord"));
    const int wk1 = b.addEvent({.alpha = QStringLiteral("1"), .geschlecht = 'X'});
    b.addEntry(wk1, b.addSwimmer(nord, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W'));
    b.addEntry(wk1, b.addSwimmer(0, QStringLiteral("Frei"), QStringLiteral("Fritz"), QStringLiteral("2009"), 'M'));
    AnnouncerOptions o;
    o.Liste = 'Z';
    o.PresseVonWkNr = 1;
    o.PresseBisWkNr = 1;
    AnsagerLauf lauf(b.meet());
    EXPECT_EQ(lauf.zeichne(b.meet(), o), 1);
    EXPECT_TRUE(lauf.finde(QStringLiteral("ohne Verein")));
    EXPECT_EQ(spalte(lauf, 230), (QStringList{QStringLiteral("1."), QStringLiteral("2.")}));
    EXPECT_EQ(spalte(lauf, 1955), (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2")}));
}

TEST(AnsagerEnm, DieLetztenDreiZeilenGehenZusammen) {
    MeetBuilder b;
    const int v = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("SV Nord"));
    const int wk = b.addEvent({.alpha = QStringLiteral("1")});
    const int k = b.addTemplate([](Wertungskonservensatz& t) { t.ENM = true; });
    b.setCategory(wk, 1, k, [](WkWertung& w) { w.ENMZeit.set(QStringLiteral(" 1:10,00")); });
    for (int i = 0; i < 60; ++i) {
        const int e = b.addEntry(wk, b.addSwimmer(v, QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Ute"),
                                                  QStringLiteral("2010"), 'W'));
        b.changeEntry(wk, e, [](Meldesatz& m) { m.Wertung[0].ENM = 1; });
    }
    AnnouncerOptions o;
    o.Liste = 'E';
    AnsagerLauf lauf(b.meet());
    ASSERT_EQ(lauf.zeichne(b.meet(), o), 2);
    // The third-last line would stand at 2840: the last three start page 2 at 75.
    const auto n57 = lauf.finde(QStringLiteral("N57, Ute"));
    ASSERT_TRUE(n57);
    EXPECT_EQ(n57->seite, 2);
    EXPECT_EQ(n57->y, 75);
    EXPECT_EQ(lauf.finde(QStringLiteral("N56, Ute"))->seite, 1);
    int rahmen = 0;
    for (const auto& e : lauf.a().elemente())
        if (e.art == Aufzeichnungselement::Art::RundRechteck) ++rahmen;
    EXPECT_EQ(rahmen, 2);
}

TEST(AnsagerDaten, KlassenUndVereineAusserhalbIhrerDateien) {
    MeetBuilder b;
    const int v = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("SV Nord"));
    std::vector<Klassensatz> klassen(4);
    klassen[2].set(QStringLiteral("S 2  "));
    b.meet().schadenDatei().replaceAll(klassen);
    SprecherDaten d(b.meet());
    EXPECT_EQ(d.klasse(2), QStringLiteral("S 2"));
    EXPECT_TRUE(d.klasse(0).isEmpty());
    // A class beyond Schaden.Kla is the file's error, never a blank name.
    for (int k : {9, 80}) {
        try {
            (void)d.klasse(k);
            ADD_FAILURE() << "Klasse " << k << " hinter Schaden.Kla";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(QStringLiteral("Schaden.Kla"), Qt::CaseInsensitive)) << e.meldung().toStdString();
        }
    }
    EXPECT_EQ(d.verein(v).Bezeichnung.text(), QStringLiteral("SV Nord"));
    // Number 0 is no club and no person; beyond the file is the file error naming it.
    EXPECT_TRUE(d.verein(0).Bezeichnung.text().isEmpty());
    EXPECT_EQ(int(d.name(0).Verein), 0);
    try {
        (void)d.verein(v + 5);
        ADD_FAILURE() << "Verein hinter Vereine.Dat";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.path().endsWith(QStringLiteral("Vereine.Dat"))) << e.meldung().toStdString();
    }
    try {
        (void)d.name(999);
        ADD_FAILURE() << "Name hinter Namen.DAT";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.path().endsWith(QStringLiteral("Namen.DAT"))) << e.meldung().toStdString();
    }
}
