#include "tclientpasswort.h"

#include "benannt.h"
#include "feldart.h"
#include "hinweis.h"
#include "scaling.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace wellar {

TClientPasswort::TClientPasswort(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ClientPasswort"));
    setWindowTitle(QStringLiteral("ZUV-Wellar"));
    // No close box: the prompt ends only through its two buttons, Enter or Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(276, 141);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    f.setBold(true);
    setFont(f);

    EingabeUeberschrift = benannt(new QLabel(QStringLiteral("Passwort eingeben:"), this), "EingabeUeberschrift");
    EingabeUeberschrift->setGeometry(8, 13, 260, 16);
    QPalette blau = EingabeUeberschrift->palette();
    blau.setColor(QPalette::WindowText, QColor(0, 84, 227));
    EingabeUeberschrift->setPalette(blau);

    Password = benannt(new QLineEdit(this), "Password");
    Password->setGeometry(26, 35, 220, 21);
    Password->setMaxLength(10);
    Password->setEchoMode(QLineEdit::Password);
    ui::deklariereFeld(Password, ui::Textart::Text);

    checkLesbar = benannt(new QCheckBox(QStringLiteral(" Eingabe unverschlüsselt darstellen"), this), "checkLesbar");
    checkLesbar->setGeometry(29, 64, 217, 17);

    OKBtn = benannt(new QPushButton(this), "OKBtn");
    ui::setzeSchalterKind(OKBtn, skOK);
    OKBtn->setGeometry(51, 96, 77, 31);
    QFont kf = f;
    kf.setPixelSize(11);
    OKBtn->setFont(kf);
    OKBtn->setDefault(true);
    OKBtn->setAutoDefault(true);
    CancelBtn = benannt(new QPushButton(this), "CancelBtn");
    ui::setzeSchalterKind(CancelBtn, skAbbruch);
    CancelBtn->setText(QStringLiteral("Abbruch"));
    CancelBtn->setGeometry(147, 96, 77, 31);
    CancelBtn->setAutoDefault(false);

    setTabOrder(Password, OKBtn);
    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, checkLesbar);

    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(checkLesbar, &QCheckBox::clicked, this, [this] { checkLesbarClick(); });
}

void TClientPasswort::Scalieren() { ui::Scalieren(this); }

void TClientPasswort::setPasswordChar(QChar c) {
    maskiert_ = !c.isNull();
    Password->setEchoMode(maskiert_ && !checkLesbar->isChecked() ? QLineEdit::Password : QLineEdit::Normal);
}

void TClientPasswort::checkLesbarClick() {
    // Switching the echo mode keeps the text; the caret is put back where it was.
    const int caret = Password->cursorPosition();
    Password->setEchoMode(maskiert_ && !checkLesbar->isChecked() ? QLineEdit::Password : QLineEdit::Normal);
    Password->setCursorPosition(caret);
    Password->setFocus();
}

void TClientPasswort::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Password->setFocus();
}

} // namespace wellar
