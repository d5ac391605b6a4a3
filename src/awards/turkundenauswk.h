// Dialog "Urkunden aus Wettkämpfen" / "Medaillen aus Wettkämpfen": events, places,
// categories, years and clubs of a certificate or medal data file, its layout and
// options; OK writes the file and can hand it straight to the printing dialog. The
// dialog stays open after each file until "&Ende".
#pragma once

#include "records.h"
#include "urkundenexport.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace wellar {

class Meet;

class TUrkundenAusWK : public QDialog {
    Q_OBJECT
public:
    explicit TUrkundenAusWK(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    bool Urkunden = false;
    bool Medaillen = false;
    bool ohneStaffelAngaben = false;
    bool alleMoeglichenWertungen = false;
    bool Jahrgangsauswahl = false;
    bool viaSchalterOK = false;

    // The file name asked for OK (default: the save dialog); empty = cancelled.
    std::function<QString(const QString& vorschlag)> dateiFrage;
    // The printing dialog for a file just written (installed by the main window).
    std::function<void(const QString& datei, bool medaillen)> direktDruck;
    // The event choice (default: the dialog "Wettkampf-Auswahl"); false = cancelled.
    std::function<bool(std::vector<int>& gewaehlt)> wkAuswahl;

    void FormActivate();
    // Takes the chosen events as the event choice would.
    void setzeWettkaempfe(const std::vector<int>& wks);
    void SchalterWKClick();
    void SchalterOKClick();
    void SetzeWertungen();
    void Zaehlen();
    void SetzeJahrgaenge(int ausgewaehlteWertungen);
    void SetzeAuswahlAnzeige();
    void CheckVereinClick();
    void RadioCorelClick();
    void RadioTextverarbeitungClick();
    void CheckDirektausdruckClick();
    void ComboAbPosChange();
    void ComboBisPosChange();
    // The export options from the controls.
    UrkundenExportOptionen optionen() const;

    // Controls under their names.
    QPushButton* SchalterWK = nullptr;
    QLabel* LabelWK = nullptr;
    QLabel* LabelTestprotokoll = nullptr;
    QSpinBox* ComboAbPos = nullptr;
    QSpinBox* ComboBisPos = nullptr;
    QCheckBox* CheckENM = nullptr;
    QGroupBox* GruppeWertungen = nullptr;
    QListWidget* Wertungen = nullptr;
    QLabel* LabelWertungen = nullptr;
    QGroupBox* GruppeJahrgaenge = nullptr;
    QListWidget* Jahrgaenge = nullptr;
    QLabel* LabelJahrgaenge = nullptr;
    QListWidget* Vereinsliste = nullptr;
    QLabel* LabelVereine = nullptr;
    QGroupBox* GruppeDateiart = nullptr;
    QRadioButton* RadioCorel = nullptr;
    QRadioButton* RadioTextverarbeitung = nullptr;
    QGroupBox* GruppeZeichensatz = nullptr;
    QRadioButton* RadioAnsi = nullptr;
    QRadioButton* RadioASCII437 = nullptr;
    QRadioButton* RadioASCII850 = nullptr;
    QCheckBox* CheckSGSchluessel = nullptr;
    QCheckBox* CheckVornameSeparat = nullptr;
    QCheckBox* CheckAltersklasse = nullptr;
    QCheckBox* CheckHandicaps = nullptr;
    QCheckBox* CheckTextqualifizierer = nullptr;
    QCheckBox* CheckNamen = nullptr;
    QCheckBox* CheckVerein = nullptr;
    QCheckBox* CheckVereinsort = nullptr;
    QCheckBox* CheckVerband = nullptr;
    QCheckBox* CheckDirektausdruck = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void setzeOK(bool an);
    QWidget* listenGruppe(QListWidget* liste, QLabel* label, const std::function<void()>& danach);

    Meet* meet_;
    bool aktiviert_ = false;
    std::vector<int> wettkaempfe_;
    std::vector<WkTitelSatz> wks_;
    std::vector<Wertungskonservensatz> konserven_;
};

} // namespace wellar
