// TNamenauswahl ("Namenauswahl"): during club-wise start cards with single names
// the user picks, club by club, the persons whose cards are printed.
#pragma once

#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace wellar {

class TNamenauswahl : public QDialog {
    Q_OBJECT
public:
    explicit TNamenauswahl(QWidget* parent = nullptr);

    bool Mehrfachauswahl = true;

    void Scalieren();
    void SetzeAuswahlAnzeige();
    void NamenlisteClick();
    void SchalterAlleVereineClick();
    void SchalterInvertierenVereineClick();
    void SchalterKeineVereineClick();
    // The selected lines, in list order.
    QStringList gewaehlteNamen() const;

    QGroupBox* GruppeNamen = nullptr;
    QListWidget* Namenliste = nullptr;
    QLabel* Ausgewaehlt = nullptr;
    QToolButton* SchalterAlleVereine = nullptr;
    QToolButton* SchalterInvertierenVereine = nullptr;
    QToolButton* SchalterKeineVereine = nullptr;
    QFrame* RahmenAchtung = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
};

} // namespace wellar
