// Dialog "Pflichtzeit nachweisen": sets or clears the proof flag of an entry's
// scoring categories. Works on a copy of the entry; WeisePflichtzeitNach stores it.
#pragma once

#include "pflichtzeit.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace wellar {

class TTabListBox;

class TPflichtzeitDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPflichtzeitDlg(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    // Fills the dialog for the entry (FormActivate).
    void setze(const WkTitelSatz& wk, const Meldesatz& m, const Namensatz& person, const Vereinssatz& verein);
    void Listenaufbau();
    void ListeClick();
    void CheckNachweisClick();

    Meldesatz meldung{};

    QLabel *LabelName = nullptr, *LabelJahrgang = nullptr, *LabelVerein = nullptr, *LabelWettkampf = nullptr,
           *LabelEndzeit = nullptr;
    TTabListBox* Liste = nullptr;
    QCheckBox* CheckNachweis = nullptr;
    QPushButton *SchalterOK = nullptr, *SchalterAbbruch = nullptr, *HelpBtn = nullptr;

private:
    Meet& meet_;
    WkTitelSatz wk_{};
    Namensatz person_{};
    std::vector<PflichtzeitZeile> zeilen_;
};

// Proof of the entry of a hub line: shows the dialog and, on OK, writes the entry
// and marks the event's protocol out of date.
bool WeisePflichtzeitNach(Meet& meet, TPflichtzeitDlg& dialog, const QString& zeile);

} // namespace wellar
