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

// Every character of `folge` as its key; '\n' is Enter. A capital letter comes with
// Shift pressed before it and released after it, each a key event of its own.
inline void stelleAn(QWindow* fenster, const QString& folge) {
    const auto post = [fenster](QEvent::Type typ, int key, Qt::KeyboardModifiers mod, const QString& text = {}) {
        QCoreApplication::postEvent(fenster, new QKeyEvent(typ, key, mod, text));
    };
    for (QChar c : folge) {
        if (c == u'\n') {
            stelleAn(fenster, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        } else if (c.isUpper()) {
            post(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
            stelleAn(fenster, Qt::Key(c.unicode()), Qt::ShiftModifier, QString(c));
            post(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
        } else {
            stelleAn(fenster, Qt::Key(c.toUpper().unicode()), Qt::NoModifier, QString(c));
        }
    }
}

} // namespace wellar::test
