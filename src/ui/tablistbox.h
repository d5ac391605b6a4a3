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

    // Where the text of column `spalte` starts (0: the line's start), in the
    // coordinates of `bezug`, a widget of the same window.
    qreal spaltenAnfang(const QWidget* bezug, int spalte) const;

signals:
    void tabStoppsGeaendert();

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

// Column headings that are widgets of their own (labels, sort buttons) over the
// columns of a TTabListBox: each is placed where its text starts with its column's,
// also after the list moved, grew, or changed its font or stops.
class TTabKopfleiste : public QWidget {
public:
    TTabKopfleiste(TTabListBox* liste, QWidget* eltern);
    // `kopf` heads column `spalte` (several may, shown one at a time); it becomes a
    // child of the bar.
    void setzeKopf(int spalte, QWidget* kopf);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ordne();

    TTabListBox* liste_;
    QList<std::pair<int, QWidget*>> koepfe_;
};

} // namespace wellar
