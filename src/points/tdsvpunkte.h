// Dialog "Punkteberechnung": the points of one time by one points table, for a
// sex, an age and a factor. Stores nothing.
#pragma once

#include "wertfeld.h"

#include "punkterechner.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

namespace wellar {

class TDSV_Punkte : public QDialog {
    Q_OBJECT
public:
    explicit TDSV_Punkte(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();
    void FormActivate();
    void ListeChange();
    void Berechnung();
    void SetzePunkte();

    QComboBox* Liste = nullptr;
    ui::Wertfeld* Faktor = nullptr;
    QComboBox* Geschlecht = nullptr;
    QComboBox* Jahre = nullptr;
    QComboBox* Disziplin = nullptr;
    ui::Wertfeld* Zeit = nullptr;
    QLabel* Punkte = nullptr;

private:
    RechnerEingabe eingabe() const;

    Meet& meet_;
    QLabel* labelJahre_ = nullptr;
    QLabel* LabelMaxAltersPunkte = nullptr;
    bool fuellen_ = false;
};

} // namespace wellar
