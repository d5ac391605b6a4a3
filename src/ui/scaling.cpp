#include "scaling.h"

#include "bildschirmpassung.h"

#include "hinweis.h"
#include "paths.h"
#include "standard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBitmap>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLayout>
#include <QPixmap>
#include <QPointer>
#include <QStyle>
#include <QWidget>

#include <vector>

namespace wellar::ui {

namespace {

struct UiZustand {
    int viewWidth = DesignBreite;
    QString programmordner;
    QPointer<QWidget> hauptfenster;
    int left = 0;
    int top = 0;
};

UiZustand& zustand() {
    static UiZustand z;
    return z;
}

const char* const KindEigenschaft = "schalterKind";

QFont skalierteSchrift(QFont f, int breite) {
    if (f.pointSize() > 0) f.setPointSize(skaliert(f.pointSize(), breite));
    else if (f.pixelSize() > 0) f.setPixelSize(skaliert(f.pixelSize(), breite));
    return f;
}

bool liegtInLayout(const QLayout* layout, const QWidget* w) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w) return true;
        if (const QLayout* inner = item->layout(); inner && liegtInLayout(inner, w)) return true;
    }
    return false;
}

bool vomLayoutPlatziert(const QWidget* w) {
    const QWidget* p = w->parentWidget();
    return p && p->layout() && liegtInLayout(p->layout(), w);
}

QString bildDateiVonKind(int kind) {
    switch (kind) {
    case skOK:
    case skJa: return QStringLiteral("OK.bmp");
    case skAbbruch:
    case skAbbrechen: return QStringLiteral("Cross.bmp");
    case skHilfe: return QStringLiteral("Help.bmp");
    case skNein: return QStringLiteral("No.bmp");
    case skEnde: return QStringLiteral("Doorshut.bmp");
    case skNochmal: return QStringLiteral("Retry.bmp");
    case skIgnorieren: return QStringLiteral("Ignore.bmp");
    case skAlle: return QStringLiteral("All.bmp");
    default: return QString();
    }
}

QIcon eingebautesBild(int kind) {
    QStyle* s = QApplication::style();
    switch (kind) {
    case skOK: return s->standardIcon(QStyle::SP_DialogOkButton);
    case skAbbruch: return s->standardIcon(QStyle::SP_DialogCancelButton);
    case skHilfe: return s->standardIcon(QStyle::SP_DialogHelpButton);
    case skJa: return s->standardIcon(QStyle::SP_DialogYesButton);
    case skNein: return s->standardIcon(QStyle::SP_DialogNoButton);
    case skEnde: return s->standardIcon(QStyle::SP_DialogCloseButton);
    case skAbbrechen: return s->standardIcon(QStyle::SP_DialogAbortButton);
    case skNochmal: return s->standardIcon(QStyle::SP_DialogRetryButton);
    case skIgnorieren: return s->standardIcon(QStyle::SP_DialogIgnoreButton);
    case skAlle: return s->standardIcon(QStyle::SP_DialogYesToAllButton);
    default: return QIcon();
    }
}

} // namespace

int viewWidth() { return zustand().viewWidth; }

double tabFaktor() {
    switch (viewWidth()) {
    case 800: return 1.1;
    case 1024: return 1.12;
    case 1200: return 1.1;
    case 1280: return 1.08;
    case 1600: return 1.03;
    default: return 1.0;
    }
}


bool setViewWidth(int breite) {
    switch (breite) {
    case 640:
    case 800:
    case 1024:
    case 1200:
    case 1280:
    case 1600: zustand().viewWidth = breite; return true;
    default: return false;
    }
}

QString programmordner() { return zustand().programmordner; }
void setProgrammordner(const QString& ordner) { zustand().programmordner = ordner; }

void setHauptfenster(QWidget* fenster) { zustand().hauptfenster = fenster; }
QWidget* hauptfenster() { return zustand().hauptfenster; }

void setHauptfensterPosition(int left, int top) {
    zustand().left = left;
    zustand().top = top;
}

int GetMainFormTop() {
    const auto& z = zustand();
    return z.hauptfenster ? z.hauptfenster->y() : z.top;
}

int GetMainFormLeft() {
    const auto& z = zustand();
    return z.hauptfenster ? z.hauptfenster->x() : z.left;
}

QString GetViewSizeText() { return wellar::GetViewSizeText(viewWidth()); }

QString viewSizeDatei(const QString& name) {
    if (programmordner().isEmpty() || name.isEmpty()) return QString();
    const QString pfad = resolvePath(joinPath(programmordner(), GetViewSizeText() + QLatin1Char('/') + name));
    return QFileInfo(pfad).isFile() ? pfad : QString();
}

int skaliert(int wert, int breite) {
    // Whole-number arithmetic: the product is truncated toward zero as designed.
    return int(qint64(wert) * breite / DesignBreite);
}

int hauptfensterSchriftgroesse() { return skaliert(8); }

void skaliereSteuerelemente(QWidget* form, int breite) {
    if (!form || breite == DesignBreite) return;
    const auto wert = [breite](int v) { return skaliert(v, breite); };

    // Take every measure first: a parent's new font must not count twice for a
    // child that takes it over.
    struct Vorher {
        QWidget* w;
        QRect geometrie;
        QSize min;
        QSize max;
        bool eigeneSchrift;
        QFont schrift;
        bool platziert;
    };
    // Only the form's own controls: a dialog created as its child is a window of its
    // own and scales itself; its controls scaled here too would scale twice.
    const auto eigen = [form](const QWidget* w) { return w && !w->isWindow() && w->window() == form->window(); };
    std::vector<Vorher> alle;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!eigen(w)) continue;
        const bool eigene = w->testAttribute(Qt::WA_SetFont) && (w->font().resolveMask() & QFont::SizeResolved);
        alle.push_back({w, w->geometry(), w->minimumSize(), w->maximumSize(), eigene, w->font(), vomLayoutPlatziert(w)});
    }
    for (const auto& v : alle) {
        if (v.eigeneSchrift) v.w->setFont(skalierteSchrift(v.schrift, breite));
        if (!v.min.isNull()) v.w->setMinimumSize(wert(v.min.width()), wert(v.min.height()));
        if (v.max.width() < QWIDGETSIZE_MAX || v.max.height() < QWIDGETSIZE_MAX)
            v.w->setMaximumSize(v.max.width() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : wert(v.max.width()),
                                v.max.height() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : wert(v.max.height()));
        if (!v.platziert) {
            const QRect& g = v.geometrie;
            v.w->setGeometry(wert(g.x()), wert(g.y()), wert(g.width()), wert(g.height()));
        }
    }
    std::vector<QLayout*> layouts;
    if (form->layout()) layouts.push_back(form->layout());
    for (QLayout* l : form->findChildren<QLayout*>())
        if (l != form->layout() && (l->parentWidget() == form || eigen(l->parentWidget()))) layouts.push_back(l);
    // Measured first, set afterwards: a layout that takes its spacing from the layout
    // around it must not see that one's already scaled spacing and scale it again.
    struct Abstaende {
        QLayout* l;
        QMargins rand;
        int abstand;
    };
    std::vector<Abstaende> gemessen;
    for (QLayout* l : layouts) gemessen.push_back({l, l->contentsMargins(), l->spacing()});
    for (const Abstaende& a : gemessen) {
        a.l->setContentsMargins(wert(a.rand.left()), wert(a.rand.top()), wert(a.rand.right()), wert(a.rand.bottom()));
        if (a.abstand > 0) a.l->setSpacing(wert(a.abstand));
    }
}

void Scalieren(QWidget* form) {
    if (!form) return;
    int breite = viewWidth();
    // A form placed by coordinates is scaled less where it would not fit a laptop
    // screen (1366 x 768) otherwise; forms with layouts scroll their content instead.
    if (!form->layout() && form->isWindow() && form->testAttribute(Qt::WA_Resized) && breite > DesignBreite) {
        const QSize grenze = groessterInhalt();
        const int w = skaliert(form->width(), breite), h = skaliert(form->height(), breite);
        if (w > grenze.width()) breite = int(qint64(breite) * grenze.width() / w);
        if (h > grenze.height()) breite = std::min(breite, int(qint64(viewWidth()) * grenze.height() / h));
        breite = std::max(breite, int(DesignBreite));
        begrenzeGroesse(form);
    }
    skaliereSteuerelemente(form, breite);
    if (breite != DesignBreite) {
        // Position and size only where the form was given them; a form laid out by
        // its layouts grows with its fonts.
        if (form->testAttribute(Qt::WA_Moved)) form->move(skaliert(form->x(), breite), skaliert(form->y(), breite));
        // A form placed by coordinates keeps its fixed size at the new scale (the
        // layout of another form sets its limits itself).
        const QSize min = form->layout() ? QSize() : form->minimumSize();
        const QSize max = form->layout() ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : form->maximumSize();
        if (min.isValid() && !min.isNull()) form->setMinimumSize(skaliert(min.width(), breite), skaliert(min.height(), breite));
        if (max.width() < QWIDGETSIZE_MAX || max.height() < QWIDGETSIZE_MAX)
            form->setMaximumSize(max.width() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : skaliert(max.width(), breite),
                                 max.height() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : skaliert(max.height(), breite));
        if (form->testAttribute(Qt::WA_Resized))
            form->resize(skaliert(form->width(), breite), skaliert(form->height(), breite));
        form->setFont(skalierteSchrift(form->font(), breite));
    }
    if (form->testAttribute(Qt::WA_Moved)) form->move(form->x() + GetMainFormLeft(), form->y() + GetMainFormTop());
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
        if (schalterKindVon(b) >= 0) LoadButtonGlyph(b);
}

void setzeSchalterKind(QAbstractButton* knopf, int kind) {
    if (!knopf) return;
    knopf->setProperty(KindEigenschaft, kind);
    if (kind == skEigener) return;
    // A dialog's button keeps the mnemonic of its caption ("&OK"): Alt+O presses OK
    // instead of typing "o" into the field that has the focus.
    knopf->setText(u'&' + schalterText(kind));
    knopf->setIcon(eingebautesBild(kind));
}

int schalterKindVon(const QAbstractButton* knopf) {
    const QVariant v = knopf ? knopf->property(KindEigenschaft) : QVariant();
    return v.isValid() ? v.toInt() : -1;
}

bool ladeSchalterBild(QAbstractButton* knopf, const QString& datei) {
    QImage bild(datei);
    if (bild.isNull()) return false;
    const int h = bild.height();
    int anzahl = 1;
    if (h > 0 && bild.width() % h == 0) anzahl = qBound(1, bild.width() / h, 4);
    const int w = bild.width() / anzahl;
    const QColor durchsichtig = bild.pixelColor(0, h - 1);
    const auto teil = [&](int i) {
        QPixmap p = QPixmap::fromImage(bild.copy(i * w, 0, w, h));
        p.setMask(p.createMaskFromColor(durchsichtig, Qt::MaskInColor));
        return p;
    };
    QIcon icon;
    icon.addPixmap(teil(0), QIcon::Normal);
    if (anzahl >= 2) icon.addPixmap(teil(1), QIcon::Disabled);
    knopf->setIcon(icon);
    knopf->setIconSize(QSize(w, h));
    return true;
}

void LoadButtonGlyph(QAbstractButton* knopf) {
    if (!knopf) return;
    const QString name = bildDateiVonKind(schalterKindVon(knopf));
    if (name.isEmpty()) return;
    const QString datei = viewSizeDatei(name);
    if (!datei.isEmpty()) ladeSchalterBild(knopf, datei);
}

} // namespace wellar::ui
