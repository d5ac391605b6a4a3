#include "hinweisdialog.h"
#include "tastenvorlauf.h"
#include "tastatur.h"
#include "widgettest.h"
#include "warten.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::ui;

namespace {

using test::stelleAn;

// Posts Escape to every question the moment it is shown: a key on its way before the
// question can be seen, which would answer it "Nein".
class FruehesEscape : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && qobject_cast<THinweis*>(o)) {
            auto* f = static_cast<THinweis*>(o);
            f->winId();
            stelleAn(f->windowHandle(), Qt::Key_Escape);
        }
        return false;
    }
};

} // namespace

// A line typed and ended with Enter asks a question. Keys typed ahead, before the
// question is on screen, never answer it: they reach the field in order once the
// question is answered by a key pressed while it is shown.
TEST(Tastenvorlauf, KeysTypedAheadOfAQuestionReachTheirFieldInOrder) {
    for (const bool aktiv : {false, true}) {
        SCOPED_TRACE(aktiv ? "active window" : "window not active");
        HinweisAnzeige anzeige;
        setMeldungsAnzeige(&anzeige);
        QWidget fenster;
        auto* feld = new QLineEdit(&fenster);
        (new QVBoxLayout(&fenster))->addWidget(feld);
        QStringList zeilen;
        QObject::connect(feld, &QLineEdit::returnPressed, [&] {
            const int antwort = ZeigeMeldung(QStringLiteral("Zeile übernehmen ?"), 2, 1, skJa, skNein, 0, 0, 'C', 3, mrNein, false);
            zeilen << feld->text() + (antwort == mrJa ? QStringLiteral(" ja") : QStringLiteral(" nein"));
            feld->clear();
        });
        if (aktiv) {
            fenster.show();
            test::aktiviere(&fenster);
        } else {
            test::zeigeOhneAktivierung(&fenster);
        }
        feld->setFocus();
        FruehesEscape frueh;
        qApp->installEventFilter(&frueh);
        // The answer: Enter on "Ja", once the question takes keys.
        int antworten = 0;
        QTimer antwort;
        antwort.setInterval(1);
        QObject::connect(&antwort, &QTimer::timeout, [&] {
            auto* f = qobject_cast<THinweis*>(QApplication::activeModalWidget());
            if (!f || !frageNimmtTasten()) return;
            ++antworten;
            QTest::keyClick(f->focusWidget() ? f->focusWidget() : f, Qt::Key_Return);
        });
        antwort.start();

        stelleAn(fenster.windowHandle(), QStringLiteral("ab"));
        stelleAn(fenster.windowHandle(), Qt::Key_Return);
        stelleAn(fenster.windowHandle(), QStringLiteral("cd"));
        stelleAn(fenster.windowHandle(), Qt::Key_Return);
        stelleAn(fenster.windowHandle(), QStringLiteral("ef"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return feld->text() == QStringLiteral("ef") && !QApplication::activeModalWidget(); }, wellar::test::kWartefristMs))
            << feld->text().toStdString();
        qApp->removeEventFilter(&frueh);
        setMeldungsAnzeige(nullptr);
        EXPECT_EQ(zeilen, (QStringList{QStringLiteral("ab ja"), QStringLiteral("cd ja")}));
        EXPECT_EQ(antworten, 2);
    }
}
