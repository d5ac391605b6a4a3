// TTauschenVonMeldungen_Freiwasser ("Meldungen verschieben"): lists the entries of an
// open-water race and moves the chosen ones to another race with their start numbers
// (logic in freiwasserverschieben.h).
#pragma once

#include "freiwasserverschieben.h"
#include "meet.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace wellar {

class TTabListBox;

class TTauschenVonMeldungen_Freiwasser : public QDialog {
    Q_OBJECT
public:
    explicit TTauschenVonMeldungen_Freiwasser(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();
    void FormActivate();

    void SetzeSchwimmerliste();
    void SetzeAuswahlanzeige();
    void SetzeSchalterVerschieben();
    void SchalterSortClick(QPushButton* sender);
    void verschiebenClick();
    // The selected lines (each with its entry as the list read it), in list order.
    std::vector<FwListenEintrag> ausgewaehlteZeilen() const;
    // Their entry records.
    std::vector<int> ausgewaehlteSaetze() const;

    char ListeSortiertNach = 'F';

    QComboBox *Wk_Quelle = nullptr, *WK_Ziel = nullptr;
    QLabel *TitelAnzeige_Q = nullptr, *Titelanzeige_Z = nullptr, *AusgewaehltM = nullptr, *Fehlerlabel = nullptr;
    TTabListBox* Meldungsliste = nullptr;
    QPushButton *SchalterAlleM = nullptr, *SchalterInvertierenM = nullptr, *SchalterKeineM = nullptr, *SchalterFamilienname = nullptr,
                *SchalterVerein = nullptr, *SchalterStartNr = nullptr, *verschieben = nullptr, *SchalterAbbruch = nullptr,
                *HelpBtn = nullptr;
    QFrame* Fehler = nullptr;

private:
    void SetzeWkTitelAnzeige(QComboBox* sender);
    int quelle() const;
    int ziel() const;

    Meet* meet_;
    bool fuellen_ = false;
    std::vector<FwListenEintrag> zeilen_;  // the lines as listed, in list order
};

} // namespace wellar
