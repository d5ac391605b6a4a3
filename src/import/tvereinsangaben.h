// Dialog "Vereinsangaben": binds the club of an imported file to a club of the
// meet, an existing one or a new one created with its archive, federation and key.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace wellar {

class Meet;
struct CsvVereinsVorgabe;
struct CsvVereinsAntwort;

// The club of a line of the CSV entry import, settled in the dialog.
CsvVereinsAntwort csvVereinsangaben(Meet& meet, QWidget* eltern, const CsvVereinsVorgabe& v);

class TVereinsangaben : public QDialog {
    Q_OBJECT
public:
    explicit TVereinsangaben(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    // Selects a federation text, adding it as the one "andere" entry when it is
    // not listed and names another nation; then VerbandChange.
    void waehleVerband(const QString& text);
    // Selects the first entry containing `teil` ("[05]", "( AUT )"); without one the
    // entry "andere   " + `teil` is added.
    void waehleVerbandEnthaltend(const QString& teil);

    void RadioNeuerVereinClick();
    void RadioBestehenderVereinClick();
    void ComboVereineChange();
    void VereineFilternClick();
    void VSchluesselExit();
    void VerbandChange();
    void SchalterVerbandClick();
    void SchalterVereinArchivierenClick();
    void SchalterVereinsarchivLesenClick();
    void SchalterOKClick();

    // Results.
    int WSVVereinNr = 0;
    bool WSVVereinUeberschreiben = false;
    // Modes of the meet import and the CSV entry import: keep what the caller set.
    bool Import = false;
    bool csvMeldungen = false;

    QLabel* meldenderVerein = nullptr;
    QRadioButton* RadioNeuerVerein = nullptr;
    QRadioButton* RadioBestehenderVerein = nullptr;
    QWidget* Panel1 = nullptr;
    QLineEdit* VBezeichnung = nullptr;
    QComboBox* Archiv = nullptr;
    QLineEdit* VOrt = nullptr;
    QLineEdit* VSchluessel = nullptr;
    QComboBox* Verband = nullptr;
    QPushButton* SchalterVerband = nullptr;
    QLabel* VereinsID = nullptr;
    QPushButton* SchalterVereinArchivieren = nullptr;
    QPushButton* SchalterVereinsarchivLesen = nullptr;
    QWidget* Panel2 = nullptr;
    QComboBox* ComboVereine = nullptr;
    QPushButton* VereineFiltern = nullptr;
    QCheckBox* CheckUeberschreiben = nullptr;
    QCheckBox* Check_Vormerkung = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void FormActivate();
    void SetzeVereinsliste();
    bool pruefeOK();
    Meet& meet_;
    bool viaSchalterOK_ = false;
};

} // namespace wellar
