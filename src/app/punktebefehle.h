// Commands of the points tables: 1000-point tables, age-related and place tables,
// the meet's table files.
#pragma once

namespace wellar {

class TForm1;

void registrierePunkteBefehle(TForm1& fenster);

} // namespace wellar
