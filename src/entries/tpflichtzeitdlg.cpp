#include "tpflichtzeitdlg.h"

#include "meldungsliste.h"

#include "dialoghelfer.h"
#include "hinweis.h"
#include "personen.h"
#include "satzrueckschrieb.h"
#include "satzbenennung.h"
#include "scaling.h"
#include "tablistbox.h"
#include "wktitel.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace wellar {

namespace {
template <typename W>
W* benannt(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
} // namespace

TPflichtzeitDlg::TPflichtzeitDlg(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setWindowTitle(QStringLiteral("Pflichtzeit nachweisen"));
    auto* haupt = new QVBoxLayout(this);
    auto* gm = benannt(new QGroupBox, "GruppeMeldung");
    auto* fl = new QFormLayout(gm);
    LabelName = benannt(new QLabel, "LabelName");
    LabelJahrgang = benannt(new QLabel, "LabelJahrgang");
    LabelVerein = benannt(new QLabel, "LabelVerein");
    LabelWettkampf = benannt(new QLabel, "LabelWettkampf");
    LabelEndzeit = benannt(new QLabel, "LabelEndzeit");
    fl->addRow(QStringLiteral(" Name:"), LabelName);
    fl->addRow(QStringLiteral(" Jahrgang:"), LabelJahrgang);
    fl->addRow(QStringLiteral(" Verein:"), LabelVerein);
    fl->addRow(QStringLiteral(" Wettkampf:"), LabelWettkampf);
    fl->addRow(QStringLiteral(" Endzeit:"), LabelEndzeit);
    haupt->addWidget(gm);
    auto* gw = benannt(new QGroupBox(QStringLiteral(" &Wertung")), "GruppeWertungen");
    auto* wl = new QVBoxLayout(gw);
    wl->addWidget(new QLabel(QStringLiteral("Pflichtzeit     ENM     Nachweis")));
    Liste = benannt(new TTabListBox, "Liste");
    Liste->SetTabStops({63, 99, 123});
    wl->addWidget(Liste);
    CheckNachweis = benannt(new QCheckBox(QStringLiteral("  &Pflichtzeit wurde nachgewiesen")), "CheckNachweis");
    wl->addWidget(CheckNachweis);
    haupt->addWidget(gw);
    auto* go = benannt(new QGroupBox(QStringLiteral(" Nachweis ")), "GruppeOK");
    auto* ol = new QHBoxLayout(go);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK")), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch")), "SchalterAbbruch");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe")), "HelpBtn");
    ol->addWidget(SchalterOK);
    ol->addWidget(SchalterAbbruch);
    ol->addWidget(HelpBtn);
    haupt->addWidget(go);
    connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Pflichtzeitennachweis")); });
    connect(Liste, &QListWidget::currentRowChanged, this, [this] { ListeClick(); });
    connect(CheckNachweis, &QCheckBox::clicked, this, [this] { CheckNachweisClick(); });
}

void TPflichtzeitDlg::Scalieren() {
    ui::Scalieren(this);
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    for (QPushButton* b : {SchalterOK, SchalterAbbruch, HelpBtn}) ui::LoadButtonGlyph(b);
}

void TPflichtzeitDlg::setze(const WkTitelSatz& wk, const Meldesatz& m, const Namensatz& person, const Vereinssatz& verein) {
    wk_ = wk;
    meldung = m;
    person_ = person;
    LabelName->setText(FormatPersonName(meet_, person, true));
    LabelJahrgang->setText(person.Jahrgang.text());
    LabelVerein->setText((verein.Bezeichnung.text() + verein.SGSchluessel.text()).left(24));
    LabelWettkampf->setText(wk.Name.trimmed());
    LabelEndzeit->setText(pflichtzeitEndzeit(m));
    SchalterOK->setEnabled(false);
    SchalterOK->setDefault(false);
    SchalterAbbruch->setDefault(true);
    Listenaufbau();
    if (Liste->count() > 0) Liste->setCurrentRow(0);
    ListeClick();
    Liste->setFocus();
}

void TPflichtzeitDlg::Listenaufbau() {
    zeilen_ = pflichtzeitZeilen(meet_, wk_, meldung, person_);
    Liste->blockSignals(true);
    Liste->clear();
    for (const auto& z : zeilen_) Liste->addItem(z.text);
    Liste->blockSignals(false);
}

void TPflichtzeitDlg::ListeClick() {
    const int r = Liste->currentRow();
    if (r < 0 || r >= int(zeilen_.size())) return;
    // Each row keeps its own category number: unused categories may lie between.
    CheckNachweis->setChecked(meldung.Wertung[size_t(zeilen_[size_t(r)].wertung - 1)].Nachweis != 0);
}

void TPflichtzeitDlg::CheckNachweisClick() {
    const int r = Liste->currentRow();
    if (r < 0 || r >= int(zeilen_.size())) return;
    meldung.Wertung[size_t(zeilen_[size_t(r)].wertung - 1)].Nachweis = CheckNachweis->isChecked() ? 1u : 0u;
    Listenaufbau();
    Liste->setCurrentRow(r);
    ListeClick();
    SchalterOK->setEnabled(true);
    SchalterOK->setDefault(true);
    SchalterAbbruch->setDefault(false);
}

bool WeisePflichtzeitNach(Meet& meet, TPflichtzeitDlg& d, const QString& zeile) {
    const int e = zeilenWettkampf(zeile);
    const int nr = zeilenMeldung(zeile);
    meet.AssignEventFiles(e);
    const WkTitelSatz wk = meet.wkTitelDatei().read(e);
    Meldesatz m = meet.meldungDatei().read(nr);
    const Namensatz p = meet.namenDatei().read(m.Name);
    const Vereinssatz v = meet.vereineDatei().read(p.Verein);
    meet.puffer().wk = wk;
    d.hide();
    d.setze(wk, m, p, v);
    if (d.exec() != QDialog::Accepted) return false;
    // Only the proofs ticked here: a time saved meanwhile at another station stays.
    Meldesatz neu = d.meldung;
    const QString wer = benenneMeldung(meet, e, m);
    if (schreibeUeberGelesenes(meet.meldungDatei(), nr, m, neu, aufbauMeldesatz()) == Rueckschrieb::Abgewiesen) {
        zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: ") + wer));
        return false;
    }
    setzeProtokollSperre(meet, e, 1);
    return true;
}

} // namespace wellar
