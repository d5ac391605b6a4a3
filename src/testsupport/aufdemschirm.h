// Windows on a display of their own (tastatur.h: aufEigenerAnzeige): when a window is
// ready for the keys typed on the keyboard, a watch for a dialog that the code under
// test shows in its own event loop, and a value typed into such a dialog and confirmed.
// Only for test programs that link the widget libraries.
#pragma once

#include "tastatur.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace wellar::test {

// Waits until `fenster` is exposed and, where a window manager runs, activated by it:
// from then on the keys typed on the keyboard are its own.
inline ::testing::AssertionResult bereitFuerDieTastatur(QWidget* fenster) {
    if (!QTest::qWaitForWindowExposed(fenster, 30000)) return ::testing::AssertionFailure() << "never exposed";
    if (laufenderFenstermanager() != Fenstermanager::Keiner &&
        !QTest::qWaitFor([fenster] { return fenster->isActiveWindow(); }, 30000))
        return ::testing::AssertionFailure() << "the window manager never activated the window";
    return ::testing::AssertionSuccess();
}

// Watches, once started, for `fenster` to come on the screen (shown by the code under test,
// which runs its own event loop until it closes): as soon as it is visible and ready for
// the keyboard, `beimErscheinen` runs once, inside that loop. `gezeigt` says whether it
// came, `fokusBeimErscheinen` which control had the focus as it appeared.
class Erscheinenswache {
public:
    Erscheinenswache(QWidget* fenster, std::function<void()> beimErscheinen) {
        uhr_.setInterval(20);
        QObject::connect(&uhr_, &QTimer::timeout, fenster, [this, fenster, f = std::move(beimErscheinen)] {
            if (gezeigt || !fenster->isVisible()) return;
            gezeigt = true;
            uhr_.stop();
            EXPECT_TRUE(bereitFuerDieTastatur(fenster));
            fokusBeimErscheinen = fenster->focusWidget();
            f();
        });
    }
    void starte() { uhr_.start(); }

    bool gezeigt = false;
    QWidget* fokusBeimErscheinen = nullptr;

private:
    QTimer uhr_;
};

// The name of the control that had the focus, for a failure's message.
inline std::string fokusName(const QWidget* w) { return w ? w->objectName().toStdString() : "none"; }

// Types `ziffern` on the keyboard into `dialog`, waits until `feld` shows them and presses
// `ok`; a dialog still open after that is closed with Abbruch, so that the loop showing it
// ends. Where the keys went elsewhere, the wait runs out and what the dialog stored tells.
template <typename Feld>
void tippeUndBestaetige(QDialog* dialog, const Feld* feld, QPushButton* ok, const QString& ziffern) {
    tippeAufDerTastatur(dialog, ziffern);
    static_cast<void>(QTest::qWaitFor([&] { return feld->angezeigt().contains(ziffern); }, 20000));
    if (dialog->isVisible()) {
        QTest::mouseClick(ok, Qt::LeftButton);
        QApplication::processEvents();
    }
    if (dialog->isVisible()) dialog->done(QDialog::Rejected);
}

} // namespace wellar::test
