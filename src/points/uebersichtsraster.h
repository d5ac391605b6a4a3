// The grid behind the overviews that edit one setting of many scoring categories at
// once: one row per event, one column per category label, several pages of cell
// texts with the same shape, the cells that hold no category, the rows changed in
// the dialog; and what storing a changed event throws away.
#pragma once

#include "meet.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace wellar {

// A selected rectangle: rows and columns counted from 0 (row r = event r + 1,
// column c = label c), both ends included.
struct Zellbereich {
    int oben = 0, links = 0, unten = 0, rechts = 0;
    int zeilen() const { return unten - oben + 1; }
};

class Uebersichtsraster {
public:
    void init(int zeilen, const QStringList& labels, int seiten, const QStringList& zeilenkoepfe);

    int zeilen() const { return int(koepfe_.size()); }
    int spalten() const { return int(labels_.size()); }
    int seiten() const { return int(zellen_.size()); }
    const QStringList& labels() const { return labels_; }

    // Row header as shown: "» " in front of a changed row.
    QString kopf(int zeile) const;
    bool markiert(int zeile) const { return markiert_[size_t(zeile)]; }
    void markiere(int zeile) { markiert_[size_t(zeile)] = true; }
    bool irgendeineMarkiert() const;

    const QString& zelle(int seite, int zeile, int spalte) const;
    void setzeZelle(int seite, int zeile, int spalte, const QString& text);
    // A cell of an event without a category of that label.
    bool gueltig(int zeile, int spalte) const;

    // Writes text(row, column) into every valid cell of the rectangle on one page
    // and marks the rows that received a value; returns the number of cells.
    int zuweisen(int seite, const Zellbereich& b, const std::function<QString(int, int)>& text);

private:
    QStringList labels_;
    QStringList koepfe_;
    std::vector<bool> markiert_;
    std::vector<std::vector<QString>> zellen_; // per page: row * columns + column
};

// Column of a label in a case-insensitive label list, -1 when absent.
int labelSpalte(const QStringList& labels, const QString& label);
// The label list of the overviews: distinct without regard to case, sorted.
QStringList sortierteLabels(const QStringList& alle);

// After an event's scoring or ENM settings changed: its results order becomes a
// single record 0, its victory ceremony entries go, and every entry loses place,
// points, ENM mark and proof in all 99 categories (written in place, one write per
// changed record).
void verwirfErgebnisse(const Meet& meet, int wk);

// Reads the events (record 0 left out) and the categories of an overview and lays out
// `raster`: a row per event, a column per category label of the ratings that `zaehlt`,
// `seiten` pages; then `fuelle(wk, wertung, zeile, spalte)` for each such rating.
void ladeWertungsraster(
    const Meet& meet, Uebersichtsraster& raster, int seiten, std::vector<WkTitelSatz>& wettkaempfe,
    std::vector<Wertungskonservensatz>& konserven, const std::function<bool(const WkWertung&)>& zaehlt,
    const std::function<void(const WkTitelSatz& wk, const WkWertung& wertung, int zeile, int spalte)>& fuelle);

// Stores the marked rows of an overview: each marked row's event (`wettkaempfe[r]`, the
// record as read at opening) gets `aendere(wk, wertung, zeile, spalte)` for every
// rating that `zaehlt` and whose category has a column, is written back over the
// record as read and loses its results (verwirfErgebnisse). Returns the number of
// stored events.
int speichereMarkierteWettkaempfe(
    const Meet& meet, const Uebersichtsraster& raster, std::vector<WkTitelSatz>& wettkaempfe,
    const std::vector<Wertungskonservensatz>& konserven, const std::function<bool(const WkWertung&)>& zaehlt,
    const std::function<void(WkTitelSatz& wk, WkWertung& wertung, int zeile, int spalte)>& aendere);

} // namespace wellar
