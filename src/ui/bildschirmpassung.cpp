#include "bildschirmpassung.h"

#include "scaling.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace wellar::ui {

namespace {

// Title bar and borders of a window frame, generously.
constexpr int kTitelUndRand = 40;
constexpr int kRand = 8;

// A scroll area as wide as its content and as high as its content, within the limit.
class Rollbereich : public QScrollArea {
public:
    explicit Rollbereich(QWidget* eltern) : QScrollArea(eltern) {
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
    }
    QSize sizeHint() const override {
        if (!widget()) return QScrollArea::sizeHint();
        QSize s = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
        s.rwidth() += leiste();
        return s.boundedTo(groessterInhalt());
    }
    QSize minimumSizeHint() const override {
        if (!widget()) return QScrollArea::minimumSizeHint();
        const QSize m = widget()->minimumSizeHint();
        return {std::min(m.width() + leiste(), groessterInhalt().width()), std::min(m.height(), 120)};
    }

private:
    int leiste() const { return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) + 2; }
};

class Groessengrenze : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            auto* w = static_cast<QWidget*>(o);
            const QSize grenze = groessterInhalt();
            if (w->width() > grenze.width() || w->height() > grenze.height()) w->resize(w->size().boundedTo(grenze));
        }
        return false;
    }
};

// Takes the item of widget `gesucht` out of `l` or a layout below it.
bool nimmHeraus(QLayout* l, QWidget* gesucht) {
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* item = l->itemAt(i);
        if (item->widget() == gesucht) {
            delete l->takeAt(i);
            return true;
        }
        if (item->layout() && nimmHeraus(item->layout(), gesucht)) return true;
    }
    return false;
}

QScrollArea* umbauen(QDialog* dialog, QWidget* untenW, QLayout* untenL) {
    QLayout* alt = dialog->layout();
    if (!alt) return nullptr;
    if (untenW) nimmHeraus(alt, untenW);
    if (untenL) {
        // A layout item is the layout itself: taken out, it keeps its widgets.
        for (QLayout* l : dialog->findChildren<QLayout*>()) {
            bool weg = false;
            for (int i = 0; i < l->count() && !weg; ++i)
                if (l->itemAt(i)->layout() == untenL) {
                    l->takeAt(i);
                    weg = true;
                }
            if (weg) break;
        }
        untenL->setParent(nullptr);
    }
    auto* bereich = new Rollbereich(dialog);
    bereich->setObjectName(QStringLiteral("Rollbereich"));
    auto* inhalt = new QWidget;
    inhalt->setObjectName(QStringLiteral("RollbereichInhalt"));
    const QMargins rand = alt->contentsMargins();
    inhalt->setLayout(alt);  // takes the layout off the dialog, with its widgets
    bereich->setWidget(inhalt);
    auto* neu = new QVBoxLayout(dialog);
    neu->setContentsMargins(0, 0, 0, rand.bottom());
    alt->setContentsMargins(rand.left(), rand.top(), rand.right(), 0);
    neu->addWidget(bereich, 1);
    if (untenW) {
        auto* zeile = new QHBoxLayout;
        zeile->setContentsMargins(rand.left(), 0, rand.right(), 0);
        zeile->addStretch(1);
        zeile->addWidget(untenW);
        neu->addLayout(zeile);
    }
    if (untenL) {
        auto* zeile = new QVBoxLayout;
        zeile->setContentsMargins(rand.left(), 0, rand.right(), 0);
        zeile->addLayout(untenL);
        neu->addLayout(zeile);
    }
    begrenzeGroesse(dialog);
    return bereich;
}

// Buttons that end a dialog.
bool istSchlussknopf(const QPushButton* b) {
    static const QStringList namen{QStringLiteral("SchalterOK"), QStringLiteral("OKBtn"), QStringLiteral("OkBtn"),
                                   QStringLiteral("SchalterAbbruch"), QStringLiteral("CancelBtn"), QStringLiteral("SchalterEnde"),
                                   QStringLiteral("HelpBtn")};
    return namen.contains(b->objectName()) || schalterKindVon(b) >= 0;
}

bool enthaeltSchlussknopf(QLayoutItem* item) {
    if (QWidget* w = item->widget()) {
        if (auto* b = qobject_cast<QPushButton*>(w); b && istSchlussknopf(b)) return true;
        for (const QPushButton* b : w->findChildren<QPushButton*>())
            if (istSchlussknopf(b)) return true;
        return false;
    }
    if (QLayout* l = item->layout()) {
        for (int i = 0; i < l->count(); ++i)
            if (enthaeltSchlussknopf(l->itemAt(i))) return true;
    }
    return false;
}

// A dialog placed by coordinates: its children move into one panel of its size.
QScrollArea* umbauenOhneLayout(QDialog* dialog) {
    auto* bereich = new Rollbereich(dialog);
    bereich->setObjectName(QStringLiteral("Rollbereich"));
    auto* inhalt = new QWidget;
    inhalt->setObjectName(QStringLiteral("RollbereichInhalt"));
    QSize groesse = dialog->size();
    for (QObject* o : dialog->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || w == bereich) continue;
        groesse = groesse.expandedTo(QSize(w->geometry().right() + 1, w->geometry().bottom() + 1));
        const bool sichtbar = !w->isHidden();
        w->setParent(inhalt);
        w->setVisible(sichtbar);
    }
    inhalt->setMinimumSize(groesse);
    bereich->setWidget(inhalt);
    auto* neu = new QVBoxLayout(dialog);
    neu->setContentsMargins(0, 0, 0, 0);
    neu->addWidget(bereich);
    return bereich;
}

class Bildschirmpassung : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show) return false;
        auto* d = qobject_cast<QDialog*>(o);
        if (!d || !d->isWindow()) return false;
        passe(d);
        // The dialog's own show handler may still fill it: once more afterwards.
        QTimer::singleShot(0, d, [d] { passe(d); });
        return false;
    }

    static void passe(QDialog* d) {
        const QSize grenze = groessterInhalt();
        if (d->width() <= grenze.width() && d->height() <= grenze.height()) return;
        if (!d->property("rollbar").toBool()) {
            d->setProperty("rollbar", true);
            if (QLayout* l = d->layout()) {
                QLayoutItem* knoepfe = nullptr;
                for (int i = 0; i < l->count(); ++i)
                    if (enthaeltSchlussknopf(l->itemAt(i))) knoepfe = l->itemAt(i);
                // A row that holds most of the dialog is no button row: then all of it scrolls.
                if (knoepfe && knoepfe->sizeHint().height() > grenze.height() / 3) knoepfe = nullptr;
                if (knoepfe && knoepfe->widget()) rollbarerInhalt(d, knoepfe->widget());
                else if (knoepfe && knoepfe->layout()) rollbarerInhalt(d, knoepfe->layout());
                else umbauen(d, nullptr, nullptr);
            } else {
                umbauenOhneLayout(d);
            }
            d->layout()->activate();
        }
        d->setMinimumSize(d->minimumSize().boundedTo(grenze));
        d->resize(d->size().boundedTo(grenze));
    }
};

} // namespace

void installiereBildschirmpassung() {
    static bool installiert = false;
    if (installiert || !qApp) return;
    installiert = true;
    qApp->installEventFilter(new Bildschirmpassung(qApp));
}

QSize groessterInhalt() { return {kGroessterRahmen.width() - 2 * kRand, kGroessterRahmen.height() - kTitelUndRand - kRand}; }

QScrollArea* rollbarerInhalt(QDialog* dialog, QWidget* unten) { return umbauen(dialog, unten, nullptr); }
QScrollArea* rollbarerInhalt(QDialog* dialog, QLayout* unten) { return umbauen(dialog, nullptr, unten); }

void begrenzeGroesse(QWidget* dialog) {
    if (dialog->property("groessenGrenze").toBool()) return;
    dialog->setProperty("groessenGrenze", true);
    dialog->installEventFilter(new Groessengrenze(dialog));
}

} // namespace wellar::ui
