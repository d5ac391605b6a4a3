// The relay checks of "Kontrolle": the data check's hooks and the two "Ausdruck"
// commands that print their complaint lists.
#pragma once

namespace wellar {

class TForm1;

void registrierePruefungsBefehle(TForm1& f);

} // namespace wellar
