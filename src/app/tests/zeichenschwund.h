// A fault planted for the walks: every one-line text field drops the last character
// typed into it when it is left (by Tab, Enter, a click elsewhere, OK), as a leave step
// that cuts would. The walks must fail in every field where it fires. It watches every
// window of the application from the moment it exists, active or not (a window the
// window system has not activated gets no focus events; its handle still tells every
// change of its focus), and names each field it cut through `gekuerzt`.
#pragma once

#include "feldart.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <vector>

namespace wellar::test {

class Zeichenschwund : public QObject {
public:
    explicit Zeichenschwund(std::function<void(QLineEdit*)> gekuerzt) : gekuerzt_(std::move(gekuerzt)) {
        qApp->installEventFilter(this);
        QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* neu) { fokusWechsel(neu); });
    }
    ~Zeichenschwund() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow() && w->windowHandle()) beobachte(w->windowHandle());
        } else if (e->type() == QEvent::KeyPress) {
            auto* zeile = textzeile(o);
            const auto* k = static_cast<QKeyEvent*>(e);
            if (!zeile) return false;
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                // Enter leaves the field (or takes its value at once).
                kuerze(zeile);
            } else if (!k->text().isEmpty() && k->text().at(0).isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                if (!getippt_.contains(zeile)) getippt_.push_back(zeile);
            }
        }
        return false;
    }

private:
    // A line edit of plain text the user types into: a declared text field or the line of
    // a box of text, without a mask (a mask keeps its places).
    static QLineEdit* textzeile(QObject* o) {
        // A box of text takes the keys itself and hands them to its line.
        auto* zeile = qobject_cast<QLineEdit*>(o);
        if (auto* box = qobject_cast<QComboBox*>(o)) zeile = box->lineEdit();
        if (!zeile || zeile->isReadOnly() || !zeile->inputMask().isEmpty()) return nullptr;
        QWidget* feld = zeile;
        if (auto* box = qobject_cast<QComboBox*>(zeile->parentWidget())) feld = box;
        else if (qobject_cast<QAbstractSpinBox*>(zeile->parentWidget())) return nullptr;
        const auto art = ui::feldartVon(feld);
        return art && *art == ui::Feldart::Text ? zeile : nullptr;
    }

    void beobachte(QWindow* fenster) {
        if (fenster->property("zeichenschwund").toBool()) return;
        fenster->setProperty("zeichenschwund", true);
        QObject::connect(fenster, &QWindow::focusObjectChanged, this, [this](QObject* neu) { fokusWechsel(qobject_cast<QWidget*>(neu)); });
    }

    // Every field typed into that the focus has left is cut.
    void fokusWechsel(QWidget* neu) {
        for (const QPointer<QLineEdit>& z : std::vector<QPointer<QLineEdit>>(getippt_.begin(), getippt_.end()))
            if (z && neu != z && !(neu && z->isAncestorOf(neu)) && !(neu && neu->isAncestorOf(z) && qobject_cast<QComboBox*>(neu)))
                kuerze(z);
    }

    void kuerze(QLineEdit* zeile) {
        const qsizetype i = getippt_.indexOf(zeile);
        if (i < 0) return;
        getippt_.removeAt(i);
        // A window closing takes the focus from its fields after its work is done.
        if (zeile->text().isEmpty() || !zeile->isVisible()) return;
        zeile->setText(zeile->text().chopped(1));
        gekuerzt_(zeile);
    }

    std::function<void(QLineEdit*)> gekuerzt_;
    QList<QPointer<QLineEdit>> getippt_;
};

} // namespace wellar::test
