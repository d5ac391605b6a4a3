// The groups of the start list dialog for the timing system files: OMEGA options
// with their two target folders, the target folder of ProTime and Dolphin, and the
// lane or club choice of the time-entry module.
#include "tausdruckmeldeergebnis.h"
#include "feldart.h"

#include "people/vereinsauswahl.h"

#include "benannt.h"
#include "hinweis.h"
#include "tablistbox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace wellar {

namespace {

QLineEdit* feld(QWidget* eltern, const char* name, int x, int y, int w, int max) {
    auto* e = benannt(new QLineEdit(eltern), name);
    e->setGeometry(x, y, w, 22);
    e->setMaxLength(max);
    ui::deklariereFeld(e, ui::Textart::Text);
    return e;
}

QRadioButton* knopf(QWidget* eltern, const char* name, const QString& text, int x, int y, int w = 260) {
    auto* r = benannt(new QRadioButton(text, eltern), name);
    r->setGeometry(x, y, w, 20);
    return r;
}

} // namespace

void TAusdruckMeldeergebnis::baueZeitmessungsGruppen() {
    const QString export_ = meet_->diskPath(QStringLiteral("Export"));
    const auto ordnerZeile = [this](QWidget* eltern, QLineEdit*& edit, QLabel*& label, const char* name, const char* labelName,
                                    int y, const QString& start) {
        edit = benannt(new QLineEdit(start, eltern), name);
        ui::deklariereFeld(edit, ui::Textart::Text);
        edit->setGeometry(10, y, 420, 22);
        auto* wahl = new QPushButton(QStringLiteral("..."), eltern);
        wahl->setGeometry(436, y, 30, 22);
        label = benannt(new QLabel(start, eltern), labelName);
        label->setGeometry(10, y + 26, 500, 20);
        QLineEdit* e = edit;
        QLabel* l = label;
        connect(e, &QLineEdit::textChanged, l, &QLabel::setText);
        connect(wahl, &QPushButton::clicked, this, [this, e] {
            const QString o = ordnerWahl ? ordnerWahl(e->text()) : QFileDialog::getExistingDirectory(this, QString(), e->text());
            if (!o.isEmpty()) e->setText(o);
        });
    };

    // ---- OMEGA ----
    GruppeOmega = benannt(new QGroupBox(QStringLiteral(" OMEGA-Optionen"), this), "GruppeOmega");
    GruppeOmega->setGeometry(320, 10, 570, 540);
    RadioAres = knopf(GruppeOmega, "RadioAres", QStringLiteral(" ARES / Quantum   (lstcoNC.txt)"), 10, 22);
    RadioQuantum = knopf(GruppeOmega, "RadioQuantum", QStringLiteral(" Quantum               (lstcoMP.txt)"), 10, 44);
    RadioAnzeigetafel = knopf(GruppeOmega, "RadioAnzeigetafel", QStringLiteral(" Anzeigetafel"), 10, 66);
    RadioAres->setChecked(true);
    CheckBahnNummern = benannt(new QCheckBox(QStringLiteral(" Bahn-Nummern in NAM-Dateien"), GruppeOmega), "CheckBahnNummern");
    CheckBahnNummern->setGeometry(290, 66, 260, 20);
    CheckBahnNummern->setChecked(true);
    CheckBahnNummern->hide();

    auto* geschlecht = new QWidget(GruppeOmega);
    geschlecht->setGeometry(10, 96, 550, 150);
    Radio_wmx = knopf(geschlecht, "Radio_wmx", QStringLiteral(" weiblich / männlich / mixed"), 0, 0);
    Radio_FMX = knopf(geschlecht, "Radio_FMX", QStringLiteral(" Frauen / Männer / mixed"), 0, 22);
    Radio_definiert = knopf(geschlecht, "Radio_definiert", QStringLiteral(" selbstdefiniert"), 0, 44);
    Radio_wmx->setChecked(true);
    Omega_Edit_w = feld(geschlecht, "Omega_Edit_w", 280, 0, 150, 20);
    Omega_Edit_m = feld(geschlecht, "Omega_Edit_m", 280, 26, 150, 20);
    Omega_Edit_x = feld(geschlecht, "Omega_Edit_x", 280, 52, 150, 20);
    Omega_Abk_w = feld(geschlecht, "Omega_Abk_w", 440, 0, 30, 1);
    Omega_Abk_m = feld(geschlecht, "Omega_Abk_m", 440, 26, 30, 1);
    Omega_Abk_x = feld(geschlecht, "Omega_Abk_x", 440, 52, 30, 1);

    auto* seiten = new QTabWidget(GruppeOmega);
    seiten->setGeometry(10, 250, 550, 160);
    auto* seite1 = new QWidget;
    auto* seite2 = new QWidget;
    seiten->addTab(seite1, QStringLiteral(" Ziel-Verzeichnis 1 "));
    seiten->addTab(seite2, QStringLiteral(" Ziel-Verzeichnis 2 "));
    ordnerZeile(seite1, DirectoryListBoxOmega, AnzeigeDateinameOmega, "DirectoryListBoxOmega", "AnzeigeDateinameOmega", 10, export_);
    ordnerZeile(seite2, DirectoryListBoxOmega2, AnzeigeDateinameOmega2, "DirectoryListBoxOmega2", "AnzeigeDateinameOmega2", 10, export_);
    CheckZielverzeichnis2 = benannt(new QCheckBox(QStringLiteral(" zusätzlich in Ziel-Verzeichnis 2"), seite2), "CheckZielverzeichnis2");
    CheckZielverzeichnis2->setGeometry(10, 70, 300, 20);
    GruppeOmega->hide();

    for (QRadioButton* r : {RadioAres, RadioQuantum, RadioAnzeigetafel})
        connect(r, &QRadioButton::clicked, this, [this, r] { PanelAnlageClick(r); });
    for (QRadioButton* r : {Radio_wmx, Radio_FMX, Radio_definiert})
        connect(r, &QRadioButton::clicked, this, [this] { GeschlechterClick(); });
    for (QLineEdit* e : {Omega_Edit_w, Omega_Edit_m, Omega_Edit_x, Omega_Abk_w, Omega_Abk_m, Omega_Abk_x})
        connect(e, &QLineEdit::editingFinished, this, [this] { OmegaTexteVerlassen(); });
    GeschlechterClick();

    // ---- ProTime and Dolphin ----
    GruppeDolphinProtime = benannt(new QGroupBox(QStringLiteral(" Ziel-Verzeichnis "), this), "GruppeDolphinProtime");
    GruppeDolphinProtime->setGeometry(320, 10, 570, 160);
    ordnerZeile(GruppeDolphinProtime, DirectoryListBoxDolphinProTime, AnzeigeDateinameDolphinProTime,
                "DirectoryListBoxDolphinProTime", "AnzeigeDateinameDolphinProTime", 24, export_);
    CheckRTDateiLoeschen = benannt(new QCheckBox(QStringLiteral(" alte ProTime-Ergebnis-Datei löschen"), GruppeDolphinProtime),
                                   "CheckRTDateiLoeschen");
    CheckRTDateiLoeschen->setGeometry(10, 80, 300, 20);
    CheckRTDateiLoeschen->setChecked(true);
    GruppeDolphinProtime->hide();

    // ---- time-entry module ----
    GruppeZUVZeiteingabe = benannt(new QGroupBox(QStringLiteral(" ZUV-Zeiteingabe "), this), "GruppeZUVZeiteingabe");
    GruppeZUVZeiteingabe->setGeometry(320, 10, 570, 540);
    RadioBahnen = knopf(GruppeZUVZeiteingabe, "RadioBahnen", QStringLiteral(" Bahnen"), 10, 22, 120);
    RadioVereine = knopf(GruppeZUVZeiteingabe, "RadioVereine", QStringLiteral(" Vereine"), 140, 22, 120);
    RadioBahnen->setChecked(true);
    Vereinsliste = benannt(new TTabListBox(GruppeZUVZeiteingabe), "Vereinsliste");
    Vereinsliste->setGeometry(10, 48, 550, 400);
    Vereinsliste->setSelectionMode(QAbstractItemView::MultiSelection);
    Vereinsliste->setSortingEnabled(true);
    auto* server = new QLabel(QStringLiteral("Import-Server:"), GruppeZUVZeiteingabe);
    server->setGeometry(10, 458, 120, 22);
    EditImportServer = feld(GruppeZUVZeiteingabe, "EditImportServer", 130, 458, 300, 70);
    EditImportServer->setText(QStringLiteral("\\\\"));
    CheckKeinImportServer = benannt(new QCheckBox(QStringLiteral(" kein Import-Server"), GruppeZUVZeiteingabe), "CheckKeinImportServer");
    CheckKeinImportServer->setGeometry(130, 486, 300, 20);
    GruppeZUVZeiteingabe->hide();
    connect(RadioBahnen, &QRadioButton::clicked, this, [this] { SetzeVereinsliste(); });
    connect(RadioVereine, &QRadioButton::clicked, this, [this] { SetzeVereinsliste(); });
    connect(CheckKeinImportServer, &QCheckBox::clicked, this, [this] { CheckKeinImportServerClick(); });
}

void TAusdruckMeldeergebnis::zeigeZeitmessungsGruppen(int art) {
    GruppeOmega->setVisible(art == OMEGA);
    GruppeDolphinProtime->setVisible(art == ProTime || art == Dolphin);
    CheckRTDateiLoeschen->setVisible(art == ProTime);
    GruppeZUVZeiteingabe->setVisible(art == ZUV);
    if (art == ProTime) DirectoryListBoxDolphinProTime->setText(meet_->folder());
    else if (art == Dolphin) DirectoryListBoxDolphinProTime->setText(meet_->diskPath(QStringLiteral("Export")));
    if (art == ZUV) SetzeVereinsliste();
    if (art == OMEGA) OmegaTexteVerlassen();
}

void TAusdruckMeldeergebnis::zeitmessungsOptionen(MeldeergebnisOptionen& o) const {
    o.RadioAnzeigetafel = RadioAnzeigetafel->isChecked();
    o.RadioQuantum = RadioQuantum->isChecked();
    o.CheckBahnNummern = CheckBahnNummern->isChecked();
    o.omegaOrdner1 = DirectoryListBoxOmega->text();
    o.omegaOrdner2 = DirectoryListBoxOmega2->text();
    o.CheckZielverzeichnis2 = CheckZielverzeichnis2->isChecked();
    o.Omega_Edit_w = Omega_Edit_w->text();
    o.Omega_Edit_m = Omega_Edit_m->text();
    o.Omega_Edit_x = Omega_Edit_x->text();
    o.Omega_Abk_w = Omega_Abk_w->text();
    o.Omega_Abk_m = Omega_Abk_m->text();
    o.Omega_Abk_x = Omega_Abk_x->text();
    o.CheckRTDateiLoeschen = CheckRTDateiLoeschen->isChecked();
    const int a = DateiArt->checkedId();
    if (a == ProTime || a == Dolphin) o.zielOrdner = DirectoryListBoxDolphinProTime->text();
    o.RadioVereine = RadioVereine->isChecked();
    o.EditImportServer = EditImportServer->text();
    o.vereinslisteGewaehlt.clear();
    for (int i = 0; i < Vereinsliste->count(); ++i)
        if (Vereinsliste->item(i)->isSelected()) o.vereinslisteGewaehlt << Vereinsliste->item(i)->text();
}

void TAusdruckMeldeergebnis::PanelAnlageClick(QRadioButton* geklickt) {
    const bool listen = RadioAres->isChecked() || RadioQuantum->isChecked();
    for (QLineEdit* e : {Omega_Abk_w, Omega_Abk_m, Omega_Abk_x}) e->setVisible(listen);
    CheckBahnNummern->setVisible(RadioAnzeigetafel->isChecked());
    if (geklickt == RadioQuantum)
        ZeigeMeldung(QStringLiteral("Es ist nur in Ausnahmefällen sinnvoll,\ndiese Version auszuwählen.\n\nIm Normalfall wählen Sie bitte\n"
                                    "die Versionen \"ARES / Quantum\"\noder \"Quantum (1)\"."),
                     1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
}

void TAusdruckMeldeergebnis::GeschlechterClick() {
    const bool eigene = Radio_definiert->isChecked();
    if (Radio_wmx->isChecked()) {
        Omega_Edit_w->setText(QStringLiteral("weiblich"));
        Omega_Edit_m->setText(QStringLiteral("männlich"));
        Omega_Edit_x->setText(QStringLiteral("mixed"));
        Omega_Abk_w->setText(QStringLiteral("w"));
        Omega_Abk_m->setText(QStringLiteral("m"));
        Omega_Abk_x->setText(QStringLiteral("x"));
    } else if (Radio_FMX->isChecked()) {
        Omega_Edit_w->setText(QStringLiteral("Frauen"));
        Omega_Edit_m->setText(QStringLiteral("Männer"));
        Omega_Edit_x->setText(QStringLiteral("mixed"));
        Omega_Abk_w->setText(QStringLiteral("F"));
        Omega_Abk_m->setText(QStringLiteral("M"));
        Omega_Abk_x->setText(QStringLiteral("X"));
    } else {
        for (QLineEdit* e : {Omega_Edit_w, Omega_Edit_m, Omega_Edit_x}) e->setText(QStringLiteral("???"));
        for (QLineEdit* e : {Omega_Abk_w, Omega_Abk_m, Omega_Abk_x}) e->setText(QStringLiteral("?"));
    }
    for (QLineEdit* e : {Omega_Edit_w, Omega_Edit_m, Omega_Edit_x, Omega_Abk_w, Omega_Abk_m, Omega_Abk_x}) e->setReadOnly(!eigene);
    OmegaTexteVerlassen();
}

void TAusdruckMeldeergebnis::OmegaTexteVerlassen() {
    bool offen = false;
    for (QLineEdit* e : {Omega_Edit_w, Omega_Edit_m, Omega_Edit_x, Omega_Abk_w, Omega_Abk_m, Omega_Abk_x}) {
        const bool abk = e == Omega_Abk_w || e == Omega_Abk_m || e == Omega_Abk_x;
        const QString t = e->text().trimmed();
        if (t.isEmpty()) e->setText(abk ? QStringLiteral("?") : QStringLiteral("???"));
        else if (t != e->text()) e->setText(t);
        if (e->text().contains(QLatin1Char('?'))) offen = true;
    }
    // Files with "???" for a gender help nobody.
    if (DateiArt && DateiArt->checkedId() == OMEGA) SchalterOK->setEnabled(!offen);
}

void TAusdruckMeldeergebnis::SetzeVereinsliste() {
    Vereinsliste->clear();
    if (RadioVereine->isChecked()) {
        Vereinsliste->addItems(vereinsZeilen(*meet_));
        CheckKeinImportServer->setChecked(true);
        CheckKeinImportServer->setEnabled(false);
    } else {
        Vereinsliste->addItems(SetzeVereinsliste_Bahnen(*meet_));
        CheckKeinImportServer->setEnabled(true);
    }
    CheckKeinImportServerClick();
}

void TAusdruckMeldeergebnis::CheckKeinImportServerClick() {
    if (CheckKeinImportServer->isChecked()) EditImportServer->setText(QStringLiteral("\\\\"));
    EditImportServer->setEnabled(!CheckKeinImportServer->isChecked());
}

} // namespace wellar
