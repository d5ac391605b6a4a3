// An error thrown from a dialog button of Nuvoret: its one handler shows the message and the program runs on.
#include "fehlerbehandlung.h"

TEST(NuvoretFehlerbehandlung, AnErrorInADialogButtonIsShownAndTheProgramRunsOn) { wellar::test::pruefeFehlerImSlot(); }
