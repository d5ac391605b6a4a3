// Keys as the keyboard sends them ahead of the program: posted to the window, which
// hands each to the control that has the focus when it is taken. Keys posted at once
// are what a fast typist or a scanner sends while the program is still busy.
// Only for test programs that link the widget libraries.
#pragma once

#include "testwiederholung.h"
#include "warten.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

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

// Keys of the X window system (xdotool): the window system sends them to the window
// given, and the program takes them when it next reads its events, as keys typed while
// it was busy. Sent to that window, they reach it whichever window has the input focus
// (tests of other programs share the display). Only under X (QT_QPA_PLATFORM=xcb).
inline bool hatFenstersystemtastatur() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }

// Keys of the window system are sent to the window given, but the keyboard and the
// focus are the display's: on a display shared with other test programs (their windows
// take the focus, their keys go through the same keyboard) a key typed here got lost
// now and then. A test that types on the keyboard asks for a display of its own at its
// start: where this process shares one, the test runs again, whole, in a process of its
// own on a new Xvfb screen of a laptop's size, and ends here with that run's result.
inline void eigeneAnzeige() {
    if (!hatFenstersystemtastatur() || qEnvironmentVariableIsSet("WELLAR_EIGENE_ANZEIGE")) return;
    QProcess xvfb;
    xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                                        QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    const struct Ende {
        QProcess& xvfb;
        ~Ende() {
            xvfb.terminate();
            if (!xvfb.waitForFinished(5000)) xvfb.kill();
            xvfb.waitForFinished(-1);
        }
    } ende{xvfb};
    QByteArray nummer;
    while (!nummer.contains('\n') && xvfb.waitForReadyRead(kWartefristMs)) nummer += xvfb.readAllStandardOutput();
    if (nummer.trimmed().isEmpty()) {
        ADD_FAILURE() << "Xvfb (tools/packages.txt) startet nicht: die Tasten gehen über die gemeinsame Anzeige";
        return;
    }
    QProcessEnvironment eigene;
    eigene.insert(QStringLiteral("DISPLAY"), u':' + QString::fromLatin1(nummer.trimmed()));
    eigene.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    eigene.insert(QStringLiteral("WELLAR_EIGENE_ANZEIGE"), QStringLiteral("1"));
    testAnderswo(QStringLiteral("Tasten der Fenstersystemtastatur auf einer eigenen Anzeige"), eigene);
}

// Types `folge` into `fenster`: letters, digits, blanks and , . : - + (a capital letter
// with Shift); '\n' is Enter, '\t' Tab. Returns once the window system has the keys.
inline void tippeAufDerTastatur(const QWidget* fenster, const QString& folge) {
    if (folge.isEmpty()) return;
    QStringList args{QStringLiteral("key"), QStringLiteral("--window"), QString::number(fenster->window()->winId()),
                     QStringLiteral("--delay"), QStringLiteral("0")};
    for (QChar c : folge) {
        switch (c.unicode()) {
        case u'\n': args << QStringLiteral("Return"); break;
        case u'\t': args << QStringLiteral("Tab"); break;
        case u' ': args << QStringLiteral("space"); break;
        case u',': args << QStringLiteral("comma"); break;
        case u'.': args << QStringLiteral("period"); break;
        case u':': args << QStringLiteral("colon"); break;
        case u'-': args << QStringLiteral("minus"); break;
        case u'+': args << QStringLiteral("plus"); break;
        default:
            EXPECT_TRUE(c.isLetterOrNumber() && c.unicode() < 0x80) << "no key for " << QString(c).toStdString();
            args << QString(c);
        }
    }
    // xdotool ends with the display closed, so the window system has taken every key.
    EXPECT_EQ(QProcess::execute(QStringLiteral("xdotool"), args), 0) << "xdotool (tools/packages.txt) must be installed";
}

} // namespace wellar::test
