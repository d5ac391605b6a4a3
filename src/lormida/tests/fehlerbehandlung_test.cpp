// An error thrown from a dialog button of Lormida: its one handler shows the message and the program runs on.
#include "fehlerbehandlung.h"

TEST(LormidaFehlerbehandlung, AnErrorInADialogButtonIsShownAndTheProgramRunsOn) { wellar::test::pruefeFehlerImSlot(); }
