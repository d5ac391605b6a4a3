// Relay legs of an entry: none without StaffelAbNr, a file error for legs beyond the
// file, writes in place and new legs numbered under the lock.
#include "eintraege.h"
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "staffelbeine.h"

#include <gtest/gtest.h>

#include <set>

using namespace wellar;
using namespace wellar::test;

namespace {

// A 4x50 relay event: team A with legs (records 1..4, persons set), then team B
// entered without members (StaffelAbNr 0, as imports enter relays).
struct Staffeln {
    MeetBuilder b;
    int wk = 0, a = 0, ohne = 0;
    std::vector<int> schwimmer;
    Staffeln() {
        const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        wk = b.addEvent({.name = QStringLiteral(" 4x50 m Freistil"), .staffelteilnehmer = 4});
        a = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("SV Nord"), QString(), QString(), 'S'));
        for (int k = 1; k <= 4; ++k) {
            schwimmer.push_back(b.addSwimmer(club, QStringLiteral("S%1").arg(k), QStringLiteral("V"), QStringLiteral("2010"), 'W'));
            b.relayMember(wk, a, k, schwimmer.back());
        }
        ohne = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("SV Nord II"), QString(), QString(), 'S'));
        b.changeEntry(wk, ohne, [](Meldesatz& m) { m.StaffelAbNr = 0; });
    }
    Meldesatz meldung(int e) { return b.meet().eventFile<Meldesatz>(wkdateien::Meldung, wk).read(e); }
    RecordFile<Staffelsatz> datei() { return staffeldatei(b.meet(), wk); }
};

std::vector<int> namen(const std::vector<Staffelsatz>& beine) {
    std::vector<int> out;
    for (const auto& s : beine) out.push_back(int(s.Name));
    return out;
}

} // namespace

TEST(Staffelbeine, EntryWithoutStaffelAbNrHasNoLegsInEveryForm) {
    ScriptedMessages msgs;
    Staffeln s;
    const Meldesatz ohne = s.meldung(s.ohne);
    const Staffelbeine alle(s.b.meet(), s.wk);
    EXPECT_TRUE(liesStaffelbeine(s.datei(), ohne, 4).empty());
    EXPECT_TRUE(alle.von(ohne).empty());
    for (int k = 1; k <= 4; ++k) {
        EXPECT_FALSE(liesStaffelbein(s.datei(), ohne, 4, k)) << k;
        EXPECT_EQ(alle.bein(ohne, k), nullptr) << k;
    }
    // The team with legs gets its own four, in order, in both forms.
    const Meldesatz a = s.meldung(s.a);
    EXPECT_EQ(namen(alle.von(a)), s.schwimmer);
    EXPECT_EQ(namen(liesStaffelbeine(s.datei(), a, 4)), s.schwimmer);
    EXPECT_EQ(int(alle.bein(a, 3)->Name), s.schwimmer[2]);
    EXPECT_EQ(int(liesStaffelbein(s.datei(), a, 4, 4)->Name), s.schwimmer[3]);
    EXPECT_EQ(alle.bein(a, 5), nullptr);
    // An individual event: no legs, its file not even needed.
    EXPECT_TRUE(Staffelbeine(s.b.meet(), s.wk, 0).von(a).empty());
}

TEST(Staffelbeine, LegsBeyondTheFileAreAFileErrorNamingIt) {
    ScriptedMessages msgs;
    Staffeln s;
    // The file lost the last two legs of team A and all after (a crash during a write).
    s.datei().truncate(3);
    const Meldesatz ohne = s.meldung(s.ohne);
    const Meldesatz a = s.meldung(s.a);
    const auto nenntDatei = [&](const std::function<void()>& f) {
        try {
            f();
        } catch (const MeetIoError& e) {
            return e.path().endsWith(QStringLiteral("Staffel.001")) && e.meldung().contains(QStringLiteral("Staffel.001"));
        }
        return false;
    };
    const Staffelbeine alle(s.b.meet(), s.wk);
    EXPECT_TRUE(nenntDatei([&] { liesStaffelbeine(s.datei(), a, 4); }));
    EXPECT_TRUE(nenntDatei([&] { alle.von(a); }));
    EXPECT_TRUE(nenntDatei([&] { alle.bein(a, 4); }));
    EXPECT_TRUE(nenntDatei([&] { liesStaffelbein(s.datei(), a, 4, 4); }));
    EXPECT_TRUE(nenntDatei([&] { schreibeStaffelbein(s.datei(), a, 4, 4, staffelVorlage()); }));
    // The legs still there read, and the checks and clean-ups see what exists.
    EXPECT_EQ(int(alle.bein(a, 2)->Name), s.schwimmer[1]);
    EXPECT_EQ(namen(alle.vorhandeneVon(a)), (std::vector<int>{s.schwimmer[0], s.schwimmer[1]}));
    EXPECT_TRUE(alle.vorhandeneVon(ohne).empty());
    std::vector<char> benutzt;
    alle.markiere(a, benutzt);
    alle.markiere(ohne, benutzt);
    EXPECT_EQ(benutzt, (std::vector<char>{0, 1, 1}));
}

TEST(Staffelbeine, WritesInPlaceNumberedAndNeverOverTheTemplate) {
    ScriptedMessages msgs;
    Staffeln s;
    const auto vorher = s.datei().readAll();
    Meldesatz ohne = s.meldung(s.ohne);
    auto beine = leereStaffelbeine(4, s.schwimmer[0], false);
    // Writing legs of an entry without any would hit the template: refused.
    EXPECT_THROW(schreibeStaffelbeine(s.datei(), ohne, beine), MeetIoError);
    EXPECT_THROW(schreibeStaffelbein(s.datei(), ohne, 4, 1, beine[0]), MeetIoError);
    gibStaffelbeineFrei(s.datei(), ohne, 4, false);
    EXPECT_EQ(s.datei().readAll().size(), vorher.size());
    EXPECT_EQ(recordBytes(s.datei().read(0)), recordBytes(vorher[0]));

    // New legs land after the existing ones, numbered where they land.
    for (int k = 0; k < 4; ++k) beine[size_t(k)].Name = uint16_t(s.schwimmer[size_t(3 - k)]);
    EXPECT_TRUE(speichereStaffelbeine(s.datei(), ohne, beine));
    EXPECT_EQ(int(ohne.StaffelAbNr), int(vorher.size()));
    EXPECT_THROW(legeStaffelbeineAn(s.datei(), ohne, beine), MeetIoError);  // it has legs now
    const auto danach = s.datei().readAll();
    ASSERT_EQ(danach.size(), vorher.size() + 4);
    for (size_t r = 0; r < danach.size(); ++r) EXPECT_EQ(int(danach[r].SatzNr), int(r)) << r;
    EXPECT_EQ(namen(liesStaffelbeine(s.datei(), ohne, 4)), (std::vector<int>{s.schwimmer[3], s.schwimmer[2], s.schwimmer[1], s.schwimmer[0]}));

    // One leg in place; freeing clears the team's legs only.
    const Meldesatz a = s.meldung(s.a);
    Staffelsatz zweiter = *liesStaffelbein(s.datei(), a, 4, 2);
    zweiter.Zeiten[0].set(QStringLiteral(" 0:31,00"));
    schreibeStaffelbein(s.datei(), a, 4, 2, zweiter);
    EXPECT_EQ(liesStaffelbein(s.datei(), a, 4, 2)->Zeiten[0].text(), QStringLiteral(" 0:31,00"));
    gibStaffelbeineFrei(s.datei(), a, 4, false);
    EXPECT_EQ(namen(liesStaffelbeine(s.datei(), a, 4)), std::vector<int>(4, 0));
    EXPECT_EQ(namen(liesStaffelbeine(s.datei(), ohne, 4)).front(), s.schwimmer[3]);
}

TEST(Staffelbeine, NewLegsOfTwoWritersNeverShareANumberAndNeverWrap) {
    ScriptedMessages msgs;
    Staffeln s;
    const qint64 vorher = s.datei().count();
    constexpr int kStationen = 2, kJe = 200;
    const auto codes = inKindprozessen(kStationen, [&](int station) {
        for (int j = 0; j < kJe; ++j) {
            Meldesatz m;
            legeStaffelbeineAn(s.datei(), m, leereStaffelbeine(4, 1000 * (station + 1) + j, false));
            if (m.StaffelAbNr == 0) return 1;
        }
        return 0;
    });
    EXPECT_EQ(codes, std::vector<int>(kStationen, 0));
    const auto alle = s.datei().readAll();
    ASSERT_EQ(alle.size(), size_t(vorher + kStationen * kJe * 4));
    // Each team's four legs lie together, each record holds its own number.
    for (size_t r = size_t(vorher); r < alle.size(); r += 4)
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(alle[r + k].Name, alle[r].Name) << r;
            EXPECT_EQ(size_t(alle[r + k].SatzNr), r + k);
        }

    // StaffelAbNr holds 16 bits: legs that would start beyond them are refused.
    s.datei().truncate(0xFFFE);
    Meldesatz m;
    EXPECT_THROW(legeStaffelbeineAn(s.datei(), m, leereStaffelbeine(4, 1, false)), MeetIoError);
    EXPECT_EQ(int(m.StaffelAbNr), 0);
    EXPECT_EQ(s.datei().count(), 0xFFFE);
}

// Team A's entry and legs read, then another station writes (a leg or the entry), then
// the final time of the entry and the last leg's time go back: what the other station
// saved stays; where it changed the same field, or the entry names other legs now,
// nothing at all is written.
TEST(Staffelbeine, LegsGoBackOnlyOverWhatWasRead) {
    struct Fall {
        const char* name;
        std::function<void(Staffeln&)> andererPlatz;
        Rueckschrieb erwartet;
    };
    const QString zeit = QStringLiteral(" 2:01,00");
    const std::vector<Fall> faelle = {
        {"nobody", [](Staffeln&) {}, Rueckschrieb::Geschrieben},
        {"swimmer of leg 2 changed",
         [](Staffeln& s) {
             Staffelsatz b = *liesStaffelbein(s.datei(), s.meldung(s.a), 4, 2);
             b.Name = 77;
             schreibeStaffelbein(s.datei(), s.meldung(s.a), 4, 2, b);
         },
         Rueckschrieb::Uebertragen},
        {"another time in leg 4",
         [](Staffeln& s) {
             Staffelsatz b = *liesStaffelbein(s.datei(), s.meldung(s.a), 4, 4);
             b.Zeiten[0].set(QStringLiteral(" 2:05,00"));
             schreibeStaffelbein(s.datei(), s.meldung(s.a), 4, 4, b);
         },
         Rueckschrieb::Abgewiesen},
        {"entry did not start",
         [](Staffeln& s) { s.b.changeEntry(s.wk, s.a, [](Meldesatz& m) { m.Status = 'N'; }); },
         Rueckschrieb::Abgewiesen},
        {"entry names other legs",
         [](Staffeln& s) { s.b.changeEntry(s.wk, s.a, [](Meldesatz& m) { m.StaffelAbNr = 9; }); },
         Rueckschrieb::Abgewiesen},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ScriptedMessages msgs;
        Staffeln s;
        const auto meldungen = s.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, s.wk);
        Staffelmeldung gelesen{s.meldung(s.a), liesStaffelbeine(s.datei(), s.meldung(s.a), 4)};
        Staffelmeldung neu = gelesen;
        neu.meldung.Endzeit.set(zeit);
        neu.meldung.Status = 'A';
        neu.beine[3].Zeiten[0].set(zeit);
        fall.andererPlatz(s);
        const QByteArray meldungVorher = meldungen.readRaw(s.a);
        const QByteArray beineVorher = RecordFile<Staffelsatz>::join(s.datei().readAll());
        const Rueckschrieb r =
            schreibeStaffelmeldungUeberGelesenes(s.b.meet(), meldungen, s.wk, s.a, s.datei(), gelesen, neu);
        EXPECT_EQ(r, fall.erwartet);
        const Meldesatz m = s.meldung(s.a);
        if (r == Rueckschrieb::Abgewiesen) {
            EXPECT_EQ(meldungen.readRaw(s.a), meldungVorher);
            EXPECT_EQ(RecordFile<Staffelsatz>::join(s.datei().readAll()), beineVorher);
            continue;
        }
        EXPECT_EQ(m.Endzeit.text(), zeit);
        const auto beine = liesStaffelbeine(s.datei(), m, 4);
        EXPECT_EQ(beine[3].Zeiten[0].text(), zeit);
        EXPECT_EQ(int(beine[1].Name), r == Rueckschrieb::Uebertragen ? 77 : s.schwimmer[1]);
        EXPECT_EQ(RecordFile<Staffelsatz>::join(neu.beine), RecordFile<Staffelsatz>::join(beine));
    }
}

// The legs alone: all or none, a refused leg keeps the others from being written too.
TEST(Staffelbeine, LegsAloneAreWrittenAllOrNone) {
    ScriptedMessages msgs;
    Staffeln s;
    const Meldesatz a = s.meldung(s.a);
    std::vector<Staffelsatz> gelesen = liesStaffelbeine(s.datei(), a, 4), neu = gelesen;
    neu[0].Zeiten[0].set(QStringLiteral(" 0:30,00"));
    neu[3].Zeiten[0].set(QStringLiteral(" 2:01,00"));
    Staffelsatz anders = gelesen[3];
    anders.Zeiten[0].set(QStringLiteral(" 2:05,00"));
    schreibeStaffelbein(s.datei(), a, 4, 4, anders);
    const QByteArray vorher = RecordFile<Staffelsatz>::join(s.datei().readAll());
    const auto meldungen = s.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, s.wk);
    EXPECT_EQ(schreibeStaffelbeineUeberGelesenes(meldungen, s.a, s.datei(), a, gelesen, neu), Rueckschrieb::Abgewiesen);
    EXPECT_EQ(RecordFile<Staffelsatz>::join(s.datei().readAll()), vorher);
    // Refused, the caller's copies stay as they were: called again, it is refused again
    // and the other station's time stays.
    EXPECT_NE(gelesen[3].Zeiten[0].text(), QStringLiteral(" 2:05,00"));
    EXPECT_EQ(neu[3].Zeiten[0].text(), QStringLiteral(" 2:01,00"));
    EXPECT_EQ(schreibeStaffelbeineUeberGelesenes(meldungen, s.a, s.datei(), a, gelesen, neu), Rueckschrieb::Abgewiesen);
    EXPECT_EQ(RecordFile<Staffelsatz>::join(s.datei().readAll()), vorher);
    // Read again, the change goes in beside the other station's.
    gelesen = liesStaffelbeine(s.datei(), a, 4);
    neu = gelesen;
    neu[0].Zeiten[0].set(QStringLiteral(" 0:30,00"));
    EXPECT_EQ(schreibeStaffelbeineUeberGelesenes(meldungen, s.a, s.datei(), a, gelesen, neu), Rueckschrieb::Geschrieben);
    const auto beine = liesStaffelbeine(s.datei(), a, 4);
    EXPECT_EQ(beine[0].Zeiten[0].text(), QStringLiteral(" 0:30,00"));
    EXPECT_EQ(beine[3].Zeiten[0].text(), QStringLiteral(" 2:05,00"));
}

// The legs hold nothing that says whose they are: a save over team A's legs after
// another station deleted the team, or gave its entry to another team, writes nothing,
// though no leg field the save changes was touched.
TEST(Staffelbeine, LegsAloneAreNotWrittenForATeamThatIsGone) {
    struct Fall {
        const char* name;
        std::function<void(Staffeln&)> andererPlatz;
        Rueckschrieb erwartet;
    };
    const std::vector<Fall> faelle = {
        {"nobody", [](Staffeln&) {}, Rueckschrieb::Geschrieben},
        {"team deleted, legs freed",
         [](Staffeln& s) {
             const Meldesatz a = s.meldung(s.a);
             const auto meldungen = s.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, s.wk);
             meldungen.write(s.a, meldungen.read(0));
             gibStaffelbeineFrei(s.datei(), a, 4, false);
         },
         Rueckschrieb::Abgewiesen},
        {"another team in the entry", [](Staffeln& s) { s.b.changeEntry(s.wk, s.a, [](Meldesatz& m) { m.Name = U16(uint16_t(m.Name) + 1); }); },
         Rueckschrieb::Abgewiesen},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ScriptedMessages msgs;
        Staffeln s;
        const auto meldungen = s.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, s.wk);
        const Meldesatz a = s.meldung(s.a);
        std::vector<Staffelsatz> gelesen = liesStaffelbeine(s.datei(), a, 4), neu = gelesen;
        neu[1].Zeiten[2].set(QStringLiteral(" 0:45,00"));
        fall.andererPlatz(s);
        const QByteArray vorher = RecordFile<Staffelsatz>::join(s.datei().readAll());
        EXPECT_EQ(schreibeStaffelbeineUeberGelesenes(meldungen, s.a, s.datei(), a, gelesen, neu), fall.erwartet);
        if (fall.erwartet == Rueckschrieb::Abgewiesen)
            EXPECT_EQ(RecordFile<Staffelsatz>::join(s.datei().readAll()), vorher);
        else
            EXPECT_EQ(liesStaffelbeine(s.datei(), a, 4)[1].Zeiten[2].text(), QStringLiteral(" 0:45,00"));
    }
}
