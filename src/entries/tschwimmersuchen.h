// TSchwimmerSuchen ("Schwimmer veranstaltungsweit suchen"): every swimmer of the meet
// in one sorted list (family name, first name, year, club with SG key), and the
// swimmer dialogs opened on the chosen one for correction.
#pragma once

#include "meet.h"

#include <QDialog>

#include <functional>

class QPushButton;

namespace wellar {

class TTabListBox;

// The lines of the list, sorted: "family\tfirst\tyear\tclub+SG\trecord". Relay teams,
// placeholders and names without a club are left out.
QStringList SchwimmerSuchListe(const Meet& meet);

class TSchwimmerSuchen : public QDialog {
    Q_OBJECT
public:
    explicit TSchwimmerSuchen(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();
    void FormActivate();
    void SetzeNamenListe();
    void SchalterKorrekturClick();

    // The swimmer dialogs on the shared current name record (default: TAuswahlAktiver).
    std::function<void()> korrekturDialoge;

    int aktSchwimmer = 0;
    TTabListBox* NamenListe = nullptr;
    QPushButton *SchalterKorrektur = nullptr, *SchalterEnde = nullptr, *HelpBtn = nullptr;

private:
    Meet* meet_;
};

} // namespace wellar
