// Dialog "Vereins-Filter": edits the program's one club filter state.
//
// A command creates it together with its dialogs and keeps it for the command's
// lifetime; creating it sets the filter back to " alle Vereine", and so does the end
// of the last filter form, so no filter outlives its command. The dialogs show it
// modally from their filter button and rebuild their club lists afterwards, asking
// FilterPruefung (vereinsfilter.h) for each club.
#pragma once

#include "vereinsfilter.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace wellar {

class TVereinsFilter : public QDialog {
    Q_OBJECT
public:
    explicit TVereinsFilter(QWidget* parent = nullptr);
    ~TVereinsFilter() override;
    void Scalieren();

    // The program's filter state (whichever instance is asked).
    static bool FilterPruefung(const QString& verband) { return wellar::FilterPruefung(verband); }

    void FilterClick();
    void VerbandClick();

    QLabel* Label1 = nullptr;
    QRadioButton* keinFilter = nullptr;
    QRadioButton* FilterNur = nullptr;
    QRadioButton* FilterAusser = nullptr;
    QComboBox* Verband = nullptr;
    QPushButton* SchalterOK = nullptr;

public slots:
    // OK is the only way out; Escape and the window's close button end like OK.
    void reject() override { accept(); }

private:
    void zeigeZustand();
};

} // namespace wellar
