#include "tfernsteuerungdlg.h"

#include "benannt.h"
#include "scaling.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <vector>

namespace wellar::kestrov {

void skaliereDialog(QWidget* w, int m, int d) {
    auto s = [&](int v) { return int(qint64(v) * m / d); };
    // Sizes are taken before anything changes: a child takes its parent's font.
    struct Alt {
        QWidget* w;
        QRect r;
        int pixel;
    };
    std::vector<Alt> alle;
    for (QWidget* c : w->findChildren<QWidget*>()) alle.push_back({c, c->geometry(), c->font().pixelSize()});
    const int eigen = w->font().pixelSize();
    for (const Alt& a : alle) {
        a.w->setGeometry(s(a.r.x()), s(a.r.y()), s(a.r.width()), s(a.r.height()));
        if (a.pixel > 0) {
            QFont f = a.w->font();
            f.setPixelSize(std::max(1, s(a.pixel)));
            a.w->setFont(f);
        }
    }
    if (eigen > 0) {
        QFont f = w->font();
        f.setPixelSize(std::max(1, s(eigen)));
        w->setFont(f);
    }
    w->setFixedSize(s(w->width()), s(w->height()));
    if (const QScreen* sc = QGuiApplication::primaryScreen()) {
        const QRect g = sc->geometry();
        w->move(g.x() + (g.width() - w->width()) / 2, g.y() + (g.height() - w->height()) / 2);
    }
}

QStringList TFernsteuerungDlg::hilfeZeilen() {
    return {
        QString(),
        QStringLiteral("Die Steuerung via Internet steht nur dann zur Verfügung, wenn für die Veranstaltung"),
        QStringLiteral("ein Kiosk eingerichtet ist:"),
        QStringLiteral("    Veranstaltung  -  bearbeiten  -  Homepage  -  ftp-Daten hinterlegen"),
        QString(),
        QStringLiteral("Zur Erinnerung:"),
        QStringLiteral("Zum Aufruf dieses Kiosks haben Sie für die Öffentlichkeit die Seite \"index.htm\" verlinkt."),
        QString(),
        QStringLiteral("Im Gegensatz dazu ruft der via Internet gesteuerte Laufanzeigen-Monitor an genau "),
        QStringLiteral("derselben Stelle die Seite \"laufanzeige.htm\" auf."),
        QString(),
        QStringLiteral("Alle 5 Sekunden wird dann nachgeschaut, was der steuernde Rechner aktuell anzeigt."),
    };
}

TFernsteuerungDlg::TFernsteuerungDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFernsteuerungDlg"));
    setWindowTitle(QStringLiteral("  Fernsteuerung "));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    setFont(f);
    resize(560, 290);
    Memo1 = benannt(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setPlainText(hilfeZeilen().join(QLatin1Char('\n')));
    Memo1->setGeometry(10, 10, 540, 230);
    SchalterOK = benannt(new QPushButton(QStringLiteral("OK"), this), "SchalterOK");
    SchalterOK->setGeometry(242, 252, 75, 27);
    SchalterOK->setDefault(true);
    connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TFernsteuerungDlg::Scalieren(int m, int d, const QString& okBild) {
    skaliereDialog(this, m, d);
    // Without the picture the button keeps its caption.
    if (!okBild.isEmpty()) ui::ladeSchalterBild(SchalterOK, okBild);
}

} // namespace wellar::kestrov
