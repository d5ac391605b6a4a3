// Dialog "Datensicherung zurückschreiben": writes a ZIP or PIZ backup back into a
// meet folder of VERAN (chosen or newly named) or into the archive folder.
#pragma once

#include "datenretour.h"
#include "sicherungsdialoghelfer.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace wellar {

class TDatenRetour : public QDialog {
    Q_OBJECT
public:
    explicit TDatenRetour(ProgramContext& ctx, QWidget* parent = nullptr);

    void Scalieren();
    void FormActivate();

    void SchalterDateiClick();
    // The file choice after the open dialog (also for tests).
    void waehleDatei(const QString& datei);
    void RadioGroup1Click();
    // Checks the typed name; sets Ausgangsfehler when it is refused.
    void ZielComboExit();
    void SchalterOKClick();
    void HelpBtnClick();

    RetourZiel ziel() const;

    // The open dialog (tests put their own here).
    sicherungsdialog::Dateiwahl dateiDialog = sicherungsdialog::oeffneDatei;
    // Called with the folder written after a successful restore (the main window
    // re-reads the open meet when it was its folder).
    std::function<void(const QString& zielordner)> nachRetour;

    QString ZipDatei;
    bool Ausgangsfehler = false;

    QLabel* LabelZipDatei = nullptr;
    QPushButton* SchalterDatei = nullptr;
    QRadioButton* RadioVeranstaltung = nullptr;
    QRadioButton* RadioArchiv = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Ziellabel = nullptr;
    QComboBox* ZielCombo = nullptr;
    QFrame* RotesPanel = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;
    QProgressBar* Fortschritt = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    ProgramContext& ctx_;
    bool aktiviert_ = false;
};

} // namespace wellar
