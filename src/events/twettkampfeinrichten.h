// Dialog "Wettkampf einrichten": sets up the events of the open meet one by one,
// with their split distances, options and scoring categories; it appends, inserts
// and deletes events. In the split-time check mode it walks through the events and
// stops only where a split distance needs the user.
#pragma once

#include "wertfeld.h"

#include "meet.h"
#include "satzzugriff.h"

#include <QDialog>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace wellar {

class TWettkampfEinrichten : public QDialog {
    Q_OBJECT
public:
    TWettkampfEinrichten(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    // Split-time check mode (set before the dialog is shown).
    bool NurZwischenzeitenkontrolle = false;
    // The meet's split-time interval changed (check mode).
    bool ZwischenzeitenWechsel_100_50 = false;
    // Set to 1 by the caller before each showing; 4 when the dialog wants to be
    // shown again (after an event was deleted).
    int Rueckgabe = 1;

    // The event shown (1-based); while a new event is not stored yet, its number.
    int aktuellerWettkampf() const { return aktuell_; }
    // Shows event n (the current one is stored first); false when it could not be stored.
    bool zeigeWettkampf(int n);

    // The entry-fee dialog of the clubs' subsystem, opened by "Meldegeld".
    static void setzeMeldegeldDialog(std::function<void(Meet&, QWidget*)> dialog);
    // The meet sections dialog, opened by a click on the date (an event's date is
    // its section's).
    static void setzeAbschnittsDialog(std::function<void(Meet&, QWidget*)> dialog);

    // Button handlers (public so that the command and the tests can drive them).
    bool SchalterNeuClick();
    bool SchalterEinfuegenClick();
    void SchalterLoeschenClick();
    void SchalterOKClick();
    void SchalterWeiterClick();
    void SchalterWertungNeuClick();
    void SchalterWertungBearbeitenClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void baueOberflaeche();
    void ladeListen();
    void ladeWettkampf(int n);
    void neuerWettkampf(int position);
    void zeigeFormular();
    bool speichereAktuellen();
    // The split distances of event nr over the record as read; false after a refusal.
    bool speichereZwischenzeiten(int nr);
    // Shows the page of a field and enters it.
    void zeigeFeld(QWidget* feld);
    void zeigeWertungen();
    void zeigeZwischenzeiten();
    // The split distances as their fields let them be taken; false when one refused.
    bool liesZwischenzeiten();
    void setzeStandardZwischenzeiten(bool anzahlNeu);
    void pruefeZwischenzeitenAb(int n);
    void setzeNurZwischenzeiten(bool an);
    void aktualisiereNavigation();
    int intervall() const;
    bool isoDatum() const;
    bool freiwasser() const;

    Meet* meet_;
    std::vector<WkTitelSatz> titel_;     // the events as stored, index = event number
    Satzliste<Wertungskonservensatz> konserven_;
    int aktuell_ = 0;
    int einfuegenAn_ = 0;                // position of a new event not stored yet (0: none)
    WkTitelSatz wk_;
    Zwischenzeitensatz zz_;
    // The event's split record as read when it was loaded (or inserted).
    Zwischenzeitensatz zzGelesen_{};
    bool laedt_ = false;

    QTabWidget* seiten_ = nullptr;
    QComboBox* auswahlWk_ = nullptr;
    QLabel* lfdNr_ = nullptr;
    QPushButton* zurueck_ = nullptr;
    QPushButton* vor_ = nullptr;
    // Wettkampf
    QLineEdit* wkNr_ = nullptr;
    QSpinBox* abschnitt_ = nullptr;
    QComboBox* titelAuswahl_ = nullptr;
    ui::Wertfeld* datum_ = nullptr;
    QComboBox* geschlecht_ = nullptr;
    QComboBox* bahnen_ = nullptr;
    ui::Wertfeld* aeltester_ = nullptr;
    ui::Wertfeld* juengster_ = nullptr;
    ui::Wertfeld* minZeit_ = nullptr;
    ui::Wertfeld* maxZeit_ = nullptr;
    QSpinBox* vorlauf_ = nullptr;
    QSpinBox* staffel_ = nullptr;
    // Zwischenzeiten
    QSpinBox* anzahlZz_ = nullptr;
    ui::Wertfeld* strecken_[31] = {};
    QPushButton* weiter_ = nullptr;
    // Optionen
    QComboBox* ausuebung_ = nullptr;
    QComboBox* bestenliste_ = nullptr;
    QCheckBox* benutzeHandicap_ = nullptr;
    QSpinBox* handicap_ = nullptr;
    QCheckBox* nachPunkten_ = nullptr;
    QCheckBox* dezimal_ = nullptr;
    QCheckBox* anschlussRangliste_ = nullptr;
    QComboBox* rangliste_ = nullptr;
    QComboBox* schwimmstil_ = nullptr;
    // Wertungen
    QListWidget* wertungen_ = nullptr;
    QComboBox* uebernahme_ = nullptr;
    // Knöpfe
    QPushButton* neu_ = nullptr;
    QPushButton* einfuegen_ = nullptr;
    QPushButton* loeschen_ = nullptr;
    QPushButton* meldegeld_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* abbruch_ = nullptr;
};

} // namespace wellar
