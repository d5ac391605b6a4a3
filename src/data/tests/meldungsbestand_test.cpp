// Every entry of a meet, event, person or club, swim-off entries included, and
// records by number read once.
#include "eintraege.h"
#include "meetbuilder.h"
#include "meldungsbestand.h"
#include "satzzugriff.h"
#include "scriptedmessages.h"
#include "staffelbeine.h"

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

// Where an entry is stored, as "wk/N/satz" (N: swim-off file).
QStringList orte(const std::vector<Meldungseintrag>& ms) {
    QStringList out;
    for (const auto& m : ms) out << QStringLiteral("%1/%2%3").arg(m.wk).arg(m.nachschwimmer ? "N" : "").arg(m.satz);
    return out;
}

} // namespace

TEST(Meldungsbestand, SwimOffEntriesCountForMeetEventPersonAndClub) {
    ScriptedMessages msgs;
    auto s = makeStandardMeet();
    Meet& meet = s.meet();
    // Swim-offs: Anna in the 100 m (after her regular entry), Nord's relay team, and an
    // empty swim-off slot (free records are no entries).
    const int teamNord = int(meet.eventFile<Meldesatz>(wkdateien::Meldung, s.wkStaffel).read(1).Name);
    ASSERT_EQ(AddEntry(meet, false, s.wkFreistil, s.anna, QStringLiteral(" 0:00,00"), true, false, false), 1);
    ASSERT_EQ(AddEntry(meet, false, s.wkStaffel, teamNord, QStringLiteral(" 0:00,00"), true, false, false), 1);
    ASSERT_EQ(AddEntry(meet, false, s.wkStaffel, 0, QStringLiteral(" 0:00,00"), true, false, false), 2);

    EXPECT_EQ(orte(meldungenDerPerson(meet, s.anna)), (QStringList{"1/1", "1/N1"}));
    EXPECT_EQ(orte(meldungenDesVereins(meet, s.clubNord)), (QStringList{"1/1", "1/2", "1/N1", "2/2", "3/1", "3/N1"}));
    EXPECT_EQ(orte(meldungenDesVereins(meet, s.clubNord, {s.wkStaffel})), (QStringList{"3/1", "3/N1"}));
    EXPECT_EQ(orte(meldungenDesWettkampfs(meet, s.wkStaffel)), (QStringList{"3/1", "3/2", "3/N1"}));
    EXPECT_EQ(orte(meldungenDesWettkampfs(meet, s.wkStaffel, Meldungssaetze::Alle)), (QStringList{"3/1", "3/2", "3/N1", "3/N2"}));
    EXPECT_EQ(meldungenDerVeranstaltung(meet).size(), size_t(3 + 2 + 2 + 2));
    // Handed one by one (no entries gathered): the same records, swim-off file included.
    for (const auto& [saetze, erwartet] : {std::pair{Meldungssaetze::Belegte, QStringList{"3/1", "3/2", "3/N1"}},
                                           std::pair{Meldungssaetze::Alle, QStringList{"3/1", "3/2", "3/N1", "3/N2"}}}) {
        std::vector<Meldungseintrag> besucht;
        fuerMeldungenDesWettkampfs(meet, s.wkStaffel, saetze, [&](bool nachschwimmer, qint64 satz, const Meldesatz& m) {
            besucht.push_back(Meldungseintrag{s.wkStaffel, nachschwimmer, satz, m, m});
        });
        EXPECT_EQ(orte(besucht), erwartet);
        ASSERT_GE(besucht.size(), size_t(3));
        EXPECT_EQ(int(besucht[2].daten.Name), teamNord);
    }

    // Its place is enough to change it in place and to reach its legs.
    Meldungseintrag n = meldungenDerPerson(meet, teamNord).back();
    ASSERT_TRUE(n.nachschwimmer);
    n.daten.Status = 'Z';
    schreibeMeldung(meet, n);
    EXPECT_EQ(char(meet.eventFile<Meldesatz>(wkdateien::MeldungN, s.wkStaffel).read(n.satz).Status), 'Z');
    EXPECT_EQ(char(meet.eventFile<Meldesatz>(wkdateien::Meldung, s.wkStaffel).read(n.satz).Status), ' ');
    EXPECT_EQ(Staffelbeine(meet, n.wk).von(n.daten).size(), size_t(4));
}

TEST(Satzliste, NumberBeyondTheFileIsAFileErrorNamingIt) {
    ScriptedMessages msgs;
    auto s = makeStandardMeet();
    Meet& meet = s.meet();
    const Satzliste<Namensatz> namen(meet.namenDatei());
    EXPECT_EQ(namen.satz(s.anna).Vorname.trimmed(), QStringLiteral("Anna"));
    for (const qint64 n : {namen.anzahl(), qint64(-1)}) {
        try {
            namen.satz(n);
            ADD_FAILURE() << n;
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(QStringLiteral("Namen.DAT"))) << e.path().toStdString();
        }
    }
    // A single read raises the same error.
    EXPECT_THROW(meet.vereineDatei().read(meet.vereineDatei().count()), MeetIoError);
}

// A copy read before another workstation appended a record finds it on the disk: a
// late entry's new swimmer is no file error; beyond the file it still is one.
TEST(Satzliste, RecordAppendedSinceTheReadIsFoundOnTheDisk) {
    ScriptedMessages msgs;
    auto s = makeStandardMeet();
    Meet& meet = s.meet();
    const Satzliste<Namensatz> namen(meet.namenDatei());
    const std::vector<Vereinssatz> vereine = meet.vereineDatei().readAll();
    Namensatz neu = meet.namenDatei().read(s.anna);
    neu.Vorname.set(QStringLiteral("Nele"));
    const qint64 nr = meet.namenDatei().append(neu);
    Vereinssatz club = meet.vereineDatei().read(1);
    club.Bezeichnung.set(QStringLiteral("SV Neu"));
    const qint64 vnr = meet.vereineDatei().append(club);
    {
        // Also while the run reads the meet from memory.
        Lesepuffer lesen;
        EXPECT_EQ(namen.satz(nr).Vorname.trimmed(), QStringLiteral("Nele"));
        EXPECT_EQ(satzAus(vereine, vnr, meet.vereineDatei().path()).Bezeichnung.trimmed(), QStringLiteral("SV Neu"));
    }
    EXPECT_THROW(namen.satz(nr + 1), MeetIoError);
}

// An entry read earlier is written back only over what was read: a time another
// station saved meanwhile stays beside the change made here; the same field changed on
// both sides, or the slot holding another entry now, writes nothing and says so.
TEST(Meldungsbestand, WriteBackKeepsWhatAnotherStationSavedMeanwhile) {
    ScriptedMessages msgs;
    auto s = makeStandardMeet();
    Meet& meet = s.meet();
    const auto datei = [&](const Meldungseintrag& e) { return meldungsdatei(meet, e); };
    const auto andererPlatz = [&](const Meldungseintrag& e, const std::function<void(Meldesatz&)>& aendere) {
        Meldesatz m = datei(e).read(e.satz);
        aendere(m);
        datei(e).write(e.satz, m);
    };

    // The timing station saves Anna's time while her withdrawal is being entered here.
    Meldungseintrag e = meldungenDerPerson(meet, s.anna).front();
    andererPlatz(e, [](Meldesatz& m) {
        m.Endzeit.set(QStringLiteral(" 1:02,34"));
        m.ZZeit[0].set(QStringLiteral("   30,00"));
    });
    e.daten.Status = 'Z';
    EXPECT_EQ(schreibeMeldung(meet, e), Rueckschrieb::Uebertragen);
    Meldesatz jetzt = datei(e).read(e.satz);
    EXPECT_EQ(char(jetzt.Status), 'Z');
    EXPECT_EQ(jetzt.Endzeit.text(), QStringLiteral(" 1:02,34"));
    EXPECT_EQ(jetzt.ZZeit[0].text(), QStringLiteral("   30,00"));
    EXPECT_EQ(e.daten.Endzeit.text(), QStringLiteral(" 1:02,34"));  // the caller's copy follows
    EXPECT_TRUE(msgs.shown.empty());

    // Unchanged since read: written as given.
    e.daten.Status = ' ';
    EXPECT_EQ(schreibeMeldung(meet, e), Rueckschrieb::Geschrieben);
    EXPECT_EQ(char(datei(e).read(e.satz).Status), ' ');

    struct Fall {
        const char* wie;
        std::function<void(Meldesatz&)> anderer;
    };
    const std::vector<Fall> faelle = {
        {"the same field", [](Meldesatz& m) { m.Status = 'A'; }},
        {"another entry in the slot", [&](Meldesatz& m) { m.Name = uint16_t(s.berta); }},
    };
    for (const Fall& f : faelle) {
        msgs.shown.clear();
        Meldungseintrag x = meldungenDerPerson(meet, s.anna).front();
        andererPlatz(x, f.anderer);
        const Meldesatz vorher = datei(x).read(x.satz);
        x.daten.Status = 'Z';
        EXPECT_EQ(schreibeMeldung(meet, x), Rueckschrieb::Abgewiesen) << f.wie;
        EXPECT_EQ(recordBytes(datei(x).read(x.satz)), recordBytes(vorher)) << f.wie;
        ASSERT_EQ(msgs.shown.size(), 1u) << f.wie;
        EXPECT_EQ(msgs.shown[0].text, test::kopfSatzInzwischenGeaendert() + "Nicht gespeichert: Anna Berg, WK 1");
        // A second call with the same entry does not write the stale values whole.
        schreibeMeldung(meet, x);
        EXPECT_EQ(recordBytes(datei(x).read(x.satz)), recordBytes(vorher)) << f.wie;
        andererPlatz(x, [&](Meldesatz& m) { m = x.gelesen; m.Name = uint16_t(s.anna); m.Status = ' '; });
    }
}
