#include "hilfetaste.h"

#include "scaling.h"

#include "hinweis.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace wellar::ui {

namespace {

// The visible, usable help button of a window.
QAbstractButton* hilfeknopf(QWidget* fenster) {
    for (QAbstractButton* b : fenster->findChildren<QAbstractButton*>()) {
        if (b->window() != fenster || !b->isVisible() || !b->isEnabled()) continue;
        if (b->objectName() == QLatin1String("HelpBtn") || schalterKindVon(b) == skHilfe ||
            QString(b->text()).remove(u'&').trimmed() == QLatin1String("Hilfe"))
            return b;
    }
    return nullptr;
}

class Hilfetaste : public QObject {
public:
    explicit Hilfetaste(std::function<void(QWidget*)> ohneKnopf) : ohneKnopf_(std::move(ohneKnopf)) {}

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_F1 || k->modifiers() != Qt::NoModifier) return false;
        auto* w = qobject_cast<QWidget*>(o);
        // Once per key: where it is first delivered, not again to the parents. That is
        // the focus widget of the key's own window, whether or not the window system
        // has activated that window yet.
        if (!w) return false;
        const QWidget* ziel = w->window()->focusWidget();
        if (ziel ? w != ziel : !w->isWindow()) return false;
        QKeyEvent frage(QEvent::ShortcutOverride, Qt::Key_F1, Qt::NoModifier);
        frage.ignore();
        QApplication::sendEvent(w, &frage);
        if (frage.isAccepted()) return false;
        QWidget* fenster = w->window();
        if (QAbstractButton* b = hilfeknopf(fenster)) b->click();
        else if (ohneKnopf_) ohneKnopf_(fenster);
        return true;
    }

private:
    std::function<void(QWidget*)> ohneKnopf_;
};

} // namespace

void installiereHilfetaste(std::function<void(QWidget*)> ohneKnopf) {
    static Hilfetaste* filter = nullptr;
    if (!qApp) return;
    if (filter) {
        qApp->removeEventFilter(filter);
        delete filter;
    }
    filter = new Hilfetaste(std::move(ohneKnopf));
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

} // namespace wellar::ui
