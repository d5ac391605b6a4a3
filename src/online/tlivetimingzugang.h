// TLivetimingZugang "Zugangsdaten Livetiming": the access data of the live-timing
// service (Liveticker.ini) and the open meet's number at the service.
#pragma once

#include "wertfeld.h"

#include "livetiming.h"
#include "records.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace wellar {

class Meet;

// Address of the service's administration page and of its operator.
inline const QString kLivetimingAdminSeite = QStringLiteral("https://livetiming.example.org/admin/");
inline const QString kLivetimingBetreiber = QStringLiteral("livetiming@example.org");
inline const QString kLivetimingServer = QStringLiteral("livetiming.example.org");

class TLivetimingZugang : public QDialog {
    Q_OBJECT
public:
    // `meet` is the open meet, or nullptr.
    TLivetimingZugang(const QString& programmOrdner, Meet* meet, QWidget* parent = nullptr,
                      const FtpPasswortSpeicher& speicher = FtpPasswortSpeicher());
    void Scalieren();
    void FormActivate();

    void SchalterOKClick();
    void Zugangsdaten_beantragenClick();
    void SpeedButton2Click();

    QLineEdit* Servername = nullptr;
    QLineEdit* Datenbank = nullptr;
    QLineEdit* Username = nullptr;
    QLineEdit* Passwort = nullptr;
    QLineEdit* ProgrammPfad = nullptr;
    ui::Wertfeld* VeranID = nullptr;
    QLabel* LabelVeranID = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* Zugangsdaten_beantragen = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* SchalterHilfe = nullptr;

    online::LiveTickerDaten LivetickerIniDaten;
    bool AusgangStopp = false;
    // The program's file chosen as SpeedButton2 asks for it (tests answer here); unset,
    // the file dialog asks. Empty: nothing chosen.
    std::function<QString()> programmWahl;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString programmOrdner_;
    Meet* meet_;
    FtpPasswortSpeicher speicher_;
    // The meet's title record as the dialog read it when it opened: the number shown
    // is written over it, and only when the user changed it.
    VeranstaltungTitSatz titelGelesen_{};
};

// The handler of every live-timing menu item (`name` is the first menu's item name):
// "Zugangsdaten", "Veranstaltung einrichten", "manuelle Datenübertragung".
struct LivetimingUmgebung {
    QString programmOrdner;
    Meet* meet = nullptr;
    QWidget* fenster = nullptr;
    std::function<void()> menueAktualisieren;
    FtpPasswortSpeicher speicher;
    std::function<bool(const QString& programm, const QString& ordner)> starte;
};
void LivetimingMenue(const QString& name, const LivetimingUmgebung& u);

} // namespace wellar
