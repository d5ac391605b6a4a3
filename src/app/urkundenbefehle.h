// The commands of certificates and medals: "aus Wettkämpfen" and "berechnen" under
// "&Urkunden" and "&Medaillen" (both menu trees) and their dashboard buttons; the
// ranking's direct print of its certificate and medal files.
#pragma once

namespace wellar {

class TForm1;

void registriereUrkundenBefehle(TForm1& fenster);

} // namespace wellar
