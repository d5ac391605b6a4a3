#include "tpunktetabellen.h"
#include "ganzersatz.h"

#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "feldart.h"
#include "hinweis.h"
#include "punkte.h"
#include "punktetabellen.h"
#include "recordfile.h"
#include "scaling.h"
#include "tablistbox.h"
#include "texte.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wellar {

namespace {

const QString kNichtMonoton = QStringLiteral("Die Punkteverteilung muss monoton sein !");

QString zeile(int platz, int punkte) {
    return PadLeft(QString::number(platz), 3) + QStringLiteral(".\t") + PadLeft(QString::number(punkte), 4);
}

QString nachTab(const QString& z) { return TrimBlanks(z.mid(z.indexOf(QLatin1Char('\t')) + 1)); }

void fehler(const QString& text) { ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false); }

} // namespace

TPunktetabellen::TPunktetabellen(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("Punktetabellen"));
    setWindowTitle(QStringLiteral("platzbezogene Punktetabellen"));
    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    auto* wahl = new QFormLayout;
    Tabelle = new QComboBox(this);
    Tabelle->setObjectName(QStringLiteral("Tabelle"));
    for (int n = 1; n <= 5; ++n) Tabelle->addItem(QString::number(n));
    Tabelle->setCurrentIndex(-1);
    wahl->addRow(QStringLiteral("&Tabelle:"), Tabelle);
    links->addLayout(wahl);
    Gruppe = new QGroupBox(this);
    auto* gl = new QVBoxLayout(Gruppe);
    gl->addWidget(new QLabel(QStringLiteral(" Platz\tPunkte"), Gruppe));
    AuswahlListe = new TTabListBox(Gruppe);
    AuswahlListe->setObjectName(QStringLiteral("AuswahlListe"));
    AuswahlListe->SetTabStops({1, 41});
    gl->addWidget(AuswahlListe);
    auto* eingabe = new QFormLayout;
    PlatzNr = new QLabel(Gruppe);
    PlatzNr->setObjectName(QStringLiteral("PlatzNr"));
    eingabe->addRow(QStringLiteral("Platz:"), PlatzNr);
    EingabeFeld = new ui::Wertfeld(Gruppe);
    EingabeFeld->setObjectName(QStringLiteral("EingabeFeld"));
    // Up to four digits; whatever way the field is entered, its text is selected.
    ui::deklariereFeld(EingabeFeld, ui::Feldart::Ganzzahl, QStringLiteral("0999;1; "));
    eingabe->addRow(QStringLiteral("P&unkte:"), EingabeFeld);
    gl->addLayout(eingabe);
    Gruppe->setVisible(false);
    links->addWidget(Gruppe, 1);
    haupt->addLayout(links, 1);

    auto* knoepfe = new QVBoxLayout;
    SchalterOK = new QPushButton(QStringLiteral("&OK"), this);
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    SchalterAbbruch = new QPushButton(QStringLiteral("&Abbruch"), this);
    SchalterAbbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
    auto* hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    hilfe->setObjectName(QStringLiteral("HelpBtn"));
    for (QPushButton* b : {SchalterOK, SchalterAbbruch, hilfe}) knoepfe->addWidget(b);
    knoepfe->addStretch(1);
    haupt->addLayout(knoepfe);
    SchalterOK->setEnabled(false);
    SchalterAbbruch->setDefault(true);

    connect(Tabelle, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!wechselAktiv_) TabelleChange();
    });
    connect(AuswahlListe, &QListWidget::itemClicked, this, [this] {
        ZeigeAktuellenPlatz();
        ui::betreteFeld(EingabeFeld);
    });
    connect(SchalterOK, &QPushButton::clicked, this, &TPunktetabellen::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("platzbezogene_Punktetabellen")); });
    // Moving from the input field to the list enters the typed points.
    connect(EingabeFeld, &QLineEdit::editingFinished, this, [this] {
        if (TabelleNr > 0) schreibeEingabe();
    });
}

void TPunktetabellen::Scalieren() { ui::Scalieren(this); }

bool TPunktetabellen::schreibeEingabe() {
    const auto wert = EingabeFeld->wert();
    if (!wert) return false;
    QString text = *wert;
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    bool ok = false;
    const int punkte = TrimBlanks(text).toInt(&ok);
    const int zeileNr = aktuellerPlatz - 1;
    if (zeileNr < 0 || zeileNr >= AuswahlListe->count()) return true;
    AuswahlListe->item(zeileNr)->setText(zeile(aktuellerPlatz, ok ? punkte : 0));
    AuswahlListe->setCurrentRow(zeileNr);
    return true;
}

bool TPunktetabellen::UebernehmeEingabe() {
    if (!schreibeEingabe()) return false;
    for (int i = 0; i < 100 && i < AuswahlListe->count(); ++i)
        PunkteTabelle.Punkte[size_t(i)] = uint16_t(nachTab(AuswahlListe->item(i)->text()).toInt());
    return true;
}

void TPunktetabellen::ZeigeTabelle() {
    AuswahlListe->clear();
    for (int p = 1; p <= 100; ++p) AuswahlListe->addItem(zeile(p, PunkteTabelle.Punkte[size_t(p - 1)]));
    AuswahlListe->setCurrentRow(0);
    ZeigeAktuellenPlatz();
}

void TPunktetabellen::ZeigeAktuellenPlatz() {
    const int row = std::max(0, AuswahlListe->currentRow());
    aktuellerPlatz = row + 1;
    const QString z = AuswahlListe->item(row)->text();
    PlatzNr->setText(TrimBlanks(z.left(z.indexOf(QLatin1Char('.')))));
    EingabeFeld->setText(nachTab(z));
}

void TPunktetabellen::TabelleChange() {
    try {
        wechsleTabelle();
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
}

void TPunktetabellen::wechsleTabelle() {
    const int neu = Tabelle->currentIndex() + 1;
    if (neu < 1) return;
    const auto zurueck = [this] {
        wechselAktiv_ = true;
        Tabelle->setCurrentIndex(TabelleNr - 1);
        wechselAktiv_ = false;
    };
    if (TabelleNr > 0) {
        const PunkteTabellenSatz gespeichert = lesePunkteTabelle(meet_, TabelleNr);
        if (!UebernehmeEingabe()) {
            zurueck();
            return;
        }
        if (!PruefeMonotonie(PunkteTabelle)) {
            fehler(kNichtMonoton);
            zurueck();
            return;
        }
        if (recordBytes(gespeichert) != recordBytes(PunkteTabelle)) {
            const int antwort = ZeigeMeldung(QStringLiteral("Punktetabelle ") + QString::number(TabelleNr) +
                                                 QStringLiteral(" wurde geändert!\n\nTabelle speichern ?"),
                                             3, 1, skJa, skNein, skAbbruch, 0, 'C', 2, mrJa, false);
            if (antwort == mrAbbruch) {
                zurueck();
                return;
            }
            if (antwort == mrJa) schreibeGanzUeberGelesenes(meet_.file<PunkteTabellenSatz>(dateien::PktTabelDat), TabelleNr, gelesen_, PunkteTabelle,
                                       QStringLiteral("Punktetabelle ") + QString::number(TabelleNr));
        }
    } else {
        Gruppe->setVisible(true);
        SchalterOK->setEnabled(true);
        SchalterAbbruch->setDefault(false);
        SchalterOK->setDefault(true);
    }
    TabelleNr = neu;
    PunkteTabelle = lesePunkteTabelle(meet_, TabelleNr);
    gelesen_ = PunkteTabelle;
    ZeigeTabelle();
    EingabeFeld->setFocus();
}

void TPunktetabellen::SchalterOKClick() {
    if (TabelleNr < 1 || !UebernehmeEingabe()) return;
    if (!PruefeMonotonie(PunkteTabelle)) {
        fehler(kNichtMonoton);
        return;
    }
    try {
        // Over the table as shown (the command holds the meet lock, so it is unchanged).
        schreibeGanzUeberGelesenes(meet_.file<PunkteTabellenSatz>(dateien::PktTabelDat), TabelleNr, gelesen_, PunkteTabelle,
                                       QStringLiteral("Punktetabelle ") + QString::number(TabelleNr));
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
        return;
    }
    accept();
}

} // namespace wellar
