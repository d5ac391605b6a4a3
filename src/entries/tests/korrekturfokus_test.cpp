// Where the correction dialog puts the focus as it opens, under the X window system:
// on a display of its own without a window manager and with one. Judged by keys typed
// on the keyboard at once: Enter on OK saves, digits land in the final time.
#include "entries/korrektur.h"
#include "entries/meldungsliste.h"
#include "entries/tkorrekturmeldung.h"

#include "testsupport/aufdemschirm.h"
#include "testsupport/meetbuilder.h"
#include "testsupport/scriptedmessages.h"
#include "testsupport/tastatur.h"
#include "testsupport/widgettest.h"

#include "recordfile.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

void fokusBeimOeffnen() {
    ScriptedMessages msgs;
    MeetBuilder b;
    const int nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int anna = b.addSwimmer(nord, "Adam", "Anna", "2010", 'W');
    const int wk = b.addEvent({.geschlecht = 'W'});
    const int nr = b.addEntry(wk, anna, QStringLiteral(" 1:05,30"));
    b.changeEvent(wk, [](WkTitelSatz& w) {
        w.minimalZeit.set(QStringLiteral(" 0:10,00"));
        w.maximalZeit.set(QStringLiteral("59:59,98"));
    });
    // From the entry lists (data upkeep) OK has the focus: Enter saves. From the heat
    // overview's options the final time has it: digits typed at once are the new time.
    for (const bool stamm : {true, false}) {
        SCOPED_TRACE(stamm ? "entry side" : "results side");
        b.setResult(wk, nr, 'A', QStringLiteral(" 1:04,10"));
        Korrekturvorgang v(b.meet());
        ASSERT_TRUE(bereiteKorrekturVor(b.meet(), HubModus::Korrektur,
                                        QStringLiteral("x\tx\tx\t   1\t  1\t") + dreistellig(wk) + u'\t' + QString::number(nr), v));
        KorrekturRahmen r;
        r.arbeitsname = v.sperre.name();
        r.datenstammpflege = stamm;
        b.meet().ctx().Datenstammpflege = stamm;
        // The window it opens over, active as the user left it.
        QDialog liste;
        liste.setWindowTitle(QStringLiteral("Korrektur der Meldungen"));
        liste.resize(700, 500);
        liste.move(0, 0);
        liste.show();
        ASSERT_TRUE(bereitFuerDieTastatur(&liste));
        TKorrekturMeldung k(b.meet(), &liste);
        k.Scalieren();
        bool getippt = false;
        QTimer::singleShot(0, &k, [&] {
            EXPECT_TRUE(bereitFuerDieTastatur(&k));
            // Typed as the dialog appears.
            if (stamm) {
                tippeAufDerTastatur(&k, QStringLiteral("\n"));
                // The key is the program's once it read it; where it went nowhere, the wait
                // runs out with the dialog still open.
                static_cast<void>(QTest::qWaitFor([&] { return !k.isVisible(); }, 20000));
            } else {
                tippeUndBestaetige(&k, k.EZeit, k.SchalterOK, QStringLiteral("10532"));
            }
            getippt = true;
            if (k.isVisible()) k.done(QDialog::Rejected);
        });
        EXPECT_TRUE(k.zeige(r, QStringLiteral("Korrektur der Meldung    ( WK 1  Lauf 1  Bahn 1 )")));
        ASSERT_TRUE(getippt);
        EXPECT_EQ(RecordFile<Korrektursatz>(v.sperre.pfad(QStringLiteral("OAD"))).read(0).Endzeit.text(),
                  stamm ? QStringLiteral(" 1:04,10") : QStringLiteral(" 1:05,32"))
            << msgs.shown.size();
        b.meet().ctx().Datenstammpflege = false;
    }
}

} // namespace

TEST(KorrekturUnterX, OKOrTheFinalTimeHasTheFocusAsTheDialogOpensWithoutAWindowManager) {
    aufEigenerAnzeige(Fenstermanager::Keiner);
    fokusBeimOeffnen();
}

TEST(KorrekturUnterX, OKOrTheFinalTimeHasTheFocusAsTheDialogOpensWithAWindowManager) {
    aufEigenerAnzeige(Fenstermanager::Openbox);
    fokusBeimOeffnen();
}
