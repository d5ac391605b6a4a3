#include "tlaufkombinieren.h"
#include "schalterspalte.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "laufwerkzeuge.h"
#include "meet.h"
#include "people/dateifehler.h"
#include "scaling.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace wellar {

namespace {

struct WarteCursor {
    WarteCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WarteCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

TLaufKombinieren::TLaufKombinieren(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("TLaufKombinieren"));
    setWindowTitle(QStringLiteral("Läufe zusammenfassen"));
    auto* haupt = new QHBoxLayout(this);
    auto* g = new QGridLayout;
    WKNrVon = benannt(new QComboBox(this), "WKNrVon");
    WKNrNach = benannt(new QComboBox(this), "WKNrNach");
    WKNrNach->setEnabled(false);
    LaufNrVon = benannt(new QComboBox(this), "LaufNrVon");
    LaufNrNach = benannt(new QComboBox(this), "LaufNrNach");
    g->addWidget(new QLabel(QStringLiteral("Alle Meldungen aus"), this), 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral(" Wk-Nr."), this), 1, 0);
    g->addWidget(new QLabel(QStringLiteral(" Lauf"), this), 1, 1);
    g->addWidget(WKNrVon, 2, 0);
    g->addWidget(LaufNrVon, 2, 1);
    Label2 = benannt(new QLabel(QStringLiteral("werden eingearbeitet in"), this), "Label2");
    g->addWidget(Label2, 3, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral(" Wk-Nr."), this), 4, 0);
    g->addWidget(new QLabel(QStringLiteral(" Lauf"), this), 4, 1);
    g->addWidget(WKNrNach, 5, 0);
    g->addWidget(LaufNrNach, 5, 1);
    FehlerLabel = benannt(new QLabel(QStringLiteral("Es sind mehr Meldungen als Bahnen vorhanden !"), this), "FehlerLabel");
    FehlerLabel->setStyleSheet(QStringLiteral("color: red"));
    FehlerLabel->hide();
    g->addWidget(FehlerLabel, 6, 0, 1, 2);
    Label6 = benannt(new QLabel(QStringLiteral("werden nun jahrgangsübergreifend"), this), "Label6");
    Label7 = benannt(new QLabel(QStringLiteral("als Entscheidungsläufe neu gesetzt."), this), "Label7");
    Label6->hide();
    Label7->hide();
    g->addWidget(Label6, 7, 0, 1, 2);
    g->addWidget(Label7, 8, 0, 1, 2);
    CheckLaufLoeschen = benannt(new QCheckBox(this), "CheckLaufLoeschen");
    CheckLaufSortieren = benannt(new QCheckBox(this), "CheckLaufSortieren");
    CheckLaufNebeneinander =
        benannt(new QCheckBox(QStringLiteral("   beide Läufe nebeneinander setzen"), this), "CheckLaufNebeneinander");
    g->addWidget(CheckLaufLoeschen, 9, 0, 1, 2);
    g->addWidget(CheckLaufSortieren, 10, 0, 1, 2);
    g->addWidget(CheckLaufNebeneinander, 11, 0, 1, 2);
    haupt->addLayout(g);

    const Schalterspalte schalter = baueSchalterspalte(this, haupt, "SchalterAbbruch", "SchalterHilfe");
    SchalterOK = schalter.ok;
    SchalterAbbruch = schalter.abbruch;
    SchalterHilfe = schalter.hilfe;

    connect(WKNrVon, &QComboBox::activated, this, [this] { ohneDateifehler([this] { LiesWkNr(); }); });
    connect(LaufNrVon, &QComboBox::activated, this, [this] { ohneDateifehler([this] { laufVonGeaendert(); }); });
    connect(LaufNrNach, &QComboBox::activated, this, [this] { ohneDateifehler([this] { laufNachGeaendert(); }); });
    // Sorting and side by side exclude each other.
    connect(CheckLaufSortieren, &QCheckBox::toggled, this, [this](bool an) {
        if (an) CheckLaufNebeneinander->setChecked(false);
    });
    connect(CheckLaufNebeneinander, &QCheckBox::toggled, this, [this](bool an) {
        if (an) CheckLaufSortieren->setChecked(false);
    });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { ohneDateifehler([this] { SchalterOKClick(); }); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(SchalterHilfe, &QPushButton::clicked, this, [this] {
        ShowHelpPage(Multilauf ? QStringLiteral("Laeufe_neu_sortieren") : QStringLiteral("Laeufe_zusammenfassen"));
    });
}

void TLaufKombinieren::Scalieren() {
    SchalterAbbruch->setText(QStringLiteral("&Ende"));
    ui::Scalieren(this);
}

void TLaufKombinieren::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiviert_) {
        aktiviert_ = true;
        ohneDateifehler([this] { FormActivate(); });
    }
}

void TLaufKombinieren::FormActivate() {
    if (Multilauf) {
        setWindowTitle(QStringLiteral("laufübergreifend neu sortieren"));
        Label2->setText(QStringLiteral("bis einschließlich"));
        Label6->show();
        Label7->show();
        CheckLaufLoeschen->hide();
        CheckLaufSortieren->hide();
        CheckLaufNebeneinander->hide();
    }
    for (QComboBox* c : {WKNrVon, WKNrNach}) {
        c->clear();
        c->addItems(meet_.listeWkFolge);
        c->setCurrentIndex(c->count() ? 0 : -1);
    }
    LiesWkNr();
    WKNrVon->setFocus();
}

void TLaufKombinieren::LiesWkNr() {
    const int wk = WKNrVon->currentIndex() + 1;
    LaufNrVon->clear();
    LaufNrNach->clear();
    QStringList namen;
    if (wk >= 1) {
        meet_.AssignEventFiles(wk);
        try {
            namen = laufNamen(leseStartlisteVon(meet_, wk));
        } catch (const MeetIoError& e) {
            // A start list cut short: the file's error, and no heat to choose.
            zeigeFehler(e.meldung());
        }
    }
    LaufNrVon->addItems(namen);
    LaufNrNach->addItems(namen);
    LaufNrVon->setCurrentIndex(namen.isEmpty() ? -1 : 0);
    LaufNrNach->setCurrentIndex(namen.isEmpty() ? -1 : 0);
    WKNrNach->setCurrentIndex(WKNrVon->currentIndex());
    SchalterOK->setEnabled(!namen.isEmpty());
    SchalterOK->setDefault(!namen.isEmpty());
    SchalterAbbruch->setDefault(namen.isEmpty());
    PruefeMeldezahl();
}

void TLaufKombinieren::laufVonGeaendert() {
    if (Multilauf && LaufNrVon->currentIndex() > LaufNrNach->currentIndex())
        LaufNrNach->setCurrentIndex(LaufNrVon->currentIndex());
    PruefeMeldezahl();
}

void TLaufKombinieren::laufNachGeaendert() {
    if (Multilauf && LaufNrNach->currentIndex() < LaufNrVon->currentIndex())
        LaufNrVon->setCurrentIndex(LaufNrNach->currentIndex());
    PruefeMeldezahl();
}

void TLaufKombinieren::PruefeMeldezahl() {
    if (Multilauf) return;
    const int wk = WKNrVon->currentIndex() + 1;
    const int a = LaufNrVon->currentIndex() + 1;
    const int b = LaufNrNach->currentIndex() + 1;
    CheckLaufLoeschen->setText(QStringLiteral("   den leeren Lauf %1 löschen").arg(a));
    CheckLaufSortieren->setText(QStringLiteral("   die Meldungen im Lauf %1 sortieren").arg(b));
    if (wk < 1 || a < 1 || b < 1) {
        SchalterOK->setEnabled(false);
        return;
    }
    Startliste s;
    try {
        s = leseStartlisteVon(meet_, wk);
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
        SchalterOK->setEnabled(false);
        return;
    }
    const Belegung bel = Belegung::lesen(meet_, wk);
    const int n = belegtePlaetzeImLauf(s, bel, a) + (a != b ? belegtePlaetzeImLauf(s, bel, b) : 0);
    MeldungenBeiderLaeufe = uint8_t(n);
    const bool zuViele = n > s.plaetze();
    FehlerLabel->setVisible(zuViele);
    CheckLaufLoeschen->setVisible(!zuViele);
    CheckLaufSortieren->setVisible(!zuViele);
    CheckLaufNebeneinander->setVisible(!zuViele);
    SchalterOK->setEnabled(!zuViele && a != b);
}

void TLaufKombinieren::SchalterOKClick() {
    const int wk = WKNrVon->currentIndex() + 1;
    const int a = LaufNrVon->currentIndex() + 1;
    const int b = LaufNrNach->currentIndex() + 1;
    if (wk < 1 || a < 1 || b < 1) return;
    if (Multilauf) {
        {
            WarteCursor w;
            if (!mitMeetsperre(meet_, [&](const Schreibrecht& recht) { laeufeNeuSortieren(recht, meet_, wk, a, b); })) return;
        }
        ZeigeMeldung(QStringLiteral("Die Läufe wurden neu gesetzt.\n\nEventuell müssen noch einzelne Bahnen verschoben\n"
                                    "oder leere Läufe gelöscht werden."),
                     1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
    } else {
        Zusammenfassung o;
        o.nebeneinander = CheckLaufNebeneinander->isChecked();
        o.sortieren = CheckLaufSortieren->isChecked();
        o.quelleLoeschen = CheckLaufLoeschen->isChecked();
        bool ok = false;
        {
            WarteCursor w;
            if (!mitMeetsperre(meet_, [&](const Schreibrecht& recht) { ok = laeufeZusammenfassen(recht, meet_, wk, a, b, o); }))
                return;
        }
        if (!ok) {
            zeigeFehler(QStringLiteral("Es sind mehr Meldungen als Bahnen vorhanden !"));
        } else {
            ZeigeMeldung(QStringLiteral("Die Läufe wurden zusammengefasst."), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
        }
    }
    const int pos = WKNrVon->currentIndex();
    LiesWkNr();
    WKNrVon->setCurrentIndex(pos);
}

} // namespace wellar
