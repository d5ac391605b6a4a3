// Dialog "Eingabe der erreichten Zeiten" of open-water meets: start numbers of the
// chosen event with their time or status, a typed start number and finish time
// written at once, the import of a ';' text file and the entry correction.
#pragma once

#include "wertfeld.h"

#include "freiwasserzeiten.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace wellar {

class TTabListBox;

class TEndzeitFreiwasser : public QDialog {
    Q_OBJECT
public:
    explicit TEndzeitFreiwasser(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    char SortiertNach = 'S';
    char Sortiere_Sonstige = 'N';

    void WKBereichChange();
    void EditStartnummerChange();
    void SchalterZuweisenClick();
    void Button1Click();
    // Both "Optionen": `sonstige` for the button below the list of other statuses.
    void SchalterOptionenClick(bool sonstige);
    // The import of a chosen file with chosen columns (Button1Click after its dialogs).
    void liesDatei(const QString& pfad, int spalteWk, int spalteNr, int spalteZeit);

    QComboBox *vonWK = nullptr, *bisWK = nullptr;
    QLabel *Titelanzeige1 = nullptr, *Titelanzeige2 = nullptr, *Titelanzeige3 = nullptr, *LabelEndzeit = nullptr;
    TTabListBox *Starterliste = nullptr, *Starterliste_Sonstige = nullptr;
    QGroupBox* GruppeSonstige = nullptr;
    QLineEdit* EditStartnummer = nullptr;
    ui::Wertfeld* EZeit = nullptr;
    QPushButton *SchalterZuweisen = nullptr, *Button1 = nullptr, *SchalterOptionen = nullptr, *SchalterKorrektur = nullptr,
                *SchalterStartNr = nullptr, *SchalterEndzeit = nullptr, *SchalterStartNr_Sonstige = nullptr,
                *SchalterStatus = nullptr, *SchalterEnde = nullptr, *HelpBtn = nullptr;
    QWidget* Panel1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormActivate();
    void zeigeListen(const FreiwasserListen& l);
    void sortiere();
    void zeigeSortierung();
    Meet& meet_;
    bool aktiviert_ = false;
    std::optional<Startnummer> aktuell_;
    QString letzterOrdner_;
};

// The times entry of an open-water meet (instead of the heat overview).
void zeigeFreiwasserZeiten(QWidget* parent, Meet& meet);

} // namespace wellar
