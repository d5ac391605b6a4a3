// The data check at opening: each repair on a small broken meet, the reports, and
// the meet lock around the repairs.
#include "schadensduldung.h"
#include "datenpruefung.h"
#include "beschaedigtedaten.h"

#include "eintraege.h"
#include "eintragestation.h"
#include "kindprozesse.h"
#include "aenderungsschritte.h"
#include "meetbuilder.h"
#include "meetverweise.h"
#include "mehrdateienvorgang.h"
#include "ordnerstand.h"
#include "testdateien.h"
#include "scriptedmessages.h"
#include "sperren.h"
#include "staffelbeine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

#include <iostream>

namespace wellar {
namespace {

using test::MeetBuilder;
using test::ScriptedMessages;

void schreibeDatei(const QString& pfad, int bytes) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(bytes, 'x'));
}

// Questions that hold `jaBei` are answered "Ja"; every other message gets its preset
// answer (a question of a repair: "Nein").
struct Antworten : ScriptedMessages {
    QStringList jaBei{QStringLiteral("Sollen diese Namen jetzt"), QStringLiteral("Sollen sie geleert werden?")};
    int zeige(const Meldung& m) override {
        for (const QString& t : jaBei)
            if (m.text.contains(t)) {
                shown.push_back(m);
                return mrJa;
            }
        return ScriptedMessages::zeige(m);
    }
};

class Pruefung : public ::testing::Test {
protected:
    Antworten msgs;
    MeetBuilder b;
    Meet& meet = b.meet();

    WkTitelSatz wk(int n) { return meet.wkTitelDatei().read(n); }
    void schreibeWk(int n, const WkTitelSatz& w) { meet.wkTitelDatei().write(n, w); }
    bool gezeigt(const QString& teil) const { return msgs.anyContains(teil); }
};

// ------------------------------------------------------------------ club links

TEST_F(Pruefung, BrokenClubLinksGoToTheErrorClub) {
    const int nord = b.addClub("SV Nord", "NORD");
    const int weg = b.addClub("Aufgelöst"); // archive "........": deleted
    const int anna = b.addSwimmer(nord, "Berg", "Anna", "2010", 'W');
    const int otto = b.addSwimmer(weg, "Alt", "Otto", "2009", 'M');
    const int ida = b.addSwimmer(nord, "Fern", "Ida", "2011", 'W');
    const int ohne = b.addSwimmer(0, "Ohne", "Verein", "2010", 'W');
    const int wk1 = b.addEvent({.name = " 100 m Freistil"});
    const int eAnna = b.addEntry(wk1, anna);
    const int eOhne = b.addEntry(wk1, ohne);
    // Ida's club number lies beyond the last club; an entry points at template 0.
    auto n = meet.namenDatei().read(ida);
    n.Verein = 77;
    meet.namenDatei().write(ida, n);
    const int eNull = b.addEntry(wk1, b.addSwimmer(nord, "Null", "Punkt", "2010", 'W'));
    auto m = meet.eventFile<Meldesatz>(wkdateien::Meldung, wk1).read(eNull);
    m.Name = 0;
    meet.eventFile<Meldesatz>(wkdateien::Meldung, wk1).write(eNull, m);
    const qint64 namenVorher = meet.namenDatei().count();

    RepairClubLinks(meet, Schreibrecht::fuerTests());

    const auto vereine = meet.vereineDatei().readAll();
    // The error club takes the first deleted club record.
    EXPECT_EQ(vereine[size_t(weg)].Bezeichnung.text(), ">> Vereins-Fehler <<");
    EXPECT_EQ(vereine[size_t(weg)].Archiv.text(), "SYSTEM");
    EXPECT_EQ(meet.namenDatei().read(otto).Verein, weg);
    EXPECT_EQ(meet.namenDatei().read(ida).Verein, weg);
    EXPECT_EQ(meet.namenDatei().read(ohne).Verein, weg);
    EXPECT_EQ(meet.namenDatei().read(anna).Verein, nord);
    // The entry of template 0 got a swimmer of its own at the end.
    ASSERT_EQ(meet.namenDatei().count(), namenVorher + 1);
    const auto neu = meet.eventFile<Meldesatz>(wkdateien::Meldung, wk1).read(eNull);
    EXPECT_EQ(neu.Name, namenVorher);
    EXPECT_EQ(meet.namenDatei().read(namenVorher).Verein, weg);
    EXPECT_EQ(meet.namenDatei().read(0).Verein, 0);
    EXPECT_EQ(meet.eventFile<Meldesatz>(wkdateien::Meldung, wk1).read(eAnna).Name, anna);
    EXPECT_EQ(meet.eventFile<Meldesatz>(wkdateien::Meldung, wk1).read(eOhne).Name, ohne);
    // One note per run; the system archive exists.
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.startsWith("Namen mit falscher Vereins-Verknüpfung"));
    EXPECT_FALSE(msgs.shown[0].sound);
    EXPECT_TRUE(QFileInfo(resolvePath(b.dataFolder() + "Archiv/SYSTEM")).isFile());

    msgs.shown.clear();
    RepairClubLinks(meet, Schreibrecht::fuerTests());
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(Pruefung, ErrorClubIsAppendedWithoutDeletedRecord) {
    b.addClub("SV Nord", "NORD");
    EXPECT_EQ(FindOrCreateClub(meet, "  >> Vereins-Fehler <<  "), 2);
    EXPECT_EQ(FindOrCreateClub(meet, ">> Vereins-Fehler <<"), 2);
    EXPECT_EQ(meet.vereineDatei().count(), 3);
}

TEST_F(Pruefung, RelayMembersWithoutClubGetTheErrorClub) {
    auto s = test::makeStandardMeet();
    Meet& m = s.meet();
    m.AssignEventFiles(s.wkStaffel);
    const auto e1 = m.meldungDatei().read(1);
    const int ohne = s.builder->addSwimmer(0, "Staffel", "Ohne", "2010", 'W');
    auto mitglied = m.staffelDatei().read(e1.StaffelAbNr);
    mitglied.Name = uint16_t(ohne);
    m.staffelDatei().write(e1.StaffelAbNr, mitglied);
    RepairClubLinks(m, Schreibrecht::fuerTests());
    EXPECT_EQ(m.namenDatei().read(ohne).Verein, FindOrCreateClub(m, ">> Vereins-Fehler <<"));
    EXPECT_EQ(m.namenDatei().read(0).Verein, 0); // empty member slots keep the template
}

// -------------------------------------------------------------- relay members

TEST_F(Pruefung, OrphanRelayMembersAreResetByEventKind) {
    const int staffel = b.addEvent({.name = " 4x50 m Freistil", .staffelteilnehmer = 4});
    const int solo = b.addEvent({.name = " 1x50 m Freistil", .staffelteilnehmer = 1});
    const int einzel = b.addEvent({.name = " 50 m Brust"});
    auto fuelle = [&](int wkNr, int mitglieder, std::vector<int> abNr) {
        meet.AssignEventFiles(wkNr);
        Staffelsatz sm = meet.staffelDatei().read(0);
        for (int r = 1; r <= mitglieder; ++r) {
            sm.SatzNr = uint16_t(r);
            sm.Name = uint16_t(100 + r);
            meet.staffelDatei().write(r, sm);
        }
        Meldesatz me = meet.meldungDatei().read(0);
        for (size_t e = 0; e < abNr.size(); ++e) {
            me.SatzNr = uint16_t(e + 1);
            me.Status = ' ';
            me.StaffelAbNr = uint16_t(abNr[e]);
            meet.meldungDatei().write(qint64(e + 1), me);
        }
    };
    fuelle(staffel, 10, {1, 5});
    fuelle(solo, 2, {1});
    fuelle(einzel, 3, {0});

    ClearOrphanRelayMembers(meet, Schreibrecht::fuerTests());

    auto name = [&](int wkNr, int r) { return meet.eventFile<Staffelsatz>(wkdateien::Staffel, wkNr).read(r).Name; };
    auto satzNr = [&](int wkNr, int r) { return meet.eventFile<Staffelsatz>(wkdateien::Staffel, wkNr).read(r).SatzNr; };
    for (int r = 1; r <= 8; ++r) EXPECT_EQ(name(staffel, r), 100 + r) << r;
    EXPECT_EQ(name(staffel, 9), 0);
    EXPECT_EQ(satzNr(staffel, 10), 10);
    // A relay of one member keeps its member record and times.
    EXPECT_EQ(name(solo, 1), 101);
    EXPECT_EQ(name(solo, 2), 0);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(name(einzel, r), 0) << r;
    EXPECT_FALSE(QFileInfo::exists(meet.path("Staffel.tst")));
}

// A relay event with three teams: A deleted (its legs 1-4 orphaned), B entered
// without members (StaffelAbNr 0; its legs 5-8 orphaned) and C a swim-off (legs
// 9-12 in the same Staffel.NNN). Every leg names a swimmer.
struct DreiStaffeln {
    int wk = 0, c = 0;
    std::vector<int> schwimmer;
    explicit DreiStaffeln(MeetBuilder& b) {
        Meet& meet = b.meet();
        const int club = b.addClub("SV Nord", "NORD");
        wk = b.addEvent({.name = " 4x50 m Freistil", .staffelteilnehmer = 4});
        const int a = b.addEntry(wk, b.addSwimmer(club, "SV Nord", "", "", 'S'));
        const int bb = b.addEntry(wk, b.addSwimmer(club, "SV Nord II", "", "", 'S'));
        c = AddEntry(meet, false, wk, b.addSwimmer(club, "SV Nord III", "", "", 'S'), " 0:00,00", true, false, false);
        for (int k = 1; k <= 12; ++k) schwimmer.push_back(b.addSwimmer(club, QStringLiteral("S%1").arg(k), "V", "2010", 'W'));
        const auto staffel = staffeldatei(meet, wk);
        auto namen = staffel.readAll();
        for (int r = 1; r <= 12; ++r) namen[size_t(r)].Name = uint16_t(schwimmer[size_t(r - 1)]);
        staffel.replaceAll(namen);
        const auto meldungen = meet.eventFile<Meldesatz>(wkdateien::Meldung, wk);
        meldungen.write(a, meldungen.read(0));
        b.changeEntry(wk, bb, [](Meldesatz& m) { m.StaffelAbNr = 0; });
    }
    Meldesatz nachschwimmer(const Meet& meet) const { return meet.eventFile<Meldesatz>(wkdateien::MeldungN, wk).read(c); }
};

TEST_F(Pruefung, SwimOffLegsSurviveTheCleanUpAndMemberlessRelaysKeepNoLegs) {
    const DreiStaffeln d(b);
    ClearOrphanRelayMembers(meet, Schreibrecht::fuerTests());
    const auto beine = staffeldatei(meet, d.wk).readAll();
    for (int r = 1; r <= 8; ++r) EXPECT_EQ(int(beine[size_t(r)].Name), 0) << r;
    for (int r = 9; r <= 12; ++r) EXPECT_EQ(int(beine[size_t(r)].Name), d.schwimmer[size_t(r - 1)]) << r;
    EXPECT_EQ(int(liesStaffelbeine(staffeldatei(meet, d.wk), d.nachschwimmer(meet), 4).back().Name), d.schwimmer[11]);
}

TEST_F(Pruefung, SwimOffEntriesAndTheirLegsAreRepairedAndReported) {
    const DreiStaffeln d(b);
    const int einzel = b.addEvent({.name = " 50 m Brust"});
    // Only in swim-offs: a swimmer without club, and a leg swimmer without club.
    const int ohne = b.addSwimmer(0, "Ohne", "Verein", "2010", 'W');
    ASSERT_EQ(AddEntry(meet, false, einzel, ohne, " 0:00,00", true, false, false), 1);
    auto n = meet.namenDatei().read(d.schwimmer[9]);
    n.Verein = 0;
    meet.namenDatei().write(d.schwimmer[9], n);
    RepairClubLinks(meet, Schreibrecht::fuerTests());
    const int fehlerverein = FindOrCreateClub(meet, ">> Vereins-Fehler <<");
    EXPECT_EQ(int(meet.namenDatei().read(ohne).Verein), fehlerverein);
    EXPECT_EQ(int(meet.namenDatei().read(d.schwimmer[9]).Verein), fehlerverein);

    // A swim-off leg naming a person beyond Namen.DAT is reported with its record.
    Staffelsatz bein = *liesStaffelbein(staffeldatei(meet, d.wk), d.nachschwimmer(meet), 4, 3);
    bein.Name = 0xFFFF;
    schreibeStaffelbein(Schreibrecht::fuerTests(), staffeldatei(meet, d.wk), d.nachschwimmer(meet), 4, 3, bein);
    EXPECT_EQ(BeschaedigteDaten(meet),
              QStringList{QStringLiteral("Staffel.001: die Staffelteilnehmer 11 nennen Personen, die Namen.DAT nicht enthält")});
}

TEST_F(Pruefung, ErrorClubOfTwoWorkstationsIsOneAndNoClubIsOverwritten) {
    b.addClub("SV Nord", "NORD");
    constexpr int kStationen = 4, kJe = 150;
    const auto codes = test::inKindprozessen(kStationen, [&](int station) {
        for (int j = 0; j < kJe; ++j) {
            FindOrCreateClub(meet, ">> Vereins-Fehler <<");
            FindOrCreateClub(meet, QStringLiteral("Verein %1-%2").arg(station).arg(j));
        }
        return 0;
    });
    EXPECT_EQ(codes, std::vector<int>(kStationen, 0));
    const auto vereine = meet.vereineDatei().readAll();
    ASSERT_EQ(vereine.size(), size_t(2 + 1 + kStationen * kJe));
    QSet<QString> namen;
    for (size_t i = 1; i < vereine.size(); ++i) {
        EXPECT_EQ(size_t(vereine[i].SatzNr), i);
        namen.insert(vereine[i].Bezeichnung.trimmed());
    }
    EXPECT_EQ(namen.size(), qsizetype(vereine.size() - 1));
}

// --------------------------------------------------------------------- reports

TEST_F(Pruefung, EventNumberCollisions) {
    struct Fall {
        QStringList nummern;
        QString meldung; // empty: none
    } faelle[] = {
        {{"  12", "12"}, "Bei den lfd. WK-Nummern\n\n1 und 2\n\nkollidieren die vergebenen WK-Nummern !"},
        {{"12a", "12"}, ""},
        {{"1", "2", "3", "2", "1"}, "1 und 5"},
        {{"x", "y"}, ""},
    };
    for (const auto& f : faelle) {
        MeetBuilder mb;
        ScriptedMessages lokal;
        for (const QString& n : f.nummern) mb.addEvent({.alpha = n});
        CheckEventNumberCollisions(mb.meet());
        if (f.meldung.isEmpty()) {
            EXPECT_TRUE(lokal.shown.empty()) << f.nummern.join(',').toStdString();
        } else {
            ASSERT_EQ(lokal.shown.size(), 1u);
            EXPECT_TRUE(lokal.shown[0].text.contains(f.meldung)) << lokal.shown[0].text.toStdString();
        }
    }
}

TEST_F(Pruefung, SectionWithoutStartTimeIsReportedOnce) {
    b.addEvent({});
    b.addEvent({});
    CheckSectionTimes(meet);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.contains("Einlass und Beginn"));
    auto a = meet.abschnittDatei().read(1);
    a.Beginn.set("09:00");
    meet.abschnittDatei().write(1, a);
    CheckSectionTimes(meet);
    EXPECT_EQ(msgs.shown.size(), 1u);
}

TEST_F(Pruefung, ContactDataCategoriesAndClubTemplate) {
    const int w = b.addEvent({});
    auto t = wk(w);
    t.wertung(2).KonservenNr = -1;
    t.wertung(2).Punktewertung = 'D';
    schreibeWk(w, t);
    auto& titel = meet.puffer().titel;
    for (auto* f : {&titel.Veranstalter, &titel.Ausrichter, &titel.AusrName, &titel.AusrLand, &titel.AusrTelefon,
                    &titel.BadName, &titel.BadStrasse, &titel.BadPLZ, &titel.BadOrt, &titel.BadLand})
        f->set("x");
    // Only the organiser's e-mail is missing.
    CheckMeetContactData(meet, std::nullopt);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.contains("zum Ansprechpartner"));
    // It names what is missing, by the page of the meet dialog.
    EXPECT_TRUE(msgs.shown[0].text.contains("Es fehlen:\nSeite \"Ausrichter\": E-Mail\n\n[ Datei / Veranstaltung / bearbeiten ]"))
        << msgs.shown[0].text.toStdString();
    EXPECT_FALSE(msgs.shown[0].text.contains("Seite \"Bad\""));
    EXPECT_EQ(char(wk(w).wertung(2).Punktewertung), 'D');
    titel.AusrTelefon.set(" ");
    titel.BadPLZ.set("");
    CheckMeetContactData(meet, std::nullopt);
    ASSERT_EQ(msgs.shown.size(), 2u);
    EXPECT_TRUE(msgs.shown[1].text.contains("Seite \"Ausrichter\": Telefon, E-Mail\nSeite \"Bad\": PLZ\n"))
        << msgs.shown[1].text.toStdString();
    titel.AusrTelefon.set("x");
    titel.BadPLZ.set("x");
    msgs.shown.clear();

    auto opt = meet.optDatei().read(0);
    opt.AusreMail.set("info@example.org");
    meet.optDatei().write(0, opt);
    // A category not in use with a blank method (as a new meet's event template has
    // it) is no damage: it stays, and the event is not rewritten.
    t = wk(w);
    t.wertung(3).KonservenNr = -1;
    t.wertung(3).Punktewertung = ' ';
    schreibeWk(w, t);
    CheckMeetContactData(meet, Schreibrecht::fuerTests());
    EXPECT_EQ(msgs.shown.size(), 0u);
    EXPECT_EQ(char(wk(w).wertung(2).Punktewertung), 'K');
    EXPECT_EQ(char(wk(w).wertung(3).Punktewertung), ' ');
    const auto v0 = meet.vereineDatei().read(0);
    EXPECT_EQ(v0.Bezeichnung.text(), QString(20, '.'));
    EXPECT_EQ(v0.eMail.text(), QString(100, '.'));
    EXPECT_EQ(v0.Kennzahl.text(), "0000");
    EXPECT_DOUBLE_EQ(v0.Meldegeld_Prozent.get(), 100.0);
}

TEST_F(Pruefung, RelayYearScoringRepeatsTheSetUpUntilCorrected) {
    const int st = b.addEvent({.alpha = "7", .staffelteilnehmer = 4});
    auto k = meet.wertungDatei().read(0);
    k.Einzelwertung = true;
    meet.wertungDatei().append(k);
    auto t = wk(st);
    t.wertung(3).KonservenNr = 1;
    schreibeWk(st, t);

    int aufrufe = 0;
    CheckRelayYearScoring(meet, [&](Meet& m) {
        if (++aufrufe == 2) {
            auto w = m.wkTitelDatei().read(st);
            w.wertung(3).KonservenNr = -1;
            m.wkTitelDatei().write(st, w);
        }
        return true;
    });
    EXPECT_EQ(aufrufe, 2);
    ASSERT_EQ(msgs.shown.size(), 2u);
    EXPECT_TRUE(msgs.shown[0].text.endsWith("Bitte korrigieren Sie mind. Wettkampf \"   7\" !"));

    // Without the set-up (locked meet) the check ends after its message.
    t.wertung(3).KonservenNr = 1;
    schreibeWk(st, t);
    CheckRelayYearScoring(meet, [](Meet&) { return false; });
    EXPECT_EQ(msgs.shown.size(), 3u);
}

// ------------------------------------------------------------- silent repairs

TEST_F(Pruefung, EnmLimitsThatFilesCannotServeAreSwitchedOff) {
    const int w = b.addEvent({});
    auto t = wk(w);
    t.wertung(1).ENMZeit.set("File 1");
    t.wertung(1).ENMBegrenzung = true;
    t.wertung(1).ENMAlt.set("2008");
    schreibeWk(w, t);
    auto opt = meet.optDatei().read(0);
    opt.negativeENMGrenze = 'J';
    meet.optDatei().write(0, opt);

    CheckEnmLimitsAgainstFiles(meet, Schreibrecht::fuerTests());
    EXPECT_EQ(char(meet.optDatei().read(0).negativeENMGrenze), 'N');
    EXPECT_FALSE(wk(w).wertung(1).ENMBegrenzung);
    EXPECT_EQ(wk(w).wertung(1).ENMAlt.text(), "u.ä.");
    ASSERT_EQ(msgs.shown.size(), 2u);
    EXPECT_TRUE(msgs.shown[0].text.contains("negative ENM-Begrenzung"));
    EXPECT_TRUE(msgs.shown[1].text.contains("ENM-Jahrgangs-Begrenzungen"));
}

TEST_F(Pruefung, PointsBaseDefaultsAndJudgesArchiveNumbers) {
    const int w = b.addEvent({});
    auto t = wk(w);
    t.wertung(1).Punktewertung = 'c';
    t.wertung(2).Punktewertung = 'D';
    t.wertung(3).Punktewertung = 'm';
    t.wertung(3).maxAltersbezPunkte = int16_t(900);
    schreibeWk(w, t);
    SetPointsBaseDefaults(meet, Schreibrecht::fuerTests());
    EXPECT_EQ(wk(w).wertung(1).maxAltersbezPunkte, 1250);
    EXPECT_EQ(wk(w).wertung(2).maxAltersbezPunkte, 0);
    EXPECT_EQ(wk(w).wertung(3).maxAltersbezPunkte, 900);

    RecordFile<Kampfrichtersatz> arc(b.ctx().archivFolder() + "Kampfrichter.ARC");
    Kampfrichtersatz k;
    k.SatzNrArchiv = int16_t(7);
    arc.replaceAll({k, k, k});
    RenumberJudgesArchive(meet);
    EXPECT_EQ(arc.read(0).SatzNrArchiv, 7);
    EXPECT_EQ(arc.read(1).SatzNrArchiv, 1);
    EXPECT_EQ(arc.read(2).SatzNrArchiv, 2);
}

TEST_F(Pruefung, TimeLimitsNormalForm) {
    struct Fall {
        const char* vorher;
        const char* nachher;
        bool ok;
    } faelle[] = {{"5:12,34", " 5:12,34", true}, {":12,34", " 0:12,34", true}, {" 5:12,34", " 5:12,34", true},
                  {"10:00,00", "10:00,00", true}, {"05:12,34", " 5:12,34", true}, {"51234", "51234", false}};
    for (const auto& f : faelle) {
        bool ok = true;
        EXPECT_EQ(normalisiereZeitgrenze(f.vorher, &ok), f.nachher) << f.vorher;
        EXPECT_EQ(ok, f.ok) << f.vorher;
    }

    const int w = b.addEvent({.alpha = "3"});
    auto t = wk(w);
    t.minimalZeit.set("5:12,34");
    t.maximalZeit.set("1234");
    schreibeWk(w, t);
    NormalizeEventTimeLimits(meet, Schreibrecht::fuerTests());
    EXPECT_EQ(wk(w).minimalZeit.text(), " 5:12,34");
    EXPECT_EQ(wk(w).maximalZeit.text(), "1234");
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "Fehler in WK \"   3\"\n\n(minimale oder maximale Endzeit)");
}

TEST_F(Pruefung, OpenWaterTimeLimitKeepsItsHourForm) {
    b.freiwasser(true);
    const int w = b.addEvent({});
    auto t = wk(w);
    t.minimalZeit.set("A0512,34");
    t.maximalZeit.set("@3000,00");
    schreibeWk(w, t);
    // Limits without hour letter (the template's " 0:00,00") are minutes with 0 hours;
    // "@00,00" is what an earlier check made of " 0:00,00".
    const int v = b.addEvent({});
    t = wk(v);
    t.minimalZeit.set(" 0:00,00");
    t.maximalZeit.set("@00,00");
    schreibeWk(v, t);
    NormalizeEventTimeLimits(meet, Schreibrecht::fuerTests());
    EXPECT_EQ(wk(w).minimalZeit.text(), "A0512,34");
    EXPECT_EQ(wk(w).maximalZeit.text(), "@3000,00");
    EXPECT_EQ(wk(v).minimalZeit.text(), "@0000,00");
    EXPECT_EQ(wk(v).maximalZeit.text(), "@0000,00");
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(Pruefung, EventDatesAreRepairedAndChecked) {
    const int a = b.addEvent({.alpha = "1", .datum = "12/05-2024"});
    const int c = b.addEvent({.alpha = "2", .datum = "32.13.2024"});
    const int d = b.addEvent({.alpha = "3", .datum = "1x.05.2024"});
    const int e = b.addEvent({.alpha = "4", .datum = " 1. 6.2024"});
    PruefeWettkampfDaten(meet, std::nullopt);
    EXPECT_EQ(wk(a).Datum.text(), "12/05-2024"); // read-only: nothing written
    PruefeWettkampfDaten(meet, Schreibrecht::fuerTests());
    EXPECT_EQ(wk(a).Datum.text(), "12.05.2024");
    EXPECT_EQ(wk(e).Datum.text(), "01.06.2024");
    EXPECT_EQ(wk(c).Datum.text(), "32.13.2024");
    // A character that stands for no digit is not guessed as '0' (10 May): the date
    // stays as it was and is named with the invalid one.
    EXPECT_EQ(wk(d).Datum.text(), "1x.05.2024");
    ASSERT_EQ(msgs.shown.size(), 4u);
    EXPECT_EQ(msgs.shown[0].text, "Bitte kontrollieren Sie das Datum\nfür die\n\nlfd. WK-Nr. 2    [ WK    2 ]");
    EXPECT_EQ(msgs.shown[0].art, 'W');
    EXPECT_EQ(msgs.shown[1].text, "Bitte kontrollieren Sie das Datum\nfür die\n\nlfd. WK-Nr. 3    [ WK    3 ]");
}

TEST_F(Pruefung, FileCleanUps) {
    const int w = b.addEvent({});
    const QString f = b.meetFolder();
    struct Fall {
        QString name;
        int bytes;
        bool bleibt;
    } faelle[] = {
        {"SDMEVOR.001", 100, false},   {"SDPRABSCHN.000", 256, true}, {"sdwknach.200", 10, false},
        {"SDSTANF.201", 10, true},     {"abc.dat-tmp", 5, false},     {"abc.dat", 5, true},
        {"Meldung.002", 1493, false},  {"Protokol.999", 2, false},    {"Meldung.001", 1493, true},
        {"MeldungN.005", 1493, false}, {"MeldungN.006", 2986, true},  {"MeldungN.201", 10, true},
    };
    for (const auto& fall : faelle) schreibeDatei(f + fall.name, fall.bytes);
    ASSERT_EQ(w, 1);
    // Event files beyond the last event and swim-off files without swim-offs may be what
    // is left of lost data: named, they stay with "Nein" and go with "Ja".
    const QStringList gefragt{"Meldung.002", "Protokol.999", "MeldungN.005"};
    for (const bool ja : {false, true}) {
        SCOPED_TRACE(ja ? "Ja" : "Nein");
        msgs.shown.clear();
        msgs.jaBei = ja ? QStringList{QStringLiteral("Sollen sie gelöscht werden?")} : QStringList{};
        DeleteEmptySpecialTexts(meet);
        DeleteTmpWorkFiles(meet);
        DeleteOrphanEventFiles(meet, Schreibrecht::fuerTests());
        DeleteEmptySwimOffFiles(meet);
        for (const QString& name : gefragt) EXPECT_TRUE(msgs.anyContains(name)) << name.toStdString();
        for (const auto& fall : faelle)
            EXPECT_EQ(QFileInfo::exists(f + fall.name), fall.bleibt || (!ja && gefragt.contains(fall.name))) << fall.name.toStdString();
    }
}

// The files of an event WkTitel.Dat lost, with entries, go aside after "Ja" together or
// not at all: killed before any change of the move, or ended by an error in its midst
// (another station removed one of the files while the question was on screen), the meet
// holds every file of the event or none of them, each then whole in the folder aside.
// Never the entries gone and the relay legs left behind, which the next opening deletes
// as files without entries. Counted down, the files were renamed aside one by one.
TEST(VerwaisteWettkampfdateien, AfterAYesTheyLeaveTheMeetTogetherOrNotAtAll) {
    struct JaZumBeiseitelegen : ScriptedMessages {
        std::function<void()> dabei;
        int zeige(const Meldung& m) override {
            if (!m.text.contains(QStringLiteral("Verwaiste Wettkampfdateien"))) return ScriptedMessages::zeige(m);
            shown.push_back(m);
            if (dabei) dabei();
            return mrJa;
        }
    } msgs;
    MeetBuilder b;
    Meet& meet = b.meet();
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    b.addEvent({});
    const int staffel = b.addEvent({.name = QStringLiteral(" 4x50 m Lagen"), .staffelteilnehmer = 4});
    const int team = b.addEntry(staffel, b.addSwimmer(club, QStringLiteral("SV Nord"), QString(), QString(), 'S'), " 2:10,00");
    for (int k = 1; k <= 4; ++k)
        b.relayMember(staffel, team, k, b.addSwimmer(club, QStringLiteral("Name%1").arg(k), QStringLiteral("V"), QStringLiteral("2010"), 'W'));
    b.setLane(staffel, 1, 2, team);
    // WkTitel.Dat lost its last event.
    meet.wkTitelDatei().truncate(staffel);
    const QString ordner = b.meetFolder();
    const QString beiseite = ordner + QStringLiteral("Verwaiste Wettkampfdateien/");
    const test::Stand anfang = test::standVon(ordner);
    const QStringList dateien = verwaisteWettkampfdateien(meet).dateien.at(staffel);
    ASSERT_GE(dateien.size(), 3);
    const auto verschiebe = [&] { DeleteOrphanEventFiles(meet, Schreibrecht::fuerTests()); };
    const auto zurueck = [&] {
        test::setzeStand(ordner, anfang);
        QDir(beiseite).removeRecursively();
    };
    // Every file of the event in place, or none and each whole aside.
    const auto ganz = [&] {
        const test::Stand jetzt = test::standVon(ordner);
        QStringList da, weg;
        for (const QString& n : dateien) (jetzt.count(n) ? da : weg) << n;
        if (weg.isEmpty()) return true;
        if (!da.isEmpty()) {
            ADD_FAILURE() << "in the meet: " << da.join(", ").toStdString() << "; gone: " << weg.join(", ").toStdString();
            return false;
        }
        for (const QString& n : dateien)
            if (test::lies(beiseite + n) != anfang.at(n)) {
                ADD_FAILURE() << n.toStdString() << " left the meet without a whole copy aside";
                return false;
            }
        return true;
    };
    const int aenderungen = test::aenderungenVon(verschiebe);
    for (const QString& n : dateien) EXPECT_FALSE(QFileInfo::exists(ordner + n)) << n.toStdString();
    EXPECT_TRUE(ganz());
    std::cout << aenderungen << " Änderungen" << std::endl;
    for (int k = 1; k <= aenderungen; ++k) {
        SCOPED_TRACE(k);
        zurueck();
        ASSERT_EQ(test::killeVorAenderung(k, verschiebe), 0) << "the station was not killed";
        vollendeUnterbrochenenVorgang(ordner, Schreibrecht::fuerTests());  // what the next opening does first
        EXPECT_TRUE(ganz());
    }
    // Another station removes the last file of the move while the question waits.
    zurueck();
    msgs.dabei = [&] { QFile::remove(ordner + dateien.back()); };
    EXPECT_THROW(verschiebe(), MeetIoError);
    const test::Stand jetzt = test::standVon(ordner);
    for (const QString& n : dateien.mid(0, dateien.size() - 1)) EXPECT_TRUE(jetzt.count(n)) << n.toStdString() << " left the meet";
}

TEST_F(Pruefung, MissingMeetFilesAndRecordsAreCompleted) {
    const int w = b.addEvent({});
    QFile::remove(meet.path(dateien::MEStartDat));
    QFile::remove(meet.path(dateien::SiegerTit));
    QFile::remove(meet.path(wkdateien::Meldung + "001"));
    auto werbe = meet.werbeDatei().read(0);
    werbe.ungerade_rechts.set("Infos im Internet:   http://www.zuv-wellar.de");
    meet.werbeDatei().write(0, werbe);
    const int v = b.addClub("  SV Nord  ");
    auto verein = meet.vereineDatei().read(v);
    verein.Langname.set("   ");
    meet.vereineDatei().write(v, verein);

    {
        // The opening's steps after its damage report, which named the lost entry file.
        const Schadensduldung nachDemBericht;
        LegeStartzeitenDateiAn(meet);
        ErgaenzeZwischenzeitenDatei(meet);
        LegeSiegertitelDateiAn(meet);
        ErneuereWerbezeile(meet, Schreibrecht::fuerTests());
        TrimmeVereinsnamen(meet, Schreibrecht::fuerTests());
        PruefeWettkampfdateien(meet, Schreibrecht::fuerTests());
    }

    ASSERT_EQ(meet.meStartDatei().count(), 201);
    EXPECT_EQ(meet.meStartDatei().read(200).Startzeit.text(), "00:00:00.00");
    EXPECT_EQ(meet.meStartDatei().read(5).PauseLauf, 30);
    ASSERT_EQ(meet.zZeitenDatei().count(), 201);
    EXPECT_EQ(meet.zZeitenDatei().read(200).Strecke[30], -1);
    EXPECT_EQ(meet.zZeitenDatei().read(1).Strecke[0], 0); // existing records stay
    EXPECT_EQ(meet.siegerDatei().read(0).text(), "- ohne Siegertitel -");
    EXPECT_EQ(meet.werbeDatei().read(0).ungerade_rechts.text(), "");
    EXPECT_EQ(meet.vereineDatei().read(v).Bezeichnung.text(), "SV Nord");
    EXPECT_EQ(meet.vereineDatei().read(v).Langname.text(), QString(50, ' '));
    const auto m0 = meet.eventFile<Meldesatz>(wkdateien::Meldung, w).read(0);
    EXPECT_EQ(m0.ZZeit[29].text(), " 0:00,00");
    EXPECT_EQ(char(m0.Status), kStatusLeer);
}

TEST_F(Pruefung, DefaultFooterLinesOfOlderVersionsAreReplaced) {
    struct Fall {
        const char* gerade;
        const char* ungerade;
        const char* geradeNachher;
        const char* ungeradeNachher;
    } faelle[] = {
        {"für Windows 8.1, Windows 10 & Windows 11", "Infos im Internet:   www.zuv-wellar.de", "für Linux", ""},
        {"für Windows 8.1, Windows 10 & Windows 11", "Infos im Internet:   http://www.zuv-wellar.de", "für Linux", ""},
        {"Eigene Zeile", "Infos im Internet: www.zuv-wellar.de", "Eigene Zeile", ""},
        // A meet's own lines stay, also when they only look alike.
        {"für Windows 11", "Infos im Internet:   www.sv-nord.de", "für Windows 11", "Infos im Internet:   www.sv-nord.de"},
    };
    for (const Fall& fall : faelle) {
        auto w = meet.werbeDatei().read(0);
        w.gerade_links.set("ZUV-Wellar  -  die Software für Schwimmwettkämpfe");
        w.gerade_rechts.set(QString::fromUtf8(fall.gerade));
        w.ungerade_rechts.set(QString::fromUtf8(fall.ungerade));
        meet.werbeDatei().write(0, w);
        ErneuereWerbezeile(meet, Schreibrecht::fuerTests());
        const auto n = meet.werbeDatei().read(0);
        EXPECT_EQ(n.gerade_rechts.text(), QString::fromUtf8(fall.geradeNachher)) << fall.ungerade;
        EXPECT_EQ(n.ungerade_rechts.text(), QString::fromUtf8(fall.ungeradeNachher)) << fall.ungerade;
        EXPECT_EQ(n.gerade_links.text(), QStringLiteral("ZUV-Wellar  -  die Software für Schwimmwettkämpfe"));
    }
}

// ---------------------------------------------------------------- the meet lock

TEST_F(Pruefung, RepairsRunUnderTheMeetLock) {
    const int weg = b.addClub("Weg");
    const int otto = b.addSwimmer(weg, "Alt", "Otto", "2009", 'M');
    bool gesperrtWaehrend = false;
    DatenpruefungHooks h;
    h.checkRelayEntryKinds = [&](Meet& m) { gesperrtWaehrend = QFileInfo::exists(m.diskPath(dateien::ClSperre)); };
    EXPECT_TRUE(Datenpruefung(meet, h));
    EXPECT_TRUE(gesperrtWaehrend);
    EXPECT_FALSE(QFileInfo::exists(meet.diskPath(dateien::ClSperre)));
    const int verein = meet.namenDatei().read(otto).Verein;
    EXPECT_EQ(meet.vereineDatei().read(verein).Bezeichnung.text(), ">> Vereins-Fehler <<");
}

TEST_F(Pruefung, RepairsAreSkippedWhileAnotherWorkstationIsActive) {
    const int weg = b.addClub("Weg");
    const int otto = b.addSwimmer(weg, "Alt", "Otto", "2009", 'M');
    schreibeDatei(meet.diskPath("TEMP") + "/Client.001", 0);
    const QByteArray vereineVorher = [&] {
        QFile f(meet.diskPath(dateien::VereineDat));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    int berichte = 0;
    bool tempGefragt = false;
    DatenpruefungHooks h;
    h.pruefeStartanzahl = [&](Meet&) { ++berichte; };
    h.deleteTempFiles = [&](Meet&, bool) { tempGefragt = true; }; // the user answers "Nein"

    EXPECT_FALSE(Datenpruefung(meet, h));
    EXPECT_TRUE(tempGefragt);
    EXPECT_EQ(berichte, 1);
    EXPECT_TRUE(gezeigt(reparaturenUebersprungenText()));
    EXPECT_FALSE(gezeigt("Es sind derzeit noch andere Anwender aktiv")); // the lock's own message stays quiet
    EXPECT_EQ(meet.namenDatei().read(otto).Verein, weg);
    EXPECT_EQ(meet.vereineDatei().read(weg).Bezeichnung.text(), "Weg");
    QFile f(meet.diskPath(dateien::VereineDat));
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), vereineVorher);
    EXPECT_FALSE(QFileInfo::exists(meet.diskPath(dateien::ClSperre)));
    EXPECT_TRUE(QFileInfo::exists(meet.diskPath("TEMP") + "/Client.001"));
}

TEST_F(Pruefung, ClearedLeftoversLetTheRepairsRun) {
    schreibeDatei(meet.diskPath("TEMP") + "/Client.003", 0);
    DatenpruefungHooks h;
    h.deleteTempFiles = [](Meet& m, bool) {
        QDir t(m.diskPath("TEMP"));
        for (const QString& n : t.entryList(QDir::Files)) t.remove(n);
    };
    EXPECT_TRUE(Datenpruefung(meet, h));
    EXPECT_FALSE(gezeigt(reparaturenUebersprungenText()));
    EXPECT_EQ(meet.meStartDatei().count(), 1); // existed: left as it is
    EXPECT_EQ(meet.zZeitenDatei().count(), 201);
}

} // namespace
} // namespace wellar

namespace wellar {
namespace {

// Files cut by a byte and entries (or relay members) naming persons beyond Namen.DAT
// are reported at opening, each file once, with the entries named.
TEST_F(Pruefung, DamagedFilesAndEntriesBeyondTheNamesAreReportedOnce) {
    const int nord = b.addClub("SV Nord", "NORD");
    const int anna = b.addSwimmer(nord, "Berg", "Anna", "2010", 'W');
    const int wk1 = b.addEvent({.name = " 100 m Freistil"});
    const int wk2 = b.addEvent({.name = " 4x50 m Freistil", .staffelteilnehmer = 4});
    const int e1 = b.addEntry(wk1, anna);
    const int e2 = b.addEntry(wk1, b.addSwimmer(nord, "Kraus", "Berta", "2011", 'W'));
    const int team = b.addSwimmer(nord, "SV Nord", "", "", 'S');
    const int staffel = b.addEntry(wk2, team);
    b.addSwimmer(nord, "Letzte", "Ohne", "2012", 'W'); // the record the cut below damages
    EXPECT_TRUE(BeschaedigteDaten(meet).isEmpty());

    // An entry filled with 0xFF (person 65535) and one naming a person just beyond.
    b.changeEntry(wk1, e1, [](Meldesatz& m) { m.Name = 0xFFFF; });
    b.changeEntry(wk1, e2, [&](Meldesatz& m) { m.Name = uint16_t(meet.namenDatei().count()); });
    const int mitglied = b.relayMember(wk2, staffel, 2);
    auto s = meet.eventFile<Staffelsatz>(wkdateien::Staffel, wk2).read(mitglied);
    s.Name = 0xFFFF;
    meet.eventFile<Staffelsatz>(wkdateien::Staffel, wk2).write(mitglied, s);
    // Namen.DAT cut by one byte.
    {
        QFile f(meet.namenDatei().diskPath());
        ASSERT_TRUE(f.resize(f.size() - 1));
    }
    const QStringList p = BeschaedigteDaten(meet);
    ASSERT_EQ(p.size(), 3) << p.join(u'\n').toStdString();
    EXPECT_TRUE(p[0].startsWith("Namen.DAT: die Länge")) << p[0].toStdString();
    EXPECT_EQ(p[1], QStringLiteral("Meldung.001: die Meldungen %1, %2 nennen Personen, die Namen.DAT nicht enthält").arg(e1).arg(e2));
    EXPECT_EQ(p[2], QStringLiteral("Staffel.002: die Staffelteilnehmer %1 nennen Personen, die Namen.DAT nicht enthält").arg(mitglied));

    // The check at opening shows them in one message, which asks whether the record
    // the cut left unfinished goes.
    EXPECT_TRUE(MeldeBeschaedigteDaten(meet));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.contains("Meldung.001")) << msgs.shown[0].text.toStdString();
    EXPECT_TRUE(msgs.shown[0].text.contains(QStringLiteral("Namen.DAT: Satz %1 (130 von 131 Bytes)").arg(meet.namenDatei().wholeRecordsOnDisk())))
        << msgs.shown[0].text.toStdString();
    EXPECT_EQ(msgs.shown[0].art, 'C');
}

// The opening names a record an append left unfinished and asks; meanwhile another
// station meets the same record, cuts it after its own "Ja" and may append after its
// cut. The opening's "Ja" then finds the file whole: it opens, and the record appended
// after the other station's cut stays.
TEST(Datenpruefung, AnUnfinishedRecordCutByAnotherStationMeanwhileOpensWhole) {
    test::ohneAnzeigeverbindung();
    for (const bool anhaengen : {false, true}) {
        SCOPED_TRACE(anhaengen);
        MeetBuilder b;
        Meet& meet = b.meet();
        const int nord = b.addClub("SV Nord", "NORD");
        b.addSwimmer(nord, "Berg", "Anna", "2010", 'W');
        const auto namen = meet.namenDatei();
        const qint64 ganz = namen.count();
        {
            QFile f(namen.diskPath());
            ASSERT_TRUE(f.open(QIODevice::Append));
            f.write(QByteArray(100, 'x'));
        }
        Namensatz neu{};
        neu.Familienname.set(QStringLiteral("Neu"));
        neu.Verein = uint16_t(nord);
        test::FrageWaehrendStation msgs([&] {
            ScriptedMessages eigene;
            eigene.answer(mrJa);
            if (namen.count() != ganz) return 1;
            if (anhaengen && namen.append(neu) != ganz) return 2;
            return 0;
        });
        msgs.answer(mrJa);
        bool nichtOeffnen = true;
        EXPECT_NO_THROW(MeldeBeschaedigteDaten(meet, &nichtOeffnen));
        EXPECT_FALSE(nichtOeffnen);
        EXPECT_EQ(msgs.stationscode, 0);
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_TRUE(msgs.shown[0].text.contains(QStringLiteral("Namen.DAT: Satz %1 (100 von 131 Bytes)").arg(ganz)))
            << msgs.shown[0].text.toStdString();
        ASSERT_EQ(namen.count(), anhaengen ? ganz + 1 : ganz);
        if (anhaengen) {
            EXPECT_EQ(namen.read(ganz).Familienname.text(), QStringLiteral("Neu"));
        }
    }
}

} // namespace
} // namespace wellar

namespace wellar {
namespace {

// Whole records of bytes FF or zeros that no program writes are named at opening,
// once per file; record 0 templates, free person slots and a deleted club are not.
TEST_F(Pruefung, RecordsOfBytesFfOrZerosAreReportedOnce) {
    const int nord = b.addClub("SV Nord", "NORD");
    b.addClub("Aufgelöst");  // deleted: archive "........"
    const int kaputt = b.addClub("Kaputt", "KAPUTT");
    const int leer = b.addClub("Leer", "LEER");
    b.addSwimmer(nord, "Berg", "Anna", "2010", 'W');
    b.addEvent({.name = " 100 m Freistil"});
    b.addEvent({.name = " 50 m Brust"});
    meet.kariDatei().replaceAll({Kampfrichtersatz{}});
    EXPECT_TRUE(BeschaedigteDaten(meet).isEmpty()) << BeschaedigteDaten(meet).join(u'\n').toStdString();
    // A free person slot of zeros and a zero record 0 of Kari.dat stay unreported.
    meet.namenDatei().appendRaw(QByteArray(int(sizeof(Namensatz)), '\0'));

    const auto ff = [](const RawRecordFile& f) { return QByteArray(f.recordSize(), '\xFF'); };
    const auto null = [](const RawRecordFile& f) { return QByteArray(f.recordSize(), '\0'); };
    meet.titelDatei().writeRaw(0, null(meet.titelDatei()));
    for (qint64 r = 0; r < meet.wkTitelDatei().count(); ++r) meet.wkTitelDatei().writeRaw(r, ff(meet.wkTitelDatei()));
    meet.vereineDatei().writeRaw(kaputt, ff(meet.vereineDatei()));
    meet.vereineDatei().writeRaw(leer, null(meet.vereineDatei()));
    meet.kariDatei().appendRaw(ff(meet.kariDatei()));
    meet.kariDatei().appendRaw(ff(meet.kariDatei()));
    meet.namenDatei().appendRaw(ff(meet.namenDatei()));
    const qint64 person = meet.namenDatei().count() - 1;

    const auto name = [](const RawRecordFile& f) { return QFileInfo(f.diskPath()).fileName(); };
    const QStringList p = BeschaedigteDaten(meet);
    EXPECT_EQ(p, (QStringList{
                     name(meet.titelDatei()) + ": Satz 0 besteht nur aus Nullbytes",
                     name(meet.wkTitelDatei()) + ": die Sätze 0, 1, 2 bestehen nur aus Bytes FF",
                     name(meet.vereineDatei()) + QStringLiteral(": Satz %1 besteht nur aus Bytes FF").arg(kaputt),
                     name(meet.vereineDatei()) + QStringLiteral(": Satz %1 besteht nur aus Nullbytes").arg(leer),
                     name(meet.namenDatei()) + QStringLiteral(": Satz %1 besteht nur aus Bytes FF").arg(person),
                     name(meet.kariDatei()) + ": die Sätze 1, 2 bestehen nur aus Bytes FF",
                 }))
        << p.join(u'\n').toStdString();
    EXPECT_TRUE(MeldeBeschaedigteDaten(meet));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.contains(name(meet.kariDatei()) + ": die Sätze 1, 2")) << msgs.shown[0].text.toStdString();
}

// The damage report of an opening while another station enters swimmers and their
// starts: a start whose swimmer was entered after the report read Namen.DAT is none.
TEST(Datenpruefung, TheDamageReportBesideAStationEnteringSwimmersNamesNoStart) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& meet = b.meet();
    const int vorlage = b.addSwimmer(b.addClub("SV Nord", "NORD"), "Berg", "Anna", "2010", 'W');
    std::vector<int> wks;
    for (int i = 0; i < 40; ++i) wks.push_back(b.addEvent({}));
    b.addEntry(wks.front(), vorlage);
    ASSERT_TRUE(BeschaedigteDaten(meet).isEmpty());
    test::Eintragestation station(meet, vorlage, wks, 400);
    int pruefungen = 0;
    QStringList falsch;
    while (station.laeuft()) {
        ++pruefungen;
        for (const QString& p : BeschaedigteDaten(meet))
            if (p.contains(QStringLiteral(" nennen "))) falsch << p;
    }
    EXPECT_TRUE(station.fertig());
    EXPECT_TRUE(falsch.isEmpty()) << falsch.size() << " Meldungen, zuerst: " << falsch.value(0).toStdString();
    std::cout << pruefungen << " Prüfungen, während die andere Station eintrug\n";
    EXPECT_TRUE(BeschaedigteDaten(meet).isEmpty());
}

// Stations opening the meet together grow ZZeiten.dat to its 201 records once.
TEST(Datenpruefung, SplitDistancesGrowOnceWhenStationsOpenTogether) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& meet = b.meet();
    const int fehl = test::fehlrundenInKindprozessen(
        10, 4, [&] { meet.zZeitenDatei().replaceAll({Zwischenzeitensatz{}}); },
        [&] { ErgaenzeZwischenzeitenDatei(meet); return 0; }, [&] { return meet.zZeitenDatei().count() == 201; });
    EXPECT_EQ(fehl, 0);
}

} // namespace
} // namespace wellar
