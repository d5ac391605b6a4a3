// Dialog "Import von Kampfrichterdaten": which columns of a CSV file hold the club
// ID, the name, the licence and up to five remarks; OK imports every data line into
// the judges archive.
#pragma once

#include "kampfrichtercsv.h"

#include <QDialog>

#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace wellar {

class Meet;

class Tcsv_KariDaten : public QDialog {
    Q_OBJECT
public:
    Tcsv_KariDaten(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    int Namenzeile = 0;

    // "csv-Datei" after the file was chosen.
    void waehleDatei(const QString& pfad);
    void FelderSetzen(bool mitVorgaben);
    void SetzeSchalterOK();
    void SchalterOKClick();

    // Marks the family name in a name text that no rule splits (the one-button
    // family-name dialog unless a test sets another).
    std::function<QString(const QString&)> markiereFamilienname;

    QPushButton* SchalterDatei = nullptr;
    QLabel* LabelDatei = nullptr;
    QLabel* LabelTitel = nullptr;
    QComboBox* ComboBox_Zeile = nullptr;
    // V01, N01, N11, N12, L01, L11, L12, B01 .. B05.
    std::array<QComboBox*, 12> Listen{};
    std::array<QPushButton*, 12> Loeschen{};
    QGroupBox* GruppeImport = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();
    void zeigeZuordnung(bool an);
    void listeGeaendert(int k);
    KariSpalten spalten() const;

    Meet& meet_;
    QString datei_;
    bool fuellt_ = false;
};

// The folder the import file dialogs start in; the last chosen file's folder.
QString& letzterImportOrdner();

} // namespace wellar
