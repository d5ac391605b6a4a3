#include "tdruckbedingung.h"

#include "mischdaten.h"

#include "dialoghelfer.h"
#include "scaling.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

namespace wellar {

TDruckBedingung::TDruckBedingung(const QStringList& felder, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Ausgabe-Bedingung"));
    auto* l = new QVBoxLayout(this);
    CheckBedingung = new QCheckBox(QStringLiteral(" Die Ausgabe ist von einer Bedingung abhängig"), this);
    CheckBedingung->setObjectName(QStringLiteral("CheckBedingung"));
    l->addWidget(CheckBedingung);
    Argument1 = new QLineEdit(this);
    Argument1->setObjectName(QStringLiteral("Argument1"));
    Argument2 = new QLineEdit(this);
    Argument2->setObjectName(QStringLiteral("Argument2"));
    ComboRelation = new QComboBox(this);
    ComboRelation->setObjectName(QStringLiteral("ComboRelation"));
    for (const Relation& r : relationen()) ComboRelation->addItem(r.text, r.code);
    auto* a1 = new QLabel(QStringLiteral("Argument 1:"), this);
    auto* a2 = new QLabel(QStringLiteral("Argument 2:"), this);
    auto* gruppe = new QGroupBox(QStringLiteral(" aktuelle Datenfelder "), this);
    auto* gl = new QVBoxLayout(gruppe);
    ListeDatenfelder = new QListWidget(gruppe);
    ListeDatenfelder->addItems(felder);
    // A double click inserts the field at the caret of the argument that had the focus.
    gl->addWidget(ListeDatenfelder);
    auto* hinweis = new QLabel(QStringLiteral("Datenfelder können via Drag&Drop an der Cursor-Position des Argument-Textes eingefügt werden."), gruppe);
    hinweis->setStyleSheet(QStringLiteral("color: red;"));
    hinweis->setWordWrap(true);
    gl->addWidget(hinweis);
    ListeDatenfelder->setDragEnabled(true);
    for (QLineEdit* e : {Argument1, Argument2}) e->setDragEnabled(true);
    connect(ListeDatenfelder, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) {
        QLineEdit* ziel = Argument2->hasFocus() ? Argument2 : Argument1;
        ziel->insert(QStringLiteral("<<") + it->text() + QStringLiteral(">>"));
    });
    for (QWidget* w : {static_cast<QWidget*>(a1), static_cast<QWidget*>(Argument1), static_cast<QWidget*>(ComboRelation),
                       static_cast<QWidget*>(a2), static_cast<QWidget*>(Argument2), static_cast<QWidget*>(gruppe)}) {
        l->addWidget(w);
        bedingungsTeile_ << w;
    }
    auto* knoepfe = new QHBoxLayout;
    SchalterOK = new QPushButton(QStringLiteral("&OK"), this);
    auto* abbruch = new QPushButton(QStringLiteral("&Abbruch"), this);
    auto* hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    knoepfe->addWidget(SchalterOK);
    knoepfe->addWidget(abbruch);
    knoepfe->addWidget(hilfe);
    l->addLayout(knoepfe);
    connect(CheckBedingung, &QCheckBox::clicked, this, [this] { ZeigeAngaben(); });
    connect(SchalterOK, &QPushButton::clicked, this, [this] {
        SchalterOKClick();
        accept();
    });
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Ausgabe_Bedingung")); });
}

void TDruckBedingung::Scalieren() { ui::Scalieren(this); }

void TDruckBedingung::SetzeDaten(const QString& bedingungstext) {
    text_ = bedingungstext;
    CheckBedingung->setChecked(!bedingungstext.isEmpty());
    ComboRelation->setCurrentIndex(-1);
    if (!bedingungstext.isEmpty()) {
        const Druckbedingung b = teileBedingung(bedingungstext);
        Argument1->setText(b.argument1);
        Argument2->setText(b.argument2);
        ComboRelation->setCurrentIndex(ComboRelation->findData(b.relation));
    }
    ZeigeAngaben();
}

void TDruckBedingung::ZeigeAngaben() {
    for (QWidget* w : bedingungsTeile_) w->setVisible(CheckBedingung->isChecked());
}

void TDruckBedingung::SchalterOKClick() {
    if (!CheckBedingung->isChecked()) {
        text_.clear();
        return;
    }
    if (ComboRelation->currentIndex() < 0) return;
    text_ = verbindeBedingung({Argument1->text(), ComboRelation->currentData().toString(), Argument2->text()}).left(255);
}

TBestimmeVereinsdateiname::TBestimmeVereinsdateiname(const QStringList& felder, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Bestimmen des Vereinsdateinamens"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    auto* l = new QVBoxLayout(this);
    auto* rahmen = new QLabel(QStringLiteral("Die Datendatei enthält   k e i n\nDatenfeld \"Vereinsdateiname\" !\nWählen Sie ein entsprechendes Datenfeld :"), this);
    rahmen->setStyleSheet(QStringLiteral("QLabel { border: 2px solid red; }"));
    l->addWidget(rahmen);
    auto* gruppe = new QGroupBox(QStringLiteral(" Daten-Aufarbeitung "), this);
    auto* gl = new QHBoxLayout(gruppe);
    ComboDatenfelder = new QComboBox(gruppe);
    ComboDatenfelder->setObjectName(QStringLiteral("ComboDatenfelder"));
    ComboDatenfelder->addItems(felder);
    ComboDatenfelder->setCurrentIndex(-1);
    SchalterOK = new QPushButton(QStringLiteral("&OK"), gruppe);
    SchalterOK->setEnabled(false);
    gl->addWidget(ComboDatenfelder);
    gl->addWidget(SchalterOK);
    l->addWidget(gruppe);
    connect(ComboDatenfelder, &QComboBox::activated, this, [this] { SchalterOK->setEnabled(ComboDatenfelder->currentIndex() >= 0); });
    connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);
    ComboDatenfelder->setFocus();
}

void TBestimmeVereinsdateiname::Scalieren() { ui::Scalieren(this); }

} // namespace wellar
