// Dialog "automatisches Einlesen der Endzeiten": the timing device, the source
// (one file or one folder), the target event and heats, the lanes of events with
// double occupancy and the split assignment; OK runs the device's reader.
//
// The dialog reads no times itself: it collects `Autozeitoptionen` and hands them
// to the takeover frame (autozeit.h). Values it keeps for the program run live in
// the caller's `Autozeitgedaechtnis`.
#pragma once

#include "autozeit.h"
#include "zuordnung.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTimer;
class QToolButton;
class QTreeView;

namespace wellar {

class Meet;
class TFehlerAutoZeit;

// Two arrow buttons of one split row.
class TSpinButton : public QWidget {
public:
    explicit TSpinButton(QWidget* parent = nullptr);
    std::function<void(bool hoch)> klick;
    QToolButton *Hoch = nullptr, *Runter = nullptr;
};

class TautomatischeEndzeit : public QDialog {
    Q_OBJECT
public:
    TautomatischeEndzeit(Meet& meet, Autozeitgedaechtnis& gedaechtnis, TFehlerAutoZeit& fehler,
                         QWidget* parent = nullptr);

    void Scalieren();
    void FormActivate();
    void FormDeactivate();
    void ComboAnlageChange();
    void DateiAuswahl(bool prNurPfad);
    void SchalterDateiClick();
    bool LiesDateiNamen(bool Fehlermeldung);
    void DirectoryListBox1Change();
    void ZeigeDateiname(const QString& pfad);
    void SchalterOKFreigeben();
    void VersionBahnenClick(bool bahnen);
    void CheckKompletteDateiClick();
    void CheckProTimeZeitenClick();
    // The automatic DOLPHIN mode: Start watches the folder, each tick counts its
    // *.do4 files and, when they grew, takes over the race Times.TXT names last.
    void CheckAutomatischClick();
    void SchalterStartClick();
    void Timer1Timer();
    // False when Times.TXT was still being written (the next tick tries again).
    bool LiesDolphinAutomatisch();
    void ComboDoppelbelegungChange();
    void vonLaufChange();
    void bisLaufChange();
    void MerkeLaufbereich();
    void SetzeLaufbereich();
    void SchalterOKClick();
    void HelpBtnClick();
    // The target side: heats, title, double occupancy and the split rows.
    void AuswahlWKChange();
    void ZeitenPro100Change();
    void SpinButtonClick(int zeile, bool hoch);
    // Moves the folder list to a folder.
    void setzeOrdner(const QString& ordner);

    // What OK hands to the reader.
    Autozeitoptionen optionen() const;
    const Streckenzuordnung& zuordnung() const { return zuordnung_; }

    // Set by the caller before showing.
    int VorgabeWK = 0;
    int VorgabeStartLauf = 0;
    bool mehrereWK = false;
    // Lock of the calling heat overview (its heat counts as free).
    QString eigeneSperre;
    // File name of the file choice ("OpenDialog1").
    QString OpenDialog1FileName;
    // The file choice (the file dialog by default; tests replace it). Arguments:
    // folder, proposed name, filter; result the chosen file or empty.
    std::function<QString(const QString&, const QString&, const QString&)> dateiWahl;

    QGroupBox *GruppeQuelle = nullptr, *GruppeWKAuswahl = nullptr, *GruppeEinstellungen = nullptr,
              *GruppeEinstellungenZUVZeiteingabe = nullptr, *GruppeOK = nullptr;
    QComboBox* ComboAnlage = nullptr;
    QLabel* AnzeigeDateiname = nullptr;
    QPushButton* SchalterDatei = nullptr;
    QTreeView* DirectoryListBox1 = nullptr;
    QListWidget* FileListBox1 = nullptr;
    QCheckBox* CheckBackupAbgleich = nullptr;
    QLabel* LabelVeranID = nullptr;
    QSpinBox* VeranID = nullptr;
    QLabel* LabelZeitenPro100 = nullptr;
    QSpinBox* ZeitenPro100 = nullptr;
    QCheckBox* CheckAutomatisch = nullptr;
    QListWidget* Zeitenliste = nullptr;
    QComboBox *AuswahlWK = nullptr, *vonLauf = nullptr, *bisLauf = nullptr, *ComboDoppelbelegung = nullptr;
    QLabel* AnzeigeWkTitel = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    std::array<QLabel*, 31> TZZeit{};
    std::array<QLabel*, 31> ZZeit{};
    std::array<TSpinButton*, 31> SpinButton{};
    QLabel *TEZeit = nullptr, *EZeit = nullptr;
    TSpinButton* SpinButtonE = nullptr;
    QCheckBox *CheckJederZweiteStaffelteilnehmer = nullptr, *CheckProTimeZeiten = nullptr;
    QRadioButton *VersionBahnen = nullptr, *VersionVereine = nullptr;
    QCheckBox* CheckKompletteDatei = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton *SchalterOK = nullptr, *SchalterAbbruch = nullptr, *HelpBtn = nullptr, *SchalterStart = nullptr;
    QLabel* PanelSucheArbeit = nullptr;
    QTimer* Timer1 = nullptr;
    // Number of *.do4 files at the last look.
    int DateiZeit = 0;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    QString anlage() const;
    void zeigeZeilen();
    void waehleAnlage(const QString& text);
    void okAus();

    Meet& meet_;
    Autozeitgedaechtnis& gedaechtnis_;
    TFehlerAutoZeit& fehler_;
    Streckenzuordnung zuordnung_;
    QFileSystemModel* ordnerModell_ = nullptr;
    QString ordner_;       // folder of the folder list
    QString quelle_;       // checked file of the file devices
    int alterWk_ = 0;
    int merkeVon_ = -1, merkeBis_ = -1;
    // The heat file error last shown: the set-up redraws the event several times.
    QString laufFehlerGezeigt_;
    int merkeDoppel_ = 0;  // lane choice when the watch started
};

} // namespace wellar
