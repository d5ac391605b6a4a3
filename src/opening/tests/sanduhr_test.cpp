// The hourglass of the checks is the window's, lent through a hook: it is shown while a
// check reads, taken back for each of its messages and back to the normal pointer at
// the end, also when the check ends with a file error.
#include "meldepruefungen.h"
#include "sanduhr.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <gtest/gtest.h>

using namespace wellar;

namespace {

// Counts the hourglasses shown and what the pointer was at each message.
struct Zeiger : test::ScriptedMessages {
    int sanduhren = 0;
    int hoechstens = 0;
    std::vector<int> beiMeldung;
    Zeiger() {
        setzeSanduhrdienst({[this] { hoechstens = std::max(hoechstens, ++sanduhren); }, [this] { --sanduhren; }});
    }
    ~Zeiger() override { setzeSanduhrdienst({}); }
    int zeige(const Meldung& m) override {
        beiMeldung.push_back(sanduhren);
        return test::ScriptedMessages::zeige(m);
    }
};

} // namespace

TEST(Sanduhr, TheYearCheckShowsTheHourglassAndTheNormalPointerAtEachMessage) {
    test::MeetBuilder b;
    const int club = b.addClub(QStringLiteral("SV Möwe"));
    const int wk = b.addEvent({});
    const int wk2 = b.addEvent({});
    for (const int e : {wk, wk2}) {
        b.setCategory(e, 1, b.addTemplate([](Wertungskonservensatz& k) {
            k.alt.set(QStringLiteral("2010"));
            k.jung.set(QStringLiteral("2011"));
        }));
        b.addEntry(e, b.addSwimmer(club, QStringLiteral("Adler"), QStringLiteral("Eva"), QStringLiteral("2012"), 'W'));
    }
    Zeiger z;
    CheckEventYearCoverage(b.meet());
    ASSERT_EQ(z.beiMeldung.size(), 2u);
    EXPECT_EQ(z.beiMeldung, (std::vector<int>{0, 0}));
    EXPECT_EQ(z.hoechstens, 1);
    EXPECT_EQ(z.sanduhren, 0);

    // A file error ends the check: the pointer is the normal one again.
    b.setCategory(wk, 2, 77);  // beyond Wertung.Dat
    EXPECT_THROW(CheckEventYearCoverage(b.meet()), MeetIoError);
    EXPECT_EQ(z.sanduhren, 0);
}
