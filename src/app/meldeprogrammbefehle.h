// The two commands that send the clubs the event order and the entry program,
// and the nation code dialog of the club, import and settings dialogs.
#pragma once

namespace wellar {

class TForm1;

void registriereMeldeprogrammBefehle(TForm1& f);

} // namespace wellar
