// Dialog "Meldeprogramm versenden" (variant 'M': the package of the clubs' entry
// program) and "Wettkampffolge versenden" (variant 'W': the event order as DSV 5,
// 6 or 7 definition list or LENEX announcement). It holds the entry address, the
// deadline, the event choice and the fees; closing with OK runs the writer.
#pragma once

#include "wertfeld.h"

#include "meldeanschrift.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace wellar {

// The profile choice of the entry addresses ("Meldeadressen-Profile") as a hook
// for the ranking profile dialog. Saving: the name typed or chosen and whether a
// new profile is wanted; loading: the chosen name. Nothing on cancel.
struct MeldeadressenProfilWahl {
    QString name;
    bool neu = false;
};
using MeldeadressenProfilDialog = std::function<std::optional<MeldeadressenProfilWahl>(
    QWidget* eltern, const ProgramContext& ctx, bool speichern, const QString& vorgabe)>;
MeldeadressenProfilDialog& MeldeadressenProfilAbfrage();

class TExportMeldeprogramm : public QDialog {
    Q_OBJECT
public:
    // `labels`: the main window's deadline labels, the dialog's starting values.
    TExportMeldeprogramm(Meet& meet, char variante, const MeldeschlussTexte& labels, QWidget* parent = nullptr);
    void Scalieren();

    const char Variante;
    // After a confirmed OK: the texts for the main window's labels.
    const MeldeschlussTexte& labels() const { return labels_; }
    bool labelsGeaendert() const { return labelsGeaendert_; }
    // What the writers receive.
    MeldeprogrammAngaben angaben() const;
    QString Zielverzeichnis() const { return ziel_; }
    void setzeZielverzeichnis(const QString& ordner);

    QLabel* Verzeichnis = nullptr;
    QPushButton* DirectoryListBox1 = nullptr;  // chooses the target folder
    QGroupBox* GruppeZiel = nullptr;
    QLineEdit *Verein = nullptr, *Partner = nullptr, *Strasse = nullptr, *PLZ = nullptr, *Ort = nullptr;
    QComboBox* Land = nullptr;
    QLineEdit *Telefon = nullptr, *Fax = nullptr, *eMail = nullptr;
    QLineEdit *Ausschreibung = nullptr, *Besonderes = nullptr;
    ui::Wertfeld *Meldeschluss = nullptr, *MeldeUhrzeit = nullptr;
    QGroupBox* DateiVersion = nullptr;
    QRadioButton* Version[4] = {};
    QCheckBox* CheckZip = nullptr;
    QPushButton *SchalterOK = nullptr, *SchalterAbbruch = nullptr, *HelpBtn = nullptr, *ProfilSpeichern = nullptr,
                *ProfilLaden = nullptr;

    // 0 DSV 5, 1 DSV 6, 2 DSV 7, 3 LENEX 3.
    int dateiVersion() const;
    void setzeDateiVersion(int i);
    std::vector<bool> WkAuswahlListe;  // index = event number

    void SetzeSchalterOK();
    void richteFeldschritteEin();
    bool eMailExit();
    bool MeldeUhrzeitExit();
    bool AusschreibungExit();
    void DateiVersionClick();
    void ProfilLadenClick();
    void ProfilSpeichernClick();
    void HelpBtnClick();
    void SchalterOKClick();
    void SchalterAbbruchClick();

    // Runs the writer of the variant and version (what closing after OK does).
    void schreibe();

    bool viaSchalterOK = false;
    bool Ausgangsperre = false;

    // The entry fee dialog "Meldegeld" (group caption " Export "), set by the
    // command; true after its OK. Unset, the stored fees stand.
    std::function<bool(Meet& meet, QWidget* eltern, const QString& gruppenTitel)> Meldegeld;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void zeigeAnschrift(const Meldeanschrift& a);
    Meldeanschrift anschrift() const;

    Meet& meet_;
    MeldeschlussTexte labels_;
    // The texts as shown: OK writes only the ones changed from these.
    MeldeschlussTexte schlussGezeigt_;
    bool labelsGeaendert_ = false;
    QString ziel_;
    bool pruefe_ = true;
    bool gezeigt_ = false;
};

} // namespace wellar
