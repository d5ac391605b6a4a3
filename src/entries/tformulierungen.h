// Dialog "Disqualifikations-Formulierungen": edits the eight phrase lists of
// VERAN/FLOSKELN.DAT, prints them and, opened from the special text of the entry
// correction, hands one chosen phrase back ("&wählen").
#pragma once

#include "floskeln.h"

#include <QDialog>

#include <array>
#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace wellar {

class Druckauftraege;
struct ProgramContext;

// Where the phrase printouts go: the main window's print jobs (installed at start).
using FormulierungsDruck = std::function<Druckauftraege*()>;
FormulierungsDruck& formulierungsDruck();

class TFormulierungen : public QDialog {
    Q_OBJECT
public:
    // Without `druck` the installed print jobs are used; without any the print
    // buttons are disabled.
    explicit TFormulierungen(const ProgramContext& ctx, Druckauftraege* druck = nullptr, QWidget* parent = nullptr);
    void Scalieren();

    // After "&wählen": list digit, "#" and the phrase; otherwise empty.
    QString Uebergabe;

    QTabWidget* TabbedNotebook1 = nullptr;
    std::array<QListWidget*, kFloskelListen> Liste{};
    std::array<QLineEdit*, kFloskelListen> Edit{};
    std::array<QPushButton*, kFloskelListen> hinzufuegen{}, aendern{}, loeschen{};
    QPushButton *SchalterOK = nullptr, *SchalterAbbruch = nullptr, *HelpBtn = nullptr, *SchalterAusdruck = nullptr,
                *SchalterAusdruckPKF = nullptr;

    void EditClick(int n);
    void ListeClick(int n);
    void hinzufuegenClick(int n);
    void aendernClick(int n);
    void loeschenClick(int n);
    void SchalterOKClick();
    void SchalterAusdruckClick(bool pkf);
    // Writes the lists; false (reported) when the file could not be replaced.
    bool FormulierungenSpeichern();
    FloskelListen listen() const;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void FormActivate();
    void SetzeSchalterOK();
    void setzeListe(int n, const QStringList& l, int auswahl);

    const ProgramContext& ctx_;
    Druckauftraege* druck_;
    QString FloskelDatei;
    bool geladen_ = false;
    FloskelListen gelesen_;  // the lists as the file held them: what a save merges from
};

} // namespace wellar
