// Dialog " Wettkämpfe verschieben": the events get a new order by dragging them in a
// grid, new numbers and sections by typing; OK renumbers the meet's events.
#pragma once

#include "wkreihenfolge.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace wellar {
class Meet;
}

namespace wellar::meet {

class TWk_Reihenfolge : public QDialog {
    Q_OBJECT
public:
    explicit TWk_Reihenfolge(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    WkReihenfolgeModell& modell() { return modell_; }
    // Drag and drop from one cell to another, as the mouse does it.
    void zieheZelle(int r0, int c0, int r1, int c1);
    void SetzeSchalterOK();
    void SchalterOKClick();

    QTableWidget* neueEinteilung = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QCheckBox* CheckSondertexte = nullptr;
    QCheckBox* CheckRanglisten = nullptr;
    QCheckBox* CheckMedaillenspiegel = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* SchalterHilfe = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormActivate();
    void zeigeModell();
    bool editiert() const;

    Meet& meet_;
    WkReihenfolgeModell modell_;
    bool aktiviert_ = false;
    int SpalteStartfeld = -1;
    int ZeileStartfeld = -1;
};

} // namespace wellar::meet
