#include "tsortieren_st.h"
#include "bildschirmpassung.h"

#include "tjahrgangsauswahl.h"

#include "import/seitendialoge.h"

#include "dialoghelfer.h"
#include "fortschrittsdialog.h"
#include "fortschrittbeiseite.h"
#include "hinweis.h"
#include "scaling.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar {

namespace {

RotationsHaken& rotationsHaken() {
    static RotationsHaken h;
    return h;
}

const QString kFehlerMeldeergebnis = QStringLiteral(
    "Für mind. 1 dieser Wettkampf-Nummern\nbesteht bereits ein Meldeergebnis !\n\nDieses muss zunächst gelöscht werden.\n"
    "(Option \"Meldeergebnis löschen\")");

// The questions of the run, asked in the dialogs of the seeding dialog.
class DialogFragen : public SetzFragen {
public:
    explicit DialogFragen(TJahrgangsauswahl* jg) : jg_(jg) {}
    bool leereBahnImDrittenLauf() override {
        // The code-page dialog, relabelled as a two-way question.
        TBestimmeZeichensatz d(QApplication::activeWindow());
        d.Scalieren();
        d.setWindowTitle(QStringLiteral("4-Bahnen-Problem"));
        d.GruppeOk->setTitle(QStringLiteral(" Regel brechen "));
        d.Radio437->setText(QStringLiteral(" leere Bahn im dritten Lauf akzeptieren "));
        d.Radio850->setText(QStringLiteral(" nur zwei Bahnen im ersten Lauf belegen "));
        d.Anzeige437->setText(QStringLiteral(" \n Vorschrift:\n Der dritte und alle folgenden Läufe sind komplett zu belegen."));
        d.Anzeige850->setText(QStringLiteral(" \n Vorschrift:\n Es sind mindestens 3 Bahnen in jedem Lauf zu belegen."));
        for (QLabel* l : {d.Anzeige437, d.Anzeige850}) l->setStyleSheet(QStringLiteral("color: rgb(0, 84, 227);"));
        d.Memo1->setPlainText(QStringLiteral("Es liegen 9 Meldungen für 3 Läufe\nin einem 4-Bahnen-Becken vor.\n"
                                             "Wie möchten Sie die Vorschriften missachten ?"));
        d.HelpBtn->setEnabled(false);
        QApplication::restoreOverrideCursor();
        ui::FortschrittBeiseite beiseite;
        d.exec();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return d.Radio437->isChecked();
    }
    bool waehleJahrgangsgruppen(Setzlauf& lauf, int h) override {
        if (!jg_) return false;
        jg_->lauf = &lauf;
        jg_->aktHandicap = h;
        QApplication::restoreOverrideCursor();
        ui::FortschrittBeiseite beiseite;
        const bool ok = jg_->exec() == QDialog::Accepted;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return ok;
    }

private:
    TJahrgangsauswahl* jg_;
};

// Section borders of team championships by number of events.
std::vector<int> dmsGrenzen(int anzahl) {
    switch (anzahl) {
    case 52:
    case 78: return {26, 52};
    case 64: return {32};
    case 68: return {34};
    case 72: return {24, 48};
    default: return {};
    }
}

} // namespace

void setzeRotation(RotationsHaken haken) { rotationsHaken() = std::move(haken); }
const RotationsHaken& rotation() { return rotationsHaken(); }

TSortieren_ST::TSortieren_ST(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("TSortieren_ST"));
    setWindowTitle(QStringLiteral("Sortieren des Meldeergebnisses"));
    auto* haupt = new QGridLayout(this);
    auto benenne = [](QWidget* w, const char* name) { w->setObjectName(QString::fromLatin1(name)); };

    GruppeWK = new QGroupBox(QStringLiteral(" WK-Auswahl "), this);
    benenne(GruppeWK, "GruppeWK");
    auto* wk = new QGridLayout(GruppeWK);
    SpeedVonWK = new QPushButton(QStringLiteral("von WK"), GruppeWK);
    SpeedBisWk = new QPushButton(QStringLiteral("bis WK"), GruppeWK);
    vonWK = new QComboBox(GruppeWK);
    bisWK = new QComboBox(GruppeWK);
    SpinAbschnitt = new QSpinBox(GruppeWK);
    SpinAbschnitt->setToolTip(QStringLiteral("Schnellwahl eines Veranstaltungs-Abschnittes"));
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
    haupt->addWidget(GruppeWK, 0, 0);

    GruppeArt = new QGroupBox(QStringLiteral(" &Sortierart "), this);
    auto* art = new QVBoxLayout(GruppeArt);
    auto radio = [](QRadioButton*& r, const char* name, const char* text, QWidget* p, QBoxLayout* l) {
        r = new QRadioButton(QString::fromUtf8(text), p);
        r->setObjectName(QString::fromLatin1(name));
        r->setAutoExclusive(false);
        l->addWidget(r);
    };
    radio(RadioEntscheidung, "RadioEntscheidung", "  Entscheidungsläufe", GruppeArt, art);
    radio(RadioVorlauf, "RadioVorlauf", "  Vor- / Zwischenläufe", GruppeArt, art);
    radio(RadioEndlauf, "RadioEndlauf", "  A / B - Endläufe", GruppeArt, art);
    radio(RadioRotation, "RadioRotation", "  Rotationsverfahren", GruppeArt, art);
    radio(RadioAutomatisch, "RadioAutomatisch", "  jeden WK automatisch", GruppeArt, art);
    haupt->addWidget(GruppeArt, 1, 0);

    GruppeJg = new QGroupBox(QStringLiteral(" &Jahrgänge "), this);
    auto* jg = new QVBoxLayout(GruppeJg);
    radio(RadioAlleJg, "RadioAlleJg", "  alle Jahrgänge zusammen", GruppeJg, jg);
    radio(RadioJgEinzeln, "RadioJgEinzeln", "  jeden Jahrgang einzeln", GruppeJg, jg);
    radio(RadioJgGruppen, "RadioJgGruppen", "  Jahrgangsgruppen (Auswahl)", GruppeJg, jg);
    radio(RadioWieProtokoll, "RadioWieProtokoll", "  Jahrgangsgruppen (wie im Protokoll)", GruppeJg, jg);
    PanelReihenfolge = new QGroupBox(QStringLiteral("Reihenfolge"), GruppeJg);
    auto* rf = new QVBoxLayout(PanelReihenfolge);
    radio(RadioJungAlt, "RadioJungAlt", "  erst  \" jung \"  dann  \" alt \"", PanelReihenfolge, rf);
    radio(RadioAltJung, "RadioAltJung", "  erst  \" alt \"  dann  \" jung \"", PanelReihenfolge, rf);
    jg->addWidget(PanelReihenfolge);
    haupt->addWidget(GruppeJg, 0, 1, 2, 1);

    GruppeOptionen = new QGroupBox(QStringLiteral(" Optio&nen "), this);
    auto* op = new QGridLayout(GruppeOptionen);
    TextAbsolut2 = new QLabel(QStringLiteral(" Laufzahl"), GruppeOptionen);
    benenne(TextAbsolut2, "TextAbsolut2");
    op->addWidget(TextAbsolut2, 0, 1);
    auto box = [&](QCheckBox*& c, const char* name, const char* text, QSpinBox** spin, const char* spinName, int hoch,
                   const char* nach, int zeile, int spalte = 0) {
        c = new QCheckBox(QString::fromUtf8(text), GruppeOptionen);
        c->setObjectName(QString::fromLatin1(name));
        op->addWidget(c, zeile, spalte);
        if (spin) {
            *spin = new QSpinBox(GruppeOptionen);
            (*spin)->setObjectName(QString::fromLatin1(spinName));
            (*spin)->setRange(1, hoch);
            op->addWidget(*spin, zeile, 1);
            op->addWidget(new QLabel(QString::fromUtf8(nach), GruppeOptionen), zeile, 2);
        }
    };
    PanelAbsolut = new QGroupBox(GruppeOptionen);
    PanelAbsolut->setObjectName(QStringLiteral("PanelAbsolut"));
    auto* pa = new QHBoxLayout(PanelAbsolut);
    CheckAbsolut = new QCheckBox(QStringLiteral("   die absolut Schnellsten"), PanelAbsolut);
    CheckAbsolut->setObjectName(QStringLiteral("CheckAbsolut"));
    SpinAbsolut = new QSpinBox(PanelAbsolut);
    SpinAbsolut->setObjectName(QStringLiteral("SpinAbsolut"));
    SpinAbsolut->setRange(1, 9);
    pa->addWidget(CheckAbsolut);
    pa->addWidget(SpinAbsolut);
    pa->addWidget(new QLabel(QStringLiteral(" in die letzten Läufe setzen"), PanelAbsolut));
    op->addWidget(PanelAbsolut, 1, 0, 1, 3);
    box(CheckAKNichtDoppelt, "CheckAKNichtDoppelt", "   die schnellsten Läufe der AK", &SpinAKNichtDoppelt,
        "SpinAKNichtDoppelt", 9, " nicht doppelt belegen", 2);
    box(CheckAbsolutNichtDoppelt, "CheckAbsolutNichtDoppelt", "   die absolut schnellsten Läufe",
        &SpinAbsolutNichtDoppelt, "SpinAbsolutNichtDoppelt", 99, " nicht doppelt belegen", 3);
    // The plain options in a column of their own beside the counted ones.
    op->setColumnMinimumWidth(3, 20);
    box(CheckLauf2Fuellen, "CheckLauf2Fuellen", "  Lauf 2 möglichst füllen", nullptr, nullptr, 0, nullptr, 0, 4);
    box(CheckLauf2GanzFuellen, "CheckLauf2GanzFuellen", "  Lauf 2 füllen (Regel missachtend)", nullptr, nullptr, 0,
        nullptr, 1, 4);
    box(CheckTrenneHandicaps, "CheckTrenneHandicaps", "  nach Handicaps trennen", nullptr, nullptr, 0, nullptr, 2, 4);
    box(CheckLoeschen, "CheckLoeschen", "  Meldeergebnis löschen", nullptr, nullptr, 0, nullptr, 3, 4);
    op->setRowStretch(4, 1);
    haupt->addWidget(GruppeOptionen, 2, 0, 1, 3);

    auto* gruppe = new QGroupBox(QStringLiteral(" Sortieren "), this);
    auto* kn = new QHBoxLayout(gruppe);
    SchalterOK = new QPushButton(QStringLiteral("&OK"), gruppe);
    CancelBtn = new QPushButton(QStringLiteral("&Abbruch"), gruppe);
    HelpBtn = new QPushButton(QStringLiteral("&Hilfe"), gruppe);
    benenne(SchalterOK, "SchalterOK");
    benenne(CancelBtn, "CancelBtn");
    benenne(HelpBtn, "HelpBtn");
    kn->addWidget(SchalterOK);
    kn->addWidget(CancelBtn);
    kn->addWidget(HelpBtn);
    // The buttons beside the groups above the options, where the room is: on a laptop
    // screen every option is in view at once. (On a smaller one the program-wide
    // screen fitting lets the groups scroll and keeps the buttons below them.)
    haupt->addWidget(gruppe, 0, 2, 2, 1, Qt::AlignBottom);

    // Radios of a group exclude each other; each click runs its group's handler.
    auto gruppiere = [this](std::vector<QRadioButton*> rs, std::function<void()> handler) {
        for (QRadioButton* r : rs)
            connect(r, &QRadioButton::clicked, this, [this, r, rs, handler] {
                for (QRadioButton* o : rs) o->setChecked(o == r);
                if (aktiv_) handler();
            });
    };
    gruppiere({RadioEntscheidung, RadioVorlauf, RadioEndlauf, RadioRotation, RadioAutomatisch}, [this] { RadioArtClick(); });
    gruppiere({RadioAlleJg, RadioJgEinzeln, RadioJgGruppen, RadioWieProtokoll}, [this] { RadioJgClick(); });
    gruppiere({RadioJungAlt, RadioAltJung}, [] {});

    connect(vonWK, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!aktiv_) return;
        if (i > bisWK->currentIndex()) bisWK->setCurrentIndex(i);
        RadioArtClick();
    });
    connect(bisWK, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!aktiv_) return;
        if (i >= 0 && i < vonWK->currentIndex()) vonWK->setCurrentIndex(i);
        RadioArtClick();
    });
    connect(SpeedVonWK, &QPushButton::clicked, this, [this] {
        vonWK->setCurrentIndex(vonWK->currentIndex() == 0 ? bisWK->currentIndex() : 0);
    });
    connect(SpeedBisWk, &QPushButton::clicked, this, [this] {
        const int letzter = bisWK->count() - 1;
        bisWK->setCurrentIndex(bisWK->currentIndex() == letzter ? vonWK->currentIndex() : letzter);
    });
    connect(SpinAbschnitt, &QSpinBox::valueChanged, this, [this](int a) {
        if (a < 1 || a > meet_.listeAbschnittVon.size()) return;
        const int von = meet_.listeAbschnittVon.value(a - 1).toInt();
        const int bis = meet_.listeAbschnittBis.value(a - 1).toInt();
        if (von >= 1) vonWK->setCurrentIndex(von - 1);
        if (bis >= 1) bisWK->setCurrentIndex(bis - 1);
    });
    connect(CheckAbsolut, &QCheckBox::toggled, this, [this](bool an) {
        if (an) SpinAbsolut->setValue(1);
        const bool nd = an && doppelt();
        if (!nd) CheckAbsolutNichtDoppelt->setChecked(false);
        CheckAbsolutNichtDoppelt->setEnabled(nd);
        aktualisiereLaufzahl();
        PruefeMaxEinstellung();
    });
    for (QCheckBox* c : {CheckAKNichtDoppelt, CheckAbsolutNichtDoppelt})
        connect(c, &QCheckBox::toggled, this, [this, c](bool an) {
            QSpinBox* s = c == CheckAKNichtDoppelt ? SpinAKNichtDoppelt : SpinAbsolutNichtDoppelt;
            if (an) {
                s->setMinimum(RadioVorlauf->isChecked() ? 3 : 1);
                s->setValue(s->minimum());
            }
            aktualisiereLaufzahl();
            if (c == CheckAbsolutNichtDoppelt) PruefeMaxEinstellung();
        });
    connect(SpinAbsolut, &QSpinBox::valueChanged, this, [this] { PruefeMaxEinstellung(); });
    for (QSpinBox* s : {SpinAKNichtDoppelt, SpinAbsolutNichtDoppelt})
        connect(s, &QSpinBox::valueChanged, this, [this, s](int v) {
            if (s->hasFocus() && RadioAutomatisch->isChecked() && v < 3)
                ZeigeMeldung(QStringLiteral("Bei Vorläufen wird\ndieser Wert\nauf \"3\" geändert !"), 1, 1, skOK, 0, 0,
                             0, 'W', 3, mrOK, false);
        });
    connect(CheckLauf2Fuellen, &QCheckBox::toggled, this, [this](bool an) {
        if (an) CheckLauf2GanzFuellen->setChecked(false);
    });
    connect(CheckLauf2GanzFuellen, &QCheckBox::toggled, this, [this](bool an) {
        if (an) CheckLauf2Fuellen->setChecked(false);
    });
    connect(CheckLoeschen, &QCheckBox::clicked, this, [this] { CheckLoeschenClick(); });
    connect(SchalterOK, &QPushButton::clicked, this, [this] {
        SchalterOKClick();
        done(QDialog::Accepted);
    });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Sortieren_des_Meldeergebnisses")); });
}

void TSortieren_ST::Scalieren() { ui::Scalieren(this); }

int TSortieren_ST::vonNr() const { return vonWK->currentIndex() + 1; }
int TSortieren_ST::bisNr() const { return bisWK->currentIndex() + 1; }

bool TSortieren_ST::doppelt() const { return AktiveWKDoppeltBelegt(meet_, vonNr(), bisNr()); }
bool TSortieren_ST::dms() const { return meet_.titelSatz().DMSVeranstaltung; }

void TSortieren_ST::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TSortieren_ST::FormActivate() {
    aktiv_ = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    vonWK->clear();
    bisWK->clear();
    vonWK->addItems(meet_.listeWkFolge);
    bisWK->addItems(meet_.listeWkFolge);
    vonWK->setCurrentIndex(0);
    bisWK->setCurrentIndex(bisWK->count() - 1);
    SpinAbschnitt->setRange(0, int(meet_.listeAbschnittVon.size()));
    SpinAbschnitt->setValue(0);
    for (QRadioButton* r : {RadioEntscheidung, RadioVorlauf, RadioEndlauf, RadioRotation, RadioAutomatisch,
                            RadioAlleJg, RadioJgEinzeln, RadioJgGruppen, RadioWieProtokoll}) {
        r->setEnabled(true);
        r->setChecked(false);
    }
    for (QCheckBox* c : {CheckAbsolut, CheckAKNichtDoppelt, CheckAbsolutNichtDoppelt, CheckLauf2GanzFuellen,
                         CheckTrenneHandicaps, CheckLoeschen})
        c->setChecked(false);
    CheckLoeschen->setEnabled(true);
    CheckLauf2Fuellen->setChecked(lauf2FuellenVorgabe);
    RadioAutomatisch->setChecked(true);
    RadioAlleJg->setChecked(true);
    aktiv_ = true;
    RadioArtClick();

    if (dms()) {
        const int n = int(meet_.listeWkFolge.size());
        if (n == 24) {
            RadioAutomatisch->setChecked(false);
            RadioEntscheidung->setChecked(true);
            for (QRadioButton* r : {RadioEndlauf, RadioVorlauf, RadioRotation, RadioAutomatisch, RadioJgEinzeln,
                                    RadioJgGruppen, RadioWieProtokoll})
                r->setEnabled(false);
            RadioArtClick();
        } else {
            RadioAutomatisch->setChecked(false);
            RadioRotation->setChecked(true);
            for (QRadioButton* r : {RadioEndlauf, RadioVorlauf, RadioEntscheidung, RadioAutomatisch}) r->setEnabled(false);
            CheckLoeschen->setEnabled(false);
            RadioArtClick();
        }
        QString bahnen;
        int erster = 0;
        switch (n) {
        case 72: erster = 24; bahnen = QStringLiteral("     WK  1   Bahn 1\n     WK 25   Bahn 2\n     WK 49   Bahn 3\n"); break;
        case 68: erster = 34; bahnen = QStringLiteral("     WK  1   Bahn 1\n     WK 35   Bahn 2\n"); break;
        case 78: erster = 26; bahnen = QStringLiteral("     WK  1   Bahn 1\n     WK 27   Bahn 2\n     WK 53   Bahn 3\n"); break;
        case 52: erster = 26; bahnen = QStringLiteral("     WK  1   Bahn 1\n     WK 27   Bahn 2\n"); break;
        default: break;
        }
        if (erster > 0) {
            bisWK->setCurrentIndex(erster - 1);
            ZeigeMeldung(QStringLiteral("Bitte beachten Sie die Bahnverteilung\nin den verschiedenen Abschnitten:\n") + bahnen +
                             QStringLiteral("Sortieren Sie nicht über Abschnittsgrenzen hinweg.\n"
                                            "Weitere wichtige Hinweise finden Sie im Hilfetext."),
                         1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
        }
    }
    if (!rotation()) {
        RadioRotation->setEnabled(false);
        RadioRotation->setToolTip(kNochNichtVerfuegbar);
    }
    AusgangSperre = false;
    QApplication::restoreOverrideCursor();
    vonWK->setFocus();
}

void TSortieren_ST::SperreJgAuswahl() {
    RadioAlleJg->setChecked(true);
    for (QRadioButton* r : {RadioJgEinzeln, RadioJgGruppen, RadioWieProtokoll, RadioJungAlt, RadioAltJung})
        r->setChecked(false);
    GruppeJg->setEnabled(false);
    PanelReihenfolge->setEnabled(false);
    CheckAbsolut->setChecked(false);
    CheckAbsolut->setEnabled(false);
    aktualisiereLaufzahl();
}

void TSortieren_ST::RadioArtClick() {
    const bool endlauf = RadioEndlauf->isChecked();
    const bool rot = RadioRotation->isChecked();
    if (endlauf || rot) {
        SperreJgAuswahl();
        for (QCheckBox* c : {CheckLauf2Fuellen, CheckLauf2GanzFuellen, CheckTrenneHandicaps}) {
            if (rot) c->setChecked(false);
            c->setEnabled(!rot);
        }
        CheckAbsolutNichtDoppelt->setChecked(false);
        CheckAbsolutNichtDoppelt->setEnabled(false);
        aktualisiereLaufzahl();
        return;
    }
    if (CheckLoeschen->isChecked()) return;
    GruppeJg->setEnabled(true);
    PanelReihenfolge->setEnabled(false);
    PanelAbsolut->setEnabled(false);
    for (QCheckBox* c : {CheckLauf2Fuellen, CheckLauf2GanzFuellen, CheckTrenneHandicaps}) c->setEnabled(true);
    int minimum = 1, wert = 1;
    if (RadioVorlauf->isChecked()) minimum = wert = 3;
    if (RadioAutomatisch->isChecked()) wert = 3;
    for (QSpinBox* s : {SpinAKNichtDoppelt, SpinAbsolutNichtDoppelt}) {
        s->setMinimum(minimum);
        s->setValue(wert);
    }
    RadioJgClick();
}

void TSortieren_ST::PrJgEinzeln() {
    PanelReihenfolge->setEnabled(true);
    PanelAbsolut->setEnabled(true);
    CheckAbsolut->setEnabled(true);
    if (!RadioJungAlt->isChecked() && !RadioAltJung->isChecked()) RadioJungAlt->setChecked(true);
}

void TSortieren_ST::PrJgGruppen() {
    PanelReihenfolge->setEnabled(false);
    RadioJungAlt->setChecked(false);
    RadioAltJung->setChecked(false);
    PanelAbsolut->setEnabled(true);
    CheckAbsolut->setEnabled(true);
}

void TSortieren_ST::RadioJgClick() {
    const bool d = doppelt();
    if (RadioAlleJg->isChecked()) {
        PanelReihenfolge->setEnabled(false);
        PanelAbsolut->setEnabled(false);
        RadioJungAlt->setChecked(false);
        RadioAltJung->setChecked(false);
        CheckAbsolut->setChecked(false);
        CheckAKNichtDoppelt->setText(QStringLiteral("   die schnellsten Läufe der AK"));
        CheckAKNichtDoppelt->setChecked(false);
        CheckAKNichtDoppelt->setEnabled(false);
        if (!d) CheckAbsolutNichtDoppelt->setChecked(false);
        CheckAbsolutNichtDoppelt->setEnabled(d);
    } else {
        if (RadioJgEinzeln->isChecked()) {
            PrJgEinzeln();
            CheckAKNichtDoppelt->setText(QStringLiteral("   die schnellsten Läufe der Jg"));
        } else {
            PrJgGruppen();
            CheckAKNichtDoppelt->setText(QStringLiteral("   die schnellsten Läufe der AK"));
        }
        if (!d) CheckAKNichtDoppelt->setChecked(false);
        CheckAKNichtDoppelt->setEnabled(d);
        const bool nd = d && CheckAbsolut->isChecked();
        if (!nd) CheckAbsolutNichtDoppelt->setChecked(false);
        CheckAbsolutNichtDoppelt->setEnabled(nd);
    }
    aktualisiereLaufzahl();
}

void TSortieren_ST::aktualisiereLaufzahl() {
    SpinAbsolut->setVisible(CheckAbsolut->isChecked());
    SpinAKNichtDoppelt->setVisible(CheckAKNichtDoppelt->isChecked());
    SpinAbsolutNichtDoppelt->setVisible(CheckAbsolutNichtDoppelt->isChecked());
    TextAbsolut2->setVisible(CheckAbsolut->isChecked() || CheckAKNichtDoppelt->isChecked() ||
                             CheckAbsolutNichtDoppelt->isChecked());
}

void TSortieren_ST::PruefeMaxEinstellung() {
    const int hoch = !SpinAbsolut->isHidden() ? SpinAbsolut->value() : 99;
    const int tief = RadioVorlauf->isChecked() ? std::min(hoch, 3) : 1;
    SpinAbsolutNichtDoppelt->setRange(tief, hoch);  // keeps the value inside, else the nearer bound
}

void TSortieren_ST::CheckLoeschenClick() {
    const bool an = CheckLoeschen->isChecked();
    GruppeArt->setEnabled(!an);
    GruppeJg->setEnabled(!an);
    for (QRadioButton* r : {RadioEntscheidung, RadioVorlauf, RadioEndlauf, RadioRotation, RadioAutomatisch,
                            RadioAlleJg, RadioJgEinzeln, RadioJgGruppen, RadioWieProtokoll, RadioJungAlt, RadioAltJung}) {
        if (an) r->setChecked(false);
        r->setEnabled(!an);
    }
    for (QCheckBox* c : {CheckAbsolut, CheckAKNichtDoppelt, CheckAbsolutNichtDoppelt, CheckLauf2Fuellen,
                         CheckLauf2GanzFuellen, CheckTrenneHandicaps}) {
        if (an) c->setChecked(false);
        c->setEnabled(!an);
    }
    if (an) {
        PanelReihenfolge->setEnabled(false);
        PanelAbsolut->setEnabled(false);
        aktualisiereLaufzahl();
        return;
    }
    if (!rotation()) RadioRotation->setEnabled(false);
    RadioEntscheidung->setChecked(true);
    RadioAlleJg->setChecked(true);
    RadioArtClick();
}

bool TSortieren_ST::GruppeWKExit() {
    if (!dms()) return true;
    for (int grenze : dmsGrenzen(int(meet_.listeWkFolge.size())))
        if (vonNr() <= grenze && bisNr() > grenze) {
            ZeigeMeldung(QStringLiteral("Sie können nicht\nüber Abschnittsgrenzen hinweg sortieren !"), 1, 1, skOK, 0, 0,
                         0, 'E', 3, mrOK, true);
            bisWK->setFocus();
            return false;
        }
    return true;
}

SetzOptionen TSortieren_ST::optionen() const {
    SetzOptionen o;
    o.laufArt = RadioEntscheidung->isChecked() ? 'E'
                : RadioVorlauf->isChecked()    ? 'V'
                : RadioEndlauf->isChecked()    ? 'A'
                : RadioRotation->isChecked()   ? 'R'
                                               : 'U';
    o.jgModus = RadioJgEinzeln->isChecked()      ? JgModus::JgEinzeln
                : RadioJgGruppen->isChecked()    ? JgModus::JgGruppen
                : RadioWieProtokoll->isChecked() ? JgModus::WieProtokoll
                                                 : JgModus::AlleJg;
    o.jungAlt = !RadioAltJung->isChecked();
    o.CheckAbsolut = CheckAbsolut->isChecked();
    o.SpinAbsolut = SpinAbsolut->value();
    o.CheckAKNichtDoppelt = CheckAKNichtDoppelt->isChecked();
    o.SpinAKNichtDoppelt = SpinAKNichtDoppelt->value();
    o.CheckAbsolutNichtDoppelt = CheckAbsolutNichtDoppelt->isChecked();
    o.SpinAbsolutNichtDoppelt = SpinAbsolutNichtDoppelt->value();
    o.CheckLauf2Fuellen = CheckLauf2Fuellen->isChecked();
    o.CheckLauf2GanzFuellen = CheckLauf2GanzFuellen->isChecked();
    o.CheckTrenneHandicaps = CheckTrenneHandicaps->isChecked();
    o.CheckLoeschen = CheckLoeschen->isChecked();
    return o;
}

void TSortieren_ST::SchalterOKClick() {
    if (!GruppeWKExit()) {
        AusgangSperre = true;
        return;
    }
    const int von = vonNr(), bis = bisNr();
    const bool loeschen = CheckLoeschen->isChecked();
    const bool rot = RadioRotation->isChecked();
    if (!loeschen && !rot && ersterWkMitLaeufen(meet_, von, bis) != 0) {
        ZeigeMeldung(kFehlerMeldeergebnis, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false);
        AusgangSperre = true;
        return;
    }
    if (dms() && !meet_.listeWkFolge.isEmpty() && meet_.listeWkFolge.size() % 5 == 0)
        ZeigeMeldung(QStringLiteral("Bitte beachten Sie\n\ndie Hinweise zur Bahnverteilung\n\nim Hilfetext."), 1, 1, skOK,
                     0, 0, 0, 'W', 3, mrOK, false);
    if (!loeschen && doppelt() &&
        ZeigeMeldung(QStringLiteral("Doppelbahnbelegung\n\nSie dürfen jetzt nur dann sortieren,\nwenn die a- und b-Läufe\n"
                                    "g l e i c h z e i t i g   gestartet werden."),
                     2, 2, skOK, skAbbruch, 0, 0, 'W', 3, mrOK, true) != mrOK) {
        AusgangSperre = true;
        return;
    }
    if (loeschen &&
        ZeigeMeldung(QStringLiteral("Soll das Meldeergebnis dieser WK\nu n w i e d e r b r i n g l i c h\ngelöscht werden ?\n\n"
                                    "Während einer laufenden Veranstaltung\nkann dies zu erheblichen Problemen führen!"),
                     2, 2, skJa, skNein, 0, 0, 'C', 3, mrJa, true) != mrJa) {
        AusgangSperre = true;
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Cursor {
        ~Cursor() { QApplication::restoreOverrideCursor(); }
    };
    {
        Cursor cursor;
        try {
            if (rot) {
                AusgangSperre = true;
                if (!rotation() || !rotation()(von, bis)) return;
                Loesche_MEPixelDatei(meet_, von, bis);
            } else {
                DialogFragen fragen(jahrgangsauswahl);
                std::unique_ptr<QProgressDialog> fortschritt;
                if (bis > von) {
                    fortschritt = ui::neuerFortschrittsdialog(QStringLiteral("Das Meldeergebnis wird sortiert ..."), bis - von + 1, this);
                }
                Setzlauf lauf(meet_, optionen(), fragen);
                const SetzErgebnis e = lauf.lauf(von, bis, [&](int n, int) {
                    if (fortschritt) fortschritt->setValue(n);
                });
                if (e == SetzErgebnis::Abbruch) {
                    AusgangSperre = true;
                    return;
                }
                if (loeschen) AusgangSperre = true;
            }
        } catch (const MeetIoError& fehler) {
            AusgangSperre = true;
            zeigeFehler(fehler.meldung());
            return;
        }
    }
    if (loeschen) {
        ZeigeMeldung(QStringLiteral("Das bisherige Meldeergebnis wurde gelöscht\nund kann nun neu erstellt werden."), 1, 1,
                     skOK, 0, 0, 0, 'I', 3, mrOK, false);
        CheckLoeschen->setChecked(false);
        CheckLoeschenClick();
    } else {
        ZeigeMeldung(QStringLiteral("Der Sortiervorgang wurde erfolgreich beendet !"), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK,
                     true);
    }
}

void TSortieren_ST::done(int r) {
    if (AusgangSperre) {
        AusgangSperre = false;
        return;
    }
    QDialog::done(r);
}

} // namespace wellar
