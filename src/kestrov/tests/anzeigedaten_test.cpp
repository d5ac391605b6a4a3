#include "anzeigedaten.h"

#include "meet.h"
#include "meetbuilder.h"
#include "staffelbeine.h"

#include <QFile>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::kestrov;
using wellar::test::EventSpec;
using wellar::test::MeetBuilder;

namespace {

const QString kKeine = QStringLiteral(" 0:00,00");

struct Meldebau {
    MeetBuilder b;
    int verein = 0;

    Meldebau() {
        verein = b.addClub(QStringLiteral("SV Nord"));
        setzeLangname(verein, QStringLiteral("...Schwimmverein Nord 1920"));
    }
    void setzeLangname(int club, const QString& name) {
        auto f = b.meet().vereineDatei();
        Vereinssatz v = f.read(club);
        v.Langname.set(name);
        f.write(club, v);
    }
    void bahnenAbNull(bool an) {
        auto f = b.meet().titelDatei();
        VeranstaltungTitSatz t = f.read(0);
        t.BahnenAbNull = an;
        f.write(0, t);
    }
    // Swimmer n of the club entered in `wk`, placed in heat `lauf`, slot `slot`.
    int melde(int wk, int lauf, int slot, const QString& vorname, const QString& name) {
        const int person = b.addSwimmer(verein, name, vorname, QStringLiteral("2010"), 'W');
        const int eintrag = b.addEntry(wk, person);
        b.setLane(wk, lauf, slot, eintrag);
        return eintrag;
    }
    void setzeMeldung(int wk, int eintrag, const std::function<void(Meldesatz&)>& f) {
        auto d = b.meet().eventFile<Meldesatz>(wkdateien::Meldung, wk);
        Meldesatz m = d.read(eintrag);
        f(m);
        d.write(eintrag, m);
    }
    Anzeigedaten daten() {
        Anzeigedaten d(b.meetFolder());
        d.ladeTitel();
        return d;
    }
};

} // namespace

TEST(Bahnzeilen, SixLanesGiveNameClubAndEmptyLineExceptAfterTheLast) {
    Meldebau m;
    const int wk = m.b.addEvent({.bahnen = 6});
    m.melde(wk, 1, 1, QStringLiteral("Anna"), QStringLiteral("Berg"));
    m.melde(wk, 1, 6, QStringLiteral("Clara"), QStringLiteral("Zorn"));
    const Panelinhalt p = m.daten().SetzeLauf(wk, 1, false);
    ASSERT_EQ(p.zeilen.size(), 17);
    EXPECT_EQ(p.zeilen[0], QStringLiteral("Bahn 1:\t  Anna Berg"));
    EXPECT_EQ(p.zeilen[1], QStringLiteral("\t  Schwimmverein Nord 1920"));
    EXPECT_EQ(p.zeilen[2], QString());
    EXPECT_EQ(p.zeilen[3], QStringLiteral("Bahn 2:\t"));
    EXPECT_EQ(p.zeilen[15], QStringLiteral("Bahn 6:\t  Clara Zorn"));
    EXPECT_EQ(p.zeilen[16], QStringLiteral("\t  Schwimmverein Nord 1920"));
    EXPECT_EQ(p.laufText, QStringLiteral("1"));
    EXPECT_FALSE(p.kleineSchrift);
    EXPECT_EQ(m.daten().SetzeLauf(wk, 1, true).zeilen[0], QStringLiteral("Lane 1:\t  Anna Berg"));
}

TEST(Bahnzeilen, EightLanesShrinkTheFontSoTwentyThreeLinesFit) {
    Meldebau m;
    const int wk = m.b.addEvent({.bahnen = 8});
    m.melde(wk, 1, 8, QStringLiteral("Anna"), QStringLiteral("Berg"));
    const Panelinhalt p = m.daten().SetzeLauf(wk, 1, false);
    EXPECT_EQ(p.zeilen.size(), 8 * 3 - 1);
    EXPECT_TRUE(p.kleineSchrift);
    EXPECT_EQ(kleineSchriftgroesse(19), 16);
    EXPECT_EQ(kleineSchriftgroesse(46), 40);
}

TEST(Bahnzeilen, TenDoubledSlotsHaveLettersAndNoEmptyLines) {
    Meldebau m;
    const int wk = m.b.addEvent({.bahnen = 5, .doppelt = true});
    m.melde(wk, 1, 4, QStringLiteral("Anna"), QStringLiteral("Berg"));
    m.b.setLane(wk, 1, 10, 0);
    Panelinhalt p = m.daten().SetzeLauf(wk, 1, false);
    ASSERT_EQ(p.zeilen.size(), 20);
    QStringList bahnen;
    for (int i = 0; i < 20; i += 2) bahnen << p.zeilen[i].section(QLatin1Char('\t'), 0, 0);
    EXPECT_EQ(bahnen.join(u' '), QStringLiteral("Bahn 1a: Bahn 1b: Bahn 2a: Bahn 2b: Bahn 3a: Bahn 3b: Bahn 4a: Bahn 4b: "
                                                "Bahn 5a: Bahn 5b:"));
    EXPECT_EQ(p.zeilen[6], QStringLiteral("Bahn 2b:\t  Anna Berg"));

    m.bahnenAbNull(true);
    p = m.daten().SetzeLauf(wk, 1, false);
    EXPECT_TRUE(p.zeilen[0].startsWith(QStringLiteral("Bahn 0a:")));
    EXPECT_TRUE(p.zeilen[18].startsWith(QStringLiteral("Bahn 4b:")));
    EXPECT_EQ(bahnBezeichnung(3, false, true), QStringLiteral("2"));
}

TEST(Bahnzeilen, TwelveSlotsOfARelayShowOneLineWithTheClubsLongName) {
    Meldebau m;
    const int wk = m.b.addEvent({.bahnen = 6, .doppelt = true, .staffelteilnehmer = 4});
    m.melde(wk, 1, 2, QString(), QStringLiteral("SV Nord 1"));
    m.b.setLane(wk, 1, 12, 0);
    Panelinhalt p = m.daten().SetzeLauf(wk, 1, false);
    ASSERT_EQ(p.zeilen.size(), 12);
    EXPECT_EQ(p.zeilen[1], QStringLiteral("Bahn 1b:\t  Schwimmverein Nord 1920"));

    // An individual event of 12 slotZahl shows the swimmer instead.
    const int einzel = m.b.addEvent({.bahnen = 12});
    m.melde(einzel, 1, 12, QStringLiteral("Anna"), QStringLiteral("Berg"));
    p = m.daten().SetzeLauf(einzel, 1, false);
    ASSERT_EQ(p.zeilen.size(), 12);
    EXPECT_EQ(p.zeilen[11], QStringLiteral("Bahn 12:\t  Anna Berg"));
}

TEST(Bahnzeilen, NamesAreCutAsOnTheBoard) {
    EXPECT_EQ(anzeigeName(QStringLiteral("Anna"), QStringLiteral("Berg")), QStringLiteral("Anna Berg"));
    EXPECT_EQ(anzeigeName(QString(), QStringLiteral("SG Nord 1")), QStringLiteral("SG Nord 1"));
    const QString lang = anzeigeName(QString(30, u'V'), QString(30, u'F'));
    EXPECT_EQ(lang, QString(26, u'V') + QString(25, u'F'));
    EXPECT_EQ(EntferneFuehrendePunkte(QStringLiteral("..SV.Nord.")), QStringLiteral("SV.Nord."));
}

TEST(Bahnzeilen, LetterModeCountsFromTheLastHeat) {
    Meldebau m;
    const int wk = m.b.addEvent({.bahnen = 4});
    m.melde(wk, 3, 4, QStringLiteral("Anna"), QStringLiteral("Berg"));
    m.b.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, wk).write(0, U16(1));
    Anzeigedaten d = m.daten();
    EXPECT_EQ(d.laeufe(wk), 3);
    EXPECT_EQ(d.SetzeLauf(wk, 1, false).laufText, QStringLiteral("C"));
    EXPECT_EQ(d.SetzeLauf(wk, 2, false).laufText, QStringLiteral("B"));
    EXPECT_EQ(d.SetzeLauf(wk, 3, false).laufText, QStringLiteral("A"));
}

TEST(Bahnzeilen, AnEventWithoutStartListHasNoHeatsAndAnEmptyPanel) {
    Meldebau m;
    const int wk = m.b.addEvent({.bahnen = 6});
    // Not seeded yet: the heat file holds its record 0 only.
    const auto erg = m.b.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, wk);
    ASSERT_EQ(erg.count(), 1);
    Anzeigedaten d = m.daten();
    EXPECT_EQ(d.laeufe(wk), 0);
    EXPECT_TRUE(d.SetzeLauf(wk, 1, false).zeilen.isEmpty());
    // A heat file lost while the event has its other files is the file's error, not an
    // event without heats.
    ASSERT_TRUE(QFile::copy(erg.diskPath(), erg.diskPath() + QStringLiteral(".kopie")));
    QFile::remove(erg.diskPath());
    for (const auto& [name, zugriff] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"laeufe", [&] { d.laeufe(wk); }}, {"SetzeLauf", [&] { d.SetzeLauf(wk, 1, false); }}}) {
        SCOPED_TRACE(name);
        try {
            zugriff();
            ADD_FAILURE() << "kein Dateifehler";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(Meet::eventFileName(wkdateien::Meldeerg, wk))) << e.meldung().toStdString();
        }
    }
    ASSERT_TRUE(QFile::rename(erg.diskPath() + QStringLiteral(".kopie"), erg.diskPath()));
    // A heat the start list does not have shows no lines either.
    const int wk2 = m.b.addEvent({.bahnen = 6});
    m.melde(wk2, 1, 1, QStringLiteral("Anna"), QStringLiteral("Berg"));
    EXPECT_TRUE(d.SetzeLauf(wk2, 4, false).zeilen.isEmpty());
    // An entry beyond the end of its file is a read error.
    m.b.setLane(wk2, 1, 2, 99);
    EXPECT_THROW(d.SetzeLauf(wk2, 1, false), MeetIoError);
}

// A heat file cut inside its last heat (Wellar writing it this moment, or damage) is
// refused with the file's error: counted down, the last heat was never shown, the
// section ended a heat early and lettered heats shifted (heat B shown as "A").
TEST(Bahnzeilen, AHeatFileCutInsideItsLastHeatIsRefused) {
    Meldebau m;
    const int wk = m.b.addEvent({.bahnen = 4});
    m.melde(wk, 2, 1, QStringLiteral("Anna"), QStringLiteral("Berg"));
    m.melde(wk, 3, 1, QStringLiteral("Clara"), QStringLiteral("Zorn"));
    m.b.setLane(wk, 3, 4, 0);
    const auto erg = m.b.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, wk);
    erg.write(0, U16(1));
    QFile f(erg.diskPath());
    ASSERT_TRUE(f.resize(f.size() - qint64(sizeof(IndexSatz))));
    Anzeigedaten d = m.daten();
    try {
        d.laeufe(wk);
        ADD_FAILURE() << "a heat count of a cut file";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.meldung().contains(QStringLiteral("Meldeerg.%1").arg(wk, 3, 10, QLatin1Char('0')))) << e.meldung().toStdString();
    }
    for (const int lauf : {1, 2, 3}) EXPECT_THROW(d.SetzeLauf(wk, lauf, false), MeetIoError) << lauf;
    EXPECT_THROW(naechsterLauf(d, Lauf{wk, 2}), MeetIoError);
}

TEST(Zeiten, SplitTimesShowInTurnAndTheEndTimeStays) {
    Meldebau m;
    const int wk = m.b.addEvent({.bahnen = 6, .zwischenzeiten = 3});
    const int e = m.melde(wk, 1, 2, QStringLiteral("Anna"), QStringLiteral("Berg"));
    Anzeigedaten d = m.daten();
    const WkInfo info = d.info(wk);
    Zeitenstand z;
    z.vorbereiten(info, false);
    EXPECT_EQ(z.maxZeiten, 4);
    const int zeile = z.BahnInZeile[2];
    EXPECT_EQ(zeile, 3);
    auto tick = [&](qint64 t) { return d.aktualisiereZeiten(z, info, 1, false, 10000, t); };

    EXPECT_FALSE(tick(0));
    m.setzeMeldung(wk, e, [](Meldesatz& s) { s.ZZeit[0].set(QStringLiteral(" 0:15,10")); });
    EXPECT_TRUE(tick(500));
    EXPECT_EQ(z.zeilen[zeile], QStringLiteral(" 0:15,10"));
    // The third split is in, the second not yet: it holds the third back.
    m.setzeMeldung(wk, e, [](Meldesatz& s) { s.ZZeit[2].set(QStringLiteral(" 0:47,00")); });
    EXPECT_FALSE(tick(10500));
    EXPECT_TRUE(tick(10501));
    EXPECT_EQ(z.zeilen[zeile], QString());
    m.setzeMeldung(wk, e, [](Meldesatz& s) { s.ZZeit[1].set(QStringLiteral(" 0:31,20")); });
    EXPECT_TRUE(tick(11000));
    EXPECT_EQ(z.zeilen[zeile], QStringLiteral(" 0:31,20"));
    // Gone and the next one shown in the same refresh.
    EXPECT_TRUE(tick(21001));
    EXPECT_EQ(z.zeilen[zeile], QStringLiteral(" 0:47,00"));
    EXPECT_TRUE(tick(31002));
    EXPECT_EQ(z.zeilen[zeile], QString());
    m.setzeMeldung(wk, e, [](Meldesatz& s) { s.Endzeit.set(QStringLiteral(" 1:02,33")); });
    EXPECT_TRUE(tick(31502));
    EXPECT_FALSE(tick(99999));
    EXPECT_EQ(z.zeilen[zeile], QStringLiteral(" 1:02,33"));
    EXPECT_EQ(z.zeilen.count(QString()), z.zeilen.size() - 1);
}

// The time of the last slot stands beside its name line, for every slot count the
// column changes its spacing at (8 lanes: line 21 of 22).
TEST(Zeiten, TheLastSlotsTimeStandsBesideItsNameLine) {
    struct Fall {
        int bahnen;
        bool doppelt;
        int zeile;
    };
    for (const Fall f : {Fall{8, false, 21}, Fall{10, false, 18}, Fall{5, true, 18}, Fall{4, true, 21}, Fall{12, false, 11}}) {
        SCOPED_TRACE(testing::Message() << f.bahnen << (f.doppelt ? " doppelt" : ""));
        Meldebau m;
        const int wk = m.b.addEvent({.bahnen = f.bahnen, .doppelt = f.doppelt});
        const int plaetze = f.doppelt ? 2 * f.bahnen : f.bahnen;
        const int e = m.melde(wk, 1, plaetze, QStringLiteral("Anna"), QStringLiteral("Berg"));
        m.setzeMeldung(wk, e, [](Meldesatz& s) { s.Endzeit.set(QStringLiteral(" 1:02,33")); });
        Anzeigedaten d = m.daten();
        ASSERT_TRUE(d.SetzeLauf(wk, 1, false).zeilen.value(f.zeile).endsWith(QStringLiteral("Anna Berg")));
        const WkInfo info = d.info(wk);
        Zeitenstand z;
        z.vorbereiten(info, false);
        EXPECT_TRUE(d.aktualisiereZeiten(z, info, 1, false, 10000, 0));
        ASSERT_EQ(z.zeilen.size(), f.zeile + 1);
        EXPECT_EQ(z.zeilen[f.zeile], QStringLiteral(" 1:02,33"));
    }
}

TEST(Zeiten, ARelayWithoutLegRecordsShowsNoLegTime) {
    // The team in slot 2 has no leg records: it never shows the template's or the
    // team before it's leg times; a leg beyond Staffel. is the file error.
    Meldebau m;
    const int wk = m.b.addEvent({.bahnen = 12, .staffelteilnehmer = 4});
    const int mitBeinen = m.melde(wk, 1, 1, QString(), QStringLiteral("SV Nord 1"));
    const int ohne = m.melde(wk, 1, 2, QString(), QStringLiteral("SV Nord 2"));
    const auto staffel = m.b.meet().eventFile<Staffelsatz>(wkdateien::Staffel, wk);
    const auto meldungen = m.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, wk);
    Staffelsatz erster = staffel.read(0);
    erster.Zeiten[0].set(QStringLiteral(" 0:30,00"));
    staffel.write(0, erster);  // the template carries a time: it must not show either
    const Meldesatz eins = meldungen.read(mitBeinen);
    for (int k = 1; k <= 4; ++k) {
        Staffelsatz s = *liesStaffelbein(staffel, eins, 4, k);
        s.Zeiten[0].set(QStringLiteral(" 0:3%1,00").arg(k));
        schreibeStaffelbein(Schreibrecht::fuerTests(), staffel, eins, 4, k, s);
    }
    m.setzeMeldung(wk, ohne, [](Meldesatz& s) { s.StaffelAbNr = 0; });
    Anzeigedaten d = m.daten();
    const WkInfo info = d.info(wk);
    Zeitenstand z;
    z.vorbereiten(info, false);
    EXPECT_TRUE(d.aktualisiereZeiten(z, info, 1, false, 5000, 0));
    EXPECT_EQ(z.zeilen[z.BahnInZeile[1]], QStringLiteral(" 0:31,00"));
    EXPECT_TRUE(z.zeilen[z.BahnInZeile[2]].isEmpty());
    EXPECT_EQ(z.angezeigteZeiten[2], 0);

    m.setzeMeldung(wk, ohne, [&](Meldesatz& s) { s.StaffelAbNr = uint16_t(staffel.count()); });
    try {
        d.aktualisiereZeiten(z, info, 1, false, 5000, 100);
        ADD_FAILURE() << "legs beyond the file were read";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.path().endsWith(QStringLiteral("Staffel.001"))) << e.path().toStdString();
    }
}

TEST(Zeiten, OnlyEndTimesShowTheEndTimeOnce) {
    Meldebau m;
    const int wk = m.b.addEvent({.bahnen = 10, .zwischenzeiten = 3});
    const int e = m.melde(wk, 1, 10, QStringLiteral("Anna"), QStringLiteral("Berg"));
    m.setzeMeldung(wk, e, [](Meldesatz& s) { s.ZZeit[0].set(QStringLiteral(" 0:15,10")); });
    Anzeigedaten d = m.daten();
    const WkInfo info = d.info(wk);
    Zeitenstand z;
    z.vorbereiten(info, true);
    EXPECT_EQ(z.maxZeiten, 1);
    EXPECT_EQ(z.BahnInZeile[10], 18);
    EXPECT_FALSE(d.aktualisiereZeiten(z, info, 1, true, 10000, 0));
    m.setzeMeldung(wk, e, [](Meldesatz& s) { s.Endzeit.set(QStringLiteral(" 1:02,33")); });
    EXPECT_TRUE(d.aktualisiereZeiten(z, info, 1, true, 10000, 500));
    EXPECT_FALSE(d.aktualisiereZeiten(z, info, 1, true, 10000, 90000));
    EXPECT_EQ(z.zeilen[18], QStringLiteral(" 1:02,33"));
}

TEST(Zeiten, ARelayShowsEachLegInTurnAndTheLastStays) {
    Meldebau m;
    const int wk = m.b.addEvent({.bahnen = 12, .staffelteilnehmer = 4});
    const int e = m.melde(wk, 1, 12, QString(), QStringLiteral("SV Nord 1"));
    auto staffel = m.b.meet().eventFile<Staffelsatz>(wkdateien::Staffel, wk);
    const int ab = int(staffel.count());
    const char* legs[] = {" 0:30,00", " 1:01,00", " 1:32,00", " 2:03,00"};
    for (int i = 0; i < 4; ++i) {
        Staffelsatz s;
        s.SatzNr = uint16_t(ab + i);
        s.Zeiten[0].set(QString::fromLatin1(legs[i]));
        staffel.append(s);
    }
    m.setzeMeldung(wk, e, [&](Meldesatz& s) { s.StaffelAbNr = uint16_t(ab); });
    Anzeigedaten d = m.daten();
    const WkInfo info = d.info(wk);
    Zeitenstand z;
    z.vorbereiten(info, false);
    EXPECT_EQ(z.maxZeiten, 4);
    const int zeile = z.BahnInZeile[12];
    EXPECT_EQ(zeile, 11);
    QStringList gesehen;
    for (qint64 t = 0; t <= 60000; t += 500)
        if (d.aktualisiereZeiten(z, info, 1, false, 5000, t) && !z.zeilen[zeile].isEmpty()) gesehen << z.zeilen[zeile];
    EXPECT_EQ(gesehen, (QStringList{" 0:30,00", " 1:01,00", " 1:32,00", " 2:03,00"}));
    EXPECT_EQ(z.zeilen[zeile], QStringLiteral(" 2:03,00"));
}

TEST(Zeiten, NoTimeAfterTheFifteenthSplit) {
    WkInfo wk;
    wk.zwischenzeiten = 20;
    Meldesatz s;
    for (int i = 0; i < 30; ++i) s.ZZeit[size_t(i)].set(QStringLiteral(" 0:10,00"));
    s.Endzeit.set(QStringLiteral(" 5:00,00"));
    auto keinStaffel = [](const Meldesatz&, int) { return std::optional<Staffelsatz>{}; };
    EXPECT_EQ(HoleNaechsteZeit(14, wk, false, 21, s, keinStaffel), QStringLiteral(" 0:10,00"));
    EXPECT_EQ(HoleNaechsteZeit(15, wk, false, 21, s, keinStaffel), QString());
    EXPECT_EQ(HoleNaechsteZeit(0, wk, true, 1, s, keinStaffel), QStringLiteral(" 5:00,00"));
    EXPECT_EQ(HoleNaechsteZeit(1, wk, true, 1, s, keinStaffel), QString());
}
