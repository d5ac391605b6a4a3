#include "fensterfokus.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace wellar::ui {

void folgeFokusImInaktivenFenster(QWidget* w, const char* kennung, void (*wechsel)(QWidget* fenster, QWidget* neu)) {
    // The window's handle tells every focus change, also where Qt sends no focus
    // event; a window created anew has a new handle.
    QWindow* handle = w->window()->windowHandle();
    if (!handle || handle->property(kennung).toBool()) return;
    handle->setProperty(kennung, true);
    QObject::connect(handle, &QWindow::focusObjectChanged, handle, [fenster = QPointer<QWidget>(w->window()), wechsel](QObject* neu) {
        // An active window sends focus events: the steps follow those.
        if (fenster && !fenster->isActiveWindow()) wechsel(fenster, qobject_cast<QWidget*>(neu));
    });
}

void merkeImFenster(QWidget* fenster, const char* name, QObject* w) {
    fenster->setProperty(name, w ? QVariant::fromValue(QPointer<QObject>(w)) : QVariant());
}

QObject* imFenster(const QWidget* fenster, const char* name) { return fenster->property(name).value<QPointer<QObject>>(); }

bool verlaesst(const QWidget* feld, const QWidget* neu) { return neu != feld && !(neu && feld->isAncestorOf(neu)); }

} // namespace wellar::ui
