// Dialog "Ausdruck des Medaillenspiegels" / "Export des Medaillenspiegels": the
// events, scoring categories and years of a medal table, its version and options,
// and the run of the printout or of the text or HTML file. Profiles and profile
// groups of the medal table are stored and run from here (medaillenprofil.h); a
// profile or group named in the pending profile text runs at the first activation.
#pragma once

#include "medaillendruck.h"

#include <QColor>
#include <QDialog>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;

namespace wellar {

class Druckauftraege;
class TAusdruckMedaillenspiegel;

// Parts of other subsystems the dialog calls; each stays empty until installed.
struct MedaillenspiegelHaken {
    // The print planning dialog editing the medal-table profile groups
    // (Spiegel_Profilgruppen.dat); "Profilgruppen einrichten" is disabled while missing.
    std::function<void(TAusdruckMedaillenspiegel&)> profilgruppePlanen;
};
MedaillenspiegelHaken& medaillenspiegelHaken();

class TAusdruckMedaillenspiegel : public QDialog {
    Q_OBJECT
public:
    TAusdruckMedaillenspiegel(Druckauftraege& auftraege, QWidget* parent = nullptr);
    void Scalieren();

    Meet& meet() const;
    Druckauftraege& auftraege() const { return *auftraege_; }

    // ---- published fields ----
    char prZS = 'A';
    bool Erststart = true;
    bool DialogSchliessen = true;
    bool AusgabeAufDrucker = true;
    // The main window's special marker ("#HP#..." while the meet homepage is prepared).
    QString LabelBesonderes;

    // The printer choice (the main window's dialog); true when confirmed.
    std::function<bool(QWidget*)> druckerWechsel;
    // Overrides the colour dialog (tests); an invalid colour = cancelled.
    std::function<QColor(const QColor& vorher)> farbWahl;
    // Overrides the save dialog (tests): proposed path in, chosen file out, empty = cancelled.
    std::function<QString(const QString& vorschlag, const QString& filter)> dateiWahl;

    void FormActivate();
    // The category list from the chosen events (the filters unchoose events first).
    void SetzeWertungsliste();
    // The year list from the chosen per-year categories.
    void SetzeJahrgaenge();
    // Counters, list buttons and OK.
    void SetzeSchalter();
    void SetzeUrkundenOptionen();
    void GruppeVersionClick();
    // The five filter boxes: every event chosen again, then filtered.
    void FilterClick();
    // "alle", "keine", "invertieren" of the three lists (0 events, 1 categories, 2 years).
    enum class Auswahl { Alle, Keine, Invertieren };
    void listenSchalter(int liste, Auswahl a);
    void CheckUrkundenClick();
    void EUrkundenExit();
    void DateiArtClick();
    void VarudEVAVidozedClick();
    void SchalterOKClick();
    void Timer1Timer();

    // Profiles (medaillenprofil.cpp).
    void ProfilSpeichernClick();
    void ProfilLadenClick();
    void ProfilgruppePlanenClick();
    void ProfilgruppeStartenClick();

    // The output state of a run from the controls.
    MedaillenAusgabe ausgabe() const;
    // Texts of the chosen items of a list, in list order.
    QStringList gewaehlt(const QListWidget* l) const;
    QStringList alle(const QListWidget* l) const;

    // ---- controls ----
    QGroupBox* GruppeWK = nullptr;
    QListWidget* WKListe = nullptr;
    QLabel* AnzeigeWK = nullptr;
    QPushButton* SchalterAlleWK = nullptr;
    QPushButton* SchalterInvertierenWK = nullptr;
    QPushButton* SchalterKeineWK = nullptr;
    QGroupBox* GruppeWertungen = nullptr;
    QListWidget* Wertungsliste = nullptr;
    // German label, character 15, translated label; in the order of Wertungsliste.
    QStringList WertungslisteSprache;
    QLabel* AnzeigeW = nullptr;
    QPushButton* SchalterAlleWertungen = nullptr;
    QPushButton* SchalterInvertierenWertungen = nullptr;
    QPushButton* SchalterKeineWertungen = nullptr;
    QGroupBox* GruppeJahrgaenge = nullptr;
    QListWidget* Jahrgaenge = nullptr;
    QLabel* AnzeigeJ = nullptr;
    QPushButton* SchalterAlleJahrgaenge = nullptr;
    QPushButton* SchalterInvertierenJahrgaenge = nullptr;
    QPushButton* SchalterKeineJahrgaenge = nullptr;
    QGroupBox* GruppeUeberschrift = nullptr;
    QLineEdit* EditUeberschrift1 = nullptr;
    QLineEdit* EditUeberschrift2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QComboBox* GruppeVersion = nullptr;
    QCheckBox* CheckMaennlich = nullptr;
    QCheckBox* CheckWeiblich = nullptr;
    QCheckBox* CheckMixed = nullptr;
    QCheckBox* CheckEinzel = nullptr;
    QCheckBox* CheckStaffel = nullptr;
    QCheckBox* CheckKeineHandicaps = nullptr;
    QCheckBox* CheckNurHandicaps = nullptr;
    QGroupBox* GruppeOptionen = nullptr;
    QLabel* Label3 = nullptr;
    QSpinBox* AbSeite = nullptr;
    QCheckBox* CheckSGSchluessel = nullptr;
    QCheckBox* CheckBisPlatz = nullptr;
    QSpinBox* bisPlatz = nullptr;
    QCheckBox* CheckUrkunden = nullptr;
    QLabel* LabelUrkunden = nullptr;
    QLineEdit* EUrkunden = nullptr;
    // The certificate path as shown or last written: only a change of it is written.
    QString urkundenLinkGelesen_;
    QLabel* LabelMaxUrkunden = nullptr;
    QSpinBox* maxUrkunden = nullptr;
    QGroupBox* GruppeDateiArt = nullptr;
    QRadioButton* RadioTXT = nullptr;
    QRadioButton* RadioHTML = nullptr;
    QGroupBox* GruppeZeichensatz = nullptr;
    QRadioButton* RadioAnsi = nullptr;
    QRadioButton* RadioASCII437 = nullptr;
    QRadioButton* RadioASCII850 = nullptr;
    QGroupBox* GruppeHTML = nullptr;
    QFrame* ShapeHintergrund = nullptr;
    QPushButton* SchalterHTMLHintergrund = nullptr;
    QCheckBox* CheckFTP = nullptr;
    QCheckBox* VarudEVAVidozed = nullptr;
    QLabel* LabelBanner = nullptr;
    QFrame* ShapeBanner = nullptr;
    QLabel* TextBanner = nullptr;
    QPushButton* SchalterBannerHintergrund = nullptr;
    QGroupBox* GruppeDrucker = nullptr;
    QLabel* Druckername = nullptr;
    QSpinBox* Kopien = nullptr;
    QPushButton* Druckerwechsel = nullptr;
    QGroupBox* GruppeOK = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* SchalterHilfe = nullptr;
    QPushButton* ProfilSpeichern = nullptr;
    QPushButton* ProfilLaden = nullptr;
    QPushButton* ProfilgruppePlanen = nullptr;
    QPushButton* ProfilgruppeStarten = nullptr;
    QLabel* LabelAnonym = nullptr;
    QTimer* Timer1 = nullptr;
    // The files written by the last run, for the upload.
    QStringList FTPListe;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void done(int r) override;

private:
    void aufbauen();
    void waehleFarbe(QFrame* feld);
    void druckLauf();
    void dateiLauf();
    void profilAutostart();
    void SchalterHilfeClick();

    Druckauftraege* auftraege_;
};

} // namespace wellar
