// TForm1: Nuvoret's window. The user logs in with a name; from then on the window
// shows the messages to that name as cards (newest on top), keeps the list of the
// names present and sends messages to them. Two timers drive it: the message tick
// every 5 seconds and the presence tick every 30 seconds.
#pragma once

#include "austausch.h"

#include <QWidget>

#include <memory>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTimer;

namespace wellar::nuvoret {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // `parameter1`: the data folder as passed on the command line (may be empty).
    explicit TForm1(const QString& parameter1, Austausch::Uhr uhr = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // The start: creates the exchange folder, or shows the start error and ends
    // after 6 seconds when the data folder is missing. False in that case.
    bool FormActivate();

    void anmeldenClick();
    void EmpfaengerChange();
    void SendenClick();
    void NachrichtLesen(const nuvoret::Nachricht& n);
    void Timer1Timer();
    void Timer2Timer();
    void Timer_aus();
    void Timer_ein();

    // The logged-in user (empty before the login).
    const QString& benutzer() const { return benutzer_; }
    QString Kontakt;

    // The cards, newest first: title and message lines.
    struct Karte {
        QGroupBox* rahmen;
        QPlainTextEdit* memo;
        QLabel* titel;
        QPushButton* antworten;
        QPushButton* loeschen;
        QString absender;
    };
    const std::vector<Karte>& karten() const { return karten_; }
    void AntwortenClick(int index);
    void LoeschenClick(int index);

    QLineEdit* Benutzername;
    QPushButton* anmelden;
    QLabel* Label_Startfehler;
    QScrollArea* ScrollBox1;
    QWidget* Liste;
    QLabel* DummyLabel;
    QComboBox* Empfaenger;
    QPlainTextEdit* Nachricht;
    QPushButton* Senden;
    QTimer* Timer1;
    QTimer* Timer2;

signals:
    void programmEnde();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void stapeln();
    void namensFeld(QLineEdit* feld);

    QString parameter1_;
    std::unique_ptr<Austausch> austausch_;
    Austausch::Uhr uhr_;
    QString benutzer_;
    std::vector<Karte> karten_;  // newest first
    std::vector<QWidget*> nachLogin_;
    QLabel* labelBenutzer_;
};

} // namespace wellar::nuvoret
