// Dialog "Datensicherung": saves the open meet or the archive folder as a ZIP or
// PIZ file, or copies the files of the source folder into a chosen folder.
//
// The command opens it while it holds the meet lock and keeps it until the dialog
// has closed.
#pragma once

#include "datensicherung.h"
#include "sicherungsdialoghelfer.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeView;

namespace wellar {

class Meet;

class TDatensicherung : public QDialog {
    Q_OBJECT
public:
    explicit TDatensicherung(Meet& meet, QWidget* parent = nullptr);

    void Scalieren();
    void FormActivate();

    void RadioVeranstaltungClick();
    void CheckZipClick();
    void CheckNormalClick();
    void SchalterOKClick();
    void HelpBtnClick();

    // The folder chosen in the folder tree.
    QString zielordner() const;
    void setzeZielordner(const QString& ordner);

    SicherungsQuelle quelle() const;

    // The save dialog (tests put their own here).
    sicherungsdialog::Dateiwahl speicherDialog = sicherungsdialog::speichereDatei;

    // Set while the dialog must stay open after OK.
    bool falschesZielverzeichnis = false;

    QRadioButton* RadioVeranstaltung = nullptr;
    QRadioButton* RadioArchive = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QRadioButton* CheckZip = nullptr;
    QRadioButton* CheckNormal = nullptr;
    QCheckBox* CheckUmbenennen = nullptr;
    QFrame* PanelZiel = nullptr;
    QLabel* Ziellabel = nullptr;
    QComboBox* DriveComboBox1 = nullptr;
    QTreeView* DirectoryListBox1 = nullptr;
    QLabel* Panel2 = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;
    QProgressBar* Fortschritt = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The name chosen in the save dialog; empty when cancelled or refused.
    QString RufeSaveDialogAuf();
    void sichereZip();
    void kopiereOrdner();

    Meet& meet_;
    QFileSystemModel* ordnerModell_ = nullptr;
    bool aktiviert_ = false;
};

} // namespace wellar
