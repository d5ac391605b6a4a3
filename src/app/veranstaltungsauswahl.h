// The meet list of the opening: the dialog the main window installs as the opening's
// hook to choose a meet.
#pragma once

#include "opening/veranstaltungoeffnen.h"

#include <functional>

class QWidget;

namespace wellar {

// The meet list dialog shown modally for opening (the hook the main window uses);
// `vorbereiten` lets the caller attach the list's folder commands first.
class TAuswahlVeranstaltung;
MeetAuswahl zeigeVeranstaltungsauswahl(Meet& meet, QWidget* parent, bool nurBearbeiten,
                                       const std::function<void(TAuswahlVeranstaltung&)>& vorbereiten = {});

} // namespace wellar
