#include "titelbildschirm.h"

#include "produkt.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace wellar {

namespace {

constexpr int kBreite = 520;
constexpr int kHoehe = 320;

QLabel* beschriftung(QWidget* eltern, const QString& name, const QRect& r, int punkte, const QColor& farbe,
                     Qt::Alignment ausrichtung = Qt::AlignCenter) {
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    l->setGeometry(r);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(punkte);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(ausrichtung);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(farbe.name()));
    return l;
}

} // namespace

TTitelbildschirm::TTitelbildschirm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Titelbildschirm"));
    setWindowTitle(QStringLiteral("Titelbildschirm"));
    setFixedSize(kBreite, kHoehe);
    // It only shows; clicks go nowhere.
    setEnabled(false);
    setModal(false);
    Label3 = beschriftung(this, QStringLiteral("Label3"), QRect(0, 40, kBreite, 60), 30, Qt::white);
    Label3->setText(QStringLiteral("ZUV - Wellar"));
    Label4 = beschriftung(this, QStringLiteral("Label4"), QRect(0, 100, kBreite, 36), 16, Qt::white);
    Label4->setText(QStringLiteral("für Linux"));
    Label1 = beschriftung(this, QStringLiteral("Label1"), QRect(0, 160, kBreite, 50), 22, QColor(Qt::yellow));
    Label2 = beschriftung(this, QStringLiteral("Label2"), QRect(0, 236, kBreite, 60), 10, QColor(Qt::red));
}

void TTitelbildschirm::showEvent(QShowEvent* e) {
    Label1->setText(produkt::versionsText());
    Label2->setText(produkt::rechteHinweis());
    if (QWidget* owner = parentWidget()) {
        // Centred on its owner.
        const QRect o = owner->frameGeometry();
        move(o.center() - QPoint(width() / 2, height() / 2));
    }
    QDialog::showEvent(e);
}

void TTitelbildschirm::paintEvent(QPaintEvent*) {
    // Background: the form colour with a stretched picture of pool lanes and waves.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor grund(0x57, 0x92, 0xFF);
    QLinearGradient verlauf(0, 0, 0, height());
    verlauf.setColorAt(0, grund.lighter(115));
    verlauf.setColorAt(1, grund.darker(140));
    p.fillRect(rect(), verlauf);
    p.setPen(QPen(QColor(255, 255, 255, 60), 3, Qt::DashLine));
    for (int i = 1; i < 6; ++i) p.drawLine(0, i * height() / 6, width(), i * height() / 6);
    p.setPen(QPen(QColor(255, 255, 255, 110), 2));
    for (int zeile = 0; zeile < 3; ++zeile) {
        QPainterPath welle;
        const double y0 = height() * (0.82 + 0.05 * zeile);
        welle.moveTo(0, y0);
        for (int x = 0; x <= width(); x += 20)
            welle.quadTo(x + 10, y0 + ((x / 20) % 2 ? 6 : -6), x + 20, y0);
        p.drawPath(welle);
    }
    p.setPen(QPen(QColor(255, 255, 255, 160), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

} // namespace wellar
