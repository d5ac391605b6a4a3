// Small commands of the main window: the name additions, the TEMP folder, the tip of
// the day before the meet choice and the repair of print plans at opening.
#pragma once

namespace wellar {

class TForm1;

void registriereWerkzeugBefehle(TForm1& f);

} // namespace wellar
