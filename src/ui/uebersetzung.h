// The German translations of Qt's own texts (file dialogs, standard buttons,
// context menus of input fields), and the dates and sizes of the file dialogs' lists
// written the German way, whatever the machine's locale. Every program's main calls
// this once after creating its application object.
#pragma once

#include <QString>

namespace wellar::ui {

// Installs Qt's German translations in the running application and the German file
// lists of its file dialogs. Returns false when the translation files are not
// installed; the program then goes on with Qt's English texts.
bool ladeDeutscheUebersetzungen();

// Removes what ladeDeutscheUebersetzungen installed (for tests).
void entferneDeutscheUebersetzungen();

} // namespace wellar::ui
