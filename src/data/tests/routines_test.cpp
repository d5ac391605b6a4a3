#include "eintraege.h"
#include "meetbuilder.h"
#include "personen.h"
#include "scriptedmessages.h"
#include "wktitel.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

TEST(EventRecord, LaneCountSectionsAndNumbers) {
    MeetBuilder b;
    Meet& m = b.meet();
    b.addEvent({.alpha = "1", .bahnen = 8, .doppelt = true, .abschnitt = 1});
    b.addEvent({.alpha = "2a", .bahnen = 6, .abschnitt = 1});
    b.addEvent({.alpha = "3", .abschnitt = 2});
    m.AssignEventFiles(1);
    EXPECT_EQ(GetLaneCount(m), 16);
    m.AssignEventFiles(2);
    EXPECT_EQ(GetLaneCount(m), 6);
    EXPECT_TRUE(StartsNewSection(m, 1));
    EXPECT_FALSE(StartsNewSection(m, 2));
    EXPECT_TRUE(StartsNewSection(m, 3));
    EXPECT_EQ(GetEventNumberText(m, 2), "  2a");
    EXPECT_EQ(GetEventNumberText(m, 4), "????");
    EXPECT_EQ(FindEventIndex(m, "2a"), 2);
    EXPECT_EQ(FindEventIndex(m, "3"), 3);
    m.listeWkFolge << "1234";
    EXPECT_EQ(FindEventIndex(m, "12345"), 4);
    EXPECT_EQ(FindEventIndex(m, "9"), -1);
}

TEST(AddEntry, SlotsStatusAndRelayMembers) {
    ScriptedMessages msgs;
    auto s = makeStandardMeet();
    Meet& m = s.meet();
    // Free slot 2 of event 1 is reused.
    m.AssignEventFiles(s.wkFreistil);
    Meldesatz leer = m.meldungDatei().read(0);
    m.meldungDatei().write(2, leer);
    const int neu = s.builder->addSwimmer(s.clubNord, "Neu", "Nina", "2013", 'W');
    EXPECT_EQ(AddEntry(m, false, s.wkFreistil, neu, " 1:11,11xyz", false, false, false), 2);
    const Meldesatz e = m.meldungDatei().read(2);
    EXPECT_EQ(e.Meldezeit.text(), " 1:11,11");
    EXPECT_EQ(e.Status, ' ');
    EXPECT_EQ(int(e.SatzNr), 2);

    // A person withdrawn from the whole meet gets status 'Z'.
    Namensatz n = m.namenDatei().read(neu);
    n.Abmeldung = true;
    m.namenDatei().write(neu, n);
    const int z = AddEntry(m, false, s.wkBrust, neu, " 0:40,00", false, false, false);
    EXPECT_EQ(m.meldungDatei().read(z).Status, 'Z');

    // Relay: members appended after the existing ones, placeholders of the club.
    m.AssignEventFiles(s.wkStaffel);
    EXPECT_EQ(m.staffelDatei().count(), 9);
    const int platzhalter = GetClubRelayNameRecord(m, s.clubNord);
    // The club's team again: the duplicate is only warned about.
    const int team = m.meldungDatei().read(1).Name;
    const int r = AddEntry(m, false, s.wkStaffel, team, " 2:00,00", false, true, false);
    const Meldesatz rel = m.meldungDatei().read(r);
    EXPECT_EQ(int(rel.StaffelAbNr), 9);
    ASSERT_EQ(m.staffelDatei().count(), 13);
    for (int j = 9; j < 13; ++j) {
        const Staffelsatz st = m.staffelDatei().read(j);
        EXPECT_EQ(int(st.SatzNr), j);
        EXPECT_EQ(int(st.Name), platzhalter);
    }
    EXPECT_TRUE(msgs.anyContains("m e h r f a c h"));

    // Person 0 skips the duplicate check.
    msgs.shown.clear();
    AddEntry(m, false, s.wkFreistil, 0, "", false, false, false);
    AddEntry(m, false, s.wkFreistil, 0, "", false, false, false);
    EXPECT_TRUE(msgs.shown.empty());
}

TEST(AddEntry, DuplicateRules) {
    struct Case { bool compulsory, warnOnly; int answer; bool accepted; bool asked; };
    const Case cases[] = {
        {true, false, 0, true, false},        // compulsory: silently accepted
        {false, true, 0, true, true},         // warning only, then accepted
        {false, false, mrNein, false, true},  // question answered "Nein"
        {false, false, mrJa, true, true},     // question answered "Ja"
    };
    for (const auto& c : cases) {
        ScriptedMessages msgs;
        auto s = makeStandardMeet();
        Meet& m = s.meet();
        if (c.answer) msgs.answer(c.answer);
        m.AssignEventFiles(s.wkFreistil);
        const qint64 vorher = m.meldungDatei().count();
        const int r = AddEntry(m, false, s.wkFreistil, s.anna, " 1:00,00", false, c.warnOnly, c.compulsory);
        EXPECT_EQ(r >= 0, c.accepted);
        EXPECT_EQ(m.meldungDatei().count(), vorher + (c.accepted ? 1 : 0));
        ASSERT_EQ(msgs.shown.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_TRUE(msgs.shown[0].text.startsWith("Doppelte Meldung !\n\nAnna Berg\nSV Nord\nist zum WK    1"));
            EXPECT_EQ(msgs.shown[0].art, c.warnOnly ? 'W' : 'C');
            if (!c.warnOnly) {
                EXPECT_EQ(msgs.shown[0].defaultSchalter, 2);
            }
        }
        if (c.compulsory) {
            EXPECT_TRUE(m.meldungDatei().read(r).Pflichtteilnehmer);
        }
    }
}

TEST(AddEntry, SwimOffGoesToItsOwnFileAndOpenWaterZeroTime) {
    auto s = makeStandardMeet();
    Meet& m = s.meet();
    s.builder->freiwasser(true);
    const int r = AddEntry(m, false, s.wkFreistil, s.dirk, " 1:00,00", true, false, false);
    EXPECT_EQ(r, 1);
    EXPECT_TRUE(m.meldungDatei().path().endsWith("MeldungN.001"));
    EXPECT_EQ(m.meldungDatei().read(1).Endzeit.text(), "@0000,00");
    m.AssignEventFiles(s.wkFreistil);
    EXPECT_EQ(m.meldungDatei().count(), 4);
}

TEST(DeleteEntriesOfName, ClearsEntriesIndexesAndKeepsBinding) {
    auto s = makeStandardMeet();
    Meet& m = s.meet();
    s.builder->setLane(s.wkFreistil, 1, 3, 1);
    s.builder->setLane(s.wkFreistil, 1, 4, 2);
    m.AssignEventFiles(s.wkFreistil);
    m.meldlistDatei().appendAll({U16(2), U16(1), U16(3)});
    m.AssignEventFiles(s.wkBrust);
    DeleteEntriesOfName(m, s.anna);
    EXPECT_EQ(m.aktuellerWk(), s.wkBrust);
    m.AssignEventFiles(s.wkFreistil);
    const Meldesatz e = m.meldungDatei().read(1);
    EXPECT_EQ(int(e.Name), 0);
    EXPECT_EQ(e.Status, kStatusLeer);
    EXPECT_EQ(int(m.meldeergDatei().read(3)), 0);
    EXPECT_EQ(int(m.meldeergDatei().read(4)), 2);
    EXPECT_EQ(int(m.meldlistDatei().read(2)), 0);
    EXPECT_EQ(int(m.meldlistDatei().read(1)), 2);

    // Relay members of a deleted team are cleared.
    m.AssignEventFiles(s.wkStaffel);
    const int teamSued = m.meldungDatei().read(2).Name;
    DeleteEntriesOfName(m, teamSued);
    m.AssignEventFiles(s.wkStaffel);
    for (int j = 5; j < 9; ++j) EXPECT_EQ(int(m.staffelDatei().read(j).Name), 0);
    EXPECT_EQ(int(m.staffelDatei().read(1).Name), GetClubRelayNameRecord(m, s.clubNord));
}

TEST(RelayHelpers, PlaceholderAndAgeSum) {
    auto s = makeStandardMeet();
    Meet& m = s.meet();
    const int p = GetClubRelayNameRecord(m, s.clubNord);
    EXPECT_EQ(GetClubRelayNameRecord(m, s.clubNord), p);
    const Namensatz n = m.namenDatei().read(p);
    EXPECT_EQ(n.Geschlecht, '.');
    EXPECT_EQ(n.Familienname.text(), QString(20, '.'));
    EXPECT_EQ(n.Jahrgang.text(), "....");

    int jg[4];
    const char* jahre[] = {"2010", "2011", "2011", "2012"};
    for (int i = 0; i < 4; ++i) jg[i] = s.builder->addSwimmer(s.clubNord, "S", QString::number(i), jahre[i], 'W');
    m.AssignEventFiles(s.wkStaffel);
    m.puffer().wk = m.wkTitelDatei().read(s.wkStaffel);
    Meldesatz e = m.meldungDatei().read(1);
    for (int j = 0; j < 4; ++j) {
        Staffelsatz st = m.staffelDatei().read(e.StaffelAbNr + j);
        st.Name = uint16_t(jg[j]);
        m.staffelDatei().write(e.StaffelAbNr + j, st);
    }
    EXPECT_EQ(GetRelayAgeSumText(m, e), "");
    e.Status = 'A';
    EXPECT_EQ(GetRelayAgeSumText(m, e), "(52 Jahre)");
    // A leg still held by the club's placeholder (year "....") leaves the sum unknown.
    Staffelsatz offen = m.staffelDatei().read(e.StaffelAbNr + 3);
    offen.Name = uint16_t(p);
    m.staffelDatei().write(e.StaffelAbNr + 3, offen);
    EXPECT_EQ(GetRelayAgeSumText(m, e), "(? Jahre)");
}

// The age sum stands for the relay's age class: a member without a year, a leg not
// named yet or an event date without a year give no sum, never a smaller one.
TEST(RelayHelpers, AnAgeSumOnlyFromKnownYears) {
    struct Fall {
        const char* name;
        const char* jahrgang;  // of the third member
        bool dritterBenannt;
        const char* datum;
        const char* soll;
    };
    const Fall faelle[] = {
        {"all known", "2011", true, "", "(52 Jahre)"},
        {"a year of points", "....", true, "", "(? Jahre)"},
        {"a year left empty", "", true, "", "(? Jahre)"},
        {"a leg not named", "2011", false, "", "(? Jahre)"},
        {"no year in the event's date", "2011", true, "  .  .    ", "(? Jahre)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto s = makeStandardMeet();
        Meet& m = s.meet();
        const char* jahre[] = {"2010", "2011", f.jahrgang, "2012"};
        int jg[4];
        for (int i = 0; i < 4; ++i) jg[i] = s.builder->addSwimmer(s.clubNord, "S", QString::number(i), jahre[i], 'W');
        m.AssignEventFiles(s.wkStaffel);
        m.puffer().wk = m.wkTitelDatei().read(s.wkStaffel);
        if (*f.datum) m.puffer().wk.Datum.set(QString::fromLatin1(f.datum));
        Meldesatz e = m.meldungDatei().read(1);
        for (int j = 0; j < 4; ++j) {
            Staffelsatz st = m.staffelDatei().read(e.StaffelAbNr + j);
            st.Name = uint16_t(j == 2 && !f.dritterBenannt ? 0 : jg[j]);
            m.staffelDatei().write(e.StaffelAbNr + j, st);
        }
        e.Status = 'A';
        EXPECT_EQ(GetRelayAgeSumText(m, e), QString::fromLatin1(f.soll));
    }
}

TEST(IsStatusShown, MaskTable) {
    MeetBuilder b;
    Meet& m = b.meet();
    struct Case { int mask; char status; bool whole; int value; int expected; };
    const Case cases[] = {
        {1, 'Z', false, 1, 0}, {2, 'Z', false, 1, 1}, {2, 'Z', true, 1, 0}, {0, 'A', false, 1, 1},
        {32, 'A', false, 1, 0}, {16, 'D', false, 1, 0}, {8, 'N', false, 1, 0}, {4, 'F', false, 1, 0},
        {63, 'k', false, 1, 1}, {0, 'A', false, 0, 0},
    };
    for (const auto& c : cases) {
        m.puffer().titel.ENMMaske = uint16_t(c.mask);
        EXPECT_EQ(IsStatusShown(m, c.status, uint8_t(c.value), c.whole), c.expected) << c.mask << c.status;
    }
}

TEST(People, NamesAnonymisationAndStartNumbers) {
    auto s = makeStandardMeet();
    Meet& m = s.meet();
    Namensatz n = m.namenDatei().read(s.anna);
    n.Namenzusatz.set("Dr.");
    EXPECT_EQ(FormatPersonName(m, n, true), "Dr. Anna Berg");
    EXPECT_EQ(FormatPersonName(m, n, false), "Dr. Berg, Anna");
    n.Namenzusatz.set("");
    EXPECT_EQ(FormatPersonName(m, n, true), "Anna Berg");

    PrepareExtraNameFiles(m);
    Namen2Satz z = m.namen2Datei().read(s.anna);
    z.Anonym = true;
    m.namen2Datei().write(s.anna, z);
    EXPECT_EQ(FormatPersonName(m, n, true), "Anna Berg");
    m.ctx().anonymAusgabe = true;
    EXPECT_EQ(FormatPersonName(m, n, true), "»anonymisiert«");
    m.puffer().titel.AusdruckInEnglisch = true;
    EXPECT_EQ(FormatPersonName(m, n, true), "»anonymised«");

    EXPECT_EQ(GetStartNumberText(m, 1, 1, 0, false), "--- fehlt ---");
    m.startNrDatei().createWith(Startnummernsatz{});
    Startnummernsatz sn;
    sn.Nr.set("17");
    sn.WK = 1;
    sn.Satz = 1;
    m.startNrDatei().append(sn);
    EXPECT_EQ(GetStartNumberText(m, 1, 1, 0, true), "17&nbsp;&nbsp;");
    EXPECT_EQ(GetStartNumberText(m, 1, 1, 0, false), "17  ");
    EXPECT_FALSE(HasDiverseSwimmers(m));
    s.builder->addSwimmer(s.clubNord, "D", "D", "2000", 'D');
    EXPECT_TRUE(HasDiverseSwimmers(m));
}

TEST(People, ExtraNameFilesGrowAndGetThreeNationPlaces) {
    MeetBuilder b;
    Meet& m = b.meet();
    PrepareExtraNameFiles(m);
    auto f = m.namen2Datei();
    EXPECT_EQ(f.count(), 5000);
    EXPECT_EQ(f.read(4999).Nationen.text(), ";;;");
    EXPECT_EQ(m.trainerDatei().read(0).text(), QString(40, ' '));
    auto alle = f.readAll();
    alle.resize(4000);
    alle[1].Nationen.set("GER");
    alle[2].Nationen.set("GER;AUT;");
    f.replaceAll(alle);
    // Refilled only where the user said yes (the opening asks).
    ErgaenzeNamenzusatzdateien(m);
    EXPECT_EQ(f.count(), 5000);
    EXPECT_EQ(f.read(1).Nationen.text(), "GER;;;");
    EXPECT_EQ(f.read(2).Nationen.text(), "GER;AUT;;");
    EXPECT_EQ(f.read(4500).Nationen.text(), f.read(0).Nationen.text());
}

// Outside the opening's question a lost part of the extra person files is the file's
// error: nothing refilled or made that would hide it. Files merely missing are made.
TEST(People, ALostPartOfTheExtraNameFilesIsTheFilesErrorNeverRefilled) {
    struct Fall {
        const char* name;
        std::function<void(Meet&)> schaden;
        QString fehlerDatei;  // empty: no loss, the files are made
    };
    const std::vector<Fall> faelle = {
        {"Namen2.dat short of records", [](Meet& m) { QFile(m.namen2Datei().diskPath()).resize(4000 * qint64(sizeof(Namen2Satz))); },
         QStringLiteral("Namen2.dat")},
        {"Trainer.dat lost while a swimmer names a coach",
         [](Meet& m) {
             Namen2Satz z = m.namen2Datei().read(1);
             z.TrainerNr = 1;
             m.namen2Datei().write(1, z);
             m.trainerDatei().remove();
         },
         QStringLiteral("Trainer.dat")},
        {"Trainer.dat missing, no coach named", [](Meet& m) { m.trainerDatei().remove(); }, QString()},
        {"Namen2.dat missing", [](Meet& m) { m.namen2Datei().remove(); }, QString()},
        // Record 0 alone: just made (as the data upgrade makes it), filled from it.
        {"Namen2.dat of its record 0 alone", [](Meet& m) { QFile(m.namen2Datei().diskPath()).resize(qint64(sizeof(Namen2Satz))); },
         QString()},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        MeetBuilder b;
        b.addSwimmer(b.addClub("SV Nord"), "Berg", "Anna", "2010", 'W');
        Meet& m = b.meet();
        ErgaenzeNamenzusatzdateien(m);
        fall.schaden(m);
        const auto groesse = [&](const QString& pfad) { return QFileInfo::exists(pfad) ? QFileInfo(pfad).size() : qint64(-1); };
        const qint64 namen2 = groesse(m.namen2Datei().diskPath()), trainer = groesse(m.trainerDatei().diskPath());
        if (fall.fehlerDatei.isEmpty()) {
            PrepareExtraNameFiles(m);
            EXPECT_EQ(m.namen2Datei().count(), 5000);
            EXPECT_TRUE(m.trainerDatei().exists());
            continue;
        }
        try {
            PrepareExtraNameFiles(m);
            ADD_FAILURE() << "kein Dateifehler";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(fall.fehlerDatei)) << e.path().toStdString();
        }
        EXPECT_EQ(groesse(m.namen2Datei().diskPath()), namen2);
        EXPECT_EQ(groesse(m.trainerDatei().diskPath()), trainer);
        // After the user's yes the files are whole again.
        ErgaenzeNamenzusatzdateien(m);
        PrepareExtraNameFiles(m);
        EXPECT_EQ(m.namen2Datei().count(), 5000);
        EXPECT_TRUE(m.trainerDatei().exists());
    }
}

TEST(People, JudgePositionCodes) {
    MeetBuilder b;
    Meet& m = b.meet();
    struct Case { bool ow; int pos; bool en; const char* code; };
    const Case cases[] = {
        {false, 6, false, ""},     {false, 1, false, "SCH"},  {false, 5, true, "ANN"}, {false, 52, false, "ZN"},
        {false, 53, false, "RZN"}, {false, 115, true, "IOT"}, {false, 145, false, "ZBV"}, {false, 146, false, ""},
        {true, 2, false, "ASCH"},  {true, 2, true, "REF"},    {true, 18, true, "OTH"}, {true, 20, true, "WKH"},
        {true, 50, false, "ZBV"},  {true, 51, false, ""},
    };
    for (const auto& c : cases) {
        m.puffer().titel.Freiwasser = c.ow;
        EXPECT_EQ(GetJudgePositionCode(m, c.pos, c.en), QString(c.code)) << c.ow << " " << c.pos;
    }
    EXPECT_EQ(m.kariPosDatei().count(), 31);
    EXPECT_EQ(m.kariPosDatei().read(3).text(), "zusätzliche Position  3");
}

TEST(People, ClubJudgeRecordOnlyOnce) {
    auto s = makeStandardMeet();
    Meet& m = s.meet();
    EnsureClubJudgeRecord(m, s.clubSued);
    EnsureClubJudgeRecord(m, s.clubSued);
    ASSERT_EQ(m.kariDatei().count(), 2);
    const Kampfrichtersatz k = m.kariDatei().read(1);
    EXPECT_EQ(k.Name.text(), QString(30, '.'));
    EXPECT_TRUE(k.Abschnitt[255]);
}

TEST(People, ArchivesAndNamesFromArchive) {
    auto s = makeStandardMeet();
    Meet& m = s.meet();
    Vereinssatz v = m.vereineDatei().read(s.clubNord);
    v.Archiv.set("NORD.ARC");
    m.vereineDatei().write(s.clubNord, v);
    ConvertJudgesArchive(m);
    RecordFile<Namenarchivsatz> archiv(m.ctx().archivFolder() + "NORD.ARC");
    ASSERT_TRUE(archiv.exists());
    EXPECT_EQ(archiv.read(0).Jahrgang.text(), "....");
    EXPECT_TRUE(QFileInfo::exists(m.ctx().archivFolder() + "Kampfrichter.ARC"));

    Namenarchivsatz a;
    a.SatzNr = 1;
    a.Familienname.set("Archiv");
    a.Vorname.set("Alma");
    a.IdNr.set("12345");
    a.Jahrgang.set("2008");
    a.Geschlecht = 'W';
    archiv.append(a);
    EXPECT_FALSE(NameRecordExists(m, a, s.clubNord));
    int nr = 1;
    AddNameFromArchive(m, nr, "SV Nord");
    EXPECT_EQ(m.namenDatei().read(nr).WkPass.text(), "12345");
    EXPECT_TRUE(NameRecordExists(m, a, s.clubNord));

    // An archive name that leads outside the archive folder is not used.
    v.Archiv.set("../evil");
    EXPECT_TRUE(clubArchivePath(m.ctx(), v).isEmpty());
}

TEST(MeetLevel, SectionDateLanesAndLimits) {
    auto s = makeStandardMeet();
    Meet& m = s.meet();
    EXPECT_EQ(GetSectionDate(m, 1), "12.05.2024");
    m.puffer().titel.BahnenAbNull = true;
    EXPECT_EQ(ToDisplayedLane(m, 1), 0);
    EXPECT_EQ(FromDisplayedLane(m, 0), 1);
    m.puffer().titel.BahnenAbNull = false;
    EXPECT_EQ(ToDisplayedLane(m, 1), 1);

    MeldezeitGrenzenSatz g;
    g.Grenze[0].set("eigen");
    m.grenzenDatei().replaceAll(std::vector<MeldezeitGrenzenSatz>(2, g));
    const auto f = PrepareEntryTimeLimitsFile(m);
    EXPECT_EQ(f.count(), 4);
    EXPECT_EQ(f.read(1).Grenze[0].text(), "eigen");
    EXPECT_EQ(f.read(3).Grenze[19].text(), " 0:00:00,00");

    EXPECT_TRUE(AssignPointsTableFile(m.ctx(), '2', "x").endsWith("VERAN/FINA1000.25"));
    EXPECT_EQ(AssignPointsTableFile(m.ctx(), 'X', "vorher"), "vorher");
}

// Swim-off entries (MeldungN.) belong to the person as much as entries do: they
// count as use and go when the person's entries are deleted. A relay entered
// without members (StaffelAbNr 0) leaves the other teams' legs alone.
TEST(DeleteEntriesOfName, NachschwimmerUndStaffelOhneTeilnehmer) {
    ScriptedMessages msgs;
    auto s = makeStandardMeet();
    Meet& m = s.meet();
    const int emma = s.builder->addSwimmer(s.clubNord, QStringLiteral("Nur"), QStringLiteral("Emma"), QStringLiteral("2010"), 'W');
    const int nach = AddEntry(m, false, s.wkFreistil, emma, QStringLiteral(" 1:10,00"), true, true, false);
    ASSERT_GT(nach, 0);
    m.AssignEventFiles(s.wkFreistil);
    EXPECT_TRUE(benutzteNamen(m).count(emma));

    setzeProtokollSperre(m, s.wkFreistil, 0);
    DeleteEntriesOfName(m, emma);
    const auto n = m.eventFile<Meldesatz>(wkdateien::MeldungN, s.wkFreistil);
    EXPECT_EQ(int(n.read(nach).Name), 0);
    EXPECT_FALSE(benutzteNamen(m).count(emma));
    EXPECT_EQ(protokollSperre(m, s.wkFreistil), 1);

    // A team without member records: the legs of record 0.. belong to others.
    const int team = s.builder->addSwimmer(s.clubSued, QStringLiteral("SC Süd 2"), QString(), QString(), 'S');
    const int ohne = s.builder->addEntry(s.wkStaffel, team);
    s.builder->changeEntry(s.wkStaffel, ohne, [](Meldesatz& e) { e.StaffelAbNr = 0; });
    m.AssignEventFiles(s.wkStaffel);
    const std::vector<Staffelsatz> vorher = m.staffelDatei().readAll();
    const int nord = GetClubRelayNameRecord(m, s.clubNord);
    ASSERT_EQ(int(vorher[1].Name), nord);
    DeleteEntriesOfName(m, team);
    m.AssignEventFiles(s.wkStaffel);
    const std::vector<Staffelsatz> nachher = m.staffelDatei().readAll();
    for (size_t i = 0; i < 5 && i < vorher.size(); ++i) EXPECT_EQ(int(nachher[i].Name), int(vorher[i].Name)) << i;
}

// An event that PRSPERRE holds no mark for (the file lost its end, or the event came
// after it) is out of date: printing its protocol first offers to sort it, never
// takes an unsorted protocol as sorted.
TEST(ProtokollSperre, EinWettkampfOhneMarkeIstNichtSortiert) {
    ScriptedMessages msgs;
    auto s = makeStandardMeet();
    Meet& m = s.meet();
    setzeProtokollSperre(m, s.wkFreistil, 0);
    EXPECT_EQ(protokollSperre(m, s.wkFreistil), 0);
    const auto f = m.prSperreDatei();
    QFile datei(f.path());
    ASSERT_TRUE(datei.resize(s.wkFreistil));
    EXPECT_EQ(protokollSperre(m, s.wkFreistil), 1);
    ASSERT_TRUE(datei.remove());
    EXPECT_EQ(protokollSperre(m, s.wkFreistil), 1);
}
