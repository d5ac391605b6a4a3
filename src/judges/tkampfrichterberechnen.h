// Dialog "Kampfrichterzahl berechnen": thresholds, per-club bounds and the range of
// sections; enters club placeholders into the panels or stores the numbers.
#pragma once

#include "kampfrichterquote.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace wellar {

class TKampfrichterBerechnen : public QDialog {
    Q_OBJECT
public:
    TKampfrichterBerechnen(Meet& meet, int N, QWidget* parent = nullptr);
    void Scalieren() {}
    // Gathers the panels; false (after the message) when the meet exceeds the model.
    bool FormActivate();
    void Berechnen();
    void SetzeHinweis();
    void SchalterOKClick();
    void SchalterDruckenClick();

    QComboBox *vonAbschnitt = nullptr, *bisAbschnitt = nullptr;
    QCheckBox *CheckAnrechnen = nullptr, *Check_Abweichungen = nullptr;
    std::array<QCheckBox*, 11> CheckKari{};
    std::array<QSpinBox*, 11> min_Meldungen{};
    QTreeWidget* VereineMit = nullptr;
    QSpinBox *Spin_minZuSetzen = nullptr, *Spin_maxZuSetzen = nullptr;
    QLabel *HinweisF = nullptr, *Soll = nullptr, *Ist = nullptr;
    QPushButton *SchalterOK = nullptr, *SchalterDrucken = nullptr;

private:
    int von() const;
    int bis() const;
    QString phrase() const;
    Meet& meet_;
    int N_;
    QuotenDaten d_;
    std::map<int, int> meldungen_, zuSetzen_, anzahl_;
    std::map<int, int> minimum_, maximum_;
    int F_ = 0;
    bool blockiert_ = true;
};

} // namespace wellar
