// Dialog "Kampfgericht": the panel of each meet section (rows of position, club and
// judge), its output page (printout, text or HTML file), the row commands, the CSV
// exchange and the scanned QR input. The rows live in KampfgerichtModell; this
// class only shows them.
#pragma once

#include "kampfgerichtausgabe.h"
#include "kampfgerichtcsv.h"
#include "kampfgerichtmodell.h"

#include "tabfrage_optionen.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace wellar {

class Druckauftraege;

// Opens the judges records dialog with a preset club text and name (the panel's
// " Kampfrichter " button and F2); installed by the judges records dialog.
using KampfrichterDlgHaken = std::function<void(Meet&, QWidget* eltern, const QString& verein, const QString& name)>;
KampfrichterDlgHaken& kampfrichterDlgAufruf();
// Opens the club quota calculation for the panel's number of lines.
using BerechnenHaken = std::function<void(Meet&, QWidget* eltern, int N)>;
BerechnenHaken& kampfrichterBerechnenAufruf();

class TKampfgerichtDlg : public QDialog, public KampfgerichtFragen {
    Q_OBJECT
public:
    TKampfgerichtDlg(Meet& meet, Druckauftraege* druck, QWidget* parent = nullptr);
    ~TKampfgerichtDlg() override;

    bool AusgabeAufDrucker = true;
    int AnzahlEintraegeKampfgericht = 32;
    bool Start = false;
    bool Sperre_Namenanlegen = false;
    // Opened by the homepage collection ("#HP#"): no upload, no CSV, no quota.
    bool homepageModus = false;
    // The upload of written HTML pages.
    std::function<void(const QStringList&)> StartFtpUpload;
    // File choice of the outputs (tests replace it): title, proposed path, filter.
    std::function<QString(const QString&, const QString&, const QString&)> speichernDialog;
    std::function<QString(const QString&, const QString&, const QString&)> oeffnenDialog;
    // The column dialog of the CSV import; false when cancelled.
    std::function<bool(const QString& datei, KariCsvSpalten& s)> spaltenDialog;
    // Answers the export's option question in place of the user (tests); empty: shown.
    std::function<void(TAbfrage_Optionen&)> exportOptionen;

    void Aufbau();
    void Scalieren();
    void FormActivate();

    KampfgerichtModell& modell() { return *m_; }
    QStringList& ImportListe() { return importListe_; }

    // ---- handlers ----
    void SpinAbschnittChange(bool viaSpeichern = false);
    void ComboPosChange(int n);
    void ComboVereinChange(int n);
    void ComboNameChange(int n);
    void ComboNameExit(int n);
    void DeleteVereinClick(int n);
    void SchalterZeileEinfuegenClick();
    void SchalterZeileLoeschenClick();
    void SchalterLoeschenClick();
    void SchalterStandardvereinClick();
    void SchalterPositionenClick();
    void SchalterUebernehmenClick();
    void SchalterKampfrichterClick();
    void berechnenClick();
    void SchalterOKClick();
    void SchalterAbbruchClick();
    void csvLadenClick();
    void csvSpeichernClick();
    void SchalterQRCodesClick();
    void Rufe_KampfrichterDlg_Auf(const QString& verein, const QString& name);
    void PruefeMehrfachEinsatz();

    // KampfgerichtFragen
    QString familienname(const QString& name) override;
    QString vereinWaehlen(const QString& gemeldet) override;

    // ---- controls (object names as the dialog names them) ----
    QTabWidget* Seiten = nullptr;
    QSpinBox* SpinAbschnitt = nullptr;
    QToolButton *SchalterUebernehmen = nullptr, *SchalterStandardverein = nullptr, *SchalterLoeschen = nullptr,
                *SchalterKampfrichter = nullptr, *SchalterPositionen = nullptr, *SchalterQRCodes = nullptr;
    QLabel* LabelQRCodes = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QLabel* Label_F2 = nullptr;
    QSpinBox *SpinNeueZeile = nullptr, *SpinLoescheZeile = nullptr;
    QPushButton *SchalterZeileEinfuegen = nullptr, *SchalterZeileLoeschen = nullptr;
    QGroupBox* GruppeMehrfacherEinsatz = nullptr;
    QPlainTextEdit* MemoMehrfach = nullptr;
    QGroupBox* GruppeVereinsname = nullptr;
    QRadioButton *Radio_QRbeibehalten = nullptr, *Radio_QRersetzen = nullptr;
    QPushButton *SchalterSpeichern = nullptr, *SchalterAbbruch = nullptr, *HelpBtn = nullptr;
    std::vector<QComboBox*> ComboPos, ComboVerein, ComboName;
    std::vector<QToolButton*> DeleteVerein;

    QCheckBox *CheckAllgemein = nullptr, *CheckSGSchluessel = nullptr, *CheckNationalitaet = nullptr, *CheckVerband = nullptr,
              *CheckKurzeVereinsnamen = nullptr, *CheckVereinsPlatzhalter = nullptr, *CheckVereinsMarkierung = nullptr,
              *CheckKariNeueSeite = nullptr, *CheckDoppelterZeilenabstand = nullptr, *CheckFTP = nullptr,
              *VarudEVAVidozed = nullptr;
    QSpinBox *AbSeite = nullptr, *Kopien = nullptr;
    QLineEdit* EditOhneVerein = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QGroupBox *GruppeDrucker = nullptr, *GruppeDateiArt = nullptr, *GruppeZeichensatz = nullptr, *GruppeHTML = nullptr;
    QLabel* Druckername = nullptr;
    QRadioButton *RadioTXT = nullptr, *RadioHTML = nullptr, *RadioAnsi = nullptr, *RadioASCII437 = nullptr,
                 *RadioASCII850 = nullptr;
    QPushButton *SchalterOK = nullptr, *csvLaden = nullptr, *csvSpeichern = nullptr, *berechnen = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void reject() override;

private:
    void zeigeZeile(int n);
    void zeigeAlle();
    void farbe(int n);
    void zeigeBemerkungen();
    void nimmBemerkungen();
    void ladeAbschnitt(int s);
    KampfgerichtAusgabeOptionen optionen() const;
    QString kopfFuerVerein(int verein) const;
    void Lies_QR_Text_Kari(int n, int kw, int ende);
    void Lies_QR_Text_Pos(int n, int kw, int ende);
    void Schalte_QR_Modus_ein();
    void naechstesNamensfeld(int n);
    // The name box typed in lost the focus in a window not active (no focus-out).
    void nameOhneFokusereignisVerlassen(QWidget* neu);

    Meet& meet_;
    Druckauftraege* druck_;
    std::unique_ptr<KampfgerichtModell> m_;
    QStringList importListe_;
    bool sperreMehrfach_ = false;
    // The name box typed in and not yet left (0: none): a window not active sends
    // no focus-out, and a click on a button takes the focus without one.
    int getippterName_ = 0;
    bool fuellt_ = false;
    QStringList mehrfach_;
};

} // namespace wellar
