#include "tmeldungsfeldkopieren.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "satzzugriff.h"
#include "scaling.h"
#include "wktitel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar {

TMeldungsfeldKopieren::TMeldungsfeldKopieren(Meet& meet, const Schreibrecht& recht, QWidget* parent)
    : QDialog(parent), meet_(&meet), recht_(recht) {
    setObjectName(QStringLiteral("MeldungsfeldKopieren"));
    setWindowTitle(QStringLiteral("Meldungsfeld kopieren"));
    auto* haupt = new QVBoxLayout(this);
    auto* quelle = new QGroupBox(QStringLiteral(" Quelle "), this);
    auto* ql = new QHBoxLayout(quelle);
    vonWK = benannt(new QComboBox(quelle), "vonWK");
    ql->addWidget(new QLabel(QStringLiteral("Das komplette Meldungsfeld aus WK  "), quelle));
    ql->addWidget(vonWK);
    ql->addWidget(new QLabel(QStringLiteral("  wird kopiert."), quelle));
    ql->addStretch();
    haupt->addWidget(quelle);

    auto* ziel = new QGroupBox(QStringLiteral(" Ziel-Wettkämpfe "), this);
    auto* zl = new QGridLayout(ziel);
    WKListe = benannt(new QListWidget(ziel), "WKListe");
    WKListe->setSelectionMode(QAbstractItemView::MultiSelection);
    WKListe->setFlow(QListView::TopToBottom);
    WKListe->setWrapping(true);
    WKListe->setResizeMode(QListView::Adjust);
    WKListe->setMinimumSize(480, 200);
    zl->addWidget(WKListe, 0, 0, 1, 4);
    LabelAnzahlAusgewaehlt = benannt(new QLabel(ziel), "LabelAnzahlAusgewaehlt");
    SchalterAlle = benannt(new QPushButton(QStringLiteral("alle"), ziel), "SchalterAlle");
    SchalterInvertieren = benannt(new QPushButton(QStringLiteral("invertieren"), ziel), "SchalterInvertieren");
    SchalterKeine = benannt(new QPushButton(QStringLiteral("keine"), ziel), "SchalterKeine");
    zl->addWidget(LabelAnzahlAusgewaehlt, 1, 0);
    zl->addWidget(SchalterAlle, 1, 1);
    zl->addWidget(SchalterInvertieren, 1, 2);
    zl->addWidget(SchalterKeine, 1, 3);
    auto* filterZeile = new QHBoxLayout;
    CheckMaennlich = benannt(new QCheckBox(QStringLiteral("  männl. WK"), ziel), "CheckMaennlich");
    CheckWeiblich = benannt(new QCheckBox(QStringLiteral("  weibl. WK"), ziel), "CheckWeiblich");
    CheckMixed = benannt(new QCheckBox(QStringLiteral("  mixed WK"), ziel), "CheckMixed");
    CheckEinzel = benannt(new QCheckBox(QStringLiteral("  Einzel-WK"), ziel), "CheckEinzel");
    CheckStaffel = benannt(new QCheckBox(QStringLiteral("  Staffel-WK"), ziel), "CheckStaffel");
    CheckAbschnitt = benannt(new QCheckBox(QStringLiteral("  nur Abschnitt"), ziel), "CheckAbschnitt");
    SpinAbschnitt = benannt(new QSpinBox(ziel), "SpinAbschnitt");
    SpinAbschnitt->setMinimum(1);
    SpinAbschnitt->hide();
    for (QCheckBox* c : {CheckMaennlich, CheckWeiblich, CheckMixed, CheckEinzel, CheckStaffel}) {
        c->setChecked(true);
        filterZeile->addWidget(c);
    }
    filterZeile->addWidget(CheckAbschnitt);
    filterZeile->addWidget(SpinAbschnitt);
    filterZeile->addStretch();
    zl->addLayout(filterZeile, 2, 0, 1, 4);
    haupt->addWidget(ziel);

    RahmenAchtung = benannt(new QFrame(this), "RahmenAchtung");
    RahmenAchtung->setStyleSheet(QStringLiteral("background: red; color: white; font-weight: bold"));
    auto* al = new QVBoxLayout(RahmenAchtung);
    Label3 = benannt(new QLabel(RahmenAchtung), "Label3");
    al->addWidget(Label3);
    RahmenAchtung->hide();
    haupt->addWidget(RahmenAchtung);

    auto* knoepfe = new QHBoxLayout;
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), this), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch"), this), "SchalterAbbruch");
    SchalterHilfe = benannt(new QPushButton(QStringLiteral("&Hilfe"), this), "SchalterHilfe");
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::setzeSchalterKind(SchalterHilfe, skHilfe);
    knoepfe->addStretch();
    for (QPushButton* b : {SchalterOK, SchalterAbbruch, SchalterHilfe}) knoepfe->addWidget(b);
    haupt->addLayout(knoepfe);

    connect(vonWK, &QComboBox::currentIndexChanged, this, [this] { vonWKChange(); });
    connect(SchalterAlle, &QPushButton::clicked, this, [this] { SchalterAlleClick(); });
    connect(SchalterKeine, &QPushButton::clicked, this, [this] { SchalterKeineClick(); });
    connect(SchalterInvertieren, &QPushButton::clicked, this, [this] { SchalterInvertierenClick(); });
    for (QCheckBox* c : {CheckMaennlich, CheckWeiblich, CheckMixed, CheckEinzel, CheckStaffel})
        connect(c, &QCheckBox::toggled, this, [this] { SchalterAlleClick(); });
    connect(CheckAbschnitt, &QCheckBox::toggled, this, [this](bool an) {
        SpinAbschnitt->setVisible(an);
        SchalterAlleClick();
    });
    connect(SpinAbschnitt, &QSpinBox::valueChanged, this, [this] { SchalterAlleClick(); });
    connect(WKListe, &QListWidget::itemClicked, this, [this] { WKListeClick(); });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(SchalterHilfe, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Meldungsfeld_kopieren")); });
}

void TMeldungsfeldKopieren::Scalieren() { ui::Scalieren(this); }

void TMeldungsfeldKopieren::FormActivate() {
    Label3->setText(QStringLiteral("Mindestens ein Ziel-Wettkampf enthält bereits Meldungen.\nDiese werden während des Kopiervorgangs gelöscht !"));
    xAnzeigeSperre = false;
    const std::vector<WkTitelSatz> titel = meet_->wkTitelDatei().readAll();
    int abschnitte = 1;
    for (size_t n = 1; n < titel.size(); ++n) abschnitte = std::max(abschnitte, int(titel[n].Abschnitt));
    SpinAbschnitt->setMaximum(abschnitte);
    WKListe->clear();
    for (size_t n = 1; n < titel.size(); ++n) {
        auto* item = new QListWidgetItem(GetEventNumberText(*meet_, int(n)).trimmed().rightJustified(4, QLatin1Char(' ')), WKListe);
        // The line keeps its event record: two events may show the same number.
        item->setData(Qt::UserRole, int(n));
    }
    WKListeClick();
    QStringList wks = meet_->listeWkFolge;
    if (wks.isEmpty())
        for (size_t n = 1; n < titel.size(); ++n) wks << GetEventNumberText(*meet_, int(n));
    {
        const QSignalBlocker sperre(vonWK);
        vonWK->clear();
        vonWK->addItems(wks);
        vonWK->setCurrentIndex(0);
    }
    vonWKChange();
}

KopierFilter TMeldungsfeldKopieren::filter() const {
    KopierFilter f;
    f.maennlich = CheckMaennlich->isChecked();
    f.weiblich = CheckWeiblich->isChecked();
    f.mixed = CheckMixed->isChecked();
    f.einzel = CheckEinzel->isChecked();
    f.staffel = CheckStaffel->isChecked();
    f.nurAbschnitt = CheckAbschnitt->isChecked();
    f.abschnitt = SpinAbschnitt->value();
    f.quelle = vonWK->currentIndex() + 1;
    f.quelleStaffelteilnehmer = AnzahlStaffelteilnehmerQuelle;
    return f;
}

void TMeldungsfeldKopieren::vonWKChange() {
    SchalterKeineClick();
    if (vonWK->count() == 0) return;
    xAnzeigeSperre = true;
    KopierFilter f;
    const KopierFilterSperren s = kopierFilterFuerQuelle(meet_->wkTitelDatei().read(vonWK->currentIndex() + 1), f);
    const auto setze = [](QCheckBox* c, bool an, bool frei) {
        c->setEnabled(frei);
        c->setChecked(an);
    };
    setze(CheckMaennlich, f.maennlich, s.maennlich);
    setze(CheckWeiblich, f.weiblich, s.weiblich);
    setze(CheckMixed, f.mixed, s.mixed);
    setze(CheckEinzel, f.einzel, s.einzel);
    setze(CheckStaffel, f.staffel, s.staffel);
    AnzahlStaffelteilnehmerQuelle = f.quelleStaffelteilnehmer;
    xAnzeigeSperre = false;
}

void TMeldungsfeldKopieren::SchalterAlleClick() {
    if (xAnzeigeSperre) return;
    const int pos = WKListe->horizontalScrollBar()->value();
    for (int i = 0; i < WKListe->count(); ++i) WKListe->item(i)->setSelected(true);
    WKListeClick();
    WKListe->horizontalScrollBar()->setValue(pos);
}

void TMeldungsfeldKopieren::SchalterKeineClick() {
    WKListe->clearSelection();
    WKListeClick();
}

void TMeldungsfeldKopieren::SchalterInvertierenClick() {
    for (int i = 0; i < WKListe->count(); ++i) WKListe->item(i)->setSelected(!WKListe->item(i)->isSelected());
    WKListeClick();
}

void TMeldungsfeldKopieren::WKListeClick() {
    const Satzliste<WkTitelSatz> titel(meet_->wkTitelDatei());
    const KopierFilter f = filter();
    for (int i = 0; i < WKListe->count(); ++i) {
        QListWidgetItem* item = WKListe->item(i);
        if (!item->isSelected()) continue;
        const int nr = item->data(Qt::UserRole).toInt();
        // A choice from the list read earlier: an event no longer in WkTitel.Dat is no target.
        if (nr <= 0 || !titel.hat(nr) || !kopierZielErlaubt(titel.saetze()[size_t(nr)], nr, f)) item->setSelected(false);
    }
    bool achtung = false;
    int anzahl = 0;
    for (int i = 0; i < WKListe->count(); ++i) {
        if (!WKListe->item(i)->isSelected()) continue;
        ++anzahl;
        if (!achtung) achtung = zielHatMeldungen(*meet_, WKListe->item(i)->data(Qt::UserRole).toInt());
    }
    RahmenAchtung->setVisible(achtung);
    SchalterOK->setEnabled(anzahl > 0);
    LabelAnzahlAusgewaehlt->setText(anzahl == 1 ? QStringLiteral("1 Wettkampf ausgewählt")
                                                : QString::number(anzahl) + QStringLiteral(" Wettkämpfe ausgewählt"));
}

void TMeldungsfeldKopieren::SchalterOKClick() {
    std::vector<int> ziele;
    for (int i = 0; i < WKListe->count(); ++i)
        if (WKListe->item(i)->isSelected()) ziele.push_back(WKListe->item(i)->data(Qt::UserRole).toInt());
    if (ziele.empty()) return;
    KopierErgebnis e;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        struct Zurueck {
            ~Zurueck() { QApplication::restoreOverrideCursor(); }
        } zurueck;
        e = kopiereMeldungsfeld(*meet_, recht_, vonWK->currentIndex() + 1, ziele);
    }
    meldeKopierErgebnis(e);
    if (e.ok()) accept();
}

} // namespace wellar
