// What the times entry by heats calls of later parts of the program. Each hook is
// installed by the part that provides it; while one is empty, the control that
// needs it stays disabled with the "noch nicht verfügbar" tooltip.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace wellar {

class Meet;
class Laufuebersicht;

// Outcome of the protocol sort offered after a heat.
struct Sortierergebnis {
    bool ok = false;
    bool sichern = false;           // back the meet up afterwards
    bool mitUnterordnern = false;
};

struct LaufuebersichtHaken {
    // Sorts the results protocol of event `wk` (sort dialog in automatic mode).
    std::function<Sortierergebnis(QWidget* parent, Meet& meet, int wk)> protokollSortieren;
    // The print dialog of the results protocol for event `wk`.
    std::function<void(QWidget* parent, Meet& meet, int wk)> protokollDrucken;
    // The export (and upload) of the heat results of event `wk` (start-list dialog).
    std::function<void(QWidget* parent, Meet& meet, int wk)> laufergebnisseExportieren;
    // Takes the times of a heat over from timing files, starting at event `wk`
    // and heat `lauf`; the lock `eigeneSperre` of the overview counts as free.
    std::function<void(QWidget* parent, Meet& meet, int wk, int lauf, const QString& eigeneSperre)> zeitenEinlesen;
    // Finish-judge decision on the loaded heat; true on OK.
    std::function<bool(QWidget* parent, Laufuebersicht& lauf, const QString& bisher)> zeEntscheidung;
    // Lap evenness check of the loaded heat (after the finish order is shown).
    std::function<void(QWidget* parent, Laufuebersicht& lauf)> rundenPruefung;
    // Inserting ("E") and deleting ("L") a split of the shown lane; the argument is
    // the split field that had the focus (1..30).
    std::function<void(QWidget* parent, Laufuebersicht& lauf, int feld, bool einfuegen)> zwischenzeitVerschieben;
    // The times dialog of open-water meets, shown instead of the overview.
    std::function<void(QWidget* parent, Meet& meet)> freiwasserZeiten;
    // The rotating backup after a successful sort.
    std::function<void(Meet& meet, bool sichern, bool mitUnterordnern)> sicherungNachSortieren;
    // The automatic checks after saving a heat ("Datenprüfung").
    std::function<void(Meet& meet)> automatischePruefungen;
};

LaufuebersichtHaken& laufuebersichtHaken();

} // namespace wellar
