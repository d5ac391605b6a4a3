#include "listenboxsuche.h"

#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace wellar;

// The dialogs' lists give their items a leading blank: a letter typed into the closed
// list chooses the item that begins with it, the same letter again the next such item,
// and the choice is told as the user's (activated), as a click in the list would be.
TEST(Listenboxsuche, ALetterChoosesTheItemThatBeginsWithItBlanksLeftOut) {
    ui::installiereListenboxsuche();  // as every program has it from its start
    QComboBox box;
    box.addItems({QStringLiteral(" männlich"), QStringLiteral(" weiblich"), QStringLiteral(" divers"), QStringLiteral(" Staffel"),
                  QStringLiteral(" Wasserball")});
    box.show();
    QSignalSpy gewaehlt(&box, &QComboBox::activated);
    struct Fall {
        const char* tasten;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"w", " weiblich"}, {"d", " divers"}, {"S", " Staffel"}, {"m", " männlich"}, {"w", " weiblich"}, {"w", " Wasserball"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tasten);
        // Keys far apart in time: each starts a search of its own.
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClicks(&box, QString::fromUtf8(f.tasten));
        EXPECT_EQ(box.currentText(), QString::fromUtf8(f.erwartet));
    }
    EXPECT_EQ(gewaehlt.count(), 6);
    // Letters typed in a row narrow the search; a letter no item begins with changes nothing.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClicks(&box, QStringLiteral("we"));
    EXPECT_EQ(box.currentText(), QStringLiteral(" weiblich"));
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClicks(&box, QStringLiteral("x"));
    EXPECT_EQ(box.currentText(), QStringLiteral(" weiblich"));
}
