#include "fortschrittsanzeige.h"

#include "fortschrittsdialog.h"

#include <QProgressDialog>

namespace wellar::ui {

int& Fortschrittsanzeige::verzoegerung() {
    static int ms = 500;
    return ms;
}

Fortschrittsanzeige::Fortschrittsanzeige(QWidget* eltern, const QString& text, bool abbrechbar)
    : dialog_(neuerFortschrittsdialog(text, 0, eltern, verzoegerung())) {
    dialog_->setObjectName(QStringLiteral("Fortschrittsanzeige"));
    if (abbrechbar) dialog_->setCancelButtonText(QStringLiteral("Abbruch"));
    if (eltern) dialog_->setWindowTitle(eltern->windowTitle());
    // The run ends it, not the last step.
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
}

Fortschrittsanzeige::~Fortschrittsanzeige() = default;

bool Fortschrittsanzeige::melde(int schritt, int gesamt) {
    if (dialog_->wasCanceled()) return false;
    if (gesamt != dialog_->maximum()) dialog_->setMaximum(gesamt);
    // A step every few milliseconds is enough for the eye and the cancel button.
    if (schritt != dialog_->value() && (!seit_.isValid() || seit_.elapsed() >= 30 || schritt >= gesamt)) {
        dialog_->setValue(schritt);
        seit_.start();
    }
    return !dialog_->wasCanceled();
}

bool Fortschrittsanzeige::abgebrochen() const { return dialog_->wasCanceled(); }

} // namespace wellar::ui
