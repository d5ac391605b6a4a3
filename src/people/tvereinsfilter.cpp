#include "tvereinsfilter.h"

#include "benannt.h"
#include "hinweis.h"
#include "scaling.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wellar {

namespace {
int lebendeFilter = 0;
} // namespace

TVereinsFilter::TVereinsFilter(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TVereinsFilter"));
    setWindowTitle(QStringLiteral("Vereins-Filter"));
    auto* haupt = new QVBoxLayout(this);
    Label1 = benannt(new QLabel(QStringLiteral("In der Auswahl anzuzeigende Vereine:"), this), "Label1");
    haupt->addWidget(Label1);
    keinFilter = benannt(new QRadioButton(QStringLiteral(" alle Vereine"), this), "keinFilter");
    FilterNur = benannt(new QRadioButton(QStringLiteral(" nur"), this), "FilterNur");
    FilterAusser = benannt(new QRadioButton(QStringLiteral(" alle außer"), this), "FilterAusser");
    for (QRadioButton* r : {keinFilter, FilterNur, FilterAusser}) {
        haupt->addWidget(r);
        connect(r, &QRadioButton::clicked, this, &TVereinsFilter::FilterClick);
    }
    Verband = benannt(new QComboBox(this), "Verband");
    Verband->addItems(vereinsFilterEintraege());
    haupt->addWidget(Verband);
    connect(Verband, &QComboBox::activated, this, &TVereinsFilter::VerbandClick);

    auto* knoepfe = new QHBoxLayout;
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), this), "SchalterOK");
    ui::setzeSchalterKind(SchalterOK, skOK);
    SchalterOK->setDefault(true);
    knoepfe->addStretch();
    knoepfe->addWidget(SchalterOK);
    knoepfe->addStretch();
    haupt->addLayout(knoepfe);
    connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);

    // A new filter form starts with every club listed.
    ++lebendeFilter;
    vereinsFilterZustand() = VereinsFilterZustand{};
    zeigeZustand();
}

TVereinsFilter::~TVereinsFilter() {
    if (--lebendeFilter == 0) vereinsFilterZustand() = VereinsFilterZustand{};
}

void TVereinsFilter::Scalieren() { ui::Scalieren(this); }

void TVereinsFilter::zeigeZustand() {
    const VereinsFilterZustand& z = vereinsFilterZustand();
    keinFilter->setChecked(z.modus == VereinsFilterModus::Alle);
    FilterNur->setChecked(z.modus == VereinsFilterModus::Nur);
    FilterAusser->setChecked(z.modus == VereinsFilterModus::AlleAusser);
    Verband->setCurrentIndex(z.eintrag);
    Verband->setVisible(z.modus != VereinsFilterModus::Alle);
}

void TVereinsFilter::FilterClick() {
    VereinsFilterZustand& z = vereinsFilterZustand();
    z.modus = FilterNur->isChecked()      ? VereinsFilterModus::Nur
              : FilterAusser->isChecked() ? VereinsFilterModus::AlleAusser
                                          : VereinsFilterModus::Alle;
    Verband->setVisible(z.modus != VereinsFilterModus::Alle);
}

void TVereinsFilter::VerbandClick() {
    // The separator stands for nothing: it falls back to "Deutschland".
    if (Verband->currentIndex() == kFilterTrenner || Verband->currentIndex() < 0) Verband->setCurrentIndex(0);
    vereinsFilterZustand().eintrag = Verband->currentIndex();
}

} // namespace wellar
