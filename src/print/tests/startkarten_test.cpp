#include "startkarten.h"
#include "tausdruckstartkarten.h"

#include "testhilfe.h"

#include "dialoghelfer.h"
#include "gifschreiber.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace wellar;
using namespace wellar::test;

namespace {

// Records every card: page, position on the page, event, heat, lane and entry.
struct KartenZeuge : Kartenfueller {
    struct Karte {
        int seite, position, wk;
        QString lauf, bahn;
        int eintrag;
        QString person;
    };
    std::vector<Karte> karten;
    int leerkarten = 0;
    void merke(Druckkit& kit, const Kartenlauf& l, const Startkarte& k) {
        karten.push_back({kit.PrintHandle()->seite(), l.KarteAufSeite, k.wk, k.laufText, k.bahnText,
                          int(k.meldung.SatzNr), k.person ? k.person->Familienname.text() : QString()});
    }
    void DruckeEigeneKarte(Druckkit& kit, const Kartenlauf& l, const Startkarte& k) override { merke(kit, l, k); }
    void DruckeDSVKarte(Druckkit& kit, const Kartenlauf& l, const Startkarte& k) override { merke(kit, l, k); }
    void DruckeDSV2014Karte(Druckkit& kit, const Kartenlauf& l, const Startkarte& k) override { merke(kit, l, k); }
    void DruckeDSVLeerkarten(Druckauftraege&, const Kartenlauf&) override { ++leerkarten; }
    std::vector<std::vector<int>> seiten() const {
        std::vector<std::vector<int>> s;
        for (const Karte& k : karten) {
            if (int(s.size()) < k.seite) s.resize(size_t(k.seite));
            s[size_t(k.seite - 1)].push_back(k.eintrag);
        }
        return s;
    }
};

struct Kartenmeet {
    MeetBuilder b;
    QTemporaryDir programm;
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege{b.meet()};
    ScriptedMessages meldungen;
    KartenZeuge zeuge;
    int kalibriert = 0;
    StartkartenFragen fragen;

    Kartenmeet() {
        b.title(QStringLiteral("Kartentest"));
        legeKalibrierDateienAn(programm.path());
        KalibrierEintrag k;
        speichereKalibrierung(kalibrierDatei(programm.path(), Kalibrierart::Startkarten), Kalibrierart::Startkarten,
                              QStringLiteral("Buero"), {0, 0}, k);
        auftraege.kit().nachrichten = [] {};
        auftraege.flaecheErzeugen = [this](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
        fragen.kalibrieren = [this] {
            ++kalibriert;
            return false;
        };
    }
    // One event with `bahnen` lanes and `n` entries of the clubs in turn, seeded
    // heat by heat; returns the event.
    int wettkampf(int n, const std::vector<int>& vereine, int bahnen = 4, bool doppelt = false) {
        EventSpec e;
        e.bahnen = bahnen;
        e.doppelt = doppelt;
        const int wk = b.addEvent(e);
        const int plaetze = doppelt ? 2 * bahnen : bahnen;
        for (int i = 0; i < n; ++i) {
            const int p = b.addSwimmer(vereine[size_t(i) % vereine.size()], QStringLiteral("Name%1").arg(i + 1),
                                       QStringLiteral("V"), QStringLiteral("2010"), 'W');
            const int m = b.addEntry(wk, p);
            b.setLane(wk, i / plaetze + 1, i % plaetze + 1, m);
        }
        // The start list always holds whole heats.
        if (n % plaetze) b.setLane(wk, n / plaetze + 1, plaetze, 0);
        return wk;
    }
    Kartenlaufergebnis lauf(const StartkartenOptionen& o) {
        return DruckeStartkarten(auftraege, o, zeuge, fragen, programm.path(), QStringLiteral("Buero"));
    }
};

} // namespace

TEST(Startkarten, StackedCardsFormOneRunPerCardPositionAndReversedStartsWithTheLast) {
    Kartenmeet km;
    const int a = km.b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = km.wettkampf(10, {a});
    StartkartenOptionen o;
    o.vonWk = o.bisWk = wk;
    o.stapeln = true;
    EXPECT_EQ(km.lauf(o).jobs, 1);
    EXPECT_EQ(km.zeuge.seiten(), (std::vector<std::vector<int>>{{1, 4, 7, 10}, {2, 5, 8}, {3, 6, 9}}));
    // The empty places of a stacked page stay empty: entry 10 is the last card of page 1.
    EXPECT_EQ(km.zeuge.karten[3].position, 3);
    EXPECT_EQ(km.zeuge.karten[3].lauf, QStringLiteral("   3"));

    km.zeuge.karten.clear();
    o.umgekehrt = true;
    km.lauf(o);
    EXPECT_EQ(km.zeuge.seiten()[0], (std::vector<int>{10, 7, 4, 1}));

    // Not stacked: start order, four a page; no heat and lane when asked.
    km.zeuge.karten.clear();
    o.stapeln = o.umgekehrt = false;
    o.ohneLaufBahn = true;
    o.vonLauf = 2;
    km.lauf(o);
    EXPECT_EQ(km.zeuge.seiten(), (std::vector<std::vector<int>>{{5, 6, 7, 8}, {9, 10}}));
    EXPECT_EQ(km.zeuge.karten[0].lauf, QStringLiteral(" "));
    EXPECT_EQ(km.zeuge.karten[0].bahn, QStringLiteral(" "));
    EXPECT_EQ(km.kalibriert, 0);
}

TEST(Startkarten, LetteredHeatsCountBackFromTheLast) {
    struct Fall {
        int lauf, laeufe;
        const char* text;
    };
    for (const Fall& f : {Fall{1, 3, "C"}, Fall{3, 3, "A"}, Fall{1, 30, "   1"}, Fall{4, 30, "   4"}, Fall{5, 30, "Z"},
                          Fall{30, 30, "A"}})
        EXPECT_EQ(laufText(f.lauf, f.laeufe, true), QString::fromLatin1(f.text)) << f.lauf << "/" << f.laeufe;
    EXPECT_EQ(laufText(5, 30, false), QStringLiteral("   5"));
}

TEST(Startkarten, ClubWiseJobsAskPerClubAndSkipClubsWithoutEntries) {
    Kartenmeet km;
    const int a = km.b.addClub(QStringLiteral("SV Alpha"), QStringLiteral("ALPHA"));
    const int leer = km.b.addClub(QStringLiteral("SV Beta"), QStringLiteral("BETA"));
    const int c = km.b.addClub(QStringLiteral("SV Gamma"), QStringLiteral("GAMMA"));
    km.b.addClub(QStringLiteral("gelöscht"));  // no archive: a deleted club
    (void)leer;
    const int wk = km.wettkampf(6, {a, c});
    StartkartenOptionen o;
    o.vonWk = o.bisWk = wk;
    o.vereinsweise = true;

    // "Ja" for Alpha, "Nein" for Gamma; Beta is not asked.
    km.meldungen.answer(mrJa);
    km.meldungen.answer(mrNein);
    Kartenlaufergebnis r = km.lauf(o);
    ASSERT_EQ(km.meldungen.shown.size(), 2u);
    EXPECT_EQ(km.meldungen.shown[0].text,
              QStringLiteral("Ausdruck der Startkarten für\nSV Alpha\n\nSollen diese Startkarten gedruckt werden ?"));
    EXPECT_TRUE(km.meldungen.shown[1].text.contains(QStringLiteral("SV Gamma")));
    EXPECT_EQ(r.jobs, 1);
    EXPECT_EQ(km.flaeche.titel(), QStringLiteral("Startkarten SV_Alpha"));
    EXPECT_EQ(km.zeuge.karten.size(), 3u);

    // "Alle" at the first club: no further question, one job per club.
    km.meldungen.shown.clear();
    km.zeuge.karten.clear();
    km.meldungen.answer(mrAlle);
    r = km.lauf(o);
    EXPECT_EQ(km.meldungen.shown.size(), 1u);
    EXPECT_EQ(r.jobs, 2);
    EXPECT_EQ(km.zeuge.karten.size(), 6u);

    // "Abbruch": nothing at all.
    km.meldungen.shown.clear();
    km.meldungen.answer(mrAbbrechen);
    EXPECT_EQ(km.lauf(o).jobs, 0);

    // Single persons: a cancelled choice prints no card of the club.
    o.einzelneNamen = true;
    km.zeuge.karten.clear();
    km.fragen.namenWaehlen = [](const QString& verein, const QStringList& namen, QStringList& gewaehlt) {
        if (verein.contains(QStringLiteral("Gamma")) || namen.isEmpty()) return false;
        gewaehlt = {namen.first()};
        return true;
    };
    km.meldungen.answer(mrAlle);
    r = km.lauf(o);
    EXPECT_EQ(r.jobs, 1);
    ASSERT_EQ(km.zeuge.karten.size(), 1u);
    EXPECT_EQ(km.zeuge.karten[0].person, QStringLiteral("Name1"));
}

// A run for all clubs prints every lane's card: a swimmer without a club (club 0) is
// in the heat like any other and gets her card, by lanes and stacked as well.
TEST(Startkarten, ARunForAllClubsPrintsTheCardOfASwimmerWithoutAClub) {
    Kartenmeet km;
    const int a = km.b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = km.wettkampf(4, {a, 0});
    // (by lanes, stacked): stacking comes only with lanes or clubs.
    for (const auto& [bahnen, stapeln] : {std::pair{false, false}, std::pair{true, false}, std::pair{true, true}}) {
        SCOPED_TRACE(QStringLiteral("Bahnen %1 Stapel %2").arg(bahnen).arg(stapeln).toStdString());
        km.zeuge.karten.clear();
        StartkartenOptionen o;
        o.vonWk = o.bisWk = wk;
        o.sortBahnen = bahnen;
        o.stapeln = stapeln;
        for (int i = 0; i < 4; ++i) km.meldungen.answer(mrJa);
        km.lauf(o);
        std::vector<QString> personen;
        for (const auto& k : km.zeuge.karten) personen.push_back(k.person);
        std::sort(personen.begin(), personen.end());
        EXPECT_EQ(personen, (std::vector<QString>{QStringLiteral("Name1"), QStringLiteral("Name2"), QStringLiteral("Name3"),
                                                  QStringLiteral("Name4")}));
    }
}

TEST(Startkarten, LanePassesOfferTheLabelsInUseAndEmptyLanesOnlyWhenAsked) {
    Kartenmeet km;
    const int a = km.b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int d = km.wettkampf(3, {a}, 2, true);  // lanes 1a, 1b, 2a, 2b; 2b empty
    StartkartenOptionen o;
    o.vonWk = o.bisWk = d;
    o.sortBahnen = true;
    Kartenlaufergebnis r = km.lauf(o);
    QStringList gefragt;
    for (const auto& m : km.meldungen.shown) gefragt << m.text.section(QLatin1Char('\n'), 1, 1);
    EXPECT_EQ(gefragt, (QStringList{"Bahn  1a", "Bahn  1b", "Bahn  2a", "Bahn  2b"}));
    EXPECT_EQ(r.jobs, 4);  // lane 2b too, without a card, as every asked lane
    EXPECT_EQ(km.zeuge.karten.size(), 3u);
    EXPECT_EQ(km.zeuge.karten[2].bahn, QStringLiteral("  2a"));

    km.zeuge.karten.clear();
    km.meldungen.shown.clear();
    o.sortBahnen = false;
    o.leereBahnen = true;
    km.lauf(o);
    ASSERT_EQ(km.zeuge.karten.size(), 4u);
    EXPECT_EQ(km.zeuge.karten[3].person, QString());
    const std::array<QString, 40> labels = bahnbezeichnungen(km.b.meet());
    EXPECT_EQ(labels[0], QStringLiteral("   1"));
    EXPECT_EQ(labels[19], QStringLiteral("  20"));
    EXPECT_EQ(labels[20], QStringLiteral("  1a"));
    EXPECT_EQ(labels[39], QStringLiteral(" 10b"));
}

TEST(Startkarten, WithoutCalibrationTheDialogComesAndItsCancelPrintsNothing) {
    Kartenmeet km;
    const int a = km.b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = km.wettkampf(2, {a});
    StartkartenOptionen o;
    o.vonWk = o.bisWk = wk;
    const Kartenlaufergebnis r =
        DruckeStartkarten(km.auftraege, o, km.zeuge, km.fragen, km.programm.path(), QStringLiteral("Andere"));
    EXPECT_TRUE(r.AusgangSperre);
    EXPECT_EQ(km.kalibriert, 1);
    EXPECT_TRUE(km.zeuge.karten.empty());
    EXPECT_EQ(km.flaeche.beendet() + km.flaeche.verworfen(), 0);

    // The empty DSV form hands the whole run to the filler.
    o.formIndex = 9;
    km.lauf(o);
    EXPECT_EQ(km.zeuge.leerkarten, 1);
}

TEST(Kartenformulare, PositionsOfTheFormsWithTheirShifts) {
    const Kartenfelder z4 = SetzeKartenfelder(2, 0, 0, QString());
    EXPECT_EQ(z4.feld[3][0], (Kartenfeld{1462, 1894, 2372}));
    EXPECT_EQ(z4.KartenProSeite, 4);
    const Kartenfelder zo = SetzeKartenfelder(0, 10, -5, QString());
    EXPECT_EQ(zo.feld[0][0], (Kartenfeld{214, 135, 1108}));
    const Kartenfelder df = SetzeKartenfelder(8, 0, 0, QString());
    EXPECT_EQ(df.KartenProSeite, 3);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(df.ursprung(p), (Kartenfeld{26, p * 1181, 0})) << p;
    EXPECT_EQ(SetzeKartenfelder(9, 0, 0, QString()).ursprung(2), SetzeKartenfelder(7, 0, 0, QString()).ursprung(2));
    // Unknown settings letters choose " ZUV   DIN A4".
    EXPECT_EQ(kartenformIndex('I'), 6);
    EXPECT_EQ(kartenformIndex('X'), 2);

    // "D2" ignores the shifts and needs its picture in the data folder.
    QTemporaryDir daten;
    EXPECT_THROW(SetzeKartenfelder(6, 40, 40, daten.path()), MeetIoError);
    QImage bild(20, 10, QImage::Format_RGB32);
    bild.fill(Qt::white);
    ASSERT_TRUE(schreibeGif(bild, daten.path() + QStringLiteral("/DSV-Startkarte-2014.gif")));
    const Kartenfelder d2 = SetzeKartenfelder(6, 40, 40, daten.path());
    EXPECT_EQ(d2.ursprung(0), (Kartenfeld{200, 0, 0}));
    EXPECT_FALSE(d2.bild.isNull());
}

TEST(Kartenformulare, BlankDsvFormAtItsCardPosition) {
    KitUmgebung u;
    const Kartenfelder da = SetzeKartenfelder(7, 0, 0, QString());
    ZeichneDSVKartenformular(u.kit, da, 2);
    const auto& e = u.flaeche.elemente();
    const auto rahmen = std::find_if(e.begin(), e.end(), [](const Aufzeichnungselement& x) {
        return x.art == Aufzeichnungselement::Art::RundRechteck;
    });
    ASSERT_NE(rahmen, e.end());
    EXPECT_EQ(std::tie(rahmen->x, rahmen->y, rahmen->x2, rahmen->y2), std::make_tuple(70.0, 2368.0, 2215.0, 3323.0));
    EXPECT_TRUE(u.flaeche.seitenText(1).contains(QStringLiteral("S t a r t k a r t e")));
    EXPECT_TRUE(u.flaeche.seitenText(1).contains(QStringLiteral("Zeitnehmer")));
}

TEST(StartkartenDialog, JudgesNamesAreShortenedToTwentyCharacters) {
    struct Fall {
        const char* name;
        const char* familie;  // the family name dialog's answer
        const char* kurz;
    };
    const Fall faelle[] = {
        {"Meier-Lüdenscheid, Hans-Peter", "", "Meier-Lüdenscheid, H."},
        {"Meier-Lüdenscheid,Hans-Peter", "", "Meier-Lüdenscheid,H."},
        {"Hans-Peter   Meier-Lüdenscheid", "", "H. Meier-Lüdenscheid"},
        {"Anna Maria Sophie Wagner", "Wagner", "A. Wagner"},
        {"Wagner Anna Maria Sophie", "Wagner", "Wagner A."},
        {"Kurt Müller", "", "Kurt Müller"},
    };
    for (const Fall& f : faelle) {
        int gefragt = 0;
        const QString kurz = kurzerKariname(QString::fromUtf8(f.name), [&](const QString&) {
            ++gefragt;
            return QString::fromUtf8(f.familie);
        });
        EXPECT_EQ(kurz, QString::fromUtf8(f.kurz)) << f.name;
        EXPECT_EQ(gefragt, *f.familie ? 1 : 0) << f.name;
    }
}

TEST(StartkartenDialog, OptionsInterlockAndHeatsFollowTheEvents) {
    Kartenmeet km;
    const int a = km.b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    km.wettkampf(12, {a});  // 3 heats
    const int zwei = km.wettkampf(3, {a});
    km.b.meet().eventFile<IndexSatz>(QStringLiteral("Meldeerg."), zwei).write(0, U16(1));  // lettered
    TAusdruckStartkarten d(km.auftraege, km.programm.path());
    d.FormShow();
    EXPECT_EQ(d.vonWK->count(), 2);
    EXPECT_EQ(d.bisLauf->itemText(0), QStringLiteral("  A"));
    EXPECT_EQ(d.ComboFormular->currentIndex(), 2);

    // Same event: a to-heat before the from-heat follows it.
    d.bisWK->setCurrentIndex(0);
    d.bisWKChange();
    d.vonLauf->setCurrentIndex(2);
    d.bisLauf->setCurrentIndex(1);
    d.PruefeLaufUeberschneidung();
    EXPECT_EQ(d.bisLauf->currentIndex(), 2);

    d.CheckSortBahnen->setChecked(true);
    d.CheckSortBahnenClick();
    d.CheckStapeln->setChecked(true);
    d.CheckStapelnClick();
    d.CheckUmgekehrteReihenfolge->setChecked(true);
    d.CheckVereinsweise->setChecked(true);
    d.CheckVereinsweiseClick();
    EXPECT_FALSE(d.CheckSortBahnen->isChecked() || d.CheckSortBahnen->isEnabled());
    EXPECT_TRUE(d.Check_Namen->isEnabled());
    d.CheckVereinsweise->setChecked(false);
    d.CheckVereinsweiseClick();
    EXPECT_TRUE(d.CheckSortBahnen->isEnabled());
    EXPECT_FALSE(d.CheckSortBahnen->isChecked());
    EXPECT_FALSE(d.CheckStapeln->isEnabled() || d.CheckStapeln->isChecked());
    EXPECT_FALSE(d.CheckUmgekehrteReihenfolge->isChecked());

    // The empty DSV form hides the event and option groups and prints three copies.
    d.ComboFormular->setCurrentIndex(9);
    d.ZeigeRadioDSVLaufArt();
    EXPECT_TRUE(d.GruppeOptionen->isHidden());
    EXPECT_EQ(d.Kopien->value(), 3);

    // Without a card filler OK says so and the dialog stays.
    kartenfueller() = nullptr;
    d.SchalterOKClick();
    EXPECT_TRUE(km.meldungen.anyContains(kNochNichtVerfuegbar));
}

// A start list cut inside its last heat: its heat choice names the file, once, and
// stays empty instead of leaving that heat out.
TEST(StartkartenDialog, StartListCutInsideItsLastHeatIsNamedWhenItsHeatsAreListed) {
    Kartenmeet km;
    const int a = km.b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    km.wettkampf(8, {a});                    // 2 heats
    const int gekuerzt = km.wettkampf(6, {a});  // heat 2: two entries, two empty lanes
    {
        QFile f(km.b.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, gekuerzt).diskPath());
        ASSERT_TRUE(f.resize(f.size() - qint64(sizeof(IndexSatz))));
    }
    TAusdruckStartkarten d(km.auftraege, km.programm.path());
    d.FormShow();
    const auto fehler = [&] {
        int n = 0;
        for (const auto& m : km.meldungen.shown) n += m.text.contains(QStringLiteral("Meldeerg.002")) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(d.vonLauf->count(), 2);
    EXPECT_EQ(fehler(), 1);
    EXPECT_EQ(d.bisLauf->count(), 0);
    // The damaged event as the range's start as well: named once more, no heat offered.
    QTest::keyClick(d.vonWK, Qt::Key_Down);
    ASSERT_EQ(d.vonWK->currentIndex(), gekuerzt - 1);
    EXPECT_EQ(fehler(), 2);
    EXPECT_EQ(d.vonLauf->count(), 0);
    EXPECT_EQ(d.bisLauf->count(), 0);
}

// The finish judges of a section's panel: one beyond Kari.dat is the file's error, not
// a name left out of the list.
TEST(StartkartenDialog, FinishJudgeBeyondKariDatIsTheFilesError) {
    MeetBuilder b;
    Meet& m = b.meet();
    Kampfrichtersatz k{};
    k.Name.set(QStringLiteral("Ziel, Zora"));
    m.kariDatei().replaceAll({Kampfrichtersatz{}, k});
    const auto panel = m.file<Kampfgerichtsatz>(QStringLiteral("Kari.001"));
    const auto ohneFrage = [](const QString& n) { return n; };
    panel.replaceAll({Kampfgerichtsatz{}, Kampfgerichtsatz{U8(11), U16(1)}});
    EXPECT_EQ(zielrichterAusKampfgericht(m, 1, false, ohneFrage)->size(), 1);
    panel.replaceAll({Kampfgerichtsatz{}, Kampfgerichtsatz{U8(11), U16(1)}, Kampfgerichtsatz{U8(11), U16(40)}});
    try {
        zielrichterAusKampfgericht(m, 1, false, ohneFrage);
        ADD_FAILURE() << "kein Dateifehler";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.path().endsWith(QStringLiteral("Kari.dat"), Qt::CaseInsensitive)) << e.meldung().toStdString();
    }
}

// A lane whose entry, swimmer or club lies beyond its file (a file cut short, a stale
// link) ends the run with that file's error: no card is left out or printed blank.
TEST(Startkarten, RecordBeyondItsFileIsTheFilesError) {
    struct Fall {
        const char* name;
        const char* datei;
        std::function<void(MeetBuilder&, int wk)> beschaedige;
    };
    const std::vector<Fall> faelle{
        {"entry", "Meldung.001", [](MeetBuilder& b, int wk) { b.setLane(wk, 1, 2, 4000); }},
        {"swimmer", "Namen.DAT", [](MeetBuilder& b, int wk) { b.changeEntry(wk, 2, [](Meldesatz& m) { m.Name = 4000; }); }},
        {"club", "Vereine.Dat",
         [](MeetBuilder& b, int wk) {
             const int person = b.meet().eventFile<Meldesatz>(wkdateien::Meldung, wk).read(2).Name;
             Namensatz n = b.meet().namenDatei().read(person);
             n.Verein = 900;
             b.meet().namenDatei().write(person, n);
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Kartenmeet km;
        const int a = km.b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        const int wk = km.wettkampf(4, {a});
        f.beschaedige(km.b, wk);
        StartkartenOptionen o;
        o.vonWk = o.bisWk = wk;
        try {
            km.lauf(o);
            ADD_FAILURE() << "start cards without error";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(QString::fromUtf8(f.datei), Qt::CaseInsensitive)) << e.path().toStdString();
        }
        EXPECT_EQ(km.flaeche.beendet(), 0);
    }
}
