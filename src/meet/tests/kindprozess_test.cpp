// Another station in a test is a child process of the test program. A child shares the
// parent's display connection and every lock the connection's reader thread held at
// the fork; a station that lets events run or shows a wait cursor there can wait
// forever or write into the parent's connection. Stations run without a display.
#include "kindprozesse.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace wellar {
namespace {

TEST(Kindprozess, AStationLetsEventsRunAndShowsAWaitCursorWithoutADisplayConnection) {
    const pid_t pid = test::kindprozess();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        QCoreApplication::processEvents();
        QGuiApplication::restoreOverrideCursor();
        _exit(QGuiApplication::platformName() == QLatin1String("offscreen") ? 0 : 1);
    }
    EXPECT_EQ(test::warteAufStation(pid), 0) << "die Station lief mit der Anzeigeverbindung des Testprogramms";
}

} // namespace
} // namespace wellar
