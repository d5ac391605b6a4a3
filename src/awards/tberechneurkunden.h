// Dialog "Urkunden berechnen" (or "Medaillen berechnen"): the expected 1st to 10th
// places of the chosen events and categories, shown and printed on one page.
#pragma once

#include "urkundenzaehlung.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace wellar {

class Meet;
class Druckauftraege;

class TBerechneUrkunden : public QDialog {
    Q_OBJECT
public:
    TBerechneUrkunden(Meet& meet, Druckauftraege& auftraege, QWidget* parent = nullptr);
    void Scalieren();
    int Version = 85;   // 85 certificates, 77 medals

    void FormActivate();
    void SchalterAlleWkClick();
    void WKListeClick();
    void SetzeWertungsliste();
    void WertungslisteClick();
    void SchalterBerechnenClick();
    void SchalterAusdruckClick();
    void StaffelOptionenClick(QCheckBox* geklickt);
    UrkundenZaehlung zaehlung() const;
    const std::array<int, 10>& plaetze() const { return plaetze_; }

    QListWidget* WKListe = nullptr;
    QCheckBox* CheckMaennlich = nullptr;
    QCheckBox* CheckWeiblich = nullptr;
    QCheckBox* CheckMixed = nullptr;
    QCheckBox* CheckEinzel = nullptr;
    QCheckBox* CheckStaffel = nullptr;
    QCheckBox* CheckAbschnitt = nullptr;
    QSpinBox* SpinAbschnitt = nullptr;
    QLabel* LabelAnzahlWKAusgewaehlt = nullptr;
    QListWidget* Wertungsliste = nullptr;
    QLabel* LabelAnzahlWertungenAusgewaehlt = nullptr;
    QCheckBox* Check1fuerStaffel = nullptr;
    QCheckBox* Check1fuerStaffelteilnehmer = nullptr;
    QPushButton* SchalterBerechnen = nullptr;
    QGroupBox* GruppePlaetze = nullptr;
    std::array<QLabel*, 10> APlatz{};
    QGroupBox* GruppeDrucker = nullptr;
    QLabel* Druckername = nullptr;
    QPushButton* Druckerwechsel = nullptr;
    QPushButton* SchalterAusdruck = nullptr;

    std::function<bool(QWidget*)> druckerAuswahl;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void SetzeAngabenAufNull();
    void SetzeAnzeige();

    Meet* meet_;
    Druckauftraege* auftraege_;
    bool aktiviert_ = false;
    std::vector<WkTitelSatz> wks_;
    std::array<int, 10> plaetze_{};
};

} // namespace wellar
