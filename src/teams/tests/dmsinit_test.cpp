#include "teams/dmsinit.h"
#include "teams/dmsprofile.h"

#include "rankings/ranglistenprofil.h"
#include "teamtest.h"
#include "testdateien.h"
#include "kindprozesse.h"

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::teams;
using wellar::teams::test::TeamMeet;
using wellar::teams::test::tabellenZeit;

namespace {

QString text(const QByteArray& b, int off) { return fromCp1252(b.constData() + off + 1, uint8_t(b[off])); }
int i16(const QByteArray& b, int off) { return int16_t(uint8_t(b[off]) | (uint8_t(b[off + 1]) << 8)); }

DmsOptionen dms(int struktur, int modus = 0) {
    DmsOptionen o;
    o.struktur = struktur;
    o.vereinsergebnis = modus;
    o.datum = {QStringLiteral("11.05.2024"), QStringLiteral("12.05.2024"), QStringLiteral("13.05.2024")};
    return o;
}

} // namespace

TEST(DmsProgramm, ThreeSectionsOf24WithTheirLongEventsAndClubResults) {
    TeamMeet t;
    wellar::test::ScriptedMessages msg;
    DmsOptionen o = dms(0);
    o.bahnen = 8;
    o.doppelt = true;
    ASSERT_TRUE(DmsInitialisieren(t.meet(), o, Schreibrecht::fuerTests()));
    Meet& m = t.meet();
    ASSERT_EQ(m.anzahlWettkaempfe(), 72);
    EXPECT_TRUE(msg.anyContains(QStringLiteral("maximalen Starts pro Aktiver")));

    const auto wk = m.wkTitelDatei();
    const auto zz = m.zZeitenDatei();
    for (int n : {11, 35, 59}) {
        const QByteArray b = wk.readRaw(n);
        EXPECT_EQ(text(b, 8), QStringLiteral(" 800 m Freistil")) << n;
        EXPECT_EQ(b[60], 'W');
        EXPECT_EQ(text(b, 73), QStringLiteral(" 9:00,00"));
        EXPECT_EQ(text(b, 82), QStringLiteral("14:00,00"));
        EXPECT_EQ(uint8_t(b[93]), 7);
        EXPECT_EQ(uint8_t(b[61]), 8);
        EXPECT_EQ(uint8_t(b[62]), 1);
        EXPECT_EQ(i16(b, 96), 93);
        EXPECT_EQ(b[96 + 26], 'D');
        EXPECT_EQ(text(b, 96 + 28), tabellenZeit('D', "FW800"));
        EXPECT_EQ(text(b, 16536), QString(40, QLatin1Char(' ')));
        EXPECT_EQ(i16(b, 96 + 166), -1); // category 2 blank
        const Zwischenzeitensatz z = zz.read(n);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(int(z.Strecke[i]), 100 * (i + 1));
        EXPECT_EQ(int(z.Strecke[7]), 0);
        EXPECT_EQ(int(z.Strecke[30]), 800);
    }
    for (int n : {12, 36, 60}) {
        const WkTitelSatz w = wk.read(n);
        EXPECT_EQ(w.Name.text(), QStringLiteral(" 1500 m Freistil"));
        EXPECT_EQ(char(w.Geschlecht), 'M');
        EXPECT_EQ(w.wertung(1).KonservenNr, 85);
        const Zwischenzeitensatz z = zz.read(n);
        EXPECT_EQ(int(z.Strecke[13]), 1400);
        EXPECT_EQ(int(z.Strecke[30]), 1500);
    }
    for (int n : {24, 48, 72}) {
        const WkTitelSatz w = wk.read(n);
        EXPECT_EQ(w.Name.text(), QStringLiteral(" 100 m Freistil"));
        EXPECT_EQ(w.wertung(1).KonservenNr, 101);
        EXPECT_EQ(int(w.Abschnitt), n / 24);
        EXPECT_EQ(w.Datum.text(), o.datum[size_t(n / 24 - 1)]);
    }
    EXPECT_EQ(wk.read(10).Name.text(), QStringLiteral(" 200 m Lagen"));
    EXPECT_EQ(wk.read(19).Name.text(), QStringLiteral(" 400 m Lagen"));
    EXPECT_EQ(int(wk.read(9).Zwischenzeiten), 0); // 200 m Lagen has no split
    EXPECT_EQ(zz.count(), 201);
    EXPECT_EQ(m.prSperreDatei().count(), 73);
    EXPECT_EQ(m.abschnittDatei().read(3).Datum.text(), QStringLiteral("13.05.2024"));
    const meet::StartLimitSatz limit = m.file<meet::StartLimitSatz>(meet::kStartLimitsDat).read(1);
    EXPECT_EQ(int(limit.BisAbschnitt), 3);
    EXPECT_EQ(int(limit.MaxEinzel), 5);
    EXPECT_TRUE(m.eventFile<Meldesatz>(QStringLiteral("Meldung."), 72).exists());
}

TEST(DmsProgramm, Structure2020SwapsTheLongEventsOfTheSecondSectionAndScoresOnThe25mTable) {
    TeamMeet t(50);
    wellar::test::ScriptedMessages msg;
    ASSERT_TRUE(DmsInitialisieren(t.meet(), dms(5), Schreibrecht::fuerTests()));
    const auto wk = t.meet().wkTitelDatei();
    ASSERT_EQ(t.meet().anzahlWettkaempfe(), 68);
    const WkTitelSatz w49 = wk.read(49), w50 = wk.read(50), w15 = wk.read(15), w16 = wk.read(16);
    EXPECT_EQ(w49.Name.text(), QStringLiteral(" 1500 m Freistil"));
    EXPECT_EQ(char(w49.Geschlecht), 'W');
    EXPECT_EQ(w49.wertung(1).PunkteM.text(), tabellenZeit('2', "FW1500"));
    EXPECT_EQ(char(w49.wertung(1).Punktewertung), 'F');
    EXPECT_EQ(w50.Name.text(), QStringLiteral(" 800 m Freistil"));
    EXPECT_EQ(char(w50.Geschlecht), 'M');
    EXPECT_EQ(w15.Name.text(), QStringLiteral(" 800 m Freistil"));
    EXPECT_EQ(w16.Name.text(), QStringLiteral(" 1500 m Freistil"));
    EXPECT_EQ(wk.read(1).Name.text(), QStringLiteral(" 100 m Lagen"));
    EXPECT_EQ(wk.read(1).minimalZeit.text(), QStringLiteral(" 0:59,30"));
    EXPECT_EQ(int(t.meet().file<meet::StartLimitSatz>(meet::kStartLimitsDat).read(1).BisAbschnitt), 2);
}

TEST(DmsProgramm, PoolLengthChoosesTheTableOfStructures3And4) {
    struct Fall {
        int laenge, struktur;
        const char* tabelle;
        const char* meldung; // nullptr: none
    };
    TeamMeet t;
    for (const Fall f : {Fall{25, 3, "FINA1000.25", nullptr}, Fall{50, 4, "FINA1000.50", nullptr},
                         Fall{33, 3, "FINA1000.50", "(  33 1/3 m  )\n\nEs wird die Punktetabelle für die 50-m-Bahn"},
                         Fall{16, 3, "FINA1000.25", "(  16 2/3 m  )\n\nEs wird die Punktetabelle für die 25-m-Bahn"},
                         Fall{20, 4, "FINA1000.25", "(  20 m  )"}, Fall{40, 4, "FINA1000.25", "(  40 m  )"},
                         Fall{50, 5, "FINA1000.25", nullptr}, Fall{50, 0, "1000_PKT", nullptr}, Fall{33, 2, "1000_PKT", nullptr}}) {
        VeranstaltungTitSatz titel = t.meet().titelDatei().read(0);
        titel.Bahnlaenge = uint8_t(f.laenge);
        t.meet().titelDatei().write(0, titel);
        wellar::test::ScriptedMessages msg;
        EXPECT_TRUE(dmsPunkteTabelle(t.meet(), f.struktur).endsWith(QString::fromLatin1(f.tabelle))) << f.laenge << "/" << f.struktur;
        ASSERT_EQ(msg.shown.size(), f.meldung ? 1u : 0u) << f.laenge << "/" << f.struktur;
        if (f.meldung) {
            EXPECT_TRUE(msg.shown[0].text.startsWith(QStringLiteral("Bahnlängen-Fehler !\n")));
            EXPECT_TRUE(msg.anyContains(QString::fromUtf8(f.meldung))) << f.meldung;
        }
    }
}

TEST(DmsProgramm, Structure3In33mPoolScoresOnThe50mTableWithFourStarts) {
    TeamMeet t(33);
    wellar::test::ScriptedMessages msg;
    ASSERT_TRUE(DmsInitialisieren(t.meet(), dms(3), Schreibrecht::fuerTests()));
    EXPECT_EQ(t.meet().anzahlWettkaempfe(), 52);
    EXPECT_TRUE(msg.anyContains(QStringLiteral("(  33 1/3 m  )")));
    const WkTitelSatz w = t.meet().wkTitelDatei().read(2);
    EXPECT_EQ(w.wertung(1).PunkteM.text(), tabellenZeit('5', "FM200"));
    EXPECT_EQ(char(w.wertung(1).Punktewertung), 'F');
    EXPECT_EQ(t.meet().wkTitelDatei().read(9).Name.text(), QStringLiteral(" 800 m Freistil"));
    const meet::StartLimitSatz limit = t.meet().file<meet::StartLimitSatz>(meet::kStartLimitsDat).read(1);
    EXPECT_EQ(int(limit.MaxEinzel), 4);
    EXPECT_EQ(int(limit.BisAbschnitt), 2);
    EXPECT_EQ(limit.AeltesterJg.text(), QStringLiteral("u.ä."));
}

TEST(DmsProgramm, ClubResultAtSectionEndOnlyKeepsTheLastEventOfEachSection) {
    TeamMeet t;
    wellar::test::ScriptedMessages msg;
    ASSERT_TRUE(DmsInitialisieren(t.meet(), dms(4, 1), Schreibrecht::fuerTests()));
    const auto alle = t.meet().wkTitelDatei().readAll();
    for (int n = 1; n <= 78; ++n)
        EXPECT_EQ(int(alle[size_t(n)].wertung(1).KonservenNr), n % 26 == 0 ? 101 : 73) << n;
}

TEST(DmsProgramm, MissingTableWritesNothing) {
    TeamMeet t;
    wellar::test::ScriptedMessages msg;
    QFile::remove(t.b.ctx().veranFolder() + QStringLiteral("1000_PKT"));
    vergissPunktetabellen();
    EXPECT_THROW(DmsInitialisieren(t.meet(), dms(0), Schreibrecht::fuerTests()), MeetIoError);
    EXPECT_EQ(t.meet().anzahlWettkaempfe(), 0);
    EXPECT_EQ(t.meet().abschnittDatei().read(1).Datum.text(), QStringLiteral("12.05.2024"));
    EXPECT_EQ(t.meet().file<meet::StartLimitSatz>(meet::kStartLimitsDat).read(1).MaxEinzel, 0);

    DmsOptionen m;
    m.form = DmsForm::Masters;
    QFile::remove(t.b.ctx().veranFolder() + QStringLiteral("MASTERS1000.25"));
    EXPECT_THROW(DmsInitialisieren(t.meet(), m, Schreibrecht::fuerTests()), MeetIoError);
    EXPECT_EQ(t.meet().anzahlWettkaempfe(), 0);
}

TEST(DmsProgramm, SplitFileIsPaddedTo201AndLongerFilesStay) {
    for (int vorher : {10, 300}) {
        TeamMeet t;
        wellar::test::ScriptedMessages msg;
        t.meet().zZeitenDatei().replaceAll(std::vector<Zwischenzeitensatz>(size_t(vorher)));
        DmsOptionen o;
        o.form = DmsForm::Masters;
        ASSERT_TRUE(DmsInitialisieren(t.meet(), o, Schreibrecht::fuerTests()));
        EXPECT_EQ(t.meet().zZeitenDatei().count(), std::max(vorher, 201));
        EXPECT_EQ(int(t.meet().zZeitenDatei().read(200).Strecke[0]), vorher == 300 ? 0 : -1);
    }
}

TEST(DmsProgramm, YouthProgrammeWithDefaultRows) {
    TeamMeet t;
    wellar::test::ScriptedMessages msg;
    DmsOptionen o;
    o.form = DmsForm::DMSJ;
    o.lageAbschnitt = {1, 1, 2, 2, 2};
    o.lageDatum = {QStringLiteral("04.03.2023"), QString(), QStringLiteral("05.03.2023"), QString(), QString()};
    ASSERT_TRUE(DmsInitialisieren(t.meet(), o, Schreibrecht::fuerTests()));
    Meet& m = t.meet();
    ASSERT_EQ(m.anzahlWettkaempfe(), 45);
    const auto alle = m.wkTitelDatei().readAll();
    const auto titel = [&](int n) { return alle[size_t(n)].Name.text(); };
    EXPECT_EQ(titel(1), QStringLiteral(" 4x50 m Freistil, Jugend E"));
    EXPECT_EQ(titel(2), QStringLiteral(" 4x100 m Freistil, Jugend D"));
    EXPECT_EQ(titel(28), QStringLiteral(" 4x25 m Schmetterling, Jugend E"));
    EXPECT_EQ(titel(29), QStringLiteral(" 4x50 m Schmetterling, Jugend D"));
    EXPECT_EQ(titel(30), QStringLiteral(" 4x50 m Schmetterling, Jugend D"));
    EXPECT_EQ(titel(37), QStringLiteral(" 4x50 m Lagen, Jugend E"));
    EXPECT_EQ(titel(45), QStringLiteral(" 4x100 m Lagen, Jugend A"));
    EXPECT_EQ(char(alle[1].Geschlecht), 'X');
    EXPECT_EQ(char(alle[2].Geschlecht), 'W');
    EXPECT_EQ(char(alle[3].Geschlecht), 'M');
    EXPECT_EQ(alle[1].AeltesterJg.text(), QStringLiteral("2014"));
    EXPECT_EQ(alle[1].JuengsterJg.text(), QStringLiteral("2015"));
    EXPECT_EQ(alle[9].AeltesterJg.text(), QStringLiteral("2006"));
    EXPECT_EQ(int(alle[1].Staffelteilnehmer), 4);
    EXPECT_EQ(alle[1].wertung(1).KonservenNr, 1);
    EXPECT_EQ(alle[28].minimalZeit.text(), QStringLiteral(" 2:00,00"));
    EXPECT_EQ(alle[28].maximalZeit.text(), QStringLiteral(" 4:00,00"));
    EXPECT_EQ(int(m.zZeitenDatei().read(28).Strecke[30]), 25);
    EXPECT_EQ(int(m.zZeitenDatei().read(29).Strecke[30]), 50);
    EXPECT_EQ(int(m.zZeitenDatei().read(2).Strecke[30]), 100);
    EXPECT_EQ(int(m.zZeitenDatei().read(2).Strecke[0]), 0);
    // Rows in the same section share its date.
    EXPECT_EQ(int(alle[10].Abschnitt), 1);
    EXPECT_EQ(alle[10].Datum.text(), QStringLiteral("04.03.2023"));
    EXPECT_EQ(alle[40].Datum.text(), QStringLiteral("05.03.2023"));
    EXPECT_EQ(m.abschnittDatei().read(2).Datum.text(), QStringLiteral("05.03.2023"));

    // Class templates 1900 (Jugend E) to 1907 behind the 108 standard ones.
    const auto wertung = m.wertungDatei().readAll();
    ASSERT_EQ(wertung.size(), 116u);
    EXPECT_EQ(wertung[108].alt.text(), QStringLiteral("1900"));
    EXPECT_EQ(wertung[108].Gruppentitel.text(), QStringLiteral("Jugend E"));
    EXPECT_EQ(wertung[115].jung.text(), QStringLiteral("1907"));
    EXPECT_EQ(wertung[115].Gruppentitel.text(), QStringLiteral("offene Klasse"));
    EXPECT_FALSE(bool(wertung[110].Sperre));
    RawRecordFile rangWert(m.path(dateien::RangWertDat), 2);
    ASSERT_EQ(rangWert.count(), 8);
    EXPECT_EQ(i16(rangWert.readRaw(0), 0), 108);
    EXPECT_EQ(i16(rangWert.readRaw(7), 0), 115);
}

TEST(DmsProgramm, YouthOpenClassAndShortMedleyOfJugendE) {
    TeamMeet t;
    wellar::test::ScriptedMessages msg;
    DmsOptionen o;
    o.form = DmsForm::DMSJ;
    o.jugendE = 0;
    o.altersklasse = {1, 22, 6};
    o.lageDatum[0] = QStringLiteral("01.06.2023");
    ASSERT_TRUE(DmsInitialisieren(t.meet(), o, Schreibrecht::fuerTests()));
    const auto alle = t.meet().wkTitelDatei().readAll();
    ASSERT_EQ(alle.size(), 16u);
    EXPECT_EQ(alle[1].Name.text(), QStringLiteral(" 4x100 m Freistil, offene Klasse"));
    EXPECT_EQ(alle[1].AeltesterJg.text(), QStringLiteral("u.ä."));
    EXPECT_EQ(alle[1].JuengsterJg.text(), QStringLiteral("2013"));
    EXPECT_EQ(alle[3].Name.text(), QStringLiteral(" 4x100 m Freistil, Altersklasse 20"));
    EXPECT_EQ(char(alle[3].Geschlecht), 'X');
    EXPECT_EQ(alle[14].Name.text(), QStringLiteral(" 4x25 m Lagen, Jugend E"));
}

TEST(DmsProgramm, YouthWithoutAgeClassIsRefused) {
    TeamMeet t;
    wellar::test::ScriptedMessages msg;
    DmsOptionen o;
    o.form = DmsForm::DMSJ;
    o.altersklasse.fill(0);
    EXPECT_FALSE(DmsInitialisieren(t.meet(), o, Schreibrecht::fuerTests()));
    EXPECT_TRUE(msg.anyContains(QStringLiteral("Altersklasse")));
    EXPECT_EQ(t.meet().anzahlWettkaempfe(), 0);
}

TEST(DmsProgramm, YouthRankingProfilesAndGroupsAppendedPerRun) {
    TeamMeet t;
    wellar::test::ScriptedMessages msg;
    DmsOptionen o;
    o.form = DmsForm::DMSJ;
    o.lageDatum[0] = QStringLiteral("04.03.2023");
    ASSERT_TRUE(DmsInitialisieren(t.meet(), o, Schreibrecht::fuerTests()));
    Meet& m = t.meet();
    const auto profile = RecordFile<RanglistenProfilSatz>(m.path(QStringLiteral("RangProf.Dat"))).readAll();
    ASSERT_EQ(profile.size(), 15u);
    const QStringList erwartet{QStringLiteral("nach Freistil - mixed"), QStringLiteral("nach Freistil - weiblich"),
                               QStringLiteral("nach Freistil - männlich")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(profile[size_t(i)].Profilname.text(), erwartet[i]);
        EXPECT_EQ(int(profile[size_t(i)].BisWk), 8);
        EXPECT_EQ(int(profile[size_t(i)].Geschlecht), 2 - i);
    }
    const RanglistenProfilSatz& letztes = profile[14];
    EXPECT_EQ(letztes.Profilname.text(), QStringLiteral("Endergebnis - männlich"));
    EXPECT_EQ(letztes.Ueberschrift.text(), QStringLiteral("Endergebnis - männlich"));
    EXPECT_EQ(profile[6].Ueberschrift.text(), QStringLiteral("Stand nach Rücken - mixed"));
    EXPECT_EQ(int(letztes.BisWk), 44);
    EXPECT_EQ(int(letztes.Addition), 1);
    EXPECT_EQ(int(letztes.Starts), 1);
    EXPECT_EQ(int(letztes.Minimum), 1);
    EXPECT_EQ(int(letztes.BisPlatz), 100);
    EXPECT_TRUE(bool(letztes.WkWahl[199]));
    EXPECT_TRUE(bool(letztes.WertungBeruecksichtigen[200 * 99 - 1]));
    EXPECT_EQ(int(letztes.WertungArray[0]), 108);
    EXPECT_EQ(int(letztes.WertungArray[7]), 115);
    EXPECT_EQ(int(letztes.WertungArray[8]), -1);
    const QByteArray roh = recordBytes(letztes);
    EXPECT_EQ(i16(roh, 303 + 2 * 98), -1);

    const auto gruppen = RecordFile<DruckePlanenSatz>(m.path(QStringLiteral("Rang_Profilgruppen.dat"))).readAll();
    ASSERT_EQ(gruppen.size(), 6u);
    EXPECT_EQ(gruppen[0].Bezeichnung.text(), QStringLiteral("## neue Gruppe ##"));
    EXPECT_EQ(gruppen[1].Bezeichnung.text(), QStringLiteral("nach Freistil"));
    EXPECT_EQ(int(gruppen[1].SatzNr), 1);
    EXPECT_EQ(int(gruppen[1].EinzelAuftrag[0].Art), 1);
    EXPECT_EQ(gruppen[1].EinzelAuftrag[0].Text1.text().trimmed(), QStringLiteral("nach Freistil - mixed"));
    EXPECT_EQ(gruppen[1].EinzelAuftrag[0].Text1.text().size(), 70);
    EXPECT_EQ(gruppen[1].EinzelAuftrag[2].Text1.text().trimmed(), QStringLiteral("nach Freistil - männlich"));
    EXPECT_EQ(int(gruppen[1].EinzelAuftrag[3].Art), 0);
    EXPECT_EQ(gruppen[5].Bezeichnung.text(), QStringLiteral("Endergebnis"));

    const auto wk = m.wkTitelDatei().readAll();
    const QStringList marken{QStringLiteral("[ nach Freistil ]"), QStringLiteral("[ nach Brust ]"), QStringLiteral("[ nach Rücken ]"),
                             QStringLiteral("[ nach Schmetterling ]"), QStringLiteral("[ Endergebnis ]")};
    for (int b = 1; b <= 5; ++b) {
        EXPECT_TRUE(bool(wk[size_t(9 * b)].AnschlussRangliste));
        EXPECT_EQ(wk[size_t(9 * b)].RanglistenProfil.text(), marken[b - 1].leftJustified(40, QLatin1Char(' ')));
    }
    EXPECT_FALSE(bool(wk[8].AnschlussRangliste));

    ASSERT_TRUE(DmsInitialisieren(m, o, Schreibrecht::fuerTests()));
    EXPECT_EQ(RecordFile<RanglistenProfilSatz>(m.path(QStringLiteral("RangProf.Dat"))).count(), 30);
    EXPECT_EQ(RecordFile<DruckePlanenSatz>(m.path(QStringLiteral("Rang_Profilgruppen.dat"))).count(), 11);
}

// Two workstations setting the profiles up at once: every group is kept, each at the
// record its number names.
TEST(DmsProgramm, ProfileGroupsOfTwoWorkstationsAreNumberedWhereTheyLand) {
    TeamMeet t;
    wellar::test::ScriptedMessages msg;
    DmsOptionen o;
    o.form = DmsForm::DMSJ;
    o.lageDatum[0] = QStringLiteral("04.03.2023");
    ASSERT_TRUE(DmsInitialisieren(t.meet(), o, Schreibrecht::fuerTests()));
    constexpr int kLaeufe = 10;
    const auto codes = wellar::test::inKindprozessen(2, [&] {
        for (int i = 0; i < kLaeufe; ++i) CreateTeamRankingProfiles(t.meet(), o);
        return 0;
    });
    EXPECT_EQ(codes, (std::vector<int>{0, 0}));
    const auto gruppen = RecordFile<DruckePlanenSatz>(t.meet().path(QStringLiteral("Rang_Profilgruppen.dat"))).readAll();
    ASSERT_EQ(gruppen.size(), size_t(1 + 5 + 2 * kLaeufe * 5));
    for (size_t i = 1; i < gruppen.size(); ++i) EXPECT_EQ(size_t(gruppen[i].SatzNr), i);
}

TEST(DmsProgramm, YouthFemaleOnlyGivesOneProfilePerBlock) {
    TeamMeet t;
    wellar::test::ScriptedMessages msg;
    DmsOptionen o;
    o.form = DmsForm::DMSJ;
    o.altersklasse = {19, 16};
    ASSERT_TRUE(DmsInitialisieren(t.meet(), o, Schreibrecht::fuerTests()));
    const auto profile = RecordFile<RanglistenProfilSatz>(t.meet().path(QStringLiteral("RangProf.Dat"))).readAll();
    ASSERT_EQ(profile.size(), 5u);
    EXPECT_EQ(profile[1].Profilname.text(), QStringLiteral("nach Brust - weiblich"));
    EXPECT_EQ(int(profile[1].BisWk), 3);
    const auto gruppen = RecordFile<DruckePlanenSatz>(t.meet().path(QStringLiteral("Rang_Profilgruppen.dat"))).readAll();
    EXPECT_EQ(int(gruppen[2].EinzelAuftrag[0].Art), 1);
    EXPECT_EQ(int(gruppen[2].EinzelAuftrag[1].Art), 0);
}

TEST(DmsProgramm, MastersProgrammeScoresAgeRelatedPointsWithItsCap) {
    TeamMeet t(50);
    wellar::test::ScriptedMessages msg;
    DmsOptionen o;
    o.form = DmsForm::Masters;
    o.datum = {QStringLiteral("09.03.2024"), QStringLiteral("10.03.2024"), QStringLiteral("01.01.2023")};
    ASSERT_TRUE(DmsInitialisieren(t.meet(), o, Schreibrecht::fuerTests()));
    Meet& m = t.meet();
    const auto alle = m.wkTitelDatei().readAll();
    ASSERT_EQ(alle.size(), 25u);
    for (int n = 1; n <= 24; ++n) {
        EXPECT_EQ(char(alle[size_t(n)].Geschlecht), 'X');
        EXPECT_EQ(alle[size_t(n)].JuengsterJg.text(), QStringLiteral("2004"));
        EXPECT_EQ(int(alle[size_t(n)].wertung(1).KonservenNr), 77);
        EXPECT_EQ(char(alle[size_t(n)].wertung(1).Punktewertung), 'a');
    }
    const QByteArray b = m.wkTitelDatei().readRaw(1);
    EXPECT_EQ(i16(b, 96 + 88), 1250);
    EXPECT_EQ(i16(b, 96 + 86), 0);
    EXPECT_EQ(alle[3].Name.text(), QStringLiteral(" 50 m Rücken"));
    EXPECT_EQ(alle[15].Name.text(), QStringLiteral(" 200 m Rücken"));
    EXPECT_EQ(alle[18].Name.text(), QStringLiteral(" 50 m Freistil"));
    EXPECT_EQ(alle[6].Name.text(), QStringLiteral(" 800 m Freistil"));
    EXPECT_EQ(int(alle[6].Zwischenzeiten), 7);
    EXPECT_EQ(alle[6].maximalZeit.text(), QStringLiteral("20:00,00"));
    EXPECT_EQ(alle[13].Datum.text(), QStringLiteral("10.03.2024"));
    EXPECT_EQ(int(alle[13].Abschnitt), 2);
    EXPECT_EQ(wellar::test::lies(m.path(QStringLiteral("PktAlter.001"))),
              wellar::test::lies(t.b.ctx().veranFolder() + QStringLiteral("MASTERS1000.50")));
}

TEST(DmsProgramm, MastersProgrammeByYearAndClubResultMode) {
    struct Fall {
        const char* datum;
        int modus;
        const char *wk3, *wk11;
        int konserve5;
    };
    for (const Fall f : {Fall{"01.01.2005", 0, " 200 m Rücken", " 400 m Lagen", 77},
                         Fall{"01.01.2006", 1, " 100 m Schmetterling", " 50 m Schmetterling", 73},
                         Fall{"01.01.2007", 1, " 100 m Schmetterling", " 50 m Schmetterling", 73}}) {
        TeamMeet t;
        wellar::test::ScriptedMessages msg;
        DmsOptionen o;
        o.form = DmsForm::Masters;
        o.vereinsergebnis = f.modus;
        o.datum[0] = QString::fromLatin1(f.datum);
        ASSERT_TRUE(DmsInitialisieren(t.meet(), o, Schreibrecht::fuerTests()));
        const auto alle = t.meet().wkTitelDatei().readAll();
        EXPECT_EQ(alle[3].Name.text(), QString::fromUtf8(f.wk3)) << f.datum;
        EXPECT_EQ(alle[4].Name.text(), f.modus ? QStringLiteral(" 200 m Rücken") : QStringLiteral(" 100 m Schmetterling"));
        EXPECT_EQ(alle[11].Name.text(), QString::fromUtf8(f.wk11)) << f.datum;
        EXPECT_EQ(int(alle[5].wertung(1).KonservenNr), f.konserve5);
        EXPECT_EQ(int(alle[12].wertung(1).KonservenNr), 77);
        EXPECT_EQ(int(alle[24].wertung(1).KonservenNr), 77);
    }
}

TEST(DmsProgramm, DatesAndKinds) {
    EXPECT_EQ(datumAusEingabe(QStringLiteral("2024-03-09"), true), QStringLiteral("09.03.2024"));
    EXPECT_EQ(datumAusEingabe(QStringLiteral("09.03.2024"), false), QStringLiteral("09.03.2024"));
    const QStringList bahnen = bahnenEintraege();
    EXPECT_EQ(bahnen.first(), QStringLiteral(" 3"));
    EXPECT_EQ(bahnen[1], QStringLiteral(" 3, doppelt"));
    EXPECT_EQ(bahnen.indexOf(QStringLiteral("10, doppelt")) + 1, bahnen.indexOf(QStringLiteral("11")));
    EXPECT_FALSE(bahnen.contains(QStringLiteral("11, doppelt")));
    EXPECT_EQ(altersklassenEintraege().size(), 25);
    EXPECT_EQ(altersklassenEintraege()[24], QStringLiteral(" Jugend E   ( mixed )"));
    for (int n : {24, 52, 64, 68, 72, 78}) EXPECT_EQ(teamArt(n), TeamArt::DMS) << n;
    for (int n : {45, 5, 120}) EXPECT_EQ(teamArt(n), TeamArt::DMSJ) << n;
    for (int n : {0, 23, 71}) EXPECT_EQ(teamArt(n), TeamArt::Keine) << n;
}
