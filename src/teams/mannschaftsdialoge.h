// The two dialogs "Mannschafts-Nr." of the rotation seeding: the youth form keeps
// the number with the lane position, the DMS renames or copies the club.
#pragma once

#include "mannschaftsnummer.h"

#include <QDialog>

class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace wellar::teams {

class TMannschaft_X : public QDialog {
    Q_OBJECT
public:
    explicit TMannschaft_X(QWidget* parent = nullptr);
    void Scalieren();

    QString Bahn;      // lane label, set by the caller
    int Uebergabe = 0; // team number in and out, 0 none

    void FormActivate();
    void SchalterOKClick();

    QGroupBox* GruppeMannschaft = nullptr;
    QRadioButton *RadioKeineNr = nullptr, *RadioNr = nullptr;
    QSpinBox* SpinNummer = nullptr;
    QPushButton *SchalterOK = nullptr, *SchalterAbbruch = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

class TMannschaft_X_DMS : public QDialog {
    Q_OBJECT
public:
    TMannschaft_X_DMS(Meet& meet, const QStringList& vereinsliste, QWidget* parent = nullptr);
    void Scalieren();

    QString Bahn;
    QString Uebergabe; // club text in, resulting club text out
    Mannschaftsverein Vorgabe;
    QString neuerVereinsname;

    void FormActivate();
    void SetzeSchalterOK();
    void SchalterOKClick();
    int nummer() const;

    QGroupBox *GruppeMannschaft = nullptr, *GroupBox1 = nullptr;
    QRadioButton *RadioKeineNr = nullptr, *RadioNr = nullptr, *RadioUmbenennen = nullptr, *RadioAnlegen = nullptr;
    QSpinBox* SpinNummer = nullptr;
    QPushButton *SchalterOK = nullptr, *SchalterAbbruch = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    Meet& meet_;
    QStringList vereinsliste_;
};

} // namespace wellar::teams
