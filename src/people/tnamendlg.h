// Dialog "Datenstamm des Aktiven": creates, corrects, withdraws and deletes one
// swimmer or relay team of the open meet. The caller loads the person (record 0 for a
// new one) into the meet's current name record, sets AktuellBenutzterVerein and shows
// it; exec() gives mrOK ("&OK"), mrAlle ("OK && &Ende") or 0 (nothing written).
#pragma once

#include "wertfeld.h"

#include <optional>

#include "aktivendaten.h"

#include <QDialog>
#include <QList>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace wellar {

class Meet;

class TNamenDlg : public QDialog {
    Q_OBJECT
public:
    TNamenDlg(Meet& meet, QWidget* parent = nullptr);
    ~TNamenDlg() override;
    void Scalieren();

    bool viaSchalterOK = false;
    bool Start = false;
    QString AktuellBenutzterVerein;
    int AktivenName = 0;
    bool Neustart = false;

    // Picks the swimmer who takes over the entries of a deleted person; the meet-wide
    // swimmer search unless a caller (or a test) puts another in.
    UebernehmerWahl waehleUebernehmer;

    // The values the controls hold, as the closing checks read them.
    // What the dialog shows, its values as their fields let them be taken; none when a
    // field refused its text.
    std::optional<AktivenEingabe> eingabe();

    void OKBtnClick();
    void SchalterEndeClick();
    void CheckLoeschenClick();
    void ComboGeschlechtChange();
    void BezeichnungenBearbeitenClick();
    void RadioPunkteClick();

    QTabWidget* Seiten = nullptr;
    QLabel* LabelFamilienname = nullptr;
    QLineEdit* EFamilienname = nullptr;
    QLineEdit* EVorname = nullptr;
    ui::Wertfeld* EJahrgang = nullptr;
    QComboBox* ComboGeschlecht = nullptr;
    QComboBox* ComboVerein = nullptr;
    QLineEdit* EWkPass = nullptr;
    QLineEdit* ENamenzusatz = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* SchalterEnde = nullptr;
    QPushButton* CancelBtn = nullptr;
    QCheckBox* CheckAbmeldung = nullptr;
    QCheckBox* CheckKeinePunkte = nullptr;
    QCheckBox* CheckLoeschen = nullptr;
    QLabel* LabelNichtMoeglich = nullptr;
    QGroupBox* GruppeGross = nullptr;
    QRadioButton* RadioKomplett = nullptr;
    QRadioButton* RadioReserviert = nullptr;
    QRadioButton* RadioVerschmelzen = nullptr;
    QRadioButton* RadioPunkte = nullptr;
    QRadioButton* RadioZeiten = nullptr;
    ui::Wertfeld* PunkteG = nullptr;
    std::array<QCheckBox*, 5> CheckCup{};
    std::array<QComboBox*, 16> ComboHandicap{};
    QComboBox* ComboTrainer = nullptr;
    std::array<QComboBox*, 3> ComboNation{};
    QLineEdit* EVerwendungszweck = nullptr;
    QCheckBox* CheckAnonym = nullptr;
    QLineEdit* EWkPassDBS = nullptr;
    QLineEdit* EWkPassIPC = nullptr;
    QLineEdit* EExceptions = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();
    void zuruecksetzen();
    void fuelleHandicaps(const std::array<int, 16>& auswahl);
    void setzeStaffel(bool staffel);
    void zeigePunkte();
    void schliessen(int ergebnis);
    // The fields with entering and leaving steps of this dialog.
    QList<QLineEdit*> schrittfelder() const;
    QWidget* feldVon(AktivenFeld f) const;

    Meet& meet_;
    // The person and its extra record as the form was filled from them.
    std::optional<Namensatz> gelesen_;
    std::optional<Namen2Satz> gelesen2_;
};

} // namespace wellar
