// Keys as the keyboard sends them ahead of the program: posted to the window, which
// hands each to the control that has the focus when it is taken. Keys posted at once
// are what a fast typist or a scanner sends while the program is still busy.
// Only for test programs that link the widget libraries.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWindow>

namespace wellar::test {

inline void stelleAn(QWindow* fenster, Qt::Key key, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& text = {}) {
    QCoreApplication::postEvent(fenster, new QKeyEvent(QEvent::KeyPress, key, mod, text));
    QCoreApplication::postEvent(fenster, new QKeyEvent(QEvent::KeyRelease, key, mod, text));
}

// Every character of `folge` as its key; '\n' is Enter.
inline void stelleAn(QWindow* fenster, const QString& folge) {
    for (QChar c : folge) {
        if (c == u'\n') stelleAn(fenster, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        else stelleAn(fenster, Qt::Key(c.toUpper().unicode()), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    }
}

} // namespace wellar::test
