// Dialog " QR-Codes für Kampfrichter ": a list of officials (typed or read from a
// CSV file) printed as QR labels, twelve to a sheet, with the printer's offsets of
// the medal-label calibration.
#pragma once

#include "kampfrichterqr.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace wellar {

class Druckauftraege;

// The printer calibration of the QR labels (the medal labels' file). Empty members
// use the shared calibration: the lookup by printer name and the calibration dialog
// in its QR kind; tests replace them.
struct QrKalibrierung {
    // Offsets in millimetres of the printer's record; false when it has none.
    std::function<bool(const QString& drucker, int& horizontal, int& vertikal)> suche;
    // The calibration dialog for the printer; true when it closed with OK.
    std::function<bool(QWidget* eltern, const QString& drucker)> kalibrieren;
};
QrKalibrierung& qrKalibrierung();
// The shared lookup: the printer's record of the QR labels' calibration file.
bool sucheQrKalibrierung(const QString& programmOrdner, const QString& drucker, int& horizontal, int& vertikal);

// Prints one label per row from label `startNr` on; with `seitenwechsel` a new club
// starts a new page. False when the job could not start or was cancelled.
bool druckeQrEtiketten(Druckauftraege& auftraege, const QList<QrZeile>& zeilen, int startNr, bool seitenwechsel, int horizontal,
                       int vertikal);

class TKari_QRCode : public QDialog {
    Q_OBJECT
public:
    TKari_QRCode(Druckauftraege* druck, QWidget* parent = nullptr);
    void Scalieren() {}
    QList<QrZeile> zeilen() const;
    void setzeZeilen(const QList<QrZeile>& z);
    void SchalterAusdruckClick();
    void SchalterDateiClick();
    void SchalterSpeichernClick();
    void SchalterSortierenClick();
    void Schalter_kalibrierenClick();
    void FormActivate();
    void SetzeDrucker();
    void ComboBoxDruckerChange();
    void SchalterDruckerClick();

    std::function<QString(const QString&, const QString&, const QString&)> speichernDialog, oeffnenDialog;

    QTableWidget* StringGrid1 = nullptr;
    QCheckBox* CheckSeitenwechsel = nullptr;
    QSpinBox* Spin_Start_Nr = nullptr;
    QComboBox* ComboBoxDrucker = nullptr;
    QPushButton* SchalterDrucker = nullptr;
    QSpinBox* Kopien = nullptr;
    QLabel* Label12 = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    bool kalibriere(const QString& drucker);
    // The printer the labels are calibrated and printed for.
    QString gewaehlterDrucker() const;
    Druckauftraege* druck_;
    int zeile_ = -1, spalte_ = -1;
    bool fuellt_ = false;
    bool aktiviert_ = false;
};

} // namespace wellar
