// Widget tests need one QApplication for the whole test program.
#include "laptopbildschirm.h"

#include "anwendung.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    wellar::test::laptopBildschirm();
    // The same application object as the program: its handler between the event loop and every slot.
    wellar::ui::Anwendung app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
