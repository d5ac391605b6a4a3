#include "tteilnehmerendlauf.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "endlaufuebernahme.h"
#include "hinweis.h"
#include "meet.h"
#include "people/dateifehler.h"
#include "scaling.h"
#include "tablistbox.h"
#include "takteilnehmer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar {

TTeilnehmerEndlauf::TTeilnehmerEndlauf(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("TTeilnehmerEndlauf"));
    setWindowTitle(QStringLiteral("Teilnehmer am Zwischen- / Endlauf"));
    auto* haupt = new QGridLayout(this);
    Label1 = benannt(new QLabel(QStringLiteral("Vorlauf"), this), "Label1");
    vonWK = benannt(new QComboBox(this), "vonWK");
    nachWK = benannt(new QComboBox(this), "nachWK");
    haupt->addWidget(Label1, 0, 0);
    haupt->addWidget(vonWK, 1, 0);
    haupt->addWidget(new QLabel(QStringLiteral("Zwischen- / Endlauf"), this), 0, 1);
    haupt->addWidget(nachWK, 1, 1);
    Label3 = benannt(new QLabel(QStringLiteral("Zeit"), this), "Label3");
    haupt->addWidget(Label3, 2, 0);
    ListeVon = benannt(new TTabListBox(this), "ListeVon");
    ListeVon->setSelectionMode(QAbstractItemView::MultiSelection);
    ListeNach = benannt(new TTabListBox(this), "ListeNach");
    for (TTabListBox* l : {ListeVon, ListeNach}) l->SetTabStops({75, 150, 170, 255, 360});
    haupt->addWidget(ListeVon, 3, 0);
    haupt->addWidget(ListeNach, 3, 1);
    Ausgewaehlt = benannt(new QLabel(QStringLiteral("( 0 Teilnehmer ausgewählt )"), this), "Ausgewaehlt");
    BisherigeTeilnehmer = benannt(new QLabel(QStringLiteral("( bisher:   0 Teilnehmer )"), this), "BisherigeTeilnehmer");
    KeineTeilnehmer = benannt(new QLabel(QStringLiteral("Keine Teilnehmer\nim Protokoll gefunden !"), this), "KeineTeilnehmer");
    KeineTeilnehmer->hide();
    LabelZielzeit = benannt(new QLabel(QStringLiteral(" Meldezeit "), this), "LabelZielzeit");
    haupt->addWidget(Ausgewaehlt, 4, 0);
    haupt->addWidget(KeineTeilnehmer, 5, 0);
    haupt->addWidget(BisherigeTeilnehmer, 4, 1);
    haupt->addWidget(LabelZielzeit, 2, 1);
    nurAngetreten = benannt(new QCheckBox(QStringLiteral("nur angetretene Teilnehmer anzeigen"), this), "nurAngetreten");
    nurAngetreten->setChecked(true);
    haupt->addWidget(nurAngetreten, 6, 0);
    Label7 = benannt(new QLabel(this), "Label7");
    haupt->addWidget(Label7, 7, 0, 1, 2);

    // Alt+E is "&Ende"'s: the group takes Alt+N.
    GruppeOptionen = benannt(new QGroupBox(QStringLiteral(" E&ndzeiten "), this), "GruppeOptionen");
    auto* ol = new QVBoxLayout(GruppeOptionen);
    RadioMeldezeiten = benannt(new QRadioButton(QStringLiteral("  werden zu Meldezeiten "), GruppeOptionen), "RadioMeldezeiten");
    RadioEndzeiten = benannt(new QRadioButton(GruppeOptionen), "RadioEndzeiten");
    CheckQuelleLoeschen = benannt(new QCheckBox(GruppeOptionen), "CheckQuelleLoeschen");
    RadioMeldezeiten->setChecked(true);
    ol->addWidget(RadioMeldezeiten);
    ol->addWidget(RadioEndzeiten);
    ol->addWidget(CheckQuelleLoeschen);
    haupt->addWidget(GruppeOptionen, 5, 1, 2, 1);

    Panel = benannt(new TAKTeilnehmer(meet, TAKTeilnehmer::Modus::Endlauf, this), "Panel");
    Panel->ListeVon = ListeVon;
    Panel->listeKlick = [this] { ListeVonClick(); };
    Panel->quellWk = [this] { return int(vonWkInt); };
    Panel->zielWk = [this] { return nachWK->currentIndex() + 1; };
    haupt->addWidget(Panel, 0, 2, 8, 1);

    auto* knoepfe = new QHBoxLayout;
    SchalterOK = benannt(new QPushButton(this), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(this), "SchalterAbbruch");
    HelpBtn = benannt(new QPushButton(this), "HelpBtn");
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    knoepfe->addStretch();
    knoepfe->addWidget(SchalterOK);
    knoepfe->addWidget(SchalterAbbruch);
    knoepfe->addWidget(HelpBtn);
    haupt->addLayout(knoepfe, 8, 0, 1, 3);

    connect(vonWK, &QComboBox::currentIndexChanged, this, [this] { ohneDateifehler([this] { vonWKChange(); }); });
    connect(nachWK, &QComboBox::currentIndexChanged, this, [this] { ohneDateifehler([this] { NachWKChange(); }); });
    connect(ListeVon, &QListWidget::itemSelectionChanged, this, [this] { ListeVonClick(); });
    connect(ListeNach, &QListWidget::itemSelectionChanged, this, [this] { ListeNach->clearSelection(); });
    connect(RadioMeldezeiten, &QRadioButton::toggled, this, [this] { ohneDateifehler([this] { RadioMeldezeitenClick(); }); });
    connect(nurAngetreten, &QCheckBox::clicked, this, [this] {
        ohneDateifehler([this] {
            SetzeListeVon();
            SetzeListeNach();
        });
    });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { ohneDateifehler([this] { SchalterOKClick(); }); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Teilnehmer_Endlauf")); });
}

void TTeilnehmerEndlauf::Scalieren() {
    SchalterAbbruch->setText(QStringLiteral("&Ende"));
    RadioEndzeiten->setText(QStringLiteral("  und Zwischenzeiten etc.\n  bleiben erhalten "));
    CheckQuelleLoeschen->setText(QStringLiteral("  Meldungen aus Vor-/\n  Zwischenlauf löschen "));
    ui::Scalieren(this);
}

void TTeilnehmerEndlauf::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiviert_) {
        aktiviert_ = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ohneDateifehler([this] { FormActivate(); });
        QApplication::restoreOverrideCursor();
    }
}

void TTeilnehmerEndlauf::hideEvent(QHideEvent* e) {
    ListeVon->clear();
    ListeNach->clear();
    QDialog::hideEvent(e);
}

void TTeilnehmerEndlauf::FormActivate() {
    viaSchalterOK = false;
    ChangeSperre = true;
    vonWK->clear();
    nachWK->clear();
    vonWK->addItems(meet_.listeWkFolge);
    nachWK->addItems(meet_.listeWkFolge);
    vonWK->setCurrentIndex(vonWK->count() ? 0 : -1);
    nachWK->setCurrentIndex(nachWK->count() ? 0 : -1);
    vonWkInt = 1;
    Ausgewaehlt->hide();
    const auto titel = meet_.titelSatz();
    Panel->standardAnzahl = uint8_t(titel.Bahnen);
    Panel->rangliste = ausRangliste;
    if (ausRangliste) {
        Label1->setText(QStringLiteral("Rangliste"));
        Label3->setText(QStringLiteral("Zeit / Punkte"));
        Panel->RadioAKProtokoll->setText(QStringLiteral(" laut Rangliste "));
        vonWK->setEnabled(false);
        vonWK->hide();
        nurAngetreten->hide();
        RadioMeldezeiten->setChecked(true);
        GruppeOptionen->hide();
        Label7->setText(QStringLiteral("Ausgewählte Teilnehmer der Rangliste werden in den Endlauf übernommen."));
        nachWK->setCurrentIndex(-1);
    } else if (vonWK->count() > 0) {
        const int vorgabe = uint16_t(meet_.wkTitelDatei().read(1).VorlaufVonWk);
        if (vorgabe >= 1 && vorgabe <= nachWK->count()) nachWK->setCurrentIndex(vorgabe - 1);
    }
    nachWkInt = int16_t(nachWK->currentIndex() + 1);
    ChangeSperre = false;
    Panel->FeldAnzahl->setValue(Panel->standardAnzahl);
    RadioMeldezeitenClick();
    SetzeListeVon();
    SetzeListeNach();
    Panel->SetzeListeHandicaps();
    if (vonWK->isEnabled())
        vonWK->setFocus();
    else
        SchalterAbbruch->setFocus();
}

void TTeilnehmerEndlauf::SetzeListeVon() {
    ListeVon->clear();
    Ausgewaehlt->hide();
    KeineTeilnehmer->hide();
    Panel->CheckAKTeilnehmer->setChecked(false);
    Panel->CheckAKTeilnehmerClick();
    if (ausRangliste) {
        const RanglistenQuelle q = leseRangEndl(meet_);
        ListeVon->addItems(q.zeilen);
        Panel->RanglistWertungen = q.wertungen;
        Label3->setText(q.punkte ? QStringLiteral("Punkte") : QStringLiteral("Zeit"));
        KeineTeilnehmer->setText(QStringLiteral("Keine Teilnehmer\nin der Rangliste gefunden !"));
    } else if (vonWkInt >= 1 && vonWK->count() > 0) {
        meet_.AssignEventFiles(vonWkInt);
        ListeVon->addItems(protokollZeilen(meet_, vonWkInt, nurAngetreten->isChecked()));
    }
    Panel->SetzeListBoxWertungen();
    ListeVon->setEnabled(false);
    Panel->CheckAKTeilnehmer->setEnabled(false);
    SchalterOK->setEnabled(false);
    SchalterAbbruch->setDefault(true);
    Ausgewaehlt->setText(QStringLiteral("( 0 Teilnehmer ausgewählt )"));
    const bool zeilen = ListeVon->count() > 0;
    KeineTeilnehmer->setVisible(!zeilen);
    Ausgewaehlt->setVisible(zeilen);
    Panel->CheckAKTeilnehmer->setVisible(zeilen);
}

void TTeilnehmerEndlauf::SetzeListeNach() {
    ListeNach->clear();
    ListeNach->setEnabled(false);
    const int ziel = nachWK->currentIndex() + 1;
    if (ziel < 1) return;
    ListeNach->addItems(zielZeilen(meet_, ziel, RadioEndzeiten->isChecked()));
    BisherigeTeilnehmer->setText(QStringLiteral("( bisher:   %1 Teilnehmer )").arg(ListeNach->count()));
    ListeVon->setEnabled(ListeVon->count() > 0);
    Panel->CheckAKTeilnehmer->setEnabled(ListeVon->isEnabled());
    ListeNach->setEnabled(true);
}

int TTeilnehmerEndlauf::AbfrageUebernehmen(int neuVon, int neuNach) {
    if (ListeVon->selectedItems().isEmpty()) return 1;
    ChangeSperre = true;
    vonWK->setCurrentIndex(vonWkInt - 1);
    nachWK->setCurrentIndex(nachWkInt - 1);
    const int antwort =
        ZeigeMeldung(QStringLiteral("Es sind Meldungen zur Übernahme in den Zwischen- / Endlauf ausgewählt !\n\nMeldungen übernehmen ?"),
                     3, 1, skJa, skNein, skAbbrechen, 0, 'C', 3, 1, true);
    int rueckgabe = 1;
    if (antwort == mrJa || antwort == 1)
        UebernehmeAusgewaehlteEintraege();
    else if (antwort == mrNein)
        ListeVon->clearSelection();
    else
        rueckgabe = 2;
    if (rueckgabe != 2) {
        vonWK->setCurrentIndex(neuVon);
        nachWK->setCurrentIndex(neuNach);
    }
    ChangeSperre = false;
    return rueckgabe;
}

void TTeilnehmerEndlauf::vonWKChange() {
    if (ChangeSperre) return;
    const int neuVon = vonWK->currentIndex();
    if (AbfrageUebernehmen(neuVon, nachWK->currentIndex()) == 2) return;
    vonWkInt = int16_t(neuVon + 1);
    SetzeListeVon();
    const int vorgabe = vonWkInt >= 1 ? uint16_t(meet_.wkTitelDatei().read(vonWkInt).VorlaufVonWk) : 0;
    ChangeSperre = true;
    nachWK->setCurrentIndex(vorgabe >= 1 && vorgabe <= nachWK->count() ? vorgabe - 1 : 0);
    ChangeSperre = false;
    nachWkInt = int16_t(nachWK->currentIndex() + 1);
    SetzeListeNach();
}

void TTeilnehmerEndlauf::NachWKChange() {
    if (ChangeSperre) return;
    if (AbfrageUebernehmen(vonWK->currentIndex(), nachWK->currentIndex()) == 2) return;
    SetzeListeNach();
    nachWkInt = int16_t(nachWK->currentIndex() + 1);
}

void TTeilnehmerEndlauf::ListeVonClick() {
    const auto n = ListeVon->selectedItems().size();
    Ausgewaehlt->setText(QStringLiteral("( %1 Teilnehmer ausgewählt )").arg(n));
    SchalterOK->setEnabled(n > 0 && nachWK->currentIndex() >= 0);
    SchalterOK->setDefault(n > 0);
    SchalterAbbruch->setDefault(n == 0);
}

void TTeilnehmerEndlauf::RadioMeldezeitenClick() {
    if (RadioMeldezeiten->isChecked()) {
        CheckQuelleLoeschen->setChecked(false);
        CheckQuelleLoeschen->setEnabled(false);
        LabelZielzeit->setText(QStringLiteral(" Meldezeit "));
        LabelZielzeit->setStyleSheet(QString());
    } else {
        CheckQuelleLoeschen->setEnabled(true);
        LabelZielzeit->setText(QStringLiteral(" Endzeit "));
        LabelZielzeit->setStyleSheet(QStringLiteral("color: red"));
    }
    if (aktiviert_) SetzeListeNach();
}

void TTeilnehmerEndlauf::UebernehmeAusgewaehlteEintraege() {
    QStringList zeilen;
    for (int i = 0; i < ListeVon->count(); ++i)
        if (ListeVon->item(i)->isSelected()) zeilen << ListeVon->item(i)->text();
    Uebernahme u;
    u.quelle = vonWK->currentIndex() + 1;
    u.ziel = nachWK->currentIndex() + 1;
    u.rangliste = ausRangliste;
    u.endzeitenBehalten = RadioEndzeiten->isChecked();
    u.quelleLoeschen = CheckQuelleLoeschen->isChecked();
    if (u.ziel < 1) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        wellar::UebernehmeAusgewaehlteEintraege(meet_, zeilen, u);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

void TTeilnehmerEndlauf::SchalterOKClick() {
    viaSchalterOK = true;
    UebernehmeAusgewaehlteEintraege();
    // The dialog stays open with refreshed lists.
    viaSchalterOK = false;
    SetzeListeVon();
    SetzeListeNach();
    if (vonWK->isEnabled())
        vonWK->setFocus();
    else
        SchalterAbbruch->setFocus();
}

} // namespace wellar
