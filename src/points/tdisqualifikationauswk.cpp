#include "tdisqualifikationauswk.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "feldart.h"
#include "events/tjgueberschneidung.h"
#include "hinweis.h"
#include "scaling.h"
#include "texte.h"
#include "wktitel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wellar {

TDisqualifikation_aus_WK::TDisqualifikation_aus_WK(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("TDisqualifikation_aus_WK"));
    setWindowTitle(QStringLiteral("Disqualifikation / ENM aus Endzeiten"));
    auto* haupt = new QVBoxLayout(this);
    auto* oben = new QGridLayout;
    WkNr_D = benannt(new QComboBox(this), "WkNr_D");
    RadioDisqu = benannt(new QRadioButton(QStringLiteral(" disqualifiziert"), this), "RadioDisqu");
    RadioENM = benannt(new QRadioButton(QStringLiteral(" ENM-pflichtig"), this), "RadioENM");
    WertungenD = benannt(new QPushButton(QStringLiteral("Wertungen"), this), "WertungenD");
    auto* aktion = new QButtonGroup(this);
    aktion->addButton(RadioDisqu);
    aktion->addButton(RadioENM);
    oben->addWidget(new QLabel(QStringLiteral("Meldungen aus WK "), this), 0, 0);
    oben->addWidget(WkNr_D, 0, 1);
    oben->addWidget(new QLabel(QStringLiteral(" werden  "), this), 0, 2);
    oben->addWidget(RadioDisqu, 0, 3);
    oben->addWidget(RadioENM, 1, 3);
    oben->addWidget(new QLabel(QStringLiteral("in den  "), this), 1, 4);
    oben->addWidget(WertungenD, 1, 5);
    Sondertext = benannt(new QLineEdit(this), "Sondertext");
    Sondertext->setMaxLength(70);
    oben->addWidget(new QLabel(QStringLiteral("Disqualifikations-/Sondertext "), this), 2, 0);
    oben->addWidget(Sondertext, 2, 1, 1, 5);
    haupt->addLayout(oben);

    auto* bed = new QGroupBox(QStringLiteral(" Bedingung "), this);
    auto* bl = new QGridLayout(bed);
    RadioEndzeiten = benannt(new QRadioButton(QStringLiteral(" Endzeiten"), bed), "RadioEndzeiten");
    RadioPunkte = benannt(new QRadioButton(QStringLiteral(" Punkte"), bed), "RadioPunkte");
    WkNr_E = benannt(new QComboBox(bed), "WkNr_E");
    WertungenE = benannt(new QPushButton(QStringLiteral("Wertungen"), bed), "WertungenE");
    RadioProzent = benannt(new QRadioButton(QStringLiteral(" Prozent"), bed), "RadioProzent");
    Prozent = benannt(new ui::Wertfeld(QStringLiteral("50"), bed), "Prozent");
    RadioWert = benannt(new QRadioButton(bed), "RadioWert");
    Wert = benannt(new ui::Wertfeld(bed), "Wert");
    wertLabel_ = new QLabel(QStringLiteral(" Minuten "), bed);
    RadioRichtung1 = benannt(new QRadioButton(QStringLiteral(" schneller"), bed), "RadioRichtung1");
    RadioRichtung2 = benannt(new QRadioButton(QStringLiteral(" langsamer"), bed), "RadioRichtung2");
    WkNr_V = benannt(new QComboBox(bed), "WkNr_V");
    WertungenV = benannt(new QPushButton(QStringLiteral("Wertungen"), bed), "WertungenV");
    auto* g1 = new QButtonGroup(bed);
    g1->addButton(RadioEndzeiten);
    g1->addButton(RadioPunkte);
    auto* g2 = new QButtonGroup(bed);
    g2->addButton(RadioProzent);
    g2->addButton(RadioWert);
    auto* g3 = new QButtonGroup(bed);
    g3->addButton(RadioRichtung1);
    g3->addButton(RadioRichtung2);
    bl->addWidget(RadioEndzeiten, 0, 0);
    bl->addWidget(RadioPunkte, 1, 0);
    bl->addWidget(new QLabel(QStringLiteral("aus WK "), bed), 0, 1);
    bl->addWidget(WkNr_E, 0, 2);
    bl->addWidget(WertungenE, 0, 3);
    bl->addWidget(new QLabel(QStringLiteral(" sind mindestens "), bed), 2, 0);
    bl->addWidget(RadioProzent, 2, 1);
    bl->addWidget(Prozent, 2, 2);
    bl->addWidget(RadioWert, 3, 1);
    bl->addWidget(Wert, 3, 2);
    bl->addWidget(wertLabel_, 3, 3);
    bl->addWidget(RadioRichtung1, 2, 4);
    bl->addWidget(RadioRichtung2, 3, 4);
    bl->addWidget(new QLabel(QStringLiteral("als diejenigen aus WK "), bed), 4, 0);
    bl->addWidget(WkNr_V, 4, 2);
    bl->addWidget(WertungenV, 4, 3);
    haupt->addWidget(bed);
    notiz_ = new QLabel(QStringLiteral("Änderungen\nwerden durch\nerneutes\nSortieren des\nProtokolls\nstorniert !"), this);
    notiz_->setStyleSheet(QStringLiteral("color: red"));
    haupt->addWidget(notiz_);
    auto* knoepfe = new QHBoxLayout;
    auto* ok = benannt(new QPushButton(QStringLiteral("OK"), this), "SchalterOK");
    auto* abbruch = benannt(new QPushButton(QStringLiteral("&Abbruch"), this), "SchalterAbbruch");
    auto* hilfe = benannt(new QPushButton(QStringLiteral("&Hilfe"), this), "HelpBtn");
    abbruch->setDefault(true);
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbruch);
    knoepfe->addWidget(hilfe);
    haupt->addLayout(knoepfe);
    connect(ok, &QPushButton::clicked, this, &TDisqualifikation_aus_WK::SchalterOKClick);
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Disqualifikation_aus_Endzeiten")); });

    connect(WkNr_D, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { WkNr_EChange(0); });
    connect(WkNr_E, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { WkNr_EChange(1); });
    connect(WkNr_V, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { WkNr_EChange(2); });
    connect(WertungenD, &QPushButton::clicked, this, [this] { ZeigeWertungen(0); });
    connect(WertungenE, &QPushButton::clicked, this, [this] { ZeigeWertungen(1); });
    connect(WertungenV, &QPushButton::clicked, this, [this] { ZeigeWertungen(2); });
    connect(RadioENM, &QRadioButton::toggled, this, [this] {
        notiz_->setVisible(RadioENM->isChecked());
        WkNr_EChange(0);
    });
    connect(RadioPunkte, &QRadioButton::toggled, this, [this] { bedingungGeaendert(); });
    connect(RadioProzent, &QRadioButton::toggled, this, [this](bool an) {
        Prozent->setEnabled(an);
        Wert->setEnabled(!an);
        (an ? Prozent : Wert)->setFocus();
    });
    // The percentage is a whole number of one to three digits, nothing else can be typed.
    ui::deklariereFeld(Prozent, ui::Feldart::Ganzzahl, QStringLiteral("099;0; "));
    Prozent->setText(QStringLiteral("50"));
    ui::deklariereFeld(Sondertext, ui::Textart::Text);
    // The value is a time only under the condition " Endzeiten".
    ui::mitFeldschritten(
        Wert,
        [this] {
            if (RadioEndzeiten->isChecked()) ui::BeginTimeEdit(Wert, meet_.zeitform());
        },
        [this] { return Wert->inputMask().isEmpty() || ui::EndTimeEdit(Wert, meet_.zeitform()); });
    ui::deklariereZeitfeld(Wert, [this] { return meet_.zeitform(); });
    FormActivate();
}

void TDisqualifikation_aus_WK::Scalieren() { ui::Scalieren(this); }

void TDisqualifikation_aus_WK::FormActivate() {
    QStringList wks = meet_.listeWkFolge;
    if (wks.isEmpty())
        for (int n = 1; n <= meet_.anzahlWettkaempfe(); ++n) wks << QString::number(n);
    for (QComboBox* c : {WkNr_D, WkNr_E, WkNr_V}) {
        c->blockSignals(true);
        c->clear();
        c->addItems(wks);
        c->setCurrentIndex(0);
        c->blockSignals(false);
    }
    RadioDisqu->setChecked(true);
    RadioEndzeiten->setChecked(true);
    RadioRichtung1->setChecked(true);
    Wert->setText(meet_.zeitform() == Zeitform::Stunden ? QStringLiteral(" 0:00:00,00") : QStringLiteral(" 0:00,00"));
    RadioProzent->setChecked(true);
    Prozent->setEnabled(true);
    Wert->setEnabled(false);
    notiz_->hide();
    for (int i = 0; i < 3; ++i) WkNr_EChange(i);
    WkNr_D->setFocus();
}

void TDisqualifikation_aus_WK::WkNr_EChange(int liste) {
    QComboBox* c = liste == 0 ? WkNr_D : liste == 1 ? WkNr_E : WkNr_V;
    QPushButton* knopf = liste == 0 ? WertungenD : liste == 1 ? WertungenE : WertungenV;
    const int wk = c->currentIndex() + 1;
    try {
        listen_[liste] = wk >= 1 && wk <= meet_.anzahlWettkaempfe() ? disquKategorien(meet_, wk, liste == 0)
                                                                     : std::vector<DisquKategorie>{};
        kategorienFehlen_[size_t(liste)] = false;
    } catch (const MeetIoError& f) {
        // OK reads the list again: no run over a list that lacks categories.
        kategorienFehlen_[size_t(liste)] = true;
        zeigeFehler(f.meldung());
        listen_[liste].clear();
    }
    const bool gebraucht = liste == 0 ? RadioENM->isChecked() : RadioPunkte->isChecked();
    const bool sichtbar = gebraucht && disquUeberschneidung(listen_[liste]);
    knopf->setVisible(sichtbar);
    disquVorauswahl(listen_[liste], sichtbar);
}

void TDisqualifikation_aus_WK::ZeigeWertungen(int liste) {
    QComboBox* c = liste == 0 ? WkNr_D : liste == 1 ? WkNr_E : WkNr_V;
    JgUeberschneidungEingabe e;
    e.titel = QStringLiteral("Im Wettkampf ") + TrimBlanks(c->currentText()).left(20) +
              QStringLiteral(" überschneiden sich") + QLatin1Char('\n') + QStringLiteral("die Jahrgangsgrenzen !") +
              QStringLiteral("\n\n") + QStringLiteral("Welche Wertungen sollen berücksichtigt werden ?");
    for (const DisquKategorie& k : listen_[liste]) {
        e.wertungen << k.zeile;
        e.vorauswahl.push_back(k.ausgewaehlt);
    }
    e.Version = 'D';
    const auto gewaehlt = waehleWertungen(this, e);
    if (!gewaehlt) return;
    for (size_t i = 0; i < listen_[liste].size() && i < gewaehlt->size(); ++i) listen_[liste][i].ausgewaehlt = (*gewaehlt)[i];
}

void TDisqualifikation_aus_WK::bedingungGeaendert() {
    const bool punkte = RadioPunkte->isChecked();
    wertLabel_->setText(punkte ? QStringLiteral(" Punkte ") : QStringLiteral(" Minuten "));
    RadioRichtung1->setText(punkte ? QStringLiteral(" größer") : QStringLiteral(" schneller"));
    RadioRichtung2->setText(punkte ? QStringLiteral(" kleiner") : QStringLiteral(" langsamer"));
    // Points are whole numbers; under " Endzeiten" the value is a time.
    ui::merkeFeldart(Wert, punkte ? ui::Feldart::Ganzzahl : ui::Feldart::Zeit);
    if (punkte) {
        Wert->setText(QStringLiteral("100"));
    } else {
        Wert->setText(meet_.zeitform() == Zeitform::Stunden ? QStringLiteral(" 0:00:00,00") : QStringLiteral(" 0:00,00"));
    }
    RadioProzent->setChecked(true);
    if (punkte) {
        WkNr_EChange(1);
        WkNr_EChange(2);
    }
}

DisquOptionen TDisqualifikation_aus_WK::optionen() const {
    DisquOptionen o;
    o.wkD = WkNr_D->currentIndex() + 1;
    o.wkE = WkNr_E->currentIndex() + 1;
    o.wkV = WkNr_V->currentIndex() + 1;
    o.enm = RadioENM->isChecked();
    o.text = Sondertext->text();
    o.punkte = RadioPunkte->isChecked();
    o.prozent = RadioProzent->isChecked();
    o.prozentText = Prozent->angezeigt();
    o.wert = Wert->angezeigt();
    o.ersteRichtung = RadioRichtung1->isChecked();
    o.listeD = listen_[0];
    o.listeE = listen_[1];
    o.listeV = listen_[2];
    return o;
}

void TDisqualifikation_aus_WK::SchalterOKClick() {
    // A value being typed is checked first; a refused one or one of a wrong form runs nothing.
    if (!Prozent->wert() || !Wert->wert()) return;
    // A list the run uses whose categories could not be read is read again; still
    // failing, its error was shown and nothing runs.
    for (int liste = 0; liste < 3; ++liste) {
        const bool gebraucht = liste == 0 ? RadioENM->isChecked() : RadioPunkte->isChecked();
        if (!gebraucht || !kategorienFehlen_[size_t(liste)]) continue;
        WkNr_EChange(liste);
        if (kategorienFehlen_[size_t(liste)]) return;
    }
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int n = 0;
    try {
        n = DisqualifiziereAusWk(meet_, optionen());
    } catch (const MeetIoError& f) {
        QApplication::restoreOverrideCursor();
        setEnabled(true);
        zeigeFehler(f.meldung());
        reject();
        return;
    }
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    meldeDisquAenderungen(n);
    accept();
}

} // namespace wellar
