// Dialog "Datenstamm des Vereins": creates and corrects the clubs of the open meet.
//
// The caller creates it, calls Scalieren and shows it modally; every showing starts
// at "## neuer Verein ##". OK saves the club shown (or runs a deletion action) and
// closes only when that succeeded; every way out leaves the meet's shared club record
// as it was when the dialog was shown. Callers rebuild their club lists afterwards.
#pragma once

#include "wertfeld.h"

#include <optional>

#include "vereinsarchiv.h"
#include "vereinspeichern.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace wellar {

class Meet;
class TVereinDlg;

// The three buttons that exchange the club with the club archive.
enum class VereinsarchivAktion { Archivieren, Lesen, Loeschen };
// The deletion options checked when OK is pressed.
struct VereinLoeschWahl {
    bool komplett = false;          // " Verein komplett löschen "
    bool meldungen = false;         // " alle Meldungen löschen "
    bool unbenutzteNamen = false;   // " unbenutzte Namen löschen "
    bool platzhalter = false;       // " alle Meldungen mit Platzhalter-Namen versehen "
    bool namenVerschieben = false;  // " Namen verschieben "
};

// Parts of the club dialog that other parts of the program install. While one is
// unset, its buttons stay disabled.
using VereinsarchivHaken = std::function<void(TVereinDlg&, VereinsarchivAktion)>;
VereinsarchivHaken& VereinsarchivAktionen();
// Carries out the checked deletion action of the club shown. Abgebrochen keeps the
// dialog open with nothing done; Ausgefuehrt is followed by the club's save;
// VereinGeloescht closes the dialog without saving.
enum class VereinLoeschErgebnis { Abgebrochen, Ausgefuehrt, VereinGeloescht };
using VereinLoeschHaken = std::function<VereinLoeschErgebnis(TVereinDlg&, const VereinLoeschWahl&)>;
VereinLoeschHaken& VereinLoeschAktionen();
// The judges of a club ("Kampfrichter"); `vorgabeVerein` is the club's list text.
using KampfrichterHaken = std::function<void(Meet&, QWidget* eltern, const QString& vorgabeVerein)>;
KampfrichterHaken& KampfrichterDialog();

// Address of the federation's online club finder.
inline const QString kVereinsfinderAdresse = QStringLiteral("https://www.dsv.de/");

class TVereinDlg : public QDialog {
    Q_OBJECT
public:
    explicit TVereinDlg(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    Meet& meet() const { return meet_; }

    // State of the showing.
    QString AltArchiv;
    int Vereinsname = 0;
    int Listenwahl = 0;
    bool Land_Modified = false;
    bool KeinePunkte_Modified = false;
    bool Vormerkung_Modified = false;
    bool Verband_Modified = false;
    bool VSortierschluessel_Modified = false;
    bool viaSchalterOK = false;

    void SetzeVereinsliste();
    void SucheSortierschluessel();
    bool VereinGeaendert();
    bool SpeichereVerein();
    // The form's fields as the save reads them.
    // What the dialog shows, its values as their fields let them be taken; none when a
    // field refused its text.
    std::optional<VereinEingabe> eingabe();

    void VereinslisteClick(int index);
    void VerbandChange();
    void VKennzifferExit();
    void SchalterAndererVereinClick();
    void SucheVereinsIDClick();
    void EMailClick();
    void SchalterKampfrichterClick();
    void RadioGruppePunkteClick();
    void OKBtnClick();
    // The deletion options exclude each other; while one is checked the club list
    // is locked.
    void CheckLoeschenClick(QCheckBox* geklickt);
    // Fills the fields from a club archive entry; the club is stored when saved.
    void uebernimmArchivdaten(const Vereinsarchivdaten& a);

    QComboBox* Vereinsliste = nullptr;
    QLineEdit* VBezeichnung = nullptr;
    QLineEdit* VLangname = nullptr;
    QLineEdit* VOrt = nullptr;
    QLineEdit* VSchluessel = nullptr;
    QComboBox* Verband = nullptr;
    QToolButton* SchalterAndererVerein = nullptr;
    QLabel* LabelKennziffer = nullptr;
    ui::Wertfeld* VKennziffer = nullptr;
    QToolButton* SucheVereinsID = nullptr;
    QComboBox* Archiv = nullptr;
    QToolButton* SchalterVereinArchivieren = nullptr;
    QToolButton* SchalterVereinsarchivLesen = nullptr;
    QToolButton* SchalterVereinsarchivLoeschen = nullptr;
    QComboBox* VSortierschluessel = nullptr;
    QLabel* LabelPartner = nullptr;
    QLineEdit* Partner = nullptr;
    QLineEdit* Strasse = nullptr;
    QLineEdit* PLZ = nullptr;
    QLineEdit* Ort = nullptr;
    QComboBox* Land = nullptr;
    QLineEdit* Telefon = nullptr;
    QLineEdit* Fax = nullptr;
    QLabel* LabelEMail = nullptr;
    QLineEdit* eMail = nullptr;
    QPushButton* SchalterKampfrichter = nullptr;
    QGroupBox* RadioGruppePunkte = nullptr;
    QRadioButton* RadioPunkte = nullptr;
    QRadioButton* RadioZeiten = nullptr;
    ui::Wertfeld* PunkteM = nullptr;
    ui::Wertfeld* PunkteW = nullptr;
    ui::Wertfeld* PunkteG = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    ui::Wertfeld* EditPauschale = nullptr;
    ui::Wertfeld* EditProzentsatz = nullptr;
    QCheckBox* CheckKeinePunkte = nullptr;
    QCheckBox* Check_Vormerkung = nullptr;
    QCheckBox* CheckLoeschen = nullptr;
    QCheckBox* CheckNamenLoeschen = nullptr;
    QCheckBox* CheckUnbenutzteNamen = nullptr;
    QCheckBox* CheckPlatzhalter = nullptr;
    QCheckBox* CheckNamenVerschieben = nullptr;
    QGroupBox* GruppeOK = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

public slots:
    // The closing rule: every way out passes here.
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();
    void leereFelder();
    void zeigeListeneintrag();
    void ladeVerein(const QString& text);
    void zeigePunkte(const Vereinssatz& v);
    void setzeLand(const QString& land);
    void setzeVerbandEintrag(const QString& text);
    void entferneAndere();
    // The archive buttons: by the association rule (a federation entry with an ID
    // above 0) or, when loading a club or leaving the ID, any ID above 0.
    void setzeArchivSchalter(bool verbandsregel = false);
    void setzeLoeschOptionen(bool an);
    void waehleListentext(const QString& text);
    void MemoChange();
    void richteFeldschritteEin();
    QList<QLineEdit*> schrittfelder() const;
    void brichFeldschritteAb();
    void zeigePlzGanz();
    // Whether the focus is going to Abbruch: a field left so is not checked.
    bool gehtZuAbbruch() const;
    void stelleVereinWiederHer();

    Meet& meet_;
    // The club shown as it was read, before the form touched it; none for a new club.
    std::optional<Vereinssatz> gelesen_;
    QStringList archivListe_;
    QString punkteKopie_[3];
    bool memoGeaendert_ = false;
    bool laden_ = false;
    bool loeschenErlaubt_ = false;
};

} // namespace wellar
