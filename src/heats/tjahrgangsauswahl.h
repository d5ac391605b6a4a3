// Dialog "Jahrgangsauswahl": the still unseeded years of an event with their
// numbers of entries; each OK seeds the selected years as the next group.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace wellar {

class Setzlauf;
class TTabListBox;

class TJahrgangsauswahl : public QDialog {
    Q_OBJECT
public:
    explicit TJahrgangsauswahl(QWidget* parent = nullptr);
    void Scalieren();

    // Set by the seeding run before each showing.
    Setzlauf* lauf = nullptr;
    int aktHandicap = -1;
    bool viaSchalterOK = false;

    void SetzeJgListe();
    void Zaehlen();
    int AnzahlEffektiveMeldungen() const;
    void SchalterAlleClick();
    void SchalterInvertierenClick();
    void SchalterKeineClick();
    void SchalterOKClick();

    QLabel* WkNr = nullptr;
    TTabListBox* Liste = nullptr;
    QToolButton* SchalterAlle = nullptr;
    QToolButton* SchalterInvertieren = nullptr;
    QToolButton* SchalterKeine = nullptr;
    QLabel* AnzeigeJ = nullptr;
    QLabel* AnzeigeM = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();
};

} // namespace wellar
