// Helpers for tests that drive dialogs offscreen.
#pragma once

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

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
