// Dialog "Einfügen leerer Läufe": one to nine heats of empty places before or after a
// chosen heat of an event's start list.
#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace wellar {

class Meet;

class TLaufEinfuegen : public QDialog {
    Q_OBJECT
public:
    explicit TLaufEinfuegen(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    // List index of the event to preselect (with its last heat and "hinter"), or -1.
    int VorgabeWK = -1;

    void WkListeChange();
    void LiesWkNr();
    void SchalterOKClick();
    void HelpBtnClick();

    QComboBox* WkListe = nullptr;
    QComboBox* LaufListe = nullptr;
    QRadioButton* vor = nullptr;
    QRadioButton* hinter = nullptr;
    QSpinBox* SpinAnzahl = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();

    Meet& meet_;
    bool aktiviert_ = false;
};

} // namespace wellar
