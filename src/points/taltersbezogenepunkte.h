// Band editor "altersbezogene Punktetabelle": the age limits and the 44 base times
// of one band of an age-related points table; a new band is appended.
#pragma once

#include "wertfeld.h"

#include "meet.h"

#include <QDialog>

#include <vector>

class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace wellar {

class TaltersbezogenePunkte : public QDialog {
public:
    explicit TaltersbezogenePunkte(QWidget* parent = nullptr);
    void Scalieren();

    // Bound by the opener: the table file and the band to edit (0 for a new band).
    QString tabellenPfad;
    int Satz = 0;
    Pkt_Alter_Satz Pkt_Alter_Eintrag;

    QSpinBox* jung = nullptr;
    QSpinBox* alt = nullptr;
    QLineEdit* zeitfeld(const QString& feldname) const;

    // Reads the band (throws MeetIoError) and fills the controls.
    void FormActivate();
    // Shows `band`, read by the opener from record `nr`, without reading it again.
    void zeigeGelesen(int nr, const Pkt_Alter_Satz& band);
    bool PruefeAltersgrenzen();
    // The age limits keep jung <= alt; a limit left with a single value is disabled.
    void jungChange();
    void altChange();
    // Focus left the right panel for another control: overlap test with its message.
    void ButtonPanelExit();
    QWidget* ButtonPanel = nullptr;
    void SchalterOKClick();

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void fokusAufAlter();
    bool pruefeUndMelde();
    bool pruefend_ = false;
    // The band as FormActivate read it: saved only over this, where it stands now.
    Pkt_Alter_Satz gelesen_;
    QTabWidget* seiten_ = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    struct Feld {
        ui::Wertfeld* edit;
        int index;
        int seite;
        bool letztes;
    };
    std::vector<Feld> felder_;
};

} // namespace wellar
