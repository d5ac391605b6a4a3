// Typing into every field of every dialog the commands open, in every way a user
// enters a field: each command of the classic menu of a pool meet and an open-water
// meet is run in pairs, entering the fields by Enter from the field before in an active
// window and by clicks in one the window system has not activated, then by Tab in an
// active window and by Enter in one not activated; the files must hold what the keys
// typed (see eingaberundgang.h; the store walk takes Tab and clicks the other way
// round). A field without its kind fails. Then a value of the wrong form is typed into
// each field that checks its form, and OK clicked: it must be refused,
// and nothing of it stored. The commands are walked in parts of similar length, each
// a test of its own, so the suite runs them side by side.
#include "eingaberundgang.h"
#include "tastatur.h"
#include "mehrdateienwache.h"

#include <gtest/gtest.h>

namespace wellar {
namespace {

constexpr int kTippTeile = 6;

class Tipprundgang : public test::Eingaberundgang, public ::testing::WithParamInterface<int> {
protected:
    void gehe(bool freiwasser, const char* titel) {
        // Under X the windows of other test programs on a shared display take its focus
        // and give it back (a field's leaving step then runs while the walk types): the
        // walk has a display of its own, active or not as each run wants its windows.
        test::eigeneAnzeige();
        starteMit(test::tagesmeet(QStringLiteral("TIPPEN"), freiwasser));
        paare_ = {{{test::Weg::Enter, true}, {test::Weg::Klick, false}}, {{test::Weg::Tab, true}, {test::Weg::Enter, false}}};
        ungueltigeWerte_ = true;
        // Every user action the walk makes that changes several record files of a meet goes
        // through a note, or says why each part alone is whole.
        test::Mehrdateienwache wache(b->ctx().veranFolder(), [this] { return std::pair{laeufe_, meldungen_}; },
                                     [this] { return befehl; });
        jederBefehl(GetParam(), kTippTeile);
        bericht(QStringLiteral("%1, Teil %2 von %3").arg(QString::fromUtf8(titel)).arg(GetParam() + 1).arg(kTippTeile));
        wache.bericht(QStringLiteral("%1, Teil %2 von %3").arg(QString::fromUtf8(titel)).arg(GetParam() + 1).arg(kTippTeile));
    }
};

TEST_P(Tipprundgang, PoolMeetEveryFieldHasItsKindAndStoresWhatWasTyped) { gehe(false, "Tipprundgang Becken"); }

TEST_P(Tipprundgang, OpenWaterMeetEveryFieldHasItsKindAndStoresWhatWasTyped) { gehe(true, "Tipprundgang Freiwasser"); }

INSTANTIATE_TEST_SUITE_P(Teile, Tipprundgang, ::testing::Range(0, kTippTeile));

} // namespace
} // namespace wellar
