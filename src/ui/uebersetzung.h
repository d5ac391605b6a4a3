// The German translations of Qt's own texts (file dialogs, standard buttons,
// context menus of input fields). Every program's main calls this once after
// creating its application object.
#pragma once

#include <QString>

namespace wellar::ui {

// Installs Qt's German translations in the running application. Returns false when
// the translation files are not installed; the program then goes on with Qt's
// English texts.
bool ladeDeutscheUebersetzungen();

// Removes what ladeDeutscheUebersetzungen installed (for tests).
void entferneDeutscheUebersetzungen();

} // namespace wellar::ui
