#include "announcer/sprecherrangliste.h"

#include "events/tjgueberschneidung.h"
#include "tablistbox.h"
#include "testhilfen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <map>

using namespace wellar;
using namespace wellar::test;

namespace {

// Texts of a page standing at x (reference point), top to bottom.
QStringList spalte(const AnsagerLauf& lauf, double x, int seite = 1) {
    std::multimap<double, QString> z;
    for (const auto& e : lauf.a().texte(seite))
        if (e.x == x) z.insert({e.y, e.text});
    QStringList l;
    for (const auto& [y, t] : z) l << t;
    return l;
}

int rundRechtecke(const AnsagerLauf& lauf, int seite) {
    int n = 0;
    for (const auto& e : lauf.a().elemente())
        if (e.art == Aufzeichnungselement::Art::RundRechteck && e.seite == seite) ++n;
    return n;
}

// A meet of `n` women's events, each with one category of an open template.
struct RangMeet {
    MeetBuilder b;
    int club = 0;
    int alle = 0;
    std::vector<int> wk;

    explicit RangMeet(int n) {
        club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("SV Nord"));
        b.setClubDetails(club, QString(), QStringLiteral("SV Nord 1900"));
        alle = vorlage(QStringLiteral("u.ä."), QStringLiteral("u.j."));
        for (int i = 1; i <= n; ++i) {
            wk.push_back(b.addEvent({.alpha = QString::number(i)}));
            b.setCategory(wk.back(), 1, alle);
        }
    }
    int vorlage(const QString& alt, const QString& jung, bool punkte = true, bool einzeln = false) {
        return b.addTemplate([&](Wertungskonservensatz& k) {
            k.PunkteDruck = punkte;
            k.Serientitel = true;
            k.Einzelwertung = einzeln;
            k.alt.set(alt);
            k.jung.set(jung);
        });
    }
    int person(const QString& name, const QString& jahr = QStringLiteral("2010")) {
        return b.addSwimmer(club, name, QStringLiteral("Ute"), jahr, 'W');
    }
    // An entry with its result in category 1.
    int ergebnis(int e, int person, char status, const QString& zeit, int platz, double punkte) {
        const int m = b.addEntry(wk[size_t(e)], person);
        b.setPlacing(wk[size_t(e)], m, 1, status, zeit, platz, punkte);
        return m;
    }
    AnnouncerOptions optionen() const {
        AnnouncerOptions o;
        o.Liste = 'R';
        o.PresseVonWkNr = 1;
        o.PresseBisWkNr = int(wk.size());
        for (int e : wk) o.WkWahl[size_t(e)] = true;
        o.WertungArray[0] = alle;
        o.PresseAlsPunkte = true;
        o.Einzelstarts = true;
        o.Minimum = 1;
        o.PresseVonPos = 1;
        o.PresseBisPos = 32767;
        o.RanglistTitel = QStringLiteral("Rangliste");
        return o;
    }
};

struct WahlHaken {
    explicit WahlHaken(SprecherWertungsWahl w) { sprecherWertungsWahl() = std::move(w); }
    ~WahlHaken() { sprecherWertungsWahl() = nullptr; }
};

} // namespace

TEST(AnsagerRangliste, GleicheSummenTeilenDenPlatzKopfUndRahmen) {
    RangMeet m(2);
    const int anna = m.person(QStringLiteral("Anna")), berta = m.person(QStringLiteral("Berta"));
    const int carla = m.person(QStringLiteral("Carla")), dora = m.person(QStringLiteral("Dora"));
    m.ergebnis(0, dora, 'A', QStringLiteral(" 1:20,00"), 4, 5);
    m.ergebnis(0, carla, 'A', QStringLiteral(" 1:10,00"), 2, 4);
    m.ergebnis(1, carla, 'A', QStringLiteral(" 1:10,00"), 2, 4);
    m.ergebnis(0, berta, 'A', QStringLiteral(" 1:10,00"), 3, 8);
    m.ergebnis(0, anna, 'A', QStringLiteral(" 1:00,00"), 1, 10);
    AnnouncerOptions o = m.optionen();
    AnsagerLauf lauf(m.b.meet());
    EXPECT_EQ(lauf.zeichne(m.b.meet(), o), 1);
    EXPECT_EQ(spalte(lauf, 250), (QStringList{"1.", "2.", "4."}));
    EXPECT_EQ(spalte(lauf, 300), (QStringList{"Anna, Ute", "Berta, Ute", "Carla, Ute", "Dora, Ute"}));
    EXPECT_EQ(spalte(lauf, 1800), (QStringList{"10", "8", "8", "5"}));
    EXPECT_EQ(spalte(lauf, 850), (QStringList{"(2010)", "(2010)", "(2010)", "(2010)"}));
    const auto titel = lauf.finde(QStringLiteral("Rangliste"));
    ASSERT_TRUE(titel);
    EXPECT_EQ(titel->y, 75);
    EXPECT_EQ(titel->schrift.gewicht, 700);
    EXPECT_TRUE(lauf.finde(QStringLiteral("( Wettkampf 1 - 2 )")));
    EXPECT_TRUE(lauf.finde(QStringLiteral("( nur Einzelstarts )")));
    EXPECT_FALSE(lauf.finde(QStringLiteral("( Platz 1 - 32767 )")));
    const auto gruppe = lauf.finde(QStringLiteral("alle Jahrgänge"));
    ASSERT_TRUE(gruppe);
    EXPECT_EQ(gruppe->schrift.hoehe, 60);
    EXPECT_EQ(gruppe->y, 325);
    EXPECT_EQ(rundRechtecke(lauf, 1), 1);

    // Places 2 to 3: the tie stays unnumbered, the head names the range.
    o.PresseVonPos = 2;
    o.PresseBisPos = 3;
    o.WkEinzeln = true;
    o.PresseSummenSex = 'W';
    o.Staffelstarts = true;
    AnsagerLauf bereich(m.b.meet());
    bereich.zeichne(m.b.meet(), o);
    EXPECT_EQ(spalte(bereich, 250), (QStringList{"2."}));
    EXPECT_EQ(spalte(bereich, 300), (QStringList{"Berta, Ute", "Carla, Ute"}));
    EXPECT_TRUE(bereich.finde(QStringLiteral("( Platz 2 - 3 )")));
    EXPECT_TRUE(bereich.finde(QStringLiteral("( einzelne WK aus Wettkampf 1 - 2 )")));
    EXPECT_TRUE(bereich.finde(QStringLiteral("( nur weibl. Wettkämpfe )")));
}

TEST(AnsagerRangliste, BesteErgebnisseUndEintraege) {
    RangMeet m(3);
    const int anna = m.person(QStringLiteral("Anna")), berta = m.person(QStringLiteral("Berta"));
    m.ergebnis(0, anna, 'A', QStringLiteral(" 1:00,00"), 1, 10);
    m.ergebnis(1, anna, 'A', QStringLiteral(" 1:00,00"), 1, 30);
    m.ergebnis(2, anna, 'A', QStringLiteral(" 1:00,00"), 1, 20);
    m.ergebnis(0, berta, 'A', QStringLiteral(" 1:00,00"), 2, 25);
    AnnouncerOptions o = m.optionen();
    o.CheckBeste = true;
    o.Beste = 1;
    AnsagerLauf lauf(m.b.meet());
    lauf.zeichne(m.b.meet(), o);
    EXPECT_EQ(spalte(lauf, 1800), (QStringList{"30", "25"}));
    // The event of the best result stands at the right edge.
    ASSERT_EQ(spalte(lauf, 1850).size(), 2);
    EXPECT_TRUE(spalte(lauf, 1850)[0].contains(QStringLiteral("100 m Freistil")));
    EXPECT_TRUE(lauf.finde(QStringLiteral("( begrenzt auf die besten 1 Einträge )")));

    o.Beste = 2;
    o.Eintraege = true;
    AnsagerLauf zwei(m.b.meet());
    zwei.zeichne(m.b.meet(), o);
    EXPECT_EQ(spalte(zwei, 1800), (QStringList{"50", "25"}));
    EXPECT_EQ(spalte(zwei, 2275), (QStringList{"3 Einträge", "1 Einträge"}));
}

TEST(AnsagerRangliste, ZeitadditionStatusNachschwimmerUndNurAngetretene) {
    RangMeet m(2);
    const int anna = m.person(QStringLiteral("Anna")), berta = m.person(QStringLiteral("Berta"));
    const int carla = m.person(QStringLiteral("Carla")), dora = m.person(QStringLiteral("Dora"));
    m.ergebnis(0, anna, 'A', QStringLiteral(" 1:00,00"), 1, 0);
    m.ergebnis(1, anna, 'A', QStringLiteral(" 1:05,00"), 1, 0);
    m.ergebnis(0, berta, 'A', QStringLiteral(" 0:58,00"), 1, 0);
    m.ergebnis(1, berta, 'D', QStringLiteral(" 0:00,00"), 0, 0);
    m.ergebnis(0, carla, 'A', QStringLiteral(" 1:10,00"), 3, 0);
    m.ergebnis(1, carla, 'k', QStringLiteral(" 1:01,00"), 0, 0);  // neither counts nor removes
    // Dora's entry was not swum; her swim-off stands in for it.
    const int haupt = m.ergebnis(0, dora, ' ', QStringLiteral(" 0:00,00"), 0, 0);
    const auto datei = m.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, m.wk[0]);
    Meldesatz nach = datei.read(haupt);
    nach.Nachschwimmer = true;
    nach.SatzNr = uint16_t(datei.count());
    datei.append(nach);
    m.b.setPlacing(m.wk[0], nach.SatzNr, 1, 'A', QStringLiteral(" 1:02,00"), 2, 0);

    AnnouncerOptions o = m.optionen();
    o.PresseAlsPunkte = false;
    struct Fall {
        bool nurA;
        QStringList namen;
        QStringList summen;
    };
    const Fall faelle[] = {
        {false, {"Dora, Ute", "Carla, Ute", "Anna, Ute"}, {"1:02,00", "1:10,00", "2:05,00"}},
        {true, {"Berta, Ute", "Dora, Ute", "Carla, Ute", "Anna, Ute"}, {"0:58,00", "1:02,00", "1:10,00", "2:05,00"}},
    };
    for (const Fall& f : faelle) {
        o.CheckNurStatusA = f.nurA;
        AnsagerLauf lauf(m.b.meet());
        lauf.zeichne(m.b.meet(), o);
        EXPECT_EQ(spalte(lauf, 300), f.namen) << f.nurA;
        EXPECT_EQ(spalte(lauf, 1800), f.summen) << f.nurA;
    }
}

TEST(AnsagerRangliste, MindestzahlUndMehrAlsZwanzigErgebnisse) {
    RangMeet m(22);
    const int anna = m.person(QStringLiteral("Anna")), berta = m.person(QStringLiteral("Berta"));
    for (int e = 0; e < 22; ++e) m.ergebnis(e, anna, 'A', QStringLiteral(" 1:00,00"), 5, 1);
    m.ergebnis(0, berta, 'A', QStringLiteral(" 0:59,00"), 1, 50);
    m.ergebnis(1, berta, 'A', QStringLiteral(" 0:59,00"), 1, 50);
    AnnouncerOptions o = m.optionen();
    o.Minimum = 3;  // Berta's two results are too few, however good
    o.CheckAlleEintraege = true;
    o.Eintraege = true;
    AnsagerLauf lauf(m.b.meet());
    lauf.zeichne(m.b.meet(), o);
    EXPECT_EQ(spalte(lauf, 300), (QStringList{"Anna, Ute"}));
    EXPECT_EQ(spalte(lauf, 1800), (QStringList{"22"}));
    EXPECT_EQ(spalte(lauf, 2275), (QStringList{"22 Einträge"}));
    // All 22 counted, the first 20 listed under the line.
    EXPECT_EQ(spalte(lauf, 600).size(), 20);
    EXPECT_EQ(spalte(lauf, 1500).size(), 20);
    const auto mind = lauf.finde(QStringLiteral("( nur mit mind. 3 Einträgen )"));
    ASSERT_TRUE(mind);
    EXPECT_EQ(mind->y, 175 + 40);
}

TEST(AnsagerRangliste, UeberschneidungFragtJeWettkampfOhneAbbruch) {
    RangMeet m(2);
    const int jugend = m.vorlage(QStringLiteral("2009"), QStringLiteral("2011"));
    const int ohneDruck = m.vorlage(QStringLiteral("2000"), QStringLiteral("2005"), false);
    for (int e : m.wk) {
        m.b.setCategory(e, 2, jugend);
        m.b.setCategory(e, 3, ohneDruck);
    }
    const int anna = m.person(QStringLiteral("Anna"));
    for (int e = 0; e < 2; ++e) {
        const int nr = m.ergebnis(e, anna, 'A', QStringLiteral(" 1:00,00"), 1, 10);
        m.b.changeEntry(m.wk[size_t(e)], nr, [](Meldesatz& x) {
            x.Wertung[1].Platz = 1;
            x.Wertung[1].Punkte = 100;
            x.Wertung[2].Platz = 1;
            x.Wertung[2].Punkte = 1000;  // its template prints no points: never counts
        });
    }
    QStringList titel;
    QStringList zeilen;
    WahlHaken haken([&](const Ueberschneidung& u) {
        titel << u.titel;
        zeilen = u.wertungen;
        return std::vector<bool>{true, false};  // the open category only
    });
    AnnouncerOptions o = m.optionen();
    AnsagerLauf lauf(m.b.meet());
    lauf.zeichne(m.b.meet(), o);
    ASSERT_EQ(titel.size(), 2);
    EXPECT_EQ(titel[0], QStringLiteral("Im Wettkampf 1 überschneiden sich\ndie Jahrgangsgrenzen !\n\n"
                                       "Welche Wertungen sollen berücksichtigt werden ?"));
    EXPECT_EQ(zeilen, (QStringList{"alle Jahrgänge\tGruppe\t\t1", "2009-2011\tGruppe\t\t2"}));
    EXPECT_EQ(spalte(lauf, 1800), (QStringList{"20"}));

    // Time addition asks nothing and takes the first category only.
    o.PresseAlsPunkte = false;
    AnsagerLauf zeit(m.b.meet());
    zeit.zeichne(m.b.meet(), o);
    EXPECT_EQ(titel.size(), 2);
    EXPECT_EQ(spalte(zeit, 1800), (QStringList{"2:00,00"}));
}

TEST(AnsagerRangliste, LeereRanglisteUndHandicapklassen) {
    RangMeet m(1);
    AnnouncerOptions o = m.optionen();
    AnsagerLauf leer(m.b.meet());
    EXPECT_EQ(leer.zeichne(m.b.meet(), o), 1);
    EXPECT_TRUE(leer.finde(QStringLiteral("Rangliste")));
    EXPECT_FALSE(leer.finde(QStringLiteral("alle Jahrgänge")));
    EXPECT_EQ(rundRechtecke(leer, 1), 1);

    // A class above 75 is ranked under its own heading, never among the swimmers without
    // a class; one beyond Schaden.Kla (75 records as the binding makes it) is its error.
    const int anna = m.person(QStringLiteral("Anna")), berta = m.person(QStringLiteral("Berta"));
    for (auto [p, k] : {std::pair{anna, 80}, std::pair{berta, 0}}) {
        const auto f = m.b.meet().namenDatei();
        Namensatz n = f.read(p);
        n.Handicap[1] = uint8_t(k);
        f.write(p, n);
    }
    m.ergebnis(0, anna, 'A', QStringLiteral(" 1:00,00"), 1, 10);
    m.ergebnis(0, berta, 'A', QStringLiteral(" 1:00,00"), 2, 8);
    o.CheckHandicapsRL = true;
    o.SpinHandicapsRL = 1;
    const SprecherRanglistenDaten d = SprecherRanglisteVorbereiten(m.b.meet(), o);
    ASSERT_EQ(d.zeilen.size(), 2u);
    EXPECT_EQ(d.zeilen[0].Klasse, 80);
    EXPECT_EQ(d.zeilen[1].Klasse, 0);
    std::vector<Klassensatz> kl(75);
    kl[0].set(QStringLiteral("ohne"));
    m.b.meet().schadenDatei().replaceAll(kl);
    try {
        AnsagerLauf hinter(m.b.meet());
        hinter.zeichne(m.b.meet(), o);
        ADD_FAILURE() << "Klasse 80 hinter Schaden.Kla ohne Fehler: " << spalte(hinter, 150).join(QLatin1Char('|')).toStdString();
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.path().endsWith(QStringLiteral("Schaden.Kla"), Qt::CaseInsensitive)) << e.meldung().toStdString();
    }
    kl.resize(81);
    kl[80].set(QStringLiteral("S80"));
    m.b.meet().schadenDatei().replaceAll(kl);
    AnsagerLauf lauf(m.b.meet());
    lauf.zeichne(m.b.meet(), o);
    EXPECT_EQ(spalte(lauf, 150).filter(QStringLiteral("alle Jahrgänge")), (QStringList{"alle Jahrgänge", "alle Jahrgänge  S80"}));
    EXPECT_EQ(spalte(lauf, 300), (QStringList{"Berta, Ute", "Anna, Ute"}));
}

// Two classes beyond Schaden.Kla would stand as two groups under one blank heading:
// the file's error instead.
TEST(AnsagerRangliste, KlasseHinterSchadenKlaIstDessenFehler) {
    RangMeet m(1);
    std::vector<Klassensatz> kl(4);
    kl[0].set(QStringLiteral("ohne"));
    kl[3].set(QStringLiteral("S3"));
    m.b.meet().schadenDatei().replaceAll(kl);
    int platz = 0;
    for (auto [name, k] : {std::pair{"Anna", 3}, std::pair{"Berta", 5}, std::pair{"Cora", 6}}) {
        const int p = m.person(QString::fromUtf8(name));
        const auto f = m.b.meet().namenDatei();
        Namensatz n = f.read(p);
        n.Handicap[1] = uint8_t(k);
        f.write(p, n);
        ++platz;
        m.ergebnis(0, p, 'A', QStringLiteral(" 1:00,00"), platz, 20 - platz);
    }
    AnnouncerOptions o = m.optionen();
    o.CheckHandicapsRL = true;
    o.SpinHandicapsRL = 1;
    AnsagerLauf lauf(m.b.meet());
    try {
        lauf.zeichne(m.b.meet(), o);
        ADD_FAILURE() << "Klassen hinter Schaden.Kla ohne Fehler: " << spalte(lauf, 150).join(QLatin1Char('|')).toStdString();
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.path().endsWith(QStringLiteral("Schaden.Kla"), Qt::CaseInsensitive)) << e.meldung().toStdString();
    }

    // Within the file every class has its heading.
    kl.resize(7);
    kl[5].set(QStringLiteral("S5"));
    kl[6].set(QStringLiteral("S6"));
    m.b.meet().schadenDatei().replaceAll(kl);
    AnsagerLauf ganz(m.b.meet());
    ganz.zeichne(m.b.meet(), o);
    EXPECT_EQ(spalte(ganz, 150).filter(QStringLiteral("alle Jahrgänge")),
              (QStringList{"alle Jahrgänge  S3", "alle Jahrgänge  S5", "alle Jahrgänge  S6"}));
}

TEST(AnsagerRangliste, SeitenumbruchMitRahmen) {
    RangMeet m(1);
    for (int i = 0; i < 60; ++i) {
        const int p = m.person(QStringLiteral("Name%1").arg(i, 2, 10, QLatin1Char('0')));
        m.ergebnis(0, p, 'A', QStringLiteral(" 1:00,00"), i + 1, 100 - i);
    }
    AnnouncerOptions o = m.optionen();
    AnsagerLauf lauf(m.b.meet());
    EXPECT_EQ(lauf.zeichne(m.b.meet(), o), 2);
    EXPECT_EQ(spalte(lauf, 250, 1).size(), 56);
    EXPECT_EQ(spalte(lauf, 250, 2).first(), QStringLiteral("57."));
    EXPECT_EQ(lauf.finde(QStringLiteral("57."))->y, 75);
    EXPECT_EQ(rundRechtecke(lauf, 1), 1);
    EXPECT_EQ(rundRechtecke(lauf, 2), 1);
}

TEST(AnsagerRangliste, UeberschneidungsDialogOhneAbbruchBisOk) {
    Ueberschneidung u;
    u.titel = QStringLiteral("Im Wettkampf 1 überschneiden sich");
    u.wertungen = {QStringLiteral("alle Jahrgänge\tGruppe\t\t1"), QStringLiteral("2009-2011\tGruppe\t\t2")};
    int gezeigt = 0;
    std::function<void()> antwort = [&] {
        auto* d = qobject_cast<TJgUeberschneidung*>(QApplication::activeModalWidget());
        if (!d) {
            QTimer::singleShot(10, antwort);
            return;
        }
        ++gezeigt;
        EXPECT_FALSE(d->findChild<QPushButton*>(QStringLiteral("SchalterAbbruch"))->isVisible());
        if (gezeigt == 1) {
            d->reject();  // closed by the window: asked again
            QTimer::singleShot(10, antwort);
        } else {
            d->Wertungen()->item(1)->setSelected(true);
            d->accept();
        }
    };
    QTimer::singleShot(0, antwort);
    EXPECT_EQ(SprecherWertungenImDialog(u), (std::vector<bool>{false, true}));
    EXPECT_EQ(gezeigt, 2);
}

// A swimmer another station enters after the ranking began (here: while the year
// question of the first event is open) is ranked, never a file error for her record.
TEST(AnsagerRangliste, SchwimmerinVonAndererStationWaehrendDesLaufsWirdGewertet) {
    RangMeet m(1);
    const int jugend = m.vorlage(QStringLiteral("2009"), QStringLiteral("2011"));
    m.b.setCategory(m.wk[0], 2, jugend);
    m.ergebnis(0, m.person(QStringLiteral("Anna")), 'A', QStringLiteral(" 1:00,00"), 1, 10);
    bool nachgemeldet = false;
    WahlHaken haken([&](const Ueberschneidung&) {
        if (!std::exchange(nachgemeldet, true)) m.ergebnis(0, m.person(QStringLiteral("Spät")), 'A', QStringLiteral(" 1:01,00"), 2, 7);
        return std::vector<bool>{true, false};
    });
    QStringList namen;
    try {
        for (const SprecherRanglistenSatz& s : SprecherRanglisteVorbereiten(m.b.meet(), m.optionen()).zeilen) namen << s.Anzeigename;
    } catch (const MeetIoError& e) {
        FAIL() << "Dateifehler: " << e.meldung().toStdString();
    }
    ASSERT_TRUE(nachgemeldet);
    EXPECT_EQ(namen.size(), 2);
    EXPECT_TRUE(namen.filter(QStringLiteral("Spät")).size() == 1) << namen.join(QLatin1Char('|')).toStdString();
}
