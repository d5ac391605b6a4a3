// Dialog "Jahrgangs-Überschneidung": the scoring categories of an event whose
// year ranges overlap; the user chooses which of them count.
#pragma once

#include <QDialog>
#include <QStringList>

#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace wellar {

class TTabListBox;

struct JgUeberschneidungEingabe {
    QString titel;                 // the label Titel
    QStringList wertungen;         // one line per category, fields separated by tabs
    std::vector<bool> vorauswahl;  // preselected lines (missing entries: not selected)
    char Version = ' ';            // the caller's letter
    bool abbruchMoeglich = true;   // false hides SchalterAbbruch
};

class TJgUeberschneidung : public QDialog {
    Q_OBJECT
public:
    explicit TJgUeberschneidung(QWidget* parent = nullptr);
    void Scalieren();

    void setzeEingabe(const JgUeberschneidungEingabe& e);
    char Version = ' ';

    TTabListBox* Wertungen() const { return liste_; }
    // The selection of each line, by index.
    std::vector<bool> auswahl() const;

    void SetzeAuswahlAnzeige();
    void SchalterAlleClick();
    void SchalterKeineClick();
    void SchalterInvertierenClick();

private:
    QLabel* titel_ = nullptr;
    QLabel* anzeige_ = nullptr;
    TTabListBox* liste_ = nullptr;
    QPushButton* abbruch_ = nullptr;
};

// Shows the dialog modally; the selection of each line after OK, nothing after
// cancel.
std::optional<std::vector<bool>> waehleWertungen(QWidget* parent, const JgUeberschneidungEingabe& e);

} // namespace wellar
