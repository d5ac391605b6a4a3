// Dialog "Handicaps" / "Siegertitel": renames the handicap classes or the victory
// titles of the open meet in place.
#pragma once

#include <QDialog>
#include <QStringList>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace wellar {

class Meet;

class THandicaps : public QDialog {
    Q_OBJECT
public:
    THandicaps(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    // 'H' handicap classes, 'S' victory titles; set before showing.
    char Version = 'H';

    void ListeClick();
    void SchalterZuweisenClick();
    void SchalterOKClick();

    QListWidget* Liste = nullptr;
    QLineEdit* EditSchadensklasse = nullptr;
    QPushButton* SchalterZuweisen = nullptr;
    QPlainTextEdit* Memo = nullptr;
    QGroupBox* GruppeOK = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void fuellen();
    Meet& meet_;
    QStringList gelesen_;  // the names as loaded: what OK writes over
};

} // namespace wellar
