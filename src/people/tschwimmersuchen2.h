// Dialog "Schwimmer veranstaltungsweit suchen": picks the swimmer of the open meet
// who takes over the entries of a deleted person.
#pragma once

#include <QDialog>
#include <QStringList>

class QPushButton;

namespace wellar {

class Meet;
class TTabListBox;

// One line per swimmer ('M', 'W', 'D' with a club) except `negativName`: family name,
// first name, year, club list text and the record number, TAB-separated; sorted.
QStringList schwimmerSuchListe(const Meet& meet, int negativName);

class TSchwimmerSuchen2 : public QDialog {
    Q_OBJECT
public:
    TSchwimmerSuchen2(const Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    int NegativName = 0;
    // The picked record; 0 until a pick is confirmed.
    int AuswahlName = 0;

    void SetzeNamenListe();
    void SchalterOKClick();

    TTabListBox* NamenListe = nullptr;
    QPushButton* SchalterOK = nullptr;
    // A way out when nobody can take the entries over: nothing is chosen.
    QPushButton* SchalterAbbruch = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    const Meet& meet_;
};

} // namespace wellar
