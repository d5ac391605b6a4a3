// Dialog "Verschieben von Zwischenzeiten": the place at which a split is inserted
// ('E') or deleted ('L'), and whether the final time takes part. The shift itself
// is verschiebeZwischenzeiten (entries/splitwerkzeuge.h).
#pragma once

#include "entries/splitwerkzeuge.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace wellar {

class TLaufUebersicht;

class TZwischenzeiten : public QDialog {
    Q_OBJECT
public:
    explicit TZwischenzeiten(QWidget* parent = nullptr);
    // Set before Scalieren: 'E' insertion, 'L' deletion.
    char Version = 'E';
    void Scalieren();

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QCheckBox* CheckEndzeit = nullptr;
    QPushButton *SchalterOK = nullptr, *SchalterAbbruch = nullptr;
};

// Shows the dialog for n splits (n 0: the design maximum 20) with position k0
// (0: none, the design value 1). The choice, or nothing on Abbruch.
std::optional<Verschiebung> frageZwischenzeiten(QWidget* parent, char version, int n, int k0);

// "E"/"L" of the heat overview: shifts the texts of the shown lane's split fields
// (and final time). `feld` is the split field that had the focus, 0 for none.
void verschiebeZwischenzeitenDerBahn(TLaufUebersicht& d, int feld, bool einfuegen);

} // namespace wellar
