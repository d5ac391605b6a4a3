// Commands of the seeding of heats and lanes.
#pragma once

namespace wellar {

class TForm1;

void registriereSetzBefehle(TForm1& fenster);

} // namespace wellar
