// An error thrown from a dialog button of Kestrov: its one handler shows the message and the program runs on.
#include "fehlerbehandlung.h"

TEST(KestrovFehlerbehandlung, AnErrorInADialogButtonIsShownAndTheProgramRunsOn) { wellar::test::pruefeFehlerImSlot(); }
