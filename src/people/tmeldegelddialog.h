// Dialog "Meldegeld": the entry fee of every event and the flat fee per club. The
// main menu opens it on its own; exports and printouts that use the fees show it
// first (group caption " Export ") and treat anything but OK as a cancellation.
#pragma once

#include "meldegeldwerte.h"
#include "wertfeld.h"

#include <QDialog>

#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace wellar {

class Meet;
class TTabListBox;

class TMeldegeldDialog : public QDialog {
    Q_OBJECT
public:
    TMeldegeldDialog(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    void SetzeMeldegeldListe();
    void LiesMeldegeld();
    void WkListeAltClick();
    void EditEuroEnter();
    void EditEuroExit();
    void EditPauschaleEnter();
    void EditPauschaleExit();
    void SchalterZuweisenClick();
    void SchalterAlleClick();
    void SchalterKeineClick();
    void SchalterInvertierenClick();
    void SchalterEinzelClick();
    void SchalterStaffelClick();
    void SchalterNochmalClick();
    void SchalterOKClick();
    void HelpBtnClick();

    TTabListBox* WkListe = nullptr;
    ui::Wertfeld* EditEuro = nullptr;
    ui::Wertfeld* EditPauschale = nullptr;
    QPushButton* SchalterZuweisen = nullptr;
    QLabel* LabelWK = nullptr;
    QLabel* Label2 = nullptr;
    QToolButton* SchalterAlle = nullptr;
    QToolButton* SchalterKeine = nullptr;
    QToolButton* SchalterInvertieren = nullptr;
    QToolButton* SchalterEinzel = nullptr;
    QToolButton* SchalterStaffel = nullptr;
    QToolButton* SchalterNochmal = nullptr;
    QGroupBox* GruppeWK = nullptr;
    QGroupBox* GruppeOK = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();
    void nachAuswahl();
    void setzeBeschriftungenOhneKuerzel();
    void waehleArt(bool staffel);

    Meet& meet_;
    std::vector<bool> staffel_;
    // The fees as the list shows them: the amounts OK writes over.
    MeldegeldListe gezeigt_;
};

// Shows the fee dialog modally (group caption `gruppenTitel` when given); true on OK.
bool ZeigeMeldegeldDialog(Meet& meet, QWidget* eltern, const QString& gruppenTitel = QString());

} // namespace wellar
