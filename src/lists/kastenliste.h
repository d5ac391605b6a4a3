// The frame of the small boxed lists of the dialog "Ausdruck" (withdrawals, rejected
// entries, ENM lists, new records): a coloured heading band at the top of every page,
// the rows in one rounded box that each page closes, the page date from the dialog and
// the run's progress.
#pragma once

#include <QString>

#include <functional>

namespace wellar {

class Druckauftraege;
class Druckkit;
class Meet;

class Kastenliste {
public:
    // `links` and `rechts` are the box's edges; `datum` the dialog's date field;
    // `kopf` draws the heading at `y` and leaves `y` below it.
    Kastenliste(Druckauftraege& auftraege, const QString& datum, int links, int rechts, std::function<void()> kopf);

    // Starts a document: the page date, the run's document titled `titel`, progress at
    // half, the heading at the top. False when the document does not start.
    bool beginne(const QString& titel, int abSeite);
    // Closes the box at the page's foot and goes on at the top of a new page.
    void neueSeite();
    // Closes the box below the last row.
    void schliesseKasten();
    // Progress full, the document ended.
    bool beende();
    // The line "( Wettkampf a - b )" under a heading, centred on the page.
    void wettkampfBereich(int von, int bis);

    Druckauftraege& auftraege;
    Druckkit& kit;
    Meet& meet;
    int y = 120;
    int oben = 120;

private:
    void setzeDatum();

    QString datum_;
    int links_;
    int rechts_;
    std::function<void()> kopf_;
};

} // namespace wellar
