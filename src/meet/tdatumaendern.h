// Dialog "Datum der Veranstaltung ändern": a new date per section and, on request,
// every year of birth of the meet moved by the same number of years. The caller
// hands the meet (its files bound to the edited folder, its title in the buffer),
// shows it modally and reads CheckPunkteAendern after OK.
#pragma once

#include "wertfeld.h"

#include "datumaendern.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace wellar {
class TTabKopfzeile;
class TTabListBox;
}

namespace wellar::meet {

class TDatumAendern : public QDialog {
    Q_OBJECT
public:
    explicit TDatumAendern(const Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    QString VeranOrdner;
    const DatumAenderung& modell() const { return modell_; }

    void FormActivate();
    void ZeigeLBox(int position);
    void LBoxClick();
    void SchalterZuweisenClick();
    void SchalterNochmalClick();
    void SchalterOKClick();

    TTabKopfzeile* Spaltenkoepfe = nullptr;
    TTabListBox* LBox = nullptr;
    QCheckBox* CheckJahrgaengeAendern = nullptr;
    QCheckBox* CheckPunkteAendern = nullptr;
    QGroupBox* GruppeEingabe = nullptr;
    QLabel* LabelAbschnitt = nullptr;
    ui::Wertfeld* EingabeTagMonat = nullptr;
    QSpinBox* EingabeJahr = nullptr;
    QPushButton* SchalterZuweisen = nullptr;
    QCheckBox* CheckGleicherTag = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* SchalterNochmal = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    int gewaehlterAbschnitt() const;
    QString zeigeDatum(const QString& datum) const;

    const Meet& meet_;
    DatumAenderung modell_;
    bool europa_ = false;
};

} // namespace wellar::meet
