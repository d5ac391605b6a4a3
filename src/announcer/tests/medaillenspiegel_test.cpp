#include "announcer/sprechermedaillenspiegel.h"

#include "testhilfen.h"

#include <gtest/gtest.h>

#include <map>

using namespace wellar;
using namespace wellar::test;

namespace {

QStringList spalte(const AnsagerLauf& lauf, double x, int seite = 1) {
    std::multimap<double, QString> z;
    for (const auto& e : lauf.a().texte(seite))
        if (e.x == x) z.insert({e.y, e.text});
    QStringList l;
    for (const auto& [y, t] : z) l << t;
    return l;
}

int rundRechtecke(const AnsagerLauf& lauf) {
    int n = 0;
    for (const auto& e : lauf.a().elemente()) n += e.art == Aufzeichnungselement::Art::RundRechteck;
    return n;
}

// Events with one open category; the lists as the set-up hands them over.
struct MedaillenMeet {
    MeetBuilder b;
    int alle = 0;
    std::vector<int> wk;

    explicit MedaillenMeet(int n) {
        alle = b.addTemplate([](Wertungskonservensatz& k) {
            k.Serientitel = true;
            k.alt.set(QStringLiteral("u.ä."));
            k.jung.set(QStringLiteral("u.j."));
        });
        for (int i = 1; i <= n; ++i) {
            wk.push_back(b.addEvent({.alpha = QString::number(i)}));
            b.setCategory(wk.back(), 1, alle);
        }
    }
    void platz(int e, int person, int platz) {
        const int m = b.addEntry(wk[size_t(e)], person);
        b.setPlacing(wk[size_t(e)], m, 1, 'A', QStringLiteral(" 1:00,00"), platz, 0);
    }
    AnnouncerOptions optionen() const {
        AnnouncerOptions o;
        o.Liste = 'D';
        o.WKListe.assign(wk.size(), true);
        const QString label = QStringLiteral(" alle Jahrgänge\t( Gruppe )");
        o.Wertungsliste = {label};
        o.WertungslisteAuswahl = {true};
        o.WertungslisteSprache = {label + QChar(15) + QStringLiteral(" all years\t( group )")};
        return o;
    }
};

} // namespace

TEST(AnsagerMedaillen, GleicheZeilenOhneNummerUndPlatzgrenze) {
    MedaillenMeet m(1);
    const char* namen[] = {"SV Eins", "SV Zwei", "SV Drei", "SV Vier", "SV Fuenf", "SV Zehn", "SV Elf"};
    const int plaetze[] = {1, 2, 3, 3, 4, 10, 11};
    for (int i = 0; i < 7; ++i) {
        const int c = m.b.addClub(QString::fromLatin1(namen[i]), QString::fromLatin1(namen[i]));
        m.b.setClubDetails(c, QString(), QString::fromLatin1(namen[i]));
        m.platz(0, m.b.addSwimmer(c, QStringLiteral("N%1").arg(i), QStringLiteral("Ute"), QStringLiteral("2010"), 'W'), plaetze[i]);
    }
    AnnouncerOptions o = m.optionen();
    AnsagerLauf lauf(m.b.meet());
    EXPECT_EQ(lauf.zeichne(m.b.meet(), o), 1);
    // An 11th place is no row; a single 10th place is.
    EXPECT_EQ(spalte(lauf, 270), (QStringList{"SV Eins", "SV Zwei", "SV Drei", "SV Vier", "SV Fuenf", "SV Zehn"}));
    EXPECT_EQ(spalte(lauf, 250), (QStringList{"1.", "2.", "3.", "5.", "6."}));
    EXPECT_EQ(spalte(lauf, 950), (QStringList{"1.", "1", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(spalte(lauf, 2210), (QStringList{"10.", "-", "-", "-", "-", "-", "1"}));
    EXPECT_TRUE(lauf.finde(QStringLiteral("Medaillenspiegel")));
    EXPECT_TRUE(lauf.finde(QStringLiteral("in der Wettkampf-Nummer")));
    EXPECT_FALSE(lauf.finde(QStringLiteral("in der Wertung")));  // every category chosen
    EXPECT_EQ(rundRechtecke(lauf), 1);

    // Down to place 3: the tied row still stands, the row numbered 5 does not.
    o.CheckBisPlatz = true;
    o.SpinBisPlatz = 3;
    AnsagerLauf bis(m.b.meet());
    bis.zeichne(m.b.meet(), o);
    EXPECT_EQ(spalte(bis, 270), (QStringList{"SV Eins", "SV Zwei", "SV Drei", "SV Vier"}));
}

TEST(AnsagerMedaillen, WertungenInDreiSpaltenUndWettkampfLaeufe) {
    MedaillenMeet m(8);
    AnnouncerOptions o = m.optionen();
    o.WKListe = {true, true, true, false, true, false, true, true};
    o.Wertungsliste.clear();
    o.WertungslisteAuswahl.clear();
    o.WertungslisteSprache.clear();
    for (int i = 1; i <= 8; ++i) {
        o.Wertungsliste << QStringLiteral(" W%1").arg(i);
        o.WertungslisteAuswahl.push_back(i != 8);
        o.WertungslisteSprache << QStringLiteral(" W%1").arg(i) + QChar(15) + QStringLiteral(" C%1\t(x)").arg(i);
    }
    AnsagerLauf lauf(m.b.meet());
    lauf.zeichne(m.b.meet(), o);
    EXPECT_TRUE(lauf.finde(QStringLiteral("in den Wertungen")));
    EXPECT_EQ(spalte(lauf, 500), (QStringList{"C1 (x)", "C2 (x)", "C3 (x)"}));
    EXPECT_EQ(spalte(lauf, 1900), (QStringList{"C6 (x)", "C7 (x)"}));
    const QStringList mitte = spalte(lauf, 1200);
    EXPECT_TRUE(mitte.contains(QStringLiteral("C4 (x)")) && mitte.contains(QStringLiteral("C5 (x)")));
    EXPECT_EQ(lauf.finde(QStringLiteral("C4 (x)"))->y, lauf.finde(QStringLiteral("C1 (x)"))->y);
    EXPECT_TRUE(lauf.finde(QStringLiteral("1-3   5   7-8")));
    EXPECT_TRUE(lauf.finde(QStringLiteral("in den Wettkampf-Nummern")));
    // A free line after the longest column (3 rows from the top).
    EXPECT_EQ(lauf.finde(QStringLiteral("in den Wettkampf-Nummern"))->y, lauf.finde(QStringLiteral("C1 (x)"))->y + 200);

    // Five stand in one centred column.
    for (int i = 5; i < 8; ++i) o.WertungslisteAuswahl[size_t(i)] = false;
    AnsagerLauf fuenf(m.b.meet());
    fuenf.zeichne(m.b.meet(), o);
    EXPECT_EQ(spalte(fuenf, 500).size(), 0);
    EXPECT_TRUE(spalte(fuenf, 1200).contains(QStringLiteral("C5 (x)")));

    // No event chosen: the title and an empty frame.
    o.WKListe.assign(8, false);
    AnsagerLauf leer(m.b.meet());
    EXPECT_EQ(leer.zeichne(m.b.meet(), o), 1);
    EXPECT_TRUE(leer.finde(QStringLiteral("Medaillenspiegel")));
    EXPECT_FALSE(leer.finde(QStringLiteral("in den Wettkampf-Nummern")));
    EXPECT_EQ(rundRechtecke(leer), 1);
}

TEST(AnsagerMedaillen, AktiveUndFolgewettkampfNachJahrgaengen) {
    MedaillenMeet m(2);
    const int club = m.b.addClub(QStringLiteral("SV Nord"), QStringLiteral("SV Nord"));
    m.b.setClubDetails(club, QString(), QStringLiteral("SV Nord 1900"));
    const int gruppe = m.b.addTemplate([](Wertungskonservensatz& k) {
        k.Serientitel = true;
        k.alt.set(QStringLiteral("2009"));
        k.jung.set(QStringLiteral("2011"));
    });
    const int einzeln = m.b.addTemplate([](Wertungskonservensatz& k) {
        k.Serientitel = true;
        k.Einzelwertung = true;
        k.alt.set(QStringLiteral("2009"));
        k.jung.set(QStringLiteral("2011"));
    });
    // Event 1 holds the heats of event 2, whose category has the same years but is per year.
    m.b.changeEvent(m.wk[0], [&](WkTitelSatz& w) { w.VorlaufVonWk = int16_t(m.wk[1]); });
    m.b.setCategory(m.wk[0], 2, gruppe);
    m.b.setCategory(m.wk[1], 2, einzeln);
    const int anna = m.b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    const int vorlauf = m.b.addEntry(m.wk[0], anna);
    m.b.setPlacing(m.wk[0], vorlauf, 2, 'A', QStringLiteral(" 1:00,00"), 1, 0);
    m.b.addEntry(m.wk[1], anna);

    AnnouncerOptions o = m.optionen();
    o.GruppeVersionItemIndex = 1;
    o.Wertungsliste = {Wertungsbezeichnung(m.b.meet().wertungDatei().read(gruppe), false, false)};
    o.WertungslisteSprache = o.Wertungsliste;
    o.SGSchluessel = true;
    MedaillenOptionen mo = SprecherMedaillenOptionen(o);
    EXPECT_FALSE(mo.vereine);
    EXPECT_TRUE(BerechneMedaillenspiegel(m.b.meet(), mo, true).zeilen.empty());
    mo.folgeNurJahrgaenge = false;  // the printout also compares the kind
    EXPECT_EQ(BerechneMedaillenspiegel(m.b.meet(), mo, true).zeilen.size(), 1u);

    // Without the swimmer in the final the heats place counts: swimmer columns.
    const auto f = m.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, m.wk[1]);
    Meldesatz leer = f.read(1);
    leer.Name = 0;
    f.write(1, leer);
    AnsagerLauf lauf(m.b.meet());
    lauf.zeichne(m.b.meet(), o);
    EXPECT_EQ(spalte(lauf, 270), (QStringList{"Berg, Anna"}));
    EXPECT_EQ(spalte(lauf, 900), (QStringList{"SV Nord 1900"}));
    EXPECT_EQ(spalte(lauf, 1650), (QStringList{"1.", "1"}));
    EXPECT_EQ(spalte(lauf, 2210), (QStringList{"5.", "-"}));
    EXPECT_FALSE(lauf.finde(QStringLiteral("6.")));
}
