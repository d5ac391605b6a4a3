#include "tdatensicherungloeschen.h"
#include "feldart.h"

#include "hinweis.h"
#include "platform/laufwerk.h"
#include "scaling.h"
#include "sicherungsdialoghelfer.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStorageInfo>
#include <QToolButton>
#include <QVBoxLayout>

namespace wellar {

TDatensicherung_loeschen::TDatensicherung_loeschen(ProgramContext& ctx, QWidget* parent, const QDate& heute)
    : QDialog(parent), ctx_(ctx), heute_(heute) {
    setObjectName(QStringLiteral("TDatensicherung_loeschen"));
    setWindowTitle(QStringLiteral("Datensicherungen löschen"));
    auto* haupt = new QVBoxLayout(this);

    L_Titel1 = new QLabel(this);
    L_Titel1->setObjectName(QStringLiteral("L_Titel1"));
    haupt->addWidget(L_Titel1);
    auto* satz = new QHBoxLayout;
    L_Titel2 = new QLabel(QStringLiteral("befinden sich folgende, mehr als  "), this);
    L_Titel2->setObjectName(QStringLiteral("L_Titel2"));
    Spin_Tage = new QSpinBox(this);
    Spin_Tage->setObjectName(QStringLiteral("Spin_Tage"));
    Spin_Tage->setRange(0, 999);
    ui::nichtBehalten(Spin_Tage, ui::kNurFuerDiesenVorgang);
    L_Titel3 = new QLabel(QStringLiteral("  Tage alte Dateien: "), this);
    L_Titel3->setObjectName(QStringLiteral("L_Titel3"));
    satz->addWidget(L_Titel2);
    satz->addWidget(Spin_Tage);
    satz->addWidget(L_Titel3);
    satz->addStretch();
    haupt->addLayout(satz);
    Check_neueste = new QCheckBox(QStringLiteral(" neueste Datensicherung jeder Veranstaltung ignorieren"), this);
    Check_neueste->setObjectName(QStringLiteral("Check_neueste"));
    haupt->addWidget(Check_neueste);

    auto* liste = new QHBoxLayout;
    Dateiliste = new QListWidget(this);
    Dateiliste->setObjectName(QStringLiteral("Dateiliste"));
    Dateiliste->setSelectionMode(QAbstractItemView::MultiSelection);
    Dateiliste->setSortingEnabled(true);
    liste->addWidget(Dateiliste, 1);
    auto* knoepfe = new QVBoxLayout;
    const auto werkzeug = [this](const char* name, const QString& hinweis) {
        auto* k = new QToolButton(this);
        k->setObjectName(QString::fromLatin1(name));
        k->setToolTip(hinweis);
        k->setText(hinweis);
        return k;
    };
    SchalterAlle = werkzeug("SchalterAlle", QStringLiteral("alle"));
    SchalterInvertieren = werkzeug("SchalterInvertieren", QStringLiteral("invertieren"));
    SchalterKeine = werkzeug("SchalterKeine", QStringLiteral("keine"));
    for (auto* k : {SchalterAlle, SchalterInvertieren, SchalterKeine}) knoepfe->addWidget(k);
    Auskunft = new QLabel(this);
    Auskunft->setObjectName(QStringLiteral("Auskunft"));
    knoepfe->addWidget(Auskunft);
    knoepfe->addStretch();
    liste->addLayout(knoepfe);
    haupt->addLayout(liste);
    Ausgewaehlt = new QLabel(this);
    Ausgewaehlt->setObjectName(QStringLiteral("Ausgewaehlt"));
    haupt->addWidget(Ausgewaehlt);

    auto* loeschen = new QGroupBox(QStringLiteral(" Löschen "), this);
    auto* ll = new QHBoxLayout(loeschen);
    OKBtn = sicherungsdialog::knopf(QStringLiteral("&OK"), "OKBtn", skOK, loeschen);
    CancelBtn = sicherungsdialog::knopf(QStringLiteral("&Abbruch"), "CancelBtn", skAbbruch, loeschen);
    ll->addWidget(OKBtn);
    ll->addWidget(CancelBtn);
    haupt->addWidget(loeschen);

    connect(Spin_Tage, &QSpinBox::valueChanged, this, &TDatensicherung_loeschen::Spin_TageChange);
    connect(Check_neueste, &QCheckBox::toggled, this, &TDatensicherung_loeschen::Spin_TageChange);
    connect(SchalterAlle, &QToolButton::clicked, this, [this] { SchalterAlleKeineClick(true); });
    connect(SchalterKeine, &QToolButton::clicked, this, [this] { SchalterAlleKeineClick(false); });
    connect(SchalterInvertieren, &QToolButton::clicked, this, &TDatensicherung_loeschen::SchalterInvertierenClick);
    connect(Dateiliste, &QListWidget::itemSelectionChanged, this, &TDatensicherung_loeschen::SetzeAuswahlAnzeige);
    connect(OKBtn, &QPushButton::clicked, this, &TDatensicherung_loeschen::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    SetzeAuswahlAnzeige();
}

void TDatensicherung_loeschen::Scalieren() {
    ui::Scalieren(this);
    const std::pair<QToolButton*, const char*> bilder[] = {
        {SchalterAlle, "all.bmp"}, {SchalterInvertieren, "swap.bmp"}, {SchalterKeine, "no.bmp"}};
    for (const auto& [k, datei] : bilder) {
        const QString pfad = ui::viewSizeDatei(QString::fromLatin1(datei));
        if (!pfad.isEmpty() && ui::ladeSchalterBild(k, pfad)) k->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    const QString hinweisBild = ui::viewSizeDatei(QStringLiteral("Hinweis.gif"));
    if (!hinweisBild.isEmpty()) Auskunft->setPixmap(QPixmap(hinweisBild));
    L_Titel1->setText(sicherungsordnerSatz(sicherungenOrdner(ctx_)));
    Grunddaten_sammeln();
}

void TDatensicherung_loeschen::Grunddaten_sammeln() { Grunddatenliste = sammleSicherungen(sicherungenOrdner(ctx_), heute_); }

void TDatensicherung_loeschen::Aufbau() {
    minDateiAlter = sicherungTage(ctx_.standard);
    const QSignalBlocker b1(Spin_Tage), b2(Check_neueste);
    Spin_Tage->setValue(qMin(qAbs(minDateiAlter), Spin_Tage->maximum()));
    Check_neueste->setChecked(minDateiAlter < 0);
    Spin_TageChange();
}

void TDatensicherung_loeschen::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Aufbau();
    (OKBtn->isEnabled() ? static_cast<QWidget*>(OKBtn) : CancelBtn)->setFocus();
}

void TDatensicherung_loeschen::Spin_TageChange() {
    const QSignalBlocker b(Dateiliste);
    Dateiliste->clear();
    Dateiliste->addItems(alteSicherungen(Grunddatenliste, Spin_Tage->value(), Check_neueste->isChecked()));
    SchalterAlleKeineClick(true);
}

void TDatensicherung_loeschen::SchalterAlleKeineClick(bool alle) {
    const int pos = Dateiliste->verticalScrollBar()->value();
    {
        const QSignalBlocker b(Dateiliste);
        for (int i = 0; i < Dateiliste->count(); ++i) Dateiliste->item(i)->setSelected(alle);
    }
    Dateiliste->verticalScrollBar()->setValue(pos);
    SetzeAuswahlAnzeige();
}

void TDatensicherung_loeschen::SchalterInvertierenClick() {
    const int pos = Dateiliste->verticalScrollBar()->value();
    {
        const QSignalBlocker b(Dateiliste);
        for (int i = 0; i < Dateiliste->count(); ++i) Dateiliste->item(i)->setSelected(!Dateiliste->item(i)->isSelected());
    }
    Dateiliste->verticalScrollBar()->setValue(pos);
    SetzeAuswahlAnzeige();
}

void TDatensicherung_loeschen::SetzeAuswahlAnzeige() {
    const int n = ausgewaehlt().size();
    Ausgewaehlt->setText(n == 1 ? QStringLiteral("1 Datei ausgewählt") : QString::number(n) + QStringLiteral(" Dateien ausgewählt"));
    OKBtn->setEnabled(n > 0);
}

QStringList TDatensicherung_loeschen::angeboten() const {
    QStringList n;
    for (int i = 0; i < Dateiliste->count(); ++i) n << Dateiliste->item(i)->text();
    return n;
}

QStringList TDatensicherung_loeschen::ausgewaehlt() const {
    QStringList n;
    for (int i = 0; i < Dateiliste->count(); ++i)
        if (Dateiliste->item(i)->isSelected()) n << Dateiliste->item(i)->text();
    return n;
}

void TDatensicherung_loeschen::OKBtnClick() {
    const QStringList namen = ausgewaehlt();
    const QString frage = namen.size() == 1
                              ? QStringLiteral("Soll diese Datensicherung\n\nu n w i e d e r b r i n g l i c h\n\ngelöscht werden ?")
                              : QStringLiteral("Sollen diese ") + QString::number(namen.size()) +
                                    QStringLiteral(" Datensicherungen\n\nu n w i e d e r b r i n g l i c h\n\ngelöscht werden ?");
    if (ZeigeMeldung(frage, 2, 2, skJa, skNein, 0, 0, 'W', 3, mrNein, true) == mrJa) {
        const QStringList geblieben = loescheSicherungen(sicherungenOrdner(ctx_), namen);
        if (!geblieben.isEmpty())
            ZeigeMeldung(QStringLiteral("Folgende Datensicherungen konnten nicht gelöscht werden:\n\n") +
                             geblieben.join(QLatin1Char('\n')),
                         1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
    }
    accept();
}

bool datenordnerAufProgrammlaufwerk(const ProgramContext& ctx) {
    if (istNetzlaufwerk(ctx.dataFolder)) return false;
    const QStorageInfo programm(ctx.programFolder), daten(ctx.dataFolder);
    return programm.isValid() && daten.isValid() && programm.device() == daten.device();
}

void LoescheAlteSicherungenBeimStart(ProgramContext& ctx, QWidget* parent) {
    if (!datenordnerAufProgrammlaufwerk(ctx)) return;
    TDatensicherung_loeschen dialog(ctx, parent);
    dialog.Scalieren();
    dialog.Aufbau();
    if (dialog.OKBtn->isEnabled()) dialog.exec();
}

} // namespace wellar
