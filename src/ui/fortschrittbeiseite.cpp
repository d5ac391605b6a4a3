#include "fortschrittbeiseite.h"

#include <QApplication>
#include <QProgressDialog>
#include <QTimer>

namespace wellar::ui {

FortschrittBeiseite::FortschrittBeiseite() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* p = qobject_cast<QProgressDialog*>(w);
        if (!p) continue;
        Beiseite b;
        b.dialog = p;
        b.sichtbar = p->isVisible();
        // The dialog's own timer would show it while the question is open.
        for (QTimer* t : p->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
            if (!t->isActive()) continue;
            t->stop();
            b.uhren << t;
        }
        if (b.sichtbar) p->hide();
        if (b.sichtbar || !b.uhren.isEmpty()) beiseite_ << b;
    }
}

FortschrittBeiseite::~FortschrittBeiseite() {
    for (const Beiseite& b : beiseite_) {
        if (!b.dialog) continue;
        for (const QPointer<QTimer>& t : b.uhren)
            if (t) t->start();
        if (b.sichtbar) b.dialog->show();
    }
}

} // namespace wellar::ui
