// The current test run again, whole, in a process of its own (the same test program,
// filtered to this test, outside the shards), where this process cannot give it what
// it needs (a process without a display connection, a display of its own). The test
// then ends here with that run's result.
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QThread>

#include <gtest/gtest.h>

#include <iostream>

namespace wellar::test {

// The name of the running test as --gtest_filter takes it; empty outside a test.
inline QString laufenderTest() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return test ? QString::fromUtf8(test->test_suite_name()) + u'.' + QString::fromUtf8(test->name()) : QString();
}

// Runs the current test in this test program (--gtest_filter=test), with `umgebung`
// added to this process's environment; `warum` is printed before. Returns
// only where it cannot (outside a test, or out of a running event loop, where the end
// of the test would not get through: the test asks at its start), with a failure.
inline void testAnderswo(const QString& warum, const QProcessEnvironment& umgebung) {
    const QString name = laufenderTest();
    if (name.isEmpty()) {
        ADD_FAILURE() << warum.toStdString() << ": nur in einem Test";
        return;
    }
    if (QThread::currentThread()->loopLevel() > 0) {
        ADD_FAILURE() << name.toStdString() << ": " << warum.toStdString()
                      << ", aus einer laufenden Ereignisschleife; der Test fragt an seinem Anfang danach";
        return;
    }
    QProcess lauf;
    lauf.setProgram(QCoreApplication::applicationFilePath());
    lauf.setArguments({QStringLiteral("--gtest_filter=") + name});
    QProcessEnvironment alle = QProcessEnvironment::systemEnvironment();
    alle.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    alle.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    for (const QString& k : umgebung.keys()) alle.insert(k, umgebung.value(k));
    lauf.setProcessEnvironment(alle);
    lauf.setProcessChannelMode(QProcess::ForwardedChannels);
    std::cout << name.toStdString() << ": " << warum.toStdString() << ", der Test läuft in einem eigenen Prozess" << std::endl;
    lauf.start();
    const bool beendet = lauf.waitForStarted(-1) && lauf.waitForFinished(-1);
    if (!beendet || lauf.exitStatus() != QProcess::NormalExit || lauf.exitCode() != 0)
        ADD_FAILURE() << name.toStdString() << " im eigenen Prozess: fehlgeschlagen (Ausgabe oben)";
    // Ends the test here; the run above reported what it found. (Caught by the program
    // or an EXPECT_NO_THROW on the way, this says where the test must ask instead.)
    throw ::testing::AssertionException(::testing::TestPartResult(
        ::testing::TestPartResult::kSuccess, __FILE__, __LINE__,
        "im eigenen Prozess gelaufen; ein Test, der erst im Programm danach fragt, fragt an seinem Anfang"));
}

} // namespace wellar::test
