// The one handler of a program between its event loop and every slot, as the test
// programs of the six programs run it: a dialog button whose slot throws a file error,
// another error and something that is no error at all; the message shows, the slot's
// scope guards give back what it held, and the program goes on.
#pragma once

#include "anwendung.h"
#include "recordfile.h"
#include "scriptedmessages.h"
#include "warten.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace wellar::test {

inline void pruefeFehlerImSlot() {
    ASSERT_NE(dynamic_cast<ui::Anwendung*>(QCoreApplication::instance()), nullptr)
        << "the program's application object is not the one with the handler";
    ScriptedMessages meldungen;
    QTemporaryDir ordner;
    const QString marke = ordner.filePath(QStringLiteral("CLSPERRE"));
    const MeetIoError dateifehler(ordner.filePath(QStringLiteral("Meldung.001")), QStringLiteral("Lesen hinter dem Dateiende (Satz 7)"));
    const std::runtime_error anderer("kaputt");
    int art = 0;
    const auto wirf = [&] {
        // What the slot holds, given back by its guard on the way out.
        QFile f(marke);
        ASSERT_TRUE(f.open(QIODevice::NewOnly));
        struct Freigabe {
            QString pfad;
            ~Freigabe() { QFile::remove(pfad); }
        } freigabe{marke};
        if (art == 0) throw dateifehler;
        if (art == 1) throw anderer;
        throw 42;
    };
    QDialog d;
    auto* ok = new QPushButton(QStringLiteral("OK"), &d);
    ok->setGeometry(10, 10, 80, 30);
    QObject::connect(ok, &QPushButton::clicked, &d, wirf);
    d.show();
    const QString erwartet[] = {dateifehler.meldung(), ui::textUnerwarteterFehler(anderer), ui::textUnbekannterFehler()};
    for (art = 0; art < 3; ++art) {
        QTest::mouseClick(ok, Qt::LeftButton);
        ASSERT_EQ(meldungen.shown.size(), size_t(art + 1));
        EXPECT_EQ(meldungen.shown.back().text, erwartet[art]);
        EXPECT_FALSE(QFile::exists(marke));
        EXPECT_TRUE(d.isVisible());
    }
    // Through the event loop itself (a timer's slot): shown, and the loop runs on.
    art = 0;
    QTimer::singleShot(0, &d, wirf);
    bool weiter = false;
    QTimer::singleShot(0, &d, [&] { weiter = true; });
    const QDeadlineTimer frist(kWartefristMs);
    while (!weiter && !frist.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(weiter);
    ASSERT_EQ(meldungen.shown.size(), 4u);
    EXPECT_EQ(meldungen.shown.back().text, dateifehler.meldung());
    EXPECT_FALSE(QFile::exists(marke));
}

} // namespace wellar::test
