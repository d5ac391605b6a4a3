// The heat overview's print prompt reaches the protocol dialog of that one event.
#include "updatefrei.h"
#include "hauptfenster.h"

#include "meetbuilder.h"
#include "protocol/tausdruckprotokoll.h"
#include "scriptedmessages.h"
#include "times/laufuebersichthaken.h"
#include "widgettest.h"

#include <QComboBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;

TEST(Protokollbefehle, HeatOverviewPrintsTheProtocolOfItsEvent) {
    QTemporaryDir home;
    test::ScriptedMessages msgs;
    StartOptionen opt;
    opt.programmOrdner = home.path() + QStringLiteral("/wellar");
    test::updatePruefungHeuteErledigt(opt.programmOrdner);
    opt.wartezeitProzent = 0;
    opt.bildschirm = QSize(1366, 768);
    TForm1 f(opt);
    ASSERT_EQ(f.FormActivate(), TForm1::Startergebnis::Fertig);
    test::MeetBuilder b;
    for (const char* a : {"1", "2", "3"}) b.addEvent({.alpha = a});
    f.meet().setFolder(b.meetFolder());
    f.meet().listeWkFolge = b.meet().listeWkFolge;

    ASSERT_TRUE(laufuebersichtHaken().protokollDrucken);
    int von = 0, bis = 0;
    test::bedieneModal<TAusdruckProtokoll>(
        [&](TAusdruckProtokoll* d) {
            von = d->vonWK->currentIndex() + 1;
            bis = d->bisWK->currentIndex() + 1;
            test::klicke(d, "SchalterAbbruch");
        },
        [&] { laufuebersichtHaken().protokollDrucken(&f, f.meet(), 2); });
    EXPECT_EQ(von, 2);
    EXPECT_EQ(bis, 2);
}
