// Dialog "Ranglisten-Profile": lists the named profiles of one kind (rankings,
// medal tables, mails, dashboard, entry-program addresses) to load, overwrite or
// name anew, deletes profiles, and offers the ranking or medal-table profile groups
// to start. The caller sets the mode, shows the dialog and reads the choice; reading
// and writing the chosen profile is the caller's work.
#pragma once

#include "profildateien.h"

#include <QDialog>

#include <optional>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace wellar {

// What a caller asks of the dialog.
struct ProfilDialogModus {
    ProfilArt art = ProfilArt::Rangliste;
    bool speichern = false;  // overwrite an existing profile or name a new one
    bool Sprecher = false;   // announcer use: choose only, never delete
    bool gruppen = false;    // choose a profile group (ranking or medal-table kind) to start
    // Address profiles: the club name shown by the entry-program dialog, offered as new name.
    QString meldeadresse;
};

// The choice after OK.
struct ProfilWahl {
    // Load and overwrite: the list position, which is the record number (address
    // profiles: -1, found by name); a new profile: -1.
    int index = -1;
    // The chosen name as listed, or the new name (trimmed).
    QString name;
    bool neu = false;
};

class TRanglistenSchluesselDlg : public QDialog {
    Q_OBJECT
public:
    TRanglistenSchluesselDlg(const Meet& meet, const ProfilDialogModus& modus, QWidget* parent = nullptr);
    void Scalieren();

    const ProfilDialogModus& modus() const { return modus_; }
    // Valid after OK.
    ProfilWahl ergebnis() const;

    // Fills the lists (each activation and after a deletion).
    void FormActivate();
    void LesenDerProfile();
    void LesenDerProfilgruppen();
    void ListeLadenClick();
    void loeschenClick();
    void RadioAltClick();
    void RadioNeuClick();
    void ListBoxBezeichnungClick();
    void EditBezeichnungChange();
    void EditBezeichnungExit();

    QGroupBox* GruppeLaden = nullptr;
    QListWidget* ListeLaden = nullptr;
    QPushButton* loeschen = nullptr;
    QGroupBox* GruppeSpeichern = nullptr;
    QRadioButton* RadioAlt = nullptr;
    QListWidget* ListBoxBezeichnung = nullptr;
    QRadioButton* RadioNeu = nullptr;
    QLineEdit* EditBezeichnung = nullptr;
    QGroupBox* GruppeOK = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    // Never shown: the names the checks consult (group names in save mode, the
    // profiles named by groups in load mode).
    QListWidget* ListBoxProfilgruppen = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QStringList profilgruppenNamen() const;

    const Meet& meet_;
    ProfilDialogModus modus_;
    Profildateien dateien_;
};

// Creates, scales and shows the dialog; the choice after OK, nothing when cancelled.
std::optional<ProfilWahl> waehleProfil(const Meet& meet, QWidget* parent, const ProfilDialogModus& modus);

} // namespace wellar
