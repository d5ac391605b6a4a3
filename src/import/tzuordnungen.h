// Dialog "Zuordnung der Handicaps": which handicap slot holds the class for free
// style (also back stroke and butterfly), breast stroke and medley.
#pragma once

#include <QDialog>

class QPushButton;
class QSpinBox;

namespace wellar {

class Meet;

class TZuordnungen : public QDialog {
    Q_OBJECT
public:
    TZuordnungen(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();
    // Stores the assignment in the meet options (memory and VERANST.OPT).
    void SchalterOKClick();

    QSpinBox* Handicap_F = nullptr;
    QSpinBox* Handicap_B = nullptr;
    QSpinBox* Handicap_M = nullptr;

private:
    void Handicap_FChange();
    Meet& meet_;
    QPushButton* SchalterOK_ = nullptr;
};

} // namespace wellar
