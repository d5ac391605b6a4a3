#include "boxeingang.h"
#include "listenboxsuche.h"

#include "eingabefelder.h"
#include "fensterfokus.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVariant>

namespace wellar::ui {

namespace {

// The box a window entered last (its visit lasts until it loses the focus), and per
// box: entered with nothing typed or placed yet, clicked during this visit, and a
// click under way that selects once it is done.
constexpr char kBetreteneBox[] = "wellarBetreteneBox";
constexpr char kBoxFrisch[] = "wellarBoxFrisch";
constexpr char kBoxGeklickt[] = "wellarBoxGeklickt";
constexpr char kBoxKlickWaehlt[] = "wellarBoxKlickWaehlt";
// On a window's handle: the boxes follow its focus.
constexpr char kFolgtBoxen[] = "wellarFolgtBoxen";

QLineEdit* boxzeile(const QWidget* w) {
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->lineEdit();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w)) return s->isReadOnly() ? nullptr : s->findChild<QLineEdit*>();
    return nullptr;
}

bool istZahlbox(const QWidget* w) { return qobject_cast<const QAbstractSpinBox*>(w) != nullptr; }

void waehleBoxAus(QWidget* box) {
    // A spin box selects its number without prefix and suffix.
    if (auto* s = qobject_cast<QAbstractSpinBox*>(box)) s->selectAll();
    else if (QLineEdit* z = boxzeile(box)) z->selectAll();
}

bool boxBetreten(const QWidget* box) { return imFenster(box->window(), kBetreteneBox) == box; }

void verlasse(QWidget* box) {
    if (boxBetreten(box)) merkeImFenster(box->window(), kBetreteneBox, nullptr);
    box->setProperty(kBoxFrisch, false);
    box->setProperty(kBoxKlickWaehlt, false);
}

// The focus leaving the box without a focus event ends its visit, so the next click
// into it enters it anew.
void fokusGewechselt(QWidget* fenster, QWidget* neu) {
    auto* box = qobject_cast<QWidget*>(imFenster(fenster, kBetreteneBox));
    if (box && verlaesst(box, neu)) verlasse(box);
}

// `perKlick`: the click under way selects a number when it is done; a combo box's
// text takes the click as its line edit's own steps say.
void betrete(QWidget* box, bool perKlick) {
    folgeFokusImInaktivenFenster(box, kFolgtBoxen, fokusGewechselt);
    merkeImFenster(box->window(), kBetreteneBox, box);
    // A combo box's line edit takes its click by its own steps (a plain text places the cursor).
    box->setProperty(kBoxFrisch, !perKlick || istZahlbox(box));
    box->setProperty(kBoxGeklickt, perKlick);
    box->setProperty(kBoxKlickWaehlt, perKlick && istZahlbox(box));
    if (perKlick) return;
    // After the box's own focus handling, which places the cursor.
    QTimer::singleShot(0, box, [b = QPointer<QWidget>(box)] {
        if (b && b->property(kBoxFrisch).toBool() && hatFensterfokus(b)) waehleBoxAus(b);
    });
}

class Boxeingang : public QObject {
public:
    bool eventFilter(QObject* obj, QEvent* e) override {
        switch (e->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            auto* box = qobject_cast<QWidget*>(obj);
            if (!box || !boxzeile(box)) break;
            // A popup or another window coming and going does not enter or leave the box.
            const auto grund = static_cast<QFocusEvent*>(e)->reason();
            if (grund == Qt::PopupFocusReason || grund == Qt::ActiveWindowFocusReason) break;
            if (e->type() == QEvent::FocusOut) verlasse(box);
            else if (!boxBetreten(box)) betrete(box, grund == Qt::MouseFocusReason);
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: {
            // The click lands on the line edit inside the box.
            auto* zeile = qobject_cast<QLineEdit*>(obj);
            QWidget* box = zeile ? zeile->parentWidget() : nullptr;
            if (!box || boxzeile(box) != zeile) break;
            if (e->type() == QEvent::MouseButtonRelease) {
                if (box->property(kBoxKlickWaehlt).toBool()) {
                    box->setProperty(kBoxKlickWaehlt, false);
                    waehleBoxAus(box);
                }
                break;
            }
            // A window the system has not activated sends no focus event: the click enters.
            if (!boxBetreten(box)) betrete(box, true);
            // The first click of a visit the program or the keyboard began selects too.
            else if (istZahlbox(box) && box->property(kBoxFrisch).toBool() && !box->property(kBoxGeklickt).toBool())
                box->setProperty(kBoxKlickWaehlt, true);
            else box->setProperty(kBoxFrisch, false);
            box->setProperty(kBoxGeklickt, true);
            break;
        }
        default: break;
        }
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress)
            verlasseNachAnderem(obj, e->type() == QEvent::MouseButtonPress);
        if (e->type() == QEvent::InputMethod) {
            // Text composed of several keys (a dead key, compose) replaces what entering selected, as a key does.
            auto* box = qobject_cast<QWidget*>(obj);
            if (box && boxzeile(box) && box->property(kBoxFrisch).toBool() &&
                !static_cast<QInputMethodEvent*>(e)->commitString().isEmpty()) {
                waehleBoxAus(box);
                box->setProperty(kBoxFrisch, false);
            }
        }
        if (e->type() == QEvent::KeyPress) {
            auto* box = qobject_cast<QWidget*>(obj);
            if (!box || !boxzeile(box) || !hatFensterfokus(box)) return false;
            const auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
                return false;
            // Focus given while the window was not active brought no focus event.
            if (!boxBetreten(box)) betrete(box, false);
            if (!box->property(kBoxFrisch).toBool()) return false;
            const bool aendert = (!k->text().isEmpty() && k->text().at(0).isPrint()) || k->key() == Qt::Key_Backspace ||
                                 k->key() == Qt::Key_Delete;
            // What entering selected is replaced, also before the selection shows.
            const bool bewegt = k->key() == Qt::Key_Left || k->key() == Qt::Key_Right || k->key() == Qt::Key_Home ||
                                k->key() == Qt::Key_End || k->key() == Qt::Key_Up || k->key() == Qt::Key_Down;
            if (aendert) waehleBoxAus(box);
            if (aendert || bewegt) box->setProperty(kBoxFrisch, false);
        }
        return false;
    }

private:
    // A key or click another control of the window takes ends the box's visit, also
    // where no focus event tells it (a window the system has not activated). A click
    // that leaves the focus where it is (on a label) does not leave the box.
    static void verlasseNachAnderem(QObject* obj, bool klick) {
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w || (klick && !(w->focusPolicy() & Qt::ClickFocus))) return;
        // A key the box left unused (Shift, AltGr, a dead key) goes on to its parents: the
        // box still has it, and only the control with the focus takes a key.
        if (!klick && !hatFensterfokus(w)) return;
        auto* box = qobject_cast<QWidget*>(imFenster(w->window(), kBetreteneBox));
        if (box && box != w && !box->isAncestorOf(w)) verlasse(box);
    }
};

void installiereBoxeingang() {
    static QPointer<Boxeingang> filter;
    if (!filter && QCoreApplication::instance()) {
        filter = new Boxeingang;
        filter->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
    installiereListenboxsuche();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installiereBoxeingang)

bool istEingabebox(const QWidget* w) { return boxzeile(w) != nullptr; }

void betreteBox(QWidget* box) {
    installiereBoxeingang();
    if (!boxzeile(box)) return;
    betrete(box, false);
}

} // namespace wellar::ui
