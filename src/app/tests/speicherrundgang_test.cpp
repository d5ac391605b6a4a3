// What the dialogs store: each command of the classic menu of a pool meet and an
// open-water meet is run twice on the same meet, once entering the fields by Tab in a
// window the window system has not activated, once by clicks in an active one; the
// files must hold what the keys typed (see eingaberundgang.h). The commands are
// walked in parts of similar length, each a test of its own, so the suite runs them
// side by side.
#include "eingaberundgang.h"
#include "tastatur.h"
#include "mehrdateienwache.h"
#include "zeichenschwund.h"

#include <gtest/gtest.h>

namespace wellar {
namespace {

// The number of parts, one test entry each (src/app/tests/CMakeLists.txt).
constexpr int kSpeicherTeile = WELLAR_SPEICHER_TEILE;

class Speicherrundgang : public test::Eingaberundgang, public ::testing::WithParamInterface<int> {
protected:
    void gehe(bool freiwasser, const char* titel) {
        // Under X the windows of other test programs on a shared display take its focus
        // and give it back (a field's leaving step then runs while the walk types): the
        // walk has a display of its own, active or not as each run wants its windows.
        test::eigeneAnzeige();
        starteMit(test::tagesmeet(QStringLiteral("SPEICHER"), freiwasser));
        paare_ = {{{test::Weg::Tab, false}, {test::Weg::Klick, true}}};
        // Every user action the walk makes that changes several record files of a meet goes
        // through a note, or says why each part alone is whole.
        test::Mehrdateienwache wache(b->ctx().veranFolder(), [this] { return std::pair{laeufe_, meldungen_}; },
                                     [this] { return befehl; });
        jederBefehl(GetParam(), kSpeicherTeile);
        bericht(QStringLiteral("%1, Teil %2 von %3").arg(QString::fromUtf8(titel)).arg(GetParam() + 1).arg(kSpeicherTeile));
        wache.bericht(QStringLiteral("%1, Teil %2 von %3").arg(QString::fromUtf8(titel)).arg(GetParam() + 1).arg(kSpeicherTeile));
    }

    void mitZeichenschwund(bool freiwasser, const char* art) {
        std::set<QString> gekuerzt;
        test::Zeichenschwund schwund([&](QLineEdit* z) {
            if (const auto it = feldNamen_.find(z); it != feldNamen_.end()) gekuerzt.insert(it->second);
        });
        test::eigeneAnzeige();
        starteMit(test::tagesmeet(QStringLiteral("SPEICHER"), freiwasser));
        paare_ = {{{test::Weg::Tab, false}, {test::Weg::Klick, true}}};
        jederBefehl(GetParam(), kSpeicherTeile);
        std::printf("Speicherrundgang %s mit gekürztem letzten Zeichen, Teil %d von %d: %zu Felder gekürzt, %zu Felder "
                    "als falsch erkannt\n",
                    art, GetParam() + 1, kSpeicherTeile, gekuerzt.size(), fehlerhafteFelder_.size());
        // A field that refuses every text the walk types and puts its value back stores
        // nothing either way.
        for (const QString& feld : gekuerzt)
            if (!fehlerhafteFelder_.count(feld) && !zurueckgenommen_.count(feld)) ADD_FAILURE() << feld.toStdString() << ": letztes Zeichen verloren, vom Rundgang nicht erkannt";
        // Every part of the walk types into text fields.
        EXPECT_FALSE(gekuerzt.empty());
    }
};

TEST_P(Speicherrundgang, PoolMeetWhatIsTypedIsStored) { gehe(false, "Speicherrundgang Becken"); }

// The same walk while another station is registered in the meet, as on meet day: a
// command whose work takes another road when the meet lock is refused (writes several
// files one after the other instead of through a note) is found here.
TEST_P(Speicherrundgang, ZweiteStationEveryActionOverSeveralFilesGoesThroughANote) {
    zweiteStation_ = true;
    gehe(false, "Speicherrundgang Becken neben einer zweiten Station");
}

TEST_P(Speicherrundgang, OpenWaterMeetWhatIsTypedIsStored) { gehe(true, "Speicherrundgang Freiwasser"); }

// The same walk against a planted fault: every text field drops the last character typed
// into it when it is left. Every field where the fault fired must fail the walk, whatever
// the dialog said after OK and whatever its declaration says.
TEST_P(Speicherrundgang, DroppedLastCharacterInAPoolMeetNoFieldPasses) { mitZeichenschwund(false, "Becken"); }

TEST_P(Speicherrundgang, DroppedLastCharacterInAnOpenWaterMeetNoFieldPasses) { mitZeichenschwund(true, "Freiwasser"); }

INSTANTIATE_TEST_SUITE_P(Teile, Speicherrundgang, ::testing::Range(0, kSpeicherTeile));

} // namespace
} // namespace wellar
