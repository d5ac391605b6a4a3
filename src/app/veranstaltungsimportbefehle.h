// Commands of the meet administration that copy data between meets and archives:
// "Veranstaltung importieren" and "Namen archivieren" / "Kampfrichter archivieren" /
// "Kampfrichter laden".
#pragma once

namespace wellar {

class TForm1;

void registriereVeranstaltungsimportBefehle(TForm1& fenster);

} // namespace wellar
