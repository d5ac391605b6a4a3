// The two companions of the protocol printout that close a range: the choice of
// the swim-off events ("Ausdruck der Nachschwimmer") and the section end
// ("Abschnittsende") with its times, notes and signatures.
#pragma once

#include "wertfeld.h"

#include "meet.h"
#include "records.h"

#include <QDialog>

#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace wellar {

class TNachschwimmerBereich : public QDialog {
    Q_OBJECT
public:
    explicit TNachschwimmerBereich(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    // Highest event searched for swim-off files.
    int PruefEnde = 0;
    // Fills the list; false (after "Keine Nachschwimmer gefunden !") when it stays empty.
    bool FormShow();
    void SetzeHinweistafel();
    void HelpBtnClick();
    // The chosen events in list order.
    std::vector<int> gewaehlt() const;

    QGroupBox* GruppeWK = nullptr;
    QListWidget* WKListe = nullptr;
    QFrame* Hinweistafel = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

private:
    Meet* meet_;
    std::vector<int> wks_;
};

class TZeitAbschnittEnde : public QDialog {
    Q_OBJECT
public:
    explicit TZeitAbschnittEnde(Meet& meet, QWidget* parent = nullptr);
    // Loads the judges of Kari.dat into the six name boxes.
    void Scalieren();

    char Version = 'A';   // 'A' end of a section, 'V' end of the meet
    int Abschnitt = 1;
    AbschnittEndeSatz satz{};

    void SetzeStartangaben();
    void RadioSchirisClick();
    void SchalterKampfgerichtClick();
    void CheckEinspruchClick();
    // Copies the controls back into `satz`.
    void FormClose();
    bool unterdrueckt() const;

    QLabel* Label1 = nullptr;
    ui::Wertfeld* EditZeit = nullptr;
    ui::Wertfeld* EditProtokoll = nullptr;
    QGroupBox* RadioSchiris = nullptr;
    QButtonGroup* schirisGruppe = nullptr;
    QCheckBox* CheckEinspruch = nullptr;
    QLabel* LabelEinspruch = nullptr;
    QLineEdit* EditEinspruch = nullptr;
    QPlainTextEdit* ESondertext = nullptr;
    QComboBox* ComboBoxSCH[3] = {};
    QComboBox* ComboBoxPKF[3] = {};
    QLabel* LabelSCH = nullptr;
    QLabel* LabelPKF = nullptr;
    QPushButton* SchalterKampfgericht = nullptr;
    QCheckBox* CheckUnterschriftslinie = nullptr;
    QCheckBox* CheckUnterdruecken = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterNochmal = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    Meet* meet_;
};

} // namespace wellar
