// The correction dialog opened the way the meet office opens it: from the entry side
// "Korrektur › Meldungen", a club, an entry and Enter; from the results side a swim-off
// created by a double click on its candidate. On a display of its own, without and
// with a window manager, the keys typed at once are the dialog's: with data upkeep OK
// has the focus, so Enter saves; otherwise the final time has it, so digits typed at
// once are the time stored.
#include "entries/korrektur.h"
#include "entries/teingabeabmeldungen.h"
#include "entries/tkorrekturmeldung.h"
#include "heats/tnachschwimmeranlegen.h"

#include "testsupport/aufdemschirm.h"
#include "testsupport/meetbuilder.h"
#include "testsupport/scriptedmessages.h"
#include "testsupport/tastatur.h"
#include "testsupport/widgettest.h"

#include "paths.h"
#include "tablistbox.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

void ueberDieMeldungsliste() {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    const int nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int anna = b.addSwimmer(nord, "Adam", "Anna", "2010", 'W');
    const int wk = b.addEvent({.geschlecht = 'W', .zwischenzeiten = 2});
    const int nr = b.addEntry(wk, anna, QStringLiteral(" 1:05,30"));
    b.setLane(wk, 1, 3, nr);
    m.ctx().Datenstammpflege = true;

    TEingabeAbmeldungen hub(m, HubModus::Korrektur, true);
    hub.Scalieren();
    TKorrekturMeldung* k = hub.korrekturDialog();
    bool getippt = false;
    int ergebnis = -1;
    // The keys go to the correction dialog as soon as it is on the screen.
    Erscheinenswache wache(k, [&] {
        tippeAufDerTastatur(k, QStringLiteral("\n"));
        static_cast<void>(QTest::qWaitFor([&] { return !k->isVisible(); }, 20000));
        ergebnis = k->result();
        getippt = true;
        if (k->isVisible()) k->done(QDialog::Rejected);
    });
    QTimer::singleShot(0, &hub, [&] {
        EXPECT_TRUE(bereitFuerDieTastatur(&hub));
        hub.Vereine->setCurrentIndex(0);
        hub.VereineChange();
        ASSERT_EQ(hub.Meldungen->count(), 1);
        hub.Meldungen->setFocus();
        hub.Meldungen->setCurrentRow(0);
        hub.Meldungen->item(0)->setSelected(true);
        hub.MeldungenClick();
        ASSERT_TRUE(hub.SchalterOK->isDefault());
        wache.starte();
        // Enter in the list presses the default OK: the correction opens.
        tippeAufDerTastatur(&hub, QStringLiteral("\n"));
        static_cast<void>(QTest::qWaitFor([&] { return getippt; }, 60000));
        hub.done(QDialog::Rejected);
    });
    hub.exec();
    ASSERT_TRUE(wache.gezeigt);
    EXPECT_EQ(wache.fokusBeimErscheinen, k->SchalterOK) << fokusName(wache.fokusBeimErscheinen);
    EXPECT_EQ(ergebnis, int(QDialog::Accepted));
    m.ctx().Datenstammpflege = false;
}

void ueberNachschwimmerAnlegen() {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    const int nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int anna = b.addSwimmer(nord, "Adam", "Anna", "2010", 'W');
    const int wk = b.addEvent({.geschlecht = 'W'});
    b.changeEvent(wk, [](WkTitelSatz& w) {
        w.minimalZeit.set(QStringLiteral(" 0:10,00"));
        w.maximalZeit.set(QStringLiteral("59:59,98"));
    });
    const int nr = b.addEntry(wk, anna, QStringLiteral(" 1:05,30"));
    b.setResult(wk, nr, 'D');
    m.listeWkFolge = QStringList{QStringLiteral("   1")};

    // Both dialogs over the main window, as the command makes them.
    QWidget haupt;
    haupt.resize(800, 600);
    haupt.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&haupt, 30000));
    TKorrekturMeldung k(m, &haupt);
    k.Scalieren();
    TNachschwimmerAnlegen d(m, k, &haupt);
    d.Scalieren();
    bool getippt = false;
    Erscheinenswache wache(&k, [&] {
        tippeUndBestaetige(&k, k.EZeit, k.SchalterOK, QStringLiteral("10532"));
        getippt = true;
    });
    QTimer::singleShot(0, &d, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&d, 30000));
        ASSERT_EQ(d.ListBoxDisqu->count(), 1);
        d.ListBoxDisqu->setCurrentRow(0);
        d.ListBoxDisqu->item(0)->setSelected(true);
        wache.starte();
        d.ListBoxDisquDblClick();
        static_cast<void>(QTest::qWaitFor([&] { return getippt; }, 60000));
        d.done(QDialog::Rejected);
    });
    d.exec();
    ASSERT_TRUE(wache.gezeigt);
    EXPECT_EQ(wache.fokusBeimErscheinen, k.EZeit) << fokusName(wache.fokusBeimErscheinen);
    const auto nachschwimmer = m.eventFile<Meldesatz>(wkdateien::MeldungN, wk);
    ASSERT_EQ(nachschwimmer.count(), 2);
    EXPECT_EQ(nachschwimmer.read(1).Endzeit.text(), QStringLiteral(" 1:05,32"));
}

} // namespace

TEST(KorrekturwegUnterX, ASwimOffCreatedHasTheFinalTimeFocusedWithoutAWindowManager) {
    aufEigenerAnzeige(Fenstermanager::Keiner);
    ueberNachschwimmerAnlegen();
}

TEST(KorrekturwegUnterX, ASwimOffCreatedHasTheFinalTimeFocusedWithAWindowManager) {
    aufEigenerAnzeige(Fenstermanager::Openbox);
    ueberNachschwimmerAnlegen();
}

TEST(KorrekturwegUnterX, FromTheEntryListOKHasTheFocusWithoutAWindowManager) {
    aufEigenerAnzeige(Fenstermanager::Keiner);
    ueberDieMeldungsliste();
}

TEST(KorrekturwegUnterX, FromTheEntryListOKHasTheFocusWithAWindowManager) {
    aufEigenerAnzeige(Fenstermanager::Openbox);
    ueberDieMeldungsliste();
}
