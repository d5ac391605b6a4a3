#include "wartecursor.h"

#include <QApplication>
#include <QCursor>

namespace wellar::ui {

namespace {

bool mitGui() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

} // namespace

Wartecursor::Wartecursor() : aktiv_(mitGui()) {
    if (aktiv_) QApplication::setOverrideCursor(Qt::WaitCursor);
}

Wartecursor::~Wartecursor() {
    if (aktiv_) QApplication::restoreOverrideCursor();
}

Zeigerpause::Zeigerpause() : aktiv_(mitGui() && QApplication::overrideCursor() != nullptr) {
    if (aktiv_) QApplication::setOverrideCursor(Qt::ArrowCursor);
}

Zeigerpause::~Zeigerpause() {
    if (aktiv_) QApplication::restoreOverrideCursor();
}

} // namespace wellar::ui
