// Dialog "Ausgabe-Bedingung": makes one certificate line depend on a comparison of
// two merged texts; and "Bestimmen des Vereinsdateinamens": which data field names
// the club when the merge data has no "Vereinsdateiname".
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace wellar {

class TDruckBedingung : public QDialog {
    Q_OBJECT
public:
    TDruckBedingung(const QStringList& felder, QWidget* parent = nullptr);
    void Scalieren();
    int BedingungNummer = 0;
    // Fills the controls from the line's condition ("" = none).
    void SetzeDaten(const QString& bedingungstext);
    void ZeigeAngaben();
    // "&OK": the condition text the line takes (unchanged without a relation).
    void SchalterOKClick();
    QString bedingungstext() const { return text_; }

    QCheckBox* CheckBedingung = nullptr;
    QLineEdit* Argument1 = nullptr;
    QLineEdit* Argument2 = nullptr;
    QComboBox* ComboRelation = nullptr;
    QListWidget* ListeDatenfelder = nullptr;
    QPushButton* SchalterOK = nullptr;

private:
    QString text_;
    QList<QWidget*> bedingungsTeile_;
};

class TBestimmeVereinsdateiname : public QDialog {
    Q_OBJECT
public:
    TBestimmeVereinsdateiname(const QStringList& felder, QWidget* parent = nullptr);
    void Scalieren();
    QComboBox* ComboDatenfelder = nullptr;
    QPushButton* SchalterOK = nullptr;
};

} // namespace wellar
