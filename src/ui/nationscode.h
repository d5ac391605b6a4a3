// The nation code dialog of the club data, as a hook: the clubs' code installs it,
// the standard settings dialog (and others) call it. While it is unset, the
// buttons that need it stay disabled.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace wellar {

// Shows the dialog modally; the three-letter FINA code chosen, empty when cancelled.
using NationsCodeDialog = std::function<QString(QWidget* eltern)>;
NationsCodeDialog& NationsCodeAbfrage();

} // namespace wellar
