// The meet list's folder commands (edit, copy, move, delete), the template import
// and e-mail collection commands and the message program settings.
#pragma once

namespace wellar {

class TForm1;
class TAuswahlVeranstaltung;

// Installs "bearbeiten", "kopieren", "verschieben" and "löschen" into the list and
// the e-mail collection of its e-mail mode.
void haengeVerwaltungsbefehleAn(TForm1& f, TAuswahlVeranstaltung& liste);

void registriereVerwaltungsBefehle(TForm1& f);

} // namespace wellar
