// Choosing and keeping scoring templates: the list "Wertungsauswahl" and the
// template editor "neue Wertungskonserve".
#pragma once

#include "wertfeld.h"

#include "meet.h"

#include <QDialog>

#include <map>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace wellar {

class TneueWertungskonserve : public QDialog {
    Q_OBJECT
public:
    explicit TneueWertungskonserve(QWidget* parent = nullptr);
    void Scalieren();

    void setzeKonserve(const Wertungskonservensatz& k);
    // The template as edited (valid after OK).
    Wertungskonservensatz konserve() const { return konserve_; }

private:
    void SchalterOKClick();

    Wertungskonservensatz konserve_;
    ui::Wertfeld* alt_ = nullptr;
    ui::Wertfeld* jung_ = nullptr;
    QRadioButton* einzeln_ = nullptr;
    QRadioButton* gruppe_ = nullptr;
    QCheckBox* serientitel_ = nullptr;
    QLineEdit* gruppentitel_ = nullptr;
    QCheckBox* enm_ = nullptr;
    QCheckBox* punkteDruck_ = nullptr;
    QCheckBox* punkteSpeichern_ = nullptr;
    QCheckBox* ergebnisDruck_ = nullptr;
    QComboBox* ergebnisAus_ = nullptr;
    QRadioButton* alsPunkte_ = nullptr;
    QRadioButton* alsZeiten_ = nullptr;
};

class TWertungsauswahl : public QDialog {
    Q_OBJECT
public:
    TWertungsauswahl(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    // 'A' template upkeep (no choice, "Ende"), 'R' choice for a ranking, 'E' choice
    // of the event set-up. Applied when the dialog is shown.
    char Auswahl = 'E';
    // The chosen Wertung.Dat record after OK, else -1.
    int16_t gewaehlteKonserve = -1;

    // Refills the list from Wertung.Dat (free records are left out).
    void fuelleListe();

    QListWidget* liste() const { return liste_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    int aktuelleKonserve() const;
    void SchalterNeuClick();
    void SchalterBearbeitenClick();
    void SchalterLoeschenClick();
    void SchalterOKClick();

    Meet* meet_;
    // The templates as the list shows them, by record number.
    std::map<int, Wertungskonservensatz> gelistet_;
    QListWidget* liste_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* abbruch_ = nullptr;
    QGroupBox* gruppeOK_ = nullptr;
};

} // namespace wellar
