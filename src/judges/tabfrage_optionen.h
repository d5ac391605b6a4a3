// Dialog "Abfrage": a small question with up to four options. All four boxes are
// hidden and unticked until the caller captions and shows the ones it needs; OK is
// the only way out. The program keeps one for the whole run; the judges' CSV
// export creates its own.
#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace wellar {

class TAbfrage_Optionen : public QDialog {
    Q_OBJECT
public:
    explicit TAbfrage_Optionen(QWidget* parent = nullptr);
    void Scalieren();
    void SchalterOKClick();

    QLabel *Tipp = nullptr, *Label1 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr;
    QFrame* Gruppe3 = nullptr;
    QPushButton* SchalterOK = nullptr;

public slots:
    // Escape and the window's close button do nothing: OK is the only way out.
    void reject() override {}
};

} // namespace wellar
