#include "import/leneximport.h"
#include "import/pseudojahrgaenge.h"
#include "import/tmeldungenimportieren.h"

#include "eintraege.h"
#include "meetbuilder.h"
#include "records.h"
#include "scriptedmessages.h"

#include <QCheckBox>

#include <functional>

#include <gtest/gtest.h>

using namespace wellar;

namespace {

// Relay event with the given scoring templates (oldest, youngest, single scoring).
int staffelWk(test::MeetBuilder& b, const std::vector<std::tuple<QString, QString, bool>>& gruppen) {
    test::EventSpec s;
    s.name = QStringLiteral("4x50 m Freistil");
    s.staffelteilnehmer = 4;
    const int wk = b.addEvent(s);
    WkTitelSatz t = b.meet().wkTitelDatei().read(wk);
    for (auto& w : t.Wertung) w.KonservenNr = -1;
    const auto konserven = b.meet().wertungDatei();
    for (size_t i = 0; i < gruppen.size(); ++i) {
        Wertungskonservensatz k{};
        k.alt.set(std::get<0>(gruppen[i]));
        k.jung.set(std::get<1>(gruppen[i]));
        k.Einzelwertung = std::get<2>(gruppen[i]);
        k.Serientitel = true;
        t.Wertung[i].KonservenNr = int16_t(konserven.append(k));
    }
    b.meet().wkTitelDatei().write(wk, t);
    return wk;
}

// Relay event scored in the two groups 2010 to 2011 and 2008 to 2009.
int staffelWkZweierGruppen(test::MeetBuilder& b) {
    return staffelWk(b, {{QStringLiteral("2010"), QStringLiteral("2011"), false}, {QStringLiteral("2008"), QStringLiteral("2009"), false}});
}

} // namespace

TEST(PseudoJahrgaenge, RelayTeamsTakeTheYearOfTheirGroupAndUnusedTeamsAreFreed) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    const int verein = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int anderer = b.addClub(QStringLiteral("SC Süd"), QStringLiteral("SUED"));
    const int eine = staffelWk(b, {{QStringLiteral("2004"), QStringLiteral("2007"), false}});
    const int offen = staffelWk(b, {{QStringLiteral("u.ä."), QStringLiteral("u.j."), false}});
    const int drei = staffelWk(b, {{QStringLiteral("2010"), QStringLiteral("2011"), false},
                                   {QStringLiteral("2008"), QStringLiteral("2009"), false},
                                   {QStringLiteral("u.ä."), QStringLiteral("2007"), false}});
    const int team = b.addSwimmer(verein, QStringLiteral("1. Mannschaft"), QString(), QString(), 'S');
    const int fremd = b.addSwimmer(anderer, QStringLiteral("1. Mannschaft"), QString(), QString(), 'S');
    const int m1 = b.addEntry(eine, team);
    const int m2 = b.addEntry(offen, team);
    const int m3 = b.addEntry(drei, team);
    const int m4 = b.addEntry(drei, fremd);
    merkeStaffelAltersangaben(b.meet(), 'L', drei, m3, QStringLiteral("agetotalmin=\"-1\"~x\nagemin=\"10\"~agemax=\"11\""));

    std::vector<std::pair<int, int>> gefragt;
    BestimmePseudoJahrgaenge(b.meet(), verein, [&](int wk, int satz, const QString& name) {
        gefragt.emplace_back(wk, satz);
        EXPECT_EQ(name, QStringLiteral("1. Mannschaft"));
        return QStringLiteral("2008");
    });
    EXPECT_EQ(gefragt, (std::vector<std::pair<int, int>>{{drei, m3}}));

    auto person = [&](int wk, int m) { return b.meet().namenDatei().read(b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), wk).read(m).Name); };
    EXPECT_EQ(person(eine, m1).Jahrgang.text(), QStringLiteral("2004"));
    EXPECT_EQ(person(offen, m2).SatzNr, team);  // all years: kept
    EXPECT_EQ(person(drei, m3).Jahrgang.text(), QStringLiteral("2008"));
    EXPECT_EQ(person(drei, m4).SatzNr, fremd);  // other club untouched
    EXPECT_NE(person(eine, m1).SatzNr, person(drei, m3).SatzNr);

    // "1. Mannschaft" without a year is still used in the open event.
    EXPECT_EQ(b.meet().namenDatei().read(team).Geschlecht, 'S');
    Meldesatz geloescht{};
    geloescht.Status = kStatusLeer;  // a deleted entry is a blank record, not one of zeros
    b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), offen).write(m2, geloescht);
    merkeStaffelAltersangaben(b.meet(), 'L', drei, m3, QString());
    BestimmePseudoJahrgaenge(b.meet(), verein, [](int, int, const QString&) { return QStringLiteral("2008"); });
    const Namensatz frei = b.meet().namenDatei().read(team);
    EXPECT_EQ(frei.Familienname.text(), b.meet().namenDatei().read(0).Familienname.text());
    EXPECT_EQ(frei.Verein, 0);
}

// " keine Angabe" chosen or the choice left alone: one year (none) either way, and the
// team imported without a year keeps its record; no second team is made.
TEST(PseudoJahrgaenge, NoGroupGivesOneYearHoweverItWasChosen) {
    for (const QString antwort : {QString(), QStringLiteral("    ")}) {
        SCOPED_TRACE(antwort.size());
        test::ScriptedMessages msgs;
        test::MeetBuilder b;
        const int verein = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        const int wk = staffelWkZweierGruppen(b);
        const int team = b.addSwimmer(verein, QStringLiteral("1. Mannschaft"), QString(), QString(), 'S');
        const int m = b.addEntry(wk, team);
        merkeStaffelAltersangaben(b.meet(), 'L', wk, m, QStringLiteral("agemin=\"10\"~agemax=\"11\""));
        const qint64 namenVorher = b.meet().namenDatei().count();
        BestimmePseudoJahrgaenge(b.meet(), verein, [&](int, int, const QString&) { return antwort; });
        EXPECT_EQ(int(b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), wk).read(m).Name), team);
        EXPECT_EQ(b.meet().namenDatei().count(), namenVorher);
        EXPECT_EQ(b.meet().namenDatei().read(team).Geschlecht, 'S');
    }
}

// A team that swims only in a swim-off (MeldungN.) is still in use.
TEST(PseudoJahrgaenge, TeamOnlyInASwimOffIsKept) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    const int verein = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = staffelWkZweierGruppen(b);
    const int team = b.addSwimmer(verein, QStringLiteral("2. Mannschaft"), QString(), QString(), 'S');
    const int andere = b.addSwimmer(verein, QStringLiteral("1. Mannschaft"), QString(), QString(), 'S');
    const int m = b.addEntry(wk, andere);
    merkeStaffelAltersangaben(b.meet(), 'L', wk, m, QStringLiteral("agetotalmin=\"-1\"~x\nagemin=\"10\"~agemax=\"11\""));
    ASSERT_GT(AddEntry(b.meet(), false, wk, team, QStringLiteral(" 2:00,00"), true, true, false), 0);
    BestimmePseudoJahrgaenge(b.meet(), verein, [](int, int, const QString&) { return QStringLiteral("2008"); });
    const Namensatz n = b.meet().namenDatei().read(team);
    EXPECT_EQ(n.Geschlecht, 'S');
    EXPECT_EQ(n.Verein, verein);
}

// While the user chooses the group, another station changes the relay entry: its
// entry time stays beside the new team; an entry given to another team there keeps
// that team, and the user is told once.
TEST(PseudoJahrgaenge, EntryChangedWhileTheUserChoosesIsNotOverwritten) {
    for (const bool andereMannschaft : {false, true}) {
        SCOPED_TRACE(andereMannschaft);
        test::ScriptedMessages msgs;
        test::MeetBuilder b;
        const int verein = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        const int wk = staffelWkZweierGruppen(b);
        const int team = b.addSwimmer(verein, QStringLiteral("1. Mannschaft"), QString(), QString(), 'S');
        const int zweite = b.addSwimmer(verein, QStringLiteral("2. Mannschaft"), QString(), QString(), 'S');
        const int m = b.addEntry(wk, team, QStringLiteral(" 2:00,00"));
        merkeStaffelAltersangaben(b.meet(), 'L', wk, m, QStringLiteral("agetotalmin=\"-1\"~x\nagemin=\"10\"~agemax=\"11\""));
        const auto meldungen = b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), wk);
        BestimmePseudoJahrgaenge(b.meet(), verein, [&](int, int, const QString&) {
            Meldesatz e = meldungen.read(m);
            e.Meldezeit.set(QStringLiteral(" 1:55,00"));
            if (andereMannschaft) e.Name = uint16_t(zweite);
            meldungen.write(m, e);
            return QStringLiteral("2008");
        });
        const Meldesatz e = meldungen.read(m);
        EXPECT_EQ(e.Meldezeit.text(), QStringLiteral(" 1:55,00"));
        if (andereMannschaft) {
            EXPECT_EQ(int(e.Name), zweite);
        } else {
            EXPECT_NE(int(e.Name), team);
            EXPECT_EQ(b.meet().namenDatei().read(e.Name).Jahrgang.text(), QStringLiteral("2008"));
        }
        EXPECT_EQ(msgs.anyContains(QStringLiteral("Nicht gespeichert:\nWK ")), andereMannschaft);
    }
}

// An unused team another station changes before it is freed (a year given, or its
// slot taken by another team) keeps what that station saved; the user is told once.
TEST(PseudoJahrgaenge, UnusedTeamChangedElsewhereIsNotFreed) {
    struct Fall {
        const char* name;
        std::function<void(Namensatz&)> andererPlatz;
    };
    const Fall faelle[] = {{"year", [](Namensatz& n) { n.Jahrgang.set(QStringLiteral("2009")); }},
                           {"other team", [](Namensatz& n) { n.Familienname.set(QStringLiteral("Staffel Süd")); }}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        test::ScriptedMessages msgs;
        test::MeetBuilder b;
        const int verein = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        const int wk = staffelWk(b, {{QStringLiteral("2010"), QStringLiteral("2011"), false}});
        const int m = b.addEntry(wk, b.addSwimmer(verein, QStringLiteral("1. Mannschaft"), QString(), QString(), 'S'));
        merkeStaffelAltersangaben(b.meet(), 'L', wk, m, QStringLiteral("agetotalmin=\"-1\"~x\nagemin=\"10\"~agemax=\"11\""));
        const int unbenutzt = b.addSwimmer(verein, QStringLiteral("3. Mannschaft"), QString(), QString(), 'S');
        const auto namen = b.meet().namenDatei();
        Namensatz fremd{};
        BestimmePseudoJahrgaenge(
            b.meet(), verein, [](int, int, const QString&) { return QStringLiteral("2010"); },
            [&] {
                fremd = namen.read(unbenutzt);
                f.andererPlatz(fremd);
                namen.write(unbenutzt, fremd);
            });
        EXPECT_EQ(recordBytes(namen.read(unbenutzt)), recordBytes(fremd));
        EXPECT_EQ(msgs.shown.size(), 1u);
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("Nicht gespeichert:\n3. Mannschaft")));
    }
}

TEST(PseudoJahrgaenge, WithoutRelayAgeRecordsOnlyTheNoteIsShown) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    const int verein = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = staffelWk(b, {{QStringLiteral("2004"), QStringLiteral("2007"), false}});
    const int team = b.addSwimmer(verein, QStringLiteral("1. Mannschaft"), QString(), QString(), 'S');
    b.addEntry(wk, team);
    const qint64 vorher = b.meet().namenDatei().count();
    BestimmePseudoJahrgaenge(b.meet(), verein, [](int, int, const QString&) { return QString(); });
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("müssen evtl. noch\ndie Wertungsgruppen")));
    EXPECT_EQ(b.meet().namenDatei().count(), vorher);
}

TEST(TMeldungenImportieren, TeamMeetsLockThePlaceholderBoxes) {
    for (const auto& [anzahl, platzhalter, frei, nurStaffel] :
         std::vector<std::tuple<int, bool, bool, bool>>{{24, false, true, false}, {25, true, false, true}, {23, true, false, false}}) {
        test::MeetBuilder b;
        auto t = b.meet().titelDatei().read(0);
        t.DMSVeranstaltung = true;
        b.meet().puffer().titel = t;
        for (int i = 0; i < anzahl; ++i) b.addEvent({});
        TMeldungenImportieren d(b.meet());
        d.Scalieren();
        d.show();
        SCOPED_TRACE(anzahl);
        EXPECT_EQ(d.CheckPlatzhalter->isChecked(), platzhalter);
        EXPECT_EQ(d.CheckPlatzhalter->isEnabled(), frei);
        EXPECT_EQ(d.CheckNurStaffelteilnehmer->isChecked(), nurStaffel);
        EXPECT_FALSE(d.CheckNurStaffelteilnehmer->isEnabled());
        d.hide();
    }
}

// A second category of the relay event names a template beyond Wertung.Dat: with it
// left out the first group's year would go to every team without a question. The
// file's error comes first and no team is changed.
TEST(PseudoJahrgaenge, ACategoryBeyondWertungDatIsTheFilesErrorBeforeAnyTeamChanges) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    const int verein = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = staffelWkZweierGruppen(b);
    WkTitelSatz t = b.meet().wkTitelDatei().read(wk);
    t.Wertung[1].KonservenNr = int16_t(b.meet().wertungDatei().count() + 2);
    b.meet().wkTitelDatei().write(wk, t);
    const int team = b.addSwimmer(verein, QStringLiteral("1. Mannschaft"), QString(), QString(), 'S');
    const int m = b.addEntry(wk, team);
    merkeStaffelAltersangaben(b.meet(), 'L', wk, m, QStringLiteral("agetotalmin=\"-1\"~x\nagemin=\"10\"~agemax=\"11\""));
    const QByteArray namen = RecordFile<Namensatz>::join(b.meet().namenDatei().readAll());
    bool gefragt = false;
    try {
        BestimmePseudoJahrgaenge(b.meet(), verein, [&](int, int, const QString&) {
            gefragt = true;
            return QStringLiteral("2008");
        });
        ADD_FAILURE() << "kein Dateifehler";
    } catch (const MeetIoError& f) {
        EXPECT_TRUE(f.path().endsWith(QStringLiteral("Wertung.Dat"), Qt::CaseInsensitive)) << f.meldung().toStdString();
    }
    EXPECT_FALSE(gefragt);
    EXPECT_EQ(int(b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), wk).read(m).Name), team);
    EXPECT_EQ(RecordFile<Namensatz>::join(b.meet().namenDatei().readAll()), namen);
}
