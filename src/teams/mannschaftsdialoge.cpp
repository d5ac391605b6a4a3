#include "mannschaftsdialoge.h"

#include "benannt.h"
#include "hinweis.h"
#include "scaling.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar::teams {

namespace {

struct Grundform {
    QGroupBox* gruppe;
    QRadioButton *keine, *nr;
    QSpinBox* spin;
    QPushButton *ok, *abbruch;
    QVBoxLayout* haupt;
};

Grundform baue(QDialog* d) {
    Grundform f{};
    d->setWindowTitle(QStringLiteral("Mannschafts-Nr."));
    f.haupt = new QVBoxLayout(d);
    f.gruppe = benannt(new QGroupBox(d), "GruppeMannschaft");
    auto* g = new QVBoxLayout(f.gruppe);
    f.keine = benannt(new QRadioButton(QStringLiteral("   &keine Nummer"), f.gruppe), "RadioKeineNr");
    auto* zeile = new QHBoxLayout;
    f.nr = benannt(new QRadioButton(QStringLiteral("   die &Nummer"), f.gruppe), "RadioNr");
    f.spin = benannt(new QSpinBox(f.gruppe), "SpinNummer");
    f.spin->setRange(1, 99);
    zeile->addWidget(f.nr);
    zeile->addWidget(f.spin);
    g->addWidget(f.keine);
    g->addLayout(zeile);
    f.haupt->addWidget(f.gruppe);
    f.ok = benannt(new QPushButton(QStringLiteral("&OK"), d), "SchalterOK");
    f.abbruch = benannt(new QPushButton(QStringLiteral("Abbruch"), d), "SchalterAbbruch");
    QObject::connect(f.abbruch, &QPushButton::clicked, d, &QDialog::reject);
    QObject::connect(f.keine, &QRadioButton::toggled, f.spin, [f] { f.spin->setVisible(f.nr->isChecked()); });
    QObject::connect(f.nr, &QRadioButton::toggled, f.spin, [f] { f.spin->setVisible(f.nr->isChecked()); });
    return f;
}

void knoepfe(const Grundform& f) {
    auto* k = new QHBoxLayout;
    k->addStretch();
    k->addWidget(f.ok);
    k->addWidget(f.abbruch);
    f.haupt->addLayout(k);
}

QString gruppenTitel(const QString& bahn) {
    return (QStringLiteral(" Die Mannschaft auf ") + bahn + QStringLiteral(" erhält ")).left(38);
}

} // namespace

// ------------------------------------------------------------- youth form

TMannschaft_X::TMannschaft_X(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TMannschaft_X"));
    const Grundform f = baue(this);
    GruppeMannschaft = f.gruppe;
    RadioKeineNr = f.keine;
    RadioNr = f.nr;
    SpinNummer = f.spin;
    SchalterOK = f.ok;
    SchalterAbbruch = f.abbruch;
    knoepfe(f);
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
}

void TMannschaft_X::Scalieren() { ui::Scalieren(this); }

void TMannschaft_X::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TMannschaft_X::FormActivate() {
    GruppeMannschaft->setTitle(gruppenTitel(Bahn));
    RadioKeineNr->setChecked(true);
    SpinNummer->setValue(1);
    SpinNummer->setVisible(false);
    if (Uebergabe != 0) {
        RadioNr->setChecked(true);
        SpinNummer->setValue(Uebergabe);
        SpinNummer->setVisible(true);
    }
}

void TMannschaft_X::SchalterOKClick() {
    Uebergabe = RadioNr->isChecked() ? SpinNummer->value() : 0;
    accept();
}

// ------------------------------------------------------------- DMS

TMannschaft_X_DMS::TMannschaft_X_DMS(Meet& meet, const QStringList& vereinsliste, QWidget* parent)
    : QDialog(parent), meet_(meet), vereinsliste_(vereinsliste) {
    setObjectName(QStringLiteral("TMannschaft_X_DMS"));
    const Grundform f = baue(this);
    GruppeMannschaft = f.gruppe;
    RadioKeineNr = f.keine;
    RadioNr = f.nr;
    SpinNummer = f.spin;
    SchalterOK = f.ok;
    SchalterAbbruch = f.abbruch;
    GroupBox1 = benannt(new QGroupBox(this), "GroupBox1");
    auto* g = new QVBoxLayout(GroupBox1);
    RadioUmbenennen = benannt(new QRadioButton(GroupBox1), "RadioUmbenennen");
    RadioAnlegen = benannt(new QRadioButton(GroupBox1), "RadioAnlegen");
    RadioAnlegen->setChecked(true);
    g->addWidget(RadioUmbenennen);
    g->addWidget(RadioAnlegen);
    f.haupt->addWidget(GroupBox1);
    knoepfe(f);
    connect(RadioKeineNr, &QRadioButton::clicked, this, [this] { SetzeSchalterOK(); });
    connect(RadioNr, &QRadioButton::clicked, this, [this] { SetzeSchalterOK(); });
    connect(SpinNummer, &QSpinBox::valueChanged, this, [this] { SetzeSchalterOK(); });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
}

void TMannschaft_X_DMS::Scalieren() { ui::Scalieren(this); }

void TMannschaft_X_DMS::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

int TMannschaft_X_DMS::nummer() const { return RadioNr->isChecked() ? SpinNummer->value() : 0; }

void TMannschaft_X_DMS::FormActivate() {
    GruppeMannschaft->setTitle(gruppenTitel(Bahn));
    Vorgabe = findeMannschaftsverein(meet_, Uebergabe);
    const QSignalBlocker sperre(SpinNummer);
    RadioKeineNr->setChecked(true);
    SpinNummer->setValue(1);
    SpinNummer->setVisible(false);
    if (Vorgabe.nummer > 0) {
        RadioNr->setChecked(true);
        SpinNummer->setValue(Vorgabe.nummer);
        SpinNummer->setVisible(true);
    }
    SetzeSchalterOK();
}

void TMannschaft_X_DMS::SetzeSchalterOK() {
    neuerVereinsname = teams::neuerVereinsname(Vorgabe, nummer());
    RadioUmbenennen->setText(QStringLiteral("   bisherigen Verein\n          ") + Uebergabe +
                             QStringLiteral("\n   veranstaltungsweit umbenennen in\n") + QString(10, QLatin1Char(' ')) +
                             neuerVereinsname);
    RadioAnlegen->setText(QStringLiteral("   neuen Verein\n          ") + neuerVereinsname + QStringLiteral("\n   anlegen"));
    const bool moeglich = aenderungMoeglich(Vorgabe, nummer(), vereinsliste_);
    GroupBox1->setVisible(moeglich);
    SchalterOK->setEnabled(moeglich);
}

void TMannschaft_X_DMS::SchalterOKClick() {
    if (!aenderungMoeglich(Vorgabe, nummer(), vereinsliste_)) return;
    try {
        Uebergabe = WriteTeamClub(meet_, Vorgabe, nummer(), RadioAnlegen->isChecked());
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
        reject();
        return;
    }
    accept();
}

} // namespace wellar::teams
