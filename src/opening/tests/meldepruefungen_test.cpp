// The small entry checks of the data check on meets from the meet builder.
#include "meldepruefungen.h"
#include "staffelpruefungen.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <gtest/gtest.h>

#include <functional>

using namespace wellar;

namespace {

int vorlage(test::MeetBuilder& b, const char* alt, const char* jung) {
    return b.addTemplate([&](Wertungskonservensatz& k) {
        k.alt.set(QString::fromUtf8(alt));
        k.jung.set(QString::fromUtf8(jung));
    });
}

QStringList texte(const test::ScriptedMessages& m) {
    QStringList t;
    for (const auto& s : m.shown) t << s.text;
    return t;
}

} // namespace

// Years between the categories and years that are no number.
TEST(Meldepruefungen, YearsNotCoveredByAnyCategoryAreNamedOncePerEvent) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    const int club = b.addClub(QStringLiteral("SV Möwe"));
    const int luecke = b.addEvent({});
    const int offen = b.addEvent({});
    const int staffel = b.addEvent({.name = " 4x50 m Freistil", .staffelteilnehmer = 4});
    b.setCategory(luecke, 1, vorlage(b, "2010", "2011"));
    b.setCategory(luecke, 2, vorlage(b, "2013", "2014"));
    b.setCategory(staffel, 1, vorlage(b, "2000", "2005"));
    for (const auto& [name, jahr] : std::vector<std::pair<const char*, const char*>>{
             {"Elf", "2011"}, {"Zwoelf", "2012"}, {"Dreizehn", "2012"}, {"Vierzehn", "2014"}}) {
        const int p = b.addSwimmer(club, QString::fromLatin1(name), QStringLiteral("Eva"), QString::fromLatin1(jahr), 'W');
        b.addEntry(luecke, p);
        b.addEntry(offen, p);
    }
    const int ohneZahl = b.addSwimmer(club, QStringLiteral("Team"), QStringLiteral(""), QStringLiteral("????"), 'S');
    b.addEntry(staffel, ohneZahl);

    CheckEventYearCoverage(b.meet());
    const QStringList t = texte(msgs);
    ASSERT_EQ(t.size(), 2) << t.join(QStringLiteral("\n---\n")).toStdString();
    EXPECT_TRUE(t[0].startsWith(QStringLiteral("Im Wettkampf    1 wird mindestens \n\nZwoelf, Eva\nSV Möwe\n\n"
                                               "n i c h t   im Protokoll erscheinen\nda der Jahrgang nicht"))) << t[0].toStdString();
    EXPECT_TRUE(t[1].contains(QStringLiteral("Team\nSV Möwe\n\nn i c h t   im Protokoll erscheinen,\n"
                                             "da der Jahrgang der Staffel nicht von den Wertungen abgedeckt wird !")));
}

// A category whose template lies beyond Wertung.Dat (the file cut short) is the file's
// error: no category is cleared, so restoring the file restores it, and every entry's
// places (stored per slot) stay where they are.
TEST(Meldepruefungen, TemplateBeyondWertungDatIsTheFilesErrorAndNothingIsCleared) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    const int club = b.addClub(QStringLiteral("SV Möwe"));
    const int wk = b.addEvent({});
    const int a = vorlage(b, "2010", "2011");
    const int c = vorlage(b, "u.ä.", "u.j.");
    b.setCategory(wk, 1, a);
    b.setCategory(wk, 2, 77);  // beyond Wertung.Dat
    b.setCategory(wk, 3, c);
    const int eva = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("Adler"), QStringLiteral("Eva"), QStringLiteral("2010"), 'W'));
    b.setPlacing(wk, eva, 1, 'A', QStringLiteral(" 1:05,00"), 7, 0.0);
    b.setPlacing(wk, eva, 3, 'A', QStringLiteral(" 1:05,00"), 1, 0.0);
    const QByteArray meldungVorher = recordBytes(b.meet().eventFile<Meldesatz>(wkdateien::Meldung, wk).read(eva));

    try {
        CheckEventYearCoverage(b.meet());
        ADD_FAILURE() << "kein Dateifehler";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.path().endsWith(QStringLiteral("Wertung.Dat"), Qt::CaseInsensitive)) << e.meldung().toStdString();
    }
    const WkTitelSatz t = b.meet().wkTitelDatei().read(wk);
    EXPECT_EQ(int(t.wertung(1).KonservenNr), a);
    EXPECT_EQ(int(t.wertung(2).KonservenNr), 77);
    EXPECT_EQ(int(t.wertung(3).KonservenNr), c);
    // Her 1st place stays under the category she won it in.
    const Meldesatz m = b.meet().eventFile<Meldesatz>(wkdateien::Meldung, wk).read(eva);
    EXPECT_EQ(recordBytes(m), meldungVorher);
    EXPECT_EQ(int(m.Wertung[2].Platz), 1);
}

TEST(Meldepruefungen, PointsFactorZeroOnlyMattersWhereCategoriesAwardPoints) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    const int wk = b.addEvent({});
    b.setCategory(wk, 1, 0, [](WkWertung& w) {
        w.Punktewertung = 'K';
        w.PunkteFaktor = 0.0;
    });
    CheckPointsFactors(b.meet());
    EXPECT_TRUE(msgs.shown.empty());
    for (int slot : {1, 2})
        b.setCategory(wk, slot, 0, [](WkWertung& w) {
            w.Punktewertung = 'D';
            w.PunkteFaktor = 0.0;
        });
    CheckPointsFactors(b.meet());
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Bitte kontrollieren Sie die Punkte-Faktoren !\n\n( Punktewertungs-Übersicht )"));
}

// Four sections of 18 events: event 5 has its partners 23, 41 and 59.
TEST(Meldepruefungen, StartRestrictionsCompareTheSameEventOfLaterSections) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    const int club = b.addClub(QStringLiteral("SV Möwe"));
    for (int s = 1; s <= 4; ++s)
        for (int i = 1; i <= 18; ++i)
            b.addEvent({.name = i == 5 ? QStringLiteral(" 100 m Brust") : QStringLiteral(" %1 m Freistil").arg(i * 50),
                        .abschnitt = s});
    const int eva = b.addSwimmer(club, QStringLiteral("Adler"), QStringLiteral("Eva"), QStringLiteral("2010"), 'W');
    const int ida = b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Ida"), QStringLiteral("2010"), 'W');
    b.addEntry(5, eva);
    b.addEntry(41, eva);
    b.addEntry(6, ida);   // 300 m Freistil ...
    b.addEntry(60, ida);  // ... and the same event three sections later: also a pair
    b.addEntry(7, ida);   // 350 m Freistil and, at another position, 400 m: no pair
    b.addEntry(26, ida);
    CheckStartRestrictionGroups(b.meet());
    const QStringList t = texte(msgs);
    ASSERT_EQ(t.size(), 2) << t.join(QStringLiteral("\n---\n")).toStdString();
    EXPECT_EQ(t[0], QStringLiteral("Verletzung der Start-Beschränkungen :\n\nAdler, Eva\n( SV Möwe )\n\n"
                                   "ist im WK    5 und auch\nim WK   41 gemeldet !"));
    EXPECT_TRUE(t[1].contains(QStringLiteral("ist im WK    6 und auch\nim WK   60 gemeldet !")));

    // One section only: nothing to compare.
    msgs.shown.clear();
    test::MeetBuilder einer;
    einer.addEvent({});
    CheckStartRestrictionGroups(einer.meet());
    EXPECT_TRUE(msgs.shown.empty());
}

TEST(Meldepruefungen, SpecialScoringNeedsASwumEntryWithARankingTime) {
    test::MeetBuilder b;
    const int club = b.addClub(QStringLiteral("SV Möwe"));
    const int wk = b.addEvent({});
    const int e = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("Adler"), QStringLiteral("Eva"), QStringLiteral("2010"), 'W'));
    // In force where a swum entry's final time is its ranking time, as the special
    // scoring writes it; a swum entry with a final time of its own is not scored by it.
    const struct {
        char status;
        double zeit;
        const char* endzeit;
        bool an;
    } faelle[] = {{'A', 0.004, " 0:00,00", false}, {'A', 0.01, " 0:00,01", true}, {'A', 12.0, " 0:12,00", true},
                  {'A', 12.0, " 0:11,50", false}, {'D', 12.0, " 0:12,00", false}};
    for (const auto& f : faelle) {
        b.changeEntry(wk, e, [&](Meldesatz& m) {
            m.Status = f.status;
            m.RanglistenZeitReal = f.zeit;
            m.Endzeit.set(QString::fromLatin1(f.endzeit));
        });
        EXPECT_EQ(SonderwertungInKraft(b.meet()), f.an) << f.status << f.zeit;
    }
}

// An entry naming a record beyond Namen.DAT: the entry checks that read its swimmer end
// with the file's error naming Namen.DAT (no swimmer without a name, no entry passed
// over in silence); the relay entry kind check reads no swimmer and passes over it.
TEST(Meldepruefungen, EntriesNamingNoExistingPersonEndTheChecksWithTheFileError) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    const int club = b.addClub(QStringLiteral("SV Möwe"));
    const int p = b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Eva"), QStringLiteral("2010"), 'W');
    const int team = b.addSwimmer(club, QStringLiteral("SV Möwe"), QString(), QString(), 'S');
    // A relay event and the same event at the same place of two sections.
    const int staffel = b.addEvent({.name = " 4x50 m Freistil", .abschnitt = 1, .staffelteilnehmer = 4});
    const int wk1 = b.addEvent({.abschnitt = 1});
    b.addEvent({.name = " 200 m Brust", .abschnitt = 2});
    const int wk2 = b.addEvent({.abschnitt = 2});
    for (const int wk : {wk1, wk2}) b.setCategory(wk, 1, vorlage(b, "2010", "2011"));
    for (const auto& [wk, person] : {std::pair{wk1, p}, std::pair{wk2, p}, std::pair{staffel, team}})
        b.changeEntry(wk, b.addEntry(wk, person), [](Meldesatz& m) { m.Name = 0xFFFF; });

    const struct {
        const char* name;
        std::function<void(Meet&)> pruefe;
        bool dateifehler;
    } pruefungen[] = {
        {"Jahrgänge", [](Meet& m) { CheckEventYearCoverage(m); }, true},
        {"Start-Beschränkungen", [](Meet& m) { CheckStartRestrictionGroups(m); }, true},
        {"Meldungsart", [](Meet& m) { CheckRelayEntryKinds(m); }, false},
    };
    for (const auto& c : pruefungen) {
        msgs.shown.clear();
        QString fehler;
        try {
            c.pruefe(b.meet());
        } catch (const MeetIoError& e) {
            fehler = e.path();
        }
        EXPECT_EQ(fehler.endsWith(QStringLiteral("Namen.DAT")), c.dateifehler) << c.name << ": " << fehler.toStdString();
        EXPECT_TRUE(msgs.shown.empty()) << c.name << ": " << texte(msgs).join(QStringLiteral("\n---\n")).toStdString();
    }
}
