#include "eintraege.h"
#include "hinweis.h"
#include "laufsperre.h"
#include "meet.h"
#include "meetbuilder.h"
#include "nachmeldungen.h"
#include "scriptedmessages.h"
#include "tlaufeinfuegen.h"
#include "widgettest.h"
#include "wktitel.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace wellar;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

namespace {

std::vector<int> seeding(Meet& m, int wk) {
    std::vector<int> out;
    for (const auto& v : m.eventFile<IndexSatz>(wkdateien::Meldeerg, wk).readAll()) out.push_back(v);
    return out;
}

void schreibeSeeding(Meet& m, int wk, const std::vector<int>& werte) {
    std::vector<IndexSatz> rs;
    for (int v : werte) rs.push_back(U16(uint16_t(v)));
    m.eventFile<IndexSatz>(wkdateien::Meldeerg, wk).replaceAll(rs);
}

struct Becken {
    MeetBuilder b;
    int club = 0, anna = 0, berta = 0, dirk = 0;
    Becken() {
        club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        anna = b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
        berta = b.addSwimmer(club, QStringLiteral("Dorn"), QStringLiteral("Berta"), QStringLiteral("2001"), 'W');
        dirk = b.addSwimmer(club, QStringLiteral("Kurz"), QStringLiteral("Dirk"), QStringLiteral("2010"), 'M');
    }
};

} // namespace

TEST(LeereLaeufe, InsertBeforeAfterAndIntoAnEventWithoutHeats) {
    Becken t;
    Meet& m = t.b.meet();
    const int wk = t.b.addEvent({.bahnen = 8});
    // Two heats of 8 and 3 leftover empty places that fill no heat (a leftover naming
    // an entry is a heat cut short: the file's error).
    std::vector<int> alt(1 + 16 + 3);
    for (size_t i = 1; i <= 16; ++i) alt[i] = int(i);
    alt[0] = 1;
    schreibeSeeding(m, wk, alt);

    fuegeLeereLaeufeEin(m, wk, 0, 2);  // two heats "vor" heat 1
    auto neu = seeding(m, wk);
    ASSERT_EQ(neu.size(), alt.size() + 16);
    EXPECT_EQ(neu[0], 1);  // the mode word stays first
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(neu[size_t(i)], 0) << i;
    EXPECT_TRUE(std::equal(alt.begin() + 1, alt.end(), neu.begin() + 17));
    EXPECT_EQ(protokollSperre(m, wk), 1);

    schreibeSeeding(m, wk, alt);
    fuegeLeereLaeufeEin(m, wk, 2, 1);  // "hinter" the last heat: before the leftovers
    neu = seeding(m, wk);
    ASSERT_EQ(neu.size(), alt.size() + 8);
    for (int i = 17; i <= 24; ++i) EXPECT_EQ(neu[size_t(i)], 0) << i;
    EXPECT_EQ(std::vector<int>(neu.begin() + 25, neu.end()), std::vector<int>({0, 0, 0}));

    const int leer = t.b.addEvent({.bahnen = 4, .doppelt = true});
    fuegeLeereLaeufeEin(m, leer, 0, 1);
    EXPECT_EQ(seeding(m, leer), std::vector<int>(9, 0));  // double occupancy: 8 places
}

TEST(LeereLaeufe, RefusedWhileAnotherStationHoldsAHeatOrLaneOfTheEvent) {
    ScriptedMessages msgs;
    Becken t;
    Meet& m = t.b.meet();
    const int wk = t.b.addEvent({.bahnen = 4});
    const int andere = t.b.addEvent({.bahnen = 4});
    const std::vector<int> alt{0, 1, 2, 3, 4, 5, 6, 7, 8};
    schreibeSeeding(m, wk, alt);
    schreibeSeeding(m, andere, alt);
    // Another station's heat overview holds heat 2, then lane 3 of the event.
    for (const bool bahnweise : {false, true}) {
        msgs.shown.clear();
        Laufsperre fremd(m);
        ASSERT_TRUE(fremd.nimmUebersicht(wk, bahnweise ? 3 : 2, bahnweise));
        EXPECT_FALSE(fuegeLeereLaeufeEin(m, wk, 0, 1)) << bahnweise;
        EXPECT_EQ(seeding(m, wk), alt) << bahnweise;
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_EQ(msgs.shown[0].text, kLaufGesperrt);
        // A heat of another event is no reason to refuse.
        EXPECT_TRUE(fuegeLeereLaeufeEin(m, andere, 2, 1)) << bahnweise;
        schreibeSeeding(m, andere, alt);
        // The locks taken for the insertion are gone again, the other station's stays.
        EXPECT_EQ(QDir(m.diskPath(dateien::Temp)).entryList(QDir::Files).size(), 1) << bahnweise;
    }
    // Free again: inserted, and no lock is left behind.
    ASSERT_TRUE(fuegeLeereLaeufeEin(m, wk, 2, 1));
    EXPECT_EQ(seeding(m, wk).size(), alt.size() + 4);
    EXPECT_TRUE(QDir(m.diskPath(dateien::Temp)).entryList(QDir::Files).isEmpty());
}

TEST(LeereLaeufe, DialogOffersOnlyBeforeWithoutHeatsAndPresetsFromTheLateEntries) {
    ScriptedMessages msgs;
    Becken t;
    Meet& m = t.b.meet();
    const int ohne = t.b.addEvent({.bahnen = 4});
    const int mit = t.b.addEvent({.bahnen = 4});
    schreibeSeeding(m, mit, {1, 0, 0, 0, 0, 0, 0, 0, 0});
    TLaufEinfuegen d(m);
    d.Scalieren();
    d.show();
    EXPECT_EQ(d.LaufListe->count(), 1);
    EXPECT_EQ(d.LaufListe->itemText(0), QStringLiteral("  1"));
    EXPECT_FALSE(d.hinter->isEnabled());
    d.WkListe->setCurrentIndex(mit - 1);
    d.WkListeChange();
    EXPECT_TRUE(d.hinter->isEnabled());
    EXPECT_EQ(d.LaufListe->itemText(0), QStringLiteral("  B"));  // A/B finals count from the last
    (void)ohne;

    TLaufEinfuegen vorgabe(m);
    vorgabe.Scalieren();
    vorgabe.VorgabeWK = mit - 1;
    vorgabe.show();
    EXPECT_EQ(vorgabe.LaufListe->currentIndex(), 1);
    EXPECT_TRUE(vorgabe.hinter->isChecked());
    vorgabe.SpinAnzahl->setValue(2);
    wellar::test::klicke(&vorgabe, "SchalterOK");
    EXPECT_EQ(seeding(m, mit).size(), 9u + 8u);
}

// A start list cut inside its last heat: the dialog names the file when the event is
// chosen and offers no heat to insert before or after, so nothing is written.
TEST(LeereLaeufe, DialogNamesAStartListCutInsideItsLastHeat) {
    ScriptedMessages msgs;
    Becken t;
    Meet& m = t.b.meet();
    const int ganz = t.b.addEvent({.bahnen = 4});
    const int gekuerzt = t.b.addEvent({.bahnen = 4});
    schreibeSeeding(m, ganz, {0, 0, 0, 0, 0});
    const int e1 = t.b.addEntry(gekuerzt, t.anna), e2 = t.b.addEntry(gekuerzt, t.berta);
    // Heat 2 lost its last two lanes, its first two still name entries.
    schreibeSeeding(m, gekuerzt, {0, 0, 0, 0, 0, e1, e2});
    const QString pfad = m.eventFile<IndexSatz>(wkdateien::Meldeerg, gekuerzt).diskPath();
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray vorher = datei.readAll();
    datei.close();

    TLaufEinfuegen d(m);
    d.Scalieren();
    wellar::test::zeigeOhneAktivierung(&d);
    ASSERT_TRUE(d.SchalterOK->isEnabled());
    EXPECT_TRUE(msgs.shown.empty());
    QTest::keyClick(d.WkListe, Qt::Key_Down);
    ASSERT_EQ(d.WkListe->currentIndex(), gekuerzt - 1);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.contains(QStringLiteral("Meldeerg.002"))) << msgs.shown[0].text.toStdString();
    EXPECT_TRUE(msgs.shown[0].text.contains(QStringLiteral("Lauf 2"))) << msgs.shown[0].text.toStdString();
    EXPECT_EQ(d.LaufListe->count(), 0);
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    wellar::test::klicke(&d, "SchalterOK");
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), vorher);
}

TEST(Nachmeldungen, EmptyPlacesWithDoubleOccupancyAndLetters) {
    Becken t;
    Meet& m = t.b.meet();
    const int wk = t.b.addEvent({.bahnen = 3, .doppelt = true});
    const int e = t.b.addEntry(wk, t.anna);
    // Mode 1, two heats of six places; heat 1 full but one place.
    schreibeSeeding(m, wk, {1, e, e, e, e, 0, e, 0, 0, 0, 0, 0, 0});
    const auto plaetze = leerePlaetze(m, wk);
    ASSERT_EQ(plaetze.size(), 7u);
    EXPECT_EQ(leererPlatzZeile(plaetze[0]), QStringLiteral("\tLauf B\tBahn 3a\t5"));
    EXPECT_EQ(leererPlatzZeile(plaetze[1]), QStringLiteral("\tLauf A\tBahn 1a\t7"));
    EXPECT_EQ(leererPlatzZeile(plaetze[2]), QStringLiteral("\tLauf A\tBahn 1b\t8"));
}

TEST(Nachmeldungen, PersonChecks) {
    ScriptedMessages msgs;
    Becken t;
    Meet& m = t.b.meet();
    const int wk = t.b.addEvent({.geschlecht = 'W', .aeltester = QStringLiteral("2008"), .juengster = QStringLiteral("2012")});
    const int staffel = t.b.addEvent({.staffelteilnehmer = 4});
    const WkTitelSatz w = m.wkTitelDatei().read(wk);
    const WkTitelSatz s = m.wkTitelDatei().read(staffel);
    const auto person = [&](int nr) { return m.namenDatei().read(nr); };

    EXPECT_TRUE(pruefeNachmeldung(w, person(t.anna)));
    EXPECT_FALSE(pruefeNachmeldung(w, person(t.dirk)));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Falsches Geschlecht !")));
    EXPECT_FALSE(pruefeNachmeldung(s, person(t.anna)));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Einzel-Meldung zu einem Staffel-Wettkampf !")));
    msgs.answer(mrNein);
    EXPECT_FALSE(pruefeNachmeldung(w, person(t.berta)));  // 2001 is outside 2008-2012
    msgs.answer(mrJa);
    EXPECT_TRUE(pruefeNachmeldung(w, person(t.berta)));
    // The club's relay placeholder has gender '.': fine by gender, refused as placeholder.
    const int platzhalter = GetClubRelayNameRecord(m, t.club);
    msgs.shown.clear();
    EXPECT_FALSE(pruefeNachmeldung(w, person(platzhalter)));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Hier können keine Platzhalter eingesetzt werden !")));
}

TEST(Nachmeldungen, EntryGoesIntoItsPlaceUnlessTakenMeanwhileOrDeclined) {
    ScriptedMessages msgs;
    Becken t;
    Meet& m = t.b.meet();
    const int wk = t.b.addEvent({.bahnen = 4});
    schreibeSeeding(m, wk, {0, 0, 0, 0, 0});

    // The places as the list shows them.
    const auto platz = [&](const std::vector<LeererPlatz>& liste, int slot) {
        for (const LeererPlatz& p : liste)
            if (p.slot == slot) return p;
        ADD_FAILURE() << "slot " << slot << " not listed";
        return LeererPlatz{};
    };
    const std::vector<LeererPlatz> gezeigt = leerePlaetze(m, wk);
    ASSERT_EQ(trageNachmeldungEin(m, wk, t.anna, platz(gezeigt, 2)), Nachmeldung::Eingetragen);
    auto s = seeding(m, wk);
    EXPECT_GT(s[2], 0);
    const Meldesatz e = m.eventFile<Meldesatz>(wkdateien::Meldung, wk).read(s[2]);
    EXPECT_EQ(int(e.Name), t.anna);
    EXPECT_EQ(QString(e.Meldezeit), QStringLiteral(" 0:00,00"));
    EXPECT_EQ(protokollSperre(m, wk), 1);

    // Another workstation seeded place 3 after the list was shown.
    const int anderer = t.b.addEntry(wk, t.berta);
    t.b.setLane(wk, 1, 3, anderer);
    EXPECT_EQ(trageNachmeldungEin(m, wk, t.dirk, platz(gezeigt, 3)), Nachmeldung::PlatzBelegt);
    EXPECT_EQ(seeding(m, wk)[3], anderer);
    EXPECT_EQ(m.eventFile<Meldesatz>(wkdateien::Meldung, wk).count(), 3);  // nothing added

    // Anna again: the duplicate question answered No leaves the place empty.
    msgs.answer(mrNein);
    EXPECT_EQ(trageNachmeldungEin(m, wk, t.anna, platz(gezeigt, 4)), Nachmeldung::Abgelehnt);
    EXPECT_EQ(seeding(m, wk)[4], 0);
}
