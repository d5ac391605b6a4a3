#include "tdatumaendern.h"

#include "eingabefelder.h"
#include "feldart.h"
#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "meet.h"
#include "ordnersperre.h"
#include "recordfile.h"
#include "scaling.h"
#include "standard.h"
#include "tablistbox.h"
#include "texte.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace wellar::meet {

TDatumAendern::TDatumAendern(const Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("DatumAendern"));
    setWindowTitle(QStringLiteral("Datum der Veranstaltung ändern"));
    auto* haupt = new QVBoxLayout(this);

    auto* veranstaltung = new QGroupBox(QStringLiteral(" &Veranstaltung "), this);
    auto* vv = new QVBoxLayout(veranstaltung);
    LBox = benannt(new TTabListBox(veranstaltung), "LBox");
    // Each heading over its own column (a line starts with a tab: the section stands at
    // the first stop).
    Spaltenkoepfe = benannt(new TTabKopfzeile(LBox, veranstaltung), "Spaltenkoepfe");
    Spaltenkoepfe->setText(QStringLiteral("\t Abschnitt \t WK \t altes Datum \t neues Datum "));
    vv->addWidget(Spaltenkoepfe);
    vv->addWidget(LBox);
    CheckJahrgaengeAendern = benannt(
        new QCheckBox(QStringLiteral(" alle &Jahrgänge in Wettkampf-Titel und Wertungen anpassen"), veranstaltung),
        "CheckJahrgaengeAendern");
    CheckPunkteAendern = benannt(
        new QCheckBox(QStringLiteral(" Punkteberechnungen aktualisieren (FINA && altersbezogen)"), veranstaltung),
        "CheckPunkteAendern");
    vv->addWidget(CheckJahrgaengeAendern);
    vv->addWidget(CheckPunkteAendern);
    haupt->addWidget(veranstaltung);

    GruppeEingabe = benannt(new QGroupBox(QStringLiteral(" neues &Datum "), this), "GruppeEingabe");
    auto* ev = new QHBoxLayout(GruppeEingabe);
    LabelAbschnitt = benannt(new QLabel(GruppeEingabe), "LabelAbschnitt");
    EingabeTagMonat = benannt(new ui::Wertfeld(GruppeEingabe), "EingabeTagMonat");
    ui::deklariereFeld(EingabeTagMonat, ui::Feldart::Datum, QStringLiteral("!00\\.00\\.;1;_"));
    EingabeJahr = benannt(new QSpinBox(GruppeEingabe), "EingabeJahr");
    EingabeJahr->setRange(1990, 2100);
    EingabeJahr->setKeyboardTracking(false);
    SchalterZuweisen = benannt(new QPushButton(QStringLiteral("zuweisen"), GruppeEingabe), "SchalterZuweisen");
    CheckGleicherTag = benannt(
        new QCheckBox(QStringLiteral(" ebenso alle anderen Abschnitte des gleichen Tages "), GruppeEingabe),
        "CheckGleicherTag");
    for (QWidget* w : std::initializer_list<QWidget*>{LabelAbschnitt, EingabeTagMonat, EingabeJahr, SchalterZuweisen,
                                                      CheckGleicherTag})
        ev->addWidget(w);
    haupt->addWidget(GruppeEingabe);

    auto* gruppeOK = benannt(new QGroupBox(this), "GruppeOK");
    auto* ov = new QHBoxLayout(gruppeOK);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), gruppeOK), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch"), gruppeOK), "SchalterAbbruch");
    SchalterNochmal = benannt(new QPushButton(QStringLiteral("rück-\ngängig"), gruppeOK), "SchalterNochmal");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), gruppeOK), "HelpBtn");
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    for (QPushButton* b : {SchalterOK, SchalterAbbruch, SchalterNochmal, HelpBtn}) ov->addWidget(b);
    haupt->addWidget(gruppeOK);

    connect(LBox, &QListWidget::itemSelectionChanged, this, &TDatumAendern::LBoxClick);
    connect(SchalterZuweisen, &QPushButton::clicked, this, &TDatumAendern::SchalterZuweisenClick);
    connect(SchalterNochmal, &QPushButton::clicked, this, &TDatumAendern::SchalterNochmalClick);
    connect(SchalterOK, &QPushButton::clicked, this, &TDatumAendern::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Datum_aendern")); });
}

void TDatumAendern::Scalieren() {
    ui::Scalieren(this);
    // Day and month are seen whole beside the long check box, in the scaled font.
    EingabeTagMonat->setMinimumWidth(ui::feldbreite(EingabeTagMonat, QStringLiteral("00.00.")));
}

void TDatumAendern::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

QString TDatumAendern::zeigeDatum(const QString& datum) const {
    return europa_ && datum != kLeeresDatum ? DateToIsoText(datum) : datum;
}

void TDatumAendern::FormActivate() {
    europa_ = meet_.ctx().standard.StdDatumEuropa;
    ui::deklariereFeld(EingabeTagMonat, ui::Feldart::Datum, europa_ ? QStringLiteral("!-00-00;1;_") : QStringLiteral("!00\\.00\\.;1;_"));
    SchalterNochmal->setEnabled(false);
    CheckJahrgaengeAendern->setChecked(true);
    CheckPunkteAendern->setChecked(true);
    QVector<int> stopps;
    for (int s : {5, 40, 120, 165}) stopps << s + 1;
    LBox->SetTabStops(stopps);
    try {
        modell_.lade(meet_.wkTitelDatei().readAll());
    } catch (const MeetIoError& f) {
        zeigeFehler(f.meldung());
    }
    ZeigeLBox(0);
    if (LBox->count() > 0) LBoxClick();
}

void TDatumAendern::ZeigeLBox(int position) {
    SchalterOK->setEnabled(false);
    SchalterAbbruch->setDefault(true);
    GruppeEingabe->hide();
    const QSignalBlocker still(LBox);
    LBox->clear();
    for (const AbschnittsZeile& z : modell_.benutzteZeilen())
        LBox->addItem(QStringLiteral("\t%1\t%2 - %3\t%4\t%5")
                          .arg(z.abschnitt, 3)
                          .arg(z.vonWk, 3)
                          .arg(z.bisWk, 3)
                          .arg(zeigeDatum(z.altesDatum), zeigeDatum(z.neuesDatum)));
    QStringList zeilen{Spaltenkoepfe->text()};
    for (int i = 0; i < LBox->count(); ++i) zeilen << LBox->item(i)->text();
    LBox->weiteSpaltenFuer(zeilen);
    LBox->setEnabled(LBox->count() > 0);
    if (LBox->count() == 0) return;
    if (modell_.vollstaendig()) {
        SchalterOK->setEnabled(true);
        SchalterOK->setDefault(true);
    }
    LBox->setCurrentRow(std::min(position, LBox->count() - 1));
    LBox->setFocus();
}

int TDatumAendern::gewaehlterAbschnitt() const {
    const QListWidgetItem* item = LBox->currentItem();
    if (!item) return 0;
    return TrimBlanks(item->text().section(QLatin1Char('\t'), 1, 1)).toInt();
}

void TDatumAendern::LBoxClick() {
    const int s = gewaehlterAbschnitt();
    if (s < 1) return;
    GruppeEingabe->show();
    LabelAbschnitt->setText(QStringLiteral("Abschnitt %1").arg(s));
    const AbschnittsZeile& z = modell_.zeile(s);
    const QString datum = z.neuesDatum != kLeeresDatum ? z.neuesDatum : z.altesDatum;
    EingabeTagMonat->setText(europa_ ? QStringLiteral("-%1-%2").arg(datum.mid(3, 2), datum.left(2)) : datum.left(6));
    EingabeJahr->setValue(modell_.vorgeschlagenesJahr(s));
    EingabeJahr->setEnabled(!modell_.jahrFest(s));
    EingabeTagMonat->setFocus();
}

void TDatumAendern::SchalterZuweisenClick() {
    const int s = gewaehlterAbschnitt();
    if (s < 1) return;
    const auto wert = EingabeTagMonat->wert();
    if (!wert) return;
    const QString t = *wert;
    const int tag = (europa_ ? t.mid(4, 2) : t.mid(0, 2)).toInt();
    const int monat = (europa_ ? t.mid(1, 2) : t.mid(3, 2)).toInt();
    // A day the year does not have would go into every section and event of that day.
    if (!ui::datumAusText(QStringLiteral("%1.%2.%3").arg(tag).arg(monat).arg(EingabeJahr->value(), 4, 10, QLatin1Char('0')), 1990, 2100)) {
        ui::weiseZurueck(EingabeTagMonat, ui::kMeldungDatum);
        return;
    }
    modell_.zuweisen(s, tag, monat, EingabeJahr->value(), CheckGleicherTag->isChecked());
    ZeigeLBox(LBox->currentRow());
    LBoxClick();
    SchalterNochmal->setEnabled(true);
    CheckGleicherTag->setChecked(false);
}

void TDatumAendern::SchalterNochmalClick() {
    modell_.rueckgaengig();
    ZeigeLBox(0);
    LBoxClick();
    SchalterNochmal->setEnabled(false);
}

void TDatumAendern::SchalterOKClick() {
    if (!modell_.vollstaendig()) return;
    // Under the meet lock of the edited meet: no other station works in it while its
    // dates and years move. Refused (the lock routines say so): nothing was written and
    // OK can be pressed again.
    Ordnersperre sperre(meet_.ctx(), meet_.folder());
    if (!sperre.nimm()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        schreibeDatumAenderung(sperre.recht(), meet_, modell_, CheckJahrgaengeAendern->isChecked(), [] {
            return ZeigeMeldung(QStringLiteral("Handelt es sich bei dieser Veranstaltung\n\num einen DMS-J ?"), 2, 1, skJa,
                                skNein, 0, 0, 'C', 3, mrJa, true) == mrJa;
        });
    } catch (const MeetIoError& f) {
        QApplication::restoreOverrideCursor();
        zeigeFehler(f.meldung());
        // The command ends with the error: the files hold the old state (or, where the
        // error came after the new one was fixed, the new one once the next lock
        // completes it). A second OK here would move the years from the wrong start.
        reject();
        return;
    }
    QApplication::restoreOverrideCursor();
    accept();
}

} // namespace wellar::meet
