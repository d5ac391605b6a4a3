// Dialog "ZIP- / LXF-Datei entpacken": extracts a ZIP archive or a zipped LENEX file
// into the folder in which it lies.
#pragma once

#include "sicherungsdialoghelfer.h"
#include "zipentpacken.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace wellar {

class Meet;

class TZip_entpackenDlg : public QDialog {
    Q_OBJECT
public:
    explicit TZip_entpackenDlg(Meet& meet, QWidget* parent = nullptr);

    void Scalieren();
    void FormActivate();
    void SchalterDateiClick();
    // The file choice after the open dialog (also for tests).
    void waehleDatei(const QString& datei);
    void SchalterOKClick();
    void SchalterHilfeClick();

    sicherungsdialog::Dateiwahl dateiDialog = sicherungsdialog::oeffneDatei;

    QString ZipDatei;

    QLabel* LabelZipDatei = nullptr;
    QPushButton* SchalterDatei = nullptr;
    QGroupBox* GruppePfadanzeige = nullptr;
    QLabel* Pfadanzeige = nullptr;
    QLabel* Achtung = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* SchalterHilfe = nullptr;
    QProgressBar* Fortschritt = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void leereAuswahl();

    Meet& meet_;
    bool aktiviert_ = false;
};

} // namespace wellar
