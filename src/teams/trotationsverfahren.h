// Dialog "Rotationsverfahren": assigns a club (or a lock, the old assignment or an
// empty rotating lane) to each lane position of one heat and seeds the taken events
// of the range with it, rotating the clubs from event to event.
#pragma once

#include "rotation.h"

#include <QDialog>

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace wellar::teams {

class TRotationsverfahren : public QDialog {
    Q_OBJECT
public:
    TRotationsverfahren(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    // The range handed over by the start-list sorting.
    int vonWk = 1;
    int bisWk = 1;

    std::array<int, kMaxPositionen + 1> MannschaftsNummer{};
    bool DMS_normale_Veranstaltung = false;
    bool DMS_J_Veranstaltung = false;
    bool AusgangSperre = false;

    void FormActivate();
    void SetzeBahnliste();
    void Setze_Vereinsliste();
    void BahnlisteClick();
    void VereinslisteClick();
    void SchalterVereinClick();
    void SchalterMannschaftClick();
    void PruefeBahnenzahl();
    void SetzeInputLaufMaxValue();
    void PruefeLaufTeilweiseBelegt();
    void SchalterOKClick();
    void done(int r) override;

    // Assigns item `text` of the club list to position `pos` (0-based), as a click would.
    void weiseZu(int pos, const QString& text);
    RotationsOptionen optionen() const;

    QGroupBox *GruppeBahnen = nullptr, *GruppeVerein = nullptr;
    QListWidget *Bahnliste = nullptr, *Vereinsliste = nullptr;
    QPushButton *SchalterVerein = nullptr, *SchalterMannschaft = nullptr;
    QSpinBox *InputLauf = nullptr, *InputSprung = nullptr, *InputZusatzLaeufe = nullptr;
    QLabel *LabelZusatz1 = nullptr, *LabelZusatz2 = nullptr, *LabelSprung1 = nullptr, *LabelSprung2 = nullptr;
    QRadioButton *Steigend = nullptr, *Gleichbleibend = nullptr, *Fallend = nullptr;
    QFrame* Fehlerpanel = nullptr;
    QLabel* Fehlerlabel = nullptr;
    QPushButton *SchalterOK = nullptr, *CancelBtn = nullptr, *HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::vector<int> genommen() const;
    QString label(int pos) const;
    QString zuordnung(int pos) const;
    void setzeEintrag(int pos, const QString& zuordnung);

    Meet& meet_;
    QStringList labels_;
    bool aktiv_ = false;
};

} // namespace wellar::teams
