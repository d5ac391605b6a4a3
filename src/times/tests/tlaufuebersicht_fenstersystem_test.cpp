// The heat overview under the X window system, with its mouse and keys: a display of
// its own without a window manager and with one.
#include "times/tlaufuebersicht.h"

#include "entries/tkorrekturmeldung.h"

#include "aufdemschirm.h"
#include "echtefragen.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "tablistbox.h"
#include "tastatur.h"
#include "widgettest.h"

#include <QApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

struct Pressen : QObject {
    int anzahl = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) ++anzahl;
        return false;
    }
};

// A heat of four lanes of the club, `belegt` of them with a swimmer (a time of 1:00,00
// each where `mitZeiten`), in the heat overview; `zeige` puts it on the screen, ready for
// the keyboard.
int baueLauf(MeetBuilder& b, std::vector<int>& meldungen, int belegt, bool mitZeiten) {
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    EventSpec e;
    e.bahnen = 4;
    const int wk = b.addEvent(e);
    for (int l = 1; l <= belegt; ++l) {
        const int p = b.addSwimmer(club, QStringLiteral("Name%1").arg(l), QStringLiteral("Vor"), QStringLiteral("2010"), 'W');
        meldungen.push_back(b.addEntry(wk, p));
        b.setLane(wk, 1, l, meldungen.back());
        if (mitZeiten) b.setResult(wk, meldungen.back(), 'A', QStringLiteral(" 1:00,00"));
    }
    b.changeEvent(wk, [](WkTitelSatz& w) {
        w.minimalZeit.set(QStringLiteral(" 0:10,00"));
        w.maximalZeit.set(QStringLiteral("59:59,98"));
    });
    b.meet().listeWkFolge = {QStringLiteral("   1")};
    return wk;
}

struct LaufAufDemSchirm {
    MeetBuilder b;
    std::vector<int> meldungen;
    const int wk;
    TLaufUebersicht d;

    LaufAufDemSchirm(int belegt, bool mitZeiten) : wk(baueLauf(b, meldungen, belegt, mitZeiten)), d(b.meet()) {}
    ::testing::AssertionResult zeige() {
        d.Scalieren();
        d.move(0, 0);
        d.show();
        return bereitFuerDieTastatur(&d);
    }
    Meldesatz gespeichert(int bahn) {
        return b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), wk).read(meldungen[size_t(bahn - 1)]);
    }
};

// On a heat just loaded, a lane clicked and, about 150 ms later, double-clicked (three
// presses to the window system: the second makes Qt's double-click) and a time typed at
// once with Enter Enter: the time is the lane's, as after a double-click alone, and the
// next lane is chosen.
void klickUndDoppelklickAufFrischemLauf() {
    ScriptedMessages msgs;
    LaufAufDemSchirm lauf(4, true);
    TLaufUebersicht& d = lauf.d;
    ASSERT_TRUE(lauf.zeige());
    QApplication::processEvents();
    Pressen pressen;
    // Counted as the window system hands them to the window.
    d.windowHandle()->installEventFilter(&pressen);
    const QPoint p = d.LaufUeberblick->viewport()->mapTo(&d, d.LaufUeberblick->visualItemRect(d.LaufUeberblick->item(1)).center());
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(d.winId()), QString::number(p.x()),
                                 QString::number(p.y()), QStringLiteral("click"), QStringLiteral("1"), QStringLiteral("sleep"),
                                 QStringLiteral("0.15"), QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                                 QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")}),
              0)
        << "xdotool (tools/packages.txt)";
    // The three presses reached the window (Qt makes the second a double-click).
    ASSERT_TRUE(QTest::qWaitFor([&] { return pressen.anzahl >= 3; }, 30000)) << pressen.anzahl;
    QApplication::processEvents();
    tippeAufDerTastatur(&d, QStringLiteral("10532\n\n"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.LaufUeberblick->item(1)->text().endsWith(QStringLiteral("\t 1:05,32")); }, 30000))
        << d.LaufUeberblick->item(1)->text().toStdString();
    EXPECT_EQ(d.LaufUeberblick->currentRow(), 2);
    for (int r : {0, 2, 3}) EXPECT_TRUE(d.LaufUeberblick->item(r)->text().endsWith(QStringLiteral("\t 1:00,00"))) << "row " << r;
    d.SchalterOKClick();
    EXPECT_EQ(lauf.gespeichert(2).Endzeit.text(), QStringLiteral(" 1:05,32"));
}

// Typed at speed on the keyboard: four digits that are no time, Enter, and at once the
// Enter and the digits meant for the next lane. The syntax message comes once, the keys
// typed before it neither answer it nor go on into the refused field, and no lane gets
// a time nobody typed; the time typed anew is stored.
void vorgetipptNachAbweisung() {
    EchteFragen fragen(300);
    LaufAufDemSchirm lauf(4, false);
    TLaufUebersicht& d = lauf.d;
    ASSERT_TRUE(lauf.zeige());
    d.LaufUeberblick->setCurrentRow(0);
    d.LaufUeberblickDblClick();
    QApplication::processEvents();
    ASSERT_EQ(d.focusWidget(), d.EZeit);
    tippeAufDerTastatur(&d, QStringLiteral("3231\n\n3190\n\n"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fragen.texte.size() >= 1 && !QApplication::activeModalWidget(); }, 30000));
    QTest::qWait(300);
    EXPECT_EQ(fragen.texte.size(), 1) << fragen.texte.join(u'|').toStdString();
    for (int r = 0; r < 4; ++r) EXPECT_FALSE(d.LaufUeberblick->item(r)->text().contains(QStringLiteral(",90"))) << "row " << r;
    EXPECT_EQ(d.LaufUeberblick->currentRow(), 0);
    tippeAufDerTastatur(&d, QStringLiteral("03231\n\n"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.LaufUeberblick->item(0)->text().endsWith(QStringLiteral("\t 0:32,31")); }, 30000))
        << d.LaufUeberblick->item(0)->text().toStdString();
    QApplication::processEvents();
    d.SchalterOKClick();
    EXPECT_EQ(lauf.gespeichert(1).Endzeit.text(), QStringLiteral(" 0:32,31"));
    for (int l = 2; l <= 4; ++l) EXPECT_EQ(lauf.gespeichert(l).Endzeit.text(), kLeereZeit) << "lane " << l;
    EXPECT_EQ(fragen.blockiert, 0);
}

// A lane's time and finish-judge mark typed on the keyboard of the window system: the
// second digit typed into the one-digit mark finds it full and is refused with the
// message every full field gives, on a real display as offscreen; the lane stores the
// first.
void zweiteZiffernDesZielrichterentscheids() {
    ScriptedMessages msgs;
    LaufAufDemSchirm lauf(4, false);
    TLaufUebersicht& d = lauf.d;
    ASSERT_TRUE(lauf.zeige());
    d.LaufUeberblick->setCurrentRow(1);
    d.LaufUeberblickDblClick();
    QApplication::processEvents();
    ASSERT_EQ(d.focusWidget(), d.EZeit);
    tippeAufDerTastatur(&d, QStringLiteral("10000"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.EZeit->angezeigt().contains(QStringLiteral("10000")); }, 30000))
        << d.EZeit->angezeigt().toStdString();
    QTest::mouseClick(d.ZE, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(d.focusWidget(), d.ZE);
    tippeAufDerTastatur(&d, QStringLiteral("72"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !msgs.shown.empty(); }, 30000)) << d.ZE->angezeigt().toStdString();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Dieses Feld nimmt nur ein Zeichen auf !"));
    EXPECT_EQ(d.ZE->angezeigt(), QStringLiteral("7"));
    d.SchalterZuweisenClick();
    QApplication::processEvents();
    EXPECT_TRUE(d.LaufUeberblick->item(1)->text().endsWith(QStringLiteral("\t 1:00,00 ZE 7"))) << d.LaufUeberblick->item(1)->text().toStdString();
    d.SchalterOKClick();
    EXPECT_EQ(int(lauf.gespeichert(2).ZE), 7);
    EXPECT_EQ(lauf.gespeichert(2).Endzeit.text(), QStringLiteral(" 1:00,00"));
}

// "Optionen" of a lane opens the entry correction from the results side: the final
// time has the focus as it appears, so digits typed at once are the lane's new time.
void optionenFokusAufDerEndzeit() {
    ScriptedMessages msgs;
    LaufAufDemSchirm lauf(1, true);
    TLaufUebersicht& d = lauf.d;
    TKorrekturMeldung k(lauf.b.meet(), &d);
    d.korrektur = &k;
    k.Scalieren();
    ASSERT_TRUE(lauf.zeige());
    d.LaufUeberblick->setCurrentRow(0);
    QApplication::processEvents();
    Erscheinenswache wache(&k, [&] { tippeUndBestaetige(&k, k.EZeit, k.SchalterOK, QStringLiteral("10532")); });
    wache.starte();
    QTest::mouseClick(d.SchalterOptionen, Qt::LeftButton);
    ASSERT_TRUE(wache.gezeigt);
    EXPECT_EQ(wache.fokusBeimErscheinen, k.EZeit) << fokusName(wache.fokusBeimErscheinen);
    EXPECT_TRUE(d.LaufUeberblick->item(0)->text().endsWith(QStringLiteral("\t 1:05,32"))) << d.LaufUeberblick->item(0)->text().toStdString();
    d.SchalterOKClick();
}

} // namespace

TEST(LaufuebersichtUnterX, OptionsOpenTheCorrectionOnTheFinalTimeWithoutAWindowManager) {
    aufEigenerAnzeige(Fenstermanager::Keiner);
    optionenFokusAufDerEndzeit();
}

TEST(LaufuebersichtUnterX, OptionsOpenTheCorrectionOnTheFinalTimeWithAWindowManager) {
    aufEigenerAnzeige(Fenstermanager::Openbox);
    optionenFokusAufDerEndzeit();
}

TEST(LaufuebersichtUnterX, ASecondDigitOfTheFinishJudgeMarkIsRefusedWithAMessageWithoutAWindowManager) {
    aufEigenerAnzeige(Fenstermanager::Keiner);
    zweiteZiffernDesZielrichterentscheids();
}

TEST(LaufuebersichtUnterX, ASecondDigitOfTheFinishJudgeMarkIsRefusedWithAMessageWithAWindowManager) {
    aufEigenerAnzeige(Fenstermanager::Openbox);
    zweiteZiffernDesZielrichterentscheids();
}

TEST(LaufuebersichtUnterX, KeysTypedAheadOfARefusalAreNotTakenWithoutAWindowManager) {
    aufEigenerAnzeige(Fenstermanager::Keiner);
    vorgetipptNachAbweisung();
}

TEST(LaufuebersichtUnterX, KeysTypedAheadOfARefusalAreNotTakenWithAWindowManager) {
    aufEigenerAnzeige(Fenstermanager::Openbox);
    vorgetipptNachAbweisung();
}

TEST(LaufuebersichtUnterX, AClickAndADoubleClickOnAFreshHeatEnterTheTimeFieldWithoutAWindowManager) {
    aufEigenerAnzeige(Fenstermanager::Keiner);
    klickUndDoppelklickAufFrischemLauf();
}

TEST(LaufuebersichtUnterX, AClickAndADoubleClickOnAFreshHeatEnterTheTimeFieldWithAWindowManager) {
    aufEigenerAnzeige(Fenstermanager::Openbox);
    klickUndDoppelklickAufFrischemLauf();
}
