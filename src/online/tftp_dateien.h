// Tftp_Dateien "Dateiauswahl zum ftp-Upload": whole sub-folders and single files
// of the meet's Export folder for the upload dialog.
#pragma once

#include <QDialog>
#include <QStringList>

class QFileSystemModel;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QToolButton;
class QTreeView;

namespace wellar {

// "n Ordner"; "1 Datei" / "n Dateien".
QString ordnerZahlText(int n);
QString dateiZahlText(int n);

// Appends every file of `ordner` and its sub-folders: a folder's own files (hidden
// ones too, by name) before its sub-folders (by name, depth first). Folders that are
// symbolic links are not followed; a folder that cannot be read adds nothing.
void GetFilesInDirectory(const QString& ordner, QStringList& liste);

// The files of the chosen entries of the sub-folder list ("[name]"; "[..]" and
// "[.]" never count), in list order.
QStringList Verzeichnisse_Auslesen(const QString& ordner, const QStringList& eintraege);

class Tftp_Dateien : public QDialog {
    Q_OBJECT
public:
    // `exportOrdner`: the meet's Export folder, the root of the tree.
    explicit Tftp_Dateien(const QString& exportOrdner, QWidget* parent = nullptr);
    void Scalieren();

    // The folder whose files and sub-folders are listed.
    void setzeOrdner(const QString& ordner);
    QString ordner() const { return ordner_; }

    void ZaehleAuswahl();
    void SchalterOKClick();

    QTreeView* DirectoryListBox1 = nullptr;
    QListWidget* FileListBox_D = nullptr;
    QListWidget* FileListBox_V = nullptr;
    QLabel* Label_Pfad = nullptr;
    QLabel* Label_V = nullptr;
    QLabel* Label_D = nullptr;
    QToolButton* Alle_V = nullptr;
    QToolButton* Invertieren_V = nullptr;
    QToolButton* Keine_V = nullptr;
    QToolButton* Alle_D = nullptr;
    QToolButton* Invertieren_D = nullptr;
    QToolButton* Keine_D = nullptr;
    QProgressBar* Gauge1 = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;
    // The collected full paths of the last upload, in upload order.
    QStringList ListBox1;

private:
    void alle(QListWidget* l, bool ordnerliste);
    void keine(QListWidget* l);
    void invertieren(QListWidget* l);
    void ohneVerweise();

    QString export_;
    QString ordner_;
    QFileSystemModel* modell_ = nullptr;
};

} // namespace wellar
