#include "tfehlerautozeit.h"

#include "dialoghelfer.h"
#include "hinweis.h"
#include "scaling.h"
#include "tablistbox.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>

namespace wellar {

TFehlerAutoZeit::TFehlerAutoZeit(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFehlerAutoZeit"));
    setWindowTitle(QStringLiteral("Fehler bei den automatischen Zeiten"));
    setWindowFlag(Qt::WindowSystemMenuHint, false);
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    setFont(f);
    auto* haupt = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Zwischen Datei und Meldeergebnis wurden folgende Fehler gefunden:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("color: yellow; background: red;"));
    haupt->addWidget(Label1);
    auto* spalten = new QHBoxLayout;
    Label2 = new QLabel(QStringLiteral("Datei"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(QStringLiteral("Meldeergebnis"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    spalten->addWidget(Label2);
    spalten->addWidget(Label3);
    spalten->addStretch();
    haupt->addLayout(spalten);
    Fehlerliste = new TTabListBox(this);
    Fehlerliste->setObjectName(QStringLiteral("Fehlerliste"));
    Fehlerliste->setMinimumSize(480, 200);
    Fehlerliste->setSelectionMode(QAbstractItemView::NoSelection);
    haupt->addWidget(Fehlerliste);
    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setReadOnly(true);
    Memo2->setStyleSheet(QStringLiteral("color: yellow; background: red;"));
    Memo2->setPlainText(QStringLiteral("Diese Fehler können\ndarauf hindeuten, dass\nDatei und Wk-Nr.\nnicht übereinstimmen."));
    QTextOption mitte = Memo2->document()->defaultTextOption();
    mitte.setAlignment(Qt::AlignHCenter);
    Memo2->document()->setDefaultTextOption(mitte);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo2->setFixedHeight(90);
    haupt->addWidget(Memo2);
    GruppeOK = new QGroupBox(QStringLiteral(" übrige Zeiten dennoch einlesen "), this);
    GruppeOK->setObjectName(QStringLiteral("GruppeOK"));
    auto* k = new QHBoxLayout(GruppeOK);
    SchalterJa = new QPushButton(QStringLiteral("&Ja"), GruppeOK);
    SchalterJa->setObjectName(QStringLiteral("SchalterJa"));
    SchalterNein = new QPushButton(QStringLiteral("&Nein"), GruppeOK);
    SchalterNein->setObjectName(QStringLiteral("SchalterNein"));
    HelpBtn = new QPushButton(QStringLiteral("&Hilfe"), GruppeOK);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    ui::setzeSchalterKind(SchalterJa, skJa);
    ui::setzeSchalterKind(SchalterNein, skNein);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    k->addWidget(SchalterJa);
    k->addWidget(SchalterNein);
    k->addWidget(HelpBtn);
    haupt->addWidget(GruppeOK);
    SchalterNein->setDefault(true);

    connect(SchalterJa, &QPushButton::clicked, this, [this] { done(mrJa); });
    connect(SchalterNein, &QPushButton::clicked, this, [this] { done(mrNein); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    connect(Fehlerliste, &QListWidget::itemClicked, this, [this] { FehlerlisteClick(); });
}

void TFehlerAutoZeit::Scalieren() {
    ui::Scalieren(this);
    const double t = ui::tabFaktor();
    Fehlerliste->SetTabStops({int(35 * t) + 1, int(80 * t) + 1});
}

void TFehlerAutoZeit::FehlerlisteClick() { Fehlerliste->setCurrentRow(-1); }

void TFehlerAutoZeit::HelpBtnClick() {
    ShowHelpPage(QStringLiteral("automatische_Endzeiten_Fehler"));
    SchalterNein->setFocus();
}

bool TFehlerAutoZeit::uebrigeZeitenEinlesen(const QStringList& fehler) {
    QApplication::beep();
    Fehlerliste->clear();
    Fehlerliste->addItems(fehler);
    if (isVisible()) hide();
    QApplication::processEvents();
    SchalterNein->setFocus();
    return exec() == mrJa;
}

QString WkNummerDialog::waehleWkNummer(const QStringList& nummern) {
    bool ok = false;
    const QString wahl = QInputDialog::getItem(
        parent_, QStringLiteral("Wettkampf-Auswahl"),
        QStringLiteral("Die Datei enthält Daten mehrerer WK-Nummern.\nBitte wählen Sie die gewünschte WK-Nummer !"),
        nummern, 0, false, &ok);
    return ok ? wahl : QString();
}

} // namespace wellar
