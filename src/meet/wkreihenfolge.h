// The grid of "Wettkämpfe verschieben" without widgets: one row per event with its
// cell, new number, section and a parking column; the drag rules; when OK may be
// pressed; and the renumbering the rows ask for.
#pragma once

#include "events/umnummerierung.h"
#include "records.h"

#include <QString>

#include <array>
#include <vector>

namespace wellar::meet {

class WkReihenfolgeModell {
public:
    static constexpr int kSpalten = 5;

    // Rows 1..n from the event records (record 0 is the template).
    void lade(const std::vector<WkTitelSatz>& titel);
    int zeilen() const { return int(zellen_.size()) - 1; }
    const QString& zelle(int r, int c) const { return zellen_.at(size_t(r)).at(size_t(c)); }

    // The event cell: "WK 3: 100 m Freistil, weibl., 2010-2012", padded to 200, then
    // the hidden "[old number]{section}".
    static QString ereignisZelle(const WkTitelSatz& wk, int alteNr);
    // The old number of an event cell; -1 when there is none.
    static int LiesAlteWkNr(const QString& zelle);

    // A drag starts on a non-empty cell of column 1 or 4 and ends on an empty one.
    bool ziehenErlaubt(int r, int c) const;
    bool ablegenErlaubt(int r, int c) const;
    // Moves the cell; leaving column 1 clears the row's number and section, arriving
    // there takes them from the cell.
    void ziehe(int r0, int c0, int r1, int c1);
    // Typed text: column 2 keeps 4 characters, column 3 keeps 2.
    void editiere(int r, int c, const QString& text);

    // OK: not editing, every row complete, numbers distinct, sections 1..99 rising.
    bool SetzeSchalterOK(bool editiert) const;

    // The renumbering of the rows; `vorlaufGeloescht` is called once when a link to
    // a preliminary heat is dropped.
    Umnummerierung umnummerierung(bool sondertexte, bool ranglisten, bool medaillenspiegel,
                                  std::function<void()> vorlaufGeloescht) const;

private:
    std::vector<std::array<QString, kSpalten>> zellen_;
};

} // namespace wellar::meet
