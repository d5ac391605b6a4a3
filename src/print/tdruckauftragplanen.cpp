#include "tdruckauftragplanen.h"

#include "druckflaeche.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "feldart.h"
#include "hinweis.h"
#include "paths.h"
#include "recordfile.h"
#include "scaling.h"
#include "tablistbox.h"
#include "texte.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar {

namespace {

// The width of a text in the print font on a surface of printer resolution.
int druckbreite(const QString& text) {
    static Aufzeichnungsflaeche flaeche(300);
    Druckschrift s;
    s.hoehe = 45;
    flaeche.setzeSchrift(s);
    return flaeche.textBreite(text);
}

// The list boxes' tab stops grow with the view size by these factors.
double tabFaktor() {
    switch (ui::viewWidth()) {
    case 800: return 1.1;
    case 1024: return 1.12;
    case 1200: return 1.1;
    case 1280: return 1.08;
    case 1600: return 1.03;
    default: return 1.0;
    }
}

// Runs `f`; a file error ends it with the standard message. False then.
bool mitFehlermeldung(const std::function<void()>& f) {
    try {
        f();
        return true;
    } catch (const MeetIoError& e) {
        ZeigeMeldung(e.meldung(), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return false;
    }
}

QPushButton* knopf(const QString& text, QWidget* eltern, const char* name) {
    return benannt(new QPushButton(text, eltern), name);
}

} // namespace

TDruckauftragPlanen::TDruckauftragPlanen(Meet& meet, QWidget* parent) : QDialog(parent), meet_(&meet) {
    setObjectName(QStringLiteral("DruckauftragPlanen"));
    setWindowTitle(QStringLiteral("Druckaufträge planen"));
    bildWahl = [this](const QString& ordner) {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Bilddatei"), ordner,
                                            QStringLiteral("Alle Bilder (*.gif *.jpg *.bmp);;GIF-Bild (*.gif);;"
                                                           "JPEG-Grafikdatei (*.jpg);;Bitmaps (*.bmp)"));
    };

    auto* layout = new QVBoxLayout(this);
    GroupBox1 = benannt(new QGroupBox(QStringLiteral(" geplanter Druckauftrag "), this), "GroupBox1");
    auto* g = new QGridLayout(GroupBox1);
    g->addWidget(new QLabel(QStringLiteral("Bezeichnung "), GroupBox1), 0, 0);
    ComboBezeichnung = benannt(new QComboBox(GroupBox1), "ComboBezeichnung");
    g->addWidget(ComboBezeichnung, 0, 1, 1, 2);
    speichern = knopf(QStringLiteral("speichern"), GroupBox1, "speichern");
    loeschen = knopf(QStringLiteral("löschen"), GroupBox1, "loeschen");
    g->addWidget(speichern, 0, 3);
    g->addWidget(loeschen, 0, 4);
    g->addWidget(new QLabel(QStringLiteral("als "), GroupBox1), 1, 0);
    EditAuftragname = benannt(new QLineEdit(GroupBox1), "EditAuftragname");
    EditAuftragname->setMaxLength(30);
    ui::deklariereFeld(EditAuftragname, ui::Textart::Text);
    g->addWidget(EditAuftragname, 1, 1, 1, 2);
    speichernUnter = knopf(QStringLiteral("speichern"), GroupBox1, "speichernUnter");
    g->addWidget(speichernUnter, 1, 3);

    Label3 = new QLabel(QStringLiteral(" verfügbare Aufträge"), GroupBox1);
    Label2 = new QLabel(QStringLiteral(" geplante Aufträge"), GroupBox1);
    g->addWidget(Label3, 2, 0, 1, 2);
    g->addWidget(Label2, 2, 3, 1, 2);
    ListeVerfuegbar = benannt(new QListWidget(GroupBox1), "ListeVerfuegbar");
    g->addWidget(ListeVerfuegbar, 3, 0, 4, 2);
    rechts = knopf(QStringLiteral(">"), GroupBox1, "rechts");
    links = knopf(QStringLiteral("<"), GroupBox1, "links");
    hoch = knopf(QStringLiteral("▲"), GroupBox1, "hoch");
    runter = knopf(QStringLiteral("▼"), GroupBox1, "runter");
    g->addWidget(rechts, 3, 2);
    g->addWidget(links, 4, 2);
    g->addWidget(hoch, 5, 2);
    g->addWidget(runter, 6, 2);
    ListeGeplant = benannt(new TTabListBox(GroupBox1), "ListeGeplant");
    g->addWidget(ListeGeplant, 3, 3, 4, 2);

    SpeedVonWK = knopf(QStringLiteral("von WK"), GroupBox1, "SpeedVonWK");
    vonWK = benannt(new QComboBox(GroupBox1), "vonWK");
    SpeedBisWk = knopf(QStringLiteral("bis WK"), GroupBox1, "SpeedBisWk");
    bisWK = benannt(new QComboBox(GroupBox1), "bisWK");
    SpinAbschnitt = benannt(new QSpinBox(GroupBox1), "SpinAbschnitt");
    SpinAbschnitt->setToolTip(QStringLiteral("Schnellwahl eines Veranstaltungs-Abschnittes"));
    SpinAbschnitt->setRange(-1000, 1000);
    LabelProfil = benannt(new QLabel(GroupBox1), "LabelProfil");
    ComboProfil = benannt(new QComboBox(GroupBox1), "ComboProfil");
    auto* bereich = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedVonWK, vonWK, SpeedBisWk, bisWK, SpinAbschnitt, LabelProfil, ComboProfil})
        bereich->addWidget(w);
    g->addLayout(bereich, 7, 0, 1, 5);

    GruppeGrafikTitel = benannt(new QWidget(GroupBox1), "GruppeGrafikTitel");
    auto* gg = new QGridLayout(GruppeGrafikTitel);
    SchalterGrafik = knopf(QStringLiteral("&Bilddatei"), GruppeGrafikTitel, "SchalterGrafik");
    LabelBilddatei = benannt(new QLabel(GruppeGrafikTitel), "LabelBilddatei");
    CheckKopfFusszeile = benannt(new QCheckBox(QStringLiteral(" Kopf- && Fußzeile"), GruppeGrafikTitel), "CheckKopfFusszeile");
    Panel_Me_Pro = benannt(new QWidget(GruppeGrafikTitel), "Panel_Me_Pro");
    auto* mp = new QHBoxLayout(Panel_Me_Pro);
    mp->addWidget(new QLabel(QStringLiteral("Version"), Panel_Me_Pro));
    RadioMeldeergebnis = benannt(new QRadioButton(QStringLiteral(" Meldeergebnis"), Panel_Me_Pro), "RadioMeldeergebnis");
    RadioProtokoll = benannt(new QRadioButton(QStringLiteral(" Protokoll"), Panel_Me_Pro), "RadioProtokoll");
    mp->addWidget(RadioMeldeergebnis);
    mp->addWidget(RadioProtokoll);
    CheckAbschnitt = benannt(new QCheckBox(QStringLiteral(" Abschnitt"), GruppeGrafikTitel), "CheckAbschnitt");
    SpinTitelAbschnitt = benannt(new QSpinBox(GruppeGrafikTitel), "SpinTitelAbschnitt");
    SpinTitelAbschnitt->setRange(1, 99);
    const auto edit = [this](const char* name) {
        auto* e = benannt(new QLineEdit(GruppeGrafikTitel), name);
        e->setMaxLength(60);
        ui::deklariereFeld(e, ui::Textart::Text);
        return e;
    };
    EditTitel1 = edit("EditTitel1");
    EditTitel2 = edit("EditTitel2");
    EditZusatz1 = edit("EditZusatz1");
    EditZusatz2 = edit("EditZusatz2");
    gg->addWidget(SchalterGrafik, 0, 0);
    gg->addWidget(LabelBilddatei, 0, 1, 1, 3);
    gg->addWidget(CheckKopfFusszeile, 1, 0);
    gg->addWidget(Panel_Me_Pro, 1, 1);
    gg->addWidget(CheckAbschnitt, 1, 2);
    gg->addWidget(SpinTitelAbschnitt, 1, 3);
    gg->addWidget(new QLabel(QStringLiteral("Titelzeile 1"), GruppeGrafikTitel), 2, 0);
    gg->addWidget(EditTitel1, 2, 1, 1, 3);
    gg->addWidget(new QLabel(QStringLiteral("Titelzeile 2"), GruppeGrafikTitel), 3, 0);
    gg->addWidget(EditTitel2, 3, 1, 1, 3);
    gg->addWidget(new QLabel(QStringLiteral("Zusatz 1"), GruppeGrafikTitel), 4, 0);
    gg->addWidget(EditZusatz1, 4, 1, 1, 3);
    gg->addWidget(new QLabel(QStringLiteral("Zusatz 2"), GruppeGrafikTitel), 5, 0);
    gg->addWidget(EditZusatz2, 5, 1, 1, 3);
    g->addWidget(GruppeGrafikTitel, 8, 0, 1, 5);

    Meldeergebnis = knopf(QStringLiteral("Meldeergebnis-Vorschlag"), GroupBox1, "Meldeergebnis");
    Protokoll = knopf(QStringLiteral("Protokoll-Vorschlag"), GroupBox1, "Protokoll");
    g->addWidget(Meldeergebnis, 9, 0, 1, 2);
    g->addWidget(Protokoll, 9, 3, 1, 2);
    layout->addWidget(GroupBox1);

    GruppeOK = benannt(new QGroupBox(QStringLiteral(" Planung "), this), "GruppeOK");
    auto* ok = new QHBoxLayout(GruppeOK);
    SchalterOK = knopf(QStringLiteral("starten"), GruppeOK, "SchalterOK");
    SchalterAbbruch = knopf(QStringLiteral("&Ende"), GruppeOK, "SchalterAbbruch");
    HelpBtn = knopf(QStringLiteral("&Hilfe"), GruppeOK, "HelpBtn");
    ok->addWidget(SchalterOK);
    ok->addWidget(SchalterAbbruch);
    ok->addWidget(HelpBtn);
    layout->addWidget(GruppeOK);
    ui::setzeSchalterKind(SchalterAbbruch, skEnde);
    ui::setzeSchalterKind(HelpBtn, skHilfe);

    connect(ComboBezeichnung, qOverload<int>(&QComboBox::activated), this, [this] { ComboBezeichnungClick(); });
    connect(ListeVerfuegbar, &QListWidget::currentRowChanged, this, [this] { ListeVerfuegbarClick(); });
    connect(ListeGeplant, &QListWidget::currentRowChanged, this, [this] {
        if (!fuelle_) ListeGeplantClick();
    });
    connect(rechts, &QPushButton::clicked, this, [this] { RechtsClick(); });
    connect(links, &QPushButton::clicked, this, [this] { LinksClick(); });
    connect(hoch, &QPushButton::clicked, this, [this] { hochClick(); });
    connect(runter, &QPushButton::clicked, this, [this] { runterClick(); });
    connect(vonWK, qOverload<int>(&QComboBox::activated), this, [this] { vonWKChange(); });
    connect(bisWK, qOverload<int>(&QComboBox::activated), this, [this] { vonWKChange(); });
    connect(SpeedVonWK, &QPushButton::clicked, this, [this] { SpeedVonWKClick(); });
    connect(SpeedBisWk, &QPushButton::clicked, this, [this] { SpeedBisWkClick(); });
    connect(SpinAbschnitt, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
        if (fuelle_) return;
        SpinAbschnittClick(v > 0);
        fuelle_ = true;
        SpinAbschnitt->setValue(0);
        fuelle_ = false;
    });
    connect(ComboProfil, qOverload<int>(&QComboBox::activated), this, [this] { ComboProfilChange(); });
    connect(CheckKopfFusszeile, &QCheckBox::clicked, this, [this](bool an) {
        modell_->eintrag(ListeGeplant->currentRow()).Wert1 = int16_t(an ? 1 : 0);
        ListeGeplantAktualisieren(ListeGeplant->currentRow());
    });
    connect(RadioMeldeergebnis, &QRadioButton::clicked, this, [this] {
        modell_->eintrag(ListeGeplant->currentRow()).Wert2 = 0;
        ListeGeplantAktualisieren(ListeGeplant->currentRow());
    });
    connect(RadioProtokoll, &QRadioButton::clicked, this, [this] {
        modell_->eintrag(ListeGeplant->currentRow()).Wert2 = 1;
        ListeGeplantAktualisieren(ListeGeplant->currentRow());
    });
    connect(CheckAbschnitt, &QCheckBox::clicked, this, [this](bool an) {
        modell_->eintrag(ListeGeplant->currentRow()).Wert3 = int16_t(an ? 1 : 0);
        if (an) SpinTitelAbschnitt->setValue(1);
        ListeGeplantAktualisieren(ListeGeplant->currentRow());
    });
    connect(SpinTitelAbschnitt, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
        if (fuelle_ || !CheckAbschnitt->isChecked()) return;
        modell_->eintrag(ListeGeplant->currentRow()).Wert3 = int16_t(v);
        ListeGeplantAktualisieren(ListeGeplant->currentRow());
    });
    for (QLineEdit* e : {EditTitel1, EditTitel2, EditZusatz1, EditZusatz2})
        connect(e, &QLineEdit::editingFinished, this, [this] { titelfelderUebernehmen(); });
    connect(SchalterGrafik, &QPushButton::clicked, this, [this] { SchalterGrafikClick(); });
    connect(Meldeergebnis, &QPushButton::clicked, this, [this] { MeldeergebnisClick(); });
    connect(Protokoll, &QPushButton::clicked, this, [this] { ProtokollClick(); });
    connect(speichern, &QPushButton::clicked, this, [this] { speichernClick(false); });
    connect(speichernUnter, &QPushButton::clicked, this, [this] { speichernClick(true); });
    connect(loeschen, &QPushButton::clicked, this, [this] { loeschenClick(); });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, [this] { reject(); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
}

TDruckauftragPlanen::~TDruckauftragPlanen() = default;

void TDruckauftragPlanen::Scalieren() {
    ui::Scalieren(this);
    RanglistenProfilgruppen = false;
    MedaillenProfilgruppen = false;
}

void TDruckauftragPlanen::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiviert_) mitFehlermeldung([this] { FormActivate(); });
}

void TDruckauftragPlanen::FormActivate() {
    aktiviert_ = true;
    const Planmodus modus = RanglistenProfilgruppen   ? Planmodus::Ranglistengruppen
                            : MedaillenProfilgruppen ? Planmodus::Medaillengruppen
                                                     : Planmodus::Plan;
    modell_ = std::make_unique<Druckplanungsmodell>(*meet_, modus, druckbreite);
    ListeGeplant->SetTabStops({int(tabFaktor() * 105) + 1});
    const bool plan = modus == Planmodus::Plan;
    if (!plan) {
        const bool rl = modus == Planmodus::Ranglistengruppen;
        setWindowTitle(rl ? QStringLiteral("Ranglisten-Profilgruppen einrichten")
                          : QStringLiteral("Medaillenspiegel-Profilgruppen einrichten"));
        GroupBox1->setTitle(rl ? QStringLiteral(" Ranglisten-Profilgruppe ") : QStringLiteral(" Medaillenspiegel-Profilgruppe "));
        GruppeOK->setTitle(QStringLiteral(" Einrichtung "));
        Label3->setText(QStringLiteral(" verfügbare Profile"));
        Label2->setText(QStringLiteral(" geplante Profile"));
        for (QWidget* w : std::initializer_list<QWidget*>{SchalterOK, Meldeergebnis, Protokoll, SpeedVonWK, vonWK,
                                                          SpeedBisWk, bisWK, SpinAbschnitt})
            w->hide();
    }
    modell_->oeffne();
    ListeVerfuegbar->clear();
    ListeVerfuegbar->addItems(modell_->verfuegbar());
    rechts->setEnabled(false);
    SetzeBezeichnungsliste();
    ComboBezeichnung->setCurrentIndex(0);
    ComboBezeichnungClick();
}

void TDruckauftragPlanen::SetzeBezeichnungsliste() {
    ComboBezeichnung->clear();
    ComboBezeichnung->addItems(modell_->bezeichnungen());
}

void TDruckauftragPlanen::ComboBezeichnungClick() {
    const int nr = qMax(0, ComboBezeichnung->currentIndex());
    // The line's name goes along: another station may have deleted a record before it.
    const bool geladen = modell_->waehle(nr, ComboBezeichnung->itemText(nr));
    // A save inside the question, or another station, may have changed the names.
    SetzeBezeichnungsliste();
    ComboBezeichnung->setCurrentIndex(qMax(0, int(modell_->aktuellePlanung.SatzNr)));
    if (!geladen) return;
    SpinAbschnitt->hide();
    ListeGeplantAktualisieren();
    EditAuftragname->setText(modell_->aktuellePlanung.Bezeichnung.text());
    GruppeGrafikTitel->hide();
}

void TDruckauftragPlanen::ListeGeplantAktualisieren(int waehle) {
    fuelle_ = true;
    ListeGeplant->clear();
    ListeGeplant->addItems(modell_->geplant());
    fuelle_ = false;
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedVonWK, vonWK, SpeedBisWk, bisWK, SpinAbschnitt}) w->hide();
    hoch->setEnabled(false);
    runter->setEnabled(false);
    links->setEnabled(false);
    const bool leer = ListeGeplant->count() == 0;
    ListeGeplant->setEnabled(!leer);
    Label2->setEnabled(!leer);
    SchalterOK->setVisible(!leer && modell_->planmodus());
    ListeVerfuegbarClick();
    if (waehle >= 0 && waehle < ListeGeplant->count()) {
        fuelle_ = true;
        ListeGeplant->setCurrentRow(waehle);
        fuelle_ = false;
        ListeGeplantClick();
    } else {
        fuelle_ = true;
        ListeGeplant->setCurrentRow(-1);
        fuelle_ = false;
        LabelProfil->hide();
        ComboProfil->hide();
        GruppeGrafikTitel->hide();
    }
}

void TDruckauftragPlanen::ListeVerfuegbarClick() {
    rechts->setEnabled(ListeVerfuegbar->currentRow() >= 0 && modell_->kannHinzufuegen());
}

void TDruckauftragPlanen::RechtsClick() {
    const int z = modell_->fuegeHinzu(ListeVerfuegbar->currentRow());
    ListeGeplantAktualisieren(z >= 0 ? z : ListeGeplant->count() - 1);
}

void TDruckauftragPlanen::LinksClick() {
    modell_->entferne(ListeGeplant->currentRow());
    ListeGeplantAktualisieren();
}

void TDruckauftragPlanen::hochClick() { ListeGeplantAktualisieren(modell_->hoch(ListeGeplant->currentRow())); }

void TDruckauftragPlanen::runterClick() { ListeGeplantAktualisieren(modell_->runter(ListeGeplant->currentRow())); }

void TDruckauftragPlanen::ListeGeplantClick() {
    const int z = ListeGeplant->currentRow();
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedVonWK, vonWK, SpeedBisWk, bisWK, SpinAbschnitt, LabelProfil,
                                                      ComboProfil, GruppeGrafikTitel})
        w->hide();
    links->setEnabled(z >= 0);
    hoch->setEnabled(z > 0);
    runter->setEnabled(z >= 0 && z + 1 < ListeGeplant->count());
    if (z < 0 || !modell_->planmodus()) return;
    zeigeAuftrag();
}

void TDruckauftragPlanen::zeigeAuftrag() {
    const EinzelAuftragSatz& e = modell_->eintrag(ListeGeplant->currentRow());
    const Auftragsart* a = auftragsart(e.Art);
    if (!a) return;
    fuelle_ = true;
    const auto liste = [](QComboBox* c, const QStringList& zeilen, int wert) {
        c->clear();
        c->addItems(zeilen);
        c->setCurrentIndex(wert - 1 < c->count() ? wert - 1 : -1);
        c->show();
    };
    switch (a->parameter) {
    case Planparameter::WkBereich:
        liste(vonWK, modell_->wkTexte(), e.Wert1);
        liste(bisWK, modell_->wkTexte(), e.Wert2);
        SpeedVonWK->setText(QStringLiteral("von WK"));
        SpeedBisWk->setText(QStringLiteral("bis WK"));
        SpeedVonWK->show();
        SpeedBisWk->show();
        SpinAbschnitt->show();
        break;
    case Planparameter::AbschnittBereich:
        liste(vonWK, modell_->abschnittTexte(), e.Wert1);
        liste(bisWK, modell_->abschnittTexte(), e.Wert2);
        SpeedVonWK->setText(QStringLiteral("von Abschnitt"));
        SpeedBisWk->setText(QStringLiteral("bis Abschnitt"));
        SpeedVonWK->show();
        SpeedBisWk->show();
        break;
    case Planparameter::Abschnitt:
        liste(vonWK, modell_->abschnittTexte(), e.Wert1);
        SpeedVonWK->setText(QStringLiteral("Abschnitt"));
        SpeedVonWK->show();
        break;
    case Planparameter::BisWk:
        liste(vonWK, modell_->wkTexte(), e.Wert1);
        SpeedVonWK->setText(QStringLiteral("bis WK"));
        SpeedVonWK->show();
        break;
    case Planparameter::Profil: {
        LabelProfil->setText(e.Art == 9 ? QStringLiteral("Ranglisten-Profil") : QStringLiteral("Medaillenspiegel-Profil"));
        const QStringList auswahl = modell_->profilAuswahl(e.Art);
        ComboProfil->clear();
        ComboProfil->addItems(auswahl);
        int i = -1;
        for (int k = 0; k < auswahl.size() && i < 0; ++k)
            if (auswahl[k].compare(e.Text1.trimmed(), Qt::CaseInsensitive) == 0) i = k;
        ComboProfil->setCurrentIndex(i);
        LabelProfil->show();
        ComboProfil->show();
        break;
    }
    case Planparameter::Grafikseite:
    case Planparameter::Titelblatt: {
        const bool titel = a->parameter == Planparameter::Titelblatt;
        SetzeLabelBildDatei();
        CheckKopfFusszeile->setChecked(e.Wert1 == 1);
        Panel_Me_Pro->setVisible(titel);
        CheckAbschnitt->setVisible(titel);
        SpinTitelAbschnitt->setVisible(titel && e.Wert3 != 0);
        for (QLineEdit* ed : {EditTitel1, EditTitel2, EditZusatz1, EditZusatz2}) ed->setVisible(titel);
        for (QLabel* l : GruppeGrafikTitel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l != LabelBilddatei) l->setVisible(titel);
        if (titel) {
            EditTitel1->setText(e.Text4.trimmed());
            EditTitel2->setText(e.Text5.trimmed());
            EditZusatz1->setText(e.Text2.trimmed());
            EditZusatz2->setText(e.Text3.trimmed());
            RadioMeldeergebnis->setChecked(e.Wert2 == 0);
            RadioProtokoll->setChecked(e.Wert2 == 1);
            CheckAbschnitt->setChecked(e.Wert3 != 0);
        }
        GruppeGrafikTitel->show();
        break;
    }
    case Planparameter::Keine: break;
    }
    fuelle_ = false;
}

void TDruckauftragPlanen::vonWKChange() {
    const int z = ListeGeplant->currentRow();
    if (z < 0) return;
    EinzelAuftragSatz& e = modell_->eintrag(z);
    if (vonWK->isVisible() || !vonWK->isHidden()) e.Wert1 = int16_t(vonWK->currentIndex() + 1);
    if (!bisWK->isHidden()) e.Wert2 = int16_t(bisWK->currentIndex() + 1);
    ListeGeplantAktualisieren(z);
}

void TDruckauftragPlanen::SpeedVonWKClick() {
    if (bisWK->isHidden()) return;
    vonWK->setCurrentIndex(vonWK->currentIndex() == 0 ? bisWK->currentIndex() : 0);
    vonWKChange();
    vonWK->setFocus();
}

void TDruckauftragPlanen::SpeedBisWkClick() {
    if (bisWK->isHidden()) return;
    const int letzte = bisWK->count() - 1;
    bisWK->setCurrentIndex(bisWK->currentIndex() == letzte ? vonWK->currentIndex() : letzte);
    vonWKChange();
    bisWK->setFocus();
}

void TDruckauftragPlanen::SpinAbschnittClick(bool aufwaerts) {
    const int anzahl = int(modell_->abschnittsfolge().size());
    if (aufwaerts && abschnittTag_ < anzahl) ++abschnittTag_;
    if (!aufwaerts && abschnittTag_ > 1) --abschnittTag_;
    const auto [von, bis] = modell_->abschnittsBereich(abschnittTag_);
    if (von < 1) return;
    vonWK->setCurrentIndex(von - 1);
    bisWK->setCurrentIndex(bis - 1);
    vonWKChange();
}

void TDruckauftragPlanen::ComboProfilChange() {
    const int z = ListeGeplant->currentRow();
    if (z < 0) return;
    modell_->eintrag(z).Text1.setPadded(ComboProfil->currentText());
    ListeGeplantAktualisieren(z);
}

void TDruckauftragPlanen::titelfelderUebernehmen() {
    const int z = ListeGeplant->currentRow();
    if (z < 0 || fuelle_) return;
    EinzelAuftragSatz& e = modell_->eintrag(z);
    if (e.Art != 16) return;
    e.Text4.setPadded(TrimBlanks(EditTitel1->text()).left(70));
    e.Text5.setPadded(TrimBlanks(EditTitel2->text()).left(70));
    e.Text2.setPadded(TrimBlanks(EditZusatz1->text()).left(70));
    e.Text3.setPadded(TrimBlanks(EditZusatz2->text()).left(70));
}

void TDruckauftragPlanen::SchalterGrafikClick() {
    const int z = ListeGeplant->currentRow();
    if (z < 0) return;
    const QString ordner = meet_->path(QStringLiteral("Grafik"));
    ensureFolder(ordner);
    const QString datei = bildWahl ? bildWahl(modell_->grafikOrdner()) : QString();
    modell_->setzeBild(modell_->eintrag(z), datei);
    SetzeLabelBildDatei();
}

void TDruckauftragPlanen::SetzeLabelBildDatei() {
    const int z = ListeGeplant->currentRow();
    LabelBilddatei->setText(z < 0 ? QString() : modell_->bildLabel(modell_->eintrag(z).Text1.text()));
}

void TDruckauftragPlanen::MeldeergebnisClick() {
    titelfelderUebernehmen();
    modell_->meldeergebnisVorschlag();
    if (modell_->aktuellePlanung.SatzNr != 0) return;
    SetzeBezeichnungsliste();
    ComboBezeichnung->setCurrentIndex(0);
    ListeGeplantAktualisieren();
    EditAuftragname->setText(QStringLiteral("Meldeergebnis-Vorschlag"));
}

void TDruckauftragPlanen::ProtokollClick() {
    titelfelderUebernehmen();
    modell_->protokollVorschlag();
    if (modell_->aktuellePlanung.SatzNr != 0) return;
    SetzeBezeichnungsliste();
    ComboBezeichnung->setCurrentIndex(0);
    ListeGeplantAktualisieren();
    EditAuftragname->setText(QStringLiteral("Protokoll-Vorschlag"));
}

void TDruckauftragPlanen::speichernClick(bool unterName) {
    titelfelderUebernehmen();
    mitFehlermeldung([&] { modell_->speichere(unterName, EditAuftragname->text()); });
    SetzeBezeichnungsliste();
    ComboBezeichnung->setCurrentIndex(qMax(0, int(modell_->aktuellePlanung.SatzNr)));
    if (!modell_->SpeichernFehler) {
        ListeGeplantAktualisieren();
        EditAuftragname->setText(modell_->aktuellePlanung.Bezeichnung.text());
    }
}

void TDruckauftragPlanen::loeschenClick() {
    mitFehlermeldung([&] { modell_->loesche(); });
    SetzeBezeichnungsliste();
    ComboBezeichnung->setCurrentIndex(qMax(0, int(modell_->aktuellePlanung.SatzNr)));
    ListeGeplantAktualisieren();
    EditAuftragname->setText(modell_->aktuellePlanung.Bezeichnung.text());
}

bool TDruckauftragPlanen::darfSchliessen() {
    titelfelderUebernehmen();
    bool ok = true;
    if (!mitFehlermeldung([&] { modell_->AbfrageSpeichern(); })) return true;
    ok = !modell_->SpeichernFehler;
    if (ok) return true;
    SetzeBezeichnungsliste();
    return false;
}

void TDruckauftragPlanen::SchalterOKClick() {
    if (!darfSchliessen()) return;
    done(QDialog::Accepted);
}

void TDruckauftragPlanen::reject() {
    if (modell_ && !darfSchliessen()) return;
    QDialog::done(QDialog::Rejected);
}

void TDruckauftragPlanen::closeEvent(QCloseEvent* e) {
    if (modell_ && result() == 0 && !darfSchliessen()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TDruckauftragPlanen::HelpBtnClick() { ShowHelpPage(QStringLiteral("Druckauftrag_planen")); }

} // namespace wellar
