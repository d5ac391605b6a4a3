// Keys typed ahead of a question: a question takes only keys pressed while it is
// on screen. Keys that arrive while it is on its way (typed for the window the user
// was working in) are held back and given, in order, to the control that has the
// focus in that window once the question is answered; a key that can reach no
// field then is dropped with a sound.
#pragma once

class QDialog;

namespace wellar::ui {

// Shows a question modally and returns its result, holding back the keys typed
// ahead of it (see above). Questions shown inside it are treated the same way.
int zeigeFrage(QDialog& frage);

// Drops the keys held back from the question just answered, before they are given
// again (with a sound): typed ahead for a step that the question refused, they must
// neither answer it nor go on into the field it refused.
void verwirfVorgetippteTasten();

// Whether the question shown last is on screen and takes keys now (false when
// none is shown).
bool frageNimmtTasten();

} // namespace wellar::ui
