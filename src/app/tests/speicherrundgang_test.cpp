// What the dialogs store: each command of the classic menu of a pool meet and an
// open-water meet is run twice on the same meet, once entering the fields by Tab in a
// window the window system has not activated, once by clicks in an active one; the
// files must hold what the keys typed (see eingaberundgang.h).
#include "eingaberundgang.h"

#include <gtest/gtest.h>

namespace wellar {
namespace {

class Speicherrundgang : public test::Eingaberundgang {};

TEST_F(Speicherrundgang, PoolMeetWhatIsTypedIsStored) {
    starteMit(test::tagesmeet(QStringLiteral("SPEICHER"), false));
    jederBefehl({test::Weg::Tab, false}, {test::Weg::Klick, true});
    bericht("Speicherrundgang Becken");
}

TEST_F(Speicherrundgang, OpenWaterMeetWhatIsTypedIsStored) {
    starteMit(test::tagesmeet(QStringLiteral("SPEICHER"), true));
    jederBefehl({test::Weg::Tab, false}, {test::Weg::Klick, true});
    bericht("Speicherrundgang Freiwasser");
}

} // namespace
} // namespace wellar
