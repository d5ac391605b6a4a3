// TExportMeldungen ("Meldungen versenden"): a club, a range of events, the format
// and the time source of a club's entries export; OK runs the export chain.
#pragma once

#include "meldungenexport.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QToolButton;

namespace wellar {

class TExportMeldungen : public QDialog {
    Q_OBJECT
public:
    TExportMeldungen(Meet& meet, QWidget* parent = nullptr);

    void Scalieren();
    void FormActivate();
    void ComboFormatChange(bool warnen = true);
    void ComboZeichensatzChange();
    void vonWKChange();
    void bisWKChange();
    void SpeedVonWKClick();
    void SpeedBisWkClick();
    void SpinAbschnittUpClick();
    void SpinAbschnittDownClick();
    void SetzePanelBevel();
    void SchalterOKClick();
    int gewaehlterVerein() const;
    // The chosen club's data holds what the entry file needs; otherwise names the
    // missing fields and offers the club dialog. False while something is missing.
    bool PruefeVereinsangaben();
    // Opens the club dialog; unset: the program's club dialog (VereinsDienste).
    std::function<void(Meet& meet, QWidget* eltern)> vereinBearbeiten;

    // The export folder and the user's steps of the chain (set by the command).
    QString exportOrdner;
    MeldungenExportSchritte schritte;
    Exportlauf lauf;
    Meldedateidaten daten;
    int DSVFormat = 7;
    char ZeichenSatz = 'A';
    int SpinAbschnittTag = 0;

    QComboBox *vonWK, *bisWK;
    QPushButton *SpeedVonWK, *SpeedBisWk;
    QToolButton *SpinAbschnittAuf, *SpinAbschnittAb;
    QComboBox* ComboMeldezeiten;
    QComboBox* ComboFormat;
    QGroupBox* GruppeDateiArt;
    QComboBox* ComboZeichensatz;
    QListWidget* Vereinsliste;
    QPushButton *SchalterOK, *SchalterAbbruch, *HelpBtn;

private:
    Meet& meet_;
    bool inAenderung_ = false;
};

} // namespace wellar
