#include "dateizugriff.h"
#include "dovrakmeet.h"
#include "meetdateien.h"
#include "protokoll.h"

#include "paths.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace wellar;
using namespace wellar::dovrak;
using wellar::dovrak::test::DovrakMeet;

TEST(DovrakMeetdateien, EventsAreFoundByLabelAndDistance) {
    DovrakMeet t;
    const QString m = t.meet();
    EXPECT_EQ(GetEventCount(m), 3);
    for (const char* l : {"7", "07", "007", " 7 "}) EXPECT_EQ(FindEventByLabel(m, QString::fromLatin1(l)), t.wkEinzel) << l;
    EXPECT_EQ(FindEventByLabel(m, QStringLiteral("70")), 0);
    EXPECT_EQ(FindEventByLabel(m, QStringLiteral("9")), t.wkDoppelt);

    QList<EventTitleRecord> liste = ReadAllEventTitles(m);
    liste[1].WkNrAlpha = QStringLiteral("12a");
    EXPECT_EQ(FindEventByLabelInList(QStringLiteral("12a"), liste, 2), 2);
    EXPECT_EQ(FindEventByLabelInList(QStringLiteral("9"), liste, 1), 0);  // beyond the highest index

    QString label;
    EXPECT_EQ(GetEventDistance(m, t.wkStaffel, &label), 200);
    EXPECT_EQ(label, QStringLiteral("WK 8: 4 x 50 m Lagen"));
    EXPECT_EQ(GetEventDistance(m, t.wkEinzel), 200);
    EXPECT_EQ(ReadEventTitle(m, t.wkEinzel).Datum, QDate(2024, 5, 12));
    EXPECT_EQ(ReadEventTitle(m, 99).WkNr, 0);

    struct Fall { const char* text; int meter; };
    for (const Fall& f : {Fall{"4 x 100 m", 0}, Fall{"4x100 m", 400}, Fall{"10x50 m", 500}, Fall{"200 m", 200},
                          Fall{" 400", 400}, Fall{"1,5 km", 0}, Fall{"4x1,5", 0}, Fall{"", 0}, Fall{"m 100", 0}})
        EXPECT_EQ(DistanceFromText(QString::fromLatin1(f.text)), f.meter) << f.text;
}

TEST(DovrakMeetdateien, HeatLanesCarryPersonsClubsAndStatuses) {
    DovrakMeet t;
    const QString m = t.meet();
    t.b.setResult(t.wkEinzel, t.eAnna, 'A', QStringLiteral(" 2:18,40"), {QStringLiteral(" 0:33,10")});
    t.b.setResult(t.wkEinzel, t.eCarla, 'k', QStringLiteral(" 2:19,00"));
    t.b.anonymise(t.berta);

    EXPECT_EQ(GetHeatCount(m, t.wkEinzel), 2);
    const HeatLanes h = ReadHeatLanes(m, t.wkEinzel, 1);
    EXPECT_EQ(h[0].Familienname, QStringLiteral("Berg"));
    EXPECT_EQ(h[0].Verein, QStringLiteral("SV Nord"));
    EXPECT_EQ(h[0].VereinLangname, QStringLiteral("Schwimmverein Nord 1898"));
    EXPECT_EQ(h[0].Nation, QStringLiteral("ger"));
    EXPECT_EQ(h[0].Bezirk, 5);
    EXPECT_EQ(h[0].Endzeit, QStringLiteral(" 2:18,40"));
    EXPECT_EQ(h[0].ZZeit[0], QStringLiteral(" 0:33,10"));
    EXPECT_EQ(h[0].StatusCode, 1);
    EXPECT_TRUE(h[1].leer());
    EXPECT_EQ(h[2].Familienname, QStringLiteral("anonymisiert"));
    EXPECT_EQ(h[2].Vorname, QStringLiteral("anonymisiert"));
    // Out of competition: no name, club or times, but numbers and status stay.
    EXPECT_EQ(h[3].Familienname, QString());
    EXPECT_EQ(h[3].Verein, QString());
    EXPECT_EQ(h[3].Endzeit, QString());
    EXPECT_EQ(h[3].NamenNr, t.carla);
    EXPECT_EQ(h[3].StatusCode, 6);
    EXPECT_EQ(h[3].Nation, QStringLiteral("aut"));
    EXPECT_TRUE(h[4].leer());

    auto s = ReadSwimmer(m, t.berta);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->Vorname.text(), QStringLiteral("anonymisiert"));
    EXPECT_FALSE(ReadSwimmer(m, 4711).has_value());  // not the file's last record
    EXPECT_FALSE(ReadClub(m, 99).has_value());
    EXPECT_EQ(ReadClub(m, t.wien)->Bezeichnung.text(), QStringLiteral("WSC Wien"));
}

TEST(DovrakMeetdateien, UnknownPersonsKeepTheirLaneAndShortFilesGiveEmptyHeats) {
    DovrakMeet t;
    const QString m = t.meet();
    // An entry that points to a name record that does not exist keeps its lane, without
    // a name.
    const auto mf = t.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, t.wkEinzel);
    Meldesatz e = mf.read(t.eDoris);
    e.Name = 999;
    mf.write(t.eDoris, e);
    HeatLanes h = ReadHeatLanes(m, t.wkEinzel, 2);
    EXPECT_EQ(h[0].NamenNr, 999);
    EXPECT_TRUE(h[0].Familienname.isEmpty());
    EXPECT_EQ(h[0].Meldezeit, QStringLiteral(" 2:35,00"));
    EXPECT_EQ(h[1].Familienname, QStringLiteral("Roth"));

    // Meldeerg. ending inside heat 2: the heat reads empty, heat 1 stays.
    const auto erg = t.b.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, t.wkEinzel);
    erg.truncate(erg.count() - 1);
    EXPECT_FALSE(ReadHeatLanesIfAny(m, t.wkEinzel, 2, h));
    EXPECT_TRUE(ReadHeatLanesIfAny(m, t.wkEinzel, 1, h));
    EXPECT_FALSE(ReadHeatLanesIfAny(m, t.wkEinzel, 3, h));
    // Lost while the event has its other files: the file's error, never an event
    // without heats.
    QFile::remove(erg.diskPath());
    EXPECT_THROW(GetHeatCount(m, t.wkEinzel), MeetIoError);
    EXPECT_THROW(ReadHeatLanesIfAny(m, t.wkEinzel, 1, h), MeetIoError);
}

// A swimmer of club 0 (no club) keeps her lane, without club data; an empty slot
// stays empty.
TEST(DovrakMeetdateien, ASwimmerWithoutAClubIsReadWithoutTheClub) {
    DovrakMeet t;
    Namensatz n = t.b.meet().namenDatei().read(t.berta);
    n.Verein = 0;
    t.b.meet().namenDatei().write(t.berta, n);
    const HeatLanes h = ReadHeatLanes(t.meet(), t.wkEinzel, 1);
    EXPECT_EQ(h[2].NamenNr, t.berta);
    EXPECT_EQ(h[2].VereinNr, 0);
    EXPECT_EQ(h[2].Familienname, QStringLiteral("Kraus"));
    EXPECT_TRUE(h[2].Verein.isEmpty());
    EXPECT_TRUE(h[2].Nation.isEmpty());
    EXPECT_FALSE(h[2].leer());
    EXPECT_TRUE(h[1].leer());
    EXPECT_EQ(h[0].Familienname, QStringLiteral("Berg"));
}

// An entry whose swimmer Namen.DAT does not hold keeps her lane with time and status:
// she counts for the places and the fastest lanes, and the log names her number; a
// club Vereine.Dat does not hold is named too.
TEST(DovrakMeetdateien, ASwimmerMissingFromTheNamesFileKeepsHerTimeAndPlace) {
    DovrakMeet t;
    const auto mf = t.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, t.wkEinzel);
    for (auto [e, zeit] : {std::pair{t.eAnna, " 2:10,00"}, std::pair{t.eBerta, " 2:05,00"}, std::pair{t.eCarla, " 2:15,00"}}) {
        Meldesatz m = mf.read(e);
        m.Status = 'A';
        m.Endzeit.set(QString::fromLatin1(zeit));
        mf.write(e, m);
    }
    Namensatz n = t.b.meet().namenDatei().read(t.berta);
    n.SatzNr = 900;  // no record carries her number any more
    t.b.meet().namenDatei().write(t.berta, n);
    Vereinssatz v = t.b.meet().vereineDatei().read(t.wien);
    v.SatzNr = 901;  // nor Carla's club
    t.b.meet().vereineDatei().write(t.wien, v);
    logZuruecksetzen();

    const HeatLanes h = ReadHeatLanes(t.meet(), t.wkEinzel, 1);
    EXPECT_EQ(h[2].NamenNr, t.berta);
    EXPECT_TRUE(h[2].Familienname.isEmpty());
    EXPECT_EQ(h[2].Endzeit, QStringLiteral(" 2:05,00"));
    EXPECT_EQ(h[2].StatusCode, 1);
    EXPECT_FALSE(h[2].leer());
    EXPECT_EQ(PlaceInHeat(h, 3), 1);
    EXPECT_EQ(PlaceInHeat(h, 1), 2);
    EXPECT_EQ(PlaceInHeat(h, 4), 3);
    EXPECT_EQ(h[3].Familienname, QStringLiteral("Özdemir"));
    EXPECT_TRUE(h[3].Verein.isEmpty());
    const QStringList log = wartendeLogZeilen();
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[0].contains(QStringLiteral("WK 7 Lauf 1 Bahn 3: Schwimmer Nr. %1").arg(t.berta))) << log[0].toStdString();
    EXPECT_TRUE(log[1].contains(QStringLiteral("WK 7 Lauf 1 Bahn 4: Verein Nr. %1").arg(t.wien))) << log[1].toStdString();

    HeatLanes zehn;
    ASSERT_TRUE(FastestTenOfEvent(t.meet(), t.wkEinzel, zehn));
    EXPECT_EQ(zehn[0].NamenNr, t.berta);
    EXPECT_EQ(zehn[1].Familienname, QStringLiteral("Berg"));
    logZuruecksetzen();
}

TEST(DovrakMeetdateien, DoubleOccupancyCountsSlotsNotLanes) {
    DovrakMeet t;
    const QString m = t.meet();
    EXPECT_EQ(GetHeatCount(m, t.wkDoppelt), 2);
    const HeatLanes h1 = ReadHeatLanes(m, t.wkDoppelt, 1);
    EXPECT_EQ(h1[0].Vorname, QStringLiteral("Anna"));   // 1a
    EXPECT_EQ(h1[1].Vorname, QStringLiteral("Berta"));  // 1b
    EXPECT_EQ(h1[3].Vorname, QStringLiteral("Doris"));  // 2b
    const HeatLanes h2 = ReadHeatLanes(m, t.wkDoppelt, 2);
    EXPECT_TRUE(h2[0].leer());
    EXPECT_EQ(h2[1].Vorname, QStringLiteral("Emma"));
}

TEST(DovrakMeetdateien, PlacesAndFastestLanes) {
    HeatLanes h{};
    auto setze = [&](int lane, uint8_t status, const char* zeit) {
        h[size_t(lane - 1)].NamenNr = lane;
        h[size_t(lane - 1)].StatusCode = status;
        h[size_t(lane - 1)].Endzeit = QString::fromLatin1(zeit);
    };
    setze(1, 1, " 1:05,43");
    setze(2, 1, " 1:04,10");
    setze(3, 2, " 1:00,00");  // disqualified: no place
    setze(5, 1, " 1:05,43");
    setze(10, 1, " 1:05,43");
    setze(6, 1, " 0:00,00");
    setze(7, 1, " 1:06,00");
    const int erwartet[] = {2, 1, 0, 0, 2, 0, 5, 0, 0, 2};
    for (int lane = 1; lane <= 10; ++lane) EXPECT_EQ(PlaceInHeat(h, lane), erwartet[lane - 1]) << lane;

    DovrakMeet t;
    t.b.setResult(t.wkEinzel, t.eAnna, 'A', QStringLiteral(" 2:18,40"));
    t.b.setResult(t.wkEinzel, t.eDoris, 'A', QStringLiteral(" 2:01,00"));
    t.b.setResult(t.wkEinzel, t.eEmma, 'A', QStringLiteral("10:01,00"));
    HeatLanes beste;
    ASSERT_TRUE(FastestTenOfEvent(t.meet(), t.wkEinzel, beste));
    EXPECT_EQ(beste[0].Vorname, QStringLiteral("Doris"));
    EXPECT_EQ(beste[1].Vorname, QStringLiteral("Anna"));
    EXPECT_EQ(beste[2].Vorname, QStringLiteral("Emma"));
    EXPECT_TRUE(beste[3].leer());
}

TEST(DovrakMeetdateien, SectionsRoundsAndLastHeats) {
    DovrakMeet t;
    const QString m = t.meet();
    EXPECT_EQ(LastEventOfSection(m, 1), t.wkEinzel);
    EXPECT_EQ(LastEventOfSection(m, 2), t.wkDoppelt);
    EXPECT_EQ(LastEventOfSection(m, 3), 0);
    EXPECT_TRUE(IsLastHeatOfSection(m, t.wkEinzel, 2));
    EXPECT_FALSE(IsLastHeatOfSection(m, t.wkEinzel, 1));
    EXPECT_FALSE(IsLastHeatOfSection(m, t.wkStaffel, 1));
    EXPECT_TRUE(IsLastHeat(m, t.wkStaffel, 1));
    QDate a, e;
    ASSERT_TRUE(GetMeetDates(m, a, e));
    EXPECT_EQ(a, QDate(2024, 5, 12));

    const int vorlauf = t.b.addEvent({.name = QStringLiteral(" 50 m Rücken"), .vorlaufVonWk = 5});
    const int zwischen = t.b.addEvent({.name = QStringLiteral(" 50 m Rücken"), .vorlaufVonWk = 6});
    const int finale = t.b.addEvent({.name = QStringLiteral(" 50 m Rücken")});
    EXPECT_EQ(GetRoundKind(m, vorlauf), 0);
    EXPECT_EQ(GetRoundKind(m, zwischen), 3);
    EXPECT_EQ(GetRoundKind(m, finale), 1);
    EXPECT_EQ(GetRoundKind(m, t.wkEinzel), 2);
}

TEST(DovrakMeetdateien, AFailingAccessIsRetriedThenReported) {
    setzeWiederholZeitMs(300);
    int versuche = 0;
    EXPECT_EQ(mitWiederholung([&] {
                  if (++versuche < 3) throw MeetIoError(QStringLiteral("x"), QStringLiteral("gesperrt"));
                  return 42;
              }),
              42);
    versuche = 0;
    EXPECT_THROW(mitWiederholung([&]() -> int {
                     ++versuche;
                     throw MeetIoError(QStringLiteral("x"), QStringLiteral("gesperrt"));
                 }),
                 MeetIoError);
    EXPECT_EQ(versuche, 4);
    setzeWiederholZeitMs(3000);
}

// A heat file cut inside its last heat, its last lane naming an entry: read again while
// Wellar may still be writing it, then the file's error. Counted down, the last heat
// was missing and the next time went to the next event's first heat.
TEST(DovrakMeetdateien, AHeatFileCutInsideItsLastHeatIsReadAgainThenRefused) {
    DovrakMeet t;
    const QString m = t.meet();
    const auto erg = t.b.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, t.wkEinzel);
    QFile f(erg.diskPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray ganz = f.readAll();
    f.close();
    ASSERT_EQ(GetHeatCount(m, t.wkEinzel), 2);
    // Heat 2 names Doris in lane 1; lane 4 goes.
    erg.truncate(erg.count() - 1);
    setzeWiederholZeitMs(300);
    try {
        GetHeatCount(m, t.wkEinzel);
        ADD_FAILURE() << "a heat count of a cut file";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.meldung().contains(QFileInfo(erg.diskPath()).fileName(), Qt::CaseInsensitive)) << e.meldung().toStdString();
    }
    // Written whole while Dovrak waits for it: the full count.
    int gewartet = 0;
    setzeWarteFunktion([&](int) {
        ++gewartet;
        QFile w(erg.diskPath());
        ASSERT_TRUE(w.open(QIODevice::WriteOnly));
        w.write(ganz);
    });
    EXPECT_EQ(GetHeatCount(m, t.wkEinzel), 2);
    EXPECT_EQ(gewartet, 1);
    setzeWarteFunktion({});
    setzeWiederholZeitMs(3000);
}
