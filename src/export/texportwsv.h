// TExportWSV ("Ergebnisse versenden"): list, format, character set, events and
// clubs of the results export; stays open after an export so several can follow.
#pragma once

#include "ergebnisexport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace wellar {

class TExportWSV : public QDialog {
    Q_OBJECT
public:
    TExportWSV(Meet& meet, LenexFrager& frager, QWidget* parent = nullptr);

    void Scalieren();
    void FormActivate();
    void GruppeDateiartClick(int item);
    void RadioDSVClick();
    void RadioLenexClick();
    void ComboFormatChange(bool warnen = true);
    void ComboFormatLenexChange(bool warnen = true);
    void ComboZeichensatzChange();
    void SetzeAuswahlanzeige();
    void SetzeSchalterOK();
    void SchalterOKClick();
    ErgebnisExportOptionen optionen() const;

    QString exportOrdner;
    Exportlauf lauf;
    bool viaSchalterOK = false;

    QListWidget* WKListe;
    QToolButton *SchalterAlleWK, *SchalterInvertierenWK, *SchalterKeineWK;
    QGroupBox* GruppeVereine;
    QListWidget* Vereinsliste;
    QLabel* Ausgewaehlt;
    QToolButton *SchalterAlle, *SchalterInvertieren, *SchalterKeine;
    QGroupBox* GruppeSGSchluessel;
    QCheckBox* CheckSGSchluessel;
    QRadioButton *RadioVereinsliste, *RadioWettkampfliste;
    QComboBox* ComboBahnlaenge;
    QRadioButton *RadioHandzeit, *RadioAutomatik, *RadioHalbAutomatik;
    QRadioButton *RadioDSV, *RadioLenex;
    QComboBox *ComboFormat, *ComboFormatLenex, *ComboZeichensatz, *ComboLenexID;
    QLabel* LabelDateiart;
    QLabel* LabelFormat = nullptr;
    QCheckBox *CheckVereinsadressen, *CheckKampfgericht;
    QPushButton *SchalterOK, *SchalterAbbruch, *HelpBtn;
    QLabel* LabelAnonym;

private:
    void setzeSteuerung(const ErgebnisSteuerung& s);
    void sichtbarkeitLenexID();
    Meet& meet_;
    LenexFrager& frager_;
    ErgebnisExportOptionen o_;
    bool inAenderung_ = false;
};

} // namespace wellar
