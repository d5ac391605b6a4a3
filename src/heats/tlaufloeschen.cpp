#include "tlaufloeschen.h"
#include "schalterspalte.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "laufwerkzeuge.h"
#include "meet.h"
#include "people/dateifehler.h"
#include "scaling.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace wellar {

TLaufLoeschen::TLaufLoeschen(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("TLaufLoeschen"));
    setWindowTitle(QStringLiteral("Lauf löschen"));
    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;

    GruppeEinzeln = benannt(new QGroupBox(this), "GruppeEinzeln");
    auto* g = new QGridLayout(GruppeEinzeln);
    WkListe = benannt(new QComboBox(GruppeEinzeln), "WkListe");
    LaufListe = benannt(new QComboBox(GruppeEinzeln), "LaufListe");
    auto* wkLabel = new QLabel(QStringLiteral(" &Wk-Nr."), GruppeEinzeln);
    wkLabel->setBuddy(WkListe);
    auto* laufLabel = new QLabel(QStringLiteral(" &Lauf"), GruppeEinzeln);
    laufLabel->setBuddy(LaufListe);
    g->addWidget(wkLabel, 0, 0);
    g->addWidget(laufLabel, 0, 1);
    g->addWidget(WkListe, 1, 0);
    g->addWidget(LaufListe, 1, 1);
    Hinweistafel = benannt(new QLabel(QStringLiteral("Lauf ist  n i c h t  leer !\n\nDiese Meldungen\nwerden im Melde-\n"
                                                     "ergebnis gestrichen."),
                                      GruppeEinzeln),
                           "Hinweistafel");
    Hinweistafel->setStyleSheet(QStringLiteral("color: red"));
    Hinweistafel->hide();
    g->addWidget(Hinweistafel, 2, 0, 1, 2);
    links->addWidget(GruppeEinzeln);

    GruppeWK = benannt(new QGroupBox(QStringLiteral(" WK-Auswahl "), this), "GruppeWK");
    auto* w = new QGridLayout(GruppeWK);
    vonWK = benannt(new QComboBox(GruppeWK), "vonWK");
    bisWK = benannt(new QComboBox(GruppeWK), "bisWK");
    w->addWidget(new QLabel(QStringLiteral("von WK"), GruppeWK), 0, 0);
    w->addWidget(new QLabel(QStringLiteral("bis WK"), GruppeWK), 0, 1);
    w->addWidget(vonWK, 1, 0);
    w->addWidget(bisWK, 1, 1);
    w->addWidget(new QLabel(QStringLiteral("A l l e   leeren Läufe\nim angegebenen \nWK-Bereich werden\nautomatisch gelöscht."),
                            GruppeWK),
                 2, 0, 1, 2);
    GruppeWK->hide();
    links->addWidget(GruppeWK);
    haupt->addLayout(links);

    const Schalterspalte schalter = baueSchalterspalte(this, haupt, "SchalterAbbruch", "HelpBtn");
    SchalterOK = schalter.ok;
    SchalterAbbruch = schalter.abbruch;
    HelpBtn = schalter.hilfe;

    connect(WkListe, &QComboBox::activated, this, [this] { ohneDateifehler([this] { LiesWkNr(); }); });
    connect(LaufListe, &QComboBox::activated, this, [this] { ohneDateifehler([this] { PruefeLaufListe(); }); });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { ohneDateifehler([this] { SchalterOKClick(); }); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
}

void TLaufLoeschen::Scalieren() {
    if (!LoeschenLeererLaeufe) SchalterAbbruch->setText(QStringLiteral("&Ende"));
    ui::Scalieren(this);
}

void TLaufLoeschen::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiviert_) {
        aktiviert_ = true;
        ohneDateifehler([this] { FormActivate(); });
    }
}

void TLaufLoeschen::FormActivate() {
    WkListe->clear();
    WkListe->addItems(meet_.listeWkFolge);
    WkListe->setCurrentIndex(WkListe->count() ? 0 : -1);
    if (LoeschenLeererLaeufe) {
        setWindowTitle(QStringLiteral("Löschen aller leeren Läufe"));
        GruppeEinzeln->hide();
        GruppeWK->show();
        vonWK->clear();
        bisWK->clear();
        vonWK->addItems(meet_.listeWkFolge);
        bisWK->addItems(meet_.listeWkFolge);
        vonWK->setCurrentIndex(vonWK->count() ? 0 : -1);
        bisWK->setCurrentIndex(bisWK->count() - 1);
        SchalterOK->setEnabled(vonWK->count() > 0);
        SchalterOK->setDefault(true);
        return;
    }
    LiesWkNr();
    WkListe->setFocus();
}

void TLaufLoeschen::LiesWkNr() {
    LaufListe->clear();
    Hinweistafel->hide();
    const int wk = WkListe->currentIndex() + 1;
    QStringList namen;
    try {
        if (wk >= 1) namen = laufNamen(leseStartlisteVon(meet_, wk));
    } catch (const MeetIoError& e) {
        // A start list cut short: the file's error, and no heat to choose.
        zeigeFehler(e.meldung());
    }
    if (wk >= 1) meet_.AssignEventFiles(wk);
    LaufListe->addItems(namen);
    const bool laeufe = !namen.isEmpty();
    LaufListe->setCurrentIndex(laeufe ? 0 : -1);
    SchalterOK->setEnabled(laeufe);
    SchalterOK->setDefault(laeufe);
    SchalterAbbruch->setDefault(!laeufe);
    PruefeLaufListe();
}

void TLaufLoeschen::PruefeLaufListe() {
    Hinweistafel->hide();
    const int wk = WkListe->currentIndex() + 1;
    const int lauf = LaufListe->currentIndex() + 1;
    if (!SchalterOK->isEnabled() || wk < 1 || lauf < 1) return;
    Startliste s;
    try {
        s = leseStartlisteVon(meet_, wk);
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
        SchalterOK->setEnabled(false);
        return;
    }
    if (lauf <= s.anzahlLaeufe() && !laufIstLeer(s, Belegung::lesen(meet_, wk), lauf)) Hinweistafel->show();
}

void TLaufLoeschen::SchalterOKClick() {
    if (LoeschenLeererLaeufe) {
        if (!frageJaNein(QStringLiteral("Sollen   a l l e   leeren Läufe\ngelöscht werden ?"), 1, 3)) return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        int anzahl = 0;
        bool geloescht = false;
        try {
            geloescht = mitMeetsperre(meet_, [&](const Schreibrecht& recht) {
                anzahl = loescheLeereLaeufe(recht, meet_, vonWK->currentIndex() + 1, bisWK->currentIndex() + 1);
            });
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
        if (!geloescht) return;
        ZeigeMeldung(QStringLiteral("Alle   l e e r e n   Läufe wurden gelöscht !\n\n( Anzahl: %1 Stück )").arg(anzahl), 1, 1,
                     skOK, 0, 0, 0, 'I', 2, mrOK, true);
        accept();
        return;
    }
    const int wk = WkListe->currentIndex() + 1;
    const int lauf = LaufListe->currentIndex() + 1;
    if (wk < 1 || lauf < 1) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool geloescht = false;
    try {
        geloescht = mitMeetsperre(meet_, [&](const Schreibrecht& recht) { entferneLauf(recht, meet_, wk, lauf); });
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    if (!geloescht) return;
    ZeigeMeldung(QStringLiteral("Der Lauf wurde gelöscht !"), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, true);
    // The dialog stays open with the shortened heat list.
    LiesWkNr();
}

void TLaufLoeschen::HelpBtnClick() {
    ShowHelpPage(LoeschenLeererLaeufe ? QStringLiteral("Leere_Laeufe_loeschen") : QStringLiteral("Lauf_loeschen"));
}

} // namespace wellar
