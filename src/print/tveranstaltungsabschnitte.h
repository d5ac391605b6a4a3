// TVeranstaltungsAbschnitte ("Veranstaltungs-Abschnitte"): edits all meet sections
// in one scrolling table; OK stores them and copies each date into its events. With
// FreiwasserZeitplan set ("Zeitplan erstellen") it plans each event's start and end
// time of an open-water meet.
//
// The caller creates it, sets FreiwasserZeitplan when wanted, calls Aufbau, then
// Scalieren, and shows it modally.
#pragma once

#include "wertfeld.h"

#include "abschnitte.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace wellar {

class TVeranstaltungsAbschnitte : public QDialog {
    Q_OBJECT
public:
    explicit TVeranstaltungsAbschnitte(Meet& meet, QWidget* parent = nullptr);

    bool FreiwasserZeitplan = false;

    // Builds the rows: 99 sections, or one per event in the open-water mode.
    void Aufbau();
    void Scalieren();
    // Fills the rows from Abschnitt.Dat or ME-Start.Dat.
    void FormActivate();
    // Stores and closes with OK.
    void SchalterOKClick();
    // Any "relative Zeiten" box was clicked.
    void CheckClick();
    void DatumExit(int zeile);
    // Leaving a time edit: false (the faulty part selected, the focus kept) when wrong.
    bool EditExit(ui::Wertfeld* edit);
    void HelpBtnClick();

    // Rows from 1 (index 0 unused).
    int zeilen() const { return int(datum_.size()) - 1; }
    ui::Wertfeld* datumEdit(int i) const { return datum_[size_t(i)]; }
    ui::Wertfeld* einlassEdit(int i) const { return einlass_[size_t(i)]; }
    ui::Wertfeld* sitzungEdit(int i) const { return sitzung_[size_t(i)]; }
    ui::Wertfeld* beginnEdit(int i) const { return beginn_[size_t(i)]; }
    QCheckBox* relativBox(int i) const { return relativ_[size_t(i)]; }

    QScrollArea* ScrollBox1 = nullptr;
    QLabel* DummyLabel = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QFrame* RahmenAchtung2 = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    bool iso() const;
    static QString text(const ui::Wertfeld* e);
    void EditEnter(QLineEdit* edit);

    Meet* meet_;
    // Abschnitt.Dat as the rows show it: the save writes only over that.
    QByteArray gelesen_;
    std::vector<FreiwasserZeile> freiwasserGelesen_;
    QWidget* tabelle_ = nullptr;
    bool aktiviert_ = false;
    std::vector<QLabel*> nr_;
    std::vector<ui::Wertfeld*> datum_;
    std::vector<ui::Wertfeld*> einlass_;
    std::vector<ui::Wertfeld*> sitzung_;
    std::vector<ui::Wertfeld*> beginn_;
    std::vector<QCheckBox*> relativ_;
    std::vector<QLabel*> name_;
};

// The command "Veranstaltungs-Abschnitte" (the caller holds the meet's lock).
void OpenMeetSections(Meet& meet, QWidget* parent);

} // namespace wellar
