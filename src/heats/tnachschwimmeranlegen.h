// Dialog "Nachschwimmer eingeben": the candidates of all events, a swim-off created
// by double click for exactly that swimmer or team, or an empty one by "&anlegen".
#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace wellar {

class Druckauftraege;
class Meet;
class TKorrekturMeldung;
class TTabListBox;

class TNachschwimmerAnlegen : public QDialog {
    Q_OBJECT
public:
    TNachschwimmerAnlegen(Meet& meet, TKorrekturMeldung& korrektur, QWidget* parent = nullptr);
    void Scalieren();

    bool NachschwimmerPerDoppelclick = false;
    bool viaSchalterOK = false;
    uint16_t NamePerDoppelclick = 0;

    // The print jobs of the main window (none: the list cannot be printed).
    Druckauftraege* druck = nullptr;
    // "Druckaufträge sammeln" is ticked.
    std::function<bool()> druckSammeln;

    void SetzeListBoxDisqu();
    void LiesWkNr();
    void SchalterOKClick();
    void ListBoxDisquClick();
    void ListBoxDisquDblClick();
    void ButtonListendruckClick();

    TTabListBox* ListBoxDisqu = nullptr;
    QPushButton* ButtonListendruck = nullptr;
    QComboBox* WkListe = nullptr;
    QPlainTextEdit* WKAngaben = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();
    bool waehleWkDerZeile();

    Meet& meet_;
    TKorrekturMeldung& korrektur_;
    bool aktiviert_ = false;
};

} // namespace wellar
