// Dialog "Vereinsauswahl": the shared picker for one or several clubs of the meet.
//
//   TVereinsauswahl d(parent);           // several clubs may be chosen
//   d.Mehrfachauswahl = false;           // before Scalieren: one club only
//   d.Scalieren();
//   d.fuelleVereinsliste(vereinsZeilen(meet));
//   d.setzeMemo({...four lines...});     // optional: what the choice is for
//   d.SchalterAlleVereineClick();        // optional preselection
//   if (d.exec() == QDialog::Accepted) use(d.gewaehlteVereine());
//
// Callers that ask club by club copy the choice into aktVereinsliste
// (uebernimmAuswahl) and ask VereinAusgewaehlt.
#pragma once

#include <QDialog>
#include <QStringList>

#include <optional>
#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace wellar {

class Meet;
class TTabListBox;

class TVereinsauswahl : public QDialog {
    Q_OBJECT
public:
    explicit TVereinsauswahl(QWidget* parent = nullptr);

    // Several clubs may be chosen; set before Scalieren.
    bool Mehrfachauswahl = true;

    void Scalieren();

    // Fills the list with club lines (sorted as the list shows them) and sets its tab stop.
    void fuelleVereinsliste(const QStringList& zeilen);
    // The four lines of the red notice panel.
    void setzeMemo(const QStringList& zeilen);

    void SchalterAlleVereineClick();
    void SchalterInvertierenVereineClick();
    void SchalterKeineVereineClick();
    void VereinslisteClick();
    void SetzeAuswahlAnzeige();

    // Copies the items of Vereinsliste with their selection into aktVereinsliste.
    void uebernimmAuswahl();
    // The selection state of the first line of aktVereinsliste that carries this club
    // number; false when none does.
    bool VereinAusgewaehlt(int verein) const;
    // The club numbers of the selected lines of Vereinsliste, in list order.
    std::vector<int> gewaehlteVereine() const;

    QGroupBox* GruppeVereine = nullptr;
    TTabListBox* Vereinsliste = nullptr;
    QLabel* Ausgewaehlt = nullptr;
    QToolButton* SchalterAlleVereine = nullptr;
    QToolButton* SchalterInvertierenVereine = nullptr;
    QToolButton* SchalterKeineVereine = nullptr;
    QFrame* RahmenAchtung = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    TTabListBox* aktVereinsliste = nullptr;
};

// What a caller of waehleVereine asks for.
struct Vereinswahl {
    bool mehrfach = true;
    QStringList memo;           // four lines; empty keeps the default text
    bool alleVorgewaehlt = false;
};

// Shows the picker with the meet's clubs (those that pass the program's club filter
// when `gefiltert`); the chosen club numbers after OK, nothing after Abbruch.
std::optional<std::vector<int>> waehleVereine(const Meet& meet, QWidget* parent, const Vereinswahl& wahl,
                                              bool gefiltert = false);

} // namespace wellar
