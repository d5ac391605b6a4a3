#include "tdsvpunkte.h"

#include "benannt.h"
#include "beschriftung.h"
#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "feldart.h"
#include "hinweis.h"
#include "scaling.h"
#include "zeiten.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wellar {

TDSV_Punkte::TDSV_Punkte(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("TDSV_Punkte"));
    setWindowTitle(QStringLiteral("Punkteberechnung"));
    auto* haupt = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    Liste = benannt(new QComboBox(this), "Liste");
    Faktor = benannt(new ui::Wertfeld(this), "Faktor");
    ui::deklariereFeld(Faktor, ui::Feldart::Faktor, QStringLiteral("!000.000000;1;_"));
    Geschlecht = benannt(new QComboBox(this), "Geschlecht");
    Geschlecht->addItems({QStringLiteral(" männlich"), QStringLiteral(" weiblich")});
    Jahre = benannt(new QComboBox(this), "Jahre");
    Disziplin = benannt(new QComboBox(this), "Disziplin");
    Zeit = benannt(new ui::Wertfeld(this), "Zeit");
    labelJahre_ = new QLabel(QStringLiteral(" &Alter"), this);
    form->addRow(QStringLiteral(" &Punktetabelle"), Liste);
    auto* faktorZeile = new QHBoxLayout;
    faktorZeile->addWidget(Faktor);
    LabelMaxAltersPunkte = benannt(new QLabel(QStringLiteral("max. 1250 Punkte"), this), "LabelMaxAltersPunkte");
    LabelMaxAltersPunkte->setStyleSheet(QStringLiteral("background-color: yellow"));
    faktorZeile->addWidget(LabelMaxAltersPunkte);
    form->addRow(beschriftung(QStringLiteral(" &Faktor"), Faktor, this), faktorZeile);
    form->addRow(QStringLiteral(" &Geschlecht"), Geschlecht);
    form->addRow(labelJahre_, Jahre);
    labelJahre_->setBuddy(Jahre);
    form->addRow(QStringLiteral(" &Disziplin"), Disziplin);
    form->addRow(QStringLiteral(" End&zeit"), Zeit);
    haupt->addLayout(form);
    Punkte = benannt(new QLabel(this), "Punkte");
    QFont f = Punkte->font();
    f.setPointSize(f.pointSize() * 2);
    f.setBold(true);
    Punkte->setFont(f);
    Punkte->setStyleSheet(QStringLiteral("color: red"));
    haupt->addWidget(Punkte);
    auto* knoepfe = new QHBoxLayout;
    auto* ende = benannt(new QPushButton(QStringLiteral("&Ende"), this), "SchalterEnde");
    auto* hilfe = benannt(new QPushButton(QStringLiteral("&Hilfe"), this), "HelpBtn");
    knoepfe->addStretch();
    knoepfe->addWidget(ende);
    knoepfe->addWidget(hilfe);
    haupt->addLayout(knoepfe);
    connect(ende, &QPushButton::clicked, this, &QDialog::accept);
    connect(hilfe, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Punkteberechnung")); });

    ui::deklariereZeitfeld(Zeit, [] { return Zeitform::Minuten; });
    connect(Zeit, &QLineEdit::editingFinished, this, [this] {
        if (fuellen_ || !IsValidTimeText(Zeit->angezeigt(), Zeitform::Minuten)) return;
        Berechnung();
    });
    connect(Zeit, &QLineEdit::textEdited, this, [this] { Punkte->clear(); });
    connect(Liste, qOverload<int>(&QComboBox::activated), this, [this] { ListeChange(); });
    for (QComboBox* c : {Geschlecht, Jahre, Disziplin})
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
            if (!fuellen_) Berechnung();
        });
    connect(Faktor, &QLineEdit::textEdited, this, [this] { Berechnung(); });
    FormActivate();
}

void TDSV_Punkte::Scalieren() { ui::Scalieren(this); }

void TDSV_Punkte::FormActivate() {
    fuellen_ = true;
    Liste->clear();
    Liste->addItems(rechnerTabellen(meet_.isOpen()));
    Jahre->clear();
    for (int a = 5; a <= 99; ++a) Jahre->addItem(QStringLiteral(" %1 Jahre").arg(a));
    Liste->setCurrentIndex(1);
    Disziplin->clear();
    Disziplin->addItems(rechnerDisziplinen(1));
    Disziplin->setCurrentText(QStringLiteral(" 100 m Freistil"));
    Geschlecht->setCurrentIndex(0);
    Jahre->setCurrentIndex(0);
    Jahre->hide();
    labelJahre_->hide();
    LabelMaxAltersPunkte->hide();
    Faktor->setText(QStringLiteral("001.000000"));
    Zeit->setText(QStringLiteral(" 0:00,00"));
    Punkte->clear();
    fuellen_ = false;
    Liste->setFocus();
}

void TDSV_Punkte::ListeChange() {
    Punkte->clear();
    const QString alt = Disziplin->currentText();
    const int pos = Liste->currentIndex();
    if (pos == 0)
        ZeigeMeldung(QStringLiteral("Die DSV-/LEN-Punktewertung\nwird seit 2012 nicht mehr gepflegt\nund ist somit veraltet.\n\n"
                                    "Die WorldAquatics-Tabelle arbeitet nach dem gleichen Prinzip."),
                     1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
    const bool alter = rechnerMitAlter(pos);
    Jahre->setVisible(alter);
    labelJahre_->setVisible(alter);
    LabelMaxAltersPunkte->setVisible(alter);
    fuellen_ = true;
    Disziplin->clear();
    Disziplin->addItems(rechnerDisziplinen(pos));
    const int neu = Disziplin->findText(alt);
    Disziplin->setCurrentIndex(neu);
    fuellen_ = false;
    if (neu >= 0) Berechnung();
    else Zeit->setText(QStringLiteral(" 0:00,00"));
}

RechnerEingabe TDSV_Punkte::eingabe() const {
    RechnerEingabe e;
    e.tabelle = Liste->currentIndex();
    e.faktor = Faktor->angezeigt();
    e.maennlich = Geschlecht->currentIndex() == 0;
    e.alter = Jahre->currentIndex() + 5;
    e.disziplin = Disziplin->currentText();
    e.zeit = Zeit->angezeigt();
    return e;
}

void TDSV_Punkte::Berechnung() {
    Punkte->clear();
    if (Zeit->angezeigt() != QStringLiteral(" 0:00,00")) SetzePunkte();
}

void TDSV_Punkte::SetzePunkte() {
    try {
        Punkte->setText(berechneRechnerPunkte(meet_, eingabe()));
    } catch (const MeetIoError& f) {
        zeigeFehler(f.meldung());
    } catch (const std::exception&) {
        Punkte->clear();
    }
}

} // namespace wellar
