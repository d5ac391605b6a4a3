// TZeitplan_editieren ("Zeitplan editieren"): corrects the time plan of all events
// by hand. A clock cell takes a time through "zuweisen", several pause cells of one
// column take one pause; OK stores the changed rows and stays open when a begin lies
// after its end.
#pragma once

#include "wertfeld.h"

#include "zeitplan.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace wellar {

class TZeitplan_editieren : public QDialog {
    Q_OBJECT
public:
    explicit TZeitplan_editieren(Meet& meet, QWidget* parent = nullptr);

    void Scalieren();
    // Fills the grid from WkTitel.Dat and ME-Start.Dat.
    void FormActivate();
    // The current cell into the correction edit.
    void LiesAngabenAusZeittabelle();
    void ZeitTabelleClick();
    void SchalterZeitplanZuweisenClick();
    // Leaving the edits: false when the value is wrong (the focus stays).
    bool E_UhrExit();
    bool E_SekExit();
    void SchalterOKClick();
    void HelpBtnClick();

    const Zeitplantabelle& tabelle() const { return tabelle_; }

    QTableWidget* ZeitTabelle = nullptr;
    ui::Wertfeld* E_Uhr = nullptr;
    ui::Wertfeld* E_Sek = nullptr;
    QLabel* Label_Uhr = nullptr;
    QLabel* Label_Sek = nullptr;
    QPushButton* SchalterZeitplanZuweisen = nullptr;
    QLabel* TitelAnzeige = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void zeigeTabelle();
    // The two correction fields with their kind and mask (anew after a cell is loaded).
    void deklariereKorrekturfelder();
    void SetzeWkTitelAnzeige();

    Meet* meet_;
    Zeitplantabelle tabelle_;
    std::vector<WkTitelSatz> wks_;
    bool aktiviert_ = false;
};

// The command of the start list's button "Zeitplan editieren": true when the plan
// was stored.
bool OpenTimePlanEditor(Meet& meet, QWidget* parent);

} // namespace wellar
