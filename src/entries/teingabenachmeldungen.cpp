#include "teingabenachmeldungen.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "meet.h"
#include "nachmeldungen.h"
#include "people/dateifehler.h"
#include "people/tauswahlaktiver.h"
#include "scaling.h"
#include "tablistbox.h"
#include "tlaufeinfuegen.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace wellar {

TEingabeNachmeldungen::TEingabeNachmeldungen(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("TEingabeNachmeldungen"));
    setWindowTitle(QStringLiteral("Eingabe von Nachmeldungen"));
    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    auto* wkLabel = new QLabel(QStringLiteral(" &Wk-Nr."), this);
    WKNr = benannt(new QComboBox(this), "WKNr");
    wkLabel->setBuddy(WKNr);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(wkLabel);
    kopf->addWidget(WKNr);
    kopf->addStretch();
    links->addLayout(kopf);
    Titelanzeige1 = benannt(new QLabel(this), "Titelanzeige1");
    Titelanzeige2 = benannt(new QLabel(this), "Titelanzeige2");
    Titelanzeige3 = benannt(new QLabel(this), "Titelanzeige3");
    links->addWidget(Titelanzeige1);
    links->addWidget(Titelanzeige2);
    links->addWidget(Titelanzeige3);
    GruppeLeereBahnen = benannt(new QGroupBox(QStringLiteral(" leere Bahnen "), this), "GruppeLeereBahnen");
    auto* gl = new QVBoxLayout(GruppeLeereBahnen);
    LeereBahnen = benannt(new TTabListBox(GruppeLeereBahnen), "LeereBahnen");
    LeereBahnen->setMinimumSize(300, 200);
    gl->addWidget(LeereBahnen);
    Panel1 = benannt(new QLabel(QStringLiteral("Keine leere Bahn vorhanden !"), GruppeLeereBahnen), "Panel1");
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setAutoFillBackground(true);
    QPalette rot = Panel1->palette();
    rot.setColor(QPalette::Window, Qt::red);
    rot.setColor(QPalette::WindowText, Qt::white);
    Panel1->setPalette(rot);
    gl->addWidget(Panel1);
    Einfuegen = benannt(new QPushButton(QStringLiteral("Lauf einfügen"), GruppeLeereBahnen), "Einfuegen");
    gl->addWidget(Einfuegen);
    SchalterNachmeldung = benannt(new QPushButton(QStringLiteral("Nachmeldung eingeben"), GruppeLeereBahnen),
                                  "SchalterNachmeldung");
    gl->addWidget(SchalterNachmeldung);
    links->addWidget(GruppeLeereBahnen, 1);
    haupt->addLayout(links, 1);

    auto* gruppe = new QGroupBox(QStringLiteral(" Nachmeldungen "), this);
    auto* rl = new QVBoxLayout(gruppe);
    SchalterEnde = benannt(new QPushButton(gruppe), "SchalterEnde");
    HelpBtn = benannt(new QPushButton(gruppe), "HelpBtn");
    ui::setzeSchalterKind(SchalterEnde, skEnde);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    rl->addWidget(SchalterEnde);
    rl->addWidget(HelpBtn);
    rl->addStretch();
    haupt->addWidget(gruppe);

    connect(WKNr, &QComboBox::activated, this, [this] { ohneDateifehler([this] { WKNrChange(); }); });
    connect(LeereBahnen, &QListWidget::itemSelectionChanged, this, [this] { LeereBahnenClick(); });
    connect(Einfuegen, &QPushButton::clicked, this, [this] { ohneDateifehler([this] { EinfuegenClick(); }); });
    connect(SchalterNachmeldung, &QPushButton::clicked, this,
            [this] { ohneDateifehler([this] { SchalterNachmeldungClick(); }); });
    connect(SchalterEnde, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
}

void TEingabeNachmeldungen::Scalieren() { ui::Scalieren(this); }

void TEingabeNachmeldungen::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiviert_) {
        aktiviert_ = true;
        ohneDateifehler([this] { FormActivate(); });
    }
}

void TEingabeNachmeldungen::FormActivate() {
    LeereBahnen->SetTabStops({3, 33, 200});
    WKNr->clear();
    WKNr->addItems(meet_.listeWkFolge);
    WKNr->setCurrentIndex(-1);
    WKNrChange();
}

void TEingabeNachmeldungen::WKNrChange() {
    for (QWidget* w : {static_cast<QWidget*>(Titelanzeige1), static_cast<QWidget*>(Titelanzeige2),
                       static_cast<QWidget*>(Titelanzeige3), static_cast<QWidget*>(Panel1),
                       static_cast<QWidget*>(Einfuegen), static_cast<QWidget*>(LeereBahnen),
                       static_cast<QWidget*>(SchalterNachmeldung)})
        w->setVisible(false);
    LeereBahnen->clear();
    const int wk = WKNr->currentIndex() + 1;
    if (wk < 1) return;
    meet_.AssignEventFiles(wk);
    for (QLabel* l : {Titelanzeige1, Titelanzeige2, Titelanzeige3}) l->setVisible(true);
    const WkTitelSatz titel = meet_.wkTitelDatei().read(wk);
    meet_.puffer().wk = titel;
    Titelanzeige1->setText(QString(titel.Name).trimmed());
    switch (char(titel.Geschlecht)) {
    case 'M': Titelanzeige2->setText(QStringLiteral("männlich")); break;
    case 'W': Titelanzeige2->setText(QStringLiteral("weiblich")); break;
    case 'X': Titelanzeige2->setText(QStringLiteral("mixed")); break;
    default: break;
    }
    const QString alt = titel.AeltesterJg;
    const QString jung = titel.JuengsterJg;
    const bool altOffen = alt == QStringLiteral("u.ä.");
    const bool jungOffen = jung == QStringLiteral("u.j.");
    if (altOffen && jungOffen) Titelanzeige3->setText(QStringLiteral("alle Jahrgänge"));
    else if (jungOffen) Titelanzeige3->setText(alt + QStringLiteral(" u.j."));
    else if (altOffen) Titelanzeige3->setText(jung + QStringLiteral(" u.ä."));
    else Titelanzeige3->setText(alt + QStringLiteral(" - ") + jung);

    gezeigtePlaetze_ = leerePlaetze(meet_, wk);
    for (const LeererPlatz& p : gezeigtePlaetze_) LeereBahnen->addItem(leererPlatzZeile(p));
    if (LeereBahnen->count() == 0) {
        Panel1->setVisible(true);
        Einfuegen->setVisible(true);
    } else {
        LeereBahnen->clearSelection();
        LeereBahnen->setVisible(true);
        SchalterNachmeldung->setVisible(true);
        SchalterNachmeldung->setEnabled(false);
    }
}

void TEingabeNachmeldungen::LeereBahnenClick() {
    SchalterNachmeldung->setEnabled(!LeereBahnen->selectedItems().isEmpty());
}

void TEingabeNachmeldungen::EinfuegenClick() {
    TLaufEinfuegen dialog(meet_, this);
    dialog.Scalieren();
    dialog.VorgabeWK = WKNr->currentIndex();
    dialog.exec();
    WKNrChange();
}

void TEingabeNachmeldungen::SchalterNachmeldungClick() {
    const auto gewaehlt = LeereBahnen->selectedItems();
    const int wk = WKNr->currentIndex() + 1;
    if (gewaehlt.isEmpty() || wk < 1) return;
    const int slot = TTabListBox::schluessel(gewaehlt.first()->text()).toInt();
    std::unique_ptr<TAuswahlAktiver> eigene;
    TAuswahlAktiver* selektor = auswahl;
    if (!selektor) {
        eigene = std::make_unique<TAuswahlAktiver>(meet_, this);
        eigene->Scalieren();
        selektor = eigene.get();
    }
    auto& p = meet_.puffer();
    const WkTitelSatz titel = meet_.wkTitelDatei().read(wk);
    int person = -1;
    for (;;) {
        p.name = meet_.namenDatei().read(0);
        p.verein = meet_.vereineDatei().read(p.name.Verein);
        meet_.ctx().Datenstammpflege = false;
        if (selektor->isVisible()) {
            selektor->hide();
            QApplication::processEvents();
        }
        selektor->AuswahlPerDoppelklick = true;
        const int ergebnis = selektor->exec();
        selektor->AuswahlPerDoppelklick = false;
        if (ergebnis != QDialog::Accepted) break;
        if (pruefeNachmeldung(titel, p.name)) {
            person = p.name.SatzNr;
            break;
        }
    }
    const auto platz = std::find_if(gezeigtePlaetze_.begin(), gezeigtePlaetze_.end(),
                                    [&](const LeererPlatz& p) { return p.slot == slot; });
    if (person > 0 && platz != gezeigtePlaetze_.end()) trageNachmeldungEin(meet_, wk, person, *platz);
    WKNrChange();
}

void TEingabeNachmeldungen::HelpBtnClick() { ShowHelpPage(QStringLiteral("Eingabe_der_Nachmeldungen")); }

} // namespace wellar
