// The start list commands are registered: print, time plan, export and heat results.
#include "updatefrei.h"
#include "hauptfenster.h"

#include "scriptedmessages.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;

TEST(Startlistenbefehle, SindRegistriert) {
    test::ScriptedMessages msgs;
    QTemporaryDir home;
    StartOptionen opt;
    opt.programmOrdner = home.path() + QStringLiteral("/wellar");
    test::updatePruefungHeuteErledigt(opt.programmOrdner);
    opt.wartezeitProzent = 0;
    TForm1 f(opt);
    EXPECT_TRUE(f.befehlVerfuegbar(QStringLiteral("Meldeergebnis2Click")));
    EXPECT_TRUE(f.befehlVerfuegbar(QStringLiteral("ExportMeldeergebnis1Click")));
}
