// Dialog "Eingabe von Nachmeldungen": a late entry straight into an empty place of a
// seeded event; without empty places it offers to insert empty heats.
#pragma once

#include "nachmeldungen.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace wellar {

class Meet;
class TAuswahlAktiver;
class TTabListBox;

class TEingabeNachmeldungen : public QDialog {
    Q_OBJECT
public:
    explicit TEingabeNachmeldungen(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    void WKNrChange();
    void LeereBahnenClick();
    void EinfuegenClick();
    void SchalterNachmeldungClick();
    void HelpBtnClick();

    // The person selector the late entry opens (tests set their own).
    TAuswahlAktiver* auswahl = nullptr;

    QComboBox* WKNr = nullptr;
    QLabel* Titelanzeige1 = nullptr;
    QLabel* Titelanzeige2 = nullptr;
    QLabel* Titelanzeige3 = nullptr;
    QGroupBox* GruppeLeereBahnen = nullptr;
    TTabListBox* LeereBahnen = nullptr;
    QPushButton* SchalterNachmeldung = nullptr;
    QLabel* Panel1 = nullptr;
    QPushButton* Einfuegen = nullptr;
    QPushButton* SchalterEnde = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();

    Meet& meet_;
    bool aktiviert_ = false;
    // The empty places as the list shows them: a late entry goes only into one still so.
    std::vector<LeererPlatz> gezeigtePlaetze_;
};

} // namespace wellar
