// Entry tools of the menus: finding a swimmer, copying an entry field, the clubs'
// flat fees, the club and swimmer files, the relay checks.
#pragma once

namespace wellar {

class TForm1;

void registriereMeldungswerkzeugBefehle(TForm1& f);

} // namespace wellar
