// Keys as the keyboard sends them ahead of the program: posted to the window, which
// hands each to the control that has the focus when it is taken. Keys posted at once
// are what a fast typist or a scanner sends while the program is still busy.
// Only for test programs that link the widget libraries.
#pragma once

#include "testwiederholung.h"
#include "warten.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>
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

// What a test runs on: a display of its own, with or without a window manager.
enum class Fenstermanager { Keiner, Openbox };

// The window manager running on the display of this run (none outside such a run).
inline Fenstermanager laufenderFenstermanager() {
    return qEnvironmentVariable("WELLAR_FENSTERMANAGER") == QStringLiteral("openbox") ? Fenstermanager::Openbox
                                                                                     : Fenstermanager::Keiner;
}

// Ends the running test after its failure was reported: its body needs what could not
// be had, and run here it would fail again for that reason only.
[[noreturn]] inline void brichTestAb() {
    throw ::testing::AssertionException(
        ::testing::TestPartResult(::testing::TestPartResult::kSuccess, __FILE__, __LINE__, "abgebrochen (Fehler oben)"));
}

// A test of what the window system does (a window activated by a window manager, late,
// or never without one; X's own mouse and key events) runs, whole, in a process of its
// own on a new Xvfb screen of a laptop's size under X, whatever platform this test
// program runs on, with `wm` running there; the test then ends here with that run's
// result. In that run this returns at once.
inline void aufEigenerAnzeige(Fenstermanager wm = Fenstermanager::Keiner) {
    if (qEnvironmentVariableIsSet("WELLAR_EIGENE_ANZEIGE")) return;
    QProcess xvfb;
    // What the server says on its error channel (keymap warnings) is read by no one: a
    // full pipe would stop the server.
    xvfb.setStandardErrorFile(QProcess::nullDevice());
    // -noreset: a server that resets as its last client leaves (a probe of xdotool before
    // the window manager connected) turns away whoever connects meanwhile.
    xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-noreset"), QStringLiteral("-displayfd"), QStringLiteral("1"),
                                        QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1366x768x24"),
                                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QProcess openbox;
    const struct Ende {
        QProcess& xvfb;
        QProcess& openbox;
        ~Ende() {
            for (QProcess* p : {&openbox, &xvfb}) {
                if (p->state() == QProcess::NotRunning) continue;
                p->terminate();
                if (!p->waitForFinished(5000)) p->kill();
                p->waitForFinished(5000);
            }
        }
    } ende{xvfb, openbox};
    QByteArray nummer;
    while (!nummer.contains('\n') && xvfb.waitForReadyRead(kWartefristMs)) nummer += xvfb.readAllStandardOutput();
    if (nummer.trimmed().isEmpty()) {
        ADD_FAILURE() << "Xvfb (tools/packages.txt) startet nicht: der Test braucht eine eigene X-Anzeige";
        brichTestAb();
    }
    const QString anzeige = u':' + QString::fromLatin1(nummer.trimmed());
    QProcessEnvironment eigene;
    eigene.insert(QStringLiteral("DISPLAY"), anzeige);
    eigene.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    eigene.insert(QStringLiteral("WELLAR_EIGENE_ANZEIGE"), QStringLiteral("1"));
    if (wm == Fenstermanager::Openbox) {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("DISPLAY"), anzeige);
        openbox.setProcessEnvironment(umgebung);
        openbox.setProcessChannelMode(QProcess::MergedChannels);
        openbox.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!openbox.waitForStarted(-1)) {
            ADD_FAILURE() << "openbox (tools/packages.txt) startet nicht";
            brichTestAb();
        }
        // Started is not yet managing: a window mapped before openbox has taken the
        // screen is never activated by it. Openbox tells the desktops it manages once it
        // has (a quiet machine: a fifth of a second).
        QElapsedTimer seit;
        seit.start();
        for (;;) {
            QProcess frage;
            frage.setProcessEnvironment(umgebung);
            frage.setProcessChannelMode(QProcess::MergedChannels);
            frage.start(QStringLiteral("xdotool"), {QStringLiteral("get_num_desktops")});
            if (frage.waitForFinished(-1) && frage.exitStatus() == QProcess::NormalExit && frage.exitCode() == 0) break;
            openbox.waitForReadyRead(0);
            if (openbox.state() == QProcess::NotRunning || xvfb.state() == QProcess::NotRunning || seit.elapsed() > kWartefristMs) {
                ADD_FAILURE() << "openbox verwaltet die Anzeige " << anzeige.toStdString() << " nicht (nach " << seit.elapsed()
                              << " ms; openbox " << (openbox.state() == QProcess::NotRunning ? "beendet" : "läuft") << ", Xvfb "
                              << (xvfb.state() == QProcess::NotRunning ? "beendet" : "läuft") << "): xdotool "
                              << frage.readAll().toStdString() << " openbox " << openbox.readAll().toStdString();
                brichTestAb();
            }
            QThread::msleep(50);
        }
        eigene.insert(QStringLiteral("WELLAR_FENSTERMANAGER"), QStringLiteral("openbox"));
    }
    testAnderswo(QStringLiteral("X-Anzeige ") + anzeige + (wm == Fenstermanager::Openbox ? QStringLiteral(" mit openbox")
                                                                                           : QStringLiteral(" ohne Fenstermanager")),
                 eigene);
}

// Keys of the window system are sent to the window given, but the keyboard and the
// focus are the display's: on a display shared with other test programs (their windows
// take the focus, their keys go through the same keyboard) a key typed here got lost
// now and then. A test that types on the keyboard asks for a display of its own at its
// start: where this process shares one, the test runs again, whole, in a process of its
// own on a new Xvfb screen of a laptop's size, and ends here with that run's result.
inline void eigeneAnzeige() {
    if (!hatFenstersystemtastatur()) return;
    aufEigenerAnzeige();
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

// Presses one key of the keyboard, named as xdotool names it ("alt+o", "Escape"),
// in `fenster`. Returns once the window system has the key.
inline void drueckeAufDerTastatur(const QWidget* fenster, const QString& taste) {
    EXPECT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--window"),
                                                              QString::number(fenster->window()->winId()), taste}),
              0)
        << "xdotool (tools/packages.txt) must be installed";
}

} // namespace wellar::test
