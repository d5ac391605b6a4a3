// Dialog "Rekordvermerke löschen": the record marks of one event, either those that
// may influence each other ('L') or those whose validity may depend on the
// swimmer's nationality ('N'); the marks of the selected lines are deleted on OK.
#pragma once

#include "rekordvermerke.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace wellar {

class TTabListBox;

class TRekorde_loeschen : public QDialog {
    Q_OBJECT
public:
    explicit TRekorde_loeschen(Meet& meet, QWidget* parent = nullptr);

    void Scalieren();
    void Aufbau(int prWK);
    void Aufbau_Nat(int prWK);
    void SchalterOKClick();
    void HelpBtnClick();

    char Version = 'L';
    // Entries of the 'L' list that carry marks.
    const std::vector<int>& SatzNrListe() const { return liste_.satzNrListe; }

    QLabel* Label1 = nullptr;
    TTabListBox* TabListBox1 = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GruppeOK = nullptr;
    QCheckBox* Check_deaktivieren = nullptr;
    QLabel* Pass_Image = nullptr;
    QPushButton *SchalterOK = nullptr, *HelpBtn = nullptr;

public slots:
    // Left only through OK.
    void reject() override {}

private:
    void fuelle(const RekordvermerkListe& l, const QVector<int>& tabs);

    Meet& meet_;
    int wk_ = 0;
    RekordvermerkListe liste_;
};

// After a successful protocol sort of events von..bis: the nationality lists (while
// that check is on) and the lists of marks on several entries, each shown for the
// events where it has something to show.
void RekordvermerkeNachSortierung(Meet& meet, int von, int bis);

} // namespace wellar
