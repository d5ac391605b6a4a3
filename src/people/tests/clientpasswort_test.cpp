#include "tclientpasswort.h"
#include "widgettest.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using namespace wellar;
using namespace wellar::test;

TEST(ClientPasswort, MaskToggleKeepsTextAndCaret) {
    TClientPasswort p;
    p.Scalieren();
    EXPECT_EQ(p.windowTitle(), "ZUV-Wellar");
    EXPECT_EQ(p.EingabeUeberschrift->text(), "Passwort eingeben:");
    EXPECT_EQ(p.Password->maxLength(), 10);
    p.show();
    aktiviere(&p);  // the click on the box hands the focus back to the field
    QTest::keyClicks(p.Password, "geheim12345");
    EXPECT_EQ(p.Password->text(), "geheim1234");  // at most 10 characters
    EXPECT_EQ(p.Password->echoMode(), QLineEdit::Password);
    p.Password->setCursorPosition(3);
    QTest::mouseClick(p.checkLesbar, Qt::LeftButton, {}, QPoint(5, p.checkLesbar->height() / 2));
    EXPECT_TRUE(p.checkLesbar->isChecked());
    EXPECT_EQ(p.Password->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(p.Password->text(), "geheim1234");
    EXPECT_EQ(p.Password->cursorPosition(), 3);
    EXPECT_TRUE(p.Password->hasFocus());
    QTest::mouseClick(p.checkLesbar, Qt::LeftButton, {}, QPoint(5, p.checkLesbar->height() / 2));
    EXPECT_EQ(p.Password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(p.Password->cursorPosition(), 3);
}

TEST(ClientPasswort, OkByEnterCancelByEscapeAndPlainTextPrompt) {
    TClientPasswort p;
    p.Scalieren();
    p.setWindowTitle(" neue Spalte ");
    p.EingabeUeberschrift->setText("Überschrift der neuen Spalte:");
    p.Password->setMaxLength(30);
    p.setPasswordChar(QChar());
    p.checkLesbar->setVisible(false);
    p.Password->clear();
    int ergebnis = -1;
    bedieneModal<TClientPasswort>(
        [](TClientPasswort* d) {
            EXPECT_EQ(d->Password->echoMode(), QLineEdit::Normal);
            QTest::keyClicks(d->Password, "Punkte gesamt");
            QTest::keyClick(d->Password, Qt::Key_Return);
        },
        [&] { ergebnis = p.exec(); });
    EXPECT_EQ(ergebnis, QDialog::Accepted);
    EXPECT_EQ(p.Password->text(), "Punkte gesamt");

    // Asked again on the same instance; Escape cancels.
    p.Password->clear();
    bedieneModal<TClientPasswort>([](TClientPasswort* d) { QTest::keyClick(d->Password, Qt::Key_Escape); },
                                  [&] { ergebnis = p.exec(); });
    EXPECT_EQ(ergebnis, QDialog::Rejected);
}
