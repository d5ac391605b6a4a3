#include "texportwsv.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "scaling.h"
#include "texte.h"
#include "print/tabortdlg.h"
#include "people/vereinsauswahl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace wellar {

namespace {

QToolButton* auswahlKnopf(const char* name, const QString& hinweis) {
    auto* k = benannt(new QToolButton, name);
    k->setToolTip(hinweis);
    k->setText(hinweis);
    return k;
}

void alle(QListWidget* l, int art) {
    for (int i = 0; i < l->count(); ++i) {
        QListWidgetItem* it = l->item(i);
        it->setSelected(art == 0 ? true : art == 1 ? false : !it->isSelected());
    }
}

} // namespace

TExportWSV::TExportWSV(Meet& meet, LenexFrager& frager, QWidget* parent) : QDialog(parent), meet_(meet), frager_(frager) {
    setObjectName(QStringLiteral("ExportWSV"));
    setWindowTitle(QStringLiteral("Ergebnisse versenden"));
    QFont f = font();
    f.setBold(true);
    setFont(f);
    auto* haupt = new QGridLayout(this);

    auto* wk = benannt(new QGroupBox(QStringLiteral(" &Wk-Auswahl ")), "GruppeWK");
    auto* wl = new QGridLayout(wk);
    WKListe = benannt(new QListWidget, "WKListe");
    WKListe->setSelectionMode(QAbstractItemView::MultiSelection);
    WKListe->setFlow(QListView::TopToBottom);
    SchalterAlleWK = auswahlKnopf("SchalterAlleWK", QStringLiteral("alle"));
    SchalterInvertierenWK = auswahlKnopf("SchalterInvertierenWK", QStringLiteral("invertieren"));
    SchalterKeineWK = auswahlKnopf("SchalterKeineWK", QStringLiteral("keine"));
    wl->addWidget(WKListe, 0, 0, 3, 1);
    wl->addWidget(SchalterAlleWK, 0, 1);
    wl->addWidget(SchalterInvertierenWK, 1, 1);
    wl->addWidget(SchalterKeineWK, 2, 1);
    // On the left the events, the clubs and the kind of list; on the right the further
    // details and the button row below them: all of it fits a laptop's screen.
    haupt->addWidget(wk, 0, 0);

    GruppeVereine = benannt(new QGroupBox(QStringLiteral(" &Vereine ")), "GruppeVereine");
    auto* vl = new QGridLayout(GruppeVereine);
    Vereinsliste = benannt(new QListWidget, "Vereinsliste");
    Vereinsliste->setSelectionMode(QAbstractItemView::MultiSelection);
    Vereinsliste->setSortingEnabled(true);
    Ausgewaehlt = benannt(new QLabel(QStringLiteral("0 Vereine ausgewählt")), "Ausgewaehlt");
    SchalterAlle = auswahlKnopf("SchalterAlle", QStringLiteral("alle"));
    SchalterInvertieren = auswahlKnopf("SchalterInvertieren", QStringLiteral("invertieren"));
    SchalterKeine = auswahlKnopf("SchalterKeine", QStringLiteral("keine"));
    vl->addWidget(Vereinsliste, 0, 0, 3, 1);
    vl->addWidget(SchalterAlle, 0, 1);
    vl->addWidget(SchalterInvertieren, 1, 1);
    vl->addWidget(SchalterKeine, 2, 1);
    vl->addWidget(Ausgewaehlt, 3, 0, 1, 2);
    haupt->addWidget(GruppeVereine, 1, 0);
    GruppeSGSchluessel = benannt(new QGroupBox, "GruppeSGSchluessel");
    auto* sgl = new QVBoxLayout(GruppeSGSchluessel);
    CheckSGSchluessel = benannt(new QCheckBox(QStringLiteral("  S&G-Schlüssel ausgeben")), "CheckSGSchluessel");
    sgl->addWidget(CheckSGSchluessel);
    // Shown instead of the club list, in its place, so nothing beside it moves.
    haupt->addWidget(GruppeSGSchluessel, 1, 0, Qt::AlignTop);

    auto* rechtsSpalte = new QVBoxLayout;
    auto* art = benannt(new QGroupBox(QStringLiteral(" &Liste ")), "GruppeDateiart");
    auto* al = new QVBoxLayout(art);
    RadioVereinsliste = benannt(new QRadioButton(QStringLiteral(" Vereins-Ergebnisliste")), "RadioVereinsliste");
    RadioWettkampfliste = benannt(new QRadioButton(QStringLiteral(" Wettkampf-Ergebnisliste")), "RadioWettkampfliste");
    al->addWidget(RadioVereinsliste);
    al->addWidget(RadioWettkampfliste);
    haupt->addWidget(art, 2, 0);
    auto* zusatz = benannt(new QGroupBox(QStringLiteral(" zusätzliche Angaben ")), "GroupZusatz");
    auto* zl = new QGridLayout(zusatz);
    ComboBahnlaenge = benannt(new QComboBox, "ComboBahnlaenge");
    ComboBahnlaenge->addItems({QStringLiteral(" 16 2/3 m"), QStringLiteral(" 20 m"), QStringLiteral(" 25 m"), QStringLiteral(" 33 1/3 m"), QStringLiteral(" 50 m")});
    RadioHandzeit = benannt(new QRadioButton(QStringLiteral(" Handzeit")), "RadioHandzeit");
    RadioAutomatik = benannt(new QRadioButton(QStringLiteral(" Automatik")), "RadioAutomatik");
    RadioHalbAutomatik = benannt(new QRadioButton(QStringLiteral(" Halbautomatik")), "RadioHalbAutomatik");
    RadioHandzeit->setChecked(true);
    auto* dsvLenex = new QWidget;
    auto* dl = new QHBoxLayout(dsvLenex);
    RadioDSV = benannt(new QRadioButton(QStringLiteral(" DSV")), "RadioDSV");
    RadioLenex = benannt(new QRadioButton(QStringLiteral(" Lenex")), "RadioLenex");
    dl->addWidget(RadioDSV);
    dl->addWidget(RadioLenex);
    RadioDSV->setChecked(true);
    ComboFormat = benannt(new QComboBox, "ComboFormat");
    ComboFormat->addItems({QStringLiteral(" Format 2    ( 1990 )"), QStringLiteral(" Format 3    ( 1997 )"), QStringLiteral(" Format 4    ( 2002 )"),
                           QStringLiteral(" Format 5    ( 2005 / 2008 )"), QStringLiteral(" Format 6    ( 2015 )"), QStringLiteral(" Format 7    ( 2023 )")});
    ComboFormatLenex = benannt(new QComboBox, "ComboFormatLenex");
    ComboFormatLenex->addItems({QStringLiteral(" Lenex 2    ( *.LEF )"), QStringLiteral(" Lenex 2    ( *.LXF )"), QStringLiteral(" Lenex 3    ( *.LEF )"),
                                QStringLiteral(" Lenex 3    ( *.LXF )")});
    ComboFormatLenex->hide();
    LabelDateiart = benannt(new QLabel(QStringLiteral(" &Dateiart:")), "LabelDateiart");
    ComboZeichensatz = benannt(new QComboBox, "ComboZeichensatz");
    ComboZeichensatz->addItems({QStringLiteral("  ANSI   ( Windows )"), QStringLiteral("  ASCII - Zeichensatz 437"), QStringLiteral("  ASCII - Zeichensatz 850")});
    ComboLenexID = benannt(new QComboBox, "ComboLenexID");
    ComboLenexID->addItems({QStringLiteral("  DSV, LEN, FINA"), QStringLiteral("  DBS"), QStringLiteral("  IPC")});
    ComboLenexID->hide();
    CheckVereinsadressen = benannt(new QCheckBox(QStringLiteral(" Kontaktdaten der Vereine")), "CheckVereinsadressen");
    CheckVereinsadressen->hide();
    CheckKampfgericht = benannt(new QCheckBox(QStringLiteral(" mit Kampfgericht")), "CheckKampfgericht");
    CheckKampfgericht->setChecked(true);
    int r = 0;
    // The labels' Alt+letter goes to their fields (without a buddy the "&" would show).
    auto* bahnlaenge = new QLabel(QStringLiteral(" &Bahnlänge: "));
    bahnlaenge->setBuddy(ComboBahnlaenge);
    auto* zeitnahme = new QLabel(QStringLiteral(" &Zeitnahme:"));
    zeitnahme->setBuddy(RadioHandzeit);
    LabelFormat = new QLabel(QStringLiteral(" &Format:"));
    LabelFormat->setBuddy(ComboFormat);
    LabelDateiart->setBuddy(ComboZeichensatz);
    zl->addWidget(bahnlaenge, r, 0);
    zl->addWidget(ComboBahnlaenge, r++, 1);
    zl->addWidget(zeitnahme, r, 0);
    zl->addWidget(RadioHandzeit, r++, 1);
    zl->addWidget(RadioAutomatik, r++, 1);
    zl->addWidget(RadioHalbAutomatik, r++, 1);
    zl->addWidget(dsvLenex, r++, 0, 1, 2);
    zl->addWidget(LabelFormat, r, 0);
    zl->addWidget(ComboFormat, r, 1);
    zl->addWidget(ComboFormatLenex, r++, 1);
    zl->addWidget(LabelDateiart, r, 0);
    zl->addWidget(ComboZeichensatz, r, 1);
    zl->addWidget(ComboLenexID, r++, 1);
    zl->addWidget(CheckVereinsadressen, r++, 0, 1, 2);
    zl->addWidget(CheckKampfgericht, r++, 0, 1, 2);
    rechtsSpalte->addWidget(zusatz);
    auto* ok = benannt(new QGroupBox(QStringLiteral(" exportieren ")), "GruppeOK");
    auto* ol = new QGridLayout(ok);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK")), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Ende")), "SchalterAbbruch");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe")), "HelpBtn");
    auto* pdf = benannt(new QLabel(QStringLiteral("Bitte vergessen Sie nicht,\nauch ein pdf-Protokoll\nzu erstellen.")), "RahmenPDF");
    pdf->setStyleSheet(QStringLiteral("background-color: red; color: yellow;"));
    pdf->setAlignment(Qt::AlignCenter);
    LabelAnonym = benannt(new QLabel(QStringLiteral(" Anonym-Modus ")), "LabelAnonym");
    LabelAnonym->setStyleSheet(QStringLiteral("color: red;"));
    LabelAnonym->hide();
    ol->addWidget(SchalterOK, 0, 0);
    ol->addWidget(SchalterAbbruch, 0, 1);
    ol->addWidget(HelpBtn, 0, 2);
    ol->addWidget(pdf, 1, 0, 1, 3);
    ol->addWidget(LabelAnonym, 2, 2);
    rechtsSpalte->addWidget(ok);
    rechtsSpalte->addStretch();
    haupt->addLayout(rechtsSpalte, 0, 1, 3, 1);
    haupt->setRowStretch(0, 1);
    haupt->setRowStretch(1, 1);
    // What the options show and hide keeps its room: the buttons stay where they are.
    for (QWidget* w : std::initializer_list<QWidget*>{GruppeVereine, GruppeSGSchluessel, ComboBahnlaenge, ComboFormat,
                                                      ComboFormatLenex, LabelDateiart, ComboZeichensatz, ComboLenexID,
                                                      CheckVereinsadressen, LabelAnonym}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }

    connect(SchalterAlleWK, &QToolButton::clicked, this, [this] { alle(WKListe, 0); SetzeSchalterOK(); });
    connect(SchalterKeineWK, &QToolButton::clicked, this, [this] { alle(WKListe, 1); SetzeSchalterOK(); });
    connect(SchalterInvertierenWK, &QToolButton::clicked, this, [this] { alle(WKListe, 2); SetzeSchalterOK(); });
    connect(WKListe, &QListWidget::itemSelectionChanged, this, [this] {
        if (!inAenderung_) SetzeSchalterOK();
    });
    connect(SchalterAlle, &QToolButton::clicked, this, [this] { alle(Vereinsliste, 0); SetzeAuswahlanzeige(); });
    connect(SchalterKeine, &QToolButton::clicked, this, [this] { alle(Vereinsliste, 1); SetzeAuswahlanzeige(); });
    connect(SchalterInvertieren, &QToolButton::clicked, this, [this] { alle(Vereinsliste, 2); SetzeAuswahlanzeige(); });
    connect(Vereinsliste, &QListWidget::itemSelectionChanged, this, [this] {
        if (!inAenderung_) SetzeAuswahlanzeige();
    });
    connect(RadioVereinsliste, &QRadioButton::clicked, this, [this] { GruppeDateiartClick(0); });
    connect(RadioWettkampfliste, &QRadioButton::clicked, this, [this] { GruppeDateiartClick(1); });
    connect(RadioDSV, &QRadioButton::clicked, this, [this] { RadioDSVClick(); });
    connect(RadioLenex, &QRadioButton::clicked, this, [this] { RadioLenexClick(); });
    connect(ComboFormat, &QComboBox::currentIndexChanged, this, [this] {
        if (!inAenderung_) ComboFormatChange();
    });
    connect(ComboFormatLenex, &QComboBox::currentIndexChanged, this, [this] {
        if (!inAenderung_) ComboFormatLenexChange();
    });
    connect(ComboZeichensatz, &QComboBox::currentIndexChanged, this, [this] {
        if (!inAenderung_) ComboZeichensatzChange();
    });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, [this] {
        viaSchalterOK = false;
        reject();
    });
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Ergebnisse_versenden")); });
    FormActivate();
}

void TExportWSV::Scalieren() {
    ui::Scalieren(this);
    LabelAnonym->setVisible(GetAnonymousListColor() != QColor(Qt::white));
}

void TExportWSV::FormActivate() {
    inAenderung_ = true;
    const VeranstaltungTitSatz t = meet_.titelSatz();
    QStringList wks = meet_.listeWkFolge;
    if (wks.isEmpty()) {
        const auto alleWk = meet_.wkTitelDatei().readAll();
        for (size_t i = 1; i < alleWk.size(); ++i) wks << alleWk[i].WkNrAlpha.text();
    }
    WKListe->clear();
    WKListe->addItems(wks);
    alle(WKListe, 0);
    Vereinsliste->clear();
    const auto vereine = meet_.vereineDatei().readAll();
    for (size_t v = 1; v < vereine.size(); ++v) {
        if (vereine[v].Archiv.text().startsWith(QStringLiteral("........"))) continue;
        auto* item = new QListWidgetItem(TrimBlanks((vereine[v].Bezeichnung.text() + vereine[v].SGSchluessel.text()).left(24)));
        item->setData(Qt::UserRole, int(v));
        Vereinsliste->addItem(item);
    }
    alle(Vereinsliste, 0);
    CheckSGSchluessel->setChecked(false);
    ComboBahnlaenge->setVisible(!t.Freiwasser);
    const int b = t.Bahnlaenge;
    ComboBahnlaenge->setCurrentIndex(b == 16 ? 0 : b == 20 ? 1 : b == 33 ? 3 : b == 50 ? 4 : 2);
    (t.Zeitnahme == 1 ? RadioAutomatik : t.Zeitnahme == 2 ? RadioHalbAutomatik : RadioHandzeit)->setChecked(true);
    inAenderung_ = false;
    RadioWettkampfliste->setChecked(true);
    GruppeDateiartClick(1);
    SetzeAuswahlanzeige();
    SchalterOK->setEnabled(Vereinsliste->count() > 0 && SchalterOK->isEnabled());
}

void TExportWSV::sichtbarkeitLenexID() {
    const bool sichtbar = meet_.titelSatz().DBSVeranstaltung && o_.DateiArt == 'W';
    ComboLenexID->setVisible(sichtbar);
    o_.lenexIdSichtbar = sichtbar;
    LabelDateiart->setVisible(ComboLenexID->isVisible() || ComboZeichensatz->isVisible());
}

void TExportWSV::GruppeDateiartClick(int item) {
    o_.DateiArt = item == 0 ? 'V' : 'W';
    GruppeSGSchluessel->setVisible(item == 1);
    GruppeVereine->setVisible(item == 0);
    RadioLenex->setEnabled(item == 1);
    RadioDSV->setChecked(true);
    RadioDSVClick();
    SetzeAuswahlanzeige();
}

void TExportWSV::RadioDSVClick() {
    o_.lenex = false;
    CheckVereinsadressen->hide();
    ComboFormatLenex->hide();
    ComboFormat->show();
    LabelFormat->setBuddy(ComboFormat);
    inAenderung_ = true;
    ComboFormat->setCurrentIndex(5);
    inAenderung_ = false;
    sichtbarkeitLenexID();
    ComboFormatChange(false);
}

void TExportWSV::RadioLenexClick() {
    o_.lenex = true;
    ComboFormat->hide();
    ComboFormatLenex->show();
    LabelFormat->setBuddy(ComboFormatLenex);
    inAenderung_ = true;
    ComboFormatLenex->setCurrentIndex(3);
    inAenderung_ = false;
    CheckVereinsadressen->show();
    if (RadioHalbAutomatik->isChecked()) RadioHandzeit->setChecked(true);
    sichtbarkeitLenexID();
    ComboFormatLenexChange(false);
}

void TExportWSV::setzeSteuerung(const ErgebnisSteuerung& s) {
    inAenderung_ = true;
    ComboZeichensatz->setCurrentIndex(o_.zeichensatzItem);
    inAenderung_ = false;
    ComboZeichensatz->setVisible(s.zeichensatzSichtbar);
    ComboZeichensatz->setEnabled(s.zeichensatzAktiv);
    if (!s.halbautomatikAktiv && RadioHalbAutomatik->isChecked()) RadioHandzeit->setChecked(true);
    RadioHalbAutomatik->setEnabled(s.halbautomatikAktiv);
    CheckKampfgericht->setChecked(o_.kampfgericht);
    CheckKampfgericht->setEnabled(s.kampfgerichtAktiv);
    ComboLenexID->setEnabled(s.lenexIdAktiv);
    if (!s.lenexIdAktiv && o_.lenex) ComboLenexID->setCurrentIndex(0);
    LabelDateiart->setVisible(ComboLenexID->isVisible() || ComboZeichensatz->isVisible());
    LabelDateiart->setStyleSheet(s.lenexIdAktiv || s.zeichensatzAktiv ? QString() : QStringLiteral("color: grey;"));
}

void TExportWSV::ComboFormatChange(bool warnen) {
    o_.formatItem = ComboFormat->currentIndex();
    o_.zeichensatzItem = ComboZeichensatz->currentIndex();
    setzeSteuerung(FormatGewaehlt(o_, false, warnen));
}

void TExportWSV::ComboFormatLenexChange(bool warnen) {
    o_.lenexItem = ComboFormatLenex->currentIndex();
    setzeSteuerung(FormatGewaehlt(o_, meet_.titelSatz().DBSVeranstaltung, warnen));
}

void TExportWSV::ComboZeichensatzChange() {
    o_.zeichensatzItem = ComboZeichensatz->currentIndex();
    ZeichensatzGewaehlt(o_);
    inAenderung_ = true;
    ComboZeichensatz->setCurrentIndex(o_.zeichensatzItem);
    inAenderung_ = false;
}

void TExportWSV::SetzeAuswahlanzeige() {
    const int n = int(Vereinsliste->selectedItems().size());
    Ausgewaehlt->setText(vereineAusgewaehlt(n));
    SetzeSchalterOK();
}

void TExportWSV::SetzeSchalterOK() {
    inAenderung_ = true;
    const auto wks = meet_.wkTitelDatei().readAll();
    for (int i = 0; i < WKListe->count(); ++i)
        if (WKListe->item(i)->isSelected() && size_t(i + 1) < wks.size() && wks[size_t(i + 1)].EndzeitIstDezimal)
            WKListe->item(i)->setSelected(false);
    inAenderung_ = false;
    const bool ok = !WKListe->selectedItems().isEmpty() && (o_.DateiArt == 'W' || !Vereinsliste->selectedItems().isEmpty());
    SchalterOK->setEnabled(ok);
    SchalterOK->setDefault(ok);
    SchalterAbbruch->setDefault(!ok);
}

ErgebnisExportOptionen TExportWSV::optionen() const {
    ErgebnisExportOptionen o = o_;
    o.formatItem = ComboFormat->currentIndex();
    o.lenexItem = ComboFormatLenex->currentIndex();
    o.zeichensatzItem = ComboZeichensatz->currentIndex();
    o.lenexIdItem = ComboLenexID->currentIndex();
    o.sgSchluessel = CheckSGSchluessel->isChecked();
    o.kampfgericht = CheckKampfgericht->isChecked();
    o.vereinsadressen = CheckVereinsadressen->isChecked();
    o.bahnlaenge = ComboBahnlaenge->currentIndex();
    o.handzeit = RadioHandzeit->isChecked();
    o.wettkaempfe.clear();
    for (int i = 0; i < WKListe->count(); ++i)
        if (WKListe->item(i)->isSelected()) o.wettkaempfe.insert(i + 1);
    o.vereine.clear();
    for (int i = 0; i < Vereinsliste->count(); ++i)
        if (Vereinsliste->item(i)->isSelected()) o.vereine << Vereinsliste->item(i)->data(Qt::UserRole).toInt();
    return o;
}

void TExportWSV::SchalterOKClick() {
    const ErgebnisExportOptionen o = optionen();
    if (!PruefeAbschnittszeiten(meet_, o.wettkaempfe)) {
        viaSchalterOK = false;
        reject();
        return;
    }
    viaSchalterOK = true;
    // The progress of the export; "Abbruch" stops it at the next step.
    TAbortDlg fortschritt(this);
    fortschritt.setWindowTitle(QStringLiteral("Exportieren"));
    fortschritt.Scalieren();
    fortschritt.setzeKopien(QString());
    lauf.fortschritt = [&fortschritt](int position, int maximum) {
        fortschritt.setzeBereich(0, std::max(1, maximum));
        fortschritt.setzePosition(position);
    };
    setEnabled(false);
    fortschritt.zeige([this] { lauf.abgebrochen = true; });
    ExportiereErgebnisse(meet_, o, exportOrdner, frager_, lauf);
    fortschritt.schliesse();
    lauf.fortschritt = nullptr;
    setEnabled(true);
}

} // namespace wellar
