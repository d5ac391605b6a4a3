#include "hilfetaste.h"
#include "scaling.h"

#include "hinweis.h"
#include "widgettest.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::ui;

namespace {

// A text field that takes the function keys for itself, as the phrase keys do.
class EigeneTasten : public QPlainTextEdit {
public:
    int f1 = 0;

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
            e->accept();
            return true;
        }
        return QPlainTextEdit::event(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_F1) ++f1;
        QPlainTextEdit::keyPressEvent(e);
    }
};

} // namespace

TEST(Hilfetaste, F1PressesTheHelpButtonOfTheWindowInFocusUnlessAControlTakesIt) {
    QList<QWidget*> ohneKnopf;
    installiereHilfetaste([&](QWidget* f) { ohneKnopf << f; });
    QDialog d;
    auto* l = new QVBoxLayout(&d);
    auto* feld = new QLineEdit;
    auto* eigene = new EigeneTasten;
    auto* hilfe = new QPushButton;
    setzeSchalterKind(hilfe, skHilfe);
    for (QWidget* w : std::initializer_list<QWidget*>{feld, eigene, hilfe}) l->addWidget(w);
    int geklickt = 0;
    QObject::connect(hilfe, &QPushButton::clicked, [&] { ++geklickt; });
    // Another window still has the focus, and the window system activates the dialog
    // later or never: F1 typed into the dialog's field is the dialog's all the same.
    QWidget vorher;
    auto* vorherFeld = new QLineEdit(&vorher);
    vorher.show();
    test::aktiviere(&vorher);
    ASSERT_EQ(QApplication::focusWidget(), vorherFeld);
    test::zeigeOhneAktivierung(&d);

    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_F1);
    EXPECT_EQ(geklickt, 1);
    QTest::keyClick(feld, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(geklickt, 1);
    eigene->setFocus();
    QTest::keyClick(eigene, Qt::Key_F1);
    EXPECT_EQ(geklickt, 1);
    EXPECT_EQ(eigene->f1, 1);
    // Without a usable help button the window's own help runs.
    hilfe->setEnabled(false);
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_F1);
    EXPECT_EQ(geklickt, 1);
    EXPECT_EQ(ohneKnopf, QList<QWidget*>{&d});
    installiereHilfetaste({});
}
