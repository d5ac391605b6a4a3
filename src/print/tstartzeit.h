// TStartzeit ("Startzeit eingeben"): asks for the clock time at which the next
// event starts. Mode 'M' (start lists) proposes it from the running start clock and
// the meet's sections and sets the clock on OK; mode 'P' (protocol) is a plain time
// prompt whose texts the caller sets and whose entry the caller reads.
#pragma once

#include "wertfeld.h"

#include "meet.h"
#include "startuhr.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

namespace wellar {


// The proposed start "hhmm" (hours with a leading blank below 10): two minutes after
// the clock within a section; a new section's begin, or with a relative begin that
// pause after the clock.
QString StartzeitVorschlag(const Startuhr& uhr, bool gleicherAbschnitt, const Abschnittsatz& neuerAbschnitt);

class TStartzeit : public QDialog {
    Q_OBJECT
public:
    explicit TStartzeit(Meet& meet, QWidget* parent = nullptr);

    char Version = 'M';
    int Abschnitt = 0;     // section of the event asked about ('M')
    int AltAbschnitt = 0;  // section of the event before it ('M')
    // The start list's clock ('M'): holds the previous event's end, receives the start.
    Startuhr* Uhr = nullptr;
    // Set by "Abbruch": the printout stops at its next test.
    bool* Druckabbruch = nullptr;

    void Scalieren();
    void FormActivate();
    void SchalterOKClick();
    void SchalterAbbruchClick();
    void HelpBtnClick();
    // The four characters hhmm of the edit (the hours possibly with a blank).
    QString anfang() const;

    QLabel* Anzeige1 = nullptr;
    QLabel* Anzeige2 = nullptr;
    ui::Wertfeld* EditAnfang = nullptr;
    QFrame* GruppeOK = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    Meet* meet_;
};

} // namespace wellar
