#include "tloeschenveranstaltung.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "scaling.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace wellar::meet {

TLoeschenVeranstaltung::TLoeschenVeranstaltung(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LoeschenVeranstaltung"));
    setWindowTitle(QStringLiteral("Löschen der Veranstaltung"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* haupt = new QVBoxLayout(this);

    auto* veranstaltung = new QGroupBox(QStringLiteral(" Veranstaltung "), this);
    auto* vf = new QFormLayout(veranstaltung);
    LoescheVeranstaltung = benannt(new QLabel(veranstaltung), "LoescheVeranstaltung");
    LoescheOrt = benannt(new QLabel(veranstaltung), "LoescheOrt");
    LoescheOrdner = benannt(new QLabel(veranstaltung), "LoescheOrdner");
    vf->addRow(QStringLiteral("Bezeichnung:"), LoescheVeranstaltung);
    vf->addRow(QStringLiteral("Ort:"), LoescheOrt);
    vf->addRow(QStringLiteral("Verzeichnis:"), LoescheOrdner);
    haupt->addWidget(veranstaltung);

    auto* umfangGruppe = benannt(new QGroupBox(QStringLiteral(" Umfang "), this), "GroupBox2");
    auto* uv = new QVBoxLayout(umfangGruppe);
    StartnummernLoeschen =
        benannt(new QRadioButton(QStringLiteral("  nur Start&nummern löschen"), umfangGruppe), "StartnummernLoeschen");
    MeldungenLoeschen = benannt(new QRadioButton(umfangGruppe), "MeldungenLoeschen");
    NamenLoeschen = benannt(new QRadioButton(umfangGruppe), "NamenLoeschen");
    VereineLoeschen = benannt(new QRadioButton(umfangGruppe), "VereineLoeschen");
    LoeschenKomplett =
        benannt(new QRadioButton(QStringLiteral("  &komplette Veranstaltung löschen"), umfangGruppe), "LoeschenKomplett");
    CheckOrdnerLeeren =
        benannt(new QCheckBox(QStringLiteral("  Im- && &Export-Ordner etc. leeren"), umfangGruppe), "CheckOrdnerLeeren");
    for (QWidget* w : std::initializer_list<QWidget*>{StartnummernLoeschen, MeldungenLoeschen, NamenLoeschen,
                                                      VereineLoeschen, LoeschenKomplett, CheckOrdnerLeeren})
        uv->addWidget(w);
    haupt->addWidget(umfangGruppe);

    auto* knoepfe = new QHBoxLayout;
    OKBtn = benannt(new QPushButton(QStringLiteral("&OK"), this), "OKBtn");
    CancelBtn = benannt(new QPushButton(QStringLiteral("&Abbruch"), this), "CancelBtn");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), this), "HelpBtn");
    ui::setzeSchalterKind(OKBtn, skOK);
    ui::setzeSchalterKind(CancelBtn, skAbbruch);
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) knoepfe->addWidget(b);
    haupt->addLayout(knoepfe);

    for (QRadioButton* r : {StartnummernLoeschen, MeldungenLoeschen, NamenLoeschen, VereineLoeschen, LoeschenKomplett})
        connect(r, &QRadioButton::toggled, this, &TLoeschenVeranstaltung::GroupBox2Click);
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        viaSchalterOK = true;
        accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] {
        ShowHelpPage(QStringLiteral("Veranstaltung_loeschen"));
        CancelBtn->setFocus();
    });
}

void TLoeschenVeranstaltung::Scalieren() { ui::Scalieren(this); }

void TLoeschenVeranstaltung::vorbereiten(const QString& name, const QString& ort, const QString& ordnerPfad,
                                         bool freiwasser) {
    LoescheVeranstaltung->setText(name);
    LoescheOrt->setText(ort);
    LoescheOrdner->setText(ordnerPfad);
    freiwasser_ = freiwasser;
}

void TLoeschenVeranstaltung::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

void TLoeschenVeranstaltung::FormActivate() {
    StartnummernLoeschen->setVisible(freiwasser_);
    if (freiwasser_) {
        MeldungenLoeschen->setText(QStringLiteral("  &Meldungen und Startnummern löschen"));
        NamenLoeschen->setText(QStringLiteral("  Meldungen, Startnummern und &Schwimmer löschen"));
        VereineLoeschen->setText(QStringLiteral("  Meldungen, Startnummern, Schwimmer und &Vereine löschen"));
    } else {
        MeldungenLoeschen->setText(QStringLiteral("  nur &Meldungen löschen"));
        NamenLoeschen->setText(QStringLiteral("  Meldungen und &Schwimmer löschen"));
        VereineLoeschen->setText(QStringLiteral("  Meldungen, Schwimmer und &Vereine löschen"));
    }
    CancelBtn->setDefault(true);
    MeldungenLoeschen->setChecked(true);
    GroupBox2Click();
    NeueVeranstaltungOK = false;
    LoescheKomplett = false;
    viaSchalterOK = false;
    MeldungenLoeschen->setFocus();
}

void TLoeschenVeranstaltung::GroupBox2Click() {
    CheckOrdnerLeeren->setVisible(!LoeschenKomplett->isChecked() && !StartnummernLoeschen->isChecked());
}

LoeschUmfang TLoeschenVeranstaltung::umfang() const {
    if (StartnummernLoeschen->isChecked()) return LoeschUmfang::Startnummern;
    if (NamenLoeschen->isChecked()) return LoeschUmfang::Namen;
    if (VereineLoeschen->isChecked()) return LoeschUmfang::Vereine;
    return LoeschUmfang::Meldungen;
}

void TLoeschenVeranstaltung::done(int r) {
    if (viaSchalterOK) {
        viaSchalterOK = false;
        if (ZeigeMeldung(QStringLiteral("Sollen die betreffenden Daten\n\nu n w i e d e r b r i n g l i c h\n\ngelöscht "
                                        "werden?"),
                         2, 2, skJa, skNein, 0, 0, 'C', 3, mrNein, true) == mrJa) {
            LoescheKomplett = LoeschenKomplett->isChecked();
            NeueVeranstaltungOK = true;
        }
    }
    QDialog::done(r);
}

} // namespace wellar::meet
