// Dialog "Einstellung des Datenordners": the data folder is the program folder of
// this workstation, or the shared folder of a main station (a folder whose
// VERAN/Zugang.sav exists), reached after the workstation-password login.
//
// Folders stand in place of drive letters: offered are the roots of network
// mounts that hold VERAN/Zugang.sav (in any spelling), the last and the current
// data folder when they do, and any such folder picked with the folder button (a
// share mounted below a mount's root). Folders compare cleaned, with a trailing '/'.
// Mounts are looked at only when the list is filled: a dead mount can block.
#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace wellar {
struct ProgramContext;
}

namespace wellar::meet {

inline const QString kKeinLaufwerk = QStringLiteral(" Kein passendes Laufwerk gefunden ");

// What the dialog asks of the system; tests replace the members.
struct DatenordnerQuellen {
    // Roots of the mounted network file systems (default: QStorageInfo).
    std::function<QStringList()> netzOrdner;
    // The folder button's choice; empty when cancelled (default: folder dialog).
    std::function<QString(QWidget*)> ordnerWaehlen;
    // The password prompt; nothing when cancelled.
    std::function<std::optional<QString>(QWidget*)> passwortAbfrage;
};
DatenordnerQuellen& datenordnerQuellen();
// The program's password prompt (TClientPasswort).
std::optional<QString> standardPasswortAbfrage(QWidget* eltern);

// Roots of the mounted network file systems, by QStorageInfo.
QStringList netzlaufwerke();
// `ordner` cleaned, with a trailing '/'.
QString ordnerForm(const QString& ordner);
// The candidates that hold VERAN/Zugang.sav, each once, in their order.
QStringList angeboteneOrdner(const QStringList& kandidaten);

class TAuswahlDatenpfad : public QDialog {
    Q_OBJECT
public:
    TAuswahlDatenpfad(ProgramContext& ctx, QWidget* parent = nullptr);

    // Set by the caller before showing.
    QString letzterOrdner;           // first line of LastPath.dat
    bool veranstaltungOffen = false; // a meet has been chosen

    void Scalieren();
    void FormActivate();
    void RadioLokalClick();
    void SchalterOrdnerClick();
    void SchalterOKClick();
    void HelpBtnClick();

    // Whether the dialog allows a change (decided on activation).
    bool aenderbar() const { return aenderbar_; }

    QGroupBox* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QRadioButton* RadioLokal = nullptr;
    QLabel* InstallationsLabel = nullptr;
    QRadioButton* RadioExtern = nullptr;
    QComboBox* ComboExtern = nullptr;
    QPushButton* SchalterOrdner = nullptr;
    QLabel* Fehlerlabel = nullptr;
    QLabel* Netzwerklabel = nullptr;
    QGroupBox* GruppeOK = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void fuelleCombo();

    ProgramContext& ctx_;
    QStringList angebot_;
    QStringList gewaehlt_;
    bool aktiv_ = false;
    bool aenderbar_ = false;
};

} // namespace wellar::meet
