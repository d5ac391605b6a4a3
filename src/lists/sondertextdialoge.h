// The special-text windows: the manager "Verwalten der Sondertexte", the editor
// "Bearbeiten eines Sondertextes" and the copy dialog "Sondertext kopieren". The
// work on the files is SondertextVerwaltung's (sondertextdateien.h).
#pragma once

#include "sondertextdateien.h"
#include "sondertexteditor.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace wellar {

class Druckauftraege;

class TBearbeitenSondertext : public QDialog {
    Q_OBJECT
public:
    TBearbeitenSondertext(Meet& meet, SondertextVerwaltung& verwaltung, QWidget* parent = nullptr);
    void Scalieren();
    // Set-up for the text `SondertextDatei` ("SD?X####.NEU" for a new one).
    void FormActivate(const QString& SondertextDatei);
    void SchalterOKClick();
    void TexteingabeChange();
    void AnfangClick();

    QString SondertextDatei;
    bool NeuerSondertext = false;

    QGroupBox* GruppeAngaben = nullptr;
    QRadioButton *Radio_Abschnitt = nullptr, *Anfang = nullptr, *Beginn = nullptr, *Ende = nullptr;
    QComboBox* EWKNr = nullptr;
    QComboBox* EAbschnitt = nullptr;
    QLabel *LabelWk = nullptr, *LabelAbschnitt = nullptr, *AnzeigeDruckbereich = nullptr;
    QToolButton *Schere = nullptr, *Kopieren = nullptr, *Einfuegen = nullptr;
    QLabel *LabelPause = nullptr, *LabelMinuten = nullptr;
    QSpinBox* SpinPause = nullptr;
    QPlainTextEdit* Texteingabe = nullptr;
    QPushButton *SchalterOK = nullptr, *SchalterAbbruch = nullptr, *HelpBtn = nullptr;

    // The memo's lines as it shows them (wrapped lines count).
    QStringList gezeigteZeilen() const;

private:
    void SetzeSchereKopie();
    Meet& meet_;
    SondertextVerwaltung& v_;
};

class TKopierenSondertext : public QDialog {
    Q_OBJECT
public:
    TKopierenSondertext(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();
    // `quelle` the current text, `zeilen` the selected lines, `aktuelleArt` the
    // manager's kind.
    void FormActivate(const QString& quelle, const QStringList& zeilen, char aktuelleArt);
    void PanelListeClick();
    void EWKNrChange();
    Kopierziel ziel() const;

    bool Verschieben = false;

    QRadioButton *Meldungsliste = nullptr, *Meldeergebnis = nullptr, *Protokoll = nullptr, *CheckWkFolge = nullptr;
    QGroupBox* PanelPosition = nullptr;
    QRadioButton *Radio_Abschnitt = nullptr, *Anfang = nullptr, *Beginn = nullptr, *Ende = nullptr;
    QComboBox* EWKNr = nullptr;
    QComboBox* EAbschnitt = nullptr;
    QLabel *LabelWk = nullptr, *LabelAbschnitt = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QPushButton *SchalterOK = nullptr, *SchalterAbbruch = nullptr, *HelpBtn = nullptr;

private:
    Meet& meet_;
    QString quelle_;
    QStringList zeilen_;
    char aktuelleArt_ = 0;
    bool mehrere_ = false;
};

class TVerwaltungSondertext : public QDialog {
    Q_OBJECT
public:
    // `client` the workstation's client number (its marker in TEMP).
    TVerwaltungSondertext(Meet& meet, Druckauftraege* auftraege, int client, QWidget* parent = nullptr);
    ~TVerwaltungSondertext() override;
    void Scalieren();
    // Takes the lock and the kind; false (message shown) when another station edits.
    bool FormActivate();

    char DialogStartVariable = 'S';
    bool DialogStart = false;
    QString Druckername;

    void Druckbereichwechsel(char art);
    void SetzeZeigeListe();
    void ZeigeListeClick();
    void SchalterNeuClick();
    void SchalterBearbeitenClick();
    void SchalterLoeschenClick();
    void SchalterKopierenClick(bool verschieben);
    void SchalterProbedruckClick();
    void SchalterOKClick();
    void SchalterAbbruchClick();

    SondertextVerwaltung& verwaltung() { return *v_; }
    TBearbeitenSondertext* editor() { return editor_; }
    // Runs the copy dialog (tests replace it); nullopt = cancelled.
    std::function<std::optional<Kopierziel>(TKopierenSondertext&)> kopierDialog;

    QRadioButton *CheckMe = nullptr, *CheckSt = nullptr, *CheckPro = nullptr, *CheckWkFolge = nullptr;
    QGroupBox* GruppeTexte = nullptr;
    QListWidget* ZeigeListe = nullptr;
    QPushButton *SchalterNeu = nullptr, *SchalterBearbeiten = nullptr, *SchalterKopieren = nullptr,
                *SchalterVerschieben = nullptr, *SchalterLoeschen = nullptr, *SchalterProbedruck = nullptr;
    QPushButton *SchalterOK = nullptr, *SchalterAbbruch = nullptr, *HelpBtn = nullptr;

protected:
    void reject() override;

private:
    void setzeKnoepfe();
    std::vector<int> auswahl() const;
    QRadioButton* knopf(char art) const;
    void bearbeite(const QString& datei);

    Meet& meet_;
    Druckauftraege* auftraege_;
    std::unique_ptr<SondertextVerwaltung> v_;
    TBearbeitenSondertext* editor_ = nullptr;
    std::vector<SondertextVerwaltung::Zeile> zeilen_;
    bool wechselLaeuft_ = false;
};

// Opens the manager on kind 'M', 'S', 'P' or 'W' with the printer name of the
// calling dialog, after the lock test. False when the texts are locked.
bool zeigeSondertexte(Meet& meet, Druckauftraege* auftraege, char art, const QString& drucker,
                      QWidget* parent = nullptr);

} // namespace wellar
