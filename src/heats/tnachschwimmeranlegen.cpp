#include "tnachschwimmeranlegen.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "entries/meldungsliste.h"
#include "entries/tkorrekturmeldung.h"
#include "hinweis.h"
#include "meet.h"
#include "nachschwimmer.h"
#include "people/dateifehler.h"
#include "print/druckauftrag.h"
#include "print/druckername.h"
#include "scaling.h"
#include "tablistbox.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace wellar {

TNachschwimmerAnlegen::TNachschwimmerAnlegen(Meet& meet, TKorrekturMeldung& korrektur, QWidget* parent)
    : QDialog(parent), meet_(meet), korrektur_(korrektur) {
    setObjectName(QStringLiteral("TNachschwimmerAnlegen"));
    setWindowTitle(QStringLiteral("Nachschwimmer eingeben"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    auto* haupt = new QGridLayout(this);
    haupt->addWidget(new QLabel(QStringLiteral("Nachschwimmer per Doppelklick auswählen     oder     \"anderen anlegen\""), this),
                     0, 0);
    ListBoxDisqu = benannt(new TTabListBox(this), "ListBoxDisqu");
    ListBoxDisqu->setToolTip(QStringLiteral(" Schnellanlage per Doppelclick "));
    ListBoxDisqu->SetTabStops({5, 35, 120, 170, 500});
    haupt->addWidget(ListBoxDisqu, 1, 0, 3, 1);
    ButtonListendruck = benannt(new QPushButton(QStringLiteral("Liste drucken"), this), "ButtonListendruck");
    haupt->addWidget(ButtonListendruck, 4, 0);

    auto* rechts = new QVBoxLayout;
    auto* kopf = new QLabel(QStringLiteral("Einen <u>anderen</u> Nachschwimmer<br>für die Wk-Nummer"), this);
    kopf->setAlignment(Qt::AlignCenter);
    rechts->addWidget(kopf);
    WkListe = benannt(new QComboBox(this), "WkListe");
    rechts->addWidget(WkListe);
    WKAngaben = benannt(new QPlainTextEdit(this), "WKAngaben");
    WKAngaben->setReadOnly(true);
    WKAngaben->setMaximumHeight(80);
    rechts->addWidget(WKAngaben);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&anlegen"), this), "SchalterOK");
    CancelBtn = benannt(new QPushButton(QStringLiteral("&Ende"), this), "CancelBtn");
    HelpBtn = benannt(new QPushButton(this), "HelpBtn");
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    rechts->addWidget(SchalterOK);
    rechts->addWidget(CancelBtn);
    rechts->addWidget(HelpBtn);
    auto* hinweis = new QLabel(QStringLiteral("Bitte den Hilfetext zum Einarbeiten beachten !"), this);
    hinweis->setStyleSheet(QStringLiteral("background: red; color: white"));
    hinweis->setWordWrap(true);
    rechts->addWidget(hinweis);
    rechts->addStretch();
    haupt->addLayout(rechts, 0, 1, 5, 1);

    connect(WkListe, &QComboBox::activated, this, [this] { ohneDateifehler([this] { LiesWkNr(); }); });
    connect(ListBoxDisqu, &QListWidget::itemClicked, this, [this] { ohneDateifehler([this] { ListBoxDisquClick(); }); });
    connect(ListBoxDisqu, &QListWidget::itemDoubleClicked, this,
            [this] { ohneDateifehler([this] { ListBoxDisquDblClick(); }); });
    // "&anlegen" keeps the dialog open.
    connect(SchalterOK, &QPushButton::clicked, this, [this] { ohneDateifehler([this] { SchalterOKClick(); }); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] {
        viaSchalterOK = false;
        reject();
    });
    connect(ButtonListendruck, &QPushButton::clicked, this, [this] { ohneDateifehler([this] { ButtonListendruckClick(); }); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Eingabe_der_Nachschwimmer")); });
}

void TNachschwimmerAnlegen::Scalieren() { ui::Scalieren(this); }

void TNachschwimmerAnlegen::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiviert_) {
        aktiviert_ = true;
        ohneDateifehler([this] { FormActivate(); });
    }
}

void TNachschwimmerAnlegen::FormActivate() {
    viaSchalterOK = false;
    WkListe->clear();
    WkListe->addItems(meet_.listeWkFolge);
    WkListe->setCurrentIndex(WkListe->count() ? 0 : -1);
    NachschwimmerPerDoppelclick = false;
    SetzeListBoxDisqu();
    LiesWkNr();
    ButtonListendruck->setEnabled(druck && !(druckSammeln && druckSammeln()));
    SchalterOK->setEnabled(WkListe->count() > 0);
    if (WkListe->isEnabled())
        WkListe->setFocus();
    else
        SchalterOK->setFocus();
}

void TNachschwimmerAnlegen::SetzeListBoxDisqu() {
    ListBoxDisqu->clear();
    ListBoxDisqu->addItems(nachschwimmerKandidaten(meet_));
}

void TNachschwimmerAnlegen::LiesWkNr() {
    WKAngaben->clear();
    const int wk = WkListe->currentIndex() + 1;
    if (wk < 1) return;
    meet_.AssignEventFiles(wk);
    meet_.puffer().wk = meet_.wkTitelDatei().read(wk);
    WKAngaben->setPlainText(wkAngaben(meet_, wk).join(QLatin1Char('\n')));
    WKAngaben->moveCursor(QTextCursor::Start);
}

bool TNachschwimmerAnlegen::waehleWkDerZeile() {
    const auto gewaehlt = ListBoxDisqu->selectedItems();
    if (gewaehlt.isEmpty()) return false;
    const QString wk = gewaehlt.first()->text().section(QLatin1Char('\t'), 1, 1).mid(4);
    const int i = WkListe->findText(wk);
    if (i >= 0) WkListe->setCurrentIndex(i);
    return i >= 0;
}

void TNachschwimmerAnlegen::ListBoxDisquClick() {
    if (waehleWkDerZeile()) LiesWkNr();
}

void TNachschwimmerAnlegen::ListBoxDisquDblClick() {
    if (!waehleWkDerZeile()) return;
    NamePerDoppelclick = uint16_t(TTabListBox::schluessel(ListBoxDisqu->selectedItems().first()->text()).toUInt());
    LiesWkNr();
    NachschwimmerPerDoppelclick = true;
    SchalterOKClick();
    NachschwimmerPerDoppelclick = false;
}

void TNachschwimmerAnlegen::SchalterOKClick() {
    viaSchalterOK = true;
    const int wk = WkListe->currentIndex() + 1;
    if (wk < 1) return;
    meet_.puffer().wk = meet_.wkTitelDatei().read(wk);
    const int name = NachschwimmerPerDoppelclick ? NamePerDoppelclick : 0;
    legeNachschwimmerAn(meet_, wk, name, [this](Korrekturvorgang& v, std::optional<Stammfelder>&) {
        KorrekturRahmen r;
        r.arbeitsname = v.sperre.name();
        r.nachschwimmer = true;
        r.anzahlStaffelschwimmer = meet_.puffer().wk.Staffelteilnehmer;
        korrektur_.hide();
        QApplication::processEvents();
        return korrektur_.zeige(r, v.titel);
    });
    SetzeListBoxDisqu();
    LiesWkNr();
}

void TNachschwimmerAnlegen::ButtonListendruckClick() {
    if (!druck) return;
    if (ZeigeMeldung(QStringLiteral("Die Liste\nwird auf dem Drucker\n\n") + druckernameOderPdf() +
                         QStringLiteral("\n\nausgegeben."),
                     2, 1, skOK, skAbbruch, 0, 0, 'I', 3, 0, false) != mrOK)
        return;
    QStringList zeilen;
    for (int i = 0; i < ListBoxDisqu->count(); ++i) zeilen << ListBoxDisqu->item(i)->text();
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        druckeNachschwimmerListe(*druck, meet_, zeilen);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        setEnabled(true);
        throw;
    }
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    LiesWkNr();
}

} // namespace wellar
