// Dialog "ENM-Übersicht": the qualifying-time rules of every event and ENM
// category on six pages, assigned to many cells at once and stored for the
// changed events only.
#pragma once

#include "wertfeld.h"

#include "pflichtzeitenuebersicht.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QGroupBox;

namespace wellar {

class Uebersichtsseiten;

class TPflichtzeiten : public QDialog {
    Q_OBJECT
public:
    explicit TPflichtzeiten(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();
    void FormActivate();

    Pflichtzeitenuebersicht& daten() { return daten_; }
    Uebersichtsseiten* seiten() const { return seiten_; }

    void SchalterZuweisenClick(int seite);
    void SchalterOKClick();
    // Year fields left: false when the year was refused.
    bool pruefeAeltester();
    bool pruefeJuengster();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void lies(int seite);
    ENMRegel regelAusKorrektur() const;
    void SetzeWkTitelAnzeige();

    Meet& meet_;
    Pflichtzeitenuebersicht daten_;
    bool gefuellt_ = false;
    bool laden_ = false;
    bool DisquAnzeige = true;

    Uebersichtsseiten* seiten_ = nullptr;
    QLabel* TitelAnzeige = nullptr;
    QLabel* hinweis_ = nullptr;
    QPushButton* SchalterOK = nullptr;
    QGroupBox* korrektur_[6] = {};
    QPushButton* zuweisen_[6] = {};
    ui::Wertfeld* PZeit = nullptr;
    QCheckBox* CheckDatei = nullptr;
    QSpinBox* SpinDatei = nullptr;
    QRadioButton* RadioErreichen = nullptr;
    QRadioButton* RadioUnterbieten = nullptr;
    QSpinBox* SpinPlatz = nullptr;
    QCheckBox* CheckJgBegrenzung = nullptr;
    ui::Wertfeld* FeldAeltester = nullptr;
    ui::Wertfeld* FeldJuengster = nullptr;
    QLabel* labelAeltester_ = nullptr;
    QLabel* labelJuengster_ = nullptr;
    QCheckBox* CheckOhnePlatz = nullptr;
    QCheckBox* CheckOhneENM = nullptr;
    QCheckBox* CheckEinzelAbmeldung = nullptr;
    QCheckBox* CheckGlobaleAbmeldung = nullptr;
    QCheckBox* CheckDisqu = nullptr;
    QCheckBox* CheckNAST = nullptr;
    QCheckBox* CheckAufgabe = nullptr;
    QCheckBox* CheckUeberschreitung = nullptr;
};

} // namespace wellar
