// Dialog "Wettkampf-Zuordnung": the user assigns every event of the meet being
// imported to an event of the current meet. It works on the import's event map.
#pragma once

#include "wkzuordnung.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

namespace wellar {
class TTabListBox;
}

namespace wellar::meet {

class TWkTitelVergleich : public QDialog {
    Q_OBJECT
public:
    TWkTitelVergleich(WkZuordnung& karte, QWidget* parent = nullptr);
    void Scalieren();

    void FormActivate();
    void ListeQuelleClick();
    void ListeZielClick();
    void OKBtnClick();

    QGroupBox* GruppeQuelle = nullptr;
    QGroupBox* GruppeZiel = nullptr;
    QGroupBox* GruppeOK = nullptr;
    TTabListBox* ListeQuelle = nullptr;
    TTabListBox* ListeZiel = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    QLabel* Hinweistafel = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void SetzeQuellZeile(int satzNr);
    void waehleZiel(int zeile);

    WkZuordnung& karte_;
    bool aktiviert_ = false;
};

} // namespace wellar::meet
