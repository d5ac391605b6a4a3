#include "fortschrittsdialog.h"

#include <QProgressDialog>

namespace wellar::ui {

std::unique_ptr<QProgressDialog> neuerFortschrittsdialog(const QString& text, int maximum, QWidget* eltern,
                                                         int verzoegerungMs) {
    auto p = std::make_unique<QProgressDialog>(text, QString(), 0, maximum, eltern);
    // The runs end by themselves: no cancel button.
    p->setCancelButton(nullptr);
    p->setWindowModality(Qt::WindowModal);
    p->setMinimumDuration(verzoegerungMs);
    // The value at the minimum starts the dialog's clock anew with this delay.
    p->setValue(0);
    return p;
}

} // namespace wellar::ui
