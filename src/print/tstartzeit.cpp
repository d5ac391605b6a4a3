#include "tstartzeit.h"

#include "eingabefelder.h"
#include "feldart.h"
#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "scaling.h"
#include "wktitel.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace wellar {

namespace {

int zahl(const QString& t) {
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? v : 0;
}

} // namespace

QString StartzeitVorschlag(const Startuhr& uhr, bool gleicherAbschnitt, const Abschnittsatz& neuerAbschnitt) {
    int h = 0, m = 0;
    const QString beginn = neuerAbschnitt.Beginn.text();
    if (gleicherAbschnitt) {
        h = uhr.stunden;
        m = uhr.minuten + 2;
    } else if (neuerAbschnitt.NachEnde) {
        h = uhr.stunden + zahl(beginn.mid(0, 2));
        m = uhr.minuten + zahl(beginn.mid(3, 2));
    } else {
        h = zahl(beginn.mid(0, 2));
        m = zahl(beginn.mid(3, 2));
    }
    if (m > 59) {
        ++h;
        m -= 60;
    }
    if (h > 23) h -= 24;
    return QStringLiteral("%1%2").arg(h, 2, 10, QLatin1Char(' ')).arg(m, 2, 10, QLatin1Char('0'));
}

TStartzeit::TStartzeit(Meet& meet, QWidget* parent) : QDialog(parent), meet_(&meet) {
    setObjectName(QStringLiteral("Startzeit"));
    setWindowTitle(QStringLiteral("Startzeit eingeben"));
    resize(320, 200);
    Anzeige1 = benannt(new QLabel(this), "Anzeige1");
    Anzeige1->setGeometry(10, 10, 300, 40);
    Anzeige1->setAlignment(Qt::AlignCenter);
    Anzeige1->setWordWrap(true);
    Anzeige2 = benannt(new QLabel(this), "Anzeige2");
    Anzeige2->setGeometry(10, 66, 170, 22);
    Anzeige2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EditAnfang = benannt(new ui::Wertfeld(this), "EditAnfang");
    EditAnfang->setGeometry(186, 66, 60, 22);
    // Hours with an optional first digit, minutes required.
    ui::deklariereFeld(EditAnfang, ui::Feldart::Uhrzeit, QStringLiteral("!90:00;0;_"));
    EditAnfang->setText(QStringLiteral("08:00"));
    auto* uhr = new QLabel(QStringLiteral("Uhr"), this);
    uhr->setGeometry(252, 66, 40, 22);
    GruppeOK = benannt(new QFrame(this), "GruppeOK");
    GruppeOK->setGeometry(10, 110, 300, 80);
    SchalterOK = benannt(new QPushButton(GruppeOK), "SchalterOK");
    SchalterOK->setGeometry(8, 10, 90, 30);
    SchalterAbbruch = benannt(new QPushButton(GruppeOK), "SchalterAbbruch");
    SchalterAbbruch->setGeometry(104, 10, 90, 30);
    HelpBtn = benannt(new QPushButton(GruppeOK), "HelpBtn");
    HelpBtn->setGeometry(200, 10, 90, 30);
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    SchalterOK->setText(QStringLiteral("&OK"));
    SchalterAbbruch->setText(QStringLiteral("&Abbruch"));
    connect(SchalterOK, &QPushButton::clicked, this, [this] {
        // A value refused on leaving the field has been said once; OK does not say it again.
        if (!EditAnfang->wert() || !ui::pruefeUhrzeitfeld(EditAnfang, true)) return;
        SchalterOKClick();
        accept();
    });
    connect(SchalterAbbruch, &QPushButton::clicked, this, [this] {
        SchalterAbbruchClick();
        reject();
    });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
}

void TStartzeit::Scalieren() { ui::Scalieren(this); }

void TStartzeit::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

QString TStartzeit::anfang() const {
    QString t = EditAnfang->angezeigterMaskentext();
    return t.remove(QLatin1Char(':')).left(4);
}

void TStartzeit::FormActivate() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (Version == 'M') {
        const Startuhr u = Uhr ? *Uhr : Startuhr();
        const int wk = meet_->aktuellerWk();
        const QString ende = QStringLiteral("%1:%2:%3")
                                 .arg(u.stunden, 2, 10, QLatin1Char(' '))
                                 .arg(u.minuten, 2, 10, QLatin1Char('0'))
                                 .arg(int(u.sekunden), 2, 10, QLatin1Char('0'));
        Anzeige1->setText(QStringLiteral("Der WK ") + GetEventNumberText(*meet_, wk) + QStringLiteral(" endet gegen ") + ende +
                          QStringLiteral(" Uhr."));
        Anzeige2->setText(QStringLiteral("Anfang für WK ") + GetEventNumberText(*meet_, wk + 1) + QStringLiteral(" :"));
        Abschnittsatz neu;
        if (Abschnitt != AltAbschnitt) neu = meet_->abschnittDatei().read(GetEventSection(*meet_, wk + 1));
        const QString v = StartzeitVorschlag(u, Abschnitt == AltAbschnitt, neu);
        // A one-digit hour keeps its blank (a plain setText would shift the digits).
        ui::setzeMaskentext(EditAnfang, v.left(2) + QLatin1Char(':') + v.mid(2, 2));
    } else {
        HelpBtn->hide();
        SchalterOK->move(SchalterOK->width() / 2, SchalterOK->y());
        SchalterAbbruch->move(GruppeOK->width() - 3 * SchalterAbbruch->width() / 2, SchalterAbbruch->y());
    }
    EditAnfang->setFocus();
    QApplication::restoreOverrideCursor();
}

void TStartzeit::SchalterOKClick() {
    if (Version != 'M' || !Uhr) return;
    const QString t = anfang();
    Uhr->stunden = zahl(t.mid(0, 2));
    Uhr->minuten = zahl(t.mid(2, 2));
    Uhr->sekunden = 0;
}

void TStartzeit::SchalterAbbruchClick() {
    if (Druckabbruch) *Druckabbruch = true;
}

void TStartzeit::HelpBtnClick() { ShowHelpPage(QStringLiteral("Startzeit_Dialog")); }

} // namespace wellar
