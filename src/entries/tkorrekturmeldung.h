// Dialog "Korrektur der Meldung": mirrors a Meldungskorrektur. The caller has
// prepared the work files and shows it with its caption; on OK the hand-over
// files hold the corrected entry.
#pragma once

#include "korrektur.h"
#include "wertfeld.h"

#include <QDialog>
#include <QList>

class QKeyEvent;

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace wellar {

class TAuswahlAktiver;

class TKorrekturMeldung : public QDialog {
    Q_OBJECT
public:
    explicit TKorrekturMeldung(Meet& meet, QWidget* parent = nullptr);
    ~TKorrekturMeldung() override;
    void Scalieren();

    // Loads the entry named by the work files and shows the dialog; true on OK.
    // `vorgetippt`: keys typed while the dialog was opening, for the field that gets
    // the focus first.
    bool zeige(const KorrekturRahmen& rahmen, const QString& titel, const QString& vorgetippt = QString());

    Meldungskorrektur* korrektur() { return k_.get(); }

    QLabel *TFName = nullptr, *TVName = nullptr, *TJg = nullptr, *TVerein = nullptr;
    QPushButton* SchalterNamenWechsel = nullptr;
    QGroupBox *GruppeMeldezeit = nullptr, *GruppeStatus = nullptr, *GruppeZwischenzeit = nullptr,
              *GruppeEndzeit = nullptr, *GruppeSondertext = nullptr;
    ui::Wertfeld *EMZeit = nullptr, *EZeit = nullptr, *ZE = nullptr, *RLZeit = nullptr;
    QComboBox* ComboStatus = nullptr;
    QSpinBox* SpinDisquStaffelschwimmer = nullptr;
    QLabel* AbmeldungGanzeVeranstaltung = nullptr;
    QCheckBox *CheckNachschwimmer = nullptr, *CheckKeinePunkte = nullptr, *CheckKeinMeldegeld = nullptr;
    QPushButton* MeldungLoeschen = nullptr;
    std::array<ui::Wertfeld*, 30> ZZeit{};
    std::array<QLabel*, 30> TZeit{};
    QLineEdit *Rekord = nullptr, *weitereRekorde = nullptr, *RekordStartschwimmer = nullptr,
              *weitereRekordeStartschwimmer = nullptr;
    QLabel *TRekord = nullptr, *TRekordSt = nullptr, *TZE = nullptr;
    QPushButton *SchalterErgebnisse = nullptr, *SchalterStaffel = nullptr, *SchalterDiagnose = nullptr;
    QPlainTextEdit* ESondertext = nullptr;
    QPushButton *SchalterOK = nullptr, *SchalterAbbruch = nullptr, *HelpBtn = nullptr;
    QToolButton *ZwischenzeitEinfuegen = nullptr, *ZwischenzeitLoeschen = nullptr;
    QLabel *LabelESC = nullptr, *LabelUeberschreiben = nullptr;

    void SchalterOKClick();
    void SchalterAbbruchClick();
    void ComboStatusChange(int index);
    void SchalterNamenWechselClick();
    void SchalterStaffelClick();
    void SchalterDiagnoseClick();
    void ZwischenzeitEinfuegenClick(QToolButton* sender);
    // A phrase line ("d#text"): asks, completes it and writes it into the special text.
    void FloskelEinsetzen(const QString& zeile);

    // The swimmer picker of "&wechseln" (created on first use unless set).
    TAuswahlAktiver* auswahlAktiver = nullptr;

public slots:
    void reject() override { SchalterAbbruchClick(); }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    void inWidgets();
    // The fields into the correction's values, each time and number as its kind lets it
    // be taken; false when a field refused its text (it has the focus then).
    bool ausWidgets();
    void setzeFokus(const QString& name);
    // A record mark field's text may be taken: unchanged since loading, or a mark;
    // otherwise refused with the message (the field keeps the focus).
    bool vermerkGenommen(QLineEdit* f);
    // The focus goes from `alt` to `neu`: leaving the final-time group checks the record
    // marks; false (message shown, focus on the empty field) when they are refused.
    bool endzeitgruppeVerlassen(QWidget* alt, QWidget* neu);
    bool sondertextTaste(QKeyEvent* k);
    void begrenzeMemo();
    struct Zeitinfo;
    Zeitinfo zeitinfo(QLineEdit* feld) const;
    // Turns a time field in editing form into its time text; false when that is invalid.
    bool verlasseFeld(QLineEdit* feld);
    // Puts a time field into its editing form; false when it is no time field or
    // is in that form already. The entering step of the time fields.
    bool betreteFeld(QLineEdit* feld);
    QList<ui::Wertfeld*> zeitfelder() const;
    // The special text's cursor on its template's first place to fill.
    void zurErstenFreienStelle();
    // Keys typed while the dialog opened, into the field entered first.
    void tippeVorgetippte(QLineEdit* feld);

    Meet& meet_;
    std::unique_ptr<Meldungskorrektur> k_;
    bool laedt_ = false;
    bool staffel_ = false;
    bool ueberschreiben_ = false;   // the special text's overwrite mode
    bool rekordpruefung_ = false;   // the record marks' check is running
    QLineEdit* letztesSplitfeld_ = nullptr;
    QString vorgetippt_;
};

} // namespace wellar
