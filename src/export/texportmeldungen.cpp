#include "texportmeldungen.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "meldeversand.h"
#include "people/vereinsdienste.h"
#include "scaling.h"
#include "texte.h"
#include "wkbereich.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace wellar {

TExportMeldungen::TExportMeldungen(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("ExportMeldungen"));
    setWindowTitle(QStringLiteral("Meldungen versenden"));
    QFont f = font();
    f.setBold(true);
    setFont(f);
    auto* haupt = new QGridLayout(this);

    auto* wk = benannt(new QGroupBox(QStringLiteral(" &Wk-Auswahl ")), "GruppeWK");
    auto* wl = new QGridLayout(wk);
    SpeedVonWK = benannt(new QPushButton(QStringLiteral("von WK")), "SpeedVonWK");
    SpeedBisWk = benannt(new QPushButton(QStringLiteral("bis WK")), "SpeedBisWk");
    vonWK = benannt(new QComboBox, "vonWK");
    bisWK = benannt(new QComboBox, "bisWK");
    SpinAbschnittAuf = benannt(new QToolButton, "SpinAbschnittAuf");
    SpinAbschnittAb = benannt(new QToolButton, "SpinAbschnittAb");
    SpinAbschnittAuf->setArrowType(Qt::UpArrow);
    SpinAbschnittAb->setArrowType(Qt::DownArrow);
    SpinAbschnittAuf->setToolTip(QStringLiteral("Schnellwahl eines Veranstaltungs-Abschnittes"));
    SpinAbschnittAb->setToolTip(SpinAbschnittAuf->toolTip());
    wl->addWidget(SpeedVonWK, 0, 0);
    wl->addWidget(vonWK, 0, 1);
    wl->addWidget(SpinAbschnittAuf, 0, 2);
    wl->addWidget(SpeedBisWk, 1, 0);
    wl->addWidget(bisWK, 1, 1);
    wl->addWidget(SpinAbschnittAb, 1, 2);
    haupt->addWidget(wk, 0, 0);

    auto* mz = benannt(new QGroupBox(QStringLiteral(" &Meldezeiten ")), "GruppeMeldezeiten");
    auto* ml = new QVBoxLayout(mz);
    ComboMeldezeiten = benannt(new QComboBox, "ComboMeldezeiten");
    ComboMeldezeiten->addItems({QStringLiteral("  aus Meldezeiten "), QStringLiteral("  aus Endzeiten ")});
    ml->addWidget(ComboMeldezeiten);
    haupt->addWidget(mz, 1, 0);

    auto* fg = benannt(new QGroupBox(QStringLiteral(" &Format ")), "GruppeFormat");
    auto* fl = new QVBoxLayout(fg);
    ComboFormat = benannt(new QComboBox, "ComboFormat");
    ComboFormat->addItems({QStringLiteral(" DSV - Format 2    ( 1990 )"), QStringLiteral(" DSV - Format 3    ( 1998 )"),
                           QStringLiteral(" DSV - Format 4    ( 2002 )"), QStringLiteral(" DSV - Format 5    ( 2005 / 2008 )"),
                           QStringLiteral(" DSV - Format 6    ( 2015 )"), QStringLiteral(" DSV - Format 7    ( 2023 )"), QStringLiteral(" Lenex 3")});
    fl->addWidget(ComboFormat);
    haupt->addWidget(fg, 2, 0);

    GruppeDateiArt = benannt(new QGroupBox(QStringLiteral(" &Dateiart ")), "GruppeDateiArt");
    auto* dl = new QVBoxLayout(GruppeDateiArt);
    ComboZeichensatz = benannt(new QComboBox, "ComboZeichensatz");
    ComboZeichensatz->addItems({QStringLiteral("  ANSI   ( Windows )"), QStringLiteral("  ASCII - Zeichensatz 437"), QStringLiteral("  ASCII - Zeichensatz 850")});
    dl->addWidget(ComboZeichensatz);
    haupt->addWidget(GruppeDateiArt, 3, 0);

    auto* vg = benannt(new QGroupBox(QStringLiteral(" &Vereine ")), "GruppeVereine");
    auto* vl = new QVBoxLayout(vg);
    Vereinsliste = benannt(new QListWidget, "Vereinsliste");
    Vereinsliste->setSortingEnabled(true);
    vl->addWidget(Vereinsliste);
    haupt->addWidget(vg, 0, 1, 4, 1);

    auto* ok = benannt(new QGroupBox(QStringLiteral(" exportieren ")), "GruppeOK");
    auto* ol = new QHBoxLayout(ok);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK")), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch")), "SchalterAbbruch");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe")), "HelpBtn");
    ol->addWidget(SchalterOK);
    ol->addWidget(SchalterAbbruch);
    ol->addWidget(HelpBtn);
    haupt->addWidget(ok, 4, 0, 1, 2);

    connect(ComboFormat, &QComboBox::currentIndexChanged, this, [this] {
        if (!inAenderung_) ComboFormatChange();
    });
    connect(ComboZeichensatz, &QComboBox::currentIndexChanged, this, [this] {
        if (!inAenderung_) ComboZeichensatzChange();
    });
    connect(vonWK, &QComboBox::currentIndexChanged, this, [this] {
        if (!inAenderung_) vonWKChange();
    });
    connect(bisWK, &QComboBox::currentIndexChanged, this, [this] {
        if (!inAenderung_) bisWKChange();
    });
    connect(SpeedVonWK, &QPushButton::clicked, this, [this] { SpeedVonWKClick(); });
    connect(SpeedBisWk, &QPushButton::clicked, this, [this] { SpeedBisWkClick(); });
    connect(SpinAbschnittAuf, &QToolButton::clicked, this, [this] { SpinAbschnittUpClick(); });
    connect(SpinAbschnittAb, &QToolButton::clicked, this, [this] { SpinAbschnittDownClick(); });
    connect(Vereinsliste, &QListWidget::itemSelectionChanged, this, [this] {
        // The club's data is checked when it is chosen, before any file is written.
        const bool gewaehlt = !Vereinsliste->selectedItems().isEmpty() && PruefeVereinsangaben();
        SchalterOK->setEnabled(gewaehlt);
        SchalterOK->setDefault(gewaehlt);
        SchalterAbbruch->setDefault(!gewaehlt);
    });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Meldungen_versenden")); });
    FormActivate();
}

void TExportMeldungen::Scalieren() { ui::Scalieren(this); }

void TExportMeldungen::FormActivate() {
    inAenderung_ = true;
    QStringList wks = meet_.listeWkFolge;
    if (wks.isEmpty()) {
        const auto alle = meet_.wkTitelDatei().readAll();
        for (size_t i = 1; i < alle.size(); ++i) wks << alle[i].WkNrAlpha.text();
    }
    vonWK->clear();
    bisWK->clear();
    vonWK->addItems(wks);
    bisWK->addItems(wks);
    vonWK->setCurrentIndex(0);
    bisWK->setCurrentIndex(int(wks.size()) - 1);
    Vereinsliste->clear();
    const auto vereine = meet_.vereineDatei().readAll();
    for (size_t v = 1; v < vereine.size(); ++v) {
        if (vereine[v].Archiv.text().startsWith(QStringLiteral("........"))) continue;
        auto* item = new QListWidgetItem(TrimBlanks(vereine[v].Bezeichnung.text()) + vereine[v].SGSchluessel.text());
        item->setData(Qt::UserRole, int(v));
        Vereinsliste->addItem(item);
    }
    Vereinsliste->clearSelection();
    ComboMeldezeiten->setCurrentIndex(0);
    ComboFormat->setCurrentIndex(5);
    DSVFormat = 7;
    const char zs = meet_.ctx().standard.StdZeichensatz;
    ComboZeichensatz->setCurrentIndex(zs == '4' ? 1 : zs == '8' ? 2 : 0);
    inAenderung_ = false;
    ComboFormatChange(false);
    SchalterOK->setEnabled(false);
    SchalterOK->setDefault(false);
    SchalterAbbruch->setDefault(true);
    SetzePanelBevel();
}

void TExportMeldungen::ComboFormatChange(bool warnen) {
    int zs = ComboZeichensatz->currentIndex();
    const bool gruppe = MeldeFormatGewaehlt(ComboFormat->currentIndex(), zs, warnen);
    inAenderung_ = true;
    ComboZeichensatz->setCurrentIndex(zs);
    inAenderung_ = false;
    GruppeDateiArt->setEnabled(gruppe);
    GruppeDateiArt->setVisible(gruppe);
    DSVFormat = MeldeDSVFormat(ComboFormat->currentIndex());
    ComboZeichensatzChange();
}

void TExportMeldungen::ComboZeichensatzChange() {
    int zs = ComboZeichensatz->currentIndex();
    MeldeZeichensatzGewaehlt(ComboFormat->currentIndex(), zs);
    inAenderung_ = true;
    ComboZeichensatz->setCurrentIndex(zs);
    inAenderung_ = false;
    ZeichenSatz = zs == 1 ? '4' : zs == 2 ? '8' : 'A';
}

void TExportMeldungen::vonWKChange() {
    if (bisWK->currentIndex() < vonWK->currentIndex()) bisWK->setCurrentIndex(vonWK->currentIndex());
    SetzePanelBevel();
}

void TExportMeldungen::bisWKChange() {
    if (bisWK->currentIndex() < vonWK->currentIndex()) vonWK->setCurrentIndex(bisWK->currentIndex());
    SetzePanelBevel();
}

void TExportMeldungen::SpeedVonWKClick() {
    ui::springeVonWk(vonWK, bisWK);
}

void TExportMeldungen::SpeedBisWkClick() {
    ui::springeBisWk(vonWK, bisWK);
}

void TExportMeldungen::SpinAbschnittUpClick() {
    int v = vonWK->currentIndex(), b = bisWK->currentIndex();
    if (!SpinAbschnittSchritt(SpinAbschnittTag, true, meet_.listeAbschnittVon, meet_.listeAbschnittBis, v, b)) return;
    inAenderung_ = true;
    vonWK->setCurrentIndex(v);
    bisWK->setCurrentIndex(b);
    inAenderung_ = false;
    SetzePanelBevel();
}

void TExportMeldungen::SpinAbschnittDownClick() {
    int v = vonWK->currentIndex(), b = bisWK->currentIndex();
    if (!SpinAbschnittSchritt(SpinAbschnittTag, false, meet_.listeAbschnittVon, meet_.listeAbschnittBis, v, b)) return;
    inAenderung_ = true;
    vonWK->setCurrentIndex(v);
    bisWK->setCurrentIndex(b);
    inAenderung_ = false;
    SetzePanelBevel();
}

void TExportMeldungen::SetzePanelBevel() {
    const int letzter = vonWK->count() - 1;
    SpeedVonWK->setFlat(vonWK->currentIndex() == 0 && bisWK->currentIndex() == 0);
    SpeedBisWk->setFlat(vonWK->currentIndex() == letzter && bisWK->currentIndex() == letzter);
}

bool TExportMeldungen::PruefeVereinsangaben() {
    const int verein = gewaehlterVerein();
    if (verein <= 0) return false;
    QStringList fehlt = FehlendeVereinsangaben(meet_, verein, DSVFormat >= 6);
    if (fehlt.isEmpty()) return true;
    const QString name = TrimBlanks(meet_.vereineDatei().read(verein).Bezeichnung.text());
    const QString text = QStringLiteral("Für den Verein\n\n%1\n\nfehlen Angaben, ohne die die Meldedatei nicht erstellt werden kann:\n\n%2")
                             .arg(name, fehlt.join(QStringLiteral(", ")));
    if (ZeigeMeldung(text + QStringLiteral("\n\nVereinsdaten jetzt bearbeiten ?"), 2, 1, skJa, skNein, 0, 0, 'W', 3, mrJa, true) != mrJa)
        return false;
    // The club dialog as the command installs it for the whole program.
    const auto oeffne = vereinBearbeiten ? vereinBearbeiten : vereinsDienste().neuerVerein;
    if (!oeffne) {
        ZeigeMeldung(QStringLiteral("Bitte die Angaben unter \"Korrektur > Vereine\" ergänzen\nund die Meldungen danach erneut versenden."),
                     1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
        return false;
    }
    oeffne(meet_, this);
    fehlt = FehlendeVereinsangaben(meet_, verein, DSVFormat >= 6);
    if (fehlt.isEmpty()) return true;
    ZeigeMeldung(QStringLiteral("Für den Verein\n\n%1\n\nfehlen weiterhin:\n\n%2").arg(name, fehlt.join(QStringLiteral(", "))), 1, 1, skOK,
                 0, 0, 0, 'W', 3, mrOK, false);
    return false;
}

int TExportMeldungen::gewaehlterVerein() const {
    const auto s = Vereinsliste->selectedItems();
    return s.isEmpty() ? 0 : s.front()->data(Qt::UserRole).toInt();
}

void TExportMeldungen::SchalterOKClick() {
    MeldungenExportAngaben a;
    a.ordner = exportOrdner;
    a.DSVFormat = DSVFormat;
    a.ZeichenSatz = ZeichenSatz;
    a.verein = gewaehlterVerein();
    a.vonWK = vonWK->currentIndex() + 1;
    a.bisWK = bisWK->currentIndex() + 1;
    a.ausEndzeiten = ComboMeldezeiten->currentIndex() == 1;
    if (a.verein <= 0 || !PruefeVereinsangaben()) return;
    ExportiereMeldungen(meet_, a, daten, schritte, lauf);
    accept();
}

} // namespace wellar
