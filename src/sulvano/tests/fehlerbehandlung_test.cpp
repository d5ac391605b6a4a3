// An error thrown from a dialog button of Sulvano: its one handler shows the message and the program runs on.
#include "fehlerbehandlung.h"

TEST(SulvanoFehlerbehandlung, AnErrorInADialogButtonIsShownAndTheProgramRunsOn) { wellar::test::pruefeFehlerImSlot(); }
