// Dialog that inserts an empty lane into every heat of the chosen events ('E') or
// changes the lane count of events without heats ('Ä').
#pragma once

#include <QChar>
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace wellar {

class Meet;

class TBahnzahl_erweitern : public QDialog {
    Q_OBJECT
public:
    explicit TBahnzahl_erweitern(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    // 'E' insert empty lanes, 'Ä' change the lane count; set before Scalieren.
    QChar Version = QLatin1Char('E');
    // The program's standard lane count, preselected in AuswahlBahnen.
    int standardBahnen = 8;
    // Text of the menu path to the start-list deletion (by the current main menu).
    bool zweitesMenue = false;

    void WKListeClick();
    void PruefeBahnzahl();
    void PruefeMeldeergebnis();
    void SchalterOKClick();

    QListWidget* WKListe = nullptr;
    QPushButton* SchalterAlle = nullptr;
    QPushButton* SchalterInvertieren = nullptr;
    QPushButton* SchalterKeine = nullptr;
    QGroupBox* GruppeBahn1 = nullptr;
    QGroupBox* GruppeBahn2 = nullptr;
    QRadioButton* vor1 = nullptr;
    QRadioButton* hinter1 = nullptr;
    QRadioButton* vor2 = nullptr;
    QRadioButton* hinter2 = nullptr;
    QComboBox* BahnListe1 = nullptr;
    QComboBox* BahnListe2 = nullptr;
    QGroupBox* GruppeNeueBahnenZahl = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* AuswahlBahnen = nullptr;
    QGroupBox* falscheBahnen = nullptr;
    QLabel* FehlerLabelE = nullptr;
    QLabel* FehlerLabelA1 = nullptr;
    QLabel* FehlerLabelA2 = nullptr;
    QGroupBox* Feld = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterCancel = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();
    std::vector<int> gewaehlteWk() const;

    Meet& meet_;
    bool aktiviert_ = false;
};

} // namespace wellar
