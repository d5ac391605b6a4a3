// TStartkartenSetup ("Startkarten - Setup", " Urkunden - Drucker kalibrieren",
// " Medaillen - Drucker kalibrieren"): shows and changes the calibration of the
// current printer for one kind of special paper and prints a test page.
//
// The caller names the kind; the dialog reads and writes that kind's file of the
// program folder's VERAN.
//
//   TStartkartenSetup dlg(auftraege, ctx.programFolder, Kalibrierart::Urkunden, this);
//   dlg.Scalieren();
//   dlg.exec();
#pragma once

#include "druckauftrag.h"
#include "kalibrierung.h"

#include <QDialog>

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace wellar {

class TStartkartenSetup : public QDialog {
    Q_OBJECT
public:
    TStartkartenSetup(Druckauftraege& auftraege, const QString& programmOrdner, Kalibrierart art,
                      QWidget* parent = nullptr);

    Kalibrierart art() const { return art_; }
    // The kind's file (found case-insensitively).
    QString datei() const { return datei_; }

    // The record in work, and whether the printer had one when the dialog opened.
    KalibrierEintrag StartkartenInitEintrag;
    // Set from the kind: certificates; medal labels and QR labels.
    bool Urkunden = false;
    bool Medaillen = false;
    // The printer calibrated; the current printer unless the caller sets it before
    // showing.
    QString drucker;
    // The start cards' test print (one page of sample cards of the chosen form),
    // installed by the start cards dialog; without it the button says the function
    // is not available.
    std::function<bool(const Kalibrierwerte&)> probedruckStartkarten;

    void Scalieren();
    void FormShow();
    void SchalterOKClick();
    void SchalterProbedruckClick();
    void HelpBtnClick();
    // The values in the spin edits.
    Kalibrierwerte werte() const;

    QLabel* Druckername = nullptr;
    QGroupBox* GruppeVerschiebung = nullptr;
    QSpinBox* horizontal = nullptr;
    QSpinBox* vertikal = nullptr;
    QGroupBox* GruppeSpeichern = nullptr;
    QPushButton* SchalterProbedruck = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    Druckauftraege* auftraege_;
    Kalibrierart art_;
    QString datei_;
};

} // namespace wellar
