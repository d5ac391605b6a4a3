// The window tests need one QApplication for the whole test program.
#include "laptopbildschirm.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    wellar::test::laptopBildschirm();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
