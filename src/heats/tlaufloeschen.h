// Dialog for deleting one heat of an event, or every empty heat of a range of events.
#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace wellar {

class Meet;

class TLaufLoeschen : public QDialog {
    Q_OBJECT
public:
    explicit TLaufLoeschen(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    // Set by the caller before Scalieren: all empty heats of a range.
    bool LoeschenLeererLaeufe = false;

    void LiesWkNr();
    void PruefeLaufListe();
    void SchalterOKClick();
    void HelpBtnClick();

    QComboBox* WkListe = nullptr;
    QComboBox* LaufListe = nullptr;
    QLabel* Hinweistafel = nullptr;
    QGroupBox* GruppeEinzeln = nullptr;
    QGroupBox* GruppeWK = nullptr;
    QComboBox* vonWK = nullptr;
    QComboBox* bisWK = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();

    Meet& meet_;
    bool aktiviert_ = false;
};

} // namespace wellar
