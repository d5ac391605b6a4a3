// Dialog "1.000 - Punkte - Zeiten": the reference times of one 1000-point table
// (DSV/LEN, WorldAquatics 25 m or 50 m), five stroke pages of time edits always in
// the minutes form; record 0 is rewritten in place on "&OK" and "Ja".
#pragma once

#include "wertfeld.h"

#include "meet.h"

#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace wellar {

class TDMS_1000_Pkt : public QDialog {
    Q_OBJECT
public:
    TDMS_1000_Pkt(const ProgramContext& ctx, QWidget* parent = nullptr);
    void Scalieren();

    // 'D', '2' or '5'; set before the dialog is shown.
    char Tabelle = '2';
    Pkt_1000_Satz Pkt_1000_Eintrag;
    // The table as read: OK writes only the times changed from it, over the table as it is now.
    Pkt_1000_Satz gelesen_{};

    // Reads record 0 of the table of `Tabelle`; throws MeetIoError when the table is
    // short. A missing table (a fresh data folder) starts empty after a note: saving
    // creates it. Called by the opener before the dialog is shown.
    void lade();

    // Heading of a table code.
    static QString ueberschrift(char tabelle);

    QLineEdit* zeitfeld(const QString& feldname) const;
    QTabWidget* seiten() const { return seiten_; }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void FormActivate();
    void SchalterOKClick();

    const ProgramContext& ctx_;
    QTabWidget* seiten_ = nullptr;
    QLabel* LabelTabelle = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    struct Feld {
        ui::Wertfeld* edit;
        int index;       // field of Pkt_1000_Satz
        int seite;
        int naechstes;   // edit the Enter key moves to
    };
    std::vector<Feld> felder_;
    bool aktiviert_ = false;
    bool geladen_ = false;
};

} // namespace wellar
