// TJgWahl ("Jahrgänge"): the years of birth taken into a protocol sort. The sort
// shows it modally and then asks JgOK for each entry's year; OK only with a year
// chosen. The list holds the years of every event of the sort's range.
#pragma once

#include "meet.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace wellar {

class TJgWahl : public QDialog {
    Q_OBJECT
public:
    explicit TJgWahl(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    // The sort's range (event numbers); set before the dialog is shown.
    int vonWK = 1;
    int bisWK = 1;

    // Adds the years of the range that are not listed yet and clears the choice.
    void FormActivate();
    void SchalterAlleClick();
    void SchalterInvertierenClick();
    void SchalterKeineClick();
    void JahrgaengeClick();
    void SpeedAltersklasseClick();
    void SchalterOKClick();
    // The year ("2010", or "ohne" for a year that is no number) is chosen.
    bool JgOK(const QString& jahr) const;
    bool altersklassenGezeigt() const { return akGezeigt_; }

    QLabel* Label1 = nullptr;
    QListWidget* Jahrgaenge = nullptr;
    QToolButton* SchalterAlle = nullptr;
    QToolButton* SchalterInvertieren = nullptr;
    QToolButton* SchalterKeine = nullptr;
    QPushButton* SpeedAltersklasse = nullptr;
    QPushButton* SchalterOK = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override {} // ends only through OK

private:
    Meet* meet_;
    QString datum_;
    bool akGezeigt_ = false;
};

} // namespace wellar
