#include "tablistbox.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace wellar {

namespace {

// Without tab stops a list places columns every 32 dialog units.
constexpr int kStandardAbstand = 32;

class TabDelegate : public QStyledItemDelegate {
public:
    explicit TabDelegate(TTabListBox* liste) : QStyledItemDelegate(liste), liste_(liste) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, p, opt.widget);

        QTextOption textOption;
        textOption.setWrapMode(QTextOption::NoWrap);
        QList<QTextOption::Tab> tabs;
        for (qreal x : liste_->tabStopsInPixeln()) tabs << QTextOption::Tab(x, QTextOption::LeftTab);
        textOption.setTabs(tabs);
        const QRect r = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
        p->save();
        p->setFont(opt.font);
        p->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        p->drawText(QRectF(r), text, textOption);
        p->restore();
    }

private:
    TTabListBox* liste_;
};

} // namespace

TTabListBox::TTabListBox(QWidget* parent) : QListWidget(parent) { setItemDelegate(new TabDelegate(this)); }

void TTabListBox::SetTabStops(const QVector<int>& stops) {
    stops_ = stops;
    // The lines' widths follow the stops.
    scheduleDelayedItemsLayout();
    viewport()->update();
}

QList<qreal> TTabListBox::tabStopsInPixeln() const {
    const qreal einheit = QFontMetricsF(font()).averageCharWidth() / 4.0;
    QList<qreal> px;
    for (int s : stops_) px << s * einheit;
    // Beyond the last stop the columns follow at the usual distance.
    const qreal letzte = px.isEmpty() ? 0 : px.last();
    for (int i = 1; i <= 16; ++i) px << letzte + i * kStandardAbstand * einheit;
    return px;
}

qreal TTabListBox::zeilenbreite(const QString& zeile) const {
    const QList<qreal> stopps = tabStopsInPixeln();
    const QFontMetricsF fm(font());
    const QStringList teile = zeile.split(u'\t');
    qreal x = fm.horizontalAdvance(teile.value(0));
    for (int i = 1; i < teile.size(); ++i) {
        const auto naechster = std::upper_bound(stopps.begin(), stopps.end(), x);
        x = (naechster != stopps.end() ? *naechster : x) + fm.horizontalAdvance(teile[i]);
    }
    return x;
}

void TTabListBox::weiteSpaltenFuer(const QStringList& zeilen) {
    const QFontMetricsF fm(font());
    const qreal einheit = fm.averageCharWidth() / 4.0;
    if (einheit <= 0 || stops_.isEmpty()) return;
    // The widest part of each column; column n lies between stop n-1 (0 for the first)
    // and stop n.
    QList<qreal> breite(stops_.size(), 0.0);
    for (const QString& z : zeilen) {
        const QStringList teile = z.split(u'\t');
        for (int i = 0; i < teile.size() && i < breite.size(); ++i)
            if (!teile[i].isEmpty()) breite[i] = std::max(breite[i], fm.horizontalAdvance(teile[i]));
    }
    QVector<int> neu = stops_;
    int vorher = 0, verschoben = 0;
    for (int i = 0; i < neu.size(); ++i) {
        const int alt = stops_[i] - vorher;
        vorher = stops_[i];
        const int noetig = breite[i] > 0 ? int(std::ceil((breite[i] + fm.averageCharWidth()) / einheit)) : 0;
        verschoben += std::max(0, noetig - alt);
        neu[i] = stops_[i] + verschoben;
    }
    SetTabStops(neu);
}

TTabKopfzeile::TTabKopfzeile(TTabListBox* liste, QWidget* eltern) : QLabel(eltern), liste_(liste) {}

QSize TTabKopfzeile::sizeHint() const { return {0, QFontMetrics(liste_->font()).height() + 2}; }

qreal TTabKopfzeile::spaltenX(int spalte) const {
    const QList<qreal> stopps = liste_->tabStopsInPixeln();
    const int rand = liste_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste_) + 1;
    const qreal x0 = liste_->viewport()->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x() + rand;
    return x0 + (spalte > 0 && spalte <= stopps.size() ? stopps[spalte - 1] : 0);
}

void TTabKopfzeile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(liste_->font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const int grundlinie = QFontMetrics(liste_->font()).ascent() + 1;
    const QStringList teile = text().split(u'\t');
    for (int i = 0; i < teile.size(); ++i) p.drawText(QPointF(spaltenX(i), grundlinie), teile[i]);
}

QString TTabListBox::schluessel(const QString& zeile) {
    const qsizetype tab = zeile.lastIndexOf(QLatin1Char('\t'));
    return tab < 0 ? zeile : zeile.mid(tab + 1);
}

} // namespace wellar
