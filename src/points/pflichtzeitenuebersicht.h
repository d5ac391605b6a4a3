// The ENM overview without its widgets: the qualifying-time rule of every ENM
// category, one row per event and one column per category label on six pages, the
// cell texts of a rule and back, the assignments with their checks and the store.
// What a rule means for the results is decided by the placings alone.
#pragma once

#include "meet.h"
#include "uebersichtsraster.h"

#include <vector>

namespace wellar {

// One rule as the six cells show it.
struct ENMRegel {
    bool ausDatei = false;
    int datei = 1;                       // 1..5 with ausDatei
    QString zeit = QStringLiteral(" 0:00,00"); // shown form (11 characters in open water)
    bool erreichen = true;
    int abPlatz = 1;
    bool jgBegrenzung = false;
    QString aeltester = QStringLiteral("u.ä.");
    QString juengster = QStringLiteral("u.j.");
    bool ohnePlatz = false, ohneENM = false;
    bool einzelAbmeldung = false, globaleAbmeldung = false;
    bool disqu = false, nast = false;
    bool aufgabe = false, ueberschreitung = false;
};

class Pflichtzeitenuebersicht {
public:
    enum Seite { Zeit = 0, Jahrgang = 1, Extras = 2, Abmeldung = 3, Disqu = 4, Abbrueche = 5 };

    explicit Pflichtzeitenuebersicht(Meet& meet) : meet_(meet) {}

    // Reads WkTitel.Dat and Wertung.Dat once and fills the six pages.
    void lade();

    Uebersichtsraster raster;
    std::vector<WkTitelSatz> wettkaempfe; // row r = event r + 1
    bool freiwasser() const;
    bool negativeGrenze() const;

    // The text of one page for a rule, and a rule from the six cells of a cell.
    QString zelltext(int seite, const ENMRegel& r) const;
    ENMRegel regel(int zeile, int spalte) const;
    ENMRegel regelAusFeld(const WkWertung& w) const;

    // "zuweisen" of a page: the page's part of `r` into every valid cell of the
    // rectangle. A file rule resets the year limits of the assigned cells; a year
    // limit is not given to a cell with a file rule (" nein " and, once per
    // assignment, the message). Returns the number of cells.
    int zuweisen(int seite, const Zellbereich& b, const ENMRegel& r);

    // Stores the marked rows: every ENM category of the event takes the rule of
    // its label's cells; the event record is written once and its results thrown
    // away. Returns the number of stored events.
    int speichere();

    bool istENM(const WkWertung& w) const;

private:
    void regelInFeld(const ENMRegel& r, WkWertung& w) const;

    Meet& meet_;
    std::vector<Wertungskonservensatz> konserven_;
};

void meldePflichtzeitenGespeichert();

} // namespace wellar
