#include "laptopbildschirm.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The dialogs are driven offscreen or on a bare X screen, at laptop size.
    wellar::test::laptopBildschirm();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
