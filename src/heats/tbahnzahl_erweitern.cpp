#include "tbahnzahl_erweitern.h"
#include "schalterspalte.h"
#include "feldart.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "laufwerkzeuge.h"
#include "meet.h"
#include "people/dateifehler.h"
#include "scaling.h"
#include "wktitel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace wellar {

namespace {

QGroupBox* einfuegepunkt(QWidget* parent, const char* name, QRadioButton*& vor, QRadioButton*& hinter, QComboBox*& liste,
                         const char* listenName) {
    auto* g = benannt(new QGroupBox(QStringLiteral(" leere Bahn einfügen "), parent), name);
    auto* l = new QGridLayout(g);
    vor = new QRadioButton(QStringLiteral(" vor "), g);
    hinter = new QRadioButton(QStringLiteral(" hinter "), g);
    liste = benannt(new QComboBox(g), listenName);
    l->addWidget(vor, 0, 0);
    l->addWidget(hinter, 1, 0);
    l->addWidget(liste, 0, 1, 2, 1);
    return g;
}

} // namespace

TBahnzahl_erweitern::TBahnzahl_erweitern(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("TBahnzahl_erweitern"));
    auto* haupt = new QHBoxLayout(this);
    auto* wkGruppe = new QGroupBox(QStringLiteral(" Wettkampf "), this);
    auto* wl = new QVBoxLayout(wkGruppe);
    WKListe = benannt(new QListWidget(wkGruppe), "WKListe");
    WKListe->setSelectionMode(QAbstractItemView::MultiSelection);
    wl->addWidget(WKListe);
    auto* auswahl = new QHBoxLayout;
    SchalterAlle = benannt(new QPushButton(QStringLiteral("alle"), wkGruppe), "SchalterAlle");
    SchalterInvertieren = benannt(new QPushButton(QStringLiteral("invertieren"), wkGruppe), "SchalterInvertieren");
    SchalterKeine = benannt(new QPushButton(QStringLiteral("keine"), wkGruppe), "SchalterKeine");
    SchalterAlle->setToolTip(QStringLiteral("alle"));
    SchalterInvertieren->setToolTip(QStringLiteral("invertieren"));
    SchalterKeine->setToolTip(QStringLiteral("keine"));
    auswahl->addWidget(SchalterAlle);
    auswahl->addWidget(SchalterInvertieren);
    auswahl->addWidget(SchalterKeine);
    wl->addLayout(auswahl);
    haupt->addWidget(wkGruppe);

    auto* mitte = new QVBoxLayout;
    Feld = benannt(new QGroupBox(QStringLiteral(" einfügen "), this), "Feld");
    auto* fl = new QVBoxLayout(Feld);
    GruppeBahn1 = einfuegepunkt(Feld, "GruppeBahn1", vor1, hinter1, BahnListe1, "BahnListe1");
    GruppeBahn2 = einfuegepunkt(Feld, "GruppeBahn2", vor2, hinter2, BahnListe2, "BahnListe2");
    fl->addWidget(GruppeBahn1);
    fl->addWidget(GruppeBahn2);
    GruppeNeueBahnenZahl = benannt(new QGroupBox(QStringLiteral(" Bahnenzahl "), Feld), "GruppeNeueBahnenZahl");
    auto* nl = new QVBoxLayout(GruppeNeueBahnenZahl);
    Label1 = benannt(new QLabel(QStringLiteral("Neue Bahnenzahl aller ausgewählten Wettkämpfe:"), GruppeNeueBahnenZahl),
                     "Label1");
    AuswahlBahnen = benannt(new QComboBox(GruppeNeueBahnenZahl), "AuswahlBahnen");
    nl->addWidget(Label1);
    nl->addWidget(AuswahlBahnen);
    fl->addWidget(GruppeNeueBahnenZahl);
    falscheBahnen = benannt(new QGroupBox(Feld), "falscheBahnen");
    auto* el = new QVBoxLayout(falscheBahnen);
    FehlerLabelE = benannt(new QLabel(QStringLiteral("Die Anzahl bzw. Belegung der Bahnen stimmt nicht überein !"),
                                      falscheBahnen),
                           "FehlerLabelE");
    FehlerLabelA1 = benannt(new QLabel(falscheBahnen), "FehlerLabelA1");
    FehlerLabelA2 = benannt(new QLabel(falscheBahnen), "FehlerLabelA2");
    for (QLabel* l : {FehlerLabelE, FehlerLabelA1, FehlerLabelA2}) {
        l->setStyleSheet(QStringLiteral("color: red"));
        el->addWidget(l);
    }
    fl->addWidget(falscheBahnen);
    auto* achtung = benannt(new QLabel(QStringLiteral("Bitte den Hilfetext beachten !"), Feld), "Achtung");
    fl->addWidget(achtung);
    mitte->addWidget(Feld);
    haupt->addLayout(mitte);

    const Schalterspalte schalter = baueSchalterspalte(this, haupt, "SchalterCancel", "HelpBtn");
    SchalterOK = schalter.ok;
    SchalterCancel = schalter.abbruch;
    HelpBtn = schalter.hilfe;

    connect(WKListe, &QListWidget::itemSelectionChanged, this, [this] { ohneDateifehler([this] { WKListeClick(); }); });
    connect(SchalterAlle, &QPushButton::clicked, this, [this] {
        const int pos = WKListe->verticalScrollBar()->value();
        ui::waehleAlleZeilen(WKListe);
        WKListe->verticalScrollBar()->setValue(pos);
    });
    connect(SchalterKeine, &QPushButton::clicked, this, [this] { WKListe->clearSelection(); });
    connect(SchalterInvertieren, &QPushButton::clicked, this, [this] {
        const QSignalBlocker sperre(WKListe);
        for (int i = 0; i < WKListe->count(); ++i) WKListe->item(i)->setSelected(!WKListe->item(i)->isSelected());
        ohneDateifehler([this] { WKListeClick(); });
    });
    connect(SchalterOK, &QPushButton::clicked, this, [this] {
        if (ohneDateifehler([this] { SchalterOKClick(); })) accept();
    });
    connect(SchalterCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] {
        ShowHelpPage(Version == QChar(u'Ä') ? QStringLiteral("Bahnzahl_aendern") : QStringLiteral("Bahnzahl_erweitern"));
    });
}

void TBahnzahl_erweitern::Scalieren() {
    FehlerLabelA2->setText(zweitesMenue
                               ? QStringLiteral("(   Meldungen   /   Meldeergebnis sortieren   /   Meldeergebnis löschen   )")
                               : QStringLiteral("(   Sortieren   /   Meldeergebnis   /   Meldeergebnis löschen   )"));
    if (Version == QLatin1Char('E')) {
        setWindowTitle(QStringLiteral("leere Bahnen einfügen"));
        FehlerLabelA1->hide();
        FehlerLabelA2->hide();
        GruppeNeueBahnenZahl->hide();
    } else if (Version == QChar(u'Ä')) {
        setWindowTitle(QStringLiteral("Bahnenzahl ändern"));
        FehlerLabelE->hide();
        Label1->setText(QStringLiteral("neue Bahnenzahl\naller ausgewählten Wettkämpfe"));
        Feld->setTitle(QStringLiteral(" ändern "));
        GruppeBahn1->hide();
        GruppeBahn2->hide();
    } else {
        setWindowTitle(QStringLiteral(" >>>>> Fehler <<<<<"));
    }
    ui::Scalieren(this);
}

void TBahnzahl_erweitern::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiviert_) {
        aktiviert_ = true;
        ohneDateifehler([this] { FormActivate(); });
    }
}

void TBahnzahl_erweitern::FormActivate() {
    AuswahlBahnen->clear();
    AuswahlBahnen->addItems(bahnenzahlAuswahl());
    AuswahlBahnen->setCurrentIndex(
        std::max(0, AuswahlBahnen->findText(QString::number(standardBahnen).rightJustified(2, QLatin1Char(' ')))));
    const QSignalBlocker sperre(WKListe);
    WKListe->clear();
    WKListe->addItems(meet_.listeWkFolge);
    WKListeClick();
}

std::vector<int> TBahnzahl_erweitern::gewaehlteWk() const {
    std::vector<int> wk;
    for (int i = 0; i < WKListe->count(); ++i)
        if (WKListe->item(i)->isSelected()) wk.push_back(i + 1);
    return wk;
}

void TBahnzahl_erweitern::WKListeClick() {
    if (Version == QLatin1Char('E'))
        PruefeBahnzahl();
    else if (Version == QChar(u'Ä'))
        PruefeMeldeergebnis();
    else
        SchalterOK->setEnabled(false);
}

void TBahnzahl_erweitern::PruefeBahnzahl() {
    const std::vector<int> wk = gewaehlteWk();
    bool gleich = true;
    int B = 0;
    bool D = false;
    for (size_t i = 0; i < wk.size(); ++i) {
        const WkTitelSatz t = meet_.wkTitelDatei().read(wk[i]);
        if (i == 0) {
            B = uint8_t(t.Bahnen);
            D = t.Doppelbelegung;
        } else if (uint8_t(t.Bahnen) != B || bool(t.Doppelbelegung) != D) {
            gleich = false;
        }
    }
    const bool maxOk = B < 20 && (!D || B <= 9);
    const bool gueltig = !wk.empty() && gleich && maxOk;
    if (!gueltig) {
        GruppeBahn1->hide();
        GruppeBahn2->hide();
        SchalterOK->setEnabled(false);
        SchalterCancel->setDefault(true);
        const bool zeigen = !wk.empty() && B < 20 && (!D || B < 10);
        falscheBahnen->setVisible(zeigen);
        FehlerLabelE->setVisible(zeigen);
        return;
    }
    falscheBahnen->hide();
    SchalterOK->setEnabled(true);
    SchalterOK->setDefault(true);
    BahnListe1->clear();
    BahnListe2->clear();
    for (int t = 1; t <= B; ++t) {
        const QString bahn = QString::number(ToDisplayedLane(meet_, t));
        if (D) {
            for (QComboBox* c : {BahnListe1, BahnListe2}) {
                c->addItem(QLatin1Char(' ') + bahn + QStringLiteral("a "));
                c->addItem(QLatin1Char(' ') + bahn + QStringLiteral("b "));
            }
        } else {
            BahnListe1->addItem(QLatin1Char(' ') + bahn + QLatin1Char(' '));
        }
    }
    GruppeBahn1->show();
    GruppeBahn2->setVisible(D);
    vor1->setChecked(true);
    BahnListe1->setCurrentIndex(0);
    hinter2->setChecked(true);
    BahnListe2->setCurrentIndex(BahnListe2->count() - 1);
}

void TBahnzahl_erweitern::PruefeMeldeergebnis() {
    const std::vector<int> wk = gewaehlteWk();
    // No lane count can be set until every chosen event is read: a damaged start list
    // ends the check with its error.
    SchalterOK->setEnabled(false);
    GruppeNeueBahnenZahl->hide();
    bool gueltig = !wk.empty();
    for (int w : wk)
        if (!hatKeineLaeufe(meet_, w)) gueltig = false;
    if (gueltig) {
        falscheBahnen->hide();
        GruppeNeueBahnenZahl->show();
        SchalterOK->setEnabled(true);
        SchalterOK->setDefault(true);
        return;
    }
    GruppeNeueBahnenZahl->hide();
    FehlerLabelA1->setText(wk.size() == 1 ? QStringLiteral("Das Meldeergebnis dieses WK muss zuerst gelöscht werden !")
                                          : QStringLiteral("Das Meldeergebnis dieser WK muss zuerst gelöscht werden !"));
    falscheBahnen->setVisible(!wk.empty());
    SchalterOK->setEnabled(false);
    SchalterCancel->setDefault(true);
}

void TBahnzahl_erweitern::SchalterOKClick() {
    const std::vector<int> wk = gewaehlteWk();
    if (wk.empty()) return;
    if (Version == QLatin1Char('E')) {
        const int x1 = BahnListe1->currentIndex() + 1 - (vor1->isChecked() ? 1 : 0);
        const int x2 = GruppeBahn2->isVisibleTo(this) ? BahnListe2->currentIndex() + 1 - (vor2->isChecked() ? 1 : 0) : -1;
        mitMeetsperre(meet_, [&](const Schreibrecht& recht) { fuegeLeereBahnenEin(recht, meet_, wk, x1, x2); });
    } else if (Version == QChar(u'Ä')) {
        const QString item = AuswahlBahnen->currentText();
        setzeBahnenzahl(meet_, wk, item.left(2).trimmed().toInt(), item.contains(QStringLiteral(", doppelt")));
    }
}

} // namespace wellar
