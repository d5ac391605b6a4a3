// Dialog "altersbezogene Punktetabelle": the way into the age-related tables of the
// meet (tables 1 to 5) or into one masters table of the data folder; lists the bands
// and adds, edits, deletes and copies them.
#pragma once

#include "meet.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace wellar {

class TTabListBox;
class TaltersbezogenePunkte;

class TAuswahlPunktetabelle : public QDialog {
public:
    TAuswahlPunktetabelle(Meet& meet, TaltersbezogenePunkte& editor, QWidget* parent = nullptr);
    void Scalieren();

    // Masters mode; both false is meet mode.
    bool Masters25 = false;
    bool Masters50 = false;

    QComboBox* Tabelle = nullptr;
    TTabListBox* Auswahlliste = nullptr;
    QPushButton* SchalterNeu = nullptr;
    QPushButton* SchalterBearbeiten = nullptr;
    QPushButton* SchalterLoeschen = nullptr;
    QPushButton* wieMasters25 = nullptr;
    QPushButton* wieMasters50 = nullptr;
    QGroupBox* GruppeAltersklasse = nullptr;

    // The table in work.
    QString tabellenPfad() const;
    void FormShow();
    void TabelleChange();
    void SetzeAuswahlListe();
    void SchalterLoeschenClick();
    void wieMastersClick(bool bahn50);
    // Shows the band editor for band `satz` (0: new) and fills the list again.
    void zeigeBand(int satz);

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    int gewaehlterSatz() const;
    // The band the list shows as record `satz`, or none.
    const Pkt_Alter_Satz* gelistet(int satz) const;
    // The bands as the list shows them.
    std::vector<Pkt_Alter_Satz> gelistet_;
    Meet& meet_;
    TaltersbezogenePunkte& editor_;
    QGroupBox* GruppeTabelle = nullptr;
    QLabel* Label2 = nullptr;
};

// Opens the age-related tables of the meet (masters 0), or the masters table of
// 25 m (25) or 50 m (50) pools; file errors are reported.
void OeffneAltersPunktetabellen(Meet& meet, QWidget* eltern, int masters = 0);

} // namespace wellar
