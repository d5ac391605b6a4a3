// A small meet, a print kit and a recording surface for the print tests.
#pragma once

#include "druckkit.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <gtest/gtest.h>

#include <memory>

namespace wellar::test {

// Colour printing on or off in the meet title record.
inline void setzeFarbdruck(Meet& meet, bool an) {
    VeranstaltungTitSatz t = meet.titelDatei().read(0);
    t.Farbdrucker = an;
    meet.titelDatei().write(0, t);
}

inline void setzeEnglisch(Meet& meet, bool an) {
    VeranstaltungTitSatz t = meet.titelDatei().read(0);
    t.AusdruckInEnglisch = an;
    meet.titelDatei().write(0, t);
}

struct KitUmgebung {
    MeetBuilder builder;
    Aufzeichnungsflaeche flaeche;
    Druckkit kit;

    explicit KitUmgebung(int dpi = 300) : flaeche(dpi), kit(builder.meet()) {
        kit.nachrichten = [] {};
        flaeche.beginneDokument(QStringLiteral("Test"));
        kit.setzeFlaeche(&flaeche);
    }
    Meet& meet() { return builder.meet(); }
};

} // namespace wellar::test
