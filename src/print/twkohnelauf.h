// TWkOhneLauf ("Wettkampf ohne Lauf"): an event without heats; the user says for
// how many heats the finish-judge slips are prepared, or (clock variant) for how
// many heats the start list's clock time is computed.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

namespace wellar {

class TWkOhneLauf : public QDialog {
    Q_OBJECT
public:
    explicit TWkOhneLauf(QWidget* parent = nullptr);

    bool Uhrzeit = false;   // clock variant of the texts
    bool Zeitplan = false;  // cancel button instead of help

    void Scalieren();
    void SpinEdit1Click();
    void HelpBtnClick();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;   // the event number, set by the caller
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;   // "Die Zielrichterzettel werden für" / "Die Uhrzeit wird für"
    QSpinBox* SpinEdit1 = nullptr;
    QLabel* Label5 = nullptr;   // "Lauf" / "Läufe"
    QLabel* Label6 = nullptr;   // "in diesem Wettkampf vorbereitet." / "... berechnet."
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;
};

// The clock variant for the start list outputs: the number of heats (0 to 99) after
// OK, -1 after cancel.
int AskPlannedHeatCount(const QString& wkNrAlpha, bool zeitplan, QWidget* parent = nullptr);

} // namespace wellar
