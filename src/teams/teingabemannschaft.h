// Dialog "Eingabe der Mannschafts-Aufstellung": puts the swimmers who really start
// into a club's seeded team and relay entries of a range of events.
#pragma once

#include "mannschaftsaufstellung.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace wellar {
class TTabListBox;
}

namespace wellar::teams {

class TEingabeMannschaft : public QDialog {
    Q_OBJECT
public:
    TEingabeMannschaft(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    int VereinNr = 0;
    bool viaSchalterOK = false;

    void FormActivate();
    void SetzeVereinsliste();
    void VereineChange();
    void VereineFilternClick();
    void SetzeListeMitMeldungen();
    void SchreibeAktiveInListe();
    void MeldungenClick();
    void SchalterZuweisenClick();
    void SchalterNeuClick();
    void SchalterOKClick();
    void LoescheAnzeigen();
    void SpinAbschnittClick(int schritt);
    void done(int r) override;

    // The lines as the lists show them.
    const std::vector<AufstellungsZeile>& zeilen() const { return zeilen_; }

    QGroupBox *GruppeVereine = nullptr, *GruppeWk = nullptr, *GruppeMeldungen = nullptr, *GruppeAktive = nullptr;
    QComboBox *Vereine = nullptr, *ComboGeschlecht = nullptr, *vonWK = nullptr, *bisWK = nullptr;
    QToolButton* VereineFiltern = nullptr;
    QSpinBox* SpinAbschnitt = nullptr;
    TTabListBox *Meldungen = nullptr, *Aktive = nullptr;
    QLabel* WkTitel = nullptr;
    QPushButton *SchalterNeu = nullptr, *SchalterZuweisen = nullptr, *SchalterOK = nullptr, *SchalterAbbruch = nullptr,
                *HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    GeschlechtsFilter filter() const;
    void zeigeZeile(int i);

    Meet& meet_;
    std::vector<AufstellungsZeile> zeilen_;
    std::vector<AufstellungsPerson> personen_;
};

} // namespace wellar::teams
