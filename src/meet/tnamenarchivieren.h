// Dialog "Aktivennamen archivieren" / "Kampfrichternamen archivieren" /
// "Kampfrichternamen laden": club by club, optionally for all clubs in one run, the
// chosen swimmers or judges go into the archive or judges come from it.
#pragma once

#include "namenarchiv.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace wellar {
class Meet;
class TTabListBox;
} // namespace wellar

namespace wellar::meet {

class TNamenArchivieren : public QDialog {
    Q_OBJECT
public:
    explicit TNamenArchivieren(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    // Mode, set after Scalieren.
    bool KampfrichterSpeichern = false;
    bool KampfrichterLaden = false;
    ArchivModus modus() const;

    void FormActivate();
    void SetzeVereinsliste();
    void VereineChange();
    void VereineFilternClick();
    void CheckAlleVereineClick();
    void CheckGleicheEinstellungClick();
    void PruefeSchalterOKEinschalten();
    void SchalterAlleClick();
    void SchalterInvertierenClick();
    void SchalterKeineClick();
    void SchalterOKClick();

    // The dialog shows its lower half (correction and name groups).
    bool ganzeHoehe() const { return ganz_; }
    int VereinNr = -1;

    QComboBox* Vereine = nullptr;
    QPushButton* VereineFiltern = nullptr;
    QCheckBox* CheckAlleVereine = nullptr;
    QCheckBox* CheckGleicheEinstellung = nullptr;
    QGroupBox* GruppeKorrektur = nullptr;
    QCheckBox* CheckUeberschreiben = nullptr;
    QGroupBox* GruppeNeueNamen = nullptr;
    TTabListBox* NamenListe = nullptr;
    QPushButton* SchalterAlle = nullptr;
    QPushButton* SchalterInvertieren = nullptr;
    QPushButton* SchalterKeine = nullptr;
    QLabel* PanelAlle = nullptr;
    QLabel* PanelKeine = nullptr;
    QGroupBox* GruppeOK = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;
    QLabel* RahmenAchtung = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void zeigeHoehe(bool ganz);
    void setzeOK(bool an);
    void markiere(QLabel* panel, bool rot);
    void nachDemDurchgang();
    bool durchgang();

    Meet& meet_;
    bool aktiviert_ = false;
    bool ganz_ = false;
    bool viaSchalterOK = false;
    bool alleRot_ = false;
    // The club's list as shown, with the records it was read from: the pass writes over these.
    ArchivListe liste_;
    QWidget* unten_ = nullptr;
};

} // namespace wellar::meet
