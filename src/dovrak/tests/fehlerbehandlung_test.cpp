// An error thrown from a dialog button of Dovrak: its one handler shows the message and the program runs on.
#include "fehlerbehandlung.h"

TEST(DovrakFehlerbehandlung, AnErrorInADialogButtonIsShownAndTheProgramRunsOn) { wellar::test::pruefeFehlerImSlot(); }
