// Dialog "Läufe zusammenfassen": all entries of one heat into another heat of the same
// event, or (Multilauf) a range of heats seeded again by entry time.
#pragma once

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace wellar {

class Meet;

class TLaufKombinieren : public QDialog {
    Q_OBJECT
public:
    explicit TLaufKombinieren(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    // Set by the caller before Scalieren: re-seed a range of heats.
    bool Multilauf = false;
    uint8_t MeldungenBeiderLaeufe = 0;

    void LiesWkNr();
    void PruefeMeldezahl();
    void SchalterOKClick();

    QComboBox* WKNrVon = nullptr;
    QComboBox* WKNrNach = nullptr;
    QComboBox* LaufNrVon = nullptr;
    QComboBox* LaufNrNach = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* FehlerLabel = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QCheckBox* CheckLaufLoeschen = nullptr;
    QCheckBox* CheckLaufSortieren = nullptr;
    QCheckBox* CheckLaufNebeneinander = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* SchalterHilfe = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();
    void laufVonGeaendert();
    void laufNachGeaendert();

    Meet& meet_;
    bool aktiviert_ = false;
};

} // namespace wellar
