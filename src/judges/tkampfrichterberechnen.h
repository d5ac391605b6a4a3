// Dialog "Kampfrichterzahl berechnen": thresholds, per-club bounds and the range of
// sections; enters club placeholders into the panels or stores the numbers.
#pragma once

#include "kampfrichterquote.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QWidget;

namespace wellar {

class TKampfrichterBerechnen : public QDialog {
    Q_OBJECT
public:
    TKampfrichterBerechnen(Meet& meet, int N, QWidget* parent = nullptr);
    void Scalieren();
    // Gathers the panels; false (after the message) when the meet exceeds the model.
    bool FormActivate();
    void Berechnen();
    void SetzeHinweis();
    void Ruecknahme_VereinsParameter();
    void SpeedVonAbschnittClick();
    void SpeedBisAbschnittClick();
    void SchalterOKClick();
    void SchalterDruckenClick();

    QComboBox *vonAbschnitt = nullptr, *bisAbschnitt = nullptr;
    QPushButton *SpeedVonAbschnitt = nullptr, *SpeedBisAbschnitt = nullptr;
    QCheckBox *CheckAnrechnen = nullptr, *Check_Abweichungen = nullptr;
    QGroupBox *GruppeVereine = nullptr, *GruppeSchwellen = nullptr;
    QWidget* Panel_Soll_Ist = nullptr;
    std::array<QCheckBox*, 11> CheckKari{};
    std::array<QLabel*, 11> LabelKari{};
    std::array<QSpinBox*, 11> min_Meldungen{};
    QTreeWidget* VereineMit = nullptr;
    QWidget* VereinsParameter = nullptr;
    QLabel* LabelZeileAnklicken = nullptr;
    QSpinBox *Spin_minZuSetzen = nullptr, *Spin_maxZuSetzen = nullptr;
    QLabel *HinweisF = nullptr, *Soll = nullptr, *Ist = nullptr;
    QPushButton *SchalterOK = nullptr, *SchalterDrucken = nullptr, *SchalterEnde = nullptr, *HelpBtn = nullptr;

    // The club's bounds as the calculation uses them (maximum 10 and minimum 0 by default).
    int minimumVon(int verein) const { return minimum_.count(verein) ? minimum_.at(verein) : 0; }
    int maximumVon(int verein) const { return maximum_.count(verein) ? maximum_.at(verein) : 10; }
    void setzeVereinsParameter(int verein, int minimum, int maximum);

private:
    int von() const;
    int bis() const;
    QString phrase() const;
    void bereichGeaendert(bool vonSeite);
    void blockieren(bool anzeigen);
    Meet& meet_;
    int N_;
    QuotenDaten d_;
    std::map<int, int> meldungen_, zuSetzen_, anzahl_;
    std::map<int, int> minimum_, maximum_;
    int F_ = 0;
    int altVon_ = 0, altBis_ = 0;
    bool blockiert_ = true;
};

} // namespace wellar
