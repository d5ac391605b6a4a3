// The title screen that the main window shows while it starts.
#pragma once

#include <QDialog>

class QLabel;

namespace wellar {

class TTitelbildschirm : public QDialog {
    Q_OBJECT
public:
    explicit TTitelbildschirm(QWidget* owner = nullptr);

    // The title screen keeps its design size at every view size.
    void Scalieren() {}

    // Tick counts (milliseconds) that the start-up sets and reads.
    quint32 Wartezeit = 0;
    quint32 Startzeit = 0;

    QLabel* Label1 = nullptr; // version
    QLabel* Label2 = nullptr; // rights notice
    QLabel* Label3 = nullptr; // "ZUV - Wellar"
    QLabel* Label4 = nullptr; // "für Linux"

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

} // namespace wellar
