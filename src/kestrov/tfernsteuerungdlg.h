// The help text that opens when " steuern" is picked in the options.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace wellar::kestrov {

class TFernsteuerungDlg : public QDialog {
    Q_OBJECT
public:
    explicit TFernsteuerungDlg(QWidget* parent = nullptr);
    // Scales by M / D and centres on the screen; the OK picture by the scale.
    void Scalieren(int m, int d, const QString& okBild);

    static QStringList hilfeZeilen();

    QPlainTextEdit* Memo1;
    QPushButton* SchalterOK;
};

// Scales the positions, sizes and fonts of `w` and its children by M / D, and
// centres `w` on its screen. Shared by the two dialogs of the display.
void skaliereDialog(QWidget* w, int m, int d);

} // namespace wellar::kestrov
