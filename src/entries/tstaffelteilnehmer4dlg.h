// Dialog "Staffel-Daten": the members of one relay entry and their leg times,
// on the working copy (.OPT) its opener prepared. Mirrors a Staffelteilnehmer.
#pragma once

#include "wertfeld.h"

#include "staffelteilnehmer.h"
#include "zeitfelder.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace wellar {

class TStaffelteilnehmer4Dlg : public QDialog {
    Q_OBJECT
public:
    TStaffelteilnehmer4Dlg(Meet& meet, const StaffelKopf& kopf, QWidget* parent = nullptr);
    ~TStaffelteilnehmer4Dlg() override;
    // Builds the rows for the event's members and times.
    void Aufbau();
    void Scalieren();

    Staffelteilnehmer& modell() { return modell_; }

    QLabel *LabelWkTitel = nullptr, *Staffeltitel = nullptr, *Staffelverein = nullptr, *Endzeit = nullptr,
           *Alter = nullptr, *Wertungsfehler = nullptr, *LabelSGVerein = nullptr;
    QFrame *PanelWertungsgruppe = nullptr, *PanelUmfang = nullptr, *PanelFalscherJahrgang = nullptr,
           *PanelDoppelterTeilnehmer = nullptr;
    QComboBox* ComboWertungen = nullptr;
    QRadioButton *RadioNamenZeiten = nullptr, *RadioNurNamen = nullptr, *RadioNurZeiten = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QPushButton *SchalterNeu = nullptr, *SchalterOK = nullptr, *SchalterAbbruch = nullptr, *HelpBtn = nullptr,
                *SchalterFalscherJahrgang = nullptr, *SchalterDoppelterTeilnehmer = nullptr;
    QCheckBox* CheckPassendeJahrgaenge = nullptr;
    std::vector<QLabel*> JgLabel, DTLabel;
    std::vector<QComboBox*> ComboAktive;
    std::vector<std::vector<ui::Wertfeld*>> ZeitFeld;

    void SchalterOKClick();
    void SchalterAbbruchClick();
    void SchalterNeuClick();
    void SchalterFalscherJahrgangClick();
    void SchalterDoppelterTeilnehmerClick();
    void CheckPassendeJahrgaengeClick();

public slots:
    void reject() override { SchalterAbbruchClick(); }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void FormActivate();
    void zeigeMarken();
    void fuelleCombos();
    void setzeUmfang(Staffelteilnehmer::Umfang u);
    bool feldPosition(QObject* obj, int& i, int& j) const;
    Zeitfeld zeitfeld(int i, int j) const;
    // The entering step of a time field: its editing form (unless in it already).
    bool betreteFeld(QLineEdit* feld);
    // The leave step of a time field: out of its editing form (formatted, checked,
    // into the model); false for an invalid time. A field not in editing form stays.
    bool verlasseFeld(QLineEdit* feld);

    Meet& meet_;
    Staffelteilnehmer modell_;
    bool AusgangMoeglich = false;
    bool aufgebaut_ = false;
};

} // namespace wellar
