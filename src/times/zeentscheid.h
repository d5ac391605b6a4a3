// Finish-judge decision ("ZE-Entscheidung") on the heat loaded in the heat
// overview: average the final times of chosen lanes (more than 20 hundredths
// apart only with the referee's consent), give finish-judge marks that order
// equal times, print a receipt and write the decision back into the lane records
// and the last relay leg in the heat's lock file.
#pragma once

#include "wertfeld.h"

#include "laufuebersicht.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

namespace wellar {

class Druckauftraege;
class Druckkit;

// Hundredths of an 8-character time text (" 1:00,01" -> 6001); fractions cut.
int zeitInHundertstel(const QString& zeit);
// The 8-character text of a number of hundredths (" 0:59,99").
QString hundertstelAlsZeit(int hundertstel);

struct ZeZeile {
    enum class Zustand { NichtGewaehlt, Gewaehlt, Gemittelt };
    bool sichtbar = false;
    QString name;              // "Bahn 3:"
    QString endzeit = kLeereZeit;
    int ze = 0;
    Zustand zustand = Zustand::NichtGewaehlt;
};

// The rows of the dialog as data; the dialog shows them.
class ZeEntscheidung {
public:
    // The lanes of the loaded heat; only lanes swum, disqualified or out of
    // competition within the lane count take part.
    void fuelle(const Laufuebersicht& lauf);
    void fuelle(const std::vector<Angabensatz>& angaben, const QStringList& labels, int bahnen);

    std::array<ZeZeile, 20>& zeilen() { return zeilen_; }
    const std::array<ZeZeile, 20>& zeilen() const { return zeilen_; }
    // A click on row r (0..19): not chosen <-> chosen; averaged rows stay.
    void waehle(int r);
    int anzahlGewaehlt() const;
    // Averages the chosen rows (asks for consent above 20 hundredths). True when done.
    bool mitteln();
    // The new finish order (the heat overview's rule).
    QString neuerEinlauf() const;
    // OK: times and marks into the lane records; relays also into slot
    // `Zwischenzeiten` + 1 of the last leg of each row in the lock file.
    // The lock file is the station's own work copy (`recht`).
    void schreibeZurueck(const Satzschreibrecht& recht, std::vector<Angabensatz>& angaben, const QString& sperrdatei, int staffelteilnehmer,
                         int zwischenzeiten) const;
    // The receipt on one page; false when the job could not start.
    bool druckeBeleg(Druckauftraege& auftraege, const std::vector<Angabensatz>& vorher, const QString& wk,
                     const QString& lauf) const;

private:
    std::array<ZeZeile, 20> zeilen_{};
    QStringList labels_;
};

class TZE_Entscheid : public QDialog {
    Q_OBJECT
public:
    TZE_Entscheid(Laufuebersicht& lauf, QWidget* parent = nullptr);
    void Scalieren();
    void setzeBisher(const QString& text);
    // Where the receipt goes (the main window's print jobs).
    Druckauftraege* druck = nullptr;

    ZeEntscheidung& modell() { return m_; }
    void BahnAuswahl(int bahn);
    void SchalterMittelnClick();
    void SetzeNeuenEinlauf();
    void SchalterOKClick();
    void SchalterAusdruckClick();

    QLabel *BisherLabel = nullptr, *neuLabel = nullptr, *LabelAnzeige = nullptr, *LabelMitteln = nullptr;
    std::array<QFrame*, 20> Gruppe{};
    std::array<QLabel*, 20> Bahn{};
    std::array<QLabel*, 20> Endzeit{};
    std::array<ui::Wertfeld*, 20> ZE{};
    QPushButton *SchalterMitteln = nullptr, *SchalterOK = nullptr, *SchalterAbbruch = nullptr, *HelpBtn = nullptr,
                *SchalterAusdruck = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void zeigeZeilen();
    void FormActivate();
    Laufuebersicht& lauf_;
    ZeEntscheidung m_;
    bool neuLabelSperre = false;
    bool aktiviert_ = false;
};

// The print jobs of the receipt; installed by the main window.
std::function<Druckauftraege*()>& zeBelegDruck();

// The heat overview's "ZE-En&tscheidung": true on OK.
bool zeEntscheidungZeigen(QWidget* parent, Laufuebersicht& lauf, const QString& bisher);

} // namespace wellar
