// TAK_Meldungsliste ("Einteilung der Altersklassen"): the year-of-birth groups of
// one event for the entry lists. The rows mirror AkGruppenModell; OK saves them
// (with " speichern") and the caller reads the groups through SammleAngaben.
#pragma once

#include "akgruppen.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace wellar {

class TAK_Meldungsliste : public QDialog {
    Q_OBJECT
public:
    TAK_Meldungsliste(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    // The event whose groups the dialog edits; set before it is shown.
    int lfdWkNr = 0;
    QLabel* LabelWkTitel = nullptr;

    void FormActivate();
    // Leaving row k: checks its years and lays the rows out again.
    bool JgExit(int k);
    void SchalterOKClick();
    // Group k after OK (or after LiesGespeicherteAngaben without the dialog shown).
    AkAngaben SammleAngaben(int k);
    AkGruppenModell& modell() { return modell_; }

    struct Zeile {
        QLabel* Nr = nullptr;
        QGroupBox* Jg = nullptr;
        QLineEdit* Aeltester = nullptr;
        QLineEdit* Juengster = nullptr;
        QGroupBox* Sortierung = nullptr;
        QRadioButton* einzeln = nullptr;
        QRadioButton* gruppe = nullptr;
        QGroupBox* GruppeTitel = nullptr;
        QRadioButton* RadioJg = nullptr;
        QRadioButton* RadioTitel = nullptr;
        QLineEdit* Gruppentitel = nullptr;
    };
    std::array<Zeile, kAnzahlAkGruppen> zeilen;
    QRadioButton* speichern = nullptr;
    QRadioButton* nichtSpeichern = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;

private:
    void nachModell();
    void ausModell();
    void zeigeLayout();

    Meet* meet_;
    AkGruppenModell modell_;
};

} // namespace wellar
