// Questions shown for real during a test: every ZeigeMeldung opens the program's
// message form, and a key press answers it through the window system once the
// work around it had time to show its progress dialog. A form that the key cannot
// reach (a modal window blocks it) is closed after a while and counted in
// `blockiert`: the user could not have answered it.
// Only for test programs that link the widget libraries.
#pragma once

#include "hinweis.h"
#include "hinweisdialog.h"
#include "tastenvorlauf.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace wellar::test {

class EchteFragen : public MeldungsAnzeige {
public:
    explicit EchteFragen(int tasteNachMs = 800) : tasteNachMs_(tasteNachMs), vorher_(meldungsAnzeige()), stufe_(meldungsStufe()) {
        setMeldungsAnzeige(this);
        setMeldungsStufe(0);
    }
    ~EchteFragen() override {
        setMeldungsAnzeige(vorher_);
        setMeldungsStufe(stufe_);
    }
    EchteFragen(const EchteFragen&) = delete;
    EchteFragen& operator=(const EchteFragen&) = delete;

    int zeige(const Meldung& m) override {
        texte << m.text;
        // The questions before the run are answered without a window.
        if (!vorab.isEmpty()) return vorab.takeFirst();
        const auto form = [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* h = qobject_cast<ui::THinweis*>(w); h && h->isVisible()) return QPointer<ui::THinweis>(h);
            return QPointer<ui::THinweis>();
        };
        QTimer taste;
        taste.setSingleShot(true);
        QObject::connect(&taste, &QTimer::timeout, [&] {
            // A question takes only keys pressed once it is on screen.
            if (!ui::frageNimmtTasten()) {
                taste.start(1);
                return;
            }
            if (QPointer<ui::THinweis> h = form(); h && h->windowHandle()) QTest::keyClick(h->windowHandle(), Qt::Key_Return);
        });
        QTimer notbremse;
        notbremse.setSingleShot(true);
        QObject::connect(&notbremse, &QTimer::timeout, [&] {
            if (QPointer<ui::THinweis> h = form()) {
                ++blockiert;
                h->done(kNichtErreicht);
            }
        });
        taste.start(tasteNachMs_);
        notbremse.start(tasteNachMs_ + 3000);
        return anzeige_.zeige(m);
    }

    static constexpr int kNichtErreicht = 9999;
    QStringList texte;
    QList<int> vorab;  // answers to the first questions, given without showing them
    int blockiert = 0;

private:
    int tasteNachMs_;
    ui::HinweisAnzeige anzeige_;
    MeldungsAnzeige* vorher_;
    int16_t stufe_;
};

} // namespace wellar::test
