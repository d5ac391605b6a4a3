// Helpers for tests that drive dialogs offscreen.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSize>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace wellar::test {

// The control of `d` with this object name (a test failure when there is none).
template <typename W>
W* kind(QWidget* d, const char* name) {
    W* w = d->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

inline void klicke(QWidget* d, const char* name) { QTest::mouseClick(kind<QPushButton>(d, name), Qt::LeftButton); }

// Shows a window without asking the window system to activate it. What a test checks
// then must hold whether the window gets activated at once, later (offscreen, at the
// next turn of the event loop) or never (X without a window manager).
inline void zeigeOhneAktivierung(QWidget* fenster) {
    fenster->setAttribute(Qt::WA_ShowWithoutActivating);
    fenster->show();
}

// Makes a shown window the active one at once, as a window manager does when the user
// brings it to the front, without waiting for the window system: for tests of the
// focus moving through a window (Tab, Enter, a field left with an error), whose focus
// events Qt delivers only inside the active window.
inline void aktiviere(QWidget* fenster) {
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(fenster);
    QT_WARNING_POP
    EXPECT_TRUE(fenster->isActiveWindow());
}

// How far the text a box shows falls short of its text field, in pixels (0 when the
// current text is seen whole).
inline int fehlendeBreite(const QComboBox* box) {
    QStyleOptionComboBox o;
    o.initFrom(box);
    const QRect feld = box->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, box);
    return std::max(0, box->fontMetrics().horizontalAdvance(box->currentText()) - feld.width());
}

// Whether a control lies in a scroll area: it may have to be scrolled into view.
inline bool imRollbereich(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QScrollArea*>(p)) return true;
    return false;
}

// Whether the whole control lies inside its window, where the user sees it.
inline bool imFenster(const QWidget* w) {
    return w->window()->rect().contains(QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()));
}

// The scroll areas of `fenster` that hide part of their content although a window
// of the size `grenze` would show all of it: the window could simply be larger.
inline QStringList rolltOhneNot(const QWidget* fenster, const QSize& grenze) {
    QStringList l;
    for (const QScrollArea* s : fenster->findChildren<QScrollArea*>()) {
        if (!s->isVisibleTo(fenster)) continue;
        const int unten = s->verticalScrollBar()->maximum(), rechts = s->horizontalScrollBar()->maximum();
        if ((unten > 0 && fenster->height() + unten <= grenze.height()) || (rechts > 0 && fenster->width() + rechts <= grenze.width()))
            l << QStringLiteral("%1 %2x%3 rollt %4/%5 px").arg(s->objectName()).arg(fenster->width()).arg(fenster->height()).arg(rechts).arg(unten);
    }
    return l;
}

// Serves every showing of a modal dialog of type D while `lauf` runs; each serving
// is expected to close the dialog.
template <typename D>
void bedieneModal(const std::function<void(D*)>& bedienen, const std::function<void()>& lauf) {
    bool dabei = false;
    QTimer t;
    t.setInterval(1);
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!d || dabei) return;
        dabei = true;
        bedienen(d);
        dabei = false;
    });
    t.start();
    lauf();
}

} // namespace wellar::test
