#include "kindprozesse.h"
#include "meetbuilder.h"
#include "siegerehrung.h"

#include <QFile>
#include <QLockFile>
#include <QSet>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace wellar;
using namespace wellar::test;

namespace {

SiegerehrungEintrag eintrag(const QString& k1, int platz, const QString& name = QString(), const QString& k3 = "AK 10") {
    SiegerehrungEintrag e;
    e.Schluessel1 = k1;
    e.Schluessel2 = "100m Freistil";
    e.Schluessel3 = k3;
    e.Platz = platz;
    e.Name = name.isEmpty() ? QStringLiteral("Name %1").arg(platz) : name;
    e.Verein = "SV Test";
    e.Leistung = " 1:02,34";
    return e;
}

std::vector<int> plaetze(const SiegerehrungSatz& s) {
    return {int(uint8_t(s.Platz[0])), int(uint8_t(s.Platz[1])), int(uint8_t(s.Platz[2])), int(uint8_t(s.Platz[3]))};
}

} // namespace

TEST(Siegerehrung, PlacesAreKeptInOrder) {
    struct Reihe {
        std::vector<int> rein;
        std::vector<int> soll;
    };
    const std::vector<Reihe> faelle = {
        {{2, 1, 3}, {1, 2, 3, 0}},
        {{1, 1, 3}, {1, 1, 3, 0}},
        {{1, 1, 3, 1}, {1, 1, 1, 3}},
        {{1, 1, 3, 1, 3}, {1, 1, 1, 3}},     // a further third place is not entered
        {{1, 2, 3, 3, 2}, {1, 2, 2, 3}},     // the later third place is gone
        {{3, 3, 3, 3, 1}, {1, 3, 3, 3}},
    };
    for (const Reihe& f : faelle) {
        MeetBuilder b;
        for (size_t i = 0; i < f.rein.size(); ++i)
            StoreCeremonyPlaces(b.meet(), eintrag("W#0001#   1", f.rein[i], QStringLiteral("N%1").arg(i)));
        const auto alle = siegerehrungDatei(b.meet()).readAll();
        ASSERT_EQ(alle.size(), 2u);
        EXPECT_EQ(plaetze(alle[1]), f.soll);
    }
}

TEST(Siegerehrung, NamesMoveWithTheirPlacesAndFieldsAreCut) {
    MeetBuilder b;
    StoreCeremonyPlaces(b.meet(), eintrag("W#0001#   1", 2, "Zweite"));
    SiegerehrungEintrag lang = eintrag("W#0001#   1", 1, QString(60, 'x'));
    lang.Leistung = QString(30, '9');
    StoreCeremonyPlaces(b.meet(), lang);
    const auto s = siegerehrungDatei(b.meet()).read(1);
    EXPECT_EQ(s.Name[0].text(), QString(50, 'x'));
    EXPECT_EQ(s.Leistung[0].text(), QString(20, '9'));
    EXPECT_EQ(s.Name[1].text(), "Zweite");
    EXPECT_EQ(s.Verein[1].text(), "SV Test");
    EXPECT_EQ(s.Name[2].text(), QString(50, ' ')); // the blank template's slot
}

TEST(Siegerehrung, IgnoredEntriesCreateNoFile) {
    MeetBuilder b;
    for (int p : {0, 4})
        StoreCeremonyPlaces(b.meet(), eintrag("W#0001#   1", p));
    StoreCeremonyPlaces(b.meet(), eintrag("W#0001#  1N", 1)); // capital N in the first key
    EXPECT_FALSE(siegerehrungDatei(b.meet()).exists());
}

// The capital-N rule is the events': a ranking or points standing whose title holds
// an N is stored and cleared like any other.
TEST(Siegerehrung, RankingsAndStandingsWithACapitalNAreListed) {
    MeetBuilder b;
    for (const QString k1 : {QStringLiteral("R#Nachwuchs"), QStringLiteral("P#Norddeutsche Wertung")})
        StoreCeremonyPlaces(b.meet(), eintrag(k1, 1));
    auto alle = siegerehrungDatei(b.meet()).readAll();
    ASSERT_EQ(alle.size(), 3u);
    EXPECT_EQ(alle[1].Schluessel1.trimmed(), QStringLiteral("R#Nachwuchs"));
    EXPECT_EQ(alle[2].Schluessel1.trimmed(), QStringLiteral("P#Norddeutsche Wertung"));
    ClearCeremonyEntry(b.meet(), eintrag(QStringLiteral("R#Nachwuchs"), 1));
    alle = siegerehrungDatei(b.meet()).readAll();
    EXPECT_TRUE(alle[1].Schluessel1.trimmed().isEmpty());
    EXPECT_EQ(alle[2].Schluessel1.trimmed(), QStringLiteral("P#Norddeutsche Wertung"));
}

TEST(Siegerehrung, RecordsAreFoundReusedAndKeepGeehrt) {
    MeetBuilder b;
    Meet& m = b.meet();
    StoreCeremonyPlaces(m, eintrag("W#0001#   1", 1, "A", "AK 10"));
    StoreCeremonyPlaces(m, eintrag("W#0001#   1", 1, "B", "AK 12"));
    StoreCeremonyPlaces(m, eintrag("W#0002#   2", 1, "C", "AK 10"));
    ASSERT_EQ(siegerehrungDatei(m).count(), 4);

    // geehrt survives a further place stored into the same record.
    ASSERT_TRUE(SetzeCeremonyGeehrt(m, 2, "W#0001#   1", "100m Freistil", "AK 12", true));
    StoreCeremonyPlaces(m, eintrag("W#0001#   1", 2, "D", "  AK 12  "));
    auto s = siegerehrungDatei(m).read(2);
    EXPECT_TRUE(bool(s.geehrt));
    EXPECT_EQ(plaetze(s), (std::vector<int>{1, 2, 0, 0}));

    // Exact first key, trimmed third key; the second key is not compared.
    SiegerehrungEintrag c = eintrag("W#0001#   1 ", 1, "", "AK 10");
    ClearCeremonyEntry(m, c);
    EXPECT_EQ(siegerehrungDatei(m).read(1).Schluessel1.trimmed(), "W#0001#   1");
    c = eintrag("W#0001#   1", 1, "", " AK 10 ");
    c.Schluessel2 = "anders";
    ClearCeremonyEntry(m, c);
    EXPECT_TRUE(siegerehrungDatei(m).read(1).Schluessel1.trimmed().isEmpty());
    EXPECT_FALSE(siegerehrungDatei(m).read(3).Schluessel1.trimmed().isEmpty());

    // The cleared record is reused, not the end of the file.
    StoreCeremonyPlaces(m, eintrag("R#Rangliste", 3, "E", ""));
    EXPECT_EQ(siegerehrungDatei(m).count(), 4);
    s = siegerehrungDatei(m).read(1);
    EXPECT_EQ(s.Schluessel1.text(), "R#Rangliste");
    EXPECT_FALSE(bool(s.geehrt));
    EXPECT_EQ(plaetze(s), (std::vector<int>{3, 0, 0, 0}));

    // A key with a capital N is never cleared.
    StoreCeremonyPlaces(m, eintrag("W#0003#   3", 1));
    ClearCeremonyEntry(m, eintrag("W#0003#   3N", 1));
    EXPECT_EQ(siegerehrungDatei(m).count(), 5);
}

TEST(Siegerehrung, AnEventWithoutPlacesNeedsNoLockToBeCleared) {
    MeetBuilder b;
    Meet& m = b.meet();
    const int mit = b.addEvent({.alpha = "3"});
    const int ohne = b.addEvent({.alpha = "4"});
    StoreCeremonyPlaces(m, eintrag(siegerehrungsSchluessel(mit, m.wkTitelDatei().read(mit).WkNrAlpha.text()), 1));
    StoreCeremonyPlaces(m, eintrag("R#Rangliste", 1));
    {
        // Another workstation holds the ceremony lock meanwhile.
        QLockFile fremd(m.path(kSiegerehrungSperre));
        ASSERT_TRUE(fremd.tryLock(0));
        EXPECT_NO_THROW(RemoveCeremonyEntries(m, 'W', ohne));
    }
    RemoveCeremonyEntries(m, 'W', mit);
    EXPECT_TRUE(siegerehrungDatei(m).read(1).Schluessel1.trimmed().isEmpty());
    EXPECT_EQ(siegerehrungDatei(m).read(2).Schluessel1.trimmed(), "R#Rangliste");
}

TEST(Siegerehrung, GeehrtOnlyWhileTheRecordHoldsTheCeremony) {
    MeetBuilder b;
    Meet& m = b.meet();
    StoreCeremonyPlaces(m, eintrag("P#Punkte", 1, "A", "Gruppe"));
    RemoveCeremonyEntries(m, 'p', 0);
    StoreCeremonyPlaces(m, eintrag("R#Andere", 1, "B", "Gruppe"));
    // The previewed ceremony was cleared and the record reused elsewhere.
    EXPECT_FALSE(SetzeCeremonyGeehrt(m, 1, "P#Punkte", "100m Freistil", "Gruppe", true));
    EXPECT_FALSE(bool(siegerehrungDatei(m).read(1).geehrt));
    EXPECT_FALSE(SetzeCeremonyGeehrt(m, 7, "R#Andere", "100m Freistil", "Gruppe", true));
    EXPECT_TRUE(SetzeCeremonyGeehrt(m, 1, "R#Andere", "100m Freistil", "Gruppe", true));
}

TEST(Siegerehrung, HeldLockEndsInAClearError) {
    MeetBuilder b;
    Meet& m = b.meet();
    EnsureCeremonyFile(m);
    QLockFile fremd(m.path(kSiegerehrungSperre));
    ASSERT_TRUE(fremd.lock());
    // A lock held by a live process is waited for a bounded time only.
    const pid_t pid = test::kindprozess();
    if (pid == 0) {
        try {
            StoreCeremonyPlaces(m, eintrag("W#0001#   1", 1));
        } catch (const MeetIoError& e) {
            _exit(e.meldung().contains("anderen Arbeitsplatz") ? 0 : 2);
        }
        _exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    fremd.unlock();
    StoreCeremonyPlaces(m, eintrag("W#0001#   1", 1));
    EXPECT_EQ(siegerehrungDatei(m).count(), 2);
}

TEST(Siegerehrung, TwoProcessesStoringAtOnceLoseNothing) {
    MeetBuilder b;
    Meet& m = b.meet();
    constexpr int kJe = 15;
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> kinder;
    for (int k = 0; k < 2; ++k) {
        const pid_t pid = test::kindprozess();
        if (pid == 0) {
            close(go[1]);
            char c;
            (void)!read(go[0], &c, 1);
            try {
                for (int i = 0; i < kJe; ++i)
                    StoreCeremonyPlaces(m, eintrag(QStringLiteral("W#%1#   1").arg(k * 100 + i, 4, 10, QLatin1Char('0')), 1));
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
        kinder.push_back(pid);
    }
    close(go[0]);
    close(go[1]);
    for (pid_t k : kinder) {
        int status = 0;
        waitpid(k, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const auto alle = siegerehrungDatei(m).readAll();
    EXPECT_EQ(alle.size(), size_t(2 * kJe + 1));
    QSet<QString> schluessel;
    for (size_t i = 1; i < alle.size(); ++i) schluessel.insert(alle[i].Schluessel1.trimmed());
    EXPECT_EQ(schluessel.size(), 2 * kJe);
}

TEST(Siegerehrung, RemoveByKind) {
    MeetBuilder b;
    Meet& m = b.meet();
    StoreCeremonyPlaces(m, eintrag("W#0001#   1", 1));
    StoreCeremonyPlaces(m, eintrag("R#Rang", 1));
    StoreCeremonyPlaces(m, eintrag("P#Pkt", 1));
    RemoveCeremonyEntries(m, 'r', 0);
    const auto alle = siegerehrungDatei(m).readAll();
    EXPECT_EQ(alle[1].Schluessel1.trimmed(), "W#0001#   1");
    EXPECT_TRUE(alle[2].Schluessel1.trimmed().isEmpty());
    EXPECT_EQ(alle[3].Schluessel1.trimmed(), "P#Pkt");
    RemoveCeremonyEntries(m, 'A', 0);
    EXPECT_FALSE(siegerehrungDatei(m).exists());
}
