// Dialog "Datenfelder der csv-Datei" of the CSV entry import: the column of the file
// for each entry field, remembered per meet in csv_Wahl.dat.
#pragma once

#include "csvmeldungen.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace wellar {

class Meet;

class TcsvDaten : public QDialog {
    Q_OBJECT
public:
    // `zeilen`: the lines of the chosen file.
    TcsvDaten(Meet& meet, const QStringList& zeilen, QWidget* parent = nullptr);
    void Scalieren();

    // The chosen columns (-1: unmapped), valid after OK.
    CsvSpalten spalten() const;
    int Zeilen = 0;

    std::array<QComboBox*, kCsvListen + 1> ComboBox{};
    std::array<QPushButton*, kCsvListen + 1> BitBtn{};
    std::array<QLabel*, kCsvListen + 1> Beschriftung{};
    QGroupBox* ScrollBoxVerein = nullptr;
    QCheckBox* CheckHeader = nullptr;
    QCheckBox* CheckAnsprechpartner = nullptr;
    QCheckBox* CheckMehrereVereine = nullptr;
    QCheckBox* CheckStandardArchiv = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* SchalterHilfe = nullptr;

    void ComboBox1Change();
    void SchalterOKClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    Meet& meet_;
    QStringList zeilen_;
    bool gefuellt_ = false;
};

} // namespace wellar
