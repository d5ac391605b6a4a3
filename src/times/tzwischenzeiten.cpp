#include "tzwischenzeiten.h"

#include "scaling.h"
#include "hinweis.h"
#include "tlaufuebersicht.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar {

TZwischenzeiten::TZwischenzeiten(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Zwischenzeiten"));
    setWindowTitle(QStringLiteral("Verschieben von Zwischenzeiten"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowSystemMenuHint);
    auto* l = new QVBoxLayout(this);
    auto* zeile1 = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("Die Zwischenzeit Nr."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(1, 20);
    SpinEdit1->setValue(1);
    Label2 = new QLabel(QStringLiteral("wird "), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    zeile1->addStretch(1);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, SpinEdit1, Label2, Label3}) zeile1->addWidget(w);
    zeile1->addStretch(1);
    l->addLayout(zeile1);
    auto* zeile2 = new QHBoxLayout;
    Label4 = new QLabel(QStringLiteral("Alle folgenden Zeiten rutschen eine Position nach "), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    zeile2->addStretch(1);
    zeile2->addWidget(Label4);
    zeile2->addWidget(Label5);
    zeile2->addStretch(1);
    l->addLayout(zeile2);
    CheckEndzeit = new QCheckBox(QStringLiteral(" incl. Endzeit"), this);
    CheckEndzeit->setObjectName(QStringLiteral("CheckEndzeit"));
    l->addWidget(CheckEndzeit, 0, Qt::AlignHCenter);
    auto* knoepfe = new QHBoxLayout;
    SchalterOK = new QPushButton(QStringLiteral("&OK"), this);
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    ui::setzeSchalterKind(SchalterOK, skOK);
    SchalterOK->setDefault(true);
    SchalterAbbruch = new QPushButton(QStringLiteral("&Abbruch"), this);
    SchalterAbbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    knoepfe->addStretch(1);
    knoepfe->addWidget(SchalterOK);
    knoepfe->addWidget(SchalterAbbruch);
    l->addLayout(knoepfe);
    connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
}

void TZwischenzeiten::Scalieren() {
    ui::Scalieren(this);
    if (Version == 'E') {
        Label3->setText(QStringLiteral("eingefügt."));
        Label5->setText(QStringLiteral("hinten."));
    } else if (Version == 'L') {
        Label3->setText(QStringLiteral("gelöscht."));
        Label5->setText(QStringLiteral("vorne."));
    }
}

std::optional<Verschiebung> frageZwischenzeiten(QWidget* parent, char version, int n, int k0) {
    TZwischenzeiten d(parent);
    d.Version = version;
    if (n > 0) d.SpinEdit1->setMaximum(n);
    if (k0 > 0) d.SpinEdit1->setValue(k0);
    d.Scalieren();
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return Verschiebung{d.SpinEdit1->value(), d.CheckEndzeit->isChecked()};
}

void verschiebeZwischenzeitenDerBahn(TLaufUebersicht& d, int feld, bool einfuegen) {
    Laufuebersicht* lu = d.logik();
    if (!lu || !lu->geladen()) return;
    const int c = lu->wkSatz().Zwischenzeiten;
    const int k0 = d.BereichZwischenzeiten ? feld : 0;
    // Leaving the split field formats its text; an invalid input keeps the focus.
    d.GruppeZwischenzeiten->setFocusPolicy(Qt::StrongFocus);
    d.GruppeZwischenzeiten->setFocus();
    for (QLineEdit* f : d.ZZeit)
        if (f->hasFocus()) return;
    const char version = einfuegen ? 'E' : 'L';
    const auto wahl = frageZwischenzeiten(&d, version, c, k0);
    if (!wahl) return;
    std::array<QString, 30> s;
    // The texts the fields show move; they are taken as values when the lane is assigned.
    for (size_t i = 0; i < 30; ++i) s[i] = d.ZZeit[i]->angezeigt();
    QString f = d.EZeit->angezeigt();
    verschiebeZwischenzeiten(s, f, c, wahl->k, version, wahl->inclEndzeit, kLeereZeit);
    for (size_t i = 0; i < 30; ++i) d.ZZeit[i]->setText(s[i]);
    d.EZeit->setText(f);
    if (wahl->k >= 1 && wahl->k <= 30) d.ZZeit[size_t(wahl->k - 1)]->setFocus();
}

} // namespace wellar
