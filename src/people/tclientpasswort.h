// Small modal prompt for one line of text: a password by default (masked, with a
// switch to show it in plain text); callers relabel it or make it a plain text prompt.
//
//   TClientPasswort p(parent);
//   p.Scalieren();
//   p.EingabeUeberschrift->setText(...);      // optional
//   p.Password->setMaxLength(20);               // optional
//   p.Password->clear();
//   if (p.exec() == QDialog::Accepted) use(p.Password->text());
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace wellar {

class TClientPasswort : public QDialog {
    Q_OBJECT
public:
    explicit TClientPasswort(QWidget* parent = nullptr);

    void Scalieren();
    // 0 shows the input in plain text; any other character masks it.
    void setPasswordChar(QChar c);
    void checkLesbarClick();

    QLabel* EingabeUeberschrift = nullptr;
    QLineEdit* Password = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QCheckBox* checkLesbar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool maskiert_ = true;
};

} // namespace wellar
