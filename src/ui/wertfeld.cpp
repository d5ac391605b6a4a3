#include "wertfeld.h"

#include "eingabefelder.h"
#include "feldart.h"

namespace wellar::ui {

std::optional<QString> Wertfeld::wert() { return feldwert(this); }

QString Wertfeld::angezeigterMaskentext() const { return maskentext(static_cast<const QLineEdit*>(this)); }

} // namespace wellar::ui
