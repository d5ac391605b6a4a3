// Dialog "Auswahl des Aktiven": a club, then one of its names. Picker (OK hands the
// person over in the meet's current name record, Cancel restores the caller's),
// maintenance (Datenstammpflege: "&Ende", no archive names) and the withdrawal of
// persons from the whole meet (Abmeldungen).
#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace wellar {

class Meet;
class TNamenDlg;
class TTabListBox;
class TVereinsFilter;

class TAuswahlAktiver : public QDialog {
    Q_OBJECT
public:
    TAuswahlAktiver(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    int AktivenName = 0;
    int DLG_VereinNr = 0;
    bool DruckDesArchivs = false;
    bool AuswahlPerDoppelklick = false;
    bool Abmeldungen = false;
    // Archive management and its kinds; their buttons stay hidden in this version.
    bool Archiv = false;
    bool Kampfrichter = false;
    bool Vereinsnamen = false;

    // The swimmer dialog this one opens (created on first use unless set).
    TNamenDlg* namenDlg = nullptr;

    void VereineChange();
    void NamenClick();
    void SchalterOKClick();
    void SchalterCancelClick();
    void SchalterVereinClick();
    void SchalterNameClick();
    void SchalterAendernClick();
    void VereineFilternClick();

    QGroupBox* GruppeAktive = nullptr;
    TTabListBox* Namen = nullptr;
    QGroupBox* GruppeVerein = nullptr;
    QComboBox* Vereine = nullptr;
    QToolButton* VereineFiltern = nullptr;
    QPushButton* SchalterAlleLoeschen = nullptr;
    QPushButton* SchalterExportieren = nullptr;
    QPushButton* SchalterImportieren = nullptr;
    QPushButton* SchalterVerein = nullptr;
    QPushButton* SchalterName = nullptr;
    QPushButton* SchalterAendern = nullptr;
    QGroupBox* Feld = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterCancel = nullptr;
    QPushButton* HelpBtn = nullptr;
    QGroupBox* GruppeAbmeldungen = nullptr;
    QListWidget* ListBoxKennNr = nullptr;
    QPushButton* SchalterImport = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();
    void fuelleVereine();
    void listeNamen();
    void Aenderungssperre();
    void setzeOK(bool an, bool standard);
    bool NamenDialog();
    void waehleVerein(const QString& text);
    void waehleName(int satzNr);
    TNamenDlg* namenDialog();

    Meet& meet_;
    TVereinsFilter* filter_ = nullptr;
};

} // namespace wellar
