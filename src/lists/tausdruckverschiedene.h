// The dialog "Ausdruck": one front end for the event order, withdrawals, ENM
// lists, rejected entries, judges data, records, competition settings and the
// entry counts. The caller sets the kind and the output; the dialog shows that
// kind's options and on OK runs the kind's writer once per copy with one options
// struct (tausdruckverschiedeneregeln.h).
#pragma once

#include "wertfeld.h"

#include "tausdruckverschiedeneregeln.h"

#include <QColor>
#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QButtonGroup;

namespace wellar {

class Druckauftraege;

// The question "Die Anzahl der Kampfrichter stammt aus": true = the judges panel.
class TAbfrage_Kari : public QDialog {
    Q_OBJECT
public:
    explicit TAbfrage_Kari(QWidget* parent = nullptr);
    void Scalieren();
    QRadioButton* RadioKampfgericht = nullptr;
    QRadioButton* RadioKontingent = nullptr;
    static bool frage(QWidget* parent);
};

class TAusdruckVerschiedene : public QDialog {
    Q_OBJECT
public:
    TAusdruckVerschiedene(Meet& meet, Druckauftraege* auftraege, QWidget* parent = nullptr);
    ~TAusdruckVerschiedene() override;
    void Scalieren();

    // ---- set by the caller ----
    char Druckvariante = 'Z';
    bool AusgabeAufDrucker = true;
    QString LabelBesonderes;   // "#HP#..." while the homepage collection drives the dialog

    // ---- hooks (tests replace them) ----
    // File name of a save dialog; empty = cancelled.
    std::function<QString(const QString& vorschlag, const QString& filter, const QString& ordner)> speichernDialog;
    // The entry fee dialog; false = cancelled. Unset: the stored fees stand.
    std::function<bool(QWidget*)> meldegeldDialog;
    // The club marking: the chosen club numbers of all listed clubs; nullopt = cancelled.
    std::function<std::optional<std::vector<std::pair<int, bool>>>(QWidget*)> vereinsMarkierung;
    // The judges question; default TAbfrage_Kari.
    std::function<bool(QWidget*)> kariFrage;
    // Hands written pages to the upload.
    std::function<void(const QStringList&)> StartFtpUpload;
    // The special-text manager for the event order.
    std::function<void(const QString& drucker)> sondertexte;
    // The printer choice; true when a printer was chosen. Unset: "ändern" stays disabled.
    std::function<bool(QWidget*)> druckerWechsel;
    // "Druckaufträge sammeln" is ticked (the printer cannot change then).
    std::function<bool()> druckauftraegeSammeln;
    // The colour dialog: the chosen colour, or an invalid colour when cancelled.
    std::function<QColor(const QColor& start, QWidget*)> farbDialog;

    void FormActivate();
    void SchalterOKClick();
    void vonWKChange();
    void bisWKChange();
    void GruppeDateiArtClick();
    void SchalterWKeinzelnClick();
    void ZeigeWkAuswahlFarbe();
    void SetzeCheckLinkHTMLMeldezahlCaption();
    void CheckSortLSVClick();
    void CheckLinkHTMLClick();
    void ZeigeHTMLOptionen();
    void HelpBtnClick();
    void StexteClick();
    void CheckVereineseparatClick();
    void SpeedVonWkClick();
    void SpeedBisWkClick();
    // One section up (+1) or down (-1): the range becomes that section's events.
    void SpinAbschnittClick(int schritt);
    int SpinAbschnittTag = 0;
    void SetzeAuswahlAnzeige();
    void CheckENMBetraegeClick();
    void VarudEVAVidozedClick();
    void SchalterHTMLHintergrundClick();
    void SchalterBannerHintergrundClick();
    void DruckerwechselClick();
    // The record marks of the range into ListBoxRekorde (kind 'R' only).
    void FuelleRekordvermerkeListe();
    // OK of the record data options.
    void SetzeSchalterOK();

    // The choices of the controls as one struct.
    AusdruckOptionen optionen() const;
    QCheckBox* box(const QString& name) const;

    std::vector<bool> WkWahl;
    bool VereineTrennen = false;
    bool Veranstaltung_mit_Staffeln = false;
    bool Abfrage_Kari_aus_Kampfgericht = true;
    bool Dauer_Kari_aus_Kampfgericht = true;

    QGroupBox *GruppeWK = nullptr, *GruppeOptionen = nullptr, *GruppeDrucker = nullptr, *GruppeDateiArt = nullptr,
              *GruppeZeichensatz = nullptr, *GruppeHTML = nullptr, *GruppeVereine = nullptr, *GruppePfade = nullptr,
              *GruppeOK = nullptr;
    QComboBox *vonWK = nullptr, *bisWK = nullptr;
    QPushButton *SpeedVonWk = nullptr, *SpeedBisWk = nullptr, *SpinAbschnittUp = nullptr, *SpinAbschnittDown = nullptr;
    QPushButton *SchalterWKeinzeln = nullptr, *Stexte = nullptr, *SchalterOK = nullptr, *SchalterAbbruch = nullptr,
                *HelpBtn = nullptr;
    QSpinBox *AbSeite = nullptr, *Kopien = nullptr;
    QLineEdit *EditOhneVerein = nullptr;
    ui::Wertfeld *Datum = nullptr;
    QLabel* Druckername = nullptr;
    QButtonGroup* dateiArten = nullptr;
    QList<QRadioButton*> DateiArtKnoepfe;
    QRadioButton *RadioAnsi = nullptr, *RadioASCII437 = nullptr, *RadioASCII850 = nullptr;
    QCheckBox *CheckFTP = nullptr, *VarudEVAVidozed = nullptr;
    QListWidget* Vereinsliste = nullptr;
    QLabel* Ausgewaehlt = nullptr;
    QLineEdit *ETeilnehmer = nullptr, *EMeldeergebnis = nullptr, *EProtokoll = nullptr, *EMeldezahl = nullptr,
              *EKampfgericht = nullptr, *EMeldungsliste = nullptr;
    QRadioButton *Radio_alleWK = nullptr, *Radio_Endlauf = nullptr;
    QPushButton* Druckerwechsel = nullptr;
    // HTML colours: page and banner background (settings form "$00BBGGRR").
    QLabel *ShapeHintergrund = nullptr, *ShapeBanner = nullptr, *LabelBanner = nullptr, *BannerMuster = nullptr;
    QPushButton *SchalterHTMLHintergrund = nullptr, *SchalterBannerHintergrund = nullptr;
    QColor hintergrundFarbe, bannerFarbe;
    // Record data options (record application forms).
    QGroupBox* GruppeRekordDaten = nullptr;
    QComboBox *ComboRekordDatensatz = nullptr, *ComboZeitmessung = nullptr;
    QListWidget* ListBoxRekorde = nullptr;
    QLabel *AnzeigeZahlRekordvermerke = nullptr, *LabelZeitmessung = nullptr;

private:
    void fuehreAus(AusdruckOptionen& o);
    QString waehleDatei(const AusdruckOptionen& o);
    int dateiArt() const;
    QList<QLineEdit*> pfadEdits() const;
    // Fills the link path edits with the paths as stored now.
    void zeigeLinkPfade();
    void zeigeFarbe(QLabel* feld, const QColor& farbe);

    QList<QLabel*> pfadLabels_;
    QStringList linkPfadeGelesen_;  // the link paths as the edits were filled with them

    Meet& meet_;
    Druckauftraege* auftraege_;
    QMap<QString, QCheckBox*> boxen_;
    bool laeuft_ = false;
    std::vector<std::pair<int, bool>> vereine_;   // club marking: number, chosen
};

// Proposed file name of a kind's file output ("Kari.csv", "MeldZahl.txt", ...).
QString ausdruckDateiVorschlag(const Meet& meet, const AusdruckOptionen& o);

} // namespace wellar
