#include "bildschirmpassung.h"

#include "scaling.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace wellar::ui {

namespace {

// Title bar and borders of a window frame, generously.
constexpr int kTitelUndRand = 40;
constexpr int kRand = 8;

void spaeterWachsen(QWidget* fenster);

// A scroll area as wide as its content and as high as its content, within the limit.
class Rollbereich : public QScrollArea {
public:
    explicit Rollbereich(QWidget* eltern) : QScrollArea(eltern) {
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
    }
    // The content's layout has changed. A scroll area does not tell the layout
    // around it that its size hint changed with its content: the dialog would go on
    // sizing itself by the content as it first was.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == widget() && e->type() == QEvent::LayoutRequest) {
            const QSize jetzt = sizeHint();
            if (jetzt != zuletzt_) {
                zuletzt_ = jetzt;
                updateGeometry();
                if (window()->isVisible()) spaeterWachsen(window());
            }
        }
        return QScrollArea::eventFilter(o, e);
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
    QSize zuletzt_;
};

// A window whose scroll area hides part of its content grows as far as the screen
// lets it, so it scrolls only where the screen has no room. It never shrinks here:
// a size the user gave it stays until the content asks for more.
void wachseNachInhalt(QWidget* fenster) {
    auto* bereich = fenster->findChild<Rollbereich*>(QStringLiteral("Rollbereich"), Qt::FindDirectChildrenOnly);
    if (!bereich || !bereich->isVisibleTo(fenster)) return;
    if (fenster->layout()) fenster->layout()->activate();
    const QSize braucht = bereich->sizeHint();
    QSize ziel = fenster->size();
    if (braucht.width() > bereich->width()) ziel.rwidth() += braucht.width() - bereich->width();
    if (braucht.height() > bereich->height()) ziel.rheight() += braucht.height() - bereich->height();
    ziel = ziel.boundedTo(groessterInhalt()).expandedTo(fenster->size());
    if (ziel == fenster->size()) return;
    fenster->resize(ziel);
    legeInBildschirm(fenster);
}

// Runs `tun` on the visible window once what happens now is over (a dialog fills
// itself as it shows, a window grows in steps); requests until then run it once.
void spaeter(QWidget* fenster, const char* geplant, void (*tun)(QWidget*)) {
    if (fenster->property(geplant).toBool()) return;
    fenster->setProperty(geplant, true);
    QTimer::singleShot(0, fenster, [p = QPointer<QWidget>(fenster), geplant, tun] {
        if (!p) return;
        p->setProperty(geplant, false);
        if (p->isVisible()) tun(p);
    });
}

void spaeterWachsen(QWidget* fenster) { spaeter(fenster, "wachsenGeplant", wachseNachInhalt); }

class Groessengrenze : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            auto* w = static_cast<QWidget*>(o);
            const QSize grenze = groessterInhalt();
            if (w->width() > grenze.width() || w->height() > grenze.height()) w->resize(w->size().boundedTo(grenze));
            // Each time it shows, once its own show handler has filled it.
            spaeterWachsen(w);
            // Qt gives a new window at most two thirds of the screen: a dialog whose
            // content scrolls takes the room the screen has, the first time it shows.
            if (!w->property("ersteGroesse").toBool()) {
                w->setProperty("ersteGroesse", true);
                if (w->findChild<Rollbereich*>(QStringLiteral("Rollbereich"))) {
                    const QSize ziel = w->size().expandedTo(w->sizeHint()).boundedTo(grenze);
                    if (ziel != w->size()) {
                        w->resize(ziel);
                        legeInBildschirm(w);
                    }
                }
            }
        }
        return false;
    }
};

// Where the client area of a window that exists but has no frame yet goes from the
// place of its frame (before the window manager has framed it, Qt knows no frame).
QPoint versatzOhneRahmen(const QWidget* fenster, const QMargins& m) {
    const bool ohneRahmen = fenster->testAttribute(Qt::WA_WState_Created) && fenster->frameGeometry() == fenster->geometry();
    return ohneRahmen ? QPoint(m.left(), m.top()) : QPoint();
}

// The screen a window is on; while it has none of its own, the main window's.
QScreen* bildschirmVon(const QWidget* fenster) {
    if (fenster && (fenster->testAttribute(Qt::WA_WState_Created) || fenster->parentWidget())) return fenster->screen();
    if (const QWidget* haupt = hauptfenster()) return haupt->screen();
    if (fenster) return fenster->screen();
    return QGuiApplication::primaryScreen();
}

// Moves a window that grew back into its screen, once the growing is over.
void spaeterInBildschirm(QWidget* fenster) {
    spaeter(fenster, "passungGeplant", [](QWidget* w) { legeInBildschirm(w); });
}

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

// Buttons that end a dialog or open its help.
bool istSchlussknopf(const QAbstractButton* b) {
    static const QStringList namen{QStringLiteral("SchalterOK"), QStringLiteral("OKBtn"), QStringLiteral("OkBtn"),
                                   QStringLiteral("SchalterAbbruch"), QStringLiteral("CancelBtn"), QStringLiteral("SchalterEnde"),
                                   QStringLiteral("HelpBtn")};
    static const QStringList texte{QStringLiteral("OK"), QStringLiteral("Abbruch"), QStringLiteral("Ende"), QStringLiteral("Hilfe")};
    return namen.contains(b->objectName()) || schalterKindVon(b) >= 0 || texte.contains(QString(b->text()).remove(u'&').trimmed());
}

// The end and help buttons the dialog shows.
QList<QAbstractButton*> schlussknoepfe(QDialog* d) {
    QList<QAbstractButton*> l;
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
        if (b->window() == d && b->isVisibleTo(d) && istSchlussknopf(b)) l << b;
    return l;
}

bool haeltAlle(const QWidget* w, const QList<QAbstractButton*>& knoepfe) {
    return std::all_of(knoepfe.begin(), knoepfe.end(), [w](const QAbstractButton* b) { return w->isAncestorOf(b); });
}

// Whether `w` (or a widget around it) is placed by `l` or a layout below it.
bool legtAus(const QLayout* l, const QWidget* w) {
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* item = l->itemAt(i);
        if (QWidget* iw = item->widget(); iw && (iw == w || iw->isAncestorOf(w))) return true;
        if (item->layout() && legtAus(item->layout(), w)) return true;
    }
    return false;
}

// Where the end buttons of a dialog with layouts go below its scroll area: the
// smallest widget or layout that holds them all when it is a row, not the bulk of the
// dialog; else a new row of the buttons alone, taken from where they were.
struct Knopfzeile {
    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
};

Knopfzeile knopfzeile(QDialog* d, int grenzeHoehe) {
    const QList<QAbstractButton*> knoepfe = schlussknoepfe(d);
    if (knoepfe.isEmpty()) return {};
    QWidget* g = knoepfe.first()->parentWidget();
    while (g && g != d && !haeltAlle(g, knoepfe)) g = g->parentWidget();
    if (g && g != d) {
        if (g->sizeHint().height() <= grenzeHoehe / 3) {
            if (QWidget* p = g->parentWidget(); p && p->layout()) nimmHeraus(p->layout(), g);
            return {g, nullptr};
        }
    } else if (g == d) {
        QLayout* kleinste = nullptr;
        for (QLayout* l : d->findChildren<QLayout*>()) {
            if (l == d->layout() || l->parentWidget() != d) continue;
            if (!std::all_of(knoepfe.begin(), knoepfe.end(), [l](const QAbstractButton* b) { return legtAus(l, b); })) continue;
            const QSize s = l->sizeHint();
            if (!kleinste || s.width() * s.height() < kleinste->sizeHint().width() * kleinste->sizeHint().height()) kleinste = l;
        }
        if (kleinste && kleinste->sizeHint().height() <= grenzeHoehe / 3) return {nullptr, kleinste};
    }
    // Spread over the dialog: the buttons alone go into the row.
    auto* zeile = new QWidget;
    zeile->setObjectName(QStringLiteral("Knopfzeile"));
    auto* l = new QHBoxLayout(zeile);
    l->setContentsMargins(0, 0, 0, 0);
    for (QAbstractButton* b : knoepfe) {
        if (QWidget* p = b->parentWidget(); p && p->layout()) nimmHeraus(p->layout(), b);
        l->addWidget(b);
    }
    return {zeile, nullptr};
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
    // The end buttons stay in view, in a row below.
    const QList<QAbstractButton*> knoepfe = schlussknoepfe(dialog);
    if (!knoepfe.isEmpty()) {
        auto* zeile = new QHBoxLayout;
        zeile->setContentsMargins(8, 4, 8, 8);
        zeile->addStretch(1);
        for (QAbstractButton* b : knoepfe) zeile->addWidget(b);
        neu->addLayout(zeile);
    }
    return bereich;
}

class Bildschirmpassung : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show && e->type() != QEvent::Resize) return false;
        auto* d = qobject_cast<QDialog*>(o);
        if (!d || !d->isWindow()) return false;
        if (e->type() == QEvent::Resize) {
            // A dialog that grows while it is open stays on the screen.
            if (d->isVisible()) spaeterInBildschirm(d);
            return false;
        }
        passe(d);
        legeInBildschirm(d);
        // The dialog's own show handler may still fill it: once more afterwards.
        QTimer::singleShot(0, d, [p = QPointer<QDialog>(d)] {
            if (!p) return;
            passe(p);
            legeInBildschirm(p);
        });
        return false;
    }

    static void passe(QDialog* d) {
        const QSize grenze = groessterInhalt();
        if (d->width() <= grenze.width() && d->height() <= grenze.height()) return;
        if (!d->property("rollbar").toBool()) {
            d->setProperty("rollbar", true);
            if (d->layout()) {
                const Knopfzeile k = knopfzeile(d, grenze.height());
                umbauen(d, k.widget, k.layout);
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

QSize groessterInhalt() {
    QSize rahmen = kGroessterRahmen;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (QScreen* s = bildschirmVon(nullptr)) rahmen = rahmen.boundedTo(s->availableGeometry().size());
    return {rahmen.width() - 2 * kRand, rahmen.height() - kTitelUndRand - kRand};
}

QRect verfuegbarerBereich(const QWidget* fenster) {
    QScreen* s = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? bildschirmVon(fenster) : nullptr;
    return s ? s->availableGeometry() : QRect(QPoint(0, 0), kGroessterRahmen);
}

QMargins rahmenVon(const QWidget* fenster) {
    if (fenster && fenster->isWindow() && fenster->testAttribute(Qt::WA_WState_Created)) {
        const QRect f = fenster->frameGeometry(), g = fenster->geometry();
        if (f != g) return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
        // A window manager frames a window before it maps it: a window on the screen
        // without a frame keeps none (an X session without a window manager).
        if (const QWindow* w = fenster->windowHandle(); w && w->isExposed()) return {};
    }
    return {kRand, kTitelUndRand, kRand, kRand};
}

void legeInBereich(QWidget* fenster, const QRect& bereich) {
    if (!fenster || bereich.isEmpty()) return;
    const QMargins m = rahmenVon(fenster);
    const QSize platz(bereich.width() - m.left() - m.right(), bereich.height() - m.top() - m.bottom());
    if (fenster->width() > platz.width() || fenster->height() > platz.height()) {
        fenster->setMinimumSize(fenster->minimumSize().boundedTo(platz));
        fenster->resize(fenster->size().boundedTo(platz));
    }
    // The position of a window is that of its frame. Before the window manager has
    // framed a window that exists, Qt knows no frame: a move would put the client area
    // at the point, and with static gravity the title bar would go above the screen.
    // There the client area is placed below the frame that is assumed.
    const QPoint versatz = versatzOhneRahmen(fenster, m);
    const QSize aussen(fenster->width() + m.left() + m.right(), fenster->height() + m.top() + m.bottom());
    const QPoint alt = fenster->pos() - versatz;
    const int x = std::max(bereich.left(), std::min(alt.x(), bereich.left() + bereich.width() - aussen.width()));
    const int y = std::max(bereich.top(), std::min(alt.y(), bereich.top() + bereich.height() - aussen.height()));
    if (QPoint(x, y) != alt) fenster->move(QPoint(x, y) + versatz);
}

void zentriereInBereich(QWidget* fenster, const QRect& bereich) {
    if (!fenster || bereich.isEmpty()) return;
    legeInBereich(fenster, bereich);
    const QMargins m = rahmenVon(fenster);
    const QSize aussen(fenster->width() + m.left() + m.right(), fenster->height() + m.top() + m.bottom());
    const QPoint versatz = versatzOhneRahmen(fenster, m);
    fenster->move(QPoint(bereich.left() + std::max(0, (bereich.width() - aussen.width()) / 2),
                         bereich.top() + std::max(0, (bereich.height() - aussen.height()) / 2)) +
                  versatz);
}

void passeGroesseAn(QWidget* fenster) {
    if (!fenster) return;
    // Controls shown or hidden just now count: the layouts below take them in first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (auto* bereich = fenster->findChild<Rollbereich*>(QStringLiteral("Rollbereich"), Qt::FindDirectChildrenOnly))
        bereich->updateGeometry();
    if (fenster->layout()) fenster->layout()->activate();
    fenster->resize(fenster->sizeHint().expandedTo(fenster->minimumSizeHint()).boundedTo(groessterInhalt()));
    legeInBildschirm(fenster);
}

QScrollArea* rollbarerInhalt(QDialog* dialog, QWidget* unten) { return umbauen(dialog, unten, nullptr); }
QScrollArea* rollbarerInhalt(QDialog* dialog, QLayout* unten) { return umbauen(dialog, nullptr, unten); }

void begrenzeGroesse(QWidget* dialog) {
    if (dialog->property("groessenGrenze").toBool()) return;
    dialog->setProperty("groessenGrenze", true);
    dialog->installEventFilter(new Groessengrenze(dialog));
}

} // namespace wellar::ui
