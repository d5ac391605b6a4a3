// The points overview without its widgets: the method, factor and cap of every
// scoring category with points printing, one row per event and one column per
// category label, the assignments and the store of the changed events.
#pragma once

#include "meet.h"
#include "uebersichtsraster.h"

#include <QStringList>

#include <vector>

namespace wellar {

class Punkteuebersicht {
public:
    enum Seite { Methode = 0, Faktor = 1, GrenzeWertung = 2, GrenzeVerein = 3 };

    explicit Punkteuebersicht(Meet& meet) : meet_(meet) {}

    // Reads WkTitel.Dat and Wertung.Dat once and fills the four pages.
    void lade();

    Uebersichtsraster raster;
    // Event record of each row (row r = event r + 1), as read.
    std::vector<WkTitelSatz> wettkaempfe;
    // Some category uses the DSV/LEN table.
    bool alteDSVTabelle = false;

    const WkTitelSatz& wk(int zeile) const { return wettkaempfe[size_t(zeile)]; }

    // The age-related tables score only the 22 standard individual titles.
    bool altersMethodeErlaubt(int zeile) const;

    // Assigns one text to the rectangle on a page.
    int zuweisen(int seite, const Zellbereich& b, const QString& text);
    // " alle WK offizielle 1.000-Punkte-Zeit": each cell gets the official time(s)
    // of its own event ('D' or 'F'). A missing table throws MeetIoError.
    // Events the table holds no time for are named in `ohneBasiszeit`.
    int zuweisenOffiziell(const Zellbereich& b, char methode);
    // Number and title of the events of the last zuweisenOffiziell without a base time.
    QStringList ohneBasiszeit;
    // "WK 7  25 m Freistil" for a message.
    QString wkBezeichnung(int zeile) const;

    // Method cell text of a 1000-point method with the given times; the second
    // only for a mixed individual event.
    static QString tausenderText(char methode, const WkTitelSatz& wk, const QString& zeit1, const QString& zeit2);

    // Stores the marked rows: each event record written once, then its results
    // thrown away (verwirfErgebnisse). Returns the number of stored events.
    int speichere();

    // Counts: a template with points printing.
    bool zaehlt(const WkWertung& w) const;

private:
    Meet& meet_;
    std::vector<Wertungskonservensatz> konserven_;
};

// The store's closing message.
void meldePunkteGespeichert();

// Names events (wkBezeichnung) whose 1000-point category got no base time from the
// table: such a category scores nothing. Nothing is shown for an empty list.
void meldeOhneBasiszeit(const QStringList& wettkaempfe);

} // namespace wellar
