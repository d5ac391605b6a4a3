#include "tsortieren_me_pro.h"
#include "bildschirmpassung.h"

#include "sortieranfrage.h"
#include "startliste.h"

#include "dialoghelfer.h"
#include "fortschrittsdialog.h"
#include "hinweis.h"
#include "scaling.h"
#include "sperren.h"
#include "standard.h"
#include "wktitel.h"

#include "people/tvereinsauswahl.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace wellar {

namespace {

// The club choice of the clean-ups, in the club selection dialog.
class DialogVereinsWahl : public VereinsWahl {
public:
    explicit DialogVereinsWahl(QWidget* parent) : parent_(parent) {}
    std::set<int> waehleVereine(const QStringList& zeilen, const QStringList& memo) override {
        TVereinsauswahl d(parent_);
        d.Mehrfachauswahl = true;
        d.Scalieren();
        d.fuelleVereinsliste(zeilen);
        d.setzeMemo(memo);
        d.SchalterAlleVereineClick();
        if (d.exec() != QDialog::Accepted) return {};
        const std::vector<int> v = d.gewaehlteVereine();
        return std::set<int>(v.begin(), v.end());
    }

private:
    QWidget* parent_;
};

QString titel(char art) {
    switch (art) {
    case 'L': return QStringLiteral("Endzeiten etc. löschen");
    case 'P': return QStringLiteral("Sortieren des Protokolls");
    case 'T': return QStringLiteral("Sortieren des Testprotokolls");
    case 'E': return QStringLiteral("Endzeiten wie Meldezeiten");
    default: return QStringLiteral("Sortieren der Meldungsliste");
    }
}

QString hilfeThema(char art) {
    switch (art) {
    case 'E': return QStringLiteral("Endzeiten_wie_Meldezeiten");
    case 'L': return QStringLiteral("Endzeiten_etc._loeschen");
    case 'P': return QStringLiteral("Sortieren_des_Protokolls");
    case 'T': return QStringLiteral("Sortieren_des_Testprotokolls");
    default: return QStringLiteral("Sortieren_der_Meldungsliste");
    }
}

} // namespace

TSortieren_Me_Pro::TSortieren_Me_Pro(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("TSortieren_Me_Pro"));
    setWindowTitle(titel('M'));
    setWindowFlag(Qt::WindowSystemMenuHint, false);
    auto* haupt = new QVBoxLayout(this);
    auto benenne = [](QWidget* w, const char* name) { w->setObjectName(QString::fromUtf8(name)); };

    auto* gruppeWk = new QGroupBox(QStringLiteral(" WK-Auswahl "), this);
    auto* wk = new QGridLayout(gruppeWk);
    SpeedVonWK = new QPushButton(QStringLiteral("von WK"), gruppeWk);
    SpeedBisWk = new QPushButton(QStringLiteral("bis WK"), gruppeWk);
    vonWK = new QComboBox(gruppeWk);
    bisWK = new QComboBox(gruppeWk);
    SpinAbschnitt = new QSpinBox(gruppeWk);
    SpinAbschnitt->setToolTip(QStringLiteral("Schnellwahl eines Veranstaltungs-Abschnittes"));
    SpinAbschnitt->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    SpinAbschnitt->setFixedWidth(20);
    benenne(SpeedVonWK, "SpeedVonWK");
    benenne(SpeedBisWk, "SpeedBisWk");
    benenne(vonWK, "vonWK");
    benenne(bisWK, "bisWK");
    benenne(SpinAbschnitt, "SpinAbschnitt");
    wk->addWidget(SpeedVonWK, 0, 0);
    wk->addWidget(vonWK, 0, 1);
    wk->addWidget(SpeedBisWk, 1, 0);
    wk->addWidget(bisWK, 1, 1);
    wk->addWidget(SpinAbschnitt, 0, 2, 2, 1);
    haupt->addWidget(gruppeWk);

    auto* gruppeOpt = new QGroupBox(QStringLiteral(" Optionen "), this);
    auto* opt = new QVBoxLayout(gruppeOpt);
    auto box = [&](QCheckBox*& c, const char* name, const char* text) {
        c = new QCheckBox(QString::fromUtf8(text), gruppeOpt);
        benenne(c, name);
        opt->addWidget(c);
    };
    box(Endzeiten, "Endzeiten", "   Zwischen-, Endzeiten && \"n.a.St\"-Vermerke löschen");
    box(CheckStaffelteilnehmer, "CheckStaffelteilnehmer", "   Staffelteilnehmer löschen   (einzelne Vereine)");
    box(AbmeldungAusMeldeergebnis, "AbmeldungAusMeldeergebnis", "   Abm&eldungen aus Meldeergebnis entfernen");
    box(MeldungenOhneMeldeergebnisLoeschen, "MeldungenOhneMeldeergebnisLoeschen",
        "   \"Meldungen ohne Meldeergebnis-Eintrag\" löschen");
    box(Check_anschliessend_sichern, "Check_anschließend_sichern", "   anschließend temp. Datensicherung  ");
    box(Check_mitSubDir, "Check_mitSubDir", "   mit Unterverzeichnissen   (evtl. sehr zeitintensiv)");
    box(PlatzhalterMeldungenLoeschen, "PlatzhalterMeldungenLoeschen",
        "   \"Meldungen mit Platzhalter-Namen\" löschen   (einzelne Vereine)");
    box(Abmeldungen_E, "Abmeldungen_E", "   Abmeldevermerke \"einzelne Strecken\" löschen");
    box(Abmeldungen_G, "Abmeldungen_G", "   Abmeldevermerke \"ganze Veranstaltung\" löschen");
    box(NaStZurueck, "NaStZurueck", "   \"n.a.St.\"-Vermerke löschen");
    box(Pflichtzeit, "Pflichtzeit", "   ENM-Pflichtzeit-Nachweise löschen");
    box(NaStSperren, "NaStSperren", "   \"n.a.St.\"  für den Rest des Abschnitts sperren");
    auto* laufZeile = new QHBoxLayout;
    CheckLauf = new QCheckBox(QStringLiteral("   nur die Läufe 1 bis"), gruppeOpt);
    benenne(CheckLauf, "CheckLauf");
    LaufNr = new QComboBox(gruppeOpt);
    benenne(LaufNr, "LaufNr");
    laufZeile->addWidget(CheckLauf);
    laufZeile->addWidget(LaufNr);
    laufZeile->addStretch();
    opt->addLayout(laufZeile);
    box(CheckRekordeLoeschen, "CheckRekordeLoeschen", "   alte Rekordvermerke vorher löschen");
    box(CheckDovrakModulSortieren, "CheckDovrakModulSortieren", "   autom. Sortieren laut ZUV-Dovrak-Modul  ");
    haupt->addWidget(gruppeOpt);

    LabelZUVDovrak = new QLabel(QStringLiteral("!   Fernsteuerung aktiviert  !"), this);
    LabelProbe = new QLabel(QStringLiteral("!   Testprotokoll  !"), this);
    benenne(LabelZUVDovrak, "LabelZUVDovrak");
    benenne(LabelProbe, "LabelProbe");
    for (QLabel* l : {LabelZUVDovrak, LabelProbe}) {
        l->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
        l->setAlignment(Qt::AlignCenter);
        haupt->addWidget(l);
    }

    GruppeSortieren = new QGroupBox(QStringLiteral(" Sortieren "), this);
    auto* kn = new QHBoxLayout(GruppeSortieren);
    PanelSucheArbeit = new QLabel(GruppeSortieren);
    benenne(PanelSucheArbeit, "PanelSucheArbeit");
    PanelSucheArbeit->setAlignment(Qt::AlignCenter);
    PanelSucheArbeit->setAutoFillBackground(true);
    PanelSucheArbeit->setMinimumWidth(160);
    SchalterOK = new QPushButton(QStringLiteral("&OK"), GruppeSortieren);
    CancelBtn = new QPushButton(QStringLiteral("&Abbruch"), GruppeSortieren);
    HelpBtn = new QPushButton(QStringLiteral("&Hilfe"), GruppeSortieren);
    benenne(SchalterOK, "SchalterOK");
    benenne(CancelBtn, "CancelBtn");
    benenne(HelpBtn, "HelpBtn");
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(CancelBtn, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    kn->addWidget(PanelSucheArbeit);
    kn->addWidget(SchalterOK);
    kn->addWidget(CancelBtn);
    kn->addWidget(HelpBtn);
    haupt->addWidget(GruppeSortieren);
    // Fits a laptop screen: the options scroll, the buttons stay visible.
    ui::rollbarerInhalt(this, GruppeSortieren);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(5000);

    connect(vonWK, &QComboBox::currentIndexChanged, this, [this] {
        if (aktiv_) vonWKChange();
    });
    connect(bisWK, &QComboBox::currentIndexChanged, this, [this] {
        if (aktiv_) bisWKChange();
    });
    connect(SpeedVonWK, &QPushButton::clicked, this, [this] { SpeedVonWKClick(); });
    connect(SpeedBisWk, &QPushButton::clicked, this, [this] { SpeedBisWkClick(); });
    connect(SpinAbschnitt, &QSpinBox::valueChanged, this, [this](int v) {
        if (!aktiv_ || v == abschnitt_) return;
        if (v > abschnitt_)
            SpinAbschnittUpClick();
        else
            SpinAbschnittDownClick();
        const QSignalBlocker sperre(SpinAbschnitt);
        SpinAbschnitt->setValue(abschnitt_);
    });
    connect(CheckLauf, &QCheckBox::clicked, this, [this] { CheckLaufClick(); });
    connect(Abmeldungen_G, &QCheckBox::clicked, this, [this] { Abmeldungen_GClick(); });
    connect(PlatzhalterMeldungenLoeschen, &QCheckBox::clicked, this, [this] { PlatzhalterMeldungenLoeschenClick(); });
    connect(MeldungenOhneMeldeergebnisLoeschen, &QCheckBox::clicked, this,
            [this] { MeldungenOhneMeldeergebnisLoeschenClick(); });
    connect(CheckRekordeLoeschen, &QCheckBox::clicked, this, [this] { CheckRekordeLoeschenClick(); });
    connect(CheckDovrakModulSortieren, &QCheckBox::clicked, this, [this] { CheckDovrakModulSortierenClick(); });
    connect(Check_anschliessend_sichern, &QCheckBox::toggled, this, [this](bool an) {
        Check_mitSubDir->setVisible(an && !Check_anschliessend_sichern->isHidden());
    });
    connect(SchalterOK, &QPushButton::clicked, this, [this] {
        SchalterOKClick();
        accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void TSortieren_Me_Pro::Scalieren() { ui::Scalieren(this); }

int TSortieren_Me_Pro::vonNr() const { return vonWK->currentIndex() + 1; }
int TSortieren_Me_Pro::bisNr() const { return bisWK->currentIndex() + 1; }

void TSortieren_Me_Pro::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

void TSortieren_Me_Pro::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    FormDeactivate();
}

void TSortieren_Me_Pro::FormDeactivate() {
    Timer1->stop();
    setWindowTitle(titel('M'));
}

void TSortieren_Me_Pro::FormActivate() {
    aktiv_ = false;
    const bool freiwasser = meet_.titelSatz().Freiwasser;
    const char art = SortierArt;
    setWindowTitle(titel(art));
    for (QCheckBox* c : {Endzeiten, CheckStaffelteilnehmer, AbmeldungAusMeldeergebnis, MeldungenOhneMeldeergebnisLoeschen,
                         PlatzhalterMeldungenLoeschen, Abmeldungen_E, Abmeldungen_G, NaStZurueck})
        c->setVisible(true);
    for (QWidget* w : std::initializer_list<QWidget*>{LabelProbe, NaStSperren, CheckLauf, CheckRekordeLoeschen,
                                                       CheckDovrakModulSortieren, LaufNr, LabelZUVDovrak,
                                                       Check_anschliessend_sichern, Pflichtzeit})
        w->setVisible(false);
    for (QCheckBox* c : findChildren<QCheckBox*>()) {
        c->setChecked(false);
        c->setEnabled(true);
    }
    CheckRekordeLoeschen->setChecked(protokollschalter().CheckRekordeLoeschen);
    Check_anschliessend_sichern->setChecked(true);
    Check_mitSubDir->setChecked(protokollschalter().Check_anschliessend_sichern);
    Check_mitSubDir->setVisible(false);
    PanelSucheArbeit->setVisible(false);
    SchalterOK->setVisible(true);
    SchalterOK->setEnabled(true);
    SchalterOK->setDefault(true);
    ui::setzeSchalterKind(CancelBtn, skAbbruch);
    CancelBtn->setEnabled(true);
    fernsteuerung_ = false;
    fehlversuche_ = 0;

    if (art == 'M' || art == 'L') {
        Pflichtzeit->setVisible(true);
        if (freiwasser) {
            AbmeldungAusMeldeergebnis->setVisible(false);
            MeldungenOhneMeldeergebnisLoeschen->setVisible(false);
        }
    } else {
        for (QCheckBox* c : {Endzeiten, CheckStaffelteilnehmer, AbmeldungAusMeldeergebnis,
                             MeldungenOhneMeldeergebnisLoeschen, PlatzhalterMeldungenLoeschen, Abmeldungen_G, NaStZurueck})
            c->setVisible(false);
    }
    if (art == 'P') {
        NaStSperren->setVisible(true);
        NaStSperren->setChecked(meet_.ctx().standard.StdNAStSperren);
        NAStSperrenWert = true;
        CheckLauf->setVisible(true);
        CheckLauf->setText(freiwasser ? QStringLiteral("   Vorab-Sortieren") : QStringLiteral("   nur die Läufe 1 bis"));
        // The year choice comes with the protocol printout.
        if (!protokollSortierHaken().jahrgangsWahl) {
            CheckLauf->setEnabled(false);
            CheckLauf->setToolTip(kNochNichtVerfuegbar);
        }
        CheckRekordeLoeschen->setVisible(true);
        CheckDovrakModulSortieren->setVisible(!freiwasser);
        Check_anschliessend_sichern->setVisible(true);
        Check_mitSubDir->setVisible(true);
    }
    if (art == 'T' || art == 'E') {
        LabelProbe->setText(art == 'T' ? QStringLiteral("!   Testprotokoll  !") : QStringLiteral("!   Hilfetext beachten  !"));
        LabelProbe->setVisible(true);
        Abmeldungen_E->setVisible(false);
    }

    vonWK->clear();
    bisWK->clear();
    vonWK->addItems(meet_.listeWkFolge);
    bisWK->addItems(meet_.listeWkFolge);
    vonWK->setCurrentIndex(0);
    bisWK->setCurrentIndex(art == 'P' ? 0 : bisWK->count() - 1);
    for (QWidget* w : std::initializer_list<QWidget*>{vonWK, bisWK, SpeedVonWK, SpeedBisWk}) {
        w->setVisible(true);
        w->setEnabled(true);
    }
    if (SortiereProtokollAutomatischP || SortiereProtokollAutomatischE || SortiereProtokollAutomatischN) {
        vonWK->setCurrentIndex(std::max(0, vorgabeVon - 1));
        bisWK->setCurrentIndex(std::max(0, (vorgabeBis > 0 ? vorgabeBis : vorgabeVon) - 1));
        vonWK->setEnabled(false);
        bisWK->setEnabled(false);
        CheckDovrakModulSortieren->setEnabled(false);
        if (SortiereProtokollAutomatischN)
            for (QCheckBox* c : {Abmeldungen_E, Abmeldungen_G, NaStSperren, CheckLauf}) c->setEnabled(false);
    }
    abschnitt_ = 0;
    SpinAbschnitt->setRange(0, std::max(1, int(meet_.listeAbschnittVon.size())));
    SpinAbschnitt->setValue(0);
    aktiv_ = true;
    if (art == 'P') bisWKChange();
    SetzeWkSchalter();
    SpinAbschnitt->setEnabled(vonWK->isEnabled());
    if (vonWK->isEnabled())
        vonWK->setFocus();
    else
        SchalterOK->setFocus();
    if (SortiereProtokollAutomatischN) QTimer::singleShot(0, this, [this] { AutomatischesEnde(); });
}

void TSortieren_Me_Pro::AutomatischesEnde() {
    SchalterOKClick();
    accept();
}

void TSortieren_Me_Pro::SetzeWkSchalter() {
    const int letzter = bisWK->count() - 1;
    SpeedVonWK->setFlat(!((vonWK->currentIndex() != 0 || bisWK->currentIndex() != 0) && vonWK->isEnabled()));
    SpeedBisWk->setFlat(!(!(vonWK->currentIndex() == letzter && bisWK->currentIndex() == letzter) && bisWK->isEnabled()));
}

void TSortieren_Me_Pro::vonWKChange() {
    if (bisWK->currentIndex() < vonWK->currentIndex() || SortierArt == 'P') {
        const QSignalBlocker b(bisWK);
        bisWK->setCurrentIndex(vonWK->currentIndex());
    }
    if (SortierArt == 'P') bisWKChange();
    SetzeWkSchalter();
}

void TSortieren_Me_Pro::bisWKChange() {
    if (bisWK->currentIndex() < vonWK->currentIndex()) {
        const QSignalBlocker b(vonWK);
        vonWK->setCurrentIndex(bisWK->currentIndex());
    }
    if (SortierArt == 'P') {
        const bool einer = vonWK->currentIndex() == bisWK->currentIndex();
        if (protokollSortierHaken().jahrgangsWahl && !SortiereProtokollAutomatischN) CheckLauf->setEnabled(einer);
        if (!CheckLauf->isEnabled() && CheckLauf->isChecked()) {
            CheckLauf->setChecked(false);
            CheckLaufClick();
        }
        LaufNr->setVisible(CheckLauf->isChecked());
        if (CheckLauf->isChecked()) SetzeLaufNr();
    }
    SetzeWkSchalter();
}

void TSortieren_Me_Pro::SpeedVonWKClick() {
    if (!vonWK->isEnabled()) return;
    vonWK->setCurrentIndex(vonWK->currentIndex() != 0 ? 0 : bisWK->currentIndex());
    vonWK->setFocus();
    SetzeWkSchalter();
}

void TSortieren_Me_Pro::SpeedBisWkClick() {
    if (!bisWK->isEnabled()) return;
    const int letzter = bisWK->count() - 1;
    bisWK->setCurrentIndex(bisWK->currentIndex() == letzter ? vonWK->currentIndex() : letzter);
    bisWK->setFocus();
    SetzeWkSchalter();
}

void TSortieren_Me_Pro::SpinAbschnittUpClick() {
    if (abschnitt_ < int(meet_.listeAbschnittVon.size())) ++abschnitt_;
    if (abschnitt_ < 1) return;
    vonWK->setCurrentIndex(meet_.listeAbschnittVon.value(abschnitt_ - 1).toInt() - 1);
    bisWK->setCurrentIndex(meet_.listeAbschnittBis.value(abschnitt_ - 1).toInt() - 1);
    SetzeWkSchalter();
}

void TSortieren_Me_Pro::SpinAbschnittDownClick() {
    if (abschnitt_ > 1) --abschnitt_;
    if (abschnitt_ < 1) return;
    vonWK->setCurrentIndex(meet_.listeAbschnittVon.value(abschnitt_ - 1).toInt() - 1);
    bisWK->setCurrentIndex(meet_.listeAbschnittBis.value(abschnitt_ - 1).toInt() - 1);
    SetzeWkSchalter();
}

void TSortieren_Me_Pro::CheckLaufClick() {
    if (CheckLauf->isChecked()) {
        NAStSperrenWert = NaStSperren->isChecked();
        NaStSperren->setChecked(false);
        NaStSperren->setEnabled(false);
        if (!meet_.titelSatz().Freiwasser) SetzeLaufNr();
    } else {
        LaufNr->setVisible(false);
        NaStSperren->setEnabled(true);
        NaStSperren->setChecked(NAStSperrenWert);
    }
}

void TSortieren_Me_Pro::SetzeLaufNr() {
    const int e = vonNr();
    LaufNr->clear();
    if (e >= 1) {
        meet_.AssignEventFiles(e);
        const int bahnen = GetLaneCount(meet_);
        Startliste liste;
        try {
            liste = Startliste::lesen(meet_, e, std::max(1, bahnen));
        } catch (const MeetIoError& f) {
            // A start list cut short: the file's error, and no heat to choose.
            zeigeFehler(f.meldung());
        }
        if (bahnen > 0 && liste.modus() != kModusABFinale)
            for (int h = 1; h < liste.anzahlLaeufe(); ++h)
                LaufNr->addItem(QString::number(h).rightJustified(3, QLatin1Char(' ')));
    }
    LaufNr->setVisible(true);
    if (LaufNr->count() > 0) {
        LaufNr->setCurrentIndex(0);
        return;
    }
    QApplication::beep();
    CheckLauf->setChecked(false);
    LaufNr->setVisible(false);
    NaStSperren->setEnabled(true);
    NaStSperren->setChecked(NAStSperrenWert);
    CheckDovrakModulSortieren->setVisible(false);
    CheckDovrakModulSortieren->setChecked(false);
}

void TSortieren_Me_Pro::Abmeldungen_GClick() {
    if (Abmeldungen_G->isChecked()) {
        Abmeldungen_E->setChecked(true);
        Abmeldungen_E->setEnabled(false);
    } else {
        Abmeldungen_E->setEnabled(true);
    }
}

void TSortieren_Me_Pro::PlatzhalterMeldungenLoeschenClick() {
    if (!PlatzhalterMeldungenLoeschen->isChecked()) return;
    PlatzhalterMeldungenLoeschen->setChecked(
        ZeigeMeldung(QStringLiteral("Meldungen mit Platzhalter-Namen\n(Pünktchen-Namen) werden\n\nu n w i d e r r u f l i c h\n\n"
                                    "aus der Veranstaltung gelöscht !"),
                     2, 1, skOK, skAbbruch, 0, 0, 'W', 3, 0, true) == mrOK);
}

void TSortieren_Me_Pro::MeldungenOhneMeldeergebnisLoeschenClick() {
    if (!MeldungenOhneMeldeergebnisLoeschen->isChecked()) return;
    MeldungenOhneMeldeergebnisLoeschen->setChecked(
        ZeigeMeldung(QStringLiteral("Meldungen, die nicht im Meldeergebnis\naufgeführt sind, werden\n\nu n w i d e r r u f l i c h\n\n"
                                    "aus der Veranstaltung gelöscht !"),
                     2, 1, skOK, skAbbruch, 0, 0, 'W', 3, 0, true) == mrOK);
}

void TSortieren_Me_Pro::CheckRekordeLoeschenClick() {
    if (!CheckRekordeLoeschen->isChecked())
        ZeigeMeldung(QStringLiteral("Bitte beachten Sie den Hilfetext !"), 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
}

void TSortieren_Me_Pro::CheckDovrakModulSortierenClick() {
    if (CheckDovrakModulSortieren->isChecked()) {
        for (QWidget* w : std::initializer_list<QWidget*>{vonWK, bisWK, SpeedVonWK, SpeedBisWk, LaufNr}) w->setVisible(false);
        Abmeldungen_E->setEnabled(false);
        Abmeldungen_G->setEnabled(false);
        CheckLauf->setChecked(false);
        CheckLauf->setEnabled(false);
        NaStSperren->setEnabled(false);
        LabelZUVDovrak->setVisible(true);
        PanelSucheArbeit->setVisible(true);
        zeigeArbeit(QString(), GruppeSortieren->palette().color(QPalette::Window));
        SchalterOK->setEnabled(false);
        SchalterOK->setVisible(false);
        SchalterOK->setDefault(false);
        ui::setzeSchalterKind(CancelBtn, skEnde);
        CancelBtn->setEnabled(false);
        CancelBtn->setDefault(true);
        fernsteuerung_ = true;
        fehlversuche_ = 0;
        Timer1->start();
    } else {
        Timer1->stop();
        LabelZUVDovrak->setVisible(false);
        PanelSucheArbeit->setVisible(false);
        Abmeldungen_E->setEnabled(true);
        NaStSperren->setEnabled(true);
        CancelBtn->setEnabled(true);
        fernsteuerung_ = false;
    }
}

void TSortieren_Me_Pro::zeigeArbeit(const QString& text, const QColor& farbe) {
    PanelSucheArbeit->setText(text);
    QPalette p = PanelSucheArbeit->palette();
    p.setColor(QPalette::Window, farbe);
    PanelSucheArbeit->setPalette(p);
    PanelSucheArbeit->repaint();
}

bool TSortieren_Me_Pro::Timer1Timer() {
    const QColor grund = GruppeSortieren->palette().color(QPalette::Window);
    zeigeArbeit(QStringLiteral("Anfrage"), Qt::yellow);
    const Sortieranfrage a = uebernimmSortieranfrage(meet_, clientNummer(meet_));
    if (a.status == Anfragestatus::Keine) {
        fehlversuche_ = 0;
        // The request look shows briefly without holding up the window.
        QTimer::singleShot(500, this, [this, grund] {
            if (PanelSucheArbeit->text() == QLatin1String("Anfrage")) zeigeArbeit(QString(), grund);
        });
        return false;
    }
    if (a.status == Anfragestatus::Fehler) {
        // Tried again at the next ticks; after three failures the state stays shown.
        if (++fehlversuche_ >= 3)
            zeigeArbeit(QStringLiteral("Anfrage nicht lesbar: ") + a.fehler, QColor(255, 128, 128));
        return false;
    }
    fehlversuche_ = 0;
    zeigeArbeit(QStringLiteral("Sortiere"), Qt::cyan);
    CheckDovrakModulSortieren->setEnabled(false);
    Timer1->stop();
    bool ok = false;
    int von = 0, bis = 0;
    const bool gueltig = leseSortierbereich(meet_, a.inhalt, von, bis);
    {
        MeldungsStufeGuard still(100);
        if (gueltig) {
            const QSignalBlocker b1(vonWK), b2(bisWK);
            vonWK->setCurrentIndex(von - 1);
            bisWK->setCurrentIndex(bis - 1);
            SchalterOKClick();
            ok = SortierVorgangOK;
        }
    }
    if (fernsteuerung_) Timer1->start();
    CheckDovrakModulSortieren->setEnabled(true);
    if (!gueltig)
        zeigeArbeit(QStringLiteral("ungültige Anfrage verworfen"), QColor(255, 128, 128));
    else if (!ok)
        zeigeArbeit(QStringLiteral("WK ") + GetEventNumberText(meet_, von).trimmed() +
                        QStringLiteral(": Sortieren  n i c h t  erfolgreich"),
                    QColor(255, 128, 128));
    else
        zeigeArbeit(QString(), grund);
    return true;
}

MeldungslistenOptionen TSortieren_Me_Pro::meldungslistenOptionen() const {
    MeldungslistenOptionen o;
    auto an = [](const QCheckBox* c) { return !c->isHidden() && c->isChecked(); };
    o.Abmeldungen_G = an(Abmeldungen_G);
    o.Abmeldungen_E = an(Abmeldungen_E);
    o.Endzeiten = an(Endzeiten);
    o.CheckStaffelteilnehmer = an(CheckStaffelteilnehmer);
    o.NaStZurueck = an(NaStZurueck);
    o.MeldungenOhneMeldeergebnisLoeschen = an(MeldungenOhneMeldeergebnisLoeschen);
    o.PlatzhalterMeldungenLoeschen = an(PlatzhalterMeldungenLoeschen);
    o.AbmeldungAusMeldeergebnis = an(AbmeldungAusMeldeergebnis);
    o.Pflichtzeit = an(Pflichtzeit);
    return o;
}

void TSortieren_Me_Pro::protokollLauf() {
    ProtokollSortierOptionen o;
    o.modus = SortierArt;
    auto an = [](const QCheckBox* c) { return !c->isHidden() && c->isChecked(); };
    o.Abmeldungen_E = an(Abmeldungen_E);
    o.NaStSperren = an(NaStSperren);
    o.CheckLauf = an(CheckLauf);
    o.laufNr = LaufNr->currentIndex() + 1;
    o.CheckRekordeLoeschen = an(CheckRekordeLoeschen);
    o.automatisch = SortiereProtokollAutomatischP || SortiereProtokollAutomatischE || SortiereProtokollAutomatischN;
    o.unbeaufsichtigt = fernsteuerung_;
    Protokollsortierung lauf(meet_, vonNr(), bisNr(), o);
    std::unique_ptr<QProgressDialog> fortschritt;
    if (bisNr() > vonNr() && !fernsteuerung_ && isVisible()) {
        fortschritt = ui::neuerFortschrittsdialog(QStringLiteral("Das Protokoll wird sortiert ..."), bisNr() - vonNr() + 1, this);
        lauf.fortschritt = [&](int n, int) { fortschritt->setValue(n); };
    }
    SortierVorgangOK = lauf.lauf();
    // A lock of another workstation ends the dialog, except for the remote sorter,
    // which stays to serve the next request.
    if (lauf.sperreGefunden() && !fernsteuerung_) QTimer::singleShot(0, this, [this] { reject(); });
}

void TSortieren_Me_Pro::SchalterOKClick() {
    setEnabled(false);
    try {
        switch (SortierArt) {
        case 'P':
        case 'T': protokollLauf(); break;
        default: {
            DialogVereinsWahl wahl(this);
            FuehreMeldungslistenAktionAus(meet_, vonNr(), bisNr(), SortierArt, meldungslistenOptionen(), &wahl);
            break;
        }
        }
    } catch (const MeetIoError& f) {
        SortierVorgangOK = false;
        zeigeFehler(f.meldung());
    }
    setEnabled(true);
    if (SortierArt == 'P') {
        protokollschalter().CheckRekordeLoeschen = CheckRekordeLoeschen->isChecked();
        protokollschalter().Check_anschliessend_sichern = Check_mitSubDir->isChecked();
        anschliessend_sichern = Check_anschliessend_sichern->isChecked();
        sichern_SubDir = Check_mitSubDir->isChecked();
    }
}

void TSortieren_Me_Pro::CancelBtnClick() {
    Timer1->stop();
    SortierVorgangOK = false;
    reject();
}

void TSortieren_Me_Pro::HelpBtnClick() { ShowHelpPage(hilfeThema(SortierArt)); }

} // namespace wellar
