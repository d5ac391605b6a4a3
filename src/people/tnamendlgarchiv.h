// Dialog "Datenstamm des Aktiven": changes or deletes one entry of a swimmer archive.
// Changing writes the entry back at its own number; deleting frees the entry and
// removes the links to it from every meet.
#pragma once

#include "wertfeld.h"

#include "aktivenarchiv.h"
#include "records.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace wellar {

struct ProgramContext;

// The checks of the dialog's input, in their order; `feld` names the failed control.
struct ArchivEingabe {
    QString familienname, vorname, jahrgang, wkPass;
    int geschlecht = -1;  // index of " männlich", " weiblich", " divers", " Staffel"
};
struct ArchivEingabeFehler {
    const char* feld;
    QString text;
    int stufe;
};
std::optional<ArchivEingabeFehler> pruefeArchivEingabe(const ArchivEingabe& e);
// The stored entry: names and ID cut to 20, year to 4, gender letter, no first name
// for a relay team.
Aktivenarchivsatz archivSatzAusEingabe(const ArchivEingabe& e, int satzNr);

class TNamenDlgArchiv : public QDialog {
    Q_OBJECT
public:
    TNamenDlgArchiv(const ProgramContext& ctx, QWidget* parent = nullptr);
    void Scalieren();

    bool viaSchalterOK = false;
    QString Archivname;
    int16_t KorrigiereSatzNr = 0;

    QGroupBox* GroupBox2 = nullptr;
    QLabel* TFamilienname = nullptr;
    QLineEdit* EFamilienname = nullptr;
    QLabel* TVorname = nullptr;
    QLineEdit* EVorname = nullptr;
    QLabel* Label3 = nullptr;
    ui::Wertfeld* EJahrgang = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* ComboGeschlecht = nullptr;
    QLabel* TWkPass = nullptr;
    QLineEdit* EWkPass = nullptr;
    QGroupBox* BevelLoeschen = nullptr;
    QCheckBox* CheckLoeschen = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

    void ComboGeschlechtChange();
    void OKBtnClick();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void done(int r) override;

private:
    void FormActivate();
    void FormDeactivate();
    bool FormClose();
    void setzeStaffel(bool staffel);

    const ProgramContext& ctx_;
    // The entry as the form was filled from it: saving writes only over this.
    Aktivenarchivsatz gelesen_;
};

} // namespace wellar
