#include "spaeteaktivierung.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace wellar::ui {

namespace {

class SpaeteAktivierung : public QObject {
public:
    bool eventFilter(QObject* obj, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress: {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (auto* z = qobject_cast<QLineEdit*>(obj); z && !k->text().isEmpty() && k->text().at(0).isPrint()) getippt_ = z;
            break;
        }
        case QEvent::FocusOut: {
            // Another window or a popup taking the focus does not leave the field.
            const auto grund = static_cast<QFocusEvent*>(e)->reason();
            if (obj == getippt_ && grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) getippt_.clear();
            break;
        }
        case QEvent::FocusIn: {
            const auto grund = static_cast<QFocusEvent*>(e)->reason();
            if (!getippt_ || obj != getippt_ || !getippt_->isModified()) break;
            if (grund != Qt::TabFocusReason && grund != Qt::BacktabFocusReason && grund != Qt::ShortcutFocusReason) break;
            // The focus it never lost, as the window gives it back after another.
            QFocusEvent ersatz(QEvent::FocusIn, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(obj, &ersatz);
            return true;
        }
        default: break;
        }
        return false;
    }

private:
    QPointer<QLineEdit> getippt_;
};

} // namespace

void installiereSpaeteAktivierung() {
    static QPointer<SpaeteAktivierung> filter;
    if (!filter && QCoreApplication::instance()) {
        filter = new SpaeteAktivierung;
        filter->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
}

Q_COREAPP_STARTUP_FUNCTION(installiereSpaeteAktivierung)

} // namespace wellar::ui
