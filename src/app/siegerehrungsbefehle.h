// The commands of the victory ceremony and of the pages and texts around the
// printouts: "Siegerehrung" (control desk), points standing print, export and
// certificates, graphic, title, cover and blank pages, data file and banner
// picture choice, footer texts.
#pragma once

namespace wellar {

class TForm1;

void registriereSiegerehrungsBefehle(TForm1& fenster);

} // namespace wellar
