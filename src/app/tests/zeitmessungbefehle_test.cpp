// "automatische Zeiten" and the heat overview's "einlesen" open the time takeover.
#include "updatefrei.h"
#include "hauptfenster.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "times/laufuebersichthaken.h"
#include "timing/tautomatischeendzeit.h"
#include "widgettest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;

TEST(Zeitmessungbefehle, MenuCommandAndHeatOverviewHook) {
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
    b.addEvent({.alpha = "1"});
    const int wk = b.addEvent({.alpha = "2", .bahnen = 4});
    b.setLane(wk, 2, 4, 0);
    f.meet().setFolder(b.meetFolder());
    f.meet().listeWkFolge = b.meet().listeWkFolge;
    f.fensterwerte.importOrdner = b.meetFolder() + QStringLiteral("Import/");
    f.fensterwerte.letzteAnlage = 3;

    ASSERT_TRUE(f.befehlVerfuegbar(QStringLiteral("automatischeZeiten1Click")));
    bool komplett = false;
    QString anlageText;
    test::bedieneModal<TautomatischeEndzeit>(
        [&](TautomatischeEndzeit* d) {
            komplett = !d->CheckKompletteDatei->isHidden();
            anlageText = d->ComboAnlage->currentText();
            test::klicke(d, "SchalterAbbruch");
        },
        [&] { f.befehl(QStringLiteral("automatischeZeiten1Click"), nullptr); });
    EXPECT_TRUE(komplett);
    EXPECT_EQ(anlageText, QStringLiteral(" OMEGA TimeHandling"));
    EXPECT_TRUE(QDir(b.meetFolder() + QStringLiteral("TEMP")).entryList({QStringLiteral("Client.*")}).isEmpty());

    // The heat overview presets its event and heat.
    ASSERT_TRUE(laufuebersichtHaken().zeitenEinlesen);
    QString lauf;
    test::bedieneModal<TautomatischeEndzeit>(
        [&](TautomatischeEndzeit* d) {
            komplett = !d->CheckKompletteDatei->isHidden();
            lauf = d->AuswahlWK->currentText() + QLatin1Char('/') + d->vonLauf->currentText();
            test::klicke(d, "SchalterAbbruch");
        },
        [&] { laufuebersichtHaken().zeitenEinlesen(&f, f.meet(), wk, 2, QStringLiteral("W002L002")); });
    EXPECT_FALSE(komplett);
    EXPECT_EQ(lauf, QStringLiteral("   2/  2"));
}
