// TAusdruckStartkarten ("Ausdruck der Startkarten", "Ausdruck der Start-Reihenfolge",
// "Ausdruck der Zielrichter-Formulare"): the event and heat range, the card form,
// the printer with its calibration and the options of the three printouts; OK
// hands the choices to the card run, the start order list or the finish-judge slips.
#pragma once

#include "startkarten.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace wellar {

class TAusdruckStartkarten;

// The printouts of modes 'L' and 'Z', installed by src/app once they exist; while
// one is missing its command says that it is not available.
struct StartkartenHaken {
    std::function<void(TAusdruckStartkarten&)> startreihenfolge;  // 'L'
    std::function<void(TAusdruckStartkarten&)> zielrichterZettel; // 'Z'
    // The printer set-up dialog of the main window ("&ändern").
    std::function<void()> druckerWechsel;
    // The special texts of the start lists ("Sonder&texte").
    std::function<void(QWidget* eltern)> sondertexte;
};
StartkartenHaken& startkartenHaken();

// A judge's name shortened to at most 20 characters for the finish-judge slips.
// `familienname` asks for the family name of a name that cannot be split by rule.
QString kurzerKariname(const QString& name, const std::function<QString(const QString&)>& familienname);

// The names of the finish judges (code 11) or chief finish judges (code 10) of
// section `abschnitt` from Kari.NNN, shortened. nullopt when the panel file is missing.
std::optional<QStringList> zielrichterAusKampfgericht(const Meet& meet, int abschnitt, bool obmann,
                                                      const std::function<QString(const QString&)>& familienname);

class TAusdruckStartkarten : public QDialog {
    Q_OBJECT
public:
    TAusdruckStartkarten(Druckauftraege& auftraege, const QString& programmOrdner, QWidget* parent = nullptr);

    // 'K' start cards, 'L' start order list, 'Z' finish-judge slips; set before showing.
    char Version = 'K';
    // The next close request is refused once (the dialog stays open after OK).
    bool AusgangSperre = false;
    // The calibration dialog of modes 'K' and 'Z' (owned by the command).
    std::function<bool()> kalibrierDialog;
    // The printer in use (the current printer unless a test sets it).
    QString drucker;

    void Scalieren();
    void FormShow();
    StartkartenOptionen optionen() const;
    Druckauftraege& auftraege() { return *auftraege_; }
    const QString& programmOrdner() const { return programmOrdner_; }

    // Fills the heat choice of the range's start ('V') or end ('B'); false after the
    // error of a damaged start list (the choice stays empty).
    bool SetzeLaufAngaben(char bereich);
    void vonWKChange();
    void bisWKChange();
    void PruefeLaufUeberschneidung();
    void SpeedVonWkClick();
    void SpeedBisWkClick();
    void SpinAbschnittClick(bool hoch);
    void ZeigeRadioDSVLaufArt();
    void CheckSortBahnenClick();
    void CheckStapelnClick();
    void CheckVereinsweiseClick();
    void CheckSeitenwechselLaufClick();
    void CheckWendetafelClick();
    void CheckZeilenabstandClick();
    void CheckNamenClick();
    void RadioDSVLaufArtClick();
    void MemoKarinamenChange();
    void AktiviereSchalterKampfgericht();
    void SchalterKampfgerichtClick();
    void SchalterSetUpClick();
    void SchalterOKClick();
    void HelpBtnClick();
    // Asks for the family name of a long judge's name (TBestimmeFamilienname).
    std::function<QString(const QString&)> familiennameFrage;

    QComboBox* vonWK = nullptr;
    QComboBox* bisWK = nullptr;
    QPushButton* SpeedVonWK = nullptr;
    QPushButton* SpeedBisWk = nullptr;
    QSpinBox* SpinAbschnitt = nullptr;
    QComboBox* vonLauf = nullptr;
    QComboBox* bisLauf = nullptr;
    QComboBox* ComboWettkampfArt = nullptr;
    QGroupBox* GruppeFormular = nullptr;
    QComboBox* ComboFormular = nullptr;
    QGroupBox* RadioDSVLaufArt = nullptr;
    QRadioButton* LaufArt[3] = {};
    QPushButton* SchalterSetUp = nullptr;
    QLabel* Druckername = nullptr;
    QSpinBox* Kopien = nullptr;
    QLabel* LabelKopien = nullptr;
    QPushButton* Druckerwechsel = nullptr;
    QGroupBox* GruppeWettkaempfe = nullptr;
    QGroupBox* GruppeOptionen = nullptr;
    QCheckBox* CheckSortBahnen = nullptr;
    QCheckBox* CheckStapeln = nullptr;
    QCheckBox* CheckUmgekehrteReihenfolge = nullptr;
    QCheckBox* CheckLeereBahnen = nullptr;
    QCheckBox* CheckSGSchluessel = nullptr;
    QCheckBox* CheckVorname = nullptr;
    QCheckBox* CheckVereinsweise = nullptr;
    QCheckBox* Check_Namen = nullptr;
    QCheckBox* CheckOhneLaufBahn = nullptr;
    QCheckBox* CheckWkTitel = nullptr;
    QCheckBox* CheckNamen = nullptr;
    QPlainTextEdit* MemoKarinamen = nullptr;
    QPushButton* SchalterKampfgericht = nullptr;
    QCheckBox* CheckZeilenabstand = nullptr;
    QCheckBox* CheckSeitenwechselWK = nullptr;
    QCheckBox* CheckSeitenwechselLauf = nullptr;
    QCheckBox* CheckSondertexte = nullptr;
    QCheckBox* CheckWendetafel = nullptr;
    QPushButton* Stexte = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;

private:
    bool schliessenErlaubt();
    Druckauftraege* auftraege_;
    QString programmOrdner_;
    int abschnittTag_ = 0;
    bool gezeigt_ = false;
};

} // namespace wellar
