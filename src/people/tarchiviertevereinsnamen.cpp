#include "tarchiviertevereinsnamen.h"

#include "eingabefelder.h"
#include "feldart.h"
#include "benannt.h"
#include "dateifehler.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "satzrueckschrieb.h"
#include "scaling.h"
#include "texte.h"
#include "verbandscode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace wellar {

TarchivierteVereinsnamen::TarchivierteVereinsnamen(const ProgramContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("archivierteVereinsnamen"));
    setWindowTitle(QStringLiteral("archivierte Vereinsnamen"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* haupt = new QVBoxLayout(this);
    auto* felder = new QFormLayout;
    auto neu = [](auto* e, const char* name, int laenge) {
        benannt(e, name);
        if (laenge > 0) e->setMaxLength(laenge);
        return e;
    };
    auto feld = [this, neu](const char* name, int laenge) { return neu(new QLineEdit(this), name, laenge); };
    VBezeichnung = feld("VBezeichnung", 20);
    VBezeichnung->setText(QStringLiteral("Vereinsname"));
    VLangname = feld("VLangname", 50);
    VOrt = feld("VOrt", 20);
    VKennziffer = neu(new ui::Wertfeld(this), "VKennziffer", 0);
    ui::deklariereFeld(VKennziffer, ui::Feldart::Ganzzahl, QStringLiteral("0000;0;_"));
    VArchiv = feld("VArchiv", 20);
    Verband = benannt(new QComboBox(this), "Verband");
    // The 18 regional associations only, in the order of the club dialog.
    Verband->addItems(regionalverbandListe().mid(0, 18));
    Verband->setCurrentIndex(-1);
    felder->addRow(QStringLiteral("&Bezeichnung"), VBezeichnung);
    felder->addRow(QStringLiteral("&Langname"), VLangname);
    felder->addRow(QStringLiteral("Ve&reinsort"), VOrt);
    felder->addRow(QStringLiteral("Kenn&zahl"), VKennziffer);
    felder->addRow(QStringLiteral("Ar&chivname"), VArchiv);
    felder->addRow(QStringLiteral("V&erband"), Verband);
    haupt->addLayout(felder);
    CheckLoeschen = benannt(new QCheckBox(QStringLiteral(" Datenstamm löschen "), this), "CheckLoeschen");
    haupt->addWidget(CheckLoeschen);
    GruppeSpeichern = benannt(new QGroupBox(QStringLiteral(" speichern "), this), "GruppeSpeichern");
    auto* knoepfe = new QHBoxLayout(GruppeSpeichern);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), GruppeSpeichern), "SchalterOK");
    SchalterCancel = benannt(new QPushButton(QStringLiteral("&Abbruch"), GruppeSpeichern), "SchalterCancel");
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterCancel, skAbbruch);
    knoepfe->addWidget(SchalterOK);
    knoepfe->addWidget(SchalterCancel);
    haupt->addWidget(GruppeSpeichern);

    for (QLineEdit* e : std::initializer_list<QLineEdit*>{VBezeichnung, VLangname, VOrt, VKennziffer, VArchiv}) {
        connect(e, &QLineEdit::editingFinished, this, &TarchivierteVereinsnamen::SetzeOK);
        connect(e, &QLineEdit::textChanged, this, &TarchivierteVereinsnamen::SetzeOK);
    }
    connect(Verband, &QComboBox::currentIndexChanged, this, &TarchivierteVereinsnamen::SetzeOK);
    connect(CheckLoeschen, &QCheckBox::toggled, this, &TarchivierteVereinsnamen::SetzeOK);
    connect(SchalterOK, &QPushButton::clicked, this, &TarchivierteVereinsnamen::SchalterOKClick);
    connect(SchalterCancel, &QPushButton::clicked, this, &QDialog::reject);
    SetzeOK();
}

void TarchivierteVereinsnamen::Scalieren() { ui::Scalieren(this); }

void TarchivierteVereinsnamen::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

void TarchivierteVereinsnamen::FormActivate() {
    ohneDateifehler([this] { gelesen_ = Vereinsarchiv(ctx_).liesSatz(SatzNr); });
    zeigeGelesenen();
}

void TarchivierteVereinsnamen::zeigeGelesenen() {
    VereinsarchivAngaben = Vereinsarchiv::alsDaten(gelesen_);
    VBezeichnung->setText(VereinsarchivAngaben.bezeichnung);
    VLangname->setText(VereinsarchivAngaben.langname);
    VOrt->setText(VereinsarchivAngaben.vereinsort);
    VKennziffer->setText(VereinsarchivAngaben.kennzahl);
    VArchiv->setText(VereinsarchivAngaben.archiv);
    // A stored association outside the 18 regional ones (a nation, a selection team, an
    // older spelling) stands as the last entry, so that OK keeps it instead of making the
    // user put a regional association in its place.
    const int regional = int(regionalverbandListe().mid(0, 18).size());
    while (Verband->count() > regional) Verband->removeItem(Verband->count() - 1);
    int eintrag = int(Verband->findText(VereinsarchivAngaben.verband, Qt::MatchExactly | Qt::MatchCaseSensitive));
    if (eintrag < 0 && !TrimBlanks(VereinsarchivAngaben.verband).isEmpty()) {
        Verband->addItem(TrimBlanks(VereinsarchivAngaben.verband));
        eintrag = Verband->count() - 1;
    }
    Verband->setCurrentIndex(eintrag);
    SetzeOK();
}

void TarchivierteVereinsnamen::SetzeOK() {
    bool alle = true;
    for (const QString& t : {VBezeichnung->text(), VLangname->text(), VOrt->text(), VKennziffer->angezeigt(), VArchiv->text(),
                             Verband->currentText()})
        alle = alle && !TrimBlanks(t).isEmpty();
    SchalterOK->setEnabled(alle || CheckLoeschen->isChecked());
}

void TarchivierteVereinsnamen::SchalterOKClick() {
    if (CheckLoeschen->isChecked()) {
        // The entry as shown, wherever another station's deletion moved it meanwhile.
        ohneDateifehler([this] { loescheVereinsarchivsatz(ctx_, SatzNr, gelesen_); });
        accept();
        return;
    }
    const auto kennzahl = VKennziffer->wert();
    if (!kennzahl) return;
    const Vereinsarchivdaten d{VBezeichnung->text(), VLangname->text(), VOrt->text(), *kennzahl, VArchiv->text(),
                               Verband->currentText()};
    bool geschrieben = false;
    if (!ohneDateifehler([&] { geschrieben = Vereinsarchiv(ctx_).schreibeUeberGelesenes(SatzNr, gelesen_, d); })) return;
    if (geschrieben) {
        accept();
        return;
    }
    // Another station changed the same field or the entry meanwhile: the form shows
    // the entry as it is now, so that another OK writes only what is typed again.
    ZeigeMeldung(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: ") + TrimBlanks(d.bezeichnung)), 1, 1, skOK,
                 0, 0, 0, 'E', 3, mrOK, true);
    zeigeGelesenen();
}

} // namespace wellar
