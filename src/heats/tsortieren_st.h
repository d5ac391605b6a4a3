// Dialog "Sortieren des Meldeergebnisses": the range of events and the seeding
// options; checks the range, asks its questions and starts the seeding run, hands
// the range to the rotation method or deletes the start lists of the range.
#pragma once

#include "setzen.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace wellar {

class TJahrgangsauswahl;

// The rotation method of team competitions: gets the first and last event of the
// range, true when it ended with OK. Empty until team competitions exist.
using RotationsHaken = std::function<bool(int vonWk, int bisWk)>;
void setzeRotation(RotationsHaken haken);
const RotationsHaken& rotation();

class TSortieren_ST : public QDialog {
    Q_OBJECT
public:
    TSortieren_ST(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    // The main window's default for "Lauf 2 möglichst füllen".
    bool lauf2FuellenVorgabe = false;
    // The year-group dialog shown by runs with groups chosen by hand.
    TJahrgangsauswahl* jahrgangsauswahl = nullptr;
    bool AusgangSperre = false;

    // Choices as the run takes them (event record numbers of the range).
    SetzOptionen optionen() const;
    int vonNr() const;
    int bisNr() const;

    void SchalterOKClick();
    void PruefeMaxEinstellung();
    void done(int r) override;

    QComboBox *vonWK = nullptr, *bisWK = nullptr;
    QPushButton *SpeedVonWK = nullptr, *SpeedBisWk = nullptr;
    QSpinBox* SpinAbschnitt = nullptr;
    QGroupBox *GruppeWK = nullptr, *GruppeArt = nullptr, *GruppeJg = nullptr, *GruppeOptionen = nullptr;
    QGroupBox *PanelReihenfolge = nullptr, *PanelAbsolut = nullptr;
    QRadioButton *RadioEntscheidung = nullptr, *RadioVorlauf = nullptr, *RadioEndlauf = nullptr,
                 *RadioRotation = nullptr, *RadioAutomatisch = nullptr;
    QRadioButton *RadioAlleJg = nullptr, *RadioJgEinzeln = nullptr, *RadioJgGruppen = nullptr,
                 *RadioWieProtokoll = nullptr;
    QRadioButton *RadioJungAlt = nullptr, *RadioAltJung = nullptr;
    QCheckBox *CheckAbsolut = nullptr, *CheckAKNichtDoppelt = nullptr, *CheckAbsolutNichtDoppelt = nullptr;
    QSpinBox *SpinAbsolut = nullptr, *SpinAKNichtDoppelt = nullptr, *SpinAbsolutNichtDoppelt = nullptr;
    QLabel* TextAbsolut2 = nullptr;
    QCheckBox *CheckLauf2Fuellen = nullptr, *CheckLauf2GanzFuellen = nullptr, *CheckTrenneHandicaps = nullptr,
              *CheckLoeschen = nullptr;
    QPushButton *SchalterOK = nullptr, *CancelBtn = nullptr, *HelpBtn = nullptr;

    void RadioArtClick();
    void RadioJgClick();
    void CheckLoeschenClick();
    bool GruppeWKExit();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();
    void SperreJgAuswahl();
    void PrJgEinzeln();
    void PrJgGruppen();
    void aktualisiereLaufzahl();
    bool doppelt() const;
    bool dms() const;

    Meet& meet_;
    bool aktiv_ = false;
};

} // namespace wellar
