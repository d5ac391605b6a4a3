// The pause of a start-list special text typed with real keys in the editor opened by
// the manager's "neu", as the user does: the editor must take the number and stay
// responsive (a watchdog ends the test if typing never returns).
#include "lists/sondertextdialoge.h"

#include "print/druckauftrag.h"

#include "eingabefelder.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

using namespace wellar;
using namespace wellar::test;

namespace {

// Ends the test process when the work it guards does not return in time: a hang
// becomes a failure.
class Wachhund {
public:
    explicit Wachhund(std::chrono::seconds frist)
        : t_([this, frist] {
              std::unique_lock l(m_);
              if (!cv_.wait_for(l, frist, [this] { return fertig_; })) {
                  std::fprintf(stderr, "Wachhund: keine Rückkehr nach %lld s\n", (long long)frist.count());
                  std::_Exit(3);
              }
          }) {}
    ~Wachhund() {
        {
            std::lock_guard l(m_);
            fertig_ = true;
        }
        cv_.notify_all();
        t_.join();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool fertig_ = false;
    std::thread t_;
};

// The control Tab comes from: the one before in the tab order that takes the focus.
QWidget* davor(QWidget* feld) {
    for (QWidget* w = feld->previousInFocusChain(); w && w != feld; w = w->previousInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(feld->window()) && w->isEnabled() && w != feld->window())
            return w;
    return nullptr;
}

void setzeAktiv(QWidget* w) {
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(w);
    QT_WARNING_POP
}

} // namespace

TEST(SondertextPause, TypedIntoTheEditorOpenedByNeu) {
    MeetBuilder b;
    b.addEvent({});
    ScriptedMessages msgs;
    {
        QFile f(b.meetFolder() + "TEMP/Client.001");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    Druckauftraege auftraege(b.meet());
    TVerwaltungSondertext d(b.meet(), &auftraege, 1);
    d.Scalieren();
    d.DialogStartVariable = 'S';
    ASSERT_TRUE(d.FormActivate());
    d.show();

    Wachhund wache(std::chrono::seconds(60));
    QStringList gesehen;
    bool gelaufen = false;
    QTimer diener;
    diener.setInterval(5);
    QObject::connect(&diener, &QTimer::timeout, [&] {
        auto* ed = qobject_cast<TBearbeitenSondertext*>(QApplication::activeModalWidget());
        if (!ed || gelaufen) return;
        gelaufen = true;
        diener.stop();
        QSpinBox* s = ed->SpinPause;
        QLineEdit* zeile = s->findChild<QLineEdit*>();
        EXPECT_TRUE(s->isVisible());
        for (const bool aktiv : {true, false}) {
            setzeAktiv(aktiv ? ed : nullptr);
            // A click, Tab from the control before, the program's focus: each over a preset.
            for (int weg = 0; weg < 3; ++weg) {
                s->setValue(99);
                QWidget* vor = davor(s);
                ASSERT_NE(vor, nullptr);
                if (weg == 0) {
                    vor->setFocus();
                    QTest::mouseClick(zeile, Qt::LeftButton, {}, QPoint(3, zeile->height() / 2));
                } else if (weg == 1) {
                    vor->setFocus();
                    QTest::keyClick(ed->focusWidget() ? ed->focusWidget() : vor, Qt::Key_Tab);
                } else {
                    ui::betreteFeld(s);
                }
                QTest::keyClicks(s, "12");
                if (aktiv) QTest::keyClick(s, Qt::Key_Tab);
                else ui::verlasseFeld(zeile);
                gesehen << QString::number(s->value());
            }
            // One above the maximum: the box keeps what it shows.
            ui::betreteFeld(s);
            QTest::keyClicks(s, "100");
            if (aktiv) QTest::keyClick(s, Qt::Key_Tab);
            else ui::verlasseFeld(zeile);
            gesehen << QString::number(s->value());
        }
        QMetaObject::invokeMethod(ed, [p = QPointer<QDialog>(ed)] { if (p) p->reject(); }, Qt::QueuedConnection);
    });
    diener.start();
    d.SchalterNeu->click();
    EXPECT_TRUE(gelaufen);
    // Each way gives the number typed; "100" stops at what the range takes.
    EXPECT_EQ(gesehen, (QStringList{"12", "12", "12", "10", "12", "12", "12", "10"}));
    d.SchalterAbbruchClick();
}
