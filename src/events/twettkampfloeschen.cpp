#include "twettkampfloeschen.h"

#include "hinweis.h"
#include "scaling.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wellar {

TWettkampfLoeschen::TWettkampfLoeschen(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TWettkampfLoeschen"));
    setWindowTitle(QStringLiteral("Löschen eines Wettkampfes"));
    auto* haupt = new QVBoxLayout(this);
    auto* angaben = new QGroupBox(QStringLiteral(" Wettkampf "), this);
    auto* al = new QVBoxLayout(angaben);
    for (int i = 0; i < 4; ++i) {
        texte_[i] = new QLabel(angaben);
        texte_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        al->addWidget(texte_[i]);
    }
    haupt->addWidget(angaben);

    auto* umfang = new QGroupBox(QStringLiteral(" Umfang "), this);
    umfang->setObjectName(QStringLiteral("Umfang"));
    auto* ul = new QVBoxLayout(umfang);
    nurMeldungen_ = new QRadioButton(QStringLiteral("  nur &Meldungen löschen"), umfang);
    ganzerWk_ = new QRadioButton(QStringLiteral("  ganze &Wettkampf-Nr. löschen"), umfang);
    nurMeldungen_->setObjectName(QStringLiteral("UmfangMeldungen"));
    ganzerWk_->setObjectName(QStringLiteral("UmfangWettkampf"));
    nurMeldungen_->setChecked(true);
    ul->addWidget(nurMeldungen_);
    ul->addWidget(ganzerWk_);
    haupt->addWidget(umfang);

    auto* knoepfe = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("SchalterOK"));
    auto* abbruch = new QPushButton(QStringLiteral("&Abbruch"), this);
    abbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbruch);
    haupt->addLayout(knoepfe);
    connect(ok, &QPushButton::clicked, this, &TWettkampfLoeschen::SchalterOKClick);
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
}

void TWettkampfLoeschen::Scalieren() { ui::Scalieren(this); }

void TWettkampfLoeschen::setzeAngaben(const LoeschAngaben& a) {
    const QString t[4] = {a.nummer, a.titel, a.jahrgaenge, a.art};
    for (int i = 0; i < 4; ++i) texte_[i]->setText(t[i].left(70));
    bestaetigt = false;
}

LoeschUmfang TWettkampfLoeschen::umfang() const {
    return ganzerWk_->isChecked() ? LoeschUmfang::GanzerWettkampf : LoeschUmfang::NurMeldungen;
}

void TWettkampfLoeschen::setzeUmfang(LoeschUmfang u) {
    (u == LoeschUmfang::GanzerWettkampf ? ganzerWk_ : nurMeldungen_)->setChecked(true);
}

void TWettkampfLoeschen::SchalterOKClick() {
    bestaetigt = ZeigeMeldung(QStringLiteral("Sollen die betreffenden Daten\n\nu n w i e d e r b r i n g l i c h\n\n gelöscht werden?"),
                              2, 2, skJa, skNein, 0, 0, 'C', 3, mrNein, true) == mrJa;
    if (bestaetigt) accept();
    else reject();
}

LoeschBestaetigung TWettkampfLoeschen::bestaetigung(QWidget* parent) {
    return [parent](const LoeschAngaben& a, LoeschUmfang& u) {
        TWettkampfLoeschen d(parent);
        d.Scalieren();
        d.setzeAngaben(a);
        d.exec();
        u = d.umfang();
        return d.bestaetigt;
    };
}

} // namespace wellar
