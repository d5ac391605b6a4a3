#include "farbfeld.h"

#include "htmlrahmen.h"

#include <QColorDialog>
#include <QFrame>

namespace wellar {

QString FarbText(const QColor& c) {
    return QStringLiteral("$00%1%2%3")
        .arg(c.blue(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

namespace ui {

namespace {

Farbwaehler& waehler() {
    static Farbwaehler w;
    return w;
}

} // namespace

QColor farbeVonText(const QString& text) { return QColor(QStringLiteral("#") + HtmlFarbe(text)); }

QFrame* farbfeld(QWidget* eltern, const char* name) {
    auto* f = new QFrame(eltern);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::Box);
    f->setMinimumSize(40, 18);
    f->setAutoFillBackground(true);
    return f;
}

void setzeFeldfarbe(QFrame* f, const QColor& c) {
    QPalette p = f->palette();
    p.setColor(QPalette::Window, c);
    f->setPalette(p);
}

QColor feldfarbe(const QFrame* f) { return f->palette().color(QPalette::Window); }

bool waehleFeldfarbe(QFrame* feld, QWidget* eltern) {
    const QColor c = waehler() ? waehler()(feldfarbe(feld), eltern) : QColorDialog::getColor(feldfarbe(feld), eltern);
    if (!c.isValid()) return false;
    setzeFeldfarbe(feld, c);
    return true;
}

void setzeFarbwaehler(Farbwaehler w) { waehler() = std::move(w); }

} // namespace ui
} // namespace wellar
