#include "spaeteaktivierung.h"

#include "fensterfokus.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace wellar::ui {

namespace {

// The line edit typed into last, until the user leaves it.
QPointer<QLineEdit> zuletztGetippt;

// A window not active gets no focus events: the field is left all the same when the
// focus moves on there.
void fokusGewechselt(QWidget*, QWidget* neu) {
    if (zuletztGetippt && verlaesst(zuletztGetippt, neu)) zuletztGetippt.clear();
}

class SpaeteAktivierung : public QObject {
public:
    bool eventFilter(QObject* obj, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress: {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (auto* z = qobject_cast<QLineEdit*>(obj); z && !k->text().isEmpty() && k->text().at(0).isPrint()) {
                zuletztGetippt = z;
                folgeFokusImInaktivenFenster(z, "wellarSpaeteAktivierung", fokusGewechselt);
            }
            break;
        }
        case QEvent::FocusOut: {
            // Another window or a popup taking the focus does not leave the field.
            const auto grund = static_cast<QFocusEvent*>(e)->reason();
            if (obj == zuletztGetippt && grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) zuletztGetippt.clear();
            break;
        }
        case QEvent::FocusIn: {
            const auto grund = static_cast<QFocusEvent*>(e)->reason();
            if (!zuletztGetippt || obj != zuletztGetippt || !zuletztGetippt->isModified()) break;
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
