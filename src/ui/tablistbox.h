// A list box whose lines are columns separated by tab characters; the columns
// start at tab stops given in dialog units (a quarter of the list font's average
// character width), as the dialogs' column lists expect.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QVector>

namespace wellar {

class TTabListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TTabListBox(QWidget* parent = nullptr);

    // Tab stop positions in dialog units, ascending.
    void SetTabStops(const QVector<int>& stops);
    const QVector<int>& tabStops() const { return stops_; }

    // The tab stops in pixels of the current font.
    QList<qreal> tabStopsInPixeln() const;

    // Widens the columns so that each tab-separated part of every line (the text after
    // the n-th tab starts at stop n) ends an average character before the next stop;
    // a wider column moves the later stops by as much. Stops never move left.
    void weiteSpaltenFuer(const QStringList& zeilen);

    // Where a line drawn in this list ends, in pixels from its text's left edge: a part
    // beyond its stop moves the rest to the next stop, as drawn.
    qreal zeilenbreite(const QString& zeile) const;

    // The key of a line: the text after its last tab.
    static QString schluessel(const QString& zeile);

private:
    QVector<int> stops_;
};

// The captions over the columns of a TTabListBox: its text holds them separated by
// tabs, each drawn where its column starts in the list, in the list's font.
class TTabKopfzeile : public QLabel {
public:
    TTabKopfzeile(TTabListBox* liste, QWidget* eltern);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // Where the caption of column `spalte` starts, in the header's coordinates.
    qreal spaltenX(int spalte) const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TTabListBox* liste_;
};

} // namespace wellar
