#include "laufanzeige.h"

#include <QProgressDialog>

namespace wellar::ui {

int& Laufanzeige::verzoegerung() {
    static int ms = 500;
    return ms;
}

Laufanzeige::Laufanzeige(QWidget* eltern, const QString& text, bool abbrechbar)
    : dialog_(std::make_unique<QProgressDialog>(text, abbrechbar ? QStringLiteral("Abbruch") : QString(), 0, 0, eltern)) {
    dialog_->setObjectName(QStringLiteral("Laufanzeige"));
    if (eltern) dialog_->setWindowTitle(eltern->windowTitle());
    dialog_->setWindowModality(Qt::WindowModal);
    // The run ends it, not the last step.
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    dialog_->setMinimumDuration(verzoegerung());
    dialog_->setValue(0);
}

Laufanzeige::~Laufanzeige() = default;

bool Laufanzeige::melde(int schritt, int gesamt) {
    if (dialog_->wasCanceled()) return false;
    if (gesamt != dialog_->maximum()) dialog_->setMaximum(gesamt);
    // A step every few milliseconds is enough for the eye and the cancel button.
    if (schritt != dialog_->value() && (!seit_.isValid() || seit_.elapsed() >= 30 || schritt >= gesamt)) {
        dialog_->setValue(schritt);
        seit_.start();
    }
    return !dialog_->wasCanceled();
}

bool Laufanzeige::abgebrochen() const { return dialog_->wasCanceled(); }

} // namespace wellar::ui
