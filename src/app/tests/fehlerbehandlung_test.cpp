// An error thrown from a dialog button of Wellar: its one handler shows the message and the program runs on.
#include "fehlerbehandlung.h"

TEST(WellarFehlerbehandlung, AnErrorInADialogButtonIsShownAndTheProgramRunsOn) { wellar::test::pruefeFehlerImSlot(); }
