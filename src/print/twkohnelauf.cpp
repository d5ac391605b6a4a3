#include "twkohnelauf.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "scaling.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace wellar {

TWkOhneLauf::TWkOhneLauf(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("WkOhneLauf"));
    setWindowTitle(QStringLiteral("Wettkampf ohne Lauf"));
    // Closes only through its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(330, 230);
    Label1 = benannt(new QLabel(QStringLiteral("Das Meldeergebnis für den Wettkampf"), this), "Label1");
    Label1->setGeometry(10, 10, 310, 20);
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = benannt(new QLabel(this), "Label2");
    Label2->setGeometry(10, 32, 310, 20);
    Label2->setAlignment(Qt::AlignCenter);
    Label3 = benannt(new QLabel(QStringLiteral("weist keine Läufe aus."), this), "Label3");
    Label3->setGeometry(10, 54, 310, 20);
    Label3->setAlignment(Qt::AlignCenter);
    Label4 = benannt(new QLabel(QStringLiteral("Die Zielrichterzettel werden für"), this), "Label4");
    Label4->setGeometry(10, 86, 310, 20);
    Label4->setAlignment(Qt::AlignCenter);
    SpinEdit1 = benannt(new QSpinBox(this), "SpinEdit1");
    SpinEdit1->setGeometry(110, 110, 60, 24);
    SpinEdit1->setRange(0, 99);
    SpinEdit1->setValue(0);
    // Arrows only.
    if (auto* feld = SpinEdit1->findChild<QLineEdit*>()) feld->setReadOnly(true);
    Label5 = benannt(new QLabel(QStringLiteral("Läufe"), this), "Label5");
    Label5->setGeometry(176, 110, 60, 24);
    Label6 = benannt(new QLabel(QStringLiteral("in diesem Wettkampf vorbereitet."), this), "Label6");
    Label6->setGeometry(10, 140, 310, 20);
    Label6->setAlignment(Qt::AlignCenter);
    auto* gruppe = benannt(new QGroupBox(QStringLiteral(" Ausdruck "), this), "GruppeOK");
    gruppe->setGeometry(10, 166, 310, 56);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), gruppe), "SchalterOK");
    SchalterOK->setGeometry(20, 20, 90, 28);
    SchalterOK->setDefault(true);
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("Abbruch"), gruppe), "SchalterAbbruch");
    SchalterAbbruch->setGeometry(200, 20, 90, 28);
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), gruppe), "HelpBtn");
    HelpBtn->setGeometry(200, 20, 90, 28);
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Click(); });
}

void TWkOhneLauf::Scalieren() {
    if (Uhrzeit) {
        Label4->setText(QStringLiteral("Die Uhrzeit wird für"));
        Label6->setText(QStringLiteral("in diesem Wettkampf berechnet."));
    }
    // The help button covers the cancel button unless the caller needs cancel.
    HelpBtn->setVisible(!Zeitplan);
    SchalterAbbruch->setVisible(Zeitplan);
    ui::Scalieren(this);
}

void TWkOhneLauf::SpinEdit1Click() { Label5->setText(SpinEdit1->value() == 1 ? QStringLiteral("Lauf") : QStringLiteral("Läufe")); }

void TWkOhneLauf::HelpBtnClick() { ShowHelpPage(QStringLiteral("WK_ohne_Lauf")); }

int AskPlannedHeatCount(const QString& wkNrAlpha, bool zeitplan, QWidget* parent) {
    TWkOhneLauf d(parent);
    d.Uhrzeit = true;
    d.Zeitplan = zeitplan;
    d.Scalieren();
    d.Label2->setText(wkNrAlpha);
    if (d.exec() != QDialog::Accepted) return -1;
    return d.SpinEdit1->value();
}

} // namespace wellar
