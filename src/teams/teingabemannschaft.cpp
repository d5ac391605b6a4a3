#include "teingabemannschaft.h"

#include "people/tnamendlg.h"
#include "people/tvereinsfilter.h"
#include "people/vereinsfilter.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "personen.h"
#include "satzrueckschrieb.h"
#include "scaling.h"
#include "tablistbox.h"
#include "wktitel.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace wellar::teams {

TEingabeMannschaft::TEingabeMannschaft(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("TEingabeMannschaft"));
    setWindowTitle(QStringLiteral("Eingabe der Mannschafts-Aufstellung"));
    auto* haupt = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    GruppeVereine = benannt(new QGroupBox(QStringLiteral(" Verein "), this), "GruppeVereine");
    auto* vL = new QHBoxLayout(GruppeVereine);
    Vereine = benannt(new QComboBox(GruppeVereine), "Vereine");
    VereineFiltern = benannt(new QToolButton(GruppeVereine), "VereineFiltern");
    VereineFiltern->setToolTip(QStringLiteral("Vereine filtern"));
    ComboGeschlecht = benannt(new QComboBox(GruppeVereine), "ComboGeschlecht");
    ComboGeschlecht->addItems({QStringLiteral(" alle WK"), QStringLiteral(" männlich"), QStringLiteral(" weiblich")});
    vL->addWidget(Vereine, 1);
    vL->addWidget(VereineFiltern);
    vL->addWidget(ComboGeschlecht);
    oben->addWidget(GruppeVereine, 1);
    GruppeWk = benannt(new QGroupBox(QStringLiteral(" Wettkämpfe "), this), "GruppeWk");
    auto* wL = new QGridLayout(GruppeWk);
    vonWK = benannt(new QComboBox(GruppeWk), "vonWK");
    bisWK = benannt(new QComboBox(GruppeWk), "bisWK");
    SpinAbschnitt = benannt(new QSpinBox(GruppeWk), "SpinAbschnitt");
    SpinAbschnitt->setToolTip(QStringLiteral("Schnellwahl eines Veranstaltungs-Abschnittes"));
    wL->addWidget(new QLabel(QStringLiteral("von WK"), GruppeWk), 0, 0);
    wL->addWidget(vonWK, 0, 1);
    wL->addWidget(new QLabel(QStringLiteral("bis WK"), GruppeWk), 1, 0);
    wL->addWidget(bisWK, 1, 1);
    wL->addWidget(SpinAbschnitt, 0, 2, 2, 1);
    oben->addWidget(GruppeWk);
    haupt->addLayout(oben);

    WkTitel = benannt(new QLabel(this), "WkTitel");
    haupt->addWidget(WkTitel);
    auto* listen = new QHBoxLayout;
    GruppeMeldungen = benannt(new QGroupBox(QStringLiteral(" Meldungen "), this), "GruppeMeldungen");
    auto* mL = new QVBoxLayout(GruppeMeldungen);
    Meldungen = benannt(new TTabListBox(GruppeMeldungen), "Meldungen");
    Meldungen->SetTabStops({4, 30, 54, 94, 183, 280, 320, 340});
    mL->addWidget(Meldungen);
    listen->addWidget(GruppeMeldungen, 3);
    GruppeAktive = benannt(new QGroupBox(QStringLiteral(" Aktive "), this), "GruppeAktive");
    auto* aL = new QVBoxLayout(GruppeAktive);
    Aktive = benannt(new TTabListBox(GruppeAktive), "Aktive");
    Aktive->SetTabStops({81, 163, 205});
    aL->addWidget(Aktive);
    SchalterNeu = benannt(new QPushButton(QStringLiteral("&neuer Name"), GruppeAktive), "SchalterNeu");
    SchalterZuweisen = benannt(new QPushButton(QStringLiteral("&zuweisen"), GruppeAktive), "SchalterZuweisen");
    aL->addWidget(SchalterNeu);
    aL->addWidget(SchalterZuweisen);
    listen->addWidget(GruppeAktive, 2);
    haupt->addLayout(listen);

    auto* k = new QHBoxLayout;
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), this), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Ende"), this), "SchalterAbbruch");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), this), "HelpBtn");
    k->addStretch();
    k->addWidget(SchalterOK);
    k->addWidget(SchalterAbbruch);
    k->addWidget(HelpBtn);
    haupt->addLayout(k);

    connect(Vereine, &QComboBox::activated, this, [this] { VereineChange(); });
    connect(ComboGeschlecht, &QComboBox::activated, this, [this] {
        if (ComboGeschlecht->isVisible()) SetzeListeMitMeldungen();
    });
    connect(VereineFiltern, &QToolButton::clicked, this, [this] { VereineFilternClick(); });
    connect(vonWK, &QComboBox::activated, this, [this] {
        if (bisWK->currentIndex() < vonWK->currentIndex()) bisWK->setCurrentIndex(vonWK->currentIndex());
    });
    connect(bisWK, &QComboBox::activated, this, [this] {
        if (vonWK->currentIndex() > bisWK->currentIndex()) vonWK->setCurrentIndex(bisWK->currentIndex());
    });
    connect(SpinAbschnitt, &QSpinBox::valueChanged, this, [this](int v) { SpinAbschnittClick(v); });
    connect(Meldungen, &QListWidget::itemClicked, this, [this] { MeldungenClick(); });
    connect(Aktive, &QListWidget::itemClicked, this, [this] { SchalterZuweisen->setEnabled(true); });
    connect(Aktive, &QListWidget::itemDoubleClicked, this, [this] { SchalterZuweisenClick(); });
    connect(SchalterZuweisen, &QPushButton::clicked, this, [this] { SchalterZuweisenClick(); });
    connect(SchalterNeu, &QPushButton::clicked, this, [this] { SchalterNeuClick(); });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Mannschaftsaufstellung")); });
}

void TEingabeMannschaft::Scalieren() { ui::Scalieren(this); }

void TEingabeMannschaft::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

GeschlechtsFilter TEingabeMannschaft::filter() const { return GeschlechtsFilter(std::max(0, ComboGeschlecht->currentIndex())); }

void TEingabeMannschaft::FormActivate() {
    ComboGeschlecht->setCurrentIndex(0);
    SetzeVereinsliste();
    vonWK->clear();
    bisWK->clear();
    vonWK->addItems(meet_.listeWkFolge);
    bisWK->addItems(meet_.listeWkFolge);
    if (vonWK->count() == 0) {
        // Without the main window's list: the events in number order.
        for (int n = 1; n <= meet_.anzahlWettkaempfe(); ++n) {
            vonWK->addItem(GetEventNumberText(meet_, n));
            bisWK->addItem(GetEventNumberText(meet_, n));
        }
    }
    vonWK->setCurrentIndex(0);
    bisWK->setCurrentIndex(bisWK->count() - 1);
    SpinAbschnitt->blockSignals(true);
    SpinAbschnitt->setRange(0, int(meet_.listeAbschnittVon.size()));
    SpinAbschnitt->setValue(0);
    SpinAbschnitt->blockSignals(false);
    LoescheAnzeigen();
    viaSchalterOK = false;
    Vereine->setFocus();
}

void TEingabeMannschaft::SetzeVereinsliste() {
    Vereine->clear();
    QStringList l;
    const auto alle = meet_.vereineDatei().readAll();
    for (size_t v = 1; v < alle.size(); ++v)
        if (!isDeletedClub(alle[v]) && FilterPruefung(alle[v].Verband.text())) l << clubListText(alle[v]);
    l.sort();
    Vereine->addItems(l);
    Vereine->setCurrentIndex(-1);
}

void TEingabeMannschaft::LoescheAnzeigen() {
    zeilen_.clear();
    personen_.clear();
    Meldungen->clear();
    Aktive->clear();
    SchalterNeu->setEnabled(false);
    SchalterZuweisen->setEnabled(false);
    GruppeMeldungen->setVisible(false);
    GruppeAktive->setVisible(false);
    WkTitel->setVisible(false);
    GruppeVereine->setEnabled(true);
    GruppeWk->setEnabled(true);
    ComboGeschlecht->setVisible(false);
    Vereine->setCurrentIndex(-1);
    SchalterOK->setEnabled(false);
    SchalterOK->setDefault(false);
    SchalterAbbruch->setDefault(true);
    SchalterAbbruch->setText(QStringLiteral("&Ende"));
}

void TEingabeMannschaft::VereineChange() {
    ComboGeschlecht->setVisible(false);
    ComboGeschlecht->setCurrentIndex(0);
    if (Vereine->currentText().trimmed().isEmpty()) return;
    ComboGeschlecht->setVisible(true);
    SetzeListeMitMeldungen();
}

void TEingabeMannschaft::VereineFilternClick() {
    LoescheAnzeigen();
    TVereinsFilter f(this);
    f.Scalieren();
    f.exec();
    SetzeVereinsliste();
}

void TEingabeMannschaft::SetzeListeMitMeldungen() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    VereinNr = 0;
    const auto alle = meet_.vereineDatei().readAll();
    for (size_t v = 1; v < alle.size(); ++v)
        if (clubListText(alle[v]) == Vereine->currentText()) {
            VereinNr = int(v);
            break;
        }
    Meldungen->clear();
    try {
        zeilen_ = VereinNr > 0 ? meldungenDesVereins(meet_, VereinNr, vonWK->currentIndex() + 1, bisWK->currentIndex() + 1, filter())
                               : std::vector<AufstellungsZeile>{};
    } catch (const MeetIoError& e) {
        // A damaged file shows no line-up at all, never one without some of its starts.
        zeilen_.clear();
        QApplication::restoreOverrideCursor();
        zeigeFehler(e.meldung());
        return;
    }
    Aktive->clear();
    WkTitel->setVisible(false);
    GruppeMeldungen->setVisible(true);
    GruppeAktive->setVisible(true);
    QApplication::restoreOverrideCursor();
    if (zeilen_.empty()) {
        ZeigeMeldung(QStringLiteral("Dieser Verein hat keine Meldungen abgegeben\nbzw. alle gemeldeten Aktiven (Mannschaften)\n"
                                    "sind bereits angetreten !"),
                     1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return;
    }
    for (const AufstellungsZeile& z : zeilen_) Meldungen->addItem(z.zeile());
    SchreibeAktiveInListe();
    GruppeWk->setEnabled(false);
    Aktive->setEnabled(false);
    SchalterNeu->setEnabled(false);
    SchalterZuweisen->setEnabled(false);
    SchalterAbbruch->setText(QStringLiteral("&Abbruch"));
}

void TEingabeMannschaft::SchreibeAktiveInListe() {
    personen_ = aktiveDesVereins(meet_, VereinNr, filter());
    Aktive->clear();
    for (const AufstellungsPerson& p : personen_) Aktive->addItem(p.zeile());
}

void TEingabeMannschaft::zeigeZeile(int i) {
    const WkTitelSatz wk = meet_.wkTitelDatei().read(zeilen_[size_t(i)].wk);
    WkTitel->setText(aufstellungsTitel(wk));
    WkTitel->setVisible(true);
}

void TEingabeMannschaft::MeldungenClick() {
    const int i = Meldungen->currentRow();
    if (i < 0 || size_t(i) >= zeilen_.size()) return;
    SchalterNeu->setEnabled(true);
    Aktive->setEnabled(true);
    zeigeZeile(i);
    const AufstellungsZeile& z = zeilen_[size_t(i)];
    const QString gesucht = z.familienname + QLatin1Char('\t') + z.vorname + QLatin1Char('\t') + z.jahrgang +
                            QStringLiteral("\tN") + QString::number(z.name);
    Aktive->setCurrentRow(-1);
    for (int r = 0; r < Aktive->count(); ++r)
        if (Aktive->item(r)->text() == gesucht) {
            Aktive->setCurrentRow(r);
            SchalterZuweisen->setEnabled(true);
            Aktive->setFocus();
            break;
        }
}

void TEingabeMannschaft::SchalterZuweisenClick() {
    const int i = Meldungen->currentRow();
    const int p = Aktive->currentRow();
    if (i < 0 || p < 0 || size_t(p) >= personen_.size()) return;
    const AufstellungsPerson person = personen_[size_t(p)];
    if (!weiseZu(meet_, zeilen_[size_t(i)], person, Vereine->currentText())) {
        if (person.art == 'A') SchreibeAktiveInListe();
        return;
    }
    if (person.art == 'A') SchreibeAktiveInListe();
    Meldungen->item(i)->setText(zeilen_[size_t(i)].zeile());
    GruppeVereine->setEnabled(false);
    SchalterOK->setEnabled(true);
    SchalterOK->setDefault(true);
    SchalterAbbruch->setDefault(false);
    if (i + 1 < Meldungen->count()) {
        Meldungen->setCurrentRow(i + 1);
        MeldungenClick();
    } else {
        Meldungen->setCurrentRow(i);
        Meldungen->setFocus();
    }
}

void TEingabeMannschaft::SchalterNeuClick() {
    if (!NeuePersonMoeglich(meet_)) return;
    TNamenDlg d(meet_, this);
    d.Scalieren();
    d.AktuellBenutzterVerein = Vereine->currentText().left(24);
    d.exec();
    SchreibeAktiveInListe();
}

void TEingabeMannschaft::SchalterOKClick() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    viaSchalterOK = true;
    QStringList abgewiesen;
    try {
        abgewiesen = speichereAufstellung(meet_, zeilen_);
    } catch (const MeetIoError& e) {
        QApplication::restoreOverrideCursor();
        viaSchalterOK = false;
        zeigeFehler(e.meldung());
        return;
    }
    QApplication::restoreOverrideCursor();
    viaSchalterOK = false;
    LoescheAnzeigen();
    // A refused line is named, never followed by the note that all were saved; choosing
    // the club again shows its lines as they are now.
    if (!abgewiesen.isEmpty())
        zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert:\n") + abgewiesen.join(u'\n')));
    else
        ZeigeMeldung(QStringLiteral("Die Mannschaftsaufstellung wurde erfolgreich gespeichert !"), 1, 1, skOK, 0, 0, 0, 'I', 2,
                     mrOK, true);
    Vereine->setFocus();
}

void TEingabeMannschaft::SpinAbschnittClick(int abschnitt) {
    if (abschnitt < 1 || abschnitt > meet_.listeAbschnittVon.size()) return;
    const int von = meet_.listeAbschnittVon[abschnitt - 1].toInt();
    const int bis = meet_.listeAbschnittBis[abschnitt - 1].toInt();
    if (von >= 1 && von <= vonWK->count()) vonWK->setCurrentIndex(von - 1);
    if (bis >= 1 && bis <= bisWK->count()) bisWK->setCurrentIndex(bis - 1);
}

void TEingabeMannschaft::done(int r) {
    // A save keeps the dialog open for the next club.
    if (viaSchalterOK) {
        viaSchalterOK = false;
        return;
    }
    QDialog::done(r);
}

} // namespace wellar::teams
