// The meet list dialog "Auswahl der Veranstaltung": lists the meets of the data
// folder and lets the user choose one (to open it, as the source of an import, or
// several for the e-mail address collection).
//
// The caller creates it, calls Scalieren, sets the mode fields, shows it modally and
// reads the meet's folder and the result fields afterwards.
#pragma once

#include "veranstaltungsliste.h"

#include <QDialog>

#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace wellar {

class Meet;
class TTabListBox;

class TAuswahlVeranstaltung : public QDialog {
    Q_OBJECT
public:
    TAuswahlVeranstaltung(Meet& meet, QWidget* parent = nullptr);

    void Scalieren();
    Meet& meet() const { return meet_; }

    // Mode fields, set by the caller after Scalieren.
    bool Import = false;
    bool UrkundenFormat = false;
    bool MedaillenFormat = false;
    bool eMail = false;
    bool nurBearbeiten = false;

    // Results.
    bool Ausgang_mit_DoppelClick = false;
    QString SicherePfad;

    // State of the list.
    char SortiertNach = 'B';
    bool DialogStart = false;
    bool Auswahl = false;

    // The meet folder commands of the list (new, edit, delete, copy, move) and the
    // collection of e-mail addresses are supplied by their own dialogs.
    std::function<void(TAuswahlVeranstaltung&)> SchalterNeuHandler;
    std::function<void(TAuswahlVeranstaltung&)> SchalterUmbenennenHandler;
    std::function<void(TAuswahlVeranstaltung&)> SchalterLoeschenHandler;
    std::function<void(TAuswahlVeranstaltung&)> SchalterKopierenHandler;
    std::function<void(TAuswahlVeranstaltung&)> SchalterVerschiebenHandler;
    MeetWechselHooks wechselHooks;
    // Where the folder upgrades of the first list build print their notes.
    meet::UpgradeHinweise* upgradeHinweise = nullptr;

    // Rebuilds the list in the order of `art` (without changing SortiertNach).
    void ReorganisiereListe(char art);
    // Selects the meet of a folder path (falls back to the current meet).
    void MarkiereVeranstaltung(const QString& pfad);
    // The folder of the selected line, empty without selection.
    QString gewaehlterOrdner() const;
    QStringList zeilen() const;

    TTabListBox* LBox = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* SchalterNeu = nullptr;
    QPushButton* SchalterUmbenennen = nullptr;
    QPushButton* SchalterLoeschen = nullptr;
    QPushButton* SchalterKopieren = nullptr;
    QPushButton* SchalterVerschieben = nullptr;
    QPushButton* PanelLokal = nullptr;
    QPushButton* PanelNetzwerk = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QWidget* Panel2 = nullptr;
    QLabel* Label1 = nullptr;

    // Slots of the controls (public so that the list's commands can call them).
    void FormActivate();
    void FormDeactivate();
    void SchalterOKClick();
    void SchalterAbbruchClick();
    void LBoxDblClick();
    void TabListBox1Click();
    void SchalterBezeichnungClick();
    void SchalterDatumClick();
    void SchalterOrdnerClick();
    void HelpBtnClick();
    void PanelLokalClick();
    void PanelNetzwerkClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void SetzeVeranstaltungslisteBezeichnung();
    void baueListe(char art, bool pflege);
    void zeigeZeilen(const QStringList& zeilen);
    void waehleZeile(int i);
    void KeineAuswahl();
    void setzeFocus();
    void setzeKopfbilder(char gedrueckt);
    void setzeOrdnerSchalter(bool an);
    bool istLokal() const;

    Meet& meet_;
    QPushButton* SchalterBezeichnung = nullptr;
    QPushButton* SchalterDatum = nullptr;
    QPushButton* SchalterOrdner = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPlainTextEdit* MemoUpdate = nullptr;
};

} // namespace wellar
