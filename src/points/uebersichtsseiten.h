// The pages of grids that the points and ENM overviews show: one grid per page, all
// with the same rows and columns, one shared selection and one scroll position.
#pragma once

#include "uebersichtsraster.h"

#include <QTabWidget>

#include <functional>
#include <vector>

class QDialog;
class QLabel;
class QTableWidget;
class QVBoxLayout;

namespace wellar {

class Uebersichtsseiten : public QTabWidget {
    Q_OBJECT
public:
    // One page per caption, each grid named by `namen`.
    Uebersichtsseiten(const QStringList& reiter, const QStringList& namen, QWidget* parent = nullptr);

    QTableWidget* grid(int seite) const { return grids_[size_t(seite)]; }
    int seitenAnzahl() const { return int(grids_.size()); }
    // The layout of a page, below its grid the correction group goes.
    QVBoxLayout* seitenLayout(int seite) const { return layouts_[size_t(seite)]; }

    // Fills every grid from the raster (headers, cells).
    void fuelle(const Uebersichtsraster& r);
    // The first showing of an overview dialog: reads its data through `lade` (a file
    // error ends `dialog` with its message; false then), fills every grid from `r` and
    // shows page 1 with its current cell through `lies`. Without columns the pages give
    // way to `leer`, red, in `titel`, and the focus goes to the dialog's "Abbruch".
    bool oeffne(QDialog* dialog, const std::function<void()>& lade, const Uebersichtsraster& r, QLabel* titel,
                const QString& leer, const std::function<void(int)>& lies);
    // Refreshes cells and row headers after an assignment.
    void aktualisiere(const Uebersichtsraster& r);

    // The selected rectangle (the current cell when nothing is selected).
    Zellbereich bereich() const;
    int zeile() const;
    int spalte() const;
    // The current row when the selection spans that one row only, else -1.
    int einzelneZeile() const;
    // Selects a rectangle in every grid and makes its top-left cell current.
    void waehle(const Zellbereich& b);

signals:
    // A grid was clicked or the page changed: the correction group of page `seite`
    // loads the current cell.
    void zelleGewaehlt(int seite);

private:
    void uebertrageAuswahl(QTableWidget* von);
    void klick(int seite);

    std::vector<QTableWidget*> grids_;
    std::vector<QVBoxLayout*> layouts_;
    const Uebersichtsraster* raster_ = nullptr;
    bool sync_ = false;
};

// The line above the grids for the one event chosen: its name with the practice form
// and the sex.
QString wettkampfZeile(const WkTitelSatz& wk);

} // namespace wellar
