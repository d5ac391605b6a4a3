// Dialog "Korrektur der Ergebnisse": place, points, ENM mark and proof of one entry
// per scoring category of its event, on a copy of the entry's 99 result werte.
// Nothing is written to a file; the caller takes the copy back on OK.
#pragma once

#include "wertfeld.h"

#include "meet.h"

#include <QDialog>
#include <QStringList>

#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace wellar {

using ErgebnisDLGSatz = Arr<MeldeWertung, kMaxWertungen>;

// Title of a scoring category as the list shows it ("2005 u.ä.", "alle Jg.").
QString ergebnisWertungstitel(const Wertungskonservensatz& k);
// The list rows: one per used category of the event (werte 1..n), with place,
// whole points, ENM mark and proof.
QStringList ergebnisZeilen(const WkTitelSatz& wk, const std::vector<Wertungskonservensatz>& konserven,
                           const ErgebnisDLGSatz& werte);
// The slots (0-based) the list rows stand for, in row order: the used categories.
std::vector<int> ergebnisSlots(const WkTitelSatz& wk);
// Leading digits of a field as a number (0 when none).
int ergebnisZahl(const QString& text);

class TKorrekturErgebnisseDlg : public QDialog {
    Q_OBJECT
public:
    TKorrekturErgebnisseDlg(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    ErgebnisDLGSatz ErgebnisVorgaben{};

    void ListenAufbau();
    void SetzeEditFelder();
    void SchalterZuweisenClick();

    QListWidget* Liste = nullptr;
    ui::Wertfeld *EditPunkte = nullptr;
    ui::Wertfeld *EditPlatz = nullptr;
    QCheckBox *CheckENM = nullptr, *CheckNachweis = nullptr;
    QPushButton *SchalterZuweisen = nullptr, *SchalterOK = nullptr, *SchalterAbbruch = nullptr, *HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();
    // The slot of the selected row, -1 without one.
    int gewaehlterSlot() const;
    Meet& meet_;
    std::vector<int> zeilenSlots_;
};

// The hook of the entry correction's "Erge&bnisse": true when OK handed the werte back.
bool korrigiereErgebnisse(Meet& meet, QWidget* parent, ErgebnisDLGSatz& werte);

} // namespace wellar
