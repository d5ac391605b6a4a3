#include "tablistbox.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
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
    emit tabStoppsGeaendert();
}

qreal TTabListBox::spaltenAnfang(const QWidget* bezug, int spalte) const {
    const QList<qreal> stopps = tabStopsInPixeln();
    // The delegate draws a line's text inside the item's text margin.
    const int rand = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const qreal x0 = viewport()->mapTo(window(), QPoint(0, 0)).x() - bezug->mapTo(window(), QPoint(0, 0)).x() + rand;
    return x0 + (spalte > 0 && spalte <= stopps.size() ? stopps[spalte - 1] : 0);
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

TTabKopfzeile::TTabKopfzeile(TTabListBox* liste, QWidget* eltern) : QLabel(eltern), liste_(liste) {
    // A line of captions: the room a layout has to spare goes to the list, not into a
    // band under the captions.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize TTabKopfzeile::sizeHint() const { return {0, QFontMetrics(liste_->font()).height() + 2}; }

qreal TTabKopfzeile::spaltenX(int spalte) const { return liste_->spaltenAnfang(this, spalte); }

void TTabKopfzeile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(liste_->font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const int grundlinie = QFontMetrics(liste_->font()).ascent() + 1;
    const QStringList teile = text().split(u'\t');
    for (int i = 0; i < teile.size(); ++i) p.drawText(QPointF(spaltenX(i), grundlinie), teile[i]);
}

namespace {

// How far right of its left edge a heading widget draws the first letter of its text
// (a caption may begin with a blank).
int textEinzug(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        const QString t = l->text();
        qsizetype blanks = 0;
        while (blanks < t.size() && t.at(blanks) == u' ') ++blanks;
        return l->contentsRect().left() + l->margin() + std::max(l->indent(), 0) +
               l->fontMetrics().horizontalAdvance(t.left(blanks));
    }
    if (const auto* b = qobject_cast<const QPushButton*>(w)) {
        // The style centres text and icon together in the button's contents.
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        o.icon = b->icon();
        o.iconSize = b->iconSize();
        if (b->isFlat()) o.features |= QStyleOptionButton::Flat;
        const QRect inhalt = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
        const int text = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(u'&'));
        const int bild = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        const int links = inhalt.left() + (inhalt.width() - text - bild) / 2;
        // Right to left the icon stands after the text.
        return b->layoutDirection() == Qt::RightToLeft ? links : links + bild;
    }
    return 0;
}

// A heading button as wide as its text and icon: a style's minimum width would make
// it reach over the next column's heading.
QSize kopfgroesse(const QWidget* w) {
    const QSize s = w->sizeHint();
    const auto* b = qobject_cast<const QPushButton*>(w);
    if (!b) return s;
    const int text = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(u'&'));
    const int bild = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
    const int rand = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) + 2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    return {std::min(s.width(), text + bild + 2 * rand), s.height()};
}

} // namespace

TTabKopfleiste::TTabKopfleiste(TTabListBox* liste, QWidget* eltern) : QWidget(eltern), liste_(liste) {
    liste_->installEventFilter(this);
    connect(liste_, &TTabListBox::tabStoppsGeaendert, this, [this] { ordne(); });
}

void TTabKopfleiste::setzeKopf(int spalte, QWidget* kopf) {
    kopf->setParent(this);
    kopf->installEventFilter(this);
    koepfe_.append({spalte, kopf});
    updateGeometry();
    ordne();
}

QSize TTabKopfleiste::sizeHint() const {
    int hoehe = 0;
    for (const auto& [spalte, kopf] : koepfe_) hoehe = std::max(hoehe, kopfgroesse(kopf).height());
    return {0, hoehe};
}

void TTabKopfleiste::ordne() {
    // Until both stand in one window there is nothing to align with.
    if (liste_->window() != window()) return;
    for (const auto& [spalte, kopf] : koepfe_) {
        const QSize g = kopfgroesse(kopf);
        kopf->resize(g);
        const int x = int(std::lround(liste_->spaltenAnfang(this, spalte))) - textEinzug(kopf);
        kopf->move(std::max(0, x), (height() - g.height()) / 2);
    }
}

bool TTabKopfleiste::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::LayoutRequest:
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::FontChange:
    case QEvent::StyleChange: ordne(); break;
    default: break;
    }
    return QWidget::event(e);
}

bool TTabKopfleiste::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::FontChange:
        // The list moved or grew, or a heading changed: the headings follow.
        if (o == liste_ || e->type() == QEvent::FontChange) ordne();
        break;
    default: break;
    }
    return QWidget::eventFilter(o, e);
}

QString TTabListBox::schluessel(const QString& zeile) {
    const qsizetype tab = zeile.lastIndexOf(QLatin1Char('\t'));
    return tab < 0 ? zeile : zeile.mid(tab + 1);
}

} // namespace wellar
