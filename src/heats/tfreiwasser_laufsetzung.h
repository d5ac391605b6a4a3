// Dialog "Sortieren des Meldeergebnisses" of open-water meets: the entries of an event
// are put into start waves by hand; every change is written at once.
#pragma once

#include "freiwasserlaeufe.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace wellar {

class Meet;
class TAKTeilnehmer;
class TTabListBox;

class TFreiwasser_Laufsetzung : public QDialog {
    Q_OBJECT
public:
    explicit TFreiwasser_Laufsetzung(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    int16_t vonWkInt = 1;
    bool viaSchalterOK = false;
    char ohne_SortiertNach = 'M';
    char Lauf_SortiertNach = 'M';

    void vonWKChange();
    void SetzeListeVon();
    void SetzeListeNach();
    void Schalter_in_LaufClick();
    void Schalter_aus_LaufClick();
    // `vor`: the new heat comes before the chosen one, else behind it.
    void Schalter_Lauf_einfuegen_hClick(bool vor);
    void Schalter_Lauf_loeschenClick();
    void Setze_Arbeitsschalter();
    // Toggles a list's order for a sort button ('J' year, 'M' entry time) and re-sorts.
    void sortiereOhne(char taste);
    void sortiereLauf(char taste);

    QComboBox* vonWK = nullptr;
    QComboBox* LaufNr = nullptr;
    TTabListBox* ListeVon = nullptr;
    TTabListBox* ListeNach = nullptr;
    QPushButton* Schalter_ohne_Abmeldungen = nullptr;
    QPushButton* Schalter_Lauf_Abmeldungen = nullptr;
    QPushButton* SchalterJahrgang_ohne = nullptr;
    QPushButton* SchalterMeldezeit_ohne = nullptr;
    QPushButton* SchalterJahrgang_Lauf = nullptr;
    QPushButton* SchalterMeldezeit_Lauf = nullptr;
    QPushButton* Schalter_ohne_alle = nullptr;
    QPushButton* Schalter_ohne_keine = nullptr;
    QPushButton* Schalter_ohne_invertieren = nullptr;
    QPushButton* Schalter_Lauf_Alle = nullptr;
    QPushButton* Schalter_Lauf_keine = nullptr;
    QPushButton* Schalter_Lauf_Invertieren = nullptr;
    QPushButton* Schalter_in_Lauf = nullptr;
    QPushButton* Schalter_aus_Lauf = nullptr;
    QPushButton* Schalter_Lauf_einfuegen_v = nullptr;
    QPushButton* Schalter_Lauf_einfuegen_h = nullptr;
    QPushButton* Schalter_Lauf_loeschen = nullptr;
    QLabel* TitelAnzeige = nullptr;
    QLabel* AnzahlOhne = nullptr;
    QLabel* BisherigeTeilnehmer = nullptr;
    TAKTeilnehmer* Panel = nullptr;
    QPushButton* SchalterEnde = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void FormActivate();
    std::vector<int> markierteEintraege(TTabListBox* liste) const;

    Meet& meet_;
    bool aktiviert_ = false;
    // The entries each list shows, as read when it was filled: a move writes only over these.
    GeleseneMeldungen gelesenVon_, gelesenNach_;
};

} // namespace wellar
