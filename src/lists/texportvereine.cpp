#include "texportvereine.h"

#include "eingabefelder.h"
#include "feldart.h"
#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "scaling.h"
#include "wkbereich.h"
#include "wktitel.h"
#include "paths.h"
#include "standard.h"
#include "texte.h"

#include "meldegeldquittung.h"
#include "people/tvereinsauswahl.h"

#include "print/druckauftrag.h"
#include "print/druckername.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <optional>

namespace wellar {

QString exportVereineTitel(char gruppe) {
    switch (gruppe) {
    case 'S': return QStringLiteral("Export der Schwimmernamen");
    case 'Z': return QStringLiteral("Export der Verwendungszwecke");
    case 'Q': return QStringLiteral("Ausdruck von Meldegeld-Quittungen");
    case 'M': return QStringLiteral("Prüfung der mixed-Staffeln");
    case 'U': return QStringLiteral("fehlende Staffelteilnehmer");
    default: return QStringLiteral("Export der Vereinsadressen");
    }
}

QString exportVereineHilfe(char gruppe) {
    switch (gruppe) {
    case 'S': return QStringLiteral("Export_Schwimmernamen");
    case 'Z': return QStringLiteral("Export_Verwendungszweck");
    case 'Q': return QStringLiteral("Meldegeld_Quittungen");
    case 'M': return QStringLiteral("Pruefung_mixed_Staffeln");
    case 'U': return QStringLiteral("Ausdruck_unvollst_Staffeln");
    default: return QStringLiteral("Export_Vereinsadressen");
    }
}

TExportVereine::TExportVereine(Meet& meet, Druckauftraege* auftraege, QWidget* parent)
    : QDialog(parent), meet_(&meet), auftraege_(auftraege) {
    setObjectName(QStringLiteral("ExportVereine"));
    setWindowTitle(exportVereineTitel('V'));
    auto* haupt = new QGridLayout(this);

    GroupBox2 = benannt(new QGroupBox(QStringLiteral(" Optio&nen "), this), "GroupBox2");
    auto* ol = new QGridLayout(GroupBox2);
    CheckSGSchluessel = benannt(new QCheckBox(QStringLiteral("  SG-Schlüssel "), GroupBox2), "CheckSGSchluessel");
    ol->addWidget(CheckSGSchluessel, 0, 0);
    CheckMeldegeld = benannt(new QCheckBox(QStringLiteral("  Meldegeld "), GroupBox2), "CheckMeldegeld");
    vonWK = benannt(new QComboBox(GroupBox2), "vonWK");
    bisWK = benannt(new QComboBox(GroupBox2), "bisWK");
    LabelVonWk = new QLabel(QStringLiteral(" von Wk"), GroupBox2);
    LabelBisWk = new QLabel(QStringLiteral(" bis Wk"), GroupBox2);
    CheckEndlauf = benannt(new QCheckBox(QStringLiteral(" Zwischen-/Endläufe nicht zählen"), GroupBox2), "CheckEndlauf");
    CheckAbmeldungen = benannt(new QCheckBox(QStringLiteral(" Abmeldungen nicht zählen"), GroupBox2), "CheckAbmeldungen");
    CheckStartnummern = benannt(new QCheckBox(QStringLiteral("  Startnummern"), GroupBox2), "CheckStartnummern");
    RadioAlleNamen = benannt(new QComboBox(GroupBox2), "RadioAlleNamen");
    RadioAlleNamen->addItems({QStringLiteral(" alle Namen"), QStringLiteral(" nur Namen mit Meldungen im Startnummern-Bereich ")});
    auto* gebuehr = new QGridLayout;
    gebuehr->addWidget(CheckMeldegeld, 0, 0, 1, 2);
    gebuehr->addWidget(LabelVonWk, 1, 0);
    gebuehr->addWidget(vonWK, 1, 1);
    gebuehr->addWidget(LabelBisWk, 2, 0);
    gebuehr->addWidget(bisWK, 2, 1);
    gebuehr->addWidget(CheckEndlauf, 3, 0, 1, 2);
    gebuehr->addWidget(CheckAbmeldungen, 4, 0, 1, 2);
    gebuehr->addWidget(CheckStartnummern, 5, 0, 1, 2);
    gebuehr->addWidget(RadioAlleNamen, 6, 0, 1, 2);
    LabelDatum = new QLabel(QStringLiteral(" Datum"), GroupBox2);
    Datum = benannt(new ui::Wertfeld(GroupBox2), "Datum");
    gebuehr->addWidget(LabelDatum, 7, 0);
    gebuehr->addWidget(Datum, 7, 1);
    ol->addLayout(gebuehr, 4, 0);
    GruppeSortierung = benannt(new QGroupBox(QStringLiteral("Sortierung "), GroupBox2), "RadioWKVerein");
    auto* sl = new QVBoxLayout(GruppeSortierung);
    RadioWKNr = new QRadioButton(QStringLiteral(" WK-Nr."), GruppeSortierung);
    RadioVerein = new QRadioButton(QStringLiteral(" Vereinsname"), GruppeSortierung);
    auto* sortGruppe = new QButtonGroup(this);
    sortGruppe->addButton(RadioWKNr, 0);
    sortGruppe->addButton(RadioVerein, 1);
    RadioWKNr->setChecked(true);
    sl->addWidget(RadioWKNr);
    sl->addWidget(RadioVerein);
    ol->addWidget(GruppeSortierung, 1, 0);
    CheckOrt = benannt(new QCheckBox(QStringLiteral(" sortiert nach Vereinsort"), GroupBox2), "CheckOrt");
    CheckSortLSV = benannt(new QCheckBox(QStringLiteral(" sortiert nach Verband"), GroupBox2), "CheckSortLSV");
    ol->addWidget(CheckOrt, 2, 0);
    ol->addWidget(CheckSortLSV, 3, 0);
    PanelMixedPruefung = benannt(new QGroupBox(QStringLiteral(" Starts pro mixed-Staffel "), GroupBox2), "PanelMixedPruefung");
    auto* pl = new QGridLayout(PanelMixedPruefung);
    const auto spin = [this](const char* name) {
        auto* s = benannt(new QSpinBox(PanelMixedPruefung), name);
        s->setRange(0, 99);
        return s;
    };
    SpinWmin = spin("SpinWmin");
    SpinWmax = spin("SpinWmax");
    SpinMmin = spin("SpinMmin");
    SpinMmax = spin("SpinMmax");
    pl->addWidget(new QLabel(QStringLiteral("min."), PanelMixedPruefung), 0, 1);
    pl->addWidget(new QLabel(QStringLiteral("max."), PanelMixedPruefung), 0, 2);
    pl->addWidget(new QLabel(QStringLiteral(" weibliche Teilnehmer"), PanelMixedPruefung), 1, 0);
    pl->addWidget(SpinWmin, 1, 1);
    pl->addWidget(SpinWmax, 1, 2);
    pl->addWidget(new QLabel(QStringLiteral(" männliche Teilnehmer"), PanelMixedPruefung), 2, 0);
    pl->addWidget(SpinMmin, 2, 1);
    pl->addWidget(SpinMmax, 2, 2);
    ol->addWidget(PanelMixedPruefung, 0, 1, 4, 1);
    haupt->addWidget(GroupBox2, 0, 0, 1, 2);

    GruppeDateiart = benannt(new QGroupBox(QStringLiteral(" &Dateiart "), this), "GruppeDateiart");
    auto* dal = new QVBoxLayout(GruppeDateiart);
    RadioCorel = benannt(new QRadioButton(QStringLiteral("  CorelDraw"), GruppeDateiart), "RadioCorel");
    RadioTextverarbeitung = benannt(new QRadioButton(QStringLiteral("  CSV-Datei"), GruppeDateiart), "RadioTextverarbeitung");
    RadioExcel = benannt(new QRadioButton(QStringLiteral("  XLSX-Datei"), GruppeDateiart), "RadioExcel");
    for (QRadioButton* r : {RadioCorel, RadioTextverarbeitung, RadioExcel}) dal->addWidget(r);
    haupt->addWidget(GruppeDateiart, 3, 0);
    GruppeZeichensatz = benannt(new QGroupBox(QStringLiteral(" &Zeichensatz "), this), "GruppeZeichensatz");
    auto* zl = new QVBoxLayout(GruppeZeichensatz);
    RadioAnsi = benannt(new QRadioButton(QStringLiteral("  ANSI-Zeichensatz ( Windows )"), GruppeZeichensatz), "RadioAnsi");
    RadioASCII437 = benannt(new QRadioButton(QStringLiteral("  ASCII-Zeichensatz 437 ( DOS )"), GruppeZeichensatz), "RadioASCII437");
    RadioASCII850 = benannt(new QRadioButton(QStringLiteral("  ASCII-Zeichensatz 850 ( DOS )"), GruppeZeichensatz), "RadioASCII850");
    for (QRadioButton* r : {RadioAnsi, RadioASCII437, RadioASCII850}) zl->addWidget(r);
    haupt->addWidget(GruppeZeichensatz, 3, 1);

    GruppeWK = benannt(new QGroupBox(QStringLiteral(" Bereich "), this), "GruppeWK");
    auto* wl = new QGridLayout(GruppeWK);
    vonWK2 = benannt(new QComboBox(GruppeWK), "vonWK2");
    bisWK2 = benannt(new QComboBox(GruppeWK), "bisWK2");
    SpeedVonWK = benannt(new QPushButton(QStringLiteral("von WK"), GruppeWK), "SpeedVonWK");
    SpeedBisWk = benannt(new QPushButton(QStringLiteral("bis WK"), GruppeWK), "SpeedBisWk");
    SpinAbschnitt = ui::abschnittsSchnellwahl(GruppeWK, [this](int schritt) { SpinAbschnittClick(schritt); });
    wl->addWidget(SpeedVonWK, 0, 0);
    wl->addWidget(vonWK2, 0, 1);
    wl->addWidget(SpeedBisWk, 1, 0);
    wl->addWidget(bisWK2, 1, 1);
    wl->addWidget(SpinAbschnitt, 0, 2, 2, 1, Qt::AlignVCenter);
    haupt->addWidget(GruppeWK, 1, 0);

    GruppeDrucker = benannt(new QGroupBox(QStringLiteral(" Drucker "), this), "GruppeDrucker");
    auto* dl = new QHBoxLayout(GruppeDrucker);
    Druckername = benannt(new QLabel(GruppeDrucker), "Druckername");
    Kopien = benannt(new QSpinBox(GruppeDrucker), "Kopien");
    Kopien->setRange(1, 999);
    // Each printout starts from the standard number of copies.
    ui::nichtBehalten(Kopien);
    Druckerwechsel = benannt(new QPushButton(QStringLiteral("&ändern"), GruppeDrucker), "Druckerwechsel");
    dl->addWidget(Druckername, 1);
    dl->addWidget(new QLabel(QStringLiteral(" Kopien"), GruppeDrucker));
    dl->addWidget(Kopien);
    dl->addWidget(Druckerwechsel);
    haupt->addWidget(GruppeDrucker, 1, 1);

    GroupBoxOK = benannt(new QGroupBox(QStringLiteral(" Datei exportieren "), this), "GroupBoxOK");
    auto* kl = new QHBoxLayout(GroupBoxOK);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), GroupBoxOK), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch"), GroupBoxOK), "SchalterAbbruch");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), GroupBoxOK), "HelpBtn");
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    for (QPushButton* b : {SchalterOK, SchalterAbbruch, HelpBtn}) kl->addWidget(b);
    haupt->addWidget(GroupBoxOK, 2, 0, 1, 2);

    connect(RadioVerein, &QRadioButton::toggled, this, [this] { RadioWKVereinClick(); });
    connect(CheckMeldegeld, &QCheckBox::clicked, this, [this] { CheckMeldegeldClick(); });
    connect(CheckSGSchluessel, &QCheckBox::clicked, this, [this] {
        if (ExportGruppe == 'Q') CheckSGSchluessel->setChecked(true);
    });
    connect(CheckStartnummern, &QCheckBox::toggled, this, [this] { CheckStartnummernClick(); });
    for (QRadioButton* r : {RadioCorel, RadioTextverarbeitung, RadioExcel})
        connect(r, &QRadioButton::toggled, this, [this](bool an) {
            if (an) RadioTextverarbeitungClick();
        });
    connect(vonWK, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (bisWK->currentIndex() < i) bisWK->setCurrentIndex(i);
    });
    connect(bisWK, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (vonWK->currentIndex() > i) vonWK->setCurrentIndex(i);
    });
    connect(vonWK2, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (bisWK2->currentIndex() < i) bisWK2->setCurrentIndex(i);
        SetzePanelBevel();
    });
    connect(bisWK2, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (vonWK2->currentIndex() > i) vonWK2->setCurrentIndex(i);
        SetzePanelBevel();
    });
    connect(SpeedVonWK, &QPushButton::clicked, this, [this] { SpeedVonWKClick(); });
    connect(SpeedBisWk, &QPushButton::clicked, this, [this] { SpeedBisWkClick(); });
    for (QPushButton* b : {SpeedVonWK, SpeedBisWk}) ui::verbindeBereichsKnopf(b, this, [this] { SetzePanelBevel(); });
    for (QSpinBox* s : {SpinWmin, SpinWmax, SpinMmin, SpinMmax})
        connect(s, &QSpinBox::editingFinished, this, [this, s] { SpinMinMaxChange(s); });
    connect(Druckerwechsel, &QPushButton::clicked, this, [this] {
        if (druckerWechsel && druckerWechsel(this)) Druckername->setText(druckernameOderPdf());
    });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
}

void TExportVereine::Scalieren() { ui::Scalieren(this); }

void TExportVereine::FormActivate() {
    const Meet& m = *meet_;
    setWindowTitle(exportVereineTitel(ExportGruppe));
    CheckSGSchluessel->setChecked(m.ctx().standard.StdSGSchluessel);
    QStringList wks = m.listeWkFolge;
    if (wks.isEmpty())
        for (int i = 1; i <= m.anzahlWettkaempfe(); ++i) wks << GetEventNumberText(m, i).rightJustified(4, QLatin1Char(' '));
    for (QComboBox* c : {vonWK2, bisWK2, vonWK, bisWK}) {
        c->clear();
        c->addItems(wks);
        c->setCurrentIndex(c == vonWK || c == vonWK2 ? 0 : c->count() - 1);
    }
    const bool pruefung = ExportGruppe == 'M' || ExportGruppe == 'U';
    const bool datei = ExportGruppe == 'S' || ExportGruppe == 'V' || ExportGruppe == 'Z';
    const bool freiwasser = m.titelSatz().Freiwasser;
    GruppeWK->setTitle(ExportGruppe == 'S' && freiwasser ? QStringLiteral(" Startnummern-Bereich ") : QStringLiteral(" Bereich "));
    GruppeWK->setVisible(pruefung);
    GruppeDateiart->setVisible(datei);
    GruppeZeichensatz->setVisible(datei);
    GroupBox2->setVisible(ExportGruppe != 'Z');
    CheckMeldegeld->setChecked(false);
    CheckMeldegeld->setVisible(ExportGruppe == 'V' || ExportGruppe == 'Q');
    CheckStartnummern->setChecked(false);
    CheckStartnummern->setVisible(ExportGruppe == 'S' && freiwasser);
    RadioCorel->setVisible(ExportGruppe != 'Z');
    if (datei) {
        const char zs = m.ctx().standard.StdZeichensatz;
        (zs == '4' ? RadioASCII437 : zs == '8' ? RadioASCII850 : RadioAnsi)->setChecked(true);
        (ExportGruppe != 'Z' && m.ctx().standard.StdDatensatzCorelDraw ? RadioCorel : RadioTextverarbeitung)->setChecked(true);
    }
    if (ExportGruppe == 'V' || ExportGruppe == 'Z') SchalterOK->setEnabled(m.vereineDatei().count() > 1);
    else if (ExportGruppe == 'S') SchalterOK->setEnabled(m.namenDatei().count() > 1);
    else SchalterOK->setEnabled(true);
    CheckMeldegeldClick();
    CheckStartnummernClick();
    GruppeDrucker->setVisible(pruefung || ExportGruppe == 'Q');
    GruppeSortierung->setVisible(pruefung);
    CheckOrt->setVisible(ExportGruppe == 'V');
    CheckSortLSV->setVisible(ExportGruppe == 'V');
    PanelMixedPruefung->setVisible(ExportGruppe == 'M');
    if (pruefung) GroupBoxOK->setTitle(QStringLiteral(" Ausdruck "));
    Druckername->setText(druckernameOderPdf());
    Kopien->setValue(std::clamp<int>(m.ctx().standard.StdKopien, 1, 999));
    Druckerwechsel->setEnabled(druckerWechsel && !(auftraege_ && auftraege_->sammeln && auftraege_->sammeln()));
    LabelDatum->setVisible(ExportGruppe == 'Q');
    Datum->setVisible(ExportGruppe == 'Q');
    if (ExportGruppe == 'Q') {
        // The date of the last event, as the settings show dates.
        const bool iso = m.ctx().standard.StdDatumEuropa;
        const auto titel = m.wkTitelDatei();
        const QString d = titel.count() > 1 ? titel.read(titel.count() - 1).Datum.text() : QString();
        ui::deklariereFeld(Datum, ui::Feldart::Datum, iso ? QStringLiteral("0000-00-00;1;_") : QStringLiteral("00.00.0000;1;_"));
        Datum->setText(iso ? DateToIsoText(d) : d);
        CheckMeldegeld->setChecked(true);
        CheckMeldegeldClick();
        CheckSGSchluessel->setChecked(true);
        SchalterOK->setEnabled(m.vereineDatei().count() > 1);
        GroupBoxOK->setTitle(QStringLiteral(" Ausdruck "));
    }
    if (pruefung) RadioWKVereinClick();
    SetzePanelBevel();
}

void TExportVereine::CheckMeldegeldClick() {
    if (ExportGruppe == 'Q') CheckMeldegeld->setChecked(true);
    const bool an = CheckMeldegeld->isChecked() && CheckMeldegeld->isVisibleTo(this);
    for (QWidget* w : std::initializer_list<QWidget*>{vonWK, bisWK, LabelVonWk, LabelBisWk, CheckEndlauf, CheckAbmeldungen}) w->setVisible(an);
    CheckEndlauf->setChecked(an);
    if (!an) CheckAbmeldungen->setChecked(false);
}

void TExportVereine::CheckStartnummernClick() {
    const bool an = CheckStartnummern->isChecked() && CheckStartnummern->isVisibleTo(this);
    if (ExportGruppe == 'S') GruppeWK->setVisible(an);
    RadioAlleNamen->setVisible(an);
}

void TExportVereine::RadioTextverarbeitungClick() {
    if (!CheckStartnummern->isVisibleTo(this)) return;
    // The merge text has no start-number columns.
    if (RadioCorel->isChecked()) CheckStartnummern->setChecked(false);
    CheckStartnummern->setEnabled(!RadioCorel->isChecked());
}

VereinsExportOptionen TExportVereine::exportOptionen() const {
    VereinsExportOptionen o;
    o.gruppe = ExportGruppe;
    o.dateiArt = RadioCorel->isChecked() && ExportGruppe != 'Z' ? 'C' : RadioExcel->isChecked() ? 'X' : 'T';
    o.prZS = RadioASCII437->isChecked() ? '4' : RadioASCII850->isChecked() ? '8' : 'A';
    o.sgSchluessel = CheckSGSchluessel->isChecked();
    o.nachOrt = ExportGruppe == 'V' && CheckOrt->isChecked();
    o.nachVerband = ExportGruppe == 'V' && CheckSortLSV->isChecked();
    o.startnummern = CheckStartnummern->isVisibleTo(this) && CheckStartnummern->isChecked();
    o.nurMitStartnummern = o.startnummern && RadioAlleNamen->currentIndex() == 1;
    o.vonWk = vonWK2->currentIndex() + 1;
    o.bisWk = bisWK2->currentIndex() + 1;
    return o;
}

void TExportVereine::exportiere() {
    Meet& m = *meet_;
    std::optional<MeldegeldSumme> summe;
    if (ExportGruppe == 'V' && CheckMeldegeld->isChecked()) {
        if (meldegeldDialog && !meldegeldDialog(this)) return;
        summe = SammleMeldegeldAngaben(m, vonWK->currentIndex() + 1, bisWK->currentIndex() + 1, CheckEndlauf->isChecked(),
                                       CheckAbmeldungen->isChecked());
    }
    VereinsExportOptionen o = exportOptionen();
    if (summe) o.meldegeld = &*summe;
    QString ext, filter, name;
    if (ExportGruppe == 'Z') {
        ext = o.dateiArt == 'X' ? QStringLiteral("xlsx") : QStringLiteral("csv");
        filter = o.dateiArt == 'X' ? QStringLiteral("xlsx-Dateien (*.XLSX);;csv-Dateien (*.CSV);;alle Dateien (*.*)")
                                   : QStringLiteral("csv-Dateien (*.CSV);;xlsx-Dateien (*.XLSX);;alle Dateien (*.*)");
        name = QStringLiteral("Verwendungszwecke.");
    } else {
        ext = o.dateiArt == 'X' ? QStringLiteral("xlsx") : o.dateiArt == 'C' ? QStringLiteral("txt") : QStringLiteral("csv");
        const QString txt = QStringLiteral("Textdateien (*.TXT)"), csv = QStringLiteral("csv-Dateien (*.CSV)"), xlsx = QStringLiteral("xlsx-Dateien (*.XLSX)");
        const QString erst = o.dateiArt == 'X' ? xlsx : o.dateiArt == 'C' ? txt : csv;
        QStringList rest = {txt, csv, xlsx};
        rest.removeAll(erst);
        filter = erst + QStringLiteral(";;") + rest.join(QStringLiteral(";;")) + QStringLiteral(";;alle Dateien (*.*)");
        name = ExportGruppe == 'S' ? QStringLiteral("Aktive.") : QStringLiteral("Vereine.");
    }
    Sitzungsschalter& s = sitzungsschalter();
    const QString ordner = s.exportOrdner.isEmpty() ? m.diskPath(QStringLiteral("Export")) : s.exportOrdner;
    const QString vorschlag = joinPath(ordner, name + ext);
    const QString datei = speichernDialog ? speichernDialog(vorschlag, filter)
                                          : QFileDialog::getSaveFileName(this, QString(), vorschlag, filter);
    if (datei.isEmpty()) return;
    setzeExportOrdner(withSlash(QFileInfo(datei).absolutePath()));
    ExportVereinsadressen(m, o, datei);
}

void TExportVereine::RadioWKVereinClick() {
    const bool verein = RadioVerein->isChecked();
    CheckOrt->setVisible(verein);
    CheckSortLSV->setVisible(verein);
}

void TExportVereine::SetzePanelBevel() { ui::setzeBereichsKnoepfe(SpeedVonWK, SpeedBisWk, vonWK2, bisWK2); }

void TExportVereine::SpeedVonWKClick() { ui::springeVonWk(vonWK2, bisWK2); }

void TExportVereine::SpeedBisWkClick() { ui::springeBisWk(vonWK2, bisWK2); }

void TExportVereine::SpinAbschnittClick(int schritt) {
    ui::abschnittSchritt(SpinAbschnittTag, schritt, meet_->listeAbschnittVon, meet_->listeAbschnittBis, vonWK2, bisWK2);
    SetzePanelBevel();
}

void TExportVereine::SpinMinMaxChange(QSpinBox* s) {
    if (s == SpinWmax && SpinWmax->value() < SpinWmin->value()) SpinWmin->setValue(SpinWmax->value());
    if (s == SpinWmin && SpinWmin->value() > SpinWmax->value()) SpinWmax->setValue(SpinWmin->value());
    if (s == SpinMmax && SpinMmax->value() < SpinMmin->value()) SpinMmin->setValue(SpinMmax->value());
    if (s == SpinMmin && SpinMmin->value() > SpinMmax->value()) SpinMmax->setValue(SpinMmin->value());
}

StaffelPruefOptionen TExportVereine::pruefOptionen() const {
    StaffelPruefOptionen o;
    o.version = ExportGruppe == 'M' ? kMixedPruefung : kFehlendeTeilnehmer;
    o.vonWk = vonWK2->currentIndex() + 1;
    o.bisWk = bisWK2->currentIndex() + 1;
    o.vonText = vonWK2->currentText();
    o.bisText = bisWK2->currentText();
    o.wMin = SpinWmin->value();
    o.wMax = SpinWmax->value();
    o.mMin = SpinMmin->value();
    o.mMax = SpinMmax->value();
    o.sortierung = RadioVerein->isChecked() ? 1 : 0;
    o.nachOrt = o.sortierung == 1 && CheckOrt->isChecked();
    o.nachVerband = o.sortierung == 1 && CheckSortLSV->isChecked();
    o.sgSchluessel = CheckSGSchluessel->isChecked();
    return o;
}

void TExportVereine::SchalterOKClick() {
    if (ExportGruppe == 'M' || ExportGruppe == 'U') {
        if (!auftraege_) {
            ZeigeMeldung(kNochNichtVerfuegbar, 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
            return;
        }
        setEnabled(false);
        struct Wieder {
            QWidget* w;
            ~Wieder() { w->setEnabled(true); }
        } wieder{this};
        StaffelPruefung(*auftraege_, *meet_, pruefOptionen());
        accept();
        return;
    }
    if (ExportGruppe == 'S' || ExportGruppe == 'V' || ExportGruppe == 'Z') {
        exportiere();
        accept();
        return;
    }
    if (ExportGruppe == 'Q') {
        // The date is printed on every receipt: one that does not exist is refused.
        if (!Datum->wert() || !ui::pruefeDatumsfeld(Datum)) return;
        quittungen();
        accept();
        return;
    }
    ZeigeMeldung(kNochNichtVerfuegbar, 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
}

void TExportVereine::quittungen() {
    Meet& m = *meet_;
    if (!auftraege_) {
        ZeigeMeldung(kNochNichtVerfuegbar, 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
        return;
    }
    if (meldegeldDialog && !meldegeldDialog(this)) return;
    const MeldegeldSumme summe =
        SammleMeldegeldAngaben(m, vonWK->currentIndex() + 1, bisWK->currentIndex() + 1, CheckEndlauf->isChecked(), CheckAbmeldungen->isChecked());
    const QStringList zeilen = QuittungsVereinszeilen(m);
    QStringList gewaehlt;
    if (vereinsAuswahl) {
        gewaehlt = vereinsAuswahl(zeilen);
    } else {
        TVereinsauswahl w(this);
        w.Scalieren();
        w.setzeMemo({QStringLiteral(" "), QStringLiteral("Nur für ausgewählte Vereine"), QStringLiteral("wird eine Meldegeld-Quittung"),
                     QStringLiteral("erstellt.")});
        w.fuelleVereinsliste(zeilen);
        if (w.exec() != QDialog::Accepted) return;
        for (int nr : w.gewaehlteVereine())
            for (const QString& z : zeilen)
                if (z.section(QLatin1Char('\t'), -1).toInt() == nr) {
                    gewaehlt << z;
                    break;
                }
    }
    std::vector<std::pair<QString, int>> vereine;
    for (const QString& z : gewaehlt) vereine.emplace_back(z.section(QLatin1Char('\t'), 0, 0), z.section(QLatin1Char('\t'), -1).toInt());
    if (vereine.empty()) return;
    QuittungsAngaben a;
    a.vonText = vonWK->currentText().trimmed();
    a.bisText = bisWK->currentText().trimmed();
    a.ohneAbmeldungen = CheckAbmeldungen->isChecked();
    a.datum = QuittungsDatum(Datum->angezeigt(), m.ctx().standard.StdDatumEuropa);
    AusdruckMeldegeldQuittungen(*auftraege_, m, vereine, Kopien->value(), summe, a);
}

void TExportVereine::HelpBtnClick() { ShowHelpPage(exportVereineHilfe(ExportGruppe)); }

} // namespace wellar
