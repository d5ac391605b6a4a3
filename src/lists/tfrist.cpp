#include "tfrist.h"

#include "eingabefelder.h"
#include "feldart.h"
#include "scaling.h"
#include "texte.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wellar {

TFrist::TFrist(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFrist"));
    setWindowTitle(QStringLiteral("Fristsetzung"));
    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel(QStringLiteral(" Die Frist läuft ab"), this), 0, 0, 1, 3);
    l->addWidget(new QLabel(QStringLiteral(" am "), this), 1, 0);
    Datum = new ui::Wertfeld(this);
    Datum->setObjectName(QStringLiteral("Datum"));
    // The year is typed whole; OK takes years from 2000 to 2099.
    ui::deklariereFeld(Datum, ui::Feldart::Datum, QStringLiteral("00\\.00\\.0000;1;_"));
    Datum->setText(QStringLiteral("01.01.2013"));
    l->addWidget(Datum, 1, 1);
    l->addWidget(new QLabel(QStringLiteral(" um "), this), 2, 0);
    Uhrzeit = new ui::Wertfeld(this);
    Uhrzeit->setObjectName(QStringLiteral("Uhrzeit"));
    ui::deklariereFeld(Uhrzeit, ui::Feldart::Uhrzeit, QStringLiteral("!00:00;1;_"));
    Uhrzeit->setText(QStringLiteral("00:00"));
    l->addWidget(Uhrzeit, 2, 1);
    l->addWidget(new QLabel(QStringLiteral(" Uhr"), this), 2, 2);
    auto* hinweis = new QLabel(QStringLiteral(" ( \"00:00 Uhr\"   =  ohne Uhrzeitangabe ) "), this);
    hinweis->setStyleSheet(QStringLiteral("color: red"));
    l->addWidget(hinweis, 3, 0, 1, 3);
    auto* gruppe = new QGroupBox(QStringLiteral(" Fristsetzung "), this);
    auto* g = new QHBoxLayout(gruppe);
    auto* ok = new QPushButton(QStringLiteral("&OK"), gruppe);
    ok->setObjectName(QStringLiteral("SchalterOK"));
    auto* abbruch = new QPushButton(QStringLiteral("&Abbruch"), gruppe);
    abbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
    g->addWidget(ok);
    g->addWidget(abbruch);
    l->addWidget(gruppe, 4, 0, 1, 3);
    connect(ok, &QPushButton::clicked, this, [this] {
        // A value refused on leaving its field has been said once; OK does not say it again.
        if (Datum->wert() && ui::pruefeDatumsfeld(Datum, 2000, 2099) && Uhrzeit->wert() && ui::pruefeUhrzeitfeld(Uhrzeit)) accept();
    });
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrist::Scalieren() { ui::Scalieren(this); }

bool TFrist::frage(QString& datum, QString& uhrzeit, QWidget* parent) {
    TFrist d(parent);
    d.Scalieren();
    d.Datum->setText(datum);
    d.Uhrzeit->setText(uhrzeit);
    if (d.exec() != QDialog::Accepted) return false;
    datum = d.Datum->angezeigt();
    uhrzeit = d.Uhrzeit->angezeigt();
    return true;
}

TVerwendungszweck_Dlg::TVerwendungszweck_Dlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TVerwendungszweck_Dlg"));
    setWindowTitle(QStringLiteral("Abfrage"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Dem Verein"), this));
    Verein = new QLabel(this);
    Verein->setObjectName(QStringLiteral("Verein"));
    l->addWidget(Verein);
    l->addWidget(new QLabel(QStringLiteral("wird für die Überweisung des Meldegeldes"), this));
    l->addWidget(new QLabel(QStringLiteral("folgender Verwendungszweck mitgeteilt:"), this));
    Zweck = new QLineEdit(this);
    Zweck->setObjectName(QStringLiteral("Zweck"));
    Zweck->setMaxLength(70);
    ui::deklariereFeld(Zweck, ui::Textart::Text);
    l->addWidget(Zweck);
    auto* knoepfe = new QHBoxLayout;
    SchalterOK = new QPushButton(QStringLiteral("&OK"), this);
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    auto* abbruch = new QPushButton(QStringLiteral("&Abbruch"), this);
    abbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
    knoepfe->addWidget(SchalterOK);
    knoepfe->addWidget(abbruch);
    l->addLayout(knoepfe);
    connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(Zweck, &QLineEdit::textChanged, this,
            [this](const QString& t) { SchalterOK->setEnabled(!TrimBlanks(t).isEmpty()); });
}

void TVerwendungszweck_Dlg::Scalieren() {
    ui::Scalieren(this);
    SchalterOK->setEnabled(false);
}

std::optional<QString> TVerwendungszweck_Dlg::frage(const QString& verein, QWidget* parent) {
    TVerwendungszweck_Dlg d(parent);
    d.Scalieren();
    d.Verein->setText(verein);
    d.Zweck->setFocus();
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return TrimBlanks(d.Zweck->text()).left(70);
}

} // namespace wellar
