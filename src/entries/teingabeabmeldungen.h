// Dialog "Eingabe von Abmeldungen": the club entry list hub in its six modes.
#pragma once

#include "meldungsliste.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace wellar {

class TTabListBox;
class TKorrekturMeldung;

class TEingabeAbmeldungen : public QDialog {
    Q_OBJECT
public:
    TEingabeAbmeldungen(Meet& meet, HubModus modus, bool datenstammpflege, QWidget* parent = nullptr);
    ~TEingabeAbmeldungen() override;
    void Scalieren();

    // Shown by the command; set-up runs each time.
    int exec() override;

    HubModus modus() const { return modus_; }
    bool SortierungNachName = true;
    int aktVereinsauswahl = -1;

    QComboBox* Vereine = nullptr;
    QToolButton* VereineFiltern = nullptr;
    QCheckBox* CheckAbschnitt = nullptr;
    QSpinBox *SpinAbschnitt = nullptr, *SpinBisAbschnitt = nullptr;
    QLabel* LabelBisAbschnitt = nullptr;
    QCheckBox* StaffelnOhneTeilnehmer = nullptr;
    QGroupBox* GruppeMeldungen = nullptr;
    QPushButton *SchalterFamilienname = nullptr, *SchalterBezeichnung = nullptr, *SchalterWkNr = nullptr;
    QLabel *LabelFamilienname = nullptr, *LabelVorname = nullptr, *Label17 = nullptr, *LabelWkNr = nullptr,
           *Label2 = nullptr;
    TTabListBox* Meldungen = nullptr;
    QLabel *Anzeige = nullptr, *Label1 = nullptr, *LabelWkTitel = nullptr, *LabelAbweisung = nullptr;
    QLineEdit* Abweisungsgrund = nullptr;
    QPlainTextEdit* KeineTeilnehmer = nullptr;
    QGroupBox* GruppeOK = nullptr;
    QPushButton *SchalterOK = nullptr, *SchalterAbbruch = nullptr, *HelpBtn = nullptr;

    void SetzeVereinsliste();
    void VereineChange();
    void SetzeMeldungsliste();
    void MeldungenClick();
    void SchalterOKClick();

    // The correction dialog used by the single-entry modes.
    TKorrekturMeldung* korrekturDialog() const { return korrektur_; }
    // Qualifying-time proof of one entry (set by the proof dialog's owner).
    std::function<void(const QString& zeile)> pflichtzeitNachweis;

private:
    void einrichten();
    void setzeSortierung(bool nachName);
    QString wkTitelText(int event) const;

    Meet& meet_;
    HubModus modus_;
    bool datenstammpflege_;
    TKorrekturMeldung* korrektur_ = nullptr;
    std::vector<Meldungszeile> zeilen_;  // the lines as listed, with their records as read
};

} // namespace wellar
