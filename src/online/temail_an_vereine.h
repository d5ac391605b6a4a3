// Dialog "E-Mail an Vereine": club and further recipients, subject and text,
// attachments, the three SMTP server sets, file name templates and mail profiles;
// "&Senden" runs one mail per recipient (logic in mailauftrag.h) and logs it on the
// page "  Sende-Status  ".
//
// Companions: TnichteMailVereine (clubs without address) and TOffizielleAdressen
// (one further recipient).
#pragma once

#include "ftpzugang.h"
#include "mailanhaenge.h"
#include "mailauftrag.h"
#include "mailempfaenger.h"
#include "mailvorlagen.h"

#include <QDialog>
#include <QSet>

#include <array>
#include <functional>
#include <map>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace wellar {

class Meet;

class TnichteMailVereine : public QDialog {
    Q_OBJECT
public:
    explicit TnichteMailVereine(QWidget* parent = nullptr);
    void Scalieren();
    QListWidget* ListBox1 = nullptr;
};

class TOffizielleAdressen : public QDialog {
    Q_OBJECT
public:
    explicit TOffizielleAdressen(QWidget* parent = nullptr);
    void Scalieren();
    void setzeAlt(const OffiziellerEintrag& e);
    void FormActivate();
    void neueAdresseChange();
    void SchalterLoeschenClick();
    QString ergebnis() const;

    QLineEdit* bisherigeBeschreibung = nullptr;
    QLineEdit* bisherigerName = nullptr;
    QLineEdit* bisherigeAdresse = nullptr;
    QLineEdit* neueBeschreibung = nullptr;
    QLineEdit* neuerName = nullptr;
    QLineEdit* neueAdresse = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* SchalterLoeschen = nullptr;
};

class TeMail_an_Vereine : public QDialog {
    Q_OBJECT
public:
    TeMail_an_Vereine(Meet& meet, TnichteMailVereine* nichteMail, TOffizielleAdressen* offizielle,
                      QWidget* parent = nullptr);
    void Scalieren();

    // Set by the participant list before the dialog is shown.
    bool autom_Teilnehmerliste_html = false;
    bool autom_Teilnehmerliste_pdf = false;
    QSet<int> ausgewaehlteVereine;  // club record numbers chosen there

    // ---- what tests and callers may replace ----
    FtpPasswortSpeicher speicher;
    QString zertifikate;  // extra CA file; empty in the program
    // The pause before each mail; default: a timer wait that keeps the window painting.
    std::function<void(int)> warte;
    // The transport; default: sendeMail beside the window thread.
    std::function<online::SmtpErgebnis(const online::SmtpServer&, const online::MailNachricht&)> senden;

    // ---- operations ----
    void FormActivate();
    void SpeedButtonClick(int satz);
    void ServerDateiLesen(const QString& pfad);
    void SchalterSpeichernClick();
    void EPortChange();
    void CheckUnverschluesseltClick();
    void SetzeVereinsliste();
    void ComboAuswahlVereineChange();
    void PruefeVereinsDateien();
    void SchalterSendenClick();
    void Schalter_versandte_MailsClick();
    void SchalterVormerkungenClick();
    void SchalterpassendeAnhaengeClick();
    void SetzeHints();
    void SetzeStandardHints();
    bool EditEinstellungenExit(int index);
    void alsAdressfeld(QLineEdit* feld, bool leerErlaubt);
    void mitRuecknahme(QLineEdit* feld, std::function<bool()> pruefung);
    void SetzeComboFormatvorlagen();
    void ladenClick();
    void speichernClick();
    void loeschenClick();
    void eMessageChange();
    void Setze_SchalterEntfernen();
    void Setze_Font_WeitereDateien();
    void SchalterEntfernenClick();
    void fuegeWeitereDateienHinzu(const QStringList& dateien);
    void Loesche_CheckBCCVeranstaltung_aus_eBCC();
    void SchalterOffizielleBearbeitenClick();
    void setzeAdressliste(const QStringList& eintraege);
    void ProfilSpeichernClick();
    void ProfilLadenClick();
    MailProfil profil() const;
    void wendeProfilAn(const MailProfil& p);
    // The job of the current state (what "&Senden" sends).
    MailAuftrag auftrag() const;
    MailLaufErgebnis letzterLauf;

    // ---- controls (object names as the forms know them) ----
    QTabWidget* Seiten = nullptr;
    QScrollArea* ScrollBox = nullptr;
    QListWidget* CheckListBoxVereine = nullptr;
    QComboBox* ComboAuswahlVereine = nullptr;
    QLabel* AnzeigeV = nullptr;
    QLabel* AnzeigeW = nullptr;
    QLabel* AnzeigeD = nullptr;
    QPushButton* VereineOhneMail = nullptr;
    QFrame* Panel3 = nullptr;
    QListWidget* CheckListBoxOffizielle = nullptr;
    QLineEdit* eBCC = nullptr;
    QCheckBox* CheckBCCVeranstaltung = nullptr;
    QLineEdit* eSubj = nullptr;
    QPlainTextEdit* eMessage = nullptr;
    QCheckBox* CheckAnredeD = nullptr;
    QCheckBox* CheckAnredeE = nullptr;
    QCheckBox* CheckLesebestaetigung = nullptr;
    std::array<QCheckBox*, kAnhangsarten> anhangBox{};
    std::array<QLabel*, kAnhangsarten> anhangMarker{};
    QListWidget* CheckWeitereDateien = nullptr;
    QPushButton* SchalterWeitereDateien = nullptr;
    QPushButton* SchalterEntfernen = nullptr;
    QLabel* WarnungFehlendeDateien = nullptr;
    QCheckBox* AnhaengeZippen = nullptr;
    QPushButton* SchalterSenden = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* SchalterHilfe = nullptr;
    QPushButton* SchalterOffizielleBearbeiten = nullptr;
    // Status page.
    QPlainTextEdit* eStatus = nullptr;
    QLabel* Label32 = nullptr;
    QLabel* Versandergebnis = nullptr;
    QFrame* PanelVersandteMails = nullptr;
    QPushButton* Schalter_versandte_Mails = nullptr;
    // Settings page.
    std::array<QLineEdit*, kMuster> musterEdit{};
    // What each checked field held when it was entered: a refused text is replaced by it.
    std::map<const QLineEdit*, QString> wertBeimBetreten;
    QComboBox* ComboFormatvorlagen = nullptr;
    QLineEdit* EditFormatname = nullptr;
    QPushButton* laden = nullptr;
    QPushButton* speichern = nullptr;
    QPushButton* loeschen = nullptr;
    // Server page.
    std::array<QToolButton*, 3> SpeedButton{};
    QLineEdit* eHost = nullptr;
    QComboBox* EPort = nullptr;
    QCheckBox* CheckTLS = nullptr;
    QLineEdit* eUser = nullptr;
    QLineEdit* ePass = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QCheckBox* CheckUnverschluesselt = nullptr;
    QLineEdit* eFromName = nullptr;
    QLineEdit* eFromMail = nullptr;
    QLineEdit* eBCCZusatz = nullptr;
    QSpinBox* SpinWartezeit = nullptr;
    QPushButton* SchalterSpeichern = nullptr;

    int serverSatz() const { return serverSatz_; }

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void baueMailSeite(QWidget* seite);
    void baueStatusSeite(QWidget* seite);
    void baueEinstellungsSeite(QWidget* seite);
    void baueServerSeite(QWidget* seite);
    // The club parts of the file names of a club line's club (its record number is
    // the line's data), as worked out when the clubs were read.
    VereinsDateiteile dateiteile(const QListWidgetItem* it) const;
    bool weitereEmpfaengerGewaehlt() const;
    AnhangAuswahl anhangAuswahl() const;
    QString datenPfad(const QString& name) const;
    QString exportOrdner() const;
    void setzeListe(QListWidget* liste, int wie);  // 0 none, 1 all, 2 invert
    void SchreibeStatus(const QString& zeile);

    Meet& meet_;
    TnichteMailVereine* nichteMail_;
    TOffizielleAdressen* offizielle_;
    Vereinsliste vereine_;
    bool aktiviert_ = false;
    bool laeuft_ = false;
    int serverSatz_ = 1;
};

} // namespace wellar

namespace wellar {

// The club record numbers of the participant list's chosen lines: the text after
// each line's last tab, read as a number (-1 when it is none).
QSet<int> vereinsnummernAusListe(const QStringList& eintraege);

// Creates the dialog with its two companions, scales and shows it. From the
// participant list: which lists it wrote and the clubs it chose.
void zeigeMailAnVereine(Meet& meet, QWidget* parent, bool teilnehmerlistePdf = false, bool teilnehmerlisteHtml = false,
                        const QSet<int>& vereine = {});

} // namespace wellar
