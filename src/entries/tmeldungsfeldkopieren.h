// TMeldungsfeldKopieren ("Meldungsfeld kopieren"): the source event, the target events
// filtered by gender, kind, relay size and section, the warning when a target
// already holds entries, and the copy (meldungsfeldkopieren.h).
#pragma once

#include "meldungsfeldkopieren.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace wellar {

class TMeldungsfeldKopieren : public QDialog {
    Q_OBJECT
public:
    // Whole files of other events are replaced: the dialog needs the exclusive meet lock's right.
    TMeldungsfeldKopieren(Meet& meet, const Schreibrecht& recht, QWidget* parent = nullptr);
    void Scalieren();
    void FormActivate();
    void vonWKChange();
    void SchalterAlleClick();
    void SchalterKeineClick();
    void SchalterInvertierenClick();
    void WKListeClick();
    void SchalterOKClick();

    bool xAnzeigeSperre = false;
    int AnzahlStaffelteilnehmerQuelle = 0;

    QComboBox* vonWK = nullptr;
    QListWidget* WKListe = nullptr;
    QLabel *LabelAnzahlAusgewaehlt = nullptr, *Label3 = nullptr;
    QPushButton *SchalterAlle = nullptr, *SchalterInvertieren = nullptr, *SchalterKeine = nullptr, *SchalterOK = nullptr,
                *SchalterAbbruch = nullptr, *SchalterHilfe = nullptr;
    QCheckBox *CheckMaennlich = nullptr, *CheckWeiblich = nullptr, *CheckMixed = nullptr, *CheckEinzel = nullptr,
              *CheckStaffel = nullptr, *CheckAbschnitt = nullptr;
    QSpinBox* SpinAbschnitt = nullptr;
    QFrame* RahmenAchtung = nullptr;

private:
    KopierFilter filter() const;
    Meet* meet_;
    Schreibrecht recht_;
};

} // namespace wellar
