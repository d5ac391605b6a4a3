// The window-modal progress dialog of a long run inside a dialog.
//
// Its clock starts at once: the dialog shows after `verzoegerungMs` even when the
// run reports no step before a question. Left alone, a QProgressDialog shows
// itself four seconds after it was built, whatever the run is doing — over a
// question the run is asking, whose window it then blocks. Every question asked
// during the run (ZeigeMeldung and the other modal choices) steps the dialog aside
// with a FortschrittBeiseite.
#pragma once

#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

namespace wellar::ui {

std::unique_ptr<QProgressDialog> neuerFortschrittsdialog(const QString& text, int maximum, QWidget* eltern,
                                                         int verzoegerungMs = 500);

} // namespace wellar::ui
