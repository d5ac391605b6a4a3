// Dialog "Auswahl des Aktiven": a club, then one of its names. Picker (OK hands the
// person over in the meet's current name record, Cancel restores the caller's),
// maintenance (Datenstammpflege: "&Ende", no archive names) and the withdrawal of
// persons from the whole meet (Abmeldungen).
#pragma once

#include "auswahlaktiver.h"

#include <QDialog>

#include <functional>
#include <vector>

class QComboBox;
class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace wellar {

class Druckauftraege;
class Meet;
class TNamenDlg;
class TNamenDlgArchiv;
class TcsvDatenFreiwasser;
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
    // Archive management: swimmer archives, with Kampfrichter the judges archive,
    // with Vereinsnamen the club archive.
    bool Archiv = false;
    bool Kampfrichter = false;
    bool Vereinsnamen = false;
    // The print job frame of the archive printouts (set by the command).
    Druckauftraege* druckauftraege = nullptr;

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
    void SchalterAlleLoeschenClick();
    void SchalterExportierenClick();
    void SchalterImportierenClick();
    void SchalterImportClick();
    void Ausdruck();
    // The name import of a chosen file into the selected club; false when nothing ran.
    bool importiereNamenAus(const QString& datei);
    // Shows the column choice of the name import (tests answer it themselves).
    std::function<bool(TcsvDatenFreiwasser&)> namenSpaltenWahl;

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
    // The archive uses.
    void archivAktivieren();
    void fuelleArchivVereine();
    void listeArchiv();
    void archivAendern();
    void archivLoeschen(bool alle);
    QString archivBasisname() const;

    Meet& meet_;
    TVereinsFilter* filter_ = nullptr;
    std::vector<GelesenePerson> gelesen_;  // the meet names listed, as read for the list
};

} // namespace wellar
