#include "tbestimmefamilienname.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "scaling.h"
#include "texte.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace wellar {

QString vornameOhneFamilienname(const QString& vorgabe, const QString& familienname) {
    QString t = vorgabe;
    const int p = int(t.indexOf(familienname));
    if (p >= 0 && !familienname.isEmpty()) t.remove(p, familienname.size());
    return TrimBlanks(t);
}

TBestimmeFamilienname::TBestimmeFamilienname(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("BestimmeFamilienname"));
    setWindowTitle(QStringLiteral("Bestimmen des Familiennamens"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* haupt = new QVBoxLayout(this);
    auto* rot = new QWidget(this);
    rot->setAutoFillBackground(true);
    QPalette pal = rot->palette();
    pal.setColor(QPalette::Window, Qt::red);
    pal.setColor(QPalette::WindowText, Qt::yellow);
    rot->setPalette(pal);
    auto* rotLayout = new QVBoxLayout(rot);
    for (const char* t : {"Der Name kann   n i c h t   automatisch", "in Vorname und Familienname zerlegt werden !",
                          "Markieren Sie den Familiennamen :"}) {
        auto* l = new QLabel(QString::fromUtf8(t), rot);
        l->setAlignment(Qt::AlignCenter);
        rotLayout->addWidget(l);
    }
    haupt->addWidget(rot);
    Edit1 = benannt(new QLineEdit(this), "Edit1");
    Edit1->setReadOnly(true);
    Edit1->setMaxLength(70);
    Edit1->setMinimumWidth(360);
    haupt->addWidget(Edit1);
    GroupBox1 = benannt(new QGroupBox(QStringLiteral(" Meldungen dieses Aktiven importieren "), this), "GroupBox1");
    auto* zeile = new QHBoxLayout(GroupBox1);
    SchalterOK = benannt(new QPushButton(GroupBox1), "SchalterOK");
    ui::setzeSchalterKind(SchalterOK, skJa);
    SchalterOK->setText(QStringLiteral("&Ja"));
    BitBtn1 = benannt(new QPushButton(GroupBox1), "BitBtn1");
    ui::setzeSchalterKind(BitBtn1, skNein);
    BitBtn1->setText(QStringLiteral("&Nein"));
    SchalterAbbruch = benannt(new QPushButton(GroupBox1), "SchalterAbbruch");
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    SchalterAbbruch->setText(QStringLiteral("&Abbruch"));
    HelpBtn = benannt(new QPushButton(GroupBox1), "HelpBtn");
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    for (auto* k : {SchalterOK, BitBtn1, SchalterAbbruch, HelpBtn}) zeile->addWidget(k);
    haupt->addWidget(GroupBox1);
    SchalterOK->setDefault(true);
    connect(SchalterOK, &QPushButton::clicked, this, &TBestimmeFamilienname::SchalterOKClick);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(mrNein); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, [this] { done(mrAbbruch); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Familiennamen_bestimmen")); });
}

void TBestimmeFamilienname::Scalieren() { ui::Scalieren(this); }

void TBestimmeFamilienname::nurFamilienname() {
    kurzform_ = true;
    BitBtn1->hide();
    SchalterAbbruch->hide();
    ui::setzeSchalterKind(SchalterOK, skOK);
    SchalterOK->setText(QStringLiteral("&OK"));
    GroupBox1->setTitle(QString());
}

void TBestimmeFamilienname::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    Vorgabe = Vorgabe.left(70);
    Edit1->setText(Vorgabe);
    viaSchalterOK = false;
}

void TBestimmeFamilienname::SchalterOKClick() {
    viaSchalterOK = false;
    const QString markiert = Edit1->selectedText().left(70);
    if (markiert.isEmpty() || !Vorgabe.contains(markiert)) {
        Edit1->setText(Vorgabe);
        Edit1->deselect();
        return;
    }
    Familienname = markiert;
    // "Ja" and "OK" both give the Yes result.
    done(kurzform_ ? mrOK : mrJa);
}

} // namespace wellar
