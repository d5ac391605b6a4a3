// The about box "Info": product, version, maker and thanks.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTabWidget;
class QPlainTextEdit;

namespace wellar {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    void Scalieren();

    QTabWidget* TabbedNotebook1 = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label15 = nullptr; // maker's e-mail address
    QLabel* Label17 = nullptr; // product's web address
    QPlainTextEdit* Dankliste = nullptr;
    QPushButton* OKButton = nullptr;

    void Label15Click();
    void Label17Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();
};

} // namespace wellar
